// The tunings written as small programs for another system: a Fluidsynth shell command file
// (model 114), a Kontakt instrument script (model 129) and a ChucK class holding a MIDI-note-to-
// frequency array (model 130).
#include "foundation/checked.hpp"
#include "model/midi.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

std::string Fluidsynth(const Frame& f, const std::string& descr) {
    // The device number is the tuning bank, the preset the tuning program.
    const std::string dev = Integer_Image(Device_Id.load());
    const std::string prg = Integer_Image(Preset.load());
    const std::string bank_program = dev + prg;
    Lines out;
    out.Line("# Fluidsynth command file created by Orvel");
    out.Remark("# ", descr);
    out.Line("# Define the tuning 'orvel_dump' with bank number" + dev + " and program number" + prg);
    out.Line("tuning orvel_dump" + bank_program);
    out.Line("# Tune individual keys");
    for (int k = 0; k <= 127; ++k)
        if (f.Mapped(k)) out.Line("tune" + bank_program + Integer_Image(k) + " " + Fixed_Image(f.Cents(k), 6));
    out.Line("# Assign tuning to channel 0");
    out.Line("settuning 0" + bank_program);
    return out.Text();
}

std::string Kontakt(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("{ Kontakt tuning script created by Orvel }");
    out.Remark("{ ", descr, " }");
    out.Line();
    out.Line("on init");
    out.Line("declare %keynum[128]");
    out.Line("declare %tune[128]");
    out.Line("declare $bend");
    out.Line("declare $key");
    out.Line();
    for (int k = 0; k <= 127; ++k) {
        // Every key plays the nearest equal-tempered key detuned by thousandths of a cent;
        // unmapped keys and values out of range play themselves.
        int32_t key = k;
        int32_t deviation = 0;
        if (f.Mapped(k)) {
            const int32_t v = Tuning_Value(129, f.Pitch(k), k);
            if (Value_In_Range(129, v, k)) {
                key = std::min(Checked::Add(v, 50000) / 100000, int32_t{127});
                deviation = v - 100000 * key;
            }
        }
        out.Line("%keynum[" + Trimmed_Integer(k) + "] := " + Trimmed_Integer(key));
        out.Line("%tune[" + Trimmed_Integer(k) + "] := " + Trimmed_Integer(deviation));
    }
    out.Line("end on");
    out.Line();
    out.Line("on note");
    out.Line("$key := %keynum[$EVENT_NOTE]");
    out.Line("$bend := %tune[$EVENT_NOTE]");
    out.Line("change_note ($EVENT_ID, $key)");
    out.Line("change_tune ($EVENT_ID, $bend, 0)");
    out.Line("end on");
    return out.Text();
}

std::string Chuck(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("// ChucK MIDI note to frequency array created by Orvel");
    out.Line();
    out.Line("public class Orvel");
    out.Line("{");
    out.Remark("// ", descr);
    out.Line("[");
    for (int k = 0; k <= 127; ++k) {
        Field line(40);
        const std::string value = Fixed_Image(f.Mapped(k) ? f.Frequency(k) : 0.0, 7);
        line.Put(1, value);
        if (k < 127) line.Put(value.size() + 1, ",");
        line.Put(22, "// " + Midi::Key_Name(static_cast<Midi::Key>(k)));
        out.Line(line.Image());
    }
    out.Line("] @=> float mtof[];");
    out.Line();
    out.Line("// Example:");
    out.Line("// Orvel Orv; // Instantiate class");
    out.Line("// Orv.mtof[60 + degree] => s.freq; // Set frequency");
    out.Line("}");
    return out.Text();
}

}  // namespace

std::string Script_File(const Frame& f, const std::string& descr) {
    switch (f.Model) {
        case 114: return Fluidsynth(f, descr);
        case 129: return Kontakt(f, descr);
        default: return Chuck(f, descr);
    }
}

}  // namespace Tuning_Standards::Tune::Exports
