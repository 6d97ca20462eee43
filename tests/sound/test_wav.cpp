// The WAV writer (header fields, sizes, sample conversion and its limits) and the synthesis from
// partials (the partials file, muting, the stereo spread, VOSIM pulses, scaling, a stop), read
// back byte by byte and by sox's own readers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "sound/wav_file_io.hpp"
#include "sound/wav_translate.hpp"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

// A file that cannot be opened gives an empty vector, which the size checks of the tests then
// report.
std::vector<uint8_t> Bytes_Of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// WAV numbers are little-endian. The top byte is widened before its shift because a uint8_t would
// become a signed int, whose sign bit a shift by 24 can reach. at() throws when the file is too
// short.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (static_cast<uint32_t>(b.at(at + 3)) << 24);
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
// The cast to 16 bits restores the sign: FF FF reads as -1, not 65535.
int32_t S16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>(U16(b, at)); }

// The first argument names the program in /usr/bin, so the list must not be empty. Both output
// streams are joined because sox writes its stat report to the error stream.
std::string Sox_Output(const std::vector<std::string>& arguments) {
    const Console_Process::Result r = Console_Process::Run_Program("/usr/bin/" + arguments[0], {arguments.begin() + 1, arguments.end()}, "", std::nullopt);
    return r.output + r.errors;
}

// The equal division of 2/1 into N steps.
Scale_Bounded::Scale Equal(int32_t n) {
    Scale_Bounded::Scale s(1200);
    // The division is done in double, as k / n in integers would be 0 for each step. The tone 1/1
    // is not appended because a scale has it implicitly; the octave is added last as the closing
    // degree.
    for (int32_t k = 1; k < n; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(static_cast<double>(k) / n));
    Scale_Bounded::Append(s, Pitches::Octave);
    return s;
}

// The WAV writer and the Control-C handling are global, so whatever a test leaves open or enabled
// would reach the next one. TearDown closes and resets them even after a failed ASSERT has ended
// the test early.
class Wav_Test : public ::testing::Test {
protected:
    void TearDown() override {
        Wav_File_Io::Close();
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        // The pump in the stop test captures a local counter by reference and must not outlive
        // that test.
        Control_C::Set_Event_Pump({});
    }
    // Writes the text to a single file that each call overwrites, so only the latest partials
    // exist. Binary mode keeps "\r\n" as given, and the temporary stream is closed at the end of
    // its statement, before anyone reads the name.
    std::string Partials(const std::string& text) {
        const std::string name = dir_.File("partials.txt");
        std::ofstream(name, std::ios::binary) << text;
        return name;
    }
    Temporary_Directory dir_;
};

// ---- The writer ---------------------------------------------------------------------------------

TEST_F(Wav_Test, HeaderFieldsFollowTheFormat) {
    struct Case {
        int32_t rate, channels;
        bool bits_32;
        uint32_t byte_rate, block, bits;
    };
    // The block is channels times bytes per sample, and the byte rate is the block times the
    // sample rate: 6 channels of 16 bits make 12 bytes, times 8000 gives 96000.
    for (const Case& c : {Case{48000, 2, false, 192000, 4, 16}, Case{44100, 1, true, 176400, 4, 32},
                          Case{8000, 6, false, 96000, 12, 16}}) {
        const std::string name = Wav_File_Io::Create(dir_.File("h"), c.rate, c.channels, c.bits_32);
        Wav_File_Io::Close();
        const std::vector<uint8_t> b = Bytes_Of(name);
        ASSERT_EQ(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 for a file without samples.
        EXPECT_EQ(U32(b, 4), 36u);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        // Format 1 is plain PCM, for 32 bits as well as for 16.
        EXPECT_EQ(U16(b, 20), 1u);
        EXPECT_EQ(U16(b, 22), static_cast<uint32_t>(c.channels));
        EXPECT_EQ(U32(b, 24), static_cast<uint32_t>(c.rate));
        EXPECT_EQ(U32(b, 28), c.byte_rate);
        EXPECT_EQ(U16(b, 32), c.block);
        EXPECT_EQ(U16(b, 34), c.bits);
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        EXPECT_EQ(U32(b, 40), 0u);
    }
}

TEST_F(Wav_Test, NamesGetTheExtensionOnlyWithoutADot) {
    // Create returns the name it really used, so callers must take the file from the result and
    // not from their argument.
    EXPECT_EQ(Wav_File_Io::Create(dir_.File("x"), 8000, 1, false), dir_.File("x.wav"));
    EXPECT_EQ(Wav_File_Io::Create(dir_.File("x.raw"), 8000, 1, false), dir_.File("x.raw"));
    Wav_File_Io::Close();
    EXPECT_TRUE(std::filesystem::exists(dir_.File("x.raw")));
    EXPECT_THROW(Wav_File_Io::Create(dir_.File("no/such/dir/x"), 8000, 1, false), Persist_Exceptions::OPEN_ERROR);
    std::filesystem::create_directory(dir_.File("sub.d"));
    // The directory has a dot in its name, so no extension is added and the open meets the
    // directory itself.
    EXPECT_THROW(Wav_File_Io::Create(dir_.File("sub.d"), 8000, 1, false), Persist_Exceptions::OPEN_ERROR);
}

TEST_F(Wav_Test, SamplesAreScaledRoundedAndLimitedByTheWidth) {
    const std::string name = Wav_File_Io::Create(dir_.File("s"), 8000, 1, false);
    // The fourth value becomes 0.50001 after scaling and rounds to 1; the fifth becomes -0.5 and
    // rounds to -1.
    const std::vector<double> good{1.0, -1.0, 0.5, 0.50001 / 32000.0 * 1.0, -0.5 / 32000.0};
    Wav_File_Io::Write_Samples(good, 32000.0);
    // 1.03 * 32000 = 32960 exceeds the 16-bit limit of 32767. The whole array is checked before
    // anything is written: the 0.1 in front of the bad value must not reach the file. A NaN is
    // refused in the same way.
    EXPECT_THROW(Wav_File_Io::Write_Samples(std::vector<double>{0.1, 1.03}, 32000.0), Wav_File_Io::VOLUME_TOO_HIGH);
    EXPECT_THROW(Wav_File_Io::Write_Samples(std::vector<double>{std::nan("")}, 1.0), Wav_File_Io::VOLUME_TOO_HIGH);
    EXPECT_TRUE(Wav_File_Io::Is_Open());
    Wav_File_Io::Close();
    const std::vector<uint8_t> b = Bytes_Of(name);
    ASSERT_EQ(b.size(), 44u + 10u);  // the refused arrays wrote nothing
    EXPECT_EQ(U32(b, 40), 10u);
    EXPECT_EQ(U32(b, 4), 46u);
    const int32_t expected[] = {32000, -32000, 16000, 1, -1};  // halves away from zero
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(S16(b, 44 + 2 * i), expected[i]) << i;

    const std::string wide = Wav_File_Io::Create(dir_.File("w"), 8000, 1, true);
    // The value refused at 16 bits fits easily into 32 bits, so the limit depends on the width and
    // not on the scale.
    Wav_File_Io::Write_Samples(std::vector<double>{1.03, -1.0}, 32000.0);
    Wav_File_Io::Close();
    const std::vector<uint8_t> w = Bytes_Of(wide);
    ASSERT_EQ(w.size(), 52u);
    EXPECT_EQ(static_cast<int32_t>(U32(w, 44)), 32960);
    EXPECT_EQ(static_cast<int32_t>(U32(w, 48)), -32000);
}

// ---- The partials file --------------------------------------------------------------------------

TEST_F(Wav_Test, PartialsAmplitudesAndDecaysAreRead) {
    // The first line after the comment holds the ratios, the next the amplitudes, the last the
    // decays. The fundamental is put in front as ratio 1 with amplitude 1 and is not counted by
    // Partials().
    const Wav_Translate::Spectrum sp = Wav_Translate::Read_Partials(Partials("! a comment\n2 3 4\r\n0.5\n0.5\n"), 48000);
    EXPECT_EQ(sp.Partials(), 3);
    EXPECT_EQ(sp.Ratios, (std::vector<double>{1, 2, 3, 4}));
    // One amplitude for three partials: the series goes on by halving, 0.5, 0.25, 0.125.
    EXPECT_EQ(sp.Amplitudes, (std::vector<double>{1, 0.5, 0.25, 0.125}));
    // The decays, unlike the amplitudes, begin with the fundamental, and those not given are 1,
    // which means no fading.
    EXPECT_EQ(sp.Decays, (std::vector<double>{0.5, 1, 1, 1}));
    EXPECT_FALSE(sp.Vosim);

    const Wav_Translate::Spectrum none = Wav_Translate::Read_Partials("", 48000);
    EXPECT_EQ(none.Partials(), 0);
    const Wav_Translate::Spectrum no_amplitudes = Wav_Translate::Read_Partials(Partials("3/2 2\n"), 48000);
    // Without an amplitude line all partials are as loud as the fundamental.
    EXPECT_EQ(no_amplitudes.Amplitudes, (std::vector<double>{1, 1, 1}));
}

TEST_F(Wav_Test, BadPartialsFilesAreRefused) {
    EXPECT_THROW(Wav_Translate::Read_Partials(dir_.File("missing.txt"), 48000), Persist_Exceptions::OPEN_ERROR);
    // Measured against the accepted VOSIM values 0.8, 3 and 0.5, these lack the third value, give
    // 0.4 instead of 3, give 1 instead of 0.5, hold a word, or have a value too many.
    for (const char* text : {"! vosim\n\n\n0.8\n3\n", "! VOSIM\n\n\n0.8\n0.4\n0.5\n", "! VOSIM\n\n\n0.8\n3\n1\n",
                             "! VOSIM\n\n\nabc\n3\n0.5\n", "! VOSIM\n\n\n0.8\n3\n0.5\n1\n",
                             // Values that read but cannot be computed: a ratio of nothing to nothing.
                             "! a comment\n.:.:\n"}) {
        EXPECT_THROW(Wav_Translate::Read_Partials(Partials(text), 48000), Persist_Exceptions::INVALID_FILE_DATA) << text;
    }
}

// The values are the factor 0.8 from pulse to pulse, 3 pulses, and 0.5 to split the period into a
// sounding and a silent half. Each pulse is 0.5 / 3 = 1/6 wide, and pulse k peaks at 0.8 to the
// power k: 1, 0.8, 0.64.
TEST_F(Wav_Test, VosimPulsesFollowTheirFactorThenSilence) {
    Wav_Translate::Spectrum sp = Wav_Translate::Read_Partials(Partials("! VOSIM\n\n\n0.8\n3\n0.5\n"), 48000);
    ASSERT_TRUE(sp.Vosim);
    const double f = 0.001;
    struct Case {
        double phase, value;
    };
    // The middle of each pulse of width 1/6, its edges, and the silent half.
    for (const Case& c : {Case{1.0 / 12, 1.0}, Case{3.0 / 12, 0.8}, Case{5.0 / 12, 0.64}, Case{0.0, 0.0},
                          Case{1.0 / 6, 0.0}, Case{0.5, 0.0}, Case{0.6, 0.0}, Case{0.99, 0.0}, Case{7.0 + 3.0 / 12, 0.8}}) {
        EXPECT_NEAR(Wav_Translate::Waveform(sp, c.phase, f, 0, 48000), c.value, 1e-9) << c.phase;
    }
}

// ---- Synthesis ----------------------------------------------------------------------------------

TEST_F(Wav_Test, TwelveEqualWithoutPartialsAsSoxReadsIt) {
    const std::string name = dir_.File("edo.wav");
    const Wav_Translate::Result r =
        Wav_Translate::Translate(Equal(12), "", name, 261.6255653005986, 1.0, 48000, 1, false);
    EXPECT_EQ(r.Partials, 0);
    EXPECT_FALSE(r.Muted);
    // One second at 48000 frames of 2 bytes, plus the 44-byte header.
    EXPECT_EQ(std::filesystem::file_size(name), 96044u);
    EXPECT_EQ(Sox_Output({"soxi", "-r", name}), "48000\n");
    EXPECT_EQ(Sox_Output({"soxi", "-c", name}), "1\n");
    EXPECT_EQ(Sox_Output({"soxi", "-s", name}), "48000\n");
    // 32000 / 32768 = 0.9765625, printed with six decimals.
    const std::string stat = Sox_Output({"sox", name, "-n", "stat"});
    const size_t at = stat.find("Maximum amplitude:");
    ASSERT_NE(at, std::string::npos) << stat;
    // The label is 18 characters long, and stod skips the blanks after it. The tolerance allows
    // for the last printed decimal being rounded either way.
    EXPECT_NEAR(std::stod(stat.substr(at + 18)), 0.9765625, 1e-6) << stat;
}

// The arguments must be checked before the file is created, since no file may remain after a
// refusal. The base frequency has to stay below half the sample rate: 24000 and 23999.6 are
// refused at 48000, while 23999 passes below.
TEST_F(Wav_Test, RefusedArgumentsWriteNoFile) {
    struct Case {
        double base, duration;
        int32_t rate, channels;
        bool freq_too_low;
    };
    for (const Case& c : {Case{24000, 1, 48000, 1, true}, Case{23999.6, 1, 48000, 1, true}, Case{440, -1, 48000, 1, false},
                          Case{440, 1, 48000, 7, false}, Case{440, 1, 48000, 0, false}}) {
        const std::string name = dir_.File("refused.wav");
        // EXPECT_THROW needs the exception type at compile time, so the expected one is chosen by
        // a branch and not by a field of the case.
        if (c.freq_too_low)
            EXPECT_THROW(Wav_Translate::Translate(Equal(12), "", name, c.base, c.duration, c.rate, c.channels, false),
                         Wav_Translate::FREQ_TOO_LOW) << c.base;
        else
            EXPECT_THROW(Wav_Translate::Translate(Equal(12), "", name, c.base, c.duration, c.rate, c.channels, false),
                         Wav_Translate::ARGUMENT_ERROR) << c.duration << " " << c.channels;
        EXPECT_FALSE(std::filesystem::exists(name));
    }
    const std::string accepted = dir_.File("accepted.wav");
    // A scale without degrees still sounds its 1/1. 0.001 seconds are 48 frames, or 96 bytes.
    Wav_Translate::Translate(Scale_Bounded::Scale(10), "", accepted, 23999, 0.001, 48000, 1, false);
    EXPECT_EQ(std::filesystem::file_size(accepted), 44u + 96u);
}

TEST_F(Wav_Test, PartialsAtHalfTheSampleRateAreMuted) {
    struct Case {
        const char* partials;
        bool muted;
    };
    // Half of 8000 is 4000. Partial 7 of 500 Hz lies at 3500 and sounds; partial 8 lies exactly at
    // 4000 and is muted, so the limit itself is excluded.
    for (const Case& c : {Case{"2 3 4 5 6 7", false}, Case{"2 3 4 5 6 7 8", true}}) {
        const Wav_Translate::Result r = Wav_Translate::Translate(Scale_Bounded::Scale(10), Partials(std::string(c.partials) + "\n"),
                                                                 dir_.File("m.wav"), 500, 0.01, 8000, 1, false);
        EXPECT_EQ(r.Muted, c.muted) << c.partials;
    }
}

TEST_F(Wav_Test, ShortRendersAndAStereoSpread) {
    struct Case {
        double duration;
        uintmax_t bytes;
    };
    // A duration of 0 leaves the bare header, and a single frame adds 2 bytes.
    for (const Case& c : {Case{0.0, 44}, Case{1.0 / 48000, 46}}) {
        const std::string name = dir_.File("short.wav");
        Wav_Translate::Translate(Equal(12), "", name, 440, c.duration, 48000, 1, false);
        EXPECT_EQ(std::filesystem::file_size(name), c.bytes) << c.duration;
        const std::vector<uint8_t> b = Bytes_Of(name);
        EXPECT_EQ(U32(b, 40), c.bytes - 44);
    }
    // Scale 1/1 2/1 in stereo: left = tone 0 - 0.2 tone 1, right = -0.2 tone 0 + tone 1.
    Scale_Bounded::Scale octave(10);
    Scale_Bounded::Append(octave, Pitches::Octave);
    const std::string name = dir_.File("stereo.wav");
    const int frames = 200;
    Wav_Translate::Translate(octave, "", name, 1000, frames / 48000.0, 48000, 2, false);
    const std::vector<uint8_t> b = Bytes_Of(name);
    ASSERT_EQ(b.size(), 44u + 4u * frames);
    std::vector<double> l, r;
    double peak = 0;
    for (int i = 0; i < frames; ++i) {
        const double t0 = std::sin(2 * std::numbers::pi * 1000.0 / 48000 * i), t1 = std::sin(2 * std::numbers::pi * 2000.0 / 48000 * i);
        l.push_back(t0 - 0.2 * t1);
        r.push_back(-0.2 * t0 + t1);
        // The peak is taken over both channels together, since one common factor brings the louder
        // one to 32000 and keeps the balance between them.
        peak = std::max({peak, std::fabs(l.back()), std::fabs(r.back())});
    }
    for (int i = 0; i < frames; ++i) {
        // A stereo frame has 4 bytes, left at 44 + 4i and right at 46 + 4i. Rounding to whole
        // numbers may differ by 0.5; the extra 0.01 covers the floating-point error.
        EXPECT_NEAR(S16(b, 44 + 4 * i), 32000 * l[i] / peak, 0.51) << i;
        EXPECT_NEAR(S16(b, 46 + 4 * i), 32000 * r[i] / peak, 0.51) << i;
    }
}

TEST_F(Wav_Test, ADecayHalvesTheFundamentalEverySecond) {
    // No partials, no amplitudes, the fundamental's decay 0.5: one sine of 1000 Hz fading.
    const std::string name = dir_.File("decay.wav");
    // The two empty lines hold the places of the ratios and amplitudes; without them 0.5 would be
    // read as a ratio.
    Wav_Translate::Translate(Scale_Bounded::Scale(10), Partials("\n\n0.5\n"), name, 1000, 2.0, 8000, 1, false);
    const std::vector<uint8_t> b = Bytes_Of(name);
    ASSERT_EQ(b.size(), 44u + 2u * 16000u);
    // At 8000 frames a second, 1000 Hz repeats every 8 frames, so each window of 16 frames holds
    // two full periods and is sure to contain a crest.
    auto peak = [&b](int from, int to) {
        int p = 0;
        for (int i = from; i < to; ++i) p = std::max(p, std::abs(S16(b, 44 + 2 * static_cast<size_t>(i))));
        return p;
    };
    EXPECT_EQ(peak(0, 16), 32000);
    EXPECT_NEAR(peak(8000, 8016), 16000, 30);
    // The last window starts 16 frames before the second halving, so its crest is slightly above
    // 8000: 8000 * 0.5^(-0.002) is about 8011.
    EXPECT_NEAR(peak(15984, 16000), 8000 * std::pow(0.5, -16.0 / 8000), 30);
}

TEST_F(Wav_Test, AStopLeavesAValidShorterFile) {
    int pumps = 0;
    Control_C::Enable();
    Control_C::Set_Event_Pump([&pumps] {
        // The third pump asks for the stop, so the render ends at its third check, long before the
        // 480000 frames of 10 seconds.
        if (++pumps == 3) Control_C::Request_Break();
    });
    const std::string name = dir_.File("stopped.wav");
    EXPECT_THROW(Wav_Translate::Translate(Equal(12), "", name, 440, 10.0, 48000, 1, false), Control_C::Control_C);
    Control_C::Disable();
    // Translate has to close the file itself while the exception passes through, because closing
    // is what leaves the sizes in the header matching the shorter data.
    EXPECT_FALSE(Wav_File_Io::Is_Open());
    const std::vector<uint8_t> b = Bytes_Of(name);
    const size_t frames = (b.size() - 44) / 2;
    EXPECT_EQ(frames, 2u * Wav_Translate::Check_Frames);  // the checks at the start and after 4096 frames pass
    EXPECT_EQ(U32(b, 40), b.size() - 44);
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(Sox_Output({"soxi", "-s", name}), std::to_string(frames) + "\n");
}

}  // namespace
