// LATTICE, LATTICE/TRIANGULAR, LATTICE/NOTATION, LATTICE/TRIANGULAR/NOTATION, LATTICE/LOAD and
// LATTICE/DIAMOND (with /NOTATION).
#include <string>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/analyse/scale_callbacks_structure.hpp"
#include "handlers/analyse/scale_functions_diamond.hpp"
#include "handlers/analyse/scale_functions_lattice.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

// P3 has two meanings: with LOAD it names a file, otherwise it is the depth factor, the unison
// when empty. The horizontal and vertical factors serve both branches and are read before the
// split.
void Do_Lattice(std::string_view P1, std::string_view P2, std::string_view P3, bool LOAD, bool TRIANGULAR,
                bool NOTATION) {
    const Pitches::Pitch horizontal = Scale_Desktop::Pitch_Parameter(P1);
    const Pitches::Pitch vertical = Scale_Desktop::Pitch_Parameter(P2);
    if (LOAD) {
        // Kept as a string of its own, since the picture call and each of the messages below use
        // the name without its quotes.
        const std::string name(String_Utilities::Strip_Quotes(Text_View(P3)).Chars());
        try {
            // This branch begins no output unit, so its reports and its return have none to end.
            // TRIANGULAR and NOTATION play no part in it.
            Make_Scale::Lattice_Picture(Scale_Desktop::Current_Scale(), name, horizontal, vertical);
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            Report_Not_Opened("File not found: ", name);
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            Report_Error("Error in file format of ", File_Access::Shown(name));
        } catch (const DEVICE_ERROR&) {
            Report_Error("File cannot be read: ", File_Access::Shown(name));
        }
        return;
    }

    Scale_Functions::Lattice_Request request;
    request.Horizontal = horizontal;
    request.Vertical = vertical;
    request.Depth = P3.empty() ? Pitches::Unison : Scale_Desktop::Pitch_Parameter(P3);
    request.Line_Width = Scale_Win_Interface::Line_Width();
    request.Triangular = TRIANGULAR;
    request.Notation = NOTATION;
    request.Code = Pitch_Notations::Current_Notation;
    request.Offset = Scale_Desktop::Offset_Pitch;
    request.Tolerance = Scale_Desktop::Tolerance;

    // The request is complete before the unit opens, so a depth that cannot be read fails with no
    // output begun.
    Scale_Win_Interface::Begin_Output(true);
    bool drawn = false;
    try {
        drawn = Scale_Functions::Show_Lattice(Put_Output_Line, Scale_Desktop::Current_Scale(), request);
    } catch (const Scale_Bounded::OVERFLOW&) {
        Report_Error("Too many prime numbers in scale");
        // Leaves without End_Output, because reporting an error closes the open unit, as
        // Do_Fretboard also relies on.
        return;
    }
    Scale_Win_Interface::End_Output();
    // A lattice that was not drawn is reported after the unit has ended. The factors are compared
    // only now, to choose the wording: 3/2 given for both yields the first message, two different
    // factors the second.
    if (!drawn)
        Report_Error(Pitches::Identical(horizontal, vertical) ? "Horizontal and vertical factor cannot be the same"
                                                              : "No such lattice");
}

// Takes no factors from the user: the scale and the settings in force at the time of the call
// determine the picture. Unlike the request of Do_Lattice, this one carries a line length besides
// the line width.
void Do_Lattice_Diamond(bool NOTATION) {
    Scale_Functions::Diamond_Request request;
    request.Line_Width = Scale_Win_Interface::Line_Width();
    request.Line_Length = Scale_Functions::Line_Length();
    request.Notation = NOTATION;
    request.Code = Pitch_Notations::Current_Notation;
    request.Offset = Scale_Desktop::Offset_Pitch;
    request.Tolerance = Scale_Desktop::Tolerance;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Diamond_Lattice(Put_Output_Line, Scale_Desktop::Current_Scale(), request);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
