// Every writer of a file the user names, given texts in Latin-1 (a scale whose description an
// older file holds in Latin-1, names typed in a command file written in Latin-1) writes its texts
// in UTF-8: each file is read back (the text files decoded strictly as UTF-8 by python3, the MIDI
// files by python3-mido as UTF-8) and holds every text in UTF-8, "été" for "\xE9t\xE9".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/midi_file_bytes.hpp"
#include "support/outside_readers.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string Ete = "\xC3\xA9t\xC3\xA9";  // "été" in UTF-8
const std::string E = "\xC3\xA9";             // "é" in UTF-8

// The file decoded strictly as UTF-8 by python3: its text, or nothing with the decoder's reason.
struct Decoded {
    bool utf8 = false;
    std::string text;
};
Decoded Decode_Utf8(const std::string& path) {
    const Console_Process::Result r =
        Run_Outside("/usr/bin/python3", {"-c", "import sys; sys.stdout.write(open(sys.argv[1], 'rb').read().decode('utf-8'))", path});
    return {r.status == 0, r.status == 0 ? r.output : r.errors};
}

// The names of a MIDI file's tracks and its text events, as python3-mido reads them in UTF-8 (a
// byte sequence that is no UTF-8 fails the reading).
Decoded Midi_Texts(const std::string& path) {
    const std::string script =
        "import mido, sys\n"
        "f = mido.MidiFile(sys.argv[1], charset='utf-8')\n"
        "for t in f.tracks:\n"
        "    for m in t:\n"
        "        if m.type in ('track_name', 'text'): print(m.text if m.type == 'text' else m.name)\n";
    const Console_Process::Result r = Run_Outside("/usr/bin/python3", {"-c", script, path});
    return {r.status == 0, r.status == 0 ? r.output : r.errors};
}

struct Writer_Row {
    std::string commands;  // Latin-1 bytes, run from a command file
    std::string file;      // the file written, its name in UTF-8 as the system holds it
    bool midi;
    Lines texts;           // what it holds, in UTF-8
};

}  // namespace

TEST(WritersUtf8, EveryWriterWritesItsTextsInUtf8) {
    // A MIDI file whose track is named in Latin-1, the way older programs wrote them.
    midi_bytes::Track track = {{0, {0xFF, 0x03, 11, 'C', 'h', 'a', 'n', 's', 'o', 'n', ' ', 0xE9, 't', 0xE9}},
                               {0, {0x90, 60, 100}},
                               {96, {0x80, 60, 0}}};
    const std::vector<Writer_Row> rows = {
        {"save/keep_text \"n\xE9 \xE9\"", "n" + E + " " + E + ".orv", false, {"Gamme " + Ete, "! n" + E + " " + E + ".orv"}},
        {"save n\xE9\nune gamme \xE9t\xE9", "n" + E + ".orv", false, {"une gamme " + Ete}},
        {"save/keep_text/cents c\xE9.txt", "c" + E + ".txt", false, {"Gamme " + Ete}},
        {"save/csv v\xE9", "v" + E + ".csv", false, {"\"Gamme " + Ete + "\";"}},
        {"set synth 112\nsend/file t\xE9", "t" + E + ".tun", false, {"Gamme " + Ete}},
        {"set synth 107\nsend/file m\xE9", "m" + E + ".mid", true, {"Orvel tuning m" + E + ".mid"}},
        {"example/midi in.mid o\xE9.mid", "o" + E + ".mid", true, {"o" + E + ".mid: Chanson " + Ete + " in.mid tuned by Orvel"}},
        {"example/create in.mid s\xE9.seq", "s" + E + ".seq", false, {"Chanson " + Ete}},
        {"example lat.seq q\xE9.mid", "q" + E + ".mid", true, {"Orvel MIDI file q" + E + ".mid from lat.seq", "un " + Ete}},
        {"file f\xE9.txt\necho \xE9t\xE9\nshow scale", "f" + E + ".txt", false, {Ete, "9/8"}},
        {"set description copy\nune autre \xE9t\xE9", "copy.orv", false, {"une autre " + Ete, "! copy " + Ete}},
    };
    for (const Writer_Row& row : rows) {
        SCOPED_TRACE(row.file);
        const Temporary_Directory home, work;
        // The scale's description in Latin-1, as an older file holds it.
        work.Write("lat.orv", "! lat.orv\nGamme \xE9t\xE9\n 3\n!\n 9/8\n 5/4\n 2/1\n");
        work.Write("copy.orv", "! copy \xE9t\xE9\nold \xE9t\xE9\n 1\n!\n 2/1\n");
        const std::vector<uint8_t> midi = midi_bytes::File_Bytes(96, {track});
        work.Write("in.mid", std::string(midi.begin(), midi.end()));
        work.Write("lat.seq", "0 TEXT \"un \xE9t\xE9\"\n0 N 0 96\n");
        work.Write("run.cmd", "load lat\n" + row.commands + "\n");
        const Console_Process::Result r = Console_Process::Run({}, "@run.cmd\n", home.Path().string(), work.Path().string());
        EXPECT_EQ(r.status, 0) << r.errors;
        const Decoded read = row.midi ? Midi_Texts(work.File(row.file)) : Decode_Utf8(work.File(row.file));
        ASSERT_TRUE(read.utf8) << read.text << "\n" << r.errors;
        for (const std::string& text : row.texts) EXPECT_NE(read.text.find(text), std::string::npos) << text << " in\n" << read.text;
    }
}
