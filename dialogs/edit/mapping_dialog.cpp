/*
 * Runs the window in which the keyboard mapping of the current scale is edited: one row of widgets
 * per mapped key, plus a locked row that shows the formal octave. Show_Dialog builds the widgets,
 * fills them from the current map through Callbacks::Update and only then connects the field
 * handlers. After that a change of size rebuilds rows, and a change of key, frequency or degree
 * refreshes labels and tooltips. Nothing reaches the map until Callbacks::Apply has checked the
 * fields and had its questions confirmed. Table_Size, Shown_Last_Row and Filled_Rows tie the steps
 * together and must agree with the rows that exist.
 */
#include "dialogs/edit/mapping_dialog.hpp"

#include <gtkmm/arrow.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/viewport.h>

#include <filesystem>

#include "analysis/pitch_functions_texts.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/mapping_dialog_fields.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/safe_file.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/midi.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Mapping_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

// Converts to false, and gives nullptr from get(), when there is no window. Functions that can be
// called from outside or after a nested window test this first; the helpers that dereference it
// directly count on their callers having done so.
Dialog_Base::Instance<Mapping_Dialog_Record> The_Dialog;

// Used both for loading and for saving the frequency history, so the two must keep sharing this
// one constant or the saved entries are not found again.
constexpr std::string_view History_Prefix = "Mapping_Dialog_Freq_";

// Spin buttons hold doubles; rounding instead of truncating keeps a value such as 59.9999 from
// becoming key 59.
int Value_Of(Gtk::SpinButton& spin) { return Long_Float_Utilities::Round(spin.get_value()); }

// Keys outside 0 .. 127 give an empty name, so callers may pass a computed key without testing it
// first.
std::string Key_Name(int key) { return key >= 0 && key <= 127 ? Midi::Key_Name(static_cast<Midi::Key>(key)) : std::string(); }

// Row 0 shows this text at size 0. It also sets the width of the entries and is compared in
// Update_Entry_Tooltip to recognise a linear mapping, so writing and comparing must both go
// through this function.
std::string Linear_Text() { return Translate("(linear mapping)"); }

// A row that is out of range or has no entry widget reads as empty text, the same as an unmapped
// key.
std::string Entry_Text(int row) {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr || row < 0 || row > 127 || w->Degree_Entries[static_cast<std::size_t>(row)] == nullptr) return {};
    return w->Degree_Entries[static_cast<std::size_t>(row)]->get_text().raw();
}

// A row without a widget is skipped. Setting a different text fires the entry's change handler, so
// the tooltip of the row follows by itself.
void Set_Entry_Text(int row, const std::string& text) {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr || row < 0 || row > 127 || w->Degree_Entries[static_cast<std::size_t>(row)] == nullptr) return;
    w->Degree_Entries[static_cast<std::size_t>(row)]->set_text(text);
}

// The window's fields as texts.
Mapping_Fields Read_Fields() {
    // Needs an open dialog; both callers test for it before.
    Mapping_Dialog_Record& w = *The_Dialog;
    Mapping_Fields fields;
    // The size is taken as a number because it decides how many rows are read; the keys and the
    // octave degree go along as typed text, for the later check or the file writer to interpret.
    fields.size = Value_Of(*w.Size_Spin);
    fields.first_key = w.First_Key_Spin->get_text().raw();
    fields.last_key = w.Last_Key_Spin->get_text().raw();
    fields.middle_key = w.Middle_Key_Spin->get_text().raw();
    fields.reference_key = w.Reference_Key_Spin->get_text().raw();
    fields.frequency = Callback_Support::To_Program_Text(w.Frequency_Entry->get_text().raw());
    fields.octave_degree = w.Octave_Degree_Spin->get_text().raw();
    // Only the mapped rows are collected. At size 12 these are rows 0 .. 11, and row 12, which
    // merely displays the formal octave, stays out.
    for (int i = 0; i < fields.size && i < 128; ++i) fields.degrees.push_back(Callback_Support::To_Program_Text(Entry_Text(i)));
    return fields;
}

// The rows' texts 0 .. Table_Size - 1 written back after a fill or a shift, then the octave field.
void Write_Rows(const std::vector<std::string>& rows, std::optional<int32_t> octave) {
    // Each text that changes runs its row's handler, and a change in row 0 recomputes the octave
    // row as well.
    for (std::size_t i = 0; i < rows.size(); ++i) Set_Entry_Text(static_cast<int>(i), rows[i]);
    // Without a value the octave field keeps what it has, which is what Shift relies on. The
    // dialog is tested once more because the row handlers have run in between.
    if (octave && The_Dialog) The_Dialog->Octave_Degree_Spin->set_value(*octave);
}

// The texts of the mapped rows without the formal octave row, so that a shift changes only real
// entries.
std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < Callbacks::Table_Size && i < 128; ++i) rows.push_back(Entry_Text(i));
    return rows;
}

// The row on which the reference key falls, counted from the middle key: 69 with middle key 60
// gives row 9. The result is negative when the reference key lies below the middle key and can
// also lie past the last row, so users must compare it with the rows shown.
int Reference_Row() {
    Mapping_Dialog_Record& w = *The_Dialog;
    return Value_Of(*w.Reference_Key_Spin) - Value_Of(*w.Middle_Key_Spin);
}

// The row just after the mapped ones. At size 128 the keys take up all rows and there is no such
// row; at size 0 it is row 0.
bool Is_Octave_Row(int row) { return row == Callbacks::Table_Size && Callbacks::Table_Size <= 127; }

// Works back from the reference key to the frequency of degree 0, from which Plain_Tooltip derives
// the frequency of every row. The degree text is that of the reference row.
void Compute_Degree_Zero_Frequency(const std::string& degree_text) {
    Mapping_Dialog_Record& w = *The_Dialog;
    double frequency = 0.0;
    try {
        frequency = Scale_Math::Float_Value(Callback_Support::To_Program_Text(w.Frequency_Entry->get_text().raw()));
    } catch (const std::exception&) {
        // A frequency that cannot be read, for instance while it is being typed, leaves the last
        // good Degree_Zero_Frequency in force.
        return;
    }
    std::optional<int32_t> degree = Integer_Value(degree_text);
    // The widget name selects the style: the label gets the name red_text while the reference key
    // has no integer degree, and an empty name again once it has one.
    if (w.Reference_Label != nullptr) w.Reference_Label->set_name(degree ? "" : "red_text");
    // An unmapped reference key is treated as if the mapping were linear: reference key 69 with
    // middle key 60 then counts as degree 9.
    const int32_t d = degree.value_or(Reference_Row());
    try {
        // With 440 Hz on a degree whose ratio is 5/3, degree 0 comes to 440 / (5/3) = 264 Hz. A
        // ratio that is not positive, or an exception from the scale, keeps the former value and
        // avoids a division by zero.
        const double ratio = Scale_Bounded::Linear_Of(Scale_Desktop::Current_Scale(), d);
        if (ratio > 0.0) Callbacks::Degree_Zero_Frequency = frequency / ratio;
    } catch (const std::exception&) {
    }
}

// Steps 3 and 4 of a row's tooltip: the formal-octave row's, or what the degree plays.
void Plain_Tooltip(int row) {
    // Reads Degree_Zero_Frequency without computing it, so a change of reference has to go through
    // Compute_Degree_Zero_Frequency first.
    Mapping_Dialog_Record& w = *The_Dialog;
    Gtk::Entry* entry = w.Degree_Entries[static_cast<std::size_t>(row)];
    if (entry == nullptr) return;
    const std::string text = entry->get_text().raw();
    // Tested before the degree is parsed, as the text of this row is derived and does not stand
    // for a mapped key.
    if (Is_Octave_Row(row)) {
        Orvel_Tooltips::Set_Tooltip(*entry, Translate("The formal octave degree determines this value") + text);
        return;
    }
    const std::optional<int32_t> degree = Integer_Value(Callback_Support::To_Program_Text(text));
    // Any text that is not an integer gets this tooltip, so a mistyped degree looks like an
    // unmapped one here; it is Apply that reports it.
    if (!degree) {
        Orvel_Tooltips::Set_Tooltip(*entry, "'x' or empty = unmapped");
        return;
    }
    try {
        const Pitches::Pitch pitch = Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), *degree);
        // With degree 0 at 264 Hz, a degree of ratio 3/2 shows 396 Hz.
        const double hertz = Pitches::Ratio_Of(pitch) * Callbacks::Degree_Zero_Frequency;
        const std::string tip = std::to_string(*degree) + ":" + Pitches::Image(pitch, true, 3) + " " +
                                Scale_Desktop::Note_Name_Of_Degree(*degree) + " (" + Pitch_Functions::Twelve_Tone_Image(pitch) +
                                ") =>" + Scale_Math::Float_Image(hertz, 6) + " (" + Midi::Frequency_Name(hertz) + ")";
        entry->set_tooltip_text(Scale_Win_Interface::To_Display_Text(tip));
    } catch (const std::exception&) {
        // When the pitch or one of its images cannot be made, the tooltip falls back to the bare
        // degree number.
        entry->set_tooltip_text(std::to_string(*degree));
    }
}

// Runs at each change of a row's text. An ordinary row affects only its own tooltip, while the
// reference row moves the frequencies of all the others.
void Update_Entry_Tooltip(int row) {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr || row < 0 || row > 127 || w->Degree_Entries[static_cast<std::size_t>(row)] == nullptr) return;
    const std::string text = Entry_Text(row);
    // Must come before the reference test: at size 0 the row holds no degree, and parsing it would
    // mark the reference as unmapped.
    if (text == Linear_Text()) {
        Orvel_Tooltips::Set_Tooltip(*w->Degree_Entries[static_cast<std::size_t>(row)],
                                    "Consecutive keys map to consecutive degrees for all scale sizes");
        return;
    }
    const int reference_row = Reference_Row();
    // The row must also be among those shown, since the reference key may lie past the end of the
    // table.
    if (w->Reference_Label != nullptr && row == reference_row && row <= Callbacks::Shown_Last_Row) {
        Compute_Degree_Zero_Frequency(Callback_Support::To_Program_Text(text));
        // The other rows were computed from the old frequency of degree 0, so they are redone;
        // this row itself follows after the block.
        for (int r = 0; r <= Callbacks::Shown_Last_Row; ++r)
            if (r != row) Plain_Tooltip(r);
    }
    Plain_Tooltip(row);
}

// Renames the keys beside the rows, puts the reference mark next to the right one and renews the
// tooltips. It must run after each change of the middle key, the reference key or the number of
// rows.
void Refresh_Key_Labels() {
    Mapping_Dialog_Record& w = *The_Dialog;
    const int middle = Value_Of(*w.Middle_Key_Spin);
    const int reference = Value_Of(*w.Reference_Key_Spin);
    w.Middle_Key_Name->set_text(Key_Name(middle));
    // Only the last row can have been hidden by an earlier call, because the range of the middle
    // key keeps the mapped rows within key 127. It is shown again here and the loop decides anew.
    if (Callbacks::Shown_Last_Row >= 0 && w.Degree_Entries[static_cast<std::size_t>(Callbacks::Shown_Last_Row)] != nullptr)
        w.Degree_Entries[static_cast<std::size_t>(Callbacks::Shown_Last_Row)]->show();
    // The mark is dropped and made afresh rather than moved, and it stays null when no shown row
    // carries the reference key. The pointer must be cleared, as other functions test it.
    if (w.Reference_Label != nullptr) {
        w.Mapping_Table->remove(*w.Reference_Label);
        delete w.Reference_Label;
        w.Reference_Label = nullptr;
    }
    for (int r = 0; r <= Callbacks::Shown_Last_Row; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const int key = middle + r;
        // Reached by the formal octave row: at size 12 with middle key 116, rows 0 .. 11 take keys
        // 116 .. 127 and row 12 would be key 128, which does not exist.
        if (key > 127) {
            w.Key_Labels[i]->set_text("");
            w.Degree_Entries[i]->hide();
            continue;
        }
        w.Key_Labels[i]->set_text(Key_Name(key));
        if (key == reference) {
            w.Reference_Label = new Gtk::Label("<= " + w.Frequency_Entry->get_text());
            w.Reference_Label->set_margin_start(6);
            w.Reference_Label->set_margin_end(6);
            w.Reference_Label->set_halign(Gtk::ALIGN_START);
            w.Mapping_Table->attach(*w.Reference_Label, 2, r, 1, 1);
            w.Reference_Label->show();
            // Done only after the label exists, because the computation also sets the label's
            // name. At size 0 there is no degree to read.
            if (Callbacks::Table_Size >= 1) Compute_Degree_Zero_Frequency(Callback_Support::To_Program_Text(Entry_Text(r)));
        }
    }
    // The last shown row is 0 only at size 0, where there are no degrees to shift.
    w.Shift_Box->set_sensitive(Callbacks::Shown_Last_Row >= 1);
    // Comes after the loop so that the tooltips use the new frequency of degree 0.
    for (int r = 0; r < Callbacks::Table_Size && r < 128; ++r) Plain_Tooltip(r);
}

// Recomputes the derived row from row 0 and the octave field. It is left alone at size 0, where
// row 0 holds the linear text, and at size 128, where no row is free for it.
void Refresh_Octave_Row() {
    if (!The_Dialog) return;
    // Runs even when there is no octave row to fill, so callers get labels, reference mark and
    // tooltips refreshed in either case.
    Refresh_Key_Labels();
    if (Callbacks::Table_Size >= 1 && Callbacks::Table_Size <= 127)
        Set_Entry_Text(Callbacks::Table_Size,
                       Octave_Row_Text(Callback_Support::To_Program_Text(Entry_Text(0)), Value_Of(*The_Dialog->Octave_Degree_Spin)));
}

// The Enter key walks down the mapped rows and ends on OK. The test against Table_Size keeps the
// focus off the locked octave row: at size 12, row 11 leads to the button.
void Focus_Next_Entry(int row) {
    Mapping_Dialog_Record& w = *The_Dialog;
    if (row + 1 < Callbacks::Table_Size && row + 1 <= 127 && w.Degree_Entries[static_cast<std::size_t>(row + 1)] != nullptr)
        w.Degree_Entries[static_cast<std::size_t>(row + 1)]->grab_focus();
    else
        w.Ok_Button->grab_focus();
}

// Makes the label and entry of a row that must not exist yet. Neither widget is managed, so each
// has to be deleted by Remove_Row or On_Remove.
void Make_Row(int r) {
    Mapping_Dialog_Record& w = *The_Dialog;
    const std::size_t i = static_cast<std::size_t>(r);
    auto* label = new Gtk::Label("");
    label->set_halign(Gtk::ALIGN_START);
    label->set_valign(Gtk::ALIGN_CENTER);
    label->set_margin_start(6);
    label->set_margin_end(6);
    label->set_hexpand(false);
    auto* entry = new Gtk::Entry();
    // Counted in characters through Glib::ustring, since a translated text can have more bytes
    // than characters.
    entry->set_width_chars(static_cast<int>(Glib::ustring(Linear_Text()).size()));
    entry->set_max_length(40);
    entry->set_hexpand(true);
    // The handlers keep the row number by value. That stays right because rows are added and
    // removed only at the end, so an entry never changes its row.
    entry->signal_changed().connect(The_Dialog.While_Open([r] { Update_Entry_Tooltip(r); }));
    entry->signal_activate().connect(The_Dialog.While_Open([r] { Focus_Next_Entry(r); }));
    w.Mapping_Table->attach(*label, 0, r, 1, 1);
    w.Mapping_Table->attach(*entry, 1, r, 1, 1);
    w.Key_Labels[i] = label;
    w.Degree_Entries[i] = entry;
}

// Takes a row out of the grid and deletes its widgets. The pointers are set to null because the
// text and tooltip functions use that to see that a row is gone.
void Remove_Row(int r) {
    Mapping_Dialog_Record& w = *The_Dialog;
    const std::size_t i = static_cast<std::size_t>(r);
    // The reference mark may sit in the third column of this row; it goes along, so that it does
    // not stay behind beside a row that no longer exists.
    if (w.Reference_Label != nullptr && w.Mapping_Table->get_child_at(2, r) == w.Reference_Label) {
        w.Mapping_Table->remove(*w.Reference_Label);
        delete w.Reference_Label;
        w.Reference_Label = nullptr;
    }
    if (w.Key_Labels[i] != nullptr) {
        w.Mapping_Table->remove(*w.Key_Labels[i]);
        delete w.Key_Labels[i];
        w.Key_Labels[i] = nullptr;
    }
    if (w.Degree_Entries[i] != nullptr) {
        w.Mapping_Table->remove(*w.Degree_Entries[i]);
        delete w.Degree_Entries[i];
        w.Degree_Entries[i] = nullptr;
    }
}

// A locked row can neither be typed in nor take the focus. It is used for the formal octave row,
// whose text is overwritten at each refresh, and undone when that row becomes a mapped key.
void Set_Editable_Row(int r, bool editable) {
    Gtk::Entry* entry = The_Dialog->Degree_Entries[static_cast<std::size_t>(r)];
    if (entry == nullptr) return;
    entry->set_editable(editable);
    entry->set_can_focus(editable);
    entry->set_sensitive(editable);
}

// Hands the sign and the formal octave degree to Shift_Degrees, which changes the texts in place.
// The octave field itself stays as it is.
void Shift(int sign) {
    std::vector<std::string> rows = Rows();
    Shift_Degrees(rows, sign, Value_Of(*The_Dialog->Octave_Degree_Spin));
    Write_Rows(rows, std::nullopt);
}

// The first key must be set before the last, because its handler makes it the lower limit of the
// last key. Going from a first key of 100 to 36 .. 96 in the other order would hold the last key
// at 100.
void Set_Range(int first, int last) {
    The_Dialog->First_Key_Spin->set_value(first);
    The_Dialog->Last_Key_Spin->set_value(last);
}

// The question boxes of Apply: True for OK.
bool Confirmed(std::string_view message, std::string_view help) {
    // Any answer other than OK counts as a refusal, and Apply then stops before storing anything.
    return Message_Box::Show({Message_Box::Kind::Warning, Translate(message), "", Message_Box::OK | Message_Box::Cancel | Message_Box::Help,
                              Message_Box::OK, Translate(help), The_Dialog.get()}) == Message_Box::OK;
}

// The command works on the stored mapping, so it is submitted only when Apply has really stored
// the fields.
void Submit_After_Apply(std::string_view line) {
    if (Callbacks::Apply()) Callback_Support::Execute_Command(line);
}

// The height is stored; the rows (the window's own, not managed) go with it.
void On_Remove() {
    if (!The_Dialog) return;
    Mapping_Dialog_Record& w = *The_Dialog;
    // Read while the window still has its size; Show_Dialog takes it as the default height at the
    // next opening.
    Orvel_Ini::Set_Integer("Mapping_Dialog_Size", w.get_allocated_height());
    // The mark is deleted before the rows. It may be null when no shown row carried the reference
    // key, which delete permits.
    delete w.Reference_Label;
    w.Reference_Label = nullptr;
    for (Gtk::Label*& label : w.Key_Labels) {
        delete label;
        label = nullptr;
    }
    for (Gtk::Entry*& entry : w.Degree_Entries) {
        delete entry;
        entry = nullptr;
    }
}

Gtk::Button* Plain_Button(std::string_view label, std::string_view tooltip) {
    auto* button = Gtk::manage(new Gtk::Button(std::string(label)));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

Gtk::Button* Octave_Button(bool up, std::string_view tooltip) {
    auto* button = Gtk::manage(new Gtk::Button());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box->pack_start(*Gtk::manage(new Gtk::Label("12")), Gtk::PACK_SHRINK, 0);
    box->pack_start(*Gtk::manage(new Gtk::Arrow(up ? Gtk::ARROW_UP : Gtk::ARROW_DOWN, Gtk::SHADOW_IN)), Gtk::PACK_SHRINK, 2);
    button->add(*box);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

Gtk::Button* Image_Button(std::string_view image, std::string_view tooltip) {
    auto* button = Gtk::manage(new Gtk::Button());
    button->set_image(*Globals::Image_From_File(image));
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

}  // namespace

// Gives nullptr while the dialog is not open, so callers have to test the result.
Mapping_Dialog_Record* Mapping_Dialog() { return The_Dialog.get(); }

// One list for the whole run: it outlives the window, and the combo box of each new dialog is
// built from it.
Hist_Combo_Pkg::History& Frequency_History() {
    static Hist_Combo_Pkg::History history;
    return history;
}

// Called at every opening on the same list, hence the test that keeps the standard pitch from
// being added again. The configured pitch goes in before the values of the list file and the saved
// history.
void Fill_Frequency_History() {
    Hist_Combo_Pkg::History& list = Frequency_History();
    const std::string standard = Orvel_Ini::Get_String("Standard_Pitch", "");
    if (!standard.empty() && !Hist_Combo_Pkg::Contains(list, standard)) list.push_back(standard);
    Callback_Support::Load_List_File(list, "mapfreq.par", "440.000000");
    Hist_Combo_Pkg::Load_History(list, History_Prefix);
}

namespace Callbacks {

// Brings the table to the given size, keeping the texts already in the rows that stay. Sizes
// outside 0 .. 128 are clamped. A size n below 128 needs n + 1 rows, the extra one for the formal
// octave; 128 uses rows 0 .. 127 and has none.
void Set_Row_Count(int size) {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr) return;
    const int n = std::clamp(size, 0, 128);
    const int last = std::min(n, 127);
    // Surplus rows go from the end. Row 0 is never among them, as the last row is at least 0, so
    // the extra handler that Show_Dialog connects to it lasts as long as the window.
    for (int r = Shown_Last_Row; r > last; --r) Remove_Row(r);
    // With Shown_Last_Row at -1 in a fresh window this starts at row 0; otherwise only the missing
    // rows are made.
    for (int r = std::max(Shown_Last_Row + 1, 0); r <= last; ++r) Make_Row(r);
    // When the table grows, the former octave row becomes a mapped key and must be unlocked. Going
    // from 12 to 15, that is row 12.
    if (Shown_Last_Row >= 0 && Shown_Last_Row < n) Set_Editable_Row(Shown_Last_Row, true);
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    // Rows below Filled_Rows hold texts the user may have edited and are not touched. Going from
    // 12 to 15 fills rows 12 .. 15 from the current map, which also replaces the old octave text
    // in row 12; rows past the size of the map become empty.
    for (int r = std::max(Filled_Rows, 0); r <= last; ++r) {
        std::string text;
        if (r < Note_Map::Size(map)) {
            const int32_t entry = Note_Map::Get_Entry(map, r);
            if (entry != Note_Map::Unmapped) text = std::to_string(entry);
        }
        Set_Entry_Text(r, text);
    }
    // Set before the range of the middle key is changed, since that can move the key and so run
    // Refresh_Key_Labels, which reads Table_Size.
    Table_Size = n;
    Filled_Rows = n;
    w->Octave_Degree_Spin->set_sensitive(n >= 1);
    w->Fill_Box->set_sensitive(n >= 1);
    // Keeps the last mapped key within MIDI: at size 12 the middle key may go up to 116, and 116 +
    // 11 = 127.
    w->Middle_Key_Spin->set_range(0, n >= 1 ? 128 - n : 127);
    if (n >= 1 && Value_Of(*w->Middle_Key_Spin) > 128 - n) w->Middle_Key_Spin->set_value(128 - n);
    if (n == 128) {
        Shown_Last_Row = 127;
    } else {
        // The row after the mapped ones is the octave row and is locked. At size 0 that is row 0,
        // which gets the linear text instead.
        Shown_Last_Row = n;
        Set_Editable_Row(n, false);
        if (n == 0) {
            w->Octave_Degree_Spin->set_value(0);
            Set_Entry_Text(0, Linear_Text());
        }
    }
    // Makes new rows visible but also uncovers an octave row past key 127, so the refresh that
    // hides it again has to follow.
    w->Mapping_Table->show_all();
    Refresh_Octave_Row();
    w->Mapping_Frame->queue_resize();
}

// Loads the current map into the fields and replaces whatever was typed but not applied.
// Show_Dialog calls it for the first filling and Install registers it for later updates.
void Update() {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr) return;
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    // With no row counted as filled, Set_Row_Count rereads all the texts from the map instead of
    // keeping the edited ones.
    Filled_Rows = 0;
    Set_Row_Count(Note_Map::Size(map));
    w->First_Key_Name->set_text(Key_Name(Note_Map::First_Key(map)));
    w->Last_Key_Name->set_text(Key_Name(Note_Map::Last_Key(map)));
    // In an open dialog this can run Set_Row_Count a second time with the same size. The mapped
    // rows then already count as filled and keep their texts.
    w->Size_Spin->set_value(Note_Map::Size(map));
    w->First_Key_Spin->set_value(Note_Map::First_Key(map));
    // Follows the first key, which sets the lower limit for this field.
    w->Last_Key_Spin->set_value(Note_Map::Last_Key(map));
    w->Frequency_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(Note_Map::Reference_Frequency(map), 6)));
    Hist_Combo_Pkg::Remember_Entry(*w->Frequency_Combo, Frequency_History());
    w->Reference_Key_Name->set_text(Key_Name(Note_Map::Reference_Key(map)));
    w->Reference_Key_Spin->set_value(Note_Map::Reference_Key(map));
    w->Middle_Key_Name->set_text(Key_Name(Note_Map::Middle_Key(map)));
    // Set after the first key, whose handler may have pushed the middle key up, so the value of
    // the map comes last.
    w->Middle_Key_Spin->set_value(Note_Map::Middle_Key(map));
    w->Octave_Degree_Spin->set_value(Note_Map::Octave_Degree(map));
    // Called explicitly because during the first filling the handlers of the octave and key fields
    // are not yet connected.
    Refresh_Octave_Row();
    w->show_all();
    // The labels come after show_all, which would otherwise leave a row past key 127 visible.
    Refresh_Key_Labels();
}

// For a change of scale: the degrees stay as typed while the pitches behind them differ. When the
// loop reaches the reference row, that call recomputes degree 0 and redoes the others, so rows
// handled earlier end up right too.
void Refresh_Tooltips() {
    if (!The_Dialog) return;
    for (int r = 0; r < Table_Size && r < 128; ++r) Update_Entry_Tooltip(r);
}

// Returns true only when the fields have been stored. On false the map is unchanged, and callers
// neither close the dialog nor submit their command.
bool Apply() {
    Mapping_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr) return false;
    const Mapping_Fields fields = Read_Fields();
    // A reference to the current mapping itself, not a copy; it is only read until Store writes to
    // it.
    Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    const Apply_Check check = Check_Apply(fields, map.Max_Size(), w->Octave_Degree_Spin->get_value(), w->First_Key_Spin->get_value(),
                                          w->Last_Key_Spin->get_value(), w->Middle_Key_Spin->get_value(),
                                          w->Reference_Key_Spin->get_value());
    // Each failed check shows its message, puts the focus on the field concerned and leaves before
    // anything is stored.
    switch (check.outcome) {
        case Apply_Check::Too_Large:
            Message_Box::Show_Error(Translate("Mapping size too large: ") + std::to_string(check.size),
                                    Translate("The largest mapping size is set in orvel.ini: Max_Map_Size = ") +
                                        std::to_string(map.Max_Size()),
                                    "", w);
            w->Size_Spin->grab_focus();
            return false;
        case Apply_Check::Illegal_Degree:
            Message_Box::Show_Error(Translate("Illegal scale degree value: ") + Scale_Win_Interface::To_Display_Text(check.text),
                                    Translate("It may be either empty or \"x\" for an unmapped key, or an integer number"), "", w);
            if (Gtk::Entry* entry = w->Degree_Entries[static_cast<std::size_t>(check.row)]) entry->grab_focus();
            return false;
        case Apply_Check::Illegal_Frequency:
            Message_Box::Show_Error(Translate("Illegal frequency value: ") + Scale_Win_Interface::To_Display_Text(check.text),
                                    Translate("Enter a positive floating point number"), "", w);
            w->Frequency_Entry->grab_focus();
            return false;
        case Apply_Check::Ready:
            break;
    }
    // The two questions are asked one after the other, and a refusal of either ends the call with
    // the map untouched.
    if (check.none_mapped &&
        !Confirmed("Not any key has been mapped, so the mapping will be useless, are you sure?",
                   "If you want a linear mapping, make the size equal to 0 or fill in a mapping of 0, 1, 2 ..."))
        return false;
    if (check.reference_unmapped &&
        !Confirmed("Reference key is not mapped, another scale pitch will be used as reference, are you sure?",
                   "Do not leave the key unmapped that is designated for the reference frequency"))
        return false;
    // The only place in this dialog that writes to the map; the change flag, the history and the
    // notification follow once the new mapping is in.
    Store(check, map);
    Globals::Mapping_Changed = true;
    // The frequency list is saved only here, so frequencies from a refused or cancelled edit do
    // not reach the stored history through this dialog.
    Hist_Combo_Pkg::Save_History(Frequency_History(), History_Prefix);
    ::Globals::Apply_Mapping_Change();
    return true;
}

// Writes the fields as they stand in the window, whether or not they have been applied, and leaves
// the current mapping alone.
void Write_Mapping_File(const std::string& name, std::string_view description) {
    if (!The_Dialog) return;
    try {
        // The qualified name picks the writer of the enclosing namespace, not this function of the
        // same name.
        Mapping_Dialog_Pkg::Write_Mapping_File(name, Read_Fields(), description);
    } catch (const Safe_File::Write_Error&) {
        Callback_Support::Write_Error_Box(name);
    } catch (const Orvel_Error&) {
        const std::filesystem::path folder = std::filesystem::path(name).parent_path();
        // A name without a folder part, or one whose folder exists, is reported as a write error;
        // a folder that does not exist makes it an error in the name.
        if (folder.empty() || Os_Command::Is_Directory(folder.string())) {
            Callback_Support::Write_Error_Box(name);
        } else {
            Message_Box::Show({Message_Box::Kind::Error, Translate("Error in file name"), "", Message_Box::Cancel,
                               Message_Box::Cancel, "", The_Dialog.get()});
        }
    }
}

}  // namespace Callbacks

void Show_Dialog() {
    // When Open returns false there is no new window to fill, so nothing below may run.
    if (!The_Dialog.Open({.title = "Edit MIDI Keyboard Mapping",
                          .placement = Dialog_Base::Placement::Centre,
                          .buttons = Dialog_Base::Button_Row::None,
                          .default_button = Dialog_Base::Default_Button::None,
                          .on_remove = On_Remove}))
        return;
    Mapping_Dialog_Record& w = *The_Dialog;
    w.set_resizable(true);
    // 680 is used until a height has been stored; a stored 0 leaves the size to GTK.
    if (const int height = Orvel_Ini::Get_Integer("Mapping_Dialog_Size", 680); height != 0) w.set_default_size(600, height);
    Gtk::Box& content = w.Content();

    // The toolbar.
    Gtk::Toolbar* toolbar = Toolbar_Pkg::Gtk_New();
    content.pack_start(*toolbar, Gtk::PACK_SHRINK, 0);
    w.Open_Button = Toolbar_Pkg::Append_Stock_Button(*toolbar, "gtk-open", "", "Load mapping from a keyboard mapping file");
    w.Save_Button = Toolbar_Pkg::Append_Stock_Button(*toolbar, "gtk-save-as", "",
                                                     "Save this mapping to a keyboard mapping file (overwrite if existing)");
    Toolbar_Pkg::Append_Separator(*toolbar);
    w.Adjust_Button = Toolbar_Pkg::Append_Button(
        *toolbar, "adjfreq.png", "Adjust",
        "Apply and adjust reference frequency to minimize deviation from 12-tET depending on scale. For tuning range challenged synths");
    w.Send_Button = Toolbar_Pkg::Append_Stock_Button(
        *toolbar, "gtk-convert", "Send", "Apply and send or export tuning dump of current scale to instrument with this mapping");
    w.View_Button = Toolbar_Pkg::Append_Button(*toolbar, "tablef24.png", "View",
                                               "Apply and show frequencies of dump with current scale and this mapping");
    Toolbar_Pkg::Append_Right_Icon(*toolbar, "mapedit48.png");

    // The parameters.
    auto* parameters = Gtk::manage(new Gtk::Frame(Translate("Parameters")));
    parameters->set_border_width(4);
    content.pack_start(*parameters, Gtk::PACK_SHRINK, 0);
    auto* table = Gtk::manage(new Gtk::Grid());
    parameters->add(*table);
    // Places a widget in the four-column parameter grid: caption, field, unit or key name, and
    // buttons. The third column gets side margins to set it off from the field.
    const auto cell = [table](Gtk::Widget& widget, int column, int row) {
        widget.set_hexpand(false);
        if (column == 2) {
            widget.set_margin_start(6);
            widget.set_margin_end(6);
        }
        table->attach(widget, column, row, 1, 1);
    };
    const auto label_for = [&cell](std::string_view text, Gtk::Widget& target, int row) {
        Gtk::Label* label = Dialog_Base::New_Label_For(text, target);
        cell(*label, 0, row);
        return label;
    };
    const auto buttons_box = [&cell](int row) {
        auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
        cell(*box, 3, row);
        return box;
    };

    // The same 0 .. 128 limits to which Set_Row_Count clamps.
    w.Size_Spin = Dialog_Base::New_Spin(0, 0, 128, 10, 0.7);
    Orvel_Tooltips::Set_Tooltip(*w.Size_Spin, "The mapping pattern repeats after this many keys, 0 = linear mapping for all scale sizes");
    label_for("_Size:", *w.Size_Spin, 0);
    cell(*w.Size_Spin, 1, 0);
    cell(*Globals::New_Label("keys"), 2, 0);
    w.Get_From_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*w.Get_From_Scale_Button,
                                "Get number of notes from the current scale to set the size for a nonlinear mapping. Unnecessary if "
                                "you don't set key mappings");
    buttons_box(0)->pack_start(*w.Get_From_Scale_Button, Gtk::PACK_SHRINK, 0);

    // A key's row: its caption, the spin button and the label of its name.
    const auto key_row = [&](std::string_view caption, std::string_view tooltip, int row, Gtk::Label*& name) {
        Gtk::SpinButton* spin = Dialog_Base::New_Spin(60, 0, 127, 10, 0.5);
        Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
        label_for(caption, *spin, row);
        cell(*spin, 1, row);
        name = Globals::New_Label("");
        Orvel_Tooltips::Set_Tooltip(*name, "Some manufacturers use the octave number one lower so Middle C is C3");
        cell(*name, 2, row);
        return spin;
    };
    w.Middle_Key_Spin =
        key_row("Key for _1/1 (60 = middle C):", "Central key where the first entry in the mapping goes to", 1, w.Middle_Key_Name);
    Gtk::Box* octaves = buttons_box(1);
    w.Octave_Down_Button = Octave_Button(false, "Set key one octave lower");
    w.Octave_Up_Button = Octave_Button(true, "Set key one octave higher");
    octaves->pack_start(*w.Octave_Down_Button, Gtk::PACK_SHRINK, 0);
    octaves->pack_start(*w.Octave_Up_Button, Gtk::PACK_SHRINK, 0);

    // The list must be filled before the combo box is made from it.
    Fill_Frequency_History();
    w.Frequency_Combo = Hist_Combo_Pkg::Gtk_New(Frequency_History());
    // Points at the entry inside the combo box, so it is valid only as long as the combo box is.
    w.Frequency_Entry = &w.Frequency_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*w.Frequency_Entry);
    Orvel_Tooltips::Set_Tooltip(*w.Frequency_Entry,
                                "The reference frequency is different from the Base Frequency. This frequency applies only to "
                                "MIDI: MIDI Relay, synth tuning dumps and MIDI file retuning. Default values in mapfreq.par");
    Gtk::Label* frequency_label = label_for("_Reference frequency:", *w.Frequency_Entry, 2);
    Orvel_Tooltips::Set_Tooltip(*frequency_label, "Master reference frequency, for example 440 Hertz, mapped to the key below");
    cell(*w.Frequency_Combo, 1, 2);
    cell(*Globals::New_Label("Hertz "), 2, 2);
    w.Base_Frequency_Button = Calc_Button_Pkg::Gtk_New("Get _Base Frequency", "fork16.png");
    buttons_box(2)->pack_start(*w.Base_Frequency_Button, Gtk::PACK_SHRINK, 0);

    w.Reference_Key_Spin =
        key_row("Refere_nce key:", "Key where the reference frequency goes to, for example A4 for 440 Hz", 3, w.Reference_Key_Name);
    w.Set_A4_Button = Calc_Button_Pkg::Gtk_New("Set 69 A4", "pitcha.png");
    Orvel_Tooltips::Set_Tooltip(*w.Set_A4_Button,
                                "Set reference key and frequency to 69 and 440.0 Hz or the value in orvel.ini: Standard_Pitch");
    buttons_box(3)->pack_start(*w.Set_A4_Button, Gtk::PACK_SHRINK, 0);

    w.Octave_Degree_Spin = Dialog_Base::New_Spin(0, -10000, 10000, 10, 0.6);
    Orvel_Tooltips::Set_Tooltip(*w.Octave_Degree_Spin,
                                "The interval at this degree specifies the interval between adjacent mapping patterns. Not relevant "
                                "if mapping is linear (size = 0)");
    // The caption is tied to the field, so its underlined letter moves the focus there.
    label_for("Formal octave _degree:", *w.Octave_Degree_Spin, 4);
    cell(*w.Octave_Degree_Spin, 1, 4);
    w.Shift_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Minus_Button = Image_Button("minus.png", "Decrease scale degrees in mapping with this amount. Use for multichannel mappings");
    w.Plus_Button = Image_Button("plus.png", "Increase scale degrees in mapping with this amount. Use for multichannel mappings");
    w.Shift_Box->pack_start(*w.Minus_Button, Gtk::PACK_SHRINK, 0);
    w.Shift_Box->pack_start(*w.Plus_Button, Gtk::PACK_SHRINK, 0);
    cell(*w.Shift_Box, 3, 4);

    w.First_Key_Spin = Dialog_Base::New_Spin(0, 0, 127, 10, 1.0);
    w.Last_Key_Spin = Dialog_Base::New_Spin(127, 0, 127, 10, 1.0);
    label_for("_MIDI key range:", *w.First_Key_Spin, 5);
    auto* range = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    range->pack_start(*w.First_Key_Spin, Gtk::PACK_SHRINK, 0);
    w.First_Key_Name = Globals::New_Label("");
    range->pack_start(*w.First_Key_Name, Gtk::PACK_SHRINK, 6);
    range->pack_start(*Globals::New_Label("through"), Gtk::PACK_EXPAND_WIDGET, 6);
    range->pack_end(*w.Last_Key_Spin, Gtk::PACK_SHRINK, 0);
    range->set_hexpand(true);
    // Attached directly and not through cell, which would switch off the horizontal expansion set
    // just before.
    table->attach(*range, 1, 5, 1, 1);
    w.Last_Key_Name = Globals::New_Label("");
    cell(*w.Last_Key_Name, 2, 5);
    Gtk::Box* ranges = buttons_box(5);
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> range_rows{{
        {"128", "Set to the full MIDI range 0 .. 127"},
        {" 88", "Set to the 88-key piano range 21 .. 108"},
        {" 61", "Set to the 5-octave range 36 .. 96"},
        {" 49", "Set to the 4-octave range 36 .. 84"},
    }};
    // The order of the table fixes the index of each button, and the handlers further down connect
    // their ranges by that index.
    for (std::size_t i = 0; i < range_rows.size(); ++i) {
        w.Range_Buttons[i] = Plain_Button(range_rows[i].first, range_rows[i].second);
        ranges->pack_start(*w.Range_Buttons[i], Gtk::PACK_SHRINK, 0);
    }

    // The rows and the fill buttons.
    w.Mapping_Frame = Gtk::manage(new Gtk::Frame(Translate("Mapping: Key => Scale degree")));
    w.Mapping_Frame->set_border_width(4);
    w.Mapping_Frame->set_shadow_type(Gtk::SHADOW_IN);
    content.pack_start(*w.Mapping_Frame, Gtk::PACK_EXPAND_WIDGET, 0);
    auto* panes = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Mapping_Frame->add(*panes);
    // Wraps a pane so that it scrolls vertically only. The key table can reach 128 rows and the
    // column of fill buttons may be taller than a small window.
    const auto scrolled = [](Gtk::Widget& child) {
        auto* area = Gtk::manage(new Gtk::ScrolledWindow());
        area->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
        auto* viewport = Gtk::manage(new Gtk::Viewport(area->get_hadjustment(), area->get_vadjustment()));
        viewport->set_shadow_type(Gtk::SHADOW_NONE);
        viewport->add(child);
        area->add(*viewport);
        return area;
    };
    // The grid is managed, but the labels and entries that Make_Row puts into it are not.
    w.Mapping_Table = Gtk::manage(new Gtk::Grid());
    panes->pack_start(*scrolled(*w.Mapping_Table), Gtk::PACK_EXPAND_WIDGET, 0);
    w.Fill_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4));
    w.Clear_Button = Globals::Stock_Button("gtk-clear");
    Orvel_Tooltips::Set_Tooltip(*w.Clear_Button, "Clear keyboard mapping, make it linear");
    w.Fill_Button = Calc_Button_Pkg::Gtk_New("_Fill", "fill1.png");
    Orvel_Tooltips::Set_Tooltip(*w.Fill_Button, "Fill successively with degrees 0, 1, 2 ...");
    w.Fill_Degrees_Button = Calc_Button_Pkg::Gtk_New("Fill _Degrees", "fill2.png");
    Orvel_Tooltips::Set_Tooltip(*w.Fill_Degrees_Button,
                                "Fill for size of current scale, skipping or doubling degrees when different from mapping size");
    w.Random_Fill_Button = Calc_Button_Pkg::Gtk_New("Rando_m Fill", "fill3.png");
    Orvel_Tooltips::Set_Tooltip(*w.Random_Fill_Button, "Fill randomly with degrees 0, 1, 2 ...");
    for (Gtk::Button* button : {w.Clear_Button, w.Fill_Button, w.Fill_Degrees_Button, w.Random_Fill_Button})
        w.Fill_Box->pack_start(*button, Gtk::PACK_SHRINK, 0);
    panes->pack_start(*scrolled(*w.Fill_Box), Gtk::PACK_SHRINK, 0);

    // OK, Apply, Cancel, Help.
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_SPREAD);
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    content.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    w.Ok_Button = Globals::Stock_Button("gtk-ok");
    // Must be set before grab_default below, since a widget has to be able to be the default
    // before it can become it.
    w.Ok_Button->set_can_default(true);
    w.Apply_Button = Globals::Stock_Button("gtk-apply");
    Orvel_Tooltips::Set_Tooltip(*w.Apply_Button, "Make this mapping the current mapping and show. Show with Ctrl+Alt+K");
    w.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    for (Gtk::Button* button : {w.Ok_Button, w.Apply_Button, w.Cancel_Button, Globals::New_Help_Button("Mappings")})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
    w.Ok_Button->grab_default();

    // The buttons' handlers.
    const auto on = [](auto& button, auto action) {
        // A number typed into a key, size or octave field is taken first (a new size rebuilds
        // the rows), as a click that moves the focus to the button would.
        button.signal_clicked().connect(The_Dialog.While_Open([action] {
            Dialog_Base::Take_Typed_Number(*The_Dialog);
            action();
        }));
    };
    // Apply may put up message boxes, so the dialog is tested again before it is closed; on a
    // failure it stays open with its fields.
    on(*w.Ok_Button, [] {
        if (Callbacks::Apply() && The_Dialog) The_Dialog.Close();
    });
    on(*w.Apply_Button, [] { Submit_After_Apply("show mapping"); });
    on(*w.Cancel_Button, [] { The_Dialog.Close(); });
    // Does not fill the fields here: the chosen file is loaded by the command, and cancelling the
    // chooser submits nothing.
    on(*w.Open_Button, [] {
        File_Chooser::Request request;
        request.kind = "kbm";
        request.parent = The_Dialog.get();
        if (const std::optional<std::string> name = File_Chooser::Select_File(request))
            Callback_Support::Execute_Command("load/map " + Scale_Desktop::Quoted_If_Needed(*name));
    });
    on(*w.Save_Button, [] {
        std::string description;
        File_Chooser::Request request;
        request.kind = "kbm";
        request.save = true;
        request.description = &description;
        request.parent = The_Dialog.get();
        const std::optional<std::string> name = File_Chooser::Select_File(request);
        // The chooser runs while the dialog may go away, so both the name and the window are
        // tested before the fields are read.
        if (name && The_Dialog) Callbacks::Write_Mapping_File(*name, description);
    });
    on(*w.Adjust_Button, [] { Submit_After_Apply("set adjustment"); });
    // The tuning is sent with the current mapping, so the fields have to be stored first.
    on(*w.Send_Button, [] {
        if (Callbacks::Apply()) Callback_Support::Send_Synth_Tuning(The_Dialog.get());
    });
    on(*w.View_Button, [] { Submit_After_Apply("send/frequency"); });
    on(*w.Get_From_Scale_Button, [] {
        if (Callback_Support::Check_Not_Empty("First open (File:Open) or create (File:New) a scale", true)) return;
        // Changing the size field is enough, as its handler rebuilds the rows.
        if (The_Dialog) The_Dialog->Size_Spin->set_value(Scale_Desktop::Current_Length());
    });
    on(*w.Set_A4_Button, [] {
        // The key and the frequency belong together, so both are set; the frequency comes from the
        // settings, or is 440 Hz when none is configured.
        The_Dialog->Reference_Key_Spin->set_value(69);
        The_Dialog->Frequency_Entry->set_text(Orvel_Ini::Get_String("Standard_Pitch", "440.000000"));
    });
    on(*w.Base_Frequency_Button, [] {
        The_Dialog->Frequency_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6)));
    });
    // The spin button keeps the result within its range, so from key 5 this goes to 0 rather than
    // to -7.
    on(*w.Octave_Down_Button, [] { The_Dialog->Middle_Key_Spin->set_value(The_Dialog->Middle_Key_Spin->get_value() - 12); });
    // The upper limit depends on the size: with 12 keys it is 116, so from key 108 this stops at
    // 116 instead of 120.
    on(*w.Octave_Up_Button, [] { The_Dialog->Middle_Key_Spin->set_value(The_Dialog->Middle_Key_Spin->get_value() + 12); });
    on(*w.Minus_Button, [] { Shift(-1); });
    on(*w.Plus_Button, [] { Shift(+1); });
    on(*w.Range_Buttons[0], [] { Set_Range(0, 127); });
    on(*w.Range_Buttons[1], [] { Set_Range(21, 108); });
    on(*w.Range_Buttons[2], [] { Set_Range(36, 96); });
    on(*w.Range_Buttons[3], [] { Set_Range(36, 84); });
    // A size of 0 is the linear mapping; the handler of the size field removes the rows and writes
    // the linear text.
    on(*w.Clear_Button, [] { The_Dialog->Size_Spin->set_value(0); });
    // The fill works on the mapped rows only, and the octave degree in its result, if there is
    // one, is written after them.
    on(*w.Fill_Button, [] {
        const Fill_Result fill = Fill(Callbacks::Table_Size, Value_Of(*The_Dialog->Octave_Degree_Spin));
        Write_Rows(fill.rows, fill.octave_degree);
    });
    // Here the length of the scale counts as well as the size of the table, and the result can
    // bring its own octave degree.
    on(*w.Fill_Degrees_Button, [] {
        const Fill_Result fill = Fill_Degrees(Callbacks::Table_Size, Scale_Desktop::Current_Length());
        Write_Rows(fill.rows, fill.octave_degree);
    });
    on(*w.Random_Fill_Button, [] {
        const Fill_Result fill = Random_Fill(Callbacks::Table_Size);
        Write_Rows(fill.rows, fill.octave_degree);
    });
    // Keeps the reference mark and the frequencies in the tooltips in step with the typing. With
    // no mark shown there is nothing to update.
    w.Frequency_Entry->signal_changed().connect(The_Dialog.While_Open([] {
        Mapping_Dialog_Record& d = *The_Dialog;
        if (d.Reference_Label == nullptr) return;
        const std::string text = d.Frequency_Entry->get_text().raw();
        try {
            // Called only to see whether it throws; the value itself is read again when the
            // tooltips are computed.
            static_cast<void>(Scale_Math::Float_Value(Callback_Support::To_Program_Text(text)));
            d.Reference_Label->set_text("<= " + text);
            for (int r = 0; r < Callbacks::Table_Size && r < 128; ++r) Update_Entry_Tooltip(r);
        } catch (const std::exception&) {
            // An incomplete or wrong number shows the bare arrow, and the tooltips keep the last
            // good frequency.
            d.Reference_Label->set_text("<=");
        }
    }));

    // Filled without the change handlers, which are connected after.
    Callbacks::Shown_Last_Row = -1;
    // The counts outlive the window and would still describe the rows of the previous one; with -1
    // and 0, Set_Row_Count makes every row anew and fills it from the map.
    Callbacks::Filled_Rows = 0;
    Callbacks::Update();
    w.Size_Spin->grab_focus();
    // Connected after the first filling, during which Update calls Set_Row_Count itself.
    w.Size_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::Set_Row_Count(Value_Of(*The_Dialog->Size_Spin)); }));
    // Keeps first key <= last key and first key <= middle key. A first key of 72 raises a middle
    // key of 60 to 72, and a last key below 72 with it.
    w.First_Key_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] {
        Mapping_Dialog_Record& d = *The_Dialog;
        const int first = Value_Of(*d.First_Key_Spin);
        d.Last_Key_Spin->set_range(first, 127);
        if (Value_Of(*d.Last_Key_Spin) < first) d.Last_Key_Spin->set_value(first);
        if (first > Value_Of(*d.Middle_Key_Spin)) d.Middle_Key_Spin->set_value(first);
        d.First_Key_Name->set_text(Key_Name(first));
    }));
    w.Last_Key_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { The_Dialog->Last_Key_Name->set_text(Key_Name(Value_Of(*The_Dialog->Last_Key_Spin))); }));
    // The reference mark moves to another row, so the labels are refreshed along with the name.
    w.Reference_Key_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] {
        The_Dialog->Reference_Key_Name->set_text(Key_Name(Value_Of(*The_Dialog->Reference_Key_Spin)));
        Refresh_Key_Labels();
    }));
    w.Middle_Key_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] {
        Mapping_Dialog_Record& d = *The_Dialog;
        const int middle = Value_Of(*d.Middle_Key_Spin);
        // The counterpart of the rule for the first key: moving the middle key below it pulls the
        // first key down. Each handler acts only when the order is broken, so the two do not call
        // each other without end.
        if (middle < Value_Of(*d.First_Key_Spin)) d.First_Key_Spin->set_value(middle);
        Refresh_Key_Labels();
    }));
    w.Octave_Degree_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] { Refresh_Octave_Row(); }));
    // A second handler for row 0, next to the one from Make_Row, because the formal octave row is
    // derived from this degree.
    w.Degree_Entries[0]->signal_changed().connect(The_Dialog.While_Open([] { Refresh_Octave_Row(); }));
    Dialog_Base::Present_Frame(w);
}

// Registers the opening of the dialog and two refreshes. The first rereads the mapping and
// replaces the fields, the second renews only the tooltips and so leaves edits in progress as they
// are.
void Install() {
    The_Dialog.Install("Mapping_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Mapping_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
    The_Dialog.Register_Update("Mapping_Dialog_Pkg.Callbacks.Update_Scale", Callbacks::Refresh_Tooltips);
}

}  // namespace Mapping_Dialog_Pkg
