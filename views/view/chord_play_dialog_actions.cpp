// The List of Chords window's actions: the tool buttons, the popup menu's codes and the Control
// keys. They put the chord into the current scale or a scale memory, compose commands from it,
// hand it to other windows through the window registry and to the tetrachord player and the
// Chromatic Clavier.
#include <gtkmm/clipboard.h>

#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>

#include <string>

#include "analysis/chords.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "gui/callback_support.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/tetrachord_dialog.hpp"
#include "views/view/chord_play_dialog.hpp"

namespace Chord_Play_Dialog_Pkg::Callbacks {

namespace {

// The name by which the other windows look the selected entry up (display text); empty when no
// row is selected.
std::string Selected_Search_Name() {
    const int entry = Selected_Entry();
    if (entry < 0) return {};
    return Scale_Win_Interface::To_Display_Text(Tones::Search_Name(Chords::Chord_Name(entry).chars));
}

// The current scale := the chord, or its merge with the chord, saved for undo first; the open
// windows refreshed and the scale shown.
void Put_Into_Scale(bool merge) {
    Scale_Desktop::Save_For_Undo(false);
    Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    if (merge)
        Scale_Manipulations::Merge_Scales(scale, Chord());
    else
        Scale_Bounded::Copy(Chord(), scale);
    Callback_Support::Refresh_After_Scale_Change();
    Callback_Support::Show_Scale();
}

void Copy_To_Slot(int slot) {
    Scale_Bounded::Copy(Chord(), Scale_Desktop::Slot(slot));
    Callback_Support::Refresh_After_Scale_Change();
}

void To_Clipboard() {
    Glib::RefPtr<Gtk::Clipboard> clipboard = Gtk::Clipboard::get();
    clipboard->set_text(Chord_Text());
    clipboard->store();
}

void Show_Frequency_Window() { Window_Registry::Show("Freq_Dialog_Pkg"); }

// Opens a window of the dialogs, then hands it the text through its service when it has one.
void Hand_To(std::string_view window, std::string_view service, const Window_Registry::Arguments& arguments) {
    Window_Registry::Show(window);
    if (Window_Registry::Is_Registered(service)) Window_Registry::Show(service, arguments);
}

// "C": strikes the chord approximated on the clavier when the clavier's chord is silent, and
// releases it when it sounds. An empty current scale first becomes the chord (up to 2/1).
void Play_In_Clavier() {
    namespace Clavier = Seven_Dialog_Pkg::Callbacks;
    const bool was_silent = !Clavier::Chord_Sounding;
    if (was_silent) Seven_Dialog_Pkg::Show_Dialog();
    Clavier::Release_Chord(false);
    if (Scale_Desktop::Current_Length() == 0) {
        Scale_Desktop::Save_For_Undo(false);
        Tones::Chord_As_Scale(Chord(), Scale_Desktop::Current_Scale());
        Callback_Support::Refresh_After_Scale_Change();
    }
    if (!was_silent) return;
    Select_Chord(0, false);
    try {
        Clavier::Play_Chord(false);
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        // The keys that found a channel sound on, silently as the clavier's own keys do.
    }
}

void Toggle_Column(bool& shown, Gtk::TreeViewColumn* column) {
    shown = !shown;
    column->set_visible(shown);
}

}  // namespace

void On_Append_Clicked() {
    const std::string line = Tones::Append_Line(Chord());
    if (line.empty()) return;
    Callback_Support::Execute_Command(line);
    Callback_Support::Show_Scale();
}

void On_Copy_Clicked() { Put_Into_Scale(false); }

void On_Merge_Clicked() { Put_Into_Scale(true); }

void On_Find_Clicked() {
    const std::string name = Selected_Search_Name();
    if (!name.empty()) Window_Registry::Show("Chord_Dialog_Pkg", {name});
}

void On_Locations_Clicked() { Callback_Support::Execute_Command("show locations " + Chord_Text()); }

void On_Tetrachord_Clicked() {
    Tetrachord_Dialog_Pkg::Show_Dialog();
    Tetrachord_Dialog_Pkg::Callbacks::Set_From_Chord(Chord());
}

void Control_Key_Command(guint keyval) {
    const guint key = gdk_keyval_to_lower(keyval);
    if (key >= GDK_KEY_0 && key <= GDK_KEY_9) {
        Store_Memory(static_cast<int>(key - GDK_KEY_0));
        return;
    }
    switch (key) {
        case GDK_KEY_c: To_Clipboard(); break;
        case GDK_KEY_z: Clear_Memories(); break;
        case GDK_KEY_a: On_Append_Clicked(); break;
        case GDK_KEY_j: Show_Frequency_Window(); break;
        case GDK_KEY_l: Toggle_Play(); break;
        case GDK_KEY_w: Callback_Support::Execute_Command("clear"); break;
        default: break;
    }
}

void Menu_Action(const std::string& code) {
    Chord_Play_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // The menu goes once its item's signal is over, whatever the action did (unless a newer
    // popup has replaced it by then).
    if (Gtk::Menu* done = window->Popup_Menu.get())
        Glib::signal_idle().connect_once([done] {
            if (Chord_Play_Dialog_Record* open = Instance(); open != nullptr && open->Popup_Menu.get() == done)
                open->Popup_Menu.reset();
        });
    if (code.size() == 2 && code[0] == 'M' && code[1] >= '0' && code[1] <= '9') {
        Store_Memory(code[1] - '0');
        return;
    }
    if (code.size() != 1) return;
    switch (code[0]) {
        case '-': Select_Chord(-1, false); break;
        case '+': Select_Chord(1, false); break;
        case 'a': On_Append_Clicked(); break;
        case '0': On_Copy_Clicked(); break;
        case '1': Copy_To_Slot(Copy_Scale_Number); break;
        case 'm': On_Merge_Clicked(); break;
        case 'd':
            Copy_To_Slot(1);
            Callback_Support::Execute_Command("show data 1");
            break;
        case 'c': To_Clipboard(); break;
        case 'B': Window_Registry::Show("Beats_Dialog_Pkg", {Chord_Text()}); break;
        case 'f': On_Find_Clicked(); break;
        case 'w':
            if (const std::string name = Selected_Search_Name(); !name.empty())
                Hand_To("Fretboard_Dialog_Pkg", "Fretboard_Dialog_Pkg.Set_Chord", {name});
            break;
        case 'l': Hand_To("Location_Dialog_Pkg", "Location_Dialog_Pkg.Set_Intervals", {Chord_Text(), "false"}); break;
        case 'x': Window_Registry::Show("Extend_Chord_Dialog_Pkg", {Chord_Text()}); break;
        case 'y': Window_Registry::Show("Poly_Dialog_Pkg", {Chord_Text()}); break;
        case '4': On_Tetrachord_Clicked(); break;
        case 'F': Show_Frequency_Window(); break;
        case 'E': Clear_Memories(); break;
        case 'p': Toggle_Play(); break;
        case 'C': Play_In_Clavier(); break;
        case 'u': Focus_Clavier = !Focus_Clavier; break;
        case 'h':
            Headers_Shown = !Headers_Shown;
            window->Chord_View->set_headers_visible(Headers_Shown);
            break;
        case 's': Toggle_Column(Size_Shown, window->Size_Column); break;
        case 'e': Toggle_Column(Cents_Shown, window->Cents_Column); break;
        case 'L': Toggle_Column(Limit_Shown, window->Limit_Column); break;
        default: break;
    }
}

}  // namespace Chord_Play_Dialog_Pkg::Callbacks
