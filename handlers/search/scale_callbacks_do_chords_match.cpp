// CHORDS/MATCH and the catalogue listings CHORDS/ALL_SHOW, /CENTS_SHOW and /SORTED_SHOW.
#include <optional>
#include <string>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_access.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/search/scale_callbacks_fits_chords.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/search/scale_functions_chord_match.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

// A result of 0 means chords of every size, which is also what an empty parameter gives.
int32_t Size_Filter(std::string_view text) {
    int32_t size = 0;
    if (!text.empty()) Checked([&] { size = Scale_Desktop::Degree_Number(text); });
    return size;
}

// Runs Step, reporting the catalogue's failures as the chord commands do. False when one was
// reported.
template <class Step>
bool Catalogue_Step(Step step) {
    // Only these two exceptions are turned into messages; others pass through to the caller, which
    // has to handle them itself.
    try {
        step();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(Scale_Home::Home_File("chordnam.par")) + ": " +
                                                    File_Access::Shown(Chords::Last_Line()));
        return false;
    } catch (const Chords::ILLEGAL_PATTERN&) {
        Report_Error("Illegal pattern");
        return false;
    }
    return true;
}

// The number of catalogue entries; 0 once it has been reported why there are none (the file
// missing, or what keeps it from being read), so that no command searches an empty catalogue and
// says nothing of it.
int32_t Catalogue_Count() {
    int32_t count = 0;
    // A failed read has already been reported by Catalogue_Step, so the message about a missing
    // file is kept for a count of 0 without an exception.
    if (!Catalogue_Step([&] { count = Chords::Count(); })) return 0;
    if (count == 0) Report_No_Entries(Scale_Home::Home_File("chordnam.par"), "chordnam.par ", "was not found");
    return count;
}

}  // namespace

// The first parameter is tried as a root degree and, failing that, taken as a name pattern. The
// parameters, the catalogue and the pattern are all checked before Begin_Output, so their errors
// are reported with no unit open.
void Do_Chords_Match(std::string_view P1, std::string_view P2, bool Constrained) {
    const std::string first(String_Utilities::Strip_Quotes(Text_View(P1)).Chars());
    // A text such as 5/4 or 4:5:6 is an interval or chord, not a name, and is sent to another
    // command before it could be read as a pattern.
    if (first.find_first_of(":/") != std::string::npos) {
        Report_Warning("Use SHOW LOCATIONS for a list of intervals");
        return;
    }
    Scale_Functions::Chord_Match_Search search;
    std::string pattern;
    if (!first.empty()) {
        try {
            search.Root = Scale_Desktop::Natural_Parameter(first);
        } catch (const Orvel_Error&) {
            pattern = first;  // not a number: a name pattern over every root degree
        }
    }
    search.Size = Size_Filter(P2);
    // The setting is used as it stands here, without the lower bound that Do_Chords applies.
    search.Max_Difference = Scale_Desktop::Max_Diff;
    search.Tolerance = Scale_Desktop::Tolerance;
    search.Constrained = Constrained;
    search.Show_Note_Names = Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION;
    search.Notation = Pitch_Notations::Current_Notation;
    search.Offset = Scale_Desktop::Offset_Pitch;
    search.Line_Length = Scale_Functions::Line_Length();
    if (Catalogue_Count() == 0) return;
    if (!Catalogue_Step([&] {
            if (!pattern.empty()) search.Pattern = Chords::Name_Pattern_To_Regexp(pattern);
        }))
        return;

    Scale_Win_Interface::Begin_Output(true);
    // Catalogue_Step does not catch ARGUMENT_ERROR, so the inner handler notes it in this flag.
    // The step then ends normally and read is true although the search failed, which is why
    // ascending has to be tested first below. When read is false, the message has already closed
    // the unit.
    bool ascending = true;
    const bool read = Catalogue_Step([&] {
        try {
            Scale_Functions::Show_Chords(Put_Output_Line, Scale_Desktop::Current_Scale(), search);
        } catch (const Scale_Functions::ARGUMENT_ERROR&) {
            ascending = false;
        }
    });
    // Report_Error ends the open output unit itself.
    if (!ascending) Report_Error("Scale is not monotonic ascending");
    else if (read) Scale_Win_Interface::End_Output();
}

// Goes through the catalogue once, in file order or by way of Sorted_Entry, and writes the entries
// that pass both filters. The two filters combine: with a pattern and size 4, only four-note
// chords whose name matches are listed.
void Do_Chords_Show(std::string_view P1, std::string_view P2, bool Cents, bool Sorted) {
    const int32_t size = Size_Filter(P2);
    const std::string text(String_Utilities::Strip_Quotes(Text_View(P1)).Chars());
    std::optional<Catalogue_Patterns::Name_Pattern> pattern;
    const int32_t count = Catalogue_Count();
    if (count == 0) return;
    if (!text.empty() && !Catalogue_Step([&] { pattern = Chords::Name_Pattern_To_Regexp(text); })) return;
    Scale_Win_Interface::Begin_Output(true);
    for (int32_t k = 1; k <= count; ++k) {
        // From here on k is just the position in the listing; every lookup must use the entry
        // number i, or the sorted form would filter one entry and print another.
        const int32_t i = Sorted ? Chords::Sorted_Entry(k) : k;
        if (pattern && !Chords::Name_Matches(i, *pattern)) continue;
        if (size != 0 && Chords::Chord_Size(i) != size) continue;
        const std::string line = Cents ? Chords::Chord_Image(i) + "  " + Chords::Chord_Name(i).chars : Chords::Chord_Line(i);
        // A false result means that the listing is to stop; the command then returns without
        // calling End_Output.
        if (!Put_Output_Line(line)) return;
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
