// The property tests of the directory listing and the marks they write after a file's name.
#include <string>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/directory/scale_dir_line.hpp"
#include "model/scale_file.hpp"
#include "model/scale_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Dir {

namespace {

using Scale_Bounded::Scale;

// The mark of a rational scale: its prime limit from two columns after the name (Length moves
// to its end), then "S" two columns further when every step is superparticular.
void Rational_Mark(const Scale& s, Listing_Line& line) {
    const std::string limit = Int_Utilities::Image(Harmonicity::Pitches_Prime_Limit(Scale_Bounded::To_Array(s)));
    line.Set_Length(line.Put(line.Length() + 2, limit));
    try {
        if (Scale_Intervals::Steps_Superparticular(s, 1)) line.Put(line.Length() + 3, "S");
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        // Steps whose exact arithmetic overflows are no superparticular steps.
    }
}

// A complete Euler-Fokker genus once one of its primes is taken as equivalent to 1/1: for each
// prime of the scale in ascending order, the scale with every power of that prime removed from
// its degrees (duplicates merged) is tried; the first that passes ends the search.
bool Is_Genus(const Scale& s) {
    try {
        const Indexed_Vector<int32_t> spans = Harmonicity::Prime_Exponent_Spans(Scale_Bounded::To_Array(s));
        // Room for an item of every prime.
        Text genus(std::string(static_cast<size_t>(spans.Last()) * 12, ' '));
        for (int32_t i = spans.First(); i <= spans.Last(); ++i) {
            if (spans(i) == 0) continue;
            Scale completed(s.Max());
            Scale_Bounded::Copy(s, completed);
            Scale_Utilities::Substitute_Ratio(completed, Pitches::From_Integer(Harmonicity::Nth_Prime(i)),
                                              Pitches::Unison, false);
            Scale_Utilities::Remove_Duplicates(completed, 1.0e-10);
            if (Harmonicity::Genus_Test(Scale_Bounded::To_Array(completed), genus) > 0) return true;
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    return false;
}

// A harmonic ("O") or subharmonic ("U") series segment over all its notes; a test that cannot be
// made ends the search with what was found before it.
bool Is_Harmonic(const Scale& s, Listing_Line& line) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n < 1) return false;
    bool passed = false;
    try {
        if (Scale_Intervals::Longest_Harmonic_Segment(s, false).Length == n) {
            passed = true;
            line.Put(line.Length() + 3, "O");
        }
        if (Scale_Intervals::Longest_Harmonic_Segment(s, true).Length == n) {
            passed = true;
            line.Put(line.Length() + 3, "U");
        }
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
    }
    return passed;
}

bool Test(Scale_Property property, const Scale& s, const File_Filter& filter, Listing_Line& line) {
    using enum Scale_Property;
    switch (property) {
        case ANY: return true;
        case C_STRUCTURE: return Scale_Intervals::Is_Constant_Structure(s);
        case CIRCULATING:
            return Scale_Intervals::Best_Intervals_Form_Circle(s, Pitches::From_Float(Scale_Parameters::Dir_Circ_Gen())).Closed;
        case GENUS:
            if (!Is_Genus(s)) return false;
            Rational_Mark(s, line);
            return true;
        case HARMONIC: return Is_Harmonic(s, line);
        case LIN_TEMP: {
            const Scale_Intervals::Myhill_Result myhill = Scale_Intervals::Has_Myhill_Property(s);
            if (myhill.Equal) line.Put(line.Length() + 3, "ET");
            return myhill.Myhill || myhill.Equal;
        }
        case MODE: {
            const Scale_Compare::Equal_Division division = Scale_Compare::Equal_Division_Of(s, Scale_Parameters::Max_ET_Mode());
            if (!division.Found || (filter.Count2 != 0 && division.N != filter.Count2)) return false;
            line.Set_Length(line.Put(line.Length() + 2, Int_Utilities::Image(division.N)));
            return true;
        }
        case NON_MONO: return !Scale_Utilities::Is_Ascending(s);
        case PROPER: return Scale_Intervals::Is_Proper(s);
        case RATIONAL:
            if (!Scale_Bounded::Is_Rational(s)) return false;
            Rational_Mark(s, line);
            return true;
        case TRIVALENT: return Scale_Intervals::Is_Trivalent(s);
        case WELL_TEMP: {
            if (Scale_Intervals::Is_Well_Temperament(s).Well) return true;
            if (!Scale_Intervals::Is_Temperament_Ordinaire(s)) return false;
            line.Put(line.Length() + 3, "ORD");
            return true;
        }
    }
    return false;
}

}  // namespace

bool Passes_Property(const std::string& name, int32_t count, const File_Filter& filter, Listing_Line& line) {
    if (filter.Property == Scale_Property::WELL_TEMP && count != 12) return false;
    // A note count beyond the program's capacity is no scale it could test (nor allocate).
    if (count > Scale_Desktop::Max_Scale_Size()) return false;
    Scale s(count);
    Text description(std::string(1, ' '));
    try {
        Scale_Bounded::Load_Exact(name, s, description);
    } catch (const Scale_Bounded::OVERFLOW&) {
        // The header promised fewer pitches than the file holds: not a scale to test.
        return false;
    }
    return Test(filter.Property, s, filter, line);
}

}  // namespace Scale_Dir
