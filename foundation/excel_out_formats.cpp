// Excel_Out: fonts, number formats, cell formats and the built-in styles.
#include <array>

#include "foundation/excel_out.hpp"
#include "foundation/excel_out_private.hpp"

namespace Excel_Out {

using Detail::Byte;
using Detail::Require;

namespace {

// The colour codes of each palette colour, in the order of Palette_Colour.
struct Colour_Codes {
    uint16_t biff2_font, biff2_background, biff34_font, biff34_background;
};
constexpr std::array<Colour_Codes, 17> Colour_Table = {{
    {0x7FFF, 25, 0x7FFF, 25},  // AUTOMATIC
    {0, 0, 8, 8},              // BLACK
    {1, 1, 9, 9},              // WHITE
    {2, 2, 10, 10},            // RED
    {3, 3, 11, 11},            // GREEN
    {4, 4, 12, 12},            // BLUE
    {5, 5, 13, 13},            // YELLOW
    {6, 6, 14, 14},            // MAGENTA
    {7, 7, 15, 15},            // CYAN
    {0x7FFF, 25, 16, 16},      // DARK_RED
    {0x7FFF, 25, 17, 17},      // DARK_GREEN
    {0x7FFF, 25, 18, 18},      // DARK_BLUE
    {0x7FFF, 25, 19, 19},      // OLIVE
    {0x7FFF, 25, 20, 20},      // PURPLE
    {0x7FFF, 25, 21, 21},      // TEAL
    {0x7FFF, 25, 22, 22},      // SILVER
    {0x7FFF, 25, 23, 23},      // GREY
}};

uint16_t Colour_Code(Palette_Colour colour, Colour_Use use, Biff_Version version) {
    const Colour_Codes& codes = Colour_Table[static_cast<size_t>(colour)];
    const bool font = use == Colour_Use::FOR_FONT;
    if (version == Biff_Version::BIFF2) return font ? codes.biff2_font : codes.biff2_background;
    return font ? codes.biff34_font : codes.biff34_background;
}

// The built-in number formats 0 .. 31 and the versions whose files hold them.
enum class Written_In : uint8_t { All, BIFF3_And_BIFF4, BIFF4_Only };
struct Built_In_Format {
    const char* text;
    Written_In versions;
};
constexpr std::array<Built_In_Format, 32> Built_In_Formats = {{
    {"General", Written_In::All},
    {"0", Written_In::All},
    {"0.00", Written_In::All},
    {"#,##0", Written_In::All},
    {"#,##0.00", Written_In::All},
    {"#,##0;-#,##0", Written_In::BIFF4_Only},
    {"#,##0;-#,##0", Written_In::BIFF4_Only},
    {"#,##0.00;-#,##0.00", Written_In::BIFF4_Only},
    {"#,##0.00;-#,##0.00", Written_In::BIFF4_Only},
    {"$ #,##0;$ -#,##0", Written_In::All},
    {"$ #,##0;$ -#,##0", Written_In::All},
    {"$ #,##0.00;$ -#,##0.00", Written_In::All},
    {"$ #,##0.00;$ -#,##0.00", Written_In::All},
    {"0%", Written_In::All},
    {"0.00%", Written_In::All},
    {"0.00E+00", Written_In::All},
    {"#\\ ?/?", Written_In::BIFF3_And_BIFF4},
    {"#\\ \?\?/\?\?", Written_In::BIFF3_And_BIFF4},  // escaped: not a trigraph
    {"dd/mm/yyyy", Written_In::All},
    {"dd/mmm/yy", Written_In::All},
    {"dd/mmm", Written_In::All},
    {"mmm/yy", Written_In::All},
    {"h:mm\\ AM/PM", Written_In::All},
    {"h:mm:ss\\ AM/PM", Written_In::All},
    {"hh:mm", Written_In::All},
    {"hh:mm:ss", Written_In::All},
    {"dd/mm/yyyy\\ hh:mm", Written_In::All},
    {"+0%;-0%;0%", Written_In::All},
    {"+0.00%;-0.00%;0.00%", Written_In::All},
    {"yyyy\\-mm\\-dd", Written_In::All},
    {"yyyy\\-mm\\-dd\\ hh:mm", Written_In::All},
    {"yyyy\\-mm\\-dd\\ hh:mm:ss", Written_In::All},
}};

bool Is_Written(Written_In versions, Biff_Version version) {
    switch (versions) {
        case Written_In::All: return true;
        case Written_In::BIFF3_And_BIFF4: return version != Biff_Version::BIFF2;
        case Written_In::BIFF4_Only: return version == Biff_Version::BIFF4;
    }
    return false;
}

}  // namespace

int32_t Excel_Out_Stream::Number_Format_Position(int32_t number_format) const {
    Require(number_format >= 0, 500);
    switch (version_) {
        case Biff_Version::BIFF2:
            if (number_format >= 9 && number_format <= 17) return number_format - 4;
            if (number_format >= 18 && number_format <= 31) return number_format - 6;
            return number_format;
        case Biff_Version::BIFF3:
            return number_format >= 9 && number_format <= 31 ? number_format - 4 : number_format;
        case Biff_Version::BIFF4:
            break;
    }
    return number_format;
}

int32_t Excel_Out_Stream::Default_Format_Index() const { return default_format_; }

int32_t Excel_Out_Stream::Default_Font_Index() const { return default_font_; }

int32_t Excel_Out_Stream::Define_Font(std::string_view name, int32_t height, Font_Style style, Palette_Colour colour) {
    const int32_t index = last_font_ + 1 == 4 ? 5 : last_font_ + 1;
    const std::string twips = Word_Bytes(int64_t{height} * 20);
    const std::string options = Word_Bytes(style.Bits());
    if (version_ == Biff_Version::BIFF2) {
        Write_Record(0x0031, twips + options + Text_With_Byte_Length(name));
        if (colour != Palette_Colour::AUTOMATIC)
            Write_Record(0x0045, Word_Bytes(Colour_Code(colour, Colour_Use::FOR_FONT, version_)));
    } else {
        Write_Record(0x0231, twips + options + Word_Bytes(Colour_Code(colour, Colour_Use::FOR_FONT, version_)) +
                                 Text_With_Byte_Length(name));
    }
    last_font_ = index;
    return index;
}

int32_t Excel_Out_Stream::Define_Format(int32_t font, int32_t number_format, Horizontal_Placement horizontal,
                                        Cell_Borders borders, bool shaded, Palette_Colour background, bool wrap,
                                        Vertical_Placement vertical, Text_Direction direction) {
    const std::string font_byte = Byte(font);
    const int32_t position = Number_Format_Position(number_format);
    const unsigned placement = static_cast<unsigned>(horizontal);
    std::string data;
    if (version_ == Biff_Version::BIFF2) {
        Require(position <= 0xFF, 530);
        // Bit 6 of the number-format byte: locked.
        data = font_byte + '\0' + static_cast<char>((position + 0x40) & 0xFF) +
               static_cast<char>(placement | (borders.Bits() << 3) | (shaded ? 0x80u : 0u));
    } else {
        const uint16_t colour = Colour_Code(background, Colour_Use::FOR_BACKGROUND, version_);
        int64_t area = 0;
        if (shaded)
            area = 17 + 8 * 64 + colour * 2048;  // fill pattern 17, pattern colour 8
        else if (background != Palette_Colour::AUTOMATIC)
            area = 1 + colour * 64 + colour * 2048;  // solid fill
        std::string border_bytes;
        for (Border_Side side : {Border_Side::TOP_SINGLE, Border_Side::LEFT_SINGLE, Border_Side::BOTTOM_SINGLE,
                                 Border_Side::RIGHT_SINGLE})
            border_bytes += borders.Has(side) ? '\1' : '\0';
        const unsigned wrap_bit = wrap ? 0x08u : 0u;
        if (version_ == Biff_Version::BIFF3) {
            // Locked; every attribute group valid; parent format 0.
            data = font_byte + Byte(position) + '\1' + '\xFF' + Word_Bytes(placement | wrap_bit) + Word_Bytes(area) +
                   border_bytes;
        } else {
            const unsigned alignment = placement | wrap_bit | ((static_cast<unsigned>(vertical) % 4) << 4) |
                                       (static_cast<unsigned>(direction) << 6);
            data = font_byte + Byte(position) + '\1' + '\0' + static_cast<char>(alignment) + '\xFF' + Word_Bytes(area) +
                   border_bytes;
        }
    }
    static constexpr uint16_t Identifiers[] = {0x0043, 0x0243, 0x0443};
    Write_Record(Identifiers[static_cast<size_t>(version_)], data);
    const int32_t index = last_format_ + 1;
    Require(index <= Max_Format, 560);
    last_format_ = index;
    format_table_[index] = {font, number_format};
    return index;
}

void Excel_Out_Stream::Write_Format_Record(std::string_view format) {
    if (version_ == Biff_Version::BIFF4)
        Write_Record(0x041E, std::string(2, '\0') + Text_With_Byte_Length(format));
    else
        Write_Record(0x001E, Text_With_Byte_Length(format));
}

int32_t Excel_Out_Stream::Define_Number_Format(std::string_view format) {
    const int32_t index = last_number_format_ + 1;
    Write_Format_Record(format);
    last_number_format_ = index;
    return index;
}

void Excel_Out_Stream::Write_Number_Format_Table() {
    // The count record, then every version holds 32 FORMAT records, filled up with "@", so that
    // the caller's first format is the 33rd.
    switch (version_) {
        case Biff_Version::BIFF2: Write_Record(0x001F, Word_Bytes(21)); break;
        case Biff_Version::BIFF3: Write_Record(0x0056, Word_Bytes(23)); break;
        case Biff_Version::BIFF4: Write_Record(0x0056, Word_Bytes(27)); break;
    }
    int written = 0;
    for (const Built_In_Format& format : Built_In_Formats) {
        if (!Is_Written(format.versions, version_)) continue;
        Write_Format_Record(format.text);
        ++written;
    }
    for (; written < static_cast<int>(Built_In_Formats.size()); ++written) Write_Format_Record("@");
}

void Excel_Out_Stream::Write_Built_In_Style(int32_t format, int32_t style) {
    Require(format >= 0 && format <= 0xFFFF, 600);
    Write_Record(0x0293, Word_Bytes((format | 0x8000) & 0xFFFF) + Byte(style) + '\xFF');
}

void Excel_Out_Stream::Select_Format(int32_t format) {
    Require(format >= 0 && format <= Max_Format, 610);
    current_format_ = format;
}

void Excel_Out_Stream::Select_Default_Format() { Select_Format(default_format_); }

}  // namespace Excel_Out
