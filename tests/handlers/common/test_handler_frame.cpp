// The pieces every handler shares: the pitch-list reader, the output procedure with its
// cancellation, withheld codes, and the host's directory search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/os_command.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "interpreter/command_registry.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

// Parsed reads into the shared scale s and returns its text. When the reader throws, Show is not
// reached, so a test looks at s itself to see what a failed call left.
struct HandlerFrame : Command_Session {
    Scale_Bounded::Scale s{20};
    std::string Parsed(const std::string& text) {
        Scale_Callbacks::Parse_Pitch_List(s, text);
        return Show(s);
    }
};

}  // namespace

TEST_F(HandlerFrame, PitchListsWithAndWithoutABase) {
    EXPECT_EQ(Parsed("9/8 5/4 4/3 3/2 2/1"), "1/1 9/8 5/4 4/3 3/2 2/1");
    // Colons make the first number the base: 5/4, 6/4 and 8/4. The same numbers with blanks are
    // pitches in their own right, above an implied 1/1.
    EXPECT_EQ(Parsed("4:5:6:8"), "1/1 5/4 3/2 2/1");
    EXPECT_EQ(Parsed("4 5 6 8"), "1/1 4/1 5/1 6/1 8/1");
    EXPECT_EQ(Parsed("3/2,  5/4\t2/1"), "1/1 3/2 5/4 2/1") << "read in the order written, not sorted";
    EXPECT_EQ(Parsed(""), "1/1");
    // The vector holds exponents of 2 and 3: 3 / 2 = 3/2.
    EXPECT_EQ(Parsed("|-1 1>, 5/4"), "1/1 3/2 5/4") << "a blank inside a vector does not split it";
}

// The steps are taken in reverse order: 4:5:6 rises by 5/4 and then 6/5, so the result rises by
// 6/5 and then 5/4, ending on the same 3/2.
TEST_F(HandlerFrame, PitchListsInParenthesesAreTurnedUpsideDown) {
    EXPECT_EQ(Parsed("(4:5:6)"), "1/1 6/5 3/2");
    EXPECT_EQ(Parsed("(5/4 3/2)"), "1/1 6/5 3/2");
}

TEST_F(HandlerFrame, BadPitchListsKeepTheOldScale) {
    Parsed("3/2 2/1");
    EXPECT_THROW(Parsed("(3/2 2/1"), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parsed("3/2 2/1)"), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parsed(")3/2 (2/1"), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parsed("2 (3 4)"), Scale_Desktop::PARAMETER_ERROR) << "three counted, two inside";
    EXPECT_THROW(Parsed("3/2 what"), Scale_Desktop::PARAMETER_ERROR);
    // Room for two pitches and a list of three. This scale is separate, so the last check on s
    // covers only the failures above.
    Scale_Bounded::Scale small(2);
    EXPECT_THROW(Scale_Callbacks::Parse_Pitch_List(small, "9/8 5/4 2/1"), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");
}

TEST_F(HandlerFrame, PitchListReferencesReadThePitchMemories) {
    // Nothing is stored here first: the test relies on pitch memory 0 already holding 3/2.
    EXPECT_EQ(Parsed("$0 2/1"), "1/1 3/2 2/1");
}

TEST_F(HandlerFrame, TheOutputProcedureEndsReportsOnCancellation) {
    Scale_Win_Interface::Begin_Output(false);
    // True tells the caller to go on, also after an empty line; false tells it to end its report.
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("one"));
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line(""));
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_FALSE(Scale_Callbacks::Put_Output_Line("two"));
    Control_C::Disable();
    EXPECT_EQ(capture.Output(), "one\n\ntwo\n") << "the line is written before the check";
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    Scale_Win_Interface::End_Output();
}

TEST_F(HandlerFrame, WithheldCodesOfARegisteredRoutineAreNotAvailable) {
    Command_Registry::Scoped_Registry scope;
    // The handler is registered by routine name, yet Withhold takes a single code: SAVE stays
    // available while SAVE_EXCEL does not. SET_NAME, for which no handler is registered here,
    // cannot be withheld.
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Save", [](const auto&) {});
    Command_Registry::Withhold(Command_Codes::Command_Code::SAVE_EXCEL);
    EXPECT_TRUE(Command_Registry::Is_Available(Command_Codes::Command_Code::SAVE));
    EXPECT_FALSE(Command_Registry::Is_Available(Command_Codes::Command_Code::SAVE_EXCEL));
    EXPECT_THROW(Command_Registry::Withhold(Command_Codes::Command_Code::SET_NAME), Command_Registry::Registration_Error);
}

TEST_F(HandlerFrame, DirectorySearchSkipsHiddenEntriesAndGoesByName) {
    // Written out of name order, so that the sorted result must come from the search.
    work.Write("b.orv", "");
    work.Write("a.orv", "");
    work.Write(".hidden.orv", "");
    work.Write("c.txt", "");
    std::vector<std::string> found;
    Os_Command::Search_Files(work.File("*.orv"), [&](const std::string& name) {
        found.push_back(name);
        return true;
    });
    EXPECT_EQ(found, (std::vector<std::string>{work.File("a.orv"), work.File("b.orv")}));
    found.clear();
    // A bare pattern searches the current directory and gives bare names, where the pattern with a
    // path gave full ones. Returning false at the first name leaves b.orv and c.txt unvisited.
    Os_Command::Search_Files("*", [&](const std::string& name) {
        found.push_back(name);
        return false;
    });
    EXPECT_EQ(found, std::vector<std::string>{"a.orv"}) << "the walk stops when the action says so";
    EXPECT_TRUE(Os_Command::Is_Directory(work.Path().string()));
    EXPECT_FALSE(Os_Command::Is_Directory(work.File("a.orv")));
}
