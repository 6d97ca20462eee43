// The standard library's headers that the sources use most, compiled once for the GUI's and the
// test programs' sources (the build adds it to each of them as a precompiled header): they make
// up nineteen twentieths of what the compiler reads for a batch of sources. A source still
// includes what it uses itself; this header only spares the compiler reading them again. The
// core's sources go without: measured, it saved them nothing, and g++ 12 then reports its own
// string copies inlined at -O2 (-Warray-bounds) that it otherwise keeps quiet as a system
// header's.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
