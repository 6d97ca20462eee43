// The refresh of the open windows after a command: the table's order whatever the order of
// registration, the flags each step clears, the conditions of Full, "Auto reload" and the relay,
// and the flags left set when a routine throws.
#include "gui/edit_settings.hpp"
#include "support/gui_session.hpp"

namespace {

class Refresh : public Gui_Session {
protected:
    // Registers a fake update routine for every name of the table, latest first, each writing its
    // name (and its two arguments when they are not both false) into Calls.
    void Register_All() {
        std::vector<std::string> names = Globals::Update_Routine_Names();
        std::reverse(names.begin(), names.end());
        for (const std::string& name : names) {
            if (name.rfind("Scale_Sound.", 0) == 0 || name.rfind("Not_Entry_Pkg.", 0) == 0) continue;
            Globals::Register_Update_Routine(name, [this, name](bool a, bool b) {
                calls.push_back(a || b ? name + "(" + (a ? "T" : "F") + (b ? "T" : "F") + ")" : name);
            });
        }
    }
    // The routines of the table between First and Last (both included) that windows register.
    static std::vector<std::string> Window_Routines(const std::string& first, const std::string& last) {
        std::vector<std::string> names = Globals::Update_Routine_Names();
        std::vector<std::string> part;
        bool inside = false;
        for (const std::string& name : names) {
            if (name == first) inside = true;
            if (inside && name.rfind("Scale_Sound.", 0) != 0 && name.rfind("Not_Entry_Pkg.", 0) != 0) part.push_back(name);
            if (inside && name == last) break;
        }
        return part;
    }
    static bool All_Flags_Clear() {
        using namespace Globals;
        return !Scale_Changed && !Mapping_Changed && !Frequency_Changed && !Channels_Changed && !Directory_Changed &&
               !Notation_Changed;
    }
    std::vector<std::string> calls;
};

TEST_F(Refresh, ACommandChangingScaleAndNotationRunsTheThreeGroupsInTableOrderAndClearsBoth) {
    Register_All();
    Main_Window_Pkg::Notation_Field(Window()).get_entry()->set_text("");
    Globals::Notation_Changed = true;  // as a display setting changed by the same command
    Type("equaltemp 5");
    ASSERT_EQ(lines.back(), "equaltemp 5");
    std::vector<std::string> expected = Window_Routines("Seven_Dialog_Pkg.Callbacks.Update", "Triad_Dialog_Pkg.Callbacks.Update");
    expected[0] = "Seven_Dialog_Pkg.Callbacks.Update(TT)";  // not F, and the scale changed
    for (const std::string& name :
         Window_Routines("Relay_Dialog_Pkg.Callbacks.Apply_Auto_Mapping", "Uncycle_Dialog_Pkg.Callbacks.Update")) {
        if (name == "Edit2_Dialog_Pkg.Callbacks.Update") continue;  // "Auto reload" is off
        expected.push_back(name);
    }
    for (const std::string& name :
         Window_Routines("Approx_Ins_Dialog_Pkg.Callbacks.Update", "Shifts_Dialog_Pkg.Callbacks.Update"))
        expected.push_back(name);
    for (std::string& name : expected) {
        if (name == "Lat_Play_Dialog_Pkg.Callbacks.Update" || name == "Mos_Dialog_Pkg.Callbacks.Update") name += "(TF)";
    }
    // Circle's routine runs in both groups, with the notation flag as its second argument.
    *std::find(expected.begin(), expected.end(), "Circle_Dialog_Pkg.Callbacks.Update") = "Circle_Dialog_Pkg.Callbacks.Update";
    *std::find(expected.rbegin(), expected.rend(), "Circle_Dialog_Pkg.Callbacks.Update") =
        "Circle_Dialog_Pkg.Callbacks.Update(FT)";
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(calls.size(), 22u + 20u + 11u);
    EXPECT_TRUE(All_Flags_Clear());
    // The notation combo shows the current system (the program's own step of the notation group).
    EXPECT_FALSE(Window().Notation_Combo->get_entry_text().empty());
}

TEST_F(Refresh, AFrequencyChangeAloneRunsOnlyItsStepAndTheOptionsOnlyOnTheCommandRoad) {
    Register_All();
    Globals::Frequency_Changed = true;
    Globals::Refresh_Open_Dialogs(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"Beats_Dialog_Pkg.Callbacks.Update_Beat_Unit",
                                               "Seven_Dialog_Pkg.Callbacks.Redraw_Keyboard"}));
    EXPECT_TRUE(All_Flags_Clear());
    calls.clear();
    Globals::Frequency_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(calls.back(), "Option_Dialog_Pkg.Callbacks.Update_Frequency");
    EXPECT_EQ(calls.size(), 3u);
    // With the frequency changed too, the keyboard of the scale-or-notation group is not redrawn.
    calls.clear();
    Globals::Frequency_Changed = Globals::Scale_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(calls.at(3), "Seven_Dialog_Pkg.Callbacks.Update(FT)");
}

TEST_F(Refresh, TheScaleEditorReloadsOnlyWithAutoReloadOnTheCommandRoad) {
    Register_All();
    auto editor_updated = [&](bool full) {
        calls.clear();
        Globals::Scale_Changed = true;
        Globals::Refresh_Open_Dialogs(full);
        return std::find(calls.begin(), calls.end(), "Edit2_Dialog_Pkg.Callbacks.Update") != calls.end();
    };
    EXPECT_FALSE(editor_updated(true));
    Edit2_Dialog_Pkg::Callbacks::Settings.Edit_Autoreload = true;  // the editor's "Auto reload"
    EXPECT_TRUE(editor_updated(true));
    EXPECT_FALSE(editor_updated(false));
    Edit2_Dialog_Pkg::Callbacks::Settings.Edit_Autoreload = false;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Stretch_Dialog_Pkg.Callbacks.Update"), calls.end());
}

TEST_F(Refresh, AMappingChangeWhileRelayingRebuildsTheKeyTablesBeforeTheMappingWindow) {
    Register_All();
    Globals::Mapping_Changed = true;
    Globals::Apply_Mapping_Change();
    EXPECT_EQ(calls, (std::vector<std::string>{"Mapping_Dialog_Pkg.Callbacks.Update", "Option_Dialog_Pkg.Callbacks.Update"}));
    calls.clear();
    Globals::Set_Relay_Running_Query([] { return true; });
    Globals::Mapping_Changed = true;
    Globals::Apply_Mapping_Change();
    EXPECT_EQ(calls, (std::vector<std::string>{"Relay_Dialog_Pkg.Callbacks.Build_Key_Tables",
                                               "Mapping_Dialog_Pkg.Callbacks.Update", "Option_Dialog_Pkg.Callbacks.Update"}));
    EXPECT_TRUE(All_Flags_Clear());
    calls.clear();
    Globals::Apply_Mapping_Change();  // no flag: nothing
    EXPECT_TRUE(calls.empty());
}

TEST_F(Refresh, DirectoryChannelsAndSoundStepsRunTheirWindows) {
    Register_All();
    Globals::Directory_Changed = Globals::Channels_Changed = true;
    Globals::Apply_Channel_And_Directory_Change();
    EXPECT_EQ(calls, (std::vector<std::string>{"Compare_Dialog_Pkg.Callbacks.Update", "Dir_Dialog_Pkg.Callbacks.Update",
                                               "Find_Pitch_Dialog_Pkg.Callbacks.Update", "Option_Dialog_Pkg.Callbacks.Update",
                                               "Sound_Dialog_Pkg.Callbacks.Update", "Option_Dialog_Pkg.Callbacks.Update"}));
    EXPECT_TRUE(All_Flags_Clear());
    calls.clear();
    Globals::Refresh_Sound_Dialogs();
    EXPECT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls.front(), "Chord_Play_Dialog_Pkg.Callbacks.Update_Instrument");
    EXPECT_EQ(calls.back(), "Vector_Dialog_Pkg.Callbacks.Update_Instrument");
}

TEST_F(Refresh, ARoutineThatThrowsLeavesTheLaterFlagsSetForTheNextRefresh) {
    Register_All();
    bool fail = true;
    Globals::Register_Update_Routine("Beats_Dialog_Pkg.Callbacks.Update", [&](bool, bool) {
        if (fail) throw std::runtime_error("window broke");
    });
    Globals::Frequency_Changed = Globals::Scale_Changed = Globals::Notation_Changed = true;
    EXPECT_THROW(Globals::Refresh_Open_Dialogs(true), std::runtime_error);
    EXPECT_FALSE(Globals::Frequency_Changed);
    EXPECT_TRUE(Globals::Scale_Changed);
    EXPECT_TRUE(Globals::Notation_Changed);
    fail = false;
    calls.clear();
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_TRUE(All_Flags_Clear());
    EXPECT_EQ(calls.back(), "Shifts_Dialog_Pkg.Callbacks.Update");
}

TEST_F(Refresh, OnlyTheTablesWindowRoutinesCanBeRegisteredAndNoneOpenCostsNothing) {
    EXPECT_THROW(Globals::Register_Update_Routine("Nobody_Dialog_Pkg.Callbacks.Update", [](bool, bool) {}),
                 Globals::Unknown_Update_Routine);
    EXPECT_THROW(Globals::Register_Update_Routine("Scale_Sound.Retune_Sounding_Notes", [](bool, bool) {}),
                 Globals::Unknown_Update_Routine);
    // With no window registered every flag is still handled.
    Globals::Scale_Changed = Globals::Notation_Changed = Globals::Frequency_Changed = Globals::Mapping_Changed = true;
    Globals::Channels_Changed = Globals::Directory_Changed = true;
    Globals::Apply_Mapping_Change();
    Globals::Refresh_Open_Dialogs(true);
    Globals::Apply_Channel_And_Directory_Change();
    EXPECT_TRUE(All_Flags_Clear());
    // A removed routine is no longer called.
    Register_All();
    Globals::Register_Update_Routine("Stretch_Dialog_Pkg.Callbacks.Update", {});
    Globals::Scale_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "Stretch_Dialog_Pkg.Callbacks.Update"), calls.end());
}

}  // namespace
