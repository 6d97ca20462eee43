// The Font and Graph pages of the "User Options" window: the main text font with the toolkit's font
// chooser, the switch that lets drawings take it, what the theme decides (its name, the interface
// font, the text background); the output type and decimals of plots, and the files gnuplot reads.
#include <pangomm/fontdescription.h>

#include "dialogs/edit/option_dialog_pages.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_plot.hpp"
#include "model/scale_math.hpp"
#include "foundation/os_command.hpp"
#include "settings/orvel_ini.hpp"

namespace Option_Dialog_Pkg::Pages {

namespace {

namespace C = Callbacks;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The plot option files and the gnuplot command files, with what each holds.
struct Plot_File {
    // The button label, the tooltip and the edit command all take this name as it stands. It is a
    // string literal, so the pointer stays good for as long as a click handler holds it.
    const char* name;
    // English source text, translated when the button is made, where it becomes the second line of
    // the tooltip.
    const char* description;
};
// The order here is the order of the buttons on the Graph page: Build_Graph_Page makes one button
// for each entry and appends it to w.Plot_File_Buttons in the same order.
constexpr Plot_File Plot_Files[] = {
    {"gnuplot.cmd", "Command file to start gnuplot with terminal"},
    {"gnuplotf.cmd", "Command file to start gnuplot to create file"},
    {"attribute.plt", "Scale attribute + degree plot"},
    {"attribute2.plt", "Scale attribute + cents plot"},
    {"attribute3.plt", "Transposition attribute plot"},
    {"cycle.plt", "Cycle plot"},
    {"ft.plt", "Fifth-third plot"},
    {"interval.plt", "Scale interval plot"},
    {"range.plt", "Interval range plot"},
    {"scale.plt", "Scale plot"},
    {"scaleline.plt", "Scale line"},
    {"steps.plt", "Step histogram plot"},
    {"transp.plt", "Transposition difference plot"},
};

}  // namespace

// Each colour channel runs from 0 to 65535 and is shown as a fraction of 1 with two decimals, so
// 65535 stands for 1 and 32768 for about 0.5. The divisor is a floating-point number; with an
// integer one, any value below full strength would come out as 0.
std::string Background_Text(Globals::Colour16 colour) {
    const auto part = [](std::uint16_t value) { return Scale_Math::Float_Image(value / 65535.0, 2); };
    return T("Text background colour") + " (RGB): {" + part(colour.red) + "," + part(colour.green) + "," + part(colour.blue) + " }";
}

// The click handler keeps the pointer File and not a copy of its text, so callers must pass text
// that outlives the button, such as a literal or an entry of Plot_Files. The column owns the
// button; the returned pointer is for reaching it later.
Gtk::Button* Add_Edit_File_Button(Gtk::Box& column, const char* file, std::string_view description) {
    auto* button = Gtk::manage(new Gtk::Button());
    auto* label = Gtk::manage(new Gtk::Label());
    // The name goes into the markup unescaped, so it must not hold "&" or "<".
    label->set_markup(std::string("<span color=\"blue\" underline=\"single\">") + file + "</span>");
    button->add(*label);
    button->set_relief(Gtk::RELIEF_NONE);
    // The command and the file name are what the user would type, so they stay untranslated; the
    // description alone goes through T.
    button->set_tooltip_text(std::string("@edit ") + file + "\n" + T(description));
    button->signal_clicked().connect(Callback_Support::Guarded([file] { C::On_Edit_File(file); }));
    column.pack_start(*button, false, false, 0);
    return button;
}

// ---- Font ----

void Add_Font_Chooser(Option_Dialog_Record& w, Gtk::Box& page) {
    // The chooser is made apart from Build_Font_Page, so the page may already hold its other rows,
    // and may already be on screen, when this runs.
    w.Font_Chooser = Gtk::manage(new Gtk::FontChooserWidget());
    w.Font_Chooser->set_font(Globals::Main_Font_Name());
    page.pack_start(*w.Font_Chooser, true, true, 0);
    // pack_start puts a new child after the ones already there; moving it to position 0 brings the
    // chooser above the rows of Build_Font_Page, whatever the order of the two calls.
    page.reorder_child(*w.Font_Chooser, 0);
    // GTK 3 widgets start hidden, and a page that was shown earlier does not show children added
    // afterwards.
    w.Font_Chooser->show_all();
}

// Packs two rows, the graphics switch with the theme name and the interface font with the text
// background. The large font chooser is not among them; Add_Font_Chooser adds it.
void Build_Font_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    auto* graphics = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    w.Graph_Font_Check = Gtk::manage(new Gtk::CheckButton(T("_Use this font in graphics too"), true));
    // Set before the handler is connected, so that showing the stored state does not count as a
    // click by the user.
    w.Graph_Font_Check->set_active(Globals::Font_From_Text);
    Orvel_Tooltips::Set_Tooltip(*w.Graph_Font_Check,
                                "Use the same font as main text the next time a graphic dialog is opened. Default size is 10 pnt");
    w.Graph_Font_Check->signal_toggled().connect(While_Open(C::On_Graph_Font_Toggled));
    graphics->pack_start(*w.Graph_Font_Check, false, false, 0);
    const std::string theme = Callback_Support::Gtk_Theme_Name();
    // Without a theme name a label says so only on Windows, where the theme is the program's own.
    if (!theme.empty() || Os_Command::Directory_Separator() == "\\") {
        // This member is assigned just when a theme name is known or the directory separator is a
        // backslash, so code that uses it has to allow for the other case.
        w.Theme_Label = Gtk::manage(new Gtk::Label(theme.empty() ? T("Gtk theme not set") : T("Gtk theme: ") + Utf8(theme)));
        Orvel_Tooltips::Set_Tooltip(*w.Theme_Label,
                                    "To select another appearance use Gtk+ Preference Tool (Windows/Linux, see readme.txt) or under Linux "
                                    "the desktop preferences utility");
        graphics->pack_end(*w.Theme_Label, false, false, 0);
    }
    // Children packed at the end line up from the right edge inwards, so the picture, packed after
    // the label, stands to its left. Without a theme name the label stands alone.
    if (!theme.empty()) graphics->pack_end(*Globals::Image_From_File("theme.png"), false, false, 0);
    page.pack_start(*graphics, false, false, 0);

    auto* theme_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 2));
    w.Interface_Font_Button = New_Button(T("User interface font: ") + Utf8(Globals::Widget_Font_Name()), "font.png",
                                         "For menus, labels, etc. It's part of the Gtk theme. Change appearance settings for Orvel only "
                                         "with: @edit orvelrc or click here, then restart",
                                         Callback_Support::Guarded([] { C::On_Edit_File("orvelrc"); }));
    w.Interface_Font_Button->set_relief(Gtk::RELIEF_NONE);
    theme_row->pack_start(*w.Interface_Font_Button, false, false, 0);
    // The colour is read once, while the page is built; a later change shows up when the label's
    // text is set again.
    w.Background_Label = Gtk::manage(new Gtk::Label(Background_Text(Globals::Output_Base())));
    // Lets the user mark and copy the colour values.
    w.Background_Label->set_selectable(true);
    Orvel_Tooltips::Set_Tooltip(*w.Background_Label,
                                "Best select another Gtk theme to change colour. Change for Orvel only with: @edit orvelrc then restart. "
                                "Change base[NORMAL] of defaulttext");
    theme_row->pack_end(*w.Background_Label, false, false, 0);
    theme_row->pack_end(*Globals::Image_From_File("colbg.png"), false, false, 0);
    page.pack_start(*theme_row, false, false, 0);
}

// ---- Graph ----

void Build_Graph_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    // Asked once for the whole page. The answer picks the frame's heading and decides about the
    // reminder at the bottom; the controls in between are built either way, so the options can be
    // set before gnuplot works.
    const bool gnuplot = Scale_Plot::Gnuplot_Available();
    // The warning is passed as markup because of its red colour, so the translated sentence and
    // the address are escaped before they go between the tags.
    Gtk::Box& frame =
        gnuplot ? Add_Frame_Box(page, "Plot options for gnuplot")
                : Add_Frame_Box(page, {},
                                "<span color=\"red\">" + Ampersands_Escaped(T("Warning: gnuplot not installed or gnuplot.cmd not correct")) +
                                    ", " + Ampersands_Escaped(Scale_Plot::Gnuplot_Web_Address()) + "</span>",
                                &w.Graph_Title);

    auto* terminal = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    w.Terminal_Combo = Gtk::manage(new Gtk::ComboBoxText());
    const std::string browser = " " + T("and open in browser");
    // The position of a row is its meaning: Scale_Plot::Output_Type is used as the row number,
    // counted from 0, so value 3 selects the HTML file and value 7 the SVG file. A row added or
    // moved here must keep step with that type.
    for (const std::string& row : {std::string("Aqua terminal (OS X)"), std::string("Windows terminal (Windows)"),
                                   std::string("X11 terminal (Linux/Unix/OS X)"), "HTML file scaleplot.html" + browser,
                                   "PDF file scaleplot.pdf" + browser, "PNG file scaleplot.png" + browser,
                                   std::string("PostScript file scaleplot.ps"), "SVG file scaleplot.svg" + browser})
        w.Terminal_Combo->append(row);
    // Comes before signal_changed is connected, since set_active itself emits that signal.
    w.Terminal_Combo->set_active(static_cast<int>(Scale_Plot::Output_Type));
    Orvel_Tooltips::Set_Tooltip(*w.Terminal_Combo,
                                "Set the output type. Install gnuplot and edit gnuplot.cmd. See the plot*.in files. Many more available, "
                                "see gnuplot documentation. Use terminal to open a clickable window on the screen");
    w.Terminal_Combo->signal_changed().connect(While_Open(C::On_Plot_Terminal_Changed));
    terminal->pack_start(*Globals::Image_From_File("display.png"), false, false, 0);
    terminal->pack_start(*Dialog_Base::New_Label_For("_Terminal:", *w.Terminal_Combo), false, false, 0);
    terminal->pack_start(*w.Terminal_Combo, false, false, 0);
    frame.pack_start(*terminal, false, false, 0);

    auto* files_caption = Gtk::manage(new Gtk::Label(T("Plot option files:")));
    files_caption->set_xalign(0.0f);
    frame.pack_start(*files_caption, false, false, 5);
    auto* columns = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    column->set_margin_start(10);
    for (const Plot_File& file : Plot_Files) w.Plot_File_Buttons.push_back(Add_Edit_File_Button(*column, file.name, file.description));
    columns->pack_start(*column, false, false, 0);
    auto* second = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    w.Show_Plot_Files_Button = New_Button("Sho_w Plot Option Files: type *.plt", "textline24.png", "Show all plot option files in the main window",
                                          While_Open(C::On_Show_Plot_Files));
    // Packed from the end, so the button sits at the foot of the second column, level with the
    // last of the file buttons.
    second->pack_end(*w.Show_Plot_Files_Button, false, false, 0);
    columns->pack_start(*second, false, false, 0);
    frame.pack_start(*columns, false, false, 0);

    auto* decimals = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    // Starts from the Plot_Aft entry, with 4 as the fallback. No handler is connected here, so
    // turning the spin button does not by itself store anything.
    w.Plot_Decimals_Spin = Dialog_Base::New_Spin(Orvel_Ini::Get_Integer("Plot_Aft", 4), 0, 10, 1, 0.1);
    w.Plot_Decimals_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*w.Plot_Decimals_Spin, "Number of decimals to show in plot for cents or other attributes");
    decimals->pack_start(*Dialog_Base::New_Label_For("Number of _decimals:", *w.Plot_Decimals_Spin), false, false, 0);
    decimals->pack_start(*w.Plot_Decimals_Spin, false, false, 0);
    frame.pack_start(*decimals, false, false, 3);
    // The reminder is made just when gnuplot was found, so w.Plot_Reminder is left unassigned on
    // the page that carries the warning.
    if (gnuplot) {
        w.Plot_Reminder = Gtk::manage(new Gtk::Label(T("Remember to set the right notation before making a plot (Output tab)")));
        w.Plot_Reminder->set_xalign(0.0f);
        frame.pack_start(*w.Plot_Reminder, false, false, 3);
    }
}

}  // namespace Option_Dialog_Pkg::Pages
