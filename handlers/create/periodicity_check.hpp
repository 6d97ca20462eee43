// The live check of a periodicity block's unison intervals, as the periodicity block dialog runs
// it while the user types and the scale editor runs it after writing selected rows into that
// dialog: the block built in memory (never in a scale memory), its number of tones and the
// determinant, the torsion, propriety and smallest-step warnings, the wedgie, and the two primes
// on which the 2D lattice player lays the block out. No GTK: the dialog shows the results.
//
// Check_Block never raises: every failure of reading or building ends in its red message (a
// pitch memory that does not exist and an ignored prime that is no natural number are
// "Illegal parameter"; a cancelled or otherwise failed computation "Computation error"). The
// block holds at most Block_Capacity degrees whatever the setting Max_Scale_Size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/pitches.hpp"

namespace Periodicity_Check {

inline constexpr int Block_Capacity = 2500;

// A status line: a plain part, then (when not empty) a part shown in red.
struct Status_Text {
    std::string Plain;
    std::string Red;
    bool operator==(const Status_Text&) const = default;
};
// The status as label markup: the plain part escaped, the red part escaped inside
// <span foreground="red">...</span>.
std::string Markup(const Status_Text& status);

struct Block_Check {
    Status_Text Status;
    // The first prime (3, 5, 7, ... the ignored one skipped) that a rational unison interval
    // holds, as q/1; none when none was found (the earlier factor stays).
    std::optional<Pitches::Pitch> First_Factor;
    // The next such prime; 1/1 when there is none or the check ended early.
    Pitches::Pitch Second_Factor = Pitches::Unison;
};

// The check of the unison text (its items before the first "(") with the ignored prime's text
// (empty: none), in the tetrahedral form or with the vertices. The texts are the translations
// of "Number of tones:", ", Determinant:" and the warnings, in the program's encoding.
Block_Check Check_Block(std::string_view unison, std::string_view prime, bool tetra, bool vertices);

struct Preview_Result {
    Status_Text Status;
    // "Wedgie: " and the wedgie, " (no unique TOP tuning)" after it where so; empty when the
    // text is empty or no wedgie can be formed.
    std::string Wedgie;
    // The status line and the buttons that apply: False for an empty text and for a text that
    // does not read as pitches (or holds a pitch of 0, or a pitch memory that does not exist).
    bool Sensitive = false;
    // The check's result when it ran (a text that is not empty).
    std::optional<Block_Check> Block;
};
// How many shifts PIPEDUM asks for these texts: one per prime of the unison intervals other than
// the ignored one; none when the texts do not read (the command then reports them itself).
std::optional<int> Shift_Count(std::string_view unison, std::string_view prime);

// The whole live check of the dialog's texts.
Preview_Result Preview(std::string_view unison, std::string_view prime, bool tetra, bool vertices);

}  // namespace Periodicity_Check
