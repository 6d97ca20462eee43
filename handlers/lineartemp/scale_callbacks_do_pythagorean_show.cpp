// The LINEARTEMP listings of the temperament catalogue "lintemp.par": by name pattern, by period,
// by equal divisions, by step counts, and the search for the entries nearest to a generator.
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/lintemps.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_lists.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

// The width of the entry lines of the nearest-generator search.
constexpr int32_t Nearest_Width = 110;
// Half the window of the nearest-generator search: 2 cents, in octaves.
constexpr double Window = 1.0 / 600.0;
// The pure-octave search takes entries with a period below 1.041667 octaves (1250 cents).
constexpr double Largest_Adjusted_Period = 1.041667;

// The number of entries, loading the catalogue; 0 after reporting a catalogue that is missing,
// empty or does not read.
int32_t Catalogue_Count() {
    int32_t count = 0;
    try {
        count = Lintemps::Count();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(Scale_Home::Resolve_File("lintemp.par")) + ": " +
                                                    File_Access::Shown(Lintemps::Last_Line()));
        return 0;
    } catch (const DEVICE_ERROR&) {
        // A file that opens but cannot be read (a folder of that name): its reason below.
        count = 0;
    }
    if (count == 0) Report_No_Entries(Scale_Home::Resolve_File("lintemp.par"), "lintemp.par was not found");
    return count;
}

bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// Writes the display line of every entry of Entries (in that order) that Keep accepts, in one
// output unit; stops after "Cancelled" on q at the pager or the stop key.
template <class Keep>
void List_Entries(const std::vector<int32_t>& entries, Keep keep) {
    Scale_Win_Interface::Begin_Output(true);
    const int32_t width = Scale_Win_Interface::Line_Width();
    for (const int32_t n : entries)
        if (keep(n) && !Put_Output_Line(Lintemps::Entry_Image(n, width, true))) return;
    Scale_Win_Interface::End_Output();
}

std::vector<int32_t> File_Order(int32_t count) {
    std::vector<int32_t> entries(static_cast<std::size_t>(count));
    std::iota(entries.begin(), entries.end(), 1);
    return entries;
}

bool Any(int32_t) { return true; }

// The sizes in octaves of an entry's generator and period.
struct Entry_Sizes {
    double Generator;
    double Period;
};

Entry_Sizes Sizes_Of(int32_t n) {
    const auto [generator, period] = Lintemps::Get_Generator(n);
    return {Pitches::Log2_Of(generator), Pitches::Log2_Of(period)};
}

// The best entry of a search by the smallest distance (the first of equal ones) and its value.
struct Nearest {
    int32_t Entry = 0;
    double Difference = 1.0e9;
    double Value = 0.0;
    void Offer(int32_t n, double difference, double value = 0.0) {
        if (std::fabs(difference) < std::fabs(Difference)) *this = {n, difference, value};
    }
};

// One result line: (pure-octave mode) the adjusted generator in a column of 14, the entry, and
// its difference unless it is an exact hit.
void Put_Entry(const Nearest& found, bool pure_octave) {
    std::string line;
    if (pure_octave) {
        line = Scale_Math::Cents_Image(found.Value, 6, false);
        if (line.size() < 14) line.resize(14, ' ');
    }
    line += Lintemps::Entry_Image(found.Entry, Nearest_Width, false);
    if (std::fabs(found.Difference) >= 1.0e-8) line += "   diff. " + Scale_Math::Cents_Image(found.Difference, 6, true);
    Put_Text_Line(line);
}

}  // namespace

void Do_Pythagorean_Show(std::string_view Pattern, bool Sorted) {
    const std::string pattern = String_Utilities::Strip_Quotes(Text_View(Pattern)).Str();
    const int32_t count = Catalogue_Count();
    if (count == 0) return;
    std::vector<int32_t> entries = File_Order(count);
    if (Sorted)
        for (int32_t i = 1; i <= count; ++i) entries[static_cast<std::size_t>(i - 1)] = Lintemps::Sorted_Entry(i);
    if (pattern.empty()) {
        List_Entries(entries, Any);
        return;
    }
    Catalogue_Patterns::Name_Pattern compiled;
    try {
        compiled = Lintemps::Name_Pattern_To_Regexp(pattern);
    } catch (const Lintemps::ILLEGAL_PATTERN&) {
        throw Make_Scale::ILLEGAL_PATTERN(Raise_Point("scale_callbacks", 6520));
    }
    List_Entries(entries, [&](int32_t n) { return Lintemps::Name_Matches(n, compiled); });
}

void Do_Lineartemp_Period_Show(std::string_view Period) {
    const Pitch period = Is_Blank(Period) ? Pitches::Unison : Scale_Desktop::Pitch_Parameter(Text_View(Period));
    const double w = Pitches::Log2_Of(period);
    const int32_t count = Catalogue_Count();
    if (count == 0) return;
    std::vector<int32_t> entries = File_Order(count);
    if (w <= 0.0) {
        Lintemps::Sort_By_Size(entries);
        List_Entries(entries, Any);
        return;
    }
    const int32_t k = Scale_Math::Rounded_Reciprocal(w);
    List_Entries(entries, [&](int32_t n) {
        const double q = Sizes_Of(n).Period;
        if (!(q > 0.0)) return false;  // a period at or below 1/1 has no periods per octave
        const int32_t periods = Scale_Math::Rounded_Reciprocal(q);
        return (periods == k && periods >= 2) || (periods == 1 && std::fabs(q - w) / q < 0.05);
    });
}

void Do_Pythagorean_Me_Show(std::string_view Size, std::string_view Second) {
    const int32_t s1 = Is_Blank(Size) ? 0 : Scale_Desktop::Natural_Parameter(Text_View(Size));
    const int32_t s2 = Is_Blank(Second) ? 0 : Scale_Desktop::Positive_Parameter(Text_View(Second));
    const int32_t count = Catalogue_Count();
    if (count == 0) return;
    std::vector<int32_t> entries = File_Order(count);
    if (s1 == 0) {
        Lintemps::Sort_By_Divisions(entries);
        List_Entries(entries, Any);
        return;
    }
    List_Entries(entries, [&](int32_t n) { return Lintemps::Has_Convergent_Divisions(s1, s2, n); });
}

void Do_Lineartemp_Steps_Show(std::string_view Small, std::string_view Large) {
    const int32_t a = Scale_Desktop::Positive_Parameter(Text_View(Small));
    const int32_t b = Scale_Desktop::Positive_Parameter(Text_View(Large));
    const int32_t count = Catalogue_Count();
    if (count == 0) return;
    List_Entries(File_Order(count), [&](int32_t n) { return Lintemps::Has_Step_Counts(a, b, n); });
}

void Do_Pythagorean_Nearest(std::string_view Generator, std::string_view Period, bool Pure_Octave) {
    const Pitch period =
        Pure_Octave || Is_Blank(Period) ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(Text_View(Period));
    const Pitch generator = Pitches::Reduce_Either_Side(Scale_Desktop::Pitch_Parameter(Text_View(Generator)), period);
    const double period_size = Pitches::Log2_Of(period);
    const double t = Pitches::Log2_Of(generator) / period_size;
    // The entries' generators are sizes in octaves: so is the target they are compared with (t
    // itself for an octave period).
    const double target = Pitches::Log2_Of(generator);
    const int32_t count = Catalogue_Count();
    if (count == 0) return;

    Nearest nearest, complement, adjusted, adjusted_complement;
    int32_t first = 0, last = 0;
    bool above = false;  // an entry above the window was met
    std::vector<int32_t> adjusted_window;
    for (int32_t j = 1; j <= count; ++j) {
        const Entry_Sizes e = Sizes_Of(j);
        const double d = e.Generator - target;
        nearest.Offer(j, d);
        if (first == 0 && d >= -Window) first = j;
        if (!above && d > Window) {
            above = true;
            last = j - 1;
        }
        complement.Offer(j, e.Period - e.Generator - target);
        if (e.Period > 0.0 && e.Period < Largest_Adjusted_Period) {
            const int32_t k = Scale_Math::Rounded_Reciprocal(e.Period);
            const double w = e.Generator / (k * e.Period);
            adjusted.Offer(j, w - target, w);
            adjusted_complement.Offer(j, 1.0 - w - target, w);
            if (w - target >= -Window && w - target < Window && adjusted_window.size() < 64) adjusted_window.push_back(j);
        }
    }
    // Entries in ascending order of generator: when none lies above the window, it runs to the
    // last entry.
    if (first != 0 && !above) last = count;

    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line(Scale_Math::Float_Image(t, 14));
    if (!Pure_Octave) {
        Put_Text_Line("Nearest generator and complement:");
        Put_Entry(nearest, false);
        Put_Entry(complement, false);
        if (first >= 1 && last >= first) {
            Put_Text_Line("Surrounding 4 cent size generator range:");
            for (int32_t j = first; j <= last; ++j)
                if (!Put_Output_Line(Lintemps::Entry_Image(j, Nearest_Width, false))) return;
        }
    } else {
        Put_Text_Line("Nearest pure octave adjusted generator and complement:");
        if (adjusted.Entry != 0) {
            Put_Entry(adjusted, true);
            Put_Entry(adjusted_complement, true);
        }
        if (!adjusted_window.empty()) {
            Put_Text_Line("Surrounding 4 cent size pure octave adjusted generator range:");
            for (const int32_t j : adjusted_window)
                if (!Put_Output_Line(Lintemps::Entry_Image(j, Nearest_Width, false))) return;
        }
    }
    Scale_Win_Interface::End_Output();
}

void Register_Lineartemp_List_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Sc_Calc_Ls", &Sc_Calc_Ls);
    Register_Routine("Scale_Callbacks.Do_Pythagorean_Show", &Do_Pythagorean_Show);
    Register_Routine("Scale_Callbacks.Do_Lineartemp_Period_Show", &Do_Lineartemp_Period_Show);
    Register_Routine("Scale_Callbacks.Do_Pythagorean_Me_Show", &Do_Pythagorean_Me_Show);
    Register_Routine("Scale_Callbacks.Do_Lineartemp_Steps_Show", &Do_Lineartemp_Steps_Show);
    Register_Routine("Scale_Callbacks.Do_Pythagorean_Nearest", &Do_Pythagorean_Nearest);
}

}  // namespace Scale_Callbacks
