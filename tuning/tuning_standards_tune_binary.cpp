// The tunings written as binary files of 4-byte little-endian items: the Reaktor NTF table of
// 128 note values (124) and the Absynth tuning file of 128 frequencies in steps of 22050/512 Hz
// (126).
#include <array>

#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

std::string Reaktor_Table(const Frame& f) {
    // Each key's pitch as a fractional key number, in single precision; 0.0 for an unmapped key.
    std::array<float, 128> values{};
    float min = 1.0e10f;
    float max = -1.0e10f;
    for (int k = 0; k <= 127; ++k) {
        const float v = f.Mapped(k) ? static_cast<float>(f.Pitch(k)) * 12.0f + 60.0f : 0.0f;
        values[static_cast<size_t>(k)] = v;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    Items out;
    out.Integer(0);
    out.Integer(0);
    out.Integer(1);
    out.Integer(128);
    out.Integer(1);
    out.Single(min);
    out.Single(max);
    out.Single(0.0f);
    out.Single(min);
    for (int i = 0; i < 5; ++i) out.Integer(0);
    for (int twice = 0; twice < 2; ++twice) {
        if (twice == 1) out.Integer(0);
        out.Single(48.0f);
        out.Single(120.0f);
        out.Single(1.0f);
        out.Integer(24);
        out.Integer(4);
        out.Integer(0);
        out.Single(1.0f);
        out.Single(1.0f);
    }
    for (const float v : values) out.Single(v);
    return out.Bytes();
}

// Absynth counts frequencies in steps of 22050 / 512 Hz.
constexpr double Absynth_Step = 43.06640625;

std::string Absynth(const Frame& f) {
    Items out;
    out.Characters("7bil");
    out.Integer(0);
    out.Integer(1);
    out.Characters("enut");
    out.Integer(1076);
    out.Integer(0xEFA0);
    out.Integer(0);
    out.Integer(0);
    out.Integer(Note_Map::Octave_Degree(f.Map));
    out.Double(Scale_Bounded::Octaves_Of(f.Scale, f.Len) * 12.0);
    // "Orvel Tuning" in groups of four, each group's characters reversed.
    out.Characters("evrO");
    out.Characters("uT l");
    out.Characters("gnin");
    for (int i = 0; i < 5; ++i) out.Integer(0);
    for (int k = 0; k <= 127; ++k) out.Double(f.Mapped(k) ? f.Frequency(k) / Absynth_Step : 0.0);
    return out.Bytes();
}

}  // namespace

std::string Binary_File(const Frame& f) { return f.Model == 124 ? Reaktor_Table(f) : Absynth(f); }

}  // namespace Tuning_Standards::Tune::Exports
