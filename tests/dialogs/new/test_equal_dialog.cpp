// The "New Equal Temperament" dialog: the lines of OK, Apply and the data button, the tones
// following the division, the fractional division, the notation system set with the scale, and
// the kind of notation chosen once per run from the setting.
#include <gdk/gdkkeysyms.h>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/equal_dialog.hpp"
#include "gui/commands_window.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "support/x/x_input.hpp"

namespace {

using Equal_Dialog_Pkg::Equal_Dialog;
using Equal_Dialog_Pkg::Equal_Dialog_Record;
using Equal_Dialog_Pkg::Notation_Kind_Type;

class Equal_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Equal_Dialog_Pkg::Notation_Kind = Notation_Kind_Type::Unset;
        Equal_Dialog_Pkg::Set_Notation = false;
    }
    Equal_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Equal temperament")->activate();
        Gui_Test::Pump();
        if (Equal_Dialog() == nullptr) throw std::runtime_error("the dialog did not open: " + Status());
        return *Equal_Dialog();
    }
};

TEST_F(Equal_Dialog_Window, OkRunsTheDivisionThenShowsTheScale) {
    Equal_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Equal Temperament");
    EXPECT_EQ(dialog.Help_Subject(), "EQUALTEMP");
    EXPECT_EQ(dialog.Division_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Tones_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Notation_Label->get_text(), "E12");
    EXPECT_TRUE(dialog.En_Radio->get_active());
    EXPECT_FALSE(dialog.Set_Notation_Check->get_active());
    EXPECT_FALSE(dialog.Notation_Box->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "equal_dialog.png").string()));
    EXPECT_NE(Status(), "Window not available");

    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 12 2/1", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Equal_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale().substr(0, 12), "1/1 100.000 ");
}

TEST_F(Equal_Dialog_Window, TheTonesFollowTheDivisionUntilTheUserChangesThem) {
    Equal_Dialog_Record& dialog = Open();
    dialog.Tones_Spin->set_value(7);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 12 2/1 7", "show scale"}));
    EXPECT_EQ(Equal_Dialog(), &dialog);

    dialog.Division_Spin->set_value(19);
    EXPECT_EQ(dialog.Tones_Spin->get_value_as_int(), 19);
    EXPECT_EQ(dialog.Notation_Label->get_text(), "E19");
    EXPECT_FALSE(dialog.Notation_Event_Box->get_tooltip_text().empty());

    // A fractional division keeps its decimals; the tones take its nearest whole number, and the
    // notation check is cleared (and stays so when the fraction goes).
    dialog.Set_Notation_Check->set_active(true);
    dialog.Fractional_Check->set_active(true);
    EXPECT_FALSE(dialog.Set_Notation_Check->get_active());
    EXPECT_FALSE(dialog.Notation_Box->get_sensitive());
    dialog.Division_Spin->set_value(12.5);
    EXPECT_EQ(dialog.Division_Spin->get_text(), "12.50000");
    EXPECT_EQ(dialog.Tones_Spin->get_value_as_int(), 13);
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 12.50000 2/1 13", "show scale"}));
    dialog.Fractional_Check->set_active(false);
    EXPECT_FALSE(dialog.Set_Notation_Check->get_active());
}

TEST_F(Equal_Dialog_Window, TheLinearTemperamentKindSetsItsNotationAndParameters) {
    Equal_Dialog_Record& dialog = Open();
    dialog.Set_Notation_Check->set_active(true);
    EXPECT_TRUE(dialog.Notation_Box->get_sensitive());
    dialog.LT_Radio->set_active(true);
    EXPECT_EQ(Equal_Dialog_Pkg::Notation_Kind, Notation_Kind_Type::LT);
    EXPECT_EQ(dialog.Notation_Label->get_text(), "LT");
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 12 2/1", "set notation LT", "set lt_pars 1 12 0 2/1", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Eq_Set_Notation", false));

    // The kind and the check outlive the window.
    dialog.Cancel_Button->clicked();
    Equal_Dialog_Record& again = Open();
    EXPECT_TRUE(again.LT_Radio->get_active());
    EXPECT_TRUE(again.Set_Notation_Check->get_active());
    again.SA_Radio->set_active(true);
    EXPECT_EQ(Equal_Dialog_Pkg::Notation_Kind, Notation_Kind_Type::SA);
    Forget();
    again.Apply_Button->clicked();
    // (The main window's notation entry may follow with a line of its own.)
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "set notation SA12");
    EXPECT_EQ(lines.back(), "show scale");
    for (const std::string& line : lines) EXPECT_NE(line.substr(0, 11), "set lt_pars");
}

TEST_F(Equal_Dialog_Window, TheDataButtonReportsWithoutChangingTheScale) {
    Make_Scale({"9/8", "2/1"});
    Equal_Dialog_Record& dialog = Open();
    dialog.Data_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp/data 12 2/1"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
}

TEST_F(Equal_Dialog_Window, TheSettingChoosesTheKindOnlyAtTheFirstBuild) {
    const std::vector<std::pair<std::string, Notation_Kind_Type>> prefixes = {
        {"SA", Notation_Kind_Type::SA}, {"LT", Notation_Kind_Type::LT}, {"E", Notation_Kind_Type::En},
        {"sa", Notation_Kind_Type::En}, {"S", Notation_Kind_Type::En},  {"SAN", Notation_Kind_Type::En}};
    for (const auto& [prefix, kind] : prefixes) {
        Equal_Dialog_Pkg::Notation_Kind = Notation_Kind_Type::Unset;
        Orvel_Ini::Set_String("ET_Notation_Prefix", prefix);
        Equal_Dialog_Record& dialog = Open();
        EXPECT_EQ(Equal_Dialog_Pkg::Notation_Kind, kind) << prefix;
        EXPECT_EQ(dialog.SA_Radio->get_active(), kind == Notation_Kind_Type::SA) << prefix;
        EXPECT_EQ(dialog.LT_Radio->get_active(), kind == Notation_Kind_Type::LT) << prefix;
        dialog.Cancel_Button->clicked();
    }
    // Once chosen, a later change of the setting has no effect during the run.
    Equal_Dialog_Pkg::Notation_Kind = Notation_Kind_Type::Unset;
    Orvel_Ini::Set_String("ET_Notation_Prefix", "SA");
    Open().Cancel_Button->clicked();
    Orvel_Ini::Set_String("ET_Notation_Prefix", "LT");
    EXPECT_TRUE(Open().SA_Radio->get_active());
}

// A division typed and Apply pressed by its mnemonic (Alt+A) with the focus still in the
// division: the tones follow the typed division as after Enter, and the scale has its steps.
TEST_F(Equal_Dialog_Window, ATypedDivisionCountsWhenApplyIsPressedByItsKey) {
    Equal_Dialog_Record& dialog = Click_Menu("New", "_Equal temperament", Equal_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Division_Spin, "19"));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() >= 2; }, 3000)) << Status();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 19 2/1", "show scale"}));
    EXPECT_EQ(dialog.Tones_Spin->get_value_as_int(), 19);
    EXPECT_EQ(dialog.Notation_Label->get_text(), "E19");
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 19);
    for (int degree = 0; degree <= 19; ++degree) EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, degree), degree / 19.0, 1e-12) << degree;
    dialog.Cancel_Button->clicked();
    X_Input::Rest_Pointer();
}

// The README's first steps in the window, by a user's hands: File > New > Equal temperament, 31
// typed over the division, the box "Set corresponding notation system" ticked (it starts
// unticked), OK: the scale of 31 steps comes named in the notation of 31 steps; then a click on
// that command's line in the Command History window runs it again, and it is listed again.
TEST_F(Equal_Dialog_Window, TheReadmesFirstStepsByRealClicksAndKeys) {
    namespace CW = Commands_Window_Pkg;
    ASSERT_TRUE(CW::Is_Open());
    Equal_Dialog_Record& dialog = Open();
    EXPECT_FALSE(dialog.Set_Notation_Check->get_active());
    ASSERT_TRUE(X_Input::Wait_For_Window(dialog.get_title()));
    Gui_Test::Settle(dialog);
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.Division_Spin);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Division_Spin->is_focus(); }, 3000));
    // Typing starts once Control+A has selected the whole number, as a user sees it selected.
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until(
        [&] {
            int start = 0, end = 0;
            return dialog.Division_Spin->get_selection_bounds(start, end) && start == 0 &&
                   end == static_cast<int>(dialog.Division_Spin->get_text().size());
        },
        3000));
    X_Input::Type_Text("31");
    X_Input::Click(*dialog.Set_Notation_Check);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return dialog.Set_Notation_Check->get_active(); }, 2000)) << X_Input::Screen_Area(*dialog.Set_Notation_Check).y;
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Equal_Dialog() == nullptr; })) << Status();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 31 2/1", "set notation E31", "show scale"}));
    EXPECT_EQ(Pitch_Notations::Current_Code(), "E31");

    // The history's line of the scale's command, clicked in its middle.
    CW::Commands_Window_Record& history = *CW::Commands_Window();
    ASSERT_TRUE(X_Input::Wait_For_Window(history.get_title()));
    Gui_Test::Settle(history);
    ASSERT_TRUE(X_Input::Focus(history));
    const std::string listed = CW::Text();
    const std::size_t at = listed.find("equaltemp 31 2/1\n");
    ASSERT_NE(at, std::string::npos) << listed;
    const int line = static_cast<int>(std::count(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    Gdk::Rectangle place;
    history.List_View.get_background_area(Gtk::TreePath(std::to_string(line)), history.Column, place);
    int x = 0, y = 0;
    history.List_View.convert_bin_window_to_widget_coords(place.get_x() + 20, place.get_y() + place.get_height() / 2, x, y);
    lines.clear();
    X_Input::Click(history.List_View, x, y);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000)) << CW::Text();
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp 31 2/1"});
    EXPECT_EQ(CW::Text().substr(CW::Text().size() - 17), "equaltemp 31 2/1\n");
    X_Input::Rest_Pointer();
}

}  // namespace
