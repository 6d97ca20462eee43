// The Show Cycle window's handlers: the fifth and the degree, the options, the command lines and
// the plots.
#include <optional>
#include <string>

#include "analysis/scale_intervals_circles.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text.hpp"
#include "gui/callback_support.hpp"
#include "gui/generator_history.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_plot.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "views/analyse/cycle_dialog.hpp"
#include "views/analyse/cycle_dialog_state.hpp"

namespace Cycle_Dialog_Pkg::Callbacks {

namespace {

using Scale_Attribute::Attribute;

// Check_Degree is running: the generator it puts into the entry does not move the degree again.
bool Checking = false;

// Strips spaces only. A blank text returns early, since substr would throw on npos; after that a
// last character surely exists. For "  3/2 " first is 2 and last is 4, so 3 characters remain:
// "3/2".
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Used for each pitch that the handlers write into the entry, so the text there has no spaces
// around it.
std::string Pitch_Text(const Pitches::Pitch& p) { return Trimmed(Pitches::Image(p, false, 5)); }

// The entry's pitch, or nothing when its text is none.
std::optional<Pitches::Pitch> Entry_Pitch(const Cycle_Dialog_Record& window) {
    try {
        // Only an Orvel_Error counts as "no pitch"; any other exception goes on to the caller.
        return Scale_Desktop::Pitch_Parameter(
            Text_View(Callback_Support::To_Program_Text(window.Fifth_Entry->get_text().raw())));
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

// At least 1, by the range of the spin button.
int32_t Degree(const Cycle_Dialog_Record& window) { return window.Degree_Spin->get_value_as_int(); }

// The buttons that need tones: insensitive on an empty scale; the cycle plot also needs a pitch.
void Set_Scale_Buttons(Cycle_Dialog_Record& window, bool has_tones) {
    for (Gtk::Button* button : {window.Ok_Button, window.Apply_Button, window.Transposition_Plot_Button,
                                window.Attributes_Plot_Button, window.Transposition_Attributes_Plot_Button})
        button->set_sensitive(has_tones);
    // Only this plot takes its generator from the entry; the other three are given just the
    // degree. With no tones the entry is not parsed at all.
    window.Cycle_Plot_Button->set_sensitive(has_tones && Entry_Pitch(window).has_value());
}

}  // namespace

// Divides the size of the interval by the average step of the scale and rounds to get the degree.
// Setting the spin button then runs Check_Degree through its "value-changed" signal.
void Fifth_Changed() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int32_t n = Scale_Desktop::Current_Length();
    if (n == 0) {
        // Nothing to count the steps of: nothing to plot either.
        window->Cycle_Plot_Button->set_sensitive(false);
        return;
    }
    const std::optional<Pitches::Pitch> g = Entry_Pitch(*window);
    int32_t k = 0;
    try {
        // Text that is no pitch is turned into an error so that it leaves by the same path as
        // arithmetic that fails: the plot button goes grey and the degree stays.
        if (!g) throw CONSTRAINT_ERROR();
        // For 12 tones to an octave the step is 1/12 octave. 3/2 is about 0.585 octave, which
        // gives 7.02 and so degree 7; 5/4 is about 0.322, which gives 3.86 and so degree 4.
        k = Scale_Math::Rounded_Quotient(Pitches::Log2_Of(*g),
                                         Scale_Bounded::Period_Octaves(Scale_Desktop::Current_Scale()) / n);
    } catch (const Orvel_Error&) {
        window->Cycle_Plot_Button->set_sensitive(false);
        return;
    }
    window->Cycle_Plot_Button->set_sensitive(true);
    // A unison or a falling interval gives no positive count and leaves the degree alone. While
    // Check_Degree writes its fitted generator the degree must hold still, because the fit was
    // made for that degree.
    if (k > 0 && !Checking) window->Degree_Spin->set_value(k);
}

void Check_Degree() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int32_t n = Scale_Desktop::Current_Length();
    if (n == 0) {
        Set_Scale_Buttons(*window, false);
        return;
    }
    const int32_t d = Degree(*window);
    // With 12 tones, degree 7 has a greatest common divisor of 1 and reaches all of them. Degree 8
    // has 4, so its cycle closes after 12 / 4 = 3 tones and the message appears.
    window->Status_Label->set_text(Scale_Math::Gcd(d, n) == 1 ? std::string()
                                                              : Orvel_Intl::Translate("Not a complete cycle"));
    bool usable = true;
    if (Least_Squares) {
        // set_text emits "changed" at once, so Fifth_Changed runs inside this block and must find
        // the flag set.
        Checking = true;
        try {
            const Scale_Intervals::Cycle_Result best = Scale_Intervals::Best_Cycle(Scale_Desktop::Current_Scale(), d);
            window->Fifth_Entry->set_text(Pitch_Text(best.Generator));
        } catch (const Orvel_Error&) {
            // No cycle of this degree to fit (a common factor with the size, a scale of one tone).
            usable = false;
            // The change also runs Fifth_Changed, which finds no pitch and greys the cycle plot.
            window->Fifth_Entry->set_text("");
        }
        Checking = false;
    }
    // Without least squares an incomplete cycle is only reported, and the commands stay available.
    // This also turns both buttons on again after the scale was empty.
    window->Ok_Button->set_sensitive(usable);
    window->Apply_Button->set_sensitive(usable);
}

void Update() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    window->Fifth_Combo->set_sensitive(!Least_Squares);
    window->Get_Button->set_sensitive(!Least_Squares);
    window->Least_Squares_Check->set_sensitive(!Comma_Fractions);
    window->Difference_Check->set_sensitive(!Comma_Fractions);
    // If the box was ticked, this emits "toggled": Option_Toggled clears Least_Squares and runs a
    // nested Update, which sets the fifth's sensitivity anew. In the nested call the box is
    // already off, so nothing is emitted and the recursion ends. The window is fetched again
    // afterwards because handlers have run.
    if (Comma_Fractions) window->Least_Squares_Check->set_active(false);
    window = Instance();
    if (window == nullptr) return;
    const bool has_tones = Scale_Desktop::Current_Length() > 0;
    // Must precede Check_Degree, which may grey OK and Apply again when no generator fits; in the
    // other order they would be turned back on.
    Set_Scale_Buttons(*window, has_tones);
    Check_Degree();
    if (Least_Squares) {
        Orvel_Tooltips::Set_Tooltip(*window->Degree_Spin,
                                    "Number of scale steps corresponding to the formal fifth. Cannot have common factor "
                                    "with scale size");
        Orvel_Tooltips::Set_Tooltip(*window->Help_Button, "SHOW BESTCYCLE");
        // The fifth is insensitive in this mode and cannot take the focus.
        window->Degree_Spin->grab_focus();
    } else {
        Orvel_Tooltips::Set_Tooltip(*window->Degree_Spin, "Number of scale steps corresponding to the formal fifth");
        Orvel_Tooltips::Set_Tooltip(*window->Help_Button, "SHOW CYCLE");
        window->Fifth_Entry->grab_focus();
    }
    const Attribute a = Scale_Desktop::Current_Attribute;
    window->Attribute_Label->set_text(Orvel_Intl::Translate("Current attribute is ") +
                                      Scale_Attribute::Attrib_Util::Image(a, 0));
    window->Attribute_Label->set_name(!Scale_Attribute::Has_Pitch_Value(a) && a != Attribute::INTERVAL ? "red_text" : "");
}

void Apply() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr || Scale_Desktop::Current_Length() == 0) return;
    // Copied before the command starts, because events handled during it may close the window.
    const std::string degree = window->Degree_Spin->get_text().raw();
    State::Busy_Scope busy;
    if (Least_Squares) {
        Callback_Support::Execute_Command((Show_Difference ? "show/interval bestcycle " : "show bestcycle ") + degree);
        return;
    }
    // The answers are taken up by the command's two prompts, so they are queued before it runs,
    // generator first. The least-squares command carries its degree in the line and needs none.
    Callback_Support::Queue_Answer(Callback_Support::To_Program_Text(window->Fifth_Entry->get_text().raw()));
    Callback_Support::Queue_Answer(degree);
    Hist_Combo_Pkg::Remember_Entry(*window->Fifth_Combo, Generator_History);
    // Comma fractions are tested first because the greyed difference option keeps its tick; with
    // both set, the fractions win.
    Callback_Support::Execute_Command(Comma_Fractions   ? "show/commaparts cycle"
                                      : Show_Difference ? "show/cents/interval cycle"
                                                        : "show/cents cycle");
}

void On_Ok() {
    {
        // This outer count keeps Busy above zero when the scope in Apply ends, and the block ends
        // before Close is called. If Apply throws, that Close is not reached.
        State::Busy_Scope busy;
        Apply();
    }
    State::Close();
}

void On_Apply() {
    // The focus moves before the command runs, while the window is known to exist.
    if (Cycle_Dialog_Record* window = Instance()) window->Fifth_Entry->grab_focus();
    Apply();
}

void On_Cancel() { State::Close(); }

void Get_From_Scale() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // The new text runs Fifth_Changed, which derives the degree again from the average step.
    window->Fifth_Entry->set_text(Pitch_Text(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), Degree(*window))));
}

void Option_Toggled() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // All three states are read before Update acts on them. Ticking comma fractions while least
    // squares is on first stores both as true; Update then unticks least squares, which brings
    // control back here and stores false.
    Least_Squares = window->Least_Squares_Check->get_active();
    Show_Difference = window->Difference_Check->get_active();
    Comma_Fractions = window->Comma_Check->get_active();
    Update();
}

void Cycle_Plot_Clicked() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const std::optional<Pitches::Pitch> generator = Entry_Pitch(*window);
    if (!generator) {
        // Reached when the text stopped being a pitch without the button having been greyed.
        window->Cycle_Plot_Button->set_sensitive(false);
        return;
    }
    // With least squares the generator was computed, not entered, so it stays out of the history.
    if (!Least_Squares) Hist_Combo_Pkg::Remember_Entry(*window->Fifth_Combo, Generator_History);
    State::Busy_Scope busy;
    Scale_Plot::Plot_Cycle(*generator, Degree(*window), Show_Difference);
}

void Transposition_Plot_Clicked() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // Keeps the window from being destroyed by a pending Close while the plot runs, as in the
    // other plot handlers.
    State::Busy_Scope busy;
    Scale_Plot::Plot_Transposition(Degree(*window));
}

void Attributes_Plot_Clicked() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    State::Busy_Scope busy;
    Scale_Plot::Plot_Attribute(false, Degree(*window));
}

void Transposition_Attributes_Plot_Clicked() {
    Cycle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    State::Busy_Scope busy;
    Scale_Plot::Plot_Transposition_Attribute(Degree(*window));
}

bool Attribute_Label_Pressed(const GdkEventButton* event) {
    if (event != nullptr && event->button == 1) Window_Registry::Show("Option_Dialog_Pkg", {"20"});
    // False lets the click go on to any further handlers.
    return false;
}

}  // namespace Cycle_Dialog_Pkg::Callbacks
