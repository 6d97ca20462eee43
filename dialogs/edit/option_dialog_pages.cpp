/*
 * Builds the General, Edit Dialog and Approximation pages of the options window, together with the
 * helpers for tables, buttons and check buttons that the pages share. A page builder creates its
 * widgets, stores their pointers in the Option_Dialog_Record, fills in the present settings and
 * connects the handlers, as a rule after the value is set, so that filling in does not look like a
 * user's change. Handlers are plain functions that find the record again through Option_Dialog();
 * While_Open keeps them from running when there is none. The Approximation page keeps its widgets
 * in vectors indexed like the list of primes, with slot 0 for the constant term, and its fill
 * buttons read and write the entries through those vectors.
 */
#include "dialogs/edit/option_dialog_pages.hpp"

#include <glibmm/convert.h>
#include <gtkmm/frame.h>
#include <gtkmm/image.h>
#include <gtkmm/scrolledwindow.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/option_dialog_plan.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/calc_button.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_settings.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Option_Dialog_Pkg {

// The folder's picture and name side by side; the program's file chooser is made only on a click,
// so that the window that shows the button does not pay for a chooser of its own.
Folder_Button::Folder_Button(std::string title) : title_(std::move(title)) {
    // The row becomes the button's single child: a folder picture at its natural size, then the
    // name, which takes the remaining width.
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    auto* picture = Gtk::manage(new Gtk::Image());
    picture->set_from_icon_name("folder", Gtk::ICON_SIZE_MENU);
    // Has to exist before Set_Folder is called, which writes to it without a check.
    name_ = Gtk::manage(new Gtk::Label());
    name_->set_xalign(0.0f);
    // A long name loses its middle and keeps both ends readable, and it does not force the window
    // wider.
    name_->set_ellipsize(Pango::ELLIPSIZE_MIDDLE);
    row->pack_start(*picture, false, false, 0);
    row->pack_start(*name_, true, true, 0);
    add(*row);
    // The handler holds the bare pointer to this button. That works because the signal belongs to
    // the same button and ends with it.
    signal_clicked().connect(Callback_Support::Guarded([this] {
        File_Chooser::Request request;
        request.kind = "dir";
        request.title = title_;
        // The folder shown now is handed over as the chooser's starting name; it is empty until
        // Set_Folder was called once.
        request.name = folder_;
        // Looked up at click time, because the button is not yet inside a window while it is
        // constructed. The cast gives null when the topmost widget is not a window.
        request.parent = dynamic_cast<Gtk::Window*>(get_toplevel());
        // A cancelled chooser gives no value; that and an empty name both leave the present folder
        // in place.
        if (const std::optional<std::string> chosen = File_Chooser::Select_File(request); chosen && !chosen->empty())
            Set_Folder(*chosen);
    }));
}

// Changes what the button holds and shows, nothing else: it does not change the program's current
// directory and emits no signal of its own. folder_ keeps the name in the file system's encoding,
// while label and tooltip get a version converted for display. For "/home/user/scales" the label
// reads "scales" and the tooltip gives the whole path.
void Folder_Button::Set_Folder(const std::string& folder) {
    folder_ = folder;
    // The empty folder is handled apart because the base name of an empty path is ".", which would
    // look like a chosen folder.
    name_->set_text(folder.empty() ? std::string() : Glib::filename_display_basename(folder).raw());
    set_tooltip_text(Glib::filename_display_name(folder).raw());
}

}  // namespace Option_Dialog_Pkg

namespace Option_Dialog_Pkg::Pages {

namespace {

namespace C = Callbacks;
namespace E = Evaluate;
using Callback_Support::Guarded;
using Edit2_Dialog_Pkg::Callbacks::Settings;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }
// A picture and a check button in row Row of the table, toggled into the handler.
Gtk::CheckButton* Attach_Check(Gtk::Grid& table, int row, Gtk::Image* picture, std::string_view label, std::string_view tooltip,
                               bool active, void (*toggled)()) {
    // The picture goes in column 0 and the check button in column 1, which leaves column 2 free
    // for a further widget in the same row. A null picture, an empty tooltip or a null handler
    // simply leaves that part out.
    auto* check = Gtk::manage(new Gtk::CheckButton(T(label), true));
    // Must stay ahead of the connect below: set_active emits "toggled" when it changes the state,
    // and the handler would then run for a value that was merely being displayed.
    check->set_active(active);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    if (picture != nullptr) table.attach(*picture, 0, row);
    table.attach(*check, 1, row);
    if (toggled != nullptr) check->signal_toggled().connect(While_Open(toggled));
    return check;
}

// A button whose child is a mnemonic label of formatted text ("<sup>2</sup>").
Gtk::Button* New_Tagged_Button(std::string_view formula, std::string_view tooltip, std::function<void()> clicked) {
    // The button gets a label of its own, since the text a button makes for itself does not
    // interpret markup.
    auto* button = Gtk::manage(new Gtk::Button());
    auto* label = Gtk::manage(new Gtk::Label());
    // The formula is used as markup and as mnemonic text at once: "<sup>2</sup>" is raised and an
    // underscore marks the access key. A literal "&" or "<" in it would have to be escaped by the
    // caller.
    label->set_markup_with_mnemonic(T("Set to") + " " + std::string(formula));
    label->set_mnemonic_widget(*button);
    button->add(*label);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    button->signal_clicked().connect(std::move(clicked));
    return button;
}

// The same wording as in New_Tagged_Button, for buttons whose formula needs no markup. The
// underscore in the formula survives and marks the access key, as in "s_qrt(p)".
std::string Set_To(std::string_view formula) { return T("Set to") + " " + std::string(formula); }

}  // namespace

// The test is made when the signal arrives, not when it is connected, so handlers may use
// *Option_Dialog() without a check of their own. It takes a plain function pointer: a lambda
// without captures fits, one with captures does not and goes to Guarded directly.
std::function<void()> While_Open(void (*handler)()) {
    return Guarded([handler] {
        if (Option_Dialog() != nullptr) handler();
    });
}

// Makes plain text fit for Pango markup as far as "&" goes: "A & B" becomes "A &amp; B". "<" and
// ">" pass unchanged. Apply it once, because a second pass would escape the "&" of "&amp;" again.
std::string Ampersands_Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += c == '&' ? std::string("&amp;") : std::string(1, c);
    return escaped;
}

// The input is read as Latin-1, so the single byte 0xE9 becomes the two bytes 0xC3 0xA9; plain
// ASCII comes out as it went in.
std::string Utf8(std::string_view text) { return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Text_View(text)); }

// Returns the grid inside a titled frame that is already packed into the page. The page owns both,
// so the reference is good while the page lives, and the tables appear in the order of the calls.
Gtk::Grid& Add_Table(Gtk::Box& page, std::string_view title) {
    auto* frame = Gtk::manage(new Gtk::Frame(T(title)));
    frame->set_border_width(5);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_border_width(5);
    table->set_row_spacing(3);
    table->set_column_spacing(5);
    frame->add(*table);
    page.pack_start(*frame, false, false, 0);
    return *table;
}

// An empty tooltip or an empty function is allowed and skipped. The seed button makes use of that:
// it passes no function and has its command connected afterwards.
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, std::function<void()> clicked) {
    Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    if (clicked) button->signal_clicked().connect(std::move(clicked));
    return button;
}

// ---- General ----

void Build_General_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    namespace M = Main_Window_Pkg;
    // Row numbers in this table are written out by hand, so a new option needs a free number, and
    // the widgets in column 2 must follow their check button when it moves.
    Gtk::Grid& options = Add_Table(page, "Options");
    w.Autoshow_Check = Attach_Check(options, 0, Globals::Image_From_File("watch16.png"),
                                    "Show sca_les and keyboard mappings after opening or creating",
                                    "Show them in main window after using Open or File:New dialogs", Globals::Open_Autoshow,
                                    C::On_Autoshow_Toggled);
    // The opening sentence is translated, while the key names added below it stay as they are,
    // because the user has to type them into orvel.ini exactly so.
    std::string keys = T("The main window toolbar lies below the menus. Add or remove its buttons in orvel.ini with 0 or 1:");
    for (const char* key : {"Toolbutton_All (overrides other button settings)", "Toolbutton_Open", "Toolbutton_Save",
                            "Toolbutton_Input", "Toolbutton_Edit", "Toolbutton_Browse", "Toolbutton_Show", "Toolbutton_Comp",
                            "Toolbutton_Play", "Toolbutton_Mapping", "Toolbutton_Relay", "Toolbutton_Send", "Toolbutton_Calculator",
                            "Toolbutton_Freq", "Toolbutton_Options", "Toolbutton_Sound", "Toolbutton_Chord", "Toolbutton_Mode",
                            "Toolcombo_Notation"})
        keys += std::string("\n") + key;
    w.Toolbar_Check = Attach_Check(options, 1, Globals::Image_From_File("buttonp.png"), "Show tool_bar with", keys, M::Toolbar_Shown,
                                   C::On_Toolbar_Toggled);
    w.Toolbar_Style_Combo = Gtk::manage(new Gtk::ComboBoxText());
    for (const char* item : {"Icons", "Text", "Icons and text"}) w.Toolbar_Style_Combo->append(T(item));
    // The style's number is the row number: 0 is "Icons", 1 "Text" and 2 "Icons and text". The
    // order of the items above must therefore stay as it is.
    w.Toolbar_Style_Combo->set_active(M::Toolbar_Style);
    Orvel_Tooltips::Set_Tooltip(*w.Toolbar_Style_Combo, "Can also be done in the toolbar's context menu");
    w.Toolbar_Style_Combo->signal_changed().connect(While_Open(C::On_Toolbar_Style_Changed));
    options.attach(*w.Toolbar_Style_Combo, 2, 1);
    w.All_Toolbuttons_Check =
        Attach_Check(options, 2, Globals::Image_From_File("hidden.png"), "Show all toolbuttons",
                     T("Disregard the orvel.ini entries. orvel.ini: Toolbutton_All") + ". " + T("Can also be done in the toolbar's context menu"),
                     M::All_Toolbuttons, C::On_All_Toolbuttons_Toggled);
    w.Notation_Combo_Check = Attach_Check(options, 3, Globals::Image_From_File("combo.png"), "Show notation combo on toolbar",
                                          "Can also be done in the toolbar's context menu", M::Notation_Combo_Shown,
                                          C::On_Notation_Combo_Toggled);
    w.Search_Entry_Check = Attach_Check(options, 4, Globals::Stock_Image("gtk-find", Gtk::ICON_SIZE_MENU), "Show search entry on toolbar",
                                        "Can also be done in the toolbar's context menu", M::Find_Entry_Shown, C::On_Search_Entry_Toggled);
    w.Detach_Menus_Check = Attach_Check(options, 5, Globals::Image_From_File("shadow.png"), "Detachable me_nus", {}, M::Detach_Menus,
                                        C::On_Detach_Menus_Toggled);
    w.Iconify_Check = Attach_Check(options, 6, Globals::Image_From_File("downsub.png"), "Iconify dialogs with main _window",
                                   "Minimize and deminimize all Orvel windows together with main window", M::Iconify_Dialogs,
                                   C::On_Iconify_Toggled);

    Gtk::Grid& directory = Add_Table(page, "Directory Options");
    // Made without a folder, and this function sets none, so the button shows a picture and no
    // name until Set_Folder is called.
    w.Directory_Chooser = Gtk::manage(new Folder_Button(T("Select a Directory")));
    w.Directory_Chooser->set_hexpand(true);
    directory.attach(*Dialog_Base::New_Label_For("C_urrent directory:", *w.Directory_Chooser), 0, 0);
    // Spans columns 1 to 3, the width of the two buttons and the help button in the row below.
    directory.attach(*w.Directory_Chooser, 1, 0, 3, 1);
    w.Home_Directory_Button = New_Button("Set _to Orvel Directory", "folder-h24.png", {}, While_Open(C::On_Set_Home_Directory));
    w.Save_Directory_Button = New_Button("Save as _Default", "folder-set24.png", "Save in startup.cmd so it's set at the next run",
                                         While_Open(C::On_Save_Directory));
    directory.attach(*w.Home_Directory_Button, 1, 1);
    directory.attach(*w.Save_Directory_Button, 2, 1);
    directory.attach(*Globals::New_Help_Text_Button("CD"), 3, 1);

    Gtk::Grid& random = Add_Table(page, "Random Function");
    w.Seed_Button = New_Button("_New Seed for Random Number Generator", "getnumber.png",
                               "New seed will be a random value from the computer clock", {});
    // Connects the click to the "seed" command, in place of the function left empty in the call
    // above.
    Callback_Support::Connect_Button_Command(*w.Seed_Button, "seed");
    random.attach(*w.Seed_Button, 0, 0);
    random.attach(*Globals::New_Help_Text_Button("SEED"), 1, 0);

    Gtk::Grid& startup = Add_Table(page, "Startup Parameters");
    // Counts the rows used so far. The helper below advances it, so an optional row can be left
    // out without a gap or an overlap.
    int row = 0;
    // Adds one line of name and value and returns the value's label, for callers that want to keep
    // it. It holds references to local variables and so may be used within this function alone.
    const auto pair = [&startup, &row](std::string_view label, std::string_view tooltip, const std::string& value) {
        Gtk::Label* name = Globals::New_Label(label);
        Orvel_Tooltips::Set_Tooltip(*name, tooltip);
        auto* shown = Gtk::manage(new Gtk::Label(value));
        shown->set_xalign(0.0f);
        startup.attach(*name, 0, row);
        startup.attach(*shown, 1, row);
        ++row;
        return shown;
    };
    pair("Language:", "orvel.ini: Language de, en, fr, it, nl, ru, sp, zh_CN, locale etc.",
         " " + Orvel_Ini::Get_String("Language", "locale"));
    // The variables are tried in the order in which the C library gives them precedence for the
    // character type, and the first with a value is shown. With LC_ALL unset, LC_CTYPE empty and
    // LANG=nl_NL.UTF-8 the line reads "LANG=nl_NL.UTF-8". If none has a value there is no such
    // line, and w.System_Language_Label is not assigned.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        // getenv gives null for an unset variable, so that test has to come first; an empty value
        // counts as unset too.
        if (value == nullptr || *value == '\0') continue;
        w.System_Language_Label = pair("System language:", "LC_ALL, LC_CTYPE or LANG environment variable, not in orvel.ini",
                                       " " + std::string(variable) + "=" + Utf8(value));
        break;
    }
    // The count is also the index of the highest prime, since prime 2 has index 1. That is why it
    // can be passed to Nth_Prime further down.
    const int32_t primes = Harmonicity::Prime_Count();
    pair("Maximum scale size:", "orvel.ini: Max_Scale_Size", E::Integer_Image(Scale_Desktop::Max_Scale_Size()) + T(" tones"));
    pair("Number of scales:", "orvel.ini: Scale_Count", E::Integer_Image(Scale_Desktop::Scale_Count()));
    pair("Number of undo scales:", "orvel.ini: Undo_Slots", E::Integer_Image(Scale_Desktop::Undo_Slots()));
    pair("Number of pitch memories:", "orvel.ini: Pitches_Count", E::Integer_Image(Scale_Desktop::Pitches_Count()));
    pair("Number of primes:", "orvel.ini: Prime_Count",
         E::Integer_Image(primes) + T(", highest prime =") + E::Integer_Image(Harmonicity::Nth_Prime(primes)));
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    // Packs each button as it is made, so the calls below also fix the order from top to bottom.
    const auto markup_button = [buttons](std::string_view label, std::string_view image) {
        Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image);
        buttons->pack_start(*button, false, false, 0);
        return button;
    };
    w.Change_Parameters_Button = markup_button("Change Parameters: @edit orvel.ini. <b>Will quit program first</b>", "advsetting.png");
    Orvel_Tooltips::Set_Tooltip_Markup(*w.Change_Parameters_Button,
                                       T("Number of scales, scale size, etc. <b>Warning: program will exit.</b> Uses editor in edit.cmd"));
    w.Change_Parameters_Button->signal_clicked().connect(While_Open(C::On_Change_Parameters));
    w.Show_Parameters_Button = markup_button("Show Parameters: type orvel.ini", "textline24.png");
    Orvel_Tooltips::Set_Tooltip(*w.Show_Parameters_Button, "Show all parameters of orvel.ini in the main window");
    w.Show_Parameters_Button->signal_clicked().connect(While_Open(C::On_Show_Parameters));
    w.Edit_Startup_Button = markup_button("Change Startup Commands: @edit startup.cmd", "scriptedit.png");
    Orvel_Tooltips::Set_Tooltip(*w.Edit_Startup_Button,
                                "Put any command there to be done at program startup. Uses editor in edit.cmd");
    // The lambda captures nothing and therefore converts to the function pointer that While_Open
    // expects; the file name has to be written inside it.
    w.Edit_Startup_Button->signal_clicked().connect(While_Open([] { C::On_Edit_File("startup.cmd"); }));
    // Uses the row after the last parameter line: 7 when a system language was shown, 6 when not.
    startup.attach(*buttons, 0, row, 2, 1);
}

// ---- Edit Dialog ----

namespace {

// The grid of an open editor rebuilt (after a column switch).
void Refill_Editor_Grid() { Window_Registry::Show("Edit2_Dialog_Pkg.Fill_Grid"); }

// The setting is a template argument, so each instance is an ordinary function without parameters,
// which is what Attach_Check takes as its handler.
template <bool Edit2_Dialog_Pkg::Callbacks::Editor_Settings::*Flag>
void Toggle_Grid_Flag() {
    // Dereferenced without a test; this relies on the handler being connected through While_Open,
    // as Attach_Check does.
    Option_Dialog_Record& w = *Option_Dialog();
    // Each instance keeps just one of the assignments below. A flag without a line of its own
    // would leave this pointer null, and it is used right after, so a new flag needs its line here
    // as well.
    Gtk::CheckButton* check = nullptr;
    if constexpr (Flag == &Edit2_Dialog_Pkg::Callbacks::Editor_Settings::Edit_Hide_Ji) check = w.Hide_Ji_Check;
    if constexpr (Flag == &Edit2_Dialog_Pkg::Callbacks::Editor_Settings::Edit_Show_Cents) check = w.Show_Cents_Check;
    if constexpr (Flag == &Edit2_Dialog_Pkg::Callbacks::Editor_Settings::Edit_Int_Cents) check = w.Int_Cents_Check;
    if constexpr (Flag == &Edit2_Dialog_Pkg::Callbacks::Editor_Settings::Edit_Show_Name) check = w.Show_Name_Check;
    // Stored before the grid is filled again, so that the refill finds the new value.
    Settings.*Flag = check->get_active();
    Refill_Editor_Grid();
}

void On_Reverse_Toggled() {
    // An open editor's degree header is clicked: its grid flips and it sets Edit_Reverse from the
    // order it shows. Inverting the flag after that as well would undo the editor's own setting.
    if (Edit2_Dialog_Pkg::Callbacks::Editor_Window_Open)
        Window_Registry::Show("Edit2_Dialog_Pkg.Toggle_Reverse");
    else
        Settings.Edit_Reverse = !Settings.Edit_Reverse;
}

// The new state is both stored, for an editor opened later, and sent to an open one. The registry
// passes arguments as text, hence "true" and "false".
void On_Autoreload_Toggled() {
    Settings.Edit_Autoreload = Option_Dialog()->Autoreload_Check->get_active();
    Window_Registry::Show("Edit2_Dialog_Pkg.Auto_Reload", {Settings.Edit_Autoreload ? "true" : "false"});
}

void On_Show_Description_Toggled() {
    Settings.Edit_Show_Description = Option_Dialog()->Show_Description_Check->get_active();
    Window_Registry::Show("Edit2_Dialog_Pkg.Show_Description");
}

// Stores the choice and nothing more; unlike the switches above, it sends no message to an open
// editor.
void On_Col_Width_Toggled() { Settings.Edit_Col_Width = Option_Dialog()->Col_Width_Check->get_active(); }
// Watching one radio button of the pair is enough: choosing either of them toggles this one. False
// stands for ASCII characters.
void On_Graphic_Toggled() { Orvel_Ini::Set_Boolean("HTML_Scale_Img", Option_Dialog()->Graphic_Radio->get_active()); }
void On_Midi_Clip_Toggled() { Orvel_Ini::Set_Boolean("HTML_Midi_Clip", Option_Dialog()->Midi_Clip_Check->get_active()); }

// The editor opened (or the open one left as it is), then its export.
void Run_Editor_Export(std::string_view export_name) {
    // The editor reads its display switches from the settings as it is built: they get this
    // page's first.
    Edit2_Dialog_Pkg::Callbacks::Save_Editor_Settings();
    // The editor has to be there before its export is asked for, so the order of these two calls
    // matters.
    Window_Registry::Show("Edit2_Dialog_Pkg", {"false"});
    Window_Registry::Show(export_name);
}

// Runs on each change of the attribute's text. An empty entry gets the general hint back as the
// combo's tooltip; with text in it the tooltip is left alone.
void On_Add_Attribute_Changed() {
    Option_Dialog_Record& w = *Option_Dialog();
    if (w.Add_Attribute_Entry->get_text().empty())
        Orvel_Tooltips::Set_Tooltip(*w.Add_Attribute_Combo,
                                    "Select an attribute to add to the list. Click Enter to activate. Maximum in orvel.ini: "
                                    "Edit_Max_Attributes 40");
    // Puts the focus in the entry also after a choice from the list, so that Enter activates the
    // entry and adds the attribute.
    w.Add_Attribute_Entry->grab_focus();
}

}  // namespace

void Build_Edit_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    using Editor = Edit2_Dialog_Pkg::Callbacks::Editor_Settings;
    // The check buttons of this table start from the shared editor settings, while the HTML
    // options below read their state from orvel.ini; their handlers write back to the same places.
    Gtk::Grid& options = Add_Table(page, "User Interface Options");
    w.Hide_Ji_Check = Attach_Check(options, 0, Globals::Image_From_File("ratio.png"), "Hide _JI notation column for non-rational scale",
                                   "The attribute list below must contain this line: notation JI", Settings.Edit_Hide_Ji,
                                   Toggle_Grid_Flag<&Editor::Edit_Hide_Ji>);
    w.Reverse_Check = Attach_Check(options, 1, Globals::Image_From_File("viewdesc.png"), "High to low scale _degree order", {},
                                   Settings.Edit_Reverse, On_Reverse_Toggled);
    w.Autoreload_Check = Attach_Check(options, 2, Globals::Image_From_File("updata16.png"),
                                      "_Reload scale automatically after changes made elsewhere", {}, Settings.Edit_Autoreload,
                                      On_Autoreload_Toggled);
    w.Show_Cents_Check = Attach_Check(options, 3, Globals::Image_From_File("cent.png"), "Show ce_nts column", {},
                                      Settings.Edit_Show_Cents, Toggle_Grid_Flag<&Editor::Edit_Show_Cents>);
    w.Int_Cents_Check = Attach_Check(options, 4, Globals::Image_From_File("cent.png"), "Sho_w interval columns as cents",
                                     "Show rational intervals as cents in INTERVAL columns", Settings.Edit_Int_Cents,
                                     Toggle_Grid_Flag<&Editor::Edit_Int_Cents>);
    w.Show_Description_Check = Attach_Check(options, 5, Globals::Image_From_File("desc.png"), "Show _description", {},
                                            Settings.Edit_Show_Description, On_Show_Description_Toggled);
    w.Show_Name_Check = Attach_Check(options, 6, Globals::Image_From_File("intname.png"), "Show rational _interval names", {},
                                     Settings.Edit_Show_Name, Toggle_Grid_Flag<&Editor::Edit_Show_Name>);

    Gtk::Grid& html = Add_Table(page, "HTML Scale Table Options");
    auto* accidentals = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    accidentals->pack_start(*Globals::New_Label("Show accidentals as:"), false, false, 0);
    auto* sample = Gtk::manage(new Gtk::Label("#|"));
    // The name is what a style sheet can select the widget by. The attribute list below carries
    // the same name, so one rule styles both.
    sample->set_name("acci");
    accidentals->pack_start(*sample, false, false, 0);
    // Shared by the two radio buttons below, which makes them exclude each other.
    Gtk::RadioButton::Group group;
    w.Ascii_Radio = Dialog_Base::New_Radio(group, "ASCII characters", "Keep the characters as shown");
    accidentals->pack_start(*w.Ascii_Radio, false, false, 0);
    accidentals->pack_start(*Globals::Image_From_File("sesqa.png", "html"), false, false, 0);
    w.Graphic_Radio = Dialog_Base::New_Radio(group, "Graphic symbols", "Convert accidentals to graphics");
    accidentals->pack_start(*w.Graphic_Radio, false, false, 0);
    // The first button of a group starts active, so ASCII needs no call. This comes before the
    // connect, which keeps the stored value from being written back while the page is built.
    if (Orvel_Ini::Get_Boolean("HTML_Scale_Img", false)) w.Graphic_Radio->set_active(true);
    w.Graphic_Radio->signal_toggled().connect(While_Open(On_Graphic_Toggled));
    html.attach(*accidentals, 0, 0, 2, 1);
    w.Midi_Clip_Check = Attach_Check(html, 1, Globals::Image_From_File("midiclip.png"), "Add MIDI c_lip", {},
                                     Orvel_Ini::Get_Boolean("HTML_Midi_Clip", false), On_Midi_Clip_Toggled);
    // Uses Guarded and not While_Open, because the export works through the editor and the
    // registry and does not touch this window's record.
    w.Html_Button = New_Button("HTML Scale _Table", "text-html24.png",
                               "Open Edit dialog, write HTML scale table to a file and show it in a browser",
                               Guarded([] { Run_Editor_Export("Edit2_Dialog_Pkg.Html"); }));
    html.attach(*w.Html_Button, 1, 2);

    Gtk::Grid& excel = Add_Table(page, "Excel Scale Table Options");
    w.Col_Width_Check = Attach_Check(excel, 0, Globals::Image_From_File("colwidth.png"), "_Use columns widths from table",
                                     T("When off, columns have default fixed width from Excel.") + "\n" +
                                         T("Use context menu in edit table to write Excel file or click the button here"),
                                     Settings.Edit_Col_Width, On_Col_Width_Toggled);
    w.Excel_Button = New_Button("E_xcel Scale Table", "spreadsheet24.png", "Open Edit dialog and write scale table to an Excel file",
                                Guarded([] { Run_Editor_Export("Edit2_Dialog_Pkg.Excel"); }));
    excel.attach(*w.Excel_Button, 1, 1);

    auto* frame = Gtk::manage(new Gtk::Frame(T("Attributes in Edit Dialog as Scale Table Columns (editattr.par)")));
    frame->set_border_width(5);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 3));
    box->set_border_width(5);
    frame->add(*box);
    // Unlike the tables above, this frame expands, so spare height on the page goes to the
    // attribute list.
    page.pack_start(*frame, true, true, 0);
    auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller->set_min_content_height(80);
    w.Attribute_List_View = Gtk::manage(new Gtk::TextView());
    w.Attribute_List_View->set_name("acci");
    scroller->add(*w.Attribute_List_View);
    box->pack_start(*scroller, true, true, 0);
    w.Attribute_List_Error = Gtk::manage(new Gtk::Label(T("Error in format of attribute list")));
    w.Attribute_List_Error->set_name("red_text");
    box->pack_start(*w.Attribute_List_Error, false, false, 0);
    auto* add = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    w.Add_Attribute_Combo = Att_Entry_Pkg::Gtk_New(false, false);
    // Points at the entry inside the combo, which belongs to the combo and must not be used after
    // it is gone.
    w.Add_Attribute_Entry = &Att_Entry_Pkg::Get_Entry(*w.Add_Attribute_Combo);
    w.Add_Attribute_Entry->set_icon_from_icon_name("list-add", Gtk::ENTRY_ICON_PRIMARY);
    w.Add_Attribute_Entry->set_icon_activatable(true, Gtk::ENTRY_ICON_PRIMARY);
    w.Add_Attribute_Entry->set_icon_tooltip_text(T("Add the attribute to the list above"), Gtk::ENTRY_ICON_PRIMARY);
    // Enter in this entry adds the attribute; it must not press the window's default button as
    // well.
    w.Add_Attribute_Entry->set_activates_default(false);
    // Setting an entry to the text it already has emits no "changed" signal. The full stop makes
    // sure that the later set_text("") is a real change, and so reaches the handler connected in
    // between.
    w.Add_Attribute_Entry->set_text(".");
    w.Add_Attribute_Entry->signal_changed().connect(While_Open(On_Add_Attribute_Changed));
    w.Add_Attribute_Entry->set_text("");
    w.Add_Attribute_Entry->signal_activate().connect(While_Open(C::On_Add_Attribute));
    // A click on the icon does the same as Enter. The lambda drops the two arguments of this
    // signal, which the handler does not take.
    w.Add_Attribute_Entry->signal_icon_press().connect(
        [](Gtk::EntryIconPosition, const GdkEventButton*) { While_Open(C::On_Add_Attribute)(); });
    add->pack_start(*Dialog_Base::New_Label_For("Add a_ttribute:", *w.Add_Attribute_Entry), false, false, 0);
    add->pack_start(*w.Add_Attribute_Combo, true, true, 0);
    add->pack_start(*Globals::New_Help_Text_Button("SET ATTRIBUTE"), false, false, 0);
    box->pack_start(*add, false, false, 0);
}

// ---- Approximation ----

namespace {

// The loop includes both ends, so the list has one element more than there are primes. Slot 0
// belongs to the constant term, primes[1] is 2, primes[2] is 3; with a prime count of 5 the list
// has six elements and ends with 11. The widget vectors of the page use the same index.
std::vector<int32_t> Primes() {
    std::vector<int32_t> primes;
    for (int32_t i = 0; i <= Harmonicity::Prime_Count(); ++i) primes.push_back(Harmonicity::Nth_Prime(i));
    return primes;
}

Gtk::SpinButton* New_Exponent_Spin(int32_t value) {
    // Whole numbers from -31 to 31, in steps of 1 and pages of 3. The adjustment clamps a value
    // outside that range.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, -31, 31, 1, 3, 0), 0.4, 0));
    spin->set_numeric(true);
    spin->set_activates_default(true);
    return spin;
}

}  // namespace

// Called from handlers that capture the kind of fill and so cannot go through While_Open; the test
// for an open window is therefore made here.
void On_Coefficient_Fill(int fill) {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    std::vector<std::string> texts;
    // Takes the texts as they stand in the entries, including what the user typed and has not
    // applied. The constant term comes first, so the positions agree with Primes().
    for (Hist_Combo_Pkg::Hist_Combo_Record* combo : w->Coefficient_Combos) texts.push_back(combo->Entry().get_text().raw());
    const std::vector<std::string> filled = E::Fill_Coefficients(static_cast<E::Coefficient_Fill>(fill), texts, Primes());
    // Stops at the shorter of the two lists, so entries without a result keep their text. Just the
    // entries change here; the coefficients in use are not touched.
    for (std::size_t k = 0; k < w->Coefficient_Combos.size() && k < filled.size(); ++k)
        w->Coefficient_Combos[k]->Entry().set_text(filled[k]);
}

// Reads all limits, lets Fill_Exponents change the two lists, and writes them back to the spin
// buttons. The limits in use stay as they are.
void On_Exponent_Fill(int fill) {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    const std::vector<int32_t> primes = Primes();
    // Sized like the list of primes so that one index serves all; slot 0 stays 0 and has no
    // widget.
    std::vector<int32_t> lower(primes.size()), upper(primes.size());
    // Starts at 1 because slot 0 of both spin vectors is null. Testing the size of the lower
    // vector covers the upper one, as both are given the same length.
    for (std::size_t i = 1; i < primes.size() && i < w->Lower_Spins.size(); ++i) {
        // Takes over a number that was typed but not yet confirmed; without it get_value_as_int
        // would return the value from before the typing.
        w->Lower_Spins[i]->update();
        w->Upper_Spins[i]->update();
        lower[i] = w->Lower_Spins[i]->get_value_as_int();
        upper[i] = w->Upper_Spins[i]->get_value_as_int();
    }
    E::Fill_Exponents(static_cast<E::Exponent_Fill>(fill), primes, lower, upper);
    for (std::size_t i = 1; i < primes.size() && i < w->Lower_Spins.size(); ++i) {
        w->Lower_Spins[i]->set_value(lower[i]);
        w->Upper_Spins[i]->set_value(upper[i]);
    }
}

void Build_Approximation_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& constants = Add_Table(page, "Approximation Constants");
    w.Maxdiff_Combo = Dialog_Base::New_History_Combo(Maxdiff_History(), {"$k", "10.000", "256/255", "2.0000", "1.0000", "0.0000"},
                                                     "Upper limit for pitch deviation in approximations, 0.0 means no limit except for "
                                                     "chord presence");
    w.Maxdiff_Entry = &w.Maxdiff_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*w.Maxdiff_Entry);
    // Shows the limit in use with four decimals, and without the padding that the number's text
    // may start with.
    w.Maxdiff_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, false)));
    w.Maxdiff_Combo->set_hexpand(true);
    constants.attach(*Dialog_Base::New_Label_For("Ma_ximum difference in cents:", *w.Maxdiff_Entry), 0, 0);
    constants.attach(*w.Maxdiff_Combo, 1, 0);
    constants.attach(*Globals::New_Help_Text_Button("SET MAXDIFF"), 2, 0);
    w.Weighting_Combo = Dialog_Base::New_History_Combo(Weighting_History(), {"2.0000", "1.0000", "0.5000", "0.0000"},
                                                       "Factor determining balance between pitch deviation and value of the attribute "
                                                       "function. Higher means attribute weighs more");
    w.Weighting_Entry = &w.Weighting_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*w.Weighting_Entry);
    w.Weighting_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(Scale_Callbacks::Weighting_Factor, 4)));
    constants.attach(*Dialog_Base::New_Label_For("_Weighting factor:", *w.Weighting_Entry), 0, 1);
    constants.attach(*w.Weighting_Combo, 1, 1);
    constants.attach(*Globals::New_Help_Text_Button("SET WEIGHTING"), 2, 1);
    w.Prime_Limit_Combo = Oct_Entry_Pkg::Gtk_New(true);
    w.Prime_Limit_Entry = &Oct_Entry_Pkg::Get_Entry(*w.Prime_Limit_Combo);
    // The setting holds an index and the entry shows the prime itself: index 3 appears as 5. The
    // text is set before Check_Values is connected, so building the page does not start a check.
    w.Prime_Limit_Entry->set_text(Globals::Trim_Leading_Blanks(E::Integer_Image(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index))));
    w.Prime_Limit_Entry->signal_changed().connect(While_Open(C::Check_Values));
    Orvel_Tooltips::Set_Tooltip(*w.Prime_Limit_Entry, T("Default prime limit for ratios in constrained approximation") + ". " +
                                                          T("Change the number of primes in orvel.ini: Prime_Count"));
    constants.attach(*Dialog_Base::New_Label_For("Pr_ime limit:", *w.Prime_Limit_Entry), 0, 2);
    constants.attach(*w.Prime_Limit_Combo, 1, 2);
    constants.attach(*Globals::New_Help_Text_Button("APPROXIMATE/CONSTRAINED"), 2, 2);

    auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
    // No horizontal scrolling: the page takes the width the tables need, and both tables scroll
    // together vertically.
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller->set_min_content_height(200);
    auto* inner = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    scroller->add(*inner);
    page.pack_start(*scroller, true, true, 0);

    const std::vector<int32_t> primes = Primes();
    // The highest valid index, equal to the number of primes. Rows are counted back from it when
    // the fill buttons are placed.
    const int n = static_cast<int>(primes.size()) - 1;
    std::vector<Hist_Combo_Pkg::History>& histories = Coefficient_Histories();
    // Done before the loop uses histories[k]. Elements that are already there keep their entries.
    histories.resize(primes.size());
    // Begins with null in each slot, which also drops pointers left from an earlier build.
    w.Coefficient_Combos.assign(primes.size(), nullptr);
    w.Coefficient_Buttons.assign(primes.size(), nullptr);
    Gtk::Grid& coefficients = Add_Table(*inner, "Harmonic Coefficients");
    for (int k = 0; k <= n; ++k) {
        const double current = Harmonicity::Harmonicity_Coefficient(k);
        // Offers the usual values for this row in the list, next to the current one. A text that
        // is already in the history is not added a second time.
        for (const std::string& text : E::Coefficient_Defaults(k, primes[k], current))
            Hist_Combo_Pkg::Add_If_Absent(text, histories[k], false);
        Hist_Combo_Pkg::Hist_Combo_Record* combo = Hist_Combo_Pkg::Gtk_New(histories[k]);
        combo->Entry().set_width_chars(18);
        combo->Entry().set_text(E::Six_Decimals(current));
        w.Coefficient_Combos[k] = combo;
        Gtk::Label* label = k == 0 ? Dialog_Base::New_Label_For("Constant _term:", combo->Entry())
                                   : Globals::New_Label(std::to_string(primes[k]) + ":");
        if (k == 0) Orvel_Tooltips::Set_Tooltip(combo->Entry(), "This is a constant term independent of the primes");
        if (k == n) Orvel_Tooltips::Set_Tooltip(combo->Entry(), "Change the number of primes in orvel.ini: Prime_Count");
        coefficients.attach(*label, 0, k);
        coefficients.attach(*combo, 1, k);
    }
    // Takes row 0 of the third column, which is why the fill buttons below must stay in row 1 or
    // lower.
    coefficients.attach(*Globals::New_Help_Text_Button("SET HARMCONST"), 2, 0);
    using CF = E::Coefficient_Fill;
    // Turns a kind of fill into a click handler. The kind is captured by value, so the handler
    // stays good after this function has returned.
    const auto fill = [](CF how) { return Guarded([how] { On_Coefficient_Fill(static_cast<int>(how)); }); };
    // Each button is made only when its row exists (a managed widget never packed would stay).
    const struct {
        // Distance from the last row of the table; 0 is the row of the highest prime.
        int from_bottom;
        // Runs inside the loop below at the latest, so capturing the local helpers by reference is
        // fine.
        std::function<Gtk::Button*()> make;
    } coefficient_rows[] = {
        {0, [&] { return New_Button("_Reciprocate", "div1.png", "Take the reciprocal of all coefficients", fill(CF::Reciprocate)); }},
        {1, [&] { return New_Button(Set_To("s_qrt(p)"), "sqrt.png", "Set the coefficients to square root value of primes", fill(CF::Square_Root)); }},
        {2, [&] { return New_Tagged_Button("2(p-1)<sup>2</sup>_/p", "Set the coefficients to indigestibility value of primes (Barlow)",
                              fill(CF::Indigestibility)); }},
        {3, [&] { return New_Tagged_Button("<sup>2</sup>_log(p)",
                              "Set the coefficients to binary log of primes (Tenney weighting). To see them use SHOW PRIMES", fill(CF::Log2)); }},
        {4, [&] { return New_Button("_Set to p", "setp.png", "Set the coefficients to the primes themselves (proportional weighting)", fill(CF::Prime)); }},
        {5, [&] { return New_Button(Set_To("_1"), "set1.png", "Set the coefficients to 1.0 (equal weighting)", fill(CF::One)); }},
    };
    // Places the buttons from the bottom row upwards. With four primes, n is 4: Reciprocate goes
    // to row 4, the square root to 3, the indigestibility to 2 and the binary log to 1, while the
    // last two would fall on rows 0 and -1 and are left out.
    for (const auto& [from_bottom, make] : coefficient_rows) {
        const int row = n - from_bottom;
        if (row < 1) continue;  // a small table leaves out the upper buttons
        Gtk::Button* button = make();
        coefficients.attach(*button, 2, row);
        // Stored under the row number, so a button shares its index with the coefficient beside
        // it; rows without a button stay null.
        w.Coefficient_Buttons[static_cast<std::size_t>(row)] = button;
    }

    // Slot 0 stays null in these vectors, because the constant term has no exponent; loops over
    // them have to start at 1.
    w.Lower_Spins.assign(primes.size(), nullptr);
    w.Upper_Spins.assign(primes.size(), nullptr);
    w.Exponent_Buttons.assign(primes.size(), nullptr);
    Gtk::Grid& exponents = Add_Table(*inner, "Exponent Limits, Minimum and Maximum");
    // The index i is that of the prime, the table row is i - 1, since there is no line for a
    // constant term here.
    for (int i = 1; i <= n; ++i) {
        Gtk::SpinButton* lower = New_Exponent_Spin(Harmonicity::Lower_Exponent_Limit(i));
        Gtk::SpinButton* upper = New_Exponent_Spin(Harmonicity::Upper_Exponent_Limit(i));
        w.Lower_Spins[i] = lower;
        w.Upper_Spins[i] = upper;
        if (i == 1) Orvel_Tooltips::Set_Tooltip(*lower, "Exponent range of prime number 2 in ratio approximations will be these entries");
        if (i == n) Orvel_Tooltips::Set_Tooltip(*lower, "Change the number of primes in orvel.ini: Prime_Count");
        Gtk::Label* label = i <= 2 ? Dialog_Base::New_Label_For("_" + std::to_string(primes[i]) + ":", *lower)
                                   : Globals::New_Label(std::to_string(primes[i]) + ":");
        // Lower and upper limit share one cell, which leaves column 2 to the help button and the
        // fill buttons.
        auto* pair = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 3));
        pair->pack_start(*lower, false, false, 0);
        pair->pack_start(*upper, false, false, 0);
        exponents.attach(*label, 0, i - 1);
        exponents.attach(*pair, 1, i - 1);
    }
    // Without any prime the table has no rows, and so no help button either.
    if (n >= 1) exponents.attach(*Globals::New_Help_Text_Button("SET EXPLIMIT"), 2, 0);
    using XF = E::Exponent_Fill;
    const auto exponent = [](XF how) { return Guarded([how] { On_Exponent_Fill(static_cast<int>(how)); }); };
    const struct {
        // Counted from the last prime, as with the coefficients.
        int from_bottom;
        std::function<Gtk::Button*()> make;
    } exponent_rows[] = {
        {0, [&] { return New_Tagged_Button("_[31 / <sup>2</sup>log(p)]", "Set exponents to the maximum possible for 32-bits integers", exponent(XF::Maximum)); }},
        {1, [&] { return New_Button(Set_To("_1"), "set1.png", "Set all exponents to 1 except for 2", exponent(XF::One)); }},
        {2, [&] { return New_Button(Set_To("_0"), "reset0.png", "Set all exponents to 0 except for 2", exponent(XF::Zero)); }},
    };
    // With two primes, n is 2: Maximum lands on prime 3 in column 2, One on prime 2 in column 3
    // beside the help button, and Zero would need index 0 and is left out.
    for (const auto& [from_bottom, make] : exponent_rows) {
        const int i = n - from_bottom;
        if (i < 1) continue;
        Gtk::Button* button = make();
        // Prime 2's row holds the help button already when the table is that short.
        exponents.attach(*button, i == 1 ? 3 : 2, i - 1);
        // Indexed by the prime and not by the table row, in line with Lower_Spins and Upper_Spins.
        w.Exponent_Buttons[static_cast<std::size_t>(i)] = button;
    }
}

}  // namespace Option_Dialog_Pkg::Pages
