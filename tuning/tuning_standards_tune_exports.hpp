// The writers of the tuning dump files that are no MIDI file, one per family of formats, and
// the routines they share: number images, texts of CR LF lines, XML-safe texts and files of
// little-endian items. Every writer builds its whole file in memory and hands it to
// Write_Text_File, which replaces the target through a temporary file and rename, so that a
// failure part-way leaves the old file as it was.
//
// The writers raise CONSTRAINT_ERROR for a computation that fails (a value beyond 32 bits, a key
// outside 0 .. 127); Write_Export_File turns it into Math_Exceptions::COMPUTE_ERROR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tuning/tuning_standards_tune_frame.hpp"

namespace Tuning_Standards::Tune::Exports {

// ---- Images -------------------------------------------------------------------------------------

// The decimal digits of N, one blank before them when N is not negative, "-" otherwise (" 60").
std::string Integer_Image(int64_t n);
// Integer_Image without its blank ("60").
std::string Trimmed_Integer(int64_t n);
// X in fixed notation with Decimals digits after the point, one blank before a value that is not
// negative (" 261.625565").
std::string Fixed_Image(double x, int decimals);
// Fixed_Image without its leading blank ("261.625565").
std::string Trimmed_Fixed(double x, int decimals);
// The text without leading and trailing blanks.
std::string Trim(std::string_view text);
// The sharp name of a key and its octave without blanks ("C4", "C#4", "C-1").
std::string Compact_Key_Name(int key);
// The sharp name of a key's pitch class without its trailing blank ("C", "C#").
std::string Note_Letter(int key);
// S rounded to an integer and held within 0 .. 127.
int Limited_Key(double s);

// ---- Texts of CR LF lines -----------------------------------------------------------------------

class Lines {
public:
    // Text without a line end.
    Lines& Put(std::string_view text) {
        text_ += text;
        return *this;
    }
    // Text followed by CR LF.
    Lines& Line(std::string_view text = {}) {
        text_ += text;
        text_ += "\r\n";
        return *this;
    }
    // Prefix and Descr as one line, nothing for an empty description.
    Lines& Remark(std::string_view prefix, std::string_view descr, std::string_view suffix = {}) {
        if (!descr.empty()) {
            text_ += prefix;
            text_ += descr;
            text_ += suffix;
            text_ += "\r\n";
        }
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Text laid out in a field of blanks: Put places Text from column Column (1-based), overwriting
// what stands there; Image gives the field up to its last character written, cut at Width.
class Field {
public:
    explicit Field(size_t width) : chars_(width, ' ') {}
    void Put(size_t column, std::string_view text);
    std::string Image() const { return chars_.substr(0, last_ < chars_.size() ? last_ : chars_.size()); }

private:
    std::string chars_;
    size_t last_ = 0;
};

// ---- XML texts ----------------------------------------------------------------------------------

// The text as UTF-8: kept when it is valid UTF-8, else each byte read as Latin-1; control
// characters other than the tab, which XML does not allow, become blanks.
std::string As_Utf8(std::string_view text);
// At most Count characters of a UTF-8 text, never cutting one in two.
std::string First_Characters(std::string_view utf8, int count);
// "&", ">" and "<" escaped as the element texts need them.
std::string Escape_Text(std::string_view utf8);
// Escape_Text and "\"" as "&quot;", for a text inside a double-quoted attribute.
std::string Escape_Attribute(std::string_view utf8);

// ---- Little-endian items ------------------------------------------------------------------------

class Items {
public:
    void Integer(int32_t v);
    void Single(float v);
    void Double(double v);
    // Four characters as they stand.
    void Characters(std::string_view four);
    const std::string& Bytes() const { return bytes_; }

private:
    void Put_32(uint32_t v);
    std::string bytes_;
};

// ---- The writers, one per family ----------------------------------------------------------------

// Model 112.
std::string Anamark_Tun(const Frame& f, const std::string& descr);
// Models 114, 129 and 130.
std::string Script_File(const Frame& f, const std::string& descr);
// Models 115, 117, 118, 119, 120, 121 and 135.
std::string Table_File(const Frame& f, const std::string& descr);
// Models 110, 111, 140 and 144.
std::string Note_List_File(const Frame& f, const std::string& descr);
// Models 133, 138 and 139.
std::string Xml_File(const Frame& f, const std::string& descr);
// Models 124 and 126.
std::string Binary_File(const Frame& f);

// The address in the FormatSpecs line of the TUN files; empty until one is chosen.
inline constexpr std::string_view Tun_Format_Specs_Address = "";
// The supplier identifier of the Hauptwerk files when the setting gives none.
inline constexpr std::string_view Default_Hauptwerk_Supplier_Id = "0";

}  // namespace Tuning_Standards::Tune::Exports
