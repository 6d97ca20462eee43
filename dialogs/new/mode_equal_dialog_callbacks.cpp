// The handlers of the "New ET Mode" window: the refresh of the mode on show, the search, the
// buttons and their command lines.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/mode_equal_dialog.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_play.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/main_loop.hpp"
#include "gui/stock_items.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/modes.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

namespace Mode_Equal_Dialog_Pkg::Callbacks {

namespace {

// Limit in bytes for the text of a name label. Names_Of stops adding names once it is reached, and
// Set_Names cuts what went over it.
constexpr std::size_t Max_Names_Text = 1200;
// Least room for the steps of a typed mode; a catalogue with longer modes raises it in
// Find_Mode_On_Show.
constexpr int32_t Max_Steps = 100;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Strips blanks only, not tabs. In "  2 2 1 " the first other character is at 2 and the last at 6,
// so 6 - 2 + 1 = 5 characters remain. A text of blanks alone gives an empty one.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The selected row, when the catalogue has entries.
Gtk::TreeModel::iterator Selected_Row(Mode_Equal_Dialog_Record& dialog) {
    // The empty iterator tests as false, so callers fall back to the search text. The test keeps
    // the "not found" row from passing for a mode.
    if (Modes::Count() <= 0) return {};
    return dialog.Mode_Selection->get_selected();
}

// Entry text is converted to the program's encoding before it is parsed, compared or put into a
// command; text on its way into a widget goes through To_Display_Text.
std::string Program_Text(const Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// The mode on show: the selected row's, else the one the search text gives.
struct Mode_On_Show {
    bool exists = false;
    int32_t index = -1;  // the catalogue entry, or -1 for a typed mode
    // The starting degree, in steps of the division; Names_Of begins at this place and not at the
    // bottom of the octave.
    int32_t start = 0;
    std::vector<int32_t> steps;
    int32_t division = 0;
    int32_t matches = 0;
};

Mode_On_Show Find_Mode_On_Show(Mode_Equal_Dialog_Record& dialog) {
    Mode_On_Show mode;
    // The array counts from 1, unlike the steps vector it is copied into, which counts from 0.
    Modes::Step_Array out(1, std::max(Max_Steps, Modes::Max_Mode_Size()));
    if (const Gtk::TreeModel::iterator row = Selected_Row(dialog)) {
        mode.index = (*row)[Columns().index];
        const Modes::Steps_Of_Entry entry = Modes::Get_Steps(mode.index, out);
        mode.start = entry.Start;
        for (int32_t k = 1; k <= entry.Size; ++k) mode.steps.push_back(out(k));
        mode.division = Modes::Mode_Division(mode.index);
        mode.matches = 1;
        mode.exists = true;
        return mode;
    }
    const std::string text = Program_Text(*dialog.Search_Entry);
    if (text.empty()) return mode;
    try {
        const Modes::Found_Mode found = Modes::Find_Mode(text, 0, out);
        if (found.Matches == 0) return mode;
        mode.start = found.Start;
        // The division of a typed mode is the sum of its steps: 2 2 1 2 2 2 1 gives 12. It is
        // added up in 64 bits so that large steps cannot overflow. A sum outside 32 bits leaves
        // exists false although steps is already filled, so callers must test exists first. A sum
        // below 1 is not refused here; Show_Note_Names does that.
        int64_t sum = 0;
        for (int32_t k = out.First(); k <= found.Last; ++k) {
            mode.steps.push_back(out(k));
            sum += out(k);
        }
        if (sum > INT32_MAX || sum < INT32_MIN) return mode;
        mode.division = static_cast<int32_t>(sum);
        mode.matches = found.Matches;
        mode.exists = true;
    } catch (const Orvel_Error&) {
        // A text that is neither a step list nor a name pattern: no mode.
    }
    return mode;
}

// Makes the linear-temperament notation name steps of one Division-th of the octave, unless it
// does so already.
void Set_Lt_Parameters(int32_t division, const Pitches::Pitch& octave) {
    int g = 0, n = 0, b = 0;
    Pitches::Pitch period = Pitches::Octave;
    Pitch_Notations::Lt_Parameters(g, n, b, period);
    // Skipping the command when nothing would change spares a further refresh of the open windows.
    // The octave is compared too, since the same division of another octave needs new parameters.
    if (g == 1 && n == division && b == 0 && Pitches::Equal(period, octave)) return;
    Callback_Support::Execute_Command("set lt_pars 1" + Int_Utilities::Image(division) + " 0 " +
                                      Globals::Trim_Leading_Blanks(Pitches::Image(octave, false, 3)));
}

std::string Names_Of(const Mode_On_Show& mode, const Pitches::Pitch& octave, Pitch_Notations::Notation_Code code,
                     const Pitches::Pitch& offset) {
    std::string text;
    // Held as a double so that the quotients below are fractions; in integers 2 / 12 would be 0.
    // The division must not be 0, which the caller makes sure of.
    const double division = mode.division;
    try {
        Pitches::Pitch pitch = Pitches::Power_Float(octave, mode.start / division);
        // One pass more than there are steps, as the closing pitch gets a name too. Steps 2 2 1 2
        // 2 2 1 in 12 from start 0 give eight pitches, at 0, 2, 4, 5, 7, 9, 11 and 12 twelfths of
        // the octave.
        for (std::size_t k = 0; k <= mode.steps.size(); ++k) {
            // A pitch without a name in this notation gets a placeholder, so the names after it
            // keep their places.
            if (Pitch_Notations::Has_Note_Name(pitch, code, offset, Scale_Desktop::Tolerance))
                text += Pitch_Notations::Note_Name_Image(pitch, code, offset, Scale_Desktop::Tolerance);
            else
                text += " __";
            if (text.size() >= Max_Names_Text) break;
            // The last pass has no step left to add; without the test it would read past the end
            // of the vector.
            if (k < mode.steps.size()) pitch = Pitches::Multiply(pitch, Pitches::Power_Float(octave, mode.steps[k] / division));
        }
    } catch (const Orvel_Error&) {
        // A pitch beyond the arithmetic's range: the names found so far.
    }
    return text;
}

void Set_Names(Gtk::Label& label, std::string text) {
    Text_Characters::Cut(text, Max_Names_Text);
    label.set_text(Scale_Win_Interface::To_Display_Text(text));
}

// The row of the catalogue entry, visiting the groups and their children in order.
Gtk::TreeModel::iterator Row_Of_Index(Mode_Equal_Dialog_Record& dialog, int32_t index) {
    // Two levels are enough, as Fill_List gives children to top-level rows only. The index is
    // compared because a sorted list no longer stands in catalogue order. An empty iterator means
    // that no row has this index.
    for (const Gtk::TreeModel::iterator& top : dialog.Mode_Store->children()) {
        if ((*top)[Columns().index] == index) return top;
        for (const Gtk::TreeModel::iterator& child : top->children())
            if ((*child)[Columns().index] == index) return child;
    }
    return {};
}

std::string Image(int32_t n) { return Int_Utilities::Image(n); }

}  // namespace

std::string Get_Steps_Text() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return {};
    if (const Gtk::TreeModel::iterator row = Selected_Row(*dialog)) {
        const Glib::ustring steps = (*row)[Columns().steps];
        return Trimmed(Callback_Support::To_Program_Text(steps.raw()));
    }
    return Program_Text(*dialog->Search_Entry);
}

// Runs through the tokens once, putting a blank before each code and taking the first blank off at
// the end. A text without tokens gives an empty string, which is not the same as no result.
std::optional<std::string> Steps_Code_Of(std::string_view text) {
    std::string code;
    bool first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further separator the search gives npos, which the minimum turns into the end
        // of the text. Two separators in a row give an empty token, which is skipped.
        const std::size_t end = std::min(text.find_first_of(" :,\n\t", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        start = end + 1;
        if (token.empty()) continue;
        const bool leading = first;
        first = false;
        // The catalogue's image may begin with the starting degree: no step.
        if (leading && token.size() >= 2 && token.front() == '[' && token.back() == ']') continue;
        std::string_view digits = token;
        // The sign is dropped because the code stands for the absolute value.
        if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
        int64_t value = 0;
        const auto [end_of_number, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must fill the whole token: "3x" stops at the x and a lone "+" has no digits,
        // so both end the conversion without a result.
        if (digits.empty() || error != std::errc() || end_of_number != digits.data() + digits.size()) return std::nullopt;
        if (value > 200) return std::nullopt;
        code += ' ';
        // Adding 55 puts 10 at 65, the letter "A", and 35 at 90, the letter "Z". The limit of 200
        // gives 255, the last value that fits in one byte.
        code += value <= 9 ? static_cast<char>('0' + value) : static_cast<char>(value + 55);
    }
    if (!code.empty()) code.erase(0, 1);
    return code;
}

std::optional<std::string> Steps_Code() { return Steps_Code_Of(Get_Steps_Text()); }

// Rounds each degree's place and takes differences, so rounding errors do not add up. In 12,
// degrees 9/8, 5/4 and 4/3 lie at about 2.04, 3.86 and 4.98 steps, rounded to 2, 4 and 5, which
// gives the counts 2, 2 and 1. An empty scale or a division below 1 gives an empty text.
std::string Steps_In_Division(const Scale_Bounded::Scale& scale, int32_t division) {
    const int32_t length = Scale_Bounded::Length(scale);
    if (length < 1 || division < 1) return {};
    constexpr std::size_t Room = 256;
    const double step = Scale_Bounded::Octaves_Of(scale, length) / division;
    std::string text;
    long long previous = 0;
    for (int32_t j = 1; j <= length; ++j) {
        const long long nearest = std::llround(Scale_Bounded::Octaves_Of(scale, j) / step);
        const long long count = nearest - previous;
        const std::string image = " " + std::to_string(count);
        // The blank before each count is included in the room. At 254 characters " 2" still fits
        // exactly, while " 12" does not, so two stars fill the rest and the loop ends.
        if (text.size() + image.size() > Room) {
            text.append(Room - text.size(), '*');
            break;
        }
        text += image;
        previous = nearest;
    }
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

void Show_Note_Names() {
    // A command of this refresh ("set lt_pars") refreshes the open windows again: that refresh
    // does nothing.
    static bool refreshing = false;
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr || refreshing) return;
    refreshing = true;
    // Clears the flag on each way out, the early returns and exceptions included. A flag left set
    // would turn all later refreshes into nothing.
    struct Reset {
        ~Reset() { refreshing = false; }
    } reset;

    const std::string octave_text = Program_Text(*dialog->Octave_Entry);
    const Mode_On_Show mode = Find_Mode_On_Show(*dialog);
    const bool valid = mode.exists && mode.division >= 1;
    dialog->Play_Up_Button->set_sensitive(valid);
    dialog->Play_Down_Button->set_sensitive(valid);
    Pitches::Pitch octave = Pitches::Octave;
    bool octave_ok = true;
    try {
        // An octave text that cannot be read does not end the refresh: the names are shown for a
        // plain octave, while octave_ok keeps the command buttons off.
        octave = Scale_Desktop::Pitch_Parameter(octave_text);
    } catch (const Orvel_Error&) {
        octave = Pitches::Octave;
        octave_ok = false;
    }
    // These three need a readable octave as well, because their commands use it. The play buttons
    // need only the mode, as Play_Mode falls back to one octave.
    for (Gtk::Button* button : {dialog->Ok_Button, dialog->Apply_Button, dialog->Merge_Button})
        button->set_sensitive(valid && octave_ok);
    if (!valid) {
        dialog->Et_Names_Label->set_text("");
        dialog->Current_Names_Label->set_text("");
        return;
    }
    // Et_Notation stays set after this call; Apply reads it for "set notation", even when the
    // window has been closed by then.
    Et_Notation = Pitch_Notations::Notation_Of_Text(Orvel_Ini::Get_String("ET_Notation_Prefix", "E"), mode.division);
    // Thirteen steps of 3/1 take the BP code whatever the setting says; thirteen steps of another
    // octave follow the setting.
    if (mode.division == 13 && Pitches::Equal(octave, Pitches::From_Integer(3))) {
        Et_Notation = Pitch_Notations::Notation_Code::BP;
    } else {
        // A ratio of 0 has no logarithm, so unison replaces it before fractions of the octave are
        // computed.
        if (octave.Ratio() == 0.0) octave = Pitches::Unison;
        if (Et_Notation == Pitch_Notations::Notation_Code::LT) {
            Set_Lt_Parameters(mode.division, octave);
            // The command may have refreshed or closed windows, so the pointer is fetched again.
            // The mode is a copy and stays good.
            dialog = Mode_Equal_Dialog();
            if (dialog == nullptr) return;
        }
    }
    const Pitch_Notations::Notation_Code current = Pitch_Notations::Current_Notation;
    // The second label is filled only when it can differ from the first: in another notation, or
    // with an offset, which the first label leaves out.
    const bool show_current = current != Et_Notation || !Pitches::Is_Unison(Scale_Desktop::Offset_Pitch);
    std::string names = Names_Of(mode, octave, Et_Notation, Pitches::Unison);
    const std::string current_names = show_current ? Names_Of(mode, octave, current, Scale_Desktop::Offset_Pitch) : "";
    if (mode.matches > 1) names += T(" (more found)");
    dialog->Et_Names_Label->set_tooltip_text(T("Note names in ") + std::string(Pitch_Notations::Code_Text(Et_Notation)));
    dialog->Current_Names_Label->set_tooltip_text(T("Note names in current notation ") + Pitch_Notations::Current_Code() +
                                                  T(" and current offset"));
    Set_Names(*dialog->Et_Names_Label, names);
    Set_Names(*dialog->Current_Names_Label, current_names);
}

void Update() { Show_Note_Names(); }

void Update_Instrument() {
    if (Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog()) Inst_Label_Pkg::Update(*dialog->Instrument_Label);
}

void On_Selection_Changed() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    if (Modes::Count() == 0) {
        // The "not found" row cannot be selected.
        dialog->Mode_Selection->unselect_all();
        return;
    }
    // The refresh can run a command, so the window is looked up again before the selection is
    // read.
    Show_Note_Names();
    dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    // The next search goes on from the selected mode. An emptied selection leaves the old place as
    // it is.
    if (const Gtk::TreeModel::iterator row = dialog->Mode_Selection->get_selected()) Last_Index = (*row)[Columns().index];
}

void On_Octave_Changed() { Show_Note_Names(); }

void On_Search_Changed() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    const std::string text = Program_Text(*dialog->Search_Entry);
    const bool blank = String_Utilities::Is_Blank(text);
    // Must come before the refresh: a selected row takes precedence over the text, so the typed
    // mode would otherwise not be the one on show. A blank text leaves the selection alone.
    if (!blank) dialog->Mode_Selection->unselect_all();
    dialog->Search_Buttons->set_sensitive(!blank);
    Show_Note_Names();
    // New text is searched for from the start of the catalogue; the first forward step from 0 is
    // entry 1.
    Last_Index = 0;
    dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    std::string icon = "edit-find";
    // Reads the state that Show_Note_Names has just given the OK button, so it has to follow the
    // refresh. A text of digits, white space and minus signs that makes no mode gets no icon, as
    // it is no name to look for.
    if (dialog->Ok_Button->get_sensitive())
        icon = std::string(Stock_Items::Find("gtk-apply")->icon_name);
    else if (!blank && text.find_first_not_of("0123456789 \t\n\v\f\r-") == std::string::npos)
        icon.clear();
    if (icon.empty())
        dialog->Search_Entry->unset_icon(Gtk::ENTRY_ICON_SECONDARY);
    else
        dialog->Search_Entry->set_icon_from_icon_name(icon, Gtk::ENTRY_ICON_SECONDARY);
}

void Search_Mode(bool backward) {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    const std::string text = Program_Text(*dialog->Search_Entry);
    const int32_t count = Modes::Count();
    if (text.empty()) return;
    // Stays empty for a text without wildcards, or with a pattern that does not compile. When it
    // is set, an entry is found by the pattern or by the fuzzy comparison, whichever fits.
    std::optional<Catalogue_Patterns::Name_Pattern> pattern;
    if (File_Name_Utilities::Has_Wildcards(text)) {
        try {
            pattern = Modes::Name_Pattern_To_Regexp(text);
        } catch (const Orvel_Error&) {
            // A pattern that cannot be compiled: the fuzzy comparison alone.
        }
    }
    const int32_t step = backward ? -1 : 1;
    int32_t found = 0;
    for (int32_t i = 1; i <= count && found == 0; ++i) {
        // Walks round the catalogue and reaches Last_Index itself last. With 10 entries, forward
        // from 10 gives 11 % 10 = 1; backward from 1 gives 0, which stands for entry 10. Adding
        // count before the second remainder is needed because C++ gives -3 % 10 as -3, which
        // becomes 7. An empty catalogue does not enter the loop, so there is no division by 0.
        int32_t k = static_cast<int32_t>(((int64_t(Last_Index) + int64_t(i) * step) % count + count) % count);
        if (k == 0) k = count;
        if ((pattern && Modes::Name_Matches(k, *pattern)) || Modes::Name_Resembles(k, text)) found = k;
    }
    if (found == 0) {
        dialog->Search_Entry->grab_focus();
        return;
    }
    const Gtk::TreeModel::iterator row = Row_Of_Index(*dialog, found);
    if (!row) return;
    const Gtk::TreeModel::Path path = dialog->Mode_Store->get_path(row);
    // Opens the group around the row, since a row inside a closed group cannot be selected. The
    // next call opens the found row's own children, when it is the head of a group.
    dialog->Mode_View->expand_to_path(path);
    dialog->Mode_View->expand_row(path, true);
    // Selecting fires On_Selection_Changed, which stores the found index in Last_Index, so the
    // next press goes on from there.
    dialog->Mode_Selection->select(row);
    dialog->Mode_View->grab_focus();
    // The opened groups must be laid out before the view can scroll to the row. The window may
    // close meanwhile; the path is a copy and stays good.
    Main_Loop::Process_Pending_Events();
    dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    dialog->Mode_View->set_cursor(path, *dialog->Division_Column, false);
    dialog->Mode_View->scroll_to_cell(path, *dialog->Division_Column, 0.5f, 0.0f);
}

void On_Previous_Clicked() { Search_Mode(true); }
void On_Next_Clicked() { Search_Mode(false); }
void On_Search_Icon_Pressed() { Search_Mode(false); }

bool Apply(bool show, bool close) {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return false;
    // Both texts are copied before the window can be destroyed, since they come from its widgets.
    // Empty steps end the call before that, leaving the window open.
    const std::string steps = Get_Steps_Text();
    const std::string octave = Program_Text(*dialog->Octave_Entry);
    if (steps.empty()) return false;
    if (close) {
        dialog->Destroy();
        dialog = nullptr;
    }
    Callback_Support::Execute_Command("mode/equal " + steps);
    // Asked straight after its command, as the next command would replace the outcome.
    bool made = Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed);
    // Only steps that ran without a warning enter the history. After OK there is no combo left, so
    // they go straight into the list; otherwise the combo takes them, provided the command has not
    // closed the window.
    if (!Scale_Callbacks::Command_Warned) {
        if (close)
            Hist_Combo_Pkg::Add_If_Absent(Scale_Win_Interface::To_Display_Text(steps), Search_History, false);
        else if ((dialog = Mode_Equal_Dialog()) != nullptr)
            Hist_Combo_Pkg::Remember_Entry(*dialog->Search_Combo, Search_History);
    }
    // A scale-changing line goes on only from a mode that was made.
    if (made && octave != "2/1" && octave != "2" && !String_Utilities::Is_Blank(octave)) {
        // The octave is compared by its spelling: "2/1", "2" and blank text send nothing, while
        // "4/2" still runs the command though its value is the same.
        Callback_Support::Execute_Command("multiply/absolute " + octave);
        made = Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed);
    }
    if (Set_Notation_On_Apply)
        Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(Et_Notation)));
    if (show) Callback_Support::Show_Scale();
    return made;
}

void On_Row_Activated() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr || Modes::Count() == 0) return;
    if (!dialog->Mode_Selection->get_selected()) return;
    // Goes through the frame's OK, so activating a row does the same as pressing the button.
    dialog->On_Ok();
}

void On_Merge_Clicked() {
    // Scale_Count is read after Apply has run, so it takes in what the commands did to the count.
    // Apply has already listed the mode; the call below lists the scale once more after the merge.
    if (Apply(true, false)) Callback_Support::Execute_Command("merge" + Image(Scale_Parameters::Scale_Count() + 2));
    Callback_Support::Show_Scale();
}

void Play_Mode(bool ascending) {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    const Mode_On_Show mode = Find_Mode_On_Show(*dialog);
    if (!mode.exists) return;
    double size = 1.0;
    try {
        // The size is passed in octaves: 2/1 gives 1, 4/1 gives 2 and 3/1 about 1.585. An octave
        // that cannot be read plays as 1.
        size = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Program_Text(*dialog->Octave_Entry)));
    } catch (const Orvel_Error&) {
        size = 1.0;
    }
    // A catalogue mode is passed by its index with an empty step array; a typed one by -1 and its
    // own steps, counted from 1.
    const Modes::Step_Array steps = mode.index > 0 || mode.steps.empty() ? Modes::Step_Array()
                                                                         : Modes::Step_Array(1, mode.steps);
    Callback_Support::Play_Notes_Timed(mode.index > 0 ? mode.index : -1, steps, size, ascending ? 0 : 1, true);
}

void On_Expand_Clicked() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    dialog->Mode_View->expand_all();
    dialog->Mode_View->columns_autosize();
    dialog->Mode_View->queue_draw();
    // Kept outside the window, so the next one opens with its groups in the same state.
    Expanded = true;
}

void On_Collapse_Clicked() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    dialog->Mode_View->collapse_all();
    dialog->Mode_View->columns_autosize();
    Expanded = false;
}

void On_Remove() {
    Orvel_Ini::Set_Boolean("Mode_Equal_Show_Size", Show_Size);
    Orvel_Ini::Set_Boolean("Mode_Equal_Show_Props", Show_Props);
    Orvel_Ini::Set_Boolean("Mode_Equal_Set_Sys", Set_Notation_On_Apply);
    // The column and its renderer go with the window. Null pointers keep Complete_Search from
    // using them afterwards.
    Names_Column = nullptr;
    Names_Renderer = nullptr;
}

void Get_From_Scale() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    // Setting the text fires On_Octave_Changed, whose refresh may run a command, so the window is
    // looked up again before the next entry is set.
    dialog->Octave_Entry->set_text("%n");
    if ((dialog = Mode_Equal_Dialog()) == nullptr) return;
    // On_Search_Changed then drops the selected row, so the scale's steps become the mode on show.
    // A Scale_Division below 1 or an empty scale gives an empty text, which leaves the selection
    // as it was.
    dialog->Search_Entry->set_text(
        Scale_Win_Interface::To_Display_Text(Steps_In_Division(Scale_Desktop::Current_Scale(), Scale_Division)));
}

}  // namespace Mode_Equal_Dialog_Pkg::Callbacks
