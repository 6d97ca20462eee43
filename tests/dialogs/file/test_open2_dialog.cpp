// The shared file chooser's window, driven from inside its own modal loop: the kinds' titles and
// actions, acceptance and the remembered folders, Cancel and Escape with the stored position, the
// description, the preview, Show, the action menu and its keys.
#include <chrono>
#include <cstdlib>
#include <gtkmm/filechooserdialog.h>

#include <filesystem>
#include <fstream>

#include "dialogs/file/open2_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "gui/file_chooser.hpp"
#include "gui/main_window.hpp"
#include "support/gui_session.hpp"

namespace {

using Open2_Dialog_Pkg::Open_Dialog_Record;

// Opening the chooser blocks the test body until the dialog closes. A test therefore hands its
// steps to When_Shown first, then opens the chooser, and checks the results afterwards through
// shown_title_, shown_action_ and variables the steps captured by reference.
class Chooser_Dialog : public Gui_Session {
protected:
    // The base class comes first, since it puts its own chooser in place. Installing before it
    // would leave the session's chooser in use.
    void SetUp() override {
        Gui_Session::SetUp();
        Open2_Dialog_Pkg::Install();  // the real chooser instead of the session's
    }

    // Acts on the chooser once it shows, from inside its modal loop: one step at each tick, so
    // that the chooser can load a folder between the steps.
    void When_Shown(std::vector<std::function<void(Open_Dialog_Record&)>> steps) {
        // The lambda is mutable because it carries its own state from tick to tick: the steps, the
        // index of the next one and the time of the last one.
        presser_ = Glib::signal_timeout().connect(
            [this, steps = std::move(steps), next = std::size_t{0}, last = std::chrono::steady_clock::now()]() mutable {
                Open_Dialog_Record* dialog = Open2_Dialog_Pkg::Current_Dialog;
                // Ticks before the dialog is visible, or after it has closed, use up no step.
                // Returning true keeps the timer running.
                if (dialog == nullptr || !dialog->get_visible()) return true;
                // Title and action are copied while the dialog lives, because the tests read them
                // after it has closed.
                shown_title_ = dialog->get_title();
                shown_action_ = dialog->Chooser->get_action();
                // A chooser still open well after the last step is cancelled: the test fails
                // instead of waiting for ever. The grace is a time, not a count of ticks: on a
                // slow machine (a sanitizer's build) the chooser takes seconds to answer a key,
                // while the ticks come back to back.
                if (next < steps.size()) {
                    // The index moves on before the step is called, so a step runs at most once.
                    steps[next++](*dialog);
                    // The time is taken after the step returns, so a step that itself takes long
                    // does not eat into the grace.
                    last = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(10)) {
                    Open2_Dialog_Pkg::Callbacks::On_Cancel();
                }
                return true;
            },
            150);
    }
    // The timer goes first: its callback uses this fixture and the current dialog, and must not
    // fire while the session is being taken down.
    void TearDown() override {
        presser_.disconnect();
        Gui_Session::TearDown();
    }

    // Runs the chooser through the GUI's seam.
    std::optional<std::string> Choose(const std::string& kind, bool save = false, std::string* description = nullptr) {
        // The description is passed as a pointer and written back, so the caller's string must
        // live until the call returns. An empty result means that the chooser closed without an
        // answer.
        File_Chooser::Request request;
        request.kind = kind;
        request.save = save;
        request.description = description;
        request.parent = &Window();
        return File_Chooser::Select_File(request);
    }

    // The chooser handles a selection through the main loop, hence the pump. Callers set the
    // folder in an earlier step so that its files have been read by then.
    static void Select(Open_Dialog_Record& dialog, const std::string& name) {
        dialog.Chooser->select_filename(name);
        Gui_Test::Pump();
    }
    // The handler is called directly with an otherwise zeroed event, so the result tells whether
    // the handler itself took the key. No real key press reaches the widgets.
    static bool Key(guint keyval, guint state = 0) {
        GdkEventKey event{};
        event.type = GDK_KEY_PRESS;
        event.keyval = keyval;
        event.state = state;
        return Open2_Dialog_Pkg::Callbacks::On_Key_Press(&event);
    }

    std::string shown_title_;
    Gtk::FileChooserAction shown_action_ = Gtk::FILE_CHOOSER_ACTION_OPEN;

private:
    sigc::connection presser_;
};

TEST_F(Chooser_Dialog, SavingAddsTheKindsExtensionToTheChosenName) {
    const std::string chosen = work.File("picture");
    // Folder and name are set in one step and accepted in the next, which leaves the chooser a
    // tick to take them in.
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    dialog.Chooser->set_current_folder(work.Path().string());
                    dialog.Chooser->set_current_name("picture");
                },
                [](Open_Dialog_Record&) { Open2_Dialog_Pkg::Callbacks::Accept(); }});
    std::string name;
    ASSERT_TRUE(Open2_Dialog_Pkg::Select_File("png", true, "", name, &Window()));
    // The name was given without an extension, so "picture" comes back as "picture.png".
    EXPECT_EQ(name, chosen + ".png");
    EXPECT_EQ(shown_title_, "Save PNG File");
    EXPECT_EQ(shown_action_, Gtk::FILE_CHOOSER_ACTION_SAVE);
}

TEST_F(Chooser_Dialog, ACancelLeavesTheNameAsItWasAndStoresPositionSizeAndFolders) {
    // The position is emptied beforehand, so the check for a non-empty value proves that this
    // Cancel wrote it.
    Orvel_Ini::Set_String("Open_Dialog_Pos", "");
    // This folder belongs to another kind than the one opened. It must come through the Cancel
    // unchanged.
    Orvel_Ini::Set_String("Open_Dialog_Kbm_Path", work.Path().string());
    When_Shown({[](Open_Dialog_Record& dialog) { dialog.Cancel_Button->clicked(); }});
    std::string name = "proposed.orv";
    EXPECT_FALSE(Open2_Dialog_Pkg::Select_File("orv", true, "Model: test", name, &Window()));
    EXPECT_EQ(name, "proposed.orv");
    // A title passed by the caller replaces the kind's own, which appears when the title is empty,
    // as in the PNG test.
    EXPECT_EQ(shown_title_, "Model: test");
    EXPECT_NE(Orvel_Ini::Get_String("Open_Dialog_Pos", ""), "");
    EXPECT_NE(Orvel_Ini::Get_String("Open_Dialog_Size", ""), "");
    EXPECT_EQ(Orvel_Ini::Get_String("Open_Dialog_Kbm_Path", ""), work.Path().string());
}

TEST_F(Chooser_Dialog, EscapeAnswersNothingAndLeavesThePositionAsItWas) {
    // The stored pair -1, -1 and the fallback 7, 7 below differ, so the final check tells an
    // untouched entry from one that is missing.
    Orvel_Ini::Set_Integer_Pair("Open_Dialog_Pos", -1, -1);
    bool handled = false;
    When_Shown({[&](Open_Dialog_Record&) { handled = Key(GDK_KEY_Escape); }});
    EXPECT_FALSE(Choose("orv"));
    EXPECT_TRUE(handled);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Open_Dialog_Pos", 7, 7), std::make_pair(-1, -1));
}

TEST_F(Chooser_Dialog, TheFolderKindChoosesAFolderThroughTheGuisSeam) {
    std::filesystem::create_directory(work.File("inside"));
    // Nothing is selected: for this kind the folder the chooser stands in is itself the answer.
    When_Shown({[&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.File("inside")); },
                [](Open_Dialog_Record&) { Open2_Dialog_Pkg::Callbacks::Accept(); }});
    const std::optional<std::string> folder = Choose("dir");
    ASSERT_TRUE(folder);
    EXPECT_EQ(shown_action_, Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
    EXPECT_EQ(shown_title_, "Select a Directory");
    EXPECT_EQ(*folder, work.File("inside"));
}

TEST_F(Chooser_Dialog, AcceptingAMidiFileInCapitalsRemembersItsFolderWhateverTheKind) {
    const std::string file = work.Write("a.MID", "not really");
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    // The filter and folder are set a step before the file is selected, so that
                    // the file is listed by then.
                    dialog.Chooser->set_filter(dialog.Filters.back());
                    dialog.Chooser->set_current_folder(work.Path().string());
                },
                [&](Open_Dialog_Record& dialog) { Select(dialog, file); },
                [](Open_Dialog_Record&) { Open2_Dialog_Pkg::Callbacks::Accept(); }});
    EXPECT_EQ(Choose("txt"), file);
    EXPECT_EQ(shown_title_, "Open Text File");
    // The kind was "txt", yet the folder is stored under the Mid entry: the file's extension
    // decides, and ".MID" counts like ".mid".
    EXPECT_EQ(Orvel_Ini::Get_String("Open_Dialog_Mid_Path", ""), work.Path().string());
}

TEST_F(Chooser_Dialog, OkOnAFolderEntersItAndTheDialogStaysOpen) {
    const std::string inside = work.File("inside");
    std::filesystem::create_directory(inside);
    std::string entered;
    bool still_open = false;
    When_Shown({[&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.Path().string()); },
                [&](Open_Dialog_Record& dialog) { Select(dialog, inside); },
                [&](Open_Dialog_Record& dialog) {
                    // With a folder selected there is no file to show, so the button is off.
                    EXPECT_FALSE(dialog.Show_Button->get_sensitive());
                    Open2_Dialog_Pkg::Callbacks::Accept();
                },
                [&](Open_Dialog_Record& dialog) {
                    entered = dialog.Chooser->get_current_folder();
                    // The address is compared with the step's own dialog, so another chooser
                    // opened in place of the first would not pass.
                    still_open = Open2_Dialog_Pkg::Current_Dialog == &dialog;
                    // Accept only entered the folder, so the modal loop is still running and has
                    // to be ended here.
                    Open2_Dialog_Pkg::Callbacks::On_Cancel();
                }});
    EXPECT_FALSE(Choose("orv"));
    EXPECT_TRUE(still_open);
    EXPECT_EQ(entered, inside);
}

TEST_F(Chooser_Dialog, ATypedDescriptionSurvivesSelectionChangesAndIsReturned) {
    const std::string scale = ORVEL_SOURCE_DIR "/tests/data/scales/just_major.orv";
    std::string description = "Old";
    std::string kind_line;
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    EXPECT_TRUE(dialog.Description_Entry->get_editable());
                    // The text passed in by the caller is the entry's starting value.
                    EXPECT_EQ(dialog.Description_Entry->get_text(), "Old");
                    dialog.Description_Entry->set_text("My own scale");
                    dialog.Chooser->set_current_folder(ORVEL_SOURCE_DIR "/tests/data/scales");
                },
                [&](Open_Dialog_Record& dialog) {
                    // The preview is called directly and does not depend on when the chooser
                    // reports a selection. The typed text must stay in the entry although another
                    // scale is being previewed.
                    Open2_Dialog_Pkg::Callbacks::Preview(scale);
                    kind_line = dialog.Information_Label->get_text();
                    EXPECT_EQ(dialog.Description_Entry->get_text(), "My own scale");
                    dialog.Chooser->set_current_folder(work.Path().string());
                    dialog.Chooser->set_current_name("mine.orv");
                },
                [](Open_Dialog_Record&) { Open2_Dialog_Pkg::Callbacks::Accept(); }});
    EXPECT_EQ(Choose("orv", true, &description), work.File("mine.orv"));
    EXPECT_EQ(description, "My own scale");
    EXPECT_EQ(Open2_Dialog_Pkg::Description, "My own scale");
    // The label was copied right after the preview, because the chooser then moves to another
    // folder and the dialog is gone by now.
    EXPECT_EQ(kind_line, "Superparticular, Rational");
    EXPECT_EQ(shown_title_, "Save Scale File (0 tones)");
}

// File > Save scale as with a description whose characters Latin-1 has and a name beyond ASCII:
// the scale file holds both in UTF-8 (its name line and its description line), as a reader of the
// format in UTF-8 (python3's strict decoder) reads them.
TEST_F(Chooser_Dialog, ASavedScaleHoldsItsDescriptionAndNameInUtf8) {
    // This gives the session a scale to save. The chooser's answer is then used by the menu's own
    // save command and not by the test.
    Type("equaltemp 5");
    // The escapes are the two UTF-8 bytes of an accented e. The characters after them, "t" and
    // ".", are not hex digits, so they do not run into the escape.
    const std::string name = work.File("gamme \xC3\xA9t\xC3\xA9.orv");
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    dialog.Description_Entry->set_text("Gamme d'\xC3\xA9t\xC3\xA9");
                    dialog.Chooser->set_current_folder(work.Path().string());
                },
                [&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_name("gamme \xC3\xA9t\xC3\xA9.orv"); },
                [](Open_Dialog_Record&) { Open2_Dialog_Pkg::Callbacks::Accept(); }});
    // Activating the item returns only after the chooser has closed, since the modal loop runs
    // inside it. The steps must be set up before this line.
    Main_Window_Pkg::Find_Menu_Item("File", "_Save scale as...")->activate();
    Gui_Test::Pump();
    ASSERT_TRUE(std::filesystem::exists(name)) << Status();
    const std::string decoded = work.File("decoded.txt");
    // Python stops with an error at bytes that are not UTF-8, which makes the exit status non-zero
    // and fails the test. The single quotes keep the space in the name from splitting it for the
    // shell.
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"import sys; sys.stdout.write(open(sys.argv[1], 'rb').read().decode('utf-8'))\" '" +
                           name + "' > " + decoded)
                              .c_str()),
              0);
    std::ifstream in(decoded, std::ios::binary);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // The second read is thrown away by reading again into the same string: the description is on
    // the third line of the file.
    std::getline(in, second);
    EXPECT_EQ(first, "! gamme \xC3\xA9t\xC3\xA9.orv");
    EXPECT_EQ(second, "Gamme d'\xC3\xA9t\xC3\xA9");
}

TEST_F(Chooser_Dialog, ShowSendsShowScaleOrTheFilesCommandAndTheMenuItsOwn) {
    const std::string scale = work.Write("a b.orv", "! a b.orv\nTwo\n 1\n 2/1\n");
    // The path holds a space, so each command that names the file must quote it.
    const std::string quoted = "\"" + scale + "\"";
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    // With nothing chosen: a chooser that has read its folder by now may have put
                    // its cursor on the only file there.
                    dialog.Chooser->unselect_all();
                    Open2_Dialog_Pkg::Callbacks::Show_File();
                },
                [&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.Path().string()); },
                [&](Open_Dialog_Record& dialog) { Select(dialog, scale); },
                [&](Open_Dialog_Record& dialog) {
                    EXPECT_TRUE(dialog.Show_Button->get_sensitive());
                    Open2_Dialog_Pkg::Callbacks::Show_File();
                    // The expected lines below give the meaning of the letters: P sends "show
                    // data", T sends "type", D sends "remove" and M sends "directory" with the
                    // mask *.* in the file's folder.
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('P');
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('T');
                    // The answer is queued before the item is chosen, because the question is
                    // answered from inside that call. The refused deletion leaves a box but no
                    // command, so two boxes go with a single "remove".
                    answers.push_back(Message_Box::Cancel);
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('D');
                    answers.push_back(Message_Box::OK);
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('D');
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('M');
                    Open2_Dialog_Pkg::Callbacks::On_Cancel();
                }});
    // Recording starts before the chooser opens, since the commands are sent while Choose is still
    // blocking.
    Callback_Support::Record_Commands(&lines, false);
    EXPECT_FALSE(Choose("orv"));
    EXPECT_EQ(lines, (std::vector<std::string>{"show scale", "show scale " + quoted, "show data " + quoted, "type " + quoted,
                                               "remove " + quoted, "directory \"" + work.Path().string() + "/*.*\""}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].message, "Delete the file " + scale + "?");
}

TEST_F(Chooser_Dialog, DeleteRefusesANameHoldingADoubleQuote) {
    // Command lines put names between double quotes, so a name with such a quote inside would end
    // its argument too early.
    const std::string odd = work.Write("say \"hi\".txt", "hi\n");
    When_Shown({[&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.Path().string()); },
                [&](Open_Dialog_Record& dialog) { Select(dialog, odd); },
                [&](Open_Dialog_Record&) {
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('D');
                    Open2_Dialog_Pkg::Callbacks::On_Cancel();
                }});
    Callback_Support::Record_Commands(&lines, false);
    EXPECT_FALSE(Choose(""));
    // The refusal comes before the question: neither a box nor a command appears, and the file
    // stays.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(std::filesystem::exists(odd));
}

TEST_F(Chooser_Dialog, ShowScaleFilesInDirectoryOpensTheDirectoryWindowAndClosesTheChooser) {
    // A fake takes the place of the directory window and collects the arguments of each opening,
    // so the mask can be checked without the real window.
    std::vector<Window_Registry::Arguments>& directory = Fake_Window("Dir_Dialog_Pkg");
    When_Shown({[&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.Path().string()); },
                [&](Open_Dialog_Record& dialog) {
                    // The chooser changes its folder asynchronously: a busy machine takes longer
                    // than the steps' interval.
                    for (int i = 0; i < 500 && dialog.Chooser->get_current_folder() != work.Path().string(); ++i) {
                        Gui_Test::Pump();
                        g_usleep(10000);
                    }
                    // No cancel follows, because this item closes the chooser itself. Choose then
                    // returns without a name.
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('V');
                }});
    EXPECT_FALSE(Choose("orv"));
    ASSERT_EQ(directory.size(), 1u);
    EXPECT_EQ(directory[0], (Window_Registry::Arguments{work.Path().string() + "/*.orv"}));
    EXPECT_EQ(Open2_Dialog_Pkg::Current_Dialog, nullptr);
}

TEST_F(Chooser_Dialog, HelpOpensTheHelpWindowAtTheModesTopicWithoutAResult) {
    std::string tooltip;
    When_Shown({[&](Open_Dialog_Record& dialog) {
                    Open2_Dialog_Pkg::Callbacks::Popup_Action_Menu();
                    // ASSERT leaves only this lambda when it fails, so the later checks in the
                    // test body still run.
                    ASSERT_TRUE(dialog.Action_Menu);
                    // Each pass overwrites the string, so what remains is the tooltip of the
                    // menu's last item.
                    for (Gtk::Widget* item : dialog.Action_Menu->get_children()) tooltip = item->get_tooltip_text();
                    // The menu is closed before Help is chosen, as an open popup menu holds the
                    // input grab.
                    dialog.Action_Menu->popdown();
                    Open2_Dialog_Pkg::Callbacks::On_Menu_Item('H');
                }});
    EXPECT_FALSE(Choose("cmd"));
    EXPECT_EQ(tooltip, "@");
    EXPECT_NE(Help_Dialog_Pkg::Instance(), nullptr);
}

TEST_F(Chooser_Dialog, OnlyEscapeAndTheMenuKeysAreHandled) {
    // Each flag starts at the opposite of what is expected, so a step that never ran fails all the
    // checks instead of passing by default.
    bool tab = true, enter = true, alt_f10 = false, shift_f10 = false, menu_built = false;
    When_Shown({[&](Open_Dialog_Record& dialog) {
        tab = Key(GDK_KEY_Tab);
        // The handler must leave Return alone, so that the key goes on to the chooser's own
        // handling.
        enter = Key(GDK_KEY_Return);
        alt_f10 = Key(GDK_KEY_F10, GDK_MOD1_MASK);
        menu_built = static_cast<bool>(dialog.Action_Menu);
        // The first menu is closed so that Shift+F10 has to open one itself.
        if (dialog.Action_Menu) dialog.Action_Menu->popdown();
        shift_f10 = Key(GDK_KEY_F10, GDK_SHIFT_MASK);
        if (dialog.Action_Menu) dialog.Action_Menu->popdown();
        Open2_Dialog_Pkg::Callbacks::On_Cancel();
    }});
    EXPECT_FALSE(Choose("orv"));
    EXPECT_FALSE(tab);
    EXPECT_FALSE(enter);
    EXPECT_TRUE(alt_f10);
    EXPECT_TRUE(shift_f10);
    EXPECT_TRUE(menu_built);
}

TEST_F(Chooser_Dialog, ShowOfAMidiFileListsItsEventsAsTextThroughMidicsv) {
    // The length 34 is given because the data holds zero bytes, and a string built from the
    // literal alone would stop at the first of them.
    std::string bytes("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0C\0\xFF\x03\4Tune\0\xFF\x2F\0", 34);
    const std::string midi = work.Write("a tune.mid", bytes);
    const std::string line = Open2_Dialog_Pkg::Show_Action_Of(midi).line;
    // The line runs a command file from the home folder with the MIDI file as its argument. Both
    // paths are quoted, as the tune's name has a space.
    EXPECT_EQ(line, "@\"" + home.File("cmd/mf2t.cmd") + "\" \"" + midi + "\"");
    // The line is typed as a command, so the check covers the conversion itself and not only the
    // text of the line.
    Type(line);
    EXPECT_NE(Output().find("Header"), std::string::npos) << Output();
    EXPECT_NE(Output().find("Title_t, \"Tune\""), std::string::npos) << Output();
    // No text file may stay behind in the work folder: the listing is wanted in the output only.
    EXPECT_FALSE(std::filesystem::exists(work.File("mf2t.txt")));
}

TEST_F(Chooser_Dialog, TheWindowShowsOnScreen) {
    ::testing::AssertionResult shown = ::testing::AssertionFailure() << "not shown";
    // The check has to run inside the modal loop, because the dialog exists only there. The result
    // starts as a failure, so a step that never ran is reported as "not shown".
    When_Shown({[&](Open_Dialog_Record& dialog) {
        shown = Gui_Test::Shows_On_Screen(dialog, work.File("chooser.png"));
        Open2_Dialog_Pkg::Callbacks::On_Cancel();
    }});
    EXPECT_FALSE(Choose("orv"));
    EXPECT_TRUE(shown);
}

}  // namespace

namespace {

// The chooser driven from the keyboard: a name typed in the save mode's name field and Enter
// give the name with the kind's extension; a path typed after Ctrl+L and Enter open that file.
TEST_F(Chooser_Dialog, ANameTypedAndEnterAreTheAnswer) {
    const std::string scale = work.Write("b.orv", "! b\nb\n1\n2/1\n");
    // Both runs start with this step. It has a tick to itself, so the folder can load before the
    // keys arrive.
    const auto in_work = [&](Open_Dialog_Record& dialog) { dialog.Chooser->set_current_folder(work.Path().string()); };
    When_Shown({in_work, [&](Open_Dialog_Record& dialog) {
                    // Simulated keys go to whichever window has the focus, so typing must not
                    // begin until the dialog has it.
                    ASSERT_TRUE(X_Input::Focus(dialog));
                    // Ctrl+A selects what the name field already holds, so that the typed text
                    // replaces it instead of being added to it.
                    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
                    X_Input::Type_Text("typed");
                    X_Input::Tap(GDK_KEY_Return);
                }});
    std::string name;
    EXPECT_TRUE(Open2_Dialog_Pkg::Select_File("orv", true, "", name, &Window()));
    // Only "typed" was entered. The chooser's folder goes before it and the kind's extension after
    // it.
    EXPECT_EQ(name, work.File("typed.orv"));
    When_Shown({in_work,
                [&](Open_Dialog_Record& dialog) {
                    ASSERT_TRUE(X_Input::Focus(dialog));
                    X_Input::Tap(GDK_KEY_l, {GDK_KEY_Control_L});
                    // A path from the chooser's folder: the location field completes it among
                    // that folder's files, not among the many entries of the system's /tmp.
                    X_Input::Type_Text("b.orv");
                },
                [&](Open_Dialog_Record& dialog) {
                    // Return once the location field shows the whole path typed: on a loaded
                    // machine the keys may still be on their way (a user sees the text first).
                    const bool ready = X_Input::Wait_Until([&] {
                        // The focused widget is looked up at each poll, because the location field
                        // may take the focus only some time after Ctrl+L.
                        auto* field = dynamic_cast<Gtk::Entry*>(dialog.get_focus());
                        return field != nullptr && field->get_text().raw() == "b.orv";
                    }, 10000);
                    // The field is looked up again for the failure message, which then tells a
                    // half-typed path from a field that never got the focus.
                    auto* field = dynamic_cast<Gtk::Entry*>(dialog.get_focus());
                    EXPECT_TRUE(ready) << "the focused field shows "
                                       << (field != nullptr ? field->get_text().raw() : std::string("(no field focused)"));
                    X_Input::Tap(GDK_KEY_Return);
                }});
    // Only the file's name was typed, but the answer is its full path.
    EXPECT_EQ(Choose("orv"), scale);
}

}  // namespace
