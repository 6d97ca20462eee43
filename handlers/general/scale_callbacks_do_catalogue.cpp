// CATALOGUE: one line per scale memory and per pitch memory, in fixed columns, so that the user
// sees what is stored where. Nothing changes.
#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

// One line of the output width, blank at first: texts go in at fixed columns (counted from 1),
// a character a column, cut at its end; the line printed ends with the last character written.
// A text never runs into the one before it: when that one reaches its column (a wide number, a
// long ratio) it moves on, a blank after it (none for Joined, the ":" after a memory's number).
class Column_Line {
public:
    explicit Column_Line(int width) : columns_(std::max(width, 1)) {}

    void Put(int column, std::string_view text, bool joined = false) {
        if (end_ > 0) {
            const bool blank_first = !text.empty() && text.front() == ' ';
            column = std::max(column, end_ + (joined || blank_first ? 1 : 2));
        }
        const int last = columns_.Put(column, text);
        if (last >= column) end_ = std::max(end_, last);  // something was written
    }
    std::string Text() const { return columns_.Text(end_); }
    int Width() const { return columns_.Columns(); }

private:
    Text_Characters::Column_Line columns_;
    int end_ = 0;
};

// The text of a pitch in the catalogue: a ratio as " 3/2", a real pitch in cents.
std::string Pitch_Text(const Pitches::Pitch& p) { return Pitches::Image(p, false, 3); }

std::string Scale_Line(int32_t i, int width) {
    Column_Line line(width);
    const int32_t n = Scale_Desktop::Length_Of(i);
    const Scale_Bounded::Scale& s = Scale_Desktop::Slot(i);
    line.Put(1, Int_Utilities::Image(i));
    line.Put(6, ":", true);
    line.Put(n < 10 ? 8 : 7, Int_Utilities::Image(n));
    if (n >= 1) {
        line.Put(14, Pitch_Text(Scale_Bounded::Period(s)));
        if (Scale_Bounded::Is_Rational(s)) line.Put(33, "rational");
    }
    constexpr int Description_Column = 43;
    if (i <= Scale_Desktop::Scale_Count()) {
        const std::string description = Scale_Desktop::Description_Of(i);
        if (!description.empty()) {
            line.Put(Description_Column, description);
        } else if (line.Width() >= Description_Column) {
            Text pitches(std::string(static_cast<size_t>(line.Width() - Description_Column + 1), ' '), Description_Column);
            const int last = Scale_Functions::Scale_Pitches_Text(s, pitches, false, 3);
            line.Put(Description_Column, std::string_view(pitches.chars).substr(0, static_cast<size_t>(last - Description_Column + 1)));
        }
    } else {
        line.Put(Description_Column, "UNDO" + Int_Utilities::Image(i - Scale_Desktop::Scale_Count()) + " " +
                                         Scale_Desktop::Description_Of(i));
    }
    return line.Text();
}

std::string Pitch_Line(int32_t i, int width) {
    Column_Line line(width);
    const Pitches::Pitch& p = Scale_Desktop::Pitch_Memory(i);
    line.Put(1, "$" + Int_Utilities::Image(i).substr(1));
    line.Put(5, ":", true);
    line.Put(6, Pitch_Text(p));
    line.Put(27, Scale_Math::Cents_Image(Pitches::Log2_Of(p), 6, true));
    line.Put(47, Scale_Math::Float_Image(p.Ratio(), 8));
    line.Put(62, Scale_Math::Float_Image(p.Ratio() * Scale_Desktop::Base_Frequency, 4) + " Hertz");
    return line.Text();
}

// The scale part; False when the user stopped the listing.
bool List_Scales(int32_t start, int width) {
    if (!Put_Output_Line("Scale: Size: Formal octave:               Description:")) return false;
    for (int32_t i = start; i <= Scale_Desktop::Last_Slot(); ++i) {
        if (i != 0 && Scale_Desktop::Length_Of(i) == 0) continue;
        if (!Put_Output_Line(Scale_Line(i, width))) return false;
    }
    return true;
}

void List_Pitches(int32_t start, int width, bool skip_unison) {
    for (int32_t i = start; i <= Scale_Desktop::Pitches_Count(); ++i) {
        if (skip_unison && Pitches::Is_Unison(Scale_Desktop::Pitch_Memory(i))) continue;
        if (!Put_Output_Line(Pitch_Line(i, width))) return;
    }
}

}  // namespace

void Do_Catalogue(std::string_view Start, bool Scales, bool Pitches) {
    const int32_t start = Start.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(Start));
    const int width = Scale_Win_Interface::Line_Width();
    Scale_Win_Interface::Begin_Output(true);
    bool go_on = true;
    if (Scales) go_on = List_Scales(start, width);
    if (go_on && Scales && Pitches) go_on = Put_Output_Line(" ");
    if (go_on && Pitches) List_Pitches(start, width, Scales);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
