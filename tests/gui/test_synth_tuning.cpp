// Exporting and sending the synthesizer tuning from the GUI: the checks before anything is asked,
// the chooser's request, the command lines submitted and the question for text models.
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/main_window.hpp"
#include "support/gui_session.hpp"
#include "tuning/tuning_standards.hpp"

namespace {

constexpr int Midi_Model = 108;  // a model whose dumps are MIDI files
constexpr int Text_Model = 112;  // a model whose dumps are text files (".tun")

class Synth_Tuning : public Gui_Session {
protected:
    // Recording starts after the base set-up, and both recorders are emptied before the test body,
    // so whatever start-up left in them is not counted. Use_Scale changes the current scale
    // directly instead of through a command line, so each test starts with twelve degrees and no
    // recorded lines.
    void SetUp() override {
        Gui_Session::SetUp();
        Callback_Support::Record_Commands(&lines, false);
        lines.clear();
        boxes.clear();
        Use_Scale(true);
    }
    // The chosen model lives in Scale_Desktop, outside the fixture, so it would carry over into
    // later tests. Zero is the value that the first test uses for no model.
    void TearDown() override {
        Scale_Desktop::Synth_Model = 0;
        Gui_Session::TearDown();
    }

    // The current scale: twelve equal degrees, or none.
    static void Use_Scale(bool degrees) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        if (degrees) {
            Modes::Step_Array steps(1, 12, 1);
            Make_Scale::Mode_From_Steps(s, steps);
        } else {
            // The replacement is built with the old scale's Max(), so emptying the scale keeps its
            // upper bound.
            s = Scale_Bounded::Scale(s.Max());
        }
    }
    // Comparing the whole list checks the number, order and wording of the boxes at once, so an
    // extra box fails a test too.
    std::vector<std::string> Box_Messages() const {
        std::vector<std::string> messages;
        for (const Message_Box::Request& box : boxes) messages.push_back(box.message);
        return messages;
    }
};

const std::string Empty_Warning = "Warning: scale is empty. Continue?";

TEST_F(Synth_Tuning, WithoutAModelOnlyTheModelBoxIsShown) {
    Scale_Desktop::Synth_Model = 0;
    for (bool send : {false, true}) {
        boxes.clear();
        // Export runs with twelve degrees and send with none. If send looked at the scale first,
        // the empty-scale warning would appear and the one-message comparison below would fail.
        Use_Scale(!send);  // an empty scale is not even looked at
        if (send)
            Callback_Support::Send_Synth_Tuning(&Window());
        else
            Callback_Support::Export_Synth_Tuning(&Window());
        EXPECT_EQ(Box_Messages(), std::vector<std::string>{"Synthesizer model is not selected yet"}) << send;
        EXPECT_TRUE(choosers.empty());
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(Synth_Tuning, ExportSubmitsTheChosenNameQuotedWhereItMustBe) {
    Scale_Desktop::Synth_Model = Midi_Model;
    struct Case {
        std::optional<std::string> chosen;
        std::vector<std::string> lines;
    };
    // A plain name goes in bare, while a blank, a slash or a tab each bring quotes. The last row
    // is a cancelled chooser, which must submit nothing.
    const std::vector<Case> cases = {
        {"plain.mid", {"send/file plain.mid"}},
        {"my tuning.mid", {"send/file \"my tuning.mid\""}},
        {"/tmp/dir/xg.mid", {"send/file \"/tmp/dir/xg.mid\""}},
        {"tab\tname.mid", {"send/file \"tab\tname.mid\""}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        lines.clear();
        choosers.clear();
        // The chooser's reply is set anew on each pass, and lines and choosers are cleared so that
        // index 0 is this pass's request. The boxes are not cleared, so the check after the loop
        // covers every case.
        chosen = {c.chosen};
        Callback_Support::Export_Synth_Tuning(&Window());
        ASSERT_EQ(choosers.size(), 1u);
        EXPECT_TRUE(choosers[0].save);
        EXPECT_EQ(choosers[0].kind, "mid");
        EXPECT_EQ(choosers[0].title, "Model: " + Tuning_Standards::Model_Name(Midi_Model));
        EXPECT_EQ(choosers[0].parent, &Window());
        EXPECT_EQ(lines, c.lines) << c.chosen.value_or("(cancelled)");
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Synth_Tuning, AnEmptyScaleGoesOnOnlyWhenTheUserConfirms) {
    Scale_Desktop::Synth_Model = Midi_Model;
    Use_Scale(false);
    struct Case {
        bool send;
        Message_Box::Button answer;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{true, Message_Box::OK, {"@send"}}, Case{true, Message_Box::Cancel, {}},
                          Case{false, Message_Box::OK, {"send/file empty.mid"}}, Case{false, Message_Box::Cancel, {}}}) {
        boxes.clear();
        lines.clear();
        choosers.clear();
        answers = {c.answer};
        // A file name is ready in all four cases, so a missing export line comes from the answer
        // to the warning and not from a cancelled chooser.
        chosen = {"empty.mid"};
        if (c.send)
            Callback_Support::Send_Synth_Tuning(&Window());
        else
            Callback_Support::Export_Synth_Tuning(&Window());
        EXPECT_EQ(Box_Messages(), std::vector<std::string>{Empty_Warning});
        EXPECT_EQ(lines, c.lines);
        // Only a confirmed export reaches the chooser: sending with a MIDI model never asks for a
        // file, and Cancel stops the export before it.
        EXPECT_EQ(choosers.size(), !c.send && c.answer == Message_Box::OK ? 1u : 0u);
    }
}

TEST_F(Synth_Tuning, AMidiModelRunsTheSendCommandFileWithoutAsking) {
    Scale_Desktop::Synth_Model = Midi_Model;
    Callback_Support::Send_Synth_Tuning(&Window());
    EXPECT_EQ(lines, std::vector<std::string>{"@send"});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(choosers.empty());
}

TEST_F(Synth_Tuning, ATextModelOffersToSaveTheFile) {
    Scale_Desktop::Synth_Model = Text_Model;
    const std::string question = Tuning_Standards::Model_Name(Text_Model) + ":\nthis model exports a text file, save it?";
    struct Case {
        bool empty_scale;
        std::deque<Message_Box::Button> answers;
        std::vector<std::string> messages;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {false, {Message_Box::OK}, {question}, {"send/file \"a b.tun\""}},
        {false, {Message_Box::Cancel}, {question}, {}},
        // An empty scale: warned before the question and again before the chooser.
        {true, {Message_Box::OK, Message_Box::OK, Message_Box::OK}, {Empty_Warning, question, Empty_Warning}, {"send/file \"a b.tun\""}},
        {true, {Message_Box::OK, Message_Box::OK, Message_Box::Cancel}, {Empty_Warning, question, Empty_Warning}, {}},
    };
    for (const Case& c : cases) {
        // The answers are used in the order of the boxes. In the last case OK, OK, Cancel accepts
        // the first warning and the question, then refuses the second warning, so no line is
        // submitted.
        Use_Scale(!c.empty_scale);
        boxes.clear();
        lines.clear();
        choosers.clear();
        answers = c.answers;
        chosen = {"a b.tun"};
        Callback_Support::Send_Synth_Tuning(&Window());
        EXPECT_EQ(Box_Messages(), c.messages);
        EXPECT_EQ(lines, c.lines);
        // With an empty scale the warning is box 0 and the question box 1; otherwise the question
        // comes first.
        const Message_Box::Request& box = boxes[c.empty_scale ? 1 : 0];
        EXPECT_EQ(box.kind, Message_Box::Kind::Confirmation);
        // Equality on the combined flags means exactly these three buttons, with no others.
        EXPECT_EQ(box.buttons, Message_Box::OK | Message_Box::Cancel | Message_Box::Help);
        EXPECT_EQ(box.default_button, Message_Box::OK);
        EXPECT_EQ(box.parent, &Window());
        EXPECT_NE(box.help.find("cannot be sent via MIDI\nTo see the numbers"), std::string::npos);
        if (!c.lines.empty()) {
            ASSERT_EQ(choosers.size(), 1u);
            EXPECT_EQ(choosers[0].kind, "tun");
        }
    }
}

TEST_F(Synth_Tuning, TheFileMenuItemsReachBothOperations) {
    Scale_Desktop::Synth_Model = Midi_Model;
    // One name is enough, as only the export opens a chooser. The scale from SetUp has degrees, so
    // neither item stops at the empty-scale warning, and the lines are recorded in the order of
    // activation.
    chosen = {"menu.mid"};
    Main_Window_Pkg::Find_Menu_Item("File", "_Export synth tuning...")->activate();
    Gui_Test::Pump();
    Main_Window_Pkg::Find_Menu_Item("File", "Sen_d synth tuning")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"send/file menu.mid", "@send"}));
}

}  // namespace
