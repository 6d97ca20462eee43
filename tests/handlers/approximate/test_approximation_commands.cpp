// The APPROXIMATE, FAREY, PROJECT and QUANTIZE handlers in-process, where the settings that no
// command sets yet (the exponent limits, the attribute, the weighting) are set by hand: the
// primes announced under the exponent limits, the attributes that may weigh, the comma mould,
// the consistent forms, the fits that refuse, the tempering forms told apart by the table, and
// the quantizations that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/globals.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Attribute::Attribute;
using Scale_Text::Make;
using Scale_Text::Show;

const std::string J = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

struct ApproximationCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Harmonicity::Initialize();
        Scale_Desktop::Current_Attribute = Attribute::CENTS;
        Scale_Callbacks::Weighting_Factor = 1.0;
    }
    void TearDown() override {
        Harmonicity::Initialize();
        Scale_Desktop::Current_Attribute = Attribute::CENTS;
        Command_Session::TearDown();
    }
    static void Set_Current(const std::string& degrees) {
        Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Current_Scale());
    }
    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
    // The status-line texts without the waiting notice and the questions.
    static Lines Errors(const Lines& said) {
        Lines errors;
        for (const std::string& line : said)
            if (line.rfind("Please wait", 0) != 0 && line.rfind("Enter ", 0) != 0 && !line.empty()) errors.push_back(line);
        return errors;
    }
    // The lines of the output of the last run that begin with Prefix.
    Lines Output_Lines(const std::string& prefix) const {
        Lines found;
        const std::string text = Output();
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
            at = end + 1;
        }
        return found;
    }
};

// ---- APPROXIMATE --------------------------------------------------------------------------------

TEST_F(ApproximationCommands, LimitedLeavesOutPrimesWithoutExponents) {
    struct Row {
        int zeroed_to;           // the exponent limits of primes 2 .. this index are 0 (0: none)
        const char* line;
        const char* announced;   // empty: refused
    };
    // Index 2 is the prime 3, index 3 the prime 5.
    const Row rows[] = {
        {0, "approximate/limited 7", "Approximate will use primes 2 3 5 7"},
        {2, "approximate/limited 7", "Approximate will use primes 2 5 7"},
        {2, "approximate/limited", "Approximate will use primes 2 5 7 11 13 17 19 23 29"},
        {3, "approximate/limited 5", ""},
        {0, "approximate/limited 2", ""},
    };
    for (const Row& row : rows) {
        Harmonicity::Initialize();
        for (int i = 2; i <= row.zeroed_to; ++i) Harmonicity::Set_Exponent_Limits(i, 0, 0);
        Set_Current("9/8 386.0000 2/1");
        const Lines said = Run(row.line);
        if (*row.announced != 0) {
            EXPECT_EQ(Output_Lines("Approximate"), Lines{row.announced}) << row.line;
            EXPECT_EQ(Errors(said), Lines{}) << row.line;
        } else {
            EXPECT_TRUE(Output_Lines("Approximate").empty()) << row.line;
            EXPECT_EQ(Errors(said), Lines{"Number of primes must be 2 or more"}) << row.line;
            EXPECT_EQ(Current(), Show(Make("9/8 386.0000 2/1"))) << row.line;
        }
    }
    // Without the exponent of 3 the major third can only be 5/4, the tone only a ratio of 2, 5, 7.
    Harmonicity::Initialize();
    Harmonicity::Set_Exponent_Limits(2, 0, 0);
    Set_Current("9/8 386.0000 2/1");
    Run("approximate/limited/floats_only 7");
    EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1");
}

TEST_F(ApproximationCommands, WeightingNeedsANumericAttributeBeforeDiffEt) {
    struct Row {
        Attribute attribute;
        bool usable;
    };
    const Row rows[] = {
        {Attribute::CENTS, true},       {Attribute::HARMON, true},    {Attribute::TENNEY, true},
        {Attribute::PRIMES, false},     {Attribute::NOTATION, false}, {Attribute::VECTOR, false},
        {Attribute::PITCH_BEND, false}, {Attribute::DIFF_ET, false},  {Attribute::SUBMULTIPLE, false},
    };
    for (const Row& row : rows) {
        for (const char* line : {"approximate/weighted 5", "approximate/consistent 12 5", "approximate/mould 1"}) {
            Scale_Desktop::Current_Attribute = row.attribute;
            Scale_Bounded::Copy(Make("81/80"), Scale_Desktop::Slot(1));
            Set_Current("9/8 386.0000 2/1");
            const Lines said = Run(line);
            const std::string name = Scale_Attribute::Attrib_Util::Image(row.attribute, 0);
            EXPECT_EQ(Output_Lines("Current attribute"), Lines{"Current attribute for weighting is " + name}) << line;
            if (row.usable) {
                EXPECT_EQ(Errors(said), Lines{}) << line << " " << name;
            } else {
                EXPECT_EQ(Errors(said), Lines{"Current attribute is not usable for weighting"}) << line << " " << name;
                EXPECT_EQ(Current(), Show(Make("9/8 386.0000 2/1"))) << line << " " << name;
            }
        }
        // The plain form never refuses: it weighs nothing.
        Scale_Desktop::Current_Attribute = row.attribute;
        Set_Current("9/8 386.0000 2/1");
        EXPECT_EQ(Errors(Run("approximate 5")), Lines{});
        EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1");
    }
}

// SET LIMIT sets the prime limit that APPROXIMATE takes when it is given none: after SET LIMIT 5
// the 5-limit, in which the just major scale, and its real images, are their own approximations;
// weighted by harmonicity as well. (Weighted by CENTS at the weight 1 every ratio at or below a
// degree costs the degree's size, error and size together: the weighted form then takes the
// nearest of them, CentsAtWeightOneTakesTheNearestRatioAtOrBelow.)
TEST_F(ApproximationCommands, SetLimitGivesThePrimeLimitOfApproximate) {
    EXPECT_EQ(Errors(Run("set limit 5")), Lines{});
    const std::string real = "203.9100 386.3137 498.0450 701.9550 884.3587 1088.2687 2/1";
    for (const char* degrees : {J.c_str(), real.c_str()}) {
        for (const char* line : {"approximate", "approximate/floats_only", "approximate/limited"}) {
            Set_Current(degrees);
            EXPECT_EQ(Errors(Run(line)), Lines{}) << line;
            if (std::string(line) != "approximate/limited") {
                EXPECT_EQ(Output_Lines("Approximate will use"), Lines{"Approximate will use all primes 2 .. 5"}) << line;
            }
            EXPECT_EQ(Current(), Show(Make(J))) << line << " of " << degrees;
        }
        Scale_Desktop::Current_Attribute = Attribute::HARMON;
        Set_Current(degrees);
        EXPECT_EQ(Errors(Run("approximate/weighted")), Lines{});
        EXPECT_EQ(Current(), Show(Make(J))) << degrees;
        Scale_Desktop::Current_Attribute = Attribute::CENTS;
    }
    Run("set limit 0");
}

namespace {

// The nearest ratio at or below each degree of the box of the primes 2 .. 29 that APPROXIMATE
// searches (the odd parts below 2**31, the exponent of 2 the one that brings the ratio nearest
// the degree, within 31, numerator and denominator within 31 bits), worked out here by a search of
// its own: the odd numbers sorted by the fractions of their sizes, and for each odd denominator
// the numerators just below the degree's place. With Val, only ratios that it maps to Steps.
// Ratios above a degree closer than 1.0e-10 octave would tie with it (and Lowest_Above says how
// close the nearest one lies).
struct Odd_Number {
    int64_t Value;
    uint32_t Primes;
    std::array<int32_t, 10> Exponents;  // of 2 (0), 3, 5, ... 29
    long double Size;
    long double Fraction;
};

std::vector<Odd_Number> Odd_Numbers() {
    const int32_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    std::vector<Odd_Number> all;
    Odd_Number current{1, 0, {}, 0.0L, 0.0L};
    const auto visit = [&](const auto& self, int32_t i) -> void {
        if (i == 10) {
            current.Size = std::log2l(static_cast<long double>(current.Value));
            current.Fraction = current.Size - std::floor(current.Size);
            all.push_back(current);
            return;
        }
        const Odd_Number kept = current;
        for (int32_t x = 0;; ++x) {
            self(self, i + 1);
            if (current.Value * primes[i] >= (int64_t{1} << 31)) break;
            current.Value *= primes[i];
            current.Exponents[static_cast<size_t>(i)] = x + 1;
            current.Primes |= uint32_t{1} << i;
        }
        current = kept;
    };
    visit(visit, 1);
    std::sort(all.begin(), all.end(), [](const Odd_Number& a, const Odd_Number& b) { return a.Fraction < b.Fraction; });
    return all;
}

struct Nearest_Below {
    std::string Ratio;
    long double Lowest_Above;
};

Nearest_Below Nearest_At_Or_Below(const std::vector<Odd_Number>& odd, long double t, const std::vector<int64_t>* val,
                                  int64_t steps) {
    long double best = 1.0L;
    std::string ratio;
    long double above = 1.0L;
    const size_t count = odd.size();
    for (const Odd_Number& den : odd) {
        long double place = t + den.Size;
        place -= std::floor(place);
        // The first numerator whose fraction lies above the place; from there down, and up.
        size_t at = static_cast<size_t>(std::upper_bound(odd.begin(), odd.end(), place, [](long double p, const Odd_Number& o) {
                                            return p < o.Fraction;
                                        }) - odd.begin());
        for (const int direction : {-1, 1}) {
            for (size_t step = 0; step < count; ++step) {
                const size_t i = direction < 0 ? (at + count - 1 - step) % count : (at + step) % count;
                const Odd_Number& num = odd[i];
                long double distance = direction < 0 ? place - num.Fraction : num.Fraction - place;
                if (distance < 0.0L) distance += 1.0L;
                if (distance > (direction < 0 ? best : above)) break;
                if ((num.Primes & den.Primes) != 0) continue;
                const long double odd_size = num.Size - den.Size;
                const long double two = std::round(t - odd_size);
                if (std::fabs(two) > 31.0L) continue;
                const int32_t e1 = static_cast<int32_t>(two);
                int64_t n = num.Value, d = den.Value;
                if (e1 > 0) n <<= e1;
                if (e1 < 0) d <<= -e1;
                if (n >= (int64_t{1} << 31) || d >= (int64_t{1} << 31)) continue;
                if (val != nullptr) {
                    int64_t mapped = int64_t{e1} * (*val)[0];
                    for (size_t j = 1; j < 10; ++j) mapped += int64_t{num.Exponents[j] - den.Exponents[j]} * (*val)[j];
                    if (mapped != steps) continue;
                }
                const long double size = odd_size + e1;
                if (direction < 0 && size <= t && t - size < best) {
                    best = t - size;
                    ratio = std::to_string(n) + "/" + std::to_string(d);
                }
                if (direction > 0 && size > t) above = std::min(above, size - t);
                break;
            }
        }
    }
    return {ratio, above};
}

}  // namespace

// The default attribute (CENTS) at the default weight 1 costs every ratio at or below a degree
// the degree's size: APPROXIMATE/WEIGHTED and /CONSISTENT 12 29 of 12-ET then give each degree the
// nearest ratio of that least cost, worked out here: the octave stays 2/1, and no degree goes to a
// ratio hundreds of cents away (the first of the equal costs in the walk's order once took 1/1,
// -177.46, 26.45, 524.49 and 1022.54 cents).
TEST_F(ApproximationCommands, CentsAtWeightOneTakesTheNearestRatioAtOrBelow) {
    const std::vector<Odd_Number> odd = Odd_Numbers();
    std::vector<int64_t> val;
    for (const int32_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29}) val.push_back(std::lround(12.0 * std::log2(static_cast<double>(p))));
    for (const bool consistent : {false, true}) {
        Run("equaltemp 12");
        std::string expected = "1/1";
        for (int32_t k = 1; k <= 11; ++k) {
            const long double t = Pitches::Log2_Of(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), k));
            const Nearest_Below nearest = Nearest_At_Or_Below(odd, t, consistent ? &val : nullptr, k);
            ASSERT_FALSE(nearest.Ratio.empty()) << k;
            EXPECT_GT(nearest.Lowest_Above, 1.0e-10L) << k;
            expected += " " + nearest.Ratio;
        }
        expected += " 2/1";
        EXPECT_EQ(Errors(Run(consistent ? "approximate/consistent 12 29" : "approximate/weighted")), Lines{});
        EXPECT_EQ(Current(), expected) << (consistent ? "consistent" : "weighted");
    }
}

// Weighted by CENTS at the weight 1 the comma products at or below a degree cost the same too:
// the one of the smaller error is taken, the degree itself (real or exact), not the first product
// in the walk's order (the degree times every comma downwards).
TEST_F(ApproximationCommands, MouldWeightedByCentsAtWeightOneKeepsTheDegree) {
    Scale_Bounded::Copy(Make("81/80 2048/2025"), Scale_Desktop::Slot(3));
    Set_Current("81/64 400.0000 27/16 2/1");
    const std::string before = Current();
    EXPECT_EQ(Errors(Run("approximate/mould/weighted 3")), Lines{});
    EXPECT_EQ(Current(), before);
}

TEST_F(ApproximationCommands, MouldTriesEachCommaUpDownOrNot) {
    // By harmonicity the comma turns the Pythagorean third and sixth into the just ones.
    Scale_Desktop::Current_Attribute = Attribute::HARMON;
    Scale_Bounded::Copy(Make("81/80"), Scale_Desktop::Slot(3));
    Set_Current("9/8 81/64 4/3 3/2 27/16 243/128 2/1");
    EXPECT_EQ(Errors(Run("approximate/mould 3")), Lines{});
    EXPECT_EQ(Current(), Show(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));
    EXPECT_TRUE(Output_Lines("Approximate will use").empty());
    Run("undo");
    EXPECT_EQ(Current(), Show(Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1")));
}

TEST_F(ApproximationCommands, ConsistentTakesTheStepsOfTheDivision) {
    // Every ratio taken maps prime by prime (3 to 19 steps, 5 to 28) to the step that the pitch
    // it replaces rounds to in 12 equal steps.
    Scale_Desktop::Current_Attribute = Attribute::HARMON;
    Set_Current("9/8 386.0000 498.0000 701.0000 2/1");
    EXPECT_EQ(Errors(Run("approximate/consistent 12 5")), Lines{});
    EXPECT_EQ(Current(), Show(Make("9/8 5/4 4/3 3/2 2/1")));
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    for (int32_t d = 1; d <= s.Count(); ++d) {
        const Pitches::Rational r = Pitches::Rational_Value(Scale_Bounded::Pitch_Of(s, d));
        EXPECT_EQ(Scale_Math::Equal_Steps_Of_Ratio(r.Numerator, r.Denominator, 1.0 / 12.0),
                  std::lround(12.0 * Scale_Bounded::Octaves_Of(s, d)));
    }
}

TEST_F(ApproximationCommands, FitsRefuseWithoutChange) {
    Scale_Bounded::Copy(Make("6/5 5/4 3/2 3/1"), Scale_Desktop::Slot(3));
    Set_Current(J);
    Run("approximate/leastsquare 3 20.0");
    EXPECT_NE(Output().find("Warning: given scale contains pitches larger than or equal to largest one in current "
                            "scale"),
              std::string::npos);
    EXPECT_EQ(Current(), Show(Make(J)));
    EXPECT_EQ(Errors(Run("approximate/minimax 3 -20.0")), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Current(), Show(Make(J)));
}

// ---- PROJECT ------------------------------------------------------------------------------------

TEST_F(ApproximationCommands, TemperMinimaxIsNotTop) {
    // With two commas and a pure octave, TOP and the plain minimax temper differently; both keep
    // the octave exact.
    const std::string scale = "9/8 5/4 4/3 3/2 5/3 7/4 15/8 2/1";
    Set_Current(scale);
    capture.Answer("2/1");
    EXPECT_EQ(Errors(Run("project/temper/top 81/80 64/63")), Lines{});
    const std::string top = Current();
    EXPECT_NE(top, Show(Make(scale)));
    Run("undo");
    EXPECT_EQ(Current(), Show(Make(scale)));
    capture.Answer("2/1");
    Run("project/temper/minimax 81/80 64/63");
    EXPECT_NE(Current(), top);
    EXPECT_NE(Current(), Show(Make(scale)));
    EXPECT_TRUE(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 8).Is_Rational());
}

TEST_F(ApproximationCommands, ProjectArithmeticFailureKeepsTheScale) {
    // 3 at 300 octaves: 9/8 could still be formed, 3**19 no longer. No degree is lost and none
    // is half changed.
    const std::string scale = "9/8 1162261467/1073741824 2/1";
    Set_Current(scale);
    EXPECT_EQ(Errors(Run("project 3 360000.0 5 1/1")), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Current(), Show(Make(scale)));
    EXPECT_EQ(Errors(Run("project/add 3 360000.0 5 1/1")), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Current(), Show(Make(scale)));
}

// ---- QUANTIZE -----------------------------------------------------------------------------------

TEST_F(ApproximationCommands, QuantizeEdges) {
    // An empty scale: nothing happens and the scale is not marked changed.
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    EXPECT_EQ(Errors(Run("quantize/round 12")), Lines{});
    EXPECT_FALSE(Globals::Scale_Changed);
    // One note: BEST rounds.
    Set_Current("5/4");
    Run("quantize/best 12");
    EXPECT_EQ(Current(), Show(Make("400.0000")));
    // The step pitch consistent form reports an error when a ratio maps elsewhere.
    Set_Current("5/4 11/9 3/2 2/1");
    EXPECT_EQ(Errors(Run("quantize/pitch/consistent 100.0")), Lines{"Quantization was not consistent"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    // A failing best fit clears the changed flag and keeps the scale.
    Set_Current(J);
    Run("quantize/best 12.5");
    EXPECT_FALSE(Globals::Scale_Changed);
    EXPECT_EQ(Current(), Show(Make(J)));
}

}  // namespace

namespace {

TEST_F(ApproximationCommands, InsertTakesEveryRatioWithinMaxdiff) {
    // The 5-limit ratios within 3 cents of 700 cents, in pitch order among the degrees.
    Scale_Desktop::Max_Diff = 3.0 / 1200.0;
    Set_Current("2/1");
    EXPECT_EQ(Errors(Run("approximate/insert 700.0 5")), Lines{});
    EXPECT_EQ(Current(), "1/1 536870912/358722675 16384/10935 3/2 2/1");
    Run("undo");
    EXPECT_EQ(Current(), "1/1 2/1");
    Scale_Desktop::Max_Diff = 0.0;
}

TEST_F(ApproximationCommands, FitsPullTheThirdsToTheGivenIntervals) {
    // The minor and major thirds and the fifth lie within 20 cents of the given ratios; each fit
    // gives them those ratios exactly.
    Scale_Bounded::Copy(Make("6/5 5/4 3/2"), Scale_Desktop::Slot(3));
    const std::string out_of_tune = "9/8 310.0000 390.0000 700.0000 2/1";
    for (const char* line : {"approximate/leastsquare 3 20.0", "approximate/minimax 3 20.0",
                             "approximate/intervals 3 20.0"}) {
        Set_Current(out_of_tune);
        EXPECT_EQ(Errors(Run(line)), Lines{}) << line;
        EXPECT_EQ(Current(), "1/1 9/8 6/5 5/4 3/2 2/1") << line;
        Run("undo");
        EXPECT_EQ(Current(), Show(Make(out_of_tune))) << line;
    }
}

TEST_F(ApproximationCommands, FindKeyLeavesTheOrderOverTheKeyFrequencyInMemoryZero) {
    // At 264 Hz: the major scale in its own key needs the denominator 8, so 8 / 264; the same
    // scale begun on its sixth degree is found at key 5, whose ratio 8/5 divides the 264 Hz too.
    Scale_Desktop::Base_Frequency = 264.0;
    const struct {
        const char* scale;
        double memory;
    } rows[] = {
        {"9/8 5/4 4/3 3/2 5/3 15/8 2/1", 8.0 / 264.0},
        {"16/15 6/5 4/3 3/2 8/5 9/5 2/1", 8.0 / (1.6 * 264.0)},
    };
    for (const auto& row : rows) {
        Set_Current(row.scale);
        EXPECT_EQ(Errors(Run("farey/find_key 100")), Lines{}) << row.scale;
        EXPECT_NEAR(Pitches::Ratio_Of(Scale_Desktop::Pitch_Memory(0)), row.memory, 1e-12) << row.scale;
        EXPECT_EQ(Current(), Show(Make(row.scale)));
    }
}

}  // namespace
