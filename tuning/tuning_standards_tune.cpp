/*
 * Turns a scale, a key map and a model number into the file an instrument loads, or into one line
 * of hexadecimal text. Make_Frame first checks the name and the map and computes the per-key
 * values; the writers then build the complete dump in memory and only afterwards open the output.
 * MIDI dumps pass through a Dump, whose Framed and Last tell Write_Midi_File how much framing to
 * add and how long the track is. The built-in models also use the shared Key_Values table, which
 * has to be filled from the frame before Build_Dump or Sent_Value_Warnings reads it.
 */
#include "tuning/tuning_standards_tune.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/replacement_files.hpp"
#include "model/midi.hpp"
#include "model/scale_math.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/tuning_standards_tune_frame.hpp"

namespace Tuning_Standards::Tune {

namespace {

using Math_Exceptions::COMPUTE_ERROR;

constexpr const char* Unit = "tuning_standards-tune";
// The dump buffer of a MIDI file: positions 1 .. 4096.
constexpr int32_t Dump_Buffer_Size = 4096;
constexpr int32_t Tempo = 500000;  // microseconds per quarter note
constexpr int32_t Division = 96;   // ticks per quarter note

bool Is_File_Model(Model_Number model) { return model >= 1 && model <= Synth_Model_Count(); }

// Runs Work with every range failure turned into COMPUTE_ERROR.
template <class Work>
auto Computing(int point, Work work) {
    // Point numbers the place of the failure within this unit, so each call passes a number of its
    // own.
    try {
        // Returning the call directly also works for a Work without a result, as the track writer
        // in Write_Midi_File is.
        return work();
    } catch (const CONSTRAINT_ERROR&) {
        throw COMPUTE_ERROR(Raise_Point(Unit, point));
    }
}

// Key_Values of every mapped key, as the dump builders read them; the rest no value.
void Store_Key_Values(const Frame& f) {
    // Key_Values lives outside the frame, so it is emptied first; otherwise an unmapped key would
    // keep the value of an earlier tuning.
    Clear_Key_Values();
    for (int k = 0; k <= 127; ++k)
        if (f.Mapped(k)) Set_Key_Value(k, f.Model, f.Pitch(k));
}

// The value of a file model for a mapped key.
int32_t File_Model_Value(const Frame& f, int key) {
    // Pitch counts octaves from middle C, the ratio turns octaves into the model's units, and the
    // offset is its value of middle C. With a ratio of 1200 and an offset of 6000, a pitch of 0.5
    // gives 6600.
    return Round_Value(f.Pitch(key) * Model_Ratio(f.Model) + f.Model_Offset);
}

// One key's message of a file model without its leading F0: the header, the key and value bytes
// and the trailer.
int32_t Put_File_Model_Message(Model_Number model, int key, int32_t v, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    // Pos is the index of the last byte written, both on entry and in each result, so the three
    // parts join without a gap.
    pos = Put_Header_Template(model, buffer, pos);
    pos = Put_Key_Message(model, key, v, buffer, pos);
    return Put_Trailer_Template(model, buffer, pos);
}

// The warning for every key whose stored value the model sends as another (Sent_Value).
std::vector<std::string> Sent_Value_Warnings(const Frame& f) {
    // Reads Key_Values, not the frame's pitches, so Store_Key_Values must have run for the same
    // frame.
    std::vector<std::string> warnings;
    for (int k = f.Range.Low; k <= f.Range.High; ++k) {
        const int32_t v = Key_Values[static_cast<size_t>(k)];
        const int32_t sent = Sent_Value(f.Model, v);
        if (sent != v)
            warnings.push_back("Warning: key " + std::to_string(k) + " deviates " + std::to_string(v) +
                               " cents from equal temperament, sent as " + std::to_string(sent));
    }
    return warnings;
}

// Writes V as a variable-length quantity behind Pos.
int32_t Put_Variable_Length(int32_t v, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    // Four bytes of seven bits each hold values up to 268435455. A delta of 192 is 1 * 128 + 64
    // and becomes 81 40.
    std::array<uint8_t, 4> bytes{};
    const int count = Midi::File_IO::Encode_Variable_Length(v, bytes);
    for (int i = 0; i < count; ++i) {
        pos = Checked::Add(pos, 1);
        buffer(pos) = bytes[static_cast<size_t>(i)];
    }
    return pos;
}

// The start of a system-exclusive event: the delta time, F0 and the message's length.
int32_t Put_Event_Start(int32_t delta, int32_t length, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    // The length counts the bytes after itself and leaves out F0, which is why the message
    // builders write no F0 of their own.
    pos = Put_Variable_Length(delta, buffer, pos);
    pos = Checked::Add(pos, 1);
    buffer(pos) = 0xF0;
    return Put_Variable_Length(length, buffer, pos);
}

// The second track's bytes after its instrument name, built before the file is created.
struct Dump {
    // Counting from 1 makes Last both the index of the last byte and the number of bytes, with 0
    // for an empty dump.
    Indexed_Vector<uint8_t> Buffer{1, Dump_Buffer_Size};
    int32_t Last = 0;
    // The length written after 00 F0 in front of the buffer; -1 when the buffer holds complete
    // events.
    int32_t Framed = -1;
    std::vector<std::string> Warnings;
};

// File models compute their values straight from the frame; the others go through Key_Values. The
// order of the branches matters, since 101 and 105 build several events and return before the
// single Build_Dump call at the end.
Dump Build_Track_Dump(const Frame& f, const std::string& description) {
    Dump dump;
    Indexed_Vector<uint8_t>& buffer = dump.Buffer;
    int32_t& n = dump.Last;
    const Model_Number model = f.Model;
    if (Is_File_Model(model)) {
        const int32_t length = Sysex_Data_Length(model);
        const int32_t max = Max_Value(model);
        for (int k = f.Range.Low; k <= f.Range.High; ++k) {
            if (!f.Mapped(k)) continue;
            const int32_t v = File_Model_Value(f, k);
            // Max itself is already out of range. Such a key gets no message and no warning, and
            // if no key passes, the track holds just its name and end.
            if (v < 0 || v >= max) continue;
            n = Put_Event_Start(2, length, buffer, n);
            n = Put_File_Model_Message(model, k, v, buffer, n);
        }
        return dump;
    }
    Store_Key_Values(f);
    if (model == 101) {
        // One message per key in range; a key out of range is left as the instrument has it.
        const int32_t length = Sysex_Data_Length(101);
        for (int k = 0; k <= 127; ++k) {
            if (!Value_In_Range(101, Key_Values[static_cast<size_t>(k)], k)) continue;
            n = Put_Event_Start(2, length, buffer, n);
            n = Put_Key_Message(101, k, 0, buffer, n);
        }
        Clear_Key_Values();
        return dump;
    }
    if (model == 105) {
        // The command message, then the dump 192 ticks later.
        n = Build_Dump(105, buffer, 0, true, "");
        // At 96 ticks to a quarter of 500000 microseconds, 192 ticks last one second.
        n = Put_Event_Start(192, Sysex_Data_Length(105), buffer, n);
        // Filling the table again gives the second dump the same values, whatever the first call
        // left there.
        Store_Key_Values(f);
        n = Build_Dump(105, buffer, n, false, "");
        // Covers the command message alone; the dump behind it already has its own event start in
        // the buffer.
        dump.Framed = 11;
        return dump;
    }
    // Collected ahead of Build_Dump, while the table still holds what Store_Key_Values put there.
    dump.Warnings = Sent_Value_Warnings(f);
    n = Build_Dump(model, buffer, 0, false, description);
    if (model == 107 || model == 113) {
        dump.Framed = Sysex_Data_Length(model);
    } else if (model != 108 && model != 123) {
        // Here the whole buffer is one message, so its size is the length. Models 108 and 123 keep
        // -1 because their buffers bring their own event starts.
        dump.Framed = n;
    }
    return dump;
}

std::vector<std::string> Write_Midi_File(const Frame& f, const std::string& description) {
    // Built before Create, so a tuning that cannot be computed fails without touching the output
    // file.
    Dump dump = Computing(1, [&] { return Build_Track_Dump(f, description); });
    const std::string track_name = "Orvel tuning " + File_Name_Utilities::Simple_Name(Text_View(f.Name)).Str();
    const std::string instrument = Model_Name(f.Model);
    const int32_t name_length = static_cast<int32_t>(instrument.size());

    Midi::File_IO::Output_File out;
    out.Create(f.Name);
    Computing(2, [&] {
        out.Write_Text("MThd");
        // The header length is a 32-bit 6, written as two halves; format 1, two tracks and the
        // division follow.
        out.Write_16(0);
        out.Write_16(6);
        out.Write_16(1);
        out.Write_16(2);
        out.Write_16(Division);
        out.Write_Tempo_Track(Tempo, track_name);

        out.Write_Text("MTrk");
        // The instrument name event, the framing of the dump, the dump and the end of track.
        int32_t length = 3 + Midi::File_IO::Variable_Length_Size(name_length) + name_length;
        if (dump.Framed >= 0) length += 2 + Midi::File_IO::Variable_Length_Size(dump.Framed);
        length = Checked::Add(length, dump.Last + 4);
        out.Write_32(length);
        out.Write_Meta_Start();
        out.Write_Byte(0x04);
        out.Write_Variable_Length(name_length);
        out.Write_Text(instrument);
        if (dump.Framed >= 0) {
            out.Write_Byte(0x00);
            out.Write_Byte(0xF0);
            out.Write_Variable_Length(dump.Framed);
        }
        for (int32_t i = 1; i <= dump.Last; ++i) out.Write_Byte(dump.Buffer(i));
        out.Write_End_Of_Track();
    });
    out.Close_Output();
    // A member of a local is not moved by a plain return, hence the explicit move.
    return std::move(dump.Warnings);
}

}  // namespace

// ---- The frame ----------------------------------------------------------------------------------

double Frame::Pitch(int key) const { return Scale_Bounded::Octaves_Of(Scale, Degrees[static_cast<size_t>(key)]) + Offset; }

double Frame::Frequency(int key) const {
    // Ratio is 2 to the power of Offset, so multiplying by it matches the addition in Pitch.
    return Scale_Bounded::Linear_Of(Scale, Degrees[static_cast<size_t>(key)]) * (Ratio * Middle_C_Hertz);
}

double Frame::Cents(int key) const { return Pitch(key) * 1200.0 + Model_Offset; }

// The frame refers to scale and map without copying them, so both must outlive it.
Frame Make_Frame(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model,
                 const std::string& file_name, std::string_view extension) {
    // The script models have no extension: their name stays as given, without a "." added.
    std::string name = extension.empty() ? file_name
                                         : File_Name_Utilities::Add_Default_Extension(Text_View(file_name), Text_View(extension));
    // Tests the name as given, since an added extension could hide that it was empty.
    if (file_name.empty()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point(Unit, 3));
    Check_12_Tone_Map(scale, map, model);
    const int32_t len = Scale_Bounded::Length(scale);
    const std::array<int32_t, 128> degrees = Computing(4, [&] { return Note_Map::Key_Degrees(map, len); });
    const Offsets offsets = Tuning_Offsets(scale, map, degrees, model);
    const double ratio = offsets.Pitch_Offset == 0.0 ? 1.0 : Scale_Math::Exp2(offsets.Pitch_Offset);
    // The values follow the order of Frame's members; the model offset and the pitch offset are
    // both doubles, so swapping them would still compile.
    return Frame{scale,   map, model, len, std::move(name), degrees, offsets.Model_Offset, offsets.Pitch_Offset,
                 ratio,   Key_Range(model)};
}

int32_t Round_Value(double x) {
    if (!Checked::Fits_Integer(x)) throw COMPUTE_ERROR(Raise_Point(Unit, 5));
    return Checked::Round(x);
}

void Write_Text_File(const std::string& name, std::string_view text) {
    Replacement_Files::Replacement_File file;
    file.Open(name);
    file.Write(text.data(), text.size());
    // Reached only after the whole text is written; an earlier failure leaves the target as it
    // was.
    file.Commit();
}

// ---- The writers --------------------------------------------------------------------------------

std::vector<std::string> Write_Dump_File(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map,
                                         Model_Number model, const std::string& file_name,
                                         const std::string& description) {
    const Frame frame = Make_Frame(scale, map, model, file_name, File_Extension(model));
    if (!Is_Text_Model(model)) return Write_Midi_File(frame, description);
    Write_Export_File(frame, description);
    return {};
}

void Write_Hex_Text_Dump(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model,
                         const std::string& file_name) {
    const Frame f = Make_Frame(scale, map, model, file_name, "txt");
    if (!Is_File_Model(model)) throw ILLEGAL_TYPE(Raise_Point(Unit, 6));
    const std::string line = Computing(7, [&] {
        std::string text;
        const int32_t max = Max_Value(model);
        for (int k = f.Range.Low; k <= f.Range.High; ++k) {
            if (!f.Mapped(k)) continue;
            const int32_t v = File_Model_Value(f, k);
            if (v < 0 || v >= max) continue;
            // One place more than the data length, for the F0 that the length does not count.
            Indexed_Vector<uint8_t> message(1, Sysex_Data_Length(model) + 1);
            message(1) = 0xF0;
            const int32_t last = Put_File_Model_Message(model, k, v, message, 1);
            for (int32_t i = 1; i <= last; ++i) text += Midi::Hex_Image(message(i));
        }
        return text + " \\\r\n";
    });
    Write_Text_File(f.Name, line);
}

// The two results differ in meaning: without the name it is the next free place, with it the last
// place written.
int Format_Key_Line(int key, Text& line, bool with_name) {
    if (key < 0 || key > 999) throw CONSTRAINT_ERROR(Raise_Point(Unit, 8));
    const int first = line.First();
    // The key's integer image (a blank before it) ends at First + 4.
    const std::string image = " " + std::to_string(key);
    // Clears what stood in the five places. Key 60 then puts its digits in the fourth and fifth,
    // and 999 fills the third to fifth.
    for (int i = first; i <= first + 4; ++i) line(i) = ' ';
    for (size_t i = 0; i < image.size(); ++i) line(first + 5 - static_cast<int>(image.size()) + static_cast<int>(i)) = image[i];
    const int next = first + 5;
    if (!with_name) return next;
    if (key > 127) throw CONSTRAINT_ERROR(Raise_Point(Unit, 9));
    const std::string label = "." + Midi::Key_Name(static_cast<Midi::Key>(key)) + ":";
    int last = next - 1;
    // Stops at the end of Line, so a long label is cut instead of failing.
    for (size_t i = 0; i < label.size() && last < line.Last(); ++i) line(++last) = label[i];
    return last;
}

Offsets Tuning_Offsets(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map,
                       std::span<const int32_t> degrees, Model_Number model) {
    return {Model_Reference(model).Offset, Map_Manipulations::Note_Offset_Cents(map, scale, degrees)};
}

void Check_12_Tone_Map(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model) {
    if (!Needs_12_Tone_Map(model)) return;
    const int32_t size = Note_Map::Size(map);
    // Size 0 is a linear map, which repeats with the scale, so the scale's length decides; a map
    // of 12 entries passes with a scale of any length.
    if (size == 12 || (size == 0 && Scale_Bounded::Length(scale) == 12)) return;
    throw NOT_12_TONE_MAP(Raise_Point(Unit, 10));
}

}  // namespace Tuning_Standards::Tune
