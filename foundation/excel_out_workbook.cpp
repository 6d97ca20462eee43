// Excel_Out: the records that open and close every workbook, and the two media (a file, memory).
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "foundation/excel_out.hpp"
#include "foundation/excel_out_private.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/safe_file.hpp"

namespace Excel_Out {

using Detail::Byte;
using Detail::Require;

// ---- Start and finish ----

void Excel_Out_Stream::Write_Bof() {
    static constexpr uint16_t Identifiers[] = {0x0009, 0x0209, 0x0409};
    std::string data = Word_Bytes(2) + Word_Bytes(0x0010);  // a worksheet
    if (version_ != Biff_Version::BIFF2) data += std::string(2, '\0');
    Write_Record(Identifiers[static_cast<size_t>(version_)], data);
}

void Excel_Out_Stream::Write_Dimensions() {
    std::string data = Word_Bytes(0) + Word_Bytes(highest_row_) + Word_Bytes(0) + Word_Bytes(highest_column_);
    if (version_ == Biff_Version::BIFF2) {
        Write_Record(0x0000, data);
    } else {
        data += std::string(2, '\0');
        Write_Record(0x0200, data);
    }
}

void Excel_Out_Stream::Begin_Workbook() {
    Write_Bof();
    Write_Record(0x0042, Word_Bytes(0x8001));  // CODEPAGE: Windows-1252
    Write_Record(0x000D, Word_Bytes(1));       // CALCMODE: automatic
    Write_Record(0x000F, Word_Bytes(1));       // REFMODE: A1
    Write_Record(0x0022, Word_Bytes(0));       // DATEMODE: the 1900 system

    default_font_ = Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC);
    Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC);
    Define_Font("Calibri", 10, Plain_Style, Palette_Colour::AUTOMATIC);
    Define_Font("Calibri", 10, Plain_Style, Palette_Colour::AUTOMATIC);

    Write_Number_Format_Table();
    Write_Record(0x0019, Word_Bytes(0));  // WINDOWPROTECT

    const auto plain_format = [this](int32_t font, int32_t number_format) {
        return Define_Format(font, number_format, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, false,
                             Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                             Text_Direction::NORMAL);
    };
    default_format_ = plain_format(0, 0);
    if (version_ != Biff_Version::BIFF2) {
        static constexpr int32_t Fonts[] = {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int32_t font : Fonts) default_format_ = plain_format(font, 0);
    }
    Select_Default_Format();

    comma_format_ = plain_format(1, 2);
    currency_format_ = plain_format(1, 9);
    percent_format_ = plain_format(1, 13);
    Write_Built_In_Style(comma_format_, 3);
    Write_Built_In_Style(currency_format_, 4);
    Write_Built_In_Style(percent_format_, 5);

    dimensions_position_ = Stream_Index();
    Require(dimensions_position_ >= 1, 880);
    Write_Dimensions();
    created_ = true;
}

void Excel_Out_Stream::Finish_Workbook() {
    Write_Record(0x003D, Word_Bytes(120) + Word_Bytes(120) + Word_Bytes(21900) + Word_Bytes(13425) + Word_Bytes(0));
    if (version_ == Biff_Version::BIFF2) {
        // Formulas, grid, headings, frozen, zeros; first row and column; default grid colour.
        const std::string flags = std::string("\0\1\1", 3) + (frozen_ ? '\1' : '\0') + '\1';
        Write_Record(0x003E, flags + Word_Bytes(0) + Word_Bytes(0) + '\1' + std::string(4, '\0'));
    } else {
        Write_Record(0x023E, Word_Bytes(0x00B6 + (frozen_ ? 0x0008 : 0)) + Word_Bytes(0) + Word_Bytes(0) +
                                 std::string(4, '\0'));
        if (frozen_) {
            const int32_t column = freeze_column_ - 1;
            const int32_t row = freeze_row_ - 1;
            const int active = (freeze_column_ == 1 ? 2 : 0) + (freeze_row_ == 1 ? 1 : 0);
            Write_Record(0x0041, Word_Bytes(column) + Word_Bytes(row) + Word_Bytes(row) + Word_Bytes(column) +
                                     Byte(active));
        }
    }
    if (version_ == Biff_Version::BIFF4) {
        // One bit per column, set while the column has its standard width.
        std::string bits(32, '\0');
        for (int32_t k = 0; k < Max_Column; ++k)
            if (standard_width_[k]) bits[static_cast<size_t>(k / 8)] = static_cast<char>(bits[static_cast<size_t>(k / 8)] | (1 << (k % 8)));
        Write_Record(0x00AB, Word_Bytes(32) + bits);
    }
    Write_Record(0x000A, {});
    Set_Stream_Index(dimensions_position_);
    Write_Dimensions();
    finished_ = true;
}

// ---- Memory ----

void Excel_Out_String::Create(Biff_Version version) {
    Reset_Stream(version);
    memory_ = Unbounded_Stream();
    Attach(&memory_);
    Begin_Workbook();
}

void Excel_Out_String::Close() { Finish_Workbook(); }

std::string Excel_Out_String::Buffer_Contents() const {
    if (!Is_Finished()) throw EXCEL_STREAM_NOT_CLOSED();
    return memory_.Contents();
}

void Excel_Out_String::Set_Stream_Index(int64_t index) {
    Require(index >= INT32_MIN && index <= INT32_MAX, 950);
    memory_.Set_Stream_Index(index);
}

int64_t Excel_Out_String::Stream_Index() { return memory_.Stream_Index(); }

// ---- A named file ----

// The records go to a temporary file in the target's directory; Commit renames it over the
// target, and a medium destroyed uncommitted removes it.
class Excel_Out_File::File_Medium : public Byte_Stream {
public:
    // The temporary file comes from the one replacing writer's steps: a symbolic link is followed,
    // so that the file it names is replaced and the link stays, and permissions are kept.
    explicit File_Medium(const std::string& name) {
        if (const int error = Safe_File::Begin(name, replacement_)) {
            const bool name_fault = error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP;
            if (name_fault) throw NAME_ERROR(Raise_Point("excel_out", 1020));
            Failed(error, 1021);
        }
        file_ = ::fdopen(replacement_.fd, "w+b");
        if (file_ == nullptr) {
            const int error = errno;
            ::close(replacement_.fd);
            Safe_File::Abandon(replacement_);
            Failed(error, 1027);
        }
    }
    ~File_Medium() override { Discard(); }

    void Write(std::string_view bytes) override {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Failed(errno, 1034);
    }
    int64_t Index() {
        const off_t position = ::ftello(file_);
        if (position < 0) Failed(errno, 1038);
        return static_cast<int64_t>(position) + 1;
    }
    void Set_Index(int64_t index) {
        Require(index >= 1, 1042);
        if (::fseeko(file_, static_cast<off_t>(index - 1), SEEK_SET) != 0) Failed(errno, 1043);
    }
    // Flushes the temporary file, renames it over the target and closes it. A full disk is most
    // often met here, when the buffered records reach the file.
    void Commit() {
        int error = std::fflush(file_) == 0 ? 0 : (errno != 0 ? errno : EIO);
        if (error == 0) error = Safe_File::Flush(replacement_);
        if (error == 0) error = Safe_File::Rename(replacement_);
        if (std::fclose(file_) != 0 && error == 0) error = errno != 0 ? errno : EIO;
        file_ = nullptr;
        if (error != 0) {
            Discard();
            Failed(error, 1052);
        }
    }

private:
    void Discard() noexcept {
        Safe_File::Abandon(replacement_);
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }

    // USE_ERROR with the system's reason (Failure_Reason), for the report to name it.
    [[noreturn]] static void Failed(int error, int point) {
        throw USE_ERROR(Failure_Reason::Raise_Point_Because("excel_out", point, error != 0 ? error : EIO));
    }

    Safe_File::Replacement replacement_;
    std::FILE* file_ = nullptr;
};

Excel_Out_File::Excel_Out_File() = default;

Excel_Out_File::~Excel_Out_File() = default;

void Excel_Out_File::Create(const std::string& file_name, Biff_Version version) {
    Reset_Stream(version);
    file_.reset();
    file_ = std::make_unique<File_Medium>(file_name);
    Attach(file_.get());
    Begin_Workbook();
}

void Excel_Out_File::Close() {
    Finish_Workbook();
    Attach(nullptr);
    const std::unique_ptr<File_Medium> file = std::move(file_);
    file->Commit();
}

bool Excel_Out_File::File_Is_Open() const noexcept { return file_ != nullptr; }

void Excel_Out_File::Set_Stream_Index(int64_t index) {
    if (file_ == nullptr) Detail::Range_Error(1090);
    file_->Set_Index(index);
}

int64_t Excel_Out_File::Stream_Index() {
    if (file_ == nullptr) Detail::Range_Error(1095);
    return file_->Index();
}

}  // namespace Excel_Out
