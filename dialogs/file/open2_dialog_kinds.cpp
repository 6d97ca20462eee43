/*
 * Turns a file kind or a file name into plain values that a chooser window can apply, without
 * touching a widget. Kind_Of maps a kind to its settings and finds the current filter by name in
 * the table of Filters; Help_Topic_Of later reads those settings. For a selected file the
 * extension decides: Preview_Of chooses a reader by it, Size_Label a unit, Show_Action_Of a
 * command and Folder_Of_Name a remembered folder. Scale files are also loaded in full, to classify
 * them for the preview and to test them for the rational filter. Changing state is kept only in
 * the cache and counter of Rational_Scale_Filter.
 */
#include "dialogs/file/open2_dialog_kinds.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_file.hpp"
#include "settings/scale_home.hpp"
#include "tuning/midi_file_io.hpp"

namespace Open2_Dialog_Pkg {

namespace {

using Orvel_Intl::Translate;
using Scale_Dir::Extension;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is defined only for EOF and the values of unsigned char, so a char that may be
    // negative has to be cast first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The extension of a name's simple name, in lower case.
std::string Extension_Of(const std::string& name) { return Lower(File_Name_Utilities::Extension(name).Chars()); }

// Passes the extension on in the case it was written in, unlike Extension_Of; matching it to a
// kind is left to Extension_Kind.
Extension Kind_Of_Name(const std::string& name) {
    return Scale_Dir::Extension_Kind(File_Name_Utilities::Extension(name).Chars());
}

// Goes by the reader named in the kind's description, so no list of audio kinds is needed here.
// Size_Label and Preview_Of both ask this before their switch.
bool Is_Audio(Extension kind) { return Scale_Dir::Description_Of(kind).reader == Scale_Dir::Description_Reader::Audio; }

// Finds a row by its untranslated name, which must match to the letter: "Scales (*.orv)" gives 0.
// A name that no row has gives 15, the row "All files", so renaming a row without changing Kind_Of
// leaves that kind unfiltered and raises no error.
int Filter_Index(std::string_view name) {
    const auto& filters = Filters();
    for (int i = 0; i < Filter_Count; ++i)
        if (filters[static_cast<std::size_t>(i)].name == name) return i;
    return Filter_Count - 1;
}

// The classification of a loaded scale by the table of rational, equal, Myhill and superparticular.
std::string Classification(const Scale_Bounded::Scale& scale) {
    const bool rational = Scale_Bounded::Is_Rational(scale);
    // Both branches test Equal before Myhill, so a scale with both flags set is labelled as equal.
    const Scale_Intervals::Myhill_Result myhill = Scale_Intervals::Has_Myhill_Property(scale);
    if (rational) {
        if (myhill.Equal) return Translate("Equal, Rational");
        if (myhill.Myhill) return Translate("Myhill, Rational");
        bool superparticular = false;
        // Only a rational scale that is neither equal nor Myhill gets this far. If the test raises
        // Orvel_Error, the flag stays false and the label is plain "Rational".
        try {
            superparticular = Scale_Intervals::Steps_Superparticular(scale, 1);
        } catch (const Orvel_Error&) {
        }
        if (superparticular) return Translate("Superparticular, Rational");
        return Translate("Rational");
    }
    if (myhill.Equal) return Translate("Equal");
    if (myhill.Myhill) return Translate("Myhill");
    return {};
}

}  // namespace

std::string_view Folder_Key(Folder folder) {
    switch (folder) {
        case Folder::Orv: return "Open_Dialog_Orv_Path";
        case Folder::Cmd: return "Open_Dialog_Cmd_Path";
        case Folder::Mid: return "Open_Dialog_Mid_Path";
        case Folder::Kbm: return "Open_Dialog_Kbm_Path";
        case Folder::None: break;
    }
    return {};
}

// Compares in lower case, so "Tune.MIDI" gives Mid. A ".seq" name is remembered under Mid too,
// although Kind_Of gives the "seq" chooser no remembered start folder.
Folder Folder_Of_Name(std::string_view name) {
    const std::string extension = Extension_Of(std::string(name));
    if (extension == "orv") return Folder::Orv;
    if (extension == "mid" || extension == "midi" || extension == "seq") return Folder::Mid;
    if (extension == "cmd") return Folder::Cmd;
    if (extension == "kbm") return Folder::Kbm;
    return Folder::None;
}

const std::array<Filter_Row, Filter_Count>& Filters() {
    // Built once, on the first call, so the returned reference stays valid. The order of the rows
    // matters: "All files" must stay last, because the default index 15 in Kind_Settings and the
    // fallback of Filter_Index both point there. The names double as lookup keys for Kind_Of. The
    // rational row has no patterns, as its flag selects a test of the file's content instead.
    static const std::array<Filter_Row, Filter_Count> filters{{
        {"Scales (*.orv)", {"*.orv"}, {}, false},
        {"Rational scales (*.orv)", {}, {}, true},
        {"Command files (*.cmd)", {"*.cmd"}, {}, false},
        {"Keyboard mappings (*.kbm)", {"*.kbm"}, {}, false},
        {"Clavier keyboard mappings (*.clv)", {"*.clv"}, {}, false},
        {"MIDI files (*.mid)", {"*.mid", "*.midi"}, {"audio/midi", "audio/x-midi"}, false},
        {"Note sequences (*.seq)", {"*.seq"}, {}, false},
        {"Scale lists (*.lst)", {"*.lst"}, {}, false},
        {"Text files (*.txt)", {"*.txt"}, {"text/plain"}, false},
        {"HTML files (*.html)", {}, {"text/html"}, false},
        {"PNG files (*.png)", {}, {"image/png"}, false},
        {"Spreadsheet files (*.xls)", {"*.xls*"}, {"application/excel"}, false},
        {"Zip files (*.zip)", {"*.zip"}, {"application/x-zip-compressed"}, false},
        {"Orvel files", {"*.clv", "*.cmd", "*.kbm", "*.lst", "*.mid", "*.plt", "*.orv", "*.seq"}, {}, false},
        {"Program files", {"*.exe"}, {"application/octet-stream"}, false},
        {"All files", {"*"}, {}, false},
    }};
    return filters;
}

Kind_Settings Kind_Of(std::string_view kind, bool save, int32_t current_length) {
    Kind_Settings k;
    k.action = save ? Action::Save : Action::Open;
    // The flags and the branches below all compare this one text. A kind of another length becomes
    // empty; "all" and "ORV" have three letters but match no branch either, so they too end in the
    // general chooser.
    const std::string_view known = kind.size() == 3 ? kind : std::string_view();
    k.is_cmd = known == "cmd";
    k.is_dir = known == "dir";
    k.is_mid = known == "mid";
    k.is_zip = known == "zip";
    // Fills the three fields that all branches need. What a branch changes afterwards, such as the
    // title for saving a scale, must come after this call or it would be overwritten. The filter
    // name is passed untranslated, because Filter_Index compares it with the table.
    const auto set = [&](std::string_view open_title, std::string_view save_title, std::string_view filter,
                         Folder folder) {
        k.title = Translate(save ? save_title : open_title);
        k.filter = Filter_Index(filter);
        k.start_folder = folder;
    };
    if (known == "orv") {
        set("Open Scale File", "", "Scales (*.orv)", Folder::Orv);
        // Replaces the title set by the call above. With 12 tones the untranslated result is "Save
        // Scale File (12 tones)"; the blank before "tones" is part of the text to translate.
        if (save) {
            k.title = Translate("Save Scale File") + " (" + std::to_string(current_length) + Translate(" tones") + ")";
            k.editable = true;
            k.entry_tooltip = Translate("Enter scale description before you save");
            k.proposed_name = ".orv";
        }
    } else if (known == "cmd") {
        set("Execute Command File", "Save Command File", "Command files (*.cmd)", Folder::Cmd);
    } else if (known == "seq") {
        set("Select Sequence File", "Select Sequence File To Save", "Note sequences (*.seq)", Folder::None);
    } else if (known == "mid") {
        set("Select MIDI File", "Select MIDI File To Save", "MIDI files (*.mid)", Folder::Mid);
    } else if (known == "clv") {
        set("Select Clavier Keyboard Mapping", "Select Clavier Keyboard Mapping", "Clavier keyboard mappings (*.clv)",
            Folder::None);
    } else if (known == "kbm") {
        set("Open Keyboard Mapping File", "Select Keyboard Mapping File To Save", "Keyboard mappings (*.kbm)", Folder::Kbm);
        if (save) {
            k.editable = true;
            k.proposed_name = ".kbm";
        }
    } else if (known == "lst") {
        set("Select Scale List", "Select Scale List", "Scale lists (*.lst)", Folder::None);
    } else if (known == "txt") {
        set("Open Text File", "Save To Text File", "Text files (*.txt)", Folder::None);
    } else if (known == "png") {
        set("Save PNG File", "Save PNG File", "PNG files (*.png)", Folder::None);
        // Proposed in open mode too, as both titles of this kind speak of saving; the action still
        // follows the save argument.
        k.proposed_name = ".png";
    } else if (known == "xls") {
        set("Save Spreadsheet File", "Save Spreadsheet File", "Spreadsheet files (*.xls)", Folder::None);
        k.editable = true;
    } else if (known == "zip") {
        set("Select Zip Archive", "Select Zip Archive", "Zip files (*.zip)", Folder::None);
    } else if (known == "dir") {
        set("Select a Directory", "Select a Directory", "All files", Folder::None);
        // Overrides the action taken from the save argument, which therefore changes nothing for
        // this kind.
        k.action = Action::Select_Folder;
        k.show_button = false;
    } else {
        set("Open File", "Save File", "All files", Folder::None);
    }
    return k;
}

// The checks run from cheap to costly: the extension, one stat call, and a full load only if the
// cache holds no answer for this size and time.
bool Rational_Scale_Filter::Shows(const std::string& name) {
    if (!File_Name_Utilities::Has_Extension(name, "orv", false)) return false;
    struct stat status {};
    // Nothing is cached for a file that stat cannot reach, so it is tested afresh once it can be.
    if (::stat(name.c_str(), &status) != 0) return false;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    // Seconds and nanoseconds in one integer: 2 s and 5 ns give 2000000005. Two writes within one
    // second can thus be told apart where the file system records them.
    const std::int64_t modified = std::int64_t{status.st_mtim.tv_sec} * 1000000000 + status.st_mtim.tv_nsec;
    if (auto found = cache_.find(name); found != cache_.end() && found->second.size == size && found->second.modified == modified)
        return found->second.shown;
    // Counted before the load, so a file that fails to load counts as read.
    ++reads_;
    bool shown = false;
    try {
        // Made at the maximum size, so the note count need not be read first, as Scale_Kind_Label
        // does.
        Scale_Bounded::Scale scale(Scale_Desktop::Max_Scale_Size());
        Text description;
        Scale_Bounded::Load_Exact(name, scale, description);
        shown = Scale_Bounded::Is_Rational(scale);
    } catch (const std::exception&) {
        shown = false;
    }
    // A failed load is remembered as well, so a damaged file is not read again at each call. A
    // changed size or time overwrites the old stamp of the name.
    cache_[name] = Stamp{size, modified, shown};
    return shown;
}

// A kind without a case keeps the bare count: "2" stays "2" for Extension::KAR but becomes "2
// tracks" for Extension::MID.
std::string Size_Label(std::string_view count, std::string_view name) {
    std::string text(count);
    const Extension kind = Kind_Of_Name(std::string(name));
    if (Is_Audio(kind)) return text + Translate(" channels");
    switch (kind) {
        case Extension::CLV:
        case Extension::LST:
        case Extension::SEQ: return text + Translate(" lines");
        case Extension::KBM: return count == "0" ? Translate("(linear)") : text + Translate(" tones");
        case Extension::MID: return text + Translate(" tracks");
        case Extension::ORV: return text + Translate(" tones");
        case Extension::PNG: return text + Translate(" pixels");
        case Extension::ZIPP: return text + Translate(" files");
        default: return text;
    }
}

std::optional<std::string> Scale_Kind_Label(const std::string& name) {
    try {
        Text description;
        const Scale_Bounded::Info info = Scale_Bounded::Read_Info(name, description);
        // The count from Read_Info sets the size of the scale before its content is loaded: 12
        // notes make a scale of 13. A negative count is raised to 0 and makes one of 1.
        Scale_Bounded::Scale scale(std::max<int32_t>(info.Count, 0) + 1);
        Scale_Bounded::Load_Exact(name, scale, description);
        // An empty text means that the scale loaded but has none of the named properties, while
        // nullopt means that it did not load.
        return Classification(scale);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Tests for a folder first, then lets the kind choose a reader, and each case returns as soon as
// its fields are filled. Kinds without a case fall through to the text-line reader at the end.
Preview Preview_Of(const std::string& name) {
    Preview preview;
    bool folder = false;
    try {
        folder = !name.empty() && Os_Command::Is_Directory(name);
    } catch (const std::exception&) {
        // A test that fails counts as "not a folder", and the name is then handled as a file.
        folder = false;
    }
    preview.folder = folder;
    // Set before the return for an empty name, so Show stays available with nothing selected;
    // Show_Action_Of then gives "show scale" without a name.
    preview.show_sensitive = !folder;
    if (name.empty()) return preview;
    if (folder) {
        preview.description = std::string(File_Name_Utilities::Simple_Name(name).Chars());
        // Where a path yields no simple name, the whole of it is shown instead of a blank entry.
        if (preview.description->empty()) preview.description = name;
        return preview;
    }
    const Extension kind = Kind_Of_Name(name);
    // Sets the caption and the value together, so the caption becomes sensitive only when there is
    // a count to show.
    const auto size = [&](const std::string& count) {
        if (count.empty()) return;
        preview.size_caption = true;
        preview.size_text = Size_Label(count, name);
    };
    try {
        if (Is_Audio(kind)) {
            preview.description = "-- sound file --";
            // A result of 0 or less leaves the size line off, but the description set above stays.
            if (const int channels = Scale_Dir::Audio_File_Description(name, kind); channels > 0) size(std::to_string(channels));
            return preview;
        }
        switch (kind) {
            case Extension::BMP:
            case Extension::BPG:
            case Extension::GIF:
            case Extension::PNG: {
                // An empty text is not the same as nullopt: the image has a description, which is
                // blank. What the reader returns goes to the size line once its leading blanks are
                // removed, and a text of blanks alone then counts as no size.
                preview.description = "";
                std::string image = Scale_Dir::Image_File_Description(name, kind, true);
                while (!image.empty() && image.front() == ' ') image.erase(0, 1);
                size(image);
                return preview;
            }
            case Extension::CLV:
            case Extension::LST:
            case Extension::SEQ:
                preview.description = Scale_Dir::Comment_Description(name, true, false);
                size(std::to_string(Scale_Dir::Count_Lines(name)));
                return preview;
            case Extension::KBM:
                preview.description = Scale_Dir::Comment_Description(name, true, false);
                size(std::to_string(Note_Map::Read_Size(name)));
                return preview;
            case Extension::INI:
            case Extension::INN:
                preview.description = Scale_Dir::Comment_Description(name, true, false);
                return preview;
            case Extension::CMD:
                preview.description = Scale_Dir::Command_File_Description(name);
                return preview;
            case Extension::HTM:
            case Extension::HTML:
                preview.description = Scale_Dir::Html_Title(name);
                return preview;
            case Extension::TUN:
                preview.description = Scale_Dir::Second_Line_Description(name);
                return preview;
            case Extension::ZIPP: {
                const Scale_Dir::Archive_Summary summary = Scale_Dir::Archive_Description(name);
                preview.description = summary.comment;
                if (summary.entries > 0) size(std::to_string(summary.entries));
                return preview;
            }
            case Extension::MID:
            case Extension::KAR: {
                // The first 200 characters of the track name, whatever their bytes.
                Text track{std::string(Text_Characters::Room(200), ' '), 1};
                const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(name, track);
                // Name_Length is applied to the bytes of the buffer, which was filled with blanks
                // beforehand. A negative length is raised to 0, since the cast would turn it into
                // a huge one and show the padding. The cut to 200 characters comes last.
                preview.description = std::string(Text_Characters::First(
                    std::string_view(track.chars).substr(0, static_cast<std::size_t>(std::max(info.Name_Length, 0))), 200));
                if (info.Tracks > 0) size(std::to_string(info.Tracks));
                // A file with both flags set gets the pitch-bend name.
                if (info.Pitch_Bend_Tuned)
                    preview.kind_label = Translate(Midi::File_IO::Pitch_Bend_Track_Name);
                else if (info.MTS_Tuned)
                    preview.kind_label = Translate(Midi::File_IO::MTS_Track_Name);
                return preview;
            }
            case Extension::ORV:
            case Extension::PAR: {
                Text description = Scale_Bounded::Description_Buffer();
                Scale_Bounded::Info info{};
                try {
                    // Both kinds are first read as a scale. On invalid data an ".orv" file gets an
                    // error line with its name and a ".par" file is labelled a parameter file,
                    // each without description or size. Other exceptions go to the outer catch.
                    info = Scale_Bounded::Read_Info(name, description);
                } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
                    preview.kind_label = kind == Extension::ORV ? Translate("Error in file format of ") + name
                                                                : Translate("Orvel parameter file");
                    return preview;
                }
                // Last serves as the length: 25 keeps the first 25 bytes of the buffer, and 0 or
                // less gives an empty text.
                preview.description = description.chars.substr(0, static_cast<std::size_t>(std::max(info.Last, 0)));
                size(std::to_string(info.Count));
                // Reads the file again, this time in full. If that fails, only the kind line is
                // missing; the description and count stay.
                if (const std::optional<std::string> label = Scale_Kind_Label(name)) preview.kind_label = *label;
                return preview;
            }
            default:
                break;
        }
        // Kinds with another reader than Text_Line keep nullopt as their description.
        if (Scale_Dir::Description_Of(kind).reader == Scale_Dir::Description_Reader::Text_Line)
            preview.description = Scale_Dir::Text_Line_Description(name);
    } catch (const std::exception&) {
        // An exception from a reader ends here as a missing description, so selecting a damaged
        // file does not raise into the window.
        preview.description.reset();
    }
    return preview;
}

// The extension is compared in lower case and the first match decides; a file that matches nothing
// is listed with "type".
Show_Action Show_Action_Of(const std::string& name) {
    if (name.empty()) return {"show scale", false};
    const std::string quoted = Scale_Desktop::Quoted_If_Needed(name);
    const std::string extension = Extension_Of(name);
    if (extension == "orv") return {"show scale " + quoted, false};
    if (extension == "htm" || extension == "html" || extension == "pdf" || extension == "png" || extension == "xls" ||
        extension == "svg")
        return {"", true};
    if (extension == "lst") return {"directory @" + quoted, false};
    // Runs mf2t.cmd with the MIDI file as its parameter. The two names are quoted separately, so
    // that a blank in either does not split it.
    if (extension == "mid")
        return {"@" + Scale_Desktop::Quoted_If_Needed(Scale_Home::Home_Subdir_File("cmd", "mf2t.cmd")) + " " + quoted, false};
    if (extension == "zip" || extension == "exe") return {"echo " + quoted, false};
    return {"type " + quoted, false};
}

// The first match wins, so saving goes before the kind flags: a "cmd" chooser gives "save" when
// saving and "@" when opening.
Help_Topic Help_Topic_Of(const Kind_Settings& settings) {
    if (settings.is_dir) return {"CD", "cd"};
    if (settings.action == Action::Save) return {"SAVE\nSEND/FILE", "save"};
    if (settings.is_cmd) return {"@", "@"};
    if (settings.is_mid) return {"PLAY", "PLAY"};
    if (settings.is_zip) return {"IMPORT", "IMPORT"};
    return {"LOAD", "load"};
}

}  // namespace Open2_Dialog_Pkg
