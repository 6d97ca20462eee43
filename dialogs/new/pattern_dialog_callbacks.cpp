// The handlers of the "New Scale by Interval Pattern" window: the analysis shown while the user
// types, keeping each symbol's size across edits, the size buttons, the rewrite and Apply.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/scale_intervals_patterns.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/new/pattern_dialog.hpp"
#include "foundation/decimal_image.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/callback_support.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Pattern_Dialog_Pkg::Callbacks {

namespace {

using Interval_Pattern::Shape;
using Pitches::Pitch;

// While the window sets its own widgets (presets, restored and derived sizes, the size buttons),
// their handlers do nothing: the caller analyses once afterwards, and applies once when asked.
int Quiet = 0;
struct Hush {
    Hush() { ++Quiet; }
    ~Hush() { --Quiet; }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
};

constexpr const char* Red = "red_text";

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

Pattern_Dialog_Record& Window() { return *Pattern_Dialog(); }

void Show_Text(Gtk::Label& label, const std::string& text, bool error = false) {
    label.set_text(text);
    label.set_name(error ? Red : "");
}
bool Is_Red(Gtk::Label& label) { return label.get_name() == Red; }

// A widget's text in the program's 8-bit text; nullopt when it holds a character beyond it.
std::optional<std::string> Program_Text(const Glib::ustring& text) {
    if (text.empty()) return std::string();
    std::string converted = Scale_Win_Interface::From_Display_Text(text.raw());
    if (converted.empty()) return std::nullopt;
    return converted;
}
std::string Display_Text(std::string_view text) { return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Text_View(text)); }

// A pitch as the value entries show it: a ratio, or cents with Spin_Digits decimals.
std::string Pitch_Text(const Pitch& p, int digits) {
    const std::string image = Pitches::Image(p, false, digits);
    const std::size_t first = image.find_first_not_of(' ');
    const std::size_t last = image.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : image.substr(first, last - first + 1);
}

bool Is_Blank(const Glib::ustring& text) { return text.raw().find_first_not_of(' ') == std::string::npos; }

Pitch Read_Pitch(const Glib::ustring& text) { return Scale_Desktop::Pitch_Parameter(Text_View(text.raw())); }

int Count() { return Current_Shape.Symbol_Count(); }
std::size_t Row(int row) { return static_cast<std::size_t>(row); }
double Size_Of(int row) { return Window().Size_Adjustments[Row(row)]->get_value(); }
void Set_Size(int row, double value) { Window().Size_Adjustments[Row(row)]->set_value(value); }
Gtk::Entry& Value_Of(int row) { return *Window().Value_Entries[Row(row)]; }
bool Spin_Mode() { return Size_Mode != Size_Modes::Given_Values; }

std::vector<double> Sizes() {
    std::vector<double> sizes;
    for (int row = 0; row < Count(); ++row) sizes.push_back(Size_Of(row));
    return sizes;
}

// The symbols whose size (in cents) or value (in given values) the window derived from the
// formal octave, not the user: the highest symbol's when it was last derived. A derived size
// follows its source; it is never carried to another pattern as if it had been typed (typed "x"
// derives x = 2/1, which "x y" must not keep for x).
std::optional<char> Derived_Size_Symbol;
std::optional<char> Derived_Value_Symbol;

// The sizes and values of the rows by their symbols, to give them back after the rows changed;
// a derived size or value is not noted (its row takes its preset and is derived again).
struct Noted_Row {
    char symbol;
    std::optional<double> size;
    std::optional<Glib::ustring> value;
};
std::vector<Noted_Row> Note_Rows() {
    std::vector<Noted_Row> noted;
    for (int row = 0; row < Count(); ++row) {
        const char symbol = Current_Shape.Symbols[Row(row)];
        Noted_Row note{symbol, Size_Of(row), Value_Of(row).get_text()};
        if (Derived_Size_Symbol == symbol) note.size.reset();
        if (Derived_Value_Symbol == symbol) note.value.reset();
        noted.push_back(note);
    }
    return noted;
}
void Restore_Rows(const std::vector<Noted_Row>& noted) {
    Hush hush;
    for (const Noted_Row& note : noted) {
        const std::size_t row = Current_Shape.Symbols.find(note.symbol);
        if (row == std::string::npos || static_cast<int>(row) >= Count()) continue;
        if (note.size) {
            Set_Size(static_cast<int>(row), *note.size);
            if (Derived_Size_Symbol == note.symbol) Derived_Size_Symbol.reset();
        }
        if (note.value) {
            Value_Of(static_cast<int>(row)).set_text(*note.value);
            if (Derived_Value_Symbol == note.symbol) Derived_Value_Symbol.reset();
        }
    }
}

// A pattern that cannot be read has no rows and no properties: nothing of the pattern before it
// stays on show.
void Show_Illegal() {
    Pattern_Dialog_Record& w = Window();
    Show_Text(*w.Status_Label, T("Illegal pattern"), true);
    Show_Text(*w.Sum_Label, "");
    Show_Text(*w.Myhill_Label, "");
    Show_Text(*w.Symmetry_Label, "");
    for (std::size_t row = 0; row < w.Symbol_Labels.size(); ++row) {
        w.Symbol_Labels[row]->hide();
        w.Size_Spins[row]->hide();
        w.Value_Entries[row]->hide();
    }
    w.Size_Buttons->set_visible(false);
}

// The bold symbol of a row's label, "&", "<" and ">" as their entities.
std::string Symbol_Markup(char symbol) {
    std::string markup = "<b>";
    switch (symbol) {
        case '&':
            markup += "&amp;";
            break;
        case '<':
            markup += "&lt;";
            break;
        case '>':
            markup += "&gt;";
            break;
        default:
            markup += Display_Text(std::string_view(&symbol, 1));
    }
    return markup + "</b>";
}

// Lays out the rows of a new shape: each symbol's row shown and preset, the others hidden, the
// property labels.
void Lay_Out_Rows(const Shape& shape) {
    Pattern_Dialog_Record& w = Window();
    const int laid_out = static_cast<int>(shape.Symbols.size());
    Ensure_Size_Rows(w, laid_out);
    // Every row takes its preset: nothing is derived until the sizes are shown.
    Derived_Size_Symbol.reset();
    Derived_Value_Symbol.reset();
    for (int row = 0; row < laid_out; ++row) {
        const char symbol = shape.Symbols[Row(row)];
        const Interval_Pattern::Preset preset = Interval_Pattern::Preset_Of(symbol);
        w.Symbol_Labels[Row(row)]->set_markup(Symbol_Markup(symbol));
        Set_Size(row, preset.Size);
        Value_Of(row).set_text(std::string(preset.Value));
        w.Symbol_Labels[Row(row)]->show();
        w.Size_Spins[Row(row)]->show();
        w.Size_Spins[Row(row)]->set_sensitive(true);
        Value_Of(row).set_sensitive(true);
    }
    if (shape.Too_Many) return;
    for (int row = laid_out; row < static_cast<int>(w.Symbol_Labels.size()); ++row) {
        w.Symbol_Labels[Row(row)]->hide();
        w.Size_Spins[Row(row)]->hide();
        Value_Of(row).hide();
    }
    w.Size_Buttons->set_visible(laid_out > 0);
    Show_Text(*w.Myhill_Label, Interval_Pattern::Blocks_Text(shape));
    Show_Text(*w.Symmetry_Label, Interval_Pattern::Symmetry_Text(shape));
}

// The sum of the relative sizes, or the size of the highest symbol that the formal octave
// implies. A text that is no pitch, or an overflow, ends this step without a message.
void Show_Sizes() {
    Pattern_Dialog_Record& w = Window();
    const Shape& shape = Current_Shape;
    const int digits = Spin_Digits();
    try {
        switch (Size_Mode) {
            case Size_Modes::Relative: {
                const double sum = Interval_Pattern::Relative_Sum(shape, Sizes());
                Show_Text(*w.Sum_Label, T("Sum of step sizes:") + " " + Decimal_Image::Fixed(sum, digits), !(sum > 0.0));
                break;
            }
            case Size_Modes::In_Cents: {
                const double octaves = Pitches::Log2_Of(Read_Pitch(w.Octave_Entry->get_text()));
                const std::optional<double> derived = Interval_Pattern::Derived_Cents(shape, Sizes(), octaves);
                if (!derived || !std::isfinite(*derived)) break;
                // Below 0 the spin button would hold 0 and the steps miss the formal octave.
                if (*derived < 0.0) Show_Text(*w.Sum_Label, T("Step sizes exceed the formal octave"), true);
                Set_Size(shape.Highest, std::max(*derived, 0.0));
                Derived_Size_Symbol = shape.Symbols[Row(shape.Highest)];
                break;
            }
            case Size_Modes::Given_Values: {
                const Pitch octave = Read_Pitch(w.Octave_Entry->get_text());
                std::vector<std::optional<Pitch>> values(Row(Count()));
                for (int row = 0; row < Count(); ++row)
                    if (row != shape.Highest && !Is_Blank(Value_Of(row).get_text())) values[Row(row)] = Read_Pitch(Value_Of(row).get_text());
                if (const std::optional<Pitch> derived = Interval_Pattern::Derived_Value(shape, values, octave)) {
                    Value_Of(shape.Highest).set_text(Pitch_Text(*derived, digits));
                    Derived_Value_Symbol = shape.Symbols[Row(shape.Highest)];
                }
                break;
            }
        }
    } catch (const Orvel_Error&) {
        // The derived value stays as it was.
    }
}

// The frame title of the size mode.
const char* Sizes_Title() { return Size_Mode == Size_Modes::Relative ? "Relative Step Sizes" : "Absolute Step Sizes"; }

// The size or value that the mode derived, given back its preset.
void Forget_Derived(Size_Modes mode) {
    Hush hush;
    std::optional<char>& derived = mode == Size_Modes::In_Cents ? Derived_Size_Symbol : Derived_Value_Symbol;
    if (mode == Size_Modes::Relative || !derived) return;
    const std::size_t row = Current_Shape.Symbols.find(*derived);
    if (row != std::string::npos && static_cast<int>(row) < Count()) {
        const Interval_Pattern::Preset preset = Interval_Pattern::Preset_Of(*derived);
        if (mode == Size_Modes::In_Cents)
            Set_Size(static_cast<int>(row), preset.Size);
        else
            Value_Of(static_cast<int>(row)).set_text(std::string(preset.Value));
    }
    derived.reset();
}

// After the window changed sizes itself: one analysis, and with Apply immediately one submission
// when spin values changed.
void Sizes_Changed(bool spins) {
    Analyse(false);
    if (Apply_Immediately && spins && Pattern_Dialog() != nullptr) Apply(false);
}

}  // namespace

void Analyse(bool reset_symbols) {
    Pattern_Dialog_Record& w = Window();
    Hush hush;
    const std::optional<std::string> text = Program_Text(w.Pattern_Entry->get_text());
    if (!text) {
        Current_Shape = Shape{};
        Show_Illegal();
        return;
    }
    try {
        if (reset_symbols) {
            Shape shape = Interval_Pattern::Analyse(*text, Max_Symbols());
            Lay_Out_Rows(shape);
            Current_Shape = std::move(shape);
            if (Current_Shape.Too_Many) {
                Show_Text(*w.Status_Label, T("Too many different symbols, maximum is") + Int_Utilities::Image(Max_Symbols()), true);
                Apply_Immediately = false;
                w.Apply_Immediately_Check->set_active(false);
                return;
            }
        } else if (Current_Shape.Too_Many) {
            return;  // the message stays until the pattern changes
        }
    } catch (const Orvel_Error&) {
        Current_Shape = Shape{};
        Show_Illegal();
        return;
    }
    const Shape& shape = Current_Shape;
    const int n = shape.Steps();
    const bool cents = Size_Mode == Size_Modes::In_Cents;
    const bool given = Size_Mode == Size_Modes::Given_Values;
    for (int row = 0; row < Count(); ++row) {
        w.Size_Spins[Row(row)]->set_sensitive(!(cents && row == shape.Highest));
        Value_Of(row).set_sensitive(!(given && row == shape.Highest));
        w.Size_Spins[Row(row)]->set_visible(!given);
        Value_Of(row).set_visible(given);
    }
    w.Swap_Button->set_sensitive(Count() > 2 || (Count() == 2 && !given));
    Show_Text(*w.Status_Label, T("Number of tones:") + Int_Utilities::Image(n), n > Scale_Desktop::Max_Scale_Size());
    Show_Text(*w.Sum_Label, "");
    if (n > 0) Show_Sizes();
}

bool Apply(bool remember) {
    Pattern_Dialog_Record& w = Window();
    const std::optional<std::string> text = Program_Text(w.Pattern_Entry->get_text());
    if (!text) {
        Show_Illegal();
        return false;
    }
    const std::string pattern = Interval_Pattern::Strip_Separators(*text);
    if (static_cast<int64_t>(pattern.size()) > Scale_Desktop::Max_Scale_Size()) {
        Show_Text(*w.Status_Label, T("Overflow in scale size"), true);
        return false;
    }
    if (Is_Red(*w.Sum_Label) || Is_Red(*w.Status_Label)) return false;
    if (pattern.empty() || Count() == 0) return true;
    const Shape& shape = Current_Shape;
    const std::string pattern_text = w.Pattern_Entry->get_text().raw();
    if (Size_Mode == Size_Modes::Given_Values) {
        // The number of steps and then each step's interval: one answer more than steps.
        if (pattern.size() + 1 > Scale_Win_Interface::Max_Deferred_Lines) {
            Show_Text(*w.Status_Label, T("Pattern too long"), true);
            return false;
        }
        Callback_Support::Queue_Number(static_cast<int>(pattern.size()));
        for (int row : shape.Rows) Callback_Support::Queue_Answer(Value_Of(row).get_text().raw());
        Callback_Support::Execute_Command("input/interval");
    } else {
        const std::string steps = Interval_Pattern::Step_List(pattern);
        if (steps.size() > Interval_Pattern::Max_Step_List) {
            Show_Text(*w.Status_Label, T("Pattern too long"), true);
            return false;
        }
        // As MODE/FACTOR asks: the formal octave, then the size of each distinct step number in
        // ascending order, which is the order of the symbols' codes.
        Callback_Support::Queue_Answer(w.Octave_Entry->get_text().raw());
        for (int row : Interval_Pattern::Rows_By_Code(shape)) Callback_Support::Queue_Answer(" " + Decimal_Image::Fixed(Size_Of(row), 12));
        Callback_Support::Execute_Command("mode/factor" + steps);
    }
    // The command let events run: the window may have gone meanwhile.
    if (Pattern_Dialog() != &w) return true;
    if (remember && Dialog_Base::Succeeded()) {
        Hist_Combo_Pkg::Add_To_History(pattern_text, *w.Pattern_Combo, Pattern_History);
        Hist_Combo_Pkg::Add_To_History(pattern_text, *w.Find_Combo, Rewrite_History);
        Hist_Combo_Pkg::Set_History(*w.Replace_Combo, Rewrite_History);
    }
    Callback_Support::Show_Scale();
    return true;
}

void On_Pattern_Changed() {
    if (Quiet > 0) return;
    const std::vector<Noted_Row> noted = Note_Rows();
    Analyse(true);
    Restore_Rows(noted);
    Analyse(false);
    if (Apply_Immediately) Apply(false);
}

void On_Size_Changed(int row) {
    if (Quiet > 0) return;
    if (Size_Mode == Size_Modes::In_Cents && row == Current_Shape.Highest) return;
    Sizes_Changed(true);
}

void On_Value_Changed() {
    if (Quiet > 0 || Size_Mode == Size_Modes::Relative) return;
    Analyse(false);
}

void On_Apply_Immediately_Toggled() {
    Apply_Immediately = Window().Apply_Immediately_Check->get_active();
    if (Apply_Immediately && Quiet == 0) Apply(false);
}

void On_Size_Mode_Toggled() {
    Pattern_Dialog_Record& w = Window();
    const Size_Modes before = Size_Mode;
    Size_Mode = w.Cents_Radio->get_active()   ? Size_Modes::In_Cents
                : w.Given_Radio->get_active() ? Size_Modes::Given_Values
                                              : Size_Modes::Relative;
    // What the mode left derived has no source in the new one: its row takes its preset again
    // (cents derived for the highest symbol are no relative size the user gave).
    if (before != Size_Mode) Forget_Derived(before);
    w.Sizes_Frame_Label->set_text(T(Sizes_Title()));
    Analyse(false);
}

void On_Get_From_Scale() {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    if (Scale_Bounded::Length(scale) == 0) return;
    Pattern_Dialog_Record& w = Window();
    // The texts set here do not apply, whatever the check says.
    struct Suspend {
        bool kept = Apply_Immediately;
        Suspend() { Apply_Immediately = false; }
        ~Suspend() { Apply_Immediately = kept; }
    } suspend;
    std::string pattern;
    try {
        pattern = Scale_Intervals::Step_Pattern(scale, true);
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        Show_Text(*w.Status_Label, T("Scale has too many interval sizes"), true);
        Show_Text(*w.Sum_Label, "");
        Show_Text(*w.Myhill_Label, "");
        return;
    }
    w.Pattern_Entry->set_text(Display_Text(pattern));
    w.Octave_Entry->set_text(Pitch_Text(Scale_Bounded::Period(scale), 6));
}

void On_Paste() { Window().Pattern_Entry->paste_clipboard(); }

void On_Reverse() {
    Pattern_Dialog_Record& w = Window();
    const std::vector<Noted_Row> noted = Note_Rows();
    w.Apply_Immediately_Check->set_active(false);
    const Glib::ustring text = w.Pattern_Entry->get_text();
    Glib::ustring reversed;
    for (auto it = text.end(); it != text.begin();) reversed += *--it;
    w.Pattern_Entry->set_text(reversed);
    Restore_Rows(noted);
    Analyse(false);
}

void On_Rewrite() {
    Pattern_Dialog_Record& w = Window();
    const std::optional<std::string> pattern = Program_Text(w.Pattern_Entry->get_text());
    const std::optional<std::string> find = Program_Text(w.Find_Entry->get_text());
    const std::optional<std::string> replace = Program_Text(w.Replace_Entry->get_text());
    // A text beyond the 8-bit text is rewritten as its UTF-8 bytes, which match only whole
    // characters; the analysis then calls the pattern illegal.
    const bool program = pattern && find && replace;
    const std::optional<std::string> result =
        program ? Interval_Pattern::Rewrite(*pattern, *find, *replace)
                : Interval_Pattern::Rewrite(w.Pattern_Entry->get_text().raw(), w.Find_Entry->get_text().raw(),
                                            w.Replace_Entry->get_text().raw());
    if (!result) return;
    Hist_Combo_Pkg::Remember_Entry(*w.Pattern_Combo, Pattern_History);
    w.Pattern_Entry->set_text(program ? Display_Text(*result) : *result);
    if (Pattern_Dialog() != &w) return;
    Hist_Combo_Pkg::Remember_Entry(*w.Find_Combo, Rewrite_History);
    Hist_Combo_Pkg::Remember_Entry(*w.Replace_Combo, Rewrite_History);
    Hist_Combo_Pkg::Set_History(*w.Find_Combo, Rewrite_History);
}

void On_Clear_Rewrite() {
    Pattern_Dialog_Record& w = Window();
    w.Find_Entry->set_text("");
    w.Replace_Entry->set_text("");
    Hist_Combo_Pkg::Reset_History(*w.Find_Combo, Rewrite_History);
    Hist_Combo_Pkg::Set_History(*w.Replace_Combo, Rewrite_History);
    w.Find_Entry->grab_focus();
}

void On_Get_From_Scale_1() {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(1);
    std::vector<double> steps;
    std::vector<std::string> values;
    try {
        for (int row = 1; row <= Count(); ++row) {
            steps.push_back(std::fabs(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(scale, row)) -
                                      Pitches::Log2_Of(Scale_Bounded::Pitch_Of(scale, row - 1))));
            if (!Spin_Mode()) values.push_back(Pitch_Text(Scale_Bounded::Interval(scale, row - 1, row), Spin_Digits()));
        }
    } catch (const Orvel_Error&) {
        return;  // a degree beyond the pitches' range: nothing changes
    }
    double smallest = 1.0e12;
    for (double step : steps)
        if (step != 0.0) smallest = std::min(smallest, step);
    const double factor = Size_Mode == Size_Modes::In_Cents ? 1200.0 : smallest > 1.0e11 ? 1.0 : 1.0 / smallest;
    {
        Hush hush;
        for (int row = 0; row < Count(); ++row) {
            if (Spin_Mode())
                Set_Size(row, steps[Row(row)] * factor);
            else
                Value_Of(row).set_text(values[Row(row)]);
        }
    }
    Sizes_Changed(Spin_Mode());
}

void On_Swap_Sizes() {
    if (Count() < 2) return;
    {
        Hush hush;
        if (Spin_Mode()) {
            const double first = Size_Of(0);
            Set_Size(0, Size_Of(1));
            Set_Size(1, first);
        } else {
            const Glib::ustring first = Value_Of(0).get_text();
            Value_Of(0).set_text(Value_Of(1).get_text());
            Value_Of(1).set_text(first);
        }
    }
    Sizes_Changed(Spin_Mode());
}

namespace {

// Every size times pitch memory 0, or divided by it.
void Scale_By_Memory(bool divide) {
    const Pitch memory = Scale_Desktop::Pitch_Memory(0);
    {
        Hush hush;
        if (Spin_Mode()) {
            const double ratio = memory.Ratio();
            if (divide && ratio == 0.0) return;
            for (int row = 0; row < Count(); ++row) Set_Size(row, divide ? Size_Of(row) / ratio : Size_Of(row) * ratio);
        } else {
            try {
                const Pitch factor = divide ? Pitches::Reciprocal(memory) : memory;
                for (int row = 0; row < Count(); ++row) {
                    if (Is_Blank(Value_Of(row).get_text())) continue;
                    Value_Of(row).set_text(Pitch_Text(Read_Pitch(Value_Of(row).get_text()) * factor, Spin_Digits()));
                }
            } catch (const Orvel_Error&) {
                // A value that is no pitch ends the operation there.
            }
        }
    }
    Sizes_Changed(Spin_Mode());
}

// Every relative size or cents raised or lowered by 1 (the spin range keeps it within bounds).
void Add_To_Sizes(double step) {
    if (!Spin_Mode()) return;
    {
        Hush hush;
        for (int row = 0; row < Count(); ++row) Set_Size(row, Size_Of(row) + step);
    }
    Sizes_Changed(true);
}

}  // namespace

void On_Multiply_By_Memory() { Scale_By_Memory(false); }
void On_Divide_By_Memory() { Scale_By_Memory(true); }
void On_Add_One() { Add_To_Sizes(1.0); }
void On_Subtract_One() { Add_To_Sizes(-1.0); }

}  // namespace Pattern_Dialog_Pkg::Callbacks
