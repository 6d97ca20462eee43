// The handlers of the "Find Equal Temperament Approximation" dialog.
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/div_find_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Div_Find_Dialog_Pkg::Callbacks {

namespace {

// Carries out the dialog's actions, with the active radio button as the only record of the mode.
// Active_Mode turns that button into a Mode; Set_Mode dresses the inputs from the table in
// Texts_Of, On_Calculate checks the pitch text against the mode and runs one command line, and
// On_Get_From_Scale fills in as many pitches as the mode takes. On_Convergents ignores the mode
// and passes its values to another window. The handlers need an open dialog and do not test for
// one.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Used for filling the entry from the scale. On_Calculate names the same three modes in its
// switch, so a new list mode has to be added in both places.
bool Is_List_Mode(Mode mode) { return mode == Mode::Consistent || mode == Mode::Limit || mode == Mode::Vanish; }

// What a mode shows and where its Help button leads.
struct Mode_Texts {
    const char* help;
    // The underscore in the labels marks the mnemonic letter. These are the untranslated texts;
    // Set_Mode passes labels and hint through T, but not help and difference.
    const char* pitch_label;
    const char* difference_label;
    const char* hint;
    const char* difference;  // the difference entry's text when the mode is chosen
    const char* tooltip;     // of the difference entry; empty: none
};

// All members point to string literals, so the returned struct stays valid after the call.
Mode_Texts Texts_Of(Mode mode) {
    static constexpr const char* Optional = "Only show if this not exceeded (optional)";
    static constexpr const char* Steps = "Interpret as steps if integer, as max. diff. if float (optional). Empty means any number of steps";
    switch (mode) {
        case Mode::Better:
            return {"DIVIDE/FIND", "_Pitch:", "Ma_ximum difference:", "empty = none", "", Optional};
        case Mode::Relative:
            return {"DIVIDE/REL_FIND", "_Pitch:", "Step si_ze %:", "", "", "Maximum difference as percentage of logarithmic step size"};
        case Mode::Nearest:
            return {"DIVIDE/ALL_FIND", "_Pitch:", "Ma_ximum difference:", "", "", Optional};
        case Mode::Consistent:
            return {"DIVIDE/CONSISTENT", "_Pitches:", "Ma_x. diff. / only steps:", "empty = any", "", Steps};
        case Mode::Limit:
            return {"DIVIDE/LIMIT_CONS", "_Pitches:", "Ma_x. diff. / only steps:", "empty = any", "", Steps};
        case Mode::Vanish:
            return {"DIVIDE/CONSISTENT", "_Pitches:", "Only steps:", "", "0", ""};
        case Mode::Range:
            // Range leaves the switch and takes the return at the end, which gives the function a
            // value on every path. Without a default label a compiler can warn about a Mode that
            // has no case.
            break;
    }
    return {"DIVIDE/RANGE", "_Pitch range:", "Ma_ximum difference:", "", "", Optional};
}

// The error box of a pitch text that does not fit the mode, its help naming the command.
void Refuse(std::string_view message, std::string_view keyword) {
    // Shows the message with a second text such as "See help for DIVIDE/FIND", the keyword left
    // untranslated because it names a command. It only reports: the caller has to return by itself
    // to keep the command from running.
    Message_Box::Show_Error(T(message), T("See help for") + " " + std::string(keyword), {}, Div_Find_Dialog());
}

// A pitch of the current scale as one value of the pitch entry.
std::string Degree_Text(int32_t degree) {
    // The leading blanks are trimmed so that the result can be joined with another by a single
    // blank, as Range does.
    return Globals::Trim_Leading_Blanks(Pitches::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), degree), false, 5));
}

// The first item of the text: up to the first blank, a prime vector "|...>" whole.
std::string First_Token(const std::string& text) {
    // The scanner is sized to the text and must be started on it before a token is asked for. "3/2
    // 5/4" gives "3/2", and "|-4 4 -1> 5/4" gives "|-4 4 -1>", whose inner blanks do not end it.
    String_Utilities::Token_Scanner scanner(static_cast<int>(text.size()));
    String_Utilities::Start(scanner, text);
    String_Utilities::Next_Quoted_Token(scanner, " ", '|', '>');
    return String_Utilities::Token(scanner).chars;
}

}  // namespace

Mode Active_Mode() {
    const Div_Find_Dialog_Record& dialog = *Div_Find_Dialog();
    if (dialog.Relative_Radio->get_active()) return Mode::Relative;
    if (dialog.Nearest_Radio->get_active()) return Mode::Nearest;
    if (dialog.Consistent_Radio->get_active()) return Mode::Consistent;
    if (dialog.Limit_Radio->get_active()) return Mode::Limit;
    if (dialog.Vanish_Radio->get_active()) return Mode::Vanish;
    if (dialog.Range_Radio->get_active()) return Mode::Range;
    // Better is what remains when none of the other buttons is active; the order of the tests has
    // no effect, as one group has a single active button.
    return Mode::Better;
}

void Set_Mode() {
    Div_Find_Dialog_Record& dialog = *Div_Find_Dialog();
    // Changing between two of the connected buttons toggles both, so this can run twice for one
    // choice. It depends only on the button now active, and a second run sets the same texts
    // again.
    const Mode mode = Active_Mode();
    const Mode_Texts texts = Texts_Of(mode);
    dialog.Difference_Entry->set_sensitive(mode != Mode::Nearest && mode != Mode::Range && mode != Mode::Vanish);
    // Unlike the entry, the label stays enabled in Vanish: its fixed 0 is still sent with the
    // command, whereas Nearest and Range send no difference at all.
    dialog.Difference_Label->set_sensitive(mode != Mode::Nearest && mode != Mode::Range);
    dialog.Set_Help_Subject(texts.help);
    dialog.Pitch_Label->set_text_with_mnemonic(T(texts.pitch_label));
    dialog.Difference_Label->set_text_with_mnemonic(T(texts.difference_label));
    dialog.Hint_Label->set_text(T(texts.hint));
    // Replaces whatever was typed. The entry means a percentage in Relative and possibly a number
    // of steps in Consistent, so a value kept from another mode would be misread.
    dialog.Difference_Entry->set_text(texts.difference);
    Orvel_Tooltips::Set_Tooltip(*dialog.Difference_Entry, texts.tooltip);
    // Vanish is the one mode with an empty tooltip; this switches the tooltip off after the empty
    // text was set.
    if (*texts.tooltip == '\0') dialog.Difference_Entry->set_has_tooltip(false);
}

void On_Calculate() {
    Div_Find_Dialog_Record& dialog = *Div_Find_Dialog();
    std::string pitch = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    const std::string octave = Callback_Support::To_Program_Text(dialog.Octave_Entry->get_text().raw());
    const std::string difference = Callback_Support::To_Program_Text(dialog.Difference_Entry->get_text().raw());
    if (pitch.empty()) return;
    const int items = Callback_Support::Count_Items(pitch);
    const Mode mode = Active_Mode();
    // These modes put the pitch into the line unquoted, so a second item would land in the place
    // of the next argument.
    if (items > 1 && (mode == Mode::Better || mode == Mode::Relative || mode == Mode::Nearest)) {
        Refuse("Only one pitch allowed with this option", "DIVIDE/FIND");
        return;
    }
    std::string line;
    switch (mode) {
        case Mode::Nearest:
            line = "divide/all_find " + pitch + " " + octave;
            break;
        case Mode::Relative:
            line = "divide/rel_find " + pitch + " " + difference + " " + octave;
            break;
        case Mode::Consistent:
        case Mode::Limit:
        case Mode::Vanish: {
            // Declared outside the try block because the test for a rational value follows after
            // it.
            Pitches::Pitch first;
            try {
                // The list's first pitch: a pitch is read whole, not as the front of the list.
                const std::vector<std::string> list_items = Callback_Support::Split_Items(pitch);
                // front() must not be called on an empty vector, so in that case the whole text
                // goes to the reader, which then decides.
                first = Callback_Support::Get_Pitch(list_items.empty() ? pitch : list_items.front(), &dialog);
            } catch (const Scale_Desktop::PARAMETER_ERROR&) {
                return;  // the reader's box said why
            }
            if (!first.Is_Rational()) {
                Refuse("Pitch must be a rational value", "DIVIDE/CONSISTENT");
                return;
            }
            // Quotes keep a list together as one argument. In Vanish, "81/80 128/125" with octave
            // 2/1 gives: divide/consistent "81/80 128/125" 2/1 0.
            const std::string list = items > 1 ? Scale_Desktop::Quoted_If_Needed(pitch) : pitch;
            line = (mode == Mode::Limit ? "divide/limit_cons " : "divide/consistent ") + list + " " + octave + " " + difference;
            break;
        }
        case Mode::Better:
            line = "divide/find " + pitch + " " + octave + " " + difference;
            break;
        case Mode::Range:
            // The command takes the two bounds as separate arguments, so the text stays unquoted:
            // "5/4 4/3" with octave 2/1 gives divide/range 5/4 4/3 2/1. With one or three items
            // the octave would no longer be the third argument.
            if (items != 2) {
                Refuse("Enter two pitches with this option, a lower and higher interval bound", "DIVIDE/RANGE");
                return;
            }
            line = "divide/range " + pitch + " " + octave;
            break;
    }
    // Every case has either filled the line or returned, so no empty command is run.
    Callback_Support::Execute_Command(line);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
}

void On_Get_From_Scale() {
    Div_Find_Dialog_Record& dialog = *Div_Find_Dialog();
    const Mode mode = Active_Mode();
    // Get_Scale_Pitches is handed the entry to fill, while the other modes set the text here.
    // Range joins degrees 1 and 2 with a blank, just the two items On_Calculate asks for.
    if (Is_List_Mode(mode))
        Dialog_Base::Get_Scale_Pitches(*dialog.Pitch_Entry, &dialog);
    else
        dialog.Pitch_Entry->set_text(mode == Mode::Range ? Degree_Text(1) + " " + Degree_Text(2) : Degree_Text(1));
    // The click moved the focus to the button; this brings it back for editing the fetched text.
    dialog.Pitch_Entry->grab_focus();
}

void On_Convergents() {
    Div_Find_Dialog_Record& dialog = *Div_Find_Dialog();
    const std::string pitch = dialog.Pitch_Entry->get_text().raw();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    // The arguments go by position: factor, kind, base, "true". The first two stay as empty
    // strings when there is no pitch, so that the base still comes third.
    Window_Registry::Arguments arguments = {"", ""};
    if (!pitch.empty()) {
        const std::string factor = First_Token(pitch);
        if (!factor.empty()) {
            arguments[0] = factor;
            arguments[1] = factor.find('.') != std::string::npos ? "C_ents" : "Exponen_tial value (pitch)";
        }
        Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
    }
    // A plain "2" or "2/1" is passed on as typed. A text with one of these characters is first
    // read as a pitch, so 1200.0 cents becomes the ratio 2 with 8 decimals.
    if (octave.find_first_of(".$%") == std::string::npos) {
        arguments.push_back(octave);
    } else {
        try {
            const Pitches::Pitch base = Callback_Support::Get_Pitch(Callback_Support::To_Program_Text(octave), &dialog);
            arguments.push_back(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(base.Ratio(), 8)));
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            // The reader's box said why: the window gets the factor, and nothing is calculated.
            Window_Registry::Show("Conv_Dialog_Pkg", arguments);
            return;
        }
    }
    // Added only once a base is in place, since it has to be the fourth argument.
    arguments.push_back("true");
    Window_Registry::Show("Conv_Dialog_Pkg", arguments);
}

}  // namespace Div_Find_Dialog_Pkg::Callbacks
