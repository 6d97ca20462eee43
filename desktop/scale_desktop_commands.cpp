// The memory commands that take parameter texts, the SET handlers of the scale model, and the
// note names of the current scale's degrees.
#include <cmath>
#include <optional>

#include "desktop/scale_desktop.hpp"
#include "desktop/scale_desktop_private.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/exchange.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Desktop {

namespace {

using Detail::Checked_Read;
using Detail::Parameter_Error;

// Counted in characters of the text as typed, separators included, not in channels: "1, 10" takes
// 5.
constexpr int Exclude_Capacity = 40;

}  // namespace

std::string Note_Name_Of_Degree(int32_t degree) {
    std::string name =
        Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(Current_Scale(), degree),
                                         Pitch_Notations::Current_Notation, Offset_Pitch, Tolerance);
    // For a name of blanks alone the search gives npos, and erase(0, npos) removes the whole text.
    name.erase(0, name.find_first_not_of(' '));
    if (name.find_first_not_of(' ') == std::string::npos) name.clear();
    return name;
}

// ---- Memory commands ----------------------------------------------------------------------------

void Clear_Scale(Text_View slot) {
    // An empty text reads as slot 0, so without a slot this empties the current scale. A refused
    // number leaves the slots as they were.
    const int32_t k = Scale_Number(slot);
    Scale_Bounded::Clear(Slot(k));
    Clear_Description(k);
}

void Clear_All(Text_View slot) {
    // The empty text is tested here because Scale_Number would turn it into 0 and just the current
    // scale would go. With a Scale_Count of 10 it clears slots 0 to 10; the text "N" is Last_Slot
    // and takes the undo entries as well.
    const int32_t last = slot.Is_Empty() ? Scale_Count() : Scale_Number(slot);
    for (int32_t k = 0; k <= last; ++k) {
        Scale_Bounded::Clear(Slot(k));
        Clear_Description(k);
    }
}

void Copy_Scale(Text_View source, Text_View target) {
    // The target is read first, so its error is the one raised when both texts are bad. An empty
    // text on either side means the current scale.
    const int32_t to = Scale_Number(target);
    const int32_t from = Scale_Number(source);
    Copy_Slot(from, to);
}

void Swap_Scales(Text_View a, Text_View b) {
    const int32_t second = Scale_Number(b);
    const int32_t first = Scale_Number(a);
    Swap_Slots(first, second);
}

void Copy_Pitch(Text_View pitch, Text_View memory) {
    const int32_t m = Pitch_Memory_Number(memory);
    // Pitch_Parameter returns its pitch by value before the assignment, so a text that does not
    // read leaves memory M as it was, and the pitch may refer to the memory being written.
    Pitch_Memory(m) = Pitch_Parameter(pitch);
}

void Swap_Pitches(Text_View a, Text_View b) {
    const int32_t first = Pitch_Memory_Number(a);
    const int32_t second = Pitch_Memory_Number(b);
    Exchange(Pitch_Memory(first), Pitch_Memory(second));
}

// ---- SET handlers -------------------------------------------------------------------------------

void Set_Calc_Output(Text_View text) {
    static constexpr std::pair<std::string_view, Calc_Output_Kind> Kinds[] = {
        {"none", Calc_Output_Kind::None}, {"short", Calc_Output_Kind::Short}, {"long", Calc_Output_Kind::Long},
        {"all", Calc_Output_Kind::All},   {"names", Calc_Output_Kind::Names},
    };
    for (const auto& [word, kind] : Kinds) {
        if (String_Utilities::Equal(text, word, false)) {
            Calc_Output = kind;
            return;
        }
    }
    Parameter_Error(612);
}

void Set_Diff_Degree(Text_View text) {
    const int32_t d = Integer_Parameter(text);
    if (d < 0) Parameter_Error(619);
    Diff_Degree = d;
}

void Set_First(Text_View text) { Show_First = Integer_Parameter(text); }

void Set_Int_Steps(Text_View text) { Int_Steps = Integer_Parameter(text); }

void Set_Interval_Names_File(Text_View text) {
    Variable_Length::Copy(Detail::Interval_File_Text(), text, Variable_Length::Truncation::Error);
}

std::string Interval_Names_File() {
    return Detail::Interval_File_Text().Str();
}

void Set_Step_Unit(Text_View text) {
    // The step is kept in octaves: "2/1" gives 1.0, and "100.0", read as cents, gives 1/12, the
    // start value.
    const Pitch p = Pitch_Parameter(text);
    const double size = Pitches::Log2_Of(p);
    if (!std::isfinite(size) || p.Ratio() <= 0.0) Parameter_Error(641);
    Step_Unit = size;
}

void Set_Tolerance(Text_View text) {
    // Ratio_Parameter reads a decimal as a plain number and not as cents, so "0.25" is a quarter
    // of a step. The value 0 is accepted.
    const double t = Ratio_Parameter(text);
    if (!std::isfinite(t) || t < 0.0) Parameter_Error(647);
    Tolerance = t;
}

void Set_Exclude(Text_View text) {
    // A list that does not fit is refused as a whole rather than cut into another list.
    if (text.Length() > Exclude_Capacity) Parameter_Error(652);
    if (!text.Is_Empty()) {
        String_Utilities::Token_Scanner scanner(text.Length());
        String_Utilities::Start(scanner, text);
        for (;;) {
            // A run of separators counts as one, and a token of length 0 marks the end: "1, 10"
            // gives "1", "10" and then stops.
            String_Utilities::Next_Token(scanner, " ,;");
            if (String_Utilities::Token_Length(scanner) == 0) break;
            const int32_t channel = Integer_Parameter(String_Utilities::Token(scanner));
            if (channel < 1 || channel > 16) Parameter_Error(660);
        }
    }
    // Stored after the whole list has passed, so a bad channel at its end leaves the old list in
    // place. The text is kept as typed, separators included.
    Variable_Length::Copy(Detail::Exclude_Text(), text, Variable_Length::Truncation::Error);
}

std::string Excluded_Channels() { return Detail::Exclude_Text().Str(); }

void Set_Frequency(Text_View frequency, Text_View degree) {
    if (frequency.Is_Empty()) Parameter_Error(668);
    const char first = frequency.At(frequency.First());
    double f;
    // A reference is a factor on the present frequency: with 440 Hz and "$0" holding 3/2 the
    // result is 660 Hz.
    if (first == '$' || first == '%')
        f = Base_Frequency * Pitch_Parameter(frequency).Ratio();
    else if (frequency == Text_View("-"))
        f = Scale_Parameters::C_Freq();
    else
        f = Checked_Read([&] { return Whole_Ratio_Parameter(frequency); }, 675);
    if (!(f > 0.0)) Parameter_Error(676);

    if (!degree.Is_Empty()) {
        const Scale& s = Current_Scale();
        std::optional<int32_t> d;
        try {
            // A text that reads as a degree number is taken as one; names are tried when this
            // raises PARAMETER_ERROR.
            d = Degree_Number(degree);
        } catch (const PARAMETER_ERROR&) {
            // Not a degree number: a note name.
            for (int32_t i = 0; i <= s.Count() && !d; ++i)
                if (String_Utilities::Equal(Note_Name_Of_Degree(i), degree, false)) d = i;
            if (!d) {
                if (s.Count() == 0) Parameter_Error(688);
                const Pitch p = Checked_Read(
                    [&] { return Pitch_Notations::Value_Of_Note(degree.Chars(), Pitch_Notations::Current_Notation); },
                    690);
                const int32_t i = Scale_Utilities::Nearest_Degree(s, p);
                const double distance = std::abs(Scale_Bounded::Octaves_Of(s, i) - Pitches::Log2_Of(p));
                if (distance > Pitch_Notations::Step_Cents_Of(Pitch_Notations::Current_Notation, Tolerance))
                    Parameter_Error(694);
                d = i;
            }
        }
        // F is wanted at degree D, but Base_Frequency belongs to degree 0, so the ratio of D is
        // divided out: 660 Hz at a degree of 3/2 gives 440 Hz.
        f = f / Scale_Bounded::Linear_Of(s, *d);
    }
    // The division can leave the finite range, hence this second check. Base_Frequency is assigned
    // last, so an error on the way keeps the old frequency.
    if (!std::isfinite(f) || f < 0.0) Parameter_Error(699);
    Base_Frequency = f;
}

}  // namespace Scale_Desktop
