// The one base of the program's dialogs: every window of dialogs/ that collects parameters and
// submits command lines is a Frame, made and kept by an Instance. The frame gives what all of
// them share, so that a dialog says only what is its own (title, widgets, command lines):
//
// - one window per dialog: Instance::Open presents the open window, or makes a new one, stores it
//   as the instance at once (before any widget exists) and starts it from the dialog's Spec;
// - the window: a dialog window (Dialog_Window, on Gtk::Dialog: its content area above the
//   action area) or a top-level window (Top_Level_Window, on Gtk::Window: a vertical box of its
//   own, the button row packed at its end); the translated title; the placement (at the mouse,
//   centred, or at a stored position); the main menu's accelerator group; a stored width or size;
// - the button row: OK, Apply, Cancel and Help (a horizontal button box with 25 pixels between
//   buttons); or the Calculate row (Calculate, optionally Stop, Cancel or Close, Help); or the
//   Close row (Close, optionally Stop, Help); one of them the default button, which Enter in an
//   entry that activates the default presses. Help opens the help window at the subject that is
//   the Help button's tooltip at the click (Set_Help_Subject changes it); Stop requests a break
//   (Control_C::Request_Break), which a running command that pumps events reports as cancelled;
// - the standard actions: OK runs the dialog's apply routine and destroys the window whatever
//   the outcome (even when the routine raised; a routine that may refuse, Spec::apply_checked,
//   keeps the window when it refused); Apply and Calculate run it; Cancel and Close
//   destroy the window. While the routine runs (its command lets events run), OK, Apply and
//   Calculate are insensitive and a press that reaches them starts nothing, so that the command
//   runs once; the routine is one window action (Callback_Support::Window_Action): a line
//   typed into the command entry meanwhile stays there or, entered, runs after it; after OK the
//   window is out of sight at once (destroyed when the routine
//   returns) and the main window has the keyboard focus back, for the keys typed meanwhile,
//   unless the window has a Stop button of its own (Globals::New_Stop_Button): it stays in sight
//   while the command runs, so that the command can be stopped there. With the close flag (Spec::apply_closing) OK hands the routine True and
//   the routine destroys the window itself after reading its widgets, before submitting (it is
//   hidden then, and deleted when the routine returns);
// - "remove": however the window goes (OK, Cancel, Close, the title bar's close box, Escape,
//   Instance::Close), the stored width or size is written, the dialog's on_remove runs, the
//   instance becomes null, and the window is deleted. The next Open builds a fresh window;
//   histories and the values a dialog keeps at module level outlive it;
// - the refresh: Instance::Register_Update registers a routine by its name in
//   gui/refresh_routines.def, called only while the window is open.
//
// How a dialog uses it (dialogs/new/poly_dialog.cpp is a worked one):
//
//     class Poly_Dialog_Record : public Dialog_Base::Dialog_Window { public: Gtk::Entry* Intervals_Entry = nullptr; ... };
//     Dialog_Base::Instance<Poly_Dialog_Record> The_Dialog;
//     void Show_Dialog() {
//         if (!The_Dialog.Open({.title = "New Polychordal Scale", .help_subject = "POLYCHORD", .apply = Callbacks::Apply}))
//             return;                        // it was open: presented, nothing rebuilt
//         Poly_Dialog_Record& dialog = *The_Dialog;
//         Gtk::Frame& parameters = dialog.Add_Frame("Parameters");   // then the widgets
//         ...
//         dialog.Show();
//     }
//     void Install() { The_Dialog.Install("Poly_Dialog_Pkg", Show_Dialog); }
//
// Its apply routine reads the widgets, queues its answers with Callback_Support::Queue_Answer (or
// composes one line), submits through Callback_Support::Execute_Command, tests the outcome with
// Succeeded and runs its follow-ups and history entries only then. The Spec's texts are the
// program's own constants (string literals): the frame keeps the views. GUI thread only.
//
// Rules every dialog on the frame keeps:
// - A composed line is never cut at a buffer length: it is built in a std::string from the
//   widgets' texts as they stand (Callback_Support::To_Program_Text of an entry's text), so a
//   long pattern or interval list reaches the interpreter whole; a line too long for the
//   interpreter gets its clear error there. A line cut short would silently send another
//   parameter.
// - The verb and its qualifiers in lower case, joined by "/", parameters after single blanks; an
//   integer read from a widget is written as its decimal image without a leading blank, unless
//   the dialog says it keeps the blank (two blanks read like one).
// - A follow-up line and a remembered history text come only after the command passed the
//   dialog's success test (Submit, Succeeded); the dialog's header names any other test.
// - A status label of the dialog that shows an error takes the widget name "red_text" (the
//   theme's red labels) and loses it when the error is gone (Show_Status).
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "gui/callback_support.hpp"
#include "gui/hist_combo.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"

namespace Dialog_Base {

// Where the window opens.
enum class Placement {
    Mouse,            // at the mouse pointer (most dialogs)
    Centre,           // centred on the screen
    Stored_Position,  // at Spec::position_key's two integers when the first is not negative
};

// The row of action buttons at the bottom.
enum class Button_Row {
    Ok_Apply_Cancel,  // OK, Apply, Cancel, Help
    Calculate,        // Calculate, [Stop], Cancel or Close, Help
    Close,            // Close, [Stop], [Help]
    None,             // the dialog makes its own buttons
};

enum class Default_Button { Ok, Apply, Calculate, Close, None };

// What the window stores under Spec::size_key when it goes: nothing, its width, or its width
// and height. The stored value (or the default) is its size request when it is built.
enum class Geometry { None, Width, Size };

// Where the Apply (or Calculate) button puts the keyboard focus on Frame::Main_Entry.
enum class Apply_Focus { None, Before, After };

// How a dialog learns that its command succeeded.
enum class Success_Test {
    Command_Warned,  // no error, warning or cancellation (Scale_Callbacks::Command_Warned clear)
    Command_Failed,  // no error (Scale_Callbacks::Command_Failed clear)
    None,            // always
};

// True when the last command passed the test and left no question for a parameter open.
bool Succeeded(Success_Test test = Success_Test::Command_Warned);
// Runs the line through Callback_Support::Execute_Command and gives Succeeded (a dialog runs its
// follow-up lines only while this is true).
bool Submit(std::string_view line, Success_Test test = Success_Test::Command_Warned);

// What a dialog tells the frame. Texts are English (translated by the frame) and must outlive
// the window (string literals).
struct Spec {
    std::string_view title = {};
    // The Help button's tooltip and subject; empty: no Help button.
    std::string_view help_subject = {};
    Placement placement = Placement::Mouse;
    // Stored_Position: the key of the two integers (default -1 -1), written by OK, Cancel and
    // Close before the window goes (the title bar's close box writes nothing).
    std::string_view position_key = {};
    Geometry geometry = Geometry::None;
    std::string_view size_key = {};
    int default_width = 0;
    int default_height = 0;
    Button_Row buttons = Button_Row::Ok_Apply_Cancel;
    Default_Button default_button = Default_Button::Ok;
    // The Calculate row's second button: Close (true) or Cancel (false).
    bool calculate_closes = false;
    // Calculate and Close rows: a Stop button with this tooltip; empty: none.
    std::string_view stop_tooltip = {};
    Apply_Focus apply_focus = Apply_Focus::None;
    // The dialog's apply routine: run by OK, Apply and Calculate.
    void (*apply)() = nullptr;
    // Instead of apply, the close-flag variant: OK runs it with True and it destroys the window
    // itself (Frame::Destroy) after reading the widgets and before submitting; Apply and
    // Calculate run it with False.
    void (*apply_closing)(bool close) = nullptr;
    // Instead of apply, a routine that may refuse: False when it submitted nothing because an
    // error is on display (its status line says what to mend). OK, Apply and Calculate run it;
    // OK destroys the window only when it gives True.
    bool (*apply_checked)() = nullptr;
    // Runs as the window goes, before the instance is cleared (the widgets still exist).
    void (*on_remove)() = nullptr;
};

class Frame {
public:
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    virtual ~Frame();

    Gtk::Window& Window() { return window_; }
    // Where the dialog packs its frames and rows, top to bottom.
    Gtk::Box& Content() { return *content_; }

    // The button row and its buttons (nullptr where the row has none).
    Gtk::ButtonBox* Button_Box = nullptr;
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Calculate_Button = nullptr;
    Gtk::Button* Stop_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    // The main parameter entry: it has the keyboard focus when the window opens, and Apply_Focus
    // gives it the focus around Apply.
    Gtk::Widget* Main_Entry = nullptr;

    // The Help button's subject: its tooltip, read back at each click.
    void Set_Help_Subject(std::string_view subject);
    std::string Help_Subject() const;

    // The standard actions of the buttons (see the header comment).
    void On_Ok();
    void On_Apply();
    void On_Calculate();
    void On_Cancel();
    void On_Close();
    // Destroys the window: the "remove" steps, then the object is deleted, and nothing after
    // this call may touch the frame. While the apply routine runs (a command it submitted lets
    // events run, the close box among them), the window is hidden at once and destroyed when the
    // routine returns, so that the routine may read its widgets to the end.
    void Destroy();

    // A new frame with the translated title and a border of 5, packed at the end of Content.
    Gtk::Frame& Add_Frame(std::string_view title, bool expand = false);
    // Add_Frame holding a new table for the parameter rows (a label in column 0, the input
    // widget in column 1, extra buttons or a note in column 2).
    Gtk::Grid& Add_Table(std::string_view title);
    // Shows the window with all its children, focuses Main_Entry and brings the window to the
    // front (the last building step).
    void Show();

protected:
    explicit Frame(Gtk::Window& window);
    // The box that holds the content and the box that takes the button row.
    void Set_Boxes(Gtk::Box& content, Gtk::Box& buttons_parent, bool buttons_expand);

private:
    template <class Record>
    friend class Instance;
    void Start(const Spec& spec, Frame** slot);
    void Build_Buttons();
    // Runs the apply routine (the close flag for apply_closing), then destroys the window when
    // asked or when it was closed meanwhile; True when the window is still there.
    bool Run_Apply(bool close, bool destroy_after);
    void Store_Position();

    Gtk::Window& window_;
    Gtk::Box* content_ = nullptr;
    Gtk::Box* buttons_parent_ = nullptr;
    bool buttons_expand_ = true;
    Spec spec_;
    Frame** slot_ = nullptr;
    bool going_ = false;
    int applying_ = 0;
    bool destroy_pending_ = false;
    // The window's size when it went out of sight before its destruction (0: it did not).
    int hidden_width_ = 0;
    int hidden_height_ = 0;
};

// A dialog on the toolkit's dialog class: content area and action area.
class Dialog_Window : public Gtk::Dialog, public Frame {
public:
    Dialog_Window();
};

// A dialog on the toolkit's top-level window class: a vertical box of its own as the child.
class Top_Level_Window : public Gtk::Window, public Frame {
public:
    Top_Level_Window();

private:
    Gtk::Box box_{Gtk::ORIENTATION_VERTICAL, 0};
};

// Brings the frame's window to the front (Callback_Support::Present_Window).
void Present_Frame(Frame& frame);
// Globals::Register_Update_Routine of a routine that takes no arguments.
void Register_Refresh(std::string_view name, std::function<void()> routine);

// The one window of a dialog, null while it is closed. A module-level object of the dialog.
template <class Record>
class Instance {
public:
    Record* get() const { return static_cast<Record*>(frame_); }
    Record* operator->() const { return get(); }
    Record& operator*() const { return *get(); }
    explicit operator bool() const { return frame_ != nullptr; }

    // Presents the open window and gives False; or makes a new window, stores it, starts it from
    // its Spec (title, placement, accelerators, geometry, button row) and gives True: the caller
    // then builds its content and calls Show.
    bool Open(const Spec& spec) {
        if (frame_ != nullptr) {
            Present_Frame(*frame_);
            return false;
        }
        Record* record = new Record();
        frame_ = record;
        record->Start(spec, &frame_);
        return true;
    }
    // Destroys the open window (nothing when closed).
    void Close() {
        if (frame_ != nullptr) frame_->Destroy();
    }
    // Registers the show routine under the name with the window registry, and a closer.
    void Install(std::string_view name, void (*show)()) {
        Window_Registry::Register(name, [show] { show(); });
        Window_Registry::Register_Closer([this] { Close(); });
    }
    // The same for a window that takes text arguments from the windows that open it.
    void Install(std::string_view name, void (*show)(const Window_Registry::Arguments&)) {
        Window_Registry::Register(name, [show](const Window_Registry::Arguments& arguments) { show(arguments); });
        Window_Registry::Register_Closer([this] { Close(); });
    }
    // A handler for a signal of the window's widgets, guarded (Callback_Support::Guarded), that
    // runs only while the window is open: a spin button that commits its typed text as the
    // window is destroyed emits "value_changed" after the instance is cleared.
    template <class F>
    auto While_Open(F handler) {
        return Callback_Support::Guarded([this, handler] {
            if (frame_ != nullptr) handler();
        });
    }
    // Registers the refresh routine by its name (gui/refresh_routines.def); it runs only while
    // the window is open.
    void Register_Update(std::string_view name, void (*update)()) {
        Register_Refresh(name, [this, update] {
            if (frame_ != nullptr) update();
        });
    }

private:
    Frame* frame_ = nullptr;
};

// ---- Widgets that many dialogs share ----

// A history combo on the list: the defaults first given to the list in this order with
// Hist_Combo_Pkg::Add_If_Absent at its front (so a fresh list shows them in reverse, then the
// empty row), the entry empty, with the tooltip when given.
Hist_Combo_Pkg::Hist_Combo_Record* New_History_Combo(Hist_Combo_Pkg::History& list,
                                                     std::initializer_list<std::string_view> defaults,
                                                     std::string_view tooltip = {});
// A label of the text (mnemonic with "_") bound to the widget.
Gtk::Label* New_Label_For(std::string_view text, Gtk::Widget& widget);
// A radio button of the group with the translated label (mnemonic with "_") and, when given,
// the tooltip.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip = {});
// A spin button of whole numbers (step 1, page size 0) from Lower to Upper at Value, moving a
// page at a time by Page, at the climb rate; Enter in it activates the window's default button.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double page, double climb);
// Takes the number typed into the window's focused spin button and not yet confirmed, as leaving
// the field would: a button pressed through its mnemonic leaves the focus in the field, whose
// value is still the one before the typing. A text that shows the field's value unchanged is
// left alone (its hidden decimals stay). The frame's OK, Apply and Calculate take it for every
// window. Every spin button of decimals reads a decimal comma as the point (gui/spin_input.hpp).
void Take_Typed_Number(Gtk::Window& window);
// The scale-number chooser (Scale_Spin_Pkg, with the tooltip) of the two match options of a table:
// insensitive, in column 1 beside the rows Row and Row + 1, taking the spare width. The caller
// connects its adjustment.
Gtk::Box* Attach_Scale_Number(Gtk::Grid& table, int row, std::string_view tooltip);

// A picture and a check button side by side.
struct Check_Row {
    Gtk::Box* row = nullptr;  // managed; the caller packs it
    Gtk::CheckButton* check = nullptr;
};
Check_Row New_Check_Row(Gtk::Image* picture, std::string_view label, std::string_view tooltip, bool active);
// The built-in normalize picture and "_Normalize result by 2/1" ("Sort and reduce the scale by 2/1").
Check_Row New_Normalize_Check(bool active);

// "_Get Scale": puts the pitches of degrees 1 to the end of the current scale into the entry, as
// one line separated by blanks and trimmed, an exact pitch as a ratio and any other in cents with
// 4 decimals. A text longer than Max_Scale_Text characters does not fit an entry's line: a
// message box says so and the entry keeps its text (False).
inline constexpr int Max_Scale_Text = 2048;
bool Get_Scale_Pitches(Gtk::Entry& entry, Gtk::Window* parent);
// That line of the current scale's pitches (empty for an empty scale), or nothing when it is
// longer than Max_Scale_Text characters.
std::optional<std::string> Scale_Pitches_Line();

// A pitch as dialogs show it in labels and entries: a ratio as "n/d" (a whole number keeps its
// "/1"), without the leading blank of the scale-file image; any other pitch in cents with the
// decimals, a size that is not negative after one leading blank, " cents" after it with Unit.
std::string Pitch_Text(const Pitches::Pitch& pitch, bool unit, int decimals);

// ---- Rows that several dialogs share ----

// A column of radio buttons of one group in a new frame (Frame::Add_Frame): each Add packs the
// next one (New_Radio) below the others; Box takes whatever else goes between them.
class Radio_Column {
public:
    Radio_Column(Frame& frame, std::string_view title);
    Gtk::RadioButton* Add(std::string_view label, std::string_view tooltip = {});
    Gtk::Box& Box() { return *box_; }

private:
    Gtk::RadioButton::Group group_;
    Gtk::Box* box_ = nullptr;
};

// "Conver_gents..." (the picture "conv24.png", the tooltip "Open the Show Convergents dialog with
// the given parameter") in a row of its own at the end of the frame's content; the caller
// connects it.
Gtk::Button* Add_Convergents_Button(Frame& frame);

// The order of a Farey sequence in row Row of the table: the label "O_rder:", a spin of whole
// numbers from 1 to Upper at Value (tooltip "This is the maximum denominator") and beside it
// "_Get From Scale" (the picture "ins-copy.png", the tooltip "Get order from the current scale
// if it's rational"), which the caller connects.
struct Order_Row {
    Gtk::SpinButton* spin = nullptr;
    Gtk::Button* get_from_scale = nullptr;
};
Order_Row Attach_Order_Row(Gtk::Grid& table, int row, double value, double upper, double page, double climb);
// The largest denominator among the pitches of degrees 1 to the end of the current scale (1 for
// an empty scale), the order of the Farey sequence that holds them; nothing when one of them is
// no exact ratio.
std::optional<int32_t> Largest_Scale_Denominator();
// A prime limit in row Row of the table: the label (mnemonic with "_") bound to the entry, the
// combo of the primes after an empty row (at least 99 of them) with its entry emptied and the
// tooltip "Maximum prime factor in the approximating fractions", and the note "empty = none".
struct Prime_Limit_Row {
    Gtk::Label* label = nullptr;
    Gtk::ComboBox* combo = nullptr;
    Gtk::Entry* entry = nullptr;
    Gtk::Label* note = nullptr;
};
Prime_Limit_Row Attach_Prime_Limit_Row(Gtk::Grid& table, int row, std::string_view label);

// A status label's text (translated); with Error the label takes the widget name "red_text",
// else the empty name. Shows_Error tells which it has (a dialog's own check may test it).
void Show_Status(Gtk::Label& label, std::string_view text, bool error);
bool Shows_Error(const Gtk::Label& label);

}  // namespace Dialog_Base
