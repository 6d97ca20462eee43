// The text, XML and binary tuning files: each format written for twelve-tone equal temperament
// and for the 12-note just scale on the linear mapping (and on patterned mappings where unmapped
// keys matter), compared line by line or byte by byte with what the format prescribes, and read
// back by the format's own program where Debian has one: fluidsynth for its command file,
// timidity for its frequency table, xmllint for the XML files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "orvel_build_paths.h"
#include "foundation/errors.hpp"
#include "model/note_map.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/tuning_standards.hpp"
#include "tuning/tuning_standards_tune.hpp"
#include "outside_readers.hpp"

using namespace Tuning_Standards;
using namespace Tuning_Standards::Tune;

namespace {

namespace fs = std::filesystem;
using Text_Lines = std::vector<std::string>;

// One octave of ratios above a 1/1 that is not listed, so "5/4" is degree 4. On the linear
// mapping, degree 0 lies on key 60, so key 64 is expected at 6386.31 cents and key 67 (3/2) at
// 6701.955.
constexpr const char* Just_Degrees = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";
// The decimal point matters: these degrees are meant as cents, while the entries of Just_Degrees
// are ratios. The last entry is the period, here the octave.
constexpr const char* Equal_Degrees = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0";

// The lines of a text file; fails the test when a line does not end with CR LF.
Text_Lines Split_Lines(const std::string& text) {
    // An unterminated tail is reported and left out of the result, so the callers compare only
    // complete lines. Two terminators in a row give an empty line, and an empty text gives no
    // lines at all.
    Text_Lines lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(at);
            break;
        }
        lines.push_back(text.substr(at, end - at));
        // The search above looks for the pair CR LF only, so a lone LF would stay hidden inside a
        // line; this check makes it fail the test.
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
        at = end + 2;
    }
    return lines;
}

// The inverse of Split_Lines: the last line gets its CR LF too, so a whole-file comparison with
// Join also proves that the file ends with a terminator.
std::string Join(const Text_Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Lines From .. From + Count - 1, as many of them as there are.
Text_Lines Slice(const Text_Lines& lines, size_t from, size_t count) {
    Text_Lines part;
    // The second condition keeps a file that is too short from being read past its end; the
    // shorter result then fails the caller's comparison.
    for (size_t i = from; i < from + count && i < lines.size(); ++i) part.push_back(lines[i]);
    return part;
}

bool Has_Line(const Text_Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the first match. A missing line is recorded as a failure and yields lines.size(), so a
// caller that goes on with lines.at(index + n) gets an out_of_range exception instead of reading
// past the end.
size_t Index_Of(const Text_Lines& lines, const std::string& line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(at, lines.end()) << line;
    return static_cast<size_t>(at - lines.begin());
}

int32_t Little_32(const std::string& b, size_t at) {
    uint32_t v = 0;
    // Built from single bytes, so the result does not depend on the byte order of the host. The
    // cast to unsigned char prevents sign extension: a byte E1 would otherwise set all higher
    // bits. The at() call throws when the file is too short.
    for (size_t i = 0; i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(b.at(at + i))} << (8 * i);
    return static_cast<int32_t>(v);
}
// The position counts items of four bytes, so item 31 is byte 124; Double_At takes a byte offset
// instead. The memcpy turns the bit pattern into a float without converting its value.
float Single_At(const std::string& b, size_t item) {
    const int32_t bits = Little_32(b, item * 4);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
double Double_At(const std::string& b, size_t at) {
    // Each half goes through uint32_t before it is widened. Without that, a low half with its top
    // bit set would be sign-extended and overwrite the high half with ones.
    const uint64_t bits = uint64_t{static_cast<uint32_t>(Little_32(b, at))} | uint64_t{static_cast<uint32_t>(Little_32(b, at + 4))} << 32;
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

// Shared ground for the export tests: a fresh directory, two scales and the linear mapping.
// Device_Id, Preset and the last file name are global state that ends up in the written files, so
// they are set to known values before each test and put back after it.
class Tuning_Exports : public ::testing::Test {
protected:
    Temporary_Directory dir;
    Scale_Bounded::Scale equal = Scale_Text::Make(Equal_Degrees);
    Scale_Bounded::Scale just = Scale_Text::Make(Just_Degrees);
    // No size or entries are set, so every key plays a degree and the keys run through the scale
    // without gaps. The tests that need unmapped keys use Twelve_Map or White_Keys instead.
    Note_Map::Key_Map linear{128};

    void SetUp() override {
        Device_Id = 127;
        Preset = 0;
        // An empty name keeps the "Filename=" line out of the TUN file. Tests that need this line,
        // or Hauptwerk's short name, set a name of their own first.
        Scale_Desktop::Set_Last_File_Name("");
    }
    void TearDown() override {
        Device_Id = 127;
        Preset = 0;
        Scale_Desktop::Set_Last_File_Name("");
    }

    std::string Write(Model_Number model, const std::string& name, const Scale_Bounded::Scale& scale,
                      const std::string& description = "") {
        return Write_With(model, name, scale, linear, description);
    }
    // Writes the file and returns its bytes as a string, for text and binary formats alike. An
    // exception of the writer passes through to the caller, which the tests with EXPECT_THROW
    // depend on.
    std::string Write_With(Model_Number model, const std::string& name, const Scale_Bounded::Scale& scale,
                           const Note_Map::Key_Map& map, const std::string& description = "") {
        Write_Dump_File(scale, map, model, dir.File(name), description);
        // The file gets the model's extension when its name has none.
        const std::string extension = File_Extension(model);
        // Finds the file under the name the writer gave it: "equal" with model 118 is read as
        // "equal.cps", while "mtof.ck" is read as it stands. Models 114 and 129 have an empty
        // extension, so nothing is added, not even the point.
        return dir.Read(name.find('.') == std::string::npos && !extension.empty() ? name + "." + extension : name);
    }
    Text_Lines Lines_Of(Model_Number model, const std::string& name, const Scale_Bounded::Scale& scale,
                        const std::string& description = "") {
        return Split_Lines(Write(model, name, scale, description));
    }
};

// A 12-entry mapping playing the degrees 0 .. 11 with one entry unmapped (Hole < 0: none).
Note_Map::Key_Map Twelve_Map(int hole) {
    // The pattern repeats every twelve keys from key 60, and 60 is a multiple of 12, so entry e
    // falls on keys e, e + 12 and so on. A hole at 1 silences keys 1, 13 .. 121, eleven keys in
    // all, which is the 11 subtracted in the line counts below.
    Note_Map::Key_Map map(128);
    Note_Map::Set_Size(map, 12);
    // One turn of the pattern moves on by degree 12. For a 12-note scale that is its period; for
    // the one-note octave scale it is twelve octaves, so there every mapped key lies an octave
    // above the one before.
    Note_Map::Set_Octave_Degree(map, 12);
    for (int e = 0; e < 12; ++e) Note_Map::Set_Entry(map, e, e == hole ? Note_Map::Unmapped : e);
    return map;
}

}  // namespace

// ---- AnaMark TUN ------------------------------------------------------------------------------

namespace {

// The key frequencies of a TUN file as each of its sections gives them, read after the format's
// published description, independently of the writer: [Tuning] and [Exact Tuning] give cents
// above a base frequency (8.1757989156437073 Hz, or BaseFreq in the exact section), a key without
// a line keeping 100 cents a key; [Functional Tuning] defines each key by an absolute frequency
// ("!Hz") or by a reference key ("#=key", "#>offset", "#<offset") and an interval ("%cents",
// "*ratio"). A key the functional section leaves undefined, or defines in a way this reading
// does not take, counts as 0 Hz there and fails the test.
struct Tun_Reading {
    // The zeros matter for Functional: 0.0 marks a key whose definition is not resolved yet, and
    // Read_Tun tests for it.
    std::array<double, 128> Tuning{}, Exact{}, Functional{};
};

// Works in two steps: the lines are collected first as cents and definition texts, then turned
// into frequencies. So neither the order of the sections nor the place of BaseFreq within its
// section affects the result.
Tun_Reading Read_Tun(const std::string& text) {
    constexpr double Default_Base = 8.1757989156437073;
    std::array<double, 128> tuning_cents{}, exact_cents{};
    for (int k = 0; k < 128; ++k) tuning_cents[k] = exact_cents[k] = 100.0 * k;
    double base = Default_Base;
    std::array<std::string, 128> functional;
    std::string section;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline splits at LF only, so the CR of each CR LF is still there and would spoil the
        // comparison of section names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A ";" outside double quotes begins a comment.
        bool quoted = false;
        // The quote state is followed from the start of the line, so a semicolon inside a quoted
        // name or description is kept and only one outside the quotes cuts the line.
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == ';' && !quoted) {
                line.erase(i);
                break;
            }
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line;
            std::transform(section.begin(), section.end(), section.begin(), [](unsigned char c) { return std::tolower(c); });
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals);
        // Removing the spaces turns "note 60" into "note60", so the number can be read from the
        // fifth character on. The value keeps its leading space, which std::stod skips.
        std::erase(key, ' ');
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string value = line.substr(equals + 1);
        if (section == "[exact tuning]" && key == "basefreq") base = std::stod(value);
        // Passes only keys that begin with "note"; lines such as "Name" or "Format" end here.
        // BaseFreq is handled one line earlier because it would be dropped here too.
        if (key.rfind("note", 0) != 0) continue;
        const int note = std::stoi(key.substr(4));
        // The number indexes arrays of 128 entries, so a key outside 0 .. 127 is reported and
        // skipped before anything is stored.
        if (note < 0 || note > 127) {
            ADD_FAILURE() << line;
            continue;
        }
        if (section == "[tuning]") tuning_cents[note] = std::stod(value);
        if (section == "[exact tuning]") exact_cents[note] = std::stod(value);
        if (section == "[functional tuning]") {
            const size_t open = value.find('"'), close = value.rfind('"');
            EXPECT_TRUE(open != std::string::npos && close > open) << line;
            // Keeps what stands between the first and the last quote: from "#=0 %6100.00000000" in
            // quotes it stores the two words #=0 and %6100.00000000.
            functional[note] = value.substr(open + 1, close - open - 1);
        }
    }
    Tun_Reading r;
    for (int k = 0; k < 128; ++k) {
        // The integer section uses the fixed base even when the file has a BaseFreq, which applies
        // to the exact section only. Key 69 at 6900 cents gives 8.1758 times 2 to the power 5.75,
        // or 440 Hz.
        r.Tuning[k] = Default_Base * std::exp2(tuning_cents[k] / 1200.0);
        r.Exact[k] = base * std::exp2(exact_cents[k] / 1200.0);
    }
    // The functional definitions, resolved as their reference keys become known.
    for (bool progress = true; progress;) {
        progress = false;
        for (int k = 0; k < 128; ++k) {
            if (r.Functional[k] != 0.0 || functional[k].empty()) continue;
            std::istringstream words(functional[k]);
            // A definition with neither "!" nor "#" leaves the frequency at 0, so the product is 0
            // and the key stays undefined. The intervals multiply into the factor, so a definition
            // may hold several of them in any order.
            double frequency = 0.0, factor = 1.0;
            int reference = -1;
            bool known = true;
            for (std::string word; words >> word;) {
                const char op = word[0];
                std::string rest = word.substr(1);
                if (op == '#') {
                    const int offset = std::stoi(rest.substr(1));
                    // The sign after "#" selects absolute or relative: for key 60, "=0" is key 0,
                    // ">12" is key 72 and "<12" is key 48.
                    reference = rest[0] == '=' ? offset : rest[0] == '>' ? k + offset : k - offset;
                } else if (op == '!') {
                    frequency = std::stod(rest);
                } else if (op == '%') {
                    factor *= std::exp2(std::stod(rest) / 1200.0);
                } else if (op == '*') {
                    const size_t slash = rest.find('/');
                    // A ratio is either a fraction or a single number: "3/2" and "1.5" both
                    // multiply by 1.5.
                    factor *= slash == std::string::npos ? std::stod(rest) : std::stod(rest.substr(0, slash)) / std::stod(rest.substr(slash + 1));
                } else {
                    known = false;
                }
            }
            if (!known) continue;
            if (reference >= 0) {
                // A reference that has no frequency yet only postpones the key to a later pass.
                // The range test comes first because the number is used as an index right after
                // it.
                if (reference > 127 || r.Functional[reference] == 0.0) continue;
                frequency = r.Functional[reference];
            }
            r.Functional[k] = frequency * factor;
            // A result of 0 is not progress. If it were, the same key would be tried again in
            // every pass and the loop would not end.
            progress = r.Functional[k] != 0.0 || progress;
        }
    }
    return r;
}

// Cents from B to A.
double Cents_Between(double a, double b) { return 1200.0 * std::log2(a / b); }

// Read from the test data rather than built in code. The case that uses it depends on the black
// keys being unmapped and on the mapping covering keys 21 .. 108 only.
Note_Map::Key_Map White_Keys() {
    Note_Map::Key_Map map(128);
    Note_Map::Read(map, Text_View(ORVEL_TEST_DATA_DIR "/mappings/white_keys.kbm"));
    return map;
}

}  // namespace

// Compares the entire file, so each blank and each empty line counts. With no description and no
// last file name, the optional comment, "Filename=" and "Description=" lines must all be missing.
TEST_F(Tuning_Exports, TunOfTwelveEqualWithoutDescription) {
    const std::string name = dir.File("equal.tun");
    Write_Dump_File(equal, linear, 112, dir.File("equal"), "");
    Text_Lines expected = {"; VAZ Plus/AnaMark softsynth tuning file", ";", "; VAZ Plus section", "[Tuning]"};
    // The integer table has no blank after the equals sign, while the exact section further down
    // has one. Other tests use this difference to tell in which section a line was found.
    for (int k = 0; k <= 127; ++k) expected.push_back("note " + std::to_string(k) + "=" + std::to_string(100 * k));
    for (const char* line : {"", "; AnaMark section", "[Scale Begin]", "Format= \"AnaMark-TUN\"", "FormatVersion= 200",
                             "FormatSpecs= \"\"", "", "[Info]"})
        expected.push_back(line);
    expected.push_back("Name= \"" + name + "\"");
    // The ID is the full path with its blanks removed and "ID_" in front; the Name line above
    // keeps the path unchanged.
    std::string id = name;
    std::erase(id, ' ');
    expected.push_back("ID= \"ID_" + id + "\"");
    for (const char* line : {"Editor= \"Orvel\"", "", "[Exact Tuning]"}) expected.push_back(line);
    for (int k = 0; k <= 127; ++k) expected.push_back("note " + std::to_string(k) + "= " + std::to_string(100 * k) + ".00000000");
    expected.push_back("");
    expected.push_back("[Functional Tuning]");
    expected.push_back("; Key 0 at its frequency in hertz, every other key in cents above key 0");
    // Key 0 is the only key given in hertz, since all the others are defined relative to it.
    // Without this line none of them could be resolved.
    expected.push_back("note 0=\"!8.1757989156\"");
    for (int k = 1; k <= 127; ++k) expected.push_back("note " + std::to_string(k) + "=\"#=0 %" + std::to_string(100 * k) + ".00000000\"");
    expected.push_back("[Scale End]");
    EXPECT_EQ(dir.Read("equal.tun"), Join(expected));
}

TEST_F(Tuning_Exports, TunOfTheJustScaleWithDescriptionAndFileName) {
    Scale_Desktop::Set_Last_File_Name("major.orv");
    const Text_Lines lines = Lines_Of(112, "just.tun", just, "Just major");
    EXPECT_EQ(lines.at(1), "; Just major");
    EXPECT_EQ(lines.at(2), ";");
    // The same key in all three sections: 6701.955 is rounded to 6702 in the integer table, and
    // kept to eight decimals in the exact and the functional one.
    EXPECT_TRUE(Has_Line(lines, "note 67=6702"));
    EXPECT_TRUE(Has_Line(lines, "note 67= 6701.95500087"));
    EXPECT_TRUE(Has_Line(lines, "note 67=\"#=0 %6701.95500087\""));
    const size_t filename = Index_Of(lines, "Filename= \"major.orv\"");
    EXPECT_EQ(lines.at(filename + 1), "Description= \"Just major\"");
    EXPECT_EQ(lines.at(filename + 2), "Editor= \"Orvel\"");
}

// Reads each file back with Read_Tun and compares the three sections with each other, then chosen
// keys with frequencies worked out by hand. The second step is needed because three sections could
// agree on a wrong pitch.
TEST_F(Tuning_Exports, TunSectionsGiveTheSameKeyFrequencies) {
    struct Case {
        const char* what;
        Scale_Bounded::Scale scale;
        Note_Map::Key_Map map;
        std::vector<std::pair<int, double>> keys;  // keys and the frequencies they must sound
    };
    Note_Map::Key_Map a440(128);
    // Key 69 becomes the reference, but the scale still starts on key 60, so middle C in 19 steps
    // follows from A: 440 times 2 to the power -9/19, not 261.63 Hz.
    Note_Map::Set_Reference_Key(a440, 69);
    Note_Map::Set_Reference_Frequency(a440, 440.0);
    // Entry 0 unmapped: key 0 plays no degree; D 4 plays degree 2 at middle C's frequency.
    Note_Map::Key_Map no_zero = Twelve_Map(0);
    Note_Map::Set_Reference_Key(no_zero, 62);
    std::vector<std::pair<int, double>> nineteen;
    for (int k = 0; k <= 127; ++k) nineteen.emplace_back(k, 440.0 * std::exp2((k - 69) / 19.0));
    const Case cases[] = {
        {"19 equal steps, A 4 at 440 Hz", Scale_Text::Equal_Division(19), a440, nineteen},
        // 5/3 on A 4 at 440 Hz; the black keys and the keys beyond 21 .. 108 keep their default.
        {"just major on the white keys", Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1"), White_Keys(),
         {{60, 264.0}, {62, 297.0}, {64, 330.0}, {65, 352.0}, {67, 396.0}, {69, 440.0}, {71, 495.0}, {72, 528.0},
          {21, 27.5}, {61, Middle_C_Hertz * std::exp2(1 / 12.0)}, {0, Middle_C_Hertz / 32.0}}},
        {"key 0 unmapped", equal, no_zero,
         {{0, Middle_C_Hertz / 32.0}, {62, Middle_C_Hertz}, {74, 2.0 * Middle_C_Hertz}, {63, Middle_C_Hertz * std::exp2(1 / 12.0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Tun_Reading r = Read_Tun(Write_With(112, "sections.tun", c.scale, c.map));
        for (int k = 0; k <= 127; ++k) {
            // Stops the test at an undefined key, because the next lines take the logarithm of a
            // quotient with this frequency.
            ASSERT_GT(r.Functional[k], 0.0) << "key " << k << " undefined";
            EXPECT_NEAR(Cents_Between(r.Functional[k], r.Exact[k]), 0.0, 1.0e-6) << "key " << k;
            // The integer table holds whole cents, so rounding may move a key by up to half a
            // cent; the other two sections must agree to a millionth of a cent.
            EXPECT_NEAR(Cents_Between(r.Tuning[k], r.Exact[k]), 0.0, 0.5) << "key " << k;
        }
        for (const auto& [key, hertz] : c.keys) EXPECT_NEAR(Cents_Between(r.Exact[key], hertz), 0.0, 1.0e-6) << "key " << key;
    }
    // Key 69 of the 19 equal steps: 440 Hz by every section.
    const Tun_Reading r = Read_Tun(Write_With(112, "edo.tun", Scale_Text::Equal_Division(19), a440));
    EXPECT_NEAR(r.Functional[69], 440.0, 1.0e-6);
    // Half a cent at 440 Hz is about 0.127 Hz; the factor 0.0003 allows 0.132 Hz, just above the
    // largest rounding error.
    EXPECT_NEAR(r.Tuning[69], 440.0, 440.0 * 0.0003);
}

TEST_F(Tuning_Exports, TunUnmappedKeys) {
    // Entry 1 unmapped: key 61 keeps 6100 in the integer table and has no exact line.
    const Text_Lines lines = Split_Lines(Write_With(112, "hole.tun", equal, Twelve_Map(1)));
    EXPECT_TRUE(Has_Line(lines, "note 61=6100"));
    EXPECT_TRUE(Has_Line(lines, "note 62= 6200.00000000"));
    // The blank after the equals sign makes this the exact section's form. The integer line for
    // the same key, tested above, has none, so the two cannot be confused.
    EXPECT_FALSE(Has_Line(lines, "note 61= 6100.00000000"));
    EXPECT_TRUE(Has_Line(lines, "note 61=\"#=0 %6100.00000000\""));
    // Key 0 outside the mapping's first key: the integer table's default, no exact line.
    Note_Map::Key_Map from_one = Twelve_Map(-1);
    Note_Map::Set_First_Key(from_one, 1);
    const Text_Lines from = Split_Lines(Write_With(112, "fromone.tun", equal, from_one));
    EXPECT_TRUE(Has_Line(from, "note 0=0"));
    EXPECT_FALSE(Has_Line(from, "note 0= 0.00000000"));
    // Key 0 keeps its functional line even outside the mapping, because the definitions of the
    // other keys start with "#=0".
    EXPECT_TRUE(Has_Line(from, "note 0=\"!8.1757989156\""));
}

// ---- Command and script files -------------------------------------------------------------------

TEST_F(Tuning_Exports, FluidsynthCommandFile) {
    Text_Lines lines = Lines_Of(114, "equal.fs", equal);
    // Four lines stand before the 128 keys and two after them, so key k is at index 4 + k and the
    // closing lines are at 132 and 133.
    ASSERT_EQ(lines.size(), 6u + 128u);
    EXPECT_EQ(lines.at(0), "# Fluidsynth command file created by Orvel");
    EXPECT_EQ(lines.at(1), "# Define the tuning 'orvel_dump' with bank number 127 and program number 0");
    EXPECT_EQ(lines.at(2), "tuning orvel_dump 127 0");
    EXPECT_EQ(lines.at(3), "# Tune individual keys");
    EXPECT_EQ(lines.at(4 + 60), "tune 127 0 60  6000.000000");
    EXPECT_EQ(lines.at(5 + 127), "# Assign tuning to channel 0");
    EXPECT_EQ(lines.at(6 + 127), "settuning 0 127 0");
    // The device number and the preset are the bank and program of lines 3, 4, 6 and 8.
    Device_Id = 5;
    Preset = 3;
    lines = Lines_Of(114, "other.fs", equal, "desc");
    // The description takes the second line and moves everything behind it down by one, so key 0
    // is now at index 5.
    EXPECT_EQ(lines.at(1), "# desc");
    EXPECT_EQ(lines.at(2), "# Define the tuning 'orvel_dump' with bank number 5 and program number 3");
    EXPECT_EQ(lines.at(3), "tuning orvel_dump 5 3");
    EXPECT_EQ(lines.at(5), "tune 5 3 0  0.000000");
    EXPECT_EQ(lines.back(), "settuning 0 5 3");
}

TEST_F(Tuning_Exports, FluidsynthReadsItsCommandFile) {
    const std::string file = Write(114, "just.fs", just);
    // The file ends with CR LF, so the added command starts on a line of its own. It makes
    // fluidsynth print the tuning it has stored, which shows that the commands took effect and not
    // only that they were accepted.
    const std::string script = dir.Write("run.fs", file + "dumptuning 127 0\r\n");
    // Fluidsynth runs the file before it looks for a MIDI file to play, and ends for want of one.
    const Console_Process::Result run =
        Run_Outside("/usr/bin/fluidsynth", {"-n", "-i", "-a", "file", "-F", dir.File("out.raw"), "-f", script});
    const std::string all = run.output + run.errors;
    EXPECT_EQ(all.find("Failed to"), std::string::npos) << all;
    EXPECT_EQ(all.find("unknown command"), std::string::npos) << all;
    // Without its first letter the word is found both as "Error" and as "error".
    EXPECT_EQ(all.find("rror"), std::string::npos) << all;
    EXPECT_NE(run.output.find("127-000 orvel_dump:"), std::string::npos) << run.output;
    // 5/4 is 386.314 cents above middle C, where equal temperament would show 6400, so the printed
    // value proves that the just scale was loaded.
    EXPECT_NE(run.output.find("key 064, pitch 6386.31"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("key 067, pitch 6701.96"), std::string::npos) << run.output;
}

TEST_F(Tuning_Exports, KontaktScript) {
    // Steps of 50 cents: key 61 lies halfway between two keys and goes to the upper one.
    std::string degrees;
    for (int i = 1; i <= 24; ++i) degrees += std::to_string(50 * i) + ".0 ";
    Text_Lines lines = Lines_Of(129, "half", Scale_Text::Make(degrees), "quarter");
    EXPECT_EQ(lines.at(0), "{ Kontakt tuning script created by Orvel }");
    EXPECT_EQ(lines.at(1), "{ quarter }");
    // The table begins two lines after the declaration and has two lines per key, first the key to
    // play and then its detuning, so key k starts at first + 2 * k.
    const size_t first = Index_Of(lines, "declare $key") + 2;
    EXPECT_EQ(lines.at(first + 2 * 60), "%keynum[60] := 60");
    EXPECT_EQ(lines.at(first + 2 * 60 + 1), "%tune[60] := 0");
    EXPECT_EQ(lines.at(first + 2 * 61), "%keynum[61] := 61");
    // The detuning counts thousandths of a cent. Key 61 sounds at 6050 cents and plays key 61
    // lowered by 50 cents, hence -50000.
    EXPECT_EQ(lines.at(first + 2 * 61 + 1), "%tune[61] := -50000");
    EXPECT_EQ(lines.at(first + 2 * 62), "%keynum[62] := 61");
    EXPECT_EQ(lines.at(first + 2 * 62 + 1), "%tune[62] := 0");
    EXPECT_EQ(lines.at(first + 256), "end on");
    EXPECT_EQ(Slice(lines, lines.size() - 6, 6),
              (Text_Lines{"on note", "$key := %keynum[$EVENT_NOTE]", "$bend := %tune[$EVENT_NOTE]",
                          "change_note ($EVENT_ID, $key)", "change_tune ($EVENT_ID, $bend, 0)", "end on"}));
    // An unmapped key plays itself undetuned.
    lines = Split_Lines(Write_With(129, "hole", just, Twelve_Map(4)));
    EXPECT_TRUE(Has_Line(lines, "%keynum[64] := 64"));
    EXPECT_TRUE(Has_Line(lines, "%tune[64] := 0"));
    // 9/8 is 203.910 cents, that is key 62 raised by 3.910 cents, or 3910 thousandths.
    EXPECT_TRUE(Has_Line(lines, "%tune[62] := 3910"));
    EXPECT_FALSE(Has_Line(lines, "{  }"));
}

TEST_F(Tuning_Exports, ChuckClassFile) {
    const Text_Lines lines = Split_Lines(Write_With(130, "mtof.ck", equal, Twelve_Map(1)));
    EXPECT_EQ(Slice(lines, 0, 5),
              (Text_Lines{"// ChucK MIDI note to frequency array created by Orvel", "", "public class Orvel", "{", "["}));
    const size_t first = 5;
    EXPECT_EQ(lines.at(first + 60), " 261.6255653,        // C 4");
    // An unmapped key must stay in the array as 0, because the position in the list is the key
    // number; leaving it out would shift all higher keys.
    EXPECT_EQ(lines.at(first + 61), " 0.0000000,          // C#4");
    EXPECT_EQ(lines.at(first + 0).substr(21), "// C -1");
    // The last element has no comma since the closing bracket follows. Its note name still starts
    // in the same column as in the other rows.
    EXPECT_EQ(lines.at(first + 127).find(','), std::string::npos);
    EXPECT_EQ(lines.at(first + 127).substr(21), "// G 9");
    EXPECT_EQ(lines.at(first + 128), "] @=> float mtof[];");
    EXPECT_EQ(lines.back(), "}");
}

// ---- Frequency and cents tables -----------------------------------------------------------------

TEST_F(Tuning_Exports, MaxMagicAndCollTables) {
    Text_Lines lines = Lines_Of(115, "magic", equal, "desc");
    ASSERT_EQ(lines.size(), 6u + 128u);
    EXPECT_EQ(Slice(lines, 0, 6),
              (Text_Lines{"// Tuning file for Max Magic Microtuner created by Orvel", "//", "// desc", "", "@0", ":absolute"}));
    EXPECT_EQ(lines.at(6 + 60), "261.625565");
    EXPECT_EQ(lines.at(6 + 69), "440.000000");
    lines = Split_Lines(Write_With(115, "magichole", equal, Twelve_Map(1)));
    // The table has no key numbers, so an unmapped key is written as 0 to keep the later ones in
    // place. Without a description the header is one line shorter, hence 5 instead of 6.
    EXPECT_EQ(lines.at(5 + 61), "0");

    lines = Split_Lines(Write_With(135, "coll.txt", equal, Twelve_Map(1)));
    EXPECT_EQ(lines.at(0), "# Tuning file for Max/MSP coll objects created by Orvel");
    EXPECT_EQ(lines.at(1), "#");
    EXPECT_TRUE(Has_Line(lines, "60, 261.6255653;"));
    // Here each line names its key, so an unmapped one can be left out without moving the others.
    EXPECT_FALSE(Has_Line(lines, "61, 0.0000000;"));
    EXPECT_EQ(lines.size(), 2u + 128u - 11u);  // every twelfth key from 1 is unmapped
}

TEST_F(Tuning_Exports, TimidityTable) {
    const Text_Lines lines = Lines_Of(117, "equal", equal, "desc");
    ASSERT_EQ(lines.size(), 3u + 128u);
    EXPECT_EQ(lines.at(0), "# Timidity tuning file created by Orvel");
    EXPECT_EQ(lines.at(1), "# desc");
    EXPECT_EQ(lines.at(2), "# Note nr. 60 = 261.626 Hz");
    // The table counts thousandths of a hertz, rounded to whole numbers: 261.6255653 Hz becomes
    // 261626.
    EXPECT_EQ(lines.at(3 + 60), "261626");
    EXPECT_EQ(lines.at(3 + 69), "440000");
    // Octave steps: the high keys pass the largest 32-bit value and are held there.
    const Text_Lines octaves = Split_Lines(Write_With(117, "octaves", Scale_Text::Make("1200.0"), Twelve_Map(1)));
    ASSERT_EQ(octaves.size(), 2u + 128u);
    // With octave steps key 127 lies 67 octaves above middle C, far beyond 32 bits. The file must
    // hold the limit itself, not a wrapped or negative number.
    EXPECT_EQ(octaves.at(2 + 127), "2147483647");
    EXPECT_EQ(octaves.at(2 + 61), "0");
}

// The script finds each pitch by autocorrelation within 6 percent, about a semitone, of the
// expected period, refines it with a parabola through the peak, then measures again sixteen
// periods on. Middle C has about 169 samples a period, so sixteen of them stay below the 4000
// samples the sums leave free. The samples start at 6000 to skip the attack of the note.
TEST_F(Tuning_Exports, TimidityPlaysTheJustTable) {
    const std::string table = dir.File("just.tbl");
    Write_Dump_File(just, linear, 117, table, "");
    // Two notes one after the other, each rendered to a WAV file and its pitch measured.
    const char* script =
        "import sys, mido, wave, struct, math\n"
        "def render(key, table, out, wav):\n"
        "    f = mido.MidiFile(); t = mido.MidiTrack(); f.tracks.append(t)\n"
        "    t.append(mido.Message('note_on', note=key, velocity=100, time=0))\n"
        "    t.append(mido.Message('note_off', note=key, velocity=0, time=960))\n"
        "    f.save(out)\n"
        "    import subprocess\n"
        "    subprocess.run(['/usr/bin/timidity', '-c', '/etc/timidity/freepats.cfg', '-Z', table, '-Ow1', '-s', '44100',\n"
        "                    '-o', wav, out], check=True, stdout=subprocess.DEVNULL)\n"
        "    w = wave.open(wav); n = w.getnframes(); ch = w.getnchannels(); data = w.readframes(n)\n"
        "    s = struct.unpack('<%dh' % (n * ch), data)[::ch]\n"
        "    return s[6000:6000 + 12000]\n"
        "def period(s, lo, hi):\n"
        "    def ac(l): return sum(s[i] * s[i + l] for i in range(len(s) - 4000))\n"
        "    best = max(range(lo, hi), key=ac)\n"
        "    a, b, c = ac(best - 1), ac(best), ac(best + 1)\n"
        "    return best + 0.5 * (a - c) / (a - 2 * b + c)\n"
        "def pitch(key, expected):\n"
        "    s = render(key, sys.argv[1], sys.argv[2] + '/k%d.mid' % key, sys.argv[2] + '/k%d.wav' % key)\n"
        "    p = 44100.0 / expected\n"
        "    p1 = period(s, int(p * 0.94), int(p * 1.06) + 1)\n"
        "    # Sixteen periods on, for a finer measure.\n"
        "    p16 = period(s, int(p1 * 16) - 6, int(p1 * 16) + 7) / 16\n"
        "    return 44100.0 / p16\n"
        "c = pitch(60, 261.63)\n"
        "e = pitch(64, 327.03)\n"
        "print('%.3f' % (1200 * math.log2(e / c)))\n";
    // With "-c" the first argument after the script is sys.argv[1], so the table and the directory
    // must come in this order.
    const Console_Process::Result run = Run_Outside("/usr/bin/python3", {"-c", script, table, dir.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const double cents = std::stod(run.output);
    // Equal temperament would give 400 cents, almost 14 away, so a tolerance of 3 still tells
    // whether the table was used while allowing for the error of the measurement.
    EXPECT_NEAR(cents, 386.314, 3.0) << run.output;
}

TEST_F(Tuning_Exports, CsoundUnityAndReaktorTables) {
    Text_Lines lines = Split_Lines(Write_With(118, "equal", equal, Twelve_Map(1), "desc"));
    const std::string name = dir.File("equal.cps");
    EXPECT_EQ(lines.at(0), "; MIDI2CS CPS-file " + name + " created by Orvel");
    EXPECT_EQ(lines.at(1), "; desc");
    EXPECT_EQ(lines.at(2), "; midibyte  cyclespersecond    note");
    // Columns 1 to 3 the key, from 11 the frequency, 30 the ";", from 32 the key name.
    const auto row = [](const std::string& key, const std::string& hertz, const std::string& note) {
        // The key's three digits and seven blanks fill columns 1 to 10, and the frequency text
        // brings its own leading blank for column 11. The padding then puts the semicolon in
        // column 30 for any length of the number.
        std::string line = key + std::string(7, ' ') + hertz;
        return line + std::string(29 - line.size(), ' ') + "; " + note;
    };
    EXPECT_EQ(lines.at(3), row("000", " 8.1757989", "C -1"));
    EXPECT_TRUE(Has_Line(lines, row("060", " 261.6255653", "C 4")));
    // The row for key 60 once more, written out in full, so that a mistake in the helper above
    // cannot go unnoticed.
    EXPECT_TRUE(Has_Line(lines, "060        261.6255653       ; C 4"));
    EXPECT_TRUE(Has_Line(lines, row("009", " 13.7500000", "A -1")));
    EXPECT_TRUE(Has_Line(lines, row("099", " 2489.0158698", "D#7")));
    EXPECT_EQ(lines.back().substr(0, 3), "127");
    EXPECT_EQ(lines.size(), 3u + 128u - 11u);  // unmapped keys have no line

    lines = Lines_Of(119, "unity", equal, "desc");
    ASSERT_EQ(lines.size(), 130u);
    // The values are deviations in cents from equal temperament and start on the very first line,
    // so line k is key k. The comment lines therefore follow after the 128 values.
    for (int k = 0; k <= 127; ++k) EXPECT_EQ(lines.at(static_cast<size_t>(k)), "0.0000") << k;
    EXPECT_EQ(lines.at(128), "! Unity tuning file created by Orvel");
    EXPECT_EQ(lines.at(129), "! desc");
    lines = Lines_Of(119, "unityjust", just);
    EXPECT_EQ(lines.at(64), "-13.6863");
    EXPECT_EQ(lines.size(), 129u);

    for (const Model_Number model : {120, 121}) {
        lines = Split_Lines(Write_With(model, "reaktor" + std::to_string(model), equal, Twelve_Map(1), "desc"));
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<std::string> values = Scale_Text::Words(lines[0]);
        ASSERT_EQ(values.size(), 128u);
        EXPECT_EQ(lines[0].find("  "), std::string::npos);
        // Exactly one blank between the values and none at the end; the position in the line is
        // the key, so unmapped keys are written as 0.
        EXPECT_NE(lines[0].back(), ' ');
        EXPECT_EQ(values.at(60), model == 120 ? "60.00000000" : "261.625565");
        EXPECT_EQ(values.at(61), "0");
        EXPECT_EQ(values.at(69), model == 120 ? "69.00000000" : "440.000000");
    }
}

// ---- Note-name lists ----------------------------------------------------------------------------

TEST_F(Tuning_Exports, OasysList) {
    Text_Lines lines = Lines_Of(110, "oasys", equal);
    ASSERT_EQ(lines.size(), 128u);
    // Three columns separated by tabs: the key, the key whose sound it takes, and the detuning in
    // whole cents. In the just scale E 4 is 13.69 cents low and is written as -14.
    EXPECT_EQ(lines.at(60), "C4\tC4\t0");
    EXPECT_EQ(lines.at(0), "C-1\tC-1\t0");
    lines = Lines_Of(110, "oasysjust", just);
    EXPECT_EQ(lines.at(64), "E4\tE4\t-14");
    EXPECT_EQ(lines.at(66), "F#4\tF#4\t-10");
    // Steps of 50 cents: exactly +50 stays with the lower key; keys above 12799 cents have no line.
    std::string degrees;
    for (int i = 1; i <= 24; ++i) degrees += std::to_string(50 * i) + ".0 ";
    lines = Lines_Of(110, "oasyshalf", Scale_Text::Make(degrees));
    // Key 61 sounds at 6050 cents, exactly between two keys. Here it becomes C4 raised by 50,
    // whereas the Kontakt script takes the upper key lowered by 50.
    EXPECT_TRUE(Has_Line(lines, "C#4\tC4\t50"));
    EXPECT_TRUE(Has_Line(lines, "D4\tC#4\t0"));
    EXPECT_EQ(lines.size(), 128u);  // 3000 cents for key 0 up to 9350 for key 127, all in range
    // Octave steps: only keys 55 .. 65 (five octaves either way) stay within 0 .. 12799 cents.
    lines = Lines_Of(110, "oasysoctaves", Scale_Text::Make("1200.0"));
    EXPECT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.front(), "G3\tC-1\t0");
    EXPECT_EQ(lines.back(), "F4\tC9\t0");
}

TEST_F(Tuning_Exports, Pro52AndTunelabLists) {
    // The values are semitones, not cents: E is 13.6863 cents below equal temperament and is
    // written as -0.136863.
    EXPECT_EQ(Write(111, "just", just, "Just"),
              Join({"PRO52TUNEMAP1", "; Created by Orvel", "; Just", ";", "C=0.000000", "C#=0.117313", "D=0.039100",
                    "D#=0.156413", "E=-0.136863", "F=-0.019550", "F#=-0.097763", "G=0.019550", "G#=0.136863",
                    "A=-0.156413", "A#=0.175963", "B=-0.117313"}));
    // A reference a semitone low puts middle C one semitone below: named C with its whole distance.
    Note_Map::Key_Map low = Twelve_Map(-1);
    Note_Map::Set_Reference_Frequency(low, 261.6255653005986 / std::pow(2.0, 1.0 / 12.0));
    const Text_Lines shifted = Split_Lines(Write_With(111, "low", just, low, ""));
    ASSERT_EQ(shifted.size(), 3u + 12u);
    EXPECT_EQ(shifted.at(3), "C=-1.000000");
    // Key 61 lies 111.73 cents above a middle C that is itself a semitone low, so it sounds 11.73
    // cents above the normal C and carries that name a second time.
    EXPECT_EQ(shifted.at(4), "C=0.117313");
    EXPECT_EQ(shifted.at(7), "D#=-0.136863");
    // TuneLab: relative to the A, the description on the first line only.
    Text_Lines lines = Lines_Of(140, "equal", equal, "Equal");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.at(0), "C   0.000000   Equal");
    EXPECT_EQ(lines.at(1), "C#   0.000000");
    EXPECT_EQ(lines.at(11), "B   0.000000");
    lines = Lines_Of(140, "just", just, "");
    // A in the just scale is 15.641 cents low; shifting every note so that A becomes 0 raises C to
    // 15.641 and E from -13.686 to 1.955. The blanks before an empty description are kept.
    EXPECT_EQ(lines.at(0), "C   15.641287   ");
    EXPECT_EQ(lines.at(9), "A   0.000000");
    EXPECT_EQ(lines.at(4), "E   1.955001");
    // Without key 69 no shift; with key 60 unmapped no line carries the description.
    lines = Split_Lines(Write_With(140, "hole", just, Twelve_Map(9), "Desc"));
    EXPECT_EQ(lines.at(0), "C   0.000000   Desc");
    EXPECT_EQ(lines.at(4), "E   -13.686286");
    lines = Split_Lines(Write_With(140, "nofirst", equal, Twelve_Map(0), "Desc"));
    EXPECT_EQ(lines.size(), 11u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("Desc"), std::string::npos);
}

TEST_F(Tuning_Exports, OctaroneList) {
    Preset = 0;
    // Degrees given as ratios stay ratios, and those given in cents are written with three
    // decimals, as the second file shows. The number in the first line is the preset plus one.
    EXPECT_EQ(Write(144, "just", just, "Just"),
              Join({"[Scale 1]", "Key: 60", "Key Tuning: 261.625565Hz", "Number of Notes: 12", "Notes:", " 16/15", " 9/8",
                    " 6/5", " 5/4", " 4/3", " 45/32", " 3/2", " 8/5", " 5/3", " 9/5", " 15/8", " 2/1", ">>> Just"}));
    Preset = 4;
    const Text_Lines lines = Lines_Of(144, "equal.fxb", Scale_Text::Make("203.910 1200.0"));
    EXPECT_EQ(lines, (Text_Lines{"[Scale 5]", "Key: 60", "Key Tuning: 261.625565Hz", "Number of Notes: 2", "Notes:",
                                 " 203.910", " 1200.000"}));
}

// ---- XML files ----------------------------------------------------------------------------------

TEST_F(Tuning_Exports, CubaseValueCodes) {
    // Deviations from equal temperament of +30, -30, +150, -150 and 0 cents on keys 61 .. 65.
    const Scale_Bounded::Scale scale =
        Scale_Text::Make("130.0 170.0 450.0 250.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0");
    // One code for each of the twelve entries, six to a line, starting with entry 0. Entry 11 is
    // unmapped and gets the same zero code as an entry without deviation.
    EXPECT_EQ(Write_With(133, "cubase", scale, Twelve_Map(11)),
              Join({"<Micro_TuningsPreset>", "   <int name=\"Can Modify\" value=\"1\"/>", "   <bin name=\"Preset\">",
                    "     98993412 00000000 07000000 00000000 50000000",
                    "     00000000 E1000000 2EFFFFFF 69000000 A6FFFFFF 00000000",
                    "     00000000 00000000 00000000 00000000 00000000 00000000", "   </bin>", "</Micro_TuningsPreset>"}));
    EXPECT_TRUE(fs::exists(dir.File("cubase.xml")));
    // The layout has room for exactly twelve entries, so a mapping of size 7 is refused.
    EXPECT_THROW(Write_With(133, "seven", scale, [] {
                     Note_Map::Key_Map seven(128);
                     Note_Map::Set_Size(seven, 7);
                     return seven;
                 }()),
                 NOT_12_TONE_MAP);
}

TEST_F(Tuning_Exports, HauptwerkTemperament) {
    Scale_Desktop::Set_Last_File_Name("major.orv");
    Text_Lines lines = Lines_Of(138, "equal", equal);
    // Fifteen lines stand in front, then four for each of the notes 0 .. 132, then two closing
    // lines. The pitch of note k is therefore at 15 + 4 * k + 2, the index used throughout this
    // test.
    ASSERT_EQ(lines.size(), 15u + 133u * 4u + 2u);
    EXPECT_EQ(Slice(lines, 0, 15),
              (Text_Lines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                          "<Hauptwerk FileFormat=\"Temperament\" FileFormatVersion=\"4.00\">",
                          "<ObjectList ObjectType=\"_General\">", "<_General>", "\t<Sys_ObjectID>1</Sys_ObjectID>",
                          "\t<UniqueTemperamentID>800127</UniqueTemperamentID>", "\t<Name>(no description)</Name>",
                          "\t<ShortName>major     12</ShortName>", "\t<SupplierID>0</SupplierID>",
                          "\t<SupplierName>Orvel</SupplierName>", "\t<Comments></Comments>",
                          "\t<TemperamentVersion>1</TemperamentVersion>", "</_General>", "</ObjectList>",
                          "<ObjectList ObjectType=\"note\">"}));
    EXPECT_EQ(Slice(lines, 15 + 60 * 4, 4),
              (Text_Lines{"<note>", "\t<MIDINoteNumberOfEightFootStop>60</MIDINoteNumberOfEightFootStop>",
                          "\t<PitchHz>261.6255653006</PitchHz>", "</note>"}));
    // The notes go on past the last MIDI key: note 132 is six octaves above middle C, 64 times its
    // frequency.
    EXPECT_EQ(lines.at(15 + 132 * 4 + 2), "\t<PitchHz>16744.0361792383</PitchHz>");
    EXPECT_EQ(Slice(lines, lines.size() - 2, 2), (Text_Lines{"</ObjectList>", "</Hauptwerk>"}));

    // Octave steps pass 22050 Hz; key 0 unmapped gives 0.001 Hz, key 2 unmapped its lower note's.
    Scale_Desktop::Set_Last_File_Name("abcdefghijkl.orv");
    Note_Map::Key_Map map = Twelve_Map(0);
    Note_Map::Set_Entry(map, 2, Note_Map::Unmapped);
    Note_Map::Set_Reference_Key(map, 61);
    // The reference moves to key 61 because entry 0 is unmapped. Raising its frequency by a
    // semitone keeps the mapped keys at their equal-tempered pitches, so the expected values stay
    // easy to check.
    Note_Map::Set_Reference_Frequency(map, 261.6255653005986 * std::pow(2.0, 1.0 / 12.0));
    Device_Id = 3;
    lines = Split_Lines(Write_With(138, "holes", equal, map, "x"));
    EXPECT_EQ(lines.at(5), "\t<UniqueTemperamentID>800003</UniqueTemperamentID>");
    EXPECT_EQ(lines.at(6), "\t<Name>x</Name>");
    EXPECT_EQ(lines.at(7), "\t<ShortName>abcdefghi 12</ShortName>");
    EXPECT_EQ(lines.at(15 + 0 * 4 + 2), "\t<PitchHz>0.001</PitchHz>");
    EXPECT_EQ(lines.at(15 + 1 * 4 + 2), "\t<PitchHz>8.6619572180</PitchHz>");
    EXPECT_EQ(lines.at(15 + 2 * 4 + 2), "\t<PitchHz>8.6619572180</PitchHz>");
    // Key 12 is unmapped like key 0, but it has a lower neighbour that sounds, so it repeats the
    // pitch of key 11.
    EXPECT_EQ(lines.at(15 + 12 * 4 + 2), lines.at(15 + 11 * 4 + 2));
    EXPECT_EQ(lines.at(15 + 13 * 4 + 2), "\t<PitchHz>17.3239144361</PitchHz>");
    const Text_Lines octaves = Split_Lines(Write(138, "octaves", Scale_Text::Make("1200.0")));
    EXPECT_EQ(octaves.at(15 + 132 * 4 + 2), "\t<PitchHz>22050.0000000000</PitchHz>");
}

TEST_F(Tuning_Exports, DatunerFile) {
    const Text_Lines lines = Split_Lines(Write_With(139, "datuner", equal, Twelve_Map(1)));
    // Four opening and four closing lines around one line per mapped key; each line names its
    // note, so unmapped keys can be left out.
    ASSERT_EQ(lines.size(), 8u + 128u - 11u);
    EXPECT_EQ(Slice(lines, 0, 4),
              (Text_Lines{"<DaTuner>", "  <Instrument name=\"Any\">", "    <SubInstrument name=\"Orvel tuning\">",
                          "      <Tuning name=\"\" ver=\"0.01\">"}));
    EXPECT_EQ(lines.at(4), "        <NoteElement note=\"C-1\" frequency=\"8.17579892\" superscript=\"Hz\"></NoteElement>");
    EXPECT_TRUE(Has_Line(lines, "        <NoteElement note=\"C4\" frequency=\"261.62556530\" superscript=\"Hz\"></NoteElement>"));
    EXPECT_TRUE(Has_Line(lines, "        <NoteElement note=\"D4\" frequency=\"293.66476792\" superscript=\"Hz\"></NoteElement>"));
    EXPECT_EQ(Slice(lines, lines.size() - 4, 4),
              (Text_Lines{"      </Tuning>", "    </SubInstrument>", "  </Instrument>", "</DaTuner>"}));
}

TEST_F(Tuning_Exports, XmlFilesAreWellFormedWhateverTheDescriptionHolds) {
    struct Case {
        std::string description;
        std::string name;        // the Hauptwerk name element's text
        std::string attribute;   // the DaTuner tuning name
    };
    // 63 letters and a character of two bytes fill exactly 64 characters in 65 bytes. A cut after
    // 64 bytes would split the last character and leave invalid UTF-8.
    const std::string long_utf8 = std::string(63, 'a') + "\xC3\xA9z";
    const Case cases[] = {
        {"say \"hi\" & <bye>", "say \"hi\" &amp; &lt;bye&gt;", "say &quot;hi&quot; &amp; &lt;bye&gt;"},
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9"},            // UTF-8 kept
        {"caf\xE9", "caf\xC3\xA9", "caf\xC3\xA9"},                // a Latin-1 byte converted
        {long_utf8, std::string(63, 'a') + "\xC3\xA9", long_utf8},  // the cut keeps the whole character
        {std::string(70, '&'), [] {
             std::string s;
             // The cut to 64 characters comes before the escaping, so 64 entities remain and none
             // is broken in the middle. The empty attribute in this case means that the DaTuner
             // name is not compared.
             for (int i = 0; i < 64; ++i) s += "&amp;";
             return s;
         }(), ""},
        {"tab\there\x01", "tab\there ", "tab\there "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        for (const Model_Number model : {133, 138, 139}) {
            const std::string name = dir.File("desc" + std::to_string(model) + ".xml");
            Write_Dump_File(just, linear, model, name, c.description);
            // xmllint parses the file and returns a status other than 0 when it is not
            // well-formed; "--noout" only suppresses its copy of the document.
            const Console_Process::Result check = Run_Outside("/usr/bin/xmllint", {"--noout", name});
            EXPECT_EQ(check.status, 0) << model << check.output << check.errors;
            const std::string text = dir.Read("desc" + std::to_string(model) + ".xml");
            if (model == 138) {
                // Inside an element the double quotes stay as they are, while in the attribute
                // below they must be escaped because they would end the value.
                EXPECT_NE(text.find("\t<Name>" + c.name + "</Name>\r\n"), std::string::npos) << text.substr(0, 400);
            }
            if (model == 139 && !c.attribute.empty()) {
                EXPECT_NE(text.find("<Tuning name=\"" + c.attribute + "\" ver=\"0.01\">"), std::string::npos) << text.substr(0, 300);
            }
        }
    }
}

// ---- Binary files -------------------------------------------------------------------------------

TEST_F(Tuning_Exports, ReaktorNtfTable) {
    std::string file = Write(124, "equal", equal);
    // 31 header items and 128 keys, four bytes each: 159 * 4 = 636.
    ASSERT_EQ(file.size(), 636u);
    const int32_t header[] = {0, 0, 1, 128, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Little_32(file, 4 * i), header[i]) << i;
    // Items 5 and 6 hold the smallest and the largest value of the key table, so they change with
    // the scale.
    EXPECT_EQ(Single_At(file, 5), 0.0f);
    EXPECT_EQ(Single_At(file, 6), 127.0f);
    EXPECT_EQ(Single_At(file, 7), 0.0f);
    EXPECT_EQ(Single_At(file, 8), 0.0f);
    for (size_t i = 9; i <= 13; ++i) EXPECT_EQ(Little_32(file, 4 * i), 0) << i;
    // Pairs of item position and expected value; the position is stored as a float as well and is
    // cast back before use. All of these numbers are exactly representable, so they are compared
    // without a tolerance.
    const float singles[][2] = {{14, 48.0f}, {15, 120.0f}, {16, 1.0f}, {20, 1.0f}, {21, 1.0f},
                                {23, 48.0f}, {24, 120.0f}, {25, 1.0f}, {29, 1.0f}, {30, 1.0f}};
    for (const auto& s : singles) EXPECT_EQ(Single_At(file, static_cast<size_t>(s[0])), s[1]) << s[0];
    const int32_t integers[][2] = {{17, 24}, {18, 4}, {19, 0}, {22, 0}, {26, 24}, {27, 4}, {28, 0}};
    for (const auto& n : integers) EXPECT_EQ(Little_32(file, 4 * static_cast<size_t>(n[0])), n[1]) << n[0];
    for (int k = 0; k <= 127; ++k) EXPECT_NEAR(Single_At(file, 31 + static_cast<size_t>(k)), static_cast<float>(k), 1e-4) << k;
    EXPECT_EQ(Single_At(file, 31 + 60), 60.0f);
    // The just scale on a mapping with key 0 unmapped: Min 0.0 from the unmapped keys.
    file = Write_With(124, "just", just, Twelve_Map(0));
    ASSERT_EQ(file.size(), 636u);
    EXPECT_EQ(Single_At(file, 5), 0.0f);
    EXPECT_EQ(Single_At(file, 31 + 0), 0.0f);
    EXPECT_NEAR(Single_At(file, 31 + 64), 63.863137f, 1e-4);
    // A tolerance of 0 asks for the same value in both places: the maximum must be the entry of
    // the highest key itself.
    EXPECT_NEAR(Single_At(file, 6), Single_At(file, 31 + 127), 0.0f);
}

TEST_F(Tuning_Exports, AbsynthFile) {
    const std::string file = Write_With(126, "equal", equal, Twelve_Map(1));
    // A header of 76 bytes and 128 doubles of eight bytes: 76 + 1024 = 1100. The offsets in this
    // test count bytes, unlike the item numbers of the table above.
    ASSERT_EQ(file.size(), 1100u);
    EXPECT_EQ(file.substr(0, 4), "7bil");
    EXPECT_EQ(Little_32(file, 0), 0x6C696237);
    EXPECT_EQ(file.substr(12, 4), "enut");
    const int32_t header[][2] = {{4, 0}, {8, 1}, {16, 1076}, {20, 61344}, {24, 0}, {28, 0}, {32, 12}};
    for (const auto& h : header) EXPECT_EQ(Little_32(file, static_cast<size_t>(h[0])), h[1]) << h[0];
    EXPECT_EQ(Double_At(file, 36), 12.0);
    EXPECT_EQ(file.substr(44, 12), "evrOuT lgnin");
    EXPECT_EQ(file.substr(56, 20), std::string(20, '\0'));
    // Each key is stored as its frequency divided by 43.06640625, so middle C at 261.6255653 Hz
    // becomes 6.0749. An unmapped key is eight zero bytes, which is the double 0.0.
    EXPECT_DOUBLE_EQ(Double_At(file, 76 + 8 * 60), 6.074933761174898);
    EXPECT_EQ(file.substr(76 + 8 * 61, 8), std::string(8, '\0'));
    EXPECT_DOUBLE_EQ(Double_At(file, 76 + 8 * 69), 440.0 / 43.06640625);
    // A linear mapping stores its formal octave like any other mapping.
    const std::string plain = Write(126, "linear", just);
    // This field was 12 for the twelve-entry mapping above and is 0 here, as the linear mapping
    // was given no size.
    EXPECT_EQ(Little_32(plain, 32), 0);
    EXPECT_DOUBLE_EQ(Double_At(plain, 76 + 8 * 64), 261.6255653005986 * 1.25 / 43.06640625);
}

// ---- Failures -----------------------------------------------------------------------------------

TEST_F(Tuning_Exports, FailuresKeepTheOldFile) {
    // The file exists before the failing export writes to the same name, so a writer that opened
    // and emptied it before computing would lose the old contents.
    const std::string old_file = dir.Write("kept.tun", "old contents");
    // A period of a million cents: the thousandths of a cent of the script overflow 32 bits.
    const Scale_Bounded::Scale huge = Scale_Text::Make("1000000.0");
    EXPECT_THROW(Write_Dump_File(huge, linear, 129, old_file, ""), Math_Exceptions::COMPUTE_ERROR);
    const Scale_Bounded::Scale seven = Scale_Text::Make("200.0 400.0 500.0 700.0 900.0 1100.0 1200.0");
    // TuneLab's list needs a twelve-note scale. The directory listing below also shows that this
    // refusal leaves no empty "kept.tem" behind.
    EXPECT_THROW(Write_Dump_File(seven, linear, 140, dir.File("kept.tem"), ""), NOT_12_TONE_MAP);
    EXPECT_THROW(Write_Dump_File(equal, linear, 112, "", ""), Persist_Exceptions::OPEN_ERROR);
    EXPECT_EQ(dir.Read("kept.tun"), "old contents");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
    // The whole directory is compared, so a temporary file left over from a failed export would be
    // found as well.
    EXPECT_EQ(names, std::vector<std::string>{"kept.tun"});
    // Every text model writes its file with its default extension.
    const std::pair<Model_Number, const char*> extensions[] = {
        {110, "txt"}, {111, "p5m"}, {112, "tun"}, {114, ""},  {115, "mtx"}, {117, "tbl"}, {118, "cps"}, {119, "txt"},
        {120, "txt"}, {121, "txt"}, {124, "ntf"}, {126, "gly"}, {129, ""},  {130, "ck"},  {133, "xml"}, {135, "txt"},
        {138, "Temperament_Hauptwerk_xml"}, {139, "xml"}, {140, "tem"}, {144, "fxb"}};
    for (const auto& [model, extension] : extensions) {
        const std::string base = "m" + std::to_string(model);
        // The twelve-entry mapping and a twelve-note scale are used because some of these models
        // refuse others. An empty extension leaves the bare name, without a point at the end.
        Write_Dump_File(just, Twelve_Map(-1), model, dir.File(base), "");
        const std::string name = *extension ? base + "." + extension : base;
        EXPECT_TRUE(fs::exists(dir.File(name))) << name;
        EXPECT_GT(fs::file_size(dir.File(name)), 0u) << name;
    }
}

TEST_F(Tuning_Exports, HauptwerkSupplierComesFromTheSetting) {
    // A settings file of the test's own, read again afterwards so that nothing stays changed.
    Temporary_Directory home;
    // The order counts: the variable has to be set before Initialize looks up the directory, and
    // Load then reads the settings from there, so the value set below does not touch the user's
    // own settings.
    setenv("ORVEL_HOME", home.Path().c_str(), 1);
    Scale_Home::Initialize();
    Orvel_Ini::Load();
    Orvel_Ini::Set_String("Hauptwerk_Supplier_ID", "Me & <You>");
    const Text_Lines lines = Lines_Of(138, "supplier", just);
    // The environment and the settings are put back before the checks, because lines.at may throw
    // and end the test early.
    unsetenv("ORVEL_HOME");
    Scale_Home::Initialize();
    Orvel_Ini::Load();
    // The setting is free text, so its special characters are escaped like those of the
    // description.
    EXPECT_EQ(lines.at(8), "\t<SupplierID>Me &amp; &lt;You&gt;</SupplierID>");
    const Console_Process::Result check = Run_Outside("/usr/bin/xmllint", {"--noout", dir.File("supplier.Temperament_Hauptwerk_xml")});
    EXPECT_EQ(check.status, 0) << check.errors;
}
