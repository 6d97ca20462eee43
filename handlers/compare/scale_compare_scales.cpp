// Plain COMPARE over the scale memories, the mode catalogue and the scale files of a mask.
#include "handlers/compare/scale_compare_scales.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "analysis/scale_intervals_patterns.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_computations.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/compare/scale_compare_files.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/modes.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Compare {

using Scale_Bounded::Scale;
using Scale_Callbacks::Put_Output_Line;

namespace {

// The image of a number from 0 up brings its own leading blank, so the labels in this file end
// without one: "scale" and 3 give "scale 3", "  size:" and 12 give "  size: 12".
std::string Integer(int32_t n) { return Int_Utilities::Image(n); }

// Octaves is a difference in octaves, the unit in which the comparisons hold it: 0.001 octave is
// 1.2 cents.
std::string Cents(double octaves, int decimals) { return Scale_Math::Cents_Image(octaves, decimals, true); }

}  // namespace

// The order of the tests decides the line a scale gets, as several may hold at once. R is used up
// before S is looked at, so even an approximate subset wins over an exact superset. The note
// counts split the subset results: a stored scale of 12 notes that holds all 7 pitches of the
// current one is a Subset, one of 7 notes is a Permutation.
Relation Relation_Of(const Comparison& r, const Match_Result& s, int32_t count, int32_t current_count) {
    if (r.Equal) return r.Inversion ? Relation::Inverse_Equal : Relation::Equal;
    if (r.Within) return Relation::Approximate;
    if (r.Subset_Equal) return count == current_count ? Relation::Permutation : Relation::Subset;
    if (r.Subset_Within) return count == current_count ? Relation::Approximate_Permutation : Relation::Approximate_Subset;
    if (s.Equal) return Relation::Superset;
    if (s.Within) return Relation::Approximate_Superset;
    return Relation::None;
}

// Entry 0 stands for no mode found. The callers put a blank of their own before this text, so a
// name follows two blanks and the empty text leaves one at the end of the line.
std::string Mode_Text(const Scale& current, const Scale& larger) {
    const int32_t entry = Scale_Intervals::Find_Mode_Of_Scale(current, larger);
    return entry == 0 ? std::string() : " " + Modes::Mode_Name(entry);
}

bool Put_Result(const std::string& name, const Scale& current, const Scale& other, const Comparison& r,
                const Match_Result& s) {
    // The count is that of the stored scale, not of the current one; Relation_Of needs both to
    // tell a permutation from a subset.
    const int32_t n = other.Count();
    const std::string rot = Integer(r.Rotation);
    const std::string size = "  size:" + Integer(n);
    std::string line;
    switch (Relation_Of(r, s, n, current.Count())) {
        case Relation::None:
            break;
        case Relation::Inverse_Equal:
            line = "inverse equal in key" + rot + " to " + name;
            break;
        case Relation::Equal:
            line = "equal in key" + rot + " to " + name;
            break;
        case Relation::Approximate:
            line = "approximate equal in key" + rot + " to " + name + ", diff." + Cents(r.Distance, 4);
            break;
        case Relation::Permutation:
            line = "permutation of " + name + size;
            break;
        case Relation::Subset:
            line = "subset of " + name + size + " " + Mode_Text(current, other);
            break;
        case Relation::Approximate_Permutation:
            line = "approximate permutation of " + name + ", diff." + Cents(r.Distance, 4);
            break;
        case Relation::Approximate_Subset:
            line = "approximate subset of " + name + size + ", diff." + Cents(r.Distance, 4);
            break;
        case Relation::Superset:
            line = "superset of " + name + size;
            break;
        case Relation::Approximate_Superset:
            line = "approximate superset of " + name + size + ", diff." + Cents(s.Distance, 4);
            break;
    }
    // False from Put_Output_Line means that the cancellation has been reported already, so this
    // path must not report it again. An unrelated scale has an empty line and writes nothing.
    if (!line.empty() && !Put_Output_Line(line)) return false;
    try {
        // Runs for unrelated scales too, so that a long search without a single result line can
        // still be stopped. The exception ends here, and the callers see just the False that ends
        // their loops.
        Control_C::Check_Break_Sometimes();
    } catch (const Control_C::Control_C&) {
        Scale_Callbacks::Report_Cancelled();
        return false;
    }
    return true;
}

// Slots are numbered from 1. A False from Put_Result ends the loop at once and is passed on, so
// the caller can leave out the searches that would follow.
bool Compare_Memories(const Scale& current, int32_t count, bool super) {
    for (int32_t k = 1; k <= Scale_Desktop::Scale_Count(); ++k) {
        const Scale& memory = Scale_Desktop::Slot(k);
        if (memory.Count() == 0 || (count != 0 && memory.Count() != count)) continue;
        // The stored scale comes first and the current one second, in both calls; Relation_Of and
        // the texts "subset of" and "superset of" rest on that order.
        const Comparison r = Compare(memory, current);
        // Without Super the empty result leaves Relation_Of no superset to find, and the cost of
        // the test is saved.
        const Match_Result s = super ? Proper_Subset(memory, current) : Match_Result{};
        if (!Put_Result("scale" + Integer(k), current, memory, r, s)) return false;
    }
    return true;
}

bool Mode_Scale(int32_t m, Scale& mode) {
    const int32_t size = Modes::Mode_Size(m);
    // Checked before the step array is made: a mode without steps gives no scale, and one with
    // more steps than Mode can hold would not fit.
    if (size < 1 || size > mode.Max()) return false;
    Modes::Step_Array steps(1, size);
    Modes::Get_Steps(m, steps);
    // Summed in 64 bits, so that the sum itself cannot overflow before the range check. Steps may
    // be negative, so the total can be 0 or less even for a mode that has steps. The steps 2 2 1 2
    // 2 2 1 give 12, and the first step is then 2/12 of the octave.
    int64_t total = 0;
    for (int32_t j = 1; j <= size; ++j) total += steps(j);
    if (total < 1 || total > std::numeric_limits<int32_t>::max()) return false;
    // Built apart and copied at the end: a failure halfway through the construction then leaves
    // Mode as the caller had it.
    Scale built(mode.Max());
    try {
        Make_Scale::Mode_From_Steps(built, steps);
        // Steps below 0 may lead out of the octave: reduced into it and sorted, as a mode is heard.
        Scale_Utilities::Set_Period(built, Pitches::Octave);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return false;
    } catch (const Scale_Bounded::OVERFLOW&) {
        return false;
    }
    Scale_Bounded::Copy(built, mode);
    return true;
}

bool Compare_Modes(const Scale& current, int32_t count, bool super) {
    // One work scale serves all modes; Mode_Scale fills it anew for each mode that reaches the
    // comparison.
    Scale mode(Scale_Desktop::Max_Scale_Size());
    const int32_t modes = Modes::Count();
    for (int32_t m = 1; m <= modes; ++m) {
        // The step count is tested first, which spares building the scales of modes that the count
        // rules out.
        if (count != 0 && Modes::Mode_Size(m) != count) continue;
        // A mode that gives no usable scale is passed over without a line, and the search goes on.
        if (!Mode_Scale(m, mode)) continue;
        const Comparison r = Compare(mode, current);
        const Match_Result s = super ? Proper_Subset(mode, current) : Match_Result{};
        // std::to_string gives no leading blank, unlike Integer, so the name starts with the
        // number itself: "12 (Major)".
        const std::string name = std::to_string(Modes::Mode_Division(m)) + " (" + Modes::Mode_Name(m) + ")";
        if (!Put_Result(name, current, mode, r, s)) return false;
    }
    return true;
}

// ---- The scale files ------------------------------------------------------------------------------

namespace {

// The three measures of difference between the current scale and a file.
enum Measure { Average, Rms, Highest };
// Indexed by Measure, so the order must stay that of the enum and of the values from Measures_Of.
constexpr std::array<const char*, 3> Measure_Label = {
    "closest average absolute: ",
    "closest root mean square: ",
    "closest highest absolute: ",
};

// A start value in octaves far beyond real differences, so that the first file measured fills each
// entry.
constexpr double Not_Found = 1.0e9;

// Whether A is smaller than B by more than the rounding noise of sums of sizes: a rotation whose
// differences are the same as in key 0 must not count as closer.
bool Smaller(double a, double b) { return a < b - 1.0e-12; }

// Value is in octaves. Key is the number of one-degree rotations of the file's scale at which the
// value was reached, 0 for the scale as it stands in the file.
struct Closest {
    double Value = Not_Found;
    std::string Name;  // empty: never filled
    int32_t Key = 0;
};
using Closest_Set = std::array<Closest, 3>;

// The order must match Measure, since the results are indexed with it: mean, root mean square,
// largest.
std::array<double, 3> Measures_Of(const Scale_Callbacks::Deviations& d) {
    return {d.Mean, d.Root_Mean_Square, d.Largest};
}

// What one command learns about its files.
struct File_Context {
    // A reference, not a copy: the current scale must outlive the context and stay unchanged, or
    // Current_Octaves no longer fits it.
    const Scale& Current;
    // The sizes of degrees 1 .. n, at index 0 .. n - 1. They are computed once because each file,
    // and each rotation of a file of the same size, is measured against them.
    std::vector<double> Current_Octaves;
    bool Super = false;
    // Kept as a member so that it is not made anew per file. It has the capacity of the work scale
    // in Compare_Files, so any scale loaded there fits.
    Scale Rotated;  // the file's scale in the other keys
    int32_t Compared = 0, Equal_Count = 0;
    // The minimum starts at the highest integer and the maximum at 0, so the first subset sets
    // both. They have no meaning while the count is 0, and Put_Summary reads them after testing
    // it.
    int32_t Subset_Count = 0, Subset_Min = std::numeric_limits<int32_t>::max(), Subset_Max = 0;
    int32_t Superset_Count = 0, Superset_Min = std::numeric_limits<int32_t>::max(), Superset_Max = 0;
    Closest_Set Same_Key, Other_Key, Any_Size;

    File_Context(const Scale& current, bool super)
        : Current(current), Super(super), Rotated(Scale_Desktop::Max_Scale_Size()) {
        for (int32_t i = 1; i <= current.Count(); ++i) Current_Octaves.push_back(Scale_Bounded::Octaves_Of(current, i));
    }

    std::array<double, 3> Statistics(const Scale& w) const {
        // Only the degrees that both scales have are measured: a file of 12 notes against a
        // current scale of 7 is judged on 7 degrees, a file of 5 notes on 5. The minimum also
        // keeps first(k) within the span.
        const size_t k = static_cast<size_t>(std::min(Current.Count(), w.Count()));
        return Measures_Of(Scale_Callbacks::Compare_Deviations(std::span<const double>(Current_Octaves).first(k), w));
    }

    // The closest-scale tables take the file into account.
    void Gather(const std::string& name, const Scale& w) {
        // Key 0 is the file's scale unrotated; its values serve all three tables.
        const std::array<double, 3> key_0 = Statistics(w);
        for (size_t m = 0; m < 3; ++m) {
            // Each measure keeps its own winner, so the three lines of a table may name three
            // files. On a tie the file met first stays, as Smaller asks for a real gain.
            if (Smaller(key_0[m], Any_Size[m].Value)) Any_Size[m] = {key_0[m], name, 0};
        }
        // From here on the scales have equally many notes; a file of another size can enter the
        // any-size table alone.
        if (w.Count() != Current.Count()) return;
        for (size_t m = 0; m < 3; ++m) {
            if (Smaller(key_0[m], Same_Key[m].Value)) Same_Key[m] = {key_0[m], name, 0};
        }
        // The search starts from the key 0 values, so Other_Key is filled, with key 0, even when
        // no rotation comes closer. Put_Summary depends on this to print "idem".
        std::array<double, 3> best = key_0;
        std::array<int32_t, 3> best_key = {0, 0, 0};
        Scale_Bounded::Copy(w, Rotated);
        // Each pass turns the copy one degree further, so after pass r it stands in key r. With 7
        // notes r runs from 1 to 6; a seventh turn would bring back key 0.
        for (int32_t r = 1; r < Current.Count(); ++r) {
            Scale_Bounded::Rotate(Rotated, 1);
            const std::array<double, 3> values = Statistics(Rotated);
            for (size_t m = 0; m < 3; ++m) {
                if (Smaller(values[m], best[m])) {
                    best[m] = values[m];
                    best_key[m] = r;
                }
            }
        }
        for (size_t m = 0; m < 3; ++m) {
            if (Smaller(best[m], Other_Key[m].Value)) Other_Key[m] = {best[m], name, best_key[m]};
        }
    }

    // The result of one file: its line, the list and the statistics.
    bool File(const std::string& name, const Scale& w, Result_List& list) {
        const Comparison r = Compare(w, Current);
        ++Compared;
        const Match_Result s = Super ? Proper_Subset(w, Current) : Match_Result{};
        const int32_t n = w.Count();
        const std::string size = "  size:" + Integer(n);
        std::string line;
        switch (Relation_Of(r, s, n, Current.Count())) {
            case Relation::None:
                break;
            case Relation::Inverse_Equal:
                line = name + " : inverse equal in key" + Integer(r.Rotation);
                // Equal_Count takes in inverse equals and permutations as well as plain equals,
                // but not the approximate relations.
                ++Equal_Count;
                break;
            case Relation::Equal:
                line = name + " : equal in key" + Integer(r.Rotation);
                ++Equal_Count;
                break;
            case Relation::Approximate:
                line = name + " : approximate equal in key" + Integer(r.Rotation) + ", diff." + Cents(r.Distance, 5);
                break;
            case Relation::Permutation:
                line = "permutation of " + name;
                ++Equal_Count;
                break;
            case Relation::Subset:
                line = "subset of " + name + size + " " + Mode_Text(Current, w);
                ++Subset_Count;
                Subset_Min = std::min(Subset_Min, n);
                Subset_Max = std::max(Subset_Max, n);
                break;
            case Relation::Approximate_Permutation:
                line = "approximate permutation of " + name + ", diff." + Cents(r.Distance, 5);
                break;
            case Relation::Approximate_Subset:
                line = "approximate subset of " + name + size + ", diff." + Cents(r.Distance, 5);
                break;
            case Relation::Superset:
                line = "superset of " + name + size;
                ++Superset_Count;
                Superset_Min = std::min(Superset_Min, n);
                Superset_Max = std::max(Superset_Max, n);
                break;
            case Relation::Approximate_Superset:
                line = "approximate superset of " + name + size + ", diff." + Cents(s.Distance, 5);
                break;
        }
        // Only exact results are listed, never the approximate ones.
        if (r.Equal || r.Subset_Equal || s.Equal) list.Add(name);
        // The answer is held back until the file has been gathered: a file whose line was
        // cancelled still counts in the closest tables of the summary. An inverse equal scale is
        // gathered too, since its degrees differ from the current ones.
        const bool go_on = line.empty() || Put_Output_Line(line);
        // A scale equal to the current one in some key is no news as a closest scale.
        if (n >= 1 && !(r.Equal && !r.Inversion)) Gather(name, w);
        return go_on;
    }
};

// The key is shown for the other-key table alone; the other two tables hold values of key 0.
std::string Closest_Line(Measure m, const Closest& c, bool with_key) {
    std::string line = std::string(Measure_Label[m]) + c.Name + " diff." + Cents(c.Value, 5);
    if (with_key) line += " in key" + Integer(c.Key);
    return line;
}

// The summary after the walk. A cancellation while a line is written leaves out the rest up to
// the last line.
void Put_Summary(const File_Context& c, const Walk_Counts& walk, const std::string& mask) {
    // Testing one measure is enough, because the first file of the same size fills all three
    // entries.
    const bool same_size = !c.Same_Key[Average].Name.empty();
    if (same_size) Put_Output_Line(" ");
    // The lines are collected first so that a single loop writes them and one break can drop the
    // rest.
    std::vector<std::string> lines;
    if (walk.Read_Errors > 0) lines.push_back("Files with a read error:" + Integer(walk.Read_Errors));
    if (walk.Too_Large > 0) lines.push_back("Files with too large scales:" + Integer(walk.Too_Large));
    if (c.Subset_Count > 0) {
        std::string line = "Subset count found:" + Integer(c.Subset_Count);
        if (c.Subset_Min == c.Subset_Max)
            line += ", size:" + Integer(c.Subset_Min);
        else
            line += ", sizes:" + Integer(c.Subset_Min) + " .." + Integer(c.Subset_Max);
        lines.push_back(line);
    }
    if (c.Superset_Count > 0)
        lines.push_back("Superset count found:" + Integer(c.Superset_Count) + ", sizes:" + Integer(c.Superset_Min) +
                        " .." + Integer(c.Superset_Max));
    if (c.Equal_Count > 0) lines.push_back("Equal size matches found:" + Integer(c.Equal_Count));
    if (same_size) {
        lines.push_back("Scales with the same size and same key:");
        for (const Measure m : {Average, Rms, Highest}) lines.push_back(Closest_Line(m, c.Same_Key[m], false));
        if (!c.Other_Key[Average].Name.empty()) {
            std::vector<std::string> closer;
            for (const Measure m : {Average, Rms, Highest}) {
                // Just the measures that some rotation improves get a line, so this table may have
                // fewer than three. If key 0 is as good for all of them, "idem" replaces it.
                if (Smaller(c.Other_Key[m].Value, c.Same_Key[m].Value)) closer.push_back(Closest_Line(m, c.Other_Key[m], true));
            }
            if (closer.empty()) {
                lines.push_back("Scales with the same size and other key: idem");
            } else {
                lines.push_back("Scales with the same size and other key:");
                lines.insert(lines.end(), closer.begin(), closer.end());
            }
        }
    }
    if (!c.Any_Size[Average].Name.empty()) {
        // "idem" refers back to the same-size table, so it needs that table to be there and all
        // three winners to be the same files.
        bool idem = same_size;
        for (const Measure m : {Average, Rms, Highest}) idem = idem && c.Any_Size[m].Name == c.Same_Key[m].Name;
        if (idem) {
            lines.push_back("Scales with any size: idem");
        } else {
            lines.push_back("Scales with any size:");
            for (const Measure m : {Average, Rms, Highest}) lines.push_back(Closest_Line(m, c.Any_Size[m], false));
        }
    }
    for (const std::string& line : lines) {
        if (!Put_Output_Line(line)) break;
    }
    Put_Output_Line("Number of files compared:" + Integer(c.Compared) + " in: " + Searched_Directory(mask));
}

}  // namespace

void Compare_Files(const Scale& current, const std::string& mask, int32_t count, bool save_list, bool super) {
    File_Context context(current, super);
    Walk_Counts counts;
    {
        Result_List list("comp.lst", save_list);
        Scale work(Scale_Desktop::Max_Scale_Size());
        // Disk_Error_Ends is false: a file that breaks off gives a read-error line, is counted and
        // the walk goes on. The captured references are used just during this call.
        counts = Walk_Files({mask, count, false}, work, [&](const std::string& name, const Scale& file) {
            return context.File(name, file, list);
        });
        // The list is finished before the summary is written. When the walk throws, this line and
        // the summary are both passed over and the destructor closes the list.
        list.Finish();
    }
    Put_Summary(context, counts, mask);
}

}  // namespace Scale_Compare
