// The listings in columns met with the widest values their fields take: every form of DIRECTORY
// over files whose names fill the name column, whose counts have up to ten digits (a header that
// claims 3,000,000 or 2,147,483,647 notes, a MIDI file of 65,535 tracks tuned with pitch bend)
// and whose kinds keep a long name on the line; and CATALOGUE with a period of 21 characters and
// a pitch memory whose texts are as long as they come. Each field of a line stands whole, a blank
// before and after it: a count is never cut, and no field runs into the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "interpreter/command_codes.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "support/console_process.hpp"
#include "support/midi_file_bytes.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
namespace Vocabulary = Command_Vocabulary;
using Command_Codes::Command_Code;
using Lines = std::vector<std::string>;

// A scale file with its header: the description, the count the header claims and the pitches.
std::string Scale_File(const std::string& description, const std::string& count, const std::string& pitches) {
    return "! scale\n" + description + "\n " + count + "\n!\n" + pitches;
}

// Whether the fields stand in the line in their order, each whole: at the line's start or after a
// blank, and followed by a blank or the line's end. Other texts (marks) may stand between them.
bool Fields_Apart(const std::string& line, const Lines& fields) {
    std::size_t from = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        std::size_t at = line.find(fields[k], from);
        while (at != std::string::npos) {
            const bool before = at == 0 || line[at - 1] == ' ';
            const std::size_t end = at + fields[k].size();
            const bool after = end == line.size() || line[end] == ' ';
            if (before && after) break;
            at = line.find(fields[k], at + 1);
        }
        if (at == std::string::npos) return false;
        from = at + fields[k].size();
    }
    return true;
}

// The files of the listings, each with the fields its line shows: the name, the count, the text.
struct Listed_File {
    std::string name;
    Lines fields;
};

struct Listing_Folder {
    Temporary_Directory home, work;
    std::vector<Listed_File> files;

    Listing_Folder() {
        // Thirty characters of name, the most a line keeps beside its count.
        const std::string thirty = "n2345678901234567890123456.orv";
        Add(thirty, "just twelve", "12", " 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n");
        Add("five.orv", "five digits", "12345", " 2/1\n");
        Add("huge.orv", "huge2 of three million", "3000000", " 2/1\n");
        Add("largest.orv", "the largest count", "2147483647", " 2/1\n");
        Add("n234567890123456789012345678.orv", "a long name and a wide count", "99999", " 2/1\n");
        // A MIDI file of thirty characters of name, tuned with pitch bend ("P" after the name),
        // whose header counts 65,535 tracks.
        const auto named = [](const std::string& text) {
            std::vector<uint8_t> event{0xFF, 0x03};
            midi_bytes::Put_Variable(event, static_cast<uint32_t>(text.size()));
            event.insert(event.end(), text.begin(), text.end());
            return midi_bytes::Track{{0, event}};
        };
        std::vector<uint8_t> bytes = midi_bytes::File_Bytes(96, {named("the song"), named("Orvel tuned pitch bend track")});
        bytes[10] = 0xFF;
        bytes[11] = 0xFF;
        const std::string midi = "m2345678901234567890123456.mid";
        work.Write(midi, std::string(bytes.begin(), bytes.end()));
        files.push_back({midi, {midi, "P", "65535", "the song"}});
        // A keyboard mapping of thirty characters of name and 128 keys.
        std::string map = "! mapping\n! map of all keys\n128\n0\n127\n60\n60\n440.0\n12\n";
        for (int k = 0; k < 128; ++k) map += std::to_string(k % 12) + "\n";
        const std::string kbm = "k2345678901234567890123456.kbm";
        work.Write(kbm, map);
        files.push_back({kbm, {kbm, "128"}});
        // A picture whose kind keeps a long name on its line: the text stands after the whole name.
        const std::string png = "p234567890123456789012345678901234567890.png";
        fs::copy_file(ORVEL_SOURCE_DIR "/data/xpm/adjfreq.png", work.File(png));
        files.push_back({png, {png}});
    }

    void Add(const std::string& name, const std::string& description, const std::string& count, const std::string& pitches) {
        work.Write(name, Scale_File(description, count, pitches));
        files.push_back({name, {name, count, description}});
    }

    Console_Process::Result Run(const std::string& script) const {
        return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
    }
};

// The faults of a listing: each line that holds a fixture's name (a name and its marks over 30
// columns stand on a line of their own, and the other fields on the next) with its fields not
// whole and apart. Names_Alone: the form lists the names alone (in cells, or one a line), each
// whole and apart from its neighbours.
std::string Column_Faults(const Listing_Folder& folder, const std::string& output, std::size_t& met, bool names_alone) {
    std::string faults;
    const Lines lines = Console_Process::Lines_Of(output);
    for (const Listed_File& file : folder.files) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (names_alone) {
                if (lines[k].find(file.name) == std::string::npos) continue;
                ++met;
                if (!Fields_Apart(lines[k], {file.name})) faults += "\"" + lines[k] + "\"\n";
                continue;
            }
            if (lines[k].rfind(file.name, 0) != 0) continue;
            ++met;
            std::string line = lines[k];
            // The other fields on the next line, under the name's column.
            if (k + 1 < lines.size() && lines[k + 1].rfind(std::string(29, ' '), 0) == 0) line += " " + lines[k + 1];
            if (!Fields_Apart(line, file.fields)) faults += "\"" + lines[k] + "\"\n";
        }
    }
    return faults;
}

// The verb's codes, each with its first accepted qualifier combination as typed.
std::map<Command_Code, std::string> Lines_Of_Verb(const std::string& name) {
    std::map<Command_Code, std::string> lines;
    for (const Vocabulary::Verb& verb : Vocabulary::Verbs()) {
        if (verb.Name != name) continue;
        for (const Vocabulary::Entry& entry : verb.Entries)
            for (const Vocabulary::Combination& c : entry.Combinations)
                if (!c.Rejected) {
                    lines.emplace(entry.Code, verb.Name + (c.Text == "none" ? "" : c.Text));
                    break;
                }
    }
    return lines;
}

}  // namespace

// The plain listing: the counts of five to ten digits stand whole beside their names, the texts
// after them, each field apart from the next (a count of seven digits once ran into the text:
// "30000huge2").
TEST(ListingColumns, TheDirectoryKeepsEveryCountWholeAndApart) {
    const Listing_Folder folder;
    const Console_Process::Result r = folder.Run("directory *\n");
    std::size_t met = 0;
    EXPECT_EQ(Column_Faults(folder, r.output, met, false), "") << r.output;
    EXPECT_EQ(met, folder.files.size()) << r.output;
    const Lines out = Console_Process::Lines_Of(r.output);
    EXPECT_NE(std::find(out.begin(), out.end(), "huge.orv                      3000000 huge2 of three million"), out.end()) << r.output;
    EXPECT_NE(std::find(out.begin(), out.end(), "largest.orv                   2147483647 the largest count"), out.end()) << r.output;
    // Counts of up to four digits keep their column, ending in column 33.
    EXPECT_NE(std::find(out.begin(), out.end(), "n2345678901234567890123456.orv 12  just twelve"), out.end()) << r.output;
}

// Every form of DIRECTORY (a new one joins by being in the vocabulary) over the same files: each
// line of a file of the fixture shows its fields whole and apart.
TEST(ListingColumns, EveryDirectoryFormKeepsItsFieldsApart) {
    const Listing_Folder folder;
    // The parameters of the forms that take other ones than a mask.
    const std::map<std::string, std::string> parameters = {
        {"DIR_DESCRIPTION", "* *"},         {"DIR_FINDSTRING", "zzz *"},   {"DIR_STEPS_SHOW", "0 0 *"},
        {"DIR_SIZE", "*.orv 0"},           {"DIR_CREATE", "newdir"},      {"DIR_MODE", "*.orv 0 12"},
        {"DIR_MODE_SAVE_LIST", "* m.lst"}, {"DIR_MAPPING", "*.kbm"},      {"DIR_NAME_ONLY_MAPPING", "*.kbm"},
    };
    const std::map<Command_Code, std::string> lines = Lines_Of_Verb("directory");
    ASSERT_GE(lines.size(), 30u);
    std::size_t met = 0;
    for (const auto& [code, line] : lines) {
        const auto given = parameters.find(std::string(Command_Codes::Image(code)));
        const std::string command = line + " " + (given == parameters.end() ? std::string("*") : given->second);
        SCOPED_TRACE(command);
        const Console_Process::Result r = folder.Run(command + "\n");
        EXPECT_EQ(r.status, 0) << r.errors;
        const bool names_alone = line.find("/name_only") != std::string::npos || line.find("/wide") != std::string::npos;
        EXPECT_EQ(Column_Faults(folder, r.output, met, names_alone), "") << r.output;
    }
    EXPECT_GT(met, 3 * folder.files.size()) << "the forms list the fixture's files";
}

// CATALOGUE: a period of 21 characters beside the mark "rational", a description after it, and a
// pitch memory whose ratio and cents are as long as they come: each text whole and apart.
TEST(ListingColumns, TheCatalogueKeepsItsFieldsApart) {
    const Listing_Folder folder;
    folder.work.Write("wide.orv", Scale_File("wide period", "2", " 3/2\n 2147483647/2147483646\n"));
    const Console_Process::Result r = folder.Run("load wide\ncopy 0 7\ncalculate 2147483647/2147483646\ncatalogue\n");
    EXPECT_EQ(r.status, 0) << r.errors;
    const Lines out = Console_Process::Lines_Of(r.output);
    std::size_t scales = 0, pitches = 0;
    const auto header = std::find_if(out.begin(), out.end(), [](const std::string& line) { return line.starts_with("Scale: Size:"); });
    ASSERT_NE(header, out.end()) << r.output;
    for (auto at = header + 1; at != out.end(); ++at) {
        const std::string& line = *at;
        if (line.find("2147483647/2147483646") == std::string::npos) continue;
        if (line.starts_with("$")) {
            ++pitches;
            EXPECT_TRUE(Fields_Apart(line, {"$0", ":", "2147483647/2147483646"})) << line;
        } else {
            ++scales;
            EXPECT_TRUE(Fields_Apart(line, {":", "2", "2147483647/2147483646", "rational", "wide period"})) << line;
        }
    }
    EXPECT_EQ(scales, 2u) << r.output;
    EXPECT_EQ(pitches, 1u) << r.output;
}
