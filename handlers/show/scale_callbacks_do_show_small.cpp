// The small SHOW commands: BETWEEN, DESCRIPTION, EXPLIMIT, FREQUENCY, HARMCONST, PRIMES, TIME
// and VERSION. Each writes a few lines in one output unit of its own.
#include <limits>
#include <string>

#include "analysis/harmonicity.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/show/scale_callbacks_show.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/version_strings.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

using Int_Utilities::Image;

// One output unit holding one line.
void Put_Unit(const std::string& line) {
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line(line);
    Scale_Win_Interface::End_Output();
}

// A prime with its size in octaves: " 5    2.321928".
std::string Prime_Line(int32_t p) { return Image(p) + "   " + Scale_Math::Float_Image(Scale_Math::Log2(p), 6); }

}  // namespace

// P3 is the scale to place and P1 and P2 are the numbers of two memories. P3 is loaded first, so
// an error in it is reported before a bad memory number. When none of the three orders holds,
// nothing is written and no output unit is opened.
void Do_Show_Between(std::string_view P1, std::string_view P2, std::string_view P3) {
    // The work scale has room for the largest size allowed, because the size of the argument is
    // not known before it is loaded.
    Scale_Bounded::Scale given(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P3, given, false);
    const int32_t a = Scale_Desktop::Checked_Scale_Number(Text_View(P1));
    const int32_t c = Scale_Desktop::Checked_Scale_Number(Text_View(P2));
    const Scale_Bounded::Scale& first = Scale_Desktop::Slot(a);
    const Scale_Bounded::Scale& second = Scale_Desktop::Slot(c);
    // Scale_Compare::Is_Between (X, Y, Z): Y lies between X and Z. The first test that holds is
    // the only one reported.
    if (Scale_Compare::Is_Between(first, given, second))
        Put_Unit("Given scale is between scale" + Image(a) + " and" + Image(c));
    else if (Scale_Compare::Is_Between(given, first, second))
        Put_Unit("Scale" + Image(a) + " is between given scale and" + Image(c));
    else if (Scale_Compare::Is_Between(first, second, given))
        Put_Unit("Scale" + Image(c) + " is between" + Image(a) + " and given scale");
}

void Do_Show_Description(std::string_view P1) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    // The notes in work are not read afterwards. The load has to come first because the
    // description asked for below, under -1 and so outside the memory numbers from 0 up, is that
    // of the scale just loaded.
    Load_Scale_Argument(P1, work, false, Empty_Memory::Copied);
    Put_Unit(Scale_Desktop::Description_Of(-1));
}

void Do_Show_Explimit() {
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line("Prime: Exponent limits:");
    for (int32_t i = 1; i <= Harmonicity::Prime_Count(); ++i) {
        const int32_t p = Harmonicity::Nth_Prime(i);
        Text field(std::string(20, ' '));
        // Put_Degree writes the prime into the blank field and returns the last column it used, so
        // the cut keeps the label and drops the unused rest of the 20 blanks.
        std::string label = field.chars.substr(0, static_cast<size_t>(Scale_Format::Put_Degree(p, field)));
        // The label of a one-digit prime keeps the blank after its colon: its limits stand one
        // column further right than those of the larger primes.
        if (p >= 10) label.erase(label.find_last_not_of(' ') + 1);
        Put_Text_Line(label + "  " + Image(Harmonicity::Lower_Exponent_Limit(i)) + " .." +
                      Image(Harmonicity::Upper_Exponent_Limit(i)));
    }
    Put_Text_Line("Prime limit set:" + Image(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)));
    Scale_Win_Interface::End_Output();
}

void Do_Show_Frequency() {
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line("base frequency   :" + Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) + " Hertz");
    Put_Text_Line("pushed frequency :" + Scale_Math::Float_Image(Scale_Desktop::Saved_Frequency, 6) + " Hertz");
    Scale_Win_Interface::End_Output();
}

void Do_Show_Harmconst() {
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line("Constant term:");
    // Coefficient 0 is the constant term and belongs to no prime; the loop over the primes
    // therefore starts at 1.
    Put_Text_Line("       " + Scale_Math::Float_Image(Harmonicity::Harmonicity_Coefficient(0), 4));
    Put_Text_Line("Prime:  Harmonicity weighting:");
    for (int32_t i = 1; i <= Harmonicity::Prime_Count(); ++i)
        Put_Text_Line(Image(Harmonicity::Nth_Prime(i)) + ":    " +
                      Scale_Math::Float_Image(Harmonicity::Harmonicity_Coefficient(i), 4));
    Put_Text_Line("Weighting factor for approximation: " + Scale_Math::Float_Image(Weighting_Factor, 4));
    Scale_Win_Interface::End_Output();
}

// P2 chooses the form. With 0 the P1-th prime is written, with 1 the first prime not below P1, and
// with a larger number the primes from P1 up to P2, numbered from 1. Without P2 the list runs
// towards the largest 32-bit number until the output is stopped.
void Do_Show_Primes(std::string_view P1, std::string_view P2) {
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    const int32_t u = P2.empty() ? Largest : Scale_Desktop::Natural_Parameter(Text_View(P2));
    if (u == 0) {
        // The count has to be at least 1. With P1 at 5, p starts at 2 and takes four steps, 3, 5,
        // 7 and 11, so 11 is written; with P1 at 1 the loop does not run and 2 is written.
        const int32_t n = Scale_Desktop::Positive_Parameter(Text_View(P1));
        Scale_Win_Interface::Begin_Output(true);
        int32_t p = 2;
        for (int32_t i = 1; i < n; ++i) {
            Control_C::Check_Break_Sometimes();
            // There are fewer primes below 2**31 than asked for.
            if (p == Largest) throw Math_Exceptions::COMPUTE_ERROR("scale_callbacks: no prime beyond 2147483647");
            // Next_Prime also accepts its argument as the answer, so the search has to start one
            // above p or it would stay there. The test before it keeps p + 1 from overflowing, as
            // 2147483647 is itself a prime.
            p = Harmonicity::Next_Prime(p + 1);
        }
        Put_Text_Line(Image(p));
        Scale_Win_Interface::End_Output();
        return;
    }
    // A start that is not prime moves up to the next one: 14 gives 17.
    int32_t p = P1.empty() ? 2 : Harmonicity::Next_Prime(Scale_Desktop::Positive_Parameter(Text_View(P1)));
    Scale_Win_Interface::Begin_Output(true);
    if (u == 1) {
        Put_Text_Line(Prime_Line(p));
    } else {
        // With P1 at 10 and P2 at 20 the lines are 11, 13, 17 and 19, numbered 1 to 4. If the
        // first prime is already above P2, nothing is listed.
        for (int32_t k = 1; p <= u; ++k) {
            if (!Put_Output_Line(Prime_Line(p) + "   " + Image(k))) break;
            // Without P2 the condition p <= u holds for every 32-bit value, so this test ends the
            // list, and it does so before p + 1 can overflow.
            if (p == Largest) break;
            p = Harmonicity::Next_Prime(p + 1);
        }
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Time(bool With_Fraction, bool Interval) {
    Put_Unit(" " + Scale_Desktop::Time_Report(With_Fraction, Interval));
}

void Do_Show_Version() { Put_Unit("Version " + std::string(Version_Strings::Version)); }

// The strings are the keys of the dispatch table and are independent of the C++ names: renaming a
// function here does not change its key, and a changed key no longer matches a command that refers
// to the old one.
void Register_Small_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Between", &Do_Show_Between);
    Register_Routine("Scale_Callbacks.Do_Show_Description", &Do_Show_Description);
    Register_Routine("Scale_Callbacks.Do_Show_Explimit", &Do_Show_Explimit);
    Register_Routine("Scale_Callbacks.Do_Show_Frequency", &Do_Show_Frequency);
    Register_Routine("Scale_Callbacks.Do_Show_Harmconst", &Do_Show_Harmconst);
    Register_Routine("Scale_Callbacks.Do_Show_Primes", &Do_Show_Primes);
    Register_Routine("Scale_Callbacks.Do_Show_Time", &Do_Show_Time);
    Register_Routine("Scale_Callbacks.Do_Show_Version", &Do_Show_Version);
}

}  // namespace Scale_Callbacks
