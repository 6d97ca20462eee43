// The computations of the "New Temperament by Sliders" window, kept free of the toolkit so that
// tables of cases test them: the rules that tie a degree's size to its slider's value (cents, as
// absolute pitch or as the deviation from the degree's equal-step place), the chain of one
// generator that the window builds, the texts that describe it (the pair of equal temperaments,
// the step sizes and counts, whether the size is well formed), the order test of its degrees,
// the deviation guard, and the reading of a scale into the window's fields.
//
// Sizes are in octaves; P is the period's size, n the number of tones, E = 1200 P / n the equal
// step in cents. Texts pass Orvel_Intl::Translate. Nothing keeps state; GUI thread only (the
// reading of a slot uses the desktop's scales and the current notation).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Slider_Temperament {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// The slider value in cents of degree I whose size is X. Deviation: 1200 (X - I P / n), held to
// one equal step either way. Pitch: 1200 X held to 0 .. 1200 P (1200 P .. 0 for a period below
// 1/1).
double Slider_Value(double x, int32_t i, double period, int32_t size, bool deviation);
// The size in octaves that value V of slider I stands for (the reverse of Slider_Value inside
// the range).
double Slider_Size(double v, int32_t i, double period, int32_t size, bool deviation);

struct Range {
    double Lower;
    double Upper;
};
// The bounds of every slider: one equal step either way in the deviation mode, 0 .. 1200 P (or
// 1200 P .. 0) otherwise.
Range Slider_Range(double period, int32_t size, bool deviation);

// The chain: Size - Down - 1 generators up and Down down from 1/1, generator J on degree
// J Degree mod Size, the period as degree Size (Make_Scale::Linear_Temperament with a constant
// generator). Raises what that raises (a period not above 1/1, Down not below Size, a degree
// sharing a factor with Size).
void Build_Chain(Scale& s, int32_t size, const Pitch& period, int32_t degree, const Pitch& generator, int32_t down);

// Whether degrees 1 .. n - 1 run in the period's direction: no size below the one before (the
// first compared with 0) for P >= 0; each size below the one before for P < 0.
bool Degrees_In_Order(const Scale& s, double period);

// "ET pair: 12&41": the two equal temperaments that the generator suggests
// (Scale_Intervals::ET_Pair); empty when there is none (a zero generator, a generator beyond the
// period, a period below 1/1 or above two octaves).
std::string Et_Pair_Text(double period, double generator);
// "Steps:  256/243 & 2187/2048  7s+5L" for two step sizes (small count, then large); "Step: "
// and the size for one. Sizes as Pitches::Image with 3 decimals.
std::string Steps_Text(const Scale& s);
// "tones (well-formed)", "tones (next WF: 17, gen = 10)" or "tones (last WF: 2, gen = 1)": the
// first fraction of Ratio (generator / period), convergent or intermediate, whose denominator is
// at least Size; an expansion that ends before (an exact fraction such as 1/2) gives its last
// convergent, the last well-formed size. MATH_EXCEPTIONS.ARGUMENT_ERROR for a ratio outside
// 0 .. 1.
std::string Tones_Text(double ratio, int32_t size);
// "degree 7:  G    Abb": the generator's degree and its note names in the current notation system
// (Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance), trailing blanks removed.
std::string Degree_Text(int32_t degree, const Pitch& generator);
// "Number up: 11".
std::string Number_Up_Text(int32_t up);

// The deviation guard: whether a degree of the chain lies a whole equal step or more from its
// equal-step place (|1200 size (i) - i E| >= E for some i of 1 .. n - 1).
bool Leaves_Equal_Steps(const Scale& chain, int32_t size, double period);

// What Get Scale puts into the window from a scale slot.
struct Scale_Reading {
    int32_t Size = 0;
    Pitch Period;
    std::string Period_Text;     // Pitches::Image with 6 decimals, trimmed
    int32_t Degree = 0;          // the generator's degree; 0: the no-generator mode
    bool Deviation = false;      // an equal-stepped scale is shown as deviations
    Pitch Generator;             // the smallest generator
    std::string Generator_Text;  // Pitches::Image with 5 decimals, trimmed
    int32_t Down = 0;            // the generators below 1/1
};
// The reading of slot K: its size and period; the generator class (Scale_Desktop::Generator_Class:
// 1 for equal steps, 0 without Myhill's property), taken as the no-generator mode also when it
// shares a factor with the size (no generator button stands under such a degree); the smallest
// generator; and the number of degrees that differ from the all-upward chain of that generator,
// which is the number of generators taken downward (0 in the deviation mode, and when the chain
// cannot be built).
Scale_Reading Read_Scale(int32_t k);

// A pitch image without its surrounding blanks.
std::string Trimmed(const std::string& text);

}  // namespace Slider_Temperament
