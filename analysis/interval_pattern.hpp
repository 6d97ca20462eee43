// Interval patterns: a scale written as one character per step, in which equal characters are
// equal one-step intervals ("a a b a a a b" is a seven-tone scale of two step sizes). This is the
// computing half of the interval-pattern scale dialog, free of the toolkit: reading the pattern,
// its distinct symbols and their preset sizes, the properties shown while the user types
// (Myhill's property, repeating blocks, symmetry), the sums and the size of the highest symbol
// that the formal octave implies, the step list of MODE/FACTOR, and the parallel find and replace
// that rewrites a pattern (one step of an L-system).
//
// Texts are the program's 8-bit text (Latin-1): every byte is one symbol. Five characters are
// separators and are removed before anything else: blank, colon, comma, line feed and tab. What
// remains is the pattern proper; its length is the number of steps. Symbols are case-sensitive
// and have no grammar beyond that: "aabaaab" and "a,a:b a a a b" are the same pattern.
//
// For the property tests each step is the integer (character code - 48), unsigned codes, so that
// "0" is 0 and "a" is 49: equal symbols have equal codes, different symbols different ones, and
// the step-pattern tests of Modes treat them as step sizes. The highest symbol is the one of the
// highest code compared as signed 8-bit values. Nothing here raises but what a pitch
// computation raises (Derived_Value).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/pitches.hpp"

namespace Interval_Pattern {

// The most distinct symbols by default, and the least a setting may ask for.
inline constexpr int Default_Max_Symbols = 31;
inline constexpr int Least_Max_Symbols = 3;
// The longest step list that MODE/FACTOR takes after its verb on one line: the interpreter's
// 1024 characters less the 11 of "mode/factor".
inline constexpr std::size_t Max_Step_List = 1013;

// The text without its separators (blank, colon, comma, line feed, tab).
std::string Strip_Separators(std::string_view text);

// What the pattern's blocks show.
enum class Blocks {
    None,              // no property to show
    Myhill,            // every interval class has exactly two sizes: "Myhill's property"
    Repeating_Myhill,  // Repeats blocks, each of Myhill's property: " 2 repeating Myhill blocks"
    Repeating,         // Repeats blocks of no such property: " 2 repeating blocks"
};
enum class Symmetry {
    None,
    Self_Inverse,  // the steps read the same backwards
    Symmetrical,   // a rotation starting at the second step or later reads the same backwards
};

// A pattern analysed: its symbols in order of first appearance (the size rows), the row of each
// step, and its properties.
struct Shape {
    std::string Pattern;      // the pattern proper, separators removed
    std::string Symbols;      // row i (from 0) belongs to Symbols[i]
    bool Too_Many = false;    // more distinct symbols than the limit: Symbols holds the first Max
                              // of them, Rows and the properties are empty
    std::vector<int> Rows;    // the row of each step
    std::vector<int> Counts;  // the number of steps of each row
    int Highest = -1;         // the row of the highest symbol (signed 8-bit codes); -1 for none
    Blocks Block = Blocks::None;
    int Repeats = 1;          // the number of times the pattern is one block repeated
    Symmetry Symmetric = Symmetry::None;

    int Symbol_Count() const { return Too_Many ? 0 : static_cast<int>(Symbols.size()); }
    int Steps() const { return static_cast<int>(Pattern.size()); }
};

// Analyses the text (separators are removed first) with at most Max_Symbols distinct symbols.
Shape Analyse(std::string_view text, int max_symbols = Default_Max_Symbols);

// The translated texts of the two property labels: "Myhill's property", " 2 repeating Myhill
// blocks", " 2 repeating blocks" or empty; "self-inverse", "symmetrical" or empty.
std::string Blocks_Text(const Shape& shape);
std::string Symmetry_Text(const Shape& shape);

// The size a symbol's row starts with: the relative size or cents, and the given value's text
// (a pitch parameter: "1/1", "$e", "600.0", or empty).
struct Preset {
    double Size = 1.0;
    std::string_view Value = {};
};
// "0" and "@" a unison (0, "1/1"); "1" to "9" the digit; "<", "=", ">", "?" 10 to 13; "e" e
// ("$e"); "f" the golden ratio ("$f"); "i" 1 + the square root of 2 ("$i"); "p" pi ("$z"); "r"
// the square root of 2 ("600.0"); "z" (3 + the square root of 13) / 2; "W" an octave (2, "2/1");
// any other 1.
Preset Preset_Of(char symbol);

// The step list of MODE/FACTOR: for each step the image of its (unsigned) character code - 32
// with a leading blank, all concatenated ("aab" gives " 65 65 66").
std::string Step_List(std::string_view pattern);
// The rows in ascending order of their symbols' unsigned codes: the order in which MODE/FACTOR
// asks for the size of each distinct step number.
std::vector<int> Rows_By_Code(const Shape& shape);

// The sum of the sizes of all steps (Sizes: one a row).
double Relative_Sum(const Shape& shape, std::span<const double> sizes);
// In cents: (1200 * Octave_Octaves - S) / k, where S sums the sizes of the steps of every row but
// the highest and k is the number of steps of the highest row, so that the steps together fill
// the formal octave. Negative when the other steps exceed the octave; nullopt without a highest
// row.
std::optional<double> Derived_Cents(const Shape& shape, std::span<const double> sizes, double octave_octaves);
// Given values: the pitch whose k-th power fills the formal octave with the product Q of the
// values of the other steps, (Octave / Q) ** (1 / k), exact while every pitch is a ratio and the
// root is one ("aab" with a = 9/8: 128/81; "aabaaab": 256/243). Values: one a row, nullopt for
// a blank one (the unison). Nullopt without a highest row; the pitch arithmetic's errors pass
// (COMPUTE_ERROR for an overflow).
std::optional<Pitches::Pitch> Derived_Value(const Shape& shape, std::span<const std::optional<Pitches::Pitch>> values,
                                            const Pitches::Pitch& octave);

// The most characters a rewrite may make of a pattern of N steps: 6 N + 256.
inline constexpr std::size_t Rewrite_Limit(std::size_t n) { return 6 * n + 256; }
// Rewrites the pattern text by the colon-separated find strings of Find and their replace strings
// of Replace, in parallel (Find and Replace lose their blanks and commas first, the pattern its
// separators; empty pieces are skipped; missing replace strings are empty, surplus ones are
// ignored). One scan from left to right: at each position the find string whose next occurrence
// starts first is taken (at a tie the one listed first), the text before it copied, its replace
// string written, and the scan goes on after the match; replaced text is never searched again.
// "a:b:c" with "bc:a:b" turns "abc" into "bcab". Nullopt when there is nothing to do (an empty
// pattern, no find string); the pattern proper itself when the result would be longer than
// Rewrite_Limit.
std::optional<std::string> Rewrite(std::string_view pattern, std::string_view find, std::string_view replace);

}  // namespace Interval_Pattern
