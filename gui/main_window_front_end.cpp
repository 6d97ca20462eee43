#include "gui/main_window_front_end.hpp"
#include "gui/message_box.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "gui/callback_support.hpp"
#include "gui/commands_window.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"

namespace Main_Window_Front_End {

namespace {

constexpr std::uint64_t Event_Pump_Gate = std::uint64_t{1} << 24;

Main_Window_Pkg::Main_Window_Record* Window() { return Main_Window_Pkg::Main_Window; }

std::unique_ptr<Front_End>& The_Front_End() {
    static std::unique_ptr<Front_End> front_end;
    return front_end;
}

// The time of the event during which the held notice came (0: none, or none was in hand).
guint32 Notice_Event_Time = 0;

// A key or button press of the user on any widget of the program ends the hold of a notice,
// unless it is the press that brought the notice (a press goes from the window to its focus
// widget, one emission each).
gboolean On_Press(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 2 || !Scale_Win_Interface::Notice_Held()) return TRUE;
    const auto* event = static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]));
    if (event == nullptr || (Notice_Event_Time != 0 && gdk_event_get_time(event) == Notice_Event_Time)) return TRUE;
    Scale_Win_Interface::Release_Notice();
    return TRUE;
}

void Watch_Presses() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    for (const char* name : {"key-press-event", "button-press-event"})
        g_signal_add_emission_hook(g_signal_lookup(name, GTK_TYPE_WIDGET), 0, On_Press, nullptr, nullptr);
}

}  // namespace

void Front_End::Hold_Status(bool held) {
    if (!held) return;
    Watch_Presses();
    Notice_Event_Time = gtk_get_current_event_time();
}

void Front_End::Append_Output(std::string_view text, bool red) {
    Main_Window_Pkg::Main_Window_Record* window = Window();
    if (window == nullptr || text.empty()) return;
    // The console hands over UTF-8; anything else would upset the toolkit.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    const Glib::ustring shown(valid);
    g_free(valid);
    if (red)
        window->Output_Buffer->insert_with_tag(window->Output_Buffer->end(), shown, "red_text");
    else
        window->Output_Buffer->insert(window->Output_Buffer->end(), shown);
    Keep_Output_Bounded();
}

void Front_End::Keep_Output_Bounded() {
    const Glib::RefPtr<Gtk::TextBuffer>& buffer = Window()->Output_Buffer;
    // Both counts are kept by the buffer's tree: asking costs nothing.
    const int lines = buffer->get_line_count();
    const int characters = buffer->get_char_count();
    if (lines <= line_bound_ && characters <= character_bound_) return;
    if (dropped_from_ != buffer->gobj()) {
        dropped_from_ = buffer->gobj();
        dropped_lines_ = 0;
    }
    // Down to nine tenths of the bound that was passed, so that lines go once in a while, many
    // at a time, not one with every line written; the last line always stays.
    int drop = 0;
    if (lines > line_bound_) drop = lines - std::max(1, line_bound_ - line_bound_ / 10);
    if (characters > character_bound_) {
        const int keep = std::max(0, character_bound_ - character_bound_ / 10);
        drop = std::max(drop, buffer->get_iter_at_offset(characters - keep).get_line() + 1);
    }
    drop = std::min(drop, lines - 1);
    if (drop <= 0) return;
    // The first line of an earlier drop goes with the dropped lines; it is written anew.
    const int note = dropped_lines_ > 0 ? 1 : 0;
    buffer->erase(buffer->begin(), buffer->get_iter_at_line(drop));
    dropped_lines_ += drop - note;
    Glib::RefPtr<Gtk::TextTag> tag = buffer->get_tag_table()->lookup("orvel_dropped");
    if (!tag) {
        tag = buffer->create_tag("orvel_dropped");
        tag->property_style() = Pango::STYLE_ITALIC;
    }
    const std::string text = Orvel_Intl::Translate("Earlier lines dropped:") + " " + std::to_string(dropped_lines_) +
                             Orvel_Intl::Translate(" (the output view keeps at most") + Int_Utilities::Image(line_bound_) +
                             Orvel_Intl::Translate(" lines)") + "\n";
    buffer->insert_with_tag(buffer->begin(), text, tag);
}

void Front_End::Set_Output_Bounds(int lines, int characters) {
    line_bound_ = lines > 0 ? lines : Output_Line_Bound;
    character_bound_ = characters > 0 ? characters : Output_Character_Bound;
}

void Front_End::Clear_Output() {
    if (Window() == nullptr) return;
    Window()->Output_Buffer->set_text("");
    dropped_lines_ = 0;
    dropped_from_ = Window()->Output_Buffer->gobj();
}

void Front_End::Scroll_To_End() {
    Main_Window_Pkg::Main_Window_Record* window = Window();
    if (window == nullptr) return;
    Glib::RefPtr<Gtk::TextBuffer> buffer = window->Output_Buffer;
    Glib::RefPtr<Gtk::TextMark> end = buffer->get_mark("orvel_end");
    if (!end) end = buffer->create_mark("orvel_end", buffer->end(), false);
    buffer->move_mark(end, buffer->end());
    window->Output_View->scroll_to(end);
}

Scale_Win_Interface::View_Metrics Front_End::Measure_Output() {
    Main_Window_Pkg::Main_Window_Record* window = Window();
    if (window == nullptr || !window->Output_View->get_realized()) return {};
    Globals::Measure_Output_Font();
    Scale_Win_Interface::View_Metrics metrics;
    metrics.width = window->Output_View->get_allocated_width();
    metrics.height = window->Output_View->get_allocated_height();
    metrics.char_width = Globals::Output_Char_Width();
    metrics.line_height = Globals::Output_Line_Height();
    if (metrics.width < 2 || metrics.height < 2) return {};
    return metrics;
}

void Front_End::Process_Pending_Events() { Main_Loop::Process_Pending_Events(); }

void Front_End::Start_Busy_Timer(std::function<void()> on_tick) {
    busy_timer_.disconnect();
    busy_timer_ = Glib::signal_timeout().connect(
        Callback_Support::Guarded(
            [on_tick = std::move(on_tick)]() -> bool {
                on_tick();
                return true;
            },
            false),
        1000);
}

void Front_End::Stop_Busy_Timer() { busy_timer_.disconnect(); }

Scale_Win_Interface::Clock_Time Front_End::Now() {
    return std::chrono::duration_cast<Scale_Win_Interface::Clock_Time>(std::chrono::steady_clock::now().time_since_epoch());
}

void Front_End::Set_Waiting(bool on) { Main_Window_Pkg::Set_Waiting(on); }

void Front_End::Set_Command_Line(std::string_view text) { Main_Window_Pkg::Set_Command_Line(text); }

std::optional<std::string> Front_End::Wait_For_Answer() {
    using Callback_Support::Guarded;
    Main_Window_Pkg::Main_Window_Record* window = Window();
    if (window == nullptr || Main_Loop::Quit_Requested() || answer_loop_) return std::nullopt;
    // A line typed (or handed in) while the command ran, still waiting, is this answer: the
    // lines then go on in the order given.
    if (std::optional<std::string> typed_ahead = Callback_Support::Take_Waiting_Line()) return typed_ahead;
    Gtk::Entry& entry = *window->Command_Entry;
    answer_loop_ = Glib::MainLoop::create(false);
    answer_cancelled_ = false;
    auto finish = [this](bool cancelled) {
        answer_cancelled_ = cancelled;
        if (answer_loop_) answer_loop_->quit();
    };
    window->set_modal(true);
    Main_Window_Pkg::Disconnect_Entry_Handlers();
    sigc::connection activate = entry.signal_activate().connect(Guarded([finish] { finish(false); }));
    sigc::connection keys = entry.signal_key_press_event().connect(
        Guarded(
            [finish](GdkEventKey* event) {
                const bool alt = (event->state & GDK_MOD1_MASK) != 0;
                const bool control = (event->state & GDK_CONTROL_MASK) != 0;
                if ((event->keyval == GDK_KEY_F5 || event->keyval == GDK_KEY_Break) && !alt) {
                    finish(true);
                    return true;
                }
                Main_Window_Pkg::Callbacks::Handle_Navigation_Key(event->keyval, alt, control);
                return false;
            },
            false),
        true);
    sigc::connection stop = window->Tool_Stop->signal_clicked().connect(Guarded([finish, &entry] {
        finish(true);
        entry.grab_focus();
    }));
    entry.grab_focus();
    const bool quit = Main_Loop::Run_Nested(answer_loop_);
    activate.disconnect();
    keys.disconnect();
    stop.disconnect();
    answer_loop_.reset();
    // The window may be gone when the program is ending.
    if (Window() == nullptr) return std::nullopt;
    Main_Window_Pkg::Connect_Entry_Handlers();
    window->set_modal(false);
    const std::string answer = entry.get_text().raw();
    entry.set_text("");
    if (quit || answer_cancelled_) return std::nullopt;
    return answer;
}

void Front_End::Quit() { Main_Window_Pkg::Save_Settings_And_Quit(); }

void Front_End::Show_Status(std::string_view text, Scale_Win_Interface::Status_Colours colours) {
    Main_Window_Pkg::Main_Window_Record* window = Window();
    if (window == nullptr) return;
    const bool error = colours == Scale_Win_Interface::Status_Colours::Error;
    // Every command ends by showing its status, mostly the same empty text as before: a label
    // or tooltip set anew costs a relayout and a query of the pointer from the X server (GTK
    // looks whether the new tooltip is to show), which would dominate a command file's run. The
    // label's own text is compared, whoever set it; its tooltip and colours are set only here.
    if (status_window_ == window && status_error_ == error && status_tooltip_ == text &&
        std::string_view(gtk_label_get_text(window->Status_Label->gobj())) == text)
        return;
    status_window_ = window;
    status_error_ = error;
    status_tooltip_ = text;
    window->Status_Label->set_text(std::string(text));
    window->Status_Label->set_tooltip_text(std::string(text));
    Glib::RefPtr<Gtk::StyleContext> style = window->Status_Box->get_style_context();
    // An error is the program's red on the error background; every other text takes the label's
    // normal foreground again (an empty list of attributes).
    Pango::AttrList foreground;
    if (error) {
        style->add_class(Globals::Status_Error_Class);
        const Globals::Colour16 red = Globals::Red();
        Pango::Attribute colour = Pango::Attribute::create_attr_foreground(red.red, red.green, red.blue);
        foreground.insert(colour);
    } else {
        style->remove_class(Globals::Status_Error_Class);
    }
    window->Status_Label->set_attributes(foreground);
}

void Front_End::Show_Error_Image(bool shown) {
    if (Window() != nullptr) Window()->Status_Error_Image->set_visible(shown);
}

void Front_End::Show_Busy_Notice(bool shown) {
    busy_notice_ = shown;
    if (shown)
        Commands_Window_Pkg::Show_Wait_Label();
    else
        Commands_Window_Pkg::Hide_Wait_Label();
}

void Front_End::Add_Command_Line(std::string_view text) { Commands_Window_Pkg::Append_Command(text); }

Front_End& Install() {
    if (!The_Front_End()) The_Front_End() = std::make_unique<Front_End>();
    Scale_Win_Interface::Install_Front_End(The_Front_End().get());
    // The break checks' event pump, gated by time: a check runs the toolkit's pending events
    // only when about four milliseconds (2^24 processor cycles) have passed since it last did,
    // so that a command file's lines and a long command's tight loops are not spent asking the
    // X server for events, while the windows still paint and a Stop reaches the command well
    // within a tenth of a second. Nothing wakes it early: the Stop button and the Break key are
    // events themselves.
    static const volatile std::sig_atomic_t never_woken = 0;
    Control_C::Set_Event_Pump([](void* front_end) { static_cast<Front_End*>(front_end)->Process_Pending_Events(); },
                              The_Front_End().get(), &never_woken, Event_Pump_Gate);
    Message_Box::Install_Hooks();
    return *The_Front_End();
}

Front_End& Installed() { return *The_Front_End(); }

}  // namespace Main_Window_Front_End
