#include "model/scale_file.hpp"

#include <vector>

#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/integer_literal.hpp"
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
            const int32_t count = Integer_Literal::Value(line);
            if (count < 0) throw CONSTRAINT_ERROR();
            h.Length = count;
        }
    }
};

using Reader = AEAB::Attributed_File<Scale_File_Format>;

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

// The reader over one origin, in one pass: the header, its count checked against the capacity,
// then the pitch lines; lines beyond the count are read and counted (up to the capacity), not
// kept. S changes only when the whole scale was read.
int Load_From(const AEAB::Line_Origin& origin, Scale& s, Text& desc) {
    Scale_File_Attributes header;
    Pitch_Array list;
    Pitch* degrees = nullptr;  // degree 1 of List, whose Length elements follow it
    int32_t length = 0;
    const AEAB::Items_Read read = Reader::Read_File(
        origin, header, s.Max(),
        [&](const Scale_File_Attributes& h) {
            if (h.Length > s.Max()) throw OVERFLOW(Here(343));
            list = Pitch_Array(1, h.Length);
            length = list.Length();
            if (length > 0) degrees = &list(1);
        },
        [&](int32_t k, Text_View line) {
            const Pitch p = Pitches::Value(line);
            if (k < length) degrees[k] = p;
        });
    if (read.Last != header.Length) throw INVALID_FILE_DATA(Here(353));

    const int last = String_Utilities::Copy(header.Description.Str(), desc);
    Set_From_Array(list, s);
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
        // A pitch without an image (a real zero shows stars) could not be read back.
        if (image.find('*') != std::string::npos) throw INVALID_FILE_DATA(Here(375));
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
