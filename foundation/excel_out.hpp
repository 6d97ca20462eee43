// Excel_Out: a writer of spreadsheet workbooks with one worksheet in the Excel binary format of
// version BIFF2, BIFF3 or BIFF4 (".xls"), to a named file (Excel_Out_File) or to memory
// (Excel_Out_String). The file is the plain sequence of records, each an identifier, a data
// length and the data, all integers least significant byte first.
//
// The writer goes strictly forwards. A caller creates the stream; defines fonts, number formats,
// cell formats and sheet settings, each of which writes its record at once and returns the index
// by which later records refer to it; writes cells in increasing order of rows and, within a
// row, of columns (a cell may be skipped, never revisited); and closes the stream. Only the
// DIMENSIONS record, which holds the highest row and column used, is rewritten in place at the
// end. Rows are 1 .. 65536 and columns 1 .. 256, but a cell in row 65536 is refused, so that the
// highest row always fits DIMENSIONS and Close always finishes. After a cell in column 256 the
// cursor stands past the end of its row; only a move to a later row leads on from there.
//
// Texts are the core's 8-bit text and go out in the workbook's code page, Windows-1252 (the
// CODEPAGE record says so): a text that is valid UTF-8 throughout is read as UTF-8, any other as
// Latin-1 (as the output view reads texts), and a character without a Windows-1252 form becomes
// "?". Text lengths are counted in the converted text.
//
// Errors: the cursor errors and the stream states raise the EXCEL_OUT exceptions below, without
// a message. Every other bound (text lengths, values beyond their fields, a 64th cell format,
// cursor overflow) raises CONSTRAINT_ERROR before anything of the record is written, unless an
// operation says otherwise; so does writing a record before the stream is created (there is no
// output yet). The file medium raises NAME_ERROR when the named file cannot be created and
// USE_ERROR when it cannot be written. A failure leaves the records before it in the medium.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Excel_Out {

ORVEL_ERROR(COLUMN_OUT_OF_RANGE, "EXCEL_OUT.COLUMN_OUT_OF_RANGE");
ORVEL_ERROR(ROW_OUT_OF_RANGE, "EXCEL_OUT.ROW_OUT_OF_RANGE");
ORVEL_ERROR(DECREASING_COLUMN_INDEX, "EXCEL_OUT.DECREASING_COLUMN_INDEX");
ORVEL_ERROR(DECREASING_ROW_INDEX, "EXCEL_OUT.DECREASING_ROW_INDEX");
ORVEL_ERROR(EXCEL_STREAM_NOT_CLOSED, "EXCEL_OUT.EXCEL_STREAM_NOT_CLOSED");
ORVEL_ERROR(EXCEL_STREAM_NOT_CREATED, "EXCEL_OUT.EXCEL_STREAM_NOT_CREATED");

enum class Biff_Version : uint8_t { BIFF2, BIFF3, BIFF4 };

enum class Palette_Colour : uint8_t {
    AUTOMATIC, BLACK, WHITE, RED, GREEN, BLUE, YELLOW, MAGENTA, CYAN,
    DARK_RED, DARK_GREEN, DARK_BLUE, OLIVE, PURPLE, TEAL, SILVER, GREY
};
enum class Colour_Use : uint8_t { FOR_FONT, FOR_BACKGROUND };

// A set of flags of the enumeration Flag (at most 8); sets combine by union.
template <class Flag>
class Flag_Set {
public:
    constexpr Flag_Set() noexcept = default;
    constexpr Flag_Set(Flag flag) noexcept : bits_(static_cast<uint8_t>(1u << static_cast<unsigned>(flag))) {}
    constexpr Flag_Set operator|(Flag_Set other) const noexcept { return From_Bits(bits_ | other.bits_); }
    constexpr bool Has(Flag flag) const noexcept { return (bits_ & Flag_Set(flag).bits_) != 0; }
    // Flag k is bit k.
    constexpr uint8_t Bits() const noexcept { return bits_; }
    constexpr bool operator==(const Flag_Set&) const noexcept = default;

private:
    static constexpr Flag_Set From_Bits(unsigned bits) noexcept {
        Flag_Set set;
        set.bits_ = static_cast<uint8_t>(bits);
        return set;
    }
    uint8_t bits_ = 0;
};

enum class Font_Flag : uint8_t {
    BOLD_SINGLE, ITALIC_SINGLE, UNDERLINED_SINGLE, STRUCK_OUT_SINGLE,
    OUTLINED_SINGLE, SHADOWED_SINGLE, CONDENSED_SINGLE, EXTENDED_SINGLE
};
using Font_Style = Flag_Set<Font_Flag>;
inline constexpr Font_Style Plain_Style{};
inline constexpr Font_Style Bold_Style{Font_Flag::BOLD_SINGLE};
inline constexpr Font_Style Italic_Style{Font_Flag::ITALIC_SINGLE};
inline constexpr Font_Style Bold_Italic_Style = Bold_Style | Italic_Style;
inline constexpr Font_Style Underlined_Style{Font_Flag::UNDERLINED_SINGLE};
inline constexpr Font_Style Struck_Out_Style{Font_Flag::STRUCK_OUT_SINGLE};
inline constexpr Font_Style Shadowed_Style{Font_Flag::SHADOWED_SINGLE};
inline constexpr Font_Style Condensed_Style{Font_Flag::CONDENSED_SINGLE};
inline constexpr Font_Style Extended_Style{Font_Flag::EXTENDED_SINGLE};

enum class Border_Side : uint8_t { LEFT_SINGLE, RIGHT_SINGLE, TOP_SINGLE, BOTTOM_SINGLE };
using Cell_Borders = Flag_Set<Border_Side>;
inline constexpr Cell_Borders No_Borders{};

enum class Horizontal_Placement : uint8_t {
    GENERAL_ALIGNMENT, TO_LEFT, CENTRED, TO_RIGHT, FILLED, JUSTIFIED, CENTRED_ACROSS_SELECTION, DISTRIBUTED
};
enum class Vertical_Placement : uint8_t { TOP_ALIGNMENT, CENTRED, BOTTOM_ALIGNMENT, JUSTIFIED, DISTRIBUTED };
enum class Text_Direction : uint8_t { NORMAL, STACKED, ROTATED_90, ROTATED_270 };
enum class Page_Orientation : uint8_t { LANDSCAPE, PORTRAIT };
enum class Page_Sizing : uint8_t { SCALE, FIT };

// A calendar time without a time zone, as a clock on the wall shows it.
using Calendar_Time = std::chrono::local_time<std::chrono::microseconds>;

// The sheet's limits and the highest cell format index.
constexpr int32_t Max_Row = 65536;
constexpr int32_t Max_Column = 256;
constexpr int32_t Max_Format = 62;

// ---- Byte encodings; CONSTRAINT_ERROR for a value beyond its field ----

// An unsigned 16-bit value (0 .. 65535) as 2 bytes.
std::string Word_Bytes(int64_t value);
// A 32-bit value (-2**31 .. 2**32 - 1, a negative one in two's complement) as 4 bytes.
std::string Double_Word_Bytes(int64_t value);
// The core's text in the workbook's code page (see above).
std::string Code_Page_Text(std::string_view text);
// The converted text after 1 length byte (at most 255 characters).
std::string Text_With_Byte_Length(std::string_view text);
// The converted text after a 16-bit length (at most 65535 characters).
std::string Text_With_Word_Length(std::string_view text);
// The IEEE 754 binary64 image of Value, least significant byte first.
std::string Double_Bytes(double value);
// The serial number of a time in the 1900 date system: 1 January 1901 00:00 is 367.
double Date_Serial(Calendar_Time time);

// A medium that records go to.
class Byte_Stream {
public:
    virtual ~Byte_Stream() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// A byte stream in memory: a growable buffer, empty at first, and a 1-based position, 1 at first.
// Write replaces the bytes at the position and appends past the end (a gap before the position
// is filled with zero bytes); both Write and Read advance the position.
class Unbounded_Stream : public Byte_Stream {
public:
    void Write(std::string_view bytes) override;
    // Up to Count bytes from the position on.
    std::string Read(std::size_t count);
    int64_t Stream_Index() const noexcept { return static_cast<int64_t>(position_) + 1; }
    // CONSTRAINT_ERROR for an index below 1.
    void Set_Stream_Index(int64_t index);
    const std::string& Contents() const noexcept { return buffer_; }

private:
    std::string buffer_;
    std::size_t position_ = 0;
};

// The empty root of the writer's classes.
class Excel_Out_Pre_Root_Type {
public:
    virtual ~Excel_Out_Pre_Root_Type() = default;
};

// The state of a workbook being written and every writing operation; the medium is the derived
// class's. Rows and columns are 1-based; an operation "at the cursor" works at the current row
// and column, and every cell moves the cursor to the next column.
class Excel_Out_Stream : public Excel_Out_Pre_Root_Type {
public:
    Excel_Out_Stream();

    // ---- Sheet layout and page setup: each writes its record at once (frozen panes at Close) ----
    virtual void Set_Header(std::string_view text);  // at most 255 characters
    virtual void Set_Footer(std::string_view text);
    virtual void Set_Left_Margin(double inches);
    virtual void Set_Right_Margin(double inches);
    virtual void Set_Top_Margin(double inches);
    virtual void Set_Bottom_Margin(double inches);
    virtual void Set_Margins(double left, double right, double top, double bottom);
    virtual void Set_Print_Headings();
    virtual void Set_Print_Gridlines();
    // Scale in percent and the pages to fit, each at most 65535.
    virtual void Set_Page_Setup(int32_t scale, int32_t fit_width, int32_t fit_height, Page_Orientation orientation,
                                Page_Sizing sizing);
    virtual void Set_Default_Column_Width(int32_t width);  // characters, 0 .. 65535
    virtual void Set_Column_Width(int32_t column, int32_t width);
    // Width in characters, 0 .. 255. BIFF3 and BIFF4 accept columns up to 65536 and mark the
    // columns 1 .. 256 among them as of set width; a last column beyond 256 then fails with
    // CONSTRAINT_ERROR after the record.
    virtual void Set_Column_Width_Range(int32_t first, int32_t last, int32_t width);
    virtual void Set_Default_Row_Height(int32_t points);
    // Points, 0 .. 3276; 0 hides the row in BIFF3 and BIFF4.
    virtual void Set_Row_Height(int32_t row, int32_t points);

    // ---- Fonts, number formats and cell formats ----
    virtual int32_t Default_Format_Index() const;
    // A number format of the caller (the first gets 32); at most 255 characters.
    virtual int32_t Define_Number_Format(std::string_view format);
    virtual int32_t Default_Font_Index() const;
    // Height in points; fonts are numbered in order of definition, never 4.
    virtual int32_t Define_Font(std::string_view name, int32_t height, Font_Style style, Palette_Colour colour);
    // Cell formats 0 .. 62 in order of definition; the 64th fails with CONSTRAINT_ERROR after its
    // record.
    virtual int32_t Define_Format(int32_t font, int32_t number_format, Horizontal_Placement horizontal,
                                  Cell_Borders borders, bool shaded, Palette_Colour background, bool wrap,
                                  Vertical_Placement vertical, Text_Direction direction);

    // ---- Cells, each with the current cell format ----
    // NUMBER, or the shorter INTEGER (BIFF2, 0 .. 65535) or RK (BIFF3 and BIFF4,
    // -2**29 .. 2**29 - 1) for an integral value.
    virtual void Write_Number(int32_t row, int32_t column, double value);
    virtual void Write_Integer(int32_t row, int32_t column, int32_t value);
    // An empty text writes no record but still takes the cell.
    virtual void Write_Label(int32_t row, int32_t column, std::string_view text);
    virtual void Write_Date(int32_t row, int32_t column, Calendar_Time time);
    virtual void Put_Number(double value);
    // Base 10 as Write_Integer; bases 2 to 16 otherwise as the label base#digits# ("16#FF#").
    virtual void Put_Integer(int32_t value, int base);
    virtual void Put_Label(std::string_view text);
    virtual void Put_Date(Calendar_Time time);
    // The put operation, then the cursor to column 1 of the next row.
    virtual void Put_Number_Line(double value);
    virtual void Put_Integer_Line(int32_t value);
    virtual void Put_Label_Line(std::string_view text);
    virtual void Put_Date_Line(Calendar_Time time);

    // ---- The cursor: never backwards (counts are natural numbers) ----
    virtual void New_Line(int32_t rows);  // to column 1 of the row Rows below
    virtual int32_t Cursor_Column() const;
    virtual int32_t Current_Column() const;
    virtual int32_t Cursor_Row() const;
    virtual int32_t Current_Row() const;
    virtual void Move_By(int32_t rows, int32_t columns);
    // Checks in this order: DECREASING_ROW_INDEX, DECREASING_COLUMN_INDEX (same row),
    // ROW_OUT_OF_RANGE (above 65536), COLUMN_OUT_OF_RANGE (above 256); below 1 is CONSTRAINT_ERROR.
    virtual void Move_To(int32_t row, int32_t column);
    virtual void Move_Right(int32_t columns);
    virtual void Move_Down(int32_t rows);  // the column stays
    // Count (at least 1) blank cells from the cursor rightwards.
    virtual void Write_Blanks(int32_t count);
    // A note at any row and column 1 .. 65536, at most 2047 characters; it neither checks nor
    // moves the cursor.
    virtual void Write_Note(int32_t row, int32_t column, std::string_view text);
    virtual void Put_Note(std::string_view text);
    virtual void Select_Format(int32_t format);
    virtual void Select_Default_Format();

    // ---- Frozen panes (above Row, left of Column; both 1 .. 65536), written at Close ----
    virtual void Freeze_At(int32_t row, int32_t column);
    virtual void Freeze_At_Cursor();
    virtual void Freeze_First_Row();
    virtual void Freeze_First_Column();

    // ---- The medium: the 1-based index of the next byte ----
    virtual void Set_Stream_Index(int64_t index) = 0;
    virtual int64_t Stream_Index() = 0;

    // ---- State, for callers and tests ----
    Biff_Version Version() const noexcept { return version_; }
    bool Is_Created() const noexcept { return created_; }
    bool Is_Finished() const noexcept { return finished_; }
    int32_t Current_Format() const noexcept { return current_format_; }
    int32_t Highest_Row_Used() const noexcept { return highest_row_; }
    int32_t Highest_Column_Used() const noexcept { return highest_column_; }

protected:
    // Fails with EXCEL_STREAM_NOT_CLOSED on a stream created and not finished; else every field
    // takes its initial value (no output) and the version becomes Version.
    void Reset_Stream(Biff_Version version);
    void Attach(Byte_Stream* output) noexcept { output_ = output; }
    // The records that open every workbook, ending with a first DIMENSIONS; sets the created flag.
    void Begin_Workbook();
    // The window records, panes, column flags and EOF; DIMENSIONS rewritten; sets the finished flag.
    void Finish_Workbook();

    // One record: identifier, length, data (at most 65535 bytes).
    void Write_Record(uint16_t identifier, std::string_view data);
    void Write_Bytes(std::string_view bytes);

private:
    struct Format_Entry {
        int32_t font = 0;
        int32_t number_format = 0;
    };

    void Write_Bof();
    void Write_Dimensions();
    void Write_Number_Format_Table();
    void Write_Format_Record(std::string_view format);
    void Write_Built_In_Style(int32_t format, int32_t style);

    // The checks of Move_To, without moving.
    void Check_Move(int32_t row, int32_t column) const;
    // Claims a cell: created, in the sheet, not backwards; raises the highest row and column.
    void Enter_Cell(int32_t row, int32_t column);
    // The cursor to the next column after a cell; after column 256, past the end of the row.
    void Leave_Cell(int32_t row, int32_t column);
    // The line advance after a put-line operation.
    void Next_Line();
    // The position of a cell and its format: the BIFF2 attribute bytes or the 16-bit format.
    std::string Cell_Start(int32_t row, int32_t column) const;
    std::string Cell_Attributes() const;
    void Write_Cell(uint16_t identifier, int32_t row, int32_t column, std::string_view value);
    void Write_Number_Record(int32_t row, int32_t column, double value);
    void Write_Integer_Record(int32_t row, int32_t column, int32_t value);
    void Write_RK_Record(int32_t row, int32_t column, int32_t value);
    // The index of a number format's record in a file of this version.
    int32_t Number_Format_Position(int32_t number_format) const;

    Byte_Stream* output_ = nullptr;  // none before creation
    Biff_Version version_ = Biff_Version::BIFF4;
    int64_t dimensions_position_ = 0;
    int32_t highest_column_ = 1;
    int32_t highest_row_ = 1;
    int32_t last_font_ = -1;
    int32_t last_format_ = -1;
    int32_t current_format_ = 0;
    Format_Entry format_table_[Max_Format + 1] = {};
    int32_t last_number_format_ = 31;
    int32_t default_font_ = 0;
    int32_t default_format_ = 0;
    int32_t comma_format_ = 0;
    int32_t currency_format_ = 0;
    int32_t percent_format_ = 0;
    bool created_ = false;
    bool finished_ = false;
    int32_t current_row_ = 1;
    int32_t current_column_ = 1;
    bool frozen_ = false;
    int32_t freeze_row_ = 1;
    int32_t freeze_column_ = 1;
    bool standard_width_[Max_Column] = {};
};

// A workbook written to a named file. The records go to a temporary file beside it, which Close
// renames over the named file: a workbook that is never closed, or fails, leaves an existing file
// as it was. A symbolic link is followed; a replaced file keeps its permissions.
class Excel_Out_File : public Excel_Out_Stream {
public:
    Excel_Out_File();
    ~Excel_Out_File() override;
    Excel_Out_File(const Excel_Out_File&) = delete;
    Excel_Out_File& operator=(const Excel_Out_File&) = delete;

    // NAME_ERROR when the file cannot be created there, USE_ERROR when an existing entry of that
    // name is no writable file; the stream is then reset, without output.
    void Create(const std::string& file_name, Biff_Version version);
    // USE_ERROR when the file cannot be written; the stream is finished all the same.
    void Close();
    bool File_Is_Open() const noexcept;

    void Set_Stream_Index(int64_t index) override;
    int64_t Stream_Index() override;

private:
    class File_Medium;
    std::unique_ptr<File_Medium> file_;
};

// A workbook written to memory.
class Excel_Out_String : public Excel_Out_Stream {
public:
    void Create(Biff_Version version);
    void Close();
    // The whole workbook; EXCEL_STREAM_NOT_CLOSED before Close.
    std::string Buffer_Contents() const;

    // CONSTRAINT_ERROR for an index beyond the 32-bit range.
    void Set_Stream_Index(int64_t index) override;
    int64_t Stream_Index() override;

private:
    Unbounded_Stream memory_;
};

}  // namespace Excel_Out
