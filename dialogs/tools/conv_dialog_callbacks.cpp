// The handlers of the "Show Convergents" window and its own computations: the factor, the
// convergent walk and the Stern-Brocot neighbours of the ratio.
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/conv_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Conv_Dialog_Pkg::Callbacks {

namespace {

using Rational_Math_Lib::Rational;

// As a limit it means all convergents. It is also the start value of Convergent_Position, so code
// that adds one to a position must test for it.
constexpr int32_t Largest = 2147483647;
// A partial quotient above this ends the walk: the factor is then taken as reached.
constexpr int32_t Largest_Quotient = 20000000;

// Valid only while the window is open. A reference from it must not be used after a command that
// may have closed the window.
Conv_Dialog_Record& Dialog() { return *Conv_Dialog(); }

// Commands and parameter readers take the program's own text form, not the widget's, so entry text
// passes through here before it reaches them.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

enum class Kind { Linear, Linear_Cents, Cents, Exponential };

// Linear is the fallback, which is right because exactly one radio of the group is active.
Kind Factor_Kind() {
    Conv_Dialog_Record& dialog = Dialog();
    if (dialog.Linear_Cents_Radio->get_active()) return Kind::Linear_Cents;
    if (dialog.Cents_Radio->get_active()) return Kind::Cents;
    if (dialog.Exponential_Radio->get_active()) return Kind::Exponential;
    return Kind::Linear;
}

// The Stern-Brocot parents or children of the ratio; none for a ratio the reader refuses.
Scale_Math::Stern_Brocot_Pair Neighbours(Rational r, bool parents) {
    return parents ? Scale_Math::Stern_Brocot_Parents(r) : Scale_Math::Stern_Brocot_Children(r);
}

// Counts the convergents of the factor into Convergent_Count; the position stays. False when the
// factor cannot be evaluated.
bool Count_Convergents() {
    // The walk uses Convergent_Position as its counter. Saving and restoring it lets Update
    // recount at each keystroke without moving the user's place in the list.
    const int32_t position = Convergent_Position;
    bool counted = true;
    try {
        // The ratio returned is dropped; only the number of convergents visited is wanted. On
        // failure Convergent_Count keeps its former value.
        Nth_Convergent(Largest);
        Convergent_Count = Convergent_Position;
    } catch (const Orvel_Error&) {
        counted = false;
    }
    Convergent_Position = position;
    return counted;
}

// The parent or child handlers: the ratio is recorded, then replaced by the neighbour when it has
// one.
void Step_To(bool parents, bool second, Gtk::Button& button) {
    Rational r;
    try {
        r = Get_Ratio();
    } catch (const Orvel_Error&) {
        return;
    }
    // Recorded before Set_Ratio overwrites the entry. An unreadable ratio has returned above, so
    // it cannot displace an older undo value.
    Previous_Ratio = r;
    Has_Previous_Ratio = true;
    const Scale_Math::Stern_Brocot_Pair pair = Neighbours(r, parents);
    // First is valid from a Count of 1, Second only at 2. For 3/2 the tree gives the parents 1/1
    // and 2/1 and the children 4/3 and 5/3.
    if (!second && pair.Count >= 1) Set_Ratio(pair.First);
    if (second && pair.Count == 2) Set_Ratio(pair.Second);
    // Keeps the focus on the button, so the same step can be repeated from the keyboard.
    button.grab_focus();
}

// The text of the ratio entry, or when the factor is empty the ratio's text put into it.
std::string Factor_Or_Ratio() {
    Conv_Dialog_Record& dialog = Dialog();
    // Filling the entry also runs Update through its changed signal. The result is still empty
    // when both entries are, so callers must allow for that.
    if (dialog.Factor_Entry->get_text().empty()) dialog.Factor_Entry->set_text(dialog.Ratio_Entry->get_text());
    return Text_Of(*dialog.Factor_Entry);
}

}  // namespace

// The caller divides Value by Base_Log. In Cents "1200/7" gives 171.43 / 1200 = 1/7 of an octave,
// and "701.955" gives about 0.585; as an Exponential value 1.5 also gives log2(1.5), about 0.585.
Factor Read_Factor() {
    Conv_Dialog_Record& dialog = Dialog();
    const std::string f = Text_Of(*dialog.Factor_Entry);
    const std::string b = Text_Of(*dialog.Base_Entry);
    if (f.empty()) return {0.0, 1.0};
    const Kind kind = Factor_Kind();
    double value = 0.0;
    switch (kind) {
        case Kind::Cents: {
            const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter(f);
            // Tested first, because a reference may hold an exact ratio. One holding 3/2 must give
            // its size 0.585, where the next branch would read 1.5 cents and give 0.00125.
            if (Scale_Desktop::Is_Pitch_Reference(f))
                value = Pitches::Log2_Of(p);
            else if (p.Is_Rational())
                value = p.Ratio() / 1200.0;  // the ratio is a number of cents ("1200/7")
            else
                value = Scale_Math::Ratio_Value(f) / 1200.0;
            break;
        }
        case Kind::Linear_Cents:
            value = Scale_Desktop::Pitch_Parameter(f).Ratio();
            break;
        case Kind::Linear:
        case Kind::Exponential:
            value = Scale_Desktop::Ratio_Parameter(f);
            if (kind == Kind::Exponential) value = Scale_Math::Log2(value);
            break;
    }
    double base_log = 1.0;
    // A text left in the base entry is ignored for the linear kinds. With the base 3/1 the divisor
    // is log2(3), about 1.585, so a value of 0.585 becomes about 0.369.
    if (!b.empty() && kind == Kind::Cents) base_log = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(b));
    if (!b.empty() && kind == Kind::Exponential) base_log = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter_Alt_Syntax(b));
    return {value, base_log};
}

Rational Get_Ratio() {
    const std::string text = Text_Of(*Dialog().Ratio_Entry);
    try {
        const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter(text);
        // A pitch known only as a floating-point value is refused: the tree neighbours and the
        // convergents are defined on exact fractions.
        if (!p.Is_Rational()) throw Scale_Desktop::PARAMETER_ERROR("not an exact ratio: " + text);
        return Pitches::Rational_Value(p);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        // Passed on unchanged to keep its message. Errors of other kinds are turned into this type
        // below, so callers meet one kind of failure.
        throw;
    } catch (const Orvel_Error& e) {
        throw Scale_Desktop::PARAMETER_ERROR(e.what());
    }
}

// Image puts one character before the digits, which is dropped so that the entry reads "3/2".
// Unless the text is unchanged, Update has already run when this returns.
void Set_Ratio(Rational r) { Dialog().Ratio_Entry->set_text(Rational_Math_Lib::Image(r).substr(1)); }

// Convergent_Position must be 0 on entry, since the walk counts in it. Starting at 1.25, p = q = 1
// gives the term 0 and the first convergent 1; starting at 1.75 the term is 1 and the first
// convergent 2.
Rational Walk_Convergents(double x, int32_t i, int32_t limit) {
    const Rational whole = Rational_Math_Lib::To_Rational(i);
    Rational result = whole;
    // Below a half the convergents of 1 - x are walked, else those of x: the first one is then
    // 1 and the term I is left out.
    const bool low = x < 0.5;
    // The number inverted is at least a half and at most 1, so y lies from 1 to 2 and the first
    // quotient can be fixed at 1. For x = 0.5, y is 2 and is expanded as 1 + 1/1, which gives the
    // two steps 1 and 1/2.
    long double y = low ? 1.0L / (1.0L - x) : 1.0L / x;
    int32_t a = 1;
    // Seeds of the recurrence p = a * p1 + p0, q = a * q1 + q0; with a = 1 the first step yields
    // 1/1.
    int32_t p1 = 0, p0 = 1, q1 = 1, q0 = 0;
    try {
        while (true) {
            int32_t p, q, product;
            // Leaving before result is assigned keeps the last convergent that fitted in 32 bits.
            if (__builtin_mul_overflow(a, p1, &product) || __builtin_add_overflow(product, p0, &p)) break;
            if (__builtin_mul_overflow(a, q1, &product) || __builtin_add_overflow(product, q0, &q)) break;
            // p/q approximates 1 - x in the low case, so its complement (q - p)/q approximates x.
            const Rational c = low ? Rational_Math_Lib::Make(q - p, q) : Rational_Math_Lib::Make(p, q);
            result = Rational_Math_Lib::Add(whole, c);
            ++Convergent_Position;
            // Tested after the visit, so one convergent is produced even for a limit of 0 or less.
            if (Convergent_Position >= limit) break;
            y = 1.0L / (y - a);
            // The next partial quotient, range-checked before it is converted: after an exact
            // convergent y is infinite.
            const long double next = std::floor(y);
            // Written as a negated range so that a NaN, for which both comparisons are false, ends
            // the walk as well.
            if (!(next >= 1.0L && next <= static_cast<long double>(Largest_Quotient))) break;
            a = static_cast<int32_t>(next);
            // The older pair must take over the newer one before that is overwritten.
            p0 = p1;
            p1 = p;
            q0 = q1;
            q1 = q;
        }
    } catch (const Orvel_Error&) {
        // An overflow of the sum I + c: the walk ends after the last convergent visited.
    }
    return result;
}

Rational Nth_Convergent(int32_t n) {
    double q = 0.0;
    int32_t i = 0;
    double x = 0.0;
    try {
        const Factor factor = Read_Factor();
        // The quotient is split into its floor and the remaining fraction: 1.5 becomes i = 1 and x
        // = 0.5.
        q = factor.Value / factor.Base_Log;
        i = Scale_Math::Floor(q);
        x = Scale_Math::Float_Mod(q, 1.0);
    } catch (const Orvel_Error& e) {
        throw Scale_Desktop::PARAMETER_ERROR(e.what());
    }
    // Float_Mod of a value just below an integer can round up to 1.0 itself.
    if (!(x >= 0.0 && x < 1.0)) x = 0.0;
    // Reset only once the factor has been evaluated, so a factor that fails leaves the position
    // untouched.
    Convergent_Position = 0;
    return Walk_Convergents(x, i, n);
}

void Show_Convergent(int32_t n) {
    Rational r;
    try {
        // Evaluated before anything is recorded or shown: a bad factor changes neither the ratio
        // nor the undo value.
        r = Nth_Convergent(n);
    } catch (const Orvel_Error&) {
        return;
    }
    Conv_Dialog_Record& dialog = Dialog();
    try {
        // A ratio entry that does not read leaves the earlier undo value in place and is simply
        // replaced.
        Previous_Ratio = Get_Ratio();
        Has_Previous_Ratio = true;
    } catch (const Orvel_Error&) {
    }
    // Copied first, because Set_Ratio triggers Update, which borrows the counter for its recount.
    const int32_t position = Convergent_Position;
    Set_Ratio(r);
    dialog.Position_Label->set_text(Orvel_Intl::Translate("nr.:") + Int_Utilities::Image(position));
}

void Update() {
    Conv_Dialog_Record& dialog = Dialog();
    Scale_Math::Stern_Brocot_Pair parents{0, {}, {}};
    Scale_Math::Stern_Brocot_Pair children{0, {}, {}};
    bool valid = true;
    // One failure anywhere in this block disables the whole navigator. The counts are cleared in
    // the handler because the neighbours may already be filled when the factor proves unreadable.
    try {
        const Rational r = Get_Ratio();
        parents = Scale_Math::Stern_Brocot_Parents(r);
        children = Scale_Math::Stern_Brocot_Children(r);
        const double x = Rational_Math_Lib::To_Long_Float(r);
        const Factor factor = Read_Factor();
        const double q = factor.Value / factor.Base_Log;
        // A base of 1/1 has size 0, and the quotient is then infinite or NaN; throwing sends it
        // down the same path as an unreadable factor.
        if (!std::isfinite(q)) throw Scale_Desktop::PARAMETER_ERROR("factor");
        std::string text = Scale_Math::Float_Image(x, 12);
        // For the ratio 7/5 and the factor 1.41421 the difference shown is -0.01421. It is left
        // out for a zero quotient, which is also what an empty factor gives.
        if (q != 0.0) text += Orvel_Intl::Translate(", diff. ") + Scale_Math::Float_Image(x - q, 13);
        dialog.Ratio_Value_Label->set_text(text);
    } catch (const Orvel_Error&) {
        dialog.Ratio_Value_Label->set_text("");
        valid = false;
        parents.Count = 0;
        children.Count = 0;
    }
    dialog.Left_Parent_Button->set_sensitive(parents.Count >= 1);
    dialog.Right_Parent_Button->set_sensitive(parents.Count == 2);
    dialog.Left_Child_Button->set_sensitive(children.Count >= 1);
    dialog.Right_Child_Button->set_sensitive(children.Count == 2);
    for (Gtk::Button* button : {dialog.Add_Tone_Button, dialog.Copy_To_Memory_Button, dialog.Clipboard_Button})
        button->set_sensitive(valid);
    if (!Count_Convergents()) valid = false;
    // Before any walk has been shown the position is the largest integer: Previous is then
    // available for valid input and Next is not.
    dialog.Previous_Button->set_sensitive(Convergent_Position > 1 && valid);
    dialog.Next_Button->set_sensitive(Convergent_Position < Convergent_Count && valid);
    const auto image = [](Rational r) { return Rational_Math_Lib::Image(r); };
    dialog.Left_Parent_Label->set_text(parents.Count >= 1 ? image(parents.First) : "");
    dialog.Right_Parent_Label->set_text(parents.Count == 2 ? image(parents.Second) : "");
    dialog.Left_Child_Label->set_text(children.Count >= 1 ? image(children.First) : "");
    dialog.Right_Child_Label->set_text(children.Count == 2 ? image(children.Second) : "");
}

void On_Calculate() {
    Conv_Dialog_Record& dialog = Dialog();
    // Must come before Show_Convergent, which replaces the ratio that an empty factor borrows.
    const std::string f = Factor_Or_Ratio();
    const std::string b = Text_Of(*dialog.Base_Entry);
    if (f.empty()) return;
    // If the factor cannot be evaluated this does nothing, and the command is still submitted
    // below.
    Show_Convergent(Largest);
    const Kind kind = Factor_Kind();
    // The line is composed whole: a long factor reaches the interpreter as typed.
    std::string line = "convergents";
    if (kind == Kind::Exponential) line += "/logarithmic";
    if (kind == Kind::Cents) line += "/cents";
    if (dialog.Semi_Check->get_active()) line += "/semi";
    // Examples are "convergents c701.955" for a linear value given as cents and
    // "convergents/cents/semi 701.955 2/1" for cents with a base.
    line += (kind == Kind::Linear_Cents ? " c" : " ") + f;
    if (kind == Kind::Cents || kind == Kind::Exponential) line += " " + b;
    Callback_Support::Execute_Command(line);
    // The command may have closed the window, so the reference taken at the top is not used from
    // here on.
    if (Conv_Dialog() == nullptr) return;
    if (!Scale_Callbacks::Command_Warned) Hist_Combo_Pkg::Remember_Entry(*Conv_Dialog()->Factor_Combo, Factor_History);
}

void On_Horogram() {
    const std::string f = Factor_Or_Ratio();
    Factor factor{};
    try {
        factor = Read_Factor();
    } catch (const Orvel_Error&) {
        Message_Box::Request box;
        box.kind = Message_Box::Kind::Error;
        // The factor was converted to the program's text form, so it is converted back for
        // display.
        box.message = Scale_Win_Interface::To_Display_Text(f) + Orvel_Intl::Translate(": illegal factor");
        box.buttons = Message_Box::OK | Message_Box::Help;
        box.default_button = Message_Box::OK;
        box.parent = Conv_Dialog();
        Message_Box::Show(box);
        return;
    }
    // The value and the base's size are passed separately, without dividing them here.
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram",
                          {Scale_Math::Float_Image(factor.Value, 16), Scale_Math::Float_Image(factor.Base_Log, 16), Int_Utilities::Image(0)});
}

void On_Clear_Factor() {
    Conv_Dialog_Record& dialog = Dialog();
    dialog.Factor_Entry->set_text("");
    dialog.Factor_Entry->grab_focus();
}

// Only the sensitivity changes; the base text stays and counts again when a logarithmic kind is
// chosen.
void On_Factor_Kind_Toggled() {
    Conv_Dialog_Record& dialog = Dialog();
    // The base is a logarithm's: it counts for Cents and Exponential value only.
    const bool logarithmic = dialog.Cents_Radio->get_active() || dialog.Exponential_Radio->get_active();
    dialog.Base_Label->set_sensitive(logarithmic);
    dialog.Base_Combo->set_sensitive(logarithmic);
}

void On_Previous_Convergent() {
    const int32_t k = Convergent_Position;
    if (!Count_Convergents()) return;
    // From the start value the limit lies beyond the list, so the walk ends at the last convergent
    // and the position becomes its real number. From position 1 the limit is 0 and the first
    // convergent is shown again.
    Show_Convergent(k - 1);
    // Called explicitly because an entry given the text it already holds emits no changed signal,
    // while the position may have moved.
    Update();
}

void On_Next_Convergent() {
    const int32_t k = Convergent_Position;
    if (!Count_Convergents()) return;
    // Adding one to the largest integer would overflow, so that value is passed on as it is.
    Show_Convergent(k == Largest ? k : k + 1);
    Update();
}

// The flags of Step_To select parents or children first, then the second neighbour of the pair.
void On_Left_Parent() { Step_To(true, false, *Dialog().Left_Parent_Button); }
void On_Right_Parent() { Step_To(true, true, *Dialog().Right_Parent_Button); }
void On_Left_Child() { Step_To(false, false, *Dialog().Left_Child_Button); }
void On_Right_Child() { Step_To(false, true, *Dialog().Right_Child_Button); }

void On_Ratio_Activate() {
    try {
        // Enter rewrites the ratio in lowest terms, so 6/4 becomes 3/2; a text that does not read
        // is left for the user to correct.
        Set_Ratio(Get_Ratio());
    } catch (const Orvel_Error&) {
    }
}

void On_Add_Tone() { Callback_Support::Execute_Command("insert/nearest " + Text_Of(*Dialog().Ratio_Entry)); }

void On_Copy_To_Memory() { Callback_Support::Execute_Command("copy/pitch " + Text_Of(*Dialog().Ratio_Entry) + " 0"); }

void On_Copy_Clipboard() {
    Gtk::Entry& entry = *Dialog().Ratio_Entry;
    // Copying takes only the selected text, so the whole entry is selected first; -1 stands for
    // its end.
    entry.select_region(0, -1);
    entry.copy_clipboard();
}

void On_Undo_Ratio() {
    // The recorded ratio is neither cleared nor exchanged, so a second undo sets the same value
    // again.
    if (Has_Previous_Ratio) Set_Ratio(Previous_Ratio);
}

}  // namespace Conv_Dialog_Pkg::Callbacks
