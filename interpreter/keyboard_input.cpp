/*
 * Keeps the open command files on a fixed stack in one function-local static and feeds their lines
 * to the console. Initialize installs an adapter that forwards the console's calls to the
 * functions here and turns their exceptions into the console's own. Open pushes a file, Get_Line
 * reads from the top one, and Close returns to the file below, whose handle and line count have
 * stayed in place. A separate switch, from_file, lets input be suspended without closing anything.
 */
#include "interpreter/keyboard_input.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Keyboard_Input {

namespace {

struct File_Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

struct Open_File {
    std::unique_ptr<std::FILE, File_Closer> handle;
    std::string name;
    int line_number = 0;
};

struct Stack {
    // Slots 0 to depth - 1 are open, innermost last: with depth 2 the current file is files[1],
    // and files[2] is the next to be filled.
    std::array<Open_File, Max_Depth> files;
    int depth = 0;
    // Can be false while files are open (input suspended), but is not left true once Close empties
    // the stack.
    bool from_file = false;
};

Stack& The_Stack() {
    static Stack stack;
    return stack;
}

// The console's view of the stack: its errors become the console's, and a line that cannot be
// read is reported and then ends the file like its end.
class Console_Adapter final : public Scale_Win_Interface::Command_File_Input {
public:
    bool Reading_From_File() override { return Keyboard_Input::Reading_From_File(); }

    // The default text is ignored, so an empty line reaches the console as an empty string.
    // Control_C is not caught here and passes through.
    std::string Get_Line(std::string_view) override {
        try {
            return Keyboard_Input::Get_Line();
        } catch (const End_Of_File&) {
            throw Scale_Win_Interface::End_Of_File(Raise_Point("keyboard_input", 1));
        } catch (const Read_Error& e) {
            // The report sets Command_Failed; the runner then takes the exception below as an
            // ordinary end of file.
            Scale_Callbacks::Report_Error("Error reading command file ", e.Message());
            throw Scale_Win_Interface::End_Of_File(Raise_Point("keyboard_input", 2));
        }
    }

    void Open(const std::string& name) override {
        try {
            Keyboard_Input::Open(name);
        } catch (const Open_Error&) {
            throw Scale_Win_Interface::Open_Error(Raise_Point("keyboard_input", 3));
        }
    }

    void Close() override { Keyboard_Input::Close(); }
    void Suspend_File_Input() override { Keyboard_Input::Suspend_File_Input(); }
    void Resume_File_Input() override { Keyboard_Input::Resume_File_Input(); }
};

Console_Adapter console_adapter;

}  // namespace

void Initialize() {
    Stack& stack = The_Stack();
    while (stack.depth > 0) Close();
    stack.from_file = false;
    Scale_Win_Interface::Install_Command_File_Input(&console_adapter);
}

void Open(const std::string& name) {
    Stack& stack = The_Stack();
    if (stack.depth >= Max_Depth) throw Open_Error(Raise_Point("keyboard_input", 10));
    std::unique_ptr<std::FILE, File_Closer> handle(std::fopen(Os_Command::Host_Path(name).c_str(), "r"));
    if (!handle) throw Open_Error(Raise_Point("keyboard_input", 11));
    // The stack is touched only after the file has been opened, so a failed Open leaves the
    // current file in force.
    Open_File& slot = stack.files[static_cast<size_t>(stack.depth)];
    slot.handle = std::move(handle);
    slot.name = name;
    slot.line_number = 0;
    ++stack.depth;
    stack.from_file = true;
}

void Close() {
    Stack& stack = The_Stack();
    if (stack.depth == 0) return;
    --stack.depth;
    Open_File& slot = stack.files[static_cast<size_t>(stack.depth)];
    slot.handle.reset();
    slot.name.clear();
    // With files still below, from_file keeps its value, so a suspension outlasts the close.
    if (stack.depth == 0) stack.from_file = false;
}

std::string Get_Line(std::string_view default_text) {
    Stack& stack = The_Stack();
    // Tests depth and not from_file, so a direct call reads the file even while input is
    // suspended.
    if (stack.depth == 0) throw End_Of_File(Raise_Point("keyboard_input", 20));
    Open_File& file = stack.files[static_cast<size_t>(stack.depth - 1)];
    std::FILE* handle = file.handle.get();

    std::string line;
    bool any = false;
    try {
        any = Line_Reader::Get_Line(handle, line, file.name);
    } catch (const DEVICE_ERROR&) {
        // Saved before the string building below, which may change errno.
        const int reason = errno;
        throw Read_Error(file.name + ": " + (reason != 0 ? std::strerror(reason) : "read failure"));
    } catch (const Line_Reader::Line_Too_Long&) {
        throw Read_Error(file.name + ": line " + std::to_string(file.line_number + 1) + " is longer than " +
                         std::to_string(Line_Reader::Max_Line_Length) + " characters");
    }
    if (!any) throw End_Of_File(Raise_Point("keyboard_input", 21));
    ++file.line_number;

    // The bound counts characters, and the cut falls between two.
    if (!Text_Characters::Fits(line, Line_Capacity)) {
        Text_Characters::Cut(line, Line_Capacity);
        Scale_Win_Interface::Put("Warning: line " + std::to_string(file.line_number) + " of the command file " +
                                 file.name + " is longer than " + std::to_string(Line_Capacity) +
                                 " characters; the rest of the line is dropped");
    }
    if (line.empty()) return std::string(default_text);
    return line;
}

bool Reading_From_File() { return The_Stack().from_file; }

void Suspend_File_Input() { The_Stack().from_file = false; }

void Resume_File_Input() {
    Stack& stack = The_Stack();
    if (stack.depth > 0 && stack.files[static_cast<size_t>(stack.depth - 1)].handle) stack.from_file = true;
}

int Depth() { return The_Stack().depth; }

const std::string& Current_File() {
    static const std::string none;
    const Stack& stack = The_Stack();
    // The reference is to the slot's own name, which Close clears; copy it to keep it longer.
    return stack.depth == 0 ? none : stack.files[static_cast<size_t>(stack.depth - 1)].name;
}

int Current_Line() {
    const Stack& stack = The_Stack();
    return stack.depth == 0 ? 0 : stack.files[static_cast<size_t>(stack.depth - 1)].line_number;
}

}  // namespace Keyboard_Input
