// Files of header attributes followed by item lines, the form of scale files (".orv") and
// keyboard mappings (".kbm"). A line whose first character is "!" is a comment wherever it
// stands (a line that begins with a blank is a data line). The first data lines are the header,
// one attribute each, empty lines included; after them every data line that is not empty (nor
// white space alone) is one item. Lines end with LF or CR LF and are read in pieces of at most
// 256 characters, each piece counting as a line of its own (a piece that continues a long line is
// never a comment). A line beyond Line_Reader::Max_Line_Length ends every pass with
// Line_Reader::Line_Too_Long, which names the file.
//
// A format is a struct that names its Header record, the number of header lines, the parser of a
// header line (Set_Attribute) and the Instance text that its error messages name. Errors of a
// pass carry "array_editable_attributed_bounded:N instantiated at <Instance>".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/input_file.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/text.hpp"
#include "foundation/text_characters.hpp"

namespace Array_Editable_Attributed_Bounded {

constexpr int Line_Capacity = Parameter_Input::Line_Capacity;
constexpr char Comment_Character = '!';

// Where a reader takes its lines from: the file of that name, or a text held in memory (an
// entry read from an archive), which reads as a file of that content would. The origin refers to
// the name and the text without copying them: they must outlive the readers that use it (a name
// passed straight to a reader does).
class Line_Origin {
public:
    Line_Origin(const std::string& file_name) : name_(&file_name) {}
    static Line_Origin In_Memory(std::string_view content) {
        Line_Origin origin{No_Name()};
        origin.content_ = content;
        return origin;
    }
    const std::string& Name() const { return *name_; }
    const std::optional<std::string_view>& Content() const { return content_; }

private:
    static const std::string& No_Name() {
        static const std::string none;
        return none;
    }
    const std::string* name_;
    std::optional<std::string_view> content_;
};

// The data lines of a text file or of a text in memory. DEVICE_ERROR when reading fails,
// Line_Too_Long for a line beyond the bound. A line given is a view that stays valid until the
// next call: a line that lies whole in the file's buffer is never copied.
class Line_Source {
public:
    // Opens the named file, or reads the text of an origin in memory; Is_Open tells whether that
    // worked.
    explicit Line_Source(const Line_Origin& origin);
    bool Is_Open() const { return file_.Is_Open(); }
    // The next piece of at most 256 characters that is not a comment line; nothing at the end.
    std::optional<std::string_view> Next_Data_Line() {
        for (;;) {
            bool comment = false;
            const std::optional<std::string_view> piece = Take_Piece(comment);
            if (!piece || !comment) return piece;
        }
    }
    // The next data line that holds more than white space; nothing at the end.
    std::optional<std::string_view> Next_Item_Line() {
        for (;;) {
            const std::optional<std::string_view> line = Next_Data_Line();
            if (!line || Holds_Item(*line)) return line;
        }
    }
    // One step of Next_Item_Line: the next piece whatever it is (nothing at the end), Item telling
    // whether it is an item line (a data line that holds more than white space).
    std::optional<std::string_view> Next_Piece(bool& item) {
        bool comment = false;
        const std::optional<std::string_view> piece = Take_Piece(comment);
        item = piece && !comment && Holds_Item(*piece);
        return piece;
    }

    // The bytes held from the start of the next line on, for a reader that takes a common line
    // where it lies (Take_Held_Lines); empty inside a line cut into pieces or when no bytes are held.
    std::string_view Held_Line() const { return offset_ >= line_.size() ? file_.Held() : std::string_view(); }
    // Takes the first Length bytes of Held_Line: Lines whole lines with their LFs, each of at most
    // Line_Capacity characters, no comment and holding more than white space (Lines item lines).
    void Take_Held_Lines(size_t length, size_t lines) {
        file_.Take_Lines(length, lines);
        line_number_ += static_cast<int32_t>(lines);
    }
    // The number of the line (of the file, counted from 1) that the last piece given belongs to.
    int32_t Line_Number() const { return line_number_; }

private:
    // A line of nothing but blanks, tabs, vertical tabs, form feeds and carriage returns holds no
    // item (one test per character instead of a search of the set).
    static bool Holds_Item(std::string_view line) {
        for (const char c : line)
            if (c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r') return true;
        return false;
    }
    // The next piece, whatever it is (nothing at the end); Comment tells whether it is a comment
    // line. A line of Line_Capacity characters or fewer is one piece; a longer one is cut into
    // pieces of that many, and only its first piece may be a comment.
    std::optional<std::string_view> Take_Piece(bool& comment) {
        const bool line_start = offset_ >= line_.size();
        if (line_start) {
            if (!file_.Next_Line(line_)) return std::nullopt;
            ++line_number_;
            offset_ = 0;
            // Characters are counted in the line's form, decided once for a long line.
            line_utf8_ = line_.size() > static_cast<size_t>(Line_Capacity) && Text_Characters::Is_UTF8(line_);
        }
        const std::string_view rest = line_.substr(offset_);
        const std::string_view piece =
            rest.substr(0, Text_Characters::Prefix_Bytes(rest, static_cast<size_t>(Line_Capacity), line_utf8_));
        offset_ += piece.size();
        comment = line_start && !piece.empty() && piece.front() == Comment_Character;
        return piece;
    }

    Input_File::Stream file_;
    std::string_view line_;  // the line being cut into pieces
    size_t offset_ = 0;      // where its next piece begins
    bool line_utf8_ = false;  // a long line in UTF-8: its pieces end between its characters
    int32_t line_number_ = 0;
};

// The message of a raising point of the template inside a format instance.
std::string Point(int number, const std::string& instance);

// The number of the file's line (from 1) whose item the last pass of a reader on this thread
// refused (Store failed on it); 0 when its last pass refused no item line. A reader that reports
// a file's format error names the line with it.
int32_t Refused_Line();
namespace Detail {
int32_t& Refused_Line_Of_Thread();
}  // namespace Detail

// Name completed with the default extension Ext: unchanged when Ext or Name is empty; Name & "."
// & Ext when Name has no "." after its last "/"; Name & Ext when it ends in "."; unchanged when it
// has an extension (a "." after its last "/"). Case plays no part.
std::string Completed_Name(Text_View name, Text_View ext);

// Completed_Name, refusing an empty Name with a non-empty Ext by Wrong_Name (point 218).
template <class Wrong_Name>
std::string Full_File_Name(Text_View name, Text_View ext, const std::string& instance) {
    if (name.Is_Empty() && !ext.Is_Empty()) throw Wrong_Name(Point(218, instance));
    return Completed_Name(name, ext);
}

// How a pass of a reader ended.
struct Items_Read {
    int32_t Last;      // the number of items read
    bool End_Of_File;  // the file ended (rather than a further item after the capacity was filled)
};

// The readers of one format.
template <class Format>
struct Attributed_File {
    using Header = typename Format::Header;

    // The header pass: opens the origin, parses the header lines into H, closes the file.
    // OPEN_ERROR (point 119) when the file cannot be opened; INVALID_FILE_DATA (point 129) when it
    // ends before the header is complete or a header line does not parse; DEVICE_ERROR passes.
    static void Read_Header(const Line_Origin& origin, Header& h) {
        Line_Source source(origin);
        if (!source.Is_Open()) throw Persist_Exceptions::OPEN_ERROR(Point(119, Format::Instance));
        Take_Header(source, h, 129);
    }

    // The second pass: opens the origin, takes the header again, then hands items 0, 1, 2 ... to Store
    // (as the item's index and its line) up to Capacity items; a further item line after those
    // ends the pass unread. OPEN_ERROR (point 85) when the file cannot be opened; every failure
    // of the header or of Store is INVALID_FILE_DATA (point 95); DEVICE_ERROR passes.
    template <class Store>
    static Items_Read Read_Items(const Line_Origin& origin, Header& h, int32_t capacity, Store&& store) {
        Detail::Refused_Line_Of_Thread() = 0;
        Line_Source source(origin);
        if (!source.Is_Open()) throw Persist_Exceptions::OPEN_ERROR(Point(85, Format::Instance));
        Take_Header(source, h, 95);
        return Take_Items(source, capacity, store);
    }

    // Both passes over one opening of the origin: the header as Read_Header reads it (its errors
    // included), then Accept (H), which may refuse the header with an error of its own that
    // passes unchanged, then the items as Read_Items reads them (INVALID_FILE_DATA point 95).
    template <class Accept, class Store>
    static Items_Read Read_File(const Line_Origin& origin, Header& h, int32_t capacity, Accept&& accept,
                                Store&& store) {
        Detail::Refused_Line_Of_Thread() = 0;
        Line_Source source(origin);
        if (!source.Is_Open()) throw Persist_Exceptions::OPEN_ERROR(Point(119, Format::Instance));
        Take_Header(source, h, 129);
        accept(h);
        return Take_Items(source, capacity, store);
    }

    // Read_File with a quick way for the common item lines. Quick.Scan (Held, Index, Room, Lines)
    // is offered the bytes held at the start of each line, when there are any, while fewer than
    // Capacity items are read; it recognises there up to Room item lines one after another (whole
    // lines, each a line that Take_Held_Lines may take), stores them as items Index, Index + 1 ...
    // as Store would store their texts, and returns the bytes they take, their number in Lines; 0
    // leaves the line to the general way. Storing a recognised line cannot fail.
    template <class Accept, class Quick, class Store>
    static Items_Read Read_File_Quick(const Line_Origin& origin, Header& h, int32_t capacity, Accept&& accept,
                                      Quick& quick, Store&& store) {
        Detail::Refused_Line_Of_Thread() = 0;
        Line_Source source(origin);
        if (!source.Is_Open()) throw Persist_Exceptions::OPEN_ERROR(Point(119, Format::Instance));
        Take_Header(source, h, 129);
        accept(h);
        int32_t count = 0;
        for (;;) {
            const std::string_view held = source.Held_Line();
            if (count < capacity && !held.empty()) {
                size_t lines = 0;
                if (const size_t length = quick.Scan(held, count, capacity - count, lines)) {
                    source.Take_Held_Lines(length, lines);
                    count += static_cast<int32_t>(lines);
                    continue;
                }
            }
            // Anything else is taken line by line, so that the line after a comment or an empty
            // line is offered to Quick again.
            bool item = false;
            const std::optional<std::string_view> line = source.Next_Piece(item);
            if (!line) return {count, true};
            if (!item) continue;
            if (count == capacity) return {count, false};
            Store_Item(source, store, count, *line);
            ++count;
        }
    }

private:
    template <class Store>
    static Items_Read Take_Items(Line_Source& source, int32_t capacity, Store& store) {
        int32_t count = 0;
        while (const std::optional<std::string_view> line = source.Next_Item_Line()) {
            if (count == capacity) return {count, false};
            Store_Item(source, store, count, *line);
            ++count;
        }
        return {count, true};
    }

    // Store of one item line; a refusal names the line (Refused_Line).
    template <class Store>
    static void Store_Item(const Line_Source& source, Store& store, int32_t index, std::string_view line) {
        try {
            Guarded(95, [&] { store(index, Text_View(line)); });
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            Detail::Refused_Line_Of_Thread() = source.Line_Number();
            throw;
        }
    }

    // Runs Step; any named error but a device error becomes INVALID_FILE_DATA of point Number.
    template <class Step>
    static void Guarded(int number, Step step) {
        try {
            step();
        } catch (const DEVICE_ERROR&) {
            throw;
        } catch (const Orvel_Error&) {
            throw Persist_Exceptions::INVALID_FILE_DATA(Point(number, Format::Instance));
        }
    }

    static void Take_Header(Line_Source& source, Header& h, int number) {
        for (int kind = 0; kind < Format::Header_Lines; ++kind) {
            const std::optional<std::string_view> line = source.Next_Data_Line();
            if (!line) throw Persist_Exceptions::INVALID_FILE_DATA(Point(number, Format::Instance));
            Guarded(number, [&] { Format::Set_Attribute(h, Text_View(*line), kind); });
        }
    }
};

// What the writer does with a file that already exists.
struct Existing_File_Choice {
    enum class Action { Replace, Other_Name, Cancel };
    Action action = Action::Replace;
    std::string other_name;  // for Other_Name: the name to try instead (completed like the first)
};
// Asked with the completed name of a file that exists.
using Existing_File_Hook = std::function<Existing_File_Choice(const std::string& name)>;

// The writer: line 1 is the comment character, a blank and the file's simple name (its full
// name when Path_In_File is set); then the Body lines. An existing file is first offered to Ask;
// the file is then written by Safe_File::Replace (whole to a temporary file beside it, flushed,
// renamed over it: a failed write leaves an old file as it was; links and permissions are kept).
// Writer_Instance names the instance in the messages: OPEN_ERROR (point 182) when the file cannot
// be opened, created or replaced (a write-protected file included), DISK_ERROR (point 184) when
// writing fails; Safe_File::Name_Too_Long for a name of more than 256 characters (it would name
// another file if it were cut) or one too long for the system. Another name from Ask is completed
// with the extension of Completed_Name.
void Write_File(const std::string& completed_name, const std::vector<std::string>& body, bool path_in_file,
                const Existing_File_Hook& ask, const std::string& writer_instance);

}  // namespace Array_Editable_Attributed_Bounded
