// The tips window: building it, opening it at a number and filling it with one tip, all tips or
// the tips about a subject.
#include "dialogs/help/tip_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>
#include <gtkmm/toolbar.h>

#include <cmath>
#include <memory>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/random_numbers.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/orvel_tips.hpp"

namespace Tip_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The static owns the single tips window. Its pointer is already null while the window is being
// destroyed, which the test in Show_Tip and the like rely on.
std::unique_ptr<Tip_Dialog_Record>& The_Window() {
    static std::unique_ptr<Tip_Dialog_Record> window;
    return window;
}

// The tag of the struck-through separators, made anew in each window's buffer.
Glib::RefPtr<Gtk::TextTag> Strike_Tag;

// The digits of a number without the leading blank of its image.
std::string Digits(int number) {
    std::string image = Int_Utilities::Image(number);
    // Only a leading blank is removed, so the sign of a negative number stays.
    if (!image.empty() && image[0] == ' ') image.erase(0, 1);
    return image;
}

// The seen flag of tip Number, the flags sized to the count first (the TIP command does the same).
void Mark_Seen(int number, int count) {
    std::vector<bool>& shown = Scale_Desktop::Tips_Shown;
    // The flags only grow. When the count is smaller than before, the old flags remain, and the
    // new ones start as not seen.
    if (shown.size() < static_cast<size_t>(count)) shown.resize(static_cast<size_t>(count), false);
    // Tip numbers start at 1 and the flags at 0, so tip 5 has flag 4. Numbers outside the count
    // are ignored.
    if (number >= 1 && number <= count) shown[static_cast<size_t>(number - 1)] = true;
}

bool Seen(int number) {
    const std::vector<bool>& shown = Scale_Desktop::Tips_Shown;
    // The range is tested before the flag is read. A tip beyond the flags counts as not seen,
    // which is the case for all tips before the first Mark_Seen.
    return number >= 1 && static_cast<size_t>(number) <= shown.size() && shown[static_cast<size_t>(number - 1)];
}

// A tip number from 1 .. Count: the first of at most ten draws not seen before, else the tenth.
int Draw_Tip(int count) {
    int number = 1;
    // The limit on the draws ends the search even when every tip has been seen; a seen tip is then
    // shown again. The draw itself marks nothing: that is left to Show_One.
    for (int draw = 0; draw < 10; ++draw) {
        number = Random_Numbers::Random_Integer(1, count);
        if (!Seen(number)) break;
    }
    return number;
}

// Needs an open window, and so do the functions below that fill the text through it.
Glib::RefPtr<Gtk::TextBuffer> Buffer() { return Instance()->Text_View->get_buffer(); }

void Append(const std::string& text, bool struck = false) {
    const Glib::ustring shown = Scale_Win_Interface::To_Display_Text(text);
    // Without a tag the text is still inserted, only plain.
    if (struck && Strike_Tag)
        Buffer()->insert_with_tag(Buffer()->end(), shown, Strike_Tag);
    else
        Buffer()->insert(Buffer()->end(), shown);
}

void Scroll_To_Top() {
    Tip_Dialog_Record& window = *Instance();
    Buffer()->place_cursor(Buffer()->begin());
    Glib::RefPtr<Gtk::Adjustment> scroll = window.Scroller->get_vadjustment();
    scroll->set_value(scroll->get_lower());
}

void Show_One(int number) {
    Tip_Dialog_Record& window = *Instance();
    const int count = Orvel_Tips::Count();
    // The blank before the number comes from Image and the count goes without one, so tip 5 of 120
    // reads "Orvel Tip 5/120".
    window.set_title(Orvel_Intl::Translate("Orvel Tip") + Int_Utilities::Image(number) + "/" + Digits(count));
    Buffer()->set_text("");
    // Get_Message raises for a number that has no tip. The marking below is then skipped, and
    // Show_Tip replaces the emptied text by its message, while the title keeps the number asked
    // for.
    Append(Orvel_Tips::Get_Message(number));
    Mark_Seen(number, count);
    Scroll_To_Top();
}

// The tips that hold Topic and not Exclusion (when given), separated; the window's title.
void Show_Subject(std::string_view topic, std::string_view exclusion, const std::string& title) {
    const int count = Orvel_Tips::Count();
    Buffer()->set_text("");
    bool first = true;
    for (int number = 1; number <= count; ++number) {
        const std::string tip = Orvel_Tips::Get_Message(number);
        // The search is for an exact substring, so upper and lower case have to match. When no tip
        // matches, the text stays empty under the given title.
        if (tip.find(topic) == std::string::npos) continue;
        if (!exclusion.empty() && tip.find(exclusion) != std::string::npos) continue;
        // The separator goes before each tip but the first one shown. A test on the number would
        // not do, since the first match can be any tip.
        if (!first) Append(Separator(), true);
        first = false;
        Append(tip);
    }
    Instance()->set_title(title);
    Scroll_To_Top();
}

void Show_All() {
    const int count = Orvel_Tips::Count();
    Buffer()->set_text("");
    // Showing all tips does not mark them as seen, so a random draw still treats them as new; the
    // same goes for the tips about a subject.
    for (int number = 1; number <= count; ++number) {
        Append(Orvel_Tips::Get_Message(number));
        if (number < count) Append(Separator(), true);
    }
    Instance()->set_title(Orvel_Intl::Translate("All ") + Digits(count) + Orvel_Intl::Translate(" Orvel Tips"));
    Scroll_To_Top();
}

// Draws a line through every line of blanks that carries the strike tag, at the height where the
// strike of a text goes, in the text's colour: the separator between tips. A run of blanks that
// ends its line is whitespace that the text's layout draws no strike through.
bool Draw_Struck_Blanks(Gtk::TextView& view, const Cairo::RefPtr<Cairo::Context>& cr) {
    if (!Strike_Tag) return false;
    // The text has a window of its own, drawn after the view's border: the line goes on it.
    const Glib::RefPtr<Gdk::Window> text_window = view.get_window(Gtk::TEXT_WINDOW_TEXT);
    // A draw signal can be for another window of the view, such as its border; the lines belong
    // only to the pass for the text window.
    if (!text_window || !gtk_cairo_should_draw_window(cr->cobj(), text_window->gobj())) return false;
    Glib::RefPtr<Gtk::TextBuffer> buffer = view.get_buffer();
    const Gdk::RGBA colour = view.get_style_context()->get_color(view.get_state_flags());
    cr->save();
    cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), colour.get_alpha());
    cr->set_line_width(1.0);
    Gtk::TextIter at = buffer->begin();
    // The search for a toggle looks beyond the current position, so a stretch that starts right at
    // the beginning has to be tested for first.
    if (!at.starts_tag(Strike_Tag)) at.forward_to_tag_toggle(Strike_Tag);
    while (!at.is_end() && at.starts_tag(Strike_Tag)) {
        Gtk::TextIter end = at;
        end.forward_to_tag_toggle(Strike_Tag);
        // Each run of blanks of the stretch, one line each.
        for (Gtk::TextIter run = at; run < end;) {
            // The tag also covers the line feeds around the blanks, and these are stepped over.
            if (run.get_char() != ' ') {
                run.forward_char();
                continue;
            }
            Gtk::TextIter last = run;
            while (last < end && last.get_char() == ' ' && !last.ends_line()) last.forward_char();
            Gdk::Rectangle first_box, last_box;
            view.get_iter_location(run, first_box);
            // The end of the run lies one past its last blank, so the step back gives the blank
            // whose right edge ends the line. The run holds at least one blank here, so this never
            // goes before its start.
            Gtk::TextIter before = last;
            before.backward_char();
            view.get_iter_location(before, last_box);
            // Differing heights mean that the run was wrapped over several lines; one straight
            // stroke would not fit it, and none is drawn.
            if (last_box.get_y() == first_box.get_y()) {
                int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                // The drawing context of a draw signal uses widget coordinates, so the buffer
                // positions are converted to those, which also takes the scrolling into account.
                view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, first_box.get_x(), first_box.get_y(), x0, y0);
                view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, last_box.get_x() + last_box.get_width(), last_box.get_y(), x1, y1);
                // A line one unit wide covers a single row of pixels sharply only when centred on
                // a half: a top of 40 and a height of 17 give 48.5, rounded down to 48, plus 0.5.
                const double middle = std::floor(y0 + first_box.get_height() / 2.0) + 0.5;
                cr->move_to(x0, middle);
                cr->line_to(x1, middle);
                cr->stroke();
            }
            // Goes on behind the run and skips the character that ended it, normally the line
            // feed.
            run = last;
            if (run < end) run.forward_char();
        }
        at = end;
        if (!at.is_end() && !at.starts_tag(Strike_Tag)) at.forward_to_tag_toggle(Strike_Tag);
    }
    cr->restore();
    // False lets the drawing of the view go on to any other handlers.
    return false;
}

// The label is translated here, so callers pass the plain English text. An empty tooltip leaves
// the button without one.
Gtk::ToolButton* Tool_Button(Gtk::Toolbar& toolbar, Gtk::Widget* picture, std::string_view label, std::string_view tooltip,
                             void (*action)()) {
    if (picture == nullptr) picture = Gtk::manage(new Gtk::Image());
    auto* button = Gtk::manage(new Gtk::ToolButton(*picture, Orvel_Intl::Translate(label)));
    button->set_use_underline(true);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, Orvel_Intl::Translate(tooltip));
    button->signal_clicked().connect(Guarded([action] { action(); }));
    toolbar.append(*button);
    return button;
}

void Build_Window() {
    // The record is stored first because the handlers and the functions that fill the text find
    // the window through Instance().
    The_Window() = std::make_unique<Tip_Dialog_Record>();
    Tip_Dialog_Record& window = *The_Window();
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Size", 700, 560);
    window.set_default_size(width, height);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
    // The window manager's close box, and Escape through the dialog's own binding, end here: the
    // size is stored, the position is not.
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // The destruction waits for the idle loop, as the window is still emitting this event;
            // returning true stops GTK's own destruction.
            Glib::signal_idle().connect_once(Guarded([] { Destroy_Window(false); }));
            return true;
        },
        true));

    Gtk::Box* content = window.get_content_area();

    Gtk::Toolbar* toolbar = Toolbar_Pkg::Gtk_New();
    auto* refresh = Gtk::manage(new Gtk::Image());
    refresh->set_from_icon_name("view-refresh", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    window.Another_Tool = Tool_Button(*toolbar, refresh, "Another", "", &Callbacks::On_Another_Tip);
    window.Show_All_Tool = Tool_Button(*toolbar, Globals::Image_From_File("listtext.png"), "Show All",
                                       "Show all tips in this window", &Callbacks::On_Show_All);
    window.Browse_Tool = Tool_Button(*toolbar, Globals::Image_From_File("text-html24.png"), "Browse",
                                     "Show all tips in the browser, so they can be searched for example", &Callbacks::On_Browse);
    Toolbar_Pkg::Append_Right_Icon(*toolbar, "light48.png");
    content->pack_start(*toolbar, Gtk::PACK_SHRINK, 0);

    window.Scroller = Gtk::manage(new Gtk::ScrolledWindow());
    window.Scroller->set_border_width(1);
    window.Scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    window.Text_View = Gtk::manage(new Gtk::TextView());
    window.Text_View->set_wrap_mode(Gtk::WRAP_WORD);
    window.Text_View->set_editable(false);
    window.Text_View->set_name("acci");
    window.Scroller->add(*window.Text_View);
    content->pack_start(*window.Scroller, Gtk::PACK_EXPAND_WIDGET, 0);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(25);
    buttons->set_border_width(5);
    window.Another_Button = Calc_Button_Pkg::Gtk_New("Another _Tip", "gtk-refresh", true);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    Orvel_Tooltips::Set_Tooltip(*window.Help_Button,
                                Orvel_Intl::Translate("If selected text is a help item then show this item") + "  F1");
    buttons->pack_start(*window.Another_Button, true, true, 0);
    buttons->pack_start(*window.Close_Button, true, true, 0);
    buttons->pack_start(*window.Help_Button, true, true, 0);
    content->pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Another_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Another_Tip(); }));
    window.Close_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Close(); }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Help(); }));

    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Pos", -1, -1);
    // With a negative x, such as the default -1, no position is set here and the placing is left
    // to the window manager.
    if (x >= 0) Window_Placement::At_Position(window, x, y);

    // The tag belongs to the buffer of this one window, so it must be created after the text view
    // and before the first tip is appended.
    Strike_Tag = window.Text_View->get_buffer()->create_tag("strike");
    Strike_Tag->property_strikethrough() = true;
    // The text's own strike leaves blanks at the end of a line bare: the separator's line is
    // drawn over the view's text.
    window.Text_View->signal_draw().connect(
        Guarded([view = window.Text_View](const Cairo::RefPtr<Cairo::Context>& cr) { return Draw_Struck_Blanks(*view, cr); }, false),
        true);

    // Connected before the default handler, so Callbacks::On_Key_Press sees a key before the
    // dialog and its focused widget do.
    window.signal_key_press_event().connect(Guarded([](GdkEventKey* event) { return Callbacks::On_Key_Press(event); }, false),
                                            false);
}

}  // namespace

std::string Separator() {
    // The blanks stand on a line of their own with an empty line on either side;
    // Draw_Struck_Blanks relies on this to find one run for each separator.
    static const std::string separator = "\n\n" + std::string(78, ' ') + "\n\n";
    return separator;
}

Tip_Dialog_Record* Instance() { return The_Window().get(); }

void Show_Tip(int number) {
    if (Instance() == nullptr) return;
    try {
        // Two levels are used so that a missing tip passes through the inner handler, which takes
        // only a damaged file, to the outer one. Either way the window stays open and its text
        // becomes the message.
        try {
            // Positive numbers are taken as tips before the special values are compared, so a
            // special value has to be zero or negative to be reached.
            if (number > 0) {
                Show_One(number);
            } else if (number == Random_Tip) {
                const int count = Orvel_Tips::Count();
                // With no tips there is nothing to draw from, and the text stays as it is.
                if (count > 0) Show_One(Draw_Tip(count));
            } else if (number == All_Tips) {
                Show_All();
            } else if (number == Show_Data_Tips) {
                Show_Subject("SHOW DATA", Show_Data_Exclusion, Orvel_Intl::Translate("Tips about SHOW DATA"));
            } else if (number == Equaltemp_Data_Tips) {
                Show_Subject("EQUALTEMP/DATA", "", Orvel_Intl::Translate("Tips about EQUALTEMP/DATA"));
            } else {
                throw Orvel_Tips::MESSAGE_NOT_FOUND(Raise_Point("tip_dialog", 0));
            }
        } catch (const Orvel_Tips::FILE_ERROR&) {
            // The count is unknown: the title names the number asked for only.
            if (number > 0) Instance()->set_title(Orvel_Intl::Translate("Orvel Tip") + Int_Utilities::Image(number));
            Buffer()->set_text(Orvel_Intl::Translate("Error in file format of ") + File_Access::Shown(Orvel_Tips::File_Name()));
        }
    } catch (const Orvel_Tips::MESSAGE_NOT_FOUND&) {
        Buffer()->set_text(Orvel_Intl::Translate("(Tip not found)"));
    }
}

void Gtk_New(int number) {
    if (Tip_Dialog_Record* window = Instance()) {
        Show_Tip(number);
        Callback_Support::Present_Window(*window);
        return;
    }
    int count = 0;
    try {
        count = Orvel_Tips::Count();
    } catch (const Orvel_Tips::FILE_ERROR&) {
        count = -1;  // a damaged file: the window opens and says so
    }
    // Only an empty set of tips keeps the window from opening. The -1 of a damaged file passes,
    // and Show_Tip then meets the same error and puts it in the text.
    if (count == 0) {
        Callback_Support::File_Not_Found_Box("tips.par");
        return;
    }
    Build_Window();
    // The text is filled in before the window is shown, so it never appears empty first.
    Show_Tip(number);
    Instance()->show_all();
    // GTK accepts a widget as the default only if it is allowed to be one, so this has to precede
    // grab_default(). Enter and the space bar then ask for another tip.
    Instance()->Another_Button->set_can_default(true);
    Instance()->Another_Button->grab_default();
    Instance()->Another_Button->grab_focus();
}

std::string Shown_Text() {
    if (Instance() == nullptr) return {};
    // The text is returned as UTF-8, without the conversion to the program's encoding that the
    // help window makes.
    return Instance()->Text_View->get_buffer()->get_text().raw();
}

void Destroy_Window(bool store_position) {
    Tip_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    if (store_position) Callback_Support::Store_Frame_Position(*window, "Tip_Dialog_Pos");
    int width = 0, height = 0;
    window->get_size(width, height);
    Orvel_Ini::Set_Integer_Pair("Tip_Dialog_Size", width, height);
    // The tag is released before the window, and a draw that still comes finds none and returns at
    // once. Position and size have to be stored before this point, while the window exists.
    Strike_Tag.reset();
    The_Window().reset();
}

void Install() {
    Window_Registry::Register("Tip_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        int number = Random_Tip;
        if (!arguments.empty()) {
            try {
                // stoi reads the leading digits and ignores what follows, so "12x" opens tip 12.
                // Text without a number and a number too large for int both raise and lead to a
                // random tip, as does a call without arguments.
                number = std::stoi(arguments[0]);
            } catch (const std::exception&) {
                number = Random_Tip;
            }
        }
        Gtk_New(number);
    });
}

}  // namespace Tip_Dialog_Pkg
