// The stretching, blending and varying commands (BISTEP, POLYCHORD, PRODUCT, MODULATE, MORPH,
// MULTIPLY, STRETCH, NORMALIZE, PAUSE, RECTANGLE, SQUARE, SUBTRACT, SYMMETRIZE, VARY, UNRAT) run
// by orvel-console on small scale files. Each case sets a scale up, lists it, runs one command
// (with the answers to its questions on the lines after it), lists the scale, undoes and lists
// it again: a success gives the scale a user expects and UNDO brings the old one back; a refused
// command shows its one-line message and leaves the scale as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/scale_change_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

// The scale files of the cases: degrees 1 .. n as a scale file lists them.
const std::vector<std::pair<std::string, std::string>> Fixtures = {
    {"pyth", "9/8 81/64 4/3 3/2 27/16 243/128 2/1"},
    {"three", "9/8 5/4 4/3"},
    {"two", "9/8 2/1"},
    {"nine", "9/8 2/1"},
    {"fifth", "3/2 2/1"},
    {"third", "5/4 2/1"},
    {"minor", "6/5 2/1"},
    {"cents", "5/4 700.0 2/1"},
    {"symmetric", "9/8 4/3 3/2 16/9 2/1"},
    {"septimal", "5/4 11/8 7/4 2/1"},
    // Quarter-comma meantone from E flat to G sharp: eleven equal fifths and the wolf G sharp - E flat.
    {"meantone",
     "76.0490 193.1569 310.2647 386.3137 503.4216 579.4706 696.5784 772.6274 889.7353 1006.8431 1082.8921 2/1"},
    {"empty", ""},
};

// The scale listings of the output: what follows each separator line "|", its lines joined by
// blanks; the empty sections of commands that list nothing are left out.
Lines Listings(const std::string& output) {
    Lines sections;
    std::string current;
    bool started = false;
    std::istringstream in(output);
    auto close = [&] {
        if (started && !current.empty()) sections.push_back(current);
        current.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line == "|") {
            close();
            started = true;
        } else if (started) {
            std::istringstream words(line);
            for (std::string w; words >> w;) current += (current.empty() ? "" : " ") + w;
        }
    }
    close();
    return sections;
}

bool Is_Prompt(const std::string& line) {
    return line.size() >= 2 && (line.compare(line.size() - 2, 2, ": ") == 0 || line.compare(line.size() - 2, 2, ") ") == 0);
}

struct Run_Result {
    std::string before, after, undone;  // the scale listings
    Lines errors;                        // the messages of the command, without its questions
    Lines prompts;                       // its questions
    std::string output;
};

// Sets Setup up (a fixture name, or command lines), lists the scale, runs Command, lists the
// scale, undoes, lists it again.
Run_Result Run_Case(const std::string& setup, const std::string& command) {
    const Temporary_Directory home, work;
    for (const auto& [name, degrees] : Fixtures) work.Write(name + ".orv", Console_Process::Scale_File_Text(name, degrees));
    const bool is_file = setup.find(' ') == std::string::npos;
    const std::string script = "set onerror cont\n" + (is_file ? "load/nooutput " + setup : setup) +
                               "\nshow/line scale\n" + command + "\nshow/line scale\nundo\nshow/line scale\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    Run_Result result;
    result.output = r.output + r.errors;
    const Lines sections = Listings(r.output);
    if (sections.size() >= 3) {
        result.before = sections[sections.size() - 3];
        result.after = sections[sections.size() - 2];
        result.undone = sections[sections.size() - 1];
    }
    for (const std::string& line : Console_Process::Lines_Of(r.errors)) {
        if (line == "Type any command below here" || line == "Nothing to undo") continue;
        (Is_Prompt(line) ? result.prompts : result.errors).push_back(line);
    }
    return result;
}

using Scale_Change_Cases::Case;

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Run_Result r = Run_Case(c.setup, c.command);
        Scale_Change_Cases::Check_Run(c, r);
    }
}

// The sizes in cents of the degrees of a listing ("1/1 100.0000 3/2").
std::vector<double> Cents_Of(const std::string& listing) {
    std::vector<double> cents;
    std::istringstream in(listing);
    for (std::string w; in >> w;) {
        const size_t slash = w.find('/');
        if (slash == std::string::npos)
            cents.push_back(std::stod(w));
        else
            cents.push_back(1200.0 * std::log2(std::stod(w.substr(0, slash)) / std::stod(w.substr(slash + 1))));
    }
    return cents;
}

const std::string Pyth = "1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1";
const std::string Edo12 =
    "1/1 100.0000 200.0000 300.0000 400.0000 500.0000 600.0000 700.0000 800.0000 900.0000 1000.0000 1100.0000 2/1";
// The major scale of twelve equal steps: the same pattern of large and small steps as Pyth.
const std::string Major = "equaltemp 12\nsample \"2 2 1 2 2 2 1\"";
const std::string One_Cent_Stretch =
    "1/1 100.0833 200.1667 300.2500 400.3333 500.4167 600.5000 700.5833 800.6667 900.7500 1000.8333 1100.9167 "
    "1201.0000";

// A size in cents as a listing shows a real degree, with four decimals.
std::string Cents4(double cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", cents);
    return text;
}

double Cents_Of_Ratio(double ratio) { return 1200.0 * std::log2(ratio); }

const std::string Nine_Times_One_And_A_Half =
    "1/1 " + Cents4(1.5 * Cents_Of_Ratio(9.0 / 8.0)) + " " + Cents4(1.5 * 1200.0);

}  // namespace

TEST(StretchingConsole, BistepRefitsTwoStepSizes) {
    Check({
        {"pyth", "bistep/factor 2", "1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {"pyth", "bistep/factor 1", "1/1 171.4286 342.8571 514.2857 685.7143 857.1429 1028.5714 2/1", ""},
        // Below 1 the formerly large steps become the small ones.
        {"pyth", "bistep/factor 0.5", "1/1 133.3333 266.6667 533.3333 666.6667 800.0000 933.3333 2/1", ""},
        // The fit is exact, so every degree takes the reference's ratio.
        {Major, "bistep pyth", Pyth, ""},
        {Major, "bistep/unique pyth", Pyth, ""},
        {Major, "bistep/match 3/2", "1/1 203.9100 407.8200 498.0450 3/2 905.8650 1109.7750 2/1", ""},
        {"three", "bistep pyth", "", "Scale does not have two step sizes"},
        {"equaltemp 12", "bistep pyth", "", "Scale does not have two step sizes"},
        {"equaltemp 12", "bistep/factor 2", "", "Scale does not have two step sizes"},
        {"pyth", "bistep empty", "", "Invalid argument for operation"},
        {"pyth", "bistep missing", "", "Scale file not found: missing"},
        {"pyth", "bistep/factor 0", "", "Illegal parameter"},
        {"pyth", "bistep pyth 99", "", "Scale does not exist"},
    });
}

TEST(StretchingConsole, BistepPermutations) {
    Check({
        // A reference of two degrees is copied.
        {"pyth", "bistep/permutation 2 two", "1/1 9/8 2/1", ""},
        {"three", "bistep/permutation 2 pyth", Pyth, ""},
        {"three", "bistep/min_abs 5 pyth", Pyth, ""},
        {"pyth", "bistep/permutation 7 pyth", "", "Invalid argument for operation"},
        {"pyth", "bistep/permutation 0 pyth", "", "Illegal parameter"},
    });
}

// The stop key, pressed once the scale before it is listed, ends a search of C (30, 15)
// arrangements and leaves the current scale.
TEST(StretchingConsole, StopEndsBistepPermutation) {
    const Console_Process::Result r = Console_Process::Run_Stopping(
        {}, "equaltemp 30\ncopy 0 1\nequaltemp 3\nshow/line scale\nbistep/permutation 15 1\nshow/line scale\n",
        std::nullopt, {"800.0000 2/1\n"});
    const Lines listings = Listings(r.output);
    ASSERT_EQ(listings.size(), 2u) << r.output << r.errors;
    EXPECT_EQ(listings.back(), "1/1 400.0000 800.0000 2/1");
    EXPECT_NE(r.errors.find("Cancelled"), std::string::npos) << r.errors;
}

TEST(StretchingConsole, PolychordsAndProducts) {
    const std::string thirds = "load/nooutput third\ncopy 0 1\nload/nooutput fifth";
    Check({
        {"empty", "polychord\n4:5:6\n\n\n", "1/1 5/4 3/2 15/8 9/4 45/16 27/8", ""},
        // One copy below (divided by 3/2) and one above.
        {"empty", "polychord\n4:5:6\n\n\n1", "1/1 2/3 5/6 1/1 5/4 3/2 15/8 9/4", ""},
        {"empty", "polychord/disjunct\n4:5:6\n2/1\n2\n", "1/1 5/4 3/2 15/8 2/1", ""},
        {"empty", "polychord/scale fifth\n\n\n", "1/1 3/2 2/1 3/1 4/1 6/1 8/1", ""},
        {"fifth", "polychord\n", "", "Chord is empty"},
        {"fifth", "polychord\n   ", "", "Chord is empty"},
        {"fifth", "polychord\n4:5:6\n\n2\n3", "", "Invalid argument for operation"},
        {"fifth", "polychord\n4:5:6\n\n0\n", "", "Illegal parameter"},
        {"fifth", "polychord\n4:x:6", "", "Illegal parameter"},
        {"fifth", "polychord\n" + std::string(133, '5'), "", "Illegal parameter"},
        {thirds, "product/add 1", "1/1 9/4 5/2 11/4 3/1 13/4 7/2 4/1", ""},
        {thirds, "product 1", "1/1 5/4 3/2 15/8 2/1 5/2 3/1 4/1", ""},
        {thirds, "product/mediant 1", "1/1 6/5 4/3 7/5 3/2 5/3 2/1", ""},
        {"load/nooutput cents\ncopy 0 1\nload/nooutput fifth", "product/mediant 1", "",
         "Scale has not all rational pitches"},
        {"fifth", "product 77", "", "Scale does not exist"},
    });
}

TEST(StretchingConsole, Modulation) {
    // The wolf G sharp - E flat moved one fifth on (E flat a pure fifth above G sharp, the wolf now
    // E flat - B flat) and one fifth back (G sharp a pure fifth above C sharp).
    const std::string wolf_on =
        "1/1 76.0490 193.1569 269.2058 386.3137 503.4216 579.4706 696.5784 772.6274 889.7353 1006.8431 1082.8921 2/1";
    const std::string wolf_back =
        "1/1 76.0490 193.1569 310.2647 386.3137 503.4216 579.4706 696.5784 813.6863 889.7353 1006.8431 1082.8921 2/1";
    const std::string meantone =
        "1/1 76.0490 193.1569 310.2647 386.3137 503.4216 579.4706 696.5784 772.6274 889.7353 1006.8431 1082.8921 2/1";
    Check({
        {"fifth", "modulate\n5/4\n0\n0", "1/1 3/2 2/1", ""},
        {"fifth", "modulate\n1/4\n1\n1", "1/1 5/4 3/2 7/4 7/4 2/1 9/4", ""},
        {"fifth", "modulate\n0.25\n1\n0", "1/1 5/4 3/2 7/4 2/1", ""},
        {"fifth", "modulate\nx", "", "Illegal parameter"},
        {"empty", "modulate", "", "Scale is empty"},
        {"meantone", "modulate/generator 7 1", wolf_on, ""},
        {"meantone", "modulate/generator 7", wolf_on, ""},
        {"meantone", "modulate/generator 7 -1", wolf_back, ""},
        {"meantone", "modulate/generator 7 0", meantone, ""},
        {"equaltemp 12", "modulate/generator 7 1", "", "No candidate interval in the scale"},
        {"equaltemp 12", "modulate/generator 8", "", "Illegal generator value"},
        {"empty", "modulate/generator 7", "", "Scale is empty"},
        {"meantone", "modulate/generator 0", "", "Illegal parameter"},
        {"meantone", "modulate/interval\n7\n\n\n1/1\n\n", meantone, ""},
        // Fifth k of the chain grows by 10 cents times sin (30 (k - 1) degrees): G stays, D gains 5.
        {"meantone", "modulate/interval\n7\n\n\n10.0\n\n",
         "1/1 113.3695 198.1569 333.9250 409.9740 508.4216 616.7911 696.5784 804.9479 903.3956 1020.5034 "
         "1115.2126 2/1",
         ""},
        {"meantone", "modulate/interval\n8\n\n\n\n\n", "", "Illegal generator value"},
        {"meantone", "modulate/interval\n7\n\n2\n1/1\n\n", "", "Illegal generator value"},
    });
}

TEST(StretchingConsole, IntervalClassQuestionOffersTheGenerator) {
    const Run_Result r = Run_Case("meantone", "modulate/interval\n5\n\n\n1/1\n\n");
    EXPECT_TRUE(r.errors.empty()) << r.output;
    EXPECT_EQ(r.prompts, (Lines{"Enter generator: ", "Enter count downwards [0]: ", "Enter interval class [5]: ",
                                "Enter amplitude [$0]: ", "Enter relative frequency [1]: ",
                                "Enter phase offset in degrees [0]: "}));
}

TEST(StretchingConsole, Morphing) {
    const std::string nineteen = "equaltemp 19\ncopy 0 1\n";
    Check({
        {"third", "morph minor 0", "1/1 5/4 2/1", ""},
        {"third", "morph minor 1", "1/1 6/5 2/1", ""},
        {"third", "morph minor 0.5", "1/1 350.9775 2/1", ""},
        {"third", "morph/random minor 0.5 0.5", "1/1 350.9775 2/1", ""},
        // The linear mean 49/40, as a real pitch.
        {"third", "morph/arithmetic minor 0.5", "1/1 351.3381 2/1", ""},
        {"third", "morph/absolute minor 1 6/5", "1/1 6/5 2/1", ""},
        {"third", "morph/arithmetic/absolute minor 1 49/40", "1/1 49/40 2/1", ""},
        {"third", "morph/absolute minor 0 6/5", "", "Illegal position"},
        {"third", "morph minor x", "", "Illegal parameter"},
        {"third", "morph missing 1", "", "Scale file not found: missing"},
        // The weight 19/31 takes the major scale of 12 steps to that of 19, the octave kept.
        {nineteen + Major, "morph/mode 1 0", "1/1 189.4737 378.9474 505.2632 694.7368 884.2105 1073.6842 2/1", ""},
        {nineteen + "equaltemp 12", "morph/mode 1 0", Edo12, ""},
        // The weight comes from the two divisions: no factor is asked for (the dialogs send the
        // scale alone).
        {nineteen + Major, "morph/mode 1", "1/1 189.4737 378.9474 505.2632 694.7368 884.2105 1073.6842 2/1", ""},
        {"equaltemp 12\ncopy 0 1", "morph/anti_mode 1", "", "Invalid argument for operation"},
        {"septimal", "morph/mode pyth 0", "", "Current scale is not an ET mode"},
        {"equaltemp 12", "morph/mode septimal 0", "", "Other scale is not an ET mode"},
        // The weight that makes the Pythagorean scale most even takes it to seven equal steps.
        {"equaltemp 12\nsample \"2 2 1 2 2 2 1\"\ncopy 0 1\nload/nooutput pyth", "morph/egalize 1",
         "1/1 171.4286 342.8571 514.2857 685.7143 857.1429 1028.5714 2/1", ""},
    });
}

TEST(StretchingConsole, MultiplyStretchAndNormalize) {
    Check({
        // MULTIPLY multiplies sizes: 9/8 and 2/1 by 3/2 become 1.5 times their cents, real pitches.
        {"nine", "multiply 3/2", Nine_Times_One_And_A_Half, ""},
        {"nine", "multiply 1.5", Nine_Times_One_And_A_Half, ""},
        // An exact root stays exact: 3/2 by 2/1 is the exact 9/4, 9/4 by 1/2 the exact 3/2.
        {"fifth", "multiply 2/1", "1/1 9/4 4/1", ""},
        {"equaltemp 12", "multiply 2/1",
         "1/1 200.0000 400.0000 600.0000 800.0000 1000.0000 1200.0000 1400.0000 1600.0000 1800.0000 2000.0000 "
         "2200.0000 4/1",
         ""},
        {"input/line\n9/4 2/1", "multiply 1/2", "1/1 3/2 " + Cents4(600.0), ""},
        {"nine", "multiply 1/1", "1/1 9/8 2/1", ""},
        {"nine", "multiply/absolute 3/1", "1/1 323.1897 3/1", ""},
        {"equaltemp 12", "multiply/absolute 1201.0", One_Cent_Stretch, ""},
        {"equaltemp 12", "stretch 1.0", One_Cent_Stretch, ""},
        {"equaltemp 12", "stretch 2/1",
         "1/1 200.0000 400.0000 600.0000 800.0000 1000.0000 1200.0000 1400.0000 1600.0000 1800.0000 2000.0000 "
         "2200.0000 4/1",
         ""},
        {"equaltemp 12", "stretch 1/1", Edo12, ""},
        {"equaltemp 12", "stretch/absolute 2/1", Edo12, ""},
        // The fifth beats as fast as the octave, in the opposite direction.
        {"equaltemp 12", "multiply/relbeats 3/2 2/1",
         "1/1 100.1303 200.2606 300.3908 400.5211 500.6514 600.7817 700.9120 801.0422 901.1725 1001.3028 "
         "1101.4331 1201.5634",
         ""},
        {"fifth", "multiply/relbeats 700.0 2/1", "", "Invalid argument for operation"},
        {"empty", "multiply/relbeats 3/2 2/1", "", "Not enough pitches in the scale"},
        {"empty", "stretch/relbeats 3/2 2/1", "", "Not enough pitches in the scale"},
        {"pyth", "multiply/match empty", "", "Other scale is empty"},
        {"pyth", "stretch/minimax empty", "", "Other scale is empty"},
        // A scale fits itself best as it is.
        {"pyth", "multiply/match pyth", Pyth, ""},
        {"pyth", "multiply/minimax pyth", Pyth, ""},
        {"pyth", "stretch/match pyth", Pyth, ""},
        {"pyth", "stretch/minimax pyth", Pyth, ""},
        {"pyth", "multiply x", "", "Illegal parameter"},
        {"pyth", "normalize 3/1", Pyth + " 3/1", ""},
        // The squared Pythagorean degrees: 59049/16384 and 4/1 come down into the tritave, sorted in.
        {"load/nooutput pyth\nmultiply 2/1", "normalize 3/1",
         "1/1 19683/16384 81/64 4/3 6561/4096 16/9 9/4 729/256 3/1", ""},
        // 1800 cents come down to 600; the octave is appended as the period.
        {"load/nooutput nine\nmultiply 3/2", "normalize", "1/1 " + Cents4(1.5 * Cents_Of_Ratio(9.0 / 8.0)) + " " +
         Cents4(600.0) + " 2/1", ""},
        {"pyth", "normalize/egalize", Pyth, ""},
        {"pyth", "normalize x", "", "Illegal parameter"},
        // An interval of equivalence of 1/1 or below holds no scale.
        {"pyth", "normalize 1/2", "", "Invalid argument for operation"},
        {"pyth", "normalize -5.0", "", "Invalid argument for operation"},
        {"pyth", "stretch/absolute 1/1", "", "Invalid argument for operation"},
        {"pyth", "multiply/absolute 1/2", "", "Invalid argument for operation"},
        {"pyth", "normalize 2/1 99", "", "Scale does not exist"},
    });
}

TEST(StretchingConsole, PauseWithoutNumberAsksForEnter) {
    const Run_Result r = Run_Case("pyth", "pause\n\npause abc\n\npause -1\npause 0");
    EXPECT_TRUE(r.errors.empty()) << r.output;
    EXPECT_EQ(r.prompts, (Lines{"Press Enter to continue ... (q = quit) ", "Press Enter to continue ... (q = quit) "}));
    EXPECT_EQ(r.after, Pyth);
    const Run_Result quit = Run_Case("pyth", "pause\nq");
    EXPECT_EQ(quit.errors, Lines{"Cancelled"});
}

TEST(StretchingConsole, PauseWaitsItsSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const Run_Result r = Run_Case("pyth", "pause 0.5");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(r.errors.empty()) << r.output;
    EXPECT_TRUE(r.prompts.empty()) << r.output;
    EXPECT_GE(waited, std::chrono::milliseconds(500));
}

// A long PAUSE does not block the program: the stop key ends it.
TEST(StretchingConsole, StopEndsPause) {
    const Console_Process::Result r =
        Console_Process::Run_Stopping({}, "equaltemp 3\nshow/line scale\npause 120\nshow/line scale\n", std::nullopt,
                                      {"1/1 400.0000"});
    EXPECT_NE(r.errors.find("Cancelled"), std::string::npos) << r.errors;
    EXPECT_EQ(Listings(r.output).size(), 2u) << r.output;
}

TEST(StretchingConsole, RectanglesAndSquares) {
    Check({
        {"pyth", "rectangle\n1\n4\n\n1\n4\n", "1/1 1/4 1/3 1/2 2/3 3/4 4/3 3/2 2/1 3/1 4/1", ""},
        {"pyth", "rectangle/triangle\n1\n4\n\n1\n4\n", "1/1 1/4 1/3 1/2 2/3 3/4", ""},
        {"pyth", "rectangle/add\n1\n3\n\n1\n3\n", "1/1 4/3 2/1 4/1", ""},
        {"pyth", "rectangle/subtract\n1\n3\n\n1\n3\n", "1/1 2/3 2/1", ""},
        // A step that is not positive would never end its walk.
        {"pyth", "rectangle\n1\n4\n0", "", "Illegal parameter"},
        {"pyth", "rectangle\n1\n4\n-1", "", "Illegal parameter"},
        {"pyth", "rectangle\n1\n4\n\n1\n4\n0", "", "Illegal parameter"},
        {"pyth", "rectangle\n0", "", "Illegal parameter"},
        {"pyth", "square\n3\n4\n5\n6", "1/1 2/3 4/5 5/6 6/5 5/4 3/2", ""},
        {"pyth", "square/upper\n3\n4\n5\n6", "1/1 6/5 5/4 3/2", ""},
        {"pyth", "square/scale three", "1/1 27/32 9/10 15/16 16/15 10/9 32/27", ""},
        {"pyth", "square/upper/scale three", "1/1 16/15 10/9 32/27", ""},
        {"pyth", "square\n2\nx", "", "Illegal parameter"},
        {"pyth", "square\n0", "", "Illegal parameter"},
    });
}

TEST(StretchingConsole, SubtractAndSymmetrize) {
    Check({
        {"fifth", "subtract third", "1/1 6/5 1/1", ""},
        {"pyth", "subtract pyth", "1/1 1/1 1/1 1/1 1/1 1/1 1/1 1/1", ""},
        {"fifth", "subtract/power third", "1/1 561.5640 600.0000", ""},
        // 2/1 - 2/1 leaves a ratio of 0, which is no pitch.
        {"fifth", "subtract/subtract third", "", "Invalid argument for operation"},
        {"fifth", "subtract/mediant cents", "", "Scale has not all rational pitches"},
        {"fifth", "subtract/difference empty", "", "Scale is empty"},
        {"fifth", "subtract missing", "", "Scale file not found: missing"},
        {"symmetric", "symmetrize/geometric 0", "1/1 9/8 4/3 3/2 16/9 2/1", ""},
        {"equaltemp 12", "symmetrize/geometric 0", Edo12, ""},
        // 9/8 meets its mirror 256/243 half way, and so on.
        {"pyth", "symmetrize/geometric 0", "1/1 147.0675 350.9775 4/3 3/2 849.0225 1052.9325 2/1", ""},
        {"three", "symmetrize/geometric 9", "", "Illegal position"},
        {"three", "symmetrize/geometric -1", "", "Illegal position"},
        {"cents", "symmetrize/mediant 0", "", "Scale has not all rational pitches"},
        // Each degree's mirror image (the period over the mirrored degree) joins the scale.
        {"cents", "symmetrize/insert 0", "1/1 5/4 500.0000 700.0000 8/5 2/1", ""},
        // 5/4 and its mirror 8/5 meet at their linear mean.
        {"third", "symmetrize/arithmetic 0", "1/1 57/40 2/1", ""},
    });
}

TEST(StretchingConsole, UnratDropsExactness) {
    Check({
        {"three", "unrat 2", "1/1 9/8 386.3137 4/3", ""},
        {"three", "unrat 0", "", "Illegal position"},
        {"three", "unrat 4", "", "Illegal position"},
        {"three", "unrat x", "", "Illegal parameter"},
        {"three", "unrat $99", "", "Pitch memory does not exist"},
        // VARY by nothing drops the exact ratios too.
        {"three", "vary 1/1", "1/1 203.9100 386.3137 498.0450", ""},
    });
    const Run_Result r = Run_Case("pyth", "copy/pitch 3/2 $1\nshow pitch $1\nunrat $1\nshow pitch $1");
    EXPECT_TRUE(r.errors.empty()) << r.output;
    EXPECT_NE(r.output.find(" 3/2    701.9550008654 cents"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" 701.955 cents    701.9550008654 cents"), std::string::npos) << r.output;
}

TEST(StretchingConsole, VaryKeepsTheNotes) {
    struct Vary_Case {
        std::string command;
        double within;     // cents each degree may move, 0 for no bound
        bool period_kept;  // the interval of equivalence stays
        bool ordered;      // the degrees stay in ascending order
    };
    const std::vector<Vary_Case> cases = {
        {"vary 10.0", 10.0, true, false},
        {"vary/gaussian 10.0", 0.0, true, false},
        {"vary/exponential 10.0", 0.0, true, false},
        {"vary/constrained 60.0", 0.0, true, true},
        {"vary/constrained/gaussian 60.0", 0.0, true, true},
        {"vary/interval 10.0", 0.0, false, true},
        {"vary/linear 1", 0.0, true, false},
    };
    for (const Vary_Case& c : cases) {
        const Run_Result r = Run_Case("equaltemp 12", c.command);
        SCOPED_TRACE(c.command + "\n" + r.output);
        EXPECT_TRUE(r.errors.empty());
        const std::vector<double> before = Cents_Of(r.before), after = Cents_Of(r.after);
        ASSERT_EQ(after.size(), before.size()) << "the note count is kept";
        EXPECT_NE(r.after, r.before);
        EXPECT_EQ(r.undone, r.before);
        if (c.period_kept) {
            EXPECT_EQ(after.back(), 1200.0);
        }
        for (size_t i = 1; i < after.size(); ++i) {
            if (c.within > 0.0) {
                EXPECT_LE(std::fabs(after[i] - before[i]), c.within + 1.0e-3) << i;
            }
            if (c.ordered) {
                EXPECT_GT(after[i], after[i - 1]) << i;
            }
        }
    }
    Check({
        {"pyth", "vary x", "", "Illegal parameter"},
        {"pyth", "vary 10.0 99", "", "Scale does not exist"},
    });
}
