// Fuzz target of the file-kind readers: the input is written to a file, and every reader that
// the directory listings apply to a file from outside reads it (the text readers, the list
// count, the HTML title, the zip archive, the channel count of every audio kind and the size of
// every picture kind). The readers must give a text or a count for anything; an exception that
// leaves one (other than for a file that cannot be opened, which this one always can) is a
// fault.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/os_command.hpp"
#include "handlers/scale_dir_kinds.hpp"

namespace {

const std::string& Input_File() {
    static const std::string name = [] {
        std::string pattern = Os_Command::Temp_Directory() + "orvel-fuzz-file-kinds-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) abort();
        close(fd);
        static std::string remove_at_exit = pattern;
        atexit([] { std::remove(remove_at_exit.c_str()); });
        return pattern;
    }();
    return name;
}

void Write_Input(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(Input_File().c_str(), "wb");
    if (file == nullptr) abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) abort();
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Scale_Dir::Extension;
    Write_Input(data, size);
    const std::string& name = Input_File();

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
