// The scale editor window's editing: Append, Insert and Replace from the value entry and their
// boxes, the entry's icon, the Deg, Pitch and attribute cells, the grid's keys, Remove of the
// unselected rows with the history, the undo button, the slider under apply-immediately, and
// playing the selected rows legato on the virtual MIDI device.
#include <algorithm>
#include <cmath>
#include <memory>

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

}  // namespace
