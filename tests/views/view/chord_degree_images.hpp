// The degrees 1 .. Count of a chord as the List of Chords' tests compare them: "5/4" for an exact
// one, Real_Image (pitch) for a real one.
#pragma once

#include <string>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Chord_Play_Test {

template <class Real_Image>
std::vector<std::string> Degree_Images(const Scale_Bounded::Scale& chord, Real_Image real_image) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= Scale_Bounded::Length(chord); ++i) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(chord, i);
        if (p.Is_Rational())
            out.push_back(std::to_string(p.Exact().Numerator) + "/" + std::to_string(p.Exact().Denominator));
        else
            out.push_back(real_image(p));
    }
    return out;
}

}  // namespace Chord_Play_Test
