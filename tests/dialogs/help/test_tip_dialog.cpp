// The tips window over the fixtures of tests/data/tips/ and the shipped data/tips.par: one tip,
// a random one, all tips, the subject lists, the page for the browser, help on the selected word,
// closing, missing and damaged files, and a picture of the window.
#include <gtkmm/textview.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/help/tip_dialog.hpp"
#include "foundation/random_numbers.hpp"
#include "settings/orvel_tips.hpp"
#include "support/console_process.hpp"

namespace {

using Console_Process::Read_All;

// The three tips as the window is expected to show them, which differs from the way the file
// spells them. The "&" here must become "&amp;" on the browser page.
const std::string Tip_1 = "Set the base frequency: 440 Hz & more.";
// The "&amp;" is plain text of the tip. The page has to hold it as "&amp;amp;", so an escape that
// left ready-made entities alone would fail the page test.
const std::string Tip_2 = "First line\n!bang line\na < b > c &amp; d";
// The two blanks before SHOW matter: the tests select "  SHOW DATA" with them to prove that F1
// skips leading blanks. This is also the one tip of the three that holds SHOW DATA.
const std::string Tip_3 = "~tilde first line\nSee  SHOW DATA for more.";

// Base of all the tip tests. A derived class changes the tips file by overriding Tips_File; the
// helpers work on whatever window is open at the time of the call.
class Tip_Window : public Gui_Session {
protected:
    // The tips file of the home directory (the shipped one when empty, none when "-").
    virtual std::string Tips_File() { return Read_All(ORVEL_TEST_DATA_DIR "/tips/three.par"); }

    // The session comes first because it provides the home directory. The file must be in place
    // before Orvel_Tips::Initialize, so that the tips are taken from it.
    void SetUp() override {
        Gui_Session::SetUp();
        // A virtual call works here because SetUp runs after the constructors; the override of the
        // derived class is the one called. An empty result leaves the file that the home directory
        // already has.
        const std::string tips = Tips_File();
        if (tips == "-")
            std::filesystem::remove(home.File("tips.par"));
        else if (!tips.empty())
            home.Write("tips.par", tips);
        Orvel_Tips::Initialize();
        // The marks of tips already seen are global and outlive a test. Left over from an earlier
        // one, they would change which tip a random request shows.
        Scale_Desktop::Tips_Shown.clear();
    }
    // The window goes first, while the session it belongs to still exists, and Pump handles what
    // the destruction left pending. The global tip state is reset last, after the home directory's
    // session has ended.
    void TearDown() override {
        Tip_Dialog_Pkg::Destroy_Window();
        Gui_Test::Pump();
        Gui_Session::TearDown();
        Orvel_Tips::Initialize();
        Scale_Desktop::Tips_Shown.clear();
    }

    // Throws instead of handing out null, so a test whose window did not open fails with a message
    // and does not crash. The reference holds until the window is destroyed; after that, call this
    // again.
    Tip_Dialog_Pkg::Tip_Dialog_Record& Tips() {
        Tip_Dialog_Pkg::Tip_Dialog_Record* tips = Tip_Dialog_Pkg::Instance();
        if (tips == nullptr) throw std::runtime_error("the tips window is not open");
        return *tips;
    }
    // Goes through the window registry with the number as text. 1 and up name a tip, 0 asks for a
    // random one, -1 for all, and -2 and -3 for the two subject lists.
    void Open(int number) {
        Window_Registry::Show("Tip_Dialog_Pkg", {std::to_string(number)});
        Gui_Test::Pump();
    }
    void Press(Gtk::ToolButton* button) {
        // Emitting the signal on the C object runs the handlers before the call returns, with no
        // pointer involved. Pump then handles the events they queued.
        g_signal_emit_by_name(button->gobj(), "clicked");
        Gui_Test::Pump();
    }
    std::string Title() { return Tips().get_title().raw(); }
    std::string Text() { return Tip_Dialog_Pkg::Shown_Text(); }
    // Tip n has its mark at index n - 1, so the number must be at least 1. The size is compared
    // first, because the vector may be empty or short: with 3 marks, tip 4 counts as not seen.
    bool Seen(int number) {
        const std::vector<bool>& shown = Scale_Desktop::Tips_Shown;
        return static_cast<size_t>(number) <= shown.size() && shown[static_cast<size_t>(number - 1)];
    }
    // The stretches of the text that carry the strike tag.
    std::vector<std::string> Struck() {
        Glib::RefPtr<Gtk::TextBuffer> buffer = Tips().Text_View->get_buffer();
        Glib::RefPtr<Gtk::TextTag> strike = buffer->get_tag_table()->lookup("strike");
        std::vector<std::string> struck;
        // A table without the tag means that nothing can be struck, which gives the same empty
        // list as a text without separators.
        if (!strike) return struck;
        Gtk::TextIter at = buffer->begin();
        // The search looks past the iterator and does not report a toggle at its own place. Each
        // round goes from a start toggle to the matching end, and setting at to end lets the next
        // round find the following stretch.
        while (at.forward_to_tag_toggle(strike) && at.starts_tag(strike)) {
            Gtk::TextIter end = at;
            end.forward_to_tag_toggle(strike);
            struck.push_back(at.get_slice(end).raw());
            at = end;
        }
        return struck;
    }
};

TEST_F(Tip_Window, OneTipByItsNumber) {
    struct Case {
        int number;
        std::string title;
        std::string text;
        bool seen;
    };
    // The last case asks for one tip past the end: the title still counts 4/3, the text says that
    // there is no such tip, and no mark is set.
    const std::vector<Case> cases = {
        {1, "Orvel Tip 1/3", Tip_1, true},
        {2, "Orvel Tip 2/3", Tip_2, true},  // a comment dropped, "!!" gives "!"
        {3, "Orvel Tip 3/3", Tip_3, true},  // a first line that begins with "~" is text
        {4, "Orvel Tip 4/3", "(Tip not found)", false},
    };
    for (const Case& c : cases) {
        Open(c.number);
        EXPECT_EQ(Title(), c.title) << c.number;
        EXPECT_EQ(Text(), c.text) << c.number;
        EXPECT_EQ(Seen(c.number), c.seen) << c.number;
    }
    // Opening it again with another number refills the same window.
    Tip_Dialog_Pkg::Tip_Dialog_Record* first = &Tips();
    Open(1);
    EXPECT_EQ(&Tips(), first);
    EXPECT_EQ(Title(), "Orvel Tip 1/3");
    EXPECT_TRUE(Tips().Another_Button->has_default());
    // A number below the subject lists names no tip.
    Open(-4);
    EXPECT_EQ(Text(), "(Tip not found)");
}

TEST_F(Tip_Window, ATopicTipThatNoTipHoldsIsTheNumberAfterTheLast) {
    // The search starts at tip 1 and passes tips 1 and 2, which do not hold the words, so the
    // number is 3.
    Callback_Support::Show_Topic_Tip(1, "SHOW DATA");
    Gui_Test::Pump();
    EXPECT_EQ(Title(), "Orvel Tip 3/3");
    EXPECT_EQ(Text(), Tip_3);
    // With no match the number becomes the count plus one, here 4, and the window shows it like
    // any other number that has no tip.
    Callback_Support::Show_Topic_Tip(1, "no tip says this");
    Gui_Test::Pump();
    EXPECT_EQ(Title(), "Orvel Tip 4/3");
    EXPECT_EQ(Text(), "(Tip not found)");
}

TEST_F(Tip_Window, ARandomTipPrefersOneNotSeenAndStillShowsOneWhenAllAre) {
    // Fixed seeds make each run repeat the same draws. This matters because the draws are limited:
    // ten even draws among three tips would all miss one given tip in about 1.7% of runs, (2/3) to
    // the tenth power.
    for (int32_t seed = 1; seed <= 5; ++seed) {
        Random_Numbers::Reset_With_Seed(seed);
        // Set again for each seed, because showing tip 2 marks it as seen; the next round would
        // otherwise start with no unseen tip. Index 1 is tip 2.
        Scale_Desktop::Tips_Shown.assign(3, true);
        Scale_Desktop::Tips_Shown[1] = false;
        Open(0);
        EXPECT_EQ(Title(), "Orvel Tip 2/3") << "seed " << seed << ": the one tip not seen";
        EXPECT_EQ(Text(), Tip_2);
    }
    // Every tip seen: the tenth draw is shown whatever it is.
    Random_Numbers::Reset_With_Seed(11);
    Scale_Desktop::Tips_Shown.assign(3, true);
    Press(Tips().Another_Tool);
    const std::vector<std::string> texts = {Tip_1, Tip_2, Tip_3};
    const std::string title = Title();
    ASSERT_EQ(title.rfind("Orvel Tip ", 0), 0u) << title;
    // Any of the three may be drawn, so the expected text is chosen by the number in the title.
    // "Orvel Tip " is 10 characters long, which puts the digit at index 10; one digit is enough
    // for three tips.
    const int number = title[10] - '0';
    // Must stop the test on failure, since the number is used as an index into texts below.
    ASSERT_TRUE(number >= 1 && number <= 3) << title;
    EXPECT_EQ(title, "Orvel Tip " + std::to_string(number) + "/3");
    EXPECT_EQ(Text(), texts[static_cast<size_t>(number - 1)]);
    // The button does the same as the tool button.
    Scale_Desktop::Tips_Shown.assign(3, false);
    Tips().Another_Button->clicked();
    Gui_Test::Pump();
    // Which tip comes is left open; exactly one new mark shows that a single tip was drawn and
    // counted.
    EXPECT_EQ(std::count(Scale_Desktop::Tips_Shown.begin(), Scale_Desktop::Tips_Shown.end(), true), 1);
}

TEST_F(Tip_Window, ShowAllSeparatesTheTipsByStruckLines) {
    Open(1);
    // Opening tip 1 has marked it as seen. Clearing the marks here lets the last check show that
    // the full list adds none of its own.
    Scale_Desktop::Tips_Shown.assign(3, false);
    Press(Tips().Show_All_Tool);
    const std::string separator = "\n\n" + std::string(78, ' ') + "\n\n";
    EXPECT_EQ(Tip_Dialog_Pkg::Separator(), separator);
    EXPECT_EQ(Text(), Tip_1 + separator + Tip_2 + separator + Tip_3) << "no separator after the last";
    // The strike tag covers the whole separator, line ends included, and three tips have two
    // separators between them.
    EXPECT_EQ(Struck(), (std::vector<std::string>{separator, separator}));
    EXPECT_EQ(Title(), "All 3 Orvel Tips");
    EXPECT_EQ(Tips().Show_All_Tool->get_tooltip_text(), "Show all tips in this window");
    EXPECT_EQ(Tips().Browse_Tool->get_tooltip_text(), "Show all tips in the browser, so they can be searched for example");
    EXPECT_EQ(Scale_Desktop::Tips_Shown, std::vector<bool>(3, false)) << "nothing counts as seen";
    // A single tip afterwards carries no strike.
    Open(2);
    EXPECT_TRUE(Struck().empty());
}

// The separator as the screen shows it: across the line of its blanks a horizontal line is drawn,
// a run of dark pixels most of the blanks long; the line of a tip's own text has no such run.
TEST_F(Tip_Window, TheSeparatorBetweenTipsDrawsALineOnTheScreen) {
    Open(1);
    Press(Tips().Show_All_Tool);
    Tip_Dialog_Pkg::Tip_Dialog_Record& w = Tips();
    // Positions and pixels mean nothing until the window has been laid out and drawn.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    Gtk::TextView& view = *w.Text_View;
    Glib::RefPtr<Gtk::TextBuffer> buffer = view.get_buffer();
    // The line of the first separator's blanks: two lines after the end of tip 1.
    Gtk::TextIter blanks = buffer->get_iter_at_offset(static_cast<int>(g_utf8_strlen(Tip_1.c_str(), -1)) + 2);
    // Tip 1 has 38 characters, so the two line ends stand at offsets 38 and 39 and the first blank
    // at 40.
    ASSERT_EQ(blanks.get_char(), gunichar(' '));
    Gdk::Rectangle first, last;
    view.get_iter_location(blanks, first);
    Gtk::TextIter end = blanks;
    // From the first of the 78 blanks, 77 steps lead to the last one, whose right edge ends the
    // stretch to be measured.
    end.forward_chars(77);
    view.get_iter_location(end, last);
    int x = 0, y = 0;
    view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, first.get_x(), first.get_y(), x, y);
    const int blanks_width = last.get_x() + last.get_width() - first.get_x();
    // If the blanks wrapped onto a second line, the last one would lie far to the left and the
    // width would be small or negative, no use for reading a band of the screen.
    ASSERT_GT(blanks_width, 100) << "the blanks lie on one line";
    // Waits until the X server has carried out the drawing requests sent so far, since the pixels
    // are read from the screen itself.
    gdk_display_sync(gdk_display_get_default());
    const X_Input::Point corner = X_Input::Screen_Point(view, x, y);
    const Glib::RefPtr<Gdk::Pixbuf> band = X_Input::Screen_Pixels({corner.x, corner.y, blanks_width, first.get_height()});
    ASSERT_TRUE(band);
    // The longest run of dark pixels along any row of the blanks' line.
    int longest = 0;
    for (int row = 0; row < band->get_height(); ++row) {
        int run = 0;
        for (int column = 0; column < band->get_width(); ++column) {
            // Rows are stepped by the rowstride, because a row of a pixbuf may have padding after
            // its last pixel; the channel count allows for an alpha byte.
            const guint8* p = band->get_pixels() + row * band->get_rowstride() + column * band->get_n_channels();
            // Dark means an average below 128 over the three colours, a sum below 384. A pixel of
            // 100, 120, 150 (370) extends the run, and one of 130, 130, 130 (390) sets it back to
            // 0.
            run = p[0] + p[1] + p[2] < 3 * 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GT(longest, blanks_width / 2) << "no line across the " << blanks_width << " pixels of the separator's blanks";
}

TEST_F(Tip_Window, TheBrowserPageHoldsEveryTipEscaped) {
    Open(1);
    Callback_Support::Record_Commands(&lines, false);
    Press(Tips().Browse_Tool);
    const std::string path = home.File("tips.html");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "@browse \"" + path + "\"") << "a home path is quoted";
    // On the page the separator follows every tip, the last one too, where it sets off the link to
    // the help. The window puts it between tips only.
    const std::string separator = "<P><HR><P>\n";
    EXPECT_EQ(Read_All(path),
              "<!DOCTYPE html>\n"
              "<HTML><HEAD>\n"
              "<TITLE>Orvel's 3 tips</TITLE>\n"
              "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n"
              "</HEAD><BODY>\n"
              "<PRE>Set the base frequency: 440 Hz &amp; more.</PRE>\n" +
                  separator +
                  "<PRE>First line\n!bang line\na &lt; b &gt; c &amp;amp; d</PRE>\n" + separator +
                  "<PRE>~tilde first line\nSee  SHOW DATA for more.</PRE>\n" + separator +
                  "<A HREF=\"help.htm\"><I>Orvel help</I></A>\n"
                  "</BODY>\n");
    EXPECT_TRUE(boxes.empty());

    // The page read back by an HTML parser: three PRE elements with the tips' own text.
    const std::string script = work.File("pre.py");
    // The temporary stream closes the script at the end of this statement, before python3 reads
    // it. The parser gives tag names in small letters and turns entities back into characters; it
    // may deliver a text in pieces, hence the "+=".
    std::ofstream(script) << "import sys, html.parser\n"
                             "class P(html.parser.HTMLParser):\n"
                             "    def __init__(s):\n"
                             "        super().__init__(); s.inside = False; s.texts = []\n"
                             "    def handle_starttag(s, tag, a):\n"
                             "        if tag == 'pre': s.inside = True; s.texts.append('')\n"
                             "    def handle_endtag(s, tag):\n"
                             "        if tag == 'pre': s.inside = False\n"
                             "    def handle_data(s, d):\n"
                             "        if s.inside: s.texts[-1] += d\n"
                             "p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
                             "sys.stdout.write('|'.join(p.texts))\n";
    const std::string out = work.File("pre.txt");
    // A failing script gives a status other than 0 and ends the test here, before its output is
    // compared.
    ASSERT_EQ(std::system(("python3 " + script + " " + path + " > " + out).c_str()), 0);
    EXPECT_EQ(Read_All(out), Tip_1 + "|" + Tip_2 + "|" + Tip_3);
}

TEST_F(Tip_Window, APageThatCannotBeWrittenShowsTheErrorAndStartsNoBrowser) {
    Open(1);
    const std::string path = home.File("tips.html");
    std::filesystem::create_directory(path);  // a folder of that name cannot be replaced by the page
    Callback_Support::Record_Commands(&lines, false);
    // Leaves just the commands recorded after the button is pressed, so an empty list proves that
    // no browser was started.
    lines.clear();
    Press(Tips().Browse_Tool);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Error writing file " + path);
    EXPECT_EQ(boxes[0].help, "Check if " + path + " is locked by another program");
    EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
    // The text after "<<" is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(Tip_Window, HelpOnTheFirstSelectedWord) {
    // Stands in for the help window under its registry name and collects the arguments of each
    // request. It is a reference to the live list, so clearing it starts a new count.
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Open(3);
    Gtk::TextView& view = *Tips().Text_View;
    Gui_Test::Keep_Selection_Local(view);
    Glib::RefPtr<Gtk::TextBuffer> buffer = view.get_buffer();
    struct Case {
        std::string selected;  // empty: no selection
        guint state;
        std::string subject;   // empty: no help opened
        bool handled;
    };
    // The first word of the selection is the subject, with blanks before it skipped. A selection
    // of blanks alone counts as none and asks for TIP. Shift makes no difference, while with
    // Control or Alt the key is not handled.
    const std::vector<Case> cases = {
        {"  SHOW DATA", 0, "SHOW", true},
        {"", 0, "TIP", true},
        {"  ", 0, "TIP", true},
        {"tilde first", GDK_SHIFT_MASK, "tilde", true},
        {"SHOW DATA", GDK_CONTROL_MASK, "", false},  // Ctrl+F1 is not this window's
        {"SHOW DATA", GDK_MOD1_MASK, "", false},
    };
    for (const Case& c : cases) {
        help.clear();
        if (c.selected.empty()) {
            buffer->place_cursor(buffer->begin());
        } else {
            // Glib::ustring counts characters, as the buffer's offsets do. "  SHOW DATA" is found
            // at 21 and selected up to 32. A search without result becomes -1 in an int, which the
            // next check catches.
            const int at = static_cast<int>(Glib::ustring(Text()).find(c.selected));
            ASSERT_GE(at, 0) << c.selected;
            buffer->select_range(buffer->get_iter_at_offset(at), buffer->get_iter_at_offset(at + static_cast<int>(c.selected.size())));
        }
        GdkEventKey key{};
        key.type = GDK_KEY_PRESS;
        key.keyval = GDK_KEY_F1;
        key.state = c.state;
        // Calling the handler directly lets the test see its result: false passes the key on to
        // other handlers, true ends its way here.
        EXPECT_EQ(Tip_Dialog_Pkg::Callbacks::On_Key_Press(&key), c.handled) << c.selected;
        if (c.subject.empty())
            EXPECT_TRUE(help.empty()) << c.selected;
        else
            EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{c.subject}})) << c.selected;
    }
    // The Help button and F1 delivered to the window do the same.
    help.clear();
    // A cursor without a selection makes both ways below ask for TIP, so two equal requests are
    // expected.
    buffer->place_cursor(buffer->begin());
    Tips().Help_Button->clicked();
    EXPECT_TRUE(Gui_Test::Press_Key(Tips(), GDK_KEY_F1));
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"TIP"}, {"TIP"}}));
    EXPECT_EQ(Tips().Help_Button->get_tooltip_text(), "If selected text is a help item then show this item  F1");
}

// By a user's hands through the X server: "  SHOW DATA" selected by a real drag over the text,
// F1 pressed and released: the help opens at SHOW; Control+F1 opens nothing; Escape closes the
// window and stores its size.
TEST_F(Tip_Window, ARealDragSelectsTheWordsThatF1LooksUp) {
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Open(3);
    Tip_Dialog_Pkg::Tip_Dialog_Record& tips = Tips();
    ASSERT_TRUE(Ready_For_Hands(tips));
    Gtk::TextView& view = *tips.Text_View;
    Gui_Test::Keep_Selection_Local(view);
    // Gives the screen point dx pixels right of the left edge of a character, at half its height.
    // The conversion runs from buffer to widget to screen coordinates, so it holds for a scrolled
    // view as well.
    const auto point_at = [&](int offset, int dx) {
        Gdk::Rectangle place;
        view.get_iter_location(view.get_buffer()->get_iter_at_offset(offset), place);
        int x = 0, y = 0;
        view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, place.get_x() + dx, place.get_y() + place.get_height() / 2, x, y);
        return X_Input::Screen_Point(view, x, y);
    };
    const int from = static_cast<int>(Text().find("  SHOW DATA"));
    ASSERT_GE(from, 0);
    // "  SHOW DATA" has 11 characters. The drag ends one pixel inside the character after them,
    // near enough to its left edge that it is not selected.
    X_Input::Drag(point_at(from, 1), point_at(from + 11, 1));
    Gtk::TextIter start, end;
    // The drag reaches the view as events from the X server, so the selection has to be waited
    // for. The call also fills start and end once there is one.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return view.get_buffer()->get_selection_bounds(start, end); }, 2000));
    EXPECT_EQ(start.get_slice(end), "  SHOW DATA");
    help.clear();
    X_Input::Tap(GDK_KEY_F1);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !help.empty(); }, 2000));
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"SHOW"}}));
    help.clear();
    X_Input::Tap(GDK_KEY_F1, {GDK_KEY_Control_L});
    EXPECT_TRUE(help.empty());
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([] { return Tip_Dialog_Pkg::Instance() == nullptr; }, 2000));
    // -7, -7 is the default returned when nothing is stored, so any other pair shows that Escape
    // wrote the size.
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Size", -7, -7), std::make_pair(-7, -7));
    X_Input::Rest_Pointer();
}

TEST_F(Tip_Window, EscapeStoresTheSizeOnlyAndCloseThePositionToo) {
    Open(1);
    Tips().resize(520, 430);
    Gui_Test::Settle(Tips());
    int width = 0, height = 0;
    // The size is read back after settling and compared with the stored one, which ties the check
    // to what the window really has.
    Tips().get_size(width, height);
    Gui_Test::Press_Key(Tips(), GDK_KEY_Escape);
    Gui_Test::Pump();
    EXPECT_EQ(Tip_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Size", 0, 0), std::make_pair(width, height));
    // Getting the default back proves that the key was not written at all.
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Pos", -7, -7), std::make_pair(-7, -7)) << "no position by Escape";

    Open(2);
    Gui_Test::Settle(Tips());
    Tips().get_size(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(520, 430)) << "the stored size is used";
    Tips().Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Tip_Dialog_Pkg::Instance(), nullptr);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Tip_Dialog_Pos", -7, -7);
    // A stored position on the screen is 0 or more, which tells it apart from the default of -7.
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
}

TEST_F(Tip_Window, PictureOfTheWindow) {
    Open(2);
    const std::string path = work.File("tip_window.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(Tips(), path, 8));
    EXPECT_GE(Tips().get_allocated_width(), 400);
    EXPECT_GE(Tips().get_allocated_height(), 300);
    // Naming a path in this variable keeps a copy of the picture there. Without it getenv returns
    // null and nothing is copied.
    if (const char* keep = getenv("ORVEL_KEEP_PNG_TIP_WINDOW"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

class Subject_Tips : public Tip_Window {
protected:
    std::string Tips_File() override { return Read_All(ORVEL_TEST_DATA_DIR "/tips/subjects.par"); }
};

TEST_F(Subject_Tips, TheSubjectListsTakeTheTipsThatNameTheirSubject) {
    const std::string separator = Tip_Dialog_Pkg::Separator();
    struct Case {
        int number;
        std::string title;
        std::string text;
        std::size_t struck;
    };
    const std::vector<Case> cases = {
        // The tip that names the exclusion word is left out; the search minds the letter case.
        {-2, "Tips about SHOW DATA", "SHOW DATA one" + separator + "SHOW DATA two", 1},
        {-3, "Tips about EQUALTEMP/DATA", "EQUALTEMP/DATA and SHOW DATA", 0},
    };
    for (const Case& c : cases) {
        Open(c.number);
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Struck().size(), c.struck);
    }
    // The file's text is UTF-8 and is shown as it is.
    Open(4);
    EXPECT_EQ(Text(), "nothing here \u2014 \u00bd comma");
    // Tip 4 has its mark at index 3; the size is tested first so that the index is valid.
    EXPECT_TRUE(Scale_Desktop::Tips_Shown.size() >= 4 && Scale_Desktop::Tips_Shown[3]);
    Scale_Desktop::Tips_Shown.clear();
    EXPECT_TRUE(Scale_Desktop::Tips_Shown.empty() ||
                std::count(Scale_Desktop::Tips_Shown.begin(), Scale_Desktop::Tips_Shown.end(), true) == 0);
    // The Help menu's item opens the SHOW DATA list.
    Tip_Dialog_Pkg::Destroy_Window();
    // The window was destroyed just before, so the title below can only come from a window that
    // the menu item opened. The item is looked up by its label with the mnemonic underscore.
    Main_Window_Pkg::Find_Menu_Item("Help", "Scale _data info")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Title(), "Tips about SHOW DATA");
}

class Many_Tips : public Tip_Window {
protected:
    // Builds a file in the tips format: the count on the first line, then each tip closed by a
    // line with "~" alone. The line end before the "~" is not part of the tip.
    std::string Tips_File() override {
        std::string file = "124\n";
        for (int number = 1; number <= 124; ++number) file += "Tip number " + std::to_string(number) + ".\n~\n";
        return file;
    }
};

TEST_F(Many_Tips, TheTitleNamesTheNumberAndTheCount) {
    Open(5);
    EXPECT_EQ(Title(), "Orvel Tip 5/124");
    EXPECT_EQ(Text(), "Tip number 5.");
    Open(-1);
    EXPECT_EQ(Title(), "All 124 Orvel Tips");
    // 124 tips have 123 separators between them.
    EXPECT_EQ(Struck().size(), 123u);
}

class Damaged_Tips : public Tip_Window {
protected:
    std::string Tips_File() override { return Read_All(ORVEL_TEST_DATA_DIR "/tips/bad/unterminated.par"); }
};

TEST_F(Damaged_Tips, TheWindowSaysSo) {
    // One tip, a random one, all tips and a subject list: each kind of request ends in the same
    // message inside the window, and none of them opens a box.
    for (const int number : {1, 0, -1, -2}) {
        Open(number);
        EXPECT_EQ(Text(), "Error in file format of " + home.File("tips.par")) << number;
    }
    EXPECT_TRUE(boxes.empty());
    Open(1);
    // Without a readable file there is no count, so the title leaves out the "/" and the total.
    EXPECT_EQ(Title(), "Orvel Tip 1");
    // A window's topic tip opens the window at its start number instead of failing.
    Callback_Support::Show_Topic_Tip(2, "Second");
    Gui_Test::Pump();
    EXPECT_EQ(Title(), "Orvel Tip 2");
    EXPECT_EQ(Text(), "Error in file format of " + home.File("tips.par"));
    EXPECT_TRUE(boxes.empty()) << boxes.front().message;
    // No page is written from a damaged file, and no browser starts.
    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    Press(Tips().Browse_Tool);
    // Here the message comes in a box, unlike the requests above, which put it in the window's
    // text.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Error in file format of " + home.File("tips.par"));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(std::filesystem::exists(home.File("tips.html")));
}

class Without_Tips : public Tip_Window {
protected:
    std::string Tips_File() override { return "-"; }
};

TEST_F(Without_Tips, NoWindowAndTheFileNotFoundBox) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"no file", ""},
        {"a count of 0", Read_All(ORVEL_TEST_DATA_DIR "/tips/bad/no_tips.par")},
    };
    for (const auto& [name, contents] : files) {
        if (!contents.empty()) home.Write("tips.par", contents);
        // Needed after the file has changed, so that the second round reads the new contents. The
        // first round keeps the state from SetUp, which removed the file.
        Orvel_Tips::Initialize();
        boxes.clear();
        Main_Window_Pkg::Find_Menu_Item("Help", "_Tip!")->activate();
        Gui_Test::Pump();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].message, "File not found: tips.par") << name;
        EXPECT_EQ(Tip_Dialog_Pkg::Instance(), nullptr) << name;
    }
}

class Shipped_Tips : public Tip_Window {
protected:
    // Empty means that SetUp writes nothing and the shipped file in the home directory stays.
    std::string Tips_File() override { return {}; }
};

TEST_F(Shipped_Tips, EveryWindowFindsItsTopicFromItsStartNumber) {
    const int count = Orvel_Tips::Count();
    EXPECT_GE(count, 181);
    const std::vector<std::pair<int, std::string>> topics = {
        {155, "Analyse:Lattice"}, {156, "editattr.par"},      {159, "Tools:Microtuning"}, {160, "Analyse:Tetrachord"},
        {160, "cromatico"},       {160, "Analyse:Chromatic clavier"}, {164, "View:Staff"},        {166, "Tools:Solve equal"}, {169, "Tone Circle"},
        {175, "Horogram"},        {177, "Analyse:Triad"},     {178, "MIDI_Try_Pitch_1"},  {180, "Chord_Digits"},
    };
    for (const auto& [start, topic] : topics) {
        const int number = Callback_Support::Topic_Tip_Number(start, topic);
        // A topic that no tip holds gives count + 1, so this check fails as soon as a topic is
        // missing from the tips.
        EXPECT_LE(number, count) << topic;
        Callback_Support::Show_Topic_Tip(start, topic);
        Gui_Test::Pump();
        EXPECT_EQ(Title(), "Orvel Tip " + std::to_string(number) + "/" + std::to_string(count)) << topic;
        EXPECT_NE(Text().find(topic), std::string::npos) << topic;
    }
    // Both subject lists have tips; the SHOW DATA list leaves out the exclusion word.
    Open(-2);
    EXPECT_NE(Text().find("SHOW DATA"), std::string::npos);
    EXPECT_EQ(Text().find(Tip_Dialog_Pkg::Show_Data_Exclusion), std::string::npos);
    // Two separators mean at least three tips about the subject.
    EXPECT_GE(Struck().size(), 2u);
    Open(-3);
    EXPECT_NE(Text().find("EQUALTEMP/DATA"), std::string::npos);
    EXPECT_GE(Struck().size(), 1u);
    // Every tip is valid UTF-8 text of lines that fit the reader.
    for (int number = 1; number <= count; ++number) {
        const std::string tip = Orvel_Tips::Get_Message(number);
        EXPECT_FALSE(tip.empty()) << number;
        EXPECT_TRUE(Glib::ustring(tip).validate()) << number;
        std::istringstream lines(tip);
        // The limit counts bytes, so a character outside ASCII takes up more than one of the 256.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 256u) << number;
    }
    // F1 without a selection opens the shipped help at TIP, with "  SHOW DATA" selected at SHOW.
    Open(1);
    Gui_Test::Keep_Selection_Local(*Tips().Text_View);
    Tips().Text_View->get_buffer()->place_cursor(Tips().Text_View->get_buffer()->begin());
    EXPECT_TRUE(Gui_Test::Press_Key(Tips(), GDK_KEY_F1));
    ASSERT_NE(Help_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text().rfind("TIP", 0), 0u) << Help_Dialog_Pkg::Shown_Text().substr(0, 80);
    Glib::RefPtr<Gtk::TextBuffer> buffer = Tips().Text_View->get_buffer();
    buffer->set_text("See  SHOW DATA here.");
    // "See" takes offsets 0 to 2, so 3 to 14 selects the 11 characters of "  SHOW DATA"; the end
    // offset is not included.
    buffer->select_range(buffer->get_iter_at_offset(3), buffer->get_iter_at_offset(14));
    Tip_Dialog_Pkg::Callbacks::On_Help();
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text().rfind("SHOW", 0), 0u) << Help_Dialog_Pkg::Shown_Text().substr(0, 80);
    // The Help menu's item opens a random tip.
    Tip_Dialog_Pkg::Destroy_Window();
    Main_Window_Pkg::Find_Menu_Item("Help", "_Tip!")->activate();
    Gui_Test::Pump();
    // The number is drawn at random, so only the start of the title is compared.
    EXPECT_EQ(Title().rfind("Orvel Tip ", 0), 0u) << Title();
}

}  // namespace

// A tips file in Latin-1 (an older one): the page, which declares UTF-8, holds the tips in UTF-8,
// read back whole by python3's strict decoder.
class Latin1_Tips : public Tip_Window {
protected:
    // The byte E9 is an accented e in Latin-1 and does not form valid UTF-8 before a "t". The
    // second tip is UTF-8 already, so treating the whole file as Latin-1 would spoil its euro
    // sign.
    std::string Tips_File() override { return "2\nUn conseil d'\xE9t\xE9.\n~\nA tip in UTF-8: \xE2\x82\xAC.\n~\n"; }
};

TEST_F(Latin1_Tips, ThePageHoldsThemInUtf8) {
    Open(1);
    Callback_Support::Record_Commands(&lines, false);
    Press(Tips().Browse_Tool);
    const std::string path = home.File("tips.html");
    const std::string out = work.File("decoded.txt");
    // The strict decoder raises an error on the first invalid byte, which makes the status differ
    // from 0.
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"import sys; sys.stdout.write(open(sys.argv[1], 'rb').read().decode('utf-8'))\" " + path +
                           " > " + out)
                              .c_str()),
              0);
    const std::string page = Read_All(out);
    // The single byte E9 has become the pair C3 A9, while the three bytes of the euro sign in the
    // next check are unchanged.
    EXPECT_NE(page.find("<PRE>Un conseil d'\xC3\xA9t\xC3\xA9.</PRE>"), std::string::npos) << page;
    EXPECT_NE(page.find("<PRE>A tip in UTF-8: \xE2\x82\xAC.</PRE>"), std::string::npos) << page;
}
