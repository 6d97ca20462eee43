// Fuzz target of the zip-archive readers: the input is taken as an archive. Its index is built,
// every entry is read in memory (as LOAD/ALL reads it, a scale entry then through the scale
// reader) with a password callback that answers once, and the whole archive is unpacked as
// IMPORT/ZIP unpacks it, into a fresh directory inside another. The readers may refuse the
// input with their named errors; any other exception, and any file that appears beside the
// target directory, is a fault.
// Fuzz seeds: fuzz/seeds/zip
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/os_command.hpp"
#include "foundation/zip_archive.hpp"
#include "model/scale_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr size_t Largest_Entry = 1u << 20;

// A directory of this run; each input is unpacked into its "target" folder, which is made
// afresh, so that anything written beside "target" escaped it.
const fs::path& Run_Directory() {
    static const fs::path path = [] {
        std::string pattern = Os_Command::Temp_Directory() + "orvel-fuzz-zip-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) abort();
        static std::string remove_at_exit = pattern;
        atexit([] {
            std::error_code ec;
            fs::remove_all(remove_at_exit, ec);
        });
        return fs::path(pattern);
    }();
    return path;
}

Zip_Archive::Callbacks Answering_Once(bool& asked) {
    Zip_Archive::Callbacks callbacks;
    callbacks.password = [&asked](const Zip_Archive::Entry&) -> std::optional<std::string> {
        if (asked) return std::nullopt;
        asked = true;
        return std::string("secret");
    };
    callbacks.existing_file = [](const std::string&) { return Zip_Archive::Overwrite::Yes_To_All; };
    return callbacks;
}

template <class Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const Zip_Archive::ENTRY_ERROR&) {
    } catch (const Zip_Archive::WRONG_PASSWORD&) {
    } catch (const Zip_Archive::WRITE_ERROR&) {
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
    } catch (const Scale_Bounded::OVERFLOW&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<Zip_Archive::Archive> archive;
    try {
        archive = std::make_unique<Zip_Archive::Archive>(Zip_Archive::Archive::From_Bytes{},
                                                         std::string(reinterpret_cast<const char*>(data), size));
    } catch (const Zip_Archive::ARCHIVE_OPEN_ERROR&) {
        return 0;
    }
    (void)archive->Comment();
    (void)archive->Entry_Count();
    bool asked = false;
    const Zip_Archive::Callbacks callbacks = Answering_Once(asked);
    for (const Zip_Archive::Entry& entry : archive->Index()) {
        (void)Zip_Archive::Is_Safe_Path(entry.name);
        if (entry.directory) continue;
        Guarded([&] {
            const std::string content = archive->Read(entry, callbacks, Largest_Entry);
            Scale_Bounded::Scale scale(1200);
            Text description(std::string(200, ' '));
            (void)Scale_Bounded::Load_Text(content, scale, description);
        });
    }

    const fs::path target = Run_Directory() / "target";
    std::error_code ec;
    fs::remove_all(target, ec);
    fs::create_directory(target);
    asked = false;
    Guarded([&] { archive->Extract_All(target.string(), callbacks); });
    for (const auto& item : fs::directory_iterator(Run_Directory()))
        if (item.path() != target) abort();  // an entry escaped its target
    fs::remove_all(target, ec);
    return 0;
}
