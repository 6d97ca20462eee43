// CLEAR/MAPPING, COPY/FREQ_MAP and COPY/MAP_FREQ run by orvel-console: the keyboard mapping made
// linear again with its default keys and reference frequency, the base frequency of the scale
// memories given to the mapping as its reference frequency, and the other way round. None of
// them writes anything or asks for a parameter; a text after them is taken and not used.
#include <gtest/gtest.h>

#include <string>

#include "support/last_unit_cases.hpp"

namespace {

using Last_Unit_Cases::Case;
using Last_Unit_Cases::Lines;

// SHOW MAPPING of a linear mapping with the reference frequency Hertz (six decimals) at key 60.
Lines Linear_Mapping(const std::string& hertz) {
    return {"Range         : 0.C  .. 127.G", "Middle        : 60.C", "Reference     : " + hertz + " Hertz at note 60.C",
            "Octave degree : 0 (highest degree of scale)", "Mapping : linear"};
}

}  // namespace

TEST(MappingFrequencyConsole, ClearAndCopyTheReferenceFrequency) {
    const Case cases[] = {
        {"set map_freq 440 69\nset middle 62\nclear/mapping\nshow mapping\n", Linear_Mapping("261.625565"), {}, true},
        {"set map_freq 440 69\nclear/mapping whatever\nshow mapping\n", Linear_Mapping("261.625565"), {}, true},
        {"set frequency 300\ncopy/freq_map\nshow mapping\n", Linear_Mapping("300.000000"), {}, true},
        // The mapping's reference frequency becomes the frequency of degree 0.
        {"set map_freq 440 69\ncopy/map_freq\nshow/hertz scale\n", {"  0:  440.000000000 Hertz     C"}, {}, true},
        {"set map_freq 440 69\ncopy/map_freq 1 2\nshow/hertz scale\n", {"  0:  440.000000000 Hertz     C"}, {}, true},
        // Nothing of their own in the output view.
        {"clear/mapping\ncopy/freq_map\ncopy/map_freq\n", {}, {}, true},
    };
    for (const Case& c : cases) Last_Unit_Cases::Check(c);
}
