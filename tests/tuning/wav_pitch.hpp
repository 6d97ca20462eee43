// A pitch meter for the WAV files that timidity renders from the compiler's output: the strongest
// frequency within a band, found on a fine grid of a Hann-windowed discrete Fourier transform of
// a stretch of the file and refined between grid points by a parabola through the peak.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace Wav_Pitch {

// The samples of a 16-bit PCM WAV file, channels mixed, with its sample rate.
struct Sound {
    double Rate = 0.0;
    std::vector<double> Samples;
};

inline uint32_t Little(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// Nothing when the file is not a 16-bit PCM WAV file.
inline std::optional<Sound> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    unsigned channels = 0, bits = 0;
    Sound sound;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = Little(b, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            channels = Little(b, body + 2, 2);
            sound.Rate = Little(b, body + 4, 4);
            bits = Little(b, body + 14, 2);
        } else if (id == "data" && channels > 0 && bits == 16) {
            const size_t end = std::min(b.size(), body + size);
            for (size_t s = body; s + 2 * channels <= end; s += 2 * channels) {
                double mixed = 0.0;
                for (unsigned c = 0; c < channels; ++c)
                    mixed += static_cast<int16_t>(Little(b, s + 2 * c, 2));
                sound.Samples.push_back(mixed / channels);
            }
            return sound;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// The magnitude of the windowed transform of Samples [First, First + Count) at Frequency.
inline double Magnitude(const Sound& s, size_t first, size_t count, double frequency) {
    const double step = 2.0 * std::numbers::pi * frequency / s.Rate;
    double re = 0.0, im = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count - 1));
        const double x = s.Samples[first + i] * window;
        re += x * std::cos(step * static_cast<double>(i));
        im -= x * std::sin(step * static_cast<double>(i));
    }
    return std::hypot(re, im);
}

// The strongest frequency between Low and High Hz in the stretch From .. To seconds.
inline double Peak_Frequency(const Sound& s, double from, double to, double low, double high) {
    const size_t first = static_cast<size_t>(from * s.Rate);
    const size_t count = static_cast<size_t>((to - from) * s.Rate);
    if (first + count > s.Samples.size() || count < 2) return 0.0;
    const double grid = 0.25;
    std::vector<double> m;
    for (double f = low; f <= high; f += grid) m.push_back(Magnitude(s, first, count, f));
    size_t best = 0;
    for (size_t k = 1; k < m.size(); ++k)
        if (m[k] > m[best]) best = k;
    double offset = 0.0;
    if (best > 0 && best + 1 < m.size()) {
        const double a = m[best - 1], b = m[best], c = m[best + 1];
        const double denominator = a - 2.0 * b + c;
        if (denominator != 0.0) offset = 0.5 * (a - c) / denominator;
    }
    return low + (static_cast<double>(best) + offset) * grid;
}

// The rendered WAV of two notes at 120 quarters a minute, key 60 in 0 .. 0.5 s and key 64 in
// 0.5 .. 1 s, tuned to the just scale: the second sounds 5/4 above the first within 3 cents.
inline void Expect_Just_Third_After_Middle_C(const std::string& wav) {
    const std::optional<Sound> sound = Read(wav);
    ASSERT_TRUE(sound.has_value()) << wav;
    const double first = Peak_Frequency(*sound, 0.05, 0.45, 245.0, 280.0);
    const double second = Peak_Frequency(*sound, 0.55, 0.95, 306.0, 350.0);
    ASSERT_GT(first, 0.0);
    EXPECT_NEAR(1200.0 * std::log2(second / first), 1200.0 * std::log2(5.0 / 4.0), 3.0) << first << " " << second;
}

}  // namespace Wav_Pitch
