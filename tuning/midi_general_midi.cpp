/*
 * Turns the numbers of MIDI programs, controllers and registered parameters into names by looking
 * them up in constant tables. Each public function first checks its arguments and raises
 * CONSTRAINT_ERROR outside the accepted range, so the table lookups behind it need no bounds check
 * of their own. Programs and controllers index their tables directly, while registered parameters
 * are searched for by their two bytes. A number in range but without a name raises nothing: the
 * controller and parameter lookups then answer with a generated, fixed or empty text. Nothing here
 * is modified after initialisation, so the functions can be called in any order.
 */
#include "tuning/midi_general_midi.hpp"

#include "foundation/errors.hpp"

namespace Midi::General_MIDI {

namespace {

// Indexed by the program number counted from 0, so the position of an entry is its meaning:
// inserting or dropping one shifts the names after it. The groups must stay eight entries long,
// since Family_Name finds the group by division. With the size fixed at 128, a missing entry would
// still compile and leave a null pointer at the end, which Program_Name would turn into a
// std::string without testing it.
constexpr const char* Program_Names[128] = {
    // Piano
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honky-Tonk", "Electric Piano 1",
    "Electric Piano 2", "Harpsichord", "Clavinet",
    // Chromatic Percussion
    "Celesta", "Glockenspiel", "Music Box", "Vibraphone", "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
    // Organ
    "Drawbar Organ", "Percussive Organ", "Rock Organ", "Church Organ", "Reed Organ", "Accordion", "Harmonica",
    "Tango Accordion",
    // Guitar
    "Acoustic Guitar (nylon)", "Acoustic Guitar (steel)", "Electric Guitar (jazz)", "Electric Guitar (clean)",
    "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics",
    // Bass
    "Acoustic Bass", "Electric Bass (finger)", "Electric Bass (pick)", "Fretless Bass", "Slap Bass 1",
    "Slap Bass 2", "Synth Bass 1", "Synth Bass 2",
    // Solo Strings
    "Violin", "Viola", "Cello", "Contrabass", "Tremolo Strings", "Pizzicato Strings", "Harp", "Timpani",
    // Ensemble
    "String Ensemble 1", "String Ensemble 2", "SynthStrings 1", "SynthStrings 2", "Choir Aahs", "Voice Oohs",
    "Synth Voice", "Orchestra Hit",
    // Brass
    "Trumpet", "Trombone", "Tuba", "Muted Trumpet", "French Horn", "Brass Section", "SynthBrass 1",
    "SynthBrass 2",
    // Reed
    "Soprano Sax", "Alto Sax", "Tenor Sax ", "Baritone Sax", "Oboe", "English Horn", "Bassoon", "Clarinet",
    // Pipe
    "Piccolo", "Flute", "Recorder", "Pan Flute", "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina",
    // Synth Lead
    "Lead 1 (square)", "Lead 2 (sawtooth)", "Lead 3 (calliope)", "Lead 4 (chiff)", "Lead 5 (charang)",
    "Lead 6 (voice)", "Lead 7 (fifths)", "Lead 8 (brass)",
    // Synth Pad
    "Pad 1 (new age)", "Pad 2 (warm)", "Pad 3 (polysynth)", "Pad 4 (choir)", "Pad 5 (bowed)",
    "Pad 6 (metallic)", "Pad 7 (halo)", "Pad 8 (sweep)",
    // Synth Effects
    "FX 1 (rain)", "FX 2 (soundtrack)", "FX 3 (crystal)", "FX 4 (atmosphere)", "FX 5 (brightness)",
    "FX 6 (goblins)", "FX 7 (echoes)", "FX 8 (sci-fi)",
    // Ethnic
    "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba", "Bagpipe", "Fiddle", "Shenai",
    // Percussive
    "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock", "Taiko Drum", "Melodic Tom", "Synth Drum",
    "Reverse Cymbal",
    // Sound Effects
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet", "Telephone Ring", "Helicopter", "Applause",
    "Gunshot",
};

// One entry for each run of eight programs, in the order of the groups in Program_Names; a change
// of order in one table has to be made in the other as well.
constexpr const char* Family_Names[16] = {
    "Piano", "Chromatic Percussion", "Organ",       "Guitar",        "Bass",   "Solo Strings",
    "Ensemble", "Brass",             "Reed",        "Pipe",          "Synth Lead", "Synth Pad",
    "Synth Effects", "Ethnic",       "Percussive",  "Sound Effects",
};

// The named controllers; a null entry has a generated or an empty name.
constexpr const char* Controller_Names[128] = {
    /* 0 */ "bank select (coarse)",
    /* 1 */ "modulation wheel/lever (coarse)",
    /* 2 */ "breath controller (coarse)",
    /* 3 */ nullptr,
    /* 4 */ "foot controller (coarse)",
    /* 5 */ "portamento time (coarse)",
    /* 6 */ "data entry slider (coarse)",
    /* 7 */ "channel volume (coarse)",
    /* 8 */ "balance (coarse)",
    /* 9 */ nullptr,
    /* 10 */ "pan position (coarse)",
    /* 11 */ "expression controller (coarse)",
    /* 12 */ "effect control 1 (coarse)",
    /* 13 */ "effect control 2 (coarse)",
    /* 14, 15 */ nullptr, nullptr,
    /* 16 */ "general purpose controller 1 (coarse)",
    /* 17 */ "general purpose controller 2 (coarse)",
    /* 18 */ "general purpose controller 3 (coarse)",
    /* 19 */ "general purpose controller 4 (coarse)",
    /* 20 to 31 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,
    /* 32 */ "bank select (fine)",
    /* 33 */ "modulation wheel (fine)",
    /* 34 */ "breath controller (fine)",
    /* 35 */ nullptr,
    /* 36 */ "foot controller (fine)",
    /* 37 */ "portamento time (fine)",
    /* 38 */ "data entry slider (fine)",
    /* 39 */ "channel volume (fine)",
    /* 40 */ "balance (fine)",
    /* 41 */ nullptr,
    /* 42 */ "pan position (fine)",
    /* 43 */ "expression controller (fine)",
    /* 44 */ "effect control 1 (fine)",
    /* 45 */ "effect control 2 (fine)",
    /* 46, 47 */ nullptr, nullptr,
    /* 48 */ "general purpose controller 1 (fine)",
    /* 49 */ "general purpose controller 2 (fine)",
    /* 50 */ "general purpose controller 3 (fine)",
    /* 51 */ "general purpose controller 4 (fine)",
    /* 52 to 63 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,
    /* 64 */ "hold pedal/sustain (on/off)",
    /* 65 */ "portamento (on/off)",
    /* 66 */ "sostenuto (on/off)",
    /* 67 */ "soft pedal (on/off)",
    /* 68 */ "legato footswitch (legato/normal)",
    /* 69 */ "hold 2 pedal (on/off)",
    /* 70 */ "sound variation",
    /* 71 */ "timbre/harmonic intensity",
    /* 72 */ "release time",
    /* 73 */ "attack time",
    /* 74 */ "brightness/frequency cutoff",
    /* 75 */ "decay time",
    /* 76 */ "vibrato rate",
    /* 77 */ "vibrato depth",
    /* 78 */ "vibrato delay",
    /* 79 */ "sound controller 10",
    /* 80 */ "general purpose controller 5",
    /* 81 */ "general purpose controller 6",
    /* 82 */ "general purpose controller 7",
    /* 83 */ "general purpose controller 8",
    /* 84 */ "portamento control",
    /* 85 to 87 */ nullptr, nullptr, nullptr,
    /* 88 */ "high resolution velocity prefix (fine)",
    /* 89, 90 */ nullptr, nullptr,
    /* 91 */ "effects 1 depth/reverb send level",
    /* 92 */ "effects 2 depth/tremolo depth",
    /* 93 */ "effects 3 depth/chorus send level",
    /* 94 */ "effects 4 depth/celeste depth",
    /* 95 */ "effects 5 depth/phaser depth",
    /* 96 */ "data entry increment",
    /* 97 */ "data entry decrement",
    /* 98 */ "non-registered parameter (fine)",
    /* 99 */ "non-registered parameter (coarse)",
    /* 100 */ "registered parameter (fine)",
    /* 101 */ "registered parameter (coarse)",
    /* 102 to 119 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 120 */ "all sound off",
    /* 121 */ "reset all controllers",
    /* 122 */ "local keyboard control (on/off)",
    /* 123 */ "all notes off",
    /* 124 */ "omni mode off + all notes off",
    /* 125 */ "omni mode on + all notes off",
    /* 126 */ "mono mode on + poly off + all notes off",
    /* 127 */ "poly mode on + mono off + all notes off",
};

// The registered parameters with a name of their own; the drum-sound parameters, whose LSB is the
// drum key, are handled apart.
struct Registered_Parameter {
    // The pair of msb and lsb is the search key; a row matches only when both are equal.
    int msb;
    int lsb;
    const char* name;
};

// Searched from the top with the first match returned, so a pair should appear once. The rows need
// no particular order for the search to work.
constexpr Registered_Parameter Registered_Parameters[] = {
    {0, 0, "pitch bend sensitivity (Warning!)"},
    {0, 1, "channel fine tuning"},
    {0, 2, "channel coarse tuning"},
    {0, 3, "tuning program select"},
    {0, 4, "tuning bank select"},
    {0, 5, "modulation depth range"},
    {1, 8, "vibrato rate"},
    {1, 9, "vibrato depth"},
    {1, 10, "vibrato delay"},
    {1, 32, "filter cutoff frequency"},
    {1, 33, "filter resonance"},
    {1, 99, "envelope attack rate"},
    {1, 100, "envelope decay rate"},
    {1, 102, "envelope release rate"},
    {61, 0, "azimuth angle"},
    {61, 1, "elevation angle"},
    {61, 2, "gain"},
    {61, 3, "distance ratio"},
    {61, 4, "maximum distance"},
    {61, 5, "gain at maximum distance"},
    {61, 6, "reference distance ratio"},
    {61, 7, "pan spread angle"},
    {61, 8, "roll angle"},
    {127, 127, "cancel RPN"},
};

// Has no LSB field because one row serves a whole range of them: the name is the same for each
// drum key and does not say which key was meant.
struct Drum_Parameter {
    int msb;
    const char* name;
};

// None of these MSBs occurs in Registered_Parameters. A row added there with one of them would
// take precedence for its exact LSB, as that table is searched first.
constexpr Drum_Parameter Drum_Parameters[] = {
    {24, "pitch coarse of drum sound"},
    {26, "level of drum sound"},
    {28, "panpot of drum sound"},
    {29, "reverb send level of drum sound"},
    {30, "chorus send level of drum sound"},
};

// Returns its argument unchanged when it is 0 to 127, so that it can stand inside an index
// expression. Both program lookups rely on it to keep their index within the table.
int Checked_Program(int program) {
    // The number given to Raise_Point is different in each of the three range checks of this file;
    // a new check needs one of its own to stay distinguishable.
    if (program < 0 || program > 127) throw CONSTRAINT_ERROR(Raise_Point("midi_general_midi", 1));
    return program;
}

// The unassigned coarse controllers and the fine partners of unassigned coarse ones.
bool Is_Undefined_Coarse(int c) { return c == 3 || c == 9 || c == 14 || c == 15 || (c >= 20 && c <= 31); }

}  // namespace

// Program 0 gives "Acoustic Grand Piano" and 127 gives "Gunshot"; a caller that counts programs
// from 1 must subtract 1 first.
std::string Program_Name(int program) { return Program_Names[Checked_Program(program)]; }

// Integer division maps 0 to 127 onto 0 to 15. Program 47, "Timpani", gives 47 / 8 = 5, "Solo
// Strings"; program 48 gives 6, "Ensemble".
std::string Family_Name(int program) { return Family_Names[Checked_Program(program) / 8]; }

// Tries the table first, then the two generated forms, then the empty text. An empty result is
// therefore a normal answer for a valid controller, and callers have to allow for it.
std::string Controller_Name(int controller) {
    if (controller < 0 || controller > 127) throw CONSTRAINT_ERROR(Raise_Point("midi_general_midi", 2));
    // The null test must come before the conversion to std::string, which may not be built from a
    // null pointer.
    if (const char* name = Controller_Names[controller]) return name;
    if (Is_Undefined_Coarse(controller)) return "undefined controller " + std::to_string(controller) + " (coarse)";
    // Controllers 32 to 63 are the fine partners of 0 to 31, and the text carries the number of
    // the coarse one: 52 gives 52 - 32 = 20, hence "undefined controller 20 (fine)".
    if (controller >= 32 && controller < 64 && Is_Undefined_Coarse(controller - 32))
        return "undefined controller " + std::to_string(controller - 32) + " (fine)";
    // Reached by the null entries outside the coarse and fine pairs: 85 to 87, 89, 90 and 102 to
    // 119.
    return "";
}

// Accepts whole bytes, 0 to 255, not just 7-bit data values. A pair with a byte above 127 matches
// no row and gives "(undefined RPN)" instead of an exception.
std::string Registered_Parameter_Name(int msb, int lsb) {
    if (msb < 0 || msb > 255 || lsb < 0 || lsb > 255) throw CONSTRAINT_ERROR(Raise_Point("midi_general_midi", 3));
    // Exact pairs come first: (1, 8) ends here with "vibrato rate", while (24, 38) finds no row
    // and goes on to the drum parameters.
    for (const Registered_Parameter& p : Registered_Parameters)
        if (p.msb == msb && p.lsb == lsb) return p.name;
    // Here the MSB alone decides, provided the LSB can be a key number: (24, 38) gives "pitch
    // coarse of drum sound", but (24, 200) skips the loop and counts as undefined.
    if (lsb >= 0 && lsb <= 127)
        for (const Drum_Parameter& p : Drum_Parameters)
            if (p.msb == msb) return p.name;
    return "(undefined RPN)";
}

}  // namespace Midi::General_MIDI
