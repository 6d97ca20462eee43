// MIDI files retuned by one MIDI Tuning Standard bulk dump: every track copied event by event
// (running status written out, existing tuning messages and, on request, pitch bends dropped),
// the dump and its tuning program selection put in front of the first note, and a track added at
// the end that names the file as tuned.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_midi_files.hpp"
#include "tuning/tuning_standards.hpp"

namespace Translator {

namespace {

constexpr const char* Unit = "translator-midi_mts";
constexpr Tuning_Standards::Model_Number Bulk_Dump_Model = 107;

// The bytes of one track being copied. The vector keeps its room from track to track, so a
// file is copied with as many allocations as its largest track needs.
class Track_Buffer {
public:
    void Reset() {
        bytes_.clear();
        last_time_ = 0;
    }
    void Put_Byte(uint8_t b) { bytes_.push_back(b); }
    // CONSTRAINT_ERROR for a value outside 0 .. 2**28 - 1.
    void Put_Variable_Length(int32_t v) {
        std::array<uint8_t, 4> group{};
        const int count = Midi::File_IO::Encode_Variable_Length(v, group);
        bytes_.insert(bytes_.end(), group.begin(), group.begin() + count);
    }
    void Put_Bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    // The delta time of an event at absolute time T, which becomes the last time written.
    void Put_Delta(int32_t t) {
        Put_Variable_Length(t - last_time_);
        last_time_ = t;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int32_t last_time_ = 0;
};

// A system-exclusive message of the MIDI Tuning Standard: universal (7E or 7F), sub-ID 08.
bool Is_Tuning_Message(std::span<const uint8_t> data) {
    return data.size() >= 3 && (data[0] == 0x7E || data[0] == 0x7F) && data[2] == 0x08;
}

// Appends one event of the input as the output carries it; a dropped event leaves the last
// time unchanged, so that its delta time passes to the next event written.
void Put_Event(Track_Buffer& buffer, const Midi::File_IO::Track_Event& e, bool block_bends) {
    using Midi::File_IO::Event_Kind;
    switch (e.Kind) {
        case Event_Kind::Channel:
            if (block_bends && (e.Status & 0xF0) == 0xE0) return;
            buffer.Put_Delta(e.Time);
            buffer.Put_Byte(e.Status);
            buffer.Put_Bytes(e.Bytes);
            return;
        case Event_Kind::System_Exclusive:
            if (Is_Tuning_Message(e.Bytes)) return;
            buffer.Put_Delta(e.Time);
            buffer.Put_Byte(0xF0);
            buffer.Put_Variable_Length(static_cast<int32_t>(e.Bytes.size()));
            buffer.Put_Bytes(e.Bytes);
            return;
        case Event_Kind::Meta:
            buffer.Put_Delta(e.Time);
            buffer.Put_Byte(0xFF);
            buffer.Put_Byte(e.Bytes[0]);
            buffer.Put_Variable_Length(static_cast<int32_t>(e.Bytes.size() - 1));
            buffer.Put_Bytes(e.Bytes.subspan(1));
            return;
    }
}

// The tuning that the copied tracks begin with: the bulk dump and the selection of its tuning
// program on every channel, complete events at time 0. It goes into the first track, after that
// track's events at time 0 that sound nothing (names, tempo, resets, programs, controllers) and
// before its first note or its first later event, so that a player meets it before any note of
// any track; a first track without such an event passes it on to the next one.
class Leading_Tuning {
public:
    explicit Leading_Tuning(std::vector<uint8_t> events) : events_(std::move(events)) {}

    // Writes the tuning into Buffer when it is still to be written and E must follow it.
    void Put_Before(Track_Buffer& buffer, const Midi::File_IO::Track_Event& e) {
        using Midi::File_IO::Event_Kind;
        const bool sounds = e.Kind == Event_Kind::Channel && (e.Status & 0xF0) == 0x90;
        const bool ends = e.Kind == Event_Kind::Meta && e.Bytes[0] == 0x2F;
        if (e.Time > 0 || sounds || ends) Put(buffer);
    }
    // Writes the tuning into Buffer when it is still to be written.
    void Put(Track_Buffer& buffer) {
        if (written_) return;
        buffer.Put_Bytes(events_);
        written_ = true;
    }

private:
    std::vector<uint8_t> events_;
    bool written_ = false;
};

// The model-107 dump of the scale as the mapping lays it on the keys, as events at time 0: the
// message from 7E to F7, then the controllers that select its tuning program on every channel.
std::vector<uint8_t> Tuning_Events(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& mapping) {
    const std::array<int32_t, 128> degrees = Note_Map::Key_Degrees(mapping, Scale_Bounded::Length(scale));
    const double offset = Map_Manipulations::Note_Offset_Cents(mapping, scale, degrees);
    // Unmapped keys must carry "no change" whatever an earlier dump left in the table.
    Tuning_Standards::Clear_Key_Values();
    for (int k = 0; k <= 127; ++k) {
        const int32_t d = degrees[static_cast<size_t>(k)];
        if (d != Note_Map::Unmapped)
            Tuning_Standards::Set_Key_Value(k, Bulk_Dump_Model, Scale_Bounded::Octaves_Of(scale, d) + offset);
    }
    Indexed_Vector<uint8_t> buffer(1, Tuning_Standards::Longest_Dump);
    const int32_t last = Tuning_Standards::Build_Dump(Bulk_Dump_Model, buffer, 0, false, "");
    // Build_Dump follows the message with the program selection, events of delta time 0.
    const int32_t length = Tuning_Standards::Sysex_Data_Length(Bulk_Dump_Model);
    Track_Buffer events;
    events.Put_Bytes(std::array<uint8_t, 2>{0x00, 0xF0});
    events.Put_Variable_Length(length);
    events.Put_Bytes(buffer.Items().first(static_cast<size_t>(last - buffer.First() + 1)));
    return events.Bytes();
}

void Write_Chunk(Midi::File_IO::Output_File& out, const std::vector<uint8_t>& bytes) {
    out.Write_Text("MTrk");
    out.Write_32(static_cast<int32_t>(bytes.size()));
    out.Write_Text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

void Translate_Midi_MTS(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& mapping,
                        const std::string& input_name, const std::string& output_name, bool block_bends) {
    if (Scale_Bounded::Length(scale) == 0) throw SCALE_IS_EMPTY(Raise_Point(Unit, 1));
    const std::vector<uint8_t> events = Tuning_Events(scale, mapping);

    Midi::File_IO::Input_File input;
    Midi::File_IO::Output_File output;
    try {
        input.Open(input_name);
        const Midi::File_IO::Header header = input.Read_Header();
        output.Create(output_name);
        output.Write_Text("MThd");
        output.Write_32(6);
        output.Write_16(1);
        output.Write_16(header.Tracks + 1);
        output.Write_16(header.Division);

        Track_Buffer buffer;
        Leading_Tuning tuning(events);
        for (int32_t track = 1; track <= header.Tracks; ++track) {
            buffer.Reset();
            input.Read_Track([&](const Midi::File_IO::Track_Event& e) {
                tuning.Put_Before(buffer, e);
                Put_Event(buffer, e, block_bends);
            });
            Write_Chunk(output, buffer.Bytes());
        }

        // The added track names the file as tuned; it carries the tuning itself only when no
        // copied track took it.
        buffer.Reset();
        const std::string_view name = MTS_Tuned_Track_Name;
        buffer.Put_Bytes(std::array<uint8_t, 4>{0x00, 0xFF, 0x03, static_cast<uint8_t>(name.size())});
        buffer.Put_Bytes(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
        tuning.Put(buffer);
        buffer.Put_Bytes(std::array<uint8_t, 4>{0x00, 0xFF, 0x2F, 0x00});
        Write_Chunk(output, buffer.Bytes());

        input.Close_Input();
        output.Close_Output();
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Midi::File_IO::Close_All(output, input);
        throw;
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        Midi::File_IO::Close_All(output, input);
        throw;
    } catch (const DEVICE_ERROR&) {
        Midi::File_IO::Close_All(output, input);
        throw Persist_Exceptions::DISK_ERROR(Raise_Point(Unit, 2));
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Midi::File_IO::Close_All(output, input);
        throw;
    } catch (const END_ERROR&) {
        // The file ends inside its header or a track: the same fault as for the pitch bends'
        // retuning, with the same message.
        Midi::File_IO::Close_All(output, input);
        throw;
    } catch (const CONSTRAINT_ERROR&) {
        // A chunk overrun by its events, a length beyond 31 bits, a delta time beyond 28 bits.
        Midi::File_IO::Close_All(output, input);
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, 4));
    }
}

}  // namespace Translator
