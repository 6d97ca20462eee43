/*
 * Packs a number field and a size label into one box, then works from that box alone: the
 * accessors find both widgets by their place in it, so a window needs to keep only the box.
 * Reading the number first commits pending text, and the result goes through Size_Text to the
 * label. The box passed in must come from Gtk_New.
 */
#include "gui/scale_spin.hpp"

#include <array>
#include <cstdio>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/shown_state.hpp"

namespace Scale_Spin_Pkg {

namespace {

// Child 1, because Gtk_New packs the label second; the spin button is child 0.
Gtk::Label& Size_Label(Gtk::Box& box) { return *dynamic_cast<Gtk::Label*>(box.get_children().at(1)); }

std::string Size_Text(int32_t number) {
    const int32_t length = Scale_Desktop::Length_Of(number);
    if (length == 0) return Orvel_Intl::Translate("(scale is empty)");
    return Orvel_Intl::Translate("size:") + Int_Utilities::Image(length) + Orvel_Intl::Translate(" tones");
}

}  // namespace

// The label's source reads the spin button's value directly, not through Get_Scale_Number, so a
// refresh does not commit a half-typed number.
Gtk::Box* Gtk_New(std::string_view tooltip) {
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    const Glib::RefPtr<Gtk::Adjustment> adjustment =
        Gtk::Adjustment::create(1, 0, Scale_Desktop::Scale_Count(), 1, 10, 0);
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, 0.7, 0));
    spin->set_width_chars(4);
    spin->set_numeric(true);
    spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    box->pack_start(*spin, false, false, 0);
    auto* size = Gtk::manage(new Gtk::Label());
    Orvel_Tooltips::Set_Tooltip(*size, Callback_Support::Check_Max_Scale_Size());
    box->pack_start(*size, false, false, 4);
    // The size of the memory chosen, whatever changes the memory (a command, another window).
    Shown_State::Follow(*size, [spin] { return Size_Text(spin->get_value_as_int()); });
    return box;
}

Gtk::SpinButton& Get_Spin_Button(Gtk::Box& box) { return *dynamic_cast<Gtk::SpinButton*>(box.get_children().at(0)); }

Glib::RefPtr<Gtk::Adjustment> Get_Adjustment(Gtk::Box& box) { return Get_Spin_Button(box).get_adjustment(); }

void Take_Typed_Value(Gtk::SpinButton& spin) {
    // The text that the field shows for its value: a value with more decimals than shown keeps
    // them while that text is untouched.
    std::array<char, 64> shown{};
    // With two digits, a value of 1.23456 shows as "1.23"; if the field still holds that text,
    // update() is skipped, as it would cut the value to 1.23.
    std::snprintf(shown.data(), shown.size(), "%.*f", static_cast<int>(spin.get_digits()), spin.get_value());
    if (spin.get_text().raw() != shown.data()) spin.update();
}

int32_t Get_Scale_Number(Gtk::Box& box) {
    Gtk::SpinButton& spin = Get_Spin_Button(box);
    Take_Typed_Value(spin);
    return spin.get_value_as_int();
}

// GTK clamps the number to the adjustment's range, 0 to the Scale_Count read when the box was
// built.
void Set_Scale_Number(Gtk::Box& box, int32_t number) { Get_Spin_Button(box).set_value(number); }

void Grab_Focus(Gtk::Box& box) { Get_Spin_Button(box).grab_focus(); }

void On_Value_Changed(Gtk::Box& box) { Update_Size_Label(Size_Label(box), Get_Scale_Number(box)); }

void Update_Size_Label(Gtk::Label& label, int32_t number) { label.set_text(Size_Text(number)); }

}  // namespace Scale_Spin_Pkg
