// Cutting note names into letters and accidental glyphs, the glyph file names, the staff's
// reordering and the HTML form; and that every glyph file the names of the shipped systems use
// exists in the home directory's folder "html".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "settings/orvel_ini.hpp"
#include "support/notation_home.hpp"
#include "support/temporary_directory.hpp"

using namespace Draw_Accidentals;
using Pitch_Notations::Notation_Code;
using enum Pitch_Notations::Notation_Code;

namespace {

// Sagittal glyphs get their numbers in order of first use and keep them between calls. Initialize
// before a test makes the numbering start again at 57, so the expected numbers do not depend on
// which tests ran earlier.
class Accidental_Glyphs : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

// The glyph numbers of the accidental items, 0 for a character drawn as text.
std::vector<int> Glyphs(std::string_view Name, Notation_Code System) {
    std::vector<int> out;
    for (const Label_Item& item : Plan_Note_Label(Name, System, false).Items) out.push_back(item.Glyph);
    return out;
}

}  // namespace

TEST_F(Accidental_Glyphs, ConventionalTablesGiveFileNamesAndAdvances) {
    // Numbers 39 and 40 have neither a file nor a width. A caller that goes through the table has
    // to skip empty names before it opens anything.
    const struct {
        int Glyph;
        const char* File;
        int Advance;
    } cases[] = {{1, "a.png", 6},       {2, "d.png", 6},       {9, "com1d.png", 7},   {27, "ya2a.png", 7},
                 {38, "com19a.png", 10}, {41, "sesqa.png", 9},  {47, "dd.png", 10},    {56, "ds.png", 10},
                 {39, "", 0},           {40, "", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Glyph_File_Name(c.Glyph, false), c.File) << c.Glyph;
        EXPECT_EQ(Advance_Of(c.Glyph), c.Advance) << c.Glyph;
    }
    // With true the name comes back as a full path in the home directory's folder "html"; with
    // false it is the bare file name that the HTML form needs.
    EXPECT_EQ(Glyph_File_Name(2, true), Scale_Home::Home_Subdir_File("html", "d.png"));
}

TEST_F(Accidental_Glyphs, NamesSplitIntoLettersAndGlyphs) {
    // A joined sign has one glyph where the system knows it, so Dbb gives 47 and not 2 twice,
    // while C<< has no joined glyph in E12 and gives 9 twice. Characters drawn as text count as
    // items with glyph 0.
    const struct {
        Notation_Code System;
        const char* Name;
        const char* Letters;
        std::vector<int> Glyphs;
    } cases[] = {
        {E12, "C#", "C", {1}},
        {E12, "Dbb", "D", {47}},           // one token, not two flats
        {E12, "Cx", "C", {5}},
        {E12, "C<<", "C", {9, 9}},
        {YA36, "Abb", "A", {47}},          // outside its own two-character tokens
        {YA36, "Ab-", "A", {48}},
        {R72, "C<", "C", {27}},            // the first occurrence in its positions
        {JI, "E\\", "E", {7}},             // JI falls back to the positions 1 .. 20
        {JI, "C%", "C", {38}},
        {JI, "Bb7", "B", {2, 14}},
        {EITZ, "E-1", "E", {0, 0}},        // the comma count is text
        {EITZ, "Eb+1", "E", {2, 0, 0}},
        {C12, "C#", "C#", {}},             // a system whose names are all letters
        {W13, "Al", "\xCE\xB1", {}},
        {W13, "Beta#", "\xCE\xB2", {1}},
        {W13, "Al#", "\xCE\xB1", {1}},
        {SAJI1, "E\\!", "E", {57}},
        {SAJI1, "Fb'|", "F", {57, 57}},
        {S36, "C/|", "C", {57}},
        {E19, "C#", "C", {1}},
        {E31, "C^", "C", {12}},
        {E72, "C>", "C", {8}},
    };
    for (const auto& c : cases) {
        // With false as the last argument Sagittal tokens are not numbered: each gets 57, even two
        // different ones in a row as in Fb'|. The number then says only that the item is a
        // Sagittal symbol.
        const Label_Plan plan = Plan_Note_Label(c.Name, c.System, false);
        EXPECT_EQ(plan.Letters, c.Letters) << c.Name;
        EXPECT_EQ(Glyphs(c.Name, c.System), c.Glyphs) << Pitch_Notations::Code_Text(c.System) << " " << c.Name;
    }
}

TEST_F(Accidental_Glyphs, SagittalTokensAndTheirFileNames) {
    // An accent joins a single bare stroke, so '| is one token. Before a longer symbol it stands
    // alone, which makes '|) two tokens. Sharps and flats are split off in front.
    const struct {
        const char* Text;
        std::vector<std::string> Tokens;
    } splits[] = {
        {"#/|", {"#", "/|"}},
        {"'|", {"'|"}},
        {"'|)", {"'", "|)"}},
        {".!", {".!"}},
        {"b.!)", {"b", ".", "!)"}},
        {"/|\\", {"/|\\"}},
    };
    for (const auto& s : splits) {
        std::vector<std::string> tokens;
        for (const Label_Item& item : Accidental_Items(s.Text, SAJI1, false)) tokens.push_back(item.Text);
        EXPECT_EQ(tokens, s.Tokens) << s.Text;
    }
    const struct {
        const char* Token;
        const char* Name;
    } names[] = {{"b", "sad"},   {"#", "saa"},   {"x", "sada"},   {".", "sag"},   {"'", "sae"},
                 {"bb", "sadd"}, {".!", "sagi"}, {"'|", "sael"},  {"/", "sazl"},  {"/|", "sazl"},
                 {"/|\\", "sazlk"}, {"\\", "saki"}, {"(|)", "saclj"}, {"~|", "sasl"}, {"\xB6", "sassl"}};
    for (const auto& n : names) EXPECT_EQ(Sagittal_Glyph_Names(n.Token, ".png", false), std::string(n.Name) + ".png") << n.Token;
    EXPECT_EQ(Sagittal_Glyph_Names("/|", ".png", true), Scale_Home::Home_Subdir_File("html", "sazl.png"));
    EXPECT_EQ(Sagittal_Glyph_Names("/|", "", false), "sazl");
    // Characters without a fragment, tokens over 8 characters and names over 16 letters.
    for (const char* bad : {"/|&Q", "|||||||||", "%%%%%"}) EXPECT_THROW(Sagittal_Glyph_Names(bad, ".png", false), No_Sa_File) << bad;
}

TEST_F(Accidental_Glyphs, SagittalGlyphsAreNumberedInOrderOfFirstUse) {
    Notation_Home home(Notation_Home::Shipped());
    // SetUp ran before the shipped home was in force, so the module is started again here. The
    // lookups with true below read the picture files from that home.
    Initialize();
    const int first = Sagittal_Glyph_Index("/|", true);
    const int second = Sagittal_Glyph_Index("\\!", true);
    EXPECT_EQ(first, 57);
    EXPECT_EQ(second, 58);
    // Asking again for a known token gives the number it already has.
    EXPECT_EQ(Sagittal_Glyph_Index("/|", true), 57);
    EXPECT_EQ(Sagittal_Token_Of(58), "\\!");
    EXPECT_EQ(Glyph_File_Name(58, false), "saki.png");
    // The advance of a Sagittal glyph is the width read from its picture plus 2.
    EXPECT_EQ(Advance_Of(57), Png_Width(Sagittal_Glyph_Names("/|", ".png", true)) + 2);
    // A token without a file gives no glyph and takes no number: the next one gets 59.
    EXPECT_EQ(Next_Glyph("Q", 0, SAJI1, true).Glyph, 0);
    // Next stays at the start position on failure. A caller that scans a name must step over the
    // character itself, or it would try the same place forever.
    EXPECT_EQ(Next_Glyph("Q", 0, SAJI1, true).Next, 0);
    EXPECT_EQ(Sagittal_Glyph_Index("|)", true), 59);
}

TEST_F(Accidental_Glyphs, AnUnreadableGlyphFileGivesNoGlyphInANameAndOpenErrorAlone) {
    Temporary_Directory home;
    const std::filesystem::path html = home.Path() / "html";
    std::filesystem::create_directories(html);
    std::string png;
    {
        std::ifstream in(Notation_Home::Shipped() + "/html/a.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG file starts with 8 signature bytes and 4 length bytes; the chunk type IHDR fills bytes
    // 12 to 15, the width 16 to 19 and the height 20 to 23. The damaged copies below change these
    // places, so the source has to hold at least 24 bytes.
    ASSERT_GE(png.size(), 24u);
    const auto with = [&](size_t at, char c) {
        std::string bytes = png;
        bytes[at] = c;
        return bytes;
    };
    // A file for "/|" of each kind that is no PNG of a width: none, text, short, no IHDR first,
    // width 0.
    std::string zero_width = png;
    // All four bytes of the width are cleared, which leaves the rest of the header valid.
    for (size_t i = 16; i < 20; ++i) zero_width[i] = '\0';
    const struct {
        const char* Kind;
        // No value means that no file is written at all, which differs from a file with wrong
        // contents.
        std::optional<std::string> Bytes;
    } files[] = {
        {"missing", std::nullopt}, {"text", "not a picture"}, {"short", png.substr(0, 20)},
        {"no IHDR", with(12, 'X')}, {"width 0", zero_width},
    };
    for (const auto& f : files) {
        // The pass before this one ended by writing a good picture here. Without the removal the
        // "missing" case would find a file whenever it is not the first.
        std::filesystem::remove(html / "sazl.png");
        if (f.Bytes) std::ofstream(html / "sazl.png", std::ios::binary) << *f.Bytes;
        Notation_Home notation(home.Path().string());
        // A fresh start is needed in each pass, because the previous one gave "/|" a number and a
        // known token would hide the bad file.
        Initialize();
        EXPECT_THROW(Png_Width((html / "sazl.png").string()), Persist_Exceptions::OPEN_ERROR) << f.Kind;
        EXPECT_THROW(Sagittal_Glyph_Index("/|", true), Persist_Exceptions::OPEN_ERROR) << f.Kind;
        // Next_Glyph turns the error into glyph 0 and leaves the position at 1, so one bad picture
        // does not stop the drawing of a name.
        const Token t = Next_Glyph("C/|", 1, SAJI1, true);
        EXPECT_EQ(t.Glyph, 0) << f.Kind;
        EXPECT_EQ(t.Next, 1) << f.Kind;
        // The failed token took no number.
        std::ofstream(html / "sazl.png", std::ios::binary) << png;
        // There is no Initialize between the failure and this call: the failure is not remembered,
        // and the token works as soon as its file is good.
        EXPECT_EQ(Sagittal_Glyph_Index("/|", true), First_Sagittal_Glyph) << f.Kind;
    }
    // A token that names no file raises No_Sa_File alone, and a name scanned over it goes on.
    EXPECT_THROW(Sagittal_Glyph_Index("/|Q", true), No_Sa_File);
    EXPECT_EQ(Next_Glyph("/|Q", 0, SAJI1, true).Glyph, 0);
}

TEST_F(Accidental_Glyphs, AFullSagittalMapGivesNoGlyphAndDrawingGoesOn) {
    Temporary_Directory home;
    std::filesystem::create_directories(home.Path() / "html");
    std::vector<std::string> tokens;
    // Seven strokes in three places make 7 * 7 * 7 = 343 different tokens.
    const std::string strokes = "/\\()|!~";
    for (char a : strokes)
        for (char b : strokes)
            for (char c : strokes) tokens.push_back(std::string{a, b, c});
    // One token more than the map can hold. The capacity must stay below 343, or resize would fill
    // the list up with empty strings.
    tokens.resize(Sagittal_Capacity + 1);
    // Each token gets a picture, so the last one can be refused for lack of room alone. Copying
    // over an existing file would throw, hence skip_existing for tokens that lead to the same file
    // name.
    for (const std::string& token : tokens)
        std::filesystem::copy_file(Notation_Home::Shipped() + "/html/a.png",
                                   home.Path() / "html" / Sagittal_Glyph_Names(token, ".png", false),
                                   std::filesystem::copy_options::skip_existing);
    Notation_Home notation(home.Path().string());
    Initialize();
    // ASSERT stops at the first wrong number, since the checks after the loop mean nothing unless
    // the map is exactly full.
    for (int i = 0; i < Sagittal_Capacity; ++i)
        ASSERT_EQ(Next_Glyph(tokens[static_cast<size_t>(i)], 0, SAJI1, true).Glyph, First_Sagittal_Glyph + i);
    EXPECT_EQ(Next_Glyph(tokens.back(), 0, SAJI1, true).Glyph, 0);
    // Known tokens keep their numbers.
    EXPECT_EQ(Next_Glyph(tokens.front(), 0, SAJI1, true).Glyph, First_Sagittal_Glyph);
    // The numbers run without a gap, so the token that fills the last place has Last_Glyph.
    EXPECT_EQ(Next_Glyph(tokens[Sagittal_Capacity - 1], 0, SAJI1, true).Glyph, Last_Glyph);
}

TEST_F(Accidental_Glyphs, ApotomeMovesToTheEndForTheStaff) {
    // The sharp or flat goes behind the other signs, and a two-character token moves as a whole:
    // in YA36 #<v becomes v#<, with #< kept together. LT and T17 keep their order, and a text that
    // already ends in the sharp stays as it is.
    const struct {
        Notation_Code System;
        const char* Text;
        const char* On;
    } cases[] = {
        {SAJI1, "#/|", "/|#"}, {E12, "#", "#"},      {E12, "#^", "^#"},   {E72, "b>", ">b"},
        {LT, "#^", "#^"},      {T17, "#^", "#^"},    {F24, "|#^", "^|#"}, {YA36, "#<v", "v#<"},
        {SZ24, "d^", "^d"},    {EITZ, "#+1", "+1#"}, {E12, "", ""},       {E12, "^#", "^#"},
    };
    for (const auto& c : cases) EXPECT_EQ(Apotome_To_End(c.Text, c.System), c.On) << c.Text;
    // The switch turns the reordering off for systems that would otherwise use it.
    Set_Staff_Apotome_After(false);
    EXPECT_EQ(Apotome_To_End("#/|", SAJI1), "#/|");
}

TEST_F(Accidental_Glyphs, TheStartReadsStaffApotomeAfterFromTheSettings) {
    // With false first, the setting is left at true, the value under which the reordering test
    // above expects signs to move.
    for (const bool value : {false, true}) {
        // The setting is written before Initialize, because the start is where it is read.
        Orvel_Ini::Set_Boolean("Staff_Apotome_After", value);
        Initialize();
        EXPECT_EQ(Staff_Apotome_After(), value);
        EXPECT_EQ(Apotome_To_End("#^", E12), value ? "^#" : "#^");
    }
}

TEST_F(Accidental_Glyphs, HtmlForm) {
    // The alt text repeats the characters that the picture replaces, escaped for HTML, so >
    // appears as &gt; there. Blanks become &nbsp; one for one, which keeps the columns of a name
    // with two spellings.
    const struct {
        Notation_Code System;
        const char* Text;
        const char* Html;
    } cases[] = {
        {E12, "C#", "C<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">"},
        {E12, "Cbb", "C<img src=\"dd.png\" align=baseline hspace=1 alt=\"bb\">"},
        {E72, "C#>", "C<img src=\"a.png\" align=baseline hspace=1 alt=\"#\"><img src=\"com1a.png\" align=baseline hspace=1 alt=\"&gt;\">"},
        {E12, "C#  Db", "C<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">&nbsp;&nbsp;D<img src=\"d.png\" align=baseline hspace=1 alt=\"b\">"},
        {EITZ, "E-1", "E-1"},
        {E12, " C", "&nbsp;C"},
        {C12, "A&B <x>", "A&amp;B&nbsp;&lt;x&gt;"},
        {W13, "Al#", "\xCE\xB1<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">"},
        {SAJI1, "F#/|", "F<img src=\"saa.png\" align=baseline hspace=1 alt=\"#\"><img src=\"sazl.png\" align=baseline hspace=1 alt=\"/|\">"},
        {SAJI1, "F/Q", "F/Q"},           // a token that cannot be named is copied as text
        {SAJI1, "F/ #", "F<img src=\"sazl.png\" align=baseline hspace=1 alt=\"/\">&nbsp;<img src=\"saa.png\" align=baseline hspace=1 alt=\"#\">"},
        {E12, "#", "<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">"},
        // A blank before an accidental part: the accidental is still written.
        {E12, " #", "&nbsp;<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">"},
        {E12, "C# Db", "C<img src=\"a.png\" align=baseline hspace=1 alt=\"#\">&nbsp;D<img src=\"d.png\" align=baseline hspace=1 alt=\"b\">"},
    };
    for (const auto& c : cases) EXPECT_EQ(Note_Label_Html(c.System, c.Text), c.Html) << c.Text;
    // The form is bounded and always ends.
    EXPECT_LE(Note_Label_Html(E12, std::string(900, '#')).size(), 1024u);
    // 300 blanks would need 300 * 6 = 1800 characters, so the result is cut at the limit of 1024.
    EXPECT_EQ(Note_Label_Html(E12, std::string(300, ' ')).size(), 1024u);
}

// ---- The shipped glyph files ------------------------------------------------------------------

namespace {

// Every Sagittal token that the names of the shipped systems hold, in every symbol form, with
// the file name it needs.
std::map<std::string, std::string> Sagittal_Tokens_In_Use() {
    using namespace Pitch_Notations;
    // Keyed by token, so a symbol that occurs in many systems and forms is listed once.
    std::map<std::string, std::string> tokens;
    // Cuts a text into single names and records the Sagittal tokens of each. It needs no picture
    // files, because the plan is made with false and a glyph above 0 is enough to tell a symbol
    // from text.
    auto collect = [&tokens](std::string_view Text, Notation_Code Code) {
        size_t i = 0;
        while (i < Text.size()) {
            while (i < Text.size() && Text[i] == ' ') ++i;
            // The test j > i below lets the name's own first letter pass. The inner loop thus
            // takes at least one character, and the outer loop always moves on.
            size_t j = i;
            // A name ends at a blank or where the next one's letter begins (the spellings of a
            // long symbol fill their column).
            while (j < Text.size() && Text[j] != ' ' && !(j > i && Text[j] >= 'A' && Text[j] <= 'G')) ++j;
            // Nothing is left to record when only trailing blanks were skipped.
            if (j > i)
                for (const Label_Item& item : Plan_Note_Label(Text.substr(i, j - i), Code, false).Items)
                    if (item.Glyph > 0) {
                        // A token that cannot be named is recorded with a marker instead of ending
                        // the collection. The test below looks for the same "(no name)" prefix, so
                        // the two texts must stay alike.
                        try {
                            tokens[item.Text] = Sagittal_Glyph_Names(item.Text, ".png", false);
                        } catch (const No_Sa_File&) {
                            tokens[item.Text] = "(no name) in " + std::string(Code_Text(Code));
                        }
                    }
            i = j;
        }
    };
    // The four combinations of the two flags of Set_Sagittal_Form, since a form can bring in
    // tokens that the others do not use.
    const bool forms[4][2] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& form : forms) {
        Set_Sagittal_Form(form[0], form[1]);
        for (int number = 0; number < Code_Count; ++number) {
            const Notation_Code code = Code_At(number);
            if (!Uses_Sagittal_Symbols(code) || !Is_Available(code)) continue;
            if (Is_Saj_System(code)) {
                // Saj_Count and Saj_Symbol take no system, so the symbols of this one have to be
                // loaded first. Their index starts at 1.
                Load_Saj_Symbols(code);
                for (int k = 1; k <= Saj_Count(); ++k) {
                    collect(Saj_Symbol(k).Symbol, code);
                    collect(Saj_Symbol(k).Short, code);
                }
                // Ratios from 1 up to but not including 2, for denominators to 64: 1 + 2 + ... +
                // 64 = 2080 pairs. Pairs that are not in lowest terms repeat a pitch, which the
                // map absorbs.
                for (int d = 1; d <= 64; ++d)
                    for (int n = d; n < 2 * d; ++n)
                        collect(Note_Name(Pitches::From_Fraction(n, d), code, Pitches::Unison, 0.3333), code);
            } else {
                // A system with equal steps is covered by one period of its degrees.
                const int division = Division_Of(code);
                for (int d = 0; d < division; ++d)
                    collect(Note_Name(Pitches::From_Octaves(Period_Value_Of(code) * d / division), code,
                                      Pitches::Unison, 0.3333),
                            code);
            }
        }
    }
    // The loop ends in the form {false, true}; this puts the module into one fixed form for
    // whatever runs next.
    Set_Sagittal_Form(true, false);
    return tokens;
}

}  // namespace

TEST_F(Accidental_Glyphs, EveryGlyphFileTheTablesNameIsShipped) {
    Notation_Home home(Notation_Home::Shipped());
    // The symbol file is loaded after the home is set up, so that the names come from the shipped
    // definitions.
    Pitch_Notations::Load_Sag_Et_File();
    const std::filesystem::path html = Notation_Home::Shipped() + "/html";
    for (int g = 1; g <= Conventional_Glyphs; ++g) {
        const std::string name = Glyph_File_Name(g, false);
        // Some numbers of the table have no file, as 39 and 40 above.
        if (!name.empty()) {
            EXPECT_NO_THROW(Png_Width((html / name).string())) << name;
        }
    }
    const auto tokens = Sagittal_Tokens_In_Use();
    // Guards against an empty collection, with which the loop below would pass without checking a
    // single file.
    EXPECT_GT(tokens.size(), 50u);
    // ORVEL_WRITE_GLYPH_TOKENS names a file that takes the tokens for tools/make_glyphs.py.
    std::ofstream list;
    if (const char* path = std::getenv("ORVEL_WRITE_GLYPH_TOKENS")) list.open(path);
    for (const auto& [token, name] : tokens) {
        // A token that cannot be named (a character without a fragment) is drawn as text.
        if (name.starts_with("(no name)")) continue;
        // One token and its file name per line, separated by a tab; tokens without a name were
        // skipped above and do not reach the list.
        if (list) list << token << "\t" << name << "\n";
        EXPECT_NO_THROW(Png_Width((html / name).string())) << token << " " << name;
    }
}
