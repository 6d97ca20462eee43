// The notations of exact ratios: the just-intonation names of JI and JI2 (a nominal of the chain
// of fifths and one comma symbol for each factor of a prime from 5 to 31), the Eitz names (a
// Pythagorean nominal and a signed count of commas) and the Sagittal just-intonation names of
// SAJI1 to SAJI4, SA12R and SAHTT, whose symbols come from a symbol file of each system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/pitches.hpp"
#include "notation/pitch_notations.hpp"

namespace Pitch_Notations {

// The whole name of the pitch X in a system that names ratios by a rule of its own (JI and JI2,
// the Eitz systems, the Sagittal JI systems), whatever its grid; nothing for any other system.
std::optional<std::string> Ratio_Notation_Name(const Pitches::Pitch& X, Notation_Code Code);

// ---------------------------------------------------------------------------------------------
// Just intonation

// The name of an exact ratio in JI or JI2: the nominal, then the symbols of the primes 29, 17,
// 19, 23, 13, 31, 11, 7 and 5 in that order. " " (one blank) for a real pitch or a ratio with a
// prime factor above 31. CONSTRAINT_ERROR for another code, for more than 30 symbol characters
// and for a nominal beyond 9 flats or 10 sharps.
std::string Ji_Notation(const Pitches::Pitch& X, Notation_Code Code);

// The nominal of a position on the chain of pure fifths (C 0, G 1, F -1): a letter and its sharps
// ("#", "x", "x#" ...) or flats. CONSTRAINT_ERROR beyond 9 flats or 10 sharps.
std::string Fifths_Name(int Position);

// The opposite-direction form of an accidental symbol text: every character replaced by its
// partner ("/" and "\", "|" and "!", "#" and "b", "'" and "." ...), "x" by "bb"; other
// characters kept. CONSTRAINT_ERROR for a result of more than 16 characters.
std::string Ji_Symbol_Text(std::string_view Symbol);

// ---------------------------------------------------------------------------------------------
// Eitz notation

// The Eitz name of a pitch: for a 5-limit ratio (7-limit with Septimal) its Pythagorean nominal
// and the signed number of syntonic commas ("E-1" for 5/4; septimal symbols stay in the name);
// for any other pitch the nearest Pythagorean note with a count of syntonic commas, or of
// Pythagorean commas (Septimal false, suffix "p") or septimal commas (Septimal true, suffix
// "a"). The empty text when no count fits.
std::string Eitz_Notation(const Pitches::Pitch& X, bool Septimal);

// A size in octaves as a signed count of commas ("+1", "-2", "+1/2", "-1p", "+3/4a"): syntonic
// commas, or Pythagorean (septimal) ones, with small denominators first; empty when none fits.
std::string Comma_Count_Image(double Size, bool Septimal);
// Comma_Count_Image (Size, false), or the size in cents with four decimals when it is empty.
std::string Comma_Count_Or_Cents_Image(double Size);

}  // namespace Pitch_Notations
