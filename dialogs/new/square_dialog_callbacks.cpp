// The handlers of the "New Square Tonality Diamond" dialog.
#include "dialogs/new/cps_dialog.hpp"
#include "dialogs/new/square_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/window_registry.hpp"

namespace Square_Dialog_Pkg::Callbacks {

namespace {

// Apply, and whether its commands ran and reported nothing.
bool Apply_Succeeded() {
    Square_Dialog_Record& dialog = *Square_Dialog();
    const std::vector<std::string> factors = Callback_Support::Split_Items(dialog.Factors_Entry->get_text().raw());
    const bool lower = dialog.Lower_Radio->get_active();
    const bool triangle = lower || dialog.Upper_Radio->get_active();
    Square_Normalize = dialog.Normalize_Check->get_active();
    if (factors.empty()) return false;
    // As SQUARE asks: the number of factors, then each factor.
    Callback_Support::Queue_Number(static_cast<int>(factors.size()));
    for (const std::string& factor : factors) Callback_Support::Queue_Answer(factor);
    // The part below the diagonal is the upper part's mirror: reversed and inverted, each step
    // only after the one before it made its scale.
    if (!Dialog_Base::Submit(triangle ? "square/upper" : "square")) return false;
    if (lower && !(Dialog_Base::Submit("reverse") && Dialog_Base::Submit("invert"))) return false;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Factors_Combo, Cps_Dialog_Pkg::Factors_History);
    if (Square_Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
    return true;
}

}  // namespace

void Apply() { Apply_Succeeded(); }

void On_Get_Scale() {
    Square_Dialog_Record& dialog = *Square_Dialog();
    Dialog_Base::Get_Scale_Pitches(*dialog.Factors_Entry, &dialog);
}

void On_Show_Diagram() {
    if (Apply_Succeeded()) Callback_Support::Execute_Command("lattice/diamond");
}

void On_Open_Play() {
    Apply_Succeeded();
    Window_Registry::Show("Diamond_Dialog_Pkg");
}

}  // namespace Square_Dialog_Pkg::Callbacks
