// Test helpers for spreadsheet workbooks (.xls): the records of a workbook taken apart, the bytes
// of a record written as hexadecimal text, and the cells that python3-xlrd reads from a file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"

namespace Biff_Records {

struct Record {
    uint16_t id = 0;
    std::string data;
};

// The records of a workbook; a truncated record ends the list with the identifier 0xFFFF.
inline std::vector<Record> Split(const std::string& bytes) {
    std::vector<Record> records;
    size_t at = 0;
    const auto word = [&bytes](size_t i) {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    };
    while (at + 4 <= bytes.size()) {
        const uint16_t id = word(at);
        const size_t length = word(at + 2);
        if (at + 4 + length > bytes.size()) {
            records.push_back({0xFFFF, {}});
            return records;
        }
        records.push_back({id, bytes.substr(at + 4, length)});
        at += 4 + length;
    }
    if (at != bytes.size()) records.push_back({0xFFFF, {}});
    return records;
}

// Bytes as upper-case hexadecimal pairs separated by blanks ("04 02 0A 00").
inline std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The records between the first DIMENSIONS and WINDOW1: what a caller wrote into the workbook.
inline std::vector<Record> Caller_Records(const std::string& bytes) {
    std::vector<Record> out;
    bool inside = false;
    for (const Record& r : Split(bytes)) {
        if (r.id == 0x003D) break;
        if (inside) out.push_back(r);
        if (r.id == 0x0000 || r.id == 0x0200) inside = true;
    }
    return out;
}

// The records with identifier Id.
inline std::vector<Record> With_Id(const std::string& bytes, uint16_t id) {
    std::vector<Record> out;
    for (const Record& r : Split(bytes))
        if (r.id == id) out.push_back(r);
    return out;
}

// What python3-xlrd reads from the workbook File (tests/support/read_workbook.py).
struct Read_Back {
    bool ok = false;
    std::string header;                                       // "biff 40 cp1252 14 1"
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;  // kind, value
    std::string errors;

    std::string Kind(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? "empty" : it->second.first;
    }
    std::string Text(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? "" : it->second.second;
    }
    double Number(int row, int column) const { return std::strtod(Text(row, column).c_str(), nullptr); }
};

inline Read_Back Read_With_Xlrd(const std::string& file) {
    const Console_Process::Result run = Console_Process::Run_Program(
        "/usr/bin/python3", {ORVEL_SOURCE_DIR "/tests/support/read_workbook.py", file}, "", std::nullopt);
    Read_Back back;
    back.ok = run.status == 0;
    back.errors = run.errors;
    std::istringstream lines(run.output);
    std::getline(lines, back.header);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string row, column, kind, value;
        std::getline(fields, row, '\t');
        std::getline(fields, column, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, value);
        back.cells[{std::stoi(row), std::stoi(column)}] = {kind, value};
    }
    return back;
}

}  // namespace Biff_Records

namespace Biff_Records {

// Gnumeric's ssconvert turning the workbook File into the CSV file Csv; the lines of Csv, or
// nothing when ssconvert failed. Its CSV writes the workbook's numbers in the form of its locale
// ("700,5" under a decimal comma): it runs in the C locale (in UTF-8), whatever the test's.
inline std::vector<std::string> Convert_With_Ssconvert(const std::string& file, const std::string& csv) {
    const Console_Process::Result run =
        Console_Process::Run_Program("/usr/bin/env", {"LC_ALL=C.UTF-8", "/usr/bin/ssconvert", file, csv}, "", std::nullopt);
    std::vector<std::string> lines;
    if (run.status != 0) return lines;
    std::istringstream in(Console_Process::Read_All(csv));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace Biff_Records
