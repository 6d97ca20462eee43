/*
 * Reads files in blocks and hands out their lines. Blocks owns the descriptor, and Stream keeps
 * the unread bytes between next_ and end_, calling Fill once they are used up. Next_Line first
 * looks for a whole line in the buffer and comes to Next_Line_Across when there is none; Read_Line
 * gathers a line from as many blocks as it takes.
 */
#include "foundation/input_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"

namespace Input_File {

Blocks::Blocks(const std::string& name) {
    const std::string host = Os_Command::Host_Path(name);
    do {
        fd_ = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
}

Blocks::~Blocks() {
    if (fd_ >= 0) ::close(fd_);
}

long Blocks::Read(char* buffer, size_t size) {
    if (fd_ < 0) return 0;
    ssize_t count;
    do {
        count = ::read(fd_, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count < 0 ? -1 : static_cast<long>(count);
}

Stream::Stream(const std::string& name) : name_(name), file_(name), open_(file_.Is_Open()) {}

// The whole text counts as an already filled buffer, and with file_ closed and at_end_ set Fill
// never replaces it.
Stream::Stream(std::string_view text, In_Memory, std::string_view name)
    : name_(name), open_(true), at_end_(true), data_(text.data()), end_(text.size()) {}

Stream::~Stream() = default;

bool Stream::Fill() {
    if (!file_.Is_Open() || at_end_) return false;
    const long count = file_.Read(bytes_, sizeof bytes_);
    // Thrown before next_ and end_ change, so the stream still holds no unread bytes.
    if (count < 0) throw DEVICE_ERROR();
    next_ = 0;
    end_ = static_cast<size_t>(count);
    at_end_ = count == 0;
    return count > 0;
}

bool Stream::Read_Line(std::string& line) {
    line.clear();
    bool any = false;
    size_t unchecked = 0;  // characters of this line since the last full check for a stop
    for (;;) {
        if (next_ == end_ && !Fill()) break;
        // Set once a byte is seen, so an empty line returns true while the end of the file returns
        // false.
        any = true;
        const char* const start = data_ + next_;
        const void* const lf = std::memchr(start, '\n', end_ - next_);
        const size_t length = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - start) : end_ - next_;
        if (line.size() + length > Line_Reader::Max_Line_Length + 1) {
            // Characters already in the line were consumed from earlier blocks, so the stream
            // stops Max_Line_Length + 1 characters into the line, just as Line_In_Buffer does.
            next_ += Line_Reader::Max_Line_Length + 1 - line.size();
            throw Line_Reader::Line_Too_Long(Line_Reader::Too_Long_Text(name_));
        }
        line.append(start, length);
        if (lf != nullptr) {
            next_ += length + 1;
            break;
        }
        next_ = end_;
        unchecked += length;
        if (unchecked >= Line_Reader::Check_Block) {
            unchecked = 0;
            Control_C::Check_Break();
        }
    }
    if (any) Line_Reader::End_Line(line, name_);
    return any;
}

bool Stream::Next_Line_Across(std::string_view& line) {
    // At the end of the bytes held, the next block may hold the whole line; Read_Line would
    // refill the buffer first as well.
    if (next_ == end_) {
        if (!Fill()) {
            // The end of the file: what Read_Line finds there too.
            held_.clear();
            line = held_;
            return false;
        }
        if (Line_In_Buffer(line)) return true;
    }
    // The start of the line may lie at the buffer's end, where the next Fill would overwrite it,
    // so it is copied into held_.
    const bool any = Read_Line(held_);
    line = held_;
    return any;
}

}  // namespace Input_File
