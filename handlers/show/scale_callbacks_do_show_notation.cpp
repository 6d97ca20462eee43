// SHOW NOTATION and SHOW ITEMS: looking up notation systems, and one text in every catalogue.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/search/scale_callbacks_fits_chords.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_lists.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/show/scale_callbacks_lookups.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/glob_pattern.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

namespace Notations = Pitch_Notations;
using Notations::Notation_Code;

// The characters that make a SHOW NOTATION parameter a glob pattern.
constexpr std::string_view Wildcard_Characters = "*?[]{}";

// The tolerance at which the current system names 1/1 in the closing lines.
constexpr double Report_Tolerance = 0.3333;

// The systems listed after those of a division, by division (code texts, in order).
struct Extra_Systems {
    int Division;
    // The views point at string literals, which live as long as the program. List_Division hands
    // each name to Value_Of_Code without catching No_Notation, so every name here has to be a code
    // the catalogue knows.
    std::vector<std::string_view> Codes;
};

// Built on the first call and shared afterwards, so the reference stays valid. Each division has
// one row: 19 yields Q11 and then EITZ, in the order written.
const std::vector<Extra_Systems>& Extra_Table() {
    static const std::vector<Extra_Systems> table = {
        {2, {"E12"}},
        {3, {"E12"}},
        {4, {"E12"}},
        {6, {"E12"}},
        {8, {"E16", "E24"}},
        {9, {"A27", "E27", "E36"}},
        {11, {"E22", "L22"}},
        {12, {"O36"}},
        {13, {"E26", "E39"}},
        {15, {"M37"}},
        {18, {"E36"}},
        {19, {"Q11", "EITZ"}},
        {20, {"E40"}},
        {22, {"M29", "O31", "M37", "P39", "E44", "E110A"}},
        {23, {"A39"}},
        {24, {"YA31", "A48"}},
        {31, {"V31", "YA31", "B72", "M72", "E93"}},
        {34, {"Q20"}},
        {36, {"YA36", "A48"}},
        {41, {"B72", "M72", "E205B"}},
        {49, {"E98A"}},
        {51, {"M59"}},
        {52, {"M59", "B72", "M72", "E104"}},
        {53, {"A34", "A34N", "T48N"}},
        {54, {"E108"}},
        {65, {"M81"}},
        {146, {"E292A"}},
    };
    return table;
}

// Every code of the catalogue, in order.
std::vector<Notation_Code> All_Codes() {
    // A new vector on each call, with unavailable codes included; the loops over it filter with
    // Is_Available or, in the first part of List_All, with Has_Own_Title.
    std::vector<Notation_Code> codes;
    codes.reserve(Notations::Code_Count);
    for (int n = 0; n < Notations::Code_Count; ++n) codes.push_back(Notations::Code_At(n));
    return codes;
}

// The listing of SHOW NOTATION: writes system lines and remembers whether the current system was
// among them.
class Notation_Listing {
public:
    void Line(Notation_Code code) {
        // Checked before a line is written, so that a long listing can be broken off between two
        // systems.
        Control_C::Check_Break_Sometimes();
        Show_Notation_Line(code, current_listed_);
    }
    void Text(std::string_view text) { Put_Text_Line(text); }
    bool Current_Listed() const { return current_listed_; }

private:
    // Do_Show_Notation makes a new listing for each command, so the flag starts false and covers
    // the lines of that command. List_All reads it to decide whether the current system still
    // needs a line.
    bool current_listed_ = false;
};

void List_Wildcard(Notation_Listing& out, const Glob_Pattern::Pattern& pattern) {
    bool any = false;
    for (const Notation_Code code : All_Codes()) {
        if (!Notations::Is_Available(code) || !pattern.Matches(Notations::Code_Text(code))) continue;
        out.Line(code);
        any = true;
    }
    if (!any) out.Text("No match, try without wildcards");
}

// Needs n of at least 1, since n is a divisor below. Systems whose own division is n come first,
// then SA12R where it applies, then the extra row. If the first two give nothing, systems of
// multiples of n are listed instead and the extra row is not consulted.
void List_Division(Notation_Listing& out, int32_t n) {
    if (n == 1) {
        out.Text("Any system");
        return;
    }
    bool found = false;
    for (const Notation_Code code : All_Codes()) {
        if (code == Notation_Code::P5 || !Notations::Is_Available(code) || Notations::Division_Of(code) != n) continue;
        out.Line(code);
        found = true;
    }
    // SA12R serves the multiples of 12 from 24 to 192, both ends included: 72 gets it, while 12,
    // 70 and 204 do not. Setting found keeps these divisions out of the fallback.
    if (n % 12 == 0 && n >= 24 && n <= 192) {
        out.Line(Notation_Code::SA12R);
        found = true;
    }
    if (!found) {
        out.Text("No systems for division" + Int_Utilities::Image(n) + " (except LT)");
        // A system of a multiple of the division holds the division's steps too.
        for (const Notation_Code code : All_Codes()) {
            if (!Notations::Is_Available(code)) continue;
            const int d = Notations::Division_Of(code);
            // For n = 5 a system of division 10 passes, since 10 % 5 = 0. The test d > 0 is needed
            // because 0 % n is 0 as well and would let in a system without a positive division.
            if (d > 0 && d % n == 0) out.Line(code);
        }
        return;
    }
    for (const Extra_Systems& row : Extra_Table()) {
        if (row.Division != n) continue;
        for (const std::string_view name : row.Codes) out.Line(Notations::Value_Of_Code(name));
    }
}

void List_Titles(Notation_Listing& out, const std::string& words) {
    for (const Notation_Code code : All_Codes()) {
        if (!Notations::Is_Available(code)) continue;
        const std::string title = Notations::Title_Of(code);
        // A result above 0 counts as found. When no title matches, nothing is written, unlike
        // List_Wildcard, which reports it.
        if (String_Utilities::Index_Pattern(Text_View(words), Text_View(title), false) > 0) out.Line(code);
    }
}

void List_All(Notation_Listing& out) {
    for (const Notation_Code code : All_Codes())
        if (Notations::Has_Own_Title(code)) out.Line(code);
    if (!out.Current_Listed()) out.Line(Notations::Current_Notation);
    out.Text("All systems including those for equal temperaments:");
    // Raised to at least 1 before the conversion: a width of -1 would become a huge unsigned
    // number and the codes would not wrap.
    const std::size_t width = static_cast<std::size_t>(std::max(Scale_Win_Interface::Line_Width(), 1));
    std::string line;
    for (const Notation_Code code : All_Codes()) {
        if (!Notations::Is_Available(code)) continue;
        const std::string_view name = Notations::Code_Text(code);
        // The Sagittal systems begin a line of their own.
        if (!line.empty() && (line.size() + name.size() + 1 >= width || code == Notation_Code::SA12R)) {
            // Each name brings one blank, and a line stays shorter than the width. With width 80
            // and 75 characters collected, a name of 3 still fits (75 + 3 + 1 = 79) and one of 4
            // starts a new line (80). A name too wide for any line is still written, alone.
            out.Text(line);
            line.clear();
        }
        line.append(name).push_back(' ');
    }
    // The loop writes a line only when the next name starts a new one, so the last line is still
    // pending here.
    if (!line.empty()) out.Text(line);
    out.Text("Number of systems:" + Int_Utilities::Image(static_cast<int32_t>(Notations::Available_Count())));
}

// The closing lines: the current system with its name of 1/1, LT's parameters, the tolerance.
void Report_Current(bool with_tolerance) {
    const Notation_Code current = Notations::Current_Notation;
    Put_Text_Line("Current system: " + Notations::Current_Code() + ", 1/1 =" +
                  Notations::Scale_Notation_Check(Pitches::Unison, current, Scale_Desktop::Offset_Pitch, Report_Tolerance));
    if (current == Notation_Code::LT) Put_Text_Line(Notations::Lt_Parameters_Image());
    if (with_tolerance)
        Put_Text_Line("Current tolerance:" +
                      Scale_Math::Cents_Image(Notations::Step_Cents_Of(current, Scale_Desktop::Tolerance), 5, true) + " =" +
                      Scale_Math::Float_Image(Scale_Desktop::Tolerance, 4) + " times step size");
}

// The code a parameter names, when it names an available one.
std::optional<Notation_Code> Code_Of(const std::string& text) {
    // No_Notation is the normal outcome for text that is no code. Turned into an empty value, it
    // lets Do_Show_Notation go on to a number and then to titles.
    try {
        return Notations::Value_Of_Code(text);
    } catch (const Notations::No_Notation&) {
        return std::nullopt;
    }
}

// The number a parameter reads as, when it reads as a natural number.
std::optional<int32_t> Number_Of(const std::string& text) {
    try {
        return Scale_Desktop::Natural_Parameter(Text_View(text));
    } catch (const Control_C::Control_C&) {
        // Handlers are tried in order, so a break passes on from here and cannot be mistaken for
        // text that is not a number.
        throw;
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

}  // namespace

// The forms are tried from the strictest to the loosest: empty, wildcard pattern, code, number,
// words of a title. The order matters, because the title search accepts any text and would hide
// the forms after it.
void Do_Show_Notation(std::string_view Pattern, bool Report) {
    const std::string pattern = String_Utilities::Strip_Quotes(Text_View(Pattern)).Str();
    // Counting the systems reads the Sagittal definitions, which decide which codes are there.
    Notations::Available_Count();
    Notation_Listing out;
    bool number_zero = false;
    if (pattern.empty()) {
        Scale_Win_Interface::Begin_Output(true);
        List_All(out);
    } else if (pattern.find_first_of(Wildcard_Characters) != std::string::npos) {
        const std::optional<Glob_Pattern::Pattern> glob = Glob_Pattern::Compile(pattern);
        if (!glob) {
            // Begin_Output has not been called yet, so this return needs no End_Output.
            Report_Error("Illegal pattern");
            return;
        }
        Scale_Win_Interface::Begin_Output(true);
        List_Wildcard(out, *glob);
    } else if (const std::optional<Notation_Code> code = Code_Of(pattern)) {
        Scale_Win_Interface::Begin_Output(true);
        out.Line(*code);
    } else if (const std::optional<int32_t> n = Number_Of(pattern)) {
        Scale_Win_Interface::Begin_Output(true);
        number_zero = *n == 0;
        // A 0 lists no systems, which also keeps it from being a divisor in List_Division; the
        // closing lines then leave out the tolerance.
        if (*n >= 1) List_Division(out, *n);
    } else {
        Scale_Win_Interface::Begin_Output(true);
        List_Titles(out, pattern);
    }
    if (Report) Report_Current(!number_zero);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Items(std::string_view Text) {
    const std::string text = String_Utilities::Strip_Quotes(::Text_View(Text)).Str();
    // Each search ends the command when it failed or was cancelled.
    const auto stopped = [] { return Command_Failed || Command_Cancelled; };
    Do_Chords_Show(text, "", false, false);
    if (stopped()) return;
    Do_Pythagorean_Show(text, false);
    if (stopped()) return;
    Do_Dir_Findstring(text, Scale_Home::Home_File("rankntemp.par"), false);
    if (stopped()) return;
    Sb_Mode_Show(text, true, false);
    if (stopped()) return;
    // Without its wildcard characters the text cannot be taken for a pattern: "mean*" is looked up
    // as "mean", by code, number or title. The false leaves out the closing lines about the
    // current system.
    Do_Show_Notation(String_Utilities::Delete_Set(::Text_View(Wildcard_Characters), ::Text_View(text)).chars, false);
    if (stopped()) return;
    Do_Dir_Findstring(text, Scale_Home::Home_File(Scale_Desktop::Interval_Names_File()), false);
    for (const std::string_view file : {"series.par", "fretstr.par", "commands.txt"}) {
        // At the top of the loop the check also covers the interval names search just before it,
        // and no check is needed after the last file.
        if (stopped()) return;
        Do_Dir_Findstring(text, Scale_Home::Home_File(file), false);
    }
}

void Register_Lookup_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Notation", &Do_Show_Notation);
    Register_Routine("Scale_Callbacks.Do_Show_Items", &Do_Show_Items);
    Register_Routine("Scale_Callbacks.Do_Dir_Findstring", &Do_Dir_Findstring);
}

}  // namespace Scale_Callbacks
