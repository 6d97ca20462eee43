// Excel_Out: the byte encodings, the memory medium, the record writer, the stream's state and
// the cursor.
#include "foundation/excel_out.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/checked.hpp"
#include "foundation/excel_out_private.hpp"
#include "foundation/ieee_754.hpp"
#include "foundation/strings_edit_utf8.hpp"

namespace Excel_Out {

namespace Detail {

void Range_Error(int point) { throw CONSTRAINT_ERROR(Raise_Point("excel_out", point)); }

std::string Byte(int64_t value) {
    Require(value >= 0 && value <= 0xFF, 20);
    return std::string(1, static_cast<char>(value));
}

// Any length_size other than 1 gives a two-byte count. The count goes through Byte or Word_Bytes,
// so a text too long for its field raises there instead of being cut: "abc" with one length byte
// gives 03 61 62 63, while 256 bytes are refused.
std::string Counted(std::string_view bytes, int length_size) {
    const int64_t count = static_cast<int64_t>(bytes.size());
    std::string out = length_size == 1 ? Byte(count) : Word_Bytes(count);
    out += bytes;
    return out;
}

}  // namespace Detail

using Detail::Range_Error;
using Detail::Require;

namespace {

// The characters of Windows-1252 at 0x80 .. 0x9F (0 where the code page has none); every other
// code point below 256 stands for itself.
constexpr std::array<uint16_t, 32> Windows_1252_High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+20AC is found at index 0 and becomes 0x80. A code from 0x80 to 0x9F is not itself in the
// table, so it ends as "?", even when it came from a Latin-1 byte.
char Windows_1252_Of(Strings_Edit::UTF8::Code_Point code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (size_t i = 0; i < Windows_1252_High.size(); ++i)
        if (Windows_1252_High[i] != 0 && Windows_1252_High[i] == code) return static_cast<char>(0x80 + i);
    return '?';
}

// The count is thrown away; only whether counting raises DATA_ERROR matters. Other exceptions pass
// through.
bool Is_UTF8(std::string_view text) {
    try {
        Strings_Edit::UTF8::Character_Count(Text_View(text, 1));
        return true;
    } catch (const DATA_ERROR&) {
        return false;
    }
}

// Whether this machine keeps doubles as little-endian binary64, decided once at start-up by a
// value whose image has no two equal bytes in mirrored places.
const bool Native_Doubles = [] {
    // The image is reversed to put the least significant byte first and then compared with the
    // bytes in memory. Until this initialiser has run the flag is false, so an earlier call of
    // Double_Bytes takes the portable branch and produces the same bytes.
    const double probe = -1.2345e-63;
    IEEE_754::Long_Floats::Image image = IEEE_754::Long_Floats::Image_Of(probe);
    std::reverse(image.begin(), image.end());
    unsigned char memory[sizeof(double)];
    std::memcpy(memory, &probe, sizeof memory);
    return sizeof(double) == image.size() && std::memcmp(memory, image.data(), image.size()) == 0;
}();

}  // namespace

std::string Word_Bytes(int64_t value) {
    Require(value >= 0 && value <= 0xFFFF, 60);
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string Double_Word_Bytes(int64_t value) {
    // The signed and the unsigned range are both accepted, so -1 and 4294967295 give the same four
    // bytes; -2 gives FE FF FF FF.
    Require(value >= INT32_MIN && value <= int64_t{UINT32_MAX}, 65);
    const uint32_t bits = static_cast<uint32_t>(value);
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return out;
}

std::string Code_Page_Text(std::string_view text) {
    // ASCII is the same in UTF-8, Latin-1 and Windows-1252, so it needs no conversion. An empty
    // text also leaves here.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    // The choice covers the whole text: one malformed sequence makes every byte count as Latin-1.
    // Valid C3 A9 is one character and gives E9; a lone E9 is not valid UTF-8 and also gives E9.
    if (Is_UTF8(text)) {
        const Text_View view(text, 1);
        for (int position = view.First(); position <= view.Last();) {
            const Strings_Edit::UTF8::Decoded decoded = Strings_Edit::UTF8::Decode_Character(view, position);
            out += Windows_1252_Of(decoded.code);
            position = decoded.next;
        }
    } else {
        for (char c : text) out += Windows_1252_Of(static_cast<unsigned char>(c));
    }
    return out;
}

// Conversion comes before counting, so 200 characters of two UTF-8 bytes each fit the one-byte
// length as 200, not 400.
std::string Text_With_Byte_Length(std::string_view text) { return Detail::Counted(Code_Page_Text(text), 1); }

std::string Text_With_Word_Length(std::string_view text) { return Detail::Counted(Code_Page_Text(text), 2); }

std::string Double_Bytes(double value) {
    std::string out(sizeof(double), '\0');
    if (Native_Doubles) {
        std::memcpy(out.data(), &value, sizeof(double));
    } else {
        const IEEE_754::Long_Floats::Image image = IEEE_754::Long_Floats::Image_Of(value);
        std::reverse_copy(image.begin(), image.end(), out.begin());
    }
    return out;
}

double Date_Serial(Calendar_Time time) {
    using namespace std::chrono;
    // The base is 367, not 366, because the 1900 date system counts a 29 February 1900 that never
    // existed. The time of day becomes the fraction: 2 January 1901 12:00 is 1.5 days after the
    // base, so 368.5.
    const duration<double> since = time - local_days{year{1901} / January / 1};
    return since.count() / 86400.0 + 367.0;
}

// ---- The memory medium ----

void Unbounded_Stream::Write(std::string_view bytes) {
    // Filling the gap first also keeps the subtraction below from wrapping around. With "abcdef"
    // and position_ 4, writing "XYZ" replaces two bytes and appends one, giving "abcdXYZ" and
    // position_ 7.
    if (position_ > buffer_.size()) buffer_.resize(position_, '\0');
    const size_t replaced = std::min(bytes.size(), buffer_.size() - position_);
    buffer_.replace(position_, replaced, bytes);
    position_ += bytes.size();
}

std::string Unbounded_Stream::Read(std::size_t count) {
    // A position past the end must be caught here, since substr would throw for it. A short read
    // advances only by the bytes returned.
    if (position_ >= buffer_.size()) return {};
    std::string out = buffer_.substr(position_, count);
    position_ += out.size();
    return out;
}

// An index past the end is accepted and does not grow the buffer; the next Write does that.
void Unbounded_Stream::Set_Stream_Index(int64_t index) {
    Require(index >= 1, 120);
    position_ = static_cast<size_t>(index - 1);
}

// ---- The stream ----

Excel_Out_Stream::Excel_Out_Stream() { std::fill(std::begin(standard_width_), std::end(standard_width_), true); }

void Excel_Out_Stream::Reset_Stream(Biff_Version version) {
    // Tested before any field changes, so a refused reset leaves the open workbook as it was.
    if (created_ && !finished_) throw EXCEL_STREAM_NOT_CLOSED();
    output_ = nullptr;
    version_ = version;
    dimensions_position_ = 0;
    highest_column_ = highest_row_ = 1;
    last_font_ = last_format_ = -1;
    current_format_ = 0;
    std::fill(std::begin(format_table_), std::end(format_table_), Format_Entry{});
    last_number_format_ = 31;
    default_font_ = default_format_ = comma_format_ = currency_format_ = percent_format_ = 0;
    created_ = finished_ = false;
    current_row_ = current_column_ = 1;
    frozen_ = false;
    freeze_row_ = freeze_column_ = 1;
    std::fill(std::begin(standard_width_), std::end(standard_width_), true);
}

void Excel_Out_Stream::Write_Bytes(std::string_view bytes) {
    // Before creation there is no output to write to.
    if (output_ == nullptr) Range_Error(150);
    output_->Write(bytes);
}

void Excel_Out_Stream::Write_Record(uint16_t identifier, std::string_view data) {
    if (output_ == nullptr) Range_Error(155);
    // The length is checked before anything is written, so that a refused record leaves no part
    // of itself in the medium.
    Require(data.size() <= 0xFFFF, 158);
    // Header and data go out in a single write. Identifier 0x0203 with 14 data bytes starts 03 02
    // 0E 00 and takes 18 bytes in all.
    std::string record = Word_Bytes(identifier) + Word_Bytes(static_cast<int64_t>(data.size()));
    record += data;
    Write_Bytes(record);
}

// ---- The cursor ----

void Excel_Out_Stream::Check_Move(int32_t row, int32_t column) const {
    Require(row >= 1 && column >= 1, 170);
    if (row < current_row_) throw DECREASING_ROW_INDEX();
    if (row == current_row_ && column < current_column_) throw DECREASING_COLUMN_INDEX();
    if (row > Max_Row) throw ROW_OUT_OF_RANGE();
    if (column > Max_Column) throw COLUMN_OUT_OF_RANGE();
}

void Excel_Out_Stream::Move_To(int32_t row, int32_t column) {
    Check_Move(row, column);
    current_row_ = row;
    current_column_ = column;
}

// With rows 0 this asks for column 1 of the same row, which raises DECREASING_COLUMN_INDEX unless
// the cursor is already there.
void Excel_Out_Stream::New_Line(int32_t rows) {
    Require(rows >= 0, 185);
    Move_To(Checked::Add(current_row_, rows), 1);
}

void Excel_Out_Stream::Move_Right(int32_t columns) {
    Require(columns >= 0, 190);
    Move_To(current_row_, Checked::Add(current_column_, columns));
}

// Because the column is kept, this fails with COLUMN_OUT_OF_RANGE when the cursor stands at 257;
// New_Line still works there.
void Excel_Out_Stream::Move_Down(int32_t rows) {
    Require(rows >= 0, 195);
    Move_To(Checked::Add(current_row_, rows), current_column_);
}

void Excel_Out_Stream::Move_By(int32_t rows, int32_t columns) {
    Require(rows >= 0 && columns >= 0, 200);
    Move_To(Checked::Add(current_row_, rows), Checked::Add(current_column_, columns));
}

int32_t Excel_Out_Stream::Cursor_Column() const { return current_column_; }
int32_t Excel_Out_Stream::Current_Column() const { return current_column_; }
int32_t Excel_Out_Stream::Cursor_Row() const { return current_row_; }
int32_t Excel_Out_Stream::Current_Row() const { return current_row_; }

void Excel_Out_Stream::Enter_Cell(int32_t row, int32_t column) {
    if (!created_) throw EXCEL_STREAM_NOT_CREATED();
    Check_Move(row, column);
    // DIMENSIONS holds the highest row in 16 bits: the sheet's last row takes no cells.
    if (row >= Max_Row) throw ROW_OUT_OF_RANGE();
    // Nothing changes until all checks have passed. The highs rise before the record is written,
    // so they stay raised if that write then fails.
    current_row_ = row;
    current_column_ = column;
    highest_row_ = std::max(highest_row_, row);
    highest_column_ = std::max(highest_column_, column);
}

// Sets the cursor without Check_Move, which would refuse the 257 that follows a cell in column
// 256.
void Excel_Out_Stream::Leave_Cell(int32_t row, int32_t column) {
    current_row_ = row;
    current_column_ = column + 1;
}

// Enter_Cell refuses row 65536, so after an accepted cell the new row is at most 65536 and passes
// the check. The cursor may rest there although the row takes no cells.
void Excel_Out_Stream::Next_Line() {
    const int32_t row = Checked::Add(current_row_, 1);
    Check_Move(row, 1);
    current_row_ = row;
    current_column_ = 1;
}

}  // namespace Excel_Out
