// orvel-console's terminal back end, driven through pipes (and a pseudo-terminal where a
// terminal is needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/terminal_back_end.hpp"
#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace swi = Scale_Win_Interface;

namespace {

// The read end of a pipe that holds the given input and then ends.
int Input_Pipe(const std::string& input) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    if (!input.empty() && write(ends[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        throw std::runtime_error("write");
    }
    close(ends[1]);
    return ends[0];
}

std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char chunk[512];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
    return text;
}

// A terminal on an input pipe and two temporary files, installed as the console's front end.
// The streams outlive the terminal, which writes what it holds when it ends.
struct Terminal_Streams {
    std::FILE* output = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    ~Terminal_Streams() {
        std::fclose(output);
        std::fclose(errors);
    }
};

struct Piped_Terminal : Terminal_Streams {
    int input;
    Terminal_Back_End::Terminal terminal;

    explicit Piped_Terminal(const std::string& text, std::FILE* output_stream = nullptr, std::FILE* error_stream = nullptr)
        : input(Input_Pipe(text)),
          terminal(input, output_stream ? output_stream : output, error_stream ? error_stream : errors) {
        swi::Install_Front_End(&terminal);
        swi::Reset_State();
    }
    ~Piped_Terminal() {
        swi::Reset_State();
        swi::Install_Front_End(nullptr);
        close(input);
    }
    std::string Output() { return Contents(output); }
    std::string Errors() { return Contents(errors); }
};

// A pseudo-terminal of the given size: Screen is the program's side, Shown what reached the
// other side so far.
struct Pseudo_Terminal {
    int master = -1;
    std::FILE* screen = nullptr;

    Pseudo_Terminal(int columns, int rows) {
        int slave = -1;
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
        screen = fdopen(slave, "w");
        if (screen == nullptr) throw std::runtime_error("fdopen");
    }
    ~Pseudo_Terminal() {
        std::fclose(screen);
        close(master);
    }
    std::string Shown() {
        std::fflush(screen);
        fcntl(master, F_SETFL, O_NONBLOCK);
        std::string shown;
        char chunk[512];
        ssize_t count;
        while ((count = read(master, chunk, sizeof chunk)) > 0) shown.append(chunk, static_cast<std::size_t>(count));
        return shown;
    }
};

}  // namespace

TEST(ConsoleTerminalBackEnd, CommandLinesAreReadInOrderUntilTheEndOfInput) {
    Piped_Terminal pipe("equaltemp 12\r\nshow scale\n\nlast line without end");
    std::string line;
    const char* expected[] = {"equaltemp 12", "show scale", "", "last line without end"};
    for (const char* text : expected) {
        ASSERT_TRUE(pipe.terminal.Read_Command_Line(line, "| "));
        EXPECT_EQ(line, text);
    }
    EXPECT_FALSE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_TRUE(pipe.terminal.End_Of_Input());
    EXPECT_FALSE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_FALSE(pipe.terminal.Interactive());
    EXPECT_EQ(pipe.Errors(), "");  // no prompt on a pipe
}

TEST(ConsoleTerminalBackEnd, OutputViewGoesToOutputAndTheStatusLineToErrors) {
    Piped_Terminal pipe("");
    swi::Begin_Output(true);
    swi::Put_Line("first\nsecond");
    swi::Put("Illegal pitch value");
    swi::Show_Please_Wait();  // not shown on a pipe
    swi::End_Output();
    swi::Put_Error("Scale file not found: ", "x.orv");
    EXPECT_EQ(pipe.Output(), "|\nfirst\nsecond\nIllegal pitch value\n");
    EXPECT_EQ(pipe.Errors(), "Scale file not found: x.orv\n");
}

TEST(ConsoleTerminalBackEnd, AMessageBoxIsWrittenToErrorsAndTakesItsDefaultAnswer) {
    Piped_Terminal pipe("");
    Message_Box_Hooks::Message_Box box;
    box.kind = Message_Box_Hooks::Box_Kind::Error;
    box.message = "Error opening MIDI output device";
    box.buttons = {{Message_Box_Hooks::Response::OK, ""}, {Message_Box_Hooks::Response::Help, ""}};
    box.default_response = Message_Box_Hooks::Response::OK;
    box.help_text = "Check if the device you chose is not in use.";
    pipe.terminal.Append_Output("before\n", false);
    EXPECT_EQ(pipe.terminal.Show_Message_Box(box), Message_Box_Hooks::Response::OK);
    box.kind = Message_Box_Hooks::Box_Kind::Warning;
    box.title = "MIDI out warning";
    box.message = "first line\nsecond line";
    box.help_text.clear();
    box.default_response = Message_Box_Hooks::Response::Cancel;
    EXPECT_EQ(pipe.terminal.Show_Message_Box(box), Message_Box_Hooks::Response::Cancel);
    EXPECT_EQ(pipe.Errors(),
              "Error: Error opening MIDI output device\nCheck if the device you chose is not in use.\n"
              "MIDI out warning: first line\nsecond line\n");
    EXPECT_EQ(pipe.Output(), "before\n");
}

TEST(ConsoleTerminalBackEnd, QuestionsAreAnsweredFromInputAndItsEndCancelsThem) {
    Piped_Terminal pipe("12\r\n");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "12");
    EXPECT_THROW(swi::Get_Answer("Enter size: "), swi::Cancelled);
    EXPECT_THROW(swi::Get_Answer(": "), swi::Cancelled);
    std::string line;
    EXPECT_FALSE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_EQ(pipe.Errors(), "Enter size: \nEnter size: \n");
}

TEST(ConsoleTerminalBackEnd, CommandLinesAndAnswersShareTheInput) {
    Piped_Terminal pipe("set description\nmy scale\nshow scale\n");
    std::string line;
    ASSERT_TRUE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_EQ(line, "set description");
    EXPECT_EQ(swi::Get_Answer("Enter description: "), "my scale");
    ASSERT_TRUE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_EQ(line, "show scale");
}

// Output is held back and written at its flush points only: never per line, per event
// processing or per output unit.
TEST(ConsoleTerminalBackEnd, OutputIsHeldUntilTheEndOfTheCommand) {
    Piped_Terminal pipe("");
    swi::Begin_Command();
    swi::Begin_Command();  // a command that the outer one runs
    swi::Begin_Output(true);
    swi::Put_Line("first");
    swi::Put("red line");
    swi::Process_Pending_Events();
    Control_C::Check_Break();
    swi::Scroll_To_End();
    swi::End_Output();  // the outermost unit: the view would scroll here
    swi::End_Command();
    EXPECT_EQ(pipe.Output(), "");
    swi::Put_Line("second");
    swi::End_Command();  // the outermost command ends
    EXPECT_EQ(pipe.Output(), "|\nfirst\nred line\nsecond\n");
    swi::Put_Line("third");
    EXPECT_EQ(pipe.Output(), "|\nfirst\nred line\nsecond\n");
}

// Output and error stream in one file show the order in which a user sees them.
TEST(ConsoleTerminalBackEnd, OutputIsWrittenBeforeTheStatusLine) {
    std::FILE* both = std::tmpfile();
    {
        Piped_Terminal pipe("", both, both);
        swi::Put_Line("before");
        swi::Put_Message("A message", "");
        swi::Put_Line("after");
        EXPECT_EQ(Contents(both), "before\nA message\n");
        swi::Put_Error("An error", "");
        EXPECT_EQ(Contents(both), "before\nA message\nafter\nAn error\n");
    }
    std::fclose(both);
}

TEST(ConsoleTerminalBackEnd, OutputIsWrittenWhenInputIsRead) {
    Piped_Terminal pipe("answer\nline\n");
    swi::Put_Line("asked");
    EXPECT_EQ(pipe.Output(), "");
    EXPECT_EQ(swi::Get_Answer(": "), "answer");  // no prompt on the status line
    EXPECT_EQ(pipe.Output(), "asked\n");
    swi::Put_Line("ended");
    std::string line;
    ASSERT_TRUE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_EQ(pipe.Output(), "asked\nended\n");
}

TEST(ConsoleTerminalBackEnd, AFullBufferIsWrittenAndTheRestAtTheEnd) {
    std::FILE* output = std::tmpfile();
    const std::string line(99, 'x');  // 100 characters with the line end
    const size_t lines = Terminal_Back_End::Terminal::Output_Buffer_Size / 100;
    {
        Piped_Terminal pipe("", output);
        for (size_t i = 0; i < lines; ++i) swi::Put_Line(line);
        EXPECT_EQ(Contents(output), "");
        swi::Put_Line(line);  // past the buffer's size
        const size_t written = Contents(output).size();
        EXPECT_GE(written, Terminal_Back_End::Terminal::Output_Buffer_Size);
        EXPECT_LE(written, (lines + 1) * 100);
        swi::Put_Line("last");
    }
    EXPECT_EQ(Contents(output).size(), (lines + 1) * 100 + 5);  // the terminal has ended
    std::fclose(output);
}

TEST(ConsoleTerminalBackEnd, PipeIsUnmeasuredSoPagingNeverStops) {
    Piped_Terminal pipe("q\n");
    swi::Set_Paging(true);
    swi::Begin_Output(false);
    for (int i = 0; i < 500; ++i) swi::Put_Line("line");
    swi::End_Output();
    EXPECT_EQ(swi::Page_Lines(), 2147483647);
    std::string line;
    ASSERT_TRUE(pipe.terminal.Read_Command_Line(line, "| "));
    EXPECT_EQ(line, "q");  // never taken by a pager
}

TEST(ConsoleTerminalBackEnd, LeaveAsksTheProgramToEnd) {
    Piped_Terminal pipe("");
    EXPECT_FALSE(pipe.terminal.Quit_Requested());
    swi::Quit();
    EXPECT_TRUE(pipe.terminal.Quit_Requested());
}

TEST(ConsoleTerminalBackEnd, OnATerminalPagesFollowItsSizeAndRedLinesAreMarked) {
    Pseudo_Terminal tty(40, 5);
    {
        Piped_Terminal pipe("\nq\n", tty.screen);
        EXPECT_EQ(swi::Line_Width(), 40);
        EXPECT_EQ(swi::Page_Lines(), 5);
        swi::Set_Paging(true);
        swi::Begin_Output(false);
        swi::Put("red line");
        for (int i = 1; i <= 3; ++i) swi::Put_Line("line");
        swi::Put_Line("asks first");  // five lines on the page: the pager asks, Enter continues
        for (int i = 1; i <= 3; ++i) swi::Put_Line("line");
        EXPECT_THROW(swi::Put_Line("asks again"), swi::Cancelled);  // "q"
        swi::End_Output();
        EXPECT_EQ(pipe.Errors(),
                  "Press Enter to continue ... (q = quit) \nPress Enter to continue ... (q = quit) \n");
    }
    const std::string shown = tty.Shown();
    EXPECT_NE(shown.find("\033[31mred line\033[0m"), std::string::npos) << shown;
    EXPECT_NE(shown.find("asks first"), std::string::npos);
    EXPECT_EQ(shown.find("asks again"), std::string::npos);
}

// The pager's question comes after the lines of the page it ends, on a terminal that shows
// output and status line together.
TEST(ConsoleTerminalBackEnd, OutputIsWrittenBeforeThePagerAsks) {
    Pseudo_Terminal tty(40, 4);
    {
        Piped_Terminal pipe("\n", tty.screen, tty.screen);
        swi::Set_Paging(true);
        swi::Begin_Output(false);
        for (int i = 1; i <= 3; ++i) swi::Put_Line("line " + std::to_string(i));
        swi::Put_Line("next page");  // the page is full: the pager asks first
        swi::End_Output();
    }
    const std::string shown = tty.Shown();
    const size_t question = shown.find("Press Enter to continue");
    ASSERT_NE(question, std::string::npos) << shown;
    EXPECT_LT(shown.find("line 3"), question) << shown;
    EXPECT_GT(shown.find("next page"), question) << shown;
}

// Whole lines go into the buffer in one step and every other text bit by bit; either way the
// bytes and their order are those written, also where a line meets the end of the buffer or is
// longer than the whole buffer.
TEST(ConsoleTerminalBackEnd, LinesAndSplitTextsKeepTheirBytesAcrossTheBufferEnd) {
    const size_t size = Terminal_Back_End::Terminal::Output_Buffer_Size;
    struct Case {
        const char* what;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"a line that fills the buffer to its last byte", {std::string(size - 1, 'a'), "next"}},
        {"a line one byte too long for the room left", {std::string(size - 10, 'a'), std::string(9, 'b'), "c"}},
        {"a line longer than the buffer", {"first", std::string(size * 2 + 7, 'l'), "last"}},
        {"texts of several lines and beyond ASCII",
         {"one\ntwo", std::string(size - 5, 'x'), "caf\xE9", "three\n", std::string(size, 'y') + "\nz"}},
    };
    for (const Case& c : cases) {
        std::FILE* output = std::tmpfile();
        std::string expected;
        {
            Piped_Terminal pipe("", output);
            for (const std::string& text : c.texts) {
                swi::Put_Line(text);
                std::string shown = swi::To_Display_Text(text);
                if (shown.back() != '\n') shown += '\n';
                expected += shown;
            }
        }
        EXPECT_EQ(Contents(output), expected) << c.what;
        std::fclose(output);
    }
}

// A full buffer goes out in one write where the stream has a descriptor, after what the stream
// itself still held; a stream without a descriptor (here one in memory) gets it through stdio.
// Either way every byte arrives, in order.
TEST(ConsoleTerminalBackEnd, HeldOutputFollowsWhatTheStreamHeldOnEveryKindOfStream) {
    const size_t size = Terminal_Back_End::Terminal::Output_Buffer_Size;
    std::string lines;
    for (int i = 0; lines.size() < size * 5 / 2; ++i) lines += "line " + std::to_string(i) + "\n";
    for (const bool in_memory : {false, true}) {
        char* memory = nullptr;
        size_t memory_size = 0;
        std::FILE* output = in_memory ? open_memstream(&memory, &memory_size) : std::tmpfile();
        ASSERT_NE(output, nullptr);
        std::fputs("held before\n", output);  // still in the stream's buffer
        {
            Piped_Terminal pipe("", output);
            for (size_t from = 0; from < lines.size();) {
                const size_t end = lines.find('\n', from);
                swi::Put_Line(std::string_view(lines).substr(from, end - from));
                from = end + 1;
            }
        }
        std::string shown;
        if (in_memory) {
            std::fclose(output);
            shown.assign(memory, memory_size);
            std::free(memory);
        } else {
            shown = Contents(output);
            std::fclose(output);
        }
        EXPECT_EQ(shown, "held before\n" + lines) << (in_memory ? "in memory" : "a file");
    }
}

// A pipe that takes the output is widened to 1 MB, so that the reader can take one buffer while
// the next is made (as far as the system's limit for a user allows); a wider pipe stays as wide.
TEST(ConsoleTerminalBackEnd, AnOutputPipeIsWidenedAndAWiderOneLeftAlone) {
    int limit = 1 << 20;
    if (std::FILE* max = std::fopen("/proc/sys/fs/pipe-max-size", "r")) {
        if (std::fscanf(max, "%d", &limit) != 1) limit = 1 << 20;
        std::fclose(max);
    }
    const int wanted = std::min(limit, 1 << 20);
    for (const int before : {0, 4 << 20}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        if (before > 0 && fcntl(ends[1], F_SETPIPE_SZ, before) < 0) {
            close(ends[0]);
            close(ends[1]);
            continue;  // a pipe this wide is beyond what this user may ask for
        }
        const int size_before = fcntl(ends[1], F_GETPIPE_SZ);
        std::FILE* output = fdopen(ends[1], "w");
        ASSERT_NE(output, nullptr);
        {
            Piped_Terminal terminal("", output);
            const int size = fcntl(ends[1], F_GETPIPE_SZ);
            if (size_before >= wanted)
                EXPECT_EQ(size, size_before);
            else
                EXPECT_GE(size, wanted);
            swi::Put_Line("through the pipe");
        }
        std::fclose(output);
        char shown[64] = {};
        EXPECT_EQ(read(ends[0], shown, sizeof shown - 1), 17);
        EXPECT_STREQ(shown, "through the pipe\n");
        close(ends[0]);
    }
}

// The console writes common lines straight into the terminal's buffer; whatever else a line
// needs first takes the general way again: the output copy gets every line, and on a terminal a
// status line left open for an answer is ended before the line is shown.
TEST(ConsoleTerminalBackEnd, LinesWrittenIntoTheBufferShowWhatTheGeneralWayShows) {
    const std::vector<std::string> lines = {"a", "  1:         27.742 cents      27.741890", std::string(70, '-'), "|"};
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    struct Case {
        const char* what;
        bool copy;
    };
    for (const Case c : {Case{"no output copy", false}, Case{"an output copy", true}}) {
        std::FILE* output = std::tmpfile();
        char copy_name[] = "/tmp/orvel_copy_XXXXXX";
        const int copy_file = mkstemp(copy_name);
        ASSERT_GE(copy_file, 0);
        close(copy_file);
        {
            Piped_Terminal pipe("", output);
            if (c.copy) swi::Open_Output_File(copy_name);
            for (const std::string& line : lines) swi::Put_Line(line);
            EXPECT_EQ(swi::Line_Count(), static_cast<int>(lines.size())) << c.what;
            swi::Close_Output_File();
            swi::End_Command();
        }
        EXPECT_EQ(Contents(output), joined) << c.what;
        std::FILE* copied = std::fopen(copy_name, "r");
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(Contents(copied), c.copy ? joined : "") << c.what;
        std::fclose(copied);
        std::fclose(output);
        std::remove(copy_name);
    }

    // Input, output and status line on one terminal, as a user works: the status line that waits
    // for an answer is ended by the next line of output.
    Pseudo_Terminal tty(80, 24);
    int input = dup(fileno(tty.screen));
    {
        Terminal_Back_End::Terminal terminal(input, tty.screen, tty.screen);
        swi::Install_Front_End(&terminal);
        swi::Reset_State();
        ASSERT_TRUE(terminal.Interactive());
        swi::Put_Line("before");
        swi::Put_Message("A message", "");
        swi::Put_Line(lines[1]);
        swi::Put_Line(lines[2]);
        swi::End_Command();
        swi::Reset_State();
        swi::Install_Front_End(nullptr);
    }
    close(input);
    const std::string shown = tty.Shown();
    EXPECT_NE(shown.find("A message\r\n" + lines[1] + "\r\n" + lines[2]), std::string::npos) << shown;
}

// A break requested while a listing writes its lines straight into the buffer stops it at the
// line after the request: that line is written, and the output procedure answers False.
TEST(ConsoleTerminalBackEnd, ABreakStopsAListingOfDirectLinesAtTheNextLine) {
    Piped_Terminal pipe("");
    Control_C::Enable();
    swi::Begin_Output(false);
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("one"));
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("two"));
    Control_C::Request_Break();
    EXPECT_FALSE(Scale_Callbacks::Put_Output_Line("three"));
    swi::End_Output();
    Control_C::Disable();
    swi::End_Command();
    EXPECT_EQ(pipe.Output(), "one\ntwo\nthree\n");
    EXPECT_NE(pipe.Errors().find("Cancelled"), std::string::npos) << pipe.Errors();
}

// A report that goes on after a stop (SHOW DATA ends the block it computes with a line that says
// so) has the output so far written with that line, so the user sees at once where it stopped;
// its further lines are held again until the command ends.
TEST(ConsoleTerminalBackEnd, TheLineAfterAStopIsWrittenAtOnce) {
    Piped_Terminal pipe("");
    Control_C::Enable();
    swi::Begin_Output(false);
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("one"));
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("two"));
    Terminal_Back_End::Press_Break_Key();
    EXPECT_THROW(Control_C::Check_Break(), Control_C::Control_C);  // the block's own check
    EXPECT_EQ(pipe.Output(), "");
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("* Block interrupted *"));
    EXPECT_EQ(pipe.Output(), "one\ntwo\n* Block interrupted *\n");
    EXPECT_TRUE(Scale_Callbacks::Put_Output_Line("next block"));
    swi::Put("a text");
    EXPECT_EQ(pipe.Output(), "one\ntwo\n* Block interrupted *\n");
    swi::End_Output();
    Control_C::Disable();
    swi::End_Command();
    EXPECT_EQ(pipe.Output(), "one\ntwo\n* Block interrupted *\nnext block\na text\n");
}
