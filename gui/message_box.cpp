#include "gui/message_box.hpp"

#include "foundation/message_box_hooks.hpp"

#include <gtkmm/messagedialog.h>

#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Message_Box {

namespace {

Answerer& The_Answerer() {
    static Answerer answerer;
    return answerer;
}

struct Button_Face {
    Button button;
    const char* stock_id;
};

// The buttons in the order in which a box shows them.
constexpr Button_Face Faces[] = {
    {Yes, "gtk-yes"},       {No, "gtk-no"},         {All, "gtk-all"},        {Abort, "gtk-abort"},
    {Retry, "gtk-retry"},   {Ignore, "gtk-ignore"}, {Help, "gtk-help"},      {Cancel, "gtk-cancel"},
    {OK, "gtk-ok"},         {Quit, "gtk-quit"},
};

// Labels of the buttons that have no stock item of their own.
std::string Face_Label(const Button_Face& face) {
    switch (face.button) {
        case All: return Orvel_Intl::Translate("_All");
        case Abort: return Orvel_Intl::Translate("_Abort");
        case Retry: return Orvel_Intl::Translate("_Retry");
        case Ignore: return Orvel_Intl::Translate("_Ignore");
        default: return Globals::Stock_Label(face.stock_id);
    }
}

Gtk::MessageType Message_Type(Kind kind) {
    switch (kind) {
        case Kind::Warning: return Gtk::MESSAGE_WARNING;
        case Kind::Error: return Gtk::MESSAGE_ERROR;
        case Kind::Information: return Gtk::MESSAGE_INFO;
        case Kind::Confirmation: return Gtk::MESSAGE_QUESTION;
    }
    return Gtk::MESSAGE_INFO;
}

// The answer of one showing of the box: the button pressed, Help included.
Button Ask_Once(const Request& request) {
    if (The_Answerer()) return The_Answerer()(request);
    // A message of any length shows in a box that fits the screen, its buttons in reach.
    Gtk::MessageDialog dialog(Message_Box_Hooks::Shown_Message(request.message), false, Message_Type(request.kind),
                              Gtk::BUTTONS_NONE, true);
    dialog.set_title(Title_Of(request));
    if (request.parent != nullptr) {
        dialog.set_transient_for(*request.parent);
        dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    }
    for (const Button_Face& face : Faces) {
        if ((request.buttons & face.button) == 0) continue;
        // Quit answers OK.
        const int response = static_cast<int>(face.button == Quit ? OK : face.button);
        Gtk::Button* button = dialog.add_button(Face_Label(face), response);
        if (Gtk::Image* image = Globals::Stock_Image(face.stock_id, Gtk::ICON_SIZE_BUTTON)) {
            button->set_image(*image);
            button->set_always_show_image(true);
        }
    }
    dialog.set_default_response(static_cast<int>(request.default_button == Quit ? OK : request.default_button));
    const int response = dialog.run();
    return response > 0 ? static_cast<Button>(response) : None;
}

// Whether a field of a window is being typed into: the box would come from a handler of the
// focused field's "changed", the live preview of a window, which runs at every key. A value
// half typed ("2/" of "2/1") is no error yet: a notice then would take the next keys.
bool Typing_Into_A_Field() {
    g_type_default_interface_unref(g_type_default_interface_ref(GTK_TYPE_EDITABLE));
    static const guint changed = g_signal_lookup("changed", GTK_TYPE_EDITABLE);
    bool typing = false;
    GList* all = gtk_window_list_toplevels();
    for (GList* at = all; at != nullptr && !typing; at = at->next) {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(at->data));
        if (focus == nullptr || !GTK_IS_EDITABLE(focus)) continue;
        const GSignalInvocationHint* hint = g_signal_get_invocation_hint(focus);
        typing = hint != nullptr && hint->signal_id == changed;
    }
    g_list_free(all);
    return typing;
}

}  // namespace

std::string Title_Of(const Request& request) {
    // A title of blanks is none: a box shows a title in its bar.
    if (request.title.find_first_not_of(" \t") != std::string::npos) return request.title;
    switch (request.kind) {
        case Kind::Warning: return Orvel_Intl::Translate("Warning");
        case Kind::Error: return Orvel_Intl::Translate("Error");
        case Kind::Information: return Orvel_Intl::Translate("Information");
        case Kind::Confirmation: return Orvel_Intl::Translate("Confirmation");
    }
    return {};
}

Button Show(const Request& given) {
    // The box shows its texts in the toolkit's form: a text that is not UTF-8 (a user's Latin-1
    // text quoted in a message) is shown with its characters as they were, never as invalid bytes.
    Request request = given;
    request.message = Scale_Win_Interface::To_Display_Text(given.message);
    request.title = Scale_Win_Interface::To_Display_Text(given.title);
    request.help = Scale_Win_Interface::To_Display_Text(given.help);
    // A notice that a live preview raises while the user types is not shown: the preview clears
    // what it shows, and the window's buttons give the box for a value that stays wrong.
    if ((request.buttons & ~(OK | Help)) == 0 && Typing_Into_A_Field()) return OK;
    for (;;) {
        const Button answer = Ask_Once(request);
        if (answer != Help || (request.buttons & Help) == 0) return answer;
        Request help;
        help.kind = Kind::Information;
        help.message = request.help.empty() ? Orvel_Intl::Translate("No help available") : request.help;
        help.title = Orvel_Intl::Translate("Help");
        help.buttons = OK;
        help.default_button = OK;
        help.parent = request.parent;
        Ask_Once(help);
    }
}

Button Show_Error(std::string message, std::string help, std::string title, Gtk::Window* parent) {
    Request request;
    request.kind = Kind::Error;
    request.message = std::move(message);
    request.help = std::move(help);
    request.title = std::move(title);
    request.buttons = OK | Help;
    request.default_button = OK;
    request.parent = parent;
    return Show(request);
}

void Set_Answerer(Answerer answerer) { The_Answerer() = std::move(answerer); }

namespace {

Button Button_Of(Message_Box_Hooks::Response response) {
    using R = Message_Box_Hooks::Response;
    switch (response) {
        case R::Yes: return Yes;
        case R::No: return No;
        case R::All: return All;
        case R::Cancel: return Cancel;
        case R::Abort: return Abort;
        case R::Retry: return Retry;
        case R::Ignore: return Ignore;
        case R::Help: return Help;
        case R::None: return None;
        default: return OK;
    }
}

Message_Box_Hooks::Response Response_Of(Button button, const Message_Box_Hooks::Message_Box& box) {
    using R = Message_Box_Hooks::Response;
    for (const Message_Box_Hooks::Box_Button& b : box.buttons)
        if (button != None && Button_Of(b.response) == button) return b.response;
    return button == None ? R::None : box.default_response;
}

}  // namespace

void Install_Hooks() {
    Message_Box_Hooks::Set_Box_Routine([](const Message_Box_Hooks::Message_Box& box) {
        Request request;
        switch (box.kind) {
            case Message_Box_Hooks::Box_Kind::Warning: request.kind = Kind::Warning; break;
            case Message_Box_Hooks::Box_Kind::Error: request.kind = Kind::Error; break;
            case Message_Box_Hooks::Box_Kind::Information: request.kind = Kind::Information; break;
            case Message_Box_Hooks::Box_Kind::Confirmation: request.kind = Kind::Confirmation; break;
        }
        request.title = box.title;
        request.message = box.message;
        request.help = box.help_text;
        request.buttons = None;
        for (const Message_Box_Hooks::Box_Button& b : box.buttons) request.buttons |= Button_Of(b.response);
        if (request.buttons == None) request.buttons = OK;
        request.default_button = Button_Of(box.default_response);
        return Response_Of(Show(request), box);
    });
}

}  // namespace Message_Box
