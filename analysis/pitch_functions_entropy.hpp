// Pitch functions, part five: two perceptual measures of an interval. The harmonic entropy of a
// pitch is the entropy of the probabilities with which it is heard as each ratio of a table of
// simple ratios, the interval's size spread by a normal distribution of deviation Sigma octaves.
// The sensory dissonance of a pitch is that of two tones with given partials, the second the
// first transposed by the pitch.
//
// The ratio table is program-wide state, built for an entropy order: N > 0 a Tenney order (every
// reduced j/i with j i <= N, at most 9 N ratios), N < 0 a Farey order (every reduced j/i with i,
// j <= |N|), 0 none; the first entropy asked for while the table is empty builds the Tenney order
// 1500 (7855 ratios). Between two neighbours of the sorted table lies the size of their mediant;
// below the first ratio lies minus infinity. Building checks for a stop now and then (Control_C
// passes). The deviation Entropy_Sigma is taken from the settings by Initialize_Entropy at
// start-up; later changes of the setting count from the next start. GUI thread only.
#pragma once

#include <cstdint>

#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"

namespace Pitch_Functions {

// Entropy_Sigma := the setting Entropy_Sigma in octaves (the setting counts hundredths of one).
void Initialize_Entropy();
// The deviation of the harmonic entropy in octaves (0.01 by default).
double Entropy_Sigma();

// Builds the ratio table of order N and returns the number of its ratios, 1 when there are fewer
// than 2; order 0 empties it. CONSTRAINT_ERROR when the table would pass its capacity or a mediant
// passes 32 bits (the table is then empty).
int32_t Set_Entropy_Order(int32_t n);
// The order of the table (0: none) and the number of its ratios.
int32_t Entropy_Order();
int32_t Entropy_Count();

// The harmonic entropy of P with deviation Sigma (octaves) against the ratio table: the sum of
// -d ln d over the probabilities d that the size abs (log2 P) falls between two neighbouring
// bounds, summed from a third into the table until the mass is exhausted. ARGUMENT_ERROR
// "pitch_functions:2417" for the ratio 0; "pitch_functions:2404" when the table cannot be built
// or summed (a table of one ratio).
double Harmonic_Entropy(const Pitches::Pitch& p, double sigma);

// The sensory dissonance of two tones with the partials Frequencies (Hz) and Amplitudes, the
// second tone transposed by P: the sum over every pair of partials of the smaller amplitude times
// 5 e**(-3.51 s D) - 5 e**(-5.75 s D), D the distance of their frequencies and
// s = 0.24 / (0.0207 f + 18.96) with f the lower one. Partials up to the smaller last index of the
// two arrays; CONSTRAINT_ERROR when that index is negative or an index is missing.
double Sensory_Dissonance(const Pitches::Pitch& p, const Indexed_Vector<double>& frequencies,
                          const Indexed_Vector<double>& amplitudes);

}  // namespace Pitch_Functions
