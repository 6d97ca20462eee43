// The tunings written as lists that name notes and give each a deviation, or list the scale
// itself: Korg OASYS (110), Pro-52 and Pro-53 (111), TuneLab (140) and the Octarone key tuner
// (144).
#include "model/pitches.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

std::string Oasys(const Frame& f) {
    Lines out;
    const int32_t max = Max_Value(110);
    for (int k = 0; k <= 127; ++k) {
        if (!f.Mapped(k)) continue;
        const int32_t t = Round_Value(f.Cents(k));
        if (t < 0 || t >= max) continue;
        // The nearest equal-tempered key; a deviation of exactly +50 cents stays with the lower.
        const int32_t n = std::min((t + 49) / 100, int32_t{127});
        out.Line(Compact_Key_Name(k) + "\t" + Compact_Key_Name(n) + "\t" + Trimmed_Integer(t - 100 * n));
    }
    return out.Text();
}

std::string Pro_52(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("PRO52TUNEMAP1");
    out.Line("; Created by Orvel");
    out.Remark("; ", descr);
    out.Line(";");
    for (int k = f.Range.Low; k <= f.Range.High; ++k) {
        if (!f.Mapped(k)) continue;
        const double s = f.Pitch(k) * 12.0;
        const int key = Limited_Key(s);
        out.Line(Note_Letter(key) + "=" + Trimmed_Fixed(s - key, 6));
    }
    return out.Text();
}

std::string Tunelab(const Frame& f, const std::string& descr) {
    // The A above middle C always gets a deviation of 0.
    double shift = 0.0;
    if (f.Mapped(69)) {
        const double s69 = f.Pitch(69) * 12.0;
        shift = Limited_Key(s69) - s69;
    }
    Lines out;
    for (int k = f.Range.Low; k <= f.Range.High; ++k) {
        if (!f.Mapped(k)) continue;
        const double s = f.Pitch(k) * 12.0;
        const int key = Limited_Key(s);
        out.Put(Note_Letter(key) + "   " + Trimmed_Fixed((s + shift - key) * 100.0, 6));
        if (k == f.Range.Low) out.Put("   " + descr);
        out.Line();
    }
    return out.Text();
}

std::string Octarone(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("[Scale" + Integer_Image(int{Preset.load()} + 1) + "]");
    out.Line("Key:" + Integer_Image(Note_Map::Reference_Key(f.Map)));
    out.Line("Key Tuning:" + Fixed_Image(Note_Map::Reference_Frequency(f.Map), 6) + "Hz");
    out.Line("Number of Notes:" + Integer_Image(f.Len));
    out.Line("Notes:");
    for (int32_t i = 1; i <= f.Len; ++i) out.Line(Pitches::Image(Scale_Bounded::Pitch_Of(f.Scale, i), false, 3));
    out.Remark(">>> ", descr);
    return out.Text();
}

}  // namespace

std::string Note_List_File(const Frame& f, const std::string& descr) {
    switch (f.Model) {
        case 110: return Oasys(f);
        case 111: return Pro_52(f, descr);
        case 140: return Tunelab(f, descr);
        default: return Octarone(f, descr);
    }
}

}  // namespace Tuning_Standards::Tune::Exports
