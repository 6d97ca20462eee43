// The AnaMark TUN file (model 112): the tuning three times over, as the integer cents of all 128
// keys, the exact cents of the mapped keys and a functional description of all 128 keys. Every
// section numbers by MIDI key and gives the same key frequencies: a key that plays no degree
// keeps the format's default, 100 cents a key above 8.1757989156437 Hz (key 0 of twelve-tone
// equal temperament with middle C at 261.6255653005986 Hz). The functional section, which readers
// prefer when it is there, anchors key 0 at its frequency in hertz and gives every other key in
// cents above key 0.
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

// The frequency of the format's cents value 0: key 0 of twelve-tone equal temperament.
constexpr double Base_Frequency = Middle_C_Hertz / 32.0;

// The cents of Key above Base_Frequency as the file gives them: the key's cents when it plays a
// degree, else the format's default 100 cents a key.
double Key_Cents(const Frame& f, int key) { return f.Mapped(key) ? f.Cents(key) : 100.0 * key; }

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
    out.Line("; Key 0 at its frequency in hertz, every other key in cents above key 0");
    const double key_0 = Key_Cents(f, 0);
    out.Line("note 0=\"!" + Trimmed_Fixed(Base_Frequency * std::exp2(key_0 / 1200.0), 10) + "\"");
    for (int k = 1; k <= 127; ++k)
        out.Line("note" + Integer_Image(k) + "=\"#=0 %" + Trimmed_Fixed(Key_Cents(f, k) - key_0, 8) + "\"");
    out.Line("[Scale End]");
    return out.Text();
}

}  // namespace Tuning_Standards::Tune::Exports
