// DIRECTORY/FINDSTRING: the lines of text files that hold a text.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/os_command.hpp"
#include "analysis/chords.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_access.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/input_file.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show/scale_callbacks_lookups.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/glob_pattern.hpp"
#include "model/modes.hpp"
#include "settings/orvel_tips.hpp"

namespace Scale_Dir {

namespace {

// The line of a file that did not open, with its cause: not there, there and not to be read by
// this user (the file's or a folder's rights), or the system's reason.
std::string Not_Read(const std::string& name, int error) {
    if (File_Access::Unreadable(name)) return "File cannot be read: " + File_Access::Shown(name);
    if (error == ENOENT || error == ENOTDIR) return "File not found: " + File_Access::Shown(name);
    return "Error reading " + File_Access::Shown(name) + ": " + std::strerror(error != 0 ? error : EIO);
}

// Tests one piece of a line and writes it when it matches; false when the walk is to stop.
bool Test_Piece(std::string_view simple_name, std::string_view piece,
                const Glob_Pattern::Pattern& search, int width, bool& found) {
    if (piece.empty() || piece.front() == '!') return true;
    Control_C::Check_Break_Sometimes();
    if (!search.Matches(piece)) return true;
    // The name and the piece in columns: the line cut at Width characters, each text shown in
    // its own form.
    Text_Characters::Column_Line columns(std::max(width, 0));
    const std::string head = std::string(simple_name) + ": ";
    int last = columns.Put(1, head);
    last = std::max(last, columns.Put(static_cast<int>(Text_Characters::Count(head)) + 1, piece));
    std::string line = width >= 0 ? columns.Text(last) : head + std::string(piece);
    found = true;
    return Scale_Callbacks::Put_Output_Line(line);
}

}  // namespace

bool Find_String(const std::string& name, const Glob_Pattern::Pattern& search, int width, bool& found) {
    const std::string simple(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
    if (simple == "." || simple == "..") return true;
    // Only plain files hold lines: a directory is passed over, and so are a pipe or a device,
    // whose opening could wait for ever. A name that is not there fails to open below.
    struct stat info {};
    if (::stat(Os_Command::Host_Path(name).c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return true;
    std::optional<Input_File::Blocks> file(std::in_place, name);
    if (!file->Is_Open()) return Scale_Callbacks::Put_Output_Line(Not_Read(name, errno));
    // The file is read a block at a time with the system's calls. A piece that lies whole in the
    // block is tested where it lies; one that crosses the block's end is gathered in Piece.
    char block[8192];
    std::string piece;
    for (;;) {
        const long count = file->Read(block, sizeof block);
        if (count < 0) {
            // Closed before the line that says so.
            const int error = errno;
            file.reset();
            return Scale_Callbacks::Put_Output_Line("Error reading " + File_Access::Shown(name) + ": " + std::strerror(error));
        }
        if (count == 0) break;
        std::string_view rest(block, static_cast<size_t>(count));
        while (!rest.empty()) {
            const size_t lf = rest.find('\n');
            std::string_view segment = rest.substr(0, lf);
            // A longer line goes on in pieces of its own, each tested by itself.
            while (piece.size() + segment.size() >= Find_Piece_Length) {
                // The piece ends between two characters (a UTF-8 one is not split).
                size_t take = Find_Piece_Length - piece.size();
                if (const size_t start = Text_Characters::Character_Start(segment, take); start > 0) take = start;
                std::string_view whole = segment.substr(0, take);
                if (!piece.empty()) whole = piece.append(whole);
                if (!Test_Piece(simple, whole, search, width, found)) return false;
                piece.clear();
                segment.remove_prefix(take);
            }
            if (lf == std::string_view::npos) {
                piece.append(segment);
                break;
            }
            // The line end LF or CR LF belongs to no piece.
            std::string_view line = piece.empty() ? segment : std::string_view(piece.append(segment));
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!Test_Piece(simple, line, search, width, found)) return false;
            piece.clear();
            rest.remove_prefix(lf + 1);
        }
    }
    std::string_view line = piece;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return Test_Piece(simple, line, search, width, found);
}

}  // namespace Scale_Dir

namespace Scale_Callbacks {

void Do_Dir_Findstring(std::string_view Text, std::string_view File, bool Report_None) {
    const std::string file = String_Utilities::Strip_Quotes(::Text_View(File)).Str();
    const std::string text = String_Utilities::Strip_Quotes(::Text_View(Text)).Str();
    // The catalogues read their files on first use; a search of the ".par" files has them read
    // before.
    if (File_Name_Utilities::Has_Extension(::Text_View(file), "par", false)) {
        Chords::Count();
        try {
            Modes::Count();
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            // A damaged mode catalogue is the mode commands' concern, not the search's.
        }
        try {
            Orvel_Tips::Count();
        } catch (const Orvel_Tips::FILE_ERROR&) {
            // A tips file cut short is the tips window's concern, not the search's.
        }
    }
    const std::optional<Glob_Pattern::Pattern> search = Glob_Pattern::Compile("*" + text + "*");
    if (!search) {
        Report_Error("Illegal pattern");
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    bool found = false;
    bool go_on = true;
    const int width = Scale_Win_Interface::Line_Width();
    try {
        Scale_Dir::For_Each_File(file, [&](const std::string& name) {
            go_on = Scale_Dir::Find_String(name, *search, width, found);
            return go_on;
        });
    } catch (const Scale_Dir::LIST_ERROR&) {
        Report_Error("List file not found: ", Scale_Dir::List_File_Name(::Text_View(file)));
        return;
    }
    if (!go_on || Command_Cancelled) return;
    if (!found && Report_None && file.find("rankntemp.par") == std::string::npos) Put_Output_Line("no files found");
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
