// The SET commands of program-wide settings, SEED, SHOW SETTINGS, SHOW STRINGLENGTH and
// SHOW SYNTHESIZER as typed into orvel-console: what each setting does to the reports that read
// it, the interactive loops answered by the script, the refusals and their messages, and the
// description of a scale file rewritten in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "support/unit_cases.hpp"

namespace {

namespace fs = std::filesystem;
using Unit_Cases::Case;

using Console_Process::Scale_File_Of;

// A home directory without "synth.par" and list files; a working directory with a few scale
// and string-model files.
Console_Process::Result Run_Console(const std::string& script, const Temporary_Directory* work_dir = nullptr) {
    const Temporary_Directory home;
    const Temporary_Directory own_work;
    const Temporary_Directory& work = work_dir != nullptr ? *work_dir : own_work;
    std::vector<std::string> sharp;
    for (int i = 1; i <= 12; ++i) sharp.push_back(std::to_string(i * 100 + 10) + ".0");
    work.Write("sharp.orv", Scale_File_Of("sharp", sharp));
    for (const char* name : {"nylon.par", "bad/word_height.par", "bad/two_values.par"})
        fs::copy_file(std::string(ORVEL_TEST_DATA_DIR "/string_models/") + name, work.File(fs::path(name).filename().string()),
                      fs::copy_options::overwrite_existing);
    fs::copy_file(ORVEL_SOURCE_DIR "/data/string.par", work.File("guitar.par"), fs::copy_options::overwrite_existing);
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

void Check(const Case& c) { Unit_Cases::Check(c, Run_Console(c.script), true); }
// For the scripts that answer questions: their prompts stand on the status line too.
void Check_Answered(const Case& c) { Unit_Cases::Check(c, Run_Console(c.script), false); }

// A string-length value from column 6 and the blanks up to column 24.
std::string Gap(const std::string& value) { return value + std::string(18 - value.size(), ' '); }

// The line of the last output unit that begins with Label; empty when there is none.
std::string Line_Starting(const std::vector<std::string>& section, const std::string& label) {
    for (const std::string& line : section)
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

}  // namespace

TEST(SetCommandsConsole, FrequenciesAndMapping) {
    for (const Case& c : std::vector<Case>{
             {"set ellis 4\nshow frequency\n", {{0, 1, "base frequency   : 261.625565 Hertz"}}, ""},
             {"set ellis 3 100\nshow frequency\n", {{0, 1, "base frequency   : 138.591315 Hertz"}}, ""},
             {"set ellis 5 -1200\nshow frequency\n", {{0, 1, "base frequency   : 261.625565 Hertz"}}, ""},
             {"set ellis x\nshow frequency\n", {{0, 1, "base frequency   : 261.625565 Hertz"}}, "Illegal parameter"},
             // Twelve equal steps are centred already; a scale 10 cents sharp throughout is
             // answered by a reference 10 cents lower.
             {"equaltemp 12\nset map_freq 300 60\nset adjustment\nshow mapping\n",
              {{2, 1, "Reference     : 261.625565 Hertz at note"}}, ""},
             {"load sharp\nset adjustment\nshow mapping\n", {{2, 1, "Reference     : 260.118713 Hertz at note"}}, ""},
             {"set map_freq 440\nshow mapping\n", {{2, 1, "Reference     : 440.000000 Hertz"}}, ""},
             {"set map_freq 3/2\nshow mapping\n", {{2, 1, "Reference     : 1.500000 Hertz"}}, ""},
             // A refused frequency changes neither the frequency nor the reference key.
             {"set map_freq -5 70\nshow mapping\n", {{2, 1, "Reference     : 261.625565 Hertz at note"}},
              "Illegal parameter", -1, {"70"}},
             {"set map_freq 440 128\nshow mapping\n", {{2, 1, "Reference     : 261.625565 Hertz"}}, "Illegal parameter"},
             {"set map_freq 440 69\n", {{0, 1, "Frequency for middle key 60 is"}}, ""},
             // A degree of the current scale above the base frequency, and the standard pitch.
             {"equaltemp 12\nset map_freq %9 69\nshow mapping\n", {{2, 1, "Reference     : 440.000000 Hertz at note 69"}}, ""},
             {"set map_freq % 69\nshow mapping\n", {{2, 1, "Reference     : 440.000000 Hertz at note 69"}}, ""},
             {"set middle 62\n", {{0, 1, "Frequency for middle key 62 is"}}, ""},
             {"set middle 200\nshow frequency\n", {}, "Illegal parameter"},
         })
        Check(c);
}

TEST(SetCommandsConsole, HarmonicityAndApproximation) {
    for (const Case& c : std::vector<Case>{
             {"set explimit 3 2\nshow explimit\n", {{2, 1, "  3:   -2 .. 2"}}, ""},
             {"set explimit 5 3 -1\nshow explimit\n", {{3, 1, "  5:   -1 .. 3"}}, ""},
             // The limits in either order.
             {"set explimit 5 -1 3\nshow explimit\n", {{3, 1, "  5:   -1 .. 3"}}, ""},
             {"set explimit 4 2\nshow explimit\n", {}, "Not a prime or too high a prime number"},
             {"set harmconst 3 2.25\nshow harmconst\n", {{4, 1, " 3:     2.2500"}}, ""},
             {"set harmconst 6 1\nshow harmconst\n", {}, "Not a prime or too high a prime number"},
             {"set harmconst 3 x\nshow harmconst\n", {{4, 1, " 3:     2.6667"}}, "Illegal parameter"},
             {"set limit 7\nshow explimit\n", {{-1, 1, "Prime limit set: 7"}}, ""},
             {"set limit 7\nset limit 0\nshow explimit\n", {{-1, 1, "Prime limit set: 29"}}, ""},
             {"set limit 4\nshow explimit\n", {{-1, 1, "Prime limit set: 29"}}, "Not a prime or too high a prime number"},
             {"set limit 31\nshow explimit\n", {{-1, 1, "Prime limit set: 29"}}, "Not a prime or too high a prime number"},
             {"set limit 1\nshow explimit\n", {}, "Not a prime or too high a prime number"},
             {"set weighting 3/2\nshow harmconst\n", {{-1, 1, "Weighting factor for approximation:  1.5000"}}, ""},
             {"set maxdiff -1.0\nshow settings\n", {{-1, 1, ""}}, "Illegal parameter"},
         })
        Check(c);
}

TEST(SetCommandsConsole, InteractiveLoops) {
    for (const Case& c : std::vector<Case>{
             // Prime, limit, prime, limit ... and 0 to stop.
             {"set explimit\n3\n2\n7\n1\n0\nshow explimit\n", {{2, 1, "  3:   -2 .. 2"}, {4, 1, "  7:   -1 .. 1"}}, ""},
             // A prime outside the table ends the loop; what was set stays.
             {"set explimit\n3\n2\n9\nshow explimit\n", {{2, 1, "  3:   -2 .. 2"}},
              "Not a prime or too high a prime number"},
             {"set harmconst\n1\n0.5\n5\n-1.5\n0\nshow harmconst\n", {{1, 1, "        0.5000"}, {5, 1, " 5:    -1.5000"}}, ""},
             {"set harmconst\n3\n2\n\nshow harmconst\n", {{4, 1, " 3:     2.0000"}}, ""},
         })
        Check_Answered(c);
}

TEST(SetCommandsConsole, Synthesizer) {
    for (const Case& c : std::vector<Case>{
             {"set synthesizer 103\n", {{0, 1, "Synthesizer 103: E-mu Proteus"}}, "", 1},
             {"set synthesizer 0\n", {{0, 1, "Synthesizer 0: (undefined) screen output only"}}, "", 1},
             {"set synthesizer 999\nshow/shortdata synthesizer\n", {{0, 24, "=> 0:"}}, "Undefined synthesizer type"},
             {"set synthesizer 100\nshow/shortdata synthesizer\n", {{0, 24, "=> 0:"}}, "Check if it supports Orvel scale files"},
             {"set synthesizer x\n", {}, "Please use a longer search string"},
             {"set synthesizer \"proteus\"\n",
              {{0, 1, "Synthesizer 103: E-mu Proteus"}, {1, 1, "Warning: more types match this name pattern"}}, "", 2},
             {"set synthesizer nosuchmaker\n", {}, "Undefined synthesizer type"},
             {"set synthesizer 103\nshow/shortdata synthesizer\n",
              {{0, 1, "synth.par was not found   0: (undefined) screen output only"}, {1, 1, "   101: "}, {3, 1, "=> 103: E-mu Proteus"}},
              "", 45},
             {"show synthesizer\n", {{0, 1, "synth.par was not found=> 0: "}}, "", -1, {"<b>", "</", "<B>"}},
             {"set device_id 5\nset preset 3\nset synthesizer 103\nshow settings\n", {}, ""},
             {"set device_id 128\n", {}, "Illegal parameter"},
             {"set preset -1\n", {}, "Illegal parameter"},
         })
        Check(c);
}

TEST(SetCommandsConsole, Settings) {
    const Console_Process::Result r = Run_Console("show settings\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> s = Console_Process::Last_Section(r.output);
    const std::string context = r.output + r.errors;
    std::vector<std::string> titles;
    for (const std::string& line : s)
        if (!line.empty() && line[0] != ' ') titles.push_back(line);
    EXPECT_EQ(titles, (std::vector<std::string>{"General settings:", "Output settings:", "Approximation settings:",
                                                "Midi settings:", "Synth settings:", "Wave file settings:",
                                                "List sizes:"}))
        << context;
    for (const std::string& expected : std::vector<std::string>{
             "  base frequency          : 261.625565 Hertz",
             "  scale memories          : 40 + 1",
             "  undo scale numbers      : 31 .. 40",
             "  pitch memories          : 10 + 1",
             "  scale memories used     : 0",
             "  last scale file         : orvel-temp",
                          "  offset for notation     : 1/1",
             "  int_steps setting       :-1",
             "  show interval name      : on",
             "  on error stop cmd file  : no",
             "  output file open        : no",
             "  scroll pause            : off",
             "  maximum difference      : 0.000000 cents",
             "  limit prime             : 29, highest: 29",
             "  weighting factor        : 1.000000",
             "  channels excluded       : none",
             "  controller messages     : on",
             "  pitch bend resolution   : 4096.0 steps/100 cents",
             "  synthesizer model       : 0: (undefined) screen output only",
             "  tuning dump device nr.  : 127",
             "  MTS dump preset nr.     : 0",
             "  sample frequency        : 48000 Hz",
             "  number of channels      : 1",
             "  sample resolution       : 16 bits",
             "  recurrent series names  : 0",
             "  string tunings          : 0",
         })
        EXPECT_NE(std::find(s.begin(), s.end(), expected), s.end()) << expected << "\n" << context;
    // The Midi group has five lines while no MIDI file plays.
    const auto midi = std::find(s.begin(), s.end(), "Midi settings:");
    const auto synth = std::find(s.begin(), s.end(), "Synth settings:");
    EXPECT_EQ(synth - midi, 6) << context;
    EXPECT_EQ(Line_Starting(s, "  current directory       : ").empty(), false) << context;
    EXPECT_NE(Line_Starting(s, "  show attribute          : "), "") << context;
    const std::string string_file = Line_Starting(s, "  default string file     : ");
    EXPECT_EQ(string_file.substr(string_file.size() - 11), "/string.par") << context;
}

TEST(SetCommandsConsole, SettingsFollowTheSetCommands) {
    const Console_Process::Result r = Run_Console(
        "set wavefile 44100 8\nset wavefile 22050 2 32\nset wavefile 96000 3\nset wavefile 8000 4 24\n"
        "set controller off\nset program off\nset pitch_bend off\nset device_id 5\nset preset 3\n"
        "set synthesizer 103\nset maxdiff 3.0\nset compdiff 1.5\nset exclude 10\nset int_steps 3\n"
        "set ellis 4 50\nset weighting 2\nset onerror stop\nequaltemp 12\ncopy 0 5\nshow settings\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> s = Console_Process::Last_Section(r.output);
    const std::string context = r.output + r.errors;
    EXPECT_NE(r.errors.find("Illegal parameter"), std::string::npos) << context;
    for (const std::string& expected : std::vector<std::string>{
             // 44100 8: the rate taken, the channels refused; 8000 4 24: the bits refused.
             "  sample frequency        : 8000 Hz",
             "  number of channels      : 4",
             "  sample resolution       : 32 bits",
             "  controller messages     : off",
             "  pitch bend messages     : off",
             "  program change messages : off",
             "  synthesizer model       : 103: E-mu Proteus",
             "  tuning dump device nr.  : 5",
             "  MTS dump preset nr.     : 3",
             "  maximum difference      : 3.000000 cents",
             "  max. compare difference : 1.500000 cents",
             "  channels excluded       : 10",
             "  int_steps setting       : 3",
             "  base frequency          : 269.291780 Hertz",
             "  weighting factor        : 2.000000",
             "  on error stop cmd file  : yes",
             "  scale memories used     : 2",
         })
        EXPECT_NE(std::find(s.begin(), s.end(), expected), s.end()) << expected << "\n" << context;
}

// A decimal below zero whose whole part is "-0" is negative like -1.5, not its size: SET TOLERANCE
// refuses it and keeps the tolerance it had, and the other readers of linear decimals (the
// division of EQUALTEMP, the factors of APPEND/FACTOR/LINE) refuse it too, where the sign was
// lost (a tolerance of 0.5, a division of 0.5 with steps of 2400 cents, a factor 1/4 appended).
TEST(SetCommandsConsole, ANegativeDecimalBelowOneIsRefusedLikeAnyNegativeOne) {
    const Console_Process::Result r = Run_Console(
        "set tolerance 0.25\nset tolerance -0.5\nequaltemp 12\nequaltemp -0.5\nappend/factor/line -0.25\n"
        "show scale\nshow settings\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string context = r.output + r.errors;
    size_t refused = 0;
    for (const std::string& line : Console_Process::Said(r.errors)) refused += line == "Illegal parameter" ? 1 : 0;
    EXPECT_EQ(refused, 3u) << context;
    const std::vector<std::vector<std::string>> sections = Console_Process::Sections(r.output);
    ASSERT_GE(sections.size(), 2u) << context;
    // The twelve-tone scale as EQUALTEMP 12 made it: degrees 0 to 12, the last one 2/1.
    const std::vector<std::string>& scale = sections[sections.size() - 2];
    ASSERT_EQ(scale.size(), 13u) << context;
    EXPECT_NE(scale.back().find(" 2/1 "), std::string::npos) << context;
    // A quarter of a step, as SET TOLERANCE 0.25 left it, shown with four decimals.
    char quarter[16];
    std::snprintf(quarter, sizeof quarter, "%.4f", 1.0 / 4.0);
    EXPECT_EQ(Line_Starting(sections.back(), "  tolerance for notation  : "),
              "  tolerance for notation  : " + std::string(quarter) + " times step size")
        << context;
}

TEST(SetCommandsConsole, WavefileKeepsWhatItAccepted) {
    for (const Case& c : std::vector<Case>{
             {"set wavefile 44100 8\nshow settings\n", {}, "Illegal parameter"},
             {"set wavefile 0\n", {}, "Illegal parameter"},
             {"set wavefile x\n", {}, "Illegal parameter"},
         })
        Check(c);
    const Console_Process::Result r = Run_Console("set wavefile 44100 8\nshow settings\n");
    const std::vector<std::string> s = Console_Process::Last_Section(r.output);
    EXPECT_NE(std::find(s.begin(), s.end(), "  sample frequency        : 44100 Hz"), s.end()) << r.output;
    EXPECT_NE(std::find(s.begin(), s.end(), "  number of channels      : 1"), s.end()) << r.output;
}

TEST(SetCommandsConsole, SeedRepeatsRandomCommands) {
    const Console_Process::Result r = Run_Console(
        "seed 5\nequaltemp 12\ndelete/random 3\nshow scale\nseed 5\nequaltemp 12\ndelete/random 3\nshow scale\n"
        "seed 6\nequaltemp 12\ndelete/random 3\nshow scale\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::vector<std::string>> sections = Console_Process::Sections(r.output);
    ASSERT_GE(sections.size(), 3u) << r.output;
    const auto& first = sections[sections.size() - 3];
    const auto& second = sections[sections.size() - 2];
    EXPECT_EQ(first, second) << r.output;
    EXPECT_EQ(first.size(), 10u) << r.output;
    EXPECT_EQ(r.errors.find("Illegal"), std::string::npos) << r.errors;
}

TEST(SetCommandsConsole, StringLengths) {
    for (const Case& c : std::vector<Case>{
             {"equaltemp 12\nshow/monochord stringlength 1000 24\n",
              {{6, 1, "  7: " + Gap(" 332.5801") + " 667.4199"},
               {11, 1, " 12: " + Gap(" 500.0000") + " 500.0000"},
               {23, 24, " 250.0000"}},
              "", 24},
             // Without degree labels the first value still stands from column 6.
             {"equaltemp 12\nset index off\nshow/monochord stringlength 1000 3\n", {{2, 1, "     " + Gap(" 159.1036") + " 840.8964"}}, "", 3},
             {"equaltemp 12\nshow/monochord stringlength 1000\n", {}, "", 12},
             {"show/monochord stringlength 1000\n", {}, "", 0},
             {"equaltemp 12\nshow/monochord stringlength x 3\n", {}, "Illegal parameter"},
             {"equaltemp 12\nshow stringlength guitar.par\n", {{11, 1, " 12: "}}, "", 12, {"----", "****"}},
             {"equaltemp 12\nshow stringlength nylon.par 24\n", {{23, 1, " 24: "}}, "", 24, {"----", "****"}},
             {"equaltemp 12\nshow stringlength word_height.par\n", {}, "Error in file format of word_height.par"},
             {"equaltemp 12\nshow stringlength two_values.par\n", {}, "Error in file format of two_values.par"},
             {"equaltemp 12\nshow stringlength missing.par\n", {}, "String model file not found: missing.par"},
         })
        Check(c);
}

TEST(SetCommandsConsole, DescriptionOfAFileReplacesOnlyItsLine) {
    struct File_Case {
        std::string before, answer, after, error;
    };
    const std::string too_long(201, 'x');
    for (const File_Case& c : std::vector<File_Case>{
             // Comments, a pitch text with a comment of its own and CR LF line ends stay.
             {"! kept.orv\r\n! made by hand\r\nOld words\r\n 2\r\n!\r\n 9/8   a tone\r\n 2/1\r\n", "New words here",
              "! kept.orv\r\n! made by hand\r\nNew words here\r\n 2\r\n!\r\n 9/8   a tone\r\n 2/1\r\n", ""},
             // An empty description line, and no comment before it.
             {"\n 1\n 3/2\n", "A fifth", "A fifth\n 1\n 3/2\n", ""},
             // An answer beyond 200 characters is refused whole: the file stays as it was.
             {"! kept.orv\nOld\n 1\n 3/2\n", too_long, "! kept.orv\nOld\n 1\n 3/2\n", "Illegal parameter"},
         }) {
        const Temporary_Directory work;
        work.Write("kept.orv", c.before);
        const Console_Process::Result r = Run_Console("set description kept\n" + c.answer + "\n", &work);
        ASSERT_EQ(r.status, 0) << r.errors;
        std::ifstream in(work.File("kept.orv"), std::ios::binary);
        std::ostringstream after;
        after << in.rdbuf();
        EXPECT_EQ(after.str(), c.after) << c.answer;
        EXPECT_EQ(r.errors.find("Illegal parameter") != std::string::npos, !c.error.empty()) << r.errors;
        for (const fs::directory_entry& e : fs::directory_iterator(work.Path()))
            EXPECT_EQ(e.path().filename().string().rfind(".orvel-save-", 0), std::string::npos) << e.path();
    }
}

TEST(SetCommandsConsole, DescriptionOfAMemory) {
    const Console_Process::Result r =
        Run_Console("set description 3\nMemory three\nshow description 3\nset description nosuchfile\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::vector<std::string>> sections = Console_Process::Sections(r.output);
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.back(), std::vector<std::string>{"Memory three"}) << r.output;
    EXPECT_NE(r.output.find("Give description"), std::string::npos) << r.output;
    EXPECT_NE(r.errors.find("Scale file not found: nosuchfile"), std::string::npos) << r.errors;
}

// A description typed as an answer is kept as typed, also with characters beyond Latin-1 (a dash,
// the euro sign), through SET DESCRIPTION and through SAVE's question and the file it writes.
TEST(SetCommandsConsole, ADescriptionAnswerKeepsEveryCharacterTyped) {
    const std::vector<std::string> typed = {"Gamme de R\xC3\xA9", "a \xE2\x80\x93 b \xE2\x82\xAC", "x \xE2\x80\x93 y"};
    const Temporary_Directory work;
    const Console_Process::Result r = Run_Console("input/line\n3/2 2/1\n"
                                                  "set description 0\n" + typed[0] + "\nshow description 0\n"
                                                  "set description 0\n" + typed[1] + "\nshow description 0\n"
                                                  "save kept\n" + typed[2] + "\nload kept\nshow description 0\n",
                                                  &work);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> lines = Console_Process::Lines_Of(r.output);
    for (const std::string& text : typed)
        EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text << "\n" << r.output;
    EXPECT_EQ(Console_Process::Sections(r.output).back(), std::vector<std::string>{typed[2]}) << r.output;
    const std::vector<std::string> file = Console_Process::Lines_Of(Console_Process::Read_All(work.File("kept.orv")));
    ASSERT_GE(file.size(), 3u);
    EXPECT_EQ(file[2], typed[2]);
}

TEST(SetCommandsConsole, IntervalFileAndSwitches) {
    for (const Case& c : std::vector<Case>{
             {"set controller maybe\n", {}, "Illegal parameter"},
             {"set reciprocal x\n", {}, "Illegal parameter"},
         })
        Check(c);
}

TEST(SetCommandsConsole, MissingFilesNameTheFileLookedFor) {
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"set int_file nosuchfile.par\n", "Interval file not found: "},
             {"equaltemp 12\nshow stringlength\n", "String model file not found: "},
         }) {
        const Console_Process::Result r = Run_Console(script);
        const size_t at = r.errors.find(message);
        ASSERT_NE(at, std::string::npos) << script << r.errors;
        const std::string line = r.errors.substr(at, r.errors.find('\n', at) - at);
        EXPECT_EQ(line.substr(line.size() - (script[0] == 's' ? 15 : 11)),
                  script[0] == 's' ? "/nosuchfile.par" : "/string.par")
            << line;
    }
}

// A directory opens as a stream but cannot be read: the command names it as a file that cannot be
// read and keeps the names it had (reading it used to go on for ever).
TEST(SetCommandsConsole, AnIntervalFileThatIsADirectoryIsAReadError) {
    const Temporary_Directory work;
    fs::create_directory(work.File("names.par"));
    const Console_Process::Result r = Run_Console("set int_file names.par\nshow settings\n", &work);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("File cannot be read: " + work.File("names.par")), std::string::npos) << r.errors;
    const std::string kept = Line_Starting(Console_Process::Last_Section(r.output), "  interval name file      : ");
    EXPECT_TRUE(kept.ends_with("/intnam.par")) << r.output;
}

TEST(SetCommandsConsole, IntervalFileIsLoadedAndKept) {
    const Temporary_Directory work;
    fs::copy_file(ORVEL_SOURCE_DIR "/data/intnam.par", work.File("names.par"));
    const Console_Process::Result r = Run_Console("set int_file names.par\nshow settings\n", &work);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> s = Console_Process::Last_Section(r.output);
    EXPECT_EQ(Line_Starting(s, "  interval name file      : "),
              "  interval name file      : " + fs::absolute(work.File("names.par")).string())
        << r.output;
    EXPECT_NE(Line_Starting(s, "  interval names          :"), "  interval names          : 0") << r.output;
    EXPECT_EQ(r.errors.find("not found"), std::string::npos) << r.errors;
}

// The stop key ends a long string-length listing; the lines written stay and the next command runs.
// The listing ends by itself once the lengths leave the range of doubles (1024 periods): 1200 steps
// give it over a million lines, so the stop reaches it while it still runs (12 steps ran out in a
// tenth of a second, sometimes before the stop was sent).
TEST(SetCommandsConsole, StopEndsStringLengthListing) {
    const Console_Process::Result r = Console_Process::Run_Stopping(
        {}, "equaltemp 1200\nshow/monochord stringlength 1000 100000000\nshow frequency\n", std::nullopt,
        {" 12: "});
    EXPECT_NE(r.errors.find("Cancelled"), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("Computation error"), std::string::npos) << r.errors;
    EXPECT_NE(r.output.find("  7: " + Gap(" 4.0352") + " 995.9648\n"), std::string::npos);
    EXPECT_NE(r.output.find("base frequency   : 261.625565 Hertz"), std::string::npos) << r.errors;
}

// ---- Lists in double quotes ----------------------------------------------------------------------

// A list parameter typed in double quotes (as the windows and command files pass lists) reads as
// the same list typed bare: the quotes only group it.

namespace {

struct Quoted_Case {
    std::string before;  // the lines that set the scene
    std::string command;  // the command, the list following it
    std::string list;
    std::string after;  // what shows the command's effect
};

}  // namespace

TEST(QuotedListsConsole, AQuotedListDoesWhatTheBareListDoes) {
    const std::vector<Quoted_Case> cases = {
        {"equaltemp 12\n", "show/difference locations", "1 2", ""},
        {"equaltemp 12\n", "set lt_pars 3/2", "7 5", "show settings\n"},
        {"", "equaltemp/vanish 12 3", "2/1 1", "show scale\n"},
        {"equaltemp 12\n", "average", "1 2", "show scale\n"},
        {"equaltemp 12\n", "show locations", "3/2 5/4", ""},
    };
    for (const Quoted_Case& c : cases) {
        const Console_Process::Result bare =
            Console_Process::Run({}, c.before + c.command + " " + c.list + "\n" + c.after, std::nullopt, std::nullopt);
        const Console_Process::Result quoted =
            Console_Process::Run({}, c.before + c.command + " \"" + c.list + "\"\n" + c.after, std::nullopt, std::nullopt);
        EXPECT_EQ(Console_Process::Said(bare.errors), std::vector<std::string>{}) << c.command;
        EXPECT_EQ(quoted.output, bare.output) << c.command;
        EXPECT_EQ(quoted.errors, bare.errors) << c.command;
    }
}
