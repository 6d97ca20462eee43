#include "settings/orvel_tips.hpp"

#include <memory>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "settings/scale_home.hpp"

namespace Orvel_Tips {

namespace {

// What the reader takes for the end of the file.
constexpr const char* End_Sentinel = "/\\^o^/\\";

struct State {
    Parameter_Input::File_Type file;
    int count = 0;
    std::vector<std::string> messages;
    bool loaded = false;
};

std::unique_ptr<State> state;

State& The_State() {
    if (!state) Initialize();
    return *state;
}

void Load(State& s) {
    if (s.loaded) return;
    for (int i = 0; i < s.count; ++i) {
        std::string text = s.file.Is_Open() ? Parameter_Input::Read_Line(s.file, "") : "";
        for (;;) {
            const std::string line = s.file.Is_Open() ? Parameter_Input::Read_Line(s.file, End_Sentinel) : End_Sentinel;
            if (!line.empty() && line[0] == '~') break;
            if (line == End_Sentinel) throw FILE_ERROR(Raise_Point("messages", 67));
            text += '\n';
            text += line;
        }
        s.messages[static_cast<size_t>(i)] = std::move(text);
    }
    s.loaded = true;
    if (s.file.Is_Open()) Parameter_Input::Close_File(s.file);
}

}  // namespace

void Initialize() {
    state = std::make_unique<State>();
    try {
        Parameter_Input::Open_File(state->file, Scale_Home::Home_File("tips.par"));
        state->count = Parameter_Input::Read_Integer(state->file, 0);
    } catch (const Orvel_Error&) {
        state->count = 0;
    }
    state->messages.assign(static_cast<size_t>(state->count), std::string());
}

int Count() {
    State& s = The_State();
    Load(s);
    return s.count;
}

std::string Get_Message(int number) {
    State& s = The_State();
    if (number > s.count || number < 1) throw MESSAGE_NOT_FOUND(Raise_Point("messages", 83));
    Load(s);
    return s.messages[static_cast<size_t>(number - 1)];
}

}  // namespace Orvel_Tips
