// The FAREY family: the degrees of the current scale become fractions of bounded denominator
// (nearest, fewest beats, of the logarithmic size, one common denominator), and FAREY/FIND_KEY
// reports the mode in which most degrees already are such fractions.
#include <cmath>
#include <limits>
#include <string>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// The order (P1) and the prime limit (P2; empty: 1, no limit).
int32_t Order(std::string_view text) { return Scale_Desktop::Positive_Parameter(Text_View(text)); }

}  // namespace

void Do_Farey(std::string_view P1, std::string_view P2, bool Floats_Only, bool Beats) {
    const int32_t n = Order(P1);
    const int32_t l = P2.empty() ? 1 : Scale_Desktop::Positive_Parameter(Text_View(P2));
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    if (Scale_Bounded::Length(s) == 0) return;
    Scale_Win_Interface::Show_Please_Wait();
    if (Beats) {
        Scale_Manipulations::Farey_Beats_Scale(s, n, l, Floats_Only);
    } else {
        Scale_Manipulations::Farey_Scale(s, n, l, Floats_Only);
    }
    Scale_Win_Interface::Flush_Output();
}

void Do_Farey_Find_Key(std::string_view P1) {
    const int32_t n = Order(P1);
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    const Scale_Manipulations::Farey_Key key =
        Scale_Bounded::Length(s) == 0 ? Scale_Manipulations::Farey_Key{} : Scale_Manipulations::Farey_Find_Key(s, n);
    using Int_Utilities::Image;
    Scale_Win_Interface::Begin_Output(true);
    if (key.Count == 0) {
        Scale_Win_Interface::Put_Line("No match found");
    } else {
        Scale_Win_Interface::Put_Line("Farey order:" + Image(key.Denominator) + ", scale key:" + Image(key.Rotation) +
                                      ", number of notes:" + Image(key.Count));
        const double ratio =
            key.Denominator / (Scale_Bounded::Linear_Of(s, key.Rotation) * Scale_Desktop::Base_Frequency);
        if (!(ratio > 0.0) || !std::isfinite(ratio) || ratio > std::numeric_limits<float>::max()) {
            Scale_Win_Interface::End_Output();
            Illegal_Parameter(6420);
        }
        Scale_Desktop::Pitch_Memory(0) = Pitches::From_Float(ratio);
    }
    if (key.Rotation != 0 || key.Count == 0)
        Scale_Win_Interface::Put_Line("Number of notes in current key:" + Image(key.Count_Unrotated));
    Scale_Win_Interface::End_Output();
}

void Do_Farey_Leastsquare(std::string_view P1, bool Leastsquare) {
    const int32_t n = Order(P1);
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    if (Scale_Bounded::Length(s) == 0) return;
    Scale_Win_Interface::Show_Please_Wait();
    if (Leastsquare) {
        Scale_Manipulations::Farey_Common_Leastsquare(s, n);
    } else {
        Scale_Manipulations::Farey_Common_Minimax(s, n);
    }
    Scale_Win_Interface::Flush_Output();
}

void Do_Farey_Logarithmic(std::string_view P1, std::string_view P2) {
    const int32_t n = Order(P1);
    const double unit = P2.empty() ? 1.0 : Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(P2)));
    // The sizes are measured in units of the interval: the unison measures nothing.
    if (unit == 0.0 || !std::isfinite(unit)) Illegal_Parameter(6430);
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    if (Scale_Bounded::Length(s) == 0) return;
    Scale_Win_Interface::Show_Please_Wait();
    Scale_Manipulations::Farey_Logarithmic(s, n, unit);
    Scale_Win_Interface::Flush_Output();
}

}  // namespace Scale_Callbacks
