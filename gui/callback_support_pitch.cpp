// Reading the pitch fields and the value lists of the dialogs.
#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/item_lists.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"

namespace Callback_Support {

namespace {

std::string Pitch_Help() { return Orvel_Intl::Translate("See help for pitches and expressions"); }

[[noreturn]] void Refuse(std::string message, std::string help, Gtk::Window* window) {
    Message_Box::Show_Error(std::move(message), std::move(help), {}, window);
    throw Scale_Desktop::PARAMETER_ERROR();
}

}  // namespace

Pitches::Pitch Get_Pitch(std::string_view text, Gtk::Window* window) {
    const std::string typed(text);
    try {
        return Scale_Desktop::Pitch_Parameter(typed);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Refuse(typed.empty() ? Orvel_Intl::Translate("Please enter a pitch value")
                             : Message_Box_Hooks::Quoted_Value(typed) + Orvel_Intl::Translate(": illegal pitch value"),
               Pitch_Help(), window);
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        Refuse(Message_Box_Hooks::Quoted_Value(typed) + Orvel_Intl::Translate(": pitch memory does not exist"), Pitch_Help(), window);
    }
}

Pitches::Pitch Get_Pitch_Expression(std::string_view text, Gtk::Window* window) {
    const std::string typed(text);
    try {
        return Evaluate_Pitch_Expression(typed);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        // A missing pitch memory is the user's typing too: the box of Get_Pitch, not a fault.
        Refuse(Message_Box_Hooks::Quoted_Value(typed) + Orvel_Intl::Translate(": pitch memory does not exist"), Pitch_Help(), window);
    } catch (const Orvel_Error& e) {
        // The calculator's syntax error; other failures are not the user's text.
        if (e.Full_Name() != "PITCH_CALCULATOR.SYNTAX_ERROR") throw;
    }
    if (typed.empty()) Refuse(Orvel_Intl::Translate("Please enter a pitch value"), Pitch_Help(), window);
    Refuse(Message_Box_Hooks::Quoted_Value(typed) + Orvel_Intl::Translate(": illegal pitch expression"),
           Orvel_Intl::Translate("See help for") + " CALCULATE", window);
}

Pitches::Pitch Evaluate_Pitch_Expression(std::string_view text) {
    // Operands in the syntax of Get_Pitch: a decimal number is a size in cents.
    Pitches::Pitch pitch;
    Calc_Evaluate::Evaluate(Text_View(text), false, pitch);
    return pitch;
}

std::vector<std::string> Split_Items(std::string_view text) { return Item_Lists::Split_Items(text); }

int Count_Items(std::string_view text) { return Item_Lists::Count_Items(text); }

}  // namespace Callback_Support
