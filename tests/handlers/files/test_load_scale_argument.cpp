// The scale named by a command parameter: a memory, a file of the working directory, a file of
// the home directory, or nothing at all.
#include <gtest/gtest.h>

#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"
#include "support/cmdfile_fixture.hpp"
#include "support/scale_text.hpp"

using Scale_Text::Make;
using Scale_Text::Show;

namespace {

class LoadScaleArgumentTest : public cmdfile_test::CommandFileTest {
protected:
    void SetUp() override {
        CommandFileTest::SetUp();
        Scale_Desktop::Initialize();
    }
    Scale_Bounded::Scale target{1200};
};

}  // namespace

TEST_F(LoadScaleArgumentTest, AMemoryNumberGivesACopyOfTheMemory) {
    Scale_Bounded::Copy(Make("9/8 2/1"), Scale_Desktop::Slot(3));
    Scale_Desktop::Set_Description(3, "memory three");
    Scale_Callbacks::Load_Scale_Argument("3", target, true);
    Scale_Win_Interface::End_Output();
    EXPECT_EQ(Show(target), "1/1 9/8 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(-1), "memory three");
    EXPECT_EQ(capture.Output(), "|\n");  // the unit is open, nothing written
    EXPECT_THROW(Scale_Callbacks::Load_Scale_Argument("999", target, false), Scale_Desktop::SCALE_NO_ERROR);
}

TEST_F(LoadScaleArgumentTest, AFileComesFromTheWorkingDirectoryOrElseTheHomeDirectory) {
    Scale_Bounded::Save(Make("5/4 2/1"), work_.File("here.orv"), "from here");
    Scale_Bounded::Save(Make("4/3 2/1"), home_.File("there.orv"), "from home");
    Scale_Callbacks::Load_Scale_Argument("\"here", target, true);
    Scale_Win_Interface::End_Output();
    EXPECT_EQ(Show(target), "1/1 5/4 2/1");
    EXPECT_EQ(capture.Output(), "|\nfrom here\n");
    Scale_Callbacks::Load_Scale_Argument("there.orv", target, false);
    EXPECT_EQ(Show(target), "1/1 4/3 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(-1), "from home");

    EXPECT_THROW(Scale_Callbacks::Load_Scale_Argument("nowhere", target, false), Scale_Callbacks::Error_Was_Handled);
    EXPECT_EQ(capture.Status(), "Scale file not found: nowhere");
    EXPECT_EQ(Show(target), "1/1 4/3 2/1");
}

// The lent work scale: the same storage for one holder after another, a scale of its own for a
// holder inside another, always of the current capacity; a memory loaded into a scale lent again
// reads as in a fresh scale, whatever the scale held before.
TEST_F(LoadScaleArgumentTest, AWorkScaleIsLentAgainToTheNextHolderAndNestedHoldersGetTheirOwn) {
    const Scale_Bounded::Scale* first = nullptr;
    {
        Scale_Callbacks::Lent_Work_Scale work;
        first = &*work;
        EXPECT_EQ((*work).Max(), Scale_Desktop::Max_Scale_Size());
        Scale_Bounded::Copy(Make("9/8 5/4 4/3 3/2 2/1"), *work);
        Scale_Callbacks::Lent_Work_Scale inner;
        EXPECT_NE(&*inner, &*work);
        EXPECT_EQ((*inner).Max(), Scale_Desktop::Max_Scale_Size());
        EXPECT_EQ(Show(*inner), "1/1");
        Scale_Bounded::Copy(Make("3/2"), *inner);
        EXPECT_EQ(Show(*work), "1/1 9/8 5/4 4/3 3/2 2/1");
    }
    Scale_Bounded::Copy(Make("6/5 2/1"), Scale_Desktop::Slot(2));
    for (const char* memory : {"2", "2"}) {
        Scale_Callbacks::Lent_Work_Scale work;
        EXPECT_EQ(&*work, first);
        Scale_Callbacks::Load_Scale_Argument(memory, *work, false);
        Scale_Bounded::Scale fresh(Scale_Desktop::Max_Scale_Size());
        Scale_Callbacks::Load_Scale_Argument(memory, fresh, false);
        EXPECT_EQ(Show(*work), Show(fresh));
        EXPECT_EQ((*work).Count(), fresh.Count());
        EXPECT_EQ((*work).Shift(), fresh.Shift());
    }
}
