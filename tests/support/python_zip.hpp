// Zip archives made by python3's zipfile (Deflate), the independent writer the archive tests
// read: members with any bytes as names and contents, symbolic links (made as on Unix), and
// an archive comment.
#pragma once

#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace Python_Zip {

struct Member {
    std::string name;
    std::string content;  // for a link: the path it points to
    bool link = false;
};

inline std::vector<std::string> Script_Arguments(const std::string& script, const std::vector<std::string>& rest) {
    std::vector<std::string> all{"-c", script};
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Writes the archive Path: the members in the order given, then the comment. True on success.
inline bool Write(const std::string& path, const std::vector<Member>& members, const std::string& comment = "") {
    static const std::string script = R"(
import sys, zipfile
path, comment = sys.argv[1], bytes.fromhex(sys.argv[2])
rest = sys.argv[3:]
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as archive:
    for k in range(0, len(rest), 3):
        name = bytes.fromhex(rest[k]).decode('utf-8', 'surrogateescape')
        info = zipfile.ZipInfo(name, (2024, 1, 2, 3, 4, 6))
        info.compress_type = zipfile.ZIP_DEFLATED
        info.create_system = 3
        info.external_attr = (0o120777 if rest[k + 2] == '1' else 0o100644) << 16
        archive.writestr(info, bytes.fromhex(rest[k + 1]))
    archive.comment = comment
)";
    std::vector<std::string> arguments{path, Hex(comment)};
    for (const Member& m : members) {
        arguments.push_back(Hex(m.name));
        arguments.push_back(Hex(m.content));
        arguments.push_back(m.link ? "1" : "0");
    }
    return Console_Process::Run_Program("/usr/bin/python3", Script_Arguments(script, arguments), "", std::nullopt).status == 0;
}

// Writes the archive Path with Info-ZIP's zip, encrypted with Password (traditional PKWARE),
// from the files Names of Directory. True on success.
inline bool Write_Encrypted(const std::string& path, const std::string& directory, const std::vector<std::string>& names,
                            const std::string& password) {
    std::vector<std::string> arguments{"-q", "-P", password, path};
    arguments.insert(arguments.end(), names.begin(), names.end());
    return Console_Process::Run_Program("/usr/bin/zip", arguments, "", std::nullopt, directory).status == 0;
}

}  // namespace Python_Zip
