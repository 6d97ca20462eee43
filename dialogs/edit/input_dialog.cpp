/*
 * Builds the scale input window, wires its widgets to the handlers and opens it on request.
 * Show_Dialog calls Build, Connect and Set_Representation once for a new window, in that order:
 * Connect needs the widgets that Build stored in the record, and the radio buttons are preset
 * before handlers listen to them. For a window already open it changes the scale number and
 * refreshes, and on request also loads the values. The window is reached through the single
 * instance behind The_Dialog, which the handlers share. The representation flags and the ini
 * settings carry choices from one window to the next.
 */
#include "dialogs/edit/input_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>
#include <gtkmm/scrolledwindow.h>

#include "dialogs/edit/input_dialog_parts.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "settings/orvel_ini.hpp"

namespace Input_Dialog_Pkg {

namespace {

using Orvel_Intl::Translate;

// Saves the single-value check when the window is removed; Build reads the same key for the next
// window. The instance is tested because there is nothing to read without a window.
void On_Remove() {
    if (Input_Dialog_Record* w = Input_Dialog()) Orvel_Ini::Set_Boolean("Input_Dialog_Line", w->Single_Value_Check->get_active());
}

// The action is taken by value, so plain functions such as Get_Scale and lambdas can both be
// passed. It is connected through While_Open of the shared instance, as are the other handlers
// that use the record.
template <class F>
void On_Click(Gtk::Button& button, F action) {
    button.signal_clicked().connect(The_Dialog().While_Open(action));
}

// An empty tooltip means that none is set. The button comes back unparented, so the caller has to
// pack it.
Gtk::Button* Picture_Button(std::string_view label, std::string_view image, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// The counterpart of Picture_Button for stock ids; the Clear button passes an empty tooltip.
Gtk::Button* Stock(std::string_view stock_id, std::string_view tooltip) {
    Gtk::Button* button = Globals::Stock_Button(stock_id);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// A frame of the window's column (border 2).
Gtk::Frame* New_Frame(std::string_view title) {
    auto* frame = Gtk::manage(new Gtk::Frame(Translate(title)));
    frame->set_border_width(2);
    return frame;
}

// Creates the widgets and leaves pointers to them in the record. Managed widgets belong to the
// container they are added to, so these pointers hold only as long as the window does. No handler
// is connected yet, which lets the initial states below be set without running Update or
// Set_Representation on a half-built record.
void Build(Input_Dialog_Record& w) {
    Gtk::Box& content = w.Content();

    // The description.
    w.Description_Entry = Gtk::manage(new Gtk::Entry());
    w.Description_Entry->set_has_frame(false);
    // Enter in this entry activates the window's default button, which is OK once it has grabbed
    // the default at the end of Build.
    w.Description_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*w.Description_Entry,
                                "This description will be stored when you save the scale. One line, no length limit. "
                                "Command is SET DESCRIPTION");
    auto* description = Gtk::manage(new Gtk::Frame());
    description->set_border_width(2);
    description->set_shadow_type(Gtk::SHADOW_IN);
    Gtk::Label* description_label = Globals::New_Label("_Description");
    // The mnemonic of the label, Alt+D, moves the focus to the entry; a label cannot take the
    // focus itself.
    description_label->set_mnemonic_widget(*w.Description_Entry);
    description->set_label_widget(*description_label);
    description->add(*w.Description_Entry);
    content.pack_start(*description, Gtk::PACK_SHRINK, 0);

    // The text area and the column of tools beside it.
    auto* text_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    content.pack_start(*text_row, true, true, 0);
    // The blank title is a placeholder that makes the frame have a label; Set_Representation
    // replaces it with the name of the chosen representation.
    w.Text_Frame = Gtk::manage(new Gtk::Frame(" "));
    w.Text_Frame->set_border_width(2);
    w.Text_Frame->set_shadow_type(Gtk::SHADOW_IN);
    text_row->pack_start(*w.Text_Frame, true, true, 0);
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    scrolled->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    w.Text_Frame->add(*scrolled);
    w.Text_View = Gtk::manage(new Gtk::TextView());
    w.Text_View->set_name("acci");
    // The view's own buffer, held by a reference-counted pointer. Handlers change the text through
    // it and never put another buffer into the view, so the changed signal connected later stays
    // valid.
    w.Text_Buffer = w.Text_View->get_buffer();
    scrolled->add(*w.Text_View);
    w.Main_Entry = w.Text_View;

    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    text_row->pack_start(*column, false, false, 0);
    w.Tool_Box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    w.Tool_Box->set_layout(Gtk::BUTTONBOX_START);
    w.Tool_Box->set_spacing(2);
    column->pack_start(*w.Tool_Box, false, false, 8);
    // The text for an empty area is set here because Show_Line_Count runs only when the buffer
    // changes.
    w.Lines_Label = Gtk::manage(new Gtk::Label(Translate("(empty)")));
    column->pack_end(*w.Lines_Label, false, false, 2);

    w.Open_Button = Stock("gtk-open", "Load plain text or scale file into text area. You can also drag and drop files to it");
    w.Save_Button = Stock("gtk-save-as", "Save contents of text area to a text file, or choose to save as scale");
    if (Orvel_Ini::Get_Boolean("Input_Comp_Button", true))
        w.Compare_Button = Picture_Button("Co_mpare", "comp24.png",
                                          "Apply and compare to scales with same size. If text area is empty, paste clipboard first");
    w.Clear_Button = Stock("gtk-clear", "");
    w.Delete_Column_Button = Picture_Button("Delete _1st Column", "del-col.png",
                                            "Delete first column's text if present, for using the next value on each line");
    w.Filter_Button = Picture_Button(
        "_Filter Text", "filter.png",
        "Remove words which do not represent a valid pitch value and change ',' to '.' and ':' to '/' if necessary");
    w.Remove_Hyphens_Button = Picture_Button("Re_move -", "filterh.png", "Replace hyphens (minus signs) with spaces");
    w.Paste_Button = Stock("gtk-paste", "Paste clipboard contents. You can also drag and drop files to the text area");
    // The order of this list is the order in the column. Compare_Button stays nullptr when its
    // setting is off, hence the test.
    for (Gtk::Button* button : {w.Open_Button, w.Save_Button, w.Compare_Button, w.Clear_Button, w.Delete_Column_Button,
                                w.Filter_Button, w.Remove_Hyphens_Button, w.Paste_Button})
        if (button != nullptr) w.Tool_Box->pack_start(*button, false, false, 0);

    // The representations.
    Gtk::Frame* representations = New_Frame("Representations");
    content.pack_start(*representations, Gtk::PACK_SHRINK, 0);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(3);
    representations->add(*table);
    // Right-aligns the row captions so that they end next to the first column of buttons.
    const auto right_label = [](std::string_view text) {
        Gtk::Label* label = Globals::New_Label(text);
        label->set_halign(Gtk::ALIGN_END);
        return label;
    };
    w.Dot_Label = right_label("Numbers with dot are:");
    table->attach(*w.Dot_Label, 0, 0);
    // Passed to each New_Radio call of this row, so that choosing one of the three releases the
    // others. The second row has a group of its own, which makes the two choices independent.
    Gtk::RadioButton::Group dots;
    w.Cents_Radio = Dialog_Base::New_Radio(dots, "C_ents", "Interpret values with a dot as cents values, i.e. logarithmic units");
    w.Linear_Radio = Dialog_Base::New_Radio(dots, "_Linear factors (frequencies)",
                                            "Interpret values with a dot as linear values, i.e. relative frequencies. The first one "
                                            "can be copied to the base frequency");
    w.Inverse_Radio = Dialog_Base::New_Radio(dots, "Inverse factors (_string lengths)",
                                             "Interpret values as reciprocal linear values, i.e. relative string lengths");
    table->attach(*w.Cents_Radio, 1, 0);
    // Spans two columns because the row below has two buttons there, Intervals and ET offsets.
    table->attach(*w.Linear_Radio, 2, 0, 2, 1);
    table->attach(*w.Inverse_Radio, 4, 0);
    table->attach(*right_label("Values are:"), 0, 1);
    Gtk::RadioButton::Group values;
    w.Pitches_Radio = Dialog_Base::New_Radio(values, "_Pitches", "Interpret values as absolute pitches");
    w.Intervals_Radio = Dialog_Base::New_Radio(values, "_Intervals", "Interpret values as consecutive intervals");
    w.ET_Offsets_Radio = Dialog_Base::New_Radio(
        values, "ET o_ffsets", "Interpret values as cents offsets for degrees 0 .. n-1 to a 2/1 octave based equal temperament");
    w.Note_Names_Radio = Dialog_Base::New_Radio(values, "_Note names", "Interpret as note names in the system below");
    table->attach(*w.Pitches_Radio, 1, 1);
    table->attach(*w.Intervals_Radio, 2, 1);
    table->attach(*w.ET_Offsets_Radio, 3, 1);
    table->attach(*w.Note_Names_Radio, 4, 1);
    w.Notation_Label = right_label("Notation system:");
    table->attach(*w.Notation_Label, 0, 2);
    auto* notation_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Notation_Combo = Not_Entry_Pkg::Gtk_New(false);
    // The entry inside the combo is kept as well, since the handlers read, set and watch the code
    // as plain text.
    w.Notation_Entry = &Not_Entry_Pkg::Get_Entry(*w.Notation_Combo);
    w.Notation_Entry->set_width_chars(7);
    notation_row->pack_start(*w.Notation_Combo, false, false, 0);
    w.Notation_Selector_Button = Picture_Button("Notation _Selector", "p-box.png", "Choose other notation system with names view");
    notation_row->pack_start(*w.Notation_Selector_Button, false, false, 2);
    table->attach(*notation_row, 1, 2, 3, 1);
    // Matches a start without note names; Set_Representation decides anew before the window is
    // shown.
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{w.Notation_Label, w.Notation_Combo, w.Notation_Selector_Button})
        widget->set_sensitive(false);

    // The radio buttons as the text was last read.
    if (Inverse_Values)
        w.Inverse_Radio->set_active(true);
    else if (Linear_Values)
        w.Linear_Radio->set_active(true);
    else
        w.Cents_Radio->set_active(true);
    // The flags come from one radio group, so at most one of them is true. None being true means
    // absolute pitches, which is also the state at program start.
    if (Interval_Values)
        w.Intervals_Radio->set_active(true);
    else if (Note_Name_Values)
        w.Note_Names_Radio->set_active(true);
    else if (ET_Offset_Values)
        w.ET_Offsets_Radio->set_active(true);
    else
        w.Pitches_Radio->set_active(true);

    // The input row.
    Gtk::Frame* input = New_Frame("Input");
    content.pack_start(*input, Gtk::PACK_SHRINK, 0);
    auto* input_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    input->add(*input_row);
    // The picture and the check share a box so that Set_Representation can disable both with one
    // call when note names are chosen.
    w.Line_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Line_Box->pack_start(*Globals::Image_From_File("textline.png"), false, false, 1);
    w.Single_Value_Check = Gtk::manage(new Gtk::CheckButton(Translate("Single _value per line"), true));
    // The check starts as the last window left it, or off when the setting has never been written.
    w.Single_Value_Check->set_active(Orvel_Ini::Get_Boolean("Input_Dialog_Line", false));
    Orvel_Tooltips::Set_Tooltip(*w.Single_Value_Check, "Ignore everything on a line after a numerical value");
    w.Line_Box->pack_start(*w.Single_Value_Check, false, false, 0);
    input_row->pack_start(*w.Line_Box, false, true, 0);
    auto* number_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Scale_Spin = Scale_Spin_Pkg::Gtk_New("Scale number for the tones to be copied into");
    number_row->pack_start(*Dialog_Base::New_Label_For("To scale n_r:", Scale_Spin_Pkg::Get_Spin_Button(*w.Scale_Spin)), false,
                           false, 0);
    number_row->pack_start(*w.Scale_Spin, false, false, 0);
    input_row->pack_start(*number_row, false, false, 12);
    w.Get_Scale_Button = Picture_Button("_Get Scale", "ins-copy.png", "Get values and description from the given scale");
    input_row->pack_end(*w.Get_Scale_Button, false, false, 0);

    // The record may have no OK button. Where there is one, it must be able to become the default
    // before grab_default has an effect.
    if (w.Ok_Button != nullptr) {
        Orvel_Tooltips::Set_Tooltip(*w.Ok_Button, "Copy the tones and description to the given scale and close dialog");
        w.Ok_Button->set_can_default(true);
        w.Ok_Button->grab_default();
    }
    if (w.Apply_Button != nullptr) Orvel_Tooltips::Set_Tooltip(*w.Apply_Button, "Copy the tones and description to the given scale");
}

// Must run after Build, since it dereferences the widgets unchecked except for Compare_Button.
// Most handlers look the window up through The_Dialog when they run instead of capturing the
// record.
void Connect(Input_Dialog_Record& w) {
    using namespace Callbacks;
    // Only URI lists are accepted. The 2 is the target's info number, which the handler below does
    // not look at.
    const std::vector<Gtk::TargetEntry> targets = {Gtk::TargetEntry("text/uri-list", Gtk::TargetFlags(0), 2)};
    // The text view is a drop target in its own right, so a drop on it does not reach the window;
    // both get the same handler.
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{&w, w.Text_View}) {
        widget->drag_dest_set(targets, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_DEFAULT | Gdk::ACTION_COPY | Gdk::ACTION_MOVE |
                                                                   Gdk::ACTION_LINK | Gdk::ACTION_PRIVATE | Gdk::ACTION_ASK);
        // Before the text view's own handler, which would insert the addresses as text.
        widget->signal_drag_data_received().connect(
            Callback_Support::Guarded([widget](const Glib::RefPtr<Gdk::DragContext>& context, int, int,
                                               const Gtk::SelectionData& data, guint, guint time) {
                g_signal_stop_emission_by_name(widget->gobj(), "drag-data-received");
                // The tests run left to right: the window still exists, the data consists of 8-bit
                // units and is not empty, and only then is the list searched for a file. A list
                // without a usable file gives false.
                const bool loaded = The_Dialog() && data.get_format() == 8 && data.get_length() > 0 &&
                                    Drop_Uri_List(data.get_data_as_string());
                // The second argument is false even for a move, so the source is not asked to
                // delete the file that was dropped.
                context->drag_finish(loaded, false, time);
            }),
            false);
    }
    // Setting the text from code also emits this signal, so Clear, the text tools and loading need
    // not update the count themselves.
    w.Text_Buffer->signal_changed().connect(The_Dialog().While_Open([] { Show_Line_Count(); }));
    if (w.Compare_Button != nullptr) On_Click(*w.Compare_Button, On_Compare);
    On_Click(*w.Open_Button, On_Open);
    On_Click(*w.Save_Button, On_Save);
    On_Click(*w.Clear_Button, [] {
        The_Dialog()->Text_Buffer->set_text("");
        The_Dialog()->Text_View->grab_focus();
    });
    // Inserts at the cursor and keeps the existing text, unlike Compare, which fills only an empty
    // area.
    On_Click(*w.Paste_Button, [] {
        Input_Dialog_Record& d = *The_Dialog();
        d.Text_Buffer->insert_at_cursor(Callback_Support::Get_Clipboard_Text());
        d.Text_View->grab_focus();
    });
    // Switching the check on makes the next reading take one value from each line, so what follows
    // the value now in front is ignored.
    On_Click(*w.Delete_Column_Button, [] {
        Replace_Text(Delete_First_Column(Text_Of_Area()));
        The_Dialog()->Single_Value_Check->set_active(true);
    });
    On_Click(*w.Filter_Button, [] { Replace_Text(Filter_Text(Text_Of_Area())); });
    On_Click(*w.Remove_Hyphens_Button, [] { Replace_Text(Remove_Hyphens(Text_Of_Area())); });
    // A radio button emits toggled when it is released as well as when it is chosen. Going from
    // Intervals to Pitches therefore refreshes the window through the Intervals button, and
    // Pitches needs no handler of its own.
    for (Gtk::RadioButton* radio : {w.Intervals_Radio, w.Note_Names_Radio})
        radio->signal_toggled().connect(The_Dialog().While_Open([radio] {
            Set_Representation();
            if (radio->get_active() && The_Dialog()) The_Dialog()->Notation_Entry->grab_focus();
        }));
    w.ET_Offsets_Radio->signal_toggled().connect(The_Dialog().While_Open([] { Set_Representation(); }));
    // Runs for each edit of the code, so OK, Apply and Get Scale follow while the user is still
    // typing and become insensitive as long as the code names no system.
    w.Notation_Entry->signal_changed().connect(The_Dialog().While_Open([] { Update(); }));
    // The window may be closed while the selector is open, so it is looked up again before the
    // code is written. Nothing changes when the selector returns no code; otherwise set_text leads
    // to Update through the entry's changed signal.
    On_Click(*w.Notation_Selector_Button, [] {
        const std::optional<Pitch_Notations::Notation_Code> code =
            Callback_Support::Select_Notation_System(false, The_Dialog().get());
        if (code && The_Dialog()) The_Dialog()->Notation_Entry->set_text(std::string(Pitch_Notations::Code_Text(*code)));
    });
    // Title, size label and button sensitivity depend on the scale number, so Update runs on each
    // change of it.
    Scale_Spin_Pkg::Get_Adjustment(*w.Scale_Spin)->signal_value_changed().connect(The_Dialog().While_Open([] { Update(); }));
    On_Click(*w.Get_Scale_Button, Get_Scale);
}

}  // namespace

Input_Dialog_Record* Input_Dialog() { return The_Dialog().get(); }

void Show_Dialog(int32_t scale_number, bool get_values) {
    // Open returns true when the window has just been created; only then is the content built.
    // Running Build again on an open window would add a second set of widgets.
    if (The_Dialog().Open({.title = "Input Current Scale",
                           .help_subject = "INPUT",
                           .geometry = Dialog_Base::Geometry::Size,
                           .size_key = "Input_Dialog_Size",
                           .default_width = -1,
                           .default_height = 650,
                           .apply_checked = Callbacks::Apply_Text,
                           .on_remove = On_Remove})) {
        Input_Dialog_Record& w = *The_Dialog();
        w.set_resizable(true);
        Build(w);
        Connect(w);
        // Done before Show so that the window first appears with the right frame label and
        // sensitivities, including those for a remembered ET offsets or note names choice.
        Callbacks::Set_Representation();
        w.Show();
    }
    // From here on the steps are the same for a new and for an already open window.
    Input_Dialog_Record& w = *The_Dialog();
    Scale_Spin_Pkg::Set_Scale_Number(*w.Scale_Spin, scale_number);
    // Called explicitly because setting the spin button to the number it already has emits no
    // value change.
    Callbacks::Update();
    // The radio buttons are set first, because Get_Scale reads them to decide how the values are
    // written. Get_Scale also handles pending events, so the window is tested again before it
    // takes the focus.
    if (get_values) {
        w.Cents_Radio->set_active(true);
        w.Pitches_Radio->set_active(true);
        Callbacks::Get_Scale();
        if (The_Dialog()) The_Dialog()->Text_View->grab_focus();
    }
}

// Window arguments arrive as text. "3" gives scale 3; a text that does not start with a number, or
// a number beyond int, makes stoi throw and gives 0, the current scale, as does a missing
// argument. Only the exact word "true" loads the values.
void Show_Dialog_With(const Window_Registry::Arguments& arguments) {
    int32_t number = 0;
    if (!arguments.empty()) {
        try {
            number = std::stoi(arguments[0]);
        } catch (const std::exception&) {
            number = 0;
        }
    }
    Show_Dialog(number, arguments.size() >= 2 && arguments[1] == "true");
}

// Must have run before the window or its refresh can be reached by their registered names.
void Install() {
    The_Dialog().Install("Input_Dialog_Pkg", Show_Dialog_With);
    The_Dialog().Register_Update("Input_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Input_Dialog_Pkg
