// The generator field: its lists from the temperament catalogue, the pitch texts, Escape, and a
// chosen name filling the generator and the owner's period.
#include "analysis/lintemps.hpp"
#include "gui/fifth_entry.hpp"
#include "support/gui_session.hpp"

namespace {

// Reads a list model back as plain strings, three to a row, so that a whole list can be compared
// at once. raw() turns the Glib text into a std::string.
std::vector<std::vector<std::string>> Rows(const Glib::RefPtr<Gtk::ListStore>& list) {
    std::vector<std::vector<std::string>> rows;
    const Fifth_Entry_Pkg::Columns& columns = Fifth_Entry_Pkg::List_Columns();
    for (const Gtk::TreeModel::Row& row : list->children())
        rows.push_back({row.get_value(columns.first).raw(), row.get_value(columns.second).raw(),
                        row.get_value(columns.third).raw()});
    return rows;
}

// The catalogue and both lists outlast a single field. They are dropped before and after each
// test, so the next Gtk_New builds them from that test's own lintemp.par.
class Generator_Field : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        Lintemps::Reset();
        Fifth_Entry_Pkg::Forget_Lists();
    }
    void TearDown() override {
        Fifth_Entry_Pkg::Forget_Lists();
        Lintemps::Reset();
        Gui_Session::TearDown();
    }
};

TEST_F(Generator_Field, AnEmptyCatalogueLeavesTheSixFixedRows) {
    // The file has to be written before Gtk_New, which fills the lists. A line beginning with "!"
    // is a comment, so this catalogue is empty.
    home.Write("lintemp.par", "! no temperaments\n");
    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    using Row = std::vector<std::string>;
    EXPECT_EQ(Rows(Fifth_Entry_Pkg::Drop_Down_List()),
              (std::vector<Row>{{"", "", ""}, {"$0", "", ""}, {"%g", "%n", ""}, {"$0", "$1", "(from CALCULATE)"},
                                {"$2", "$3", "(from CALCULATE)"}, {"2^18/31", "2/1", "(example of ET step)"}}));
    EXPECT_TRUE(Rows(Fifth_Entry_Pkg::Completion_List()).empty());
    EXPECT_EQ(field.combo->get_name(), "list");
    EXPECT_EQ(Fifth_Entry_Pkg::Get_Entry(*field.combo).get_name(), "edit");
}

TEST_F(Generator_Field, TemperamentsFillBothListsAndANameWithACommaIsFoundUnderBoth) {
    home.Write("lintemp.par",
               "! generator, period, (name)\n"
               "696.57842846620  2/1  (Meantone, Quarter-comma)\n"
               "700.0 1200.0 (Twelve)\n"
               "81/80 2/1 (Comma steps)\n");
    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    const auto drop_down = Rows(Fifth_Entry_Pkg::Drop_Down_List());
    // Six fixed rows and three temperaments. The temperaments stand from index 3 on, after the
    // first three fixed rows, in the order of the file.
    ASSERT_EQ(drop_down.size(), 9u);
    // The generator loses its trailing zero on the way: 696.57842846620 becomes 696.5784284662.
    EXPECT_EQ(drop_down[3], (std::vector<std::string>{"696.5784284662", "2/1", "Meantone, Quarter-comma"}));
    EXPECT_EQ(drop_down[4], (std::vector<std::string>{"700.0", "1200.0", "Twelve"}));
    EXPECT_EQ(drop_down[5], (std::vector<std::string>{"81/80", "2/1", "Comma steps"}));
    // By name: Comma steps, Meantone (twice), Twelve.
    EXPECT_EQ(Rows(Fifth_Entry_Pkg::Completion_List()),
              (std::vector<std::vector<std::string>>{{"Comma steps", "81/80", "2/1"},
                                                     {"Meantone", "696.5784284662", "2/1"},
                                                     {"Quarter-comma", "696.5784284662", "2/1"},
                                                     {"Twelve", "700.0", "1200.0"}}));

    // Either name writes the same generator into the field and period into the owner's field.
    Gtk::Entry period;
    bool evaluated = false;
    // The owner hands in its own period entry by pointer; the field writes the chosen period there
    // and then calls After_Match.
    field.combo->Period_Entry = &period;
    field.combo->After_Match = [&] { evaluated = true; };
    const Gtk::TreeModel::Children completions = Fifth_Entry_Pkg::Completion_List()->children();
    // Rows 1 and 2 are Meantone and Quarter-comma, the two halves of one name. Both entries are
    // emptied each time, so text from the first round cannot pass for the second.
    for (int i : {1, 2}) {
        Fifth_Entry_Pkg::Get_Entry(*field.combo).set_text("");
        period.set_text("");
        auto row = completions.begin();
        std::advance(row, i);
        EXPECT_TRUE(Fifth_Entry_Pkg::On_Match_Selected(*field.combo, row));
        EXPECT_EQ(Fifth_Entry_Pkg::Get_Entry(*field.combo).get_text(), "696.5784284662");
        EXPECT_EQ(period.get_text(), "2/1");
    }
    EXPECT_TRUE(evaluated);
    EXPECT_TRUE(Fifth_Entry_Pkg::Get_Entry(*field.combo).get_completion()->get_inline_completion());

    // A second field shares the lists as they were built.
    home.Write("lintemp.par", "");
    // Same model although the file is now empty: the lists are built once and kept until
    // Forget_Lists.
    EXPECT_EQ(Fifth_Entry_Pkg::Gtk_New().combo->get_model(), field.combo->get_model());
}

TEST_F(Generator_Field, ARowChosenFromTheListGivesItsPeriodAndTypingGivesTheMark) {
    home.Write("lintemp.par", "700.0 1200.0 (Twelve)\n");
    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    // Index 3 is the first temperament, after three fixed rows.
    field.combo->set_active(3);
    EXPECT_EQ(Fifth_Entry_Pkg::Get_Entry(*field.combo).get_text(), "700.0");
    EXPECT_EQ(Fifth_Entry_Pkg::Selected_Value(*field.combo), "1200.0");
    // The typed text no longer belongs to the chosen row, so its period may not be given out; "<>"
    // takes its place.
    Fifth_Entry_Pkg::Get_Entry(*field.combo).set_text("701.0");
    EXPECT_EQ(Fifth_Entry_Pkg::Selected_Value(*field.combo), "<>");
}

TEST_F(Generator_Field, EscapeEmptiesTheEntryAndIsConsumed) {
    home.Write("lintemp.par", "");
    Gtk::Window window;
    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    window.add(*field.combo);
    // The field sits in a shown window, and events are pumped before the key is pressed.
    window.show_all();
    Gui_Test::Pump();
    Gtk::Entry& entry = Fifth_Entry_Pkg::Get_Entry(*field.combo);
    entry.set_text("3/2");
    // True means the key was handled by the field. The window is still visible afterwards, so
    // Escape has only emptied the entry.
    EXPECT_TRUE(Gui_Test::Press_Key(entry, GDK_KEY_Escape));
    EXPECT_EQ(entry.get_text(), "");
    EXPECT_TRUE(window.get_visible());
}

// A plain TEST, since Pitch_Text needs neither a window nor the catalogue.
TEST(Generator_Text, PitchesShowElevenDecimalsWithoutTrailingZerosAndRatiosWhole) {
    // 700 / 1200 of an octave is 700 cents. One zero stays after the point, which tells a value in
    // cents from a whole number.
    EXPECT_EQ(Fifth_Entry_Pkg::Pitch_Text(Pitches::From_Octaves(700.0 / 1200.0)), "700.0");
    EXPECT_EQ(Fifth_Entry_Pkg::Pitch_Text(Pitches::Value("696.57842846620")), "696.5784284662");
    EXPECT_EQ(Fifth_Entry_Pkg::Pitch_Text(Pitches::From_Fraction(81, 80)), "81/80");
    // An octave keeps its denominator and is not shortened to "2".
    EXPECT_EQ(Fifth_Entry_Pkg::Pitch_Text(Pitches::From_Fraction(2, 1)), "2/1");
}

}  // namespace
