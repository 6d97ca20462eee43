// Text files, list files, pictures of drawings, the clipboard, the theme's name, topic tips and
// two ready-made buttons.
#include <gtkmm/clipboard.h>
#include <gtkmm/settings.h>

#include <fstream>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/replacement_files.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/hist_combo_list.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_tips.hpp"
#include "settings/scale_home.hpp"

namespace Callback_Support {

namespace {

constexpr std::size_t List_Piece = 128;
// This limit and the theme's are compared with Glib::ustring lengths, so they count characters and
// not bytes, and a cut cannot split a UTF-8 sequence.
constexpr std::size_t Clipboard_Characters = 1024;
constexpr std::size_t Theme_Name_Characters = 32;

}  // namespace

// Has three outcomes: nullopt when the file cannot be opened, text alone when it was read to the
// end, and text plus error when reading broke off. The error is left untouched on success, so pass
// it in empty. An empty file gives an empty string, not nullopt.
std::optional<std::string> Text_File_Display_Text(std::string_view name, std::optional<std::string>& error) {
    std::ifstream in{Os_Command::Host_Path(name), std::ios::binary};
    if (!in) return std::nullopt;
    std::string text;
    // Whole lines: saving the view back gives the file it showed. A NUL byte is no UTF-8 that
    // the text view takes (it refuses the whole text): it is shown as U+FFFD.
    try {
        for (std::string line; Line_Reader::Get_Line(in, line, name);) {
            std::string shown = Scale_Win_Interface::To_Display_Text(line);
            // The replacement is three bytes long, so the search resumes at + 3. For "a", NUL, "b"
            // the NUL at 1 is replaced and the search goes on at 4, where the "b" now stands.
            for (std::size_t at = shown.find('\0'); at != std::string::npos; at = shown.find('\0', at + 3))
                shown.replace(at, 1, "\xEF\xBF\xBD");
            text += shown + "\n";
        }
    } catch (const Orvel_Error& failure) {
        error = failure.Message();  // the lines before it stay shown
    }
    return text;
}

// A file that cannot be opened leaves the buffer as it was, with no message. A read that breaks
// off still replaces the content with the lines that were read, and the error is reported after
// they are in place.
void Load_Text_File(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name) {
    std::optional<std::string> error;
    const std::optional<std::string> text = Text_File_Display_Text(name, error);
    if (!text) return;
    buffer->set_text("");
    buffer->insert_at_cursor(*text);
    if (error) Scale_Win_Interface::Put_Error(*error, "");
}

// Adds to the list without clearing it, and entries already present are not added again. The
// default comes in only when the file gave nothing or broke off, after the pieces that could be
// read; an empty default adds nothing.
void Load_List_File(std::vector<std::string>& list, std::string_view name, std::string_view default_text) {
    bool failed = false;
    const std::optional<std::vector<std::string>> pieces =
        Hist_Combo_Pkg::Read_List_File(Scale_Home::Resolve_File(name), List_Piece, &failed);
    // An overlong line or a failed read: the list keeps what came before it, and the default.
    if (pieces) Hist_Combo_Pkg::Add_All_If_Absent(*pieces, list);
    if ((!pieces || failed) && !default_text.empty()) Hist_Combo_Pkg::Add_If_Absent(default_text, list, true);
}

// The false argument leaves out text that is hidden by a tag, so the file receives what the view
// shows between the two positions.
bool Save_Text(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name, const Gtk::TextIter& start,
               const Gtk::TextIter& end) {
    // The text views hold UTF-8, which is also the file system's text on this platform.
    return Save_Text(buffer->get_text(start, end, false).raw(), name);
}

bool Save_Text(const std::string& text, std::string_view name) {
    const std::string target(name);
    try {
        Replacement_Files::Replacement_File file;
        file.Open(target);
        file.Write(text.data(), text.size());
        // Non-empty text is made to end in a newline: "abc" is written as "abc" plus a newline,
        // while text that already ends in one gets no second. Empty text gives an empty file.
        if (!text.empty() && text.back() != '\n') file.Put('\n');
        // Commit must come last, after the added newline. A failure here or in an earlier step
        // lands in the handler, which shows the box and returns false, so true means that the
        // commit went through.
        file.Commit();
        return true;
    } catch (const Orvel_Error&) {
        Write_Error_Box(target);
        return false;
    }
}

bool Save_Text_Buffer(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name) {
    return Save_Text(buffer, name, buffer->begin(), buffer->end());
}

// Draws the widget into an image of its own instead of reading the screen. The result is an empty
// pointer for a size of zero or less, for a widget that is not realized, or when no pixbuf could
// be made, so callers must test it.
Glib::RefPtr<Gdk::Pixbuf> Picture_Of(Gtk::Widget& drawing, int left, int top, int width, int height) {
    if (width <= 0 || height <= 0 || !drawing.get_realized()) return {};
    const Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width, height);
    {
        const Cairo::RefPtr<Cairo::Context> context = Cairo::Context::create(surface);
        // Moves the wanted corner to the image's origin: with left 40 and top 10 the widget's
        // point (40, 10) lands on (0, 0), and what falls outside width and height is clipped by
        // the surface.
        context->translate(-left, -top);
        gtk_widget_draw(drawing.gobj(), context->cobj());
    }
    // Cairo may hold back drawing, so the surface is flushed before its pixels are read. The
    // context has already been released by the end of the block above.
    surface->flush();
    GdkPixbuf* picture = gdk_pixbuf_get_from_surface(surface->cobj(), 0, 0, width, height);
    // Glib::wrap takes over the reference that the C call returned, so no unref belongs here.
    return picture == nullptr ? Glib::RefPtr<Gdk::Pixbuf>() : Glib::wrap(picture);
}

void Save_Drawing_As_Png(int left, int top, int width, int height, Gtk::Widget& drawing, Gtk::Window* parent) {
    // The picture is taken before the file chooser opens, so the file gets the drawing as it was
    // when the command was given. No picture, or a cancelled chooser, ends the command silently.
    const Glib::RefPtr<Gdk::Pixbuf> picture = Picture_Of(drawing, left, top, width, height);
    if (!picture) return;
    File_Chooser::Request request;
    request.kind = "png";
    request.save = true;
    request.parent = parent;
    const std::optional<std::string> chosen = File_Chooser::Select_File(request);
    if (!chosen) return;
    try {
        picture->save(*chosen, "png");
    } catch (const Glib::Error&) {
        Write_Error_Box(*chosen);
    }
}

std::string Get_Clipboard_Text() {
    // wait_for_text runs the main loop until the owner of the clipboard answers, so other events
    // may be handled before it returns. A clipboard without text gives an empty string.
    const Glib::ustring text = Gtk::Clipboard::get()->wait_for_text();
    return text.length() > Clipboard_Characters ? text.substr(0, Clipboard_Characters).raw() : text.raw();
}

std::string Gtk_Theme_Name() {
    static bool read = false;
    static std::string name;
    if (!read) {
        // Set before the lookup, so the settings are asked only once per run: a later change of
        // theme is not seen, and if there were no default settings at the first call the name
        // stays empty.
        read = true;
        if (Glib::RefPtr<Gtk::Settings> settings = Gtk::Settings::get_default()) {
            const Glib::ustring theme = settings->property_gtk_theme_name().get_value();
            name = (theme.length() > Theme_Name_Characters ? theme.substr(0, Theme_Name_Characters) : theme).raw();
        }
    }
    return name;
}

// Finds the first tip from number first onward that contains the topic, with case mattering.
// Without a match the result is one past the last tip: starting at 3 with 10 tips gives 11. A read
// error passes through to the caller.
int Topic_Tip_Number(int first, std::string_view topic) {
    const int count = Orvel_Tips::Count();
    int number = first;
    for (; number <= count; ++number)
        if (Orvel_Tips::Get_Message(number).find(topic) != std::string::npos) return number;
    return number;
}

void Show_Topic_Tip(int first, std::string_view topic) {
    // The tips window comes with the help subsystem; until it is registered this answers
    // "Window not available".
    if (!Window_Registry::Is_Registered("Tip_Dialog_Pkg")) {
        Window_Not_Available();
        return;
    }
    int number = first;
    try {
        number = Topic_Tip_Number(first, topic);
    } catch (const Orvel_Tips::FILE_ERROR&) {
        // A damaged tips file: the window opens at the start number and says what is wrong.
    }
    // Image puts a blank before the number, which the window's argument must not have: 12 becomes
    // " 12", and substr(1) makes it "12".
    Window_Registry::Show("Tip_Dialog_Pkg", {Int_Utilities::Image(number).substr(1)});
}

Gtk::Button* New_Difference_Button() {
    Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New("Show Difference With Pre_vious", "diffprev24.png");
    // Here the blank from Image separates the words: with 4 scales the command is "show difference
    // 5". The number is fixed when the button is made, so a button kept while the scale count
    // changes still sends the old one.
    Connect_Button_Command(*button, "show difference" + Int_Utilities::Image(Scale_Desktop::Scale_Count() + 1));
    Orvel_Tooltips::Set_Tooltip(*button, Orvel_Intl::Translate("Show differences with previous (undo) scale") + "  Shift+Alt+X");
    return button;
}

Gtk::Button* New_Undo_Button(std::string_view tooltip) {
    // Gtk::manage hands the button to the container it is packed into, so the caller must add it
    // to one and not delete it. The true argument makes an underscore in the label a mnemonic.
    auto* button = Gtk::manage(new Gtk::Button(Globals::Stock_Label("gtk-undo"), true));
    if (Gtk::Image* picture = Globals::Stock_Image("gtk-undo", Gtk::ICON_SIZE_BUTTON)) {
        button->set_image(*picture);
        // Without this call GTK may hide the picture, depending on the user's setting for images
        // in buttons. If there is no stock image the button shows its label alone.
        button->set_always_show_image(true);
    }
    Connect_Button_Command(*button, "undo");
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

}  // namespace Callback_Support
