// The accidental tables of the systems spelled by nominals and accidentals.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

using namespace Pitch_Notations;
using namespace Pitch_Notations::Detail;
using enum Pitch_Notations::Notation_Code;

namespace {

// The Sagittal mirror: the sharp symbols of the shipped JI files become their flat symbols, the
// exchange is its own inverse, "x" and the tilde follow their own rules, and a result longer than
// 16 characters is refused.
TEST(Mirror_Accidental, GivesTheFlatSymbolOfEverySharpOne) {
    // The tilde depends on what follows it: alone or before ")" it becomes z, but before a bar it
    // stays and only the bar is exchanged. Characters without a partner, as in "Q7 ", pass
    // unchanged.
    const struct {
        const char* From;
        const char* To;
    } Cases[] = {
        {"|(", "!("},   {"/|", "\\!"},   {"|)", "!)"},   {"|\\", "!/"},  {"(|", "(!"},   {"//|", "\\\\!"},
        {"/|)", "\\!)"}, {"/|\\", "\\!/"}, {"(|)", "(!)"}, {"(|\\", "(!/"}, {"#", "b"},     {"r", "c"},
        {"@", "o"},     {"x", "bb"},     {"x#", "bbb"},  {"z", "~"},     {"~", "z"},     {"~|", "~!"},
        {"~)", "z)"},   {"\"", ";"},     {"{=}", "}_{"}, {"\xA1\xAB", "\xA6\xBB"},       {"\xDF", "\xFE"},
        {"Q7 ", "Q7 "}, {"", ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(Mirror_Accidental(C.From), C.To) << '"' << C.From << '"';
    // Every exchanged character comes back (x, z and ~ excepted).
    for (int C = 1; C < 256; ++C) {
        const char Ch = static_cast<char>(C);
        if (Ch == 'x' || Ch == 'z' || Ch == '~') continue;
        const std::string One(1, Ch);
        EXPECT_EQ(Mirror_Accidental(Mirror_Accidental(One)), One) << C;
    }
    // Each x grows to two flats, so eight of them just fill the 16 characters; one more sharp
    // makes 17.
    EXPECT_EQ(Mirror_Accidental("xxxxxxxx"), std::string(16, 'b'));
    EXPECT_THROW(Mirror_Accidental("xxxxxxxx#"), CONSTRAINT_ERROR);
    EXPECT_THROW(Mirror_Accidental(std::string(17, '|')), CONSTRAINT_ERROR);
}

// Initialize runs before each test that reads tables. The mirror and inversion tests need no such
// state and do without the fixture.
class Accidental_Tables : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
};

// The result keeps the width of its input. The double sharp therefore uses the blank after it, "x
// " to "bb", and a lone "x" has room for one flat only. The bar is not restored by a second
// inversion, since ";" stays ";".
TEST(Invert_Accidental, ReversesEverySymbolPair) {
    const struct {
        const char* From;
        const char* To;
    } Cases[] = {
        {"#", "b"},     {"x", "b"},     {"x ", "bb"},    {"bb", "x "},   {"b", "#"},      {"#\\", "b/"},
        {"-)", "(-"},   {"(-", "-)"},   {")^", "(v"},    {"#)^", "b(v"}, {"|", ";"},      {";", ";"},
        {"7L", "L7"},   {"<>", "><"},   {"[]", "]["},    {"$s", "s$"},   {"#\\\\<", "b//>"},
        {"x/ ", "bb\\"}, {"#|)", "b;("}, {"", ""},        {"  ", "  "},   {"#-)", "b(-"},
    };
    for (const auto& C : Cases) EXPECT_EQ(Invert_Accidental(C.From), C.To) << '"' << C.From << '"';
}

TEST_F(Accidental_Tables, EverySystemOfTheFamilyHasATable) {
    int Systems = 0;
    for (int N = 0; N < Code_Count; ++N) {
        const Notation_Code Code = Code_At(N);
        const Spelling_Variant Variant = Spelling_Variant_Of(Code);
        if (Variant == Spelling_Variant::None) {
            EXPECT_THROW(Accidental_Table_Of(Code), CONSTRAINT_ERROR);
            continue;
        }
        ++Systems;
        const Accidental_Table& Table = Accidental_Table_Of(Code);
        EXPECT_EQ(Table.Width, Accidental_Width(Variant)) << Code_Text(Code);
        // Entries run from First to Last inclusive, so E19 with -2 to 2 has five. Entry takes the
        // alteration, not the position in the vector: its Entry(0) is the third string.
        ASSERT_EQ(static_cast<int>(Table.Entries.size()), Table.Last - Table.First + 1) << Code_Text(Code);
        for (const std::string& Entry : Table.Entries)
            EXPECT_EQ(static_cast<int>(Entry.size()), Table.Width) << Code_Text(Code) << " [" << Entry << "]";
        EXPECT_EQ(Table.Entry(0), std::string(static_cast<size_t>(Table.Width), ' ')) << Code_Text(Code);
    }
    // Together 498 systems have a table; for the other codes the request must throw.
    EXPECT_EQ(Systems, 62 + 163 + 203 + 66 + 2 + 2);
    EXPECT_EQ(Spelling_Variant_Of(E12), Spelling_Variant::None);
    EXPECT_EQ(Spelling_Variant_Of(EL171), Spelling_Variant::Nine_Letter_Four);
    EXPECT_EQ(Spelling_Variant_Of(EL99), Spelling_Variant::Nine_Letter_Two);
    EXPECT_EQ(Spelling_Variant_Of(E53), Spelling_Variant::Three_Character);
}

// Returns copies of the strings, so a list taken earlier still shows the old state if the table
// should change afterwards.
std::vector<std::string> Entries_Of(Notation_Code Code) {
    std::vector<std::string> R;
    for (const std::string& E : Accidental_Table_Of(Code).Entries) R.push_back(E);
    return R;
}

TEST_F(Accidental_Tables, ListedTables) {
    EXPECT_EQ(Entries_Of(E19), (std::vector<std::string>{"bb", "b ", "  ", "# ", "x "}));
    EXPECT_EQ(Accidental_Table_Of(E19).First, -2);
    // The index is the number of steps raised: in E31 the sharp is 2 steps and the double sharp 4,
    // with the bar adding one step between them.
    EXPECT_EQ(Entries_Of(E31), (std::vector<std::string>{"  ", "| ", "# ", "#|", "x "}));
    EXPECT_EQ(Entries_Of(E53), (std::vector<std::string>{"   ", "/  ", ")  ", ")/ ", "#\\ ", "#  ", "#/ ", "#) ", "#)/"}));
    EXPECT_EQ(Entries_Of(E7), (std::vector<std::string>{"  "}));
    EXPECT_EQ(Entries_Of(EL171), Entries_Of(E171));
    EXPECT_EQ(Entries_Of(EL441), Entries_Of(E441));
    const Accidental_Table& E206 = Accidental_Table_Of(E206A);
    EXPECT_EQ(E206.Last, 33);
    EXPECT_EQ(E206.Entry(3), "/>  ");
    EXPECT_EQ(E206.Entry(11), "#\\\\<");
    EXPECT_EQ(E206.Entry(26), "#)/ ");
    EXPECT_EQ(E206.Entry(33), "x>  ");
    EXPECT_THROW(E206.Entry(34), CONSTRAINT_ERROR);
    // This table begins at 0, so a negative index is refused here; lowered notes are spelled
    // through Accidental_Text instead.
    EXPECT_THROW(E206.Entry(-1), CONSTRAINT_ERROR);
}

TEST_F(Accidental_Tables, DownwardAlterationsAreInversions) {
    const Accidental_Table& T97 = Accidental_Table_Of(E97);
    EXPECT_EQ(Accidental_Text(6, T97), "// ");
    EXPECT_EQ(Accidental_Text(-6, T97), "\\\\ ");
    EXPECT_EQ(Accidental_Text(-11, T97), "b  ");
    // The inversion of the entry for 16 steps up: "#)^" turns into "b(v", as in the inversion
    // test.
    EXPECT_EQ(Accidental_Text(-16, T97), "b(v");
    const Accidental_Table& T19 = Accidental_Table_Of(E19);
    EXPECT_EQ(Accidental_Text(-2, T19), "bb");
    EXPECT_THROW(Accidental_Text(-3, T19), CONSTRAINT_ERROR);
}

// The larger tables that are laid out by the plan: entries up to half the sharp, the sharp
// lowered, the sharp, the sharp raised, the double sharp raised.
TEST_F(Accidental_Tables, PlannedTablesFollowThePlan) {
    const struct {
        Notation_Code Code;
        int Sharp;
    } Cases[] = {
        {E78, 0},   {E88, 0},   {L111, 0},  {R144, 0},    {E230, 0},   {E253, 0},   {E441, 0},
        {E494, 0},  {E217, 0},  {E400, 0},  {E309AB, 23}, {E330B, 30}, {E381A, 31}, {E412A, 32},
        {E366B, 0}, {E160AB, 0}, {E273A, 0},
    };
    for (const auto& C : Cases) {
        const Accidental_Table& T = Accidental_Table_Of(C.Code);
        // A zero in the Sharp column means that the size of the sharp is read from the system's
        // pair property.
        const int A = C.Sharp ? C.Sharp : System_Pair_Property(C.Code).first;
        // Halved downwards: with a sharp of 23 steps M is 11, so 1 to 11 have signs of their own,
        // 12 to 22 are the lowered sharp, 24 to 34 the raised sharp, 35 to 45 merely begin with
        // "#", and 46 is "x", as far as the table reaches.
        const int M = A / 2;
        const std::string Name(Code_Text(C.Code));
        // For an entry of blanks the search gives npos, and npos + 1 wraps to 0, so the result is
        // empty.
        auto Trim = [](std::string S) { return S.substr(0, S.find_last_not_of(' ') + 1); };
        EXPECT_EQ(T.First, 0) << Name;
        EXPECT_EQ(T.Last, Whole_Tone_Steps(C.Code).first - 1) << Name;
        EXPECT_EQ(Trim(T.Entry(A)), "#") << Name;
        for (int K = 1; K <= M; ++K) {
            EXPECT_NE(Trim(T.Entry(K)), "") << Name << " " << K;
            EXPECT_EQ(T.Entry(K).find_first_of("#xb"), std::string::npos) << Name << " " << K;
        }
        // With a sharp of 23, entry 12 is "#" followed by the inversion of entry 11. Both sides
        // are trimmed because the added "#" makes the built text one character wider than the
        // table.
        for (int K = M + 1; K < A; ++K)
            EXPECT_EQ(Trim(T.Entry(K)), Trim("#" + Invert_Accidental(T.Entry(A - K)))) << Name << " " << K;
        for (int K = A + 1; K <= std::min(A + M, T.Last); ++K)
            EXPECT_EQ(Trim(T.Entry(K)), Trim("#" + T.Entry(K - A))) << Name << " " << K;
        for (int K = A + M + 1; K <= std::min(2 * A - 1, T.Last); ++K) EXPECT_EQ(T.Entry(K)[0], '#') << Name;
        if (2 * A <= T.Last) {
            EXPECT_EQ(Trim(T.Entry(2 * A)), "x") << Name;
            for (int K = 2 * A + 1; K <= T.Last; ++K) EXPECT_EQ(T.Entry(K)[0], 'x') << Name;
        }
        // Every entry is distinct: no two alterations look alike.
        for (int K = 1; K <= T.Last; ++K)
            for (int J = 1; J < K; ++J) EXPECT_NE(T.Entry(J), T.Entry(K)) << Name << " " << J << " " << K;
    }
}

TEST_F(Accidental_Tables, TablesDoNotFollowTheAlternativeFifth) {
    const std::vector<std::string> Before = Entries_Of(E230);
    Initialize();
    Set_Alt_Fifth(E230, 133);
    EXPECT_EQ(Entries_Of(E230), Before);
}

// Each table is made at its first use: threads that ask for the tables at once, each in its own
// order (the nine-letter systems before or after the divisions whose tables they take), all get
// the one table of each system.
TEST_F(Accidental_Tables, TablesAskedAtOnceFromManyThreadsAreOne) {
    constexpr int Threads = 6;
    // Sized before the threads start, and each thread writes to its own row only, so no lock is
    // needed. Systems without a table stay null in every row.
    std::vector<std::vector<const Accidental_Table*>> Seen(Threads, std::vector<const Accidental_Table*>(Code_Count));
    std::vector<std::thread> Workers;
    for (int T = 0; T < Threads; ++T)
        Workers.emplace_back([T, &Seen] {
            // With 982 codes, thread 1 starts at (981 + 157) % 982 = 156 and goes down, while
            // thread 2 starts at 314 and goes up.
            for (int I = 0; I < Code_Count; ++I) {
                // Odd threads walk the codes backwards, every thread from its own start.
                const int N = (T % 2 == 0 ? I + T * 157 : Code_Count - 1 - I + T * 157) % Code_Count;
                const Notation_Code Code = Code_At(N);
                if (Spelling_Variant_Of(Code) != Spelling_Variant::None) Seen[T][N] = &Accidental_Table_Of(Code);
            }
        });
    // The rows may be read only after all threads have been joined. Equal pointers then prove one
    // shared table, where equal contents would not.
    for (std::thread& W : Workers) W.join();
    for (int N = 0; N < Code_Count; ++N)
        for (int T = 1; T < Threads; ++T) ASSERT_EQ(Seen[T][N], Seen[0][N]) << Code_Text(Code_At(N));
    EXPECT_EQ(Entries_Of(EL441), Entries_Of(E441));
    EXPECT_EQ(Entries_Of(EL171), Entries_Of(E171));
}

}  // namespace
