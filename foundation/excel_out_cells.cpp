// Excel_Out: the cells (numbers, integers, labels, dates, blanks) and notes.
#include <cmath>
#include <cfloat>

#include "foundation/excel_out.hpp"
#include "foundation/excel_out_private.hpp"

namespace Excel_Out {

using Detail::Require;

namespace {

// An RK integer has 30 bits including its sign, which sets these two bounds.
constexpr int32_t Rk_Low = -536870912;  // -2**29
constexpr int32_t Rk_High = 536870911;
constexpr int32_t Max_Note_Length = 2047;

// Value in base Base (2 .. 16) as base#digits#, upper-case digits, a leading minus sign.
std::string Based_Image(int32_t value, int base) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Widened before negation, since the lowest int32_t has no positive counterpart in 32 bits.
    int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
    std::string digits;
    // The body runs at least once so that zero gets a digit: 0 in base 2 gives "2#0#", and -255 in
    // base 16 gives "-16#FF#".
    do {
        digits.insert(digits.begin(), Digits[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    return (value < 0 ? "-" : "") + std::to_string(base) + "#" + digits + "#";
}

}  // namespace

// The second byte holds the font in bits 6 and 7 and the number format below them: font 1 with
// number format position 5 gives 64 + 5 = 69.
std::string Excel_Out_Stream::Cell_Attributes() const {
    const Format_Entry& format = format_table_[current_format_];
    const int32_t number_format = Number_Format_Position(format.number_format);
    Require(format.font >= 0 && format.font <= 0xFF && number_format <= 0xFF, 300);
    return {static_cast<char>(current_format_), static_cast<char>((format.font * 64 + number_format) % 256), '\0'};
}

// Rows and columns are stored from 0. Row 1, column 3 with format 2 gives 00 00 02 00 02 00 in
// BIFF3 and BIFF4; BIFF2 takes seven bytes, as its attributes are three.
std::string Excel_Out_Stream::Cell_Start(int32_t row, int32_t column) const {
    return Word_Bytes(row - 1) + Word_Bytes(column - 1) +
           (version_ == Biff_Version::BIFF2 ? Cell_Attributes() : Word_Bytes(current_format_));
}

// Entering first means a refused cell writes nothing. Leaving last means a failed write keeps the
// cursor on the cell, so the same cell can be tried again.
void Excel_Out_Stream::Write_Cell(uint16_t identifier, int32_t row, int32_t column, std::string_view value) {
    Enter_Cell(row, column);
    Write_Record(identifier, Cell_Start(row, column) + std::string(value));
    Leave_Cell(row, column);
}

void Excel_Out_Stream::Write_Number_Record(int32_t row, int32_t column, double value) {
    Write_Cell(version_ == Biff_Version::BIFF2 ? 0x0003 : 0x0203, row, column, Double_Bytes(value));
}

void Excel_Out_Stream::Write_Integer_Record(int32_t row, int32_t column, int32_t value) {
    Write_Cell(0x0002, row, column, Word_Bytes(value));
}

// 5 becomes 22 and -1 becomes -2. Callers must keep the value within Rk_Low and Rk_High for the
// product to fit the field.
void Excel_Out_Stream::Write_RK_Record(int32_t row, int32_t column, int32_t value) {
    // An integer in bits 2 to 31, bit 1 set (integer), bit 0 clear (not divided by 100).
    Write_Cell(0x027E, row, column, Double_Word_Bytes(int64_t{value} * 4 + 2));
}

void Excel_Out_Stream::Write_Number(int32_t row, int32_t column, double value) {
    // NaN and the infinities give a NaN difference, which fails the comparison, so they go out as
    // NUMBER. Positive values up to DBL_MIN count as integral and are written as 0.
    const bool integral = std::fabs(value - std::floor(value)) <= DBL_MIN;
    if (version_ == Biff_Version::BIFF2) {
        if (integral && value >= 0.0 && value <= 65535.0)
            Write_Integer_Record(row, column, static_cast<int32_t>(std::lround(value)));
        else
            Write_Number_Record(row, column, value);
    } else {
        // The range test must come before the cast, which relies on the rounded value fitting 32
        // bits.
        if (integral && value >= Rk_Low && value <= Rk_High)
            Write_RK_Record(row, column, static_cast<int32_t>(std::lround(value)));
        else
            Write_Number_Record(row, column, value);
    }
}

// In BIFF2, -1 and 70000 both fall outside INTEGER and go out as NUMBER; in BIFF4 both are RK. The
// conversion to double is exact.
void Excel_Out_Stream::Write_Integer(int32_t row, int32_t column, int32_t value) {
    if (version_ == Biff_Version::BIFF2) {
        if (value >= 0 && value <= 65535)
            Write_Integer_Record(row, column, value);
        else
            Write_Number_Record(row, column, value);
    } else {
        if (value >= Rk_Low && value <= Rk_High)
            Write_RK_Record(row, column, value);
        else
            Write_Number_Record(row, column, value);
    }
}

void Excel_Out_Stream::Write_Label(int32_t row, int32_t column, std::string_view text) {
    // Does not use Write_Cell, because an empty text must claim its cell without a record. A text
    // too long for its length field is refused only after this claim, with the cursor still on the
    // cell.
    Enter_Cell(row, column);
    if (!text.empty()) {
        const bool biff2 = version_ == Biff_Version::BIFF2;
        const std::string data =
            Cell_Start(row, column) + (biff2 ? Text_With_Byte_Length(text) : Text_With_Word_Length(text));
        Write_Record(biff2 ? 0x0004 : 0x0204, data);
    }
    Leave_Cell(row, column);
}

// Midnight gives a whole serial number and so the shorter record: 367 for 1 January 1901, but
// NUMBER with 367.5 for noon that day.
void Excel_Out_Stream::Write_Date(int32_t row, int32_t column, Calendar_Time time) {
    Write_Number(row, column, Date_Serial(time));
}

void Excel_Out_Stream::Put_Number(double value) { Write_Number(current_row_, current_column_, value); }

void Excel_Out_Stream::Put_Integer(int32_t value, int base) {
    Require(base >= 2 && base <= 16, 370);
    if (base == 10)
        Write_Integer(current_row_, current_column_, value);
    else
        Write_Label(current_row_, current_column_, Based_Image(value, base));
}

void Excel_Out_Stream::Put_Label(std::string_view text) { Write_Label(current_row_, current_column_, text); }

void Excel_Out_Stream::Put_Date(Calendar_Time time) { Write_Date(current_row_, current_column_, time); }

// If the put raises, the line advance is skipped and the cursor stays in its row.
void Excel_Out_Stream::Put_Number_Line(double value) {
    Put_Number(value);
    Next_Line();
}

void Excel_Out_Stream::Put_Integer_Line(int32_t value) {
    Put_Integer(value, 10);
    Next_Line();
}

void Excel_Out_Stream::Put_Label_Line(std::string_view text) {
    Put_Label(text);
    Next_Line();
}

void Excel_Out_Stream::Put_Date_Line(Calendar_Time time) {
    Put_Date(time);
    Next_Line();
}

// Write_Cell moves the cursor, so each turn takes the next column. A count running past the row
// fails midway: from column 255, three blanks write 255 and 256, then raise COLUMN_OUT_OF_RANGE.
void Excel_Out_Stream::Write_Blanks(int32_t count) {
    Require(count >= 1, 410);
    for (int32_t i = 0; i < count; ++i)
        Write_Cell(version_ == Biff_Version::BIFF2 ? 0x0001 : 0x0201, current_row_, current_column_, {});
}

// Without Enter_Cell the note does not raise the highest row or column. The limit applies to the
// converted text, and the column may go up to Max_Row because its field has 16 bits.
void Excel_Out_Stream::Write_Note(int32_t row, int32_t column, std::string_view text) {
    const std::string converted = Code_Page_Text(text);
    Require(static_cast<int64_t>(converted.size()) <= Max_Note_Length, 420);
    Require(row >= 1 && row <= Max_Row && column >= 1 && column <= Max_Row, 421);
    Write_Record(0x001C, Word_Bytes(row - 1) + Word_Bytes(column - 1) + Detail::Counted(converted, 2));
}

// After a cell is put, the cursor is already one column further right, so the note lands there and
// not on that cell.
void Excel_Out_Stream::Put_Note(std::string_view text) { Write_Note(current_row_, current_column_, text); }

}  // namespace Excel_Out
