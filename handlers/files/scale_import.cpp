/*
 * Turns a scale into text lines and writes them as a file that other programs can read. Both
 * savers take the degrees 1 to n in order, format them with Cents_Text and hand the finished lines
 * to Write_Lines, the one place where a file is written. The CSV form goes straight to the file,
 * while the cents list first settles its name with the caller's question. Nothing is written until
 * all lines are complete.
 */
#include "handlers/files/scale_import.hpp"

#include <sys/stat.h>

#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "model/scale_math.hpp"

namespace Scale_Import {

namespace {

// The point number tells the places that raise OPEN_ERROR apart in the exception's text.
[[noreturn]] void Open_Failed(int point) { throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_import", point)); }

// Any failure of stat counts as "does not exist". Since stat follows links, a link whose target is
// gone counts as absent too, and a directory counts as existing.
bool Exists(const std::string& name) {
    struct stat info {};
    return stat(Os_Command::Host_Path(name).c_str(), &info) == 0;
}

// The cents value of degree D with its "." as the user's decimal separator.
std::string Cents_Text(const Scale_Bounded::Scale& s, int32_t d) {
    // The degree 3/2 gives 701.95500, which becomes 701,95500 where the decimal separator is a
    // comma.
    std::string image = Scale_Math::Cents_Image(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, d)), 5, false);
    for (char& c : image)
        if (c == '.') c = Os_Command::Decimal_Separator();
    return image;
}

}  // namespace

void Write_Lines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    // Safe_File's errors are translated here, so callers see the Persist_Exceptions kinds:
    // OPEN_ERROR for a file that does not open, DISK_ERROR for a write that fails.
    try {
        // Every line in UTF-8, whatever form its description came in.
        Safe_File::Replace(name, Text_Characters::Lines_To_UTF8(text));
    } catch (const Safe_File::Open_Error&) {
        Open_Failed(45);
    } catch (const Safe_File::Write_Error& e) {
        // A full disk: the report names the system's reason (Failure_Reason).
        throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_import", 66) + ": " + e.Message());
    }
}

void Save_Csv(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description) {
    const std::string full = File_Name_Utilities::Add_Default_Extension(Text_View(name), "csv");
    std::string title(description);
    // The title is enclosed in double quotes, so a quote inside it would end the field early.
    for (char& c : title)
        if (c == '"') c = '\'';
    std::string values;
    const int32_t n = Scale_Bounded::Length(s);
    // The semicolon stays unambiguous when the decimal separator is a comma: the degrees 5/4, 3/2
    // and 2/1 then give 386,31371;701,95500;1200,00000. No separator follows the last value.
    for (int32_t d = 1; d <= n; ++d) {
        if (d > 1) values += ';';
        values += String_Utilities::Trim(' ', Text_View(Cents_Text(s, d))).Str();
    }
    Write_Lines(full, {"\"" + title + "\";", String_Utilities::Trim(' ', Text_View(Int_Utilities::Image(n))).Str() + ";",
                       values});
}

void Save_Cents(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description,
                const Array_Editable_Attributed_Bounded::Existing_File_Hook& ask) {
    using Action = Array_Editable_Attributed_Bounded::Existing_File_Choice::Action;
    std::string target(name);
    // Every name goes through the same checks, so another name given as the answer is also tested
    // for being empty, too long or already present. The loop ends with a free name, a Replace, a
    // Cancel or an exception.
    for (;;) {
        if (target.empty()) Open_Failed(93);
        if (!Text_Characters::Fits(target, 512)) throw Safe_File::Name_Too_Long(target);
        if (!Exists(target)) break;
        const auto choice = ask(target);
        if (choice.action == Action::Cancel) return;
        if (choice.action == Action::Replace) break;
        target = choice.other_name;
    }
    std::vector<std::string> lines{std::string(description)};
    const int32_t n = Scale_Bounded::Length(s);
    for (int32_t d = 1; d <= n; ++d) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, d);
        std::string line = Cents_Text(s, d);
        // Only an exact pitch has a ratio to add: 3/2 gets the fields 3 and 2 after its cents
        // value, while an inexact pitch leaves the line with the cents alone.
        if (p.Is_Rational())
            line += "\t" + Int_Utilities::Image(p.Exact().Numerator) + "\t" + Int_Utilities::Image(p.Exact().Denominator);
        lines.push_back(std::move(line));
    }
    Write_Lines(target, lines);
}

}  // namespace Scale_Import
