// The EXAMPLE commands run by orvel-console on MIDI files made with python3-mido: the retuned
// files read back by mido and midicsv and rendered by timidity, the pitch of retuned notes
// measured on the rendered sound, the report lines, and the messages for refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "support/outside_readers.hpp"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* Just_Scale = "input\n12\n16/15\n9/8\n6/5\n5/4\n4/3\n45/32\n3/2\n8/5\n5/3\n9/5\n15/8\n2/1\n";

// Writes a MIDI file with mido: Body is Python that fills the MidiFile "f" (format 1, 96
// ticks) with the names Message, MetaMessage and MidiTrack at hand.
void Mido_File(const std::string& path, const std::string& body, int format = 1) {
    const std::string script = "import sys, mido\nfrom mido import Message, MetaMessage, MidiTrack\n"
                               "f = mido.MidiFile(type=" + std::to_string(format) + ", ticks_per_beat=96)\n" + body +
                               "\nf.save(sys.argv[1])\n";
    const Console_Process::Result r = Run_Outside("/usr/bin/python3", {"-c", script, path});
    ASSERT_EQ(r.status, 0) << r.errors;
}

// One track with the notes of Keys (on channel Channel) sounding together from tick 0 to 192.
std::string Chord_Track(const std::vector<int>& keys, int channel = 0) {
    std::string s = "t = MidiTrack(); f.tracks.append(t)\n";
    for (int k : keys) s += "t.append(Message('note_on', channel=" + std::to_string(channel) + ", note=" + std::to_string(k) + ", velocity=100, time=0))\n";
    bool first = true;
    for (int k : keys) {
        s += "t.append(Message('note_off', channel=" + std::to_string(channel) + ", note=" + std::to_string(k) + ", velocity=0, time=" + (first ? "192" : "0") + "))\n";
        first = false;
    }
    return s;
}

struct Run_Result {
    Console_Process::Result r;
    std::string Output() const { return r.output; }
    // The status-line texts without the console's banner.
    std::string Errors() const {
        std::string errors;
        for (const std::string& line : Console_Process::Lines_Of(r.errors))
            if (line != "Type any command below here" && line.rfind("Enter ", 0) != 0) errors += line + "\n";
        return errors;
    }
};

Run_Result Run_Example(const Temporary_Directory& home, const Temporary_Directory& work, const std::string& lines) {
    return {Console_Process::Run({}, "set onerror cont\n" + lines, home.Path().string(), work.Path().string())};
}

bool Has_Line(const std::string& output, const std::string& line) {
    const Lines all = Console_Process::Lines_Of(output);
    return std::find(all.begin(), all.end(), line) != all.end();
}

// mido's lines ("track tick message") of the given track that hold Text.
Lines Track_Lines(const Lines& mido, int track, const std::string& text) {
    Lines found;
    const std::string prefix = std::to_string(track) + " ";
    for (const std::string& line : mido)
        if (line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

Lines With_Text(const Lines& mido, const std::string& text) {
    Lines found;
    for (const std::string& line : mido)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

int Track_Count(const Lines& mido) {
    int count = 0;
    for (const std::string& line : mido) {
        std::istringstream in(line);
        int track;
        if (in >> track) count = std::max(count, track + 1);
    }
    return count;
}

// The channel of every note_on of the file, keyed by its note.
int Channel_Of_Note(const Lines& mido, int note) {
    for (const std::string& line : mido) {
        if (line.find("note_on") == std::string::npos || line.find(" note=" + std::to_string(note) + " ") == std::string::npos) continue;
        const size_t at = line.find("channel=");
        return std::stoi(line.substr(at + 8));
    }
    return -1;
}

// The strongest frequency between Low and High Hz of mono 16-bit samples at 44100 Hz, found by
// a windowed Fourier sum on a 0.02 Hz grid.
double Peak_Frequency(const std::vector<int16_t>& samples, double low, double high) {
    const size_t first = 4410, count = std::min<size_t>(44100, samples.size() - first);
    double best = 0, best_f = 0;
    for (double f = low; f <= high; f += 0.02) {
        double re = 0, im = 0;
        const double w = 2 * M_PI * f / 44100.0;
        for (size_t i = 0; i < count; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(count));
            re += hann * samples[first + i] * std::cos(w * static_cast<double>(i));
            im += hann * samples[first + i] * std::sin(w * static_cast<double>(i));
        }
        if (re * re + im * im > best) {
            best = re * re + im * im;
            best_f = f;
        }
    }
    return best_f;
}

std::vector<int16_t> Mono_Samples(const std::string& wav) {
    const std::string raw = wav + ".raw";
    const Console_Process::Result r =
        Run_Outside("/usr/bin/sox", {wav, "-t", "raw", "-r", "44100", "-e", "signed", "-b", "16", "-c", "1", raw});
    EXPECT_EQ(r.status, 0) << r.errors;
    std::ifstream in(raw, std::ios::binary);
    std::vector<int16_t> samples;
    for (int16_t s; in.read(reinterpret_cast<char*>(&s), 2);) samples.push_back(s);
    return samples;
}

TEST(ExampleMidiConsole, TwelveEqualRetuningPrintsItsPreambleAndReport) {
    const Temporary_Directory home, work;
    Mido_File(work.File("in.mid"), "t = MidiTrack(); f.tracks.append(t)\n"
                                   "t.append(Message('program_change', program=0, time=0))\n" + Chord_Track({60, 64}).substr(36));
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/midi in out\n");
    ASSERT_EQ(run.Errors(), "");
    for (const char* line :
         {"Retuning with degree 0 at  261.6256 Hertz", "Scale offset is  0.000 cents", "Division: 96 per quarter-note",
          "Number of tracks: 1", "Events read: 5", "Instruments used:", "  1=Acoustic Grand Piano ", "Writing pitch bend track",
          "Number of pitch bends written: 1", "Excluded channels: (none)"})
        EXPECT_TRUE(Has_Line(run.Output(), line)) << line << "\n" << run.Output();
    const Lines mido = Read_Outside(work.File("out.mid"));
    EXPECT_EQ(Track_Count(mido), 2);
    EXPECT_EQ(Track_Lines(mido, 1, "track_name', name='Orvel tuned pitch bend track'").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 0, "track_name', name='out.mid: ").size(), 1u);
    // Twelve-tone pitches need no bend away from the centre; both notes share one channel.
    EXPECT_EQ(Track_Lines(mido, 1, "pitchwheel channel=0 pitch=0").size(), 1u);
    EXPECT_EQ(Channel_Of_Note(mido, 60), Channel_Of_Note(mido, 64));
    EXPECT_EQ(Track_Lines(mido, 0, "program_change channel=0 program=0").size(), 1u);
}

TEST(ExampleMidiConsole, FormatZeroGivesATempoTrackTheTrackAndTheBends) {
    const Temporary_Directory home, work;
    Mido_File(work.File("zero.mid"),
              "t = MidiTrack(); f.tracks.append(t)\n"
              "t.append(MetaMessage('set_tempo', tempo=400000, time=0))\n"
              "t.append(Message('note_on', note=60, velocity=90, time=0))\n"
              "t.append(MetaMessage('set_tempo', tempo=600000, time=96))\n"
              "t.append(Message('note_off', note=60, velocity=0, time=96))\n",
              0);
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/midi zero zout\n");
    ASSERT_EQ(run.Errors(), "");
    const Lines mido = Read_Outside(work.File("zout.mid"));
    EXPECT_EQ(Track_Count(mido), 3);
    EXPECT_EQ(Track_Lines(mido, 0, "set_tempo', tempo=400000").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 0, "96 MetaMessage('set_tempo', tempo=600000").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 1, "set_tempo").size(), 0u);
    EXPECT_EQ(Track_Lines(mido, 0, "track_name', name='zero.mid tuned by Orvel'").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 2, "track_name', name='Orvel tuned pitch bend track'").size(), 1u);
}

// Key 64 plays 5/4 of the just scale, 13.7 cents below the tempered third: the two notes need
// different bends, take two channels, and sound a just major third.
TEST(ExampleMidiConsole, JustThirdSoundsOnTwoChannels) {
    const Temporary_Directory home, work;
    Mido_File(work.File("third.mid"), Chord_Track({60, 64}) + "t.append(Message('note_on', note=60, velocity=0, time=96))\n");
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "example/midi third tout\n");
    ASSERT_EQ(run.Errors(), "");
    const std::string wav = work.File("tout.wav");
    const Lines mido = Read_Outside(work.File("tout.mid"), wav);
    EXPECT_NE(Channel_Of_Note(mido, 60), Channel_Of_Note(mido, 64));
    const std::vector<int16_t> samples = Mono_Samples(wav);
    ASSERT_GT(samples.size(), 50000u);
    const double low = Peak_Frequency(samples, 250, 275), high = Peak_Frequency(samples, 315, 340);
    EXPECT_NEAR(1200 * std::log2(high / low), 1200 * std::log2(5.0 / 4.0), 3.0) << low << " " << high;
}

// A pitch-bend range the file sets before its first note (registered parameter 0: 101 0, 100 0,
// data entry 6 2) reaches both output channels of a just third with its selection first, the data
// entry after it, as a synthesizer needs it.
TEST(ExampleMidiConsole, AParameterNumberReachesEveryChannelBeforeItsDataEntry) {
    const Temporary_Directory home, work;
    Mido_File(work.File("range.mid"), "t = MidiTrack(); f.tracks.append(t)\n"
                                      "for c, v in ((101, 0), (100, 0), (6, 2), (7, 90)): t.append(Message('control_change', control=c, value=v))\n" +
                                          Chord_Track({60, 64}).substr(std::string("t = MidiTrack(); f.tracks.append(t)\n").size()));
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "example/midi range rout\n");
    ASSERT_EQ(run.Errors(), "");
    const Lines mido = Read_Outside(work.File("rout.mid"));
    const int low = Channel_Of_Note(mido, 60), high = Channel_Of_Note(mido, 64);
    ASSERT_NE(low, high);
    for (const int channel : {low, high}) {
        std::vector<int> order;
        for (const std::string& line : Track_Lines(mido, 0, "control_change channel=" + std::to_string(channel) + " ")) {
            const size_t at = line.find("control=");
            order.push_back(std::stoi(line.substr(at + 8)));
        }
        const auto at = [&](int controller) { return std::find(order.begin(), order.end(), controller) - order.begin(); };
        ASSERT_EQ(order.size(), 4u) << channel;
        EXPECT_LT(at(101), at(6)) << channel;
        EXPECT_LT(at(100), at(6)) << channel;
    }
}

// The pitch-bend resolution of the settings holds for every note of the file, also when the
// settings file holds many other entries (it is read once per retuning, not per note).
TEST(ExampleMidiConsole, TheSettingsBendResolutionHoldsForEveryNote) {
    const Temporary_Directory home, work;
    std::string settings = "[Configuration]\n";
    for (int i = 0; i < 300; ++i) settings += "Entry_" + std::to_string(i) + " " + std::to_string(i) + "\n";
    settings += "MIDI_Pb_Resolution 8192\n";
    std::ofstream(home.File("orvel.ini")) << settings;
    std::string notes = Chord_Track({60, 64});
    for (int i = 0; i < 20; ++i)
        notes += "t.append(Message('note_on', note=64, velocity=90, time=10))\n"
                 "t.append(Message('note_off', note=64, velocity=0, time=10))\n";
    Mido_File(work.File("third.mid"), notes);
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "example/midi third tout\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_NE(run.Output().find("Pitch bend resolution is 8192.0 steps/100 cents"), std::string::npos) << run.Output();
    const Lines mido = Read_Outside(work.File("tout.mid"));
    // 5/4 lies 13.686 cents below key 64: 1121 steps of 8192 a semitone (561 at the default 4096).
    EXPECT_GE(With_Text(mido, "pitch=-1121").size(), 1u);
    EXPECT_EQ(With_Text(mido, "pitch=-561").size(), 0u);
}

TEST(ExampleMidiConsole, TracksShareOneAllocationAndSwappingCanBeTurnedOff) {
    const Temporary_Directory home, work;
    // Two tracks, both on channel 1, sounding keys 60 and 64 at the same tick.
    Mido_File(work.File("two.mid"), Chord_Track({60}) + Chord_Track({64}));
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "example/midi two tw\nexample/midi/noswap two tn\n");
    ASSERT_EQ(run.Errors(), "");
    const Lines shared = Read_Outside(work.File("tw.mid"));
    EXPECT_EQ(Track_Count(shared), 3);
    EXPECT_NE(Channel_Of_Note(shared, 60), Channel_Of_Note(shared, 64));
    const Lines kept = Read_Outside(work.File("tn.mid"));
    EXPECT_EQ(Channel_Of_Note(kept, 60), 0);
    EXPECT_EQ(Channel_Of_Note(kept, 64), 0);
    EXPECT_EQ(Track_Lines(kept, 0, "two.mid tuned by Orvel without channel swapping").size(), 1u);
}

TEST(ExampleMidiConsole, ExcludedChannelsPassAndARetunedFileIsRetunedAgain) {
    const Temporary_Directory home, work;
    Mido_File(work.File("ex.mid"), Chord_Track({64}, 9) + Chord_Track({64}, 0).substr(36));
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "set exclude 10\nexample/midi ex eo\nexample/midi eo again\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_TRUE(Has_Line(run.Output(), "Excluded channels: 10")) << run.Output();
    EXPECT_TRUE(Has_Line(run.Output(), "- Orvel tuned pitch bend track (will be skipped)")) << run.Output();
    const Lines first = Read_Outside(work.File("eo.mid"));
    EXPECT_EQ(Track_Lines(first, 0, "note_on channel=9 note=64 velocity=100").size(), 1u);
    EXPECT_EQ(Track_Lines(first, 1, "channel=9").size(), 0u);
    const Lines again = Read_Outside(work.File("again.mid"));
    EXPECT_EQ(Track_Count(again), 2);
    EXPECT_EQ(Track_Lines(again, 1, "pitchwheel").size(), Track_Lines(first, 1, "pitchwheel").size());
    // 5/4 stays on key 64, 13.686 cents low: the same bend both times, 4096 steps a semitone.
    // The bends of the skipped track are the first retuning's and do not add to the second.
    const long bend = std::lround((1200.0 * std::log2(5.0 / 4.0) - 400.0) / 100.0 * 4096.0);
    const std::string wheel = "pitchwheel channel=0 pitch=" + std::to_string(bend);
    EXPECT_EQ(Track_Lines(first, 1, wheel).size(), 1u);
    EXPECT_EQ(Track_Lines(again, 1, wheel).size(), 1u);
}

// Seventeen notes at once whose bends lie 4 cents (164 steps) or more apart, and the same with
// one bend 3 cents (123 steps) from another, which may share that channel.
TEST(ExampleMidiConsole, TooManySimultaneousNotes) {
    const Temporary_Directory home, work;
    std::vector<int> keys;
    for (int k = 60; k <= 76; ++k) keys.push_back(k);
    Mido_File(work.File("many.mid"), Chord_Track(keys));
    auto scale = [](int last_offset) {
        std::string s = "input\n16\n";
        for (int d = 1; d <= 15; ++d) s += std::to_string(d * 106) + ".0\n";
        return s + std::to_string(1600 + last_offset) + ".0\n";
    };
    const Run_Result fails = Run_Example(home, work, scale(96) + "example/midi many m1\n");
    EXPECT_EQ(fails.Errors(), "Too many simultaneous notes for available MIDI channels at time: 0\n");
    EXPECT_TRUE(Has_Line(fails.Output(), "Too many simultaneous notes at time 0 = 0 q.n. track 1 c= 1 v= 100")) << fails.Output();
    const Run_Result near = Run_Example(home, work, scale(3) + "example/midi many m2\n");
    EXPECT_EQ(near.Errors(), "");
    EXPECT_TRUE(Has_Line(near.Output(), "Some pitch bends are inaccurate because of too few channels")) << near.Output();
    Read_Outside(work.File("m2.mid"));
    // The seventeenth note comes from another channel with another program: it shares a
    // channel of the first program, and the voice change is reported and noted in the file.
    std::string two_programs = "t = MidiTrack(); f.tracks.append(t)\n"
                               "t.append(Message('program_change', channel=1, program=40))\n";
    for (int k = 60; k <= 75; ++k) two_programs += "t.append(Message('note_on', note=" + std::to_string(k) + ", velocity=100))\n";
    two_programs += "t.append(Message('note_on', channel=1, note=76, velocity=100))\n"
                    "t.append(Message('note_off', channel=1, note=76, velocity=0, time=96))\n";
    Mido_File(work.File("voices.mid"), two_programs);
    const Run_Result voices = Run_Example(home, work, scale(3) + "example/midi voices m3\n");
    EXPECT_EQ(voices.Errors(), "");
    EXPECT_TRUE(Has_Line(voices.Output(), "Some notes were assigned to a different voice")) << voices.Output();
    const Lines m3 = Read_Outside(work.File("m3.mid"));
    EXPECT_EQ(Track_Lines(m3, 1, "text='Voices were changed due to channel limit'").size(), 1u);
    // Key 76 plays 3 cents above key 60's pitch class and joins its channel.
    EXPECT_EQ(Track_Lines(m3, 0, "note_on channel=0 note=76 velocity=100").size(), 1u);
    EXPECT_EQ(Track_Lines(m3, 0, "note_on channel=0 note=60 velocity=100").size(), 1u);
}

TEST(ExampleMidiConsole, LongTextsOverflowingTheFirstBufferStillSucceed) {
    const Temporary_Directory home, work;
    Mido_File(work.File("long.mid"), "t = MidiTrack(); f.tracks.append(t)\n"
                                     "t.append(MetaMessage('text', text='x' * 3000, time=0))\n" + Chord_Track({60}).substr(36));
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/midi long lo\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_EQ(Track_Lines(Read_Outside(work.File("lo.mid")), 0, "text='xxxx").size(), 1u);
}

// The retuning of this two-track file to 19 steps fills the first output buffer and is made again
// with a larger one: the report is that of the attempt that completes, once.
TEST(ExampleMidiConsole, ARetriedRetuningReportsOnce) {
    const Temporary_Directory home, work;
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/midi/two_tracks.mid", work.File("two_tracks.mid"));
    const Run_Result run = Run_Example(home, work, "equaltemp 19\nexample/midi two_tracks out\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_EQ(Console_Process::Last_Section(run.Output()),
              (Lines{"Retuning with degree 0 at  261.6256 Hertz", "Scale offset is  0.000 cents",
                     "Division: 96 per quarter-note", "Number of tracks: 2", "- Melody", "- Orvel tuned MTS track",
                     "Events read: 3", "No program change messages", "Writing pitch bend track",
                     "Number of system exclusive messages in input file: 1", "Number of pitch bends in input file: 1",
                     "Number of pitch bends written: 2", "Excluded channels: (none)"}));
    const Lines mido = Read_Outside(work.File("out.mid"));
    EXPECT_EQ(Track_Count(mido), 3);
    EXPECT_EQ(Track_Lines(mido, 2, "track_name', name='Orvel tuned pitch bend track'").size(), 1u);
}

// A chunk of another kind between the tracks is passed over; both tracks are kept.
TEST(ExampleMidiConsole, ForeignChunkLosesNoTrack) {
    const Temporary_Directory home, work;
    Mido_File(work.File("plain.mid"), Chord_Track({60}) + Chord_Track({62}));
    std::ifstream in(work.File("plain.mid"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t second = 14 + 8 + ((static_cast<unsigned char>(bytes[20]) << 8) | static_cast<unsigned char>(bytes[21]));
    bytes.insert(second, std::string("XFIH\0\0\0\3abc", 11));
    std::ofstream(work.File("foreign.mid"), std::ios::binary) << bytes;
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/midi foreign fo\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_TRUE(Has_Line(run.Output(), "Number of tracks: 2")) << run.Output();
    const Lines mido = Read_Outside(work.File("fo.mid"));
    EXPECT_EQ(Track_Count(mido), 3);
    EXPECT_EQ(Track_Lines(mido, 1, "note_on channel=0 note=62").size(), 1u);
}

// A file with texts, a key signature, a program, controllers, registered and non-registered
// parameters, a system-exclusive message and a pitch-wheel message: the collecting pass prints
// the texts, the report counts the messages, and the pitch wheel added to a bend that leaves
// the 14-bit range is limited. With SET PITCH_BEND off the file's own bends are not written.
TEST(ExampleMidiConsole, ReportCountsTheFilesMessages) {
    const Temporary_Directory home, work;
    Mido_File(work.File("rich.mid"), "t = MidiTrack(); f.tracks.append(t)\n"
                                     "t.append(MetaMessage('track_name', name='Song'))\n"
                                     "t.append(MetaMessage('text', text='hello'))\n"
                                     "t.append(MetaMessage('copyright', text='me'))\n"
                                     "t.append(MetaMessage('key_signature', key='Bbm'))\n"
                                     "t.append(Message('program_change', program=5))\n"
                                     "t.append(Message('control_change', control=7, value=100))\n"
                                     "t.append(Message('control_change', control=101, value=0))\n"
                                     "t.append(Message('control_change', control=100, value=0))\n"
                                     "t.append(Message('control_change', control=99, value=1))\n"
                                     "t.append(Message('sysex', data=[0x43, 0x10]))\n"
                                     "t.append(Message('pitchwheel', pitch=8191))\n"
                                     "t.append(Message('note_on', note=67, velocity=80))\n"
                                     "t.append(Message('note_off', note=67, velocity=0, time=96))\n");
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) + "example/midi rich ro\nset pitch_bend off\nexample/midi rich rb\n");
    ASSERT_EQ(run.Errors(), "");
    const std::vector<Lines> sections = Console_Process::Sections(run.Output());
    ASSERT_GE(sections.size(), 2u);
    const Lines& first = sections[sections.size() - 2];
    const Lines& blocked = sections.back();
    auto has = [](const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    for (const char* line : {"- Song", "! hello", "Copyright me", "keysig: 5 flats minor", "Events read: 3", "Instruments used:",
                             "  6=Electric Piano 2 ", "Registered parameters encountered:",
                             "Number of non-registered parameter messages in input file: 1",
                             "Number of system exclusive messages in input file: 1", "Number of pitch bends in input file: 1",
                             "Some added pitch bends had to be limited"})
        EXPECT_TRUE(has(first, line)) << line;
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& l) {
        return l.rfind("Parameter messages encountered: 7=", 0) == 0 && l.find(" 99=") != std::string::npos &&
               l.find(" 100=") != std::string::npos && l.find(" 101=") != std::string::npos;
    })) << run.Output();
    EXPECT_TRUE(has(blocked, "Number of pitch bends in input file: 1 (blocked)"));
    EXPECT_FALSE(has(blocked, "Some added pitch bends had to be limited"));
    const Lines mido = Read_Outside(work.File("ro.mid"));
    // The program reaches the note's channel before the note; the retuning bend of 3/2 (2 cents
    // up) plus the wheel's 8191 is held at the top.
    EXPECT_EQ(Track_Lines(mido, 0, "program_change channel=0 program=5").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 0, "control_change channel=0 control=7 value=100").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 0, "sysex data=(67,16)").size(), 1u);
    EXPECT_EQ(Track_Lines(mido, 1, "pitchwheel channel=0 pitch=8191").size(), 1u);
    const Lines plain = Read_Outside(work.File("rb.mid"));
    EXPECT_TRUE(Track_Lines(plain, 0, "pitchwheel").empty());
    EXPECT_EQ(Track_Lines(plain, 1, "pitchwheel channel=0 pitch=80").size(), 1u);
}

// Without a program change no output channel has a known program: pressure and pitch-wheel
// messages are not carried over; notes and controllers are. Once a program is known they are.
TEST(ExampleMidiConsole, ChannelMessagesFollowOnlyAKnownProgram) {
    const Temporary_Directory home, work;
    const std::string messages = "t.append(Message('note_on', note=60, velocity=80))\n"
                                 "t.append(Message('control_change', control=10, value=20))\n"
                                 "t.append(Message('aftertouch', value=30))\n"
                                 "t.append(Message('polytouch', note=60, value=40))\n"
                                 "t.append(Message('pitchwheel', pitch=100))\n"
                                 "t.append(Message('note_off', note=60, velocity=0, time=96))\n";
    Mido_File(work.File("bare.mid"), "t = MidiTrack(); f.tracks.append(t)\n" + messages);
    Mido_File(work.File("known.mid"), "t = MidiTrack(); f.tracks.append(t)\nt.append(Message('program_change', program=3))\n" + messages);
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/midi bare bo\nexample/midi known ko\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_TRUE(Has_Line(run.Output(), "No program change messages")) << run.Output();
    const Lines bare = Read_Outside(work.File("bo.mid"));
    EXPECT_EQ(Track_Lines(bare, 0, "control_change channel=0 control=10 value=20").size(), 1u);
    EXPECT_EQ(Track_Lines(bare, 0, "note_off channel=0 note=60").size(), 1u);
    for (const char* kind : {"aftertouch", "polytouch", "pitchwheel"}) EXPECT_TRUE(Track_Lines(bare, 0, kind).empty()) << kind;
    const Lines known = Read_Outside(work.File("ko.mid"));
    for (const char* line : {"aftertouch channel=0 value=30", "polytouch channel=0 note=60 value=40", "pitchwheel channel=0 pitch=100"})
        EXPECT_EQ(Track_Lines(known, 0, line).size(), 1u) << line;
}

TEST(ExampleMidiConsole, TuningDumpRetuning) {
    const Temporary_Directory home, work;
    Mido_File(work.File("in.mid"), Chord_Track({60, 64}) + "t.append(Message('pitchwheel', pitch=300))\n");
    const Run_Result run =
        Run_Example(home, work, std::string(Just_Scale) + "example/midi/mts in mo\nset pitch_bend off\nexample/midi/mts in mb\n");
    ASSERT_EQ(run.Errors(), "");
    EXPECT_EQ(Console_Process::Last_Section(run.Output()), Lines{"Any pitch bend messages were blocked"});
    const Lines kept = Read_Outside(work.File("mo.mid"));
    EXPECT_EQ(Track_Count(kept), 2);
    EXPECT_EQ(Track_Lines(kept, 1, "track_name', name='Orvel tuned MTS track'").size(), 1u);
    // The dump and the tuning program selection lead the first track, before its notes.
    const Lines first = Track_Lines(kept, 0, "");
    ASSERT_GE(first.size(), 50u);
    EXPECT_EQ(first[0].rfind("0 0 sysex data=(126,127,8,1,0,", 0), 0u) << first[0];
    EXPECT_EQ(Track_Lines(kept, 0, "control_change").size(), 48u);
    EXPECT_EQ(first[49].rfind("0 0 note_on", 0), 0u) << first[49];
    EXPECT_TRUE(Track_Lines(kept, 1, "sysex").empty());
    EXPECT_EQ(Track_Lines(kept, 0, "pitchwheel").size(), 1u);
    EXPECT_TRUE(Track_Lines(Read_Outside(work.File("mb.mid")), 0, "pitchwheel").empty());
}

// The four forms write sequence texts that compile again; the forms that name the scale's
// pitches warn of an empty scale, and a file retuned before has its tuning ignored.
TEST(ExampleConsole, MidiFilesBecomeSequenceTexts) {
    const Temporary_Directory home, work;
    Mido_File(work.File("in.mid"), Chord_Track({60, 64}));
    const Run_Result empty = Run_Example(home, work,
                                         "example/create in e1.seq\nexample/create/notation in e2.seq\n"
                                         "example/create/pitch in e3.seq\nexample/create/scale in e4.seq\n");
    EXPECT_EQ(empty.Errors(), "");
    const std::vector<Lines> sections = Console_Process::Sections(empty.Output());
    EXPECT_EQ(std::count(sections.begin(), sections.end(), Lines{"Warning: current scale is empty"}), 2) << empty.Output();
    const Run_Result run = Run_Example(home, work,
                                       std::string(Just_Scale) +
                                           "example/create in c1.seq\nexample/create/notation in c2.seq\n"
                                           "example/create/pitch in c3.seq\nexample/create/scale in c4.seq\n"
                                           "example/midi in tuned\nexample/create tuned c5.seq\n"
                                           "example c1 b1\nexample c3 b3\n");
    EXPECT_EQ(run.Errors(), "");
    EXPECT_EQ(Console_Process::Sections(run.Output()).back(), Lines{"Warning: MIDI file was already tuned, tuning is ignored"})
        << run.Output();
    struct Form {
        const char* name;
        const char* note;  // how key 64 is written
    };
    for (const Form& f : {Form{"c1.seq", "note 4 192 100"}, Form{"c2.seq", "note E.0 192 100"}, Form{"c3.seq", "note (5/4) 192 100"},
                          Form{"c4.seq", " 192 100"}, Form{"c5.seq", "note 4 192 100"}}) {
        std::ifstream in(work.File(f.name));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(f.note), std::string::npos) << f.name << "\n" << text;
    }
    // Played back through the sequence road, the notes keep their keys' pitches.
    for (const char* name : {"b1.mid", "b3.mid"}) {
        const Lines back = Read_Outside(work.File(name));
        EXPECT_FALSE(With_Text(back, "note_on").empty()) << name;
    }
    const Run_Result missing = Run_Example(home, work, "example/create nofile x.seq\n");
    EXPECT_EQ(missing.Errors(), "File not found: nofile.mid\n");
    EXPECT_FALSE(std::filesystem::exists(work.File("x.seq")));
}

TEST(ExampleConsole, RefusedInputHasItsMessage) {
    const Temporary_Directory home, work;
    Mido_File(work.File("in.mid"), Chord_Track({60}));
    Mido_File(work.File("high.mid"), Chord_Track({60}) + "t.append(Message('note_on', note=127, velocity=9, time=5))\n");
    std::ofstream(work.File("text.mid")) << "not a MIDI file\n";
    std::ofstream(work.File("bad.seq")) << "0 NOSUCHWORD 1\n";
    // A generator of 2^3033333 octaves: a value that no computation gives.
    std::ofstream(work.File("gens.seq")) << "0 LT_GENS 3033333.\n";
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/midi/bad/huge_track_length.mid", work.File("huge.mid"));
    struct Case {
        std::string lines, error;
    };
    for (const Case& c : {
             Case{"example/midi in out\n", "Scale is empty\n"},
             Case{"equaltemp 12\nexample/midi nofile out\n", "File not found: nofile.mid\n"},
             Case{"equaltemp 12\nexample/midi \"no*.mid\" out\n", "File not found: no*.mid\n"},
             Case{"example nofile\n", "File not found: nofile.seq\n"},
             Case{"equaltemp 12\nexample/midi text out\n", "Error in file format of text.mid\n"},
             // A track that claims more bytes than a length field of 31 bits holds.
             Case{"equaltemp 12\nexample/midi huge out\n", "Error in file format of huge.mid\n"},
             Case{"example bad out\n", "Error in file format of bad.seq: 0 NOSUCHWORD 1\n"},
             Case{"equaltemp 12\nexample gens out\n", "Error in file format of gens.seq: 0 LT_GENS 3033333.\n"},
             Case{"equaltemp 12\nexample/mts gens out\n", "Error in file format of gens.seq: 0 LT_GENS 3033333.\n"},
             Case{"input\n1\n2/1\nexample/midi high out\n", "Pitches outside MIDI range in scale/keyboard mapping at time: 197\n"},
             Case{"example/wave t 1 nopartials\n", "Partial file not found: nopartials\n"},
             Case{"example/midi/mts in out\n", "Scale is empty\n"},
         }) {
        const Run_Result run = Run_Example(home, work, c.lines);
        EXPECT_EQ(run.Errors(), c.error) << c.lines;
    }
    EXPECT_FALSE(std::filesystem::exists(work.File("out.mid")));
    EXPECT_FALSE(std::filesystem::exists(work.File("t.wav")));
}

// Sequence lines with values that a MIDI file cannot hold are the file's error, named with the
// line, by EXAMPLE and EXAMPLE/MTS alike: a division of 0 (65536 has no low 16 bits either), a
// time signature's numerator or clocks beyond a byte, a tempo beyond three bytes, a time before
// 0, a note ending past the 28 bits of a delta time, a linear notation of no steps. Nothing is
// written for them. The largest end that fits (2^28 - 1 ticks) compiles, and a division of 60000
// spaces the programs at the start by the most, 100 ticks.
TEST(ExampleConsole, SequenceValuesAFileCannotHoldAreTheFilesErrorWithTheLine) {
    const Temporary_Directory home, work;
    const Lines refused = {"0 DIVISION 0",     "0 DIVISION 65536", "0 TIMESIG 300/4", "480 TIMESIG 3/4 300",
                           "0 TEMPO 16777216", "-20 N 0 10",       "0 N 0 268435456", "0 LT_PARS 7 0 0"};
    std::string script = "equaltemp 12\n", expected;
    for (size_t i = 0; i < refused.size(); ++i) {
        const std::string name = "v" + std::to_string(i);
        std::ofstream(work.File(name + ".seq")) << "0 N 0 10\n" << refused[i] << "\n10 N 1 10\n";
        script += "example " + name + "\nexample/mts " + name + "\n";
        const std::string error = "Error in file format of " + name + ".seq: " + refused[i] + "\n";
        expected += error + error;
    }
    const int32_t last_tick = (1 << 28) - 1;
    std::ofstream(work.File("long.seq")) << "0 N 0 " << last_tick << "\n";
    std::ofstream(work.File("wide.seq")) << "0 DIVISION 60000\n0 PROGRAM 1\n0 N 0 100\n";
    const Run_Result run = Run_Example(home, work, script + "example long\nexample wide\n");
    EXPECT_EQ(run.Errors(), expected);
    for (size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(std::filesystem::exists(work.File("v" + std::to_string(i) + ".mid")));
    const Console_Process::Result csv = Run_Outside("/usr/bin/midicsv", {work.File("long.mid")});
    EXPECT_NE(csv.output.find("2, " + std::to_string(last_tick) + ", Note_off_c, 0, 60, 32"), std::string::npos) << csv.output;
    const Lines programs = Track_Lines(Read_Outside(work.File("wide.mid")), 1, "program_change");
    ASSERT_EQ(programs.size(), 16u);
    for (size_t c = 0; c < programs.size(); ++c)
        EXPECT_EQ(programs[c], "1 " + std::to_string(100 * (c + 1)) + " program_change channel=" + std::to_string(c) + " program=0");
}

// EXAMPLE/CREATE/SCALE keeps a note whose degree the notation does not name (it was left out
// without a word): in 19 equal steps named in E12, degree 1 (1200/19 cents) is written as its
// pitch, and the text compiled again sounds the three notes of the file at their degrees' pitches
// (key and bend of each note read by mido, 4096 bend steps to a semitone).
TEST(ExampleConsole, ScaleNamesKeepTheNotesThatTheNotationDoesNotName) {
    const Temporary_Directory home, work;
    Mido_File(work.File("in.mid"), "t = MidiTrack(); f.tracks.append(t)\nfor k in (60, 61, 62):\n"
                                   "    t.append(Message('note_on', note=k, velocity=90, time=0))\n"
                                   "    t.append(Message('note_off', note=k, time=48))\n");
    const Run_Result run = Run_Example(home, work, "equaltemp 19\nset notation E12\nexample/create/scale in out.seq\nexample out back\n");
    EXPECT_EQ(run.Errors(), "");
    std::ifstream in(work.File("out.seq"));
    Lines notes;
    for (std::string line; std::getline(in, line);)
        if (line.find("    note ") != std::string::npos) notes.push_back(line);
    char unnamed[64];
    std::snprintf(unnamed, sizeof unnamed, "48    note (%.6f) 48 90", 1200.0 / 19.0);
    ASSERT_EQ(notes.size(), 3u) << ::testing::PrintToString(notes);
    EXPECT_EQ(notes[1], unnamed);
    std::map<int, int> bend;  // the last bend of each channel, in steps from the centre
    std::vector<double> sounded;
    for (const std::string& line : Read_Outside(work.File("back.mid"))) {
        int channel = 0, value = 0, key = 0, velocity = 0;
        if (std::sscanf(line.c_str(), "%*d %*d pitchwheel channel=%d pitch=%d", &channel, &value) == 2) bend[channel] = value;
        if (std::sscanf(line.c_str(), "%*d %*d note_on channel=%d note=%d velocity=%d", &channel, &key, &velocity) == 3 && velocity > 0)
            sounded.push_back(100.0 * (key - 60) + 100.0 * bend[channel] / 4096.0);
    }
    ASSERT_EQ(sounded.size(), 3u);
    for (size_t d = 0; d < sounded.size(); ++d) EXPECT_NEAR(sounded[d], 1200.0 * static_cast<double>(d) / 19.0, 0.02) << d;
}

TEST(ExampleConsole, SequenceTextsCompile) {
    const Temporary_Directory home, work;
    std::ofstream(work.File("song.seq")) << "0 N 0 100\n100 N 4 100\n";
    std::ofstream(work.File(".hidden.seq")) << "0 N 0 100\n";
    std::ofstream(work.File("a[1].seq")) << "0 N 0 100\n";
    const Run_Result run = Run_Example(home, work, "example song\nexample/mts song smts\n" + std::string(Just_Scale) +
                                                       "example song sj\nexample \"*n*\" wild\nexample \"a[1]\" bracket\n");
    EXPECT_EQ(run.Errors(), "");
    const std::vector<Lines> sections = Console_Process::Sections(run.Output());
    EXPECT_EQ(std::count(sections.begin(), sections.end(), Lines{"Warning: empty scale and no scale was specified"}), 2);
    Read_Outside(work.File("song.mid"));
    EXPECT_EQ(Track_Lines(Read_Outside(work.File("smts.mid")), 1, "sysex").empty(), false);
    EXPECT_FALSE(Track_Lines(Read_Outside(work.File("sj.mid")), 1, "pitchwheel").empty());
    // The pattern takes the first match that is not hidden; a name without wildcards is taken
    // as it is.
    EXPECT_EQ(Track_Lines(Read_Outside(work.File("wild.mid")), 0, "song.seq").size(), 1u);
    Read_Outside(work.File("bracket.mid"));
}

// The first track's name gives the output file's simple name as the line gave it, before the
// extension is added ("s4", not "s4.mid"), or as derived from the sequence file; mido reads it.
TEST(ExampleConsole, TheTrackNameShowsTheOutputNameBeforeItsExtension) {
    const Temporary_Directory home, work;
    std::ofstream(work.File("s3.seq")) << "0 N 0 100\n100 N 4 100\n";
    std::filesystem::create_directory(work.File("sub"));
    const struct {
        const char* line;
        const char* file;
        const char* track_name;
    } cases[] = {
        {"example s3", "s3.mid", "Orvel MIDI file s3 from s3.seq"},
        {"example s3 s4", "s4.mid", "Orvel MIDI file s4 from s3.seq"},
        {"example s3 s5.mid", "s5.mid", "Orvel MIDI file s5.mid from s3.seq"},
        {"example s3 \"sub/s6\"", "sub/s6.mid", "Orvel MIDI file s6 from s3.seq"},
        {"example/mts s3 s7", "s7.mid", "Orvel MTS MIDI file s7 from s3.seq"},
    };
    std::string lines;
    for (const auto& c : cases) lines += std::string(c.line) + "\n";
    const Run_Result run = Run_Example(home, work, lines);
    EXPECT_EQ(run.Errors(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(std::filesystem::exists(work.File(c.file)));
        EXPECT_EQ(Track_Lines(Read_Outside(work.File(c.file)), 0, "track_name"),
                  Lines{"0 0 MetaMessage('track_name', name='" + std::string(c.track_name) + "')"});
    }
}

TEST(ExampleConsole, WaveFilesAreWrittenAndRead) {
    const Temporary_Directory home, work;
    const Run_Result run = Run_Example(home, work, "equaltemp 12\nexample/wave t 1\n");
    EXPECT_EQ(run.Errors(), "");
    EXPECT_TRUE(Has_Line(run.Output(), "t.wav written with 0 partials and 1/1 = 261.625565 Hertz")) << run.Output();
    const Console_Process::Result soxi = Run_Outside("/usr/bin/soxi", {work.File("t.wav")});
    EXPECT_EQ(soxi.status, 0) << soxi.errors;
    EXPECT_NE(soxi.output.find("Sample Rate    : 48000"), std::string::npos) << soxi.output;
}


// The pitch wheel of the input moves the retuned notes from its move on, not before: the bend
// track starts at the notes' own retuning bends, and a note begun after a move takes the wheel's
// offset of that time. What sounds is read by mido: at each checked tick, every sounding note's
// key plus the last bend its channel got (from any track) gives its pitch, compared with the
// input's key in 31 equal steps from middle C plus the input's wheel at that tick (4096 steps a
// semitone, the default resolution).
TEST(ExampleMidiConsole, ThePitchWheelBendsTheNotesFromItsMoveOn) {
    const Temporary_Directory home, work;
    struct Wheel {
        int tick, offset;
    };
    const std::vector<Wheel> wheels = {{0, 0}, {240, 8191}, {540, -4096}};
    Mido_File(work.File("pw.mid"),
              "t = MidiTrack(); f.tracks.append(t)\n"
              "t.append(Message('program_change', program=0, time=0))\n"
              "t.append(Message('note_on', note=60, velocity=100, time=0))\n"
              "t.append(Message('note_on', note=64, velocity=100, time=0))\n"
              "t.append(Message('pitchwheel', pitch=8191, time=240))\n"
              "t.append(Message('note_off', note=60, velocity=0, time=240))\n"
              "t.append(Message('note_off', note=64, velocity=0, time=0))\n"
              "t.append(Message('pitchwheel', pitch=-4096, time=60))\n"
              "t.append(Message('note_on', note=61, velocity=100, time=60))\n"
              "t.append(Message('note_on', note=65, velocity=100, time=0))\n"
              "t.append(Message('note_off', note=61, velocity=0, time=120))\n"
              "t.append(Message('note_off', note=65, velocity=0, time=0))\n",
              0);
    const Run_Result run = Run_Example(home, work, "equaltemp 31\nexample/midi pw pwout\n");
    ASSERT_EQ(run.Errors(), "");
    // Per tick asked: the sounding notes' pitches in cents above middle C, ascending.
    const std::string script =
        "import sys, mido\n"
        "f = mido.MidiFile(sys.argv[1])\n"
        "events = []\n"
        "for t in f.tracks:\n"
        "    now = 0\n"
        "    for m in t:\n"
        "        now += m.time\n"
        "        events.append((now, m))\n"
        "events.sort(key=lambda e: e[0])\n"
        "for tick in map(int, sys.argv[2:]):\n"
        "    bend = [0] * 16\n"
        "    sounding = {}\n"
        "    for now, m in events:\n"
        "        if now > tick: break\n"
        "        if m.type == 'pitchwheel': bend[m.channel] = m.pitch\n"
        "        elif m.type == 'note_on' and m.velocity > 0: sounding[(m.channel, m.note)] = True\n"
        "        elif m.type in ('note_on', 'note_off'): sounding.pop((m.channel, m.note), None)\n"
        "    print(tick, ' '.join('%.4f' % c for c in sorted((n - 60) * 100 + bend[ch] * 100 / 4096 for ch, n in sounding)))\n";
    struct Check {
        int tick;
        std::vector<int> keys;  // the input's keys sounding then
    };
    const std::vector<Check> checks = {{100, {60, 64}}, {300, {60, 64}}, {650, {61, 65}}};
    std::vector<std::string> arguments = {"-c", script, work.File("pwout.mid")};
    for (const Check& c : checks) arguments.push_back(std::to_string(c.tick));
    const Console_Process::Result r = Run_Outside("/usr/bin/python3", arguments);
    ASSERT_EQ(r.status, 0) << r.errors;
    const Lines lines = Console_Process::Lines_Of(r.output);
    ASSERT_EQ(lines.size(), checks.size()) << r.output;
    for (size_t k = 0; k < checks.size(); ++k) {
        int wheel = 0;
        for (const Wheel& w : wheels)
            if (w.tick <= checks[k].tick) wheel = w.offset;
        std::istringstream in(lines[k]);
        int tick = 0;
        in >> tick;
        EXPECT_EQ(tick, checks[k].tick);
        for (const int key : checks[k].keys) {
            const double expected = (key - 60) * 1200.0 / 31.0 + wheel * 100.0 / 4096.0;
            double sounding = 0;
            ASSERT_TRUE(in >> sounding) << lines[k];
            // Within a bend step of the pitch asked for.
            EXPECT_NEAR(sounding, expected, 100.0 / 4096.0) << "tick " << checks[k].tick << " key " << key;
        }
        double extra = 0;
        EXPECT_FALSE(in >> extra) << lines[k];
    }
}

// The bytes of retuned files, as checked in beside their inputs: four tracks on channels 1 to 3
// and 10 under running status with overlapping notes, programs, controllers, bends, polyphonic
// and channel pressure, system-exclusive messages and texts, retuned to the just scale with and
// without channel swapping (channel 10 excluded in the second), and a file of format 0 with
// tempo changes. Any change in how the retuning reads, allocates or writes shows here first.
TEST(ExampleMidiConsole, RetunedFilesKeepTheirBytes) {
    const Temporary_Directory home, work;
    for (const char* name : {"retune_mix.mid", "retune_zero.mid"})
        std::filesystem::copy_file(std::string(ORVEL_TEST_DATA_DIR "/midi/") + name, work.File(name));
    const Run_Result run = Run_Example(home, work, std::string(Just_Scale) +
                                                       "example/midi retune_mix mix_just\nset exclude 10\n"
                                                       "example/midi/noswap retune_mix mix_noswap\n"
                                                       "example/midi retune_zero zero_just\n");
    ASSERT_EQ(run.Errors(), "");
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const char* name : {"mix_just", "mix_noswap", "zero_just"}) {
        const std::string written = work.File(std::string(name) + ".mid");
        const std::string expected = bytes(std::string(ORVEL_TEST_DATA_DIR "/midi/retuned_") + name + ".mid");
        ASSERT_FALSE(expected.empty()) << name;
        EXPECT_TRUE(bytes(written) == expected) << name;
        EXPECT_GT(Read_Outside(written).size(), 100u) << name;
    }
}

}  // namespace
