// The tunings written as plain tables of one value per key, a frequency or a deviation, with a
// few comment lines in the target program's syntax: Max Magic Microtuner (115), Timidity (117),
// Csound CPS (118), Unity (119), Reaktor semitones and frequencies (120, 121), Max/MSP coll (135).
#include <cstdio>

#include "model/midi.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

std::string Max_Magic(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("// Tuning file for Max Magic Microtuner created by Orvel");
    out.Line("//");
    out.Remark("// ", descr);
    out.Line();
    out.Line("@" + Trimmed_Integer(f.Range.Low));
    out.Line(":absolute");
    for (int k = f.Range.Low; k <= f.Range.High; ++k) out.Line(f.Mapped(k) ? Trimmed_Fixed(f.Frequency(k), 6) : "0");
    return out.Text();
}

std::string Timidity(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("# Timidity tuning file created by Orvel");
    out.Remark("# ", descr);
    out.Line("# Note nr." + Integer_Image(Note_Map::Reference_Key(f.Map)) + " =" +
             Fixed_Image(Note_Map::Reference_Frequency(f.Map), 3) + " Hz");
    for (int k = 0; k <= 127; ++k) {
        if (!f.Mapped(k)) {
            out.Line("0");
            continue;
        }
        // Thousandths of a hertz, held at the largest 32-bit value.
        out.Line(Trimmed_Integer(Round_Value(std::min(f.Frequency(k) * 1000.0, 2147483647.0))));
    }
    return out.Text();
}

std::string Csound(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("; MIDI2CS CPS-file " + f.Name + " created by Orvel");
    out.Remark("; ", descr);
    out.Line("; midibyte  cyclespersecond    note");
    for (int k = 0; k <= 127; ++k) {
        if (!f.Mapped(k)) continue;
        char key[4];
        std::snprintf(key, sizeof key, "%03d", k);
        Field line(40);
        line.Put(1, key);
        line.Put(11, Fixed_Image(f.Frequency(k), 7));
        line.Put(30, ";");
        line.Put(32, Midi::Key_Name(static_cast<Midi::Key>(k)));
        out.Line(line.Image());
    }
    return out.Text();
}

std::string Unity(const Frame& f, const std::string& descr) {
    Lines out;
    for (int k = 0; k <= 127; ++k)
        out.Line(f.Mapped(k) ? Trimmed_Fixed((f.Pitch(k) * 12.0 - k + 60.0) * 100.0, 4) : "0.0000");
    out.Line("! Unity tuning file created by Orvel");
    out.Remark("! ", descr);
    return out.Text();
}

std::string Reaktor_Text(const Frame& f) {
    std::string line;
    for (int k = 0; k <= 127; ++k) {
        if (k > 0) line += ' ';
        if (!f.Mapped(k)) line += '0';
        else if (f.Model == 120) line += Trimmed_Fixed(f.Pitch(k) * 12.0 + 60.0, 8);
        else line += Trimmed_Fixed(f.Frequency(k), 6);
    }
    return line + "\r\n";
}

std::string Coll(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("# Tuning file for Max/MSP coll objects created by Orvel");
    out.Line("#");
    out.Remark("# ", descr);
    for (int k = 0; k <= 127; ++k)
        if (f.Mapped(k)) out.Line(Trimmed_Integer(k) + "," + Fixed_Image(f.Frequency(k), 7) + ";");
    return out.Text();
}

}  // namespace

std::string Table_File(const Frame& f, const std::string& descr) {
    switch (f.Model) {
        case 115: return Max_Magic(f, descr);
        case 117: return Timidity(f, descr);
        case 118: return Csound(f, descr);
        case 119: return Unity(f, descr);
        case 120:
        case 121: return Reaktor_Text(f);
        default: return Coll(f, descr);
    }
}

}  // namespace Tuning_Standards::Tune::Exports
