#include "model/scale_file.hpp"

#include <algorithm>
#include <vector>

#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "model/integer_literal.hpp"
#include "model/pitch_lines.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Bounded {

namespace AEAB = Array_Editable_Attributed_Bounded;
using Persist_Exceptions::INVALID_FILE_DATA;
using Persist_Exceptions::OPEN_ERROR;

namespace {

constexpr const char* Extension = "orv";

std::string Here(int number) { return Raise_Point("scale_bounded", number); }

// A description that begins with the comment character would read as a comment line; it is
// written behind a blank, and so loads back with that blank in front.
bool Needs_Blank(const std::string& text) { return !text.empty() && text.front() == AEAB::Comment_Character; }

// The scale-file format for the readers.
struct Scale_File_Format {
    using Header = Scale_File_Attributes;
    static constexpr int Header_Lines = 2;
    static inline const std::string Instance = "scale_bounded:321";

    static void Set_Attribute(Header& h, Text_View line, int kind) {
        if (kind == Scale_File_Attributes::DESCRIPTION) {
            Variable_Length::Copy(h.Description, line, Variable_Length::Truncation::Right);
        } else {
            Set_Attribute(h.Length, line);
        }
    }
    // The count line.
    static void Set_Attribute(int32_t& length, Text_View line) {
        const int32_t count = Integer_Literal::Value(line);
        if (count < 0) throw CONSTRAINT_ERROR();
        length = count;
    }
};

using Reader = AEAB::Attributed_File<Scale_File_Format>;

// The header as Load takes it: the description held in place of a string of its own (no
// allocation per file), cut to the same 200 characters as Scale_File_Attributes's (whole
// characters: up to four bytes each).
struct Loaded_Header {
    static constexpr size_t Description_Capacity = 200;
    char Description[Text_Characters::Room(Description_Capacity)];
    size_t Description_Length = 0;
    int32_t Length = 0;
};

// The scale-file format with Load's header.
struct Scale_File_Load_Format {
    using Header = Loaded_Header;
    static constexpr int Header_Lines = Scale_File_Format::Header_Lines;
    static inline const std::string& Instance = Scale_File_Format::Instance;

    static void Set_Attribute(Header& h, Text_View line, int kind) {
        if (kind == Scale_File_Attributes::DESCRIPTION) {
            const std::string_view text = Text_Characters::First(line.Chars(), Loaded_Header::Description_Capacity);
            std::copy(text.begin(), text.end(), h.Description);
            h.Description_Length = text.size();
        } else {
            Scale_File_Format::Set_Attribute(h.Length, line);
        }
    }
};

using Load_Reader = AEAB::Attributed_File<Scale_File_Load_Format>;

// The number of decimals of real pitches, fixed when the program starts.
int Orv_Decimals() {
    static const int decimals = Scale_Parameters::Orv_Decimals();
    return decimals;
}

}  // namespace

namespace Psc {

std::string Full_File_Name(Text_View name, Text_View ext) {
    return AEAB::Full_File_Name<WRONG_NAME>(name, ext, Scale_File_Format::Instance);
}

std::string Attribute_Image(const Scale_File_Attributes& attributes, Scale_File_Attributes::Kind kind) {
    if (kind == Scale_File_Attributes::LENGTH) return Int_Utilities::Image(attributes.Length);
    const std::string& text = attributes.Description.Str();
    return Needs_Blank(text) ? " " + text : text;
}

std::string Item_Image(const Pitch& p) { return Pitches::Image(p, false, Orv_Decimals()); }

}  // namespace Psc

namespace {

// The degrees of the file being read, before they go to the scale: kept from one file to the
// next, since a listing reads thousands of files. Only positions that the current file wrote are
// read. A list of more than Kept_Pitches is given back when a smaller file comes.
constexpr size_t Kept_Pitches = 4096;

Pitch* Degrees_Buffer(size_t n) {
    thread_local std::vector<Pitch> buffer;
    if (buffer.capacity() > Kept_Pitches && n <= Kept_Pitches) std::vector<Pitch>().swap(buffer);
    if (buffer.size() < n) buffer.resize(n);
    return buffer.data();
}

// The common pitch lines, read where they lie in the file's buffer: those up to the count
// straight into the list of degrees, a further one (counted, not kept) alone.
struct Plain_Pitch_Lines {
    Pitch* degrees = nullptr;  // degree 1 of the list, whose Length elements follow it
    int32_t length = 0;

    size_t Scan(std::string_view held, int32_t index, int32_t room, size_t& lines) {
        if (index < length) {
            const int32_t kept = std::min(room, length - index);
            return Pitches::Plain_Lines_Values(held, AEAB::Line_Capacity, degrees + index, static_cast<size_t>(kept), lines);
        }
        Pitch further;
        const size_t taken = Pitches::Plain_Line_Value(held, AEAB::Line_Capacity, further);
        lines = taken != 0 ? 1 : 0;
        return taken;
    }
};

// The reader over one origin, in one pass: the header, its count checked against the capacity,
// then the pitch lines; lines beyond the count are read and counted (up to the capacity), not
// kept. S changes only when the whole scale was read.
int Load_From(const AEAB::Line_Origin& origin, Scale& s, Text& desc) {
    Loaded_Header header;
    Plain_Pitch_Lines quick;
    const AEAB::Items_Read read = Load_Reader::Read_File_Quick(
        origin, header, s.Max(),
        [&](const Loaded_Header& h) {
            if (h.Length > s.Max()) throw OVERFLOW(Here(343));
            quick.length = h.Length;
            quick.degrees = Degrees_Buffer(static_cast<size_t>(h.Length));
        },
        quick,
        [&](int32_t k, Text_View line) {
            const Pitch p = Pitches::Value(line);
            // The ratio 0 has no size: no scale can hold it.
            if (!(p.Ratio() > 0.0)) throw Math_Exceptions::ARGUMENT_ERROR(Here(151));
            if (k < quick.length) quick.degrees[k] = p;
        });
    if (read.Last != header.Length) throw INVALID_FILE_DATA(Here(353));

    const int last = String_Utilities::Copy(Text_View(std::string_view(header.Description, header.Description_Length)), desc);
    Set_From_Pitches(quick.degrees, header.Length, s);
    return last;
}

}  // namespace

int Load(Text_View name, Scale& s, Text& desc) {
    if (name.Is_Empty()) throw OPEN_ERROR(Here(359));
    return Load_Exact(Psc::Full_File_Name(name, Extension), s, desc);
}

int Load_Exact(const std::string& full, Scale& s, Text& desc) {
    try {
        return Load_From(full, s, desc);
    } catch (const DEVICE_ERROR&) {
        throw OPEN_ERROR(Here(359));
    }
}

int Load_Text(std::string_view content, Scale& s, Text& desc) {
    return Load_From(AEAB::Line_Origin::In_Memory(content), s, desc);
}

void Save(const Scale& s, Text_View name, Text_View description) {
    Save_Asking(
        s, name, description,
        [](const std::string&) { return AEAB::Existing_File_Choice{}; }, Here(394));
}

void Save_Asking(const Scale& s, Text_View name, Text_View description, const AEAB::Existing_File_Hook& ask,
                 const std::string& instance) {
    Scale_File_Attributes header;
    Variable_Length::Copy(header.Description, description, Variable_Length::Truncation::Right);
    header.Length = s.Count();
    const bool path_in_file = Scale_Parameters::Path_In_Scale_File();
    if (name.Is_Empty()) throw OPEN_ERROR(Here(380) + " instantiated at " + instance);
    const std::string full = Psc::Full_File_Name(name, Extension);

    std::vector<std::string> body{std::string(1, AEAB::Comment_Character),
                                  Psc::Attribute_Image(header, Scale_File_Attributes::DESCRIPTION),
                                  Psc::Attribute_Image(header, Scale_File_Attributes::LENGTH),
                                  std::string(1, AEAB::Comment_Character)};
    const Pitch_Array degrees = To_Array(s);
    for (int32_t d = 1; d <= degrees.Last(); ++d) {
        std::string image = Psc::Item_Image(degrees(d));
        // A pitch without an image (a real zero shows stars) could not be read back, nor could the
        // exact zero, which the reader refuses.
        if (image.find('*') != std::string::npos || !(degrees(d).Ratio() > 0.0)) throw INVALID_FILE_DATA(Here(375));
        body.push_back(std::move(image));
    }
    AEAB::Write_File(full, body, path_in_file, ask, Here(368) + " instantiated at " + instance);
}

Info Read_Info(Text_View name, Text& desc) {
    try {
        Scale_File_Attributes header;
        Reader::Read_Header(name.Str(), header);
        return {header.Length, String_Utilities::Copy(header.Description.Str(), desc)};
    } catch (const DEVICE_ERROR&) {
        throw OPEN_ERROR(Here(414));
    }
}

}  // namespace Scale_Bounded
