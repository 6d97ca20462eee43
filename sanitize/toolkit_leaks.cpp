// Linked by tools/sanitize.sh's leak check into every program that runs GTK (never into any
// other build): tells LeakSanitizer of the blocks that GTK loses itself where no suppression of
// tools/lsan.supp can name them, since the functions that lose them are GTK's own static ones
// and Debian's GTK has no symbols for them.
//
// GTK 3.24's menu item: selected while it has a submenu inside a menu, it waits the menu's delay
// before it opens the submenu, with a block of 16 bytes (the item and a copy of the event) given
// to the timeout that opens it, which only that timeout frees. When the wait is cut short (the
// item clicked at once, or left before the delay) GTK removes the timeout and the block is lost.
// A user who clicks through a menu's submenus does that, and so do the tests that open windows
// by their menus. GTK creates that timeout through gdk_threads_add_timeout and names it
// "[gtk+] gtk_menu_item_popup_timeout" at once: the two definitions below, the libraries' own
// (GDK's and GLib's) but for the record they keep, take that one block out of the leak check
// and no other. A leak of our own never passes through them: our code makes no timeout of that
// name.
#include <gdk/gdk.h>
#include <sanitizer/lsan_interface.h>

#include <cstring>

namespace {

// The data of the last timeout that GTK made through GDK on this thread, and its source's id.
thread_local gpointer Last_Timeout_Data = nullptr;
thread_local guint Last_Timeout = 0;

constexpr const char* Menu_Item_Popup_Timeout = "[gtk+] gtk_menu_item_popup_timeout";

}  // namespace

G_GNUC_BEGIN_IGNORE_DEPRECATIONS

// GDK's definition, the call's data recorded for the name given next.
extern "C" __attribute__((visibility("default"))) guint gdk_threads_add_timeout(guint interval, GSourceFunc function, gpointer data) {
    const guint id = gdk_threads_add_timeout_full(G_PRIORITY_DEFAULT, interval, function, data, nullptr);
    Last_Timeout = id;
    Last_Timeout_Data = data;
    return id;
}

G_GNUC_END_IGNORE_DEPRECATIONS

// GLib's definition; the menu item's timeout named, its block is GTK's to lose.
extern "C" __attribute__((visibility("default"))) void g_source_set_name_by_id(guint tag, const char* name) {
    g_return_if_fail(tag > 0);
    GSource* source = g_main_context_find_source_by_id(nullptr, tag);
    if (source == nullptr) return;
    g_source_set_name(source, name);
    if (tag == Last_Timeout && Last_Timeout_Data != nullptr && name != nullptr && std::strcmp(name, Menu_Item_Popup_Timeout) == 0)
        __lsan_ignore_object(Last_Timeout_Data);
    Last_Timeout = 0;
    Last_Timeout_Data = nullptr;
}
