// The text files that the plots hand to gnuplot, free of the GUI toolkit: the data file of each
// plot kind (its rows of plain text columns, one row a line, and the title it chooses), the
// settings file "data.in" that names the data file and the scale's description for the plot
// scripts, and the reading of the command file "gnuplot.cmd" that tells whether gnuplot is there.
// gui/scale_plot.hpp runs the plots; this module only writes what it is given into a stream.
//
// The kinds, by their names (each is the stem of its files "scale.dat", "scale.plt"):
//   "scale", "interval", "scaleline", "attribute", "attribute2", "range"  the scale's degrees in
//       the order of the walk of Steps degrees (1: scale order), with the attribute's value;
//   "steps"       the one-step intervals and how often each occurs;
//   "ft"          how far the nearest scale pitches lie from a fifth and a third above each degree;
//   "transp", "attribute3"  the 3D plots of every transposition (blocks, an empty line after each;
//       past 100 degrees or transpositions only every k-th of them, the first and last kept, k
//       the least that leaves at most 101);
//   "cycle"       the deviation of the degrees from a stack of generators.
// Row formats: Int (n) is an integer with a blank before it or its minus sign; values have Aft
// decimals (a value that is not negative starts with a blank); the note name of a row comes last
// and brings its own blank. The walk starts at degree 0, adds Steps and takes the period off only
// when it goes beyond degree N, so that a complete cycle ends on degree N itself.
//
// Failures: the pitch arithmetic's errors pass (a period of 1/1 cannot take a generator into it);
// Control_C::Control_C when the user stops a long plot (each row checks).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "handlers/common/scale_functions.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Plot {

// The eleven kind names, in the order of the list above.
inline constexpr std::string_view Kind_Names[] = {"scale", "interval",   "scaleline", "attribute",
                                                  "attribute2", "range", "steps",     "ft",
                                                  "transp",     "attribute3", "cycle"};

// What the rows of a kind are made of.
struct Plot_Setup {
    const Scale_Bounded::Scale* Scale = nullptr;
    Scale_Attribute::Attribute Attribute = Scale_Attribute::Attribute::CENTS;
    // The degree step of the walk; at least 1.
    int32_t Steps = 1;
    // The generator of "cycle"; the kind reduces it into the period and leaves it so here.
    Pitches::Pitch Generator = Pitches::Unison;
    // "cycle": each generator step's own deviation instead of the accumulated one.
    bool Individual = false;
    // Decimals of every cents and attribute value (setting Plot_Aft), 0 .. 255.
    int Aft = 4;
    // SET INT_STEPS: the span of the INTERVAL attribute's intervals.
    int32_t Int_Steps = -1;
    Scale_Functions::Attribute_Context Context;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    Pitches::Pitch Offset = Pitches::Unison;
    double Tolerance = 1.0 / 3.0;
};

// The plot's title line for "data.in" ("set title 'Line plot'") and whether the range line
// "set yrange [0:]" follows it.
struct Title {
    std::string Line;
    bool Y_Range = false;
};

// True for one of Kind_Names.
bool Is_Kind(std::string_view kind);
// The data file's first line without its line end: "# scale.dat, created by Orvel for gnuplot".
std::string Data_Header(std::string_view kind);
// Writes the rows of the kind (each ended by a line feed) and gives its title. CONSTRAINT_ERROR
// for an unknown kind or Steps below 1.
Title Write_Rows(std::ostream& out, std::string_view kind, Plot_Setup& setup);
// Writes "data.in": its header, the encoding, desc (the description, UTF-8, in double quotes: a
// backslash and a double quote each get a backslash before them, and a line end becomes a blank),
// dataname (the data file's path in single quotes, a single quote in it doubled as gnuplot reads
// it), the title line and the range line when the title asks for it.
void Write_Data_In(std::ostream& out, std::string_view description, std::string_view data_path, const Title& title);

// The program that a "spawn" line of a command file starts: from the first non-blank character
// after the first white space at or after the fifth character (the end of the word "spawn" and
// its qualifiers) up to two characters before the first "'" that follows (the program is followed
// by a blank and 'p1'), double quotes removed. Nothing for a line without white space there,
// without anything after it, or without an "'" after the program.
std::optional<std::string> Spawn_Program(std::string_view line);
// Whether the command file's first line that begins with "spawn" (any case; lines are read in
// pieces of 512 characters) names a file or directory that exists. False when the file cannot be
// read, has no such line or the line cannot be taken apart (Spawn_Program).
bool Spawn_Program_Exists(const std::string& command_file);

}  // namespace Scale_Plot
