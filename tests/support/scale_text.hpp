// Test helpers: scales written and read as short texts. A scale is made from its degrees 1 .. n
// typed as in a scale file ("9/8 5/4 2/1"; "700.0" is a size in cents), and shown as the images
// of its degrees 0 .. n joined by blanks ("1/1 9/8 5/4 2/1"; real pitches as cents with three
// decimals).
#pragma once

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/string_utilities.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Text {

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The pitches of a text as an array indexed from 1 ("81/80 126/125").
inline Scale_Bounded::Pitch_Array List(const std::string& pitches) {
    const std::vector<std::string> words = Words(pitches);
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(words.size()));
    for (size_t k = 0; k < words.size(); ++k) list(static_cast<int32_t>(k + 1)) = Pitches::Value(words[k]);
    return list;
}

inline Scale_Bounded::Scale Make(const std::string& degrees, int32_t max = 1200) {
    Scale_Bounded::Scale s(max);
    Scale_Bounded::Set_From_Array(List(degrees), s);
    return s;
}

// The equal division of 2/1 into N steps: real degrees of k / N octave and the exact period 2/1.
inline Scale_Bounded::Scale Equal_Division(int32_t n, int32_t max = 1200) {
    Scale_Bounded::Pitch_Array list(1, n);
    for (int32_t k = 1; k < n; ++k) list(k) = Pitches::From_Octaves(static_cast<double>(k) / n);
    if (n > 0) list(n) = Pitches::Octave;
    Scale_Bounded::Scale s(max);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

// The scale of the pitches given as degrees 1 .. n.
inline Scale_Bounded::Scale Of(std::initializer_list<Pitches::Pitch> pitches, int32_t max = 1200) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(pitches.size()));
    int32_t k = 1;
    for (const Pitches::Pitch& p : pitches) list(k++) = p;
    Scale_Bounded::Scale s(max);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

// The pure fifths 3/2 ** j, j = 0 .. 11, reduced to the octave and sorted (degree 7 j mod 12),
// with the period 2/1.
inline Scale_Bounded::Scale Pythagorean_Chromatic(int32_t max = 100) {
    Scale_Bounded::Scale s(max);
    Pitches::Pitch p = Pitches::Unison;
    for (int j = 1; j <= 11; ++j) {
        p = Pitches::Reduce(p * Pitches::From_Fraction(3, 2), Pitches::Octave);
        Scale_Bounded::Append(s, p);
    }
    Scale_Bounded::Append(s, Pitches::Octave);
    Scale_Bounded::Sort(s);
    return s;
}

inline std::string Image(const Pitches::Pitch& p) {
    std::string image = Pitches::Image(p, false, 3);
    return image.substr(image.find_first_not_of(' '));
}

inline std::string Show(const Scale_Bounded::Scale& s, int32_t from, int32_t to) {
    std::string text;
    for (int32_t d = from; d <= to; ++d) {
        if (!text.empty()) text += ' ';
        text += Image(Scale_Bounded::Pitch_Of(s, d));
    }
    return text;
}

inline std::string Show(const Scale_Bounded::Scale& s) { return Show(s, 0, s.Count()); }

// The sizes of degrees 1 .. n in steps of the equal division of 2/1 into Steps, rounded: "2 4 6"
// for the degrees 2, 4 and 6 that a selection kept of the division itself.
inline std::string Division_Steps(const Scale_Bounded::Scale& s, int32_t steps) {
    std::string text;
    for (int32_t d = 1; d <= s.Count(); ++d) {
        if (!text.empty()) text += ' ';
        text += std::to_string(std::lround(Scale_Bounded::Octaves_Of(s, d) * steps));
    }
    return text;
}

inline std::string Show(const Scale_Bounded::Pitch_Array& a) {
    std::string text;
    for (int32_t i = a.First(); i <= a.Last(); ++i) {
        if (!text.empty()) text += ' ';
        text += Image(a(i));
    }
    return text;
}

}  // namespace Scale_Text
