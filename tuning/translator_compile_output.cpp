// The sequence compiler's output phase: the events sorted, the notes retuned by pitch bend on
// allocated channels or by MIDI Tuning Standard messages on retuned keys, the second track
// assembled in memory, and the file written through the Standard MIDI File unit.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/translator_chan_p_mapping.hpp"
#include "tuning/translator_compile.hpp"
#include "tuning/translator_compile_private.hpp"
#include "tuning/translator_track_bytes.hpp"
#include "tuning/tuning_standards.hpp"

namespace Translator::Compile_Detail {

namespace {

[[noreturn]] void Range_Error() { throw CONSTRAINT_ERROR(); }

// A value that goes into a data byte: 0 .. 127, else a range error (a byte of 128 or more would be
// read as a status).
uint8_t Data(int64_t value) {
    if (value < 0 || value > 127) Range_Error();
    return static_cast<uint8_t>(value);
}

uint8_t Status(int kind, int channel) { return static_cast<uint8_t>(kind + channel); }

constexpr int Release_Velocity = 32;
// The text event of a batch of tuned keys holds at most this many characters.
constexpr size_t Tuning_Text_Capacity = 4096;
// One tuning message retunes at most this many keys: its count is a data byte.
constexpr size_t Keys_Per_Message = 127;

// One key of a tuning message.
struct Tuned_Key {
    int Key;
    int32_t Value;  // the MTS value
    double Pitch;   // octaves from middle C, as the event gave it
};

class Output {
public:
    explicit Output(Compiler& c)
        : c_(c), w_(Checked::Add(Checked::Mul(16, c.Events.Capacity()), 16000)), map_(Chan_P_Mapping::Compiler_Capacity) {
        key_tuning_.fill(-1);
        key_users_.fill(0);
        glide_.fill(false);
        // Every channel's bend is at the centre until the file bends it: in MTS mode no channel
        // state is sent, so the synthesizer's own start value is the one to add BEND steps to.
        if (c.MTS_Mode) w_.Channel_Bend.fill(8192);
    }

    void Run() {
        Sort_Events(c_.Events, 1, c_.Last);
        for (int32_t i = 1; i <= c_.Last; ++i) {
            if (i % 4096 == 0) Control_C::Check_Break();
            const Midi_Event& e = c_.Events(i);
            w_.Now = e.Time;
            Treat(i, e);
        }
    }

    const Track_Writer& Writer() const { return w_; }

private:
    bool Single_Voice() const { return c_.Voice_Count == 0; }
    bool Enabled(int channel) const { return c_.Channel_Enabled[static_cast<size_t>(channel)]; }
    bool Uses(int voice, int channel) const { return uses_[static_cast<size_t>(voice)][static_cast<size_t>(channel)]; }
    int32_t Notes(int channel) const { return channel_notes_[static_cast<size_t>(channel)]; }
    int32_t& Bend(int channel) { return w_.Channel_Bend[static_cast<size_t>(channel)]; }
    int32_t& Program(int channel) { return w_.Channel_Program[static_cast<size_t>(channel)]; }
    int32_t Voice_Program(int voice) const { return w_.Voice_Program[static_cast<size_t>(voice)]; }

    [[noreturn]] void Channel_Overflow(int point) const {
        Error_Time = w_.Now;
        throw CHANNEL_OVERFLOW(Raise_Point("translator", point));
    }

    void Treat(int32_t i, const Midi_Event& e) {
        const int voice = e.Channel;
        switch (e.Kind) {
            case Event_Kind::TEXT_EVENT: {
                // A text of the sequence file in UTF-8 (one of a Latin-1 file too).
                const std::string text = Text_Characters::To_UTF8(c_.Texts.at(static_cast<size_t>(e.Data - 1)));
                Put_Delta_Time(w_);
                Put_Byte(w_, 0xFF);
                Put_Byte(w_, 0x01);
                Put_Variable_Length(w_, static_cast<int64_t>(text.size()));
                Put_Bytes(w_, Text_View(text));
                break;
            }
            case Event_Kind::TIMESIG_CHANGE: {
                const int32_t numerator = e.Data >> 7;
                if (numerator < 0 || numerator > 255 || e.Track > 255) Range_Error();
                if (c_.Signatures.size() >= Time_Signature_Capacity)
                    throw BUFFER_OVERFLOW(Raise_Point("translator", 700));
                c_.Signatures.push_back({e.Time, static_cast<uint8_t>(numerator), static_cast<uint8_t>(e.Data & 0x7F),
                                         static_cast<uint8_t>(e.Track), e.Data_Byte});
                break;
            }
            case Event_Kind::TEMPO_CHANGE:
                if (c_.Tempi.size() / 2 >= c_.Tempo_Capacity) throw BUFFER_OVERFLOW(Raise_Point("translator", 701));
                c_.Tempi.push_back(e.Time);
                c_.Tempi.push_back(e.Data);
                break;
            case Event_Kind::PROG_CHANGE:
                if (c_.MTS_Mode) {
                    Put_Message(w_, {Status(0xC0, voice), Data(e.Data)});
                } else {
                    Program_Change(voice, Data(e.Data));
                    w_.Voice_Program[static_cast<size_t>(voice)] = e.Data;
                }
                break;
            case Event_Kind::KEY_CHANGE:
                break;
            case Event_Kind::PAR_CHANGE: {
                const uint8_t controller = Data(e.Data);
                const uint8_t value = Data(e.Data_Byte);
                if (c_.MTS_Mode) {
                    Put_Message(w_, {Status(0xB0, voice), controller, value});
                } else {
                    for (int ch = 0; ch < 16; ++ch) {
                        if (!Enabled(ch) || !(Single_Voice() || Uses(voice, ch))) continue;
                        Put_Message(w_, {Status(0xB0, ch), controller, value});
                        if (Single_Voice()) w_.Reset_Sent[static_cast<size_t>(ch)] = false;
                    }
                }
                w_.Voice_Controllers[static_cast<size_t>(voice)][controller] = value;
                break;
            }
            case Event_Kind::MIDI_LITERAL: {
                if (e.Data < 0x80 || e.Data > 0xEF) Range_Error();
                if (!(e.Value >= -0.5 && e.Value <= 255.5)) Range_Error();
                Put_Message(w_, {static_cast<uint8_t>(e.Data), Data(Checked::Round(e.Value)), Data(e.Data_Byte)});
                break;
            }
            case Event_Kind::MTS_TUNE: {
                const int key = Sounding_Key(MTS_Value(e.Value_2), true, 710);
                const int32_t value = MTS_Value(e.Value);
                Put_Tuning({{key, value, e.Value}});
                glide_value_[static_cast<size_t>(key)] = value;
                break;
            }
            case Event_Kind::PITCH_BEND:
                Pitch_Bend(voice, e.Data);
                break;
            case Event_Kind::NOTE_OFF:
                if (c_.MTS_Mode)
                    MTS_Note_Off(voice, e.Value, e.Data == Glide_End);
                else
                    Bend_Note_Off(voice, e.Value);
                break;
            case Event_Kind::NOTE_ON:
                if (c_.MTS_Mode)
                    MTS_Note_On(i, e);
                else
                    Bend_Note_On(e);
                break;
            case Event_Kind::PORTAMENTO_ON: {
                if (!c_.MTS_Mode) Range_Error();
                const int32_t value = MTS_Value(e.Value);
                const int key = Claim_Key(value, 711);
                glide_[static_cast<size_t>(key)] = true;
                glide_value_[static_cast<size_t>(key)] = value;
                Put_Tuning({{key, value, e.Value}});
                Put_Message(w_, {Status(0x90, voice), Data(key), Data(e.Data_Byte)});
                break;
            }
            case Event_Kind::CHAN_AFTERTOUCH: {
                const uint8_t pressure = Data(e.Data);
                if (c_.MTS_Mode) {
                    Put_Message(w_, {Status(0xD0, voice), pressure});
                } else {
                    for (int ch = 0; ch < 16; ++ch)
                        if (Enabled(ch) && (Single_Voice() || Uses(voice, ch)))
                            Put_Message(w_, {Status(0xD0, ch), pressure});
                }
                w_.Voice_Pressure[static_cast<size_t>(voice)] = pressure;
                break;
            }
        }
    }

    // ---- Both modes --------------------------------------------------------------------------

    // Adds Steps to the bend of the channels that sound the voice's notes (in MTS mode: the
    // voice's own channel).
    void Pitch_Bend(int voice, int32_t steps) {
        if (steps == 0) return;
        for (int ch = 0; ch < 16; ++ch) {
            if (!Enabled(ch)) continue;
            const bool sounding = Notes(ch) >= 1 && (Single_Voice() || Uses(voice, ch));
            if (!sounding && !(c_.MTS_Mode && ch == voice)) continue;
            const int32_t n = std::clamp(Bend(ch) + steps, 0, 16383);
            if (n == Bend(ch)) continue;
            Put_Message(w_, {Status(0xE0, ch), static_cast<uint8_t>(n % 128), static_cast<uint8_t>(n / 128)});
            Bend(ch) = n;
        }
    }

    // ---- MTS mode ----------------------------------------------------------------------------

    // The tuning messages for Keys (at most 127 keys each), the first after the delta time of
    // now and the rest at once.
    void Put_Tuning(const std::vector<Tuned_Key>& keys) {
        const uint8_t device = Data(Tuning_Standards::Device_Id.load());
        const uint8_t program = Data(Tuning_Standards::Preset.load());
        for (size_t first = 0; first < keys.size(); first += Keys_Per_Message) {
            const size_t n = std::min(Keys_Per_Message, keys.size() - first);
            Put_Delta_Time(w_);
            Put_Byte(w_, 0xF0);
            Put_Variable_Length(w_, static_cast<int64_t>(4 * n + 7));
            for (const uint8_t byte : {uint8_t{0x7F}, device, uint8_t{0x08}, uint8_t{0x02}, program, Data(int64_t(n))})
                Put_Byte(w_, byte);
            for (size_t k = first; k < first + n; ++k) {
                Put_Byte(w_, Data(keys[k].Key));
                for (const uint8_t byte : MTS_Bytes(keys[k].Value)) Put_Byte(w_, byte);
            }
            Put_Byte(w_, 0xF7);
        }
    }

    // The text event that lists the keys just tuned: " 127= 0.000  126= 386.314".
    void Put_Tuning_Text(const std::vector<Tuned_Key>& keys) {
        std::string text;
        for (const Tuned_Key& k : keys) {
            if (!text.empty()) text += ' ';
            text += ' ' + std::to_string(k.Key) + '=' + Scale_Math::Cents_Image(k.Pitch, 3, false);
            if (text.size() >= Tuning_Text_Capacity) break;
        }
        text.resize(std::min(text.size(), Tuning_Text_Capacity));
        Put_Delta_Time(w_);
        Put_Byte(w_, 0xFF);
        Put_Byte(w_, 0x01);
        Put_Variable_Length(w_, static_cast<int64_t>(text.size()));
        Put_Bytes(w_, Text_View(text));
    }

    // The key tuned to Value for a new note: searched from the top down to the first key never
    // tuned. A key that a glide holds is not taken: its tuning moves with the glide.
    std::optional<int> Tuned_Key_Of(int32_t value) const {
        for (int k = 127; k >= 0; --k) {
            const auto key = static_cast<size_t>(k);
            if (key_tuning_[key] == -1) break;
            if (key_tuning_[key] == value && !glide_[key]) return k;
        }
        return std::nullopt;
    }

    // The highest sounding key tuned to Value, held by a glide or by notes as Glide says;
    // UNMAPPED_NOTE when there is none.
    int Sounding_Key(int32_t value, bool glide, int point) const {
        for (int k = 127; k >= 0; --k) {
            const auto key = static_cast<size_t>(k);
            if (key_users_[key] >= 1 && key_tuning_[key] == value && glide_[key] == glide) return k;
        }
        throw UNMAPPED_NOTE(Raise_Point("translator", point));
    }

    // Claims the highest key that no note uses and tunes it to Value; CHANNEL_OVERFLOW when every
    // key is in use.
    int Claim_Key(int32_t value, int point) {
        for (int k = 127; k >= 0; --k) {
            const auto key = static_cast<size_t>(k);
            if (key_users_[key] != 0) continue;
            key_tuning_[key] = value;
            key_users_[key] = 1;
            glide_[key] = false;
            return k;
        }
        Channel_Overflow(point);
    }

    void MTS_Note_On(int32_t i, const Midi_Event& e) {
        const int32_t value = MTS_Value(e.Value);
        const uint8_t velocity = Data(e.Data_Byte);
        if (const auto found = Tuned_Key_Of(value)) {
            if (i > tuned_up_to_) ++key_users_[static_cast<size_t>(*found)];
            Put_Message(w_, {Status(0x90, e.Channel), Data(*found), velocity});
            return;
        }
        const int key = Claim_Key(value, 712);
        std::vector<Tuned_Key> keys{{key, value, e.Value}};
        // The notes that start at the same time are tuned in the same message: their keys are
        // claimed now, and their own note-ons only play them.
        for (int32_t j = i + 1; j <= c_.Last && c_.Events(j).Time == e.Time; ++j) {
            tuned_up_to_ = j;
            const Midi_Event& next = c_.Events(j);
            if (next.Kind != Event_Kind::NOTE_ON) continue;
            const int32_t v = MTS_Value(next.Value);
            if (const auto other = Tuned_Key_Of(v)) {
                ++key_users_[static_cast<size_t>(*other)];
            } else {
                keys.push_back({Claim_Key(v, 713), v, next.Value});
            }
        }
        Put_Tuning(keys);
        Put_Tuning_Text(keys);
        Put_Message(w_, {Status(0x90, e.Channel), Data(key), velocity});
    }

    void MTS_Note_Off(int voice, double pitch, bool glide) {
        const int key = Sounding_Key(MTS_Value(pitch), glide, 714);
        const auto k = static_cast<size_t>(key);
        if (--key_users_[k] == 0 && glide_[k]) {
            // The glide is over: the key stays tuned where the glide left it.
            key_tuning_[k] = glide_value_[k];
            glide_[k] = false;
        }
        Put_Message(w_, {Status(0x80, voice), Data(key), Release_Velocity});
    }

    // ---- Pitch-bend mode ---------------------------------------------------------------------

    void Program_Change(int voice, uint8_t program) {
        if (Single_Voice()) {
            const int32_t tempo = c_.Tempi[1];
            for (int ch = 0; ch < 16; ++ch) {
                if (!Enabled(ch)) continue;
                Program(ch) = program;
                if (w_.Now <= 0) {
                    // Programs set at the start are spread out, so that the synthesizer has
                    // loaded each one before the notes begin: 40 ms each, at most 100 ticks
                    // (worked out in 64 bits, so that a division up to 65535 needs no limit).
                    if (tempo <= 0) Range_Error();
                    const int64_t delay = int64_t{c_.Division} * 40000 / tempo;
                    Put_Variable_Length(w_, static_cast<int32_t>(std::min<int64_t>(delay, 100)));
                    Put_Byte(w_, Status(0xC0, ch));
                    Put_Byte(w_, program);
                    w_.Last_Time = w_.Now;
                } else {
                    Put_Message(w_, {Status(0xC0, ch), program});
                }
            }
            return;
        }
        for (int ch = 0; ch < 16; ++ch) {
            if (!Enabled(ch) || Program(ch) == -1 || Program(ch) != Voice_Program(voice) || !Uses(voice, ch)) continue;
            int users = 0;
            for (int u = 0; u < 16; ++u) users += Uses(u, ch) ? 1 : 0;
            if (users != 1) continue;
            Program(ch) = program;
            Put_Message(w_, {Status(0xC0, ch), program});
        }
    }

    void Give(int voice, int channel, bool given) {
        uses_[static_cast<size_t>(voice)][static_cast<size_t>(channel)] = given;
    }

    // The output channel for a new note of Voice that needs Bend: the passes from the cheapest
    // (a channel of the voice already at that bend) to the last resort (a channel whose bend is
    // near enough).
    int Choose_Channel(int voice, int32_t bend) {
        // 1. A channel of the voice at the bend.
        for (int ch = 0; ch < 16; ++ch)
            if (Bend(ch) == bend && Uses(voice, ch)) return ch;
        // 2. An enabled channel that no voice uses.
        for (int ch = 0; ch < 16; ++ch) {
            if (!Enabled(ch) || !Output_Channel_Unused(uses_, ch)) continue;
            Give(voice, ch, true);
            Put_Channel_State(w_, ch, voice, bend);
            return ch;
        }
        // 3. The voice's channel that has been silent the longest.
        std::optional<int> idle;
        for (int ch = 0; ch < 16; ++ch) {
            if (!Uses(voice, ch) || Notes(ch) != 0) continue;
            if (!idle || free_since_[static_cast<size_t>(ch)] < free_since_[static_cast<size_t>(*idle)]) idle = ch;
        }
        if (idle) {
            Put_Channel_State(w_, *idle, voice, bend);
            return *idle;
        }
        // 4. Any enabled channel with the voice's program and the bend.
        for (int ch = 0; ch < 16; ++ch)
            if (Enabled(ch) && Program(ch) == Voice_Program(voice) && Bend(ch) == bend) return ch;
        // 5. Merge two silent-and-sounding channels of the same sound: the voices of a silent
        //    channel Z move to a channel J of the same bend and program, and Z is this voice's.
        for (int j = 0; j < 16; ++j) {
            if (!Enabled(j)) continue;
            for (int z = 0; z < 16; ++z) {
                if (z == j || !Enabled(z) || Notes(z) != 0 || Bend(z) != Bend(j) || Program(z) != Program(j)) continue;
                for (int u = 0; u < 16; ++u) {
                    if (!Uses(u, z)) continue;
                    Give(u, j, true);
                    Give(u, z, false);
                }
                Give(voice, z, true);
                Put_Channel_State(w_, z, voice, bend);
                return z;
            }
        }
        // 6. Recycle a silent channel: one never bent, else one of the voice's program, else any.
        std::optional<int> silent;
        for (int pass = 0; pass < 3 && !silent; ++pass) {
            for (int ch = 0; ch < 16 && !silent; ++ch) {
                if (!Enabled(ch) || Notes(ch) != 0) continue;
                if ((pass == 0 && Bend(ch) == 0) || (pass == 1 && Program(ch) == Voice_Program(voice)) || pass == 2)
                    silent = ch;
            }
        }
        if (silent) {
            Put_Channel_State(w_, *silent, voice, bend);
            for (int u = 0; u < 16; ++u) Give(u, *silent, false);
            Give(voice, *silent, true);
            return *silent;
        }
        // 7. Share the channel of the nearest bend, the note up to 127 steps off.
        std::optional<int> nearest;
        for (int ch = 0; ch < 16; ++ch) {
            if (!Enabled(ch)) continue;
            if (!nearest || std::abs(bend - Bend(ch)) < std::abs(bend - Bend(*nearest))) nearest = ch;
        }
        if (!nearest || std::abs(bend - Bend(*nearest)) >= 128) Channel_Overflow(720);
        if (Program(*nearest) != Voice_Program(voice)) c_.Voice_Changed = true;
        return *nearest;
    }

    void Bend_Note_On(const Midi_Event& e) {
        const int voice = e.Channel;
        const Key_Bend kb = Key_And_Bend(e.Value, c_.Pb_Resolution);
        const Chan_P_Key pair{static_cast<uint8_t>(voice), e.Value};
        int ch;
        if (map_.Is_Bound(pair)) {
            ch = Channel_Of(map_.Value_Of(pair));
        } else {
            ch = Choose_Channel(voice, kb.Bend);
            map_.Bind(pair, Make_Chan_P_Value(ch, kb.Key));
        }
        ++channel_notes_[static_cast<size_t>(ch)];
        Put_Message(w_, {Status(0x90, ch), Data(kb.Key), Data(e.Data_Byte)});
        ++pair_notes_[pair];
    }

    void Bend_Note_Off(int voice, double pitch) {
        const Chan_P_Key pair{static_cast<uint8_t>(voice), pitch};
        const Chan_P_Value bound = map_.Value_Of(pair);
        const int ch = Channel_Of(bound);
        const int key = Key_Of(bound);
        Put_Message(w_, {Status(0x80, ch), Data(key), Release_Velocity});
        const auto c = static_cast<size_t>(ch);
        if (--channel_notes_[c] == 0) free_since_[c] = w_.Now;
        // The pair keeps its channel while a note of it sounds. (Counted per pair, not per
        // channel and key: two pitches less than a bend step apart share both, and a count of
        // the two would leave the first bound to a channel that is later bent elsewhere.)
        const auto sounding = pair_notes_.find(pair);
        if (sounding == pair_notes_.end() || --sounding->second == 0) {
            if (sounding != pair_notes_.end()) pair_notes_.erase(sounding);
            map_.Unbind(pair);
        }
    }

    Compiler& c_;
    Track_Writer w_;

    // MTS mode.
    std::array<int32_t, 128> key_tuning_;   // the MTS value a key was tuned to, -1 never
    std::array<int32_t, 128> key_users_;    // the notes that use a key
    std::array<bool, 128> glide_;           // a glide holds the key
    std::array<int32_t, 128> glide_value_{};  // where the glide has taken it
    int32_t tuned_up_to_ = 0;               // the last event whose key a batch has claimed

    // Pitch-bend mode.
    std::array<int32_t, 16> channel_notes_{};
    std::array<int32_t, 16> free_since_{};
    Channel_Use_Table uses_{};
    Chan_P_Mapping::Map map_;                               // (voice, pitch) to key and channel
    std::map<Chan_P_Key, int32_t, Chan_P_Key_Less> pair_notes_;  // the notes sounding per pair
};

}  // namespace

Output_Name Choose_Output_Name(const std::string& sequence_file, const std::string& midi_file,
                               const std::string& outfile_name) {
    const auto shown = [](const std::string& name) { return std::string(File_Name_Utilities::Simple_Name(name).Chars()); };
    if (!midi_file.empty()) return {midi_file, shown(midi_file)};
    if (!outfile_name.empty()) return {outfile_name, shown(outfile_name)};
    // The sequence file's name with ".mid" in place of a trailing ".seq", or added: never the
    // sequence file itself.
    std::string base = sequence_file;
    const std::string simple = shown(sequence_file);
    constexpr std::string_view seq = ".seq";
    if (simple.size() >= seq.size() &&
        String_Utilities::Equal(Text_View(simple).From(static_cast<int>(simple.size() - seq.size()) + 1), seq, false))
        base.resize(base.size() - seq.size());
    return {base + ".mid", shown(base)};
}

void Write_Output(Compiler& c, const std::string& sequence_file, const std::string& midi_file) {
    Output output(c);
    output.Run();

    const Output_Name name = Choose_Output_Name(sequence_file, midi_file, c.Outfile_Name);
    // Each name in UTF-8 before they are joined: the track name is in one form.
    std::string track_name = std::string(c.MTS_Mode ? "Orvel MTS MIDI file " : "Orvel MIDI file ") + Text_Characters::To_UTF8(name.Shown) +
                             " from " + Text_Characters::To_UTF8(File_Name_Utilities::Simple_Name(sequence_file).Chars());
    Text_Characters::Cut(track_name, 256);

    const std::span<const uint8_t> track = Written(output.Writer());
    Midi::File_IO::Output_File out;
    out.Create(name.File);
    out.Write_Text("MThd");
    out.Write_32(6);
    out.Write_16(1);
    out.Write_16(2);
    out.Write_16(c.Division);
    out.Write_Sequence_First_Track(c.Tempi, track_name, c.Signatures);
    out.Write_Text("MTrk");
    out.Write_32(Checked::Add(static_cast<int32_t>(track.size()), 4));
    out.Write_Text(std::string_view(reinterpret_cast<const char*>(track.data()), track.size()));
    out.Write_End_Of_Track();
    out.Close_Output();
}

}  // namespace Translator::Compile_Detail
