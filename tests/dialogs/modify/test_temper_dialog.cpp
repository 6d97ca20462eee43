// The "Temper" dialog: the comma drop-down of the current scale, the line and the queued answer of
// each method, the second row that follows the optimal-val methods, a long comma text sent whole,
// the method kept between openings, the history of accepted commas and the buttons to other
// windows.
#include <algorithm>
#include <utility>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/temper_dialog.hpp"

namespace {

using Temper_Dialog_Pkg::Temper_Dialog;
using Temper_Dialog_Pkg::Temper_Dialog_Record;

// The tests share a seven-note scale and a method reset to its default, and they follow a text
// from the two entries to the recorded command line and to the answer queued for it. The comma
// list belongs to one opening and depends on the scale at that moment, while the chosen method is
// stored outside the dialog and outlives it.
class Temper_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // The method last used is kept between openings, so without this reset a test would start
        // with the one an earlier test stored, and the check that Same_Radio is active at first
        // could fail.
        Temper_Dialog_Pkg::Callbacks::Flags = {};
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Temper_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Temper...", Temper_Dialog); }
    static std::string Tooltip(Gtk::Widget& widget) { return widget.get_tooltip_text().raw(); }
};

TEST_F(Temper_Dialog_Window, TheDropDownOffersTheFixedReferencesAndTheCommasOfTheScale) {
    const std::vector<std::string> fixed = {"$y", "$u", "$s", "$r", "$q", "%si"};
    struct Case {
        std::initializer_list<const char*> scale;
        std::vector<std::string> commas;
    };
    const Case cases[] = {
        {{"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, {"81/80", "25/24", "256/243", "135/128"}},
        {{"9/8", "700.0", "2/1"}, {}},  // a real pitch: no commas, and no error
        {{"3/2", "2/1"}, {}},           // fewer than three degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale.size()) + " notes");
        Make_Scale(c.scale);
        // The scale has to be made before the dialog opens, because the commas offered are those
        // of the scale current at the opening.
        Temper_Dialog_Record& dialog = Open();
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        const std::vector<std::string> texts = Combo_Texts(*dialog.Comma_Combo);
        std::vector<std::string> offered = fixed;
        offered.insert(offered.end(), c.commas.begin(), c.commas.end());
        offered.push_back("");
        // Each expected text must occur exactly once and the sizes must agree, which together fix
        // the contents of the list but not its order. For the first scale that is 6 fixed
        // references, 4 commas and the empty text, 11 in all; for the other two it is 7.
        for (const std::string& text : offered) EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
        EXPECT_EQ(texts.size(), offered.size()) << "nothing else";
        EXPECT_EQ(dialog.Comma_Entry->get_text(), "");
        EXPECT_EQ(dialog.Untempered_Entry->get_text(), "");
        dialog.Cancel_Button->clicked();
    }
}

TEST_F(Temper_Dialog_Window, EachMethodSendsItsLineAfterQueuingTheSecondRow) {
    Temper_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Temper");
    EXPECT_EQ(dialog.Help_Subject(), "PROJECT/TEMPER");
    EXPECT_TRUE(dialog.Same_Radio->get_active());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Temper.png").string()));
    struct Case {
        Gtk::RadioButton* method;
        const char* commas;
        const char* untempered;
        const char* line;
    };
    const Case cases[] = {
        {dialog.Same_Radio, "81/80 2048/2025", "", "project/temper 81/80 2048/2025"},
        {dialog.Logarithmic_Radio, "81/80", "", "project/temper/logarithmic 81/80"},
        {dialog.Minimax_Radio, "81/80", "", "project/temper/minimax 81/80"},
        {dialog.Msr_Radio, "81/80", "", "project/temper/msr 81/80"},
        {dialog.Frobenius_Radio, "81/80", "", "project/temper/frobenius 81/80"},
        {dialog.Rms_Top_Radio, "81/80", "", "project/temper/rms_top 81/80"},
        {dialog.Top_Radio, "81/80", "2/1", "project/temper/top 81/80"},
        {dialog.Opt_Et_Rms_Radio, "81/80", "2/1", "project/temper/opt_et_rms 81/80"},
        {dialog.Opt_Et_Top_Radio, "81/80", "", "project/temper/opt_et_top 81/80"},
        {dialog.Weighted_Radio, "81/80", "3", "project/temper/weighted 81/80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.method->set_active(true);
        dialog.Comma_Entry->set_text(c.commas);
        // The second row is filled in for every case, with an empty text where the method gets
        // none, so nothing is left over from the case before.
        dialog.Untempered_Entry->set_text(c.untempered);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        // An empty second row is still queued, as one empty answer. The expected vector therefore
        // holds one element in every case, never none.
        EXPECT_EQ(queued, std::vector<std::string>{c.untempered});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u) << "the command took its answer";
        // Tempering changes the current scale, so it is undone before the next case and each
        // method starts from the same pitches.
        Type("undo");
    }

    // An empty comma text sends nothing and queues nothing; OK still closes the window.
    dialog.Comma_Entry->set_text("");
    // The second row is filled on purpose: the empty comma text alone must keep the answer from
    // being queued, as an answer without its command would be left waiting.
    dialog.Untempered_Entry->set_text("2/1");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Temper_Dialog(), nullptr);
}

TEST_F(Temper_Dialog_Window, TheOptimalValMethodsAskForTheFormalOctave) {
    Temper_Dialog_Record& dialog = Open();
    const std::string keep_tooltip =
        "Enter formal octave or other ratio to keep untempered, only one. Warning: this will invalidate the TOP types of tempering";
    // Reads the start of the drop-down from its list model. Three rows are enough to tell the two
    // lists apart, as they differ from the first row on: "" against "6/1".
    const auto first_items = [&dialog] {
        std::vector<std::string> items;
        for (const Gtk::TreeModel::Row& row : dialog.Untempered_Combo->List()->children()) {
            items.push_back(Glib::ustring(row[Oct_Entry_Pkg::Oct_Entry_Record::List_Columns().text]).raw());
            if (items.size() == 3) break;
        }
        return items;
    };
    struct Case {
        Gtk::RadioButton* method;
        const char* label;
        std::string tooltip;
        std::vector<std::string> first_items;
    };
    const Case cases[] = {
        {dialog.Same_Radio, "_Don't temper:", keep_tooltip, {"", "2", "3"}},
        {dialog.Opt_Et_Top_Radio, "_Formal octave:", "", {"6/1", "5/1", "4/1"}},
        {dialog.Opt_Et_Rms_Radio, "_Formal octave:", "", {"6/1", "5/1", "4/1"}},
        {dialog.Logarithmic_Radio, "_Don't temper:", keep_tooltip, {"", "2", "3"}},
    };
    // The text is set once, before the loop, so the same "3/1" has to survive each change of
    // method and the exchange of the list behind the entry.
    dialog.Untempered_Entry->set_text("3/1");
    // The cases go into the optimal-val methods, from one of them to the other, and out again, so
    // the first label, tooltip and list must also come back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method->get_label());
        c.method->set_active(true);
        EXPECT_EQ(dialog.Untempered_Label->get_label(), c.label);
        EXPECT_EQ(Tooltip(*dialog.Untempered_Entry), c.tooltip);
        EXPECT_EQ(first_items(), c.first_items);
        EXPECT_EQ(dialog.Untempered_Entry->get_text(), "3/1") << "the typed text stays";
    }
}

TEST_F(Temper_Dialog_Window, ALongCommaTextIsSentWhole) {
    Temper_Dialog_Record& dialog = Open();
    dialog.Opt_Et_Rms_Radio->set_active(true);
    // 200 characters; cut where "/opt_et_rms " and the text filled 160, the list would end in
    // "81/8" instead of "81/80".
    std::string commas;
    for (int i = 0; i < 14; ++i) commas += "2048/2025 ";
    // The four extra spaces move "81/80" to offset 144 of the text, after 14 times 10 characters.
    // With the 12 characters of "/opt_et_rms " in front it starts at 156 and its final 0 stands at
    // 160, the first position beyond a cut at 160.
    commas += "    81/80";
    for (int i = 0; i < 5; ++i) commas += " 2048/2025";
    commas += " ";
    // The length adds up as 140 + 4 + 5 + 50 + 1. These two assertions guard the layout: if the
    // text is edited and the ratio no longer straddles the limit, the test stops here instead of
    // passing without testing anything.
    ASSERT_EQ(commas.size(), 200u);
    ASSERT_EQ(("/opt_et_rms " + commas).substr(156, 5), "81/80");
    dialog.Comma_Entry->set_text(commas);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"project/temper/opt_et_rms " + commas});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
}

TEST_F(Temper_Dialog_Window, TheMethodIsKeptBetweenOpenings) {
    Temper_Dialog_Record& dialog = Open();
    dialog.Weighted_Radio->set_active(true);
    dialog.Ok_Button->clicked();  // nothing to send, but the method is stored
    EXPECT_TRUE(lines.empty());
    // OK has closed the first window, so its reference must not be used any more. Each opening in
    // this test gets a reference of its own.
    Temper_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Weighted_Radio->get_active());
    again.Comma_Entry->set_text("81/80");
    again.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"project/temper/weighted 81/80"});

    // An optimal-val method comes back with its second row.
    again.Opt_Et_Top_Radio->set_active(true);
    // With the comma text emptied, OK has no line to send, so the only thing this window passes on
    // to the third one is its method.
    again.Comma_Entry->set_text("");
    again.Ok_Button->clicked();
    Temper_Dialog_Record& third = Open();
    EXPECT_TRUE(third.Opt_Et_Top_Radio->get_active());
    EXPECT_EQ(third.Untempered_Label->get_label(), "_Formal octave:");
}

TEST_F(Temper_Dialog_Window, OnlyAnAcceptedCommaJoinsTheDropDownAtItsTop) {
    Temper_Dialog_Record& dialog = Open();
    const std::vector<std::string> before = Combo_Texts(*dialog.Comma_Combo);
    dialog.Comma_Entry->set_text("abc");
    dialog.Apply_Button->clicked();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    // The whole list is compared, order included, so a refused text may neither be added nor move
    // another entry.
    EXPECT_EQ(Combo_Texts(*dialog.Comma_Combo), before);

    dialog.Comma_Entry->set_text("32805/32768");
    dialog.Apply_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    const std::vector<std::string> after = Combo_Texts(*dialog.Comma_Combo);
    // This is an assertion because front() below needs a list that is not empty. One more entry
    // than before also shows that the accepted comma was added and replaced nothing.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.front(), "32805/32768");
    EXPECT_EQ(Temper_Dialog_Pkg::Comma_History.front(), "32805/32768");

    // The next opening offers the commas of the scale then current, from scratch.
    dialog.Cancel_Button->clicked();
    // The accepted command has tempered the current scale, so the original pitches are made again.
    // Only then can the new list equal the first one, and it does so without "32805/32768",
    // although that text was at the top of the previous list.
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    EXPECT_EQ(Combo_Texts(*Open().Comma_Combo), before);
}

TEST_F(Temper_Dialog_Window, ButtonsReachTheirWindowsAndCommands) {
    Temper_Dialog_Record& dialog = Open();
    // Until a window exists its button answers in the status line.
    for (auto [button, window] : {std::pair{dialog.Multiply_Button, "Multiply_Dialog_Pkg"},
                                  std::pair{dialog.Coefficients_Button, "Option_Dialog_Pkg"}}) {
        // The message is expected only as long as no window is registered under that name. Once
        // one is, the button would open it, so the check is skipped.
        if (Window_Registry::Is_Registered(window)) continue;
        Type("clear");
        button->clicked();
        EXPECT_EQ(Status(), "Window not available") << window;
    }
    std::vector<Window_Registry::Arguments>& multiply = Fake_Window("Multiply_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    dialog.Multiply_Button->clicked();
    dialog.Coefficients_Button->clicked();
    // The inner braces are one opening with an empty argument list, not the absence of an opening.
    // The options window, in contrast, is opened once with the single argument "13".
    EXPECT_EQ(multiply, std::vector<Window_Registry::Arguments>{{}});
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"13"}});

    Forget();
    dialog.Show_Differences_Button->clicked();
    dialog.Undo_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"show/difference/total intervals", "undo"}));
    // Comparing the address shows that the same window is still open, neither closed nor replaced
    // by these buttons.
    EXPECT_EQ(Temper_Dialog(), &dialog);

    // Both rows are filled first, so that each clear button can be seen to empty its own row and
    // leave the other alone.
    dialog.Comma_Entry->set_text("81/80");
    dialog.Untempered_Entry->set_text("2/1");
    dialog.Clear_Commas_Button->clicked();
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "");
    EXPECT_EQ(dialog.Untempered_Entry->get_text(), "2/1");
    dialog.Clear_Untempered_Button->clicked();
    EXPECT_EQ(dialog.Untempered_Entry->get_text(), "");
}

}  // namespace
