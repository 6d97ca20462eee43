// Excel_Out: column widths, row heights, header and footer, margins, page setup, printing
// options and frozen panes.
#include <algorithm>

#include "foundation/excel_out.hpp"
#include "foundation/excel_out_private.hpp"

namespace Excel_Out {

using Detail::Byte;
using Detail::Require;

void Excel_Out_Stream::Set_Header(std::string_view text) { Write_Record(0x0014, Text_With_Byte_Length(text)); }

void Excel_Out_Stream::Set_Footer(std::string_view text) { Write_Record(0x0015, Text_With_Byte_Length(text)); }

void Excel_Out_Stream::Set_Left_Margin(double inches) { Write_Record(0x0026, Double_Bytes(inches)); }

void Excel_Out_Stream::Set_Right_Margin(double inches) { Write_Record(0x0027, Double_Bytes(inches)); }

void Excel_Out_Stream::Set_Top_Margin(double inches) { Write_Record(0x0028, Double_Bytes(inches)); }

void Excel_Out_Stream::Set_Bottom_Margin(double inches) { Write_Record(0x0029, Double_Bytes(inches)); }

void Excel_Out_Stream::Set_Margins(double left, double right, double top, double bottom) {
    Set_Left_Margin(left);
    Set_Right_Margin(right);
    Set_Top_Margin(top);
    Set_Bottom_Margin(bottom);
}

void Excel_Out_Stream::Set_Print_Headings() { Write_Record(0x002A, Word_Bytes(1)); }

void Excel_Out_Stream::Set_Print_Gridlines() { Write_Record(0x002B, Word_Bytes(1)); }

void Excel_Out_Stream::Set_Page_Setup(int32_t scale, int32_t fit_width, int32_t fit_height,
                                      Page_Orientation orientation, Page_Sizing sizing) {
    // Every value is encoded before the first record is written.
    const std::string data = Word_Bytes(0) + Word_Bytes(scale) + Word_Bytes(1) + Word_Bytes(fit_width) +
                             Word_Bytes(fit_height) + Word_Bytes(static_cast<int>(orientation) * 2);
    Write_Record(0x00A1, data);
    Write_Record(0x0081, Word_Bytes(static_cast<int>(sizing) * 256));
}

void Excel_Out_Stream::Set_Default_Column_Width(int32_t width) { Write_Record(0x0055, Word_Bytes(width)); }

void Excel_Out_Stream::Set_Column_Width(int32_t column, int32_t width) { Set_Column_Width_Range(column, column, width); }

void Excel_Out_Stream::Set_Column_Width_Range(int32_t first, int32_t last, int32_t width) {
    const std::string units = Word_Bytes(int64_t{width} * 256);
    if (version_ == Biff_Version::BIFF2) {
        Require(first >= 1 && first <= Max_Column && last >= 1 && last <= Max_Column, 700);
        Write_Record(0x0024, Byte(first - 1) + Byte(last - 1) + units);
        return;
    }
    Require(first >= 1 && first <= 65536 && last >= 1 && last <= 65536, 705);
    Write_Record(0x007D, Word_Bytes(first - 1) + Word_Bytes(last - 1) + units + Word_Bytes(0) + Word_Bytes(0) +
                             std::string(2, '\0'));
    if (last < first) return;
    for (int32_t column = first; column <= std::min(last, Max_Column); ++column) standard_width_[column - 1] = false;
    // The record stands; only the first 256 columns have flags.
    Require(last <= Max_Column, 712);
}

void Excel_Out_Stream::Set_Default_Row_Height(int32_t points) {
    const std::string twips = Word_Bytes(int64_t{points} * 20);
    if (version_ == Biff_Version::BIFF2)
        Write_Record(0x0025, twips);
    else
        Write_Record(0x0225, Word_Bytes(1) + twips);
}

void Excel_Out_Stream::Set_Row_Height(int32_t row, int32_t points) {
    const std::string twips = Word_Bytes(int64_t{points} * 20);
    const std::string position = Word_Bytes(int64_t{row} - 1);
    // First column 0, last column + 1 = 255.
    const std::string columns = Word_Bytes(0) + Word_Bytes(255);
    if (version_ == Biff_Version::BIFF2) {
        Write_Record(0x0008, position + columns + twips + std::string(5, '\0'));
        return;
    }
    // Height 0 hides the row; bit 6 marks a custom height, bit 8 is always set.
    const bool hidden = points == 0;
    Write_Record(0x0208, position + columns + (hidden ? Word_Bytes(0x8000) : twips) + Word_Bytes(0) + Word_Bytes(0) +
                             Word_Bytes(hidden ? 0x0160 : 0x0140) + Word_Bytes(15));
}

void Excel_Out_Stream::Freeze_At(int32_t row, int32_t column) {
    // Checked here rather than at Close, which must always finish the workbook.
    Require(row >= 1 && row <= 65536 && column >= 1 && column <= 65536, 760);
    frozen_ = true;
    freeze_row_ = row;
    freeze_column_ = column;
}

void Excel_Out_Stream::Freeze_At_Cursor() { Freeze_At(current_row_, current_column_); }

void Excel_Out_Stream::Freeze_First_Row() { Freeze_At(2, 1); }

void Excel_Out_Stream::Freeze_First_Column() { Freeze_At(1, 2); }

}  // namespace Excel_Out
