// What the shared file chooser decides without the toolkit: the settings of each file kind (title,
// current filter, proposed name, editable description, start folder), its sixteen filters, the
// rational-scales filter with its cache, the folder that an accepted name is remembered under, the
// preview of a selected file (description, size with its unit, kind line), the command that Show
// submits for a file, and the help topic of each mode. The window (open2_dialog.cpp) applies them.
//
// Kinds are the three-letter texts "orv", "cmd", "seq", "mid", "clv", "kbm", "lst", "txt", "png",
// "xls", "zip" and "dir", compared case-sensitively; any other text ("all", "", "ORV") is the
// general chooser. The preview never raises: unreadable files leave what could be read.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Open2_Dialog_Pkg {

// The remembered folders, by the extension of an accepted name.
enum class Folder { None, Orv, Cmd, Mid, Kbm };
// The settings key of a folder ("Open_Dialog_Orv_Path"); empty for None.
std::string_view Folder_Key(Folder folder);
// The folder an accepted name is remembered under: "orv"; "mid", "midi", "seq"; "cmd"; "kbm"
// (any letter case); None for every other extension.
Folder Folder_Of_Name(std::string_view name);

// The chooser's action.
enum class Action { Open, Save, Select_Folder };

struct Kind_Settings {
    Action action = Action::Open;
    std::string title;            // translated
    int filter = 15;              // index into Filters (0-based): the current filter
    std::string proposed_name;    // put into the name field (".orv"); empty: none
    bool editable = false;        // the description entry takes text to save with the file
    std::string entry_tooltip;    // the entry's tooltip when editable (translated); empty: none
    Folder start_folder = Folder::None;  // None: the working directory
    bool show_button = true;      // absent for the folder kind
    // Mode flags of the handlers.
    bool is_cmd = false, is_dir = false, is_mid = false, is_zip = false;
    std::string kind_text;        // the kind as the caller gave it
};
// The settings of the kind in open or save mode; Current_Length is the note count of the current
// scale (the save title of scales shows it).
Kind_Settings Kind_Of(std::string_view kind, bool save, int32_t current_length);

struct Filter_Row {
    std::string_view name;                      // untranslated
    std::vector<std::string_view> patterns;     // "*" patterns of file names
    std::vector<std::string_view> mime_types;
    bool rational = false;                      // the custom test Rational_Scale_Filter
};
inline constexpr int Filter_Count = 16;
const std::array<Filter_Row, Filter_Count>& Filters();

// The test of the rational-scales filter: a ".orv" file (any case) that loads into a scale of the
// scale capacity and whose degrees are all ratios. A file that cannot be loaded is hidden. Each file
// is read once per chooser: the answer is kept by name, size and modification time.
class Rational_Scale_Filter {
public:
    bool Shows(const std::string& name);
    // How many files were read (tests).
    int Files_Read() const { return reads_; }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool shown = false;
    };
    std::map<std::string, Stamp> cache_;
    int reads_ = 0;
};

// The preview of a selected name.
struct Preview {
    bool folder = false;
    bool show_sensitive = false;         // outside directory mode: a file, not a folder
    std::optional<std::string> description;  // nothing: the entry is cleared (unless editable)
    std::string size_text;               // the size value label (count and unit)
    bool size_caption = false;           // "Size:" sensitive
    std::string kind_label;              // the line left of "Size:" (translated)
};
// Reads what the preview shows of the file (a folder: its name as description).
Preview Preview_Of(const std::string& name);
// The size value label of a count text and the file kind of a name's extension ("(linear)" for a
// mapping of size 0, " tones", " tracks", " lines", " pixels", " files", " channels").
std::string Size_Label(std::string_view count, std::string_view name);
// The classification of a scale file ("Myhill, Rational", "Equal", ...; empty for none);
// nothing when the file cannot be loaded.
std::optional<std::string> Scale_Kind_Label(const std::string& name);

// What Show does for a selected name (empty: nothing selected).
struct Show_Action {
    std::string line;       // the command submitted; empty with open_file
    bool open_file = false;  // Callback_Support::Open_File with the name instead
};
// The quoted name is Scale_Desktop::Quoted_If_Needed of it; Home_Mf2t the quoted full name of
// "mf2t.cmd" in the home directory's "cmd" folder.
Show_Action Show_Action_Of(const std::string& name);

// The help topics of the chooser's mode: the menu item's tooltip and the help window's topic.
struct Help_Topic {
    std::string tooltip;
    std::string topic;
};
Help_Topic Help_Topic_Of(const Kind_Settings& settings);

}  // namespace Open2_Dialog_Pkg
