// The bytes of a small zip archive: stored (uncompressed) entries and an archive comment, laid
// out as the zip format's local headers, central directory and end record.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zip_Bytes {

// Bitwise CRC-32 in the low-bit-first form that zip uses: the register starts with all bits set
// and is inverted at the end, so empty content gives 0.
inline uint32_t Crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the bit about to be shifted out is 1 and zero otherwise,
        // so the polynomial is applied only for a 1 bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first, as zip wants: 0x0403 becomes 03 04. Bits above the lowest 16 are dropped.
inline void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first too, so 0x04034b50 is written as 50 4B 03 04, "PK" and two bytes.
inline void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Entries are (name, content) pairs.
inline std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& comment) {
    std::string local, central;
    for (const auto& [name, content] : entries) {
        // Taken before this entry's header is appended, so it is where that header starts. After a
        // first entry ("a", "hi") the next offset is 33: 30 fixed bytes, 1 of name, 2 of content.
        const uint32_t offset = static_cast<uint32_t>(local.size());
        const uint32_t crc = Crc32(content);
        const uint32_t size = static_cast<uint32_t>(content.size());
        Put32(local, 0x04034b50);
        Put16(local, 10);  // version needed
        Put16(local, 0);   // flags
        Put16(local, 0);   // stored
        Put16(local, 0);   // time
        // Packed as year since 1980, month and day: 1 << 5 | 1 is 0x21.
        Put16(local, 0x21);  // date: 1980-01-01
        Put32(local, crc);
        // Compressed and uncompressed size, equal because the content is stored.
        Put32(local, size);
        Put32(local, size);
        Put16(local, static_cast<uint32_t>(name.size()));
        Put16(local, 0);
        local += name;
        local += content;

        Put32(central, 0x02014b50);
        Put16(central, 20);  // made by
        // From here to the name's length the fields repeat those of the local header and must stay
        // equal to them.
        Put16(central, 10);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0x21);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, static_cast<uint32_t>(name.size()));
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, 0);  // external attributes
        Put32(central, offset);
        central += name;
    }
    // The local part has to come first: the offsets kept in the directory count from its start,
    // and its size serves below as the directory's position.
    std::string out = local + central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // Entries on this disk, then entries in all; the same number for a single-disk archive.
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put16(out, static_cast<uint32_t>(entries.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, static_cast<uint32_t>(local.size()));
    Put16(out, static_cast<uint32_t>(comment.size()));
    out += comment;
    return out;
}

}  // namespace Zip_Bytes
