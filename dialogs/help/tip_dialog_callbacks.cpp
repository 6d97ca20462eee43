// The tips window's handlers: the buttons and tool buttons, the page of all tips for the browser,
// help on the selected word, and the keys.
#include <glibmm/main.h>

#include "dialogs/help/tip_dialog.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/file_access.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/replacement_files.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_tips.hpp"
#include "settings/scale_home.hpp"

namespace Tip_Dialog_Pkg {

namespace {

// Replaces from left to right in place and resumes behind the inserted text, so a replacement that
// contains the searched text is not found again. With "&" to "&amp;" in "a&b" the match is at 1
// and the next search starts at 6, on the "b". The searched text must not be empty, since an empty
// one matches at every position and the loop would not end.
void Replace_All(std::string& text, std::string_view what, std::string_view by) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

// The tip's text for a PRE element: "&" first, so that the entities made after it stay whole.
std::string Escaped(std::string text) {
    Replace_All(text, "&", "&amp;");
    Replace_All(text, ">", "&gt;");
    Replace_All(text, "<", "&lt;");
    return text;
}

// Destruction waits for the main loop to be idle, so the handler of a button or key returns while
// its window still exists. The flag is captured by value because the closure runs after this call
// has ended.
void Close_Later(bool store_position) {
    Glib::signal_idle().connect_once(Callback_Support::Guarded([store_position] { Destroy_Window(store_position); }));
}

}  // namespace

// The whole page is built in memory before the output file is opened, so a tips file that fails
// halfway leaves the old page untouched. Its error has a handler of its own, placed first, and is
// reported under the tips file's name instead of as a failed write.
bool Write_Tips_Page(const std::string& path) {
    try {
        std::string page;
        const int count = Orvel_Tips::Count();
        page += "<!DOCTYPE html>\n";
        page += "<HTML><HEAD>\n";
        page += "<TITLE>Orvel's" + Int_Utilities::Image(count) + " tips</TITLE>\n";
        page += "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n";
        page += "</HEAD><BODY>\n";
        // Tips are numbered from 1 to the count inclusive. The three escaped characters are ASCII,
        // so escaping before the conversion gives the same result for Latin-1 and UTF-8 text.
        for (int number = 1; number <= count; ++number) {
            // A tips file in Latin-1 is shown as the page's UTF-8.
            page += "<PRE>" + Text_Characters::To_UTF8(Escaped(Orvel_Tips::Get_Message(number))) + "</PRE>\n";
            page += "<P><HR><P>\n";
        }
        page += "<A HREF=\"help.htm\"><I>Orvel help</I></A>\n";
        page += "</BODY>\n";
        Replacement_Files::Replacement_File file;
        file.Open(path);
        file.Write(page.data(), page.size());
        // Commit comes last: an exception from Open or Write skips it, and the previous page stays
        // in place.
        file.Commit();
        return true;
    } catch (const Orvel_Tips::FILE_ERROR&) {
        Message_Box::Show_Error(Orvel_Intl::Translate("Error in file format of ") + File_Access::Shown(Orvel_Tips::File_Name()), "", {}, Instance());
        return false;
    } catch (const Orvel_Error&) {
        Message_Box::Show_Error(Orvel_Intl::Translate("Error writing file ") + path,
                                Orvel_Intl::Translate("Check if ") + path + Orvel_Intl::Translate(" is locked by another program"),
                                {}, Instance());
        return false;
    }
}

namespace Callbacks {

void On_Another_Tip() { Show_Tip(Random_Tip); }

void On_Show_All() { Show_Tip(All_Tips); }

// The page is written anew on each click, so the browser gets the tips as they are now. After a
// failure the error box has already been shown and no command is run.
void On_Browse() {
    const std::string path = Scale_Home::Home_File("tips.html");
    if (!Write_Tips_Page(path)) return;
    // A home path holds slashes and may hold blanks: the command line takes it quoted.
    if (const std::optional<std::string> name = Callback_Support::Quoted_File_Name(path))
        Callback_Support::Execute_Command("@browse " + *name);
}

void On_Help() {
    Tip_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    std::string selected;
    Gtk::TextIter start, end;
    if (window->Text_View->get_buffer()->get_selection_bounds(start, end))
        selected = Callback_Support::To_Program_Text(start.get_slice(end).raw());
    // Leading blanks go first; otherwise the search below would stop at position 0 and leave no
    // word. "  mode list" becomes "mode list", is cut at 4 and asks for help on "mode".
    std::string word = Globals::Trim_Leading_Blanks(selected);
    const std::size_t white = word.find_first_of(" \t\n\v\f\r");
    if (white != std::string::npos) word.erase(white);
    Window_Registry::Show("Help_Dialog_Pkg", {word.empty() ? std::string("TIP") : word});
}

void On_Close() { Close_Later(true); }

bool On_Key_Press(GdkEventKey* event) {
    if (Instance() == nullptr) return false;
    if (event->keyval == GDK_KEY_F1) {
        // Only Control and Alt turn F1 away; with Shift it still opens the help.
        if ((event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0) return false;
        On_Help();
        return true;
    }
    if (event->keyval == GDK_KEY_Escape) {
        // Escape closes without storing the position. The key is reported as not consumed, so the
        // toolkit handles it too, with the window still alive until the idle call.
        Close_Later(false);
        return false;
    }
    return false;
}

}  // namespace Callbacks

}  // namespace Tip_Dialog_Pkg
