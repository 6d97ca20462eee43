#include "gui/main_window.hpp"

#include <gtkmm/separatortoolitem.h>

#include <optional>

#include "settings/orvel_ini.hpp"
#include "interpreter/version_strings.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/commands_window.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/message_box.hpp"
#include "gui/window_placement.hpp"

namespace Main_Window_Pkg {

namespace {

// The connections of the three normal handlers of the command entry and Stop.
struct Entry_Handler_Ids {
    sigc::connection key_press;
    sigc::connection activate;
    sigc::connection stop;
};

Entry_Handler_Ids& Entry_Handlers() {
    static Entry_Handler_Ids ids;
    return ids;
}

// A setting of the window: the settings table's value within the valid range, else the default.
int Main_Buttonbar_Setting() {
    const int value = Orvel_Ini::Get_Integer("Main_Buttonbar", 3);
    return value >= 0 && value <= 3 ? value : 3;
}

void Build_Status_Line(Main_Window_Record& window, Gtk::Box& box) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    frame->set_shadow_type(Gtk::SHADOW_IN);
    box.pack_start(*frame, Gtk::PACK_SHRINK, 1);
    window.Status_Box = Gtk::manage(new Gtk::EventBox());
    window.Status_Box->set_name("main_status_box");
    frame->add(*window.Status_Box);
    auto* line = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Status_Box->add(*line);
    window.Status_Label = Gtk::manage(new Gtk::Label(""));
    window.Status_Label->set_name("main_status");
    window.Status_Label->set_xalign(0.0f);
    window.Status_Label->set_yalign(0.5f);
    // A message longer than the window goes on to a second and third line (the advice that tells
    // why nothing sounds is read whole there), and is cut at the end of the third only (its whole
    // text is the hover text), instead of widening the main window past the screen.
    window.Status_Label->set_line_wrap(true);
    window.Status_Label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    window.Status_Label->set_lines(3);
    window.Status_Label->set_ellipsize(Pango::ELLIPSIZE_END);
    line->pack_start(*window.Status_Label, Gtk::PACK_EXPAND_WIDGET, 2);
    window.Status_Error_Image = Globals::Image_From_File("error.png");
    line->pack_end(*window.Status_Error_Image, Gtk::PACK_SHRINK, 1);
}

void Build_Output_View(Main_Window_Record& window, Gtk::Box& box) {
    window.Output_Scroller = Gtk::manage(new Gtk::ScrolledWindow());
    window.Output_Scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
    box.pack_start(*window.Output_Scroller, Gtk::PACK_EXPAND_WIDGET, 0);
    window.Output_View = Gtk::manage(new Gtk::TextView());
    window.Output_View->set_editable(false);
    window.Output_View->set_name("main_output");
    window.Output_View->set_wrap_mode(Orvel_Ini::Get_Boolean("Main_Output_Wrap", false) ? Gtk::WRAP_WORD
                                                                                          : Gtk::WRAP_NONE);
    window.Output_Buffer = window.Output_View->get_buffer();
    Glib::RefPtr<Gtk::TextTag> red = window.Output_Buffer->create_tag("red_text");
    red->property_foreground_rgba() = Globals::To_Rgba(Globals::Red());
    window.Output_Scroller->add(*window.Output_View);
}

void Build_Command_Entry(Main_Window_Record& window, Gtk::Box& box) {
    using namespace Callbacks;
    using Callback_Support::Guarded;
    window.Command_Entry = Gtk::manage(new Gtk::Entry());
    Gtk::Entry& entry = *window.Command_Entry;
    entry.set_name("main_entry");
    entry.signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return On_Entry_Button_Press(event); }, false), false);
    entry.signal_button_release_event().connect(
        Guarded([](GdkEventButton* event) { return On_Entry_Button_Release(event); }, false), false);
    entry.signal_enter_notify_event().connect(
        Guarded([](GdkEventCrossing* event) { return On_Entry_Enter_Notify(event); }, false), false);
    entry.signal_focus_in_event().connect(
        Guarded([](GdkEventFocus* event) { return On_Entry_Focus_In(event); }, false), false);
    entry.signal_popup_menu().connect(Guarded([] { return On_Entry_Popup_Menu(); }, true), false);
    box.pack_start(entry, Gtk::PACK_SHRINK, 0);
}

}  // namespace

void Create() {
    using Callback_Support::Guarded;
    const std::string font_name = Orvel_Ini::Get_String("Main_Font_Name", "");
    const bool init_commands_window = Orvel_Ini::Get_Boolean("Init_Commands_Window", true);
    const bool init_scale_window = Orvel_Ini::Get_Boolean("Init_Scale_Window", false);
    Globals::Set_Accel_Group(Gtk::AccelGroup::create());
    Globals::Register_Stock_Icons();
    Iconify_Dialogs = Orvel_Ini::Get_Boolean("Iconify_Dialogs", true);
    const int buttonbar = Main_Buttonbar_Setting();
    Toolbar_Shown = buttonbar != 0;
    Toolbar_Style = buttonbar >= 1 ? buttonbar - 1 : 2;
    Notation_Combo_Shown = Orvel_Ini::Get_Boolean("Toolcombo_Notation", false);
    Find_Entry_Shown = Orvel_Ini::Get_Boolean("Toolentry_Find", false);
    Detach_Menus = Orvel_Ini::Get_Boolean("Main_Detach_Menu", false);
    All_Toolbuttons = Orvel_Ini::Get_Boolean("Toolbutton_All", false);
    Tearoff_Items.fill(nullptr);
    Font_Size = Startup_Font_Size = std::max(0, Orvel_Ini::Get_Integer("Main_Font_Size", 0));
    // The main font of the settings, at the size of the settings: its style rules go in before
    // the widgets are made, since rules added later make every widget's style be computed again.
    std::optional<Pango::FontDescription> start_font;
    if (!font_name.empty()) {
        start_font.emplace(font_name);
        if (Font_Size > 2) start_font->set_size(Font_Size * PANGO_SCALE);
        Globals::Set_Main_Font(*start_font);
    }

    // Every window the program opens lies wholly on the screen.
    Window_Placement::Keep_On_Screen();
    Main_Window = new Main_Window_Record();
    Initialize(*Main_Window);
    Main_Window_Record& window = *Main_Window;
    window.add_accel_group(Globals::Accel_Group());

    // The check items get their state before their handlers, so start-up runs no handler.
    window.History_Check_Item->set_active(init_commands_window);
    window.History_Check_Item->signal_activate().connect(
        Guarded([] { Callbacks::On_Command_History_Toggled(); }));
    if (Detach_Menus) Add_Tearoff_Items();
    Callbacks::Set_Recent_Command_File(Orvel_Ini::Get_String("Cmd_File_Hist", ""));
    Commands_Window_Pkg::Create_Record();
    window.Scale_Window_Check_Item->set_active(init_scale_window);
    window.Scale_Window_Check_Item->signal_activate().connect(
        Guarded([] { Callbacks::On_Scale_Window_Toggled(); }));
    // The Scale window comes with its own subsystem: start-up does not open it yet, but its check
    // item keeps the setting's state for the next run. The Command History window is shown
    // before the main window, which then comes up in front of it.
    if (init_commands_window) Commands_Window_Pkg::Show_Window();

    // The widgets inside the window are shown, then those that the settings hide are hidden
    // again, before the window itself comes on screen: its first size negotiation, realization
    // and frame take in only the widgets that show.
    window.get_child()->show_all();
    window.Status_Error_Image->hide();
    if (Toolbar_Shown) {
        Set_Toolbar_Style();
        Show_Toolbuttons();
        Show_Toolbar_Extras();
    } else {
        // The extras keep their switches for when the toolbar is shown again.
        Show_Toolbar_Extras();
        window.Toolbar->hide();
    }
    Globals::Init_Colours();
    // The start font again after the colours took the output view's font as the main font: its
    // rules are those in force already.
    if (start_font)
        Globals::Set_Main_Font(*start_font);
    else
        Callbacks::Set_Font_Size(Font_Size);
    window.show();
    window.Command_Entry->grab_focus();
}

void Initialize(Main_Window_Record& window) {
    using Callback_Support::Guarded;
    window.set_title(Orvel_Ini::Get_String("Main_Window_Title", "Orvel"));
    window.set_resizable(true);
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Main_Window_Size", 750, 750);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Main_Window_Pos", -1, -1);
    if (x < 0)
        window.set_position(Gtk::WIN_POS_CENTER);
    else
        window.move(x, y);
    window.signal_delete_event().connect(Guarded([](GdkEventAny* event) { return Callbacks::On_Delete(event); }, true));

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    window.Menu_Bar = Gtk::manage(new Gtk::MenuBar());
    box->pack_start(*window.Menu_Bar, Gtk::PACK_SHRINK, 0);
    Parts::Build_Menus(window);
    Parts::Build_Toolbar(window);
    box->pack_start(*window.Toolbar, Gtk::PACK_SHRINK, 0);
    Build_Output_View(window, *box);
    window.set_default_size(width, height);
    Build_Status_Line(window, *box);
    Globals::Set_Window_Icon();
    Build_Command_Entry(window, *box);
    Connect_Entry_Handlers();
    Callbacks::Make_Drop_Target(window, false);
    Callbacks::Make_Drop_Target(*window.Output_View, false);
    Gtk::TextView& view = *window.Output_View;
    view.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::BUTTON2_MOTION_MASK);
    view.signal_key_press_event().connect(Guarded([](GdkEventKey* event) { return Callbacks::On_Output_Key_Press(event); }, false),
                                          false);
    view.signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Output_Button_Press(event); }, false), false);
    view.signal_motion_notify_event().connect(
        Guarded([](GdkEventMotion* event) { return Callbacks::On_Output_Motion(event); }, false), false);
    view.signal_button_release_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Output_Button_Release(event); }, false), false);
    view.signal_popup_menu().connect(Guarded([] { return Callbacks::On_Output_Popup_Menu(); }, true), false);
    Callbacks::Read_Motion_Factor();
    window.Toolbar->add_events(Gdk::BUTTON_RELEASE_MASK);
    window.Toolbar->signal_button_release_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Toolbar_Button_Release(event); }, false), false);
    window.signal_window_state_event().connect(
        Guarded([](GdkEventWindowState* event) { return Callbacks::On_Window_State_Event(event); }, false), false);
    Callbacks::Make_Drop_Target(*window.Command_Entry, true);
}

void Destroy() {
    if (Main_Window == nullptr) return;
    Remove_Tearoff_Items();
    Parts::Forget_Menus();
    Commands_Window_Pkg::Destroy_Record();
    Callbacks::Forget_Output_Edit_File();
    delete Main_Window;
    Main_Window = nullptr;
    Entry_Handlers() = Entry_Handler_Ids{};
}

void Leave() {
    if (Main_Window == nullptr) return;
    Main_Window->hide();
    Callbacks::Forget_Output_Edit_File();
}

// ---- Prompt mode, command line, quit ----

void Set_Waiting(bool waiting) {
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    window->Menu_Bar->set_sensitive(!waiting);
    for (Gtk::ToolButton* button :
         {window->Tool_Open, window->Tool_Save, window->Tool_Input, window->Tool_Edit, window->Tool_Browse,
          window->Tool_Show, window->Tool_Play, window->Tool_Comp, window->Tool_Mapping, window->Tool_Relay,
          window->Tool_Send, window->Tool_Calculator, window->Tool_Freq, window->Tool_Options, window->Tool_Sound,
          window->Tool_Chord, window->Tool_Mode})
        button->set_sensitive(!waiting);
    if (window->Notation_Combo != nullptr) window->Notation_Combo->set_sensitive(!waiting);
    if (!waiting) Callbacks::Close_Scale_Number_Dialog();
}

void Connect_Entry_Handlers() {
    using Callback_Support::Guarded;
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    Entry_Handler_Ids& ids = Entry_Handlers();
    // The key handler runs after the entry's own key handling.
    ids.key_press = window->Command_Entry->signal_key_press_event().connect(
        Guarded([](GdkEventKey* event) { return Callbacks::On_Entry_Key_Press(event); }, false), true);
    ids.activate = window->Command_Entry->signal_activate().connect(Guarded([] { Callbacks::On_Entry_Activate(); }));
    ids.stop = window->Tool_Stop->signal_clicked().connect(Guarded([] { Callbacks::On_Stop_Clicked(); }));
}

void Disconnect_Entry_Handlers() {
    Entry_Handler_Ids& ids = Entry_Handlers();
    ids.key_press.disconnect();
    ids.activate.disconnect();
    ids.stop.disconnect();
}

void Set_Command_Line(std::string_view text) {
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    Gtk::Entry& entry = *window->Command_Entry;
    entry.grab_focus();
    entry.set_text(std::string(text));
    entry.set_position(-1);
}

void Save_Settings_And_Quit() {
    Main_Window_Record* window = Main_Window;
    if (window != nullptr) {
        int width = 0, height = 0;
        window->get_size(width, height);
        Orvel_Ini::Set_Boolean("Main_Detach_Menu", Detach_Menus);
        Orvel_Ini::Set_Boolean("Font_From_Text", Globals::Font_From_Text);
        Orvel_Ini::Set_String("Main_Font_Name", Globals::Main_Font_Name());
        Orvel_Ini::Set_Integer_Pair("Main_Window_Size", width, height);
        Orvel_Ini::Set_Boolean("Toolbutton_All", All_Toolbuttons);
        Orvel_Ini::Set_Integer("Main_Buttonbar", Toolbar_Shown ? Toolbar_Style + 1 : 0);
        Orvel_Ini::Set_Boolean("Toolcombo_Notation", Notation_Combo_Shown);
        Orvel_Ini::Set_Boolean("Toolentry_Find", Find_Entry_Shown);
        Orvel_Ini::Set_Boolean("Init_Commands_Window", window->History_Check_Item->get_active());
        Orvel_Ini::Set_Boolean("Init_Scale_Window", window->Scale_Window_Check_Item->get_active());
        Orvel_Ini::Set_String("Version", Version_Strings::Version);
        if (Font_Size != 0) Orvel_Ini::Set_Integer("Main_Font_Size", Font_Size);
        Callback_Support::Store_Frame_Position(*window, "Main_Window_Pos");
        Commands_Window_Pkg::Save_Geometry();
    }
    try {
        Orvel_Ini::Save();
    } catch (const Orvel_Ini::Save_Error& e) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Error;
        request.message = Orvel_Intl::Translate("Error writing settings file: ") + e.Message();
        request.parent = window;
        Message_Box::Show(request);
    }
    // Leaves the main loop and any loop nested in it: a question that waits is cancelled.
    Main_Loop::Quit();
}

}  // namespace Main_Window_Pkg
