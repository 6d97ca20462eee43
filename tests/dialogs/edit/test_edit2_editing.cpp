// The scale editor window's editing: Append, Insert and Replace from the value entry and their
// boxes, the entry's icon, the Deg, Pitch and attribute cells, the grid's keys, Remove of the
// unselected rows with the history, the undo button, the slider under apply-immediately, and
// playing the selected rows legato on the virtual MIDI device.
#include <gtkmm/clipboard.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/edit2_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/x/x_input.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;
using Edit2_Dialog_Pkg::Edit2_Dialog;
using Edit2_Dialog_Pkg::Edit2_Dialog_Record;

const char* const Box_Help = "Prepend 'e' for an expression, 'f' for a linear factor, 'l' for a log factor or 'z' for a frequency in Hz.\nSee help for pitches and expressions";

class Edit2_Editing : public Edit2_Session {
protected:
    void TearDown() override {
        Close_Editor();
        if (device_) {
            Main_Loop_Post::Run_Posted();
            Scale_Sound::Finalize();
            Midi_IO::Install_Back_End(nullptr);
        }
        Dialog_Session::TearDown();
    }
    static std::string Path_Of(int32_t d) { return Edit2_Dialog()->Store->get_path(E::Find_Row(d)).to_string(); }
    // Text typed into the cell of degree D that the renderer draws.
    static void Edit(Gtk::CellRendererText& renderer, int32_t d, const char* text) {
        g_signal_emit_by_name(renderer.gobj(), "edited", Path_Of(d).c_str(), text);
        Gui_Test::Pump();
    }
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> Device() {
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        return device_;
    }
    // The channels of the notes started and stopped since the last look.
    struct Notes {
        std::vector<int> on, off;
    };
    Notes Sent() {
        Notes notes;
        for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) {
            if (m.bytes.size() < 3) continue;
            const int kind = m.bytes[0] & 0xF0, channel = m.bytes[0] & 0x0F;
            if (kind == 0x90 && m.bytes[2] > 0) notes.on.push_back(channel);
            if (kind == 0x80 || (kind == 0x90 && m.bytes[2] == 0)) notes.off.push_back(channel);
        }
        device_->Clear_Sent();
        return notes;
    }

private:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
};

TEST_F(Edit2_Editing, AppendInsertAndReplaceFromTheEntry) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Value_Entry->set_text("7/6");
    w.Insert_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Working(), "1/1 9/8 7/6 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_EQ(w.Value_Entry->get_text(), "") << "pitch mode empties the entry";
    EXPECT_EQ(w.Store->children().size(), 9u);
    EXPECT_EQ(Combo_Texts(*w.Value_Combo).front(), "7/6") << "the text joins the history";
    w.Interval_Radio->set_active(true);
    EXPECT_EQ(w.Value_Title->get_text(), "New Interval");
    w.Value_Entry->set_text("9/8 9/8");
    w.Append_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Working(), "1/1 9/8 7/6 5/4 4/3 3/2 5/3 15/8 2/1 9/4 81/32");
    EXPECT_EQ(w.Store->children().size(), 11u) << "a row for each appended pitch";
    EXPECT_EQ(w.Value_Entry->get_text(), "9/8 9/8") << "interval mode keeps the entry";
    w.Pitch_Radio->set_active(true);
    EXPECT_EQ(w.Value_Title->get_text(), "New Pitch");
    Select({1, 2, 3});
    w.Value_Entry->set_text("6/5");
    w.Replace_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Number of pitches is less than selected, replace all?");
    EXPECT_EQ(Working().substr(0, 23), "1/1 6/5 6/5 6/5 4/3 3/2");
    Glib::ustring cell;
    E::Find_Row(2)->get_value(1, cell);
    EXPECT_EQ(cell, " 6/5") << "the rows show the new pitches";
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << "nothing applied";
}

TEST_F(Edit2_Editing, TheBoxesOfAnIllegalValueAndAFullScaleShowTheirHelp) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Value_Entry->set_text("abc");
    w.Append_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "abc: illegal pitch value");
    EXPECT_EQ(boxes[0].help, Box_Help);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    boxes.clear();
    std::string many;
    for (int i = 0; i < 1200; ++i) many += "3/2 ";
    w.Value_Entry->set_text(many);
    w.Append_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Overflow in scale size");
    EXPECT_EQ(boxes[0].help, "Maximum scale size: 1200. Set in orvel.ini: Max_Scale_Size");
    EXPECT_EQ(Scale_Bounded::Length(E::Working_Scale()), 1200) << "what was appended before stays";
    EXPECT_EQ(static_cast<int>(w.Store->children().size()), 1201);
    w.Undo_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1") << "the backup holds the state before";
}

TEST_F(Edit2_Editing, TheEntryShowsThePrefixIcon) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Value_Entry->set_text("f1.5");
    EXPECT_EQ(w.Entry_Icon, "numberf.png");
    EXPECT_TRUE(static_cast<bool>(w.Value_Entry->get_icon_pixbuf(Gtk::ENTRY_ICON_SECONDARY)));
    EXPECT_EQ(w.Value_Entry->get_tooltip_text(), E::Value_Help());
    w.Value_Entry->set_text("3/2");
    EXPECT_EQ(w.Entry_Icon, "numberf.png") << "a pitch leaves the icon";
    EXPECT_EQ(w.Value_Entry->get_tooltip_text(), " 3/2 = 701.955 cents\n\n" + E::Value_Help());
    w.Value_Entry->set_text("");
    EXPECT_EQ(w.Entry_Icon, "");
}

TEST_F(Edit2_Editing, CellEditsAndTheirRefusals) {
    home.Write("editattr.par", "factor 1\nfrequency\n");
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_GE(w.Attribute_Renderers.size(), 3u);
    ASSERT_EQ(E::Kind_Of(1), Scale_Attribute::Attribute::FACTOR);
    ASSERT_TRUE(w.Attribute_Renderers[1]->property_editable().get_value());
    // 1.5 over 3/2 keeps the ratio and takes no backup; 1.50001 gives cents.
    Edit(*w.Attribute_Renderers[1], 4, "1.5");
    EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Edit(*w.Attribute_Renderers[1], 4, "1.50001");
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(E::Working_Scale(), 4).Is_Rational());
    // A pitch of 0 is refused with the illegal-value box.
    const std::string before = Working();
    Edit(*w.Attribute_Renderers[1], 2, "0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "0: illegal pitch value");
    EXPECT_EQ(Working(), before);
    // The Pitch cell, then the Deg cell set to Count + 1 moves the pitch to the end.
    Edit(*w.Pitch_Renderer, 3, "21/16");
    EXPECT_EQ(Working().substr(0, 17), "1/1 9/8 5/4 21/16");
    Edit(*w.Deg_Renderer, 1, "8");
    Gui_Test::Pump();
    EXPECT_EQ(Working().substr(0, 13), "1/1 5/4 21/16");
    EXPECT_EQ(Working().substr(Working().size() - 3), "9/8");
    Edit(*w.Deg_Renderer, 1, "9");
    EXPECT_EQ(Working().substr(0, 13), "1/1 5/4 21/16") << "beyond Count + 1 nothing moves";
}

TEST_F(Edit2_Editing, AFrequencyEditOfTheBaseRenormalisesAndOffersTheBaseFrequency) {
    home.Write("editattr.par", "frequency\n");
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_EQ(E::Kind_Of(1), Scale_Attribute::Attribute::FREQUENCY);
    Forget();
    Edit(*w.Attribute_Renderers[1], 0, "440");
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Change the base frequency to  440.000000 Hz?");
    EXPECT_EQ(lines, (std::vector<std::string>{"set frequency 440.000000"}));
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 0)), "1/1");
    EXPECT_NEAR(Scale_Bounded::Linear_Of(E::Working_Scale(), 1), 9.0 / 8.0 * 261.6255653005986 / 440.0, 1e-9);
}

TEST_F(Edit2_Editing, GridKeysRemoveAndUndo) {
    Scale_Desktop::Pitch_Memory(1) = Pitches::Unison;
    Edit2_Dialog_Record& w = Open_Just();
    Select({2});
    Gui_Test::Press_Key(*w.View, GDK_KEY_minus, GDK_CONTROL_MASK);
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 2)), "2187/1750") << "5/4 lowered by 4375/4374";
    w.Undo_Button->clicked();
    EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    w.Undo_Button->clicked();
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 2)), "2187/1750") << "a second undo undoes the first";
    w.Undo_Button->clicked();
    // Alt+Up on degree 1 exchanges degrees 0 and 1 (re-normalised).
    Select({1});
    Gui_Test::Press_Key(*w.View, GDK_KEY_Up, GDK_MOD1_MASK);
    EXPECT_EQ(Working(), "1/1 8/9 10/9 32/27 4/3 40/27 5/3 16/9");
    EXPECT_EQ(E::Selected_Degree(), 0);
    EXPECT_EQ(E::Cursor_Degree, 0);
    w.Undo_Button->clicked();
    // Remove of the unselected rows keeps 1/1 and the two selected; the five go to the history.
    Select({2, 4});
    E::Delete_Rows(true);
    EXPECT_EQ(Working(), "1/1 5/4 3/2");
    const std::vector<std::string> history = Combo_Texts(*w.Value_Combo);
    for (const char* gone : {"9/8", "4/3", "5/3", "15/8", "2/1"})
        EXPECT_NE(std::find(history.begin(), history.end(), gone), history.end()) << gone;
    // Delete removes the selected rows, the base included.
    w.Undo_Button->clicked();
    Select({0, 3});
    Gui_Test::Press_Key(*w.View, GDK_KEY_Delete);
    EXPECT_EQ(Working(), "1/1 10/9 4/3 40/27 5/3 16/9");
    EXPECT_EQ(w.Store->children().size(), 6u);
}

TEST_F(Edit2_Editing, WithApplyImmediatelyASliderDragAppliesOnceOnRelease) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Apply_Immediate_Check->set_active(true);
    Gui_Test::Pump();
    Select({2});
    Forget();
    const int32_t undo = Scale_Desktop::First_Undo_Slot();
    for (double octaves : {0.33, 0.34, 0.35}) w.Slider_Adjustment->set_value(octaves);
    EXPECT_TRUE(lines.empty()) << "no apply while dragging";
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(E::Working_Scale(), 2), 0.35, 1e-12);
    E::Slider_Released();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"show scale"})) << "one apply for the drag";
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), 2), 0.35, 1e-12);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(Scale_Desktop::Slot(undo), 2), std::log2(1.25), 1e-12) << "one undo entry: the scale before the drag";
    E::Slider_Released();
    EXPECT_EQ(lines.size(), 1u) << "a release without a move applies nothing";
}

TEST_F(Edit2_Editing, PlayLegatoSoundsEachSelectedRowUntilItIsDeselected) {
    auto device = Device();
    Edit2_Dialog_Record& w = Open_Just();
    w.Play_Button->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(E::Play_On);
    Select({1});
    Notes first = Sent();
    ASSERT_EQ(first.on.size(), 1u);
    EXPECT_TRUE(first.off.empty());
    w.Selection->select(E::Find_Row(4));
    Gui_Test::Pump();
    Notes second = Sent();
    ASSERT_EQ(second.on.size(), 1u) << "the second row starts its note";
    EXPECT_TRUE(second.off.empty()) << "while the first sounds";
    EXPECT_NE(second.on[0], first.on[0]);
    w.Selection->unselect(E::Find_Row(1));
    Gui_Test::Pump();
    Notes third = Sent();
    EXPECT_EQ(third.off, (std::vector<int>{first.on[0]})) << "only the first stops";
    EXPECT_TRUE(third.on.empty());
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    Notes closing = Sent();
    EXPECT_NE(std::find(closing.off.begin(), closing.off.end(), second.on[0]), closing.off.end()) << "closing stops the rest";
}

// ---- Values and files the editor cannot read, met through the X server ----

// The box quotes the value that failed, as the scale input window does, cut to 60 characters
// with "..." after it: a long paste or entry text gives a box of one value.
TEST_F(Edit2_Editing, TheBoxOfAnUnreadableValueQuotesTheValueThatFailedCutShort) {
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    std::string pitches;
    for (int i = 0; i < 20000; ++i) pitches += "3/2 ";  // 80 kB of values that read
    const std::string long_word = "x" + std::string(100, 'y');
    std::string accented = "a";
    for (int i = 0; i < 80; ++i) accented += "\xc3\xa9";
    struct Case {
        const char* how;
        std::string clipboard;
        std::string quoted;
    };
    // Ctrl+V in the grid pastes a list of pitches (the clipboard's first 1,024 characters);
    // Ctrl+V in the value entry pastes the text whole, and Append reads it.
    const std::vector<Case> cases = {
        {"grid", pitches.substr(0, 400) + "abc 5/4", "abc"},
        {"grid", pitches.substr(0, 400) + long_word + " 5/4", long_word.substr(0, 60) + "..."},
        // Sixty characters of 119 bytes: the letter and 59 of the "é".
        {"grid", accented, accented.substr(0, 119) + "..."},
        // Up to 1,000 values: more would be too many for the scale before any is read.
        {"entry", long_word + " " + pitches.substr(0, 4000), long_word.substr(0, 60) + "..."},
    };
    for (const Case& c : cases) {
        boxes.clear();
        Gtk::Clipboard::get()->set_text(c.clipboard);
        if (std::string(c.how) == "grid") {
            w.View->grab_focus();
            X_Input::Tap(GDK_KEY_v, {GDK_KEY_Control_L});
        } else {
            w.Value_Entry->set_text("");
            w.Value_Entry->grab_focus();
            X_Input::Tap(GDK_KEY_v, {GDK_KEY_Control_L});
            ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Value_Entry->get_text_length() > 0; }));
            X_Input::Click(*w.Append_Button);
        }
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !boxes.empty(); })) << c.how << " " << c.quoted;
        EXPECT_EQ(boxes[0].message, c.quoted + ": illegal pitch value") << c.how;
        EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1") << "nothing added";
    }
    X_Input::Rest_Pointer();
}

// The grid's own editor of a Pitch cell: a double click on the cell of 5/4 opens it, Ctrl+A and
// Ctrl+V put a paste of a megabyte into it (the entry keeps its first 65,535 characters), and
// Return hands it to the pitch reader: the box quotes the text cut to 60 bytes, as every box of
// a pitch field does, and the scale keeps its pitches.
TEST_F(Edit2_Editing, TheCellEditorsBoxQuotesAPasteCutShort) {
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    // A text that is no pitch at its start (a list of pitches reads as its first).
    std::string paste = "tones:\n";
    while (paste.size() < 1000000) paste += "3/2 5/4 ";
    Gtk::Clipboard::get()->set_text(paste);
    const Gtk::TreeModel::Path path = w.Store->get_path(E::Find_Row(2));
    Gdk::Rectangle cell;
    w.View->get_cell_area(path, *w.Pitch_Column, cell);
    int x = 0, y = 0;
    w.View->convert_bin_window_to_widget_coords(cell.get_x() + cell.get_width() / 2, cell.get_y() + cell.get_height() / 2, x, y);
    Gtk::Entry* editor = nullptr;
    for (int attempt = 0; attempt < 3 && editor == nullptr; ++attempt) {
        X_Input::Click(*w.View, x, y);
        X_Input::Click(*w.View, x, y);
        X_Input::Wait_Until([&] { return (editor = dynamic_cast<Gtk::Entry*>(w.View->get_focus_child())) != nullptr; }, 2000);
    }
    ASSERT_NE(editor, nullptr) << "the double click opens the cell's editor";
    boxes.clear();
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Tap(GDK_KEY_v, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return editor->get_text_length() > 1000; }, 5000)) << "the paste reaches the editor";
    X_Input::Tap(GDK_KEY_Return);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !boxes.empty(); }, 5000)) << Working();
    EXPECT_EQ(boxes[0].message, paste.substr(0, 60) + "...: illegal pitch value");
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    X_Input::Rest_Pointer();
}

class Edit2_Open_Button : public Edit2_Editing {
protected:
    std::string More_Settings() override { return "Edit_Open_Button 1\n"; }
};

// A scale file that does not load, opened by a click on the Open button, changes nothing and
// says what the main window's LOAD says.
TEST_F(Edit2_Open_Button, AScaleFileThatDoesNotLoadSaysWhy) {
    Edit2_Dialog_Record& w = Open_Just();
    const std::string binary = work.Write("binary.orv", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\x01\x02\n\x03", 16));
    const std::string missing = (work.Path() / "missing.orv").string();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    w.Description_Entry->set_text("kept");
    for (const auto& [file, message] : {std::pair{binary, "Error in file format of " + binary},
                                        std::pair{missing, "Scale file not found: " + missing}}) {
        boxes.clear();
        chosen.push_back(file);
        X_Input::Click(*w.Open_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !boxes.empty(); })) << file;
        EXPECT_EQ(boxes[0].message, message);
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(Working(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
        EXPECT_EQ(w.Description_Entry->get_text(), "kept");
    }
    X_Input::Rest_Pointer();
}

// The grid's columns of cents, as the X server shows them, are as wide as their widest text:
// the CENTS texts are right-aligned in twelve characters, and those of 1,000 cents and more
// (degrees 10 to 12 of 12-ET, after ten narrower rows) were cut.
TEST_F(Edit2_Editing, TheColumnsOfCentsHoldTheirWidestValues) {
    Type("equaltemp 12");
    Main_Window_Pkg::Find_Menu_Item("Edit", "_Edit scale")->activate();
    Gui_Test::Pump();
    ASSERT_NE(Edit2_Dialog(), nullptr);
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    int cents_attribute = -1;
    for (std::size_t k = 0; k < w.Attribute_Labels.size(); ++k)
        if (w.Attribute_Labels[k]->get_text() == "CENTS") cents_attribute = static_cast<int>(k);
    ASSERT_GE(cents_attribute, 0) << "a CENTS column among the attributes";
    // A column's cells get its width less the view's separator between columns.
    int separator = 0;
    gtk_widget_style_get(GTK_WIDGET(w.View->gobj()), "horizontal-separator", &separator, nullptr);
    struct Column {
        Gtk::TreeViewColumn* column;
        Gtk::CellRendererText* renderer;
        int model_column;
    };
    for (const Column& c : {Column{w.Cents_Column, w.Cents_Renderer, 3},
                            Column{w.Attribute_Columns[std::size_t(cents_attribute)], w.Attribute_Renderers[std::size_t(cents_attribute)],
                                   E::Text_Column(cents_attribute)}}) {
        int widest = 0;
        std::string widest_text;
        for (const Gtk::TreeRow& row : w.Store->children()) {
            Glib::ustring text;
            row.get_value(c.model_column, text);
            int width = 0, height = 0;
            w.View->create_pango_layout(text)->get_pixel_size(width, height);
            if (width > widest) widest = width, widest_text = text.raw();
        }
        EXPECT_GE(c.column->get_width(), widest + 2 * int(c.renderer->property_xpad().get_value()) + separator) << "[" << widest_text << "]";
    }
}

// ---- The grid's Control keys, typed on the server's keyboard ----

// The editor's Control keys act in the editor, though its window shares the main window's
// accelerators, where Control+U, +K, +I, +Q, += and +0 are menu items: the toolkit gives a
// window's accelerators a key before its focused widget, so these keys opened Extend Chord and
// the Key dialog, made a new empty scale, quit the program or changed the font size instead.
TEST_F(Edit2_Editing, TheGridsControlKeysActInTheEditorBeforeTheMainMenusKeys) {
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    const std::vector<std::string> windows_before = X_Input::Shown_Titles();
    // The just scale as fractions; rotated to 5/4 each pitch above it divided by 5/4, each below
    // raised by the octave first.
    const std::vector<std::pair<long, long>> just = {{1, 1}, {9, 8}, {5, 4}, {4, 3}, {3, 2}, {5, 3}, {15, 8}, {2, 1}};
    const auto image = [](long n, long d) {
        const long g = std::gcd(n, d);
        return std::to_string(n / g) + "/" + std::to_string(d / g);
    };
    std::string rotated;
    for (std::size_t i = 0; i < 7; ++i) {
        auto [n, d] = just[(i + 2) % 7];
        if (i + 2 >= 7) n *= 2;
        rotated += (i > 0 ? " " : "") + image(n * 4, d * 5);
    }
    rotated += " 2/1";
    struct Case {
        unsigned key;
        bool from_entry;
        std::string working;
        std::string selected;
    };
    const std::string unchanged = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";
    const std::vector<Case> cases = {
        {GDK_KEY_u, false, unchanged + " 5/4", "2"},
        {GDK_KEY_u, true, unchanged + " 5/4", "2"},
        {GDK_KEY_k, false, rotated, "2"},
        {GDK_KEY_i, false, unchanged, "0 1 3 4 5 6 7"},
        {GDK_KEY_q, false, unchanged, ""},
        // Up by the comma 4375/4374.
        {GDK_KEY_equal, false, "1/1 9/8 " + image(5 * 4375, 4 * 4374) + " 4/3 3/2 5/3 15/8 2/1", "2"},
        {GDK_KEY_0, true, unchanged, "2"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(gdk_keyval_name(c.key)) + (c.from_entry ? " in the entry" : " in the grid");
        w.Reload_Button->clicked();
        w.Multiple_Check->set_active(false);
        Scale_Desktop::Pitch_Memory(0) = Pitches::Unison;
        Select({2});
        Forget();
        if (c.from_entry) w.Value_Entry->grab_focus();
        else w.View->grab_focus();
        Gui_Test::Pump();
        X_Input::Tap(c.key, {GDK_KEY_Control_L});
        X_Input::Wait_Until([&] { return Working() != unchanged || c.working == unchanged; }, 1000);
        EXPECT_EQ(Working(), c.working) << name;
        std::string selected;
        for (const Gtk::TreePath& path : w.Selection->get_selected_rows())
            selected += (selected.empty() ? "" : " ") + std::to_string(E::Degree_Of_Row(w.Store->get_iter(path)));
        EXPECT_EQ(selected, c.selected) << name;
        if (c.key == GDK_KEY_0) {
            EXPECT_EQ(E::Copy_Image(Scale_Desktop::Pitch_Memory(0)), "5/4") << name;
        }
        EXPECT_TRUE(lines.empty()) << name << ": " << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << name << ": nothing applied";
        EXPECT_EQ(X_Input::Shown_Titles().size(), windows_before.size()) << name << ": no other window";
    }
    X_Input::Rest_Pointer();
}

// ---- Cells and the value entry, typed into through the X server ----

// Clicks into the Pitch, Cents and Deg cells with the new text typed and Return: the
// pitch becomes the typed one, cents make a real pitch, a degree of Count + 1 moves the pitch to
// the end. A value typed into the entry and Return (Append is the default button while the entry
// has the focus) appends it.
TEST_F(Edit2_Editing, CellsAndTheEntryTakeTypedValues) {
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    const auto at = [&](Gtk::TreeViewColumn& column, int32_t d) {
        Gdk::Rectangle r;
        w.View->get_cell_area(Gtk::TreePath(w.Store->get_path(E::Find_Row(d))), column, r);
        int x = 0, y = 0;
        w.View->convert_bin_window_to_widget_coords(r.get_x() + r.get_width() / 2, r.get_y() + r.get_height() / 2, x, y);
        return X_Input::Screen_Point(*w.View, x, y);
    };
    const auto type_into = [&](Gtk::TreeViewColumn& column, int32_t d, const std::string& text, const std::string& after) {
        // A click selects the row; a second one, after the double-click time, opens the cell.
        const X_Input::Point p = at(column, d);
        X_Input::Click(p);
        X_Input::Wait(450);
        X_Input::Click(p);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dynamic_cast<Gtk::Entry*>(w.get_focus()) != nullptr && w.get_focus() != w.Value_Entry; }))
            << "an editor in the cell of " << d;
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(text + "\n");
        EXPECT_TRUE(X_Input::Wait_Until([&] { return Working() == after; }, 2000)) << text << ": " << Working();
    };
    type_into(*w.Pitch_Column, 2, "6/5", "1/1 9/8 6/5 4/3 3/2 5/3 15/8 2/1");
    type_into(*w.Cents_Column, 3, "500.0", "1/1 9/8 6/5 500.00000 3/2 5/3 15/8 2/1");
    type_into(*w.Deg_Column, 1, "8", "1/1 6/5 500.00000 3/2 5/3 15/8 2/1 9/8");
    X_Input::Click(*w.Value_Entry);
    X_Input::Wait_Until([&] { return w.Value_Entry->has_focus(); });
    X_Input::Type_Text("7/4\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Working() == "1/1 6/5 500.00000 3/2 5/3 15/8 2/1 9/8 7/4"; }, 2000)) << Working();
    EXPECT_EQ(w.Value_Entry->get_text(), "") << "pitch mode empties the entry";
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << "nothing applied";
    X_Input::Rest_Pointer();
}

}  // namespace
