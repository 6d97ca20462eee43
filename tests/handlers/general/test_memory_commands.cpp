// The commands of the scale memories run through the interpreter as typed: PUSH, POP, UNDO,
// CLEAR, COPY, SWAP, their pitch and value forms, and the SET commands of the scale model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "interpreter/scale_user_command.hpp"
#include "model/scale_math.hpp"
#include "support/capture_back_end.hpp"
#include "support/console_process.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Scale_Text::Show;

// Fixture that drives the interpreter in-process. The capture back end keeps the status line texts
// and the scoped registry holds the handlers. Both are members, so they exist before SetUp and
// outlive TearDown. The scales, tolerance, frequency and notation are reached through
// Scale_Desktop and Pitch_Notations instead, which is why SetUp initializes them for each test.
struct MemoryCommands : ::testing::Test {
    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;

    void SetUp() override {
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Scale_Callbacks::Register_All_Handlers();
        // A changing command for the tests: INPUT reads a pitch list into the current scale.
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Input", [](const Command_Registry::Handler_Arguments& a) {
            Scale_Desktop::Scale_From_Text(Scale_Desktop::Current_Scale(), a.Text(0), false);
        });
    }
    // A command may leave a question open or the stop key enabled. Both are process-wide, so they
    // are undone here; the enabling is counted, hence the loop down to zero.
    void TearDown() override {
        Scale_User_Command::Cancel_Prompt();
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
    // Runs the lines; returns the status line texts they showed, in order.
    std::vector<std::string> Run(const std::vector<std::string>& lines) {
        // The history grows over the whole test. Remembering its length here lets Run return only
        // the texts its own lines added, so an empty result means that these commands said
        // nothing.
        const size_t before = capture.Status_History().size();
        for (const std::string& line : lines) {
            capture.Advance(std::chrono::seconds(5));
            Scale_Callbacks::Execute_Command_String(line);
        }
        const auto& history = capture.Status_History();
        return std::vector<std::string>(history.begin() + static_cast<long>(before), history.end());
    }
    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
    static std::string Memory(int k) { return Show(Scale_Desktop::Slot(k)); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(MemoryCommands, UndoRingOverSeveralChanges) {
    EXPECT_TRUE(Run({"input 9/8,2/1", "input 5/4,2/1", "input 4/3,2/1"}).empty());
    EXPECT_EQ(Current(), "1/1 4/3 2/1");
    // Memory 31 holds the newest recorded scale and 32 the one before it: the third INPUT recorded
    // 5/4 in 31 and moved 9/8 on to 32.
    EXPECT_EQ(Memory(31), "1/1 5/4 2/1");
    EXPECT_EQ(Memory(32), "1/1 9/8 2/1");
    EXPECT_TRUE(Run({"undo"}).empty());
    EXPECT_EQ(Current(), "1/1 5/4 2/1");
    EXPECT_TRUE(Run({"undo 2"}).empty());
    EXPECT_EQ(Current(), "1/1 4/3 2/1");  // round the ring: 5/4, then 9/8, then back

    // Zero is a readable count that undoes nothing, so it gets the same text as an empty ring. The
    // next three are refused as parameters: 11 is more than the ten undo memories 31 to 40, -2
    // lies below the special value -1, and x is no number.
    EXPECT_EQ(Run({"undo 0"}), Lines{"Nothing to undo"});
    EXPECT_EQ(Run({"undo 11"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"undo -2"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"undo x"}), Lines{"Illegal parameter"});

    // UNDO -1 records the current scale; a change and UNDO come back to it.
    Run({"clear/all n", "input 3/2,2/1", "undo -1"});
    EXPECT_EQ(Memory(31), "1/1 3/2 2/1");
    EXPECT_EQ(Memory(32), "1/1");  // INPUT of an empty scale records nothing
    Run({"input 7/4,2/1", "undo"});
    EXPECT_EQ(Current(), "1/1 3/2 2/1");
}

TEST_F(MemoryCommands, NothingToUndo) {
    EXPECT_EQ(Run({"undo"}), Lines{"Nothing to undo"});
    // The message alone would not show that the command counts as failed, so the flag is checked
    // too.
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(MemoryCommands, PushAndPopOfScalesAndNotation) {
    // PUSH copies the current scale to memory 1 and leaves it current; the INPUT after it changes
    // only the current scale, so POP has something different to replace.
    Run({"input 9/8,2/1", "push", "input 5/4,2/1"});
    EXPECT_EQ(Memory(1), "1/1 9/8 2/1");
    EXPECT_EQ(Current(), "1/1 5/4 2/1");
    EXPECT_TRUE(Run({"pop"}).empty());
    EXPECT_EQ(Current(), "1/1 9/8 2/1");

    // The notation is set directly to E19, pushed, and changed to E31 before the pop, so E19 can
    // only come back from the stack.
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E19;
    Run({"push/notation"});
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E31;
    Run({"pop/notation"});
    EXPECT_EQ(Pitch_Notations::Current_Notation, Pitch_Notations::Notation_Code::E19);

    Run({"set tolerance 0.1", "push/tolerance", "set tolerance 0.4", "pop/tolerance"});
    // Exact equality is meant: POP hands back the stored number, with no arithmetic that could
    // round it.
    EXPECT_EQ(Scale_Desktop::Tolerance, 0.1);
    Run({"set frequency 440", "push/frequency", "set frequency -", "pop/frequency"});
    EXPECT_EQ(Scale_Desktop::Base_Frequency, 440.0);
}

TEST_F(MemoryCommands, PitchMemories) {
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(0)), "3/2");
    // Traced from the initial 3/2 in memory 0: memory 3 becomes 7/4, then memory 5 becomes 7/4,
    // and the swap leaves 7/4 in 0 and 3/2 in 3. PUSH/PITCH then moves each memory up by one, so
    // the 3/2 is found in 4 and the 7/4 of memory 5 in 6, while 0 keeps its value. A memory number
    // is taken with or without the dollar sign.
    Run({"copy/pitch 7/4 $3", "copy/pitch $3 5", "swap/pitch $0 3", "push/pitch"});
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(0)), "7/4");
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(4)), "3/2");
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(6)), "7/4");
    // The pitch memories run from 0 to 10, so 11 is the first number refused.
    EXPECT_EQ(Run({"copy/pitch 5/4 11"}), Lines{"Pitch memory does not exist"});
    EXPECT_EQ(Run({"copy/pitch x 1"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"swap/pitch $11 1"}), Lines{"Pitch memory does not exist"});
}

TEST_F(MemoryCommands, PitchReferencesInCommands) {
    // COPY 0 5 must come before the second INPUT, which replaces the current scale. Afterwards
    // memory 5 has seven degrees and the current scale four, so the references below can be told
    // to read one or the other.
    Run({"input 9/8,5/4,4/3,3/2,5/3,15/8,2/1", "copy 0 5", "input 6/5,3/2,7/4,2/1"});
    Run({"copy/pitch %3%5 1", "copy/pitch [7/5] 2", "copy/pitch %%2 3"});
    // Degree 3 of scale 5 is 4/3; degree 3 of the current scale would be 7/4.
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(1)), "4/3");
    // Square brackets give the nearest pitch of the current scale: 7/5 lies about 119 cents below
    // 3/2 but about 267 cents above 6/5.
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(2)), "3/2");
    EXPECT_EQ(Scale_Text::Image(Scale_Desktop::Pitch_Memory(3)), "5/4");
    // A missing scale inside a pitch reference makes the pitch unreadable, so the message is the
    // one for parameters and not "Scale does not exist".
    EXPECT_EQ(Run({"copy/pitch %3%99 1"}), Lines{"Illegal parameter"});
}

TEST_F(MemoryCommands, ClearCopySwap) {
    // Number 0 stands for the current scale. Memory 3 holds 9/8 and the current scale 5/4 when the
    // swap exchanges them.
    Run({"input 9/8,2/1", "copy 0 3", "input 5/4,2/1", "swap 3 0"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
    EXPECT_EQ(Memory(3), "1/1 5/4 2/1");
    Run({"clear 3"});
    EXPECT_EQ(Memory(3), "1/1");
    EXPECT_EQ(Run({"clear 41"}), Lines{"Scale does not exist"});
    EXPECT_EQ(Run({"clear x"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"copy 3 41"}), Lines{"Scale does not exist"});
    Run({"clear"});
    EXPECT_EQ(Current(), "1/1");
    EXPECT_EQ(Memory(31), "1/1 9/8 2/1");  // CLEAR recorded the scale it emptied
}

TEST_F(MemoryCommands, SetCommands) {
    std::string degrees;
    // Builds "100.0,200.0," and so on up to "1200.0"; the decimal point makes each entry a value
    // in cents instead of a ratio.
    for (int k = 1; k <= 12; ++k) degrees += (k > 1 ? "," : "") + std::to_string(100 * k) + ".0";
    EXPECT_TRUE(Run({"input " + degrees, "set frequency 440 9"}).empty());
    // The 440 Hertz belong to degree 9, which is 900 cents, so the base frequency is 440 /
    // 2^(9/12), about 261.6256.
    EXPECT_EQ(Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 13), " 261.6255653005986");
    EXPECT_EQ(Run({"set frequency 0"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"set frequency -3"}), Lines{"Illegal parameter"});

    EXPECT_TRUE(Run({"set exclude 1,10;16", "set calc_output none", "set diff_degree 2", "set first 1",
                     "set int_steps 3", "set step_unit 3/2", "set tolerance 1/4"})
                    .empty());
    EXPECT_EQ(Scale_Desktop::Excluded_Channels(), "1,10;16");
    EXPECT_EQ(Scale_Desktop::Calc_Output, Scale_Desktop::Calc_Output_Kind::None);
    EXPECT_EQ(Scale_Desktop::Diff_Degree, 2);
    EXPECT_EQ(Scale_Desktop::Show_First, 1);
    EXPECT_EQ(Scale_Desktop::Int_Steps, 3);
    EXPECT_EQ(Scale_Desktop::Tolerance, 0.25);
    // Every entry is a channel from 1 to 16, yet the list of nineteen is refused; the next check
    // shows that a refusal leaves the earlier list in place.
    EXPECT_EQ(Run({"set exclude 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1,2,3"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Scale_Desktop::Excluded_Channels(), "1,10;16");
    EXPECT_EQ(Run({"set exclude 17"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"set calc_output lots"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Run({"set pause maybe"}), Lines{"Illegal parameter"});
    EXPECT_TRUE(Run({"set pause off"}).empty());
}

TEST(MemoryConsole, ScriptOfMemoryCommands) {
    // An empty temporary home keeps the user's own files out of the run. It has to live until the
    // process has ended.
    const Temporary_Directory home;
    const Console_Process::Result r = Console_Process::Run({},
        "set onerror cont\n"
        "push\npop\npush/pitch\npop/pitch\npush/notation\npop/notation\npush/frequency\npop/frequency\n"
        "undo\n"
        "undo 0\n"
        "undo -1\n"
        "undo\n"  // the empty scale that UNDO -1 recorded is nothing to undo
        "clear 41\n"
        "copy 3 x\n"
        "copy/pitch 5/4 $11\n"
        "copy/pitch %3%99 1\n"
        "swap 1 2\nswap/pitch 0 1\nclear/all\nclear n\n"
        "set frequency 440 9\n"
        "set frequency 0\n"
        "set exclude 1,10;16\n"
        "set exclude 0\n"
        "set tolerance 0.25\nset step_unit 3/2\nset first 1\nset diff_degree 2\nset int_steps 3\n"
        "set calc_output all\n"
        "set pause off\n", home.Path().string());
    // Refused commands do not make the exit status nonzero, because SET ONERROR CONT lets the
    // script run on to its end.
    ASSERT_EQ(r.status, 0) << r.errors;
    // The messages stand in the order of the script. The first three come from UNDO, UNDO 0 and
    // the last UNDO; UNDO -1 between them says nothing.
    EXPECT_EQ(r.errors, "Type any command below here\n"
                        "Nothing to undo\n"
                        "Nothing to undo\n"
                        "Nothing to undo\n"
                        "Scale does not exist\n"
                        "Illegal parameter\n"
                        "Pitch memory does not exist\n"
                        "Illegal parameter\n"
                        "Illegal parameter\n"
                        "Illegal parameter\n");
    // Nothing but the banner reaches the output: the refusals go to the error stream and the
    // accepted commands are silent.
    EXPECT_EQ(r.output, Scale_Callbacks::Banner() + "\n");
}
