// The main menu's own actions: saving, playing the scale, the differences with ET, the readme,
// the recent command file, help at a subject, the items that need a scale, and the windows the
// items open with their arguments.
#include "desktop/scale_desktop.hpp"
#include "gui/main_window_callbacks.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"

namespace {

// Drives the main window through its menu items and two tool buttons and checks what comes out:
// command lines in lines, message boxes in boxes, file questions in choosers, and the argument
// lists that Fake_Window gathers in place of a real window. A test first lays out the replies
// (chosen, answers or an installed file chooser), then activates an item, then compares. The
// gathered lists grow during a test, so they are cleared before a step that is to be compared
// alone.
class Menu_Actions : public Gui_Session {
protected:
    // The label must match exactly, with the underscore of its mnemonic. A missing item fails the
    // test but ends only this helper, so the test body goes on after it. The pump lets the main
    // loop handle what the activation left pending before the caller looks at results.
    void Activate(const char* menu, const char* label) {
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label);
        ASSERT_NE(item, nullptr) << menu << " > " << label;
        item->activate();
        Gui_Test::Pump();
    }
};

TEST_F(Menu_Actions, SaveScaleWithoutANameAsksAndStoresTheEditedDescription) {
    Callback_Support::Record_Commands(&lines, false);
    Scale_Desktop::Set_Description(0, "old words");
    std::string offered;
    // The request carries a pointer to the description, so the chooser can both read the offered
    // text and put another in its place. With a null pointer it gives no file, and the comparison
    // of offered then fails instead of the test crashing.
    File_Chooser::Install([&](const File_Chooser::Request& request) -> std::optional<std::string> {
        EXPECT_EQ(request.kind, "orv");
        EXPECT_TRUE(request.save);
        if (request.description == nullptr) return std::nullopt;
        offered = *request.description;
        *request.description = "new words";
        return work.File("my scale.orv");
    });
    Activate("File", "S_ave scale");
    EXPECT_EQ(offered, "old words");
    EXPECT_EQ(lines, std::vector<std::string>{"save/keep_text \"" + work.File("my scale.orv") + "\""});
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "new words");

    // With a name known, it is shown and the scale saved under it without a question.
    lines.clear();
    // A known name changes the command from a quoted path to %orv. The output is emptied first, so
    // that the name found in it can only come from this activation.
    Scale_Desktop::Set_Last_File_Name("tuning.orv");
    Window().Output_Buffer->set_text("");
    Activate("File", "S_ave scale");
    EXPECT_EQ(lines, std::vector<std::string>{"save/keep_text %orv"});
    EXPECT_NE(Output().find("tuning.orv"), std::string::npos);
}

TEST_F(Menu_Actions, PlayScaleNamesTheProgramCountedFromOne) {
    Callback_Support::Record_Commands(&lines, false);
    // Both ends of the range are tried: the stored program 127 is sent as 128, and 0 as 1.
    Scale_Sound::Set_Current_Program(127);
    Activate("File", "Play scale");
    Scale_Sound::Set_Current_Program(0);
    Activate("File", "Play scale");
    EXPECT_EQ(lines, (std::vector<std::string>{"play/scale 0 128", "play/scale 0 1"}));
}

TEST_F(Menu_Actions, EtDifferencesNameAnOtherBaseClassFirst) {
    // The base class is set before Record_Commands is called with false, and the output checked
    // below shows that it took effect. The clear then drops the typed line from the comparison.
    Type("set diff_degree 3");
    lines.clear();
    Callback_Support::Record_Commands(&lines, false);
    Window().Output_Buffer->set_text("");
    Activate("Scale_By", "Scale by differences with _ET");
    EXPECT_EQ(lines, std::vector<std::string>{"show/et_diff scale"});
    EXPECT_NE(Output().find("Current base class: 3"), std::string::npos) << Output();
    lines.clear();
    Activate("Scale_By", "Scale by _interval differences with ET");
    // Unlike the item before it, which leaves base class 3 in force and names it in the output,
    // this one sends the command that puts the class back to 0 ahead of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"set diff_degree 0", "show/interval/et_diff scale"}));
}

TEST_F(Menu_Actions, TheReadmeIsTypedWithPagingOnAndPagingRestored) {
    Callback_Support::Record_Commands(&lines, false);
    // The expected commands depend on the state of paging at the start. When it is off, the item
    // switches it on for the file and off again afterwards.
    ASSERT_FALSE(Scale_Win_Interface::Paging());
    Activate("Help", "_Read the readme file");
    const std::string type = "type \"" + home.File("readme.txt") + "\"";
    EXPECT_EQ(lines, (std::vector<std::string>{"set pause on", type, "set pause off"}));
    lines.clear();
    // With paging already on, the item sends the type command alone. A closing "set pause off"
    // here would lose the user's own setting.
    Scale_Win_Interface::Set_Paging(true);
    Activate("Help", "_Read the readme file");
    EXPECT_EQ(lines, std::vector<std::string>{type});
    // Paging is not a member of the fixture, so it is set back to off here for the tests that
    // follow.
    Scale_Win_Interface::Set_Paging(false);
}

TEST_F(Menu_Actions, ASecondCommandFileReplacesTheRecentItem) {
    Callback_Support::Record_Commands(&lines, false);
    const std::string first = work.Write("first.cmd", "show scale\n");
    const std::string second = work.Write("second.cmd", "set a 'p1'\n");
    std::vector<Window_Registry::Arguments>& parameters = Fake_Window("Par_Dialog_Pkg");
    // The choices are used up in order, one for each file question.
    chosen = {first, second};
    // Collects the labels that begin with "_@", the mark of a recent command file. The rfind from
    // position 0 is a prefix test, so a label with the mark further on does not count.
    auto recent_items = [&] {
        std::vector<std::string> labels;
        for (Gtk::Widget* child : Window().File_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && item->get_label().raw().rfind("_@", 0) == 0)
                labels.push_back(item->get_label().raw());
        return labels;
    };

    Activate("File", "E_xecute cmd file...");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "cmd");
    EXPECT_EQ(Orvel_Ini::Get_String("Open_Dialog_Cmd_Path", ""), home.File("cmd"));
    EXPECT_EQ(lines, std::vector<std::string>{"@\"" + first + "\""});
    EXPECT_EQ(Orvel_Ini::Get_String("Cmd_File_Hist", ""), first);
    EXPECT_EQ(recent_items(), std::vector<std::string>{"_@first.cmd"});

    Activate("File", "E_xecute cmd file...");
    EXPECT_EQ(Orvel_Ini::Get_String("Cmd_File_Hist", ""), second);
    // There is still one item, now for the second file. That file uses the parameter 'p1', so it
    // opens the parameter window, and its label ends in dots; the first file has no parameter and
    // a plain label.
    EXPECT_EQ(recent_items(), std::vector<std::string>{"_@second.cmd ..."});
    Gtk::MenuItem* item = Window().Command_File_Item;
    ASSERT_NE(item, nullptr);
    // The replacement has to stand at the fixed position too, since the callbacks find the place
    // by that constant.
    EXPECT_EQ(Window().File_Menu->get_children().at(Main_Window_Pkg::Callbacks::Command_File_Item_Position), item);
    EXPECT_EQ(item->get_tooltip_text(), "Execute " + second);
    EXPECT_EQ(parameters.size(), 1u);
    // The parameter window is only a recorder here, so the test itself makes the main window
    // sensitive again before it goes on with the menu.
    Callback_Support::Set_Main_Window_Sensitive(true);

    // The recent item opens its file again.
    item->activate();
    Gui_Test::Pump();
    EXPECT_EQ(parameters.size(), 2u);
    Callback_Support::Set_Main_Window_Sensitive(true);
}

TEST_F(Menu_Actions, ContentsOpensHelpAtTheFirstSelectedWordElseTheEntrysFirstWord) {
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Glib::RefPtr<Gtk::TextBuffer> buffer = Window().Output_Buffer;
    buffer->set_text("first line\n  stretch 3\nlast");
    // The selection runs over the whole second line: two blanks, seven letters, a blank and the
    // digit make 11 characters. The blanks in front must be skipped to get "stretch".
    buffer->select_range(buffer->get_iter_at_line(1), buffer->get_iter_at_line_offset(1, 11));
    Activate("Help", "_Contents");
    // Placing the cursor drops the selection; otherwise "stretch" would be taken again instead of
    // the entry's text.
    buffer->place_cursor(buffer->end());
    Entry().set_text("show data");
    Activate("Help", "_Contents");
    Entry().set_text("");
    Activate("Help", "_Contents");
    // An empty entry still opens help, with one empty argument rather than with no argument.
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"stretch"}, {"show"}, {""}}));
}

TEST_F(Menu_Actions, ItemsThatNeedAScaleRefuseAnEmptyOne) {
    std::vector<Window_Registry::Arguments>& keys = Fake_Window("Key_Mapping_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& cycle = Fake_Window("Cycle_Dialog_Pkg");
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    Activate("Edit", "_Key to mapping");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
    EXPECT_TRUE(keys.empty());
    Type("equaltemp 12");
    Activate("Edit", "_Key to mapping");
    Activate("Plots", "_Cycle plot...");
    Activate("Analyse", "Show c_ycle...");
    // The count is still the one box of the refused activation, so none of the three items asked
    // anything once the scale had degrees.
    EXPECT_EQ(boxes.size(), 1u);
    // This is one opening with an empty argument list, which differs from the list without
    // openings that is checked above.
    EXPECT_EQ(keys, std::vector<Window_Registry::Arguments>{{}});
    EXPECT_EQ(cycle, (std::vector<Window_Registry::Arguments>{{"plot"}, {}}));
}

TEST_F(Menu_Actions, NewScaleAsksBeforeClearingAndOpensTheEditor) {
    std::vector<Window_Registry::Arguments>& editor = Fake_Window("Edit2_Dialog_Pkg");
    Activate("New", "_Scale");
    EXPECT_TRUE(boxes.empty());
    Type("equaltemp 5");
    lines.clear();
    // One answer serves each box: the first question is cancelled, the second confirmed. The
    // activation on the empty scale came earlier and used none, as it shows no box.
    answers = {Message_Box::Cancel, Message_Box::OK};
    Activate("New", "_Scale");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Scale not empty");
    EXPECT_EQ(boxes[0].message, "Current scale is not empty. Clear it first?");
    EXPECT_EQ(boxes[0].default_button, Message_Box::Cancel);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
    Activate("New", "_Scale");
    EXPECT_EQ(lines, std::vector<std::string>{"clear"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
    // Three openings are expected for three activations: on the empty scale, after Cancel and
    // after OK. Cancel therefore keeps the scale of 5 degrees but does not keep the editor from
    // opening.
    EXPECT_EQ(editor, (std::vector<Window_Registry::Arguments>(3, {"true"})));
}

TEST_F(Menu_Actions, ItemsOpenTheirWindowsWithTheirArguments) {
    struct Row {
        const char* menu;
        const char* label;
        const char* window;
        Window_Registry::Arguments arguments;
    };
    // Arguments are strings, also where they read as numbers or truth values. Two items share
    // Scaleno_Dialog_Pkg and are told apart only by what they pass.
    const std::vector<Row> rows = {
        {"Combine", "_Add...", "Scaleno_Dialog_Pkg", {"false", "Add Scale Pitches", "add", "<>"}},
        {"Combine", "Select _by model...", "Scaleno_Dialog_Pkg", {"true", "Select By Model", "select/model", "select/model"}},
        {"Edit", "_Input scale as text", "Input_Dialog_Pkg", {"0", "false"}},
        {"Approximate", "Pitch by s_uperparticular...", "Stern_Dialog_Pkg", {"false"}},
        {"Plots", "Scale attribute + c_ents plot", "Scale_Plot.Attribute_Plot", {"true", "true"}},
        {"Tools", "_Transform MIDI to sequence file...", "Retune_Dialog_Pkg", {"false", "true"}},
        {"Help", "Scale _data info", "Tip_Dialog_Pkg", {"-2"}},
        {"Help", "_List of commands", "Command_Dialog_Pkg", {}},
    };
    for (const Row& row : rows) {
        std::vector<Window_Registry::Arguments>& opened = Fake_Window(row.window);
        // A window can occur in more than one row, so earlier openings are dropped before the item
        // is activated.
        opened.clear();
        Activate(row.menu, row.label);
        EXPECT_EQ(opened, std::vector<Window_Registry::Arguments>{row.arguments}) << row.label;
    }
    std::vector<Window_Registry::Arguments>& input = Fake_Window("Input_Dialog_Pkg");
    input.clear();
    // The tool button is clicked by its signal and must pass the same arguments as the menu item
    // for text input.
    g_signal_emit_by_name(Window().Tool_Input->gobj(), "clicked");
    EXPECT_EQ(input, (std::vector<Window_Registry::Arguments>{{"0", "false"}}));
}

TEST_F(Menu_Actions, OpenItemsAskForTheirKindAndOpenTheChosenFile) {
    Callback_Support::Record_Commands(&lines, false);
    // Five questions get five replies. The last is a chooser left without a file, which is why
    // five kinds but only four commands are expected.
    chosen = {work.File("a.orv"), work.File("b.kbm"), work.File("c.mid"), work.File("d.orv"), std::nullopt};
    Activate("File", "gtk-open");
    Activate("File", "Open mappin_g...");
    Activate("File", "Play _MIDI file...");
    g_signal_emit_by_name(Window().Tool_Open->gobj(), "clicked");
    Activate("File", "O_pen scale...");
    std::vector<std::string> kinds;
    for (const File_Chooser::Request& request : choosers) kinds.push_back(request.kind);
    // The general open item asks for "all", while the tool button and the scale item ask for
    // "orv".
    EXPECT_EQ(kinds, (std::vector<std::string>{"all", "kbm", "mid", "orv", "orv"}));
    // A MIDI file is not loaded: the command file play.cmd is run with the chosen path as its
    // argument.
    EXPECT_EQ(lines, (std::vector<std::string>{"load \"" + work.File("a.orv") + "\"", "load/map \"" + work.File("b.kbm") + "\"",
                                               "@\"" + home.File("play.cmd") + "\" \"" + work.File("c.mid") + "\"",
                                               "load \"" + work.File("d.orv") + "\""}));
}

}  // namespace
