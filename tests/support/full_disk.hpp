// A file system that is full, for the tests of what the writers do then: a small tmpfs mounted on
// a temporary folder of its own (the tests run as root), into which a test first puts the files it
// needs and which Fill then fills to the last byte. Where the system refuses the mount, a limit on
// the size of the files this process writes (RLIMIT_FSIZE, its signal ignored) makes every write
// beyond the files' present size fail instead, as a full disk would, and Reason says what the
// system then answers. The limit or the mount goes with the object.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <string>

#include "support/temporary_directory.hpp"

class Full_Disk {
public:
    Full_Disk() { mounted_ = ::mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=200k") == 0; }
    ~Full_Disk() {
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &old_limit_);
            std::signal(SIGXFSZ, old_handler_);
        }
        if (mounted_) ::umount2(folder_.Path().c_str(), MNT_DETACH);
    }
    Full_Disk(const Full_Disk&) = delete;
    Full_Disk& operator=(const Full_Disk&) = delete;

    std::string Path() const { return folder_.Path().string(); }
    std::string File(const std::string& name) const { return folder_.File(name); }
    std::string Write(const std::string& name, const std::string& content) const { return folder_.Write(name, content); }
    std::string Read(const std::string& name) const { return folder_.Read(name); }

    // Takes every free byte of the tmpfs, or sets the size limit that stands in for it (the files
    // written so far are smaller than it).
    void Fill() {
        if (mounted_) {
            std::ofstream filler(File(".filler"), std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_limit_;
        small.rlim_cur = 64;
        limited_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // What the system answers a write on this full disk.
    std::string Reason() const { return mounted_ ? "No space left on device" : "File too large"; }

private:
    Temporary_Directory folder_;
    bool mounted_ = false;
    bool limited_ = false;
    struct rlimit old_limit_ {};
    void (*old_handler_)(int) = SIG_DFL;
};
