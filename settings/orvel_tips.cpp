#include "settings/orvel_tips.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "settings/scale_home.hpp"
#include "shipped_tips.h"

namespace Orvel_Tips {

namespace {

// What the reader takes for the end of the file.
constexpr const char* End_Sentinel = "/\\^o^/\\";

struct State {
    Parameter_Input::File_Type file;
    int count = 0;
    std::vector<std::string> messages;
    bool loaded = false;
    std::string file_name;
    // The file held the shipped tips when they were first counted: they are read from the
    // built-in bytes when one is first wanted.
    bool shipped = false;
};

std::string_view Shipped_Text() {
    return {reinterpret_cast<const char*>(Shipped_Tips_Bytes), sizeof Shipped_Tips_Bytes};
}

// A file of another size is told apart without reading it; one of the same size is read whole
// once, into a text of that size.
bool Holds_Shipped_Tips(const std::string& file_name) {
    const std::string_view shipped = Shipped_Text();
    struct stat info;
    if (::stat(file_name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) != shipped.size())
        return false;
    std::ifstream in(file_name, std::ios::binary);
    std::string text(shipped.size(), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return false;
    // Nothing after the shipped text (a file that grew since it was measured).
    return in.peek() == std::ifstream::traits_type::eof() && text == shipped;
}

std::unique_ptr<State> state;

State& The_State() {
    if (!state) Initialize();
    return *state;
}

// The tips, each line given by Read (std::string_view Default): the next data line, or Default
// at the end.
// The tips are gathered apart and kept only when all of them were read: the count is the file's
// word, and a file that claims more tips than it holds must not cost memory for each claimed one.
// The tips' text together stays within Max_Text: a tip whose "~" line never comes would
// otherwise take the rest of the file.
template <class Read>
void Read_Tips(State& s, Read read) {
    std::vector<std::string> messages;
    std::size_t total = 0;
    for (int i = 0; i < s.count; ++i) {
        std::string text = read("");
        total += text.size();
        for (;;) {
            if (total > Max_Text) throw FILE_ERROR(Raise_Point("messages", 68));
            const std::string line = read(End_Sentinel);
            if (!line.empty() && line[0] == '~') break;
            if (line == End_Sentinel) throw FILE_ERROR(Raise_Point("messages", 67));
            total += line.size() + 1;
            text += '\n';
            text += line;
        }
        messages.push_back(std::move(text));
    }
    s.messages = std::move(messages);
}

void Load(State& s) {
    if (s.loaded) return;
    if (s.shipped) {
        // The same lines through the same reader, after the count.
        std::istringstream in{std::string(Shipped_Text())};
        Parameter_Input::Piece_Reader pieces;
        pieces.Reset(s.file_name);
        Parameter_Input::Get_Data_Line(pieces, in);
        Read_Tips(s, [&](std::string_view default_text) {
            std::optional<std::string> line = Parameter_Input::Get_Data_Line(pieces, in);
            return line ? std::move(*line) : std::string(default_text);
        });
        s.loaded = true;
        return;
    }
    Read_Tips(s, [&](std::string_view default_text) {
        return s.file.Is_Open() ? Parameter_Input::Read_Line(s.file, default_text) : std::string(default_text);
    });
    s.loaded = true;
    if (s.file.Is_Open()) Parameter_Input::Close_File(s.file);
}

}  // namespace

void Initialize() {
    state = std::make_unique<State>();
    state->file_name = Scale_Home::Home_File("tips.par");
    // A home without the file has no tips; it is told apart without the open's failure, which
    // would cost the start an exception.
    struct stat info;
    if (::stat(state->file_name.c_str(), &info) != 0 && errno == ENOENT) return;
    try {
        Parameter_Input::Open_File(state->file, state->file_name);
        state->count = Parameter_Input::Read_Integer(state->file, 0);
    } catch (const Orvel_Error&) {
        state->count = 0;
    }
}

void Forget() { state.reset(); }

const std::string& File_Name() { return The_State().file_name; }

int Count() {
    State& s = The_State();
    if (!s.loaded && !s.shipped && s.file.Is_Open() && Holds_Shipped_Tips(s.file_name)) {
        // The shipped file holds every tip it counts: they wait until one is wanted.
        s.shipped = true;
        Parameter_Input::Close_File(s.file);
    }
    if (!s.shipped) Load(s);
    return s.count;
}

std::string Get_Message(int number) {
    State& s = The_State();
    if (number > s.count || number < 1) throw MESSAGE_NOT_FOUND(Raise_Point("messages", 83));
    Load(s);
    return s.messages[static_cast<size_t>(number - 1)];
}

}  // namespace Orvel_Tips
