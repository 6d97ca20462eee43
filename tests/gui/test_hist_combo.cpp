// The history lists of the history combo boxes: their rules, their stored form in the settings,
// and the combo that shows them.
#include "gui/hist_combo.hpp"
#include "support/gui_session.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace {

using Hist_Combo_Pkg::History;

// The third argument picks where a new text goes: false puts it at the front, true puts it right
// before the empty row. That row comes with the first text added to an empty list and stays last
// whichever end is used.
TEST(History_Lists, DefaultsAddedInFrontComeOutReversedAboveTheEmptyRow) {
    History list;
    for (const char* text : {"A", "B", "C"}) Hist_Combo_Pkg::Add_If_Absent(text, list, false);
    EXPECT_EQ(list, (History{"C", "B", "A", ""}));
    Hist_Combo_Pkg::Add_If_Absent("B", list, false);  // already there: nothing changes
    EXPECT_EQ(list, (History{"C", "B", "A", ""}));

    History before_last;
    Hist_Combo_Pkg::Add_If_Absent("x", before_last, true);
    EXPECT_EQ(before_last, (History{"x", ""}));
    Hist_Combo_Pkg::Add_If_Absent("y", before_last, true);
    EXPECT_EQ(before_last, (History{"x", "y", ""}));
    // Texts are equal only byte for byte.
    Hist_Combo_Pkg::Add_If_Absent("X", before_last, true);
    // A trailing blank is enough to make a new item, so texts are neither trimmed nor folded to
    // one case before they are compared.
    Hist_Combo_Pkg::Add_If_Absent("x ", before_last, true);
    EXPECT_EQ(before_last, (History{"x", "y", "X", "x ", ""}));
}

TEST(History_Lists, InsertSortedKeepsByteOrderAndRefusesAProbedItemOfAnotherCase) {
    History list;
    // Unlike Add_If_Absent, sorted insertion into an empty list brings no empty row: the list
    // holds just the one item.
    Hist_Combo_Pkg::Insert_Sorted("m", list);
    EXPECT_EQ(list, History{"m"});
    // Capitals sort before small letters because bytes are compared: A is 65 and b is 98, so A
    // ends up first.
    for (const char* text : {"c", "x", "A", "p", "b"}) Hist_Combo_Pkg::Insert_Sorted(text, list);
    EXPECT_EQ(list, (History{"A", "b", "c", "m", "p", "x"}));
    Hist_Combo_Pkg::Insert_Sorted("C", list);  // the first probe meets c
    EXPECT_EQ(list, (History{"A", "b", "c", "m", "p", "x"}));
    // Only probed items are compared without case: M sorts before the small letters.
    Hist_Combo_Pkg::Insert_Sorted("M", list);
    // M is 77, between A (65) and b (98), so its place is found without a look at m, and both
    // spellings stay in the list.
    EXPECT_EQ(list, (History{"A", "M", "b", "c", "m", "p", "x"}));
    History abc{"ABC"};
    Hist_Combo_Pkg::Insert_Sorted("abc", abc);
    EXPECT_EQ(abc, History{"ABC"});
    // Clearing leaves a single empty row, not a list without items.
    Hist_Combo_Pkg::Clear_History(abc);
    EXPECT_EQ(abc, History{""});
}

class Stored_History : public ::testing::Test {
protected:
    Temporary_Directory home;
    void SetUp() override {
        // The order matters: the variable has to be set before the home is worked out, and the
        // settings are loaded from that home last. The final 1 lets setenv replace a value that
        // the environment already has.
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Orvel_Ini::Load();
    }
    void TearDown() override {
        // The same steps without the variable keep this test's settings from reaching later tests.
        // The directory itself is a member, so it outlives this call.
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Orvel_Ini::Load();
    }
};

TEST_F(Stored_History, LoadReadsNumbersZeroToNineteenSkippingGaps) {
    Orvel_Ini::Set_String("Freq_0", "440.0");
    // Number 1 is left out on purpose: loading goes on past the gap, so 415.0 becomes the second
    // item. Number 25 lies beyond 19 and is ignored.
    Orvel_Ini::Set_String("Freq_2", "415.0");
    Orvel_Ini::Set_String("Freq_25", "392.0");
    History list;
    Hist_Combo_Pkg::Load_History(list, "Freq_");
    EXPECT_EQ(list, (History{"440.0", "415.0", ""}));
}

TEST_F(Stored_History, SaveWritesItemsZeroToNineteenAndEmptiesEveryOtherNumberedKey) {
    History many;
    // With the empty row there are 26 items, f0 to f24 and "" at 25, so six of them lie past the
    // last stored number.
    for (int i = 0; i < 25; ++i) many.push_back("f" + std::to_string(i));
    many.emplace_back();
    Orvel_Ini::Set_String("Freq_30", "stale");
    Orvel_Ini::Set_String("Freq_x", "kept");  // not a numbered key of the prefix
    Hist_Combo_Pkg::Save_History(many, "Freq_");
    for (int n = 0; n < 20; ++n) EXPECT_EQ(Orvel_Ini::Get_String("Freq_" + std::to_string(n), ""), "f" + std::to_string(n));
    // Find_Key gives 0 for a key that does not exist. Saving creates no keys past 19, while an old
    // one such as Freq_30 stays as a key with an empty value.
    for (int n : {20, 24, 25}) EXPECT_EQ(Orvel_Ini::Find_Key("Freq_" + std::to_string(n)), 0) << n;
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_30", "none"), "");
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_x", ""), "kept");

    // A shorter list, with an empty item at 0: the numbers it does not fill come back empty.
    Hist_Combo_Pkg::Save_History(History{"", "a", "b", ""}, "Freq_");
    // The default "none" tells an emptied key from a missing one. Items keep their own index when
    // saved, so "a" is stored under 1, not moved up to 0.
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_0", "none"), "");
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_1", ""), "a");
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_2", ""), "b");
    EXPECT_EQ(Orvel_Ini::Get_String("Freq_3", "none"), "");
    History loaded;
    Hist_Combo_Pkg::Load_History(loaded, "Freq_");
    // Emptied keys count as gaps when loading, so the empty item at 0 is lost and "a" comes first.
    EXPECT_EQ(loaded, (History{"a", "b", ""}));

    Hist_Combo_Pkg::Truncate_Stored_History("Freq_");
    History after;
    Hist_Combo_Pkg::Load_History(after, "Freq_");
    // With nothing stored, loading does not even add the empty row.
    EXPECT_TRUE(after.empty());
}

using History_Combo = Gui_Session;

std::vector<std::string> Shown(Hist_Combo_Pkg::Hist_Combo_Record& combo) {
    std::vector<std::string> rows;
    for (const Gtk::TreeModel::Row& row : combo.get_model()->children()) {
        Glib::ustring text;
        // The text is read by column number, so column 0 of the combo's model must stay the shown
        // string.
        row.get_value(0, text);
        rows.push_back(text.raw());
    }
    return rows;
}

TEST_F(History_Combo, TheDropDownShowsTheListAndTheEntryKeepsItsText) {
    History list;
    Hist_Combo_Pkg::Hist_Combo_Record* combo = Hist_Combo_Pkg::Gtk_New(list);
    // The list is passed by reference and gets its empty row while the combo is made.
    EXPECT_EQ(list, History{""});
    EXPECT_EQ(Shown(*combo), std::vector<std::string>{""});
    EXPECT_EQ(combo->Entry().get_name(), "edit");
    EXPECT_TRUE(combo->Entry().get_activates_default());

    list = {"1", "2", ""};
    // The text 7 is in neither the old nor the new list, so it can survive only if replacing the
    // rows leaves the entry alone.
    combo->Entry().set_text("7");
    Hist_Combo_Pkg::Set_History(*combo, list);
    EXPECT_EQ(Shown(*combo), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(combo->Entry().get_text(), "7");

    // The entry's text goes to the front of the list and the rows are refreshed in the same call.
    Hist_Combo_Pkg::Remember_Entry(*combo, list);
    EXPECT_EQ(list, (History{"7", "1", "2", ""}));
    EXPECT_EQ(Shown(*combo).front(), "7");
    Hist_Combo_Pkg::Add_To_History("2", *combo, list);  // there already: the order stays
    EXPECT_EQ(list, (History{"7", "1", "2", ""}));

    Hist_Combo_Pkg::Reset_History(*combo, list);
    EXPECT_EQ(list, History{""});
    EXPECT_EQ(Shown(*combo), std::vector<std::string>{""});
}

}  // namespace
