// The readers that describe a file from its first lines or bytes, on small files made here (and
// audio files written by sox): text lines, comments, command files, list counts, HTML titles,
// zip archives, audio channels and picture sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/os_command.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "foundation/errors.hpp"
#include "support/temporary_directory.hpp"
#include "support/zip_bytes.hpp"

using Scale_Dir::Extension;

namespace {

// Low byte first; bits above the lower 16 are dropped. 300 is 0x012C and becomes the bytes 2C 01.
// Building the string from a list of characters keeps zero bytes, which a plain C string would end
// at.
std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// The lower half goes first, so 44100 (0xAC44) becomes 44 AC 00 00.
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be16(uint32_t v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
// The upper half goes first, so 44100 becomes 00 00 AC 44.
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }
std::string Zeros(size_t n) { return std::string(n, '\0'); }

// A LIST chunk stands before the format chunk, so a reader has to search for "fmt " instead of
// expecting it right behind "WAVE". The name begins at byte 24, its size at 28, the format tag at
// 32, and the channel count fills bytes 34 and 35.
std::string Wav(uint32_t channels) {
    const std::string fmt = Le16(1) + Le16(channels) + Le32(44100) + Le32(44100 * 2 * channels) + Le16(2 * channels) + Le16(16);
    return "RIFF" + Le32(36) + "WAVE" + "LIST" + Le32(4) + "INFO" + "fmt " + Le32(16) + fmt + "data" + Le32(0);
}

// The COMM size of 18 is the sum of channels (2), frame count (4), sample size (2) and the ten
// bytes of the sample rate, left zero here. The channel count fills bytes 20 and 21, high byte
// first.
std::string Aiff(uint32_t channels) {
    return "FORM" + Be32(30) + "AIFF" + "COMM" + Be32(18) + Be16(channels) + Be32(0) + Be16(16) + Zeros(10);
}

// The first page of an Ogg stream with one packet, whose bytes follow the 28-byte page header.
std::string Ogg_Page(const std::string& packet) {
    // The flag byte 2 marks the first page; the 20 zero bytes cover position, serial number, page
    // number and checksum. One segment length byte describes the packet, so it must stay shorter
    // than 255 bytes.
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + Zeros(20) + std::string(1, '\x01') +
           std::string(1, static_cast<char>(packet.size())) + packet;
}

// FLAC: the signature, a metadata block header and the stream information block, whose byte
// 12 (byte 20 of the file) holds the last 4 bits of the sample rate, then 3 bits of channels - 1.
std::string Flac(uint32_t channels) {
    // The sample rate takes 20 bits: 0A C4 and the upper half of the next byte, 4, give 0xAC44 or
    // 44100. Two channels make that byte 0x42, eight make it 0x4E. The block comes to 10 + 2 + 1 +
    // 21 = 34 bytes.
    std::string info = Zeros(10) + "\x0A\xC4" + std::string(1, static_cast<char>(0x40 | ((channels - 1) << 1))) + Zeros(21);
    // 0x80 marks the last metadata block with type 0, and the next three bytes give its length,
    // 0x22 or 34. The zero bytes are added as separate strings because a literal appended as a C
    // string would stop at them.
    return std::string("fLaC") + "\x80" + std::string(1, '\0') + std::string(1, '\0') + "\x22" + info;
}

// The chunk sizes are 64 bits wide, written as a low and a zero high half. The channel count
// begins at byte 52, after the 28-byte first chunk and 24 bytes of the format chunk.
std::string Dsf(uint32_t channels) {
    return "DSD " + Le32(28) + Le32(0) + Zeros(16) + "fmt " + Le32(52) + Le32(0) + Le32(1) + Le32(0) + Le32(2) +
           Le32(channels) + Le32(2822400);
}

// The outer chunk sizes are left zero, so the channel chunk can be reached by its name but not by
// adding up sizes. Its own size of 10 covers the count and two 4-byte channel names.
std::string Dff(uint32_t channels) {
    return "FRM8" + Zeros(8) + "DSD " + "PROP" + Zeros(8) + "SND " + "FS  " + Zeros(8) + Be32(2822400) + "CHNL" +
           Zeros(4) + Be32(10) + Be16(channels) + "SLFTSRGT";
}

// The 32 bytes of the description begin with the 8-byte sample rate, left zero, and the channel
// count begins at byte 44 of the file.
std::string Caf(uint32_t channels) {
    return "caff" + Be16(1) + Be16(0) + "desc" + Zeros(4) + Be32(32) + Zeros(8) + "lpcm" + Be32(0) + Be32(4) + Be32(1) +
           Be32(channels) + Be32(16);
}

// Six 4-byte fields fill the 24-byte header, with the channel count last, in bytes 20 to 23.
std::string Au(uint32_t channels) { return ".snd" + Be32(24) + Be32(0) + Be32(3) + Be32(8000) + Be32(channels); }

// An ADTS header of AAC: the channel configuration is bit 0 of byte 2 and the top bits of byte 3.
std::string Adts(uint32_t channels) {
    // Six channels (binary 110) make bytes 2 and 3 equal to 0x51 and 0x80, two channels (010) make
    // them 0x50 and 0x80. The two differ only in the lowest bit of byte 2, so a reader that
    // ignored it would take six for two.
    return std::string("\xFF\xF1") + std::string(1, static_cast<char>(0x50 | (channels >> 2))) +
           std::string(1, static_cast<char>((channels & 3) << 6)) + Zeros(3);
}

// Width begins at byte 16 and height at byte 20, both high byte first.
std::string Png(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) + "\x08\x02" + Zeros(3);
}

// The 14-byte file header and the 4-byte header size come first, so the width begins at byte 18
// and the height at byte 22, both low byte first.
std::string Bmp(uint32_t width, uint32_t height) {
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(24);
}

// A BPG width or height: 7-bit groups, most significant first, the high bit set on all but the last.
std::string Ue7(uint32_t value) {
    // Starts with the lowest seven bits, the only group without the high bit, and then puts each
    // higher group in front. 1920 is 15 * 128 + 0 and becomes 8F 00; 1080 is 8 * 128 + 56 and
    // becomes 88 38. Zero still gives one byte.
    std::string groups(1, static_cast<char>(value & 127));
    for (value >>= 7; value != 0; value >>= 7) groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 127)));
    return groups;
}

// The length of 6 is needed because the literal contains zero bytes. Width and height arrive
// already encoded, so that a test can also pass groups that Ue7 can't produce.
std::string Bpg(const std::string& width, const std::string& height) { return std::string("BPG\xFB\x00\x00", 6) + width + height + Zeros(4); }

// Each test gets its own object and so its own directory. The helpers write every sample under one
// fixed name without an extension, so the kind passed in is what selects the format.
struct FileKindReaders : ::testing::Test {
    Temporary_Directory dir;
    int Channels(const std::string& bytes, Extension kind) {
        return Scale_Dir::Audio_File_Description(dir.Write("audio", bytes), kind);
    }
    std::string Picture(const std::string& bytes, Extension kind, bool Short = false) {
        return Scale_Dir::Image_File_Description(dir.Write("picture", bytes), kind, Short);
    }
};

}  // namespace

// Leading blanks and the line end with its carriage return are removed, while trailing blanks
// stay. Only 1,024 characters of a long line are kept, and a missing file throws.
TEST_F(FileKindReaders, FirstTextLine) {
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("a.txt", "   first line  \r\nsecond\n")), "first line  ");
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("a.xml", "<?XML version=\"1.0\"?>\r\n  <root>\n")), "<root>")
        << "an XML declaration gives way to the second line";
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("b.xml", "<?xml a?>\nnext\n")), "<?xml a?>")
        << "15 characters or fewer are no declaration";
    // The declaration is skipped even when nothing follows it, so the result is empty instead of
    // the declaration.
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("c.xml", "<?xml version=\"1.0\"?>")), "");
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("empty.txt", "")), "");
    EXPECT_EQ(Scale_Dir::Text_Line_Description(dir.Write("long.txt", std::string(1500, 'x') + "\n")), std::string(1024, 'x'));
    EXPECT_THROW(Scale_Dir::Text_Line_Description(dir.File("missing.txt")), NAME_ERROR);
}

// A parameter file gives its first line that doesn't begin with "!". A command file skips such
// lines too, but then gives text only if the next line is an echo command.
TEST_F(FileKindReaders, ParameterAndCommandFiles) {
    EXPECT_EQ(Scale_Dir::Parameter_File_Description(dir.Write("a.par", "! comment\n!\n  data line\nmore\n")), "data line");
    EXPECT_EQ(Scale_Dir::Parameter_File_Description(dir.Write("b.par", "! only comments\n")), "");
    struct Case { const char* content; const char* text; };
    // Case doesn't matter for echo, and the blanks after it are dropped. An echo behind another
    // command, as in "load x", is not looked for.
    const Case cases[] = {
        {"! demo\necho   Scales of the world\nload x\n", "Scales of the world"},
        {"ECHO Title\n", "Title"},
        {"echo\n", ""},
        {"echo \n", ""},
        {"load x\necho later\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scale_Dir::Command_File_Description(dir.Write("c.cmd", c.content)), c.text) << c.content;
    EXPECT_THROW(Scale_Dir::Command_File_Description(dir.File("missing.cmd")), NAME_ERROR);
}

TEST_F(FileKindReaders, CommentLines) {
    struct Case { const char* content; bool keep_plain, skip_first; const char* text; };
    // With keep_plain a line without "!" is returned as it is, otherwise it gives nothing. A lone
    // "!" counts as a plain line: it is kept as "!" or gives nothing. With skip_first the second
    // line is judged by the same rules.
    const Case cases[] = {
        {"!  a comment\nsecond\n", false, false, "a comment"},
        {"plain\n", false, false, ""},
        {"plain\n", true, false, "plain"},
        {"!\n", false, false, ""},
        {"!\n", true, false, "!"},
        {"! size\n! the mapping\n", true, true, "the mapping"},
        {"! size\n12\n", true, true, "12"},
        {"only one line\n", true, true, ""},
        {"", true, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scale_Dir::Comment_Description(dir.Write("c.ini", c.content), c.keep_plain, c.skip_first), c.text)
            << c.content << c.keep_plain << c.skip_first;
    EXPECT_THROW(Scale_Dir::Comment_Description(dir.File("missing.ini"), true, false), NAME_ERROR);
}

// The second line counts only if it is a comment opened by a semicolon, which is removed with the
// blanks after it. Other content, a bare semicolon and a missing second line all give an empty
// text.
TEST_F(FileKindReaders, SecondLineOfATuningDump) {
    EXPECT_EQ(Scale_Dir::Second_Line_Description(dir.Write("a.tun", "[Tuning]\r\n;  Werckmeister III\r\n")), "Werckmeister III");
    EXPECT_EQ(Scale_Dir::Second_Line_Description(dir.Write("b.tun", "[Tuning]\nnote 0=0\n")), "");
    EXPECT_EQ(Scale_Dir::Second_Line_Description(dir.Write("c.tun", "[Tuning]\n;\n")), "");
    EXPECT_EQ(Scale_Dir::Second_Line_Description(dir.Write("d.tun", "[Tuning]\n")), "");
}

TEST_F(FileKindReaders, LinesOfAListFile) {
    // Counts major.orv, minor.orv and last, which has no line end; comments and empty lines are
    // left out.
    EXPECT_EQ(Scale_Dir::Count_Lines(dir.Write("a.lst", "! comment\nmajor.orv\n\nminor.orv 7\r\n!x\nlast")), 3);
    // 400 characters split into 160, 160 and 80, which makes three.
    EXPECT_EQ(Scale_Dir::Count_Lines(dir.Write("b.lst", std::string(400, 'a') + "\n")), 3) << "pieces of 160 characters";
    // A line of exactly 160 characters leaves only an empty piece behind it, which isn't counted.
    EXPECT_EQ(Scale_Dir::Count_Lines(dir.Write("c.lst", std::string(160, 'a') + "\nb\n")), 2);
    EXPECT_EQ(Scale_Dir::Count_Lines(dir.Write("d.lst", "")), 0);
    // A missing list counts 0 lines, whereas the text readers above throw.
    EXPECT_EQ(Scale_Dir::Count_Lines(dir.File("missing.lst")), 0);
    // Every piece is counted by itself: short pieces after long ones, a piece that continues a
    // line and begins with "!", empty lines between them.
    struct Case { std::string content; int count; };
    // The first case gives three pieces of the long line plus b and c, five in all. In the second,
    // the piece after 160 characters begins with "!" and is taken for a comment. In the third, the
    // carriage return left after 160 characters counts as empty, and 161 characters give two
    // pieces.
    const Case cases[] = {
        {std::string(400, 'a') + "\n!x\nb\n\n\r\nc", 5},
        {std::string(160, 'a') + "!bc\n", 1},
        {std::string(160, 'a') + "\r\n!\n" + std::string(161, 'b') + "\r\r\n", 3},
        {"\n\n\r\n!\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Scale_Dir::Count_Lines(dir.Write("e.lst", c.content)), c.count) << c.content;
}

TEST_F(FileKindReaders, HtmlTitles) {
    struct Case { const char* content; const char* title; };
    // The tag is found in any case, and the title ends at its closing tag or at the line end. The
    // next line is used only when nothing follows the tag on its own line, and a title is never
    // joined from two lines. Stray "<" signs and an unfinished "</ti" must not end the search or
    // the title.
    const Case cases[] = {
        {"<html><head><title>Orvel help</title></head>\n", "Orvel help"},
        {"<HTML>\n<HEAD><TiTlE> Spaced out </TITLE>\n", " Spaced out "},
        {"<head><title>\nOn the next line</title>\n</head>\n", "On the next line"},
        {"<head><title>\nA title over\ntwo lines</title>\n", "A title over"},
        {"<title>A</title>\n", "A"},
        {"<title>X\nnot this\n", "X"},
        {"<title>Never closed\n", "Never closed"},
        {"<title>\n", ""},
        {"<html><body>no title here</body></html>\n", ""},
        {"", ""},
        {"<<<tItLe>x</ti<</TiTlE><", "x</ti<"},
        {"a < b\n<titl\ne>\n<title\n", ""},
        {"<\n<title>last<", "last<"},
    };
    for (const Case& c : cases) EXPECT_EQ(Scale_Dir::Html_Title(dir.Write("a.htm", c.content)), c.title) << c.content;
    // A line is searched in pieces of 1,024 characters: a tag across two pieces is none, and the
    // title's line may follow long lines.
    EXPECT_EQ(Scale_Dir::Html_Title(dir.Write("b.htm", std::string(1020, ' ') + "<title>cut\n")), "");
    // 1017 blanks and the tag fill exactly 1024 characters, so the tag is still whole and the
    // title comes from the line after it.
    EXPECT_EQ(Scale_Dir::Html_Title(dir.Write("c.htm", std::string(3000, '<') + "\n" + std::string(1017, ' ') + "<title>\nT\n")), "T");
    EXPECT_THROW(Scale_Dir::Html_Title(dir.File("missing.htm")), NAME_ERROR);
}

TEST_F(FileKindReaders, ZipArchives) {
    const auto summary = Scale_Dir::Archive_Description(
        dir.Write("scales.zip", Zip_Bytes::Archive({{"major.orv", "! major.orv\n"}, {"minor.orv", ""}}, "Two scales")));
    EXPECT_EQ(summary.entries, 2);
    EXPECT_EQ(summary.comment, "Two scales");
    // An archive without entries, a damaged one and an empty file all give the same empty summary,
    // without an exception.
    for (const std::string& bytes : {Zip_Bytes::Archive({}, ""), std::string("PK\x03\x04 damaged"), std::string()}) {
        const auto none = Scale_Dir::Archive_Description(dir.Write("bad.zip", bytes));
        EXPECT_EQ(none.entries, 0);
        EXPECT_EQ(none.comment, "");
    }
    EXPECT_EQ(Scale_Dir::Archive_Description(dir.File("missing.zip")).entries, 0);
}

TEST_F(FileKindReaders, AudioChannels) {
    using enum Extension;
    struct Case { std::string bytes; Extension kind; int channels; };
    // The kind decides how the bytes are read: ADTS bytes give 0 as M4A, FLAC bytes are also read
    // as ALAC, and AMR gives 1 even for an empty file. For MP3 the top two bits of byte 3 decide:
    // 0x44 has 01 and counts two channels, 0xC4 has 11 and counts one. "abc" has no byte 3.
    const Case cases[] = {
        {Wav(2), WAV, 2}, {Wav(1), WAVE, 1}, {Wav(6), BWF, 6},
        {"RIFF" + Le32(4) + "WAVE" + "data" + Zeros(8), WAV, 0},  // no format chunk
        {Wav(2).substr(0, 35), WAV, 0},                           // ends inside the format chunk
        {Aiff(2), AIFF, 2}, {Aiff(1), AIF, 1}, {Aiff(4), AIFC, 4},
        {Flac(2), FLAC, 2}, {Flac(1), FLAC, 1}, {Flac(8), ALAC, 8},
        {Ogg_Page("\x01vorbis" + Le32(0) + std::string(1, '\x02') + Le32(44100)), OGG, 2},
        {Ogg_Page("\x01vorbis" + Le32(0) + std::string(1, '\x01') + Le32(44100)), OGA, 1},
        {Ogg_Page("OpusHead" + std::string(1, '\x01') + std::string(1, '\x02') + Le16(312) + Le32(48000)), OPUS, 2},
        {Ogg_Page("OpusHead" + std::string(1, '\x01') + std::string(1, '\x01') + Le16(312) + Le32(48000)), OPUS, 1},
        {std::string("\xFF\xFB\x90\x44", 4), MP3, 2}, {std::string("\xFF\xFB\x90\xC4", 4), MPGA, 1},
        {std::string("ID3\x04", 4) + Zeros(6), MP3, 2},  // a tag, not a frame header: byte 3 decides
        {Adts(2), AAC, 2}, {Adts(6), AAC, 6}, {Adts(2), M4A, 0},
        {Dsf(2), DSF, 2}, {Dff(2), DFF, 2}, {Dff(1), DFF, 1}, {Caf(2), CAF, 2}, {Au(2), AU, 2}, {Au(1), AU, 1},
        {"", AMR, 1}, {Wav(2), WMA, 0}, {"", OGG, 0}, {"abc", MP3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Channels(c.bytes, c.kind), c.channels) << Scale_Dir::Image(c.kind) << " " << c.bytes.size();
    EXPECT_EQ(Scale_Dir::Audio_File_Description(dir.File("missing.wav"), WAV), 0);
}

// A file cut anywhere before its field counts 0 channels or has no size: every prefix of a
// good file gives nothing or the whole file's answer, and nothing until the field is complete.
TEST_F(FileKindReaders, FilesCutShortBeforeTheirField) {
    using enum Extension;
    struct Audio_Case { std::string bytes; Extension kind; };
    const Audio_Case audio[] = {
        {Wav(2), WAV}, {Aiff(2), AIFF}, {Dff(2), DFF}, {Flac(2), FLAC}, {Adts(6), AAC}, {Dsf(2), DSF},
        {Caf(2), CAF}, {Au(2), AU}, {std::string("\xFF\xFB\x90\xC4", 4), MP3},
        {Ogg_Page("OpusHead" + std::string(1, '\x01') + std::string(1, '\x02') + Le16(312) + Le32(48000)), OPUS},
        {Ogg_Page("\x01vorbis" + Le32(0) + std::string(1, '\x02') + Le32(44100)), OGG},
    };
    for (const Audio_Case& c : audio) {
        // The complete file gives the reference answer. It must be above zero, or the comparison
        // below would hold for a reader that finds nothing.
        const int whole = Channels(c.bytes, c.kind);
        ASSERT_GT(whole, 0) << Scale_Dir::Image(c.kind);
        bool complete = false;
        for (size_t size = 0; size <= c.bytes.size(); ++size) {
            const int channels = Channels(c.bytes.substr(0, size), c.kind);
            // Once set, the flag stays set: from the first non-zero answer on, each longer prefix
            // must give the whole answer. A number built from half a field sets the flag too and
            // then fails the comparison.
            if (channels != 0) complete = true;
            EXPECT_EQ(channels, complete ? whole : 0) << Scale_Dir::Image(c.kind) << " cut to " << size;
        }
    }
    struct Picture_Case { std::string bytes; Extension kind; };
    const Picture_Case pictures[] = {
        {Png(640, 480), PNG}, {Bmp(800, 600), BMP}, {std::string("GIF89a") + Le16(16) + Le16(16), GIF},
        {Bpg(Ue7(1920), Ue7(1080)), BPG},
    };
    for (const Picture_Case& c : pictures) {
        const std::string whole = Picture(c.bytes, c.kind);
        ASSERT_NE(whole, "") << Scale_Dir::Image(c.kind);
        bool complete = false;
        for (size_t size = 0; size <= c.bytes.size(); ++size) {
            const std::string size_text = Picture(c.bytes.substr(0, size), c.kind);
            if (!size_text.empty()) complete = true;
            EXPECT_EQ(size_text, complete ? whole : "") << Scale_Dir::Image(c.kind) << " cut to " << size;
        }
    }
}

TEST_F(FileKindReaders, AudioFilesWrittenBySox) {
    struct Case { const char* extension; Extension kind; };
    const Case cases[] = {{"wav", Extension::WAV}, {"aiff", Extension::AIFF}, {"flac", Extension::FLAC},
                          {"ogg", Extension::OGG}, {"au", Extension::AU}, {"caf", Extension::CAF}};
    for (const Case& c : cases) {
        for (int channels : {1, 2}) {
            const std::string name = dir.File("sox " + std::to_string(channels) + "." + c.extension);
            // Needs sox on the machine. The empty input and the trim give 0.01 seconds at 8000 Hz,
            // and the quotes are needed because the file name contains a blank. If no file
            // results, the reader counts 0 channels and the check fails.
            Os_Command::Execute("sox -n -r 8000 -c " + std::to_string(channels) + " \"" + name + "\" trim 0 0.01");
            EXPECT_EQ(Scale_Dir::Audio_File_Description(name, c.kind), channels) << name;
        }
    }
}

TEST_F(FileKindReaders, PictureSizes) {
    using enum Extension;
    EXPECT_EQ(Picture(Png(640, 480), PNG), "-- PNG image 640 x 480 --");
    EXPECT_EQ(Picture(Png(640, 480), PNG, true), " 640 x 480");
    // 0x1000001 loses its topmost set bit and leaves 1, while 70000 fits into 24 bits.
    EXPECT_EQ(Picture(Png(0x1000001, 70000), PNG), "-- PNG image 1 x 70000 --") << "the low 24 bits";
    EXPECT_EQ(Picture(std::string("GIF89a") + Le16(16) + Le16(16) + Zeros(3), GIF), "-- GIF image 16 x 16 --");
    EXPECT_EQ(Picture(std::string("GIF87a") + Le16(320) + Le16(200), GIF, true), " 320 x 200");
    EXPECT_EQ(Picture(Bmp(800, 600), BMP), "-- BMP image 800 x 600 --");
    // 70000 - 65536 = 4464.
    EXPECT_EQ(Picture(Bmp(70000, 2), BMP), "-- BMP image 4464 x 2 --") << "the low 16 bits";
    EXPECT_EQ(Picture(Bpg(Ue7(100), Ue7(50)), BPG), "-- BPG image 100 x 50 --");
    EXPECT_EQ(Picture(Bpg(Ue7(1920), Ue7(1080)), BPG), "-- BPG image 1920 x 1080 --") << "widths over several bytes";
    EXPECT_EQ(Picture(Bpg(Ue7(0x7FFFFFFF), Ue7(1)), BPG), "-- BPG image 2147483647 x 1 --");
    // 2147483647 in the line above is the largest size accepted; one more gives no description at
    // all. The seven groups of the next case are far larger still.
    EXPECT_EQ(Picture(Bpg(Ue7(0x80000000u), Ue7(1)), BPG), "") << "a size beyond 32 bits";
    EXPECT_EQ(Picture(Bpg("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", Ue7(1)), BPG), "");
    // The height fills bytes 20 to 23, so 22 bytes end in its middle.
    EXPECT_EQ(Picture(Png(640, 480).substr(0, 22), PNG), "") << "ends early";
    EXPECT_EQ(Picture("", GIF), "");
    // 0x8F announces another group, but the file ends there.
    EXPECT_EQ(Picture(std::string("BPG\xFB\x00\x00\x8F", 7), BPG), "");
    // A missing picture throws, unlike a missing audio file, which counts 0 channels.
    EXPECT_THROW(Scale_Dir::Image_File_Description(dir.File("missing.png"), PNG, false), NAME_ERROR);
}

// A chunk is found wherever it lies in a long file, across the blocks in which the file is read
// too: at every offset around the first two block ends (4096 and 8192 bytes), behind a partial
// match just before it, the earliest of two, and a search that finds none reads to the end.
TEST_F(FileKindReaders, ChunksAcrossTheBlocksOfALongFile) {
    for (const size_t block_end : {size_t{4096}, size_t{8192}}) {
        // The nine offsets around each block end place the four-letter name wholly before it,
        // across it and behind it.
        for (size_t at = block_end - 6; at <= block_end + 2; ++at) {
            std::string bytes(at, 'f');
            bytes.replace(at - 3, 3, "fmt");  // a partial match just before the chunk
            bytes += "fmt " + std::string(9000, 'm') + "fmt ";
            Scale_Dir::Byte_File file(dir.Write("long", bytes));
            ASSERT_TRUE(Scale_Dir::Find_Chunk(file, "fmt ")) << at;
            // The file stands right behind the name, so the next read gives the chunk's content.
            // After the one byte read below, the second search goes on from there and finds the
            // later name at the very end.
            EXPECT_EQ(file.Position(), static_cast<long>(at + 4)) << at;
            EXPECT_EQ(file.Read_Byte(), 'm') << at;
            ASSERT_TRUE(Scale_Dir::Find_Chunk(file, "fmt ")) << at;
            EXPECT_EQ(file.Position(), static_cast<long>(bytes.size())) << at;
            EXPECT_FALSE(Scale_Dir::Find_Chunk(file, "fmt ")) << at;
        }
    }
    // Ends in a partial match, so the search must give up at the end of the file instead of
    // reporting it.
    const std::string none = std::string(10000, 'f') + "fmt";
    Scale_Dir::Byte_File file(dir.Write("none", none));
    EXPECT_FALSE(Scale_Dir::Find_Chunk(file, "fmt "));
    EXPECT_EQ(file.Position(), static_cast<long>(none.size())) << "read to the end";
    EXPECT_THROW(file.Read_Byte(), END_ERROR);
}

// The channel count follows its chunk wherever the chunk lies, across the blocks in which the
// file is read too; a file that ends inside the field has none.
TEST_F(FileKindReaders, ChannelFieldsAcrossTheBlocks) {
    // The 21 offsets move both name and field over the block end at 4096. The WAV count lies at at
    // + 10 and is split between two blocks when at is 4085; for AIFF this happens at 4087 and for
    // DFF at 4083.
    for (size_t at = 4080; at <= 4100; ++at) {
        const std::string before(at, 'x');
        const std::string wav = before + "fmt " + Le32(16) + Le16(1) + Le16(5) + Zeros(12);
        EXPECT_EQ(Channels(wav, Extension::WAV), 5) << at;
        // One byte of the two-byte count is left, which must give 0 and not half a number; the
        // next line adds the second byte.
        EXPECT_EQ(Channels(wav.substr(0, at + 4 + 4 + 2 + 1), Extension::WAV), 0) << at;
        EXPECT_EQ(Channels(wav.substr(0, at + 4 + 4 + 2 + 2), Extension::WAV), 5) << at;
        const std::string aiff = before + "COMM" + Be32(18) + Be16(3) + Zeros(16);
        EXPECT_EQ(Channels(aiff, Extension::AIFF), 3) << at;
        const std::string dff = before + "CHNL" + Zeros(8) + Be16(7) + Zeros(4);
        EXPECT_EQ(Channels(dff, Extension::DFF), 7) << at;
    }
}

TEST_F(FileKindReaders, ChunksAndVariableLengthNumbers) {
    Scale_Dir::Byte_File file(dir.Write("chunks", "abcfmt xyzfm"));
    EXPECT_TRUE(Scale_Dir::Find_Chunk(file, "fmt "));
    // The name fills bytes 3 to 6, so the position is 7; the "fm" at the end is not enough for a
    // second match.
    EXPECT_EQ(file.Position(), 7);
    EXPECT_FALSE(Scale_Dir::Find_Chunk(file, "fmt ")) << "searched from where the file is";
    Scale_Dir::Byte_File short_file(dir.Write("short", "fm"));
    EXPECT_FALSE(Scale_Dir::Find_Chunk(short_file, "fmt "));

    Scale_Dir::Byte_File numbers(dir.Write("numbers", std::string("\x81\x00\x05", 3)));
    // The first byte is passed in and the rest is read from the file. 0x8E gives 14, 0x81 gives 1
    // and 0x00 gives 0 and ends the number: 14 * 16384 + 1 * 128 = 229504.
    EXPECT_EQ(Scale_Dir::Read_Variable_Length(numbers, 0x8E), (14 << 14) | (1 << 7));
    // The remaining byte 5 has no high bit, so it is the whole number and nothing more is read.
    // The file is then at its end, and 0x80, which asks for another byte, throws.
    EXPECT_EQ(Scale_Dir::Read_Variable_Length(numbers, numbers.Read_Byte()), 5);
    EXPECT_THROW(Scale_Dir::Read_Variable_Length(numbers, 0x80), END_ERROR);
}
