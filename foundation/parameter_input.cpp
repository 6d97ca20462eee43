#include "foundation/parameter_input.hpp"

#include <cstdint>

namespace Parameter_Input {

void Open_File(File_Type& file, const std::string& name) {
    if (file.Is_Open()) throw USE_ERROR(name);
    file.stream_.clear();
    file.stream_.open(name, std::ios::in | std::ios::binary);
    if (!file.stream_.is_open()) throw NAME_ERROR(name);
    file.pieces_.Reset();
}

void Close_File(File_Type& file) {
    if (!file.Is_Open()) throw USE_ERROR();
    file.stream_.close();
}

std::optional<Piece_Reader::Piece> Piece_Reader::Next_Piece(std::istream& stream) {
    return Next_Piece_Of([&stream](std::string& line) {
        if (std::getline(stream, line)) return true;
        if (stream.bad()) throw DEVICE_ERROR();
        return false;
    });
}

Piece_Reader::Piece Piece_Reader::Rest() {
    constexpr size_t capacity = Line_Capacity;
    Piece piece{rest_.substr(0, capacity), false};
    rest_.erase(0, capacity);
    continuing_ = !rest_.empty();
    return piece;
}

Piece_Reader::Piece Piece_Reader::Cut(std::string line) {
    constexpr size_t capacity = Line_Capacity;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > capacity) {
        rest_ = line.substr(capacity);
        continuing_ = true;
        line.resize(capacity);
    }
    return Piece{std::move(line), true};
}

std::optional<std::string> Get_Data_Line(File_Type& file) {
    if (!file.Is_Open()) throw USE_ERROR();
    while (auto piece = file.pieces_.Next_Piece(file.stream_)) {
        std::string& text = piece->text;
        if (!piece->line_start || text.empty() || text[0] != '!') return std::move(text);
        if (text.size() >= 2 && text[1] == '!') return text.substr(1);
    }
    return std::nullopt;
}

std::string Read_Line(File_Type& file, std::string_view default_text) {
    try {
        if (auto line = Get_Data_Line(file)) return std::move(*line);
    } catch (const std::exception&) {
    }
    return std::string(default_text);
}

int Read_Integer(File_Type& file, int default_value) {
    const std::string line = Read_Line(file, "");
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return default_value;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    int64_t value = 0;
    size_t digits = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (line[i] - '0');
        if (value > INT32_MAX) return default_value;
    }
    if (digits == 0 || negative || value == 0) return default_value;
    return static_cast<int>(value);
}

void Skip_Lines(File_Type& file, int count) {
    int skipped = 0;
    do {
        if (!Get_Data_Line(file)) throw USE_ERROR();
        ++skipped;
    } while (skipped != count);
}

}  // namespace Parameter_Input
