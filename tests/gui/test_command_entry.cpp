// The command entry: typed lines on the command road, the status line's error state, prompt mode
// for a missing parameter, the Stop action, the history keys and the context menu's actions.
#include "interpreter/string_command_buffer.hpp"
#include "gui/commands_window.hpp"
#include "gui/globals.hpp"
#include "gui/main_window_callbacks.hpp"
#include "support/gui_session.hpp"
#include "desktop/scale_desktop.hpp"
#include "support/x/x_input.hpp"

#include <cstdlib>

namespace {

using Command_Entry = Gui_Session;

std::vector<Gtk::Widget*> Insensitive_In_Prompt_Mode(Main_Window_Pkg::Main_Window_Record& w) {
    return {w.Menu_Bar,   w.Tool_Open,  w.Tool_Save,       w.Tool_Input, w.Tool_Edit,    w.Tool_Browse,
            w.Tool_Show,  w.Tool_Play,  w.Tool_Comp,       w.Tool_Mapping, w.Tool_Relay, w.Tool_Send,
            w.Tool_Calculator, w.Tool_Freq, w.Tool_Options, w.Tool_Sound, w.Tool_Chord, w.Tool_Mode,
            &Main_Window_Pkg::Notation_Field(w)};
}

TEST_F(Command_Entry, TypedLinesRunAndTheEntryIsEmptiedForTheNext) {
    Type("equaltemp 12");
    EXPECT_EQ(Entry().get_text(), "");
    Type("show scale");
    EXPECT_EQ(Entry().get_text(), "");
    EXPECT_NE(Output().find("\n  7:        700.000 cents     700.000000"), std::string::npos) << Output();
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 12", "show scale"}));
    // Every command line also goes to the Command History buffer.
    EXPECT_EQ(Commands_Window_Pkg::Text(), "equaltemp 12\nshow scale\n");
    EXPECT_FALSE(Status_Shows_Error());
}

TEST_F(Command_Entry, LineBreaksInTheEntryAreRemovedBeforeTheLineIsSubmitted) {
    Callback_Support::Record_Commands(&lines, false);
    Type("show\nscale\r");
    EXPECT_EQ(lines, std::vector<std::string>{"showscale"});
}

TEST_F(Command_Entry, AnUnknownCommandShowsTheErrorInTheStatusLineWithItsColourAndImage) {
    Type("frobnicate");
    EXPECT_EQ(Status(), "Unknown command");
    EXPECT_TRUE(Status_Shows_Error());
    EXPECT_TRUE(Error_Image_Shown());
    // The status box's background is the error background: 0.8 of the normal one.
    GdkRGBA* background = nullptr;
    gtk_style_context_get(Window().Status_Box->get_style_context()->gobj(), GTK_STATE_FLAG_NORMAL, "background-color",
                          &background, nullptr);
    ASSERT_NE(background, nullptr);
    const Globals::Colour16 shown = Globals::To_Colour16(Glib::wrap(background, true));
    gdk_rgba_free(background);
    EXPECT_EQ(shown, Globals::Status_Error_Bg());
    EXPECT_EQ(Globals::Status_Error_Bg(), Globals::Error_Background(Globals::Status_Bg(), 0.8f));
    EXPECT_NE(Globals::Status_Error_Bg(), Globals::Status_Bg());

    // The next good command clears the error once it has been shown long enough.
    g_usleep(150000);
    Type("equaltemp 12");
    EXPECT_FALSE(Status_Shows_Error());
    EXPECT_FALSE(Error_Image_Shown());
}

TEST_F(Command_Entry, AMissingParameterPromptsWithEverythingButStopAndTheEntryInsensitive) {
    Type("equaltemp");
    EXPECT_EQ(Status(), "_Division: ");
    for (Gtk::Widget* widget : Insensitive_In_Prompt_Mode(Window())) EXPECT_FALSE(widget->get_sensitive());
    EXPECT_TRUE(Window().Tool_Stop->get_sensitive());
    EXPECT_TRUE(Entry().get_sensitive());
    EXPECT_TRUE(Window().Find_Entry->get_sensitive());
    EXPECT_EQ(Entry().get_text(), "");

    Type("12");
    EXPECT_EQ(Status(), "_Formal Octave [2/1]: ");
    EXPECT_FALSE(Window().Menu_Bar->get_sensitive());
    Type("");
    for (Gtk::Widget* widget : Insensitive_In_Prompt_Mode(Window())) EXPECT_TRUE(widget->get_sensitive());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
}

TEST_F(Command_Entry, F5InTheMainWindowCancelsThePromptThroughStop) {
    Type("equaltemp");
    ASSERT_TRUE(Scale_User_Command::Prompt_Pending());
    Gui_Test::Press_Key(Window(), GDK_KEY_F5);
    EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
    for (Gtk::Widget* widget : Insensitive_In_Prompt_Mode(Window())) EXPECT_TRUE(widget->get_sensitive());
    EXPECT_TRUE(Entry().is_focus());
    // The next line is a command of its own, not the answer.
    Type("12");
    EXPECT_EQ(Status(), "Unknown command");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
}

TEST_F(Command_Entry, TheBreakKeyInTheEntryCancelsThePromptToo) {
    Type("equaltemp");
    Key(GDK_KEY_Break);
    EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
    EXPECT_TRUE(Window().Menu_Bar->get_sensitive());
}

TEST_F(Command_Entry, UpAndDownWalkTheHistoryThroughAnEmptyEntry) {
    // Three lines A, B and C (unknown commands, which the history keeps for correction).
    const std::string A = "frob a", B = "frob b", C = "frob c";
    for (const std::string& line : {A, B, C}) Type(line);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Key(GDK_KEY_Up));
        shown.push_back(Entry().get_text().raw());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{C, B, A, "", C}));
    EXPECT_EQ(Entry().get_position(), static_cast<int>(C.size()));

    Type(C);  // repeating the newest line puts the cursor back on the empty position
    shown.clear();
    for (int i = 0; i < 4; ++i) {
        Key(GDK_KEY_Down);
        shown.push_back(Entry().get_text().raw());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{A, B, C, ""}));
}

// Through the X server, as the user types: three lines entered, the last one twice in a row, which
// the history keeps once; Up walks back from the new line to the oldest and then to the empty
// new line, Down forward again.
TEST_F(Command_Entry, LinesTypedOnTheKeyboardAreWalkedByTheArrowKeys) {
    String_Command_Buffer::Clear();
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    X_Input::Type_Text("frob a\nfrob b\nfrob c\nfrob c\n");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() == 4 && Entry().get_text().empty(); })) << lines.size();
    const auto walk = [&](unsigned key, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            const std::string before = Entry().get_text().raw();
            X_Input::Tap(key);
            // Each press shows another line (a walk never shows the same line twice in a row).
            X_Input::Wait_Until([&] { return Entry().get_text().raw() != before; }, 2000);
            shown.push_back(Entry().get_text().raw());
        }
        return shown;
    };
    EXPECT_EQ(walk(GDK_KEY_Up, 4), (std::vector<std::string>{"frob c", "frob b", "frob a", ""}));
    EXPECT_EQ(walk(GDK_KEY_Down, 3), (std::vector<std::string>{"frob a", "frob b", "frob c"}));
    EXPECT_EQ(Entry().get_position(), static_cast<int>(std::string("frob c").size()));
}

TEST_F(Command_Entry, TypedLinesFillTheHistoryThatUpWalks) {
    Type("equaltemp 12");
    Type("show scale");
    Key(GDK_KEY_Up);
    EXPECT_EQ(Entry().get_text(), "show scale");
    Key(GDK_KEY_Up);
    EXPECT_EQ(Entry().get_text(), "equaltemp 12");
    // Control+Up scrolls the output view and leaves the history where it is.
    Key(GDK_KEY_Up, GDK_CONTROL_MASK);
    EXPECT_EQ(Entry().get_text(), "equaltemp 12");
}

TEST_F(Command_Entry, UpAndDownOnAnEmptyHistoryEmptyTheEntry) {
    String_Command_Buffer::Clear();
    Entry().set_text("half typed");
    Key(GDK_KEY_Up);
    EXPECT_EQ(Entry().get_text(), "");
    Entry().set_text("half typed");
    Key(GDK_KEY_Down);
    EXPECT_EQ(Entry().get_text(), "");
    EXPECT_TRUE(String_Command_Buffer::Is_Empty());
}

TEST_F(Command_Entry, EscapeEmptiesTheEntry) {
    Entry().set_text("show scale");
    Key(GDK_KEY_Escape);
    EXPECT_EQ(Entry().get_text(), "");
    EXPECT_TRUE(Entry().is_focus());
}

TEST_F(Command_Entry, ContextMenuWrapsTheEntryInAnIterateCommandAndExecutesItUnchanged) {
    using Main_Window_Pkg::Callbacks::On_Entry_Menu_Item;
    Callback_Support::Record_Commands(&lines, false);
    Entry().set_text("show %i");
    On_Entry_Menu_Item('i');
    EXPECT_EQ(Entry().get_text(), "Iterate/scale \"show %i\" ");
    Entry().set_text("show scale");
    On_Entry_Menu_Item('i');
    EXPECT_EQ(Entry().get_text(), "Iterate \"show scale\" ");
    Entry().set_text("show\nscale");
    On_Entry_Menu_Item('e');
    EXPECT_EQ(lines, std::vector<std::string>{"show\nscale"});
    On_Entry_Menu_Item('U');
    EXPECT_EQ(lines.back(), "undo");
}

TEST_F(Command_Entry, TheFindEntryRunsShowItemsWithItsPatternAndEmptiesItself) {
    Callback_Support::Record_Commands(&lines, false);
    Window().Find_Entry->set_text("schism*");
    Window().Find_Entry->activate();
    EXPECT_EQ(lines, std::vector<std::string>{"show items schism*"});
    EXPECT_EQ(Window().Find_Entry->get_text(), "");
}

TEST_F(Command_Entry, TypingASystemCodeInTheNotationComboSetsItOnce) {
    Callback_Support::Record_Commands(&lines, false);
    Gtk::Entry& field = Not_Entry_Pkg::Get_Entry(Main_Window_Pkg::Notation_Field(Window()));
    field.set_text("");
    int position = 0;
    for (const char* letter : {"E", "1", "9"}) field.insert_text(letter, 1, position);
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E19"});
    // The current system's code, and a text that names no system, run nothing.
    lines.clear();
    field.set_text("E12");
    field.set_text("e12");
    field.set_text("XQ");
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
}

// A long search stopped through the X server as the user stops it: typed on the keyboard, it runs
// until a real click on the toolbar's Stop (the first time) or a real F5 press (the second) comes
// in while it prints; the status line says "Cancelled" and the window takes the next command.
TEST_F(Command_Entry, StopAndF5EndALongSearchAndTheWindowTakesTheNextCommand) {
    ASSERT_TRUE(X_Input::Focus(Window()));
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "Stop clicked" : "F5 pressed");
        Entry().grab_focus();
        const int lines_before = Window().Output_Buffer->get_line_count();
        bool stopped = false, forced = false;
        sigc::connection rescue;
        // Runs inside the search's own checks once it has printed a few lines.
        sigc::connection stopper = Glib::signal_timeout().connect(
            [&] {
                if (Window().Output_Buffer->get_line_count() < lines_before + 5) return true;
                stopped = true;
                if (click)
                    X_Input::Click(*Window().Tool_Stop);
                else
                    X_Input::Tap(GDK_KEY_F5);
                // A search that the event did not stop would run on and on: it is stopped from
                // inside after a while, and the test fails.
                rescue = Glib::signal_timeout().connect(
                    [&] {
                        forced = true;
                        Control_C::Request_Break();
                        return false;
                    },
                    5000);
                return false;
            },
            20);
        X_Input::Type_Text("equaltemp/consistent 3 60 11\n");
        EXPECT_TRUE(X_Input::Wait_Until([&] { return stopped && Status() == "Cancelled"; }, 10000)) << Status();
        stopper.disconnect();
        rescue.disconnect();
        EXPECT_FALSE(forced) << "the search went on after the event";
        EXPECT_FALSE(Status_Shows_Error());
        EXPECT_TRUE(Window().Menu_Bar->get_sensitive());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp/consistent 3 60 11", "equaltemp/consistent 3 60 11"}));
    g_usleep(130000);
    X_Input::Type_Text("equaltemp 12\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return lines.size() == 3 && Status().empty(); }));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
}

// The status line as the X server shows it, for a failing command, a command that warns and a good
// one: the error's text in the program's red on the error background with the error image, the
// warning's text in the normal colours on the normal background, and an empty normal line.
struct Status_Pixels {
    int red_text = 0;        // pixels of the program's red (64000, 0, 0), or near it at the glyphs' edges
    int dark_text = 0;       // dark grey to black pixels (text in the normal foreground)
    unsigned background = 0; // the pixel to the right of the text, as 0xRRGGBB
};

Status_Pixels Read_Status_Pixels(Main_Window_Pkg::Main_Window_Record& window) {
    Status_Pixels seen;
    const X_Input::Area area = X_Input::Screen_Area(*window.Status_Label);
    const Glib::RefPtr<Gdk::Pixbuf> pixels = X_Input::Screen_Pixels(area);
    if (!pixels) return seen;
    const int channels = pixels->get_n_channels(), stride = pixels->get_rowstride();
    const guint8* data = pixels->get_pixels();
    const auto at = [&](int x, int y) { return data + y * stride + x * channels; };
    for (int y = 0; y < pixels->get_height(); ++y)
        for (int x = 0; x < pixels->get_width(); ++x) {
            const guint8* p = at(x, y);
            if (p[0] >= 200 && p[1] <= 70 && p[2] <= 70) ++seen.red_text;
            if (p[0] <= 90 && p[1] <= 90 && p[2] <= 90) ++seen.dark_text;
        }
    const guint8* p = at(pixels->get_width() * 3 / 4, pixels->get_height() / 2);
    seen.background = (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
    return seen;
}

unsigned Eight_Bit(Globals::Colour16 colour) {
    const auto scale = [](std::uint16_t c) { return unsigned((c * 255 + 32767) / 65535); };
    return (scale(colour.red) << 16) | (scale(colour.green) << 8) | scale(colour.blue);
}

bool Near(unsigned a, unsigned b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 2) return false;
    return true;
}

TEST_F(Command_Entry, TheStatusLineShowsErrorsWarningsAndGoodCommandsInTheirColoursOnScreen) {
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    const unsigned normal = Eight_Bit(Globals::Status_Bg()), error = Eight_Bit(Globals::Status_Error_Bg());
    ASSERT_FALSE(Near(normal, error));
    Status_Pixels seen;
    const auto shows = [&](const std::string& text, unsigned background, bool red) {
        return X_Input::Wait_Until(
            [&] {
                if (Status() != text) return false;
                seen = Read_Status_Pixels(Window());
                return Near(seen.background, background) && (red ? seen.red_text > 10 && seen.dark_text == 0
                                                                 : seen.red_text == 0 && seen.dark_text > 10);
            },
            3000);
    };

    X_Input::Type_Text("frobnicate\n");
    EXPECT_TRUE(shows("Unknown command", error, true))
        << std::hex << seen.background << " " << std::dec << seen.red_text << " " << seen.dark_text;
    EXPECT_TRUE(Error_Image_Shown());

    g_usleep(130000);
    X_Input::Type_Text("remove zzz_none*.orv\n");
    EXPECT_TRUE(shows("With wildcard use /all", normal, false))
        << std::hex << seen.background << " " << std::dec << seen.red_text << " " << seen.dark_text;
    EXPECT_FALSE(Error_Image_Shown());

    X_Input::Type_Text("equaltemp 12\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] {
        if (!Status().empty()) return false;
        seen = Read_Status_Pixels(Window());
        return Near(seen.background, normal) && seen.red_text == 0 && seen.dark_text == 0;
    }, 3000)) << std::hex << seen.background << " " << std::dec << seen.red_text << " " << seen.dark_text;
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
}

}  // namespace
