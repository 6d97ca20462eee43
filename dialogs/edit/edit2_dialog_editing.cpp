// The scale editor window's editing: the value entry with its feedback and keys, Append, Insert
// and Replace through the engine of gui/edit_values, the cell edits, the selection actions, the
// grid's keys and mouse buttons, and playing the selected rows legato or staccato.
#include <glibmm/main.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/input_dialog_text.hpp"
#include "foundation/file_access.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_file.hpp"
#include "model/scale_utilities.hpp"
#include "sound/scale_sound.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

using Callback_Support::Guarded;
using Pitches::Pitch;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Dereferences the window pointer without a test, so callers must know that the window exists. The
// connected handlers test it on entry, and code that can run a message box, a menu or a command
// tests it again before going on.
Edit2_Dialog_Record& W() { return *Edit2_Dialog(); }

int32_t Length() { return Scale_Bounded::Length(Working_Scale()); }

// Interval is tested first and so wins if both flags are set. Pitch is what remains when neither
// is, which is why Update_Mode reads only two radio buttons.
Entry_Mode Mode() {
    if (Interval_Mode) return Entry_Mode::Interval;
    if (Relative_Mode) return Entry_Mode::Change;
    return Entry_Mode::Pitch;
}

std::string Entry_Text() { return W().Value_Entry->get_text().raw(); }

// An empty text counts as blank too, since the search then finds nothing and gives npos.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

void Select_Nearest_Quietly() {
    try {
        Select_Nearest_Pitch();
    } catch (const Orvel_Error&) {
        // the entry holds no pitch: the selection stays
    }
}

// Does nothing unless immediate applying is switched on. The window is tested here, so an editing
// action can end with this call even when a box of its own may have closed the editor.
void Apply_If_Immediate() {
    if (Settings.Edit_Apply_Immediate && Edit2_Dialog() != nullptr) Apply_Edits(W().Description_Entry->get_text().raw());
}

// A yes-or-no warning box of the editor: OK and Cancel, OK the default.
bool Ask(const std::string& question) {
    return Message_Box::Show({.kind = Message_Box::Kind::Warning,
                              .message = question,
                              .title = {},
                              .buttons = Message_Box::OK | Message_Box::Cancel,
                              .default_button = Message_Box::OK,
                              .help = {},
                              .parent = Edit2_Dialog()}) == Message_Box::OK;
}

// The expression of an 'e' text: the calculator reports what it refuses.
Pitch Expression(std::string_view text) { return Callback_Support::Get_Pitch_Expression(text, Edit2_Dialog()); }

// Gathers what the editing engine needs, so that it can work without knowing the window: the
// entry's text, the mode, the selection and the functions through which it asks the user.
Edit_Request Request() {
    // The flags must be renewed first: Selected_Flags keeps those of the last Flag_Selected call
    // and does not follow the selection by itself.
    Flag_Selected();
    Edit_Request request;
    request.Text = Entry_Text();
    request.Mode = Mode();
    request.Selected = Selected_Flags();
    request.Base_Frequency = Scale_Desktop::Base_Frequency;
    request.Expression = Expression;
    request.Ask = Ask;
    request.Ask_Base_Frequency = [](double f) { Ask_Base_Frequency(f); };
    return request;
}

// Gets the combo box and no text, so an action that empties the entry has to call this before it
// does so.
void Remember() { Hist_Combo_Pkg::Remember_Entry(*W().Value_Combo, Value_History()); }

// A new row for degree D at the end of the grid.
void Append_Row(int32_t d) {
    Edit2_Dialog_Record& w = W();
    Gtk::TreeModel::iterator row = w.Store->append();
    // The degree goes into column 0 before Write_Row, which is given the degree alone and not the
    // row.
    row->set_value(0, static_cast<int>(d));
    Write_Row(d, true);
}

void Scroll_To_End() {
    Edit2_Dialog_Record& w = W();
    // Callers such as Paste_Pitches add no single rows when the whole grid depends on the scale;
    // the grid is filled here once instead, before the last row is looked up for scrolling.
    if (Whole_Grid_Dependent) Fill_Grid();
    if (Gtk::TreeModel::iterator row = Find_Row(Length())) w.View->scroll_to_row(w.Store->get_path(row));
    Apply_If_Immediate();
}

// The rows of the degrees refilled, the container insensitive meanwhile, or all rows.
void Refill(const std::vector<int32_t>& degrees) {
    // With a grid in which rows depend on the rest of the scale, rewriting only the listed degrees
    // would leave the others out of date.
    if (Whole_Grid_Dependent) {
        Refresh_Rows();
        return;
    }
    Edit2_Dialog_Record& w = W();
    w.View->set_sensitive(false);
    for (int32_t d : degrees) Write_Row(d, true);
    w.View->set_sensitive(true);
    Select_Nearest_Quietly();
}

// Runs an editing action, turning its failures into the editor's boxes: a value that does not
// read or gives no pitch the illegal-value box for the entry's text (an expression's reader has
// reported its own), a full scale the overflow box. False after a failure.
template <class Action>
bool With_Boxes(const std::string& text, Action action) {
    // OVERFLOW is caught ahead of the general Orvel_Error, so that a full scale gets its own box.
    // Work done before the failure is not taken back here: callers compare the scale's length to
    // see what was added.
    try {
        action();
        return true;
    } catch (const Scale_Bounded::OVERFLOW&) {
        Overflow_Box();
    } catch (const Orvel_Error&) {
        if (Form_Of(text) != Value_Form::Expression) Illegal_Pitch_Box(text);
    }
    return false;
}

// For the legato manner only, where a selected row sounds on. In staccato the mouse button
// handlers of the grid start and stop the notes.
void Play_Selected_Rows() {
    if (Play_On && !Settings.Edit_Staccato_Play) For_Selected(4);
}

}  // namespace

// ---- Selection ----

std::vector<bool>& Selected_Flags() {
    // One vector shared by the whole editor and indexed by degree. Selection_Changed_Editing
    // renews it as well, so code that alters the selection and still needs the earlier flags works
    // from a copy.
    static std::vector<bool> flags;
    return flags;
}

// Does one thing to each selected row, by MODE: 3 sets its flag in Selected_Flags, 4 plays it and
// 5 stops it. Other numbers do nothing.
void For_Selected(int mode) {
    Edit2_Dialog_Record& w = W();
    for (const Gtk::TreeModel::Path& path : w.Selection->get_selected_rows()) {
        const int32_t d = Degree_Of_Row(w.Store->get_iter(path));
        if (mode == 3) {
            // The cast turns a negative degree into a huge number, so this one comparison keeps
            // out both a negative degree and one beyond the flags.
            if (static_cast<std::size_t>(d) < Selected_Flags().size()) Selected_Flags()[static_cast<std::size_t>(d)] = true;
        } else if (mode == 4) {
            Play_Row(d);
        } else if (mode == 5) {
            Stop_Row(d);
        }
    }
}

// Gives 0 once the window is gone, so it can be called without testing for the window first.
int32_t Count_Selected() { return Edit2_Dialog() == nullptr ? 0 : W().Selection->count_selected_rows(); }

void Flag_Selected() {
    // Degree 0 has a row of its own, hence the extra flag: a scale of 12 degrees gets 13 flags, 0
    // to 12. All are cleared before For_Selected sets those of the selected rows.
    Selected_Flags().assign(static_cast<std::size_t>(std::max(Length(), 0)) + 1, false);
    For_Selected(3);
}

void Select_Row(int32_t d) {
    Edit2_Dialog_Record& w = W();
    // A degree without a row is passed over in silence. The alignment of 0.4 places the row about
    // two fifths of the way down the visible grid, so that some rows above it show as well.
    if (Gtk::TreeModel::iterator row = Find_Row(d)) {
        w.Selection->select(row);
        w.View->scroll_to_row(w.Store->get_path(row), 0.4);
    }
}

void Reselect_Flagged(const std::vector<bool>& flags) {
    // With automatic selection the selected row follows the value in the entry, so the old
    // selection is not brought back.
    if (Settings.Edit_Auto_Select) return;
    // The scale may have grown or shrunk since the flags were taken, so the loop ends at the
    // shorter of the two. Selection returns by degree number, not by pitch: after an insertion or
    // a sort the same row can show another pitch.
    for (int32_t d = 0; d <= Length() && d < static_cast<int32_t>(flags.size()); ++d)
        if (flags[static_cast<std::size_t>(d)]) Select_Row(d);
}

void Invert_Selection() {
    Edit2_Dialog_Record& w = W();
    // Multiple selection is switched on first, as the inverse usually has several rows: with
    // degree 3 selected out of 0 to 12, twelve rows follow.
    w.Multiple_Check->set_active(true);
    Flag_Selected();
    // A copy is needed, because unselecting and selecting below can lead to the shared flags being
    // renewed while this loop still reads them.
    const std::vector<bool> flags = Selected_Flags();
    w.Selection->unselect_all();
    for (int32_t d = 0; d <= Length(); ++d)
        if (!flags[static_cast<std::size_t>(d)]) Select_Row(d);
}

// The degree of the selected row if there is exactly one; -1 stands for none, for several and for
// a closed window. It renews the shared flags on the way, which matters to a caller holding a
// reference to them.
int32_t Selected_Degree() {
    if (Edit2_Dialog() == nullptr || Count_Selected() != 1) return -1;
    Flag_Selected();
    return First_Flagged(Selected_Flags());
}

void Update_Button_States() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Edit2_Dialog_Record& w = *dialog;
    const int32_t s = Count_Selected();
    const bool blank = Blank(Entry_Text());
    const int32_t n = Length();
    w.Slider->set_sensitive(Cursor_Degree != 0 && s >= 1);
    // Only a relative change needs both a selected row and a text to append; in the other modes
    // the button stays usable even with an empty entry.
    w.Append_Button->set_sensitive(!Relative_Mode || (s >= 1 && !blank));
    // Needs at least one degree besides degree 0, so selecting the lone row 0 of an empty scale
    // does not enable it.
    w.Remove_Button->set_sensitive(s >= 1 && n >= 1);
    // A pitch can find its place by itself, so in Pitch mode no selection is needed once the scale
    // has a degree. An interval or a change needs a selected row to relate to.
    const bool insertable = !blank && (s >= 1 || (n >= 1 && Mode() == Entry_Mode::Pitch));
    w.Insert_Button->set_sensitive(insertable);
    w.Replace_Button->set_sensitive(insertable);
}

// ---- Sound ----

void Play_Row(int32_t d) {
    // Degrees outside the channel table are ignored, as is everything while sound is off, so
    // callers can pass any degree without checking.
    if (!Play_On || d < 0 || static_cast<std::size_t>(d) >= Note_Channel().size()) return;
    const int32_t channel = Scale_Sound::Next_Free_Channel(true);
    // The channel is noted down by degree, since Stop_Row has no other way to tell which note
    // belongs to the row.
    Note_Channel()[static_cast<std::size_t>(d)] = channel;
    Scale_Sound::Play_Pitch(channel, Scale_Bounded::Octaves_Of(Working_Scale(), d));
}

void Stop_Row(int32_t d) {
    if (!Play_On || d < 0 || static_cast<std::size_t>(d) >= Note_Channel().size()) return;
    // Taken by reference, so that the -1 written below lands in the table. It marks the row as
    // silent, and a second stop then sends nothing.
    int32_t& channel = Note_Channel()[static_cast<std::size_t>(d)];
    if (channel >= 0) Scale_Sound::Note_Off_Channel(channel);
    channel = -1;
}

void Stop_Selected() {
    if (Play_On) For_Selected(5);
}

void On_Play_Toggled() {
    Edit2_Dialog_Record& w = W();
    if (w.Play_Button->get_active()) {
        // Setting the button's state from code also gives a toggle signal; with sound already on
        // there is nothing to open or play again.
        if (Play_On) return;
        // The output must be open before Play_On is set and the selected rows are played through
        // it.
        Scale_Sound::Open_Output();
        Play_On = true;
        Play_Selected_Rows();
    } else if (Play_On) {
        // The notes are stopped while Play_On is still true, because Stop_Row does nothing once it
        // is false; only then is the output closed.
        Stop_Selected();
        Play_On = false;
        Scale_Sound::Close_Output();
    }
}

// ---- Selection changes ----

void Selection_Changed_Editing(const std::vector<bool>& before) {
    Edit2_Dialog_Record& w = W();
    Flag_Selected();
    const std::vector<bool>& now = Selected_Flags();
    // Only the difference between old and new selection changes the sound. Going from rows 1 and 3
    // to rows 3 and 5 stops 1, starts 5 and lets 3 ring on. A row beyond the new flags, as after a
    // deletion, counts as unselected.
    for (std::size_t d = 0; d < before.size(); ++d)
        if (before[d] && (d >= now.size() || !now[d])) Stop_Row(static_cast<int32_t>(d));
    if (!Settings.Edit_Staccato_Play)
        for (std::size_t d = 0; d < now.size(); ++d)
            if (now[d] && (d >= before.size() || !before[d])) Play_Row(static_cast<int32_t>(d));
    Gtk::TreeModel::Path path;
    Gtk::TreeViewColumn* column = nullptr;
    // The cursor row is kept in Cursor_Degree for the slider and for row activation. Without a
    // cursor in the grid the earlier degree stays.
    w.View->get_cursor(path, column);
    if (!path.empty()) {
        if (Gtk::TreeModel::iterator row = w.Store->get_iter(path)) Cursor_Degree = Degree_Of_Row(row);
    }
    Update_Button_States();
    // With exactly two rows the label shows the interval between them, upper degree over lower:
    // 3/2 above 5/4 gives 6/5.
    if (Selected_Count(now) == 2) {
        const int32_t a = First_Flagged(now);
        // The search for the second flag needs no end test, because the count of two guarantees
        // another one after the first.
        int32_t b = a + 1;
        while (!now[static_cast<std::size_t>(b)]) ++b;
        const Pitch interval = Pitches::Divide(Scale_Bounded::Pitch_Of(Working_Scale(), b), Scale_Bounded::Pitch_Of(Working_Scale(), a));
        w.Selection_Label->set_text(Pitch_Functions::Pitch_Image(interval, 5));
    } else {
        w.Selection_Label->set_text("");
    }
    // The periodicity-block dialog takes the selected ratios as its unison intervals.
    if (Window_Registry::Is_Registered("Pb_Dialog_Pkg.Selected_Rows")) {
        Window_Registry::Arguments ratios;
        // Pitches that are not rational are left out, and if none remains the dialog is not
        // called, so it keeps the intervals it has.
        for (std::size_t d = 0; d < now.size(); ++d) {
            const Pitch p = Scale_Bounded::Pitch_Of(Working_Scale(), static_cast<int32_t>(d));
            if (now[d] && p.Is_Rational()) ratios.push_back(Copy_Image(p));
        }
        if (!ratios.empty()) Window_Registry::Show("Pb_Dialog_Pkg.Selected_Rows", ratios);
    }
    Report_Selection();
}

void Report_Selection() {
    // Sent only while the receiving dialog has registered itself. It gets the text "-1" when no
    // row or more than one is selected, as Selected_Degree gives it.
    if (Window_Registry::Is_Registered("Key_Dialog_Pkg.Take_Position_From_Editor"))
        Window_Registry::Show("Key_Dialog_Pkg.Take_Position_From_Editor", {std::to_string(Selected_Degree())});
}

// ---- The value entry ----

void Update_Mode() {
    Edit2_Dialog_Record& w = W();
    // These two flags are what Mode reads, so they must be set before anything that depends on the
    // mode, such as Update_Button_States in On_Mode_Toggled.
    Interval_Mode = w.Interval_Radio->get_active();
    Relative_Mode = w.Change_Radio->get_active();
    w.Value_Title->set_text(T(Interval_Mode ? "New Interval" : Relative_Mode ? "Relative Change" : "New Pitch"));
    w.Value_Entry->grab_focus();
}

void On_Mode_Toggled() {
    Update_Mode();
    Update_Button_States();
}

void On_Entry_Changed() {
    Edit2_Dialog_Record& w = W();
    Update_Button_States();
    const std::string text = Entry_Text();
    const Entry_Feedback feedback = Feedback_Of(text);
    // Moves the selection while typing, but only for a text that reads as a value, and only when
    // the scale has degrees to choose from.
    if (feedback.Value && Settings.Edit_Auto_Select && Length() > 0) Select_Nearest_Quietly();
    Orvel_Tooltips::Set_Tooltip(*w.Value_Entry, feedback.Tooltip);
    // Three cases are kept apart: no icon in the feedback leaves the present one, an empty name
    // removes it, and otherwise the ending decides between an image file (.png) and a stock icon's
    // name.
    if (feedback.Icon) {
        w.Entry_Icon = *feedback.Icon;
        if (feedback.Icon->empty())
            w.Value_Entry->unset_icon(Gtk::ENTRY_ICON_SECONDARY);
        else if (feedback.Icon->ends_with(".png"))
            w.Value_Entry->set_icon_from_pixbuf(Globals::Pixbuf_From_File(*feedback.Icon), Gtk::ENTRY_ICON_SECONDARY);
        else
            w.Value_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name(*feedback.Icon), Gtk::ENTRY_ICON_SECONDARY);
    }
}

void On_Clear() {
    W().Value_Entry->set_text("");
    W().Value_Entry->grab_focus();
}

void Illegal_Pitch_Box(const std::string& text) {
    // The value that failed, as the scale input window quotes it, not a whole pasted list.
    Message_Box::Show_Error(Input_Dialog_Pkg::Refused_Value(text) + T(": illegal pitch value"),
                            T("Prepend 'e' for an expression, 'f' for a linear factor, 'l' for a log factor or 'z' for a frequency in Hz.") +
                                "\n" + T("See help for pitches and expressions"),
                            {}, Edit2_Dialog());
}

void Overflow_Box() { Message_Box::Show_Error(T("Overflow in scale size"), Callback_Support::Check_Max_Scale_Size(), {}, Edit2_Dialog()); }

// Mind the sense of the result: true means that the user did not agree and nothing was done, false
// that the command for the new base frequency has been executed. Closing the box counts as not
// agreeing.
bool Ask_Base_Frequency(double f) {
    const Message_Box::Button answer = Message_Box::Show({.kind = Message_Box::Kind::Confirmation,
                                                          .message = Base_Frequency_Question(f),
                                                          .title = {},
                                                          .buttons = Message_Box::OK | Message_Box::Cancel,
                                                          .default_button = Message_Box::OK,
                                                          .help = {},
                                                          .parent = Edit2_Dialog()});
    if (answer != Message_Box::OK) return true;
    Callback_Support::Execute_Command(Base_Frequency_Command(f));
    return false;
}

void On_Row_Activated() {
    Edit2_Dialog_Record& w = W();
    const int32_t d = Cursor_Degree;
    Pitch v = Scale_Bounded::Pitch_Of(Working_Scale(), d);
    // In the interval and change modes the entry gets the step from the degree below instead of
    // the pitch: for 3/2 above 5/4 that is 6/5.
    if (Mode() != Entry_Mode::Pitch) v = Pitches::Divide(v, Scale_Bounded::Pitch_Of(Working_Scale(), d - 1));
    // Taking the focus makes an entry select its text, so the cursor is set to the end afterwards;
    // typing then continues the value instead of replacing it.
    w.Value_Entry->grab_focus();
    w.Value_Entry->set_text(Copy_Image(v));
    w.Value_Entry->set_position(-1);
    // In staccato the mouse presses that activated the row have started its note.
    if (Settings.Edit_Staccato_Play) Stop_Row(d);
}

// Lets the grid be scrolled and its selection moved while the focus stays in the entry. True keeps
// the key from the entry, false passes it on.
bool On_Entry_Key(GdkEventKey* event) {
    Edit2_Dialog_Record& w = W();
    const bool ctrl = (event->state & GDK_CONTROL_MASK) != 0;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    const Glib::RefPtr<Gtk::Adjustment> scroll = w.View->get_vadjustment();
    const guint key = event->keyval;
    // The Control combinations come before the plain page keys, whose tests do not look at Control
    // and would otherwise take them.
    if (ctrl && (key == GDK_KEY_Home || key == GDK_KEY_Page_Up)) {
        scroll->set_value(scroll->get_lower());
        return true;
    }
    if (ctrl && (key == GDK_KEY_End || key == GDK_KEY_Page_Down)) {
        // An adjustment's value is the top of the visible part, so its largest useful value is one
        // page short of the upper end: with an upper end of 1000 and a page of 200 it is 800.
        scroll->set_value(scroll->get_upper() - scroll->get_page_size());
        return true;
    }
    if (key == GDK_KEY_Page_Up) {
        if (scroll->get_value() > scroll->get_lower()) scroll->set_value(scroll->get_value() - scroll->get_page_size());
        return false;
    }
    if (key == GDK_KEY_Page_Down) {
        scroll->set_value(std::min(scroll->get_value() + scroll->get_page_size(), scroll->get_upper() - scroll->get_page_size()));
        return false;
    }
    if (shift && key == GDK_KEY_F10) {
        Window_Registry::Show("Edit2_Dialog_Pkg.Entry_Context_Menu");
        // The menu can lead to the window being closed, so the pointer is fetched and tested anew
        // instead of using W.
        if (Edit2_Dialog() != nullptr) W().Value_Entry->grab_focus();
        return true;
    }
    if (key == GDK_KEY_Escape) w.Value_Entry->set_text("");
    if (ctrl) {
        const gunichar c = gdk_keyval_to_unicode(key);
        // Keys without a character give 0 and are left out, as are characters beyond ASCII, which
        // would not survive the cast to char.
        if (c > 0 && c < 128) Control_Key(static_cast<char>(c));
        // The action just run may have closed the window, and the reference taken at the top would
        // then be invalid for the tests below.
        if (Edit2_Dialog() == nullptr) return false;
    }
    if (alt && key == GDK_KEY_BackSpace) Hist_Combo_Pkg::Reset_History(*w.Value_Combo, Value_History());
    // Up goes to the degree before the first selected one and Down to the degree after the last:
    // with 3 and 5 selected, to 2 or 6. At either end of the scale nothing moves, but the key is
    // still used up.
    if ((key == GDK_KEY_Up || key == GDK_KEY_Down) && Count_Selected() >= 1) {
        Flag_Selected();
        const std::vector<bool>& flags = Selected_Flags();
        int32_t d = -1;
        if (key == GDK_KEY_Up) {
            d = First_Flagged(flags) - 1;
        } else {
            // Searches from the end for the last flag; D stays -1 if there is none.
            for (int32_t i = static_cast<int32_t>(flags.size()) - 1; i >= 0; --i)
                if (flags[static_cast<std::size_t>(i)]) {
                    d = i + 1;
                    break;
                }
            if (d > Length()) d = -1;
        }
        if (d >= 0) {
            Select_Row(d);
            Sync_Slider(d, true);
            Cursor_Degree = d;
        }
        return true;
    }
    return false;
}

// ---- Append, insert, replace ----

void On_Append() {
    Edit2_Dialog_Record& w = W();
    const Edit_Request request = Request();
    const int32_t first = First_Flagged(request.Selected);
    // The old length shows afterwards how many degrees were added, whether or not the action ran
    // to its end.
    const int32_t before = Length();
    bool done = false;
    With_Boxes(request.Text, [&] {
        Edit_Result result;
        try {
            result = Append_Values(request);
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            // A list that does not read is tried once more as one pitch.
            if (Form_Of(request.Text) == Value_Form::Expression) throw;
            // An expression has been passed on above, as its reader has reported it already. This
            // way round Append_Values keeps its own backup and fills in the result by hand.
            const Pitch p = Scale_Desktop::Pitch_Parameter(Text_View(request.Text));
            Save_Backup();
            Scale_Bounded::Append(Working_Scale(), p);
            result.Done = result.Remember = true;
            result.Clear_Entry = Mode() == Entry_Mode::Pitch;
        }
        done = result.Done;
        if (result.Remember) Remember();
        if (result.Clear_Entry) w.Value_Entry->set_text("");
        if (result.Remember) w.Value_Entry->grab_focus();
    });
    // Tested before W is used again, because the boxes and commands run during the action may have
    // closed the editor.
    if (Edit2_Dialog() == nullptr) return;
    // Comes before the test of DONE, so that values appended ahead of a failure still get their
    // rows. A scale growing from 7 to 9 degrees gets rows 8 and 9.
    for (int32_t d = before + 1; d <= Length(); ++d) Append_Row(d);
    if (!done) return;
    Select_Nearest_Quietly();
    Scroll_To_End();
    Reselect_Flagged(request.Selected);
    // Selecting the nearest pitch and scrolling may have moved the slider's degree, so it goes
    // back to the first row that was selected at the start.
    if (first >= 0 && Count_Selected() >= 1) {
        Sync_Slider(first, true);
        Update_Button_States();
    }
}

void On_Insert() {
    Edit2_Dialog_Record& w = W();
    const Edit_Request request = Request();
    Edit_Result result;
    const int32_t before = Length();
    // What was inserted before a failure stays and shows.
    if (!With_Boxes(request.Text, [&] { result = Insert_Values(request); })) result.Done = Length() != before;
    // Ends early only if nothing was inserted. After a partial insertion the grid is still
    // refilled, since later degrees have moved up.
    if (Edit2_Dialog() == nullptr || !result.Done) return;
    // The selection is dropped before the rows are rebuilt and brought back by degree number
    // afterwards.
    w.Selection->unselect_all();
    Fill_Grid();
    Apply_If_Immediate();
    Reselect_Flagged(request.Selected);
    // The text has to reach the history before the entry is emptied below.
    if (result.Remember) Remember();
    if (result.Clear_Entry) w.Value_Entry->set_text("");
    Update_Button_States();
    w.Value_Entry->grab_focus();
}

void On_Replace() {
    Edit2_Dialog_Record& w = W();
    const Edit_Request request = Request();
    Edit_Result result;
    try {
        result = Replace_Values(request);
    } catch (const Orvel_Error&) {
        // Replace ends quietly on a text that does not read.
    }
    if (Edit2_Dialog() == nullptr) return;
    if (!result.Done) {
        w.Value_Entry->grab_focus();
        return;
    }
    // In Pitch mode a value can replace one without any row selected; then there is no selection
    // to bring back, no slider to move and nothing to play.
    const bool selected = Selected_Count(request.Selected) > 0;
    if (result.Remember) Remember();
    if (selected) w.Selection->unselect_all();
    if (result.Clear_Entry) w.Value_Entry->set_text("");
    // Only the changed degrees are written again, as replacing does not move the others.
    Refill(result.Changed);
    Apply_If_Immediate();
    if (selected) {
        Reselect_Flagged(request.Selected);
        Sync_Slider(First_Flagged(request.Selected), true);
        Update_Button_States();
        Play_Selected_Rows();
    }
    w.Value_Entry->grab_focus();
}

// ---- Cell edits ----

void Set_Edited_Pitch(const std::string& path, const Pitch& p) {
    Edit2_Dialog_Record& w = W();
    Gtk::TreeModel::iterator row = w.Store->get_iter(path);
    // The path comes from when the edit began; the row it names need not exist any more.
    if (!row) return;
    const int32_t d = Degree_Of_Row(row);
    try {
        if (!Set_Edited_Pitch_Model(d, p)) return;
    } catch (const Orvel_Error&) {
        Illegal_Pitch_Box(Pitches::Image(p, false, 5));
        return;
    }
    // The old note ends before the new one begins, as Play_Row would write the new channel over
    // the one Stop_Row needs.
    Stop_Row(d);
    // A new value for degree 0 is treated like a grid that depends on the whole scale: every row
    // is refreshed, not just the edited one.
    if (d == 0 || Whole_Grid_Dependent) {
        Refresh_Rows();
    } else {
        Write_Row(d, true);
        Select_Nearest_Quietly();
    }
    if (!Settings.Edit_Staccato_Play) Play_Row(d);
    Sync_Slider(d, true);
    Apply_If_Immediate();
}

void On_Attribute_Edited(int k, const Glib::ustring& path, const Glib::ustring& text) {
    Edit2_Dialog_Record& w = W();
    Gtk::TreeModel::iterator row = w.Store->get_iter(path);
    if (!row) return;
    const int32_t d = Degree_Of_Row(row);
    const Scale_Attribute::Attribute kind = Kind_Of(k);
    Pitch p;
    try {
        // The column's kind decides how the text is read, so the same digits can mean different
        // pitches in different columns.
        p = Cell_Pitch(kind, k, text.raw(), d);
    } catch (const Orvel_Error&) {
        Illegal_Pitch_Box(text.raw());
        return;
    }
    // A frequency typed in the row of degree 0 may be meant as a new base frequency. If it equals
    // the present one, the pitch is a unison and there is nothing to ask.
    const bool base_changes = kind == Scale_Attribute::Attribute::FREQUENCY && d == 0 && !Pitches::Is_Unison(p);
    const double hz = base_changes ? Scale_Desktop::Ratio_Parameter(Text_View(text.raw())) : 0.0;
    Set_Edited_Pitch(path.raw(), p);
    // Asked after the edit has been carried out, and only if the window is still there to be the
    // parent of the question.
    if (base_changes && Edit2_Dialog() != nullptr) Ask_Base_Frequency(hz);
}

void On_Pitch_Edited(const Glib::ustring& path, const Glib::ustring& text) {
    // An emptied cell leaves the pitch as it was, without a message.
    if (text.empty()) return;
    Pitch p;
    try {
        p = Callback_Support::Get_Pitch(text.raw(), Edit2_Dialog());
    } catch (const Orvel_Error&) {
        return;  // Get_Pitch has shown its box
    }
    // Written as a negated comparison so that a ratio that is not a number is refused too, along
    // with zero and negative ones.
    if (!(p.Ratio() > 0.0)) {
        Illegal_Pitch_Box(text.raw());
        return;
    }
    Set_Edited_Pitch(path.raw(), p);
}

void On_Degree_Edited(const Glib::ustring& path, const Glib::ustring& text) {
    Edit2_Dialog_Record& w = W();
    Gtk::TreeModel::iterator row = w.Store->get_iter(path);
    if (!row) return;
    // T is the degree being moved and U, read from the typed text, its destination; -1 means no
    // destination.
    const int32_t t = Degree_Of_Row(row);
    int32_t u = -1;
    try {
        const std::string typed = text.raw();
        const std::size_t first = typed.find_first_not_of(' ');
        if (first != std::string::npos && (typed[first] == 'N' || typed[first] == 'n')) {
            // "N" counts the working scale's degrees, as the grid shows them.
            const std::string rest = typed.substr(first + 1);
            // In a scale of 12 degrees "N" alone gives 12 and "N-1" gives 11, the rest of the text
            // being added as a whole number.
            u = Length() + (rest.find_first_not_of(' ') == std::string::npos ? 0 : Scale_Desktop::Integer_Parameter(Text_View(rest)));
        } else {
            u = Scale_Desktop::Degree_Number(Text_View(typed));
        }
    } catch (const Orvel_Error&) {
        return;
    }
    // One more than the last degree is allowed and means the end of the scale: with 12 degrees, 13
    // is accepted and 14 ignored.
    if (u < 0 || u == t || u > Length() + 1) return;
    const bool to_end = u == Length() + 1;
    Flag_Selected();
    // The notes are stopped while the selected rows still belong to the degrees that started them;
    // they start again with the new pitches below.
    Stop_Selected();
    if (!Move_Degree(t, u)) return;
    // A move past the end rebuilds the grid; otherwise only rows T and U are written again.
    if (to_end) {
        Fill_Grid();
    } else {
        Write_Row(t, true);
        Write_Row(u, true);
        Select_Nearest_Quietly();
    }
    Play_Selected_Rows();
    Apply_If_Immediate();
}

void Set_Column_Renderer(int k) {
    Edit2_Dialog_Record& w = W();
    const auto i = static_cast<std::size_t>(k);
    // The cast makes a negative column number fail this test as well.
    if (i >= w.Attribute_Renderers.size()) return;
    if (w.Attribute_Edited.size() < w.Attribute_Renderers.size()) w.Attribute_Edited.resize(w.Attribute_Renderers.size());
    // The method can be called again for a column, and without this an edit would be handled once
    // for each earlier connection.
    w.Attribute_Edited[i].disconnect();
    Gtk::CellRendererText& renderer = *w.Attribute_Renderers[i];
    if (k <= Column_Count && Is_Editable_Kind(Kind_Of(k))) {
        renderer.property_editable() = true;
        // The handler keeps only the column number; On_Attribute_Edited looks up the kind when the
        // edit happens.
        w.Attribute_Edited[i] = renderer.signal_edited().connect(Guarded([k](const Glib::ustring& path, const Glib::ustring& text) {
            if (Edit2_Dialog() != nullptr) On_Attribute_Edited(k, path, text);
        }));
    } else if (k == 0) {
        renderer.property_editable() = false;
    }
}

// ---- Selection actions ----

std::string Selected_Pitches_Text(int32_t first) {
    Flag_Selected();
    return Flagged_Pitches_Text(Selected_Flags(), first);
}

// Puts the selected pitches into the value entry. For the clipboard the entry serves only as a
// go-between: its text is selected, copied and then replaced by what stood there before.
void Copy_Selection(bool to_clipboard) {
    Edit2_Dialog_Record& w = W();
    const Glib::ustring kept = w.Value_Entry->get_text();
    w.Value_Entry->set_text(Selected_Pitches_Text(1));
    w.Value_Entry->grab_focus();
    if (to_clipboard) {
        w.Value_Entry->select_region(0, -1);
        w.Value_Entry->copy_clipboard();
        w.Value_Entry->set_text(kept);
        w.View->grab_focus();
    }
}

void Paste_Pitches() {
    const std::string text = Callback_Support::Get_Clipboard_Text();
    if (text.empty()) return;
    // The text is read into a separate scale of the same capacity first, so a text that fails
    // leaves the working scale as it was and makes no backup.
    Scale_Bounded::Scale list(Working_Scale().Max());
    try {
        Scale_Desktop::Scale_From_Text(list, Text_View(text), false);
    } catch (const Orvel_Error&) {
        Illegal_Pitch_Box(text);
        return;
    }
    Save_Backup();
    try {
        // Starts at 1: degree 0 of the pasted list is not appended.
        for (int32_t d = 1; d <= Scale_Bounded::Length(list); ++d) {
            Scale_Bounded::Append(Working_Scale(), Scale_Bounded::Pitch_Of(list, d));
            if (!Whole_Grid_Dependent) Append_Row(Length());
        }
    } catch (const Scale_Bounded::OVERFLOW&) {
        Overflow_Box();
        return;
    }
    Scroll_To_End();
}

void Append_Selected() {
    Flag_Selected();
    const std::vector<bool> flags = Selected_Flags();
    if (Selected_Count(flags) == 0) return;
    Save_Backup();
    // The length is fixed before the loop, since each append makes the scale longer and the flags
    // cover only the old degrees. In a scale of 5, selected degrees 2 and 4 become the new degrees
    // 6 and 7.
    const int32_t n = Length();
    try {
        for (int32_t d = 0; d <= n; ++d) {
            if (!flags[static_cast<std::size_t>(d)]) continue;
            Scale_Bounded::Append(Working_Scale(), Scale_Bounded::Pitch_Of(Working_Scale(), d));
            if (!Whole_Grid_Dependent) Append_Row(Length());
        }
    } catch (const Scale_Bounded::OVERFLOW&) {
        Overflow_Box();
        return;
    }
    Scroll_To_End();
    Reselect_Flagged(flags);
}

void Delete_Rows(bool keep_selected) {
    Edit2_Dialog_Record& w = W();
    if (Count_Selected() > 0) {
        Flag_Selected();
        const std::vector<bool> flags = Selected_Flags();
        // Saved because rebuilding the grid and the selection can change Last_Selected.
        const int32_t last = Last_Selected;
        // The texts that come back from the deletion go into the value history, each at most once,
        // so they can be chosen again from the combo box.
        for (const std::string& text : Delete_Degrees(flags, keep_selected))
            Hist_Combo_Pkg::Add_If_Absent(text, Value_History(), false);
        Hist_Combo_Pkg::Set_History(*w.Value_Combo, Value_History());
        w.Selection->unselect_all();
        Fill_Grid();
        Reselect_Flagged(flags);
        // The slider returns to its degree only if the shortened scale still has it.
        if (last <= Length()) {
            Sync_Slider(last, true);
            Last_Selected = last;
        }
        Update_Button_States();
    }
    Apply_If_Immediate();
}

void Unrationalize() {
    Flag_Selected();
    Unrationalize_Degrees(Selected_Flags());
    Refresh_Rows();
    Apply_If_Immediate();
}

void Multiply_Selected(const Pitch& f) {
    // Stops the notes while they still sound the old pitches; they are played again after the
    // multiplication.
    Stop_Selected();
    Flag_Selected();
    const std::vector<bool> flags = Selected_Flags();
    try {
        Multiply_Flagged(flags, f);
    } catch (const Orvel_Error&) {
        Illegal_Pitch_Box(Pitches::Image(f, false, 5));
    }
    // With degree 0 among the selected ones all rows are refreshed, since the others are shown in
    // relation to the scale as a whole; otherwise the selected rows are enough.
    if (flags[0]) {
        Refresh_Rows();
    } else {
        for (int32_t d = 1; d <= Length(); ++d)
            if (flags[static_cast<std::size_t>(d)]) Write_Row(d, true);
    }
    Sync_Slider(Last_Selected, true);
    Play_Selected_Rows();
    Apply_If_Immediate();
}

void Multiply_Selected_If_Any(const Pitch& f) {
    if (Count_Selected() > 0) Multiply_Selected(f);
}

void Rotate_To(int32_t d) {
    Save_Backup();
    // The note of the row is stopped before the rotation gives its degree another pitch, and
    // played again afterwards.
    Stop_Row(d);
    Scale_Bounded::Rotate(Working_Scale(), d);
    Refresh_Rows();
    if (!Settings.Edit_Staccato_Play) Play_Row(d);
    Apply_If_Immediate();
    Sync_Slider(d, true);
}

void Load_Scale_File(const std::string& name, bool remove_duplicates) {
    Edit2_Dialog_Record& w = W();
    Save_Backup();
    w.Selection->unselect_all();
    // Loading goes into a separate scale that is copied over only on success.
    Scale_Bounded::Scale loaded(Working_Scale().Max());
    // The reader fills the front of the text it is given: room for a whole description line.
    Text description(std::string(8192, ' '));
    int last = 0;
    // A file that does not load changes nothing (the backup holds the scale as it was) and says
    // why, in the words of the main window's LOAD.
    try {
        last = Scale_Bounded::Load(Text_View(name), loaded, description);
    } catch (const Scale_Bounded::OVERFLOW&) {
        Overflow_Box();
        return;
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Message_Box::Show_Error(File_Access::Unreadable(name) ? T("File cannot be read: ") + name : T("Scale file not found") + ": " + name,
                                "", {}, Edit2_Dialog());
        return;
    } catch (const Orvel_Error&) {
        Message_Box::Show_Error(T("Error in file format of ") + name, "", {}, Edit2_Dialog());
        return;
    }
    Scale_Bounded::Copy(loaded, Working_Scale());
    if (remove_duplicates) Scale_Utilities::Remove_Duplicates(Working_Scale(), 1e-10);
    // LAST is the index of the description's final character, counted from First: with First 1 and
    // LAST 20 it has 20 characters. The maximum gives an empty text when LAST lies before First.
    const std::string text = description.chars.substr(0, static_cast<std::size_t>(std::max(0, last - description.First() + 1)));
    w.Description_Entry->set_text(Scale_Win_Interface::To_Display_Text(text));
    Fill_Grid();
    Apply_If_Immediate();
}

void Open_Scale_File() {
    const std::optional<std::string> name = File_Chooser::Select_File(
        {.kind = "orv", .save = false, .title = {}, .name = {}, .description = nullptr, .parent = Edit2_Dialog()});
    // A cancelled choice and a name that does not fit in 512 characters end here without a
    // message. The window is tested because the chooser may have outlived it.
    if (name && Text_Characters::Fits(*name, 512) && Edit2_Dialog() != nullptr) Load_Scale_File(*name, false);
}

namespace {

Pitch First_Selected_Pitch() {
    Flag_Selected();
    const int32_t d = First_Flagged(Selected_Flags());
    // Without a selection the first flagged degree is negative, and the maximum turns it into
    // degree 0.
    return Scale_Bounded::Pitch_Of(Working_Scale(), std::max(d, 0));
}

}  // namespace

void To_Find_Pitch() {
    // The text is made before the other dialog opens, so it shows the selection as it was when the
    // action was called. The image can begin with blanks, which are removed.
    std::string text = Pitches::Image(First_Selected_Pitch(), false, 6);
    text.erase(0, text.find_first_not_of(' '));
    Window_Registry::Show("Find_Pitch_Dialog_Pkg");
    // The dialog is shown first and given the pitch afterwards, if the command for receiving it is
    // registered by then.
    if (Window_Registry::Is_Registered("Find_Pitch_Dialog_Pkg.Set_Pitch")) Window_Registry::Show("Find_Pitch_Dialog_Pkg.Set_Pitch", {text});
}

void To_Calculator() { Window_Registry::Show("Calc_Dialog_Pkg.Insert_Expression", {Selected_Pitches_Text(0)}); }

void To_Vector_Calculator() {
    const std::string text = Copy_Image(First_Selected_Pitch());
    Window_Registry::Show("Vector_Dialog_Pkg");
    if (Window_Registry::Is_Registered("Vector_Dialog_Pkg.Set_Pitch")) Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch", {text, "true"});
}

void To_Locations() {
    const std::string text = Selected_Pitches_Text(0);
    Window_Registry::Show("Location_Dialog_Pkg");
    if (Window_Registry::Is_Registered("Location_Dialog_Pkg.Set_Intervals")) Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {text, "true"});
}

void To_Command_Line() {
    const std::string text = Selected_Pitches_Text(0);
    if (Main_Window_Pkg::Main_Window == nullptr) return;
    Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
    // The pitches are added behind what already stands on the command line, so a command typed
    // there can take them as its parameters.
    Main_Window_Pkg::Set_Command_Line(Main_Window_Pkg::Main_Window->Command_Entry->get_text().raw() + text);
}

// Carries out the Control keys shared by the grid and the value entry. A character added here must
// also be added to the list in On_Window_Key, or the main window's accelerators may take it first.
void Control_Key(char c) {
    Edit2_Dialog_Record& w = W();
    const bool any = Count_Selected() > 0;
    switch (c) {
        case '-':
            // Moves the selected pitches down by the comma step, as '=' moves them up: with a step
            // of 81/80 this multiplies by 80/81.
            if (any) Multiply_Selected(Pitches::Reciprocal(Comma_Step()));
            break;
        case '=':
            if (any) Multiply_Selected(Comma_Step());
            break;
        case '0':
            // Stores the pitch that Alt+= and Alt+- in the grid later multiply or divide the
            // selected degrees by.
            if (any) Scale_Desktop::Pitch_Memory(0) = First_Selected_Pitch();
            break;
        case '1': Copy_Selection(false); break;
        case '2': To_Find_Pitch(); break;
        case '3': To_Calculator(); break;
        case '4': To_Vector_Calculator(); break;
        case '5': To_Locations(); break;
        case '6': To_Command_Line(); break;
        case 'i': Invert_Selection(); break;
        case 'k': {
            const int32_t d = Selected_Degree();
            // Leaves out both -1, which means no single selected row, and degree 0, where a
            // rotation would change nothing.
            if (d > 0) Rotate_To(d);
            break;
        }
        case 'o': Open_Scale_File(); break;
        case 'q': w.Selection->unselect_all(); break;
        case 'u': Append_Selected(); break;
        default: break;
    }
}

void Undo_Here() {
    Flag_Selected();
    const Undo_Result result = Undo_Model(Selected_Flags());
    // If the number of degrees is unchanged the rows can stay, and only the changed degrees sound
    // anew. Otherwise the rows no longer match the scale, so the grid is rebuilt without a
    // selection.
    if (result.Same_Count) {
        // All old notes end before the first new one starts.
        for (int32_t d : result.Changed) Stop_Row(d);
        for (int32_t d : result.Changed) Play_Row(d);
        Refresh_Rows();
    } else {
        W().Selection->unselect_all();
        Fill_Grid();
    }
    Apply_If_Immediate();
}

// ---- The grid's keys and buttons ----

namespace {

// Alt+Up and Alt+Down: the one selected degree T changes places with T + Step.
void Exchange_With(int32_t step) {
    if (Count_Selected() != 1) return;
    const int32_t t = Selected_Degree();
    const int32_t u = t + step;
    // Ends quietly at either end of the scale. Degree 0 can take part: from degree 1, Alt+Up
    // exchanges it with 0.
    if (t < 0 || u < 0 || u > Length()) return;
    Save_Backup();
    Scale_Bounded::Swap(Working_Scale(), t, u);
    Fill_Grid();
    Apply_If_Immediate();
    // The selection follows the moved pitch to its new place, so pressing the key again carries it
    // one degree further.
    Select_Row(u);
    Sync_Slider(u, true);
    Cursor_Degree = u;
}

}  // namespace

namespace {

// The editor's own Control keys (those of Control_Key) reach the grid or the value entry before
// the main window's accelerators, which this window shares: there Control+I makes a new scale,
// Control+Q quits, Control+K, +U and +O open other windows and Control+-, += and +0 set the
// font size, so the editor's inverting, unselecting, key change, copying, opening and comma
// steps never happened. The key goes to the focused widget as the window would give it after
// its accelerators; other keys, and these with Shift or Alt, go the usual way.
bool On_Window_Key(GdkEventKey* event) {
    Edit2_Dialog_Record& w = W();
    // The mask leaves out Caps Lock and Num Lock, so these do not prevent a match, while Shift or
    // Alt along with Control does.
    if ((event->state & gtk_accelerator_get_default_mod_mask()) != GDK_CONTROL_MASK) return false;
    const Gtk::Widget* focus = w.get_focus();
    if (focus != w.View && focus != w.Value_Entry) return false;
    const gunichar c = gdk_keyval_to_unicode(event->keyval);
    // This list must agree with the cases of Control_Key.
    if (c == 0 || c >= 128 || std::string_view("-=0123456ikoqu").find(static_cast<char>(c)) == std::string_view::npos) return false;
    // The result of the focused widget is not used: returning true ends the key's handling here
    // even if the widget's handler returned false.
    gtk_window_propagate_key_event(w.gobj(), event);
    return true;
}

}  // namespace

bool On_Grid_Key(GdkEventKey* event) {
    Edit2_Dialog_Record& w = W();
    const bool ctrl = (event->state & GDK_CONTROL_MASK) != 0;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    const guint key = event->keyval;
    // All Control combinations are dealt with in this block, so the tests below see only keys
    // pressed without Control.
    if (ctrl) {
        switch (key) {
            case GDK_KEY_a:
                // Selecting all rows works only in multiple selection, which this switches on
                // first.
                w.Multiple_Check->set_active(true);
                w.Selection->select_all();
                return false;
            case GDK_KEY_c: Copy_Selection(true); return false;
            case GDK_KEY_v: Paste_Pitches(); return true;
            case GDK_KEY_x:
                Copy_Selection(true);
                // Goes through the button's signal, so the key and the button take the same path
                // through On_Remove.
                w.Remove_Button->clicked();
                return false;
            default: {
                const gunichar c = gdk_keyval_to_unicode(key);
                if (c > 0 && c < 128) Control_Key(static_cast<char>(c));
                return false;
            }
        }
    }
    if (key == GDK_KEY_Delete || key == GDK_KEY_BackSpace) {
        w.Remove_Button->clicked();
        return true;
    }
    if (shift && key == GDK_KEY_F10) {
        Window_Registry::Show("Edit2_Dialog_Pkg.Create_Menu");
        return true;
    }
    if (key == GDK_KEY_Escape) {
        // The window goes once the key has been dealt with: not from inside its own grid's handler.
        Glib::signal_idle().connect_once([] {
            if (Edit2_Dialog() != nullptr) Edit2_Dialog()->Destroy();
        });
        return false;
    }
    if (alt) {
        const bool any = Count_Selected() >= 1;
        // Uses the pitch stored by Control+0 as the factor; Alt+- uses its reciprocal and so takes
        // the step back.
        if (key == GDK_KEY_equal && any) Multiply_Selected(Scale_Desktop::Pitch_Memory(0));
        else if (key == GDK_KEY_minus && any) Multiply_Selected(Pitches::Reciprocal(Scale_Desktop::Pitch_Memory(0)));
        else if (key == GDK_KEY_Up) Exchange_With(-1);
        else if (key == GDK_KEY_Down) Exchange_With(1);
    }
    return false;
}

bool On_Grid_Button_Press(GdkEventButton* event) {
    // In staccato the selected rows sound as long as the button is held: they start here and
    // On_Grid_Button_Release stops them.
    if (Settings.Edit_Staccato_Play && Play_On && event->button == 1) {
        For_Selected(4);
        return false;
    }
    // True for the right button keeps the grid from changing the selection, so the menu that opens
    // on release acts on the rows selected before.
    return event->button == 3;
}

bool On_Grid_Button_Release(GdkEventButton* event) {
    if (event->button == 3) Window_Registry::Show("Edit2_Dialog_Pkg.Create_Menu");
    else if (event->button == 1 && Settings.Edit_Staccato_Play && Play_On) For_Selected(5);
    return false;
}

void On_Remove() {
    Delete_Rows(false);
    if (Edit2_Dialog() != nullptr) W().View->grab_focus();
}

void On_Sort() {
    Flag_Selected();
    // Copied before the unselecting below, and used by row number at the end: the same rows are
    // selected again, whatever pitches the sort has put there.
    const std::vector<bool> flags = Selected_Flags();
    Save_Backup();
    W().Selection->unselect_all();
    Scale_Bounded::Sort(Working_Scale());
    Refresh_Rows();
    Sync_Slider(Length(), false);
    Apply_If_Immediate();
    Reselect_Flagged(flags);
}

// ---- Connecting ----

void Connect_Editing() {
    Edit2_Dialog_Record& w = W();
    // Wraps a plain handler for connecting: it runs only while the window exists, which is what
    // lets the handlers use W without a test.
    const auto open = [](void (*handler)()) {
        return Guarded([handler] {
            if (Edit2_Dialog() != nullptr) handler();
        });
    };
    Gtk::Entry& entry = *w.Value_Entry;
    entry.signal_changed().connect(open([] { On_Entry_Changed(); }));
    // The last argument connects the handler ahead of the entry's own, so that keys can be taken
    // before the entry acts on them.
    entry.signal_key_press_event().connect(
        Guarded([](GdkEventKey* event) { return Edit2_Dialog() != nullptr && On_Entry_Key(event); }, false), false);
    // True for the right button suppresses the entry's built-in menu; the editor's own one opens
    // when the button is released.
    entry.signal_button_press_event().connect(Guarded([](GdkEventButton* event) { return event->button == 3; }, false), false);
    entry.signal_button_release_event().connect(Guarded(
        [](GdkEventButton* event) {
            if (event->button == 3) Window_Registry::Show("Edit2_Dialog_Pkg.Entry_Context_Menu");
            return false;
        },
        false));
    entry.signal_focus_in_event().connect(Guarded(
        [](GdkEventFocus*) {
            // While the entry has the focus Enter means Append; the focus-out handler gives the
            // default back to OK.
            if (Edit2_Dialog() != nullptr) W().Append_Button->grab_default();
            return false;
        },
        false));
    entry.signal_focus_out_event().connect(Guarded(
        [](GdkEventFocus*) {
            if (Edit2_Dialog() != nullptr && W().Ok_Button != nullptr) W().Ok_Button->grab_default();
            return false;
        },
        false));
    w.Clear_Button->signal_clicked().connect(open([] { On_Clear(); }));
    // Two of the three buttons are enough: in a group every change of mode switches at least one
    // of these. Going from interval to change runs the handler twice, which does no harm as it
    // only reads the states.
    for (Gtk::RadioButton* radio : {w.Interval_Radio, w.Change_Radio})
        radio->signal_toggled().connect(open([] { On_Mode_Toggled(); }));
    w.View->signal_row_activated().connect(Guarded([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) {
        if (Edit2_Dialog() != nullptr) On_Row_Activated();
    }));
    w.Append_Button->signal_clicked().connect(open([] { On_Append(); }));
    w.Insert_Button->signal_clicked().connect(open([] { On_Insert(); }));
    w.Replace_Button->signal_clicked().connect(open([] { On_Replace(); }));
    w.Remove_Button->signal_clicked().connect(open([] { On_Remove(); }));
    w.Sort_Button->signal_clicked().connect(open([] { On_Sort(); }));
    w.Undo_Button->signal_clicked().connect(open([] { Undo_Here(); }));
    w.Open_Button->signal_clicked().connect(open([] { Open_Scale_File(); }));
    w.Play_Button->signal_toggled().connect(open([] { On_Play_Toggled(); }));
    w.Menu_Button->signal_clicked().connect(open([] {
        Window_Registry::Show("Edit2_Dialog_Pkg.Create_Menu");
        if (Edit2_Dialog() != nullptr) W().View->grab_focus();
    }));
    w.View->signal_key_press_event().connect(
        Guarded([](GdkEventKey* event) { return Edit2_Dialog() != nullptr && On_Grid_Key(event); }, false), false);
    // Also connected ahead of the default handler, because that is where the window would run its
    // accelerators.
    w.signal_key_press_event().connect(
        Guarded([](GdkEventKey* event) { return Edit2_Dialog() != nullptr && On_Window_Key(event); }, false), false);
    w.View->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Edit2_Dialog() != nullptr && On_Grid_Button_Press(event); }, false), false);
    w.View->signal_button_release_event().connect(
        Guarded([](GdkEventButton* event) { return Edit2_Dialog() != nullptr && On_Grid_Button_Release(event); }, false), false);
    w.Deg_Renderer->property_editable() = true;
    w.Deg_Renderer->signal_edited().connect(Guarded([](const Glib::ustring& path, const Glib::ustring& text) {
        if (Edit2_Dialog() != nullptr) On_Degree_Edited(path, text);
    }));
    for (Gtk::CellRendererText* renderer : {w.Pitch_Renderer, w.Cents_Renderer}) {
        renderer->property_editable() = true;
        renderer->signal_edited().connect(Guarded([](const Glib::ustring& path, const Glib::ustring& text) {
            if (Edit2_Dialog() != nullptr) On_Pitch_Edited(path, text);
        }));
    }
    for (int k = 0; k < static_cast<int>(w.Attribute_Renderers.size()); ++k) Set_Column_Renderer(k);
    // The cursor and the flags get their starting values before Update_Button_States, which reads
    // Cursor_Degree; Update_Mode goes before it too, since the buttons depend on the mode.
    Cursor_Degree = 0;
    // Sized like the result of Flag_Selected, one flag for each degree from 0 to the last, so the
    // first comparison of selections finds a full set of cleared flags.
    Selected_Flags().assign(static_cast<std::size_t>(Length()) + 1, false);
    Update_Mode();
    Update_Button_States();
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
