/*
 * Turns the lines of "editattr.par" into the columns of an attribute list. Read_Edit_Attributes
 * cuts each line into pieces, First_Tokens takes a keyword and a parameter from a piece, the
 * keyword gives the column's kind and Store_Parameter converts the parameter to the type that kind
 * needs. Two exceptions steer the reading: No_Notation drops the entry and goes on, Bad_Parameter
 * stops with the entry kept. Defaults for absent parameters are copied from the desktop at the
 * time of reading, so a later change there does not reach a column already read.
 */
#include "gui/edit_attributes.hpp"

#include <fstream>

#include "desktop/scale_desktop.hpp"
#include "foundation/line_reader.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Edit2_Dialog_Pkg {

// The setting is read at the first call; changing it later does not resize the list. A negative
// setting counts as 0, which leaves just entry 0.
Attribute_List& The_Attribute_List() {
    static Attribute_List list(std::max(0, Orvel_Ini::Get_Integer("Edit_Max_Attributes", 40)));
    return list;
}

}  // namespace Edit2_Dialog_Pkg

namespace Callback_Support {

namespace {

using Edit2_Dialog_Pkg::Attribute_Column;
using Scale_Attribute::Attribute;

constexpr std::size_t Line_Piece = 128;

// The first two tokens of a line (separators: blanks, ":", ",", line feeds, tabs).
std::pair<std::string, std::string> First_Tokens(const std::string& line) {
    constexpr std::string_view Separators = " :,\n\t";
    std::string tokens[2];
    std::size_t at = 0;
    for (std::string& token : tokens) {
        at = line.find_first_not_of(Separators, at);
        if (at == std::string::npos) break;
        const std::size_t end = line.find_first_of(Separators, at);
        token = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // A token that runs to the end of the line leaves "at" at npos; the next search then finds
        // nothing and the second token stays empty, which Store_Parameter takes as "not given".
        at = end;
    }
    return {tokens[0], tokens[1]};
}

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed since std::tolower is undefined for negative char values.
bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// A parameter that does not read as what its attribute needs.
struct Bad_Parameter {};

double Ratio(const std::string& token) {
    try {
        return Scale_Math::Ratio_Value(token);
    } catch (const Orvel_Error&) {
        throw Bad_Parameter();
    }
}

// Stores the parameter of the column from its token; raises Pitch_Notations::No_Notation for a
// system that does not exist and Bad_Parameter for a parameter that does not read.
void Store_Parameter(Attribute_Column& column, const std::string& token) {
    const bool given = !token.empty();
    switch (column.kind) {
        case Attribute::NOTATION: {
            // As in the cases below, a reset value of the right type is stored before anything can
            // throw, so a failed conversion cannot leave the parameter of an earlier reading in
            // the column.
            column.parameter = std::string();
            const int degrees = Scale_Desktop::Current_Length();
            if (Equal_Ignoring_Case(token, "En")) {
                column.notation = Pitch_Notations::Notation_Of_Text("E", degrees);
                // The fixed spelling is stored, not the token: Set_Up_Columns compares with "En"
                // and "SAn" exactly, while the file may write them in any case.
                column.parameter = std::string("En");
            } else if (Equal_Ignoring_Case(token, "SAn")) {
                column.notation = Pitch_Notations::Notation_Of_Text("SA", degrees);
                column.parameter = std::string("SAn");
            } else {
                column.notation = Pitch_Notations::Value_Of_Code(token);
                column.parameter = token;
            }
            return;
        }
        case Attribute::DIFF_ET:
        case Attribute::INTERVAL: {
            column.parameter = int32_t{0};
            if (!given) {
                // INT32_MIN marks an interval column without a step of its own; Interval_Step_Of
                // then uses the desktop's step.
                column.parameter = column.kind == Attribute::DIFF_ET ? Scale_Desktop::Diff_Degree : INT32_MIN;
                return;
            }
            const std::optional<int> value = Orvel_Ini::Integer_Value(token);
            if (!value) throw Bad_Parameter();
            column.parameter = int32_t{*value};
            return;
        }
        case Attribute::FM_CAR:
        case Attribute::FM_MOD:
            column.parameter = 0.0;
            column.parameter = given ? Ratio(token) : 0.0;
            return;
        case Attribute::ET_STEP:
            column.parameter = 0.0;
            // The step is the reciprocal of the number given: 12 is stored as 1/12, about 0.0833.
            column.parameter = given ? 1.0 / Ratio(token) : Scale_Desktop::Step_Unit;
            return;
        case Attribute::STEP_DIFF:
            column.parameter = 0.0;
            if (!given) {
                column.parameter = Scale_Desktop::Step_Unit;
                return;
            }
            try {
                column.parameter = Pitches::Log2_Of(Pitches::Value(token));
            } catch (const Orvel_Error&) {
                throw Bad_Parameter();
            }
            return;
        case Attribute::DUODECIMAL:
        case Attribute::OCTAVE:
            column.parameter = 0.0;
            column.parameter = given ? Ratio(token) : 1.0;
            return;
        case Attribute::LOG_FRACT:
            column.parameter = 0.0;
            column.parameter = given ? Ratio(token) : 2.0;
            return;
        case Attribute::FACTOR:
        case Attribute::RECIPROCAL:
            column.parameter = 0.0;
            column.parameter = given ? Ratio(token) : Scale_Callbacks::Multiplication_Factor;
            return;
        case Attribute::EXPRESSION:
            // The parameter is a single token, so an expression ends at its first blank, colon or
            // comma.
            column.parameter = given ? token : Scale_Attribute::Current();
            return;
        default:
            return;  // no parameter: the column keeps what it had
    }
}

}  // namespace

bool Read_Edit_Attributes(Edit2_Dialog_Pkg::Attribute_List& list) {
    // Set before the file is opened, so entry 0 holds the current attribute even when there is no
    // file.
    list.columns[0].kind = Scale_Desktop::Current_Attribute;
    list.count = 0;
    std::ifstream in{Scale_Home::Resolve_File("editattr.par"), std::ios::binary};
    if (!in) return false;
    bool rejected = false;
    const std::string file = Scale_Home::Resolve_File("editattr.par");
    std::string line;
    while (list.count < list.Capacity()) {
        try {
            if (!Line_Reader::Get_Line(in, line, file)) break;
        } catch (const Orvel_Error&) {
            return true;  // an overlong line or a failed read ends the reading like a bad entry
        }
        // A line of 300 characters gives pieces at 0, 128 and 256, each read as an entry of its
        // own. An empty line gives no piece, so piece[0] below exists.
        for (std::size_t at = 0; at < line.size() && list.count < list.Capacity(); at += Line_Piece) {
            const std::string piece = line.substr(at, Line_Piece);
            if (piece[0] == '!') continue;
            const auto [keyword, parameter] = First_Tokens(piece);
            if (keyword.empty()) continue;  // a line of blanks is as good as an empty one
            Attribute kind;
            try {
                kind = Scale_Attribute::Attrib_Util::Value_Abbreviated(keyword);
            } catch (const Orvel_Error&) {
                return true;  // an unknown, empty or ambiguous keyword ends the reading
            }
            // The count is raised first, which keeps entry 0 out of reach; the loop's test keeps
            // the index within Capacity(), the last element. The entry counts before its parameter
            // is read, hence the step back below.
            Attribute_Column& column = list.columns[static_cast<std::size_t>(++list.count)];
            column.kind = kind;
            try {
                Store_Parameter(column, parameter);
            } catch (const Pitch_Notations::No_Notation&) {
                --list.count;  // taken back; reading goes on
                rejected = true;
            } catch (const Bad_Parameter&) {
                return true;  // the entry stays with the reset value of its type
            }
        }
    }
    return rejected;
}

bool Read_Edit_Attributes() { return Read_Edit_Attributes(Edit2_Dialog_Pkg::The_Attribute_List()); }

}  // namespace Callback_Support
