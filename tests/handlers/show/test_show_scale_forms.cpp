// SHOW SCALE's degree lines in every form the listing settings give, on scales of every stored
// kind, against a golden text: the columns, trims, images and names of each form stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "support/show_data_reports.hpp"
#include "orvel_build_paths.h"

namespace {

using Pitches::From_Fraction;
using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }
Pitch R(double x) { return Pitch::Make_Real(x); }

// A scale of the pitches as degrees 1 .. n, base 1/1.
Scale Make(const std::vector<Pitch>& pitches) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(pitches.size()));
    for (size_t k = 0; k < pitches.size(); ++k) list(static_cast<int32_t>(k) + 1) = pitches[k];
    Scale s(40);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

struct Named_Scale {
    const char* name;
    Scale scale;
};

std::vector<Named_Scale> Scales() {
    std::vector<Named_Scale> scales;
    // Named, composed and nameless ratios, real sizes (one within the unison snap of 1), an exact
    // zero, the largest ratios, a period of 2/1.
    scales.push_back({"varied", Make({Q(16, 15), Q(9, 8), R(1.2), Q(5, 4), Q(4, 3), R(1.0 + std::ldexp(1.0, -49)),
                                      Q(11, 8), Q(3, 2), Q(49, 36), Q(2187, 2048), R(1.7), Q(27, 16), Q(15, 8),
                                      Q(81, 40), Q(23, 12), Q(0), Q(INT32_MAX, 1073741824), Q(1, 3), Q(2)})});
    scales.push_back({"real period", Make({Q(5, 4), R(1.4142135623730951), Q(3, 2), R(1.9)})});
    Scale rotated = Make({Q(9, 8), R(1.25), Q(3, 2), R(1.99), Q(2)});
    Scale_Bounded::Rotate(rotated, 2);
    scales.push_back({"rotated", rotated});
    Scale moved_base = Make({Q(9, 8), Q(5, 4), R(1.5), Q(7, 4), Q(3)});
    Scale_Bounded::Set_Pitch(moved_base, 0, Q(9, 8));
    scales.push_back({"moved base", moved_base});
    scales.push_back({"empty", Scale(40)});
    return scales;
}

struct Form {
    const char* name;
    bool cents, attr, index, centered, unit, names;
    Attribute a = Attribute::CENTS;
    int32_t first = 0;
    int decimals = 3;
    int32_t int_steps = -1;
};

const Form Forms[] = {
    {"default", false, false, true, true, true, true},
    {"cents", true, false, true, true, true, true},
    {"cents, not centred", true, false, true, false, true, true},
    {"not centred", false, false, true, false, true, true},
    {"no unit", false, false, true, true, false, true},
    {"cents, no unit, not centred", true, false, true, false, false, true},
    {"no index", false, false, false, true, true, true},
    {"no index, cents, not centred", true, false, false, false, true, true},
    {"no names", false, false, true, true, true, false},
    {"attribute", false, true, true, true, true, true},
    {"attribute, no index", false, true, false, true, true, false},
    {"none", false, false, true, true, true, true, Attribute::NONE},
    {"none, no names", false, false, true, true, true, false, Attribute::NONE},
    {"none, attribute", false, true, true, true, true, true, Attribute::NONE},
    {"tenney", false, false, true, true, true, true, Attribute::TENNEY},
    {"tenney, attribute", false, true, true, true, true, true, Attribute::TENNEY},
    {"fraction", false, false, true, false, true, true, Attribute::FRACTION},
    {"multiple, attribute", false, true, true, true, true, true, Attribute::MULTIPLE},
    {"notation", false, false, true, true, true, true, Attribute::NOTATION},
    {"interval", false, false, true, true, true, true, Attribute::INTERVAL},
    {"interval of 2, cents", true, false, true, true, true, true, Attribute::INTERVAL, 0, 3, 2},
    {"other scale", false, false, true, true, true, true, Attribute::OTHER_SCALE},
    {"other scale, cents", true, false, true, true, true, true, Attribute::OTHER_SCALE},
    {"from -3", false, false, true, true, true, true, Attribute::CENTS, -3},
    {"from 2, cents", true, false, true, true, true, true, Attribute::CENTS, 2},
    {"from 30", false, false, true, true, true, true, Attribute::CENTS, 30},
    {"0 decimals", false, false, true, false, true, true, Attribute::CENTS, 0, 0},
    {"6 decimals, cents", true, false, true, true, false, true, Attribute::CENTS, 0, 6},
    {"6 decimals, attribute", false, true, true, true, true, true, Attribute::CENTS, 0, 6},
};

}  // namespace

TEST(ShowScaleForms, EveryFormOfTheDegreeLines) {
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    const std::vector<Named_Scale> scales = Scales();
    std::string text;
    const Scale_Functions::Output_Procedure output = [&text](std::string_view line) {
        text.append(line);
        text += '\n';
        return true;
    };
    for (const Named_Scale& s : scales)
        for (const Form& f : Forms) {
            text += "== " + std::string(s.name) + ": " + f.name + "\n";
            Scale_Functions::Scale_Listing listing;
            listing.Cents = f.cents;
            listing.Attr = f.attr;
            listing.Index = f.index;
            listing.Centered = f.centered;
            listing.Unit = f.unit;
            listing.Name = f.names;
            listing.A = f.a;
            listing.First = f.first;
            listing.Decimals = f.decimals;
            listing.Int_Steps = f.int_steps;
            listing.Other = &scales.front().scale;
            // A form that fails on a pitch keeps its lines up to there and its error.
            try {
                Scale_Functions::Show_Scale(output, s.scale, listing);
            } catch (const std::exception& e) {
                text += std::string("error ") + e.what() + "\n";
            }
        }
    Show_Data_Reports::Check_Golden("show_scale_forms.txt", text);
}

// A listing stops at the first line its output refuses, at any line.
TEST(ShowScaleForms, TheListingStopsWhereItsOutputRefuses) {
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    const Scale s = Scales().front().scale;
    for (int refused = 1; refused <= s.Count() + 1; ++refused) {
        int lines = 0;
        const Scale_Functions::Output_Procedure output = [&lines, refused](std::string_view) { return ++lines < refused; };
        Scale_Functions::Show_Scale(output, s, Scale_Functions::Scale_Listing{});
        EXPECT_EQ(lines, refused);
    }
}

// The listings share one line buffer; a listing started from inside another's output (as the
// event pump can start one) gets its own, and each gives the lines it gives alone, in both the
// common loop and the general one, also when the inner listing stops early.
TEST(ShowScaleForms, AListingInsideAnotherKeepsBothListsWhole) {
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    const std::vector<Named_Scale> scales = Scales();
    const Scale& outer = scales[0].scale;
    const Scale& inner = scales[1].scale;
    for (const bool cents : {false, true}) {
        Scale_Functions::Scale_Listing listing;
        listing.Cents = cents;
        const auto alone = [&listing](const Scale& s) {
            std::vector<std::string> lines;
            Scale_Functions::Show_Scale([&lines](std::string_view line) { return lines.emplace_back(line), true; }, s,
                                        listing);
            return lines;
        };
        const std::vector<std::string> outer_alone = alone(outer), inner_alone = alone(inner);
        std::vector<std::string> outer_lines, inner_lines;
        Scale_Functions::Show_Scale(
            [&](std::string_view line) {
                outer_lines.emplace_back(line);
                // The inner listing runs after the first and the third outer lines; the second
                // time it stops after two lines.
                if (outer_lines.size() == 1 || outer_lines.size() == 3) {
                    size_t taken = 0;
                    const size_t limit = outer_lines.size() == 1 ? inner_alone.size() : 2;
                    Scale_Functions::Show_Scale(
                        [&](std::string_view l) { return inner_lines.emplace_back(l), ++taken < limit; }, inner, listing);
                }
                return true;
            },
            outer, listing);
        EXPECT_EQ(outer_lines, outer_alone) << "cents " << cents;
        std::vector<std::string> expected_inner = inner_alone;
        expected_inner.insert(expected_inner.end(), inner_alone.begin(), inner_alone.begin() + 2);
        EXPECT_EQ(inner_lines, expected_inner) << "cents " << cents;
        EXPECT_EQ(alone(outer), outer_alone) << "the shared buffer after nesting, cents " << cents;
    }
}

// The common form (label, centred pitch, CENTS value, names on or off) has a loop of its own for
// lines of 60 columns or more; a line of 59 columns takes the general loop. Both must give the
// same lines, up to the shorter line's cut, for pitches whose images cross the value's and the
// name's columns, values from 10**4 cents on, values that are not taken, halves of the last
// decimal, long and negative degree labels, for images with up to 6 decimals (whose image and
// value come from one scaling) and with more.
TEST(ShowScaleForms, TheCommonFormHasTheGeneralLoopsLines) {
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    const auto set_line_length = [](int length) {
        Orvel_Ini::Set_Integer("Max_Line_Length", length);
        Scale_Parameters::Initialize();
        Scale_Functions::Initialize();
    };
    std::vector<Pitch> pitches = {Q(16, 15), R(1.2), Q(5, 4), Q(0), R(std::exp2(1099.0005 / 1200.0)),
                                  R(std::exp2(0.0015 / 1200.0)), R(std::exp2(-0.0015 / 1200.0)), Q(INT32_MAX, 1073741824),
                                  Q(1, INT32_MAX), R(1.0 + std::ldexp(1.0, -49)), R(512.0), R(0.5), R(1.0e300),
                                  R(std::ldexp(1.0, -1000)), Q(3, 2), Q(2187, 2048), Q(81, 40), Q(2),
                                  R(std::exp2(-1099.0005 / 1200.0)), R(std::exp2(99.99995 / 1200.0)),
                                  R(std::exp2(9999.9995 / 1200.0)), R(std::exp2(9999.9999996 / 1200.0)),
                                  R(std::exp2(-9999.9999996 / 1200.0)), R(std::exp2(0.0000005 / 1200.0))};
    Scale long_scale(200);
    {
        Scale_Bounded::Pitch_Array list(1, 120);
        for (int32_t k = 1; k <= 120; ++k) list(k) = k % 3 == 0 ? Q(k + 1, k) : R(1.0 + k / 64.0);
        Scale_Bounded::Set_From_Array(list, long_scale);
    }
    const std::vector<Scale> scales = {Make(pitches), long_scale};
    for (const Scale& s : scales)
        for (const int32_t first : {-12, 0, 97})
            for (const int decimals : {0, 1, 3, 6, 7, 8})
                for (const bool unit : {true, false})
                    for (const bool names : {true, false}) {
                        Scale_Functions::Scale_Listing listing;
                        listing.First = first;
                        listing.Decimals = decimals;
                        listing.Unit = unit;
                        listing.Name = names;
                        const auto lines_at = [&](int length) {
                            set_line_length(length);
                            std::vector<std::string> lines;
                            const Scale_Functions::Output_Procedure output = [&lines](std::string_view line) {
                                // Cut at 59 columns and trimmed, as the shorter line gives it.
                                std::string cut(line.substr(0, 59));
                                while (!cut.empty() && cut.back() == ' ') cut.pop_back();
                                lines.push_back(cut);
                                return true;
                            };
                            Scale_Functions::Show_Scale(output, s, listing);
                            return lines;
                        };
                        const std::vector<std::string> general = lines_at(59), common = lines_at(400);
                        EXPECT_EQ(common, general) << "first " << first << ", decimals " << decimals << ", unit "
                                                   << unit << ", names " << names;
                        EXPECT_EQ(common.size(), static_cast<size_t>(std::max(Scale_Bounded::Length(s) - first + 1, 0)));
                    }
    set_line_length(400);
}
