// Fuzz target of the file-kind readers: the input is written to a file, and every reader that
// the directory listings apply to a file from outside reads it (the text readers, the list
// count, the HTML title, the zip archive, the channel count of every audio kind and the size of
// every picture kind). The readers must give a text or a count for anything; an exception that
// leaves one (other than for a file that cannot be opened, which this one always can) is a
// fault.
// Fuzz seeds: tests/data/scales tests/data/mappings tests/data/midi/retune_zero.mid tests/data/midi/retuned_zero_just.mid tests/data/midi/two_tracks.mid tests/data/midi/foreign_chunk.mid tests/data/help/help.htm fuzz/seeds/zip
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Scale_Dir::Extension;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;

    (void)Scale_Dir::Text_Line_Description(name);
    (void)Scale_Dir::Command_File_Description(name);
    for (bool keep_plain : {false, true})
        for (bool skip_first : {false, true}) (void)Scale_Dir::Comment_Description(name, keep_plain, skip_first);
    (void)Scale_Dir::Second_Line_Description(name);
    (void)Scale_Dir::Count_Lines(name);
    (void)Scale_Dir::Html_Title(name);
    (void)Scale_Dir::Archive_Description(name);
    for (int kind = static_cast<int>(Extension::AAC); kind <= static_cast<int>(Extension::WVC); ++kind)
        if (Scale_Dir::Audio_File_Description(name, static_cast<Extension>(kind)) < 0) abort();
    for (Extension kind : {Extension::BMP, Extension::BPG, Extension::GIF, Extension::PNG})
        for (bool short_form : {false, true}) (void)Scale_Dir::Image_File_Description(name, kind, short_form);
    return 0;
}
