// WAV synthesis from partials: renders a scale as one chord in a WAV file. Every tone from 1/1 up
// to and including the interval of equivalence sounds for the whole duration with the same
// spectrum, read from a partials file: the ratios of the partials above the fundamental (a pitch
// list), their amplitudes relative to the fundamental (continued beyond the list as scale
// degrees continue beyond the period), and either decay factors per second or, after a comment
// line "! VOSIM", the numbers of VOSIM synthesis (pulse factor A, pulses per period N, silent
// fraction S) and four modulation lines (amplitude, A, S, N), in which each partial is a train of
// sine-squared pulses. With two channels the tones are spread from left (1/1) to right.
//
// Partials at or above half the sample frequency are muted (and so reported). Samples are
// scaled by the limit of the width over the loudest sample so far (0 while every sample has been
// 0). The rendering looks for a stop (Control_C::Check_Break) every Check_Frames frames; a stop
// closes the WAV file with its sizes filled in, a valid shorter file, and passes on.
//
// Raises: ARGUMENT_ERROR for a negative (or not finite) duration, a sample frequency below 1 or
// a channel count outside 1 .. 6; FREQ_TOO_LOW when the rounded base frequency is at least half
// the sample frequency (neither writes a file); Persist_Exceptions::OPEN_ERROR for a partials
// file that cannot be read or a WAV file that cannot be created; INVALID_FILE_DATA for a value
// that does not read (no pitch, or one that cannot be computed, as a ratio 0:0; a list longer
// than a scale holds) or a VOSIM number out of range; Line_Reader::Line_Too_Long for a line
// beyond the bound of every line reader; DISK_ERROR; Control_C::Control_C.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"

namespace Wav_Translate {

ORVEL_ERROR(ARGUMENT_ERROR, "WAV_TRANSLATE.ARGUMENT_ERROR");
ORVEL_ERROR(FREQ_TOO_LOW, "WAV_TRANSLATE.FREQ_TOO_LOW");

constexpr int32_t Max_Partials = 256;
constexpr int32_t Max_Channels = 6;
constexpr int64_t Block_Frames = 500000;
constexpr int64_t Check_Frames = 4096;

// One modulation line: depth and rate (the second value over the sample frequency), sine or
// random mode, the start phase drawn when it is read.
struct Modulation {
    double Depth = 0.0;
    double Rate = 1.0;
    double Start_Phase = 0.0;
    double Current_Phase = 0.0;
    double Deviation = 0.0;
    int64_t Interval = -1;
    bool Sine = true;
};

// What a partials file gives. Ratios(0) and Amplitudes(0) are the fundamental's 1; Decays are
// per second, 1 where there is none.
struct Spectrum {
    std::vector<double> Ratios{1.0};
    std::vector<double> Amplitudes{1.0};
    std::vector<double> Decays{1.0};
    bool Vosim = false;
    double A = 1.0;  // pulse factor
    double N = 1.0;  // pulses per period
    double S = 0.0;  // silent fraction of the period
    Modulation Mods[4];  // amplitude, pulse factor, silent fraction, number of pulses
    int32_t Partials() const { return static_cast<int32_t>(Ratios.size()) - 1; }
};

// Reads the partials file (the empty name: pure sines) for rendering at Sample_Frequency.
Spectrum Read_Partials(const std::string& file_name, int32_t sample_frequency);

// The sample of one partial at phase X (in cycles) and sample index I: sin (2 pi X), or in VOSIM
// mode the pulse train, after bringing the modulation records up to date with F the partial's
// frequency in cycles per sample.
double Waveform(Spectrum& spectrum, double x, double f, int64_t i, int32_t sample_frequency);

struct Result {
    int32_t Partials = 0;
    bool Muted = false;
};

Result Translate(const Scale_Bounded::Scale& scale, const std::string& partials_file, const std::string& wav_file,
                 double base_frequency, double duration, int32_t sample_frequency, int32_t channels, bool bits_32);

}  // namespace Wav_Translate
