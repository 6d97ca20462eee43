// Plots of the current scale drawn by gnuplot, the separate plotting program that the user
// installs. A plot writes the rows of its kind into "<kind>.dat" and the small settings file
// "data.in" (gui/scale_plot_data.hpp), both in a directory of the run's own (made once with
// mkdtemp, removed when the program ends), then runs through the command road the user-editable
// command file of the home directory that starts gnuplot with three scripts: the terminal file of
// the output type, "data.in" and the kind's plot script "<kind>.plt":
//
//   @"<home>/gnuplot.cmd" "<home>/plotwindow.in" "<run>/data.in" "<home>/scale.plt" "<run>/gnuplot.log"
//
// The screen types (AQUA, WINDOWS, X11) use "gnuplot.cmd", which starts gnuplot without waiting
// for it and sends what gnuplot writes into the log named last ('p4'): what the log gains in the
// first Log_Watch_Seconds is shown in the output view, line by line after "gnuplot: " (gnuplot's
// own words when it cannot draw the plot), and a gnuplot that cannot be started at all is told by
// "could not start gnuplot". The file types use "gnuplotf.cmd", which waits, and the file written in the current
// directory ("scaleplot" with the type's extension) is then opened by its kind (Callback_Support::Open_File), except
// PostScript. Whether gnuplot is installed is told by the program that the first spawn line of
// "gnuplot.cmd" names: the file must exist (checked once per run).
//
// Settings: "Plot_Output" (0 .. 7, default 1, WINDOWS) read at start-up into Output_Type, which
// the options window changes; "Plot_Aft" (default 4) the decimals of the values, read at every
// plot; "Gnuplot_Web_Address" the page named by the not-installed box. A stored value outside
// the range the options offer reads as the default.
//
// The View menu's "Plots" items and the Show Cycle window call the entry points below; the
// options window reads Output_Type and Gnuplot_Available. GUI thread only.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"

namespace Scale_Plot {

// The output types, numbered 0 to 7 in this order as the setting stores them.
enum class Plot_Output_Type { AQUA, WINDOWS, X11, HTML, PDF, PNG, PS, SVG };
inline constexpr int Plot_Output_Count = 8;

// The output type of the next plot.
inline Plot_Output_Type Output_Type = Plot_Output_Type::WINDOWS;
// The generator of the next cycle plot (set by Plot_Cycle, kept reduced into the period) and the
// degree step of the next plot (1: scale order).
inline Pitches::Pitch Generator = Pitches::Unison;
inline int32_t Generator_Steps = 1;

// The terminal file of the output type ("plotwindow.in").
std::string_view Terminal_File(Plot_Output_Type type);
// The command file: "gnuplot.cmd" for the screen types, "gnuplotf.cmd" for the file types.
std::string_view Command_File(Plot_Output_Type type);
// The file opened after the plot ("scaleplot" and the type's extension); empty for the screen
// types and PS.
std::string Opened_File(Plot_Output_Type type);
// The log of a plot on the screen, in the run's directory, and how long it is watched.
inline constexpr std::string_view Log_File = "gnuplot.log";
inline constexpr int Log_Watch_Seconds = 10;

// Whether the program named by the first spawn line of "gnuplot.cmd" exists; computed on the
// first call and kept until the program ends.
bool Gnuplot_Available();
// The web address of the page from which gnuplot can be had (setting "Gnuplot_Web_Address").
std::string Gnuplot_Web_Address();

// The entry points, each on the current scale. Those that need a scale refuse an empty one with
// the error box; the scale, line and attribute plots ask whether to go on with an empty one
// (which plots its one degree 0); the fifth-third plot needs 2 tones at least.
void Plot_Scale();
void Plot_Interval();
void Plot_Line();
// By degree ("attribute", Two false) or by cents ("attribute2"), walking by Steps degrees.
void Plot_Attribute(bool two, int32_t steps);
void Plot_Range();
void Plot_Steps();
void Plot_Fifth_Third();
void Plot_Transposition(int32_t steps);
void Plot_Transposition_Attribute(int32_t steps);
void Plot_Cycle(const Pitches::Pitch& generator, int32_t steps, bool individual);

// Writes the kind's files and runs gnuplot on them (see the header comment); Individual is the
// cycle plot's. Without gnuplot the error box "Error: cannot start gnuplot" and nothing written;
// a file that cannot be written the write-error box, and no command runs.
void Make_Plot(std::string_view kind, Scale_Attribute::Attribute attribute, bool individual);

// The run's directory of the data files, made on first use; empty when it cannot be made.
const std::string& Run_Directory();

// The start-up state (Output_Type from "Plot_Output", the generator, the installed check not yet
// made) and the View menu's items "Scale_Plot.Scale_Plot" ... with the window registry.
void Install();

// gnuplot's log of a plot on the screen read back into the output view: what the file Path holds
// from byte Shown on, its whole lines each after "gnuplot: " (blank ones left out), and with Last
// the rest too; at most Line_Reader::Max_Line_Length bytes at one call. Shown moves past what was
// shown; a file that cannot be read shows nothing.
void Show_Log_Lines(const std::string& path, std::size_t& shown, bool last);

}  // namespace Scale_Plot
