// The dialog base: starting a window from its Spec record, the button rows, the standard actions and
// the "remove" steps, and the widgets that many dialogs share.
#include "dialogs/dialog_base.hpp"

#include <gtkmm/label.h>

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "gui/window_placement.hpp"
#include "gui/xpm_icons.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "settings/orvel_ini.hpp"

namespace Dialog_Base {

using Callback_Support::Guarded;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

}  // namespace

bool Succeeded(Success_Test test) {
    // A line that left the interpreter asking for a parameter (a field of blanks where a value was
    // due) has not run: a follow-up line would be taken for the answer.
    if (Scale_User_Command::Prompt_Pending()) return false;
    switch (test) {
        case Success_Test::Command_Warned:
            return !Scale_Callbacks::Command_Warned;
        case Success_Test::Command_Failed:
            return !Scale_Callbacks::Command_Failed;
        case Success_Test::None:
            break;
    }
    return true;
}

bool Submit(std::string_view line, Success_Test test) {
    Callback_Support::Execute_Command(line);
    return Succeeded(test);
}

// ---- The frame ----

Frame::Frame(Gtk::Window& window) : window_(window) {}

Frame::~Frame() = default;

void Frame::Set_Boxes(Gtk::Box& content, Gtk::Box& buttons_parent, bool buttons_expand) {
    content_ = &content;
    buttons_parent_ = &buttons_parent;
    buttons_expand_ = buttons_expand;
}

Dialog_Window::Dialog_Window() : Frame(static_cast<Gtk::Window&>(*this)) {
    Set_Boxes(*get_content_area(), *get_action_area(), true);
}

Top_Level_Window::Top_Level_Window() : Frame(static_cast<Gtk::Window&>(*this)) {
    add(box_);
    Set_Boxes(box_, box_, false);
}

void Frame::Start(const Spec& spec, Frame** slot) {
    spec_ = spec;
    slot_ = slot;
    window_.set_title(T(spec.title));
    switch (spec.placement) {
        case Placement::Mouse:
            Window_Placement::At_Pointer(window_);
            break;
        case Placement::Centre:
            Window_Placement::Centred(window_);
            break;
        case Placement::Stored_Position: {
            const auto [x, y] = Orvel_Ini::Get_Integer_Pair(spec.position_key, -1, -1);
            if (x >= 0) Window_Placement::At_Position(window_, x, y);
            break;
        }
    }
    // The title bar's close box and Escape end here as Cancel does, without the stored position.
    window_.signal_delete_event().connect(Guarded(
        [this](GdkEventAny*) {
            Destroy();
            return true;
        },
        true));
    if (Globals::Accel_Group()) window_.add_accel_group(Globals::Accel_Group());
    if (spec.geometry == Geometry::Width) {
        window_.set_size_request(Orvel_Ini::Get_Integer(spec.size_key, spec.default_width), -1);
    } else if (spec.geometry == Geometry::Size) {
        const auto [width, height] = Orvel_Ini::Get_Integer_Pair(spec.size_key, spec.default_width, spec.default_height);
        window_.set_size_request(width, height);
    }
    Build_Buttons();
}

void Frame::Build_Buttons() {
    if (spec_.buttons == Button_Row::None) return;
    Button_Box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    Button_Box->set_spacing(25);
    if (buttons_parent_ == content_) {
        // A top-level window's own row: a border and the buttons at its end.
        Button_Box->set_border_width(6);
        Button_Box->set_layout(Gtk::BUTTONBOX_END);
    }
    buttons_parent_->pack_end(*Button_Box, buttons_expand_, buttons_expand_, 0);
    const auto add = [this](Gtk::Button* button, void (Frame::*action)()) {
        Button_Box->pack_start(*button, true, true, 0);
        if (action != nullptr) button->signal_clicked().connect(Guarded([this, action] { (this->*action)(); }));
        return button;
    };
    switch (spec_.buttons) {
        case Button_Row::Ok_Apply_Cancel:
            Ok_Button = add(Globals::Stock_Button("gtk-ok"), &Frame::On_Ok);
            Apply_Button = add(Globals::Stock_Button("gtk-apply"), &Frame::On_Apply);
            Cancel_Button = add(Globals::Stock_Button("gtk-cancel"), &Frame::On_Cancel);
            break;
        case Button_Row::Calculate:
            Calculate_Button = add(Calc_Button_Pkg::Gtk_New("C_alculate", "gtk-apply", true), &Frame::On_Calculate);
            if (!spec_.stop_tooltip.empty()) Stop_Button = add(Globals::New_Stop_Button(spec_.stop_tooltip), nullptr);
            if (spec_.calculate_closes)
                Close_Button = add(Globals::Stock_Button("gtk-close"), &Frame::On_Close);
            else
                Cancel_Button = add(Globals::Stock_Button("gtk-cancel"), &Frame::On_Cancel);
            break;
        case Button_Row::Close:
            Close_Button = add(Globals::Stock_Button("gtk-close"), &Frame::On_Close);
            if (!spec_.stop_tooltip.empty()) Stop_Button = add(Globals::New_Stop_Button(spec_.stop_tooltip), nullptr);
            break;
        case Button_Row::None:
            break;
    }
    if (!spec_.help_subject.empty()) Help_Button = add(Globals::New_Help_Button(spec_.help_subject), nullptr);
    Gtk::Button* chosen = nullptr;
    switch (spec_.default_button) {
        case Default_Button::Ok:
            chosen = Ok_Button;
            break;
        case Default_Button::Apply:
            chosen = Apply_Button;
            break;
        case Default_Button::Calculate:
            chosen = Calculate_Button;
            break;
        case Default_Button::Close:
            chosen = Close_Button;
            break;
        case Default_Button::None:
            break;
    }
    if (chosen != nullptr) {
        chosen->set_can_default(true);
        chosen->grab_default();
    }
}

void Frame::Set_Help_Subject(std::string_view subject) {
    if (Help_Button != nullptr) Orvel_Tooltips::Set_Tooltip(*Help_Button, subject);
}

std::string Frame::Help_Subject() const {
    return Help_Button != nullptr ? Help_Button->get_tooltip_text().raw() : std::string();
}

namespace {

// OK, Apply and Calculate insensitive while the window's own command runs (it lets events run:
// Enter in the window, or a click meant for another window, would start it again); each button
// gets back its sensitivity unless the window set it meanwhile (an update after the command).
class Busy_Buttons {
public:
    explicit Busy_Buttons(std::initializer_list<Gtk::Button*> buttons) {
        for (Gtk::Button* button : buttons) {
            if (button == nullptr || !button->get_sensitive()) continue;
            Held& held = held_[count_++];
            held.button = button;
            button->set_sensitive(false);
            held.changed = button->property_sensitive().signal_changed().connect([&held] { held.touched = true; });
        }
    }
    ~Busy_Buttons() {
        for (int i = 0; i < count_; ++i) {
            held_[i].changed.disconnect();
            if (!held_[i].touched) held_[i].button->set_sensitive(true);
        }
    }
    Busy_Buttons(const Busy_Buttons&) = delete;
    Busy_Buttons& operator=(const Busy_Buttons&) = delete;

private:
    struct Held {
        Gtk::Button* button = nullptr;
        sigc::connection changed;
        bool touched = false;
    };
    std::array<Held, 3> held_{};
    int count_ = 0;
};

}  // namespace

bool Frame::Run_Apply(bool close, bool destroy_after) {
    // A press that reaches the window while its command runs (a key's accelerator, a double
    // click that the dialog turns into OK) starts nothing: the command runs once.
    if (applying_ > 0) return true;
    ++applying_;
    // OK: the window goes out of sight at once, not when its command has ended (it opened at the
    // pointer, over the command entry: a click meant for the entry would land in it, and the keys
    // typed next in it); it is destroyed when the routine returns. A routine that may refuse
    // keeps it until it has said, and a window with a Stop button of its own keeps it in sight,
    // so that the command it started can be stopped there.
    if (destroy_after && spec_.apply_checked == nullptr && spec_.apply_closing == nullptr && !Globals::Holds_Stop_Button(window_))
        Destroy();
    std::exception_ptr failure;
    try {
        // One action: what is typed or handed in while its lines run waits until it has ended.
        const Callback_Support::Window_Action action;
        const Busy_Buttons busy{Ok_Button, Apply_Button, Calculate_Button};
        if (spec_.apply_closing != nullptr)
            spec_.apply_closing(close);
        else if (spec_.apply_checked != nullptr)
            destroy_after = spec_.apply_checked() && destroy_after;
        else if (spec_.apply != nullptr)
            spec_.apply();
    } catch (...) {
        failure = std::current_exception();
    }
    --applying_;
    const bool goes = applying_ == 0 && (destroy_pending_ || destroy_after);
    if (goes) {
        destroy_pending_ = false;
        Destroy();
    } else if (destroy_after) {
        Destroy();  // inside an outer apply: when that ends
    }
    if (failure) std::rethrow_exception(failure);
    return !goes;
}

// A button pressed by its mnemonic (Alt and its letter) leaves the keyboard focus where it is: a
// number typed into a spin button, not yet taken, would be read at its old value, where a click
// on the button takes the focus and with it the typed text.
void Frame::On_Ok() {
    Take_Typed_Number(window_);
    Store_Position();
    Run_Apply(true, true);
}

void Frame::On_Apply() {
    Take_Typed_Number(window_);
    if (spec_.apply_focus == Apply_Focus::Before && Main_Entry != nullptr) Main_Entry->grab_focus();
    if (Run_Apply(false, false) && spec_.apply_focus == Apply_Focus::After && Main_Entry != nullptr) Main_Entry->grab_focus();
}

// Calculate keeps the window as Apply does, with the same focus around it.
void Frame::On_Calculate() { On_Apply(); }

void Frame::On_Cancel() {
    Store_Position();
    Destroy();
}

void Frame::On_Close() { On_Cancel(); }

void Frame::Store_Position() {
    if (spec_.placement == Placement::Stored_Position && !spec_.position_key.empty())
        Callback_Support::Store_Frame_Position(window_, spec_.position_key);
}

void Frame::Destroy() {
    if (going_) return;
    if (applying_ > 0) {
        // The apply routine still reads this window: it goes when the routine returns, out of
        // sight until then. Had it the keyboard focus, the main window takes it (no window would
        // have it while the command runs, and the keys typed next, meant for the command entry
        // that the window covered, would be lost).
        destroy_pending_ = true;
        const bool had_focus = window_.is_active();
        if (window_.get_visible()) {
            hidden_width_ = window_.get_allocated_width();
            hidden_height_ = window_.get_allocated_height();
        }
        window_.hide();
        if (had_focus && Main_Window_Pkg::Main_Window != nullptr)
            Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
        return;
    }
    going_ = true;
    // A window hidden while its routine ran is stored at the size it had on the screen.
    const int width = hidden_width_ > 0 ? hidden_width_ : window_.get_allocated_width();
    const int height = hidden_width_ > 0 ? hidden_height_ : window_.get_allocated_height();
    if (spec_.geometry == Geometry::Width) {
        Orvel_Ini::Set_Integer(spec_.size_key, width);
    } else if (spec_.geometry == Geometry::Size) {
        Orvel_Ini::Set_Integer_Pair(spec_.size_key, width, height);
    }
    // The instance is cleared and the window deleted even when the dialog's own step fails.
    std::exception_ptr failure;
    try {
        if (spec_.on_remove != nullptr) spec_.on_remove();
    } catch (...) {
        failure = std::current_exception();
    }
    if (slot_ != nullptr && *slot_ == this) *slot_ = nullptr;
    delete this;
    if (failure) std::rethrow_exception(failure);
}

Gtk::Frame& Frame::Add_Frame(std::string_view title, bool expand) {
    auto* frame = Gtk::manage(new Gtk::Frame(T(title)));
    frame->set_border_width(5);
    content_->pack_start(*frame, expand, true, 0);
    return *frame;
}

Gtk::Grid& Frame::Add_Table(std::string_view title) {
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(4);
    table->set_column_spacing(6);
    table->set_border_width(5);
    Add_Frame(title).add(*table);
    return *table;
}

void Frame::Show() {
    window_.show_all();
    // Enter there presses the default button (a focused button would take it otherwise).
    if (Main_Entry != nullptr) Main_Entry->grab_focus();
    Callback_Support::Present_Window(window_);
}

void Present_Frame(Frame& frame) { Callback_Support::Present_Window(frame.Window()); }

void Register_Refresh(std::string_view name, std::function<void()> routine) {
    Globals::Register_Update_Routine(name, [routine = std::move(routine)](bool, bool) { routine(); });
}

// ---- Shared widgets ----

Hist_Combo_Pkg::Hist_Combo_Record* New_History_Combo(Hist_Combo_Pkg::History& list,
                                                     std::initializer_list<std::string_view> defaults,
                                                     std::string_view tooltip) {
    for (std::string_view text : defaults) Hist_Combo_Pkg::Add_If_Absent(text, list, false);
    Hist_Combo_Pkg::Hist_Combo_Record* combo = Hist_Combo_Pkg::Gtk_New(list);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(combo->Entry(), tooltip);
    return combo;
}

Gtk::Label* New_Label_For(std::string_view text, Gtk::Widget& widget) {
    Gtk::Label* label = Globals::New_Label(text);
    label->set_mnemonic_widget(widget);
    return label;
}

Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

Gtk::SpinButton* New_Spin(double value, double lower, double upper, double page, double climb) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, page, 0), climb, 0));
    spin->set_activates_default(true);
    return spin;
}

void Take_Typed_Number(Gtk::Window& window) {
    if (auto* spin = dynamic_cast<Gtk::SpinButton*>(window.get_focus())) Scale_Spin_Pkg::Take_Typed_Value(*spin);
}

Gtk::Box* Attach_Scale_Number(Gtk::Grid& table, int row, std::string_view tooltip) {
    Gtk::Box* chooser = Scale_Spin_Pkg::Gtk_New(tooltip);
    chooser->set_hexpand(true);
    chooser->set_valign(Gtk::ALIGN_CENTER);
    chooser->set_sensitive(false);
    table.attach(*chooser, 1, row, 1, 2);
    return chooser;
}

Check_Row New_Check_Row(Gtk::Image* picture, std::string_view label, std::string_view tooltip, bool active) {
    Check_Row made;
    made.row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    made.check = Gtk::manage(new Gtk::CheckButton(T(label), true));
    made.check->set_active(active);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*made.check, tooltip);
    if (picture != nullptr) made.row->pack_start(*picture, false, false, 0);
    made.row->pack_start(*made.check, false, false, 0);
    return made;
}

Check_Row New_Normalize_Check(bool active) {
    return New_Check_Row(Globals::Image_From_Xpm(Xpm_Icons::Normalize_Icon), "_Normalize result by 2/1",
                         "Sort and reduce the scale by 2/1", active);
}

std::optional<std::string> Scale_Pitches_Line() {
    // One character more than fits, after the blank that leads the text: a full buffer means a
    // text too long for an entry.
    Text pitches(std::string(static_cast<std::size_t>(Max_Scale_Text) + 2, ' '), 1);
    const int last = Scale_Functions::Scale_Pitches_Text(Scale_Desktop::Current_Scale(), pitches, false, 4);
    if (last >= pitches.Last()) return std::nullopt;
    const std::string text = pitches.chars.substr(0, static_cast<std::size_t>(last - pitches.First() + 1));
    return String_Utilities::Trim(' ', Text_View(text)).Str();
}

bool Get_Scale_Pitches(Gtk::Entry& entry, Gtk::Window* parent) {
    const std::optional<std::string> pitches = Scale_Pitches_Line();
    if (!pitches) {
        Message_Box::Show_Error(T("The scale's pitches are longer than an entry holds: ") + std::to_string(Max_Scale_Text) +
                                    T(" characters"),
                                T("Make the scale smaller, or type the values"), {}, parent);
        return false;
    }
    entry.set_text(*pitches);
    return true;
}

std::string Pitch_Text(const Pitches::Pitch& pitch, bool unit, int decimals) {
    const std::string image = Pitches::Image(pitch, unit, decimals);
    return pitch.Is_Rational() ? Globals::Trim_Leading_Blanks(image) : image;
}

Radio_Column::Radio_Column(Frame& frame, std::string_view title) {
    box_ = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    box_->set_border_width(5);
    frame.Add_Frame(title).add(*box_);
}

Gtk::RadioButton* Radio_Column::Add(std::string_view label, std::string_view tooltip) {
    Gtk::RadioButton* radio = New_Radio(group_, label, tooltip);
    box_->pack_start(*radio, false, false, 0);
    return radio;
}

Gtk::Button* Add_Convergents_Button(Frame& frame) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    frame.Content().pack_start(*row, false, false, 0);
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New("Conver_gents...", "conv24.png");
    button->set_border_width(2);
    Orvel_Tooltips::Set_Tooltip(*button, "Open the Show Convergents dialog with the given parameter");
    row->pack_start(*button, false, false, 3);
    return button;
}

Order_Row Attach_Order_Row(Gtk::Grid& table, int row, double value, double upper, double page, double climb) {
    Order_Row made;
    made.spin = New_Spin(value, 1, upper, page, climb);
    Orvel_Tooltips::Set_Tooltip(*made.spin, "This is the maximum denominator");
    made.get_from_scale = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*made.get_from_scale, "Get order from the current scale if it's rational");
    table.attach(*New_Label_For("O_rder:", *made.spin), 0, row);
    table.attach(*made.spin, 1, row);
    table.attach(*made.get_from_scale, 2, row);
    return made;
}

std::optional<int32_t> Largest_Scale_Denominator() {
    try {
        return Harmonicity::Largest_Denominator(Scale_Bounded::To_Array(Scale_Desktop::Current_Scale()));
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return std::nullopt;  // a pitch in cents has no denominator
    }
}

Prime_Limit_Row Attach_Prime_Limit_Row(Gtk::Grid& table, int row, std::string_view label) {
    Prime_Limit_Row made;
    Oct_Entry_Pkg::Oct_Entry_Record* combo = Oct_Entry_Pkg::Gtk_New(true, true, true);
    made.combo = combo;
    made.entry = &Oct_Entry_Pkg::Get_Entry(*combo);
    made.entry->set_text("");
    Orvel_Tooltips::Set_Tooltip(*made.entry, "Maximum prime factor in the approximating fractions");
    made.label = New_Label_For(label, *made.entry);
    made.note = Globals::New_Label("empty = none");
    table.attach(*made.label, 0, row);
    table.attach(*made.combo, 1, row);
    table.attach(*made.note, 2, row);
    return made;
}

void Show_Status(Gtk::Label& label, std::string_view text, bool error) {
    label.set_text(T(text));
    label.set_name(error ? "red_text" : "");
}

bool Shows_Error(const Gtk::Label& label) { return label.get_name() == "red_text"; }

}  // namespace Dialog_Base
