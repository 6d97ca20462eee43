// The AnaMark TUN file (model 112): the tuning three times over, as the integer cents of all 128
// keys, the exact cents of the mapped keys and the scale's degrees relative to one another.
#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

// Whether key 0 plays a degree, judged by its map entry alone when it lies outside the
// mapping's first and last key.
bool Key_Zero_Has_Degree(const Frame& f) {
    if (f.Mapped(0)) return true;
    try {
        static_cast<void>(Note_Map::Degree_Of_Key(f.Map, 0));
        return true;
    } catch (const Note_Map::DOMAIN_NOT_BOUND&) {
        return false;
    }
}

}  // namespace

std::string Anamark_Tun(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("; VAZ Plus/AnaMark softsynth tuning file");
    out.Remark("; ", descr);
    out.Line(";");
    out.Line("; VAZ Plus section");
    out.Line("[Tuning]");
    for (int k = 0; k <= 127; ++k) {
        const int32_t t = f.Mapped(k) ? Round_Value(f.Cents(k)) : 100 * k;
        out.Line("note" + Integer_Image(k) + "=" + Trimmed_Integer(t));
    }
    out.Line();
    out.Line("; AnaMark section");
    out.Line("[Scale Begin]");
    out.Line("Format= \"AnaMark-TUN\"");
    out.Line("FormatVersion= 200");
    out.Line("FormatSpecs= \"" + std::string(Tun_Format_Specs_Address) + "\"");
    out.Line();
    out.Line("[Info]");
    out.Line("Name= \"" + f.Name + "\"");
    std::string id = f.Name;
    std::erase(id, ' ');
    out.Line("ID= \"ID_" + id + "\"");
    const std::string default_name = Scale_Desktop::Default_File_Name(Text_View(""));
    if (default_name != "orvel-temp") out.Line("Filename= \"" + default_name + "\"");
    out.Remark("Description= \"", descr, "\"");
    out.Line("Editor= \"Orvel\"");
    out.Line();
    out.Line("[Exact Tuning]");
    for (int k = 0; k <= 127; ++k)
        if (f.Mapped(k)) out.Line("note" + Integer_Image(k) + "=" + Fixed_Image(f.Cents(k), 8));
    out.Line();
    out.Line("[Functional Tuning]");
    const int32_t last = std::min(f.Len, int32_t{127});
    for (int32_t i = 1; i <= last; ++i) {
        const bool period = i == f.Len && f.Len <= 126;
        out.Put("note" + Integer_Image(i) + "=\"");
        out.Put(period ? "#>" + Integer_Image(-f.Len) : std::string("#=0"));
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(f.Scale, i);
        if (p.Is_Rational()) {
            out.Put(" *" + Pitches::Image(p, false, 6));
        } else {
            out.Put(" %" + Fixed_Image(Scale_Bounded::Octaves_Of(f.Scale, i) * 1200.0, 6));
        }
        out.Line(period ? " ~999\"" : "\"");
    }
    if (!Key_Zero_Has_Degree(f)) {
        out.Line();
        out.Line("; Set reference key to absolute frequency for midi key");
        out.Line("note" + Integer_Image(Note_Map::Reference_Key(f.Map)) + "=\"!" +
                 Fixed_Image(Note_Map::Reference_Frequency(f.Map), 6) + "\"");
    }
    out.Line("[Scale End]");
    return out.Text();
}

}  // namespace Tuning_Standards::Tune::Exports
