// SHOW SETTINGS, SHOW STRINGLENGTH and SHOW SYNTHESIZER: the reports of the program's settings,
// of fret positions on a string, and of the synthesizer tuning models.
#include <filesystem>
#include <string>

#include "analysis/chords.hpp"
#include "analysis/harmonicity.hpp"
#include "analysis/lintemps.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/html_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/modes.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Callbacks {

namespace {

using Int_Utilities::Image;
using Scale_Math::Float_Image;
using Scale_Win_Interface::Put_Line;

// The text brings its own colon, so the labels put before it end in a blank. Yes_No below starts
// with a blank instead and follows labels that already have their colon. Swapping the two doubles
// or drops a colon.
std::string On_Off(bool on) { return on ? ": on" : ": off"; }
std::string Yes_No(bool yes) { return yes ? " yes" : " no"; }

std::string Calc_Output_Text() {
    using Kind = Scale_Desktop::Calc_Output_Kind;
    switch (Scale_Desktop::Calc_Output) {
        case Kind::None: return "no output";
        case Kind::Short: return "short";
        case Kind::Long: return "long";
        case Kind::All: return "all";
        case Kind::Names: return "names";
    }
    // Reached only when the value is none of the enumerators above. The entry then stays blank and
    // the report goes on. Without a default case, a compiler can warn about an enumerator added
    // later.
    return "";
}

// The memories 0 .. Last whose scale holds a note.
int32_t Memories_Used() {
    int32_t used = 0;
    // The bound is inclusive: with Last_Slot() at 9 the loop looks at ten memories, 0 to 9.
    for (int32_t k = 0; k <= Scale_Desktop::Last_Slot(); ++k)
        if (Scale_Desktop::Length_Of(k) != 0) ++used;
    return used;
}

std::string Current_Directory() {
    // This form of current_path sets an error code instead of throwing, so a directory that cannot
    // be determined, such as one removed meanwhile, gives an empty entry and not an abandoned
    // report.
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : here.string();
}

}  // namespace

// Each value is fetched when its line is written, so the report shows the state of that moment.
// The labels are padded so that the colons stand in column 27, whether the colon comes from the
// label or from On_Off; a new label has to keep that width.
void Do_Show_Settings() {
    Scale_Win_Interface::Begin_Output(true);
    Put_Line("General settings:");
    Put_Line("  current directory       : " + Current_Directory());
    Put_Line("  base frequency          :" + Float_Image(Scale_Desktop::Base_Frequency, 6) + " Hertz");
    // Image starts a number with a blank of its own, so labels before it end at the colon, while
    // labels before plain text add a blank after it.
    Put_Line("  maximum scale size      :" + Image(Scale_Desktop::Max_Scale_Size()));
    // The memories are numbered from 0, so the highest number is one less than their count: with
    // 99 as the last one the entry reads "99 + 1".
    Put_Line("  scale memories          :" + Image(Scale_Desktop::Last_Slot()) + " + 1");
    // The undo memories are the top part of the same numbering and not a separate store, so one
    // that holds a scale also counts under "scale memories used" below.
    Put_Line("  undo scale numbers      :" + Image(Scale_Desktop::First_Undo_Slot()) + " .." +
             Image(Scale_Desktop::Last_Slot()));
    Put_Line("  pitch memories          :" + Image(Scale_Desktop::Pitches_Count()) + " + 1");
    Put_Line("  scale memories used     :" + Image(Memories_Used()));
    Put_Line("  decimals in scale files :" + Image(Scale_Parameters::Orv_Decimals()));
    Put_Line("  last scale file         : " + Scale_Desktop::Default_File_Name(""));
    Put_Line("  interval name file      : " + Scale_Desktop::Interval_Names_File());
    Put_Line("  default string file     : " + Scale_Parameters::String_File());

    Put_Line("Output settings:");
    Put_Line("  calculate output format : " + Calc_Output_Text());
    Do_Show_Attribute();
    Put_Line("  offset for notation     :" + Pitches::Image(Scale_Desktop::Offset_Pitch, true, 3));
    // The tolerance is a fraction of a step and not a size in cents: 0.25 means a quarter of a
    // step, whatever the notation's step size is.
    Put_Line("  tolerance for notation  :" + Float_Image(Scale_Desktop::Tolerance, 4) + " times step size");
    Put_Line("  decimals in matrices    :" + Image(Scale_Parameters::Matrix_Decimals()));
    Put_Line("  first degree shown      :" + Image(Scale_Desktop::Show_First));
    Put_Line("  int_steps setting       :" + Image(Scale_Desktop::Int_Steps));
    Put_Line("  show interval name      " + On_Off(Show_Interval_Names));
    Put_Line("  show unit name          " + On_Off(Show_Unit));
    Put_Line("  on error stop cmd file  :" + Yes_No(Stop_On_Error));
    Put_Line("  output dimensions       :" + Image(Scale_Win_Interface::Line_Width()) + " x" +
             Image(Scale_Win_Interface::Page_Lines()) + " (columns x lines)");
    Put_Line("  output file open        :" + Yes_No(Scale_Win_Interface::Output_File_Open()));
    Put_Line("  scroll pause            " + On_Off(Scale_Win_Interface::Paging()));

    Put_Line("Approximation settings:");
    Put_Line("  maximum difference      :" + Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 6, true));
    Put_Line("  max. compare difference :" + Scale_Math::Cents_Image(Scale_Compare::Comp_Diff, 6, true));
    // The setting is kept as an index into the list of primes and not as the prime itself: index 3
    // is shown as 5. The highest possible limit is the prime at the last index.
    Put_Line("  limit prime             :" + Image(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)) +
             ", highest:" + Image(Harmonicity::Nth_Prime(Harmonicity::Prime_Count())));
    Put_Line("  weighting factor        :" + Float_Image(Weighting_Factor, 6));
    Put_Line("  max. recognised ET mode :" + Image(Scale_Parameters::Max_ET_Mode()));

    Put_Line("Midi settings:");
    // An empty list of channels is written as "none", so that the entry does not look unfilled.
    const std::string excluded = Scale_Desktop::Excluded_Channels();
    Put_Line("  channels excluded       : " + (excluded.empty() ? std::string("none") : excluded));
    Put_Line("  controller messages     " + On_Off(Controller_Messages));
    Put_Line("  pitch bend messages     " + On_Off(Pitch_Bend_Messages));
    Put_Line("  pitch bend resolution   :" + Float_Image(Scale_Parameters::MIDI_Pb_Resolution(), 1) +
             " steps/100 cents");
    Put_Line("  program change messages " + On_Off(Program_Messages));
    // The hook for asking about playback may be unset, so it is compared with null before it is
    // called. The line appears only while a file is playing.
    if (Midi_File_Playing != nullptr && Midi_File_Playing())
        Put_Line("  play command            : currently playing midi file");

    Put_Line("Synth settings:");
    Put_Line("  synthesizer model       :" + Image(Scale_Desktop::Synth_Model) + ": " +
             Tuning_Standards::Model_Name(Scale_Desktop::Synth_Model));
    // Device_Id and Preset are atomics, each read by its own load, so the two lines are separate
    // readings and not one joint snapshot.
    Put_Line("  tuning dump device nr.  :" + Image(Tuning_Standards::Device_Id.load()));
    Put_Line("  MTS dump preset nr.     :" + Image(Tuning_Standards::Preset.load()));

    Put_Line("Wave file settings:");
    Put_Line("  sample frequency        :" + Image(Wave_Sample_Rate) + " Hz");
    Put_Line("  number of channels      :" + Image(Wave_Channels));
    // The label is made a std::string first because both sides are character arrays or pointers
    // otherwise, which + cannot join.
    Put_Line(std::string("  sample resolution       : ") + (Wave_32_Bit ? "32 bits" : "16 bits"));

    Put_Line("List sizes:");
    Put_Line("  chord names             :" + Image(Chords::Count()));
    // The entries made with Show_Setting_Line are given the name of a file, where their neighbours
    // print a count taken from a loaded list.
    Show_Setting_Line("  command combinations    :", "commands.txt");
    Put_Line("  interval names          :" + Image(Intervals::Count()));
    Put_Line("  linear temperament names:" + Image(Lintemps::Count()));
    Put_Line("  mode names              :" + Image(Modes::Count()));
    Put_Line("  notations               :" + Image(Pitch_Notations::Available_Count()));
    Show_Setting_Line("  rank-n temperament names:", "rankntemp.par");
    Show_Setting_Line("  recurrent series names  :", "series.par");
    Show_Setting_Line("  string tunings          :", "fretstr.par");
    Scale_Win_Interface::End_Output();
}

// P1 has two meanings: with Monochord it is the string length itself, otherwise the name of a
// string model file, in quotes or not. The arguments are read and the file is loaded before
// Begin_Output, so a mistake in them is reported without an output unit left open.
void Do_Show_Stringlen(std::string_view P1, std::string_view P2, bool Monochord) {
    const std::string name(String_Utilities::Strip_Quotes(Text_View(P1)).Chars());
    // Without P2 there is one line per note of the current scale. P2 may be 0, which gives an
    // output unit without lines.
    const int32_t n = P2.empty() ? Scale_Desktop::Current_Length() : Scale_Desktop::Natural_Parameter(Text_View(P2));
    String_Model model;
    if (Monochord) {
        // Only the length is filled in; the other members of the model keep their initial values.
        model.Length = Scale_Desktop::Ratio_Parameter(Text_View(P1));
    } else {
        const std::string file = name.empty() ? Scale_Parameters::String_File() : name;
        // Read is the one outcome that goes on to the listing. The other two report their error
        // and leave the command.
        switch (Read_String_Model(file, model)) {
            case Model_Reading::Read: break;
            // A file there that may not be read (its rights, a folder on its way) is no missing one.
            case Model_Reading::Not_Found: Report_Not_Opened("String model file not found: ", file); return;
            case Model_Reading::Bad_Format: Report_Error("Error in file format of ", File_Access::Shown(file)); return;
        }
    }
    Scale_Win_Interface::Begin_Output(true);
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    // P2 may be larger than the number of notes: with 12 notes and P2 at 24, Pitch_Of is asked for
    // degrees 13 to 24 as well.
    for (int32_t i = 1; i <= n; ++i) {
        const double ratio = Scale_Bounded::Pitch_Of(s, i).Ratio();
        // A false result means that the listing is to stop. The loop is left with break and not
        // return, so that End_Output still closes the unit.
        if (!Put_Output_Line(String_Length_Line(i, model, ratio, Show_Index))) break;
    }
    Scale_Win_Interface::End_Output();
}

// Model 0 comes first, then the models 1 to Synth_Model_Count(), then the built-in ones, which
// have a number range of their own and so need a second loop. With a count of 0 the first loop
// writes nothing. Shortdata leaves out only the help text at the end.
void Do_Show_Synth(bool Shortdata) {
    Scale_Win_Interface::Begin_Output(true);
    // The notice shares its line with the entry of model 0.
    const std::string notice = Tuning_Standards::Synth_Par_Loaded() ? "" : "synth.par was not found";
    Put_Line(notice + Synth_Line(0));
    for (int32_t i = 1; i <= Tuning_Standards::Synth_Model_Count(); ++i) Show_Synth_Line(i);
    for (int32_t i = Tuning_Standards::First_Builtin_Model; i <= Tuning_Standards::Last_Builtin_Model(); ++i)
        Show_Synth_Line(i);
    // The help text holds HTML tags, which are taken out because the report is plain text.
    if (!Shortdata) Put_Line(Html_Utilities::Strip_Tags(Text_View(Tuning_Standards::All_Model_Help())));
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
