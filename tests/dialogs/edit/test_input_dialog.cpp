// The scale input window: opened from the Edit menu and the toolbar, its title for the scale
// number, the remembered representation, reading the text into a memory with the questions and
// commands around it, note names through "input/notation", Get Scale, Compare, Save, the drops,
// the line count, and what it stores as it closes.
#include <gtkmm/clipboard.h>
#include <gtkmm/label.h>
#include <gtkmm/messagedialog.h>

#include <fstream>
#include <sstream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/input_dialog.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Input_Dialog_Pkg::Input_Dialog_Record;

class Input_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Input_Dialog_Pkg::Linear_Values = Input_Dialog_Pkg::Inverse_Values = Input_Dialog_Pkg::Interval_Values = false;
        Input_Dialog_Pkg::Note_Name_Values = Input_Dialog_Pkg::ET_Offset_Values = false;
        Dialog_Session::SetUp();
    }
    Input_Dialog_Record& Open() {
        Input_Dialog_Record& window = Open_From_Menu("Edit", "_Input scale as text", &Input_Dialog_Pkg::Input_Dialog);
        Gui_Test::Pump();
        return window;
    }
    static void Type_Text(Input_Dialog_Record& w, const std::string& text) {
        w.Text_Buffer->set_text(text);
        Gui_Test::Pump();
    }
    // The text area's lines without their leading blanks.
    static std::vector<std::string> Text_Lines(Input_Dialog_Record& w) {
        std::vector<std::string> lines;
        std::istringstream in(w.Text_Buffer->get_text().raw());
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(std::min(line.size(), line.find_first_not_of(' '))));
        return lines;
    }
    static void Click(Gtk::Button& button) {
        button.clicked();
        Gui_Test::Pump();
    }
    static std::string Memory(int32_t k) {
        std::string text;
        const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(k);
        for (int32_t i = 1; i <= Scale_Bounded::Length(scale); ++i) {
            std::string image = Pitches::Image(Scale_Bounded::Pitch_Of(scale, i), false, 1);
            text += (text.empty() ? "" : " ") + image.substr(image.find_first_not_of(' '));
        }
        return text;
    }
};

TEST_F(Input_Window, TheMenuAndTheToolbarOpenTheOneWindowTitledByTheScaleNumber) {
    Input_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "Input Current Scale");
    EXPECT_TRUE(w.Cents_Radio->get_active());
    EXPECT_TRUE(w.Pitches_Radio->get_active());
    EXPECT_EQ(w.Text_Frame->get_label(), "Pitches");
    EXPECT_EQ(w.Lines_Label->get_text(), "(empty)");
    EXPECT_FALSE(w.Notation_Combo->get_sensitive());
    EXPECT_FALSE(w.Notation_Selector_Button->get_sensitive());
    EXPECT_EQ(w.get_focus(), w.Text_View);
    Type_Text(w, "9/8\n5/4");
    EXPECT_EQ(w.Lines_Label->get_text(), " 2 lines");
    // Opened again for another number: the text stays, the number and the title change.
    Window_Registry::Show("Input_Dialog_Pkg", {"5", "false"});
    Gui_Test::Pump();
    EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), &w);
    EXPECT_EQ(w.get_title(), "Input Scale nr. 5");
    EXPECT_EQ(w.Text_Buffer->get_text(), "9/8\n5/4");
    Scale_Spin_Pkg::Set_Scale_Number(*w.Scale_Spin, 3);
    Gui_Test::Pump();
    EXPECT_EQ(w.get_title(), "Input Scale nr. 3");
    g_signal_emit_by_name(Window().Tool_Input->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), &w);
    EXPECT_EQ(w.get_title(), "Input Current Scale");
    // The note-name row follows "_Note names".
    w.Note_Names_Radio->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(w.Notation_Combo->get_sensitive());
    EXPECT_FALSE(w.Filter_Button->get_sensitive());
    EXPECT_FALSE(w.Cents_Radio->get_sensitive());
    EXPECT_EQ(w.Text_Frame->get_label(), "Note Names");
    EXPECT_TRUE(Dialog_Session::Shows_On_Screen(w, work.File("input.png")));
}

TEST_F(Input_Window, LinearFactorsAskForTheBaseFrequencyAndFillTheCurrentScaleWithUndo) {
    Make_Scale({"3/2", "2/1"});
    Input_Dialog_Record& w = Open();
    w.Linear_Radio->set_active(true);
    Type_Text(w, "440 495 550 660");
    w.Description_Entry->set_text("Just major tetrachord");
    Click(*w.Apply_Button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message.substr(0, boxes[0].message.find('\n')), "Change the base frequency to 440.000000 Hz?");
    EXPECT_EQ(lines, (std::vector<std::string>{"push/frequency", "set frequency 440.000000", "show scale"}));
    EXPECT_EQ(Memory(0), "9/8 5/4 3/2");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Just major tetrachord");
    EXPECT_EQ(Memory(Scale_Desktop::First_Undo_Slot()), "3/2 2/1");
    // In cents mode the same text is four ratios; memory 3 runs no "show scale".
    Forget();
    boxes.clear();
    w.Cents_Radio->set_active(true);
    Scale_Spin_Pkg::Set_Scale_Number(*w.Scale_Spin, 3);
    Click(*w.Ok_Button);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Memory(3), "440/1 495/1 550/1 660/1");
    EXPECT_EQ(Memory(Scale_Desktop::First_Undo_Slot()), "3/2 2/1");
    EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), nullptr);
    EXPECT_TRUE(Input_Dialog_Pkg::Linear_Values == false);
}

TEST_F(Input_Window, AnIllegalValueShowsItsBoxStoresNothingAndKeepsTheWindow) {
    Make_Scale({"3/2", "2/1"});
    Input_Dialog_Record& w = Open();
    w.Single_Value_Check->set_active(true);
    Type_Text(w, "abc 9/8\n5/4");
    Click(*w.Ok_Button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Illegal pitch value: abc\nTry the Filter Text button or uncheck Single value per line");
    EXPECT_EQ(boxes[0].help, "See help for pitches");
    EXPECT_EQ(Memory(0), "3/2 2/1");
    EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), &w);
    // A long token is quoted cut short (60 bytes and "..."), as the scale editor quotes it.
    boxes.clear();
    const std::string word = "q" + std::string(200, 'z');
    Type_Text(w, "9/8\n" + word + "\n5/4");
    Click(*w.Ok_Button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Illegal pitch value: " + word.substr(0, 60) + "...\nTry the Filter Text button or uncheck Single value per line");
    EXPECT_EQ(Memory(0), "3/2 2/1");
    // ET offsets of no value: the computation error, nothing stored.
    boxes.clear();
    w.ET_Offsets_Radio->set_active(true);
    Type_Text(w, "");
    Click(*w.Apply_Button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Computation error");
    EXPECT_EQ(Memory(0), "3/2 2/1");
    // The cleaning tools.
    Type_Text(w, "1 100.0\n2 200.0");
    w.Single_Value_Check->set_active(false);
    w.Pitches_Radio->set_active(true);
    Click(*w.Delete_Column_Button);
    EXPECT_EQ(w.Text_Buffer->get_text(), "100.0\n200.0");
    EXPECT_TRUE(w.Single_Value_Check->get_active());
    Type_Text(w, "3:2 700,0");
    Click(*w.Filter_Button);
    EXPECT_EQ(w.Text_Buffer->get_text(), "3/2 700.0");
}

TEST_F(Input_Window, NoteNamesGoThroughInputNotationAndAnUnknownCodeGreysTheButtons) {
    Input_Dialog_Record& w = Open();
    w.Note_Names_Radio->set_active(true);
    w.Notation_Entry->set_text("E12");
    Type_Text(w, "D\nE F");
    Callback_Support::Record_Commands(&lines, false);
    Click(*w.Apply_Button);
    EXPECT_EQ(queued, (std::vector<std::string>{"D E F"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "input/notation E12 0");
    w.Notation_Entry->set_text("QQQ");
    Gui_Test::Pump();
    EXPECT_FALSE(w.Ok_Button->get_sensitive());
    EXPECT_FALSE(w.Apply_Button->get_sensitive());
    EXPECT_FALSE(w.Get_Scale_Button->get_sensitive());
    w.Notation_Entry->set_text("E12");
    Gui_Test::Pump();
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
}

TEST_F(Input_Window, OpenedWithTrueLoadsTheScaleAsCentsAndPitches) {
    Make_Scale({"9/8", "701.955", "2/1"});
    Type("copy 0 3");
    Input_Dialog_Pkg::Linear_Values = Input_Dialog_Pkg::Interval_Values = true;
    Window_Registry::Show("Input_Dialog_Pkg", {"3", "true"});
    Gui_Test::Pump();
    Input_Dialog_Record& w = *Input_Dialog_Pkg::Input_Dialog();
    EXPECT_EQ(w.get_title(), "Input Scale nr. 3");
    EXPECT_TRUE(w.Cents_Radio->get_active());
    EXPECT_TRUE(w.Pitches_Radio->get_active());
    EXPECT_EQ(Text_Lines(w), (std::vector<std::string>{"9/8", "701.955000", "2/1"}));
    EXPECT_EQ(w.get_focus(), w.Text_View);
    // ET offsets of an empty memory write nothing.
    w.ET_Offsets_Radio->set_active(true);
    Scale_Spin_Pkg::Set_Scale_Number(*w.Scale_Spin, 7);
    Click(*w.Get_Scale_Button);
    EXPECT_EQ(w.Text_Buffer->get_text(), "");
}

TEST_F(Input_Window, TheRememberedRepresentationOutlivesTheWindow) {
    Input_Dialog_Record& w = Open();
    w.Inverse_Radio->set_active(true);
    Type_Text(w, "1 8/9 4/5 3/4 2/3 3/5 8/15 1/2");
    Click(*w.Ok_Button);
    EXPECT_TRUE(boxes.empty());  // no question about the base frequency
    EXPECT_EQ(Memory(0), "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    ASSERT_EQ(Input_Dialog_Pkg::Input_Dialog(), nullptr);
    Input_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Inverse_Radio->get_active());
    EXPECT_TRUE(again.Pitches_Radio->get_active());
}

TEST_F(Input_Window, CompareAndSaveRunTheirCommands) {
    Input_Dialog_Record& w = Open();
    Type_Text(w, "9/8 5/4 2/1");
    Scale_Spin_Pkg::Set_Scale_Number(*w.Scale_Spin, 3);
    Gui_Test::Pump();
    ASSERT_NE(w.Compare_Button, nullptr);
    Click(*w.Compare_Button);
    EXPECT_EQ(lines, (std::vector<std::string>{"compare *.orv n"}));
    EXPECT_EQ(Memory(3), "9/8 5/4 2/1");
    // Save, Yes: the memory the text went to is saved, with its description offered.
    Forget();
    w.Description_Entry->set_text("Three");
    answers.push_back(Message_Box::Yes);
    chosen.push_back(work.File("a b.orv"));
    Callback_Support::Record_Commands(&lines, false);
    Click(*w.Save_Button);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "orv");
    EXPECT_TRUE(choosers[0].save);
    EXPECT_EQ(lines, (std::vector<std::string>{"save/keep_text \"" + work.File("a b.orv") + "\" 3"}));
    // Save, No: the plain text.
    answers.push_back(Message_Box::No);
    chosen.push_back(work.File("plain.txt"));
    Click(*w.Save_Button);
    std::ifstream in(work.File("plain.txt"));
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved.substr(0, 11), "9/8 5/4 2/1");
}

TEST_F(Input_Window, ADroppedScaleFileFillsTheWindowAndDroppedTextChangesNothing) {
    std::ofstream(work.File("drop.orv")) << "! drop.orv\n!\nDropped scale\n 2\n!\n 9/8\n 2/1\n";
    Input_Dialog_Record& w = Open();
    w.Linear_Radio->set_active(true);
    Type_Text(w, "typed");
    EXPECT_FALSE(Input_Dialog_Pkg::Callbacks::Drop_Uri_List("just some text\r\n"));
    EXPECT_EQ(w.Text_Buffer->get_text(), "typed");
    EXPECT_TRUE(Input_Dialog_Pkg::Callbacks::Drop_Uri_List(Glib::filename_to_uri(work.File("drop.orv")).raw() + "\r\n"));
    Gui_Test::Pump();
    EXPECT_EQ(w.Description_Entry->get_text(), "Dropped scale");
    EXPECT_EQ(w.Text_Buffer->get_text(), " 9/8\n 2/1\n");
    EXPECT_TRUE(w.Cents_Radio->get_active());
}

TEST_F(Input_Window, ClosingStoresTheSizeAndTheSingleValueChoice) {
    Input_Dialog_Record& w = Open();
    w.Single_Value_Check->set_active(true);
    const int width = w.get_allocated_width();
    Click(*w.Cancel_Button);
    ASSERT_EQ(Input_Dialog_Pkg::Input_Dialog(), nullptr);
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Input_Dialog_Line", false));
    const auto [stored_width, stored_height] = Orvel_Ini::Get_Integer_Pair("Input_Dialog_Size", 0, 0);
    EXPECT_EQ(stored_width, width);
    EXPECT_GE(stored_height, 650);
    EXPECT_TRUE(Open().Single_Value_Check->get_active());
}

class Input_Window_Without_Compare : public Input_Window {
protected:
    std::string More_Settings() override { return "Input_Comp_Button 0\n"; }
};

TEST_F(Input_Window_Without_Compare, TheColumnLeavesOutCompareAndKeepsTheOrder) {
    Input_Dialog_Record& w = Open();
    EXPECT_EQ(w.Compare_Button, nullptr);
    const std::vector<Gtk::Widget*> column = w.Tool_Box->get_children();
    const std::vector<Gtk::Widget*> expected = {w.Open_Button,          w.Save_Button,   w.Clear_Button,         w.Delete_Column_Button,
                                                w.Filter_Button,        w.Remove_Hyphens_Button, w.Paste_Button};
    EXPECT_EQ(column, expected);
}

}  // namespace

namespace {

// The memory number typed from the keyboard and Get Scale pressed through its mnemonic
// while the number is still in its field: it takes the memory that the field shows; Enter in the
// field presses OK, which copies the text to that memory.
TEST_F(Input_Window, GetScaleAndOkTakeTheNumberTypedInTheField) {
    Make_Scale({"9/8", "5/4", "2/1"});
    Type("copy 0 3");
    Make_Scale({"3/2", "2/1"});
    Input_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    const auto type_number = [](const std::string& number) {
        X_Input::Tap(GDK_KEY_r, {GDK_KEY_Alt_L});  // To scale n_r:
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(number);
    };
    type_number("3");
    X_Input::Tap(GDK_KEY_g, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_Buffer->get_char_count() > 0; }));
    EXPECT_EQ(Text_Lines(w), (std::vector<std::string>{"9/8", "5/4", "2/1"}));
    type_number("5");
    X_Input::Tap(GDK_KEY_Return);  // OK, the default
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Scale_Bounded::Length(Scale_Desktop::Slot(5)) > 0; })) << Memory(0);
    EXPECT_EQ(Memory(5), "9/8 5/4 2/1");
    EXPECT_EQ(Memory(0), "3/2 2/1");
    EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), nullptr);
}

}  // namespace

// The window met as its user meets it, through the X server: the pitches typed line by line into
// the text area and the description into its entry, the kinds clicked, Apply, "gtk-clear" and OK
// clicked; the scale made checked against the typed values and their products.
TEST_F(Input_Window, TypedLinesAndClickedKindsFillTheCurrentScale) {
    Input_Dialog_Record& w = Open_From_Menu("Edit", "_Input scale as text", &Input_Dialog_Pkg::Input_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    X_Input::Click(*w.Text_View);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_View->has_focus(); }, 3000));
    X_Input::Type_Text("9/8\n5/4\n700.0\n2/1");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Lines_Label->get_text() == " 4 lines"; }, 3000)) << w.Lines_Label->get_text();
    ASSERT_TRUE(Fill(*w.Description_Entry, "typed tetrachord"));
    X_Input::Click(*w.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Memory(0) == "9/8 5/4 700.0 2/1"; }, 3000)) << Memory(0);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "typed tetrachord");

    // Consecutive intervals: each value a step from the one before.
    X_Input::Click(*w.Clear_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Lines_Label->get_text() == "(empty)"; }, 3000)) << w.Lines_Label->get_text();
    X_Input::Click(*w.Intervals_Radio);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Intervals_Radio->get_active() && w.Intervals_Radio->has_focus(); }, 3000));
    // The focus moves from the radio button to the text area once the click has reached it.
    X_Input::Click(*w.Text_View);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_View->has_focus(); }, 3000));
    X_Input::Type_Text("9/8 10/9 16/15 9/8");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_Buffer->get_text() == "9/8 10/9 16/15 9/8"; }, 3000));
    X_Input::Click(*w.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Input_Dialog_Pkg::Input_Dialog() == nullptr; }, 3000));
    EXPECT_EQ(Memory(0), "9/8 5/4 4/3 3/2");
    X_Input::Rest_Pointer();
}

// A value beyond ASCII pasted into the text area through the X server (Ctrl+V) and OK clicked:
// the toolkit's own box, read back from its label, quotes the value that failed as it was
// pasted (the area's text is the program's Latin-1 there), cut at 60 characters, never inside one;
// the server shows it titled "Error", as every error box, not with a blank title.
TEST_F(Input_Window, TheBoxQuotesAPastedValueBeyondAsciiAsItWasPasted) {
    Make_Scale({"3/2", "2/1"});
    Input_Dialog_Record& w = Open();
    w.Single_Value_Check->set_active(false);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    // The boxes as the server shows them: the text of the box's first label, then OK.
    Message_Box::Set_Answerer({});
    std::vector<std::string> shown;
    std::vector<std::string> titles;
    sigc::connection reader = Glib::signal_timeout().connect(
        [&] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                auto* box = dynamic_cast<Gtk::MessageDialog*>(window);
                if (box == nullptr || !box->get_visible() || !box->get_mapped()) continue;
                std::string text;
                for (Gtk::Widget* child : box->get_message_area()->get_children())
                    if (auto* label = dynamic_cast<Gtk::Label*>(child); label != nullptr && text.empty()) text = label->get_text();
                shown.push_back(text);
                // The title the server has for the box's window.
                std::string title = "(none)";
                if (const std::optional<X_Input::Shown> titled = X_Input::Window_Titled("Error");
                    titled && titled->id == X_Input::Window_Id(*box))
                    title = "Error";
                titles.push_back(title);
                box->response(Message_Box::OK);
            }
            return true;
        },
        30);
    std::string many;
    for (int i = 0; i < 20001; ++i) many += "\xC3\xA9";
    const std::string sixty = many.substr(0, 120);
    const std::string hint = "\nTry the Filter Text button";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"caf\xC3\xA9 100.0", "Illegal pitch value: caf\xC3\xA9" + hint},
        {many, "Illegal pitch value: " + sixty + "..." + hint},
        {"9/8 \xE2\x82\xACuro", "Illegal pitch value: \xE2\x82\xACuro" + hint},  // beyond Latin-1: UTF-8 inside
    };
    for (const auto& [pasted, message] : cases) {
        shown.clear();
        titles.clear();
        Gtk::Clipboard::get()->set_text(pasted);
        X_Input::Click(*w.Text_View);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_View->has_focus(); }, 3000));
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Tap(GDK_KEY_v, {GDK_KEY_Control_L});
        ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Text_Buffer->get_text().raw() == pasted; }, 5000));
        X_Input::Click(*w.Ok_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !shown.empty(); }, 5000)) << message;
        EXPECT_EQ(shown[0], message);
        EXPECT_EQ(titles[0], "Error") << "the box's title on the server";
        EXPECT_EQ(Memory(0), "3/2 2/1") << "nothing stored";
        EXPECT_EQ(Input_Dialog_Pkg::Input_Dialog(), &w);
    }
    reader.disconnect();
    X_Input::Rest_Pointer();
}
