// The directory listing: one line per file, the complete listing with its header, result list
// and closing line, and the listing of matching descriptions.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/replacement_files.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "handlers/directory/scale_dir_line.hpp"
#include "model/note_map.hpp"
#include "model/scale_file.hpp"
#include "tuning/midi_file_io.hpp"

namespace Scale_Dir {

namespace {

constexpr std::string_view Default_List_Name = "dir.lst";

std::string Simple_Name(const std::string& name) {
    return std::string(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
}

// The kinds whose name is not set on a line of its own when it is long: their text from column
// 36 overwrites the end of such a name instead.
bool Has_Long_Name_Step(Extension kind) {
    using enum Extension;
    switch (kind) {
        case CLV: case LST: case TUN: case DEM: case GP: case GPL: case PLT: case BMP: case BPG: case GIF: case PNG:
            return false;
        default: return true;
    }
}

// Runs a reader that raises NAME_ERROR for a file it cannot open: the listing cannot describe
// the file.
template <class Read>
auto Read_Or_Fail(Read read) {
    try {
        return read();
    } catch (const NAME_ERROR&) {
        throw FILE_ERROR(Raise_Point("scale_dir", 51));
    }
}

// The count and text that a reader finds in a file of a read kind other than the scale files,
// the MIDI files and the keyboard mappings.
struct Contents {
    int count = 0;
    std::string text;
};

Contents Read_Contents(const std::string& name, Extension kind, Description_Reader reader) {
    switch (reader) {
        case Description_Reader::Audio: return {Audio_File_Description(name, kind), {}};
        case Description_Reader::Image:
            return {0, Read_Or_Fail([&] { return Image_File_Description(name, kind, false); })};
        case Description_Reader::Comment:
            return {0, Read_Or_Fail([&] { return Comment_Description(name, false, false); })};
        case Description_Reader::Command: return {0, Read_Or_Fail([&] { return Command_File_Description(name); })};
        case Description_Reader::Settings:
            return {0, Read_Or_Fail([&] { return Comment_Description(name, true, false); })};
        case Description_Reader::Text_Line: return {0, Read_Or_Fail([&] { return Text_Line_Description(name); })};
        case Description_Reader::Html: return {0, Read_Or_Fail([&] { return Html_Title(name); })};
        case Description_Reader::List:
            return {Count_Lines(name), Read_Or_Fail([&] { return Comment_Description(name, false, false); })};
        case Description_Reader::Tuning_Dump:
            return {0, Read_Or_Fail([&] { return Second_Line_Description(name); })};
        case Description_Reader::Archive: {
            Archive_Summary summary = Archive_Description(name);
            return {summary.entries, std::move(summary.comment)};
        }
        default: return {};
    }
}

// A file of a MIDI kind: the long-name step, the retuning mark after the name, the track count
// and the first track name from column 36, else the fallback text.
void Describe_Midi(const std::string& name, const Kind_Description& kind, Listing_Line& line) {
    line.Long_Name_Step();
    // Room for the characters of columns 36 on, whatever their bytes; Put cuts at the last column.
    Text track_name(std::string(Text_Characters::Room(static_cast<size_t>(line.Columns() - 35)), ' '), 36);
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(name, track_name);
    if (info.Pitch_Bend_Tuned) {
        line.Set_Length(line.Put(line.Length() + 1, "  P"));
    } else if (info.MTS_Tuned) {
        line.Set_Length(line.Put(line.Length() + 1, "  M"));
    }
    if (info.Tracks > 0) line.Size(info.Tracks);
    if (info.Name_Length > 0) {
        std::string text = track_name.chars.substr(0, static_cast<size_t>(info.Name_Length - 35));
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        line.Text_Read(text);
    }
    line.Fallback(kind.text);
}

// A keyboard mapping: listed when its map size is Count (any with Count 0); the size, then the
// comment of its second line.
bool Describe_Mapping(const std::string& name, const Kind_Description& kind, int32_t count, Listing_Line& line) {
    std::optional<int32_t> size;
    try {
        size = Note_Map::Read_Size(name);
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        // A header that does not read: no map size to show or to select by.
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        throw FILE_ERROR(Raise_Point("scale_dir", 121));
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        throw FILE_ERROR(Raise_Point("scale_dir", 123));
    }
    if (count > 0 && size != count) return false;
    line.Long_Name_Step();
    if (size) line.Size(*size);
    line.Text_Read(Read_Or_Fail([&] { return Comment_Description(name, true, true); }));
    line.Fallback(kind.text);
    return true;
}

// The description of a scale file from its header, cut to fit the line: trailing white space
// removed.
std::string Fitting_Description(const std::string& description, int width) {
    std::string text(Text_Characters::First(description, static_cast<size_t>(std::max(width - 36, 0))));
    const size_t end = text.find_last_not_of(" \t\r\n\v\f");
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

// A scale file: the note-count filter, the description filter and the property test decide
// whether it is listed.
Line_Result Describe_Scale(const std::string& name, Extension kind, bool name_only, const File_Filter& filter,
                           Listing_Line& line) {
    Control_C::Check_Break();
    try {
        Text description = Scale_Bounded::Description_Buffer();
        const Scale_Bounded::Info info = Scale_Bounded::Read_Info(name, description);
        if (filter.Count > 0 && info.Count != filter.Count) return {false, true};
        if (name_only) return line.Output();
        const std::string text = description.chars.substr(0, static_cast<size_t>(std::max(info.Last, 0)));
        if (filter.Description != nullptr && !filter.Description->Matches(text)) return {false, true};
        if (filter.Property != Scale_Property::ANY && !Passes_Property(name, info.Count, filter, line)) return {false, true};
        line.Long_Name_Step();
        line.Size(info.Count);
        if (line.Width() > 36) line.Text_Read(Fitting_Description(text, line.Width()));
        return line.Output();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        if (!name_only) {
            line.Long_Name_Step();
            if (line.Go_On()) line.Fallback(kind == Extension::PAR ? "-- Orvel parameter file --" : "-- not a scale file --");
        }
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        if (!name_only) line.Fallback("-- error opening file --");
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        if (!name_only) line.Fallback("-- error opening file --");
    }
    Line_Result result = line.Output();
    result.Listed = true;
    return result;
}

}  // namespace

Line_Result List_File(const std::string& name, int width, bool name_only, const File_Filter& filter,
                      const Output_Routine& output) {
    Listing_Line line(width, output);
    const std::string simple = Simple_Name(name);
    if (Os_Command::Is_Directory(name)) {
        if (simple == ".") return {false, true};
        line.Set_Length(line.Put(1, "[" + simple + "]"));
        if (!name_only) line.Kind_Text("-- directory --");
        return line.Output();
    }
    line.Set_Length(line.Put(1, simple));
    if (name_only && filter.Count == 0) return line.Output();

    const Extension kind = Extension_Kind(File_Name_Utilities::Extension(Text_View(name)).Chars());
    const Kind_Description& description = Description_Of(kind);
    switch (description.reader) {
        case Description_Reader::Fixed:
            if (!name_only) line.Kind_Text(description.text);
            return line.Output();
        case Description_Reader::Scale: return Describe_Scale(name, kind, name_only, filter, line);
        default: break;
    }
    if (name_only) return line.Output();
    if (description.reader == Description_Reader::Mapping) {
        if (!Describe_Mapping(name, description, filter.Count, line)) return {false, true};
        return line.Output();
    }
    if (description.reader == Description_Reader::Midi) {
        Describe_Midi(name, description, line);
        return line.Output();
    }
    if (Has_Long_Name_Step(kind)) line.Long_Name_Step();
    const Contents contents = Read_Contents(name, kind, description.reader);
    if (contents.count > 0) line.Size(contents.count);
    line.Text_Read(contents.text);
    line.Fallback(description.text);
    return line.Output();
}

void List_Directory(const Listing& listing, const Output_Routine& output) {
    bool found = false, started = false, stopped = false;
    const std::string list_name = listing.List_Name.empty() ? std::string(Default_List_Name) : listing.List_Name;
    Replacement_Files::Replacement_File list;
    // Every failure of the result list is its own error, naming it.
    auto on_list = [&](auto action) {
        try {
            action();
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            throw Result_List_Error(list_name);
        } catch (const Persist_Exceptions::DISK_ERROR&) {
            throw Result_List_Error(list_name);
        }
    };
    try {
        For_Each_File(
            listing.Pattern,
            [&](const std::string& name) {
                if (!started) {
                    if (!listing.Name_Only) output(Header_Line);
                    started = true;
                    if (listing.Save_List) on_list([&] { list.Open(list_name); });
                }
                const Line_Result line = List_File(name, listing.Width, listing.Name_Only, listing.Filter, output);
                if (line.Listed) {
                    found = true;
                    if (listing.Save_List) on_list([&] {
                        const std::string entry = Text_Characters::To_UTF8(Simple_Name(name)) + "\n";
                        list.Write(entry.data(), entry.size());
                    });
                }
                stopped = !line.Go_On;
                return line.Go_On;
            },
            true);
    } catch (const Result_List_Error&) {
        throw;
    } catch (...) {
        // The result list keeps what was listed before the failure.
        if (list.Is_Open()) on_list([&] { list.Commit(); });
        throw;
    }
    if (list.Is_Open()) on_list([&] { list.Commit(); });
    if (!found && !listing.Name_Only && !stopped)
        Scale_Callbacks::Put_Output_Line(listing.Mask_Text.empty() || listing.Mask_Text == "*.orv" ? "no scale files found"
                                                                                                     : "no files found");
}

bool List_Descriptions(const std::string& pattern, int width, const Glob_Pattern::Pattern& search) {
    bool any = false;
    File_Filter filter;
    filter.Description = &search;
    For_Each_File(
        pattern,
        [&](const std::string& name) {
            const Line_Result line = List_File(name, width, false, filter, Scale_Callbacks::Put_Output_Line);
            any = any || line.Listed;
            return line.Go_On;
        },
        true);
    return any;
}

}  // namespace Scale_Dir
