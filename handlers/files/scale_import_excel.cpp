// SAVE/EXCEL: the cents of a scale as a spreadsheet workbook.
#include "handlers/files/scale_import.hpp"
#include "foundation/excel_out.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"

namespace Scale_Import {

// Writes the cells from top to bottom: the title, then one number for each degree. The whole life
// of the workbook lies inside the try block, so that its errors reach the caller as OPEN_ERROR or
// DISK_ERROR.
void Save_Excel(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description) {
    using namespace Excel_Out;
    const std::string full = File_Name_Utilities::Add_Default_Extension(Text_View(name), "xls");
    const int32_t n = Scale_Bounded::Length(s);
    try {
        Excel_Out_File book;
        book.Create(full, Biff_Version::BIFF4);
        const int32_t plain_font = book.Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC);
        const int32_t title_font = book.Define_Font("Times New Roman", 12, Bold_Style, Palette_Colour::AUTOMATIC);
        // The two formats differ only in their font; everything else is fixed here once.
        const auto format = [&book](int32_t font) {
            return book.Define_Format(font, 0, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, false,
                                      Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                                      Text_Direction::NORMAL);
        };
        const int32_t plain = format(plain_font);
        const int32_t title = format(title_font);
        // A selected format holds for the cells written after it, so the title is written before
        // the plain format is selected.
        book.Select_Format(title);
        // The integer image brings its own leading blank, hence none after "with".
        book.Put_Label_Line(description.empty() ? "Scale with" + Int_Utilities::Image(n) + " notes"
                                                : std::string(description));
        book.Select_Format(plain);
        book.Set_Column_Width(1, 15);
        // Row d + 2 leaves rows 1 and 2 to the title and the gap: degree 1 goes to row 3, and
        // degree 12 to row 14. An octave count of 1.0 is stored as the number 1200.0, not as text,
        // so no decimal separator is involved.
        for (int32_t d = 1; d <= n; ++d) book.Write_Number(d + 2, 1, Scale_Bounded::Octaves_Of(s, d) * 1200.0);
        book.Close();
    } catch (const NAME_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_import", 130));
    } catch (const USE_ERROR& e) {
        // The file could not be written (a full disk): the report names the system's reason.
        const std::string reason = Failure_Reason::Reason_Of(e);
        // Without a system reason the failure is reported as OPEN_ERROR; with one it becomes
        // DISK_ERROR and the reason is appended to its text.
        if (reason.empty()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_import", 132));
        throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_import", 133) + ": " + reason);
    }
}

}  // namespace Scale_Import
