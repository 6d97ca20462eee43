// The tonality diamond without its window: the identities of a scale (the whole numbers of its
// ratios and of their transpositions by the period) and which cells identity(column) /
// identity(row) belong to the scale; the grid's layout in a drawing area, the 45-degree tilt
// mapping and its inverse (the cell under the pointer); the texts of the window's lines (the
// message under the grid, the information line of a cell, the chord and note-name lines of the
// sounding cells, the Tilt button's tooltip). Rows and columns count from 1. Pure functions of
// their arguments, but for the note names, which read the given notation system's tables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Diamond_Dialog_Pkg::Callbacks {

// A ratio n/d of two positive integers.
struct Ratio {
    int32_t N = 1;
    int32_t D = 1;
    bool operator==(const Ratio&) const = default;
};

struct Diamond {
    std::vector<int32_t> Identities{1};   // K entries, in column order (reversed when mirrored)
    int32_t Highest_Term = 1;             // the largest numerator or denominator of a degree
    int32_t Last_Identity = 1;            // the largest identity taken
    bool All_Mapped = true;
    bool Period_Rational = true;
    bool Mirrored = false;
    std::vector<char> Exact;              // K x K, row-major: the ratio is a degree as it is
    std::vector<char> In_Scale;           // K x K: a degree after reduction by the period

    int K() const { return static_cast<int>(Identities.size()); }
    bool Exact_Cell(int row, int column) const { return Exact[Index(row, column)] != 0; }
    bool In_Scale_Cell(int row, int column) const { return In_Scale[Index(row, column)] != 0; }
    // identity(column) / identity(row), or the reverse when mirrored; not reduced.
    Ratio Cell_Ratio(int column, int row) const;

private:
    size_t Index(int row, int column) const { return static_cast<size_t>((row - 1) * K() + (column - 1)); }
};

// The diamond of the scale with at most Max_Identities identities (numbers up to
// 8 x Max_Identities can become identities). A transposition by the period that overflows the
// exact arithmetic ends that run of transpositions, as one beyond the largest number does.
Diamond Compute_Diamond(const Scale_Bounded::Scale& s, int max_identities, bool mirrored);

// "3/2": the ratio as the cells and the information line write it.
std::string Ratio_Text(int32_t n, int32_t d);
// The line under the grid when not all degrees are mapped ("Not all pitches mapped, 45 > 38",
// "Floating point pitches not mapped", "Octave is not a rational value"); empty otherwise.
std::string Message_Line(const Diamond& diamond);
// The Tilt button's tooltip: "Rotate graph by 45°", "-45°" once tilted.
std::string Tilt_Tooltip(bool tilted);

// The grid in a drawing area of W0 x H0 pixels (18 pixels at the bottom kept for the message).
struct Layout {
    int Cell_Width = 1;
    int Cell_Height = 1;
    int Line_Width = 2;
    int Inset = 1;
    int Draw_Width = 1;
    int Draw_Height = 1;
    bool Tilted = false;
};
Layout Layout_Of(int w0, int h0, int k, bool tilted);

// Where the point (X, Y) of the upright grid is drawn: itself, or on the rhombus of the tilted
// grid (its top corner at the middle of the top edge).
struct Point {
    double X = 0;
    double Y = 0;
};
Point Tilt_Map(const Layout& layout, int x, int y);

// The cell under the pointer at (Px, Py) of the drawing area.
struct Cell {
    int Column = 0;
    int Row = 0;
    bool Inside = false;
};
Cell Pointer_Cell(const Layout& layout, int px, int py);

// The information line of a cell of ratio n/d: "5/4  386.3137 cents  E  327.03 Hertz".
std::string Info_Line(Ratio r, Pitch_Notations::Notation_Code system, const Pitches::Pitch& offset, double tolerance,
                      double base_frequency);

// The chord and the note names of the sounding ratios, in the order they were struck: the chord
// of the ratios over the lowest (" 4:5:6") and its undertone form after " =" (when more than one
// sounds); the note names relative to the lowest, " __" for a ratio without a name, cut at its
// last blank when it reaches 159 characters. Both empty for no ratio.
struct Chord_Lines {
    std::string Chord;
    std::string Scale_Line;
};
Chord_Lines Selected_Chord(const std::vector<Ratio>& sounding, Pitch_Notations::Notation_Code system,
                           const Pitches::Pitch& offset, double tolerance);

}  // namespace Diamond_Dialog_Pkg::Callbacks
