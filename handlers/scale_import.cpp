/*
 * Exports a scale as semicolon-separated text or as a list of cents values. Both exports build
 * their lines in memory and pass them to Write_Lines, which fills a temporary file and renames it
 * over the target, so a failed write leaves an existing file as it was. Failures detected here
 * leave as OPEN_ERROR, the point number telling the places apart.
 */
#include "handlers/scale_import.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_math.hpp"

namespace Scale_Import {

namespace {

[[noreturn]] void Open_Failed(int point) { throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_import", point)); }

bool Exists(const std::string& name) {
    struct stat info {};
    return stat(name.c_str(), &info) == 0;
}

// The cents value of degree D with its "." as the user's decimal separator.
std::string Cents_Text(const Scale_Bounded::Scale& s, int32_t d) {
    std::string image = Scale_Math::Cents_Image(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, d)), 5, false);
    for (char& c : image)
        if (c == '.') c = Os_Command::Decimal_Separator();
    return image;
}

}  // namespace

void Write_Lines(const std::string& name, const std::vector<std::string>& lines) {
    if (name.empty()) Open_Failed(40);
    const std::string directory(File_Name_Utilities::Directory_Part(Text_View(name)).Chars());
    // The temporary file goes in the target's own directory because rename cannot move a file
    // between file systems.
    std::string temporary = (directory.empty() ? std::string("./") : directory) + ".orvel-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) Open_Failed(45);
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        std::remove(temporary.c_str());
        Open_Failed(50);
    }
    bool ok = true;
    for (const std::string& line : lines)
        ok = ok && std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF;
    // The call stands before "&& ok" so that flush and close run even after a failed write; a full
    // disk may show up only here.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    // A new file gets the permissions that the user's umask leaves; a replaced one keeps its own.
    struct stat old {};
    // mkstemp creates the file readable and writable by its owner alone, so the mode must be set
    // before the rename.
    if (stat(name.c_str(), &old) == 0) {
        chmod(temporary.c_str(), old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // mode 0644.
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temporary.c_str(), 0666 & ~mask);
    }
    if (!ok || std::rename(temporary.c_str(), name.c_str()) != 0) {
        std::remove(temporary.c_str());
        Open_Failed(66);
    }
}

void Save_Csv(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description) {
    const std::string full = File_Name_Utilities::Add_Default_Extension(Text_View(name), "csv");
    std::string title(description);
    for (char& c : title)
        if (c == '"') c = '\'';
    std::string values;
    const int32_t n = Scale_Bounded::Length(s);
    for (int32_t d = 1; d <= n; ++d) {
        // A semicolon parts the values, so a comma as decimal separator does not split one.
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
    // A name from the hook goes through the same length and existence tests as the first one;
    // Cancel returns with nothing written.
    for (;;) {
        if (target.empty() || target.size() > 512) Open_Failed(93);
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
        // Exact ratios add numerator and denominator after tabs; other pitches have the cents
        // value alone.
        if (p.Is_Rational())
            line += "\t" + Int_Utilities::Image(p.Exact().Numerator) + "\t" + Int_Utilities::Image(p.Exact().Denominator);
        lines.push_back(std::move(line));
    }
    Write_Lines(target, lines);
}

}  // namespace Scale_Import
