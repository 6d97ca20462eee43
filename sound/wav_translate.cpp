#include "sound/wav_translate.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/random_numbers.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "sound/wav_file_io.hpp"

namespace Wav_Translate {

namespace {

[[noreturn]] void Bad_Data(int point) { throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("wav_translate", point)); }

// The lines of the file, without their line ends, each within the bound of every line reader
// (Line_Reader::Line_Too_Long names the file).
class Lines {
public:
    explicit Lines(const std::string& name) : name_(name), in_(name, std::ios::binary) {
        if (!in_) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("wav_translate", 1));
    }
    std::optional<std::string> Next() {
        std::string line;
        bool any = false;
        try {
            any = Line_Reader::Get_Line(in_, line, name_);
        } catch (const DEVICE_ERROR&) {
            // A file that opens and cannot be read (a folder of that name).
            throw Persist_Exceptions::OPEN_ERROR(Raise_Point("wav_translate", 2));
        }
        if (!any) {
            if (in_.bad()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("wav_translate", 2));
            return std::nullopt;
        }
        return line;
    }

private:
    std::string name_;
    std::ifstream in_;
};

bool Is_Comment(const std::string& line) { return !line.empty() && line[0] == '!'; }

bool Is_Vosim_Mark(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return line == "! VOSIM";
}

// A number read as a ratio or decimal value.
double Number(const std::string& text, int point) {
    try {
        const double v = Scale_Math::Ratio_Value(Text_View(text));
        if (!std::isfinite(v)) Bad_Data(point);
        return v;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        throw;
    } catch (const Orvel_Error&) {
        Bad_Data(point);
    }
}

// The values of a chord "1 " & Line as linear ratios relative to its root: element k - 1 the
// k-th value; Continued gives entries beyond the list by the scale's continuation rule.
Scale_Bounded::Scale Chord_Of(const std::string& line) {
    Scale_Bounded::Scale s(Scale_Desktop::Max_Scale_Size());
    Scale_Utilities::Scale_From_Text(Text_View("1 " + line), s, true);
    return s;
}

// Runs Read, which reads and computes pitch lists of the file: a value that does not read as a
// pitch, one that reads but cannot be computed (a ratio 0:0, an overflow) and a list longer than
// a scale holds are the file's format, at Point. A stop passes.
template <class Read>
void Computing_Values(int point, Read read) {
    try {
        read();
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        throw;
    } catch (const Orvel_Error&) {
        Bad_Data(point);
    }
}

Modulation Read_Modulation_Line(const std::string& line, int32_t sample_frequency) {
    Modulation m;
    std::istringstream words(line);
    std::vector<std::string> values;
    for (std::string w; words >> w;) values.push_back(w);
    if (values.size() < 2 || values.size() > 3) Bad_Data(10);
    m.Depth = Number(values[0], 11);
    m.Rate = Number(values[1], 12) / sample_frequency;
    if (values.size() == 3) m.Sine = Number(values[2], 13) != 0.0;
    return m;
}

// The sines sin (2 pi F i) of every partial, advanced from one sample to the next by rotation
// and computed exactly again every Check_Frames samples, so that rounding cannot build up.
class Sines {
public:
    explicit Sines(const std::vector<double>& freq)
        : step_sin_(freq.size()), step_cos_(freq.size()), sin_(freq.size()), cos_(freq.size()) {
        for (size_t at = 0; at < freq.size(); ++at) {
            step_sin_[at] = std::sin(2.0 * std::numbers::pi * freq[at]);
            step_cos_[at] = std::cos(2.0 * std::numbers::pi * freq[at]);
        }
    }
    void Start_At(const std::vector<double>& freq, int64_t i) {
        for (size_t at = 0; at < freq.size(); ++at) {
            const double x = freq[at] * static_cast<double>(i);
            // The phase within its cycle keeps the argument small.
            const double phase = 2.0 * std::numbers::pi * (x - std::floor(x));
            sin_[at] = std::sin(phase);
            cos_[at] = std::cos(phase);
        }
    }
    double Value(size_t at) const { return sin_[at]; }
    void Advance() {
        for (size_t at = 0; at < sin_.size(); ++at) {
            const double s = sin_[at] * step_cos_[at] + cos_[at] * step_sin_[at];
            cos_[at] = cos_[at] * step_cos_[at] - sin_[at] * step_sin_[at];
            sin_[at] = s;
        }
    }

private:
    std::vector<double> step_sin_, step_cos_, sin_, cos_;
};

}  // namespace

Spectrum Read_Partials(const std::string& file_name, int32_t sample_frequency) {
    Spectrum spectrum;
    if (file_name.empty()) return spectrum;
    Lines lines(file_name);
    std::optional<std::string> blocks[3];
    int block = 0;
    while (block < 3) {
        std::optional<std::string> line = lines.Next();
        if (!line) break;
        if (Is_Comment(*line)) {
            if (Is_Vosim_Mark(*line)) spectrum.Vosim = true;
            continue;
        }
        blocks[block++] = *line;
    }
    int32_t p = 0;
    Computing_Values(26, [&] {
        if (blocks[0] && !blocks[0]->empty()) {
            Scale_Bounded::Scale partials(Scale_Desktop::Max_Scale_Size());
            Scale_Utilities::Scale_From_Text(Text_View(*blocks[0]), partials, false);
            p = std::min(Scale_Bounded::Length(partials), Max_Partials);
            for (int32_t k = 1; k <= p; ++k) spectrum.Ratios.push_back(Scale_Bounded::Linear_Of(partials, k));
        }
        spectrum.Amplitudes.assign(static_cast<size_t>(p) + 1, 1.0);
        spectrum.Decays.assign(static_cast<size_t>(p) + 1, 1.0);
        if (blocks[1] && !blocks[1]->empty()) {
            const Scale_Bounded::Scale amplitudes = Chord_Of(*blocks[1]);
            for (int32_t k = 1; k <= p; ++k) spectrum.Amplitudes[static_cast<size_t>(k)] = Scale_Bounded::Linear_Of(amplitudes, k);
        }
        if (!spectrum.Vosim && blocks[2] && !blocks[2]->empty()) {
            const Scale_Bounded::Scale decays = Chord_Of(*blocks[2]);
            const int32_t m = Scale_Bounded::Length(decays);
            for (int32_t k = 0; k <= p && k + 1 <= m; ++k)
                spectrum.Decays[static_cast<size_t>(k)] = Scale_Bounded::Linear_Of(decays, k + 1);
        }
    });
    if (spectrum.Vosim && blocks[2] && !blocks[2]->empty()) {
        spectrum.A = Number(*blocks[2], 20);
        const std::optional<std::string> n = lines.Next();
        if (!n) Bad_Data(21);
        spectrum.N = Number(*n, 22);
        const std::optional<std::string> s = lines.Next();
        if (!s) Bad_Data(23);
        spectrum.S = Number(*s, 24);
        if (spectrum.N < 0.5 || spectrum.S < 0.0 || spectrum.S >= 1.0) Bad_Data(25);
        for (Modulation& m : spectrum.Mods) {
            std::optional<std::string> line = lines.Next();
            while (line && (Is_Comment(*line) || line->find_first_not_of(" \t") == std::string::npos)) line = lines.Next();
            if (line) m = Read_Modulation_Line(*line, sample_frequency);
            m.Start_Phase = Random_Numbers::Uniform();
        }
    }
    if (spectrum.Vosim && !(blocks[2] && !blocks[2]->empty())) {
        // Without its numbers VOSIM plays one full-width pulse per period.
        for (Modulation& m : spectrum.Mods) m.Start_Phase = Random_Numbers::Uniform();
    }
    return spectrum;
}

double Waveform(Spectrum& sp, double x, double f, int64_t i, int32_t sample_frequency) {
    if (!sp.Vosim) return std::sin(2.0 * std::numbers::pi * x);
    const double c = std::floor(x);
    const double period_start = f != 0.0 ? c / f : 0.0;
    double m[4];
    for (int r = 0; r < 4; ++r) {
        Modulation& mod = sp.Mods[r];
        mod.Current_Phase = mod.Rate * period_start + mod.Start_Phase;
        if (!mod.Sine && mod.Rate != 0.0) {
            const auto q = static_cast<int64_t>(std::floor(static_cast<double>(i) / (mod.Rate * sample_frequency * sample_frequency)));
            if (q != mod.Interval) {
                mod.Interval = q;
                mod.Deviation = mod.Depth * (2.0 * Random_Numbers::Uniform() - 1.0);
            }
        }
        m[r] = mod.Sine ? mod.Depth * std::sin(2.0 * std::numbers::pi * mod.Current_Phase) : mod.Deviation;
    }
    const double phi = x - c;
    const double s = sp.S + m[2];
    const double g = std::isnan(s) ? 1.0 : std::clamp(1.0 - s, 0.0, 1.0);
    const double h = g / std::round(sp.N);
    double p = std::max(1.0, std::round(sp.N + m[3]));
    if (g > 0.0001) p = std::min(p, std::floor(1.0 / h));
    if (phi > p * h || h < 1.396983862573739e-7 || std::round(300.0 / h) >= sample_frequency) return 0.0;
    const double a = (1.0 + m[0]) * std::pow(sp.A + m[1], std::floor(phi / h));
    const double v = std::sin(std::numbers::pi * phi / h);
    return a * v * v;
}

Result Translate(const Scale_Bounded::Scale& scale, const std::string& partials_file, const std::string& wav_file,
                 double base_frequency, double duration, int32_t sample_frequency, int32_t channels, bool bits_32) {
    if (!(duration >= 0.0) || !std::isfinite(duration) || sample_frequency < 1 || channels < 1 || channels > Max_Channels)
        throw ARGUMENT_ERROR(Raise_Point("wav_translate", 30));
    const double frames = duration * sample_frequency;
    if (frames > 9.0e15) throw ARGUMENT_ERROR(Raise_Point("wav_translate", 31));
    if (std::round(base_frequency) >= sample_frequency / 2) throw FREQ_TOO_LOW(Raise_Point("wav_translate", 32));
    Spectrum sp = Read_Partials(partials_file, sample_frequency);
    const int32_t p = sp.Partials();
    const int32_t n = Scale_Bounded::Length(scale);
    const size_t partial_count = static_cast<size_t>(p) + 1;
    std::vector<double> decay(partial_count);
    for (size_t k = 0; k < partial_count; ++k) decay[k] = std::pow(sp.Decays[k], 1.0 / sample_frequency);
    const bool has_decay = std::any_of(decay.begin(), decay.end(), [](double d) { return d != 1.0; });

    // F (j, k) and A (j, k), tone by tone.
    std::vector<double> freq(static_cast<size_t>(n + 1) * partial_count), amp(freq.size());
    Result result{p, false};
    const double f0 = base_frequency / sample_frequency;
    const double h0 = (1.0 - sp.S) / std::round(sp.N);
    for (int32_t j = 0; j <= n; ++j) {
        const double fj = j == 0 ? f0 : Scale_Bounded::Linear_Of(scale, j) * f0;
        for (size_t k = 0; k < partial_count; ++k) {
            const size_t at = static_cast<size_t>(j) * partial_count + k;
            freq[at] = sp.Ratios[k] * fj;
            amp[at] = sp.Amplitudes[k];
            bool muted = std::round(freq[at] * sample_frequency) >= sample_frequency / 2;
            if (sp.Vosim) muted = muted || std::round(4.0 * freq[at] * sample_frequency / h0) >= sample_frequency;
            if (muted) {
                freq[at] = 0.0;
                amp[at] = 0.0;
                result.Muted = true;
            }
        }
    }
    const bool stereo = channels == 2 && n >= 1;
    std::vector<double> left(static_cast<size_t>(n) + 1), right(left.size());
    for (int32_t j = 0; j <= n && stereo; ++j) {
        left[static_cast<size_t>(j)] = 1.2 * (n - j) / n - 0.2;
        right[static_cast<size_t>(j)] = 1.2 * j / n - 0.2;
    }

    Sines sines(freq);
    Wav_File_Io::Create(wav_file, sample_frequency, channels, bits_32);
    const double limit = bits_32 ? 2100000000.0 : 32000.0;
    int64_t remaining = static_cast<int64_t>(std::llround(frames));
    std::vector<double> buffer(static_cast<size_t>(channels) * static_cast<size_t>(std::min(remaining, Block_Frames)));
    int64_t i = 0;
    double peak = 0.0;
    auto factor = [&] { return peak > 0.0 ? limit / peak : 0.0; };
    try {
        Control_C::Check_Break();
        while (remaining > 0) {
            const int64_t block = std::min(remaining, Block_Frames);
            size_t filled = 0;
            try {
                for (int64_t frame = 0; frame < block; ++frame) {
                    if (frame % Check_Frames == 0) {
                        if (frame > 0) Control_C::Check_Break();
                        if (!sp.Vosim) sines.Start_At(freq, i);
                    }
                    double l = 0.0, r = 0.0, mono = 0.0;
                    for (int32_t j = 0; j <= n; ++j) {
                        double tone = 0.0;
                        const size_t row = static_cast<size_t>(j) * partial_count;
                        for (size_t k = 0; k < partial_count; ++k) {
                            const double a = amp[row + k];
                            if (a == 0.0) continue;
                            const double f = freq[row + k];
                            tone += a * (sp.Vosim ? Waveform(sp, f * static_cast<double>(i), f, i, sample_frequency)
                                                  : sines.Value(row + k));
                        }
                        if (stereo) {
                            l += left[static_cast<size_t>(j)] * tone;
                            r += right[static_cast<size_t>(j)] * tone;
                        } else {
                            mono += tone;
                        }
                    }
                    if (stereo) {
                        buffer[filled++] = l;
                        buffer[filled++] = r;
                        peak = std::max({peak, std::fabs(l), std::fabs(r)});
                    } else {
                        for (int32_t c = 0; c < channels; ++c) buffer[filled++] = mono;
                        peak = std::max(peak, std::fabs(mono));
                    }
                    ++i;
                    if (!sp.Vosim) sines.Advance();
                    if (has_decay)
                        for (int32_t j = 0; j <= n; ++j)
                            for (size_t k = 0; k < partial_count; ++k) amp[static_cast<size_t>(j) * partial_count + k] *= decay[k];
                }
                Control_C::Check_Break();
            } catch (const Control_C::Control_C&) {
                // The frames rendered so far still go into the file.
                Wav_File_Io::Write_Samples(std::span<const double>(buffer.data(), filled), factor());
                throw;
            }
            Wav_File_Io::Write_Samples(std::span<const double>(buffer.data(), filled), factor());
            remaining -= block;
        }
    } catch (...) {
        try {
            Wav_File_Io::Close();
        } catch (const Orvel_Error&) {
            // The first failure is the one reported.
        }
        throw;
    }
    Wav_File_Io::Close();
    return result;
}

}  // namespace Wav_Translate
