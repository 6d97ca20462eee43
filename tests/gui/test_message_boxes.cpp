// The standard boxes and checks of the dialogs, answered through the message box's seam.
#include <gtkmm/messagedialog.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/message_box_hooks.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

using Message_Box::Button;

// Tests the checks that dialogs make before they act, and the message boxes those checks show.
// Most tests let the session answer: replies are queued in answers, and the requests shown are
// read back from boxes. Two tests remove that answerer and run the toolkit's own boxes, which a
// timer has to answer from inside the modal loop. The scale under test is made by typed commands,
// while the synthesizer model is set directly in Scale_Desktop and put back to 0 afterwards.
class Checks : public Gui_Session {
protected:
    void Empty_Scale() { Type("clear"); }
    // One degree is the smallest scale that is not empty, so it tests the very limit of the check.
    void One_Degree() { Type("equaltemp 1"); }
};

TEST_F(Checks, NotEmptyPassesAScaleWithADegreeWithoutABox) {
    One_Degree();
    ASSERT_EQ(Scale_Desktop::Current_Length(), 1);
    // True from this check means that the caller must stop, so false lets the scale pass. The
    // checks of the octave, edit.cmd and the synthesizer work the other way round: there true
    // means go on.
    EXPECT_FALSE(Callback_Support::Check_Not_Empty("hint", false));
    EXPECT_FALSE(Callback_Support::Check_Not_Empty("hint", true));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Checks, NotEmptyRefusesAnEmptyScaleWithTheErrorBox) {
    Empty_Scale();
    EXPECT_TRUE(Callback_Support::Check_Not_Empty("First open (File:Open) or create (File:New) a scale", false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].title, "Error: empty scale");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
    EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
}

TEST_F(Checks, NotEmptyWithContinueGoesOnOnlyAfterOk) {
    Empty_Scale();
    // Each row holds the buttons pressed in order and whether the caller must stop. Help takes two
    // further answers, one for the help box and one for the question, which is then asked again.
    // So Help, OK, None stops: the OK closes only the help box, and the question itself ends
    // without a button.
    const std::vector<std::pair<std::vector<Button>, bool>> cases = {
        {{Message_Box::OK}, false},
        {{Message_Box::Cancel}, true},
        {{Message_Box::None}, true},  // the box closed without a button
        {{Message_Box::Help, Message_Box::OK, Message_Box::None}, true},
        {{Message_Box::Help, Message_Box::OK, Message_Box::OK}, false},
    };
    for (const auto& [given, stops] : cases) {
        boxes.clear();
        // The assignment replaces the whole queue, so an answer left by one row cannot reach the
        // next.
        answers.assign(given.begin(), given.end());
        EXPECT_EQ(Callback_Support::Check_Not_Empty("hint", true), stops) << given.size();
        EXPECT_EQ(boxes.front().kind, Message_Box::Kind::Warning);
        EXPECT_EQ(boxes.front().message, "Warning: scale is empty. Continue?");
        EXPECT_EQ(boxes.front().title, "Warning: scale is empty");
        EXPECT_EQ(boxes.front().default_button, Message_Box::Cancel);
        EXPECT_EQ(boxes.front().buttons, Message_Box::OK | Message_Box::Cancel | Message_Box::Help);
    }
    // The help box between: titled "Help", the hint as its text.
    EXPECT_EQ(boxes[1].title, "Help");
    // The list still holds the last row's boxes: the question, the help box and the question
    // again, so the help box has index 1.
    EXPECT_EQ(boxes[1].message, "hint");
}

TEST_F(Checks, FormalOctaveRefusesAUnisonOctaveAndAnEmptyScale) {
    Empty_Scale();
    // False is a refusal here. An empty scale has no degree to serve as octave and is treated like
    // one whose octave is 1/1.
    EXPECT_FALSE(Callback_Support::Check_Formal_Octave());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "A 1/1 octave cannot be used");
    EXPECT_EQ(boxes[0].title, "Error: formal octave");
    Type("equaltemp 12");
    boxes.clear();
    EXPECT_TRUE(Callback_Support::Check_Formal_Octave());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Checks, MaxScaleSizeNamesTheSetting) {
    // This check gives back a sentence, not a truth value. The expected 1200 is the limit in force
    // in the session, so another setting there needs another number here.
    EXPECT_EQ(Callback_Support::Check_Max_Scale_Size(), "Maximum scale size: 1200. Set in orvel.ini: Max_Scale_Size");
}

// A box without a title of its own is titled by its kind; a title of blanks is none.
TEST(Message_Box_Titles, ABoxWithoutATitleOfItsOwnIsTitledByItsKind) {
    struct Case {
        Message_Box::Kind kind;
        const char* title;
        const char* shown;
    };
    // Blanks decide only whether a title counts as given. A title with other characters keeps its
    // outer blanks, as " Own " shows.
    const Case cases[] = {{Message_Box::Kind::Error, "", "Error"},
                          {Message_Box::Kind::Error, " ", "Error"},
                          {Message_Box::Kind::Confirmation, "  \t", "Confirmation"},
                          {Message_Box::Kind::Warning, " Own ", " Own "}};
    for (const Case& c : cases) {
        Message_Box::Request request;
        request.kind = c.kind;
        request.title = c.title;
        // The brackets make a title of blanks visible in a failure report.
        EXPECT_EQ(Message_Box::Title_Of(request), c.shown) << "[" << c.title << "]";
    }
}

TEST_F(Checks, MissingDataFilesAndFailedWritesHaveTheirBoxes) {
    Callback_Support::File_Not_Found_Box("tips.par");
    Callback_Support::Write_Error_Box("/x/out.txt");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].message, "File not found: tips.par");
    EXPECT_EQ(boxes[0].help, "This file should be in the directory where Orvel is installed: " + home.Path().string() + "/");
    EXPECT_EQ(Message_Box::Title_Of(boxes[0]), "Error");
    EXPECT_EQ(boxes[1].message, "Error writing file /x/out.txt");
    EXPECT_EQ(boxes[1].help, "Check if file is not open or disk full, permissions, etc.");

    boxes.clear();
    // The file is removed and later written again within one test, so the check has to look at the
    // disk on each call and must not remember an earlier result.
    std::filesystem::remove(home.File("edit.cmd"));
    EXPECT_FALSE(Callback_Support::Check_Edit_Cmd());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "File not found: edit.cmd");
    // A single comment line is enough for the check to pass.
    home.Write("edit.cmd", "! the user's editor\n");
    EXPECT_TRUE(Callback_Support::Check_Edit_Cmd());
}

TEST_F(Checks, SynthSelectedRefusesWithoutAModelAlsoWhenTheBoxIsConfirmed) {
    Scale_Desktop::Synth_Model = 0;
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    // The result is false even though the box is confirmed: OK only opens the window where a model
    // can be chosen, and none has been chosen when the check returns.
    EXPECT_FALSE(Callback_Support::Check_Synth_Selected());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Synthesizer model is not selected yet");
    // OK opens the options window at its model list.
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"25"}}));
    // Cancel opens nothing.
    answers.push_back(Message_Box::Cancel);
    EXPECT_FALSE(Callback_Support::Check_Synth_Selected());
    // The count is still the one opening from the confirmed box.
    EXPECT_EQ(options.size(), 1u);
    Scale_Desktop::Synth_Model = 3;
    EXPECT_TRUE(Callback_Support::Check_Synth_Selected());
    // The model is shared state outside the fixture, so it goes back to 0, the value for no model.
    Scale_Desktop::Synth_Model = 0;
}

}  // namespace

namespace {

// The real box, answered by pressing its buttons from inside its own modal loop.
TEST_F(Checks, TheToolkitsBoxShowsItsTitleAndButtonsAndHelpKeepsItOpen) {
    // An empty answerer takes away the session's automatic replies, so that Show builds the
    // toolkit's box.
    Message_Box::Set_Answerer({});
    std::vector<std::string> titles;
    std::vector<std::string> labels;
    // The timer must be connected before Show, which does not return until the box is answered. It
    // fires every 30 milliseconds inside the box's own loop.
    sigc::connection presser = Glib::signal_timeout().connect(
        [&] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                auto* dialog = dynamic_cast<Gtk::MessageDialog*>(window);
                if (dialog == nullptr || !dialog->get_visible()) continue;
                titles.push_back(dialog->get_title());
                // The number of titles seen so far tells which box is open: the first gets Help,
                // the second, the help box, gets OK, and the third gets Cancel. The button labels
                // are read from the first box only.
                if (titles.size() == 1) {
                    for (Gtk::Widget* child : dialog->get_action_area()->get_children())
                        if (auto* button = dynamic_cast<Gtk::Button*>(child)) labels.push_back(button->get_label());
                    dialog->response(Message_Box::Help);
                } else {
                    dialog->response(titles.size() == 2 ? Message_Box::OK : Message_Box::Cancel);
                }
                // The pass ends right after a response, which may change the list of windows being
                // walked. True keeps the timer alive for the next box.
                return true;
            }
            return true;
        },
        30);
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Warning;
    request.message = "Warning: scale is empty. Continue?";
    request.buttons = Message_Box::OK | Message_Box::Cancel | Message_Box::Help;
    request.default_button = Message_Box::Cancel;
    request.help = "hint";
    request.parent = &Window();
    // Show returns only the button that ends the question; the Help in between is dealt with
    // inside it.
    EXPECT_EQ(Message_Box::Show(request), Message_Box::Cancel);
    // The timer's function refers to local variables of this test, so it must be cut off before
    // they go out of scope.
    presser.disconnect();
    EXPECT_EQ(titles, (std::vector<std::string>{"Warning", "Help", "Warning"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"_Help", "_Cancel", "_OK"}));
}

// A megabyte of text given to a pitch field, and a message of a megabyte in many lines: each box
// as the X server shows it lies within the screen, and its OK button, clicked through the server,
// closes it. The field's box quotes the text cut to 60 bytes; a box of any message shows at most
// 2,000 bytes and 30 lines of it.
TEST_F(Checks, ABoxOfAHugeTextFitsTheScreenAndItsOkButtonTakesAClick) {
    Message_Box::Set_Answerer({});
    std::string pasted = "tones";
    while (pasted.size() < 1000000) pasted += " 3/2 5/4\n";
    // At five bytes a line this makes 200,000 lines, so both the bound on lines and the bound on
    // length are far exceeded.
    std::string lines;
    while (lines.size() < 1000000) lines += "line\n";
    std::vector<std::string> shown;
    std::string failure;
    sigc::connection presser = Glib::signal_timeout().connect(
        [&] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                auto* dialog = dynamic_cast<Gtk::MessageDialog*>(window);
                if (dialog == nullptr || !dialog->get_mapped()) continue;
                // A box that has no frame yet is passed over and tried again at the next tick,
                // since its area on the screen could not be measured.
                if (!Gui_Test::Wait_For_Frame(*dialog)) continue;
                const X_Input::Area area = X_Input::Screen_Area(*dialog);
                Gdk::Rectangle screen;
                dialog->get_display()->get_monitor_at_window(dialog->get_window())->get_geometry(screen);
                // Faults found inside the timer are gathered as text and compared after both boxes
                // have closed, so that a bad box is still clicked away.
                if (area.x < 0 || area.y < 0 || area.x + area.width > screen.get_width() || area.y + area.height > screen.get_height())
                    failure += " a box of " + std::to_string(area.width) + " x " + std::to_string(area.height) + " at " +
                               std::to_string(area.x) + ", " + std::to_string(area.y);
                // Every pass that answers a box adds an entry. The later count of two therefore
                // also tells that one click was enough for each box.
                shown.push_back(dialog->property_text().get_value());
                Gtk::Widget* ok = dialog->get_widget_for_response(Message_Box::OK);
                if (ok == nullptr) {
                    failure += " a box without OK";
                    // Without an OK button there is nothing to click, so the box is answered from
                    // the program; otherwise its modal loop would keep the test waiting.
                    dialog->response(Message_Box::OK);
                } else {
                    X_Input::Click(*ok);
                }
                return true;
            }
            return true;
        },
        50);
    // The exception comes only after the box has been shown and closed, so the timer must already
    // be running here.
    EXPECT_THROW(Callback_Support::Get_Pitch(pasted, &Window()), Scale_Desktop::PARAMETER_ERROR);
    Message_Box::Show_Error(lines, "", {}, &Window());
    presser.disconnect();
    X_Input::Rest_Pointer();
    EXPECT_EQ(failure, "");
    ASSERT_EQ(shown.size(), 2u);
    // The text is 5 letters and then groups of 9 bytes, so the cut at 60 keeps six whole groups
    // (59 bytes) and one blank. The line breaks within it stay.
    EXPECT_EQ(shown[0], pasted.substr(0, 60) + "...: illegal pitch value");
    std::string thirty;
    // Thirty lines are joined by 29 breaks, which makes 149 bytes, so it is the bound on lines
    // that cuts this message. The single long line below is cut by length instead.
    for (int i = 0; i < 30; ++i) thirty += i == 0 ? "line" : "\nline";
    EXPECT_EQ(shown[1], thirty + "...");
    EXPECT_EQ(Message_Box_Hooks::Shown_Message(std::string(3000, 'a')), std::string(2000, 'a') + "...");
    // The bound counts characters, each of two bytes here: the cut comes after the 2,000th.
    std::string accented = "a";
    // The leading one-byte letter puts byte 2,000 in the middle of a two-byte character. The right
    // cut keeps 1 + 2 * 1999 = 3,999 bytes, which are 2,000 whole characters.
    for (int i = 0; i < 2500; ++i) accented += "\xc3\xa9";
    EXPECT_EQ(Message_Box_Hooks::Shown_Message(accented), accented.substr(0, 1 + 2 * 1999) + "...");
    // A Latin-1 value quoted by a box shows in the display's form, cut at 60 characters.
    EXPECT_EQ(Message_Box_Hooks::Quoted_Value("caf\xe9"), "caf\xc3\xa9");
    // Seventy one-byte values become two bytes each in UTF-8. The cut keeps 60 characters, thus
    // 120 bytes, followed by the dots.
    EXPECT_EQ(Message_Box_Hooks::Quoted_Value(std::string(70, '\xe9')), [] {
        std::string shown;
        for (int i = 0; i < 60; ++i) shown += "\xc3\xa9";
        return shown + "...";
    }());
}

}  // namespace
