// What the parts of Excel_Out share beyond its interface: the range error and the encodings of
// bytes that are already in the workbook's code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"

namespace Excel_Out::Detail {

// CONSTRAINT_ERROR from the raising point Point of the writer.
[[noreturn]] void Range_Error(int point);

inline void Require(bool condition, int point) {
    if (!condition) Range_Error(point);
}

// A value 0 .. 255 as one byte.
std::string Byte(int64_t value);

// Bytes after their count in Length_Size (1 or 2) bytes; CONSTRAINT_ERROR when the count does
// not fit.
std::string Counted(std::string_view bytes, int length_size);

}  // namespace Excel_Out::Detail
