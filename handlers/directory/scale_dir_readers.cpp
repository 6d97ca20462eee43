// The readers that describe a file from its first lines or bytes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "foundation/os_command.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/zip_archive.hpp"

namespace Scale_Dir {

namespace {

constexpr size_t Line_Buffer = 1024;
constexpr size_t Count_Piece = 160;

// A text file read in pieces: a line, or when it is longer than the piece size, its first part
// and then the rest as further pieces. Line ends are LF or CR LF. Opening raises NAME_ERROR;
// reading ends (nothing) at the end of the file or when reading fails.
class Text_File {
public:
    explicit Text_File(const std::string& name) : file_(name) {}

    std::optional<std::string> Next(size_t capacity) {
        std::string piece;
        if (!Next(piece, capacity)) return std::nullopt;
        return piece;
    }

    // The same into Piece, whose room is kept: a reader of many lines reads them all into one
    // text. False (Piece emptied) at the end.
    bool Next(std::string& piece, size_t capacity) {
        piece.clear();
        int c = Get();
        if (c == EOF) return false;
        while (c != EOF) {
            if (c == '\n') return true;
            if (c == '\r') {
                const int next = Get();
                if (next == '\n') return true;
                if (next != EOF) Unget(next);
            }
            piece.push_back(static_cast<char>(c));
            Take_Run(piece, capacity);
            if (piece.size() == capacity) {
                End_Of_Full_Piece();
                // A piece is a text of its own: it never ends inside a character.
                piece.resize(Text_Characters::Whole_Characters(piece).size());
                return true;
            }
            c = Get();
        }
        if (failed_) {
            piece.clear();
            return false;
        }
        return true;
    }

private:
    // Appends the characters already read ahead that end no line, up to the piece's capacity,
    // as a run: the same characters Get would give one at a time.
    void Take_Run(std::string& piece, size_t capacity) {
        if (pushed_ != EOF || piece.size() >= capacity) return;
        std::string_view run = file_.Buffered();
        run = run.substr(0, std::min(run.size(), capacity - piece.size()));
        // The run ends before the first CR or LF: each is looked for once in the whole run.
        if (const void* lf = std::memchr(run.data(), '\n', run.size()))
            run = run.substr(0, static_cast<size_t>(static_cast<const char*>(lf) - run.data()));
        if (const void* cr = std::memchr(run.data(), '\r', run.size()))
            run = run.substr(0, static_cast<size_t>(static_cast<const char*>(cr) - run.data()));
        piece.append(run);
        file_.Take(run.size());
    }

    // The next character, or EOF at the end of the file and once reading has failed.
    int Get() {
        if (pushed_ != EOF) return std::exchange(pushed_, EOF);
        if (failed_) return EOF;
        try {
            const int c = file_.Next_Byte();
            return c < 0 ? EOF : c;
        } catch (const DEVICE_ERROR&) {
            failed_ = true;
            return EOF;
        }
    }
    // Gives C back: the next Get returns it.
    void Unget(int c) { pushed_ = c; }

    // A line exactly as long as a piece ends with it: its line end is taken with it.
    void End_Of_Full_Piece() {
        int c = Get();
        if (c == '\r') {
            const int next = Get();
            if (next == '\n') return;
            if (next != EOF) Unget(next);
        }
        if (c != '\n' && c != EOF) Unget(c);
    }

    Byte_File file_;
    int pushed_ = EOF;
    bool failed_ = false;
};

std::string Without_Leading_Blanks(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

bool Begins_With(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           String_Utilities::Equal(Text_View(text.substr(0, prefix.size())), Text_View(prefix), false);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The position of Pattern (any case, as Begins_With takes it) in Text from Start on; npos when
// it does not occur.
size_t Find_Ignoring_Case(std::string_view text, std::string_view pattern, size_t start) {
    if (pattern.empty()) return start <= text.size() ? start : std::string_view::npos;
    // A first character that is no letter ("<") matches only itself: the places to compare are
    // found by searching for it.
    const char first = pattern.front();
    const bool first_is_letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    for (size_t i = start; i + pattern.size() <= text.size(); ++i) {
        if (!first_is_letter) {
            const void* found = std::memchr(text.data() + i, first, text.size() - pattern.size() + 1 - i);
            if (found == nullptr) return std::string_view::npos;
            i = static_cast<size_t>(static_cast<const char*>(found) - text.data());
        }
        size_t k = 0;
        while (k < pattern.size() && Upper(text[i + k]) == Upper(pattern[k])) ++k;
        if (k == pattern.size()) return i;
    }
    return std::string_view::npos;
}

uint16_t Le16(uint8_t low, uint8_t high) { return static_cast<uint16_t>(high << 8 | low); }

// The byte at Offset from the file's start (which must not lie behind the file's position).
uint8_t Byte_At(Byte_File& file, long offset) {
    file.Skip_To(offset);
    return file.Read_Byte();
}

// The same, or -1 when the file ends before it: a short file is no exception to the readers
// that ask every kind's field of it.
int Byte_At_Or_End(Byte_File& file, long offset) {
    while (file.Position() < offset) {
        // The bytes read ahead are passed over at once, the next block read when there are none.
        const std::string_view ahead = file.Buffered();
        if (ahead.empty()) {
            if (file.Next_Byte() < 0) return -1;
            continue;
        }
        file.Take(std::min(ahead.size(), static_cast<size_t>(offset - file.Position())));
    }
    return file.Next_Byte();
}

// The byte after the one just read, or -1 when there is none or that one was none (-1).
int Next_After(Byte_File& file, int previous) { return previous < 0 ? -1 : file.Next_Byte(); }

// Whether Read_Channels reads the count of Kind from its file; every other kind counts 0, and its
// file is not opened for that.
bool Reads_Channels(Extension kind) {
    using enum Extension;
    switch (kind) {
        case BWF: case DTS: case DTSWAV: case WAV: case WAVE: case AFC: case AIF: case AIFF: case AIFC: case SND:
        case DFF: case MP3: case MPGA: case AAC: case ALAC: case FLAC: case DSF: case CAF: case OPUS: case MOGG:
        case OGA: case OGG: case AU:
            return true;
        default:
            return false;
    }
}

// The channel count of the file of Kind; 0 when the file ends before the field.
int Read_Channels(const std::string& name, Extension kind) {
    using enum Extension;
    Byte_File file(name);
    // A byte of the field, 0 for a file that ends before it.
    const auto at = [&file](long offset) { return std::max(Byte_At_Or_End(file, offset), 0); };
    switch (kind) {
        case BWF: case DTS: case DTSWAV: case WAV: case WAVE: {
            if (!Find_Chunk(file, "fmt ")) return 0;
            const int low = Byte_At_Or_End(file, file.Position() + 6), high = Next_After(file, low);
            return high < 0 ? 0 : Le16(static_cast<uint8_t>(low), static_cast<uint8_t>(high));
        }
        case AFC: case AIF: case AIFF: case AIFC: case SND: {
            if (!Find_Chunk(file, "COMM")) return 0;
            const int high = Byte_At_Or_End(file, file.Position() + 4), low = Next_After(file, high);
            return low < 0 ? 0 : Le16(static_cast<uint8_t>(low), static_cast<uint8_t>(high));
        }
        case DFF: {
            // The channel chunk of the property chunk: an 8-byte size, then the count.
            if (!Find_Chunk(file, "CHNL")) return 0;
            const int high = Byte_At_Or_End(file, file.Position() + 8), low = Next_After(file, high);
            return low < 0 ? 0 : Le16(static_cast<uint8_t>(low), static_cast<uint8_t>(high));
        }
        case MP3: case MPGA: {
            const int b3 = Byte_At_Or_End(file, 3);
            return b3 < 0 ? 0 : b3 >= 0xC0 ? 1 : 2;
        }
        case AAC: {
            const int b2 = Byte_At_Or_End(file, 2), b3 = Next_After(file, b2);
            return b3 < 0 ? 0 : (b2 & 1) * 4 + (b3 >> 6);
        }
        case ALAC: case FLAC: {
            const int b20 = Byte_At_Or_End(file, 20);
            return b20 < 0 ? 0 : ((b20 & 15) >> 1) + 1;
        }
        case DSF: return at(52);
        case CAF: return at(47);
        // The Ogg page header takes 28 bytes; the channel count follows "OpusHead" and its
        // version byte, or the Vorbis identification header's type, "vorbis" and version.
        case OPUS: return at(37);
        case MOGG: case OGA: case OGG: return at(39);
        case AU: return at(23);
        default: return 0;
    }
}

}  // namespace

Byte_File::Byte_File(const std::string& name) : descriptor_(::open(Os_Command::Host_Path(name).c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw NAME_ERROR(name);
}

Byte_File::~Byte_File() { ::close(descriptor_); }

bool Byte_File::Refill() {
    ssize_t count;
    do {
        count = ::read(descriptor_, buffer_, sizeof buffer_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw DEVICE_ERROR();
    next_ = 0;
    end_ = static_cast<size_t>(count);
    return count > 0;
}

uint8_t Byte_File::Read_Byte() {
    const int c = Next_Byte();
    if (c < 0) throw END_ERROR();
    return static_cast<uint8_t>(c);
}

void Byte_File::Skip_To(long offset) {
    while (position_ < offset) Read_Byte();
}

bool Find_Chunk(Byte_File& file, std::string_view id) {
    // A file without the chunk is read to its end: each block read is searched as a whole, and
    // the last bytes of the block before it (fewer than Id has) are kept for a match that
    // begins there.
    char tail[16];
    if (id.size() > sizeof tail) throw CONSTRAINT_ERROR("scale_dir: chunk");
    const size_t width = id.size();
    if (width == 0) return true;
    size_t kept = 0;
    // Takes Count bytes of the block as read.
    const auto take = [&file](size_t count) {
        file.next_ += count;
        file.position_ += static_cast<long>(count);
    };
    for (;;) {
        if (file.next_ == file.end_ && !file.Refill()) return false;
        const std::string_view block(file.buffer_ + file.next_, file.end_ - file.next_);
        // A match that begins in the kept bytes, the earliest first.
        for (size_t t = 0; t < kept; ++t) {
            const size_t in_tail = kept - t;
            if (in_tail + block.size() < width) break;
            if (std::string_view(tail + t, in_tail) == id.substr(0, in_tail) &&
                block.substr(0, width - in_tail) == id.substr(in_tail)) {
                take(width - in_tail);
                return true;
            }
        }
        const size_t at = block.find(id);
        if (at != std::string_view::npos) {
            take(at + width);
            return true;
        }
        // The last bytes of the kept ones and the block, fewer than Id has, are kept.
        char joined[2 * sizeof tail];
        const size_t from_block = std::min(block.size(), width - 1);
        const size_t from_tail = std::min(kept, width - 1 - from_block);
        std::copy(tail + kept - from_tail, tail + kept, joined);
        std::copy(block.end() - static_cast<std::ptrdiff_t>(from_block), block.end(), joined + from_tail);
        kept = from_tail + from_block;
        std::copy(joined, joined + kept, tail);
        take(block.size());
    }
}

int32_t Read_Variable_Length(Byte_File& file, uint8_t first) {
    int32_t value = first & 127;
    uint8_t last = first;
    while ((last & 0x80) != 0) {
        last = file.Read_Byte();
        if (value > (std::numeric_limits<int32_t>::max() - (last & 127)) / 128) throw CONSTRAINT_ERROR("scale_dir: size");
        value = value * 128 + (last & 127);
    }
    return value;
}

std::string Text_Line_Description(const std::string& name) {
    Text_File file(name);
    std::optional<std::string> line = file.Next(Line_Buffer);
    if (line && line->size() > 15 && Begins_With(*line, "<?xml ")) line = file.Next(Line_Buffer);
    return line ? Without_Leading_Blanks(*line) : std::string();
}

std::string Parameter_File_Description(const std::string& name) {
    Parameter_Input::File_Type file;
    Parameter_Input::Open_File(file, name);
    const std::string line = Parameter_Input::Read_Line(file, "");
    Parameter_Input::Close_File(file);
    return Without_Leading_Blanks(line);
}

std::string Command_File_Description(const std::string& name) {
    const std::string line = Parameter_File_Description(name);
    if (line.size() < 5 || !Begins_With(line, "echo")) return {};
    return Without_Leading_Blanks(std::string_view(line).substr(4));
}

std::string Comment_Description(const std::string& name, bool Keep_Plain, bool Skip_First) {
    Text_File file(name);
    std::optional<std::string> line = file.Next(Line_Buffer);
    if (line && Skip_First) line = file.Next(Line_Buffer);
    if (!line) return {};
    if (line->size() >= 2 && line->front() == '!') return Without_Leading_Blanks(std::string_view(*line).substr(1));
    return Keep_Plain ? *line : std::string();
}

std::string Second_Line_Description(const std::string& name) {
    Text_File file(name);
    std::optional<std::string> line = file.Next(Line_Buffer);
    if (line) line = file.Next(Line_Buffer);
    if (!line || line->size() < 2 || line->front() != ';') return {};
    return Without_Leading_Blanks(std::string_view(*line).substr(1));
}

int Count_Lines(const std::string& name) {
    try {
        Text_File file(name);
        int count = 0;
        std::string piece;
        while (file.Next(piece, Count_Piece))
            if (!piece.empty() && piece.front() != '!') ++count;
        return count;
    } catch (const NAME_ERROR&) {
        return 0;
    }
}

std::string Html_Title(const std::string& name) {
    Text_File file(name);
    std::string line;
    size_t tag = std::string::npos;
    while (tag == std::string::npos) {
        if (!file.Next(line, Line_Buffer)) return {};
        tag = Find_Ignoring_Case(line, "<TITLE>", 0);
    }
    size_t start = tag + 7;
    if (start >= line.size()) {
        if (!file.Next(line, Line_Buffer)) return {};
        start = 0;
    }
    const size_t end = Find_Ignoring_Case(line, "</TITLE>", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Archive_Summary Archive_Description(const std::string& name) {
    try {
        const Zip_Archive::Archive archive(name);
        return {archive.Entry_Count(), archive.Comment()};
    } catch (const std::exception&) {
        return {};
    }
}

int Audio_File_Description(const std::string& name, Extension kind) {
    switch (kind) {
        case Extension::AMR: return 1;
        case Extension::M4A: return 0;  // an MPEG-4 container, not an ADTS stream
        default: break;
    }
    if (!Reads_Channels(kind)) return 0;
    try {
        return Read_Channels(name, kind);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Image_File_Description(const std::string& name, Extension kind, bool Short) {
    Byte_File file(name);
    int32_t width = 0, height = 0;
    try {
        switch (kind) {
            // A file that ends before the size has none (read without an exception: a listing
            // asks this of every picture).
            case Extension::BMP: {
                const int w0 = Byte_At_Or_End(file, 18), w1 = Next_After(file, w0);
                const int h0 = w1 < 0 ? -1 : Byte_At_Or_End(file, 22), h1 = Next_After(file, h0);
                if (w1 < 0 || h1 < 0) return {};
                width = Le16(static_cast<uint8_t>(w0), static_cast<uint8_t>(w1));
                height = Le16(static_cast<uint8_t>(h0), static_cast<uint8_t>(h1));
                break;
            }
            case Extension::GIF: {
                const int w0 = Byte_At_Or_End(file, 6), w1 = Next_After(file, w0);
                const int h0 = Next_After(file, w1), h1 = Next_After(file, h0);
                if (h1 < 0) return {};
                width = Le16(static_cast<uint8_t>(w0), static_cast<uint8_t>(w1));
                height = Le16(static_cast<uint8_t>(h0), static_cast<uint8_t>(h1));
                break;
            }
            case Extension::PNG: {
                const int w0 = Byte_At_Or_End(file, 17), w1 = Next_After(file, w0), w2 = Next_After(file, w1);
                const int h0 = w2 < 0 ? -1 : Byte_At_Or_End(file, 21);
                const int h1 = Next_After(file, h0), h2 = Next_After(file, h1);
                if (h2 < 0) return {};
                width = (w0 << 16) | (w1 << 8) | w2;
                height = (h0 << 16) | (h1 << 8) | h2;
                break;
            }
            case Extension::BPG: {
                width = Read_Variable_Length(file, Byte_At(file, 6));
                height = Read_Variable_Length(file, file.Read_Byte());
                break;
            }
            default: return {};
        }
    } catch (const END_ERROR&) {
        return {};
    } catch (const DEVICE_ERROR&) {
        return {};
    } catch (const CONSTRAINT_ERROR&) {
        return {};
    }
    const std::string size = Int_Utilities::Image(width) + " x" + Int_Utilities::Image(height);
    if (Short) return size;
    return "-- " + std::string(Image(kind)) + " image" + size + " --";
}

}  // namespace Scale_Dir
