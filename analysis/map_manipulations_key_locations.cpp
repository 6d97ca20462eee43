// The keys of a keyboard mapping that sound given intervals above every mapped key.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "foundation/int_utilities.hpp"
#include "model/midi.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Map_Manipulations {

void Show_Key_Locations(const std::function<bool(std::string_view)>& output, const Scale_Bounded::Scale& s,
                        const Scale_Bounded::Scale& intervals, bool subset, double tolerance, const Note_Map::Key_Map& map,
                        int line_length) {
    const int32_t n = Scale_Bounded::Length(s);
    // Returns before the header, so an empty scale gives no total line either.
    if (n == 0) return;
    const int32_t m = Scale_Bounded::Length(intervals);
    const std::array<int32_t, 128> keys = Note_Map::Key_Degrees(map, n);
    const size_t length = static_cast<size_t>(std::max(line_length, 0));
    // Shortens only: resizing a shorter text would pad it with null characters.
    const auto cut = [length](std::string text) {
        if (text.size() > length) text.resize(length);
        return text;
    };

    std::string header = "Key locations of";
    for (int32_t j = 1; j <= m; ++j) header += Pitches::Image(Scale_Bounded::Pitch_Of(intervals, j), false, 3);
    if (!output(cut(header + ":"))) return;

    // Entries of unmapped keys keep 0.0, which is no real size; the loops below test keys before
    // they read sizes.
    std::vector<double> sizes(128, 0.0);
    for (size_t k = 0; k < keys.size(); ++k)
        if (keys[k] != Note_Map::Unmapped) sizes[k] = Scale_Bounded::Octaves_Of(s, keys[k]);
    int32_t rows = 0;
    for (size_t root = 0; root < keys.size(); ++root) {
        if (keys[root] == Note_Map::Unmapped) continue;
        std::string line = Midi::Numbered_Key_Name(static_cast<Midi::Key>(root));
        std::vector<double> deviations;
        int32_t found = 0;
        std::string cells;
        for (int32_t j = 1; j <= m; ++j) {
            // Sizes are logarithms, so adding them stands for multiplying the root's pitch by the
            // interval.
            const double target = sizes[root] + Pitches::Log2_Of(Scale_Bounded::Pitch_Of(intervals, j));
            // The value 128 marks that no candidate has been seen yet. The root itself is mapped,
            // so the search always ends with a real key and best can be used as an index
            // afterwards.
            size_t best = keys.size();
            double distance = 0.0;
            for (size_t k = 0; k < keys.size(); ++k) {
                if (keys[k] == Note_Map::Unmapped) continue;
                const double d = std::fabs(sizes[k] - target);
                // The strict comparison leaves the first, lowest key in place when a later one is
                // equally near.
                if (best == keys.size() || d < distance) {
                    best = k;
                    distance = d;
                }
            }
            const std::string name = Midi::Numbered_Key_Name(static_cast<Midi::Key>(best));
            if (distance <= tolerance) {
                ++found;
                cells += name;
                // Positive when the wanted pitch lies above the key found. Only found intervals
                // add an entry, so with subset the list can be shorter than the row of cells.
                deviations.push_back(target - sizes[best]);
            } else {
                cells += std::string(name.size(), ' ');
            }
        }
        // With three intervals of which two are found, the root is dropped without subset and kept
        // with it. With no intervals at all, found stays 0 and each root is dropped.
        if (found == 0 || (!subset && found < m)) continue;
        line += cells;
        double sum = 0.0;
        // Absolute values keep deviations of opposite sign, such as 0.01 and -0.01, from
        // cancelling and hiding the list.
        for (double d : deviations) sum += std::fabs(d);
        if (sum != 0.0) {
            line += "  diff. ";
            // Stops once the line is full, since cut would discard further text anyway.
            for (size_t i = 0; i < deviations.size() && line.size() < length; ++i) {
                if (i > 0) line += ",";
                line += Scale_Math::Cents_Image(deviations[i], 3, false);
            }
        }
        if (!output(cut(line))) return;
        // Reached only after output has accepted the row; a refusal ends the whole listing without
        // a total.
        ++rows;
    }
    output("Total of" + Int_Utilities::Image(rows));
}

}  // namespace Map_Manipulations
