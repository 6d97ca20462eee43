// The "Show String Lengths" dialog: its values from the shipped default file, the parameter file
// that Apply writes and the line it sends, the monochord line that writes nothing, a failed write
// that sends nothing, the "!" escape read back, and a default file short of values.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/string_dialog.hpp"
#include "foundation/parameter_input.hpp"

namespace {

using String_Dialog_Pkg::String_Dialog;
using String_Dialog_Pkg::String_Dialog_Record;

// Drives the dialog through the main window's menu and judges it by what it leaves behind: the
// command lines in `lines`, the message boxes in `boxes` and the files in the home directory.
// Steps run in the order open, act, pump the main loop, check. `Forget` stands between steps so
// that a comparison with the whole of `lines` sees the last step alone.
class String_Dialog_Window : public Dialog_Session {
protected:
    // Throws instead of using ASSERT because GoogleTest's fatal assertions need a function that
    // returns void. The reference holds until the dialog closes; after that, call this again.
    String_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("Tools", "Calculate stri_ng lengths...")->activate();
        Gui_Test::Pump();
        if (String_Dialog() == nullptr) throw std::runtime_error("the dialog did not open");
        // Drops the lines noted while opening. A box raised while opening stays in `boxes`, which
        // the test of the short default file relies on.
        Forget();
        return *String_Dialog();
    }
    static std::vector<std::string> Texts(String_Dialog_Record& dialog) {
        std::vector<std::string> texts;
        // The same order as the values in the parameter file, so one list of expected texts serves
        // both.
        for (Gtk::Entry* entry : {dialog.Scale_Length_Entry, dialog.Fret_Height_Entry, dialog.Nut_Height_Entry,
                                  dialog.Bridge_Height_Entry, dialog.Length_Increment_Entry})
            texts.push_back(entry->get_text().raw());
        return texts;
    }
    // A file that cannot be opened gives an empty text, which fails against the non-empty texts
    // expected here.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::filesystem::path Temporary() { return home.Path() / "tmpstr.par"; }
};

TEST_F(String_Dialog_Window, ApplyWritesTheFileAndSendsItsName) {
    String_Dialog_Record& dialog = Open();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.get_title(), "Show String Lengths");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW STRINGLEN");
    // The entries show three decimals, whatever the digits in the default file.
    EXPECT_EQ(Texts(dialog), (std::vector<std::string>{"648.000", "1.200", "1.600", "4.000", "1.500"}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "string_dialog.png").string()));

    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    // Comparing the whole vector also proves that Apply sent one line and no more.
    EXPECT_EQ(lines, std::vector<std::string>{"show stringlen \"" + Temporary().string() + "\""});
    EXPECT_EQ(Read(Temporary()),
              "! Temporary file for Show String Length dialog\n648.000\n1.200\n1.600\n4.000\n1.500\n");

    // The monochord option sends the scale length alone and writes nothing.
    std::filesystem::remove(Temporary());
    // Without this the line of the first Apply would still stand before the monochord line.
    Forget();
    dialog.Monochord_Check->set_active(true);
    EXPECT_TRUE(dialog.Scale_Length_Entry->is_sensitive());
    for (Gtk::Entry* entry : {dialog.Fret_Height_Entry, dialog.Nut_Height_Entry, dialog.Bridge_Height_Entry,
                              dialog.Length_Increment_Entry})
        EXPECT_FALSE(entry->is_sensitive());
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"show/monochord stringlen 648.000"});
    // The file of the first Apply was removed above, so one found here would come from the second.
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
    dialog.Monochord_Check->set_active(false);
    EXPECT_TRUE(dialog.Length_Increment_Entry->is_sensitive());
}

TEST_F(String_Dialog_Window, AFailedWriteSendsNothing) {
    String_Dialog_Record& dialog = Open();
    // A directory in the file's place makes opening it for writing fail, even for a user whom
    // permissions do not stop.
    std::filesystem::create_directory(Temporary());
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Error writing file " + Temporary().string());
    // The same record is still open, so the typed values survive the failure.
    EXPECT_EQ(String_Dialog(), &dialog);
}

// At the start of a line "!" marks a comment, so "!5" written bare would be skipped and four
// values would come back. The file is read here with the program's own reader.
TEST_F(String_Dialog_Window, AValueBeginningWithAnExclamationMarkReadsBack) {
    String_Dialog_Record& dialog = Open();
    dialog.Fret_Height_Entry->set_text("!5");
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    std::ifstream file(Temporary());
    Parameter_Input::Piece_Reader reader;
    std::vector<std::string> values;
    while (auto line = Parameter_Input::Get_Data_Line(reader, file)) values.push_back(*line);
    EXPECT_EQ(values, (std::vector<std::string>{"648.000", "!5", "1.600", "4.000", "1.500"}));
}

TEST_F(String_Dialog_Window, SaveAsDefaultAndAShortDefaultFile) {
    // A pointer, because the dialog is closed and opened again below and a reference could not be
    // moved to the new record.
    String_Dialog_Record* dialog = &Open();
    dialog->Length_Increment_Entry->set_text("0.4");
    dialog->Save_Default_Button->clicked();
    Gui_Test::Pump();
    const std::filesystem::path defaults = home.Path() / "string.par";
    // The typed "0.4" is written as it stands, not as "0.400".
    EXPECT_EQ(Read(defaults), "! " + defaults.string() + "\n648.000\n1.200\n1.600\n4.000\n0.4\n");
    EXPECT_TRUE(lines.empty());
    dialog->Cancel_Button->clicked();
    Gui_Test::Pump();
    // The old dialog must be gone, or the next opening would not read the changed file.
    ASSERT_EQ(String_Dialog(), nullptr);

    // Three values for five entries: "650" becomes "650.000", the fraction "3/2" becomes "1.500",
    // and the two entries without a value stay empty.
    home.Write("string.par", "! three values\n650\n3/2\n2\n");
    dialog = &Open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Error in string parameter file " + defaults.string());
    EXPECT_EQ(Texts(*dialog), (std::vector<std::string>{"650.000", "1.500", "2.000", "", ""}));
}

}  // namespace

// The dialog met as its user meets it, through the X server: the values typed, "_Monochord string
// lengths" clicked, Apply and OK clicked; the listing in the main window checked against the
// monochord's own rule (the stopped length is the scale length divided by the ratio), the file
// written with the typed texts.
TEST_F(String_Dialog_Window, TypedValuesAndClickedButtonsListTheFretsOfTheScale) {
    // Five equal steps to the octave, the scale that the loop over k below computes.
    Type("equaltemp 5");
    String_Dialog_Record& dialog = Open_From_Menu("Tools", "Calculate stri_ng lengths...", String_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Scale_Length_Entry, "650"));
    ASSERT_TRUE(Fill(*dialog.Length_Increment_Entry, "0.5"));
    // The wait after the click ends as soon as `lines` is not empty, so it must start empty.
    Forget();
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"show stringlen \"" + Temporary().string() + "\""});
    EXPECT_EQ(Read(Temporary()), "! Temporary file for Show String Length dialog\n650\n1.200\n1.600\n4.000\n0.5\n");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    X_Input::Click(*dialog.Monochord_Check);
    // OK must not be clicked before the option has taken effect, or it would send the ordinary
    // line.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Monochord_Check->get_active() && !dialog.Fret_Height_Entry->is_sensitive(); }, 3000));
    // Empties the output so that the listing read below is the one OK brings.
    Window().Output_Buffer->set_text("");
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return String_Dialog() == nullptr && !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"show/monochord stringlen 650"});
    std::vector<std::string> expected;
    for (int k = 1; k <= 5; ++k) {
        // Step k lies k/5 octave up. For k = 1 the stopped length is 650 / 1.148698 = 565.8579,
        // which is 84.1421 from the nut; for k = 5 both parts are 325.0000.
        const double stopped = 650 / std::exp2(k / 5.0);
        char line[80];
        std::snprintf(line, sizeof line, "%3d:  %.4f", k, 650 - stopped);
        expected.push_back(line);
        std::snprintf(line, sizeof line, "%.4f", stopped);
        expected.back() += std::string("|") + line;
    }
    std::vector<std::string> shown;
    std::istringstream output(Output());
    for (std::string line; std::getline(output, line);) {
        std::istringstream fields(line);
        std::string degree, from_nut, stopped;
        // Takes the rows whose first field ends in a colon, such as "5:", and passes over headings
        // and short lines. A successful read leaves `degree` non-empty, so `back()` is valid.
        if (!(fields >> degree >> from_nut >> stopped) || degree.back() != ':') continue;
        char text[80];
        std::snprintf(text, sizeof text, "%3d:  %s|%s", std::stoi(degree), from_nut.c_str(), stopped.c_str());
        shown.push_back(text);
    }
    EXPECT_EQ(shown, expected) << Output();
    X_Input::Rest_Pointer();
}
