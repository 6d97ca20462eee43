// What every window of the program shares (the GUI half of module Globals; the change flags are
// the core's, in command/globals.hpp): the accelerator group of the main menu, the colours taken
// from the main window's style, the main font and its measures, the stock icons and pictures of
// the home directory's "xpm" folder, small widget constructors, and the refresh of the open
// windows after each command. GUI thread only.
//
// Colours and fonts in GTK 3 live in CSS: the error background of the status line and the main
// font are rules of style providers made here, applied to the widgets by their widget names
// ("main_output", "main_entry", "main_status", "com_history").
#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/accelgroup.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <pangomm/fontdescription.h>

#include <cstdint>
#include <functional>
#include <vector>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "interpreter/globals.hpp"

namespace Globals {

// ---- Accelerators ----

// The program-wide accelerator group: the main menu's shortcut keys and Stop's F5. The main
// window creates it and adds it; every other window adds it too, so the keys work everywhere.
Glib::RefPtr<Gtk::AccelGroup> Accel_Group();
void Set_Accel_Group(Glib::RefPtr<Gtk::AccelGroup> group);

// ---- Colours ----

// A colour of 16-bit components, as the settings speak of them (0 .. 65535).
struct Colour16 {
    std::uint16_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour16&) const = default;
};
Colour16 To_Colour16(const Gdk::RGBA& colour);
Gdk::RGBA To_Rgba(Colour16 colour);
// The status line's error background: each component of the normal background times the factor,
// rounded to the nearest integer and kept within 0 .. 65535.
Colour16 Error_Background(Colour16 normal, float factor);

// Reads Main_Status_Error_Bg (default 0.8), takes the status box's normal background (the main
// window's, as the box draws none of its own), derives the error background and makes it the
// style of the status box's "error" state (a style rule of the status box itself); takes the
// output view's font as the main font, measured on first need; reads Open_Autoshow and
// Font_From_Text. Called once by the main window's creation, after the window is shown.
void Init_Colours();
Colour16 Status_Bg();
Colour16 Status_Error_Bg();
// The program's red (64000, 0, 0): error text of the output view ("red_text") and drawings.
Colour16 Red();
// The output view's text background (drawings of other windows use it as theirs), read by
// Init_Colours; the named colours "dark blue" and "dark grey" of drawings, read by
// Register_Stock_Icons.
Colour16 Output_Base();
Colour16 Dark_Blue();
Colour16 Dark_Grey();
// The CSS class the status box carries while it shows an error.
inline constexpr const char* Status_Error_Class = "orvel-status-error";

// Open_Autoshow: show the scale after each opening of a scale file (read by Init_Colours).
inline bool Open_Autoshow = false;
// Font_From_Text: drawings use the main font (read by Init_Colours, written back on quit).
inline bool Font_From_Text = false;

// ---- Fonts ----

// The widget name of a Scale window's text view, which shows the main font one point smaller.
inline constexpr std::string_view Scale_Window_Text_Name = "scale_window_text";
// The main font: applied to the output view, the command entry, the status label and the Command
// History window's text view, and one point smaller to the text views of the Scale windows (by
// their widget name); measured again ("Wp" for the line height, "W" for the width) when the
// measures are next asked for. Rules equal to those in force are not loaded again.
void Set_Main_Font(const Pango::FontDescription& font);
// A Scale window's text view (named Scale_Window_Text_Name) takes the main font one point smaller
// from a rule of its own, below the rules of Set_Main_Font: those hold once a font is set, and
// until then no rule for the whole screen is loaded, which would make the style of every widget
// of every window be computed anew.
void Apply_Scale_Text_Font(Gtk::Widget& view);
const Pango::FontDescription& Main_Font();
// The text form of the main font as Pango writes it (stored as Main_Font_Name).
std::string Main_Font_Name();
// The text form of the toolkit's font for widgets (that of the main window's first toolbar button).
std::string Widget_Font_Name();
// The font for text in drawings: with Font_From_Text a copy of the main font (2 points smaller for
// the key "Graph_Font_Small"); otherwise the font that the setting Key describes, Default without it.
Pango::FontDescription Graph_Font(std::string_view key, std::string_view default_font);
// The width of the screen in pixels.
int Screen_Width();
// Measures the main font in the output view now; Output_Line_Height and Output_Char_Width
// measure it themselves when the font changed since.
void Measure_Output_Font();
int Output_Line_Height();
int Output_Char_Width();
// The line of a text view under Y pixels from its top for a line height H: -1 for a negative Y
// and for the first and last pixel row of a line; else Y / H.
int Line_At_Y(int y, int line_height);
int Line_At_Y(int y);

// ---- Pictures ----

// Reads the colours of drawings and makes the program's stock icons ("orvel-32", "gtk-calc",
// "gtk-forkhz", "gtk-ratio", "gtk-select-all", "gtk-sound", "gtk-undo-history") named icons of
// the icon theme: the home directory's "xpm" folder joins the theme's search path, and each stock
// icon is the picture of its file there ("orvel32.png", "calculator.png", "forkhz.png",
// "ratio.png", "select-all.png", "note16.png", "undohist.png"). Before any menu or button uses them.
void Register_Stock_Icons();
// The icon name of one of the program's stock icons ("gtk-calc" -> "calculator"); empty for others.
std::string Stock_Icon_Name(std::string_view stock_id);
// The default icon of every window: the stock icon "orvel-32" at the dialog icon size; without
// its picture the toolkit's default stays.
void Set_Window_Icon();
// A new image (managed) of a stock identifier at the icon size: the program's own stock icons
// first, then the toolkit's stock items. nullptr for an identifier that names no picture.
Gtk::Image* Stock_Image(std::string_view stock_id, Gtk::IconSize size);
// The translated label of a stock identifier.
std::string Stock_Label(std::string_view stock_id);
// A new image (managed) of the file Name in the Subdirectory of the home directory ("xpm",
// "html"). A file that cannot be read as a picture shows "minus2.png" of "xpm" instead; when that
// fails too, the toolkit's picture of a missing image.
Gtk::Image* Image_From_File(std::string_view name, std::string_view subdirectory = "xpm");
// The picture of a file of the home directory's subdirectory; empty when it cannot be read.
Glib::RefPtr<Gdk::Pixbuf> Pixbuf_From_File(std::string_view name, std::string_view subdirectory = "xpm");
// A new image (managed) of a picture compiled into the program (Xpm_Icons).
Gtk::Image* Image_From_Xpm(const char* const* data);

// ---- Widgets and texts ----

// A new label (managed) of the translated text, with a mnemonic when the text holds "_", aligned
// left and vertically centred.
Gtk::Label* New_Label(std::string_view text);
// The text without its leading blanks (code 32 only).
std::string Trim_Leading_Blanks(std::string_view text);
// A button (managed) of a stock item: its translated label with its mnemonic and its picture.
Gtk::Button* Stock_Button(std::string_view stock_id);
// A button (managed) of the stock item "gtk-help" whose tooltip is the translated Subject; a click
// opens the help window at the button's tooltip at that moment (a dialog may change it). The text
// form has the toolkit's "_Help" without its low lines as its plain label and no picture.
Gtk::Button* New_Help_Button(std::string_view subject);
Gtk::Button* New_Help_Text_Button(std::string_view subject);
void On_Help_Clicked(Gtk::Button& button);
// A button (managed) of the stock item "gtk-stop" with the tooltip; a click requests a break and
// nothing else (unlike the main window's stop action).
Gtk::Button* New_Stop_Button(std::string_view tooltip);
// Whether the widget, shown, is or holds (shown) a button made by New_Stop_Button.
bool Holds_Stop_Button(Gtk::Widget& widget);
void On_Stop_Clicked();
// A button (managed) of the translated label and the picture "propsound.png" that opens the sound
// settings window ("Sound_Dialog_Pkg", through the window registry), for every window that sounds.
Gtk::Button* New_Sound_Button(std::string_view label);
// The adjustment of the default MIDI velocity shared by the sound settings window and every window
// that sounds (the clavier, the list of chords), made on first need with the current velocity,
// 0 to 127, step 1, page 10; moving it sets the default velocity (rounded).
Glib::RefPtr<Gtk::Adjustment> Velocity_Adjustment();
// Sets the shared adjustment to 0 and back to its value, so that every widget on it shows it again.
void Refresh_Velocity();

// ---- Refresh after commands ----
//
// The windows' update routines are registered by name ("Circle_Dialog_Pkg.Callbacks.Update") when
// a window is built; the refresh calls them in the fixed order of refresh_routines.def, whatever
// the order of registration, and skips a name nobody registered. Each routine returns at once
// when its window is not open. An exception of a routine propagates to the caller of the refresh;
// the flags whose clearing was not reached stay set, and the next refresh handles them.

// An update routine; the two Booleans are the arguments that the table gives the routine (most
// take none and ignore them).
using Update_Routine = std::function<void(bool, bool)>;
// Registers (or replaces) the routine of that name; an empty routine removes it. A name that is
// not in the table raises Unknown_Update_Routine.
ORVEL_ERROR(Unknown_Update_Routine, "GLOBALS.UNKNOWN_UPDATE_ROUTINE");
void Register_Update_Routine(std::string_view name, Update_Routine routine);
// Removes every registered routine (the program's own steps stay).
void Clear_Update_Routines();
// Whether the MIDI relay runs (the relay installs its answer; without one: false). While it runs a
// mapping change rebuilds the relay's key tables before the mapping window is refreshed.
void Set_Relay_Running_Query(std::function<bool()> query);
// The names of the table's routines, in their order (for tests and for the windows' own checks).
std::vector<std::string> Update_Routine_Names();

// After a command: the frequency, the scale-or-notation, the scale and the notation steps, each
// clearing its flag. Full is true on the command road (Callback_Support::Execute_Command and its
// siblings), false from the Base Frequency window and the relay's MIDI-triggered commands.
void Refresh_Open_Dialogs(bool full);
// After a command that changed the keyboard mapping.
void Apply_Mapping_Change();
// After a command that changed the current directory or the excluded MIDI channels.
void Apply_Channel_And_Directory_Change();
// After a change of the MIDI program: the instrument labels of the sound windows.
void Refresh_Sound_Dialogs();

}  // namespace Globals
