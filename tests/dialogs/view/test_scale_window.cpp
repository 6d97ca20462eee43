// The Scale window: its listing lines (columns of the degree lines, titles, the note-names
// line), opening and closing it from the View menu with its stored geometry, the tabs and the
// undo icon, the command lines of its buttons and popup menu, and the clipboard line that leaves
// the text alone.
#include <gtkmm/accellabel.h>
#include <gtkmm/clipboard.h>

#include "dialogs/dialog_session.hpp"
#include "dialogs/view/scale_window.hpp"
#include "dialogs/view/scale_window_listing.hpp"
#include "gui/globals.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "support/x/x_input.hpp"

namespace {

using Scale_Window_Pkg::Scale_Window_Record;
using Lines = std::vector<std::string>;

class Scale_Window_Test : public Dialog_Session {
protected:
    void SetUp() override {
        Scale_Window_Pkg::Selected = 0;
        Scale_Window_Pkg::Show_Note_Names = true;
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "16/9", "15/8", "243/128", "2/1"});
    }
    void TearDown() override {
        Scale_Desktop::Show_Centered = true;
        Dialog_Session::TearDown();
    }
    Gtk::CheckMenuItem& Item() { return *Window().Scale_Window_Check_Item; }
    Scale_Window_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("View", "_Scale window")->activate();
        Gui_Test::Pump();
        if (Scale_Window_Pkg::Window() == nullptr) throw std::runtime_error("no Scale window: " + Status());
        return *Scale_Window_Pkg::Window();
    }
    static void Select(Scale_Window_Record& w, int slot) {
        w.Scale_Nr->set_value(slot);
        Gui_Test::Pump();
    }
    static std::string Text(Scale_Window_Record& w) { return w.Text_View->get_buffer()->get_text().raw(); }
    Lines After(const std::function<void()>& action) {
        Forget();
        action();
        Gui_Test::Pump();
        return lines;
    }
    static std::string Line_Of(const Lines& lines, std::string_view label) {
        for (const std::string& line : lines)
            if (line.rfind(label, 0) == 0) return line;
        return {};
    }
};

TEST_F(Scale_Window_Test, DegreeLinesKeepTheirColumns) {
    const Lines lines = Scale_Window_Listing::Lines(0, false);
    const std::string one = Line_Of(lines, "  1:");
    ASSERT_FALSE(one.empty()) << ::testing::PrintToString(lines);
    EXPECT_EQ(one.substr(14, 3), "9/8") << one;
    EXPECT_EQ(one[15], '/');
    // The attribute field from column 29 (its value right-aligned in it), the name from column
    // 40 or, after a longer value, from the second column after it.
    EXPECT_EQ(one.substr(17, 11), std::string(11, ' ')) << one;
    const std::size_t value = one.find_first_not_of(' ', 28);
    const std::size_t value_end = one.find(' ', value);
    EXPECT_EQ(one.substr(value, value_end - value), "203.910002") << one;
    EXPECT_EQ(one.find("major whole tone"), std::max<std::size_t>(39, value_end + 1)) << one;
    // The lines are those of SHOW SCALE.
    Forget();
    Window().Output_Buffer->set_text("");
    Type("show scale");
    EXPECT_NE(Output().find(one), std::string::npos) << Output();

    // Centring and the index off: the pitch from column 1, its leading blank first.
    Scale_Desktop::Show_Centered = false;
    Type("set index off");
    const std::string plain = Scale_Window_Listing::Lines(0, false).at(1);
    EXPECT_EQ(plain.substr(0, 4), " 9/8") << plain;

    // Attribute NONE: names from column 28.
    Scale_Desktop::Show_Centered = true;
    Type("set index on");
    Type("set attribute none");
    const std::string named = Line_Of(Scale_Window_Listing::Lines(0, false), "  1:");
    ASSERT_GT(named.size(), 28u) << named;
    EXPECT_EQ(named.substr(17, 10), std::string(10, ' ')) << named;
    EXPECT_EQ(named.substr(named.find_first_not_of(' ', 17)), "major whole tone") << named;
}

// The listing's columns line up in the main font: the text shows it one point smaller.
TEST_F(Scale_Window_Test, TheTextIsInTheMainFontOnePointSmaller) {
    Scale_Window_Record& w = Open();
    const Pango::FontDescription main = Globals::Main_Font();
    const Pango::FontDescription text = w.Text_View->get_style_context()->get_font();
    EXPECT_EQ(text.get_family(), main.get_family());
    if ((main.get_set_fields() & Pango::FONT_MASK_SIZE) && main.get_size() > PANGO_SCALE) {
        EXPECT_EQ(text.get_size(), main.get_size() - PANGO_SCALE);
    }
}

TEST_F(Scale_Window_Test, TitlesNameTheSlot) {
    Type("copy 0 31");
    EXPECT_EQ(Scale_Window_Listing::Title(5), "5: 0 tones");
    EXPECT_EQ(Scale_Window_Listing::Title(0), "0: 12 tones (current scale)");
    EXPECT_EQ(Scale_Window_Listing::Title(31), "31: 12 tones (UNDO scale 1)");
    // An empty slot lists its degree 0 only and no note names.
    EXPECT_EQ(Scale_Window_Listing::Lines(5, true).size(), 1u);
    // A listing that fails ends with one line naming the error instead of raising.
    const Lines failed = Scale_Window_Listing::Lines(Scale_Desktop::Last_Slot() + 1, true);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].rfind("Error in listing: ", 0), 0u) << failed[0];
}

TEST_F(Scale_Window_Test, NoteNamesDropTheirPeriodZeroAndWrap) {
    Make_Scale({"100.0", "150.0", "1200.0"});
    const Lines names = Scale_Window_Listing::Note_Names_Lines(Scale_Desktop::Current_Scale(), 0,
                                                               Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                               Scale_Desktop::Tolerance);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].find(".0 "), std::string::npos) << names[0];
    EXPECT_NE(names[0].find(" __"), std::string::npos) << names[0];
    EXPECT_EQ(names[0].find("__"), names[0].find(" __") + 1);
    EXPECT_NE(names[0].find(".1"), std::string::npos) << names[0];
    // A long scale wraps at a blank before the width.
    Scale_Bounded::Scale many = Scale_Desktop::Current_Scale();
    const Lines wrapped = Scale_Window_Listing::Note_Names_Lines(many, 0, Pitch_Notations::Current_Notation,
                                                                 Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance, 8);
    ASSERT_GE(wrapped.size(), 2u);
    std::string joined;
    for (const std::string& line : wrapped) {
        EXPECT_LT(line.size(), 8u) << line;
        joined += line;
    }
    EXPECT_EQ(joined, names[0]);
}

TEST_F(Scale_Window_Test, ViewMenuOpensAndClosesItStoringItsGeometry) {
    Scale_Window_Record& w = Open();
    EXPECT_EQ(w.get_title(), "0: 12 tones (current scale)");
    EXPECT_TRUE(w.get_visible());
    EXPECT_NE(Text(w).find("9/8"), std::string::npos);
    EXPECT_FALSE(w.Swap_Button->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(w, work.File("scale_window.png")));
    Item().set_active(false);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Window_Pkg::Window(), nullptr);
    EXPECT_GT(Orvel_Ini::Get_Integer_Pair("Scale_Window_Size", -7, -7).second, 0);
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Scale_Window_Pos", -7, -7).first, -7);
    // The close box unchecks the menu item, which closes the window.
    Scale_Window_Record& again = Open();
    Close_Box(again);
    EXPECT_EQ(Scale_Window_Pkg::Window(), nullptr);
    EXPECT_FALSE(Item().get_active());
}

TEST_F(Scale_Window_Test, HighSlotsShareTheLastTab) {
    Type("copy 0 31");
    Scale_Window_Record& w = Open();
    ASSERT_EQ(Scale_Window_Pkg::Last_Tab(), 15);
    Select(w, 23);
    EXPECT_EQ(w.Notebook->get_current_page(), 15);
    EXPECT_EQ(w.Tab_Labels[15]->get_text(), "23");
    EXPECT_FALSE(w.Undo_Icon->get_visible());
    Select(w, 31);
    EXPECT_TRUE(w.Undo_Icon->get_visible());
    EXPECT_EQ(w.get_title(), "31: 12 tones (UNDO scale 1)");
    EXPECT_EQ(w.Scale_Nr->get_name(), "colour");
    Select(w, 23);
    EXPECT_FALSE(w.Undo_Icon->get_visible());
    // Switching away and back to the last tab selects its slot again.
    w.Notebook->set_current_page(2);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Window_Pkg::Selected, 2);
    w.Notebook->set_current_page(15);
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Window_Pkg::Selected, 23);
}

class Scale_Window_One_Tab : public Scale_Window_Test {
protected:
    std::string More_Settings() override { return "Scale_Window_Tabs 0\n"; }
};

TEST_F(Scale_Window_One_Tab, ShowsEverySlotOnItsOnlyTab) {
    Scale_Window_Record& w = Open();
    EXPECT_EQ(w.Notebook->get_n_pages(), 1);
    Select(w, 7);
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    EXPECT_EQ(w.Tab_Labels[0]->get_text(), "7");
    EXPECT_EQ(w.get_title(), "7: 0 tones");
}

TEST_F(Scale_Window_Test, ButtonsAndPopupComposeTheirLines) {
    Type("copy 0 5");
    Scale_Window_Record& w = Open();
    Select(w, 5);
    EXPECT_EQ(After([&] { w.Swap_Button->clicked(); }), (Lines{"swap 0 5"}));
    Scale_Window_Pkg::Popup_Menu();
    EXPECT_EQ(After([] { Scale_Window_Pkg::Popup_Item("Copy scale to cu_rrent")->activate(); }), (Lines{"copy 5 0"}));
    Scale_Window_Pkg::Popup_Menu();
    EXPECT_EQ(After([] { Scale_Window_Pkg::Popup_Item("Show _data")->activate(); }), (Lines{"show data 5"}));
    Scale_Window_Pkg::Popup_Menu();
    EXPECT_EQ(After([] { Scale_Window_Pkg::Popup_Item("Show stat_istics")->activate(); }), (Lines{"show statistics 5"}));
    chosen.push_back(work.File("s.orv"));
    EXPECT_EQ(After([&] { w.Open_Button->clicked(); }), (Lines{"load/nooutput \"" + work.File("s.orv") + "\" 5"}));
    ASSERT_FALSE(choosers.empty());
    EXPECT_EQ(choosers.back().kind, "orv");
    // Cancelled: nothing runs.
    EXPECT_TRUE(After([&] { w.Open_Button->clicked(); }).empty());
    // The undo slot cannot be input; slot 0 cannot be swapped or copied to itself.
    Select(w, 31);
    Scale_Window_Pkg::Popup_Menu();
    EXPECT_FALSE(Scale_Window_Pkg::Popup_Item("_Input")->get_sensitive());
    Select(w, 0);
    Scale_Window_Pkg::Popup_Menu();
    EXPECT_FALSE(Scale_Window_Pkg::Popup_Item("Copy scale to cu_rrent")->get_sensitive());
    EXPECT_FALSE(w.Swap_Button->get_sensitive());
    // "gtk-goto-last" selects the last memory, not an undo slot.
    Scale_Window_Pkg::Popup_Item("gtk-goto-last")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Window_Pkg::Selected, Scale_Desktop::Scale_Count());
}

TEST_F(Scale_Window_Test, ClipboardLineLeavesTheTextUnchanged) {
    Scale_Window_Record& w = Open();
    const std::string before = Text(w);
    Scale_Window_Pkg::Popup_Menu();
    Scale_Window_Pkg::Popup_Item("Copy scale to clip_board")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Text(w), before);
    const std::string copied = Gtk::Clipboard::get()->wait_for_text().raw();
    EXPECT_EQ(copied.substr(0, 4), " 9/8") << copied;
    EXPECT_NE(copied.find("243/128"), std::string::npos) << copied;
}

// A zero offset, typed key by key into the main window's command entry, and the Scale window
// opened with F7 through the X server: the window lists every degree of twelve equal steps, each
// with its note name from C, as without an offset (it showed one line, "Error in listing").
TEST_F(Scale_Window_Test, AZeroOffsetTypedByKeysLeavesItsListingWhole) {
    Scale_Window_Pkg::Selected = 0;
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    X_Input::Type_Text("equaltemp 12\n");
    ASSERT_TRUE(X_Input::Wait_Until([] {
        const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        return Scale_Bounded::Length(s) == 12 && std::abs(Scale_Bounded::Octaves_Of(s, 1) - 1.0 / 12) < 1e-12;
    })) << Status();
    X_Input::Type_Text("set notation E12\n");
    ASSERT_TRUE(X_Input::Wait_Until([] { return Pitch_Notations::Current_Code() == "E12"; })) << Status();
    X_Input::Type_Text("set offset 0/1\n");
    ASSERT_TRUE(X_Input::Wait_Until([this] { return Output().find("Warning: offset = 0/1") != std::string::npos; }))
        << Output();
    X_Input::Tap(GDK_KEY_F7);
    ASSERT_TRUE(X_Input::Wait_Until([] { return Scale_Window_Pkg::Window() != nullptr; })) << Status();
    Scale_Window_Record& w = *Scale_Window_Pkg::Window();
    ASSERT_TRUE(X_Input::Wait_Until([&w] { return Text(w).find(" 12:") != std::string::npos; })) << Text(w);
    const std::string text = Text(w);
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
    const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::istringstream in(text);
    int degrees = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string label, pitch, word, name;
        words >> label >> pitch;
        if (label.size() < 2 || label.back() != ':') continue;
        const int d = std::stoi(label);
        if (d > 0 && d < 12) {
            EXPECT_NEAR(std::stod(pitch), 100.0 * d, 1e-9) << line;
            words >> word;  // "cents"
        }
        words >> name;
        EXPECT_EQ(name, names[d % 12]) << line;
        EXPECT_EQ(d, degrees) << line;
        ++degrees;
    }
    EXPECT_EQ(degrees, 13) << text;
    X_Input::Rest_Pointer();
}

TEST_F(Scale_Window_Test, FollowsEveryCommand) {
    Scale_Window_Record& w = Open();
    Type("copy 0 4");
    Select(w, 4);
    EXPECT_EQ(w.get_title(), "4: 12 tones");
    Type("copy 5 4");
    EXPECT_EQ(w.get_title(), "4: 0 tones");
    Type("set attribute none");
    EXPECT_EQ(w.Attribute_Label->get_text(), "Attribute: NONE");
}

}  // namespace

// ---- The popup menu's keys, pressed through the X server ----

namespace {

// The keys an item's label shows beside it (none: key 0).
std::pair<guint, GdkModifierType> Shown_Keys(Gtk::MenuItem& item) {
    std::pair<guint, GdkModifierType> keys{0, GdkModifierType(0)};
    const auto read = [&keys](Gtk::Widget* widget) {
        if (auto* label = dynamic_cast<Gtk::AccelLabel*>(widget)) gtk_accel_label_get_accel(label->gobj(), &keys.first, &keys.second);
    };
    read(item.get_child());
    if (auto* box = dynamic_cast<Gtk::Container*>(item.get_child()))
        for (Gtk::Widget* part : box->get_children()) read(part);
    return keys;
}

}  // namespace

TEST_F(Scale_Window_Test, ThePopupShowsItsTextKeysAndTheyWorkInTheWindowWhileTheMainWindowKeepsItsOwn) {
    Type("equaltemp 72");
    Scale_Window_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    Glib::RefPtr<Gtk::Adjustment> v = w.Scroller->get_vadjustment();
    ASSERT_GT(v->get_upper() - v->get_lower(), v->get_page_size()) << "72 degrees fill more than the window";

    // The menu as the Menu button opens it shows the keys.
    X_Input::Click(*w.Menu_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup && w.Popup->get_mapped(); }));
    const std::pair<const char*, std::pair<guint, GdkModifierType>> shown[] = {
        {"gtk-goto-top", {GDK_KEY_Home, GDK_CONTROL_MASK}},
        {"gtk-goto-bottom", {GDK_KEY_End, GDK_CONTROL_MASK}},
        {"gtk-select-all", {GDK_KEY_a, GDK_CONTROL_MASK}},
        {"gtk-copy", {GDK_KEY_c, GDK_CONTROL_MASK}},
    };
    for (const auto& [item, keys] : shown) EXPECT_EQ(Shown_Keys(*Scale_Window_Pkg::Popup_Item(item)), keys) << item;
    X_Input::Tap(GDK_KEY_Escape);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !w.Popup->get_mapped(); }));

    // Pressed in the window (its number field has the focus), the keys do what the items do.
    ASSERT_TRUE(X_Input::Focus(w));
    X_Input::Tap(GDK_KEY_End, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return v->get_value() == v->get_upper() - v->get_page_size(); })) << v->get_value();
    X_Input::Tap(GDK_KEY_Home, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return v->get_value() == v->get_lower(); })) << v->get_value();
    Glib::RefPtr<Gtk::TextBuffer> buffer = w.Text_View->get_buffer();
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    Gtk::TextIter from, to;
    EXPECT_TRUE(X_Input::Wait_Until([&] { return buffer->get_selection_bounds(from, to) && from.is_start() && to.is_end(); }));
    Gtk::Clipboard::get()->set_text("before");
    X_Input::Tap(GDK_KEY_c, {GDK_KEY_Control_L});
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text().raw(), Text(w));

    // The main window keeps the keys: Ctrl+Home in its output view scrolls that view, not this
    // window, and Ctrl+A selects the view's text.
    Type("show scale");
    X_Input::Tap(GDK_KEY_End, {GDK_KEY_Control_L});
    const double scale_window_at = v->get_value();
    Glib::RefPtr<Gtk::Adjustment> output = Window().Output_View->get_vadjustment();
    ASSERT_TRUE(X_Input::Focus(Window()));
    Window().Output_View->grab_focus();
    output->set_value(output->get_upper() - output->get_page_size());
    ASSERT_GT(output->get_value(), output->get_lower()) << "the listing fills more than the output view";
    X_Input::Tap(GDK_KEY_Home, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return output->get_value() == output->get_lower(); })) << output->get_value();
    EXPECT_EQ(v->get_value(), scale_window_at);
    buffer->place_cursor(buffer->begin());
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Window().Output_Buffer->get_has_selection(); }));
    EXPECT_FALSE(buffer->get_has_selection());
    X_Input::Rest_Pointer();
}
