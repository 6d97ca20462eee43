// The Show Cycle window: opening it and building its widgets.
#include "views/analyse/cycle_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/number_field.hpp"
#include "gui/window_placement.hpp"
#include "gui/generator_history.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "views/analyse/cycle_dialog_state.hpp"
#include "views/view_window.hpp"

namespace Cycle_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Handlers reach the window through Instance() on each call instead of keeping a reference, so one
// that runs after the window is destroyed gets nullptr and returns.
View_Window::Single_Window<Cycle_Dialog_Record> The_Window;

// Frames stack from top to bottom in the order of the calls, so the order in Build is the order on
// screen. A Gtk::Frame holds one child, which is why callers add a grid or a box. The frame is
// managed: its container owns it, and the returned pointer serves only for filling it.
Gtk::Frame* New_Frame(Cycle_Dialog_Record& window, std::string_view title) {
    auto* frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate(title)));
    frame->set_border_width(5);
    window.get_content_area()->pack_start(*frame, Gtk::PACK_SHRINK, 0);
    return frame;
}

void Build_Buttons(Cycle_Dialog_Record& window) {
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(25);
    window.get_action_area()->pack_end(*buttons, true, true, 0);
    window.Ok_Button = Globals::Stock_Button("gtk-ok");
    window.Apply_Button = Globals::Stock_Button("gtk-apply");
    window.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    // The subject (the tooltip) is set by the update.
    window.Help_Button = Globals::New_Help_Button("");
    // The order of this list is the order of the buttons in the row. The list copies the pointers,
    // so all four fields must be set before it.
    for (Gtk::Button* button : {window.Ok_Button, window.Apply_Button, window.Cancel_Button, window.Help_Button})
        buttons->pack_start(*button, true, true, 0);
    // GTK lets a widget become the default only if it can be one and already sits in a window,
    // hence this flag first and both lines after the packing. Enter then means OK until
    // Show_Dialog gives the default to the cycle plot.
    window.Ok_Button->set_can_default(true);
    window.Ok_Button->grab_default();
}

void Build_Parameters(Cycle_Dialog_Record& window) {
    auto* grid = Gtk::manage(new Gtk::Grid());
    New_Frame(window, "Parameters")->add(*grid);
    // The history outlives the window and this runs at each opening, so a text is added only if it
    // is absent. The combo is made from the history afterwards and so starts with these entries.
    for (std::string_view text : {"$0", "5/4", "4/3", "3/2"}) Hist_Combo_Pkg::Add_If_Absent(text, Generator_History, false);
    window.Fifth_Combo = Hist_Combo_Pkg::Gtk_New(Generator_History);
    window.Fifth_Entry = &window.Fifth_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*window.Fifth_Entry);
    window.Fifth_Entry->set_width_chars(20);
    // No handler is connected to the entry yet, so this text does not move the degree; Show_Dialog
    // calls Fifth_Changed itself once the window is built.
    window.Fifth_Entry->set_text("3/2");
    Orvel_Tooltips::Set_Tooltip(*window.Fifth_Entry,
                                "Show deviations to this interval through the cycle of formal fifths (generators)");
    Gtk::Label* fifth = Globals::New_Label("Formal _fifth (generator):");
    // A label cannot take the focus, so its mnemonic is pointed at the entry.
    fifth->set_mnemonic_widget(*window.Fifth_Entry);
    grid->attach(*fifth, 0, 0, 1, 1);
    grid->attach(*window.Fifth_Combo, 1, 0, 1, 1);
    window.Get_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*window.Get_Button, "Get formal fifth from the given degree in the current scale");
    grid->attach(*window.Get_Button, 2, 0, 1, 1);

    // Starts at 7 and runs from 1 to 100000 in steps of 1 or pages of 10, without decimals. The
    // lower bound keeps zero and negative degrees away from the handlers. The page size stays 0
    // because GTK subtracts it from the highest value that can be reached.
    window.Degree_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(7, 1, 100000, 1, 10, 0), 0.1, 0));
    // Enter in this field presses the default button, be it OK or the cycle plot.
    window.Degree_Spin->set_activates_default(true);
    Gtk::Label* degree = Globals::New_Label("Formal fifth _degree:");
    degree->set_mnemonic_widget(*window.Degree_Spin);
    grid->attach(*degree, 0, 1, 1, 1);
    grid->attach(*window.Degree_Spin, 1, 1, 1, 1);
    window.Status_Label = Gtk::manage(new Gtk::Label());
    grid->attach(*window.Status_Label, 2, 1, 1, 1);
}

// Makes one check button with its starting state and ties it to the shared handler, which reads
// all the options again instead of being told which one changed.
Gtk::CheckButton* New_Option(Gtk::Box& box, std::string_view label, std::string_view tooltip, bool active) {
    auto* check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate(label), true));
    // Set before the handler is connected: activating the button emits "toggled", and
    // Option_Toggled would then read check buttons whose pointers are still null during building.
    check->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->signal_toggled().connect(Guarded([] { Callbacks::Option_Toggled(); }));
    box.pack_start(*check, Gtk::PACK_SHRINK, 0);
    return check;
}

// The starting states come from the options kept for the run, so a reopened window shows the last
// choices. Greying the options that exclude each other is left to Update.
void Build_Options(Cycle_Dialog_Record& window) {
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    New_Frame(window, "Options")->add(*box);
    window.Least_Squares_Check = New_Option(*box, "Use _least squares average formal fifth",
                                            "Show differences with the best matching fifth excluding the wolf", Least_Squares);
    window.Difference_Check = New_Option(*box, "_Show difference between actual fifths and formal fifth",
                                         "Instead of the actual fifths themselves", Show_Difference);
    window.Comma_Check = New_Option(*box, "Show in co_mma fractions or cents with note names",
                                    "Show as simple fractions of the syntonic or Pythagorean comma, otherwise as cents",
                                    Comma_Fractions);
}

Gtk::Button* New_Plot_Button(std::string_view label, std::string_view image, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

void Build_Graphs(Cycle_Dialog_Record& window) {
    auto* grid = Gtk::manage(new Gtk::Grid());
    grid->set_row_spacing(6);
    grid->set_column_spacing(6);
    New_Frame(window, "Show Graphs by Generator")->add(*grid);
    window.Cycle_Plot_Button = New_Plot_Button(
        "Cycle _Plot", "arc24.png",
        "Plot deviations from cycle of fifths with gnuplot. Set output type and change cycle.plt in Edit:Options:Graph");
    // Needed for the "plot" argument, with which Show_Dialog makes this button the default.
    window.Cycle_Plot_Button->set_can_default(true);
    window.Transposition_Plot_Button = New_Plot_Button(
        "3D _Transposition Plot", "transdif24.png",
        "Plot 3D transposition difference graph in cycle of fifths order with gnuplot. Set output type and change "
        "transp.plt in Edit:Options:Graph");
    window.Attributes_Plot_Button = New_Plot_Button(
        "Scal_e Attributes Plot", "chartatt24.png",
        "Plot scale attribute graph in cycle of fifths order with gnuplot. Set output type and change attribute.plt in "
        "Edit:Options:Graph");
    window.Transposition_Attributes_Plot_Button = New_Plot_Button(
        "3D Attri_butes Plot", "transatt24.png",
        "Plot 3D transposition attribute graph in cycle of fifths order with gnuplot. Set output type and change "
        "attribute3.plt in Edit:Options:Graph");
    grid->attach(*window.Cycle_Plot_Button, 0, 0, 1, 1);
    grid->attach(*window.Transposition_Plot_Button, 1, 0, 1, 1);
    grid->attach(*window.Attributes_Plot_Button, 0, 1, 1, 1);
    grid->attach(*window.Transposition_Attributes_Plot_Button, 1, 1, 1, 1);
    window.Attribute_Label = Gtk::manage(new Gtk::Label());
    // A label has no GDK window of its own and receives no clicks, so it is put in an event box
    // that asks for button presses.
    window.Attribute_Box = Gtk::manage(new Gtk::EventBox());
    window.Attribute_Box->add(*window.Attribute_Label);
    window.Attribute_Box->add_events(Gdk::BUTTON_PRESS_MASK);
    Orvel_Tooltips::Set_Tooltip(*window.Attribute_Box, "Only attribute with numeric value can be used. Click to change");
    grid->attach(*window.Attribute_Box, 2, 1, 1, 1);
}

// The handlers of the window's widgets (the fifth entry's "changed" comes after the window is
// shown).
void Connect(Cycle_Dialog_Record& window) {
    // Returning true ends the handling of the close box here, so GTK does not close the window
    // itself; State::Close hides it now and destroys it later.
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            State::Close();
            return true;
        },
        true));
    window.Ok_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Ok(); }));
    window.Apply_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Apply(); }));
    window.Cancel_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Cancel(); }));
    window.Get_Button->signal_clicked().connect(Guarded([] { Callbacks::Get_From_Scale(); }));
    // Runs for a degree typed by the user and also when Fifth_Changed sets a new value, so editing
    // the fifth refreshes the status text too.
    window.Degree_Spin->signal_value_changed().connect(Guarded([] {
        if (Instance() != nullptr) Callbacks::Check_Degree();
    }));
    window.Cycle_Plot_Button->signal_clicked().connect(Guarded([] { Callbacks::Cycle_Plot_Clicked(); }));
    window.Transposition_Plot_Button->signal_clicked().connect(Guarded([] { Callbacks::Transposition_Plot_Clicked(); }));
    window.Attributes_Plot_Button->signal_clicked().connect(Guarded([] { Callbacks::Attributes_Plot_Clicked(); }));
    window.Transposition_Attributes_Plot_Button->signal_clicked().connect(
        Guarded([] { Callbacks::Transposition_Attributes_Plot_Clicked(); }));
    // The last argument connects the handler ahead of the widget's default one.
    window.Attribute_Box->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::Attribute_Label_Pressed(event); }, false), false);
}

// Connect comes last because it dereferences the widgets that the four builders create.
void Build(Cycle_Dialog_Record& window) {
    window.set_title(Orvel_Intl::Translate("Show Cycle"));
    Window_Placement::At_Pointer(window);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
    Build_Buttons(window);
    Build_Parameters(window);
    Build_Options(window);
    Build_Graphs(window);
    Connect(window);
}

}  // namespace

Cycle_Dialog_Record* Instance() { return The_Window.Get(); }

void Show_Dialog(const Window_Registry::Arguments& arguments) {
    // Comes before the test for an open window, so with an empty scale an open window is not
    // presented either.
    if (Callback_Support::Check_Not_Empty("First open (File:Open) or create (File:New) a scale", false)) return;
    if (!The_Window.Present()) {
        Cycle_Dialog_Record& window = The_Window.Make();
        Build(window);
        // Everything shown but the window itself, which is mapped once its labels hold their texts
        // (a window that grows after it is mapped skips its first frame).
        if (Gtk::Widget* child = window.get_child()) child->show_all();
        window.Fifth_Entry->signal_changed().connect(Guarded([] {
            if (Instance() != nullptr) Callbacks::Fifth_Changed();
        }));
        // The routine captures no window pointer, so it may still be called after the window is
        // gone: Update then finds no instance and does nothing.
        Globals::Register_Update_Routine("Cycle_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
        // First the degree is worked out from "3/2", then Update checks it. With least squares
        // still on from an earlier opening, that check replaces "3/2" by the generator that best
        // fits the degree.
        Callbacks::Fifth_Changed();
        Callbacks::Update();
        Callback_Support::Present_Window(window);
    }
    // Applies to a new window and to one that was already open. Without the argument the default
    // button stays as it is.
    if (!arguments.empty() && arguments.front() == "plot") The_Window.Get()->Cycle_Plot_Button->grab_default();
}

void Destroy_Window() { The_Window.Destroy(); }

namespace State {

// May be called repeatedly for one closing, as by Busy_Scope and then On_Ok. The first idle call
// that finds the conditions met destroys the window, and a later one no longer finds the same
// pointer.
void Close() {
    Cycle_Dialog_Record* window = The_Window.Get();
    if (window == nullptr) return;
    window->hide();
    // The window goes once no handler of it runs any more (a command it ran may let the close box
    // be pressed meanwhile): from the main loop, when it is still the closed one.
    Glib::signal_idle().connect_once([window] {
        // The window may have been replaced, shown again or become busy before this runs. If a
        // command is still running nothing happens here; the last Busy_Scope to end sees the
        // hidden window and calls Close again.
        if (The_Window.Get() == window && !window->get_visible() && Busy == 0) The_Window.Destroy();
    });
}

}  // namespace State

void Initialize_Module() {
    Destroy_Window();
    Least_Squares = Show_Difference = Comma_Fractions = false;
    // The preset intervals return when Build_Parameters next runs.
    Generator_History.clear();
    State::Busy = 0;
    Window_Registry::Register("Cycle_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) { Show_Dialog(arguments); });
}

}  // namespace Cycle_Dialog_Pkg
