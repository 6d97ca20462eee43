// The val search of SHOW DATA's JI-epimorphism block: the pruned walk reports byte for byte the
// vals that the walk over every val of the box accepts, in the same order, on random boxes
// (overlapping, inverted and wide ones among them, many with accepted vals planted) and on
// random just scales; a stop during the search ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show_data/ji_epimorphism_search.hpp"
#include "model/scale_bounded.hpp"
#include "support/command_session.hpp"

namespace {

using namespace Scale_Functions::Ji_Epimorphisms;

struct Val_Found {
    std::vector<int64_t> val;
    bool exact;
    bool operator==(const Val_Found&) const = default;
};

using Vals = std::vector<Val_Found>;

Vals Every_Val(const Box& box) {
    Vals found;
    Walk_Every_Val(box, [&](const std::vector<int64_t>& v, bool exact) { found.push_back({v, exact}); });
    return found;
}

Vals Pruned(const Box& box) {
    Vals found;
    Walk_Pruned(box, [&](const std::vector<int64_t>& v, bool exact) { found.push_back({v, exact}); });
    return found;
}

std::string Image(const Box& box) {
    std::string text = "N " + std::to_string(box.N) + "\n";
    for (size_t k = 0; k < box.Low.size(); ++k)
        text += "  " + std::to_string(box.Low[k]) + " .. " + std::to_string(box.High[k]) + "\n";
    for (const std::vector<int32_t>& row : box.Exponent) {
        text += " ";
        for (int32_t e : row) text += " " + std::to_string(e);
        text += "\n";
    }
    return text;
}

// A whole number from Low to High.
int64_t Uniform(std::mt19937& random, int64_t low, int64_t high) {
    return low + static_cast<int64_t>(random() % static_cast<uint32_t>(high - low + 1));
}

// The number of vals the walk can meet, as the walk's largest values bound it.
double Walked_Bound(const Box& box) {
    double vals = 1.0;
    int64_t most = box.Low[0];
    for (size_t i = 0; i < box.Low.size(); ++i) {
        most = std::max({most, box.Low[i], box.High[i], i == 0 ? box.Low[0] : box.Low[i - 1] + 1});
        vals *= static_cast<double>(most - box.Low[i] + 1);
    }
    return vals;
}

// A box with L positions over N degrees. The bounds climb like a patent val's with boxes of
// width 1 to 7 that may overlap their neighbours, be inverted (High below Low) or lie far below
// the position on their left (a value restarted above its bound, a position of more than 64
// values). With Planted the first position is fixed at N and the last degree is its prime alone
// (the period), and the other degrees' exponents are drawn until a val of the box maps them to
// distinct classes other than 0, so that vals are accepted.
Box Random_Box(std::mt19937& random, bool planted) {
    Box box;
    box.N = static_cast<int32_t>(Uniform(random, 1, 12));
    const size_t l = static_cast<size_t>(Uniform(random, 2, 7));
    int64_t at = planted ? box.N : Uniform(random, -3, 10);
    for (size_t k = 0; k < l; ++k) {
        const int64_t kind = Uniform(random, 0, 19);
        int64_t low = at + Uniform(random, -3, 2), high = low + Uniform(random, 0, 6);
        if (kind == 0) high = low - 1;                         // inverted
        if (kind == 1) low = high = Uniform(random, 1, 4);     // fixed low down
        if (kind == 2 && k > 0) low = high = at - 70;          // far below: a wide position
        if (planted && k == 0) low = high = box.N;
        box.Low.push_back(low);
        box.High.push_back(high);
        box.Patent.push_back(low);
        at = std::max(at, high) + Uniform(random, 0, 4);
    }
    std::vector<int64_t> target(l);
    for (size_t k = 0; k < l; ++k) target[k] = Uniform(random, box.Low[k], std::max(box.Low[k], box.High[k]));
    std::vector<char> used(static_cast<size_t>(box.N), 0);
    for (int32_t j = 0; j < box.N; ++j) {
        std::vector<int32_t> row(l, 0);
        if (planted && j == box.N - 1) {
            row[0] = 1;
        } else {
            for (int tries = 0; tries < 60; ++tries) {
                for (size_t k = 0; k < l; ++k) row[k] = Uniform(random, 0, 2) == 0 ? static_cast<int32_t>(Uniform(random, -3, 3)) : 0;
                if (!planted) break;
                int64_t s = 0;
                for (size_t k = 0; k < l; ++k) s += row[k] * target[k];
                const int64_t r = ((s % box.N) + box.N) % box.N;
                if (r != 0 && !used[static_cast<size_t>(r)]) {
                    used[static_cast<size_t>(r)] = 1;
                    break;
                }
            }
        }
        box.Exponent.push_back(row);
    }
    return box;
}

// Scales are read as a command reads them.
struct JiEpimorphismScales : Command_Session {};

}  // namespace

TEST(JiEpimorphismSearch, ThePrunedWalkFindsWhatTheWholeWalkFindsOnRandomBoxes) {
    std::mt19937 random(2281);
    int compared = 0, with_vals = 0, wide = 0, vals_found = 0;
    for (int i = 0; i < 6000 && compared < 2500; ++i) {
        const Box box = Random_Box(random, i % 3 != 0);
        const double bound = Walked_Bound(box);
        if (bound > 40000.0) continue;
        ++compared;
        const Vals every = Every_Val(box);
        ASSERT_EQ(Pruned(box), every) << Image(box);
        if (!every.empty()) ++with_vals;
        vals_found += static_cast<int>(every.size());
        for (size_t k = 1; k < box.Low.size(); ++k)
            if (box.High[k] < box.Low[k - 1] - 60) ++wide;
    }
    // The cases meet the pruned walk's paths: boxes beyond its few-val limit, found vals, wide
    // positions.
    EXPECT_GE(compared, 2000);
    EXPECT_GE(with_vals, 400) << vals_found;
    EXPECT_GE(wide, 50);
}

TEST_F(JiEpimorphismScales, RandomJustScalesFindWhatTheWholeWalkFinds) {
    std::mt19937 random(229);
    const int32_t primes[] = {3, 5, 7, 11, 13, 17, 19, 23};
    int compared = 0, with_vals = 0;
    for (int i = 0; i < 400 && compared < 150; ++i) {
        const int32_t notes = static_cast<int32_t>(Uniform(random, 3, 16));
        const int64_t limit = Uniform(random, 2, 8);
        std::vector<std::pair<double, std::string>> degrees;
        for (int tries = 0; tries < 400 && static_cast<int32_t>(degrees.size()) < notes - 1; ++tries) {
            int64_t num = 1, den = 1;
            const int64_t factors = Uniform(random, 1, 3);
            for (int64_t f = 0; f < factors; ++f) (Uniform(random, 0, 2) ? num : den) *= primes[Uniform(random, 0, limit - 1)];
            while (num < den) num *= 2;
            while (num >= 2 * den) den *= 2;
            const double value = static_cast<double>(num) / static_cast<double>(den);
            if (num == den || num > 1000000 || den > 1000000) continue;
            bool known = false;
            for (const auto& d : degrees) known = known || std::abs(d.first - value) < 1e-12;
            if (!known) degrees.emplace_back(value, std::to_string(num) + "/" + std::to_string(den));
        }
        std::sort(degrees.begin(), degrees.end());
        std::string text;
        for (const auto& d : degrees) text += d.second + " ";
        text += Uniform(random, 0, 4) == 0 ? "3/1" : "2/1";
        Scale_Bounded::Scale s(100);
        Scale_Callbacks::Parse_Pitch_List(s, text);
        Box box;
        ASSERT_TRUE(Make_Box(Scale_Bounded::To_Array(s), s.Count(), box)) << text;
        if (box.Low.empty() || Walked_Bound(box) > 400000.0) continue;
        ++compared;
        const Vals every = Every_Val(box);
        EXPECT_EQ(Pruned(box), every) << text << "\n" << Image(box);
        if (!every.empty()) ++with_vals;
    }
    EXPECT_GE(compared, 150);
    EXPECT_GE(with_vals, 30);
}

// A stop request met by the search's own checks ends it; the vals found before stay found.
TEST(JiEpimorphismSearch, AStopEndsTheSearch) {
    // The odd primes up to 61 taken into the octave, and 2/1: 3300 vals in a box of 1.7e10.
    const std::string text =
        "17/16 37/32 19/16 5/4 41/32 43/32 11/8 23/16 47/32 3/2 13/8 53/32 7/4 29/16 59/32 61/32 31/16 2/1";
    Scale_Bounded::Scale s(100);
    Scale_Callbacks::Parse_Pitch_List(s, text);
    Box box;
    ASSERT_TRUE(Make_Box(Scale_Bounded::To_Array(s), s.Count(), box));
    EXPECT_EQ(Pruned(box).size(), 3300u);

    int pumped = 0;
    size_t found = 0;
    Control_C::Enable();
    Control_C::Set_Event_Pump([&] {
        if (++pumped == 20) Control_C::Request_Break();
    });
    EXPECT_THROW(Walk_Pruned(box, [&](const std::vector<int64_t>&, bool) { ++found; }), Control_C::Control_C);
    Control_C::Set_Event_Pump(nullptr);
    Control_C::Disable();
    EXPECT_EQ(pumped, 20);
    EXPECT_LT(found, 3300u);
}
