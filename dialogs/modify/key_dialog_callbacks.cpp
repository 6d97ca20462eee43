// The handlers of the "Change Key" dialog.
#include <cmath>
#include <string>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/key_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_attribute.hpp"

namespace Key_Dialog_Pkg::Callbacks {

namespace {

// Turns the chosen option and the spin's value into one command line, and keeps the open window in
// step with that choice. The Options table drives both sides: Active finds the row of the chosen
// radio, Apply builds the line from it, and Update takes the frame's sensitivity and the help
// subject from the same row. On_Option_Toggled settles the spin's label and range before it calls
// Update, which reads the spin. Nothing is kept between calls, since the state lives in the
// widgets. Apply needs an open dialog, while the other handlers return quietly without one.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// One option: its radio, the line's verb and qualifier, whether the spin's value follows it, and
// the help subject.
struct Option {
    // A pointer to member, because the table is built at compile time, before a window exists.
    // Active resolves it against the open dialog, so the radios must be filled in before a handler
    // runs.
    Gtk::RadioButton* Key_Dialog_Record::* radio;
    std::string_view line;
    bool reads_spin;
    std::string_view subject;
};

// A new option needs a row here, and also an entry in Match if its number means a scale instead of
// a degree. The first row doubles as the fallback of Active.
constexpr Option Options[] = {
    {&Key_Dialog_Record::Degree_Radio, "key", true, "KEY"},
    {&Key_Dialog_Record::Frequency_Radio, "key/frequency", true, "KEY/FREQUENCY"},
    {&Key_Dialog_Record::Offset_Radio, "key/offset", true, "KEY/OFFSET"},
    {&Key_Dialog_Record::Centre_Radio, "key/centre", false, "KEY/CENTRE"},
    {&Key_Dialog_Record::Root_Radio, "key/root", false, "KEY/ROOT"},
    {&Key_Dialog_Record::Attribute_Sum_Radio, "key/attribute", false, "KEY/ATTRIBUTE"},
    {&Key_Dialog_Record::Attribute_Max_Radio, "key/max_attrib", false, "KEY/MAX_ATTRIB"},
    {&Key_Dialog_Record::Even_Radio, "key/egalize", false, "KEY/EGALIZE"},
    {&Key_Dialog_Record::Random_Radio, "key/random", false, "KEY/RANDOM"},
    {&Key_Dialog_Record::Match_Radio, "key/match", true, "KEY/MATCH"},
    {&Key_Dialog_Record::Match_Squares_Radio, "key/leastsquare", true, "KEY/LEASTSQUARE"},
    {&Key_Dialog_Record::Copy_All_Radio, "key/all", false, "KEY/ALL"},
    {&Key_Dialog_Record::Merge_All_Radio, "collapse/all", false, "COLLAPSE/ALL"},
};

// The active option (the first while the group is between two states).
const Option& Active(const Key_Dialog_Record& dialog) {
    for (const Option& option : Options)
        if ((dialog.*option.radio)->get_active()) return option;
    return Options[0];
}

bool Match(const Key_Dialog_Record& dialog) {
    return dialog.Match_Radio->get_active() || dialog.Match_Squares_Radio->get_active();
}

// The spin's value as a whole number.
int32_t Spin_Value(const Key_Dialog_Record& dialog) {
    // Rounds instead of truncating, so a value held as 2.9999999 gives 3 and not 2.
    return static_cast<int32_t>(std::lround(dialog.Degree_Spin->get_value()));
}

}  // namespace

void Apply() {
    Key_Dialog_Record& dialog = *Key_Dialog();
    // Takes in text that was typed but not yet committed. Without it, typing 7 over 5 and applying
    // at once could still send 5.
    dialog.Degree_Spin->update();
    const Option& option = Active(dialog);
    std::string line(option.line);
    // Degree 3 with the frequency option gives "key/frequency 3", while the random option sends
    // "key/random" alone.
    if (option.reads_spin) line += " " + std::to_string(Spin_Value(dialog));
    Callback_Support::Execute_Command(line);
}

void Update() {
    Key_Dialog_Record* dialog = Key_Dialog();
    if (dialog == nullptr) return;
    const int32_t n = Spin_Value(*dialog);
    // The number is a degree here and a scale memory in the other branch. There, a number outside
    // 0 to Scale_Count is not passed to Length_Of, and the label and tooltip stay as they were.
    if (!Match(*dialog)) {
        Note_Label_Pkg::Update(*dialog->Note_Label, n);
        Orvel_Tooltips::Set_Tooltip(*dialog->Degree_Spin, "The tonic will be moved so many steps upward");
    } else if (n >= 0 && n <= Scale_Desktop::Scale_Count()) {
        Note_Label_Pkg::Set_Message(*dialog->Note_Label,
                                    Scale_Desktop::Length_Of(n) == Scale_Desktop::Current_Length() ? "" : "(not the same size)");
        Orvel_Tooltips::Set_Tooltip(*dialog->Degree_Spin, "The scale to match the key to");
    }
    const Option& option = Active(*dialog);
    // Take_Position_From_Editor reads this sensitivity back to learn whether the option uses the
    // spin, so it is more than a visual hint.
    dialog->Parameter_Frame->set_sensitive(option.reads_spin);
    dialog->Set_Help_Subject(option.subject);
    const std::string attribute = Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 0);
    // Only the fixed sentence is translated. The attribute's name is added afterwards, because a
    // joined text would differ for each attribute and could not be looked up as one message.
    Orvel_Tooltips::Set_Tooltip(*dialog->Attribute_Sum_Radio,
                                T("Change to key with least sum of absolute values of current attribute: ") + attribute);
    Orvel_Tooltips::Set_Tooltip(*dialog->Attribute_Max_Radio,
                                T("Change to key with lowest maximum absolute value of current attribute: ") + attribute);
}

void On_Degree_Changed() { Update(); }

void On_Option_Toggled() {
    Key_Dialog_Record* dialog = Key_Dialog();
    if (dialog == nullptr) return;
    Glib::RefPtr<Gtk::Adjustment> range = dialog->Degree_Spin->get_adjustment();
    if (Match(*dialog)) {
        dialog->Degree_Label->set_text_with_mnemonic(T("Scale _nr:"));
        // With a highest scale number of 3, a degree of -5 becomes 0 and a degree of 40 becomes 3.
        const double last = Scale_Desktop::Scale_Count();
        // The value first, then the range: the range alone would clamp it too, but silently.
        if (range->get_value() < 0) range->set_value(0);
        if (range->get_value() > last) range->set_value(last);
        range->set_lower(0);
        range->set_upper(last);
    } else {
        dialog->Degree_Label->set_text_with_mnemonic(T("_To degree:"));
        range->set_lower(-10000);
        range->set_upper(10000);
    }
    range->changed();
    // Called even if the spin kept its value, since the help subject, the sensitivity and the note
    // label depend on the option too.
    Update();
}

void On_Select_Toggled() {
    Key_Dialog_Record* dialog = Key_Dialog();
    if (dialog == nullptr) return;
    if (dialog->Select_Check->get_active()) {
        // The editor is shown before it is asked for its selection, so that there is a grid to
        // report on.
        Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
        // The editor answers through Take_Position_From_Editor.
        if (Window_Registry::Is_Registered("Edit2_Dialog_Pkg.Report_Selection")) Window_Registry::Show("Edit2_Dialog_Pkg.Report_Selection");
    } else {
        dialog->Degree_Spin->grab_focus();
    }
}

void Take_Position_From_Editor(int32_t degree) {
    Key_Dialog_Record* dialog = Key_Dialog();
    // The null test must come first, as the other two dereference the dialog. get_sensitive reads
    // the frame's own flag, the one that Update sets.
    if (dialog == nullptr || !dialog->Parameter_Frame->get_sensitive() || !dialog->Select_Check->get_active()) return;
    if (degree < 0) {
        if (Window_Registry::Is_Registered("Edit2_Dialog_Pkg.Focus_Grid")) Window_Registry::Show("Edit2_Dialog_Pkg.Focus_Grid");
        return;
    }
    // The adjustment limits the degree to the spin's present range.
    dialog->Degree_Spin->set_value(degree);
}

}  // namespace Key_Dialog_Pkg::Callbacks
