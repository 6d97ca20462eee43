#include "analysis/map_manipulations.hpp"

#include <array>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/string_utilities.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Map_Manipulations {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

constexpr int32_t Keys = 12;

// Twelve degrees of the 26-step equal division that a chain of fifths of 15 steps visits from 7
// (Eb) to 16 (G#): C# D Eb E F F# G G# A Bb B C above the base C.
constexpr std::array<int32_t, Keys> Chromatic_Steps = {1, 4, 7, 8, 11, 12, 15, 16, 19, 22, 23, 26};

Scale Reference_Chromatic_Set() {
    Scale set(Keys);
    for (const int32_t k : Chromatic_Steps) Scale_Bounded::Append(set, Pitches::From_Octaves(k / 26.0));
    return set;
}

// Five, six and seven sharps (or flats) share the rotation of five: the set has only twelve
// spellings to give.
int32_t Rotation_Of(int32_t signature) {
    if (signature >= 5) return -35;
    if (signature <= -5) return 35;
    return -7 * signature;
}

// The degree of S that key P plays under the reference name Name (a name and one blank).
int32_t Degree_Of_Name(const Scale& s, const std::string& name, Pitch_Notations::Notation_Code base) {
    for (int32_t d = 0; d < Scale_Bounded::Length(s); ++d) {
        const std::string degree_name = Pitch_Notations::Note_Name(Scale_Bounded::Pitch_Of(s, d), base, Pitches::Unison, 0.5);
        if (String_Utilities::Index_Pattern(name, degree_name) > 0) return d;
    }
    const Pitch named = Pitch_Notations::Value_Of_Note(name.substr(0, name.size() - 1), base);
    return Scale_Utilities::Nearest_Degree_Any_Period(s, named).Degree;
}

}  // namespace

void Key_Mapping(Note_Map::Key_Map& map, const Scale& s, int32_t signature, Pitch_Notations::Notation_Code notation) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0 || signature < -7 || signature > 7) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("map_manipulations", 40));
    const Pitch_Notations::Notation_Code base = Pitch_Notations::Equal_Base_System(notation);
    Scale set = Reference_Chromatic_Set();
    Scale_Bounded::Rotate(set, Rotation_Of(signature));
    const Pitch naming = signature > 3 ? Pitches::From_Octaves(24.0 / 26.0) : Pitches::Unison;

    std::array<int32_t, Keys> entry{};
    try {
        for (int32_t p = 0; p < Keys; ++p) {
            const std::string image = Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(set, p),
                                                                       Pitch_Notations::Notation_Code::E26, naming, 0.3333);
            const std::string name = String_Utilities::Trim_Left(' ', image).Str() + " ";
            entry[static_cast<size_t>(p)] = Degree_Of_Name(s, name, base);
        }
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        throw NAME_NOT_FOUND(Raise_Point("map_manipulations", 70));
    }

    const int32_t half = n / 2;
    if (entry[0] > half) entry[0] = Checked::Sub(entry[0], n);
    if (entry[1] > half) entry[1] = Checked::Sub(entry[1], n);
    if (entry[11] < half) entry[11] = Checked::Add(entry[11], n);
    Note_Map::Set_Size(map, Keys);  // CONSTRAINT_ERROR before any change for a mapping too small
    Note_Map::Set_Octave_Degree(map, n);
    for (int32_t p = 0; p < Keys; ++p) Note_Map::Set_Entry(map, p, entry[static_cast<size_t>(p)]);
}

void Apply_Mapping(const Note_Map::Key_Map& map, const Scale& s, Scale& result) {
    const int32_t m = Note_Map::Size(map);
    if (m == 0) {
        Scale_Bounded::Copy(s, result);
        return;
    }
    Scale_Bounded::Pitch_Array degrees(1, m);
    Pitch base = Pitches::Unison;
    for (int32_t q = m - 1; q >= 0; --q) {
        const int32_t degree = Note_Map::Get_Entry(map, q);
        if (degree == Note_Map::Unmapped) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("map_manipulations", 95));
        if (q == 0)
            base = Scale_Bounded::Pitch_Of(s, degree);
        else
            degrees(q) = Scale_Bounded::Pitch_Of(s, degree);
    }
    // Degree 0 re-bases the scale on its pitch; the period is the formal octave as it stands.
    for (int32_t q = 1; q < m; ++q) degrees(q) = Pitches::Divide(degrees(q), base);
    degrees(m) = Scale_Bounded::Pitch_Of(s, Note_Map::Octave_Degree(map));
    Scale played(m);
    Scale_Bounded::Set_From_Array(degrees, played);
    Scale_Bounded::Copy(played, result);
}

void Map_From_Scale(Note_Map::Key_Map& map, const Scale& s) {
    const int32_t n = Scale_Bounded::Length(s);
    Note_Map::Set_Size(map, n);
    Note_Map::Set_Octave_Degree(map, n);
    if (n < 2) return;
    Scale distinct(s.Max());
    Scale_Bounded::Copy(s, distinct);
    Scale_Utilities::Remove_Duplicates(distinct, 1.0e-10);
    // Position 0 gets the degree of the base too, so that no entry of an earlier mapping stays.
    for (int32_t d = 0; d < n; ++d)
        Note_Map::Set_Entry(map, d, Scale_Utilities::Degree_Of(Scale_Bounded::Pitch_Of(s, d), distinct));
}

double Reference_Deviation(const Note_Map::Key_Map& map, const Scale& s, std::span<const int32_t> keys) {
    const size_t key = Note_Map::Reference_Key(map);
    if (key >= keys.size()) throw CONSTRAINT_ERROR();
    int32_t degree = keys[key];
    if (degree == Note_Map::Unmapped) degree = Note_Map::Reference_Offset(map);
    const double deviation =
        Scale_Math::Log2(Note_Map::Reference_Frequency(map) / Middle_C_Frequency) - Scale_Bounded::Octaves_Of(s, degree);
    return deviation > -1.0e-7 && deviation < 1.0e-7 ? 0.0 : deviation;
}

}  // namespace Map_Manipulations
