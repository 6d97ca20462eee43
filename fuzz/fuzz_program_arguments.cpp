// Fuzz target of the program arguments of orvel and orvel-console (both hand theirs, after the
// toolkit's own, to Scale_Callbacks::Startup): the input's first byte tells whether the usage
// text names the toolkit's options (orvel) or not (orvel-console), the rest is the arguments,
// separated by NUL bytes as the system separates them. The start runs with a registry of its
// own: the routines of the file kinds (LOAD, LOAD/MAPPING, PLAY, TYPE) record their calls, and
// every other command, those gathered from "--" among them, is not available, so that nothing
// an argument names is run. Nothing may escape the start, and no command file stays open after
// it; where no argument gathers a command, each file argument reaches its routine whole, in the
// order given, the scale files into memories 0, 1, 2 ...
// Fuzz seeds: fuzz/seeds/program_arguments
// Fuzz max_len: 4096
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_name_utilities.hpp"
#include "foundation/text.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"

namespace {

using Fuzz_Support::Check;

struct Call {
    std::string kind;  // the extension of the routine's files
    std::string file;
    std::string memory;
};

bool Has_Extension(const std::string& name, std::string_view extension) {
    return File_Name_Utilities::Has_Extension(name, Text_View(extension), false);
}

// The calls the arguments ask for, in order, as far as the file kinds go: every argument that
// holds no "--" is treated by its extension (a command file runs instead, and calls nothing).
std::vector<Call> Expected_Calls(const std::vector<std::string>& arguments) {
    std::vector<Call> calls;
    int memory = 0;
    for (const std::string& argument : arguments) {
        if (argument.find("--") != std::string::npos) continue;
        if (Has_Extension(argument, "orv"))
            calls.push_back({"orv", argument, std::to_string(memory++)});
        else if (Has_Extension(argument, "kbm"))
            calls.push_back({"kbm", argument, ""});
        else if (Has_Extension(argument, "mid"))
            calls.push_back({"mid", argument, ""});
        else if (Has_Extension(argument, "txt"))
            calls.push_back({"txt", argument, ""});
        else if (Has_Extension(argument, "cmd"))
            calls.push_back({"cmd", argument, ""});
    }
    return calls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        (void)Fuzz_Home::Home();
        Scale_Callbacks::Initialize_Modules();
        return true;
    }();
    (void)started;
    if (size == 0) return 0;
    const bool toolkit_options = data[0] & 1;
    std::vector<std::string> arguments;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (size_t start = 0; start <= text.size() && !text.empty();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }

    std::vector<Call> calls;
    {
        Command_Registry::Scoped_Registry registry;
        const auto record = [&](const char* kind, bool memory) {
            return [&calls, kind, memory](const Command_Registry::Handler_Arguments& a) {
                calls.push_back({kind, a.Text(0), memory ? a.Text(1) : std::string()});
            };
        };
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Load", record("orv", true));
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Load_Mapping", record("kbm", false));
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Play", record("mid", false));
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Type_File", record("txt", false));
        Scale_Callbacks::Command_Failed = false;
        Scale_Callbacks::Command_Cancelled = false;
        try {
            Scale_Callbacks::Startup(arguments, toolkit_options);
        } catch (const Orvel_Error& e) {
            Fuzz_Support::Expect_Listed(e, {});
        }
    }
    Check(Keyboard_Input::Depth() == 0, "no command file stays open");

    // The calls made are the first of those asked for (the start stops after a failure), the
    // command files left out. A command gathered from "--" may call the same routines with
    // parameters of its own: the order is checked where no argument gathers one.
    for (const std::string& argument : arguments)
        if (argument.find("--") != std::string::npos) return 0;
    std::vector<Call> expected = Expected_Calls(arguments);
    // "-h" and "-help" first, in any case: the usage text alone.
    std::string first = arguments.empty() ? std::string() : arguments.front();
    for (char& c : first) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (first == "-h" || first == "-help") expected.clear();
    size_t next = 0;
    for (const Call& call : calls) {
        while (next < expected.size() && expected[next].kind == "cmd") ++next;
        Check(next < expected.size(), "a call that an argument asked for");
        Check(call.kind == expected[next].kind && call.file == expected[next].file, "the file's argument, whole and in order");
        Check(call.memory == expected[next].memory, "the scale files into memories 0, 1, 2 ...");
        ++next;
    }
    return 0;
}
