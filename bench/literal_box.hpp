// The baseline of the exponent-box searches: every vector of the box of the odd primes whose
// log2 sizes are given, in odometer order (the first exponent fastest, each from -Floor (31 /
// size) up), with the guard of 31 octaves on each side tested for each one and nothing else.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace Bench {

struct Box_Visit {
    int64_t Visited = 0;  // every vector of the box
    int64_t Inside = 0;   // those within the guard
};

inline Box_Visit Visit_Literal_Box(const std::vector<double>& sizes) {
    std::vector<int32_t> bounds, e(sizes.size());
    for (double s : sizes) bounds.push_back(static_cast<int32_t>(std::floor(31.0 / s)));
    for (size_t k = 0; k < e.size(); ++k) e[k] = -bounds[k];
    Box_Visit visit;
    for (;;) {
        double pos = 0.0, neg = 0.0;
        for (size_t k = 0; k < e.size(); ++k) (e[k] >= 0 ? pos : neg) += e[k] * sizes[k];
        if (neg > -31.0 && pos < 31.0) ++visit.Inside;
        ++visit.Visited;
        size_t k = 0;
        while (k < e.size() && e[k] == bounds[k]) e[k] = -bounds[k], ++k;
        if (k == e.size()) break;
        ++e[k];
    }
    return visit;
}

// The log2 sizes of the odd primes of the 13-limit.
inline std::vector<double> Odd_Primes_13_Limit() {
    return {std::log2(3.0), std::log2(5.0), std::log2(7.0), std::log2(11.0), std::log2(13.0)};
}

}  // namespace Bench
