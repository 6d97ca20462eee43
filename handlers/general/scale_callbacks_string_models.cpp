// The readers behind SHOW STRINGLENGTH and SET DESCRIPTION: the string-model file, the listing
// line of one degree, and the scale-file text with a new description line.
#include <algorithm>
#include <string>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_access.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "model/scale_file.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks {

Model_Reading Read_String_Model(const std::string& name, String_Model& model) {
    // There and not to be read (a folder of that name, its rights): the report says so.
    if (File_Access::Unreadable(name)) return Model_Reading::Not_Found;
    Parameter_Input::File_Type file;
    try {
        Parameter_Input::Open_File(file, name);
    } catch (const NAME_ERROR&) {
        // Missing, or there and not to be read: the report tells which.
        return Model_Reading::Not_Found;
    } catch (const USE_ERROR&) {
        return Model_Reading::Not_Found;
    }
    double values[5];
    try {
        for (double& value : values) value = Scale_Math::Ratio_Value(Text_View(Parameter_Input::Read_Line(file, "")));
    } catch (const Line_Reader::Line_Too_Long&) {
        // Its message names the file and the bound.
        Parameter_Input::Close_If_Open(file);
        throw;
    } catch (const Control_C::Control_C&) {
        Parameter_Input::Close_If_Open(file);
        throw;
    } catch (const DEVICE_ERROR&) {
        // A file that opens and cannot be read (a folder of that name): the report says which.
        Parameter_Input::Close_If_Open(file);
        return Model_Reading::Not_Found;
    } catch (const Orvel_Error&) {
        // A value that does not read, fewer than five values (an empty file among them), a file
        // that opens but cannot be read as text: the file's format.
        Parameter_Input::Close_If_Open(file);
        return Model_Reading::Bad_Format;
    }
    Parameter_Input::Close_If_Open(file);
    model = {values[0], values[1], values[2], values[3], values[4]};
    return Model_Reading::Read;
}

std::string String_Length_Line(int32_t d, const String_Model& model, double ratio, bool index) {
    std::string line(40, ' ');
    size_t last = 0;
    if (index) {
        Text label(std::string(20, ' '));
        const int end = Scale_Format::Put_Degree(d, label);
        line.replace(0, static_cast<size_t>(end), label.chars.substr(0, static_cast<size_t>(end)));
        last = static_cast<size_t>(end);
    }
    auto put = [&](size_t column, const std::string& text) {
        if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
        line.replace(column - 1, text.size(), text);
        last = std::max(last, column - 1 + text.size());
    };
    try {
        const Tuning_Math::String_Point p = Tuning_Math::Fret_Position(
            model.Length, model.Fret_Height, model.Nut_Height, model.Bridge_Height, model.Increment, ratio);
        put(6, Scale_Math::Float_Image(p.Distance, 4));
        put(24, Scale_Math::Float_Image(p.Sounding_Length, 4));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        put(7, "--------");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        put(7, "********");
    }
    return line.substr(0, last);
}

std::string With_Description(std::string_view content, std::string_view description) {
    size_t start = 0;
    while (start < content.size() && content[start] == '!') {
        const size_t end = content.find('\n', start);
        start = end == std::string_view::npos ? content.size() : end + 1;
    }
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    if (end > start && content[end - 1] == '\r') --end;
    Scale_Bounded::Scale_File_Attributes attributes;
    Copy(attributes.Description, Text_View(description), Variable_Length::Truncation::Right);
    std::string text(content.substr(0, start));
    text += Scale_Bounded::Psc::Attribute_Image(attributes, Scale_Bounded::Scale_File_Attributes::DESCRIPTION);
    text += content.substr(end);
    return text;
}

}  // namespace Scale_Callbacks
