// The retune dialog in its three modes: the lines of each choice, the names quoted where they
// must be, the refusals (empty names, the same name twice, a double quote), the output derived
// from the input, Timidity after any conversion and the plain player only after one that did
// not fail, the histories, the note-name label that follows the scale and the notation, the
// pitch-bend warning, and the windows it opens by name.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/retune_dialog.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_home.hpp"
#include "support/outside_readers.hpp"

namespace {

using Retune_Dialog_Pkg::Retune_Dialog;
using Retune_Dialog_Pkg::Retune_Dialog_Record;

// Fixture for the three modes. All three are reached through the one function Retune_Dialog, which
// gives the open window or nullptr, so opening another mode replaces the window and a reference to
// the earlier one must not be used after that. The tests compare the command lines collected in
// lines and the message boxes collected in boxes.
class Retune_Window : public Dialog_Session {
protected:
    void SetUp() override {
        // The base set-up goes first: the steps after it write into the home folder and type
        // commands into the session that it prepares.
        Dialog_Session::SetUp();
        // The command files only say what they were given: nothing is rendered or played.
        home.Write("timidity.cmd", "echo render 'p1'\n");
        // Its echo also contains "play" followed by the name, as that of play.cmd does, so it is
        // the line sent, not the output, that tells these two apart.
        home.Write("timidityplay.cmd", "echo render and play 'p1'\n");
        home.Write("play.cmd", "echo play 'p1'\n");
        // The tests start from a scale with notes in it, because the retune mode refuses to open
        // on an empty one. Twelve equal steps also leave the note-name label empty.
        Type("equaltemp 12");
        // Drops the line just typed, so that a test finds only the lines it caused itself.
        Forget();
    }
    Retune_Dialog_Record& Open_Retune() { return Open_From_Menu("Tools", "_Retune MIDI file...", Retune_Dialog); }
    Retune_Dialog_Record& Open_To_Midi() { return Open_From_Menu("Tools", "Transform se_quence to MIDI file...", Retune_Dialog); }
    Retune_Dialog_Record& Open_To_Sequence() {
        return Open_From_Menu("Tools", "_Transform MIDI to sequence file...", Retune_Dialog);
    }
    // Fills in the names and presses Apply; gives the lines it sent.
    std::vector<std::string> Apply(Retune_Dialog_Record& dialog, const std::string& in, const std::string& out) {
        // The text is put in directly, without keystrokes, and replaces what the entry held.
        // Passing an empty output name is how a test asks for the missing-name and derived-name
        // cases.
        dialog.Input_Entry->set_text(in);
        dialog.Output_Entry->set_text(out);
        Forget();
        // The boxes are emptied separately from the lines, so a caller can read right after the
        // call which boxes this one Apply raised.
        boxes.clear();
        dialog.Apply_Button->clicked();
        // Runs the pending events, so that what the click set going has happened before the lines
        // are read.
        Gui_Test::Pump();
        // Returned as a copy: the result stays good when a later call empties the collected lines.
        return lines;
    }
    std::vector<std::string> Box_Messages() {
        std::vector<std::string> messages;
        // Keeps the order in which the boxes came, so one comparison checks the texts, their order
        // and their number together.
        for (const Message_Box::Request& box : boxes) messages.push_back(box.message);
        return messages;
    }
    // The full path contains slashes and is therefore quoted in the expected lines even when it
    // has no space.
    std::string Quoted_Home_File(const std::string& name) { return "\"" + (home.Path() / name).string() + "\""; }
};

TEST_F(Retune_Window, AnEmptyScaleGivesOnlyItsBoxAndTheOtherModesShowItIsEmpty) {
    Type("clear");
    // Checked first, since the refusal below would mean nothing if the scale still had notes.
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0) << Status();
    Forget();
    // The menu item is activated directly because the Open helpers give back a reference to a
    // window, and here no window may appear.
    Main_Window_Pkg::Find_Menu_Item("Tools", "_Retune MIDI file...")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Retune_Dialog(), nullptr);
    // Stops the test when there is no box, as the lines below index into the list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].help, "The current scale specifies the tuning for the output MIDI file");
    EXPECT_TRUE(lines.empty());

    Retune_Dialog_Record& to_midi = Open_To_Midi();
    EXPECT_EQ(to_midi.Note_Name_Label->get_text(), "(scale is empty)");
    // The label follows a change of the scale alone.
    Type("equaltemp 12");
    // With twelve equal steps there is nothing to report, so the label goes back to empty in the
    // window that is already open.
    EXPECT_EQ(to_midi.Note_Name_Label->get_text(), "");
}

TEST_F(Retune_Window, RetuneSendsTheLineOfEachChoiceWithTheNamesQuotedWhereNeeded) {
    Retune_Dialog_Record& dialog = Open_Retune();
    EXPECT_EQ(dialog.get_title(), "Retune MIDI File");
    EXPECT_EQ(dialog.Help_Subject(), "EXAMPLE/MIDI");
    EXPECT_EQ(dialog.Output_Entry->get_text(), ".mid");
    EXPECT_EQ(dialog.Input_Entry->get_text(), "");
    // A control that a mode does not have is a null pointer, not a hidden widget, so code that
    // works on several modes has to test the pointer before using it.
    EXPECT_EQ(dialog.Fourth_Choice, nullptr);
    EXPECT_EQ(dialog.Edit_Button, nullptr);
    ASSERT_NE(dialog.Play_Button, nullptr);
    EXPECT_EQ(dialog.Play_Button->get_label(), "_Play");
    EXPECT_TRUE(dialog.First_Choice->get_active());
    EXPECT_TRUE(dialog.Mapping_Row->get_sensitive());
    EXPECT_TRUE(dialog.Play_Box->get_sensitive());
    // With Play off, and Timidity off as it is by default, the conversion line is the only one an
    // Apply sends. The test creates no input files: it is the text of the line that counts here,
    // not the result of the conversion.
    dialog.Play_Check->set_active(false);
    // A name is quoted when it holds a space or a slash, because a slash otherwise begins a
    // qualifier, as in "example/midi/mts". So in.mid goes bare while "My Song.mid" and
    // "dir/out.mid" get quotes. The last case differs only in the case of one letter and is
    // accepted: the same-name check distinguishes capitals.
    const struct {
        Gtk::RadioButton* choice;
        const char* in;
        const char* out;
        const char* line;
    } cases[] = {
        {dialog.First_Choice, "in.mid", "out.mid", "example/midi in.mid out.mid"},
        {dialog.Second_Choice, "in.mid", "out.mid", "example/midi/noswap in.mid out.mid"},
        {dialog.Third_Choice, "in.mid", "out.mid", "example/midi/mts in.mid out.mid"},
        {dialog.First_Choice, "My Song.mid", "dir/out.mid", "example/midi \"My Song.mid\" \"dir/out.mid\""},
        {dialog.First_Choice, "Song.mid", "song.mid", "example/midi Song.mid song.mid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        c.choice->set_active(true);
        // Comparing with a vector of one element also fails if a second line, such as that of a
        // player, was sent.
        EXPECT_EQ(Apply(dialog, c.in, c.out), std::vector<std::string>{c.line});
        EXPECT_TRUE(boxes.empty());
        // Apply leaves the same window open, which also keeps the button pointers in the table
        // valid for the next case.
        EXPECT_EQ(Retune_Dialog(), &dialog);
    }
    // The histories hold what was applied, newest first, and are stored.
    EXPECT_EQ(Orvel_Ini::Get_String("Retune_Input_Mid_0", ""), "Song.mid");
    // Slot 0 is the newest name. The outputs applied were out.mid three times, then dir/out.mid,
    // then song.mid, so slot 0 holds song.mid and slot 1 holds dir/out.mid.
    EXPECT_EQ(Orvel_Ini::Get_String("Retune_Output_Mid_0", ""), "song.mid");
    EXPECT_EQ(Orvel_Ini::Get_String("Retune_Output_Mid_1", ""), "dir/out.mid");

    // OK sends the line and the window is gone.
    dialog.Input_Entry->set_text("a.mid");
    dialog.Output_Entry->set_text("b.mid");
    Forget();
    // This closes the window, so the dialog reference is dead from here on and the test goes on
    // with a newly opened one.
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Retune_Dialog(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "example/midi a.mid b.mid");
    // A new window reads the stored histories.
    Retune_Dialog_Record& again = Open_Retune();
    const std::vector<std::string> inputs = Combo_Texts(*again.Input_Combo);
    ASSERT_GE(inputs.size(), 2u);
    // OK enters its names in the history just as Apply does, which puts a.mid ahead of the last
    // name applied.
    EXPECT_EQ(inputs[0], "a.mid");
    EXPECT_EQ(inputs[1], "Song.mid");
}

TEST_F(Retune_Window, MissingOrEqualNamesAndDoubleQuotesAreRefusedWithAnErrorBox) {
    Retune_Dialog_Record& dialog = Open_Retune();
    // One row for each refusal. In this mode an empty output is an error; the sequence modes offer
    // to derive it from the input instead. The double quote is refused on either side, and the
    // message repeats the offending name.
    const struct {
        const char* in;
        const char* out;
        const char* message;
    } cases[] = {
        {"", "out.mid", "Please provide an input file name"},
        {"in.mid", "", "Please provide both file names"},
        {"same.mid", "same.mid", "Input and output file name cannot be the same"},
        {"in\"put.mid", "out.mid", "A file name with a double quote cannot be used: in\"put.mid"},
        {"in.mid", "o\"ut.mid", "A file name with a double quote cannot be used: o\"ut.mid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A refusal must stop before anything is sent, so no line at all may appear.
        EXPECT_TRUE(Apply(dialog, c.in, c.out).empty());
        EXPECT_EQ(Box_Messages(), std::vector<std::string>{c.message});
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK);
        EXPECT_EQ(boxes[0].parent, &dialog);
        EXPECT_EQ(Retune_Dialog(), &dialog);
    }
    // OK keeps the window when it refuses.
    dialog.Input_Entry->set_text("");
    // The output entry still holds the name with a double quote from the last row, so there are
    // two reasons to refuse here. The check is only that the window stays, not which message
    // comes.
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Retune_Dialog(), &dialog);
}

TEST_F(Retune_Window, TimidityRunsAfterAnyConversionThePlayerOnlyAfterOneThatSucceeded) {
    // A real MIDI file is needed because the player depends on the conversion succeeding. The
    // commands use plain relative names, and the output is looked for in this same work folder.
    std::filesystem::copy_file(ORVEL_SOURCE_DIR "/tests/data/midi/two_tracks.mid", work.Path() / "in.mid");
    Retune_Dialog_Record& dialog = Open_Retune();
    ASSERT_NE(dialog.Timidity_Check, nullptr);
    EXPECT_FALSE(dialog.Timidity_Check->get_active());
    // The tooltip names both command files because SetUp wrote both; the test without timidity.cmd
    // sees the shorter text.
    EXPECT_EQ(dialog.Play_Check->get_tooltip_text(), "Invoke with play.cmd or timidityplay.cmd after transforming");

    // Playing without Timidity: after a good conversion, through play.cmd.
    dialog.Play_Check->set_active(true);
    const std::vector<std::string> played = Apply(dialog, "in.mid", "out.mid");
    // The two lines are indexed next, so a missing player line has to end the test here.
    ASSERT_EQ(played.size(), 2u) << Output();
    EXPECT_EQ(played[0], "example/midi in.mid out.mid");
    // The "@" runs a command file, and the output name follows as its parameter, which the file
    // sees as 'p1'.
    EXPECT_EQ(played[1], "@" + Quoted_Home_File("play.cmd") + " out.mid");
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "out.mid"));
    EXPECT_NE(Output().find("play out.mid"), std::string::npos) << Output();
    // After a failed one, nothing plays.
    EXPECT_EQ(Apply(dialog, "missing.mid", "out2.mid"), std::vector<std::string>{"example/midi missing.mid out2.mid"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    // The default passed is the opposite of the value expected, so a setting that was never stored
    // fails the check. The same is done with true where false is expected further down.
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Retune_Play_Output", false));

    // Timidity selects the MIDI Tuning Standard and runs even after a failed conversion: it
    // renders without Play, renders and plays with it.
    dialog.Timidity_Check->set_active(true);
    // Ticking Timidity moves the choice to the tuning standard, but the link is one way: unticking
    // it leaves the choice where it is.
    EXPECT_TRUE(dialog.Third_Choice->get_active());
    dialog.Timidity_Check->set_active(false);
    EXPECT_TRUE(dialog.Third_Choice->get_active());
    dialog.Timidity_Check->set_active(true);
    // Play is still ticked, so timidityplay.cmd is the one that runs, although missing.mid does
    // not exist. The space in the output name brings quotes in both lines.
    EXPECT_EQ(Apply(dialog, "missing.mid", "my out.mid"),
              (std::vector<std::string>{"example/midi/mts missing.mid \"my out.mid\"",
                                        "@" + Quoted_Home_File("timidityplay.cmd") + " \"my out.mid\""}));
    dialog.Play_Check->set_active(false);
    EXPECT_EQ(Apply(dialog, "missing.mid", "out.mid"),
              (std::vector<std::string>{"example/midi/mts missing.mid out.mid",
                                        "@" + Quoted_Home_File("timidity.cmd") + " out.mid"}));
    // Only timidity.cmd can have written this text: the earlier run of timidityplay.cmd printed
    // "render and play my out.mid", which does not contain it.
    EXPECT_NE(Output().find("render out.mid"), std::string::npos) << Output();
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Retune_Play_Output", true));
    // A relative output name that begins with "-" reaches the programs as a file's name.
    EXPECT_EQ(Apply(dialog, "missing.mid", "-out.mid"),
              (std::vector<std::string>{"example/midi/mts missing.mid -out.mid",
                                        "@" + Quoted_Home_File("timidity.cmd") + " \"./-out.mid\""}));
    // The choice stays on the tuning standard after this, so the conversion line is still the
    // "/mts" one. That is why only the second line, the player's, is compared below.
    dialog.Timidity_Check->set_active(false);
    dialog.Play_Check->set_active(true);
    const std::vector<std::string> dashed = Apply(dialog, "in.mid", "-out.mid");
    ASSERT_EQ(dashed.size(), 2u) << Output();
    EXPECT_EQ(dashed[1], "@" + Quoted_Home_File("play.cmd") + " \"./-out.mid\"");
    // The conversion itself takes the name as typed, without "./", and writes the file under
    // exactly that name.
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "-out.mid"));
}

// Reads the command files from the source tree, not the echoing ones that SetUp wrote, and checks
// them without running them. The "--" ends the options, so that a name beginning with "-" is still
// taken as a file.
TEST_F(Retune_Window, TheShippedTimidityFilesTakeTheOutputAsTheirOneParameter) {
    const struct {
        const char* name;
        const char* line;
    } files[] = {{"timidity.cmd", "spawn timidity -Ow -- 'p1'"}, {"timidityplay.cmd", "spawn/detached timidity -- 'p1'"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = std::string(ORVEL_SOURCE_DIR "/data/") + f.name;
        // Exactly one parameter matches the way the window calls these files, with the output name
        // and nothing else.
        EXPECT_EQ(Callback_Support::Max_Parameter_Number(path), 1);
        std::ifstream in(path);
        std::string line, last;
        // Skips empty lines and those beginning with "!", so that last ends up as the final
        // command line whatever comments stand around it.
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '!') last = line;
        EXPECT_EQ(last, f.line);
    }
}

TEST_F(Retune_Window, WithoutTimidityCmdThereIsNoTimidityRow) {
    // Removed before the window opens, because the row is either built or left out at that time.
    // The file timidityplay.cmd is still there, so it is timidity.cmd alone that decides.
    std::filesystem::remove(home.Path() / "timidity.cmd");
    Retune_Dialog_Record& dialog = Open_Retune();
    EXPECT_EQ(dialog.Timidity_Check, nullptr);
    EXPECT_FALSE(Retune_Dialog_Pkg::Timidity_Available);
    EXPECT_EQ(dialog.Play_Check->get_tooltip_text(), "Invoke with play.cmd after transforming");
}

TEST_F(Retune_Window, SequenceToMidiDerivesAnEmptiedOutputFromTheInput) {
    Retune_Dialog_Record& dialog = Open_To_Midi();
    EXPECT_EQ(dialog.get_title(), "Transform Sequence to MIDI File");
    EXPECT_EQ(dialog.Help_Subject(), "EXAMPLE");
    // The choices keep their slots across the modes: here the second is missing while the third
    // exists and still means the tuning standard.
    EXPECT_EQ(dialog.Second_Choice, nullptr);
    EXPECT_EQ(dialog.Play_Button, nullptr);
    EXPECT_NE(dialog.Edit_Button, nullptr);
    EXPECT_FALSE(dialog.Mapping_Row->get_sensitive());
    EXPECT_TRUE(dialog.Play_Box->get_sensitive());
    dialog.Play_Check->set_active(false);
    // The last extension is taken off, and ".mid" is added only if the rest has no extension. So
    // song.seq becomes song.mid, but a.b.seq becomes a.b, where "b" counts as the extension. The
    // dot in dir.old belongs to the folder and is left alone. x.mid loses and regains its ".mid",
    // which makes it the input's own name and gets it refused.
    const struct {
        const char* in;
        const char* derived;
        const char* line;  // nullptr: refused as the same name
    } cases[] = {
        {"song.seq", "song.mid", "example song.seq song.mid"},
        {"song", "song.mid", "example song song.mid"},
        {"dir.old/song", "dir.old/song.mid", "example \"dir.old/song\" \"dir.old/song.mid\""},
        {"a.b.seq", "a.b", "example a.b.seq a.b"},
        {"x.mid", "x.mid", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // No answer is queued for these cases, and the confirmation then counts as answered with
        // OK.
        const std::vector<std::string> sent = Apply(dialog, c.in, "");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Confirmation);
        EXPECT_EQ(boxes[0].message, "Use the input file name for the output file?");
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Cancel);
        // The derived name is written into the entry even in the case that is refused afterwards,
        // so the user sees which name was meant.
        EXPECT_EQ(dialog.Output_Entry->get_text(), c.derived);
        if (c.line != nullptr) {
            EXPECT_EQ(sent, std::vector<std::string>{c.line});
            EXPECT_EQ(boxes.size(), 1u);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Box_Messages(), (std::vector<std::string>{"Use the input file name for the output file?",
                                                                "Input and output file name cannot be the same"}));
        }
    }
    // Cancel derives nothing and sends nothing.
    answers.push_back(Message_Box::Cancel);
    // The queued Cancel is used up by the one confirmation that this Apply raises.
    EXPECT_TRUE(Apply(dialog, "song.seq", "").empty());
    EXPECT_EQ(dialog.Output_Entry->get_text(), "");
    // The tuning standard is the one other choice.
    dialog.Third_Choice->set_active(true);
    EXPECT_EQ(Apply(dialog, "song.seq", "song.mid"), std::vector<std::string>{"example/mts song.seq song.mid"});
}

TEST_F(Retune_Window, MidiToSequenceSendsEachCreateLineAndNeverPlays) {
    // Stored as true before opening, to show that this mode leaves Play unticked whatever the
    // setting says.
    Orvel_Ini::Set_Boolean("Retune_Play_Output", true);
    Retune_Dialog_Record& dialog = Open_To_Sequence();
    EXPECT_EQ(dialog.get_title(), "Transform MIDI to Sequence File");
    EXPECT_EQ(dialog.Help_Subject(), "EXAMPLE/CREATE");
    EXPECT_EQ(dialog.Output_Entry->get_text(), ".seq");
    EXPECT_FALSE(dialog.Play_Box->get_sensitive());
    EXPECT_FALSE(dialog.Play_Check->get_active());
    EXPECT_EQ(dialog.Warning_Label, nullptr);
    ASSERT_NE(dialog.Fourth_Choice, nullptr);
    // Here all four choices exist, and each adds its own qualifier to "example/create", the first
    // none.
    const struct {
        Gtk::RadioButton* choice;
        const char* line;
    } cases[] = {
        {dialog.First_Choice, "example/create in.mid out.seq"},
        {dialog.Second_Choice, "example/create/notation in.mid out.seq"},
        {dialog.Third_Choice, "example/create/scale in.mid out.seq"},
        {dialog.Fourth_Choice, "example/create/pitch in.mid out.seq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        c.choice->set_active(true);
        EXPECT_EQ(Apply(dialog, "in.mid", "out.seq"), std::vector<std::string>{c.line});
    }
    // An emptied output becomes the input's name with "seq".
    EXPECT_EQ(Apply(dialog, "in.mid", ""), std::vector<std::string>{"example/create/pitch in.mid in.seq"});
    Orvel_Ini::Set_Boolean("Retune_Play_Output", false);
    // Setting the box from code works although its row is greyed out. It makes the state of the
    // box differ from the stored false, so a write by Apply would show.
    dialog.Play_Check->set_active(true);
    Apply(dialog, "in.mid", "out.seq");
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Retune_Play_Output", false)) << "not written in this mode";
    // The sequence names share one history, stored under the input key although they are outputs
    // in this mode. in.seq was entered after out.seq, and the last Apply used out.seq again: a
    // name already in the list keeps its place, so in.seq stays in slot 0.
    EXPECT_EQ(Orvel_Ini::Get_String("Retune_Input_Seq_0", ""), "in.seq") << "the newest one";
    EXPECT_EQ(Orvel_Ini::Get_String("Retune_Input_Seq_1", ""), "out.seq");
}

TEST_F(Retune_Window, TheNoteNameLabelAndTooltipFollowTheNotationAndTheScale) {
    Retune_Dialog_Record& dialog = Open_To_Sequence();
    EXPECT_EQ(dialog.Note_Name_Label->get_text(), "");
    // The notation's code is read from the program rather than written out, so the check holds for
    // whichever notation the session starts with.
    EXPECT_NE(dialog.Third_Choice->get_tooltip_text().find("with notation " + Pitch_Notations::Current_Code() + " and tolerance.\n"),
              std::string::npos)
        << dialog.Third_Choice->get_tooltip_text();
    Type("set notation LT");
    ASSERT_EQ(Pitch_Notations::Current_Code(), "LT") << Status();
    // The tooltip changes while the window is open, and for this notation it includes the
    // notation's parameters after the code.
    EXPECT_NE(dialog.Third_Choice->get_tooltip_text().find("with notation LT " + Pitch_Notations::Lt_Parameters_Image() +
                                                           " and tolerance."),
              std::string::npos)
        << dialog.Third_Choice->get_tooltip_text();
    Type("set notation E12");
    Type("equaltemp 13");
    // Thirteen equal steps cannot all be named in the twelve-tone notation E12, so the label says
    // so without the window being reopened.
    EXPECT_EQ(dialog.Note_Name_Label->get_text(), "(not all notes have names)");
}

TEST_F(Retune_Window, ReopeningTheModeKeepsItsTextsAnotherModeReplacesTheWindow) {
    Retune_Dialog_Record& dialog = Open_Retune();
    dialog.Input_Entry->set_text("kept.mid");
    Retune_Dialog_Record& same = Open_Retune();
    // Comparing addresses shows that the window itself was kept and not rebuilt with the same
    // text.
    EXPECT_EQ(&same, &dialog);
    EXPECT_EQ(same.Input_Entry->get_text(), "kept.mid");
    Retune_Dialog_Record& other = Open_To_Sequence();
    EXPECT_EQ(other.get_title(), "Transform MIDI to Sequence File");
    EXPECT_EQ(other.Input_Entry->get_text(), "");
    // A sequence file dropped on the main window opens the sequence-to-MIDI mode with it.
    Window_Registry::Show("Retune_Dialog_Pkg", {"false", "false", "dropped.seq"});
    // The call above goes by the registered name with text arguments: the two "false" values
    // select this mode and the third goes into the input entry.
    Gui_Test::Pump();
    ASSERT_NE(Retune_Dialog(), nullptr);
    EXPECT_EQ(Retune_Dialog()->get_title(), "Transform Sequence to MIDI File");
    EXPECT_EQ(Retune_Dialog()->Input_Entry->get_text(), "dropped.seq");
}

TEST_F(Retune_Window, TheButtonsOpenTheirWindowsByNameAndRunTheirLines) {
    // Puts a substitute under the window's registered name and gives the list of the arguments of
    // each call, so the button is tested without the real window.
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& mapping = Fake_Window("Mapping_Dialog_Pkg");
    Retune_Dialog_Record& dialog = Open_Retune();
    dialog.Preferences_Button->clicked();
    dialog.Edit_Mapping_Button->clicked();
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"4"}});
    // One element that is an empty argument list: the window was opened once, with no arguments.
    EXPECT_EQ(mapping, std::vector<Window_Registry::Arguments>(1));
    Forget();
    dialog.Show_Mapping_Button->clicked();
    dialog.Stop_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"show mapping", "play/stop"}));

    // The folder buttons ask for a MIDI file to open and one to write.
    chosen.push_back("picked in.mid");
    // The queued names are handed out in order, so the folder button of the input has to be
    // clicked first.
    chosen.push_back("picked out.mid");
    dialog.Input_Folder_Button->clicked();
    dialog.Output_Folder_Button->clicked();
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0].kind, "mid");
    EXPECT_FALSE(choosers[0].save);
    EXPECT_EQ(choosers[1].kind, "mid");
    EXPECT_TRUE(choosers[1].save);
    EXPECT_EQ(dialog.Input_Entry->get_text(), "picked in.mid");
    EXPECT_EQ(dialog.Output_Entry->get_text(), "picked out.mid");
    // Play opens the input by its kind.
    Forget();
    dialog.Play_Button->clicked();
    Gui_Test::Pump();
    // Play takes the input file, not the output, and sends it to play.cmd with quotes because of
    // the space.
    EXPECT_EQ(lines, std::vector<std::string>{"@" + Quoted_Home_File("play.cmd") + " \"picked in.mid\""});

    // The sequence-to-MIDI mode's Edit opens the input; with none and the chooser cancelled, the box.
    Retune_Dialog_Record& to_midi = Open_To_Midi();
    Forget();
    boxes.clear();
    to_midi.Edit_Button->clicked();
    Gui_Test::Pump();
    // No name is queued for this chooser, which counts as a cancel, and the empty input then
    // raises the box. The last element is looked at because the earlier choosers are still in the
    // list.
    EXPECT_EQ(choosers.back().kind, "seq");
    EXPECT_EQ(Box_Messages(), std::vector<std::string>{"Please provide an input file name"});
    EXPECT_TRUE(lines.empty());
    // The MIDI-to-sequence mode's Edit opens the output.
    Retune_Dialog_Record& to_sequence = Open_To_Sequence();
    // The entry starts as ".seq" in this mode; emptying it makes Edit ask for a file. The chooser
    // is one for saving, since the output is a file to be written.
    to_sequence.Output_Entry->set_text("");
    boxes.clear();
    to_sequence.Edit_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(choosers.back().kind, "seq");
    EXPECT_TRUE(choosers.back().save);
    EXPECT_EQ(Box_Messages(), std::vector<std::string>{"Please provide an output file name"});
}

// The same fixture with a pitch bend of 8192 steps for 100 cents. The usual MIDI range of two
// semitones each way gives 4096, the figure on which the retuning test below relies.
class Retune_Nonstandard_Bend : public Retune_Window {
protected:
    std::string More_Settings() override { return "MIDI_Pb_Resolution 8192\n"; }
};

TEST_F(Retune_Nonstandard_Bend, TheTwoModesThatWriteMidiShowTheWarningAtTheFoot) {
    for (bool to_midi : {false, true}) {
        // The second round replaces the window of the first, so each reference is used only within
        // its own round.
        Retune_Dialog_Record& dialog = to_midi ? Open_To_Midi() : Open_Retune();
        SCOPED_TRACE(dialog.get_title());
        ASSERT_NE(dialog.Warning_Label, nullptr);
        EXPECT_EQ(dialog.Warning_Label->get_text(), "Warning: nonstandard pitch bend resolution: 8192.0 steps/100 cents");
        std::vector<Gtk::Widget*> children = dialog.Content().get_children();
        // The list is a copy, so erasing from it does not touch the window. The holder of the
        // dialog's own action area sits in the same box and is left out, so that the last element
        // speaks of the other widgets.
        std::erase(children, dialog.get_action_area()->get_parent());
        EXPECT_EQ(children.back(), dialog.Warning_Label) << "under the button row";
        EXPECT_TRUE(dialog.Warning_Label->get_visible());
    }
    EXPECT_EQ(Open_To_Sequence().Warning_Label, nullptr);
}

TEST_F(Retune_Window, TheStandardResolutionShowsNoWarning) { EXPECT_EQ(Open_Retune().Warning_Label, nullptr); }

}  // namespace

// The window met as its user meets it: the names typed into the entries, a choice clicked, Apply
// and OK clicked, all through the X server; the files written are read back by mido and their
// tunings checked against the just scale's own sizes.
TEST_F(Retune_Window, TypedNamesAndClickedChoicesRetuneTheFileToTheScale) {
    // Twelve degrees above key 60, closed by the octave 2/1. Key 64 is the fourth degree, 5/4, and
    // key 67 the seventh, 3/2, which are the two ratios used in the expected values.
    Make_Scale({"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"});
    // Three notes start together at tick 0 and end together at tick 192. Times in a track count
    // from the previous event, so only the first note-off carries the 192.
    const std::string script =
        "import mido, sys\n"
        "f = mido.MidiFile(type=0, ticks_per_beat=96); t = mido.MidiTrack(); f.tracks.append(t)\n"
        "for k in (60, 64, 67): t.append(mido.Message('note_on', note=k, velocity=100, time=0))\n"
        "for i, k in enumerate((60, 64, 67)): t.append(mido.Message('note_off', note=k, velocity=0, time=192 if i == 0 else 0))\n"
        "f.save(sys.argv[1])\n";
    ASSERT_EQ(Run_Outside("/usr/bin/python3", {"-c", script, work.File("song.mid")}).status, 0);
    Retune_Dialog_Record& dialog = Open_Retune();
    // The window has to be drawn and hold the focus before keys are typed, or they would not reach
    // its entries.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Input_Entry, "song.mid"));
    ASSERT_TRUE(Fill(*dialog.Output_Entry, "bent.mid"));
    Forget();
    X_Input::Click(*dialog.Apply_Button);
    // The line appears before the conversion is known to be done, so the wait is for the file as
    // well, for up to five seconds.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty() && std::filesystem::exists(work.File("bent.mid")); }, 5000));
    // Only the first line is compared, because Play is not switched off here and a player line may
    // follow.
    EXPECT_EQ(lines.front(), "example/midi song.mid bent.mid");
    // Each note's channel bent (by the track of bends, at the note's own tick) by its distance from
    // the equal semitone, 4096 steps a semitone: the just third 13.686 cents flat, the fifth 1.955
    // sharp.
    const std::string bends =
        "import mido, sys\n"
        "events = []\n"
        "for t in mido.MidiFile(sys.argv[1]).tracks:\n"
        "    now = 0\n"
        "    for m in t:\n"
        "        now += m.time\n"
        "        events.append((now, m.type != 'pitchwheel', m))\n"
        "bend = {}\n"
        "for now, _, m in sorted(events, key=lambda e: e[:2]):\n"
        "    if m.type == 'pitchwheel': bend[m.channel] = m.pitch\n"
        "    if m.type == 'note_on' and m.velocity > 0: print(m.note, bend.get(m.channel, 0))\n";
    // The lines that the python script prints about the file.
    const auto read = [this](const std::string& script, const std::string& file) {
        const Console_Process::Result r = Run_Outside("/usr/bin/python3", {"-c", script, work.File(file)});
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and this function
        // has to give back the lines.
        EXPECT_EQ(r.status, 0) << r.errors;
        return Console_Process::Lines_Of(r.output);
    };
    // The third is 3.86314 semitones, 0.13686 below 4, which makes -560.6 and rounds to -561. The
    // fifth lies 0.01955 above 7 and gives 80. The script sorts bends before notes at the same
    // tick, so each note is printed with the bend that applies to it.
    const auto wheel = [](double semitones) { return static_cast<int>(std::lround(semitones * 4096)); };
    EXPECT_EQ(read(bends, "bent.mid"), (std::vector<std::string>{"60 0", "64 " + std::to_string(wheel(12 * std::log2(1.25) - 4)),
                                                                 "67 " + std::to_string(wheel(12 * std::log2(1.5) - 7))}));

    X_Input::Click(*dialog.Third_Choice);
    // Waits until the click has taken effect, since OK would otherwise send the line of the
    // earlier choice.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Third_Choice->get_active(); }, 3000));
    ASSERT_TRUE(Fill(*dialog.Output_Entry, "mts.mid"));
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    // Waits for both the file and the closing of the window. After this the dialog reference must
    // not be used.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Retune_Dialog() == nullptr && std::filesystem::exists(work.File("mts.mid")); }, 5000));
    EXPECT_EQ(lines.front(), "example/midi/mts song.mid mts.mid");
    // The bulk tuning dump: three bytes a key, the semitone and a fraction of 16384.
    const std::string dump =
        "import mido, sys\n"
        "for m in mido.merge_tracks(mido.MidiFile(sys.argv[1]).tracks):\n"
        "    if m.type == 'sysex' and m.data[:4] == (126, 127, 8, 1):\n"
        "        for k in (60, 64, 67): print(k, *m.data[21 + 3 * k:24 + 3 * k])\n";
    // Gives the expected three bytes for a key. For key 64 the pitch is 63.86314: whole is 63 and
    // part is 0.86314 times 16384, rounded to 14142. MIDI data bytes hold seven bits, so part is
    // split into 110 and 62, and the text is "64 63 110 62".
    const auto entry = [](int key, double semitones) {
        const int whole = static_cast<int>(std::floor(semitones));
        const int part = static_cast<int>(std::lround((semitones - whole) * 16384));
        return std::to_string(key) + " " + std::to_string(whole) + " " + std::to_string(part >> 7) + " " + std::to_string(part & 127);
    };
    // In the script the entries begin at byte 21: four header bytes, one for the program and
    // sixteen for the name. Key 60 stays at "60 60 0 0".
    EXPECT_EQ(read(dump, "mts.mid"),
              (std::vector<std::string>{entry(60, 60), entry(64, 60 + 12 * std::log2(1.25)), entry(67, 60 + 12 * std::log2(1.5))}));
    X_Input::Rest_Pointer();
}

// Names beyond ASCII typed into the window, one with a character beyond Latin-1 and one without:
// the line the window sends is the line a user types into the command entry, in UTF-8 throughout,
// and the retuned file's track name (read by mido as UTF-8) holds both names as they were typed,
// the same as the line typed by hand makes it.
TEST_F(Retune_Window, NamesBeyondAsciiAreSentAndWrittenInOneForm) {
    // The names are spelled as UTF-8 bytes. A hexadecimal escape runs on for as long as
    // hexadecimal digits follow, so a letter from a to f right after one would be swallowed into
    // it.
    const std::string input = "S\xC3\xB4ng \xC3\xA9\xE2\x82\xAC.mid";  // "Sông é€.mid"
    const std::string output = "sortie \xC3\xA9.mid";                    // "sortie é.mid"
    const std::string script =
        "import mido, sys\n"
        "f = mido.MidiFile(type=0, ticks_per_beat=96); t = mido.MidiTrack(); f.tracks.append(t)\n"
        "t.append(mido.Message('note_on', note=60, velocity=100, time=0))\n"
        "t.append(mido.Message('note_off', note=60, velocity=0, time=96))\n"
        "f.save(sys.argv[1])\n";
    ASSERT_EQ(Run_Outside("/usr/bin/python3", {"-c", script, work.File(input)}).status, 0);
    // Both names contain a space, so both are expected in quotes. This same string is typed by
    // hand later on.
    const std::string line = "example/midi \"" + input + "\" \"" + output + "\"";
    Retune_Dialog_Record& dialog = Open_Retune();
    dialog.Play_Check->set_active(false);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Input_Entry, input));
    ASSERT_TRUE(Fill(*dialog.Output_Entry, output));
    Forget();
    X_Input::Click(*dialog.Apply_Button);
    // The file is looked for under the UTF-8 bytes of the output name, so a name written in
    // another encoding would let the wait run out.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty() && std::filesystem::exists(work.File(output)); }, 5000)) << Status();
    EXPECT_EQ(lines.front(), line);
    // The tracks' names, as mido reads them (strict UTF-8), once from the window and once from the
    // line typed by hand.
    const std::string names =
        "import mido, sys\n"
        "f = mido.MidiFile(sys.argv[1], charset='utf-8')\n"
        "for t in f.tracks: print(*[m.name for m in t if m.type == 'track_name'])\n";
    const Console_Process::Result by_window = Run_Outside("/usr/bin/python3", {"-c", names, work.File(output)});
    ASSERT_EQ(by_window.status, 0) << by_window.errors;
    EXPECT_NE(by_window.output.find(output + ": "), std::string::npos) << by_window.output;
    EXPECT_NE(by_window.output.find(input + " tuned by Orvel"), std::string::npos) << by_window.output;
    // Removed so that the second reading can only find a file written by the typed line, not the
    // one left by the window.
    std::filesystem::remove(work.File(output));
    Type(line);
    const Console_Process::Result by_hand = Run_Outside("/usr/bin/python3", {"-c", names, work.File(output)});
    ASSERT_EQ(by_hand.status, 0) << by_hand.errors;
    // Compares the track names of the whole file, not just the parts that hold the two names.
    EXPECT_EQ(by_hand.output, by_window.output);
    X_Input::Rest_Pointer();
}
