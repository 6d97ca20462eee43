/*
 * Runs one command line again and again, changing one thing before each run: the file loaded, a
 * degree, a key, a permutation, a subset, the attribute or notation in force, or just a counter.
 * Do_Iterate builds an Iteration, whose Run_Form picks the loop for the command code; each loop
 * prepares the state and calls Run_Command, where false means stop. The command learns what
 * changed only through shared state: the scale memories, pitch memory 1, Iteration_Counter and the
 * current attribute or notation. Guard objects put borrowed state back on every way out, and
 * Do_Iterate turns the exceptions of a form into one error line.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/scale_intervals_structure.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/random_numbers.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_file.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

using CC = Command_Codes::Command_Code;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

namespace Desktop = Scale_Desktop;
namespace Console = Scale_Win_Interface;

// The order in which ITERATE/ATTRIBUTE goes through the attributes: alphabetical by keyword,
// which is not the order of the enumeration.
constexpr Attribute Attribute_Order[] = {
    Attribute::BP,          Attribute::CENTS,       Attribute::CONVERGENTS, Attribute::COPFR,
    Attribute::DENOMINATOR, Attribute::DEPTH,       Attribute::DIFF_ET,     Attribute::DISSONANCE,
    Attribute::DOREMI,      Attribute::DUODECIMAL,  Attribute::ENTROPY,     Attribute::EPIDEN,
    Attribute::EPIMERICITY, Attribute::ET_STEP,     Attribute::EXPONENTS,   Attribute::EXPRESSION,
    Attribute::FACTOR,      Attribute::FM_CAR,      Attribute::FM_MOD,      Attribute::FRACTION,
    Attribute::FREQUENCY,   Attribute::FUSC,        Attribute::GRADUS,      Attribute::HARMON,
    Attribute::HEIGHT,      Attribute::HMEAN,       Attribute::INTERVAL,    Attribute::INV_HARMON,
    Attribute::LENGTH,      Attribute::LIMIT,       Attribute::LIM_ODD,     Attribute::LOG_FRACT,
    Attribute::MANN,        Attribute::MAX,         Attribute::MEAN,        Attribute::MIDI_NOTE,
    Attribute::MIN,         Attribute::MULTIPLE,    Attribute::NONE,        Attribute::NOTATION,
    Attribute::OCTAVE,      Attribute::ODD,         Attribute::OTHER_SCALE, Attribute::PERRY,
    Attribute::PITCH_BEND,  Attribute::PRIMES,      Attribute::PROOIJEN,    Attribute::RECIPROCAL,
    Attribute::RECTANGULAR, Attribute::REDUCED,     Attribute::RHSM,        Attribute::SEMITONE,
    Attribute::SEP_PRIMES,  Attribute::STEP_DIFF,   Attribute::STERN,       Attribute::SUBMULTIPLE,
    Attribute::SULLIVAN,    Attribute::TENNEY,      Attribute::TE_NORM,     Attribute::T3_NORM,
    Attribute::TRIANGLE,    Attribute::TR_LOG,      Attribute::TWELVE,      Attribute::VECTOR,
    Attribute::VOGEL,       Attribute::WEIL,        Attribute::WILSON,
};
// Ties the table's length to Attribute_Count, so that the build stops when the two differ. Only
// the number is compared: each attribute must still be listed once, by hand.
static_assert(std::size(Attribute_Order) == Scale_Attribute::Attribute_Count);

// Puts a value back when the form ends, whatever the way.
template <class T>
class Restore_On_Exit {
public:
    // The value is copied here, so the guard must be made before the loop's first change, and the
    // place must outlive it.
    explicit Restore_On_Exit(T& place) : place_(place), saved_(place) {}
    ~Restore_On_Exit() { place_ = saved_; }
    // No copies: each copy would write the old value back at its own end, perhaps in the middle of
    // a loop.
    Restore_On_Exit(const Restore_On_Exit&) = delete;
    Restore_On_Exit& operator=(const Restore_On_Exit&) = delete;

private:
    T& place_;
    T saved_;
};

// Puts a scale memory back when the form ends, whatever the way.
class Restore_Slot_On_Exit {
public:
    // Saved_ is given the slot's own capacity before the copy, so that it can hold whatever the
    // slot holds.
    explicit Restore_Slot_On_Exit(int32_t slot) : slot_(slot), saved_(Desktop::Slot(slot).Max()) {
        Scale_Bounded::Copy(Desktop::Slot(slot), saved_);
    }
    ~Restore_Slot_On_Exit() { Scale_Bounded::Copy(saved_, Desktop::Slot(slot_)); }
    Restore_Slot_On_Exit(const Restore_Slot_On_Exit&) = delete;
    Restore_Slot_On_Exit& operator=(const Restore_Slot_On_Exit&) = delete;

private:
    int32_t slot_;
    Scale saved_;
};

// A count or degree of the form's parameters that must not be negative.
int32_t Not_Negative(int32_t n) {
    // Zero passes. The exception travels up to Do_Iterate, which words it as "Illegal parameter"
    // for the forms that call this.
    if (n < 0) throw Desktop::PARAMETER_ERROR();
    return n;
}

// One call of Do_Iterate: the command, the code and the result of the last run.
class Iteration {
public:
    Iteration(std::string command, CC code) : command_(std::move(command)), code_(code) {}

    void Run_Form(std::string_view p2, std::string_view p3);

private:
    // One run of the command: false when the iteration is to end.
    bool Run_Command();
    bool Run_On_File(const std::string& name, int32_t memory);
    // With include_last each subset ends with the last pitch of Work, so K counts that pitch too;
    // without it all K degrees are chosen freely.
    void Run_On_Subsets(int32_t k, const Scale& work, bool include_last);

    void Over_Files(std::string_view p2, std::string_view p3);
    void Over_Attributes();
    void Over_Degrees(std::string_view p2, std::string_view p3);
    void Over_Keys(std::string_view p2);
    void Over_Memories(std::string_view p2);
    void Over_Notations(std::string_view p2);
    void Over_Permutations(std::string_view p2, std::string_view p3);
    void Random_Count(std::string_view p2, std::string_view p3);
    void Repeat(std::string_view p2, std::string_view p3);
    void Over_Subsets(std::string_view p2);
    void While_Changing(std::string_view p2, std::string_view p3);

    std::string command_;
    Scale_User_Command::Kept_Parse parsed_;  // the parse of Command_, the same for every run
    Text description_;                       // the description of the file being read
    CC code_;
    // The result of the latest run, kept for the loops that are nested (subsets within sizes, keys
    // within passes), where a return leaves only the inner one.
    bool go_on_ = true;
    // Set by Over_Subsets for ITERATE_CS_MODE alone: true when the whole source passed
    // Is_Sum_Free, and then no subset is tested by itself.
    bool all_different_ = false;
};

bool Iteration::Run_Command() {
    try {
        // Looked at before each run, so that a break ends the iteration between two short commands
        // as well.
        Control_C::Check_Break();
        const CC code = Scale_User_Command::Parse_Line_Kept(command_, parsed_);
        // An empty command never reaches Process, so the flags are set by hand here. The output
        // unit is closed and flushed first, to have the error line follow what was already
        // written.
        if (code == CC::EMPTY_COMMAND) {
            Console::End_Output();
            Console::Flush_Output();
            Console::Put_Error("Wrong command syntax", "");
            Command_Warned = true;
            Command_Failed = true;
            return false;
        }
        Process(code);
        // A failed command ends the iteration only under Stop_On_Error, a cancelled one in either
        // case. With Stop_On_Error off, a command that fails on the third file is still run on the
        // fourth.
        return !((Command_Failed && Stop_On_Error) || Command_Cancelled);
    } catch (const Control_C::Control_C&) {
        // Handled here so that the calling loop ends by its normal return; a break outside a run,
        // such as while a file is loaded, reaches Do_Iterate instead.
        Report_Cancelled();
        return false;
    }
}

bool Iteration::Run_On_File(const std::string& name, int32_t memory) {
    try {
        // The file's description is read into the front of a buffer that holds 200 characters,
        // and only the part read (up to Last) is taken: the buffer is made once, and what an
        // earlier file left behind the front is never looked at.
        if (description_.chars.size() != Text_Characters::Room(Scale_Bounded::Description_Characters))
            description_ = Scale_Bounded::Description_Buffer();
        description_.first = 1;
        const int last = Scale_Bounded::Load(name, Desktop::Slot(memory), description_);
        Desktop::Set_Description(memory, description_.View().Up_To(last));
        // True only for memory 0, the current scale; for another memory the flag is cleared, so
        // that nothing left by the previous run counts as a change.
        Globals::Scale_Changed = memory == 0;
        Desktop::Set_Last_File_Name(name);
        // ITERATE_NOOUTPUT drops only this heading of name and description; what the command
        // itself writes is not touched here.
        if (code_ != CC::ITERATE_NOOUTPUT) {
            Console::Begin_Output(true);
            Console::Put_Line(name);
            Console::Put_Line(Desktop::Stored_Description(memory));
            Console::End_Output();
        }
        // The result is kept while the deferred lines are flushed, so that they appear after this
        // file's run even when it was the last one.
        const bool result = Run_Command();
        if (!Stop_On_Error) Console::Flush_Deferred_Lines();
        return result;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
    } catch (const Persist_Exceptions::DISK_ERROR&) {
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
    } catch (const Scale_Bounded::OVERFLOW&) {
        // Only a scale too large for the memory gets a line; the three file failures above pass
        // silently.
        Console::Begin_Output(true);
        Console::Put(name + ": scale too large");
        Console::End_Output();
    }
    // Reached when the file could not be used: true lets the listing go on with the next name.
    return true;
}

void Iteration::Run_On_Subsets(int32_t k, const Scale& work, bool include_last) {
    const int32_t n = work.Count();
    // Must come before the arithmetic below: with K = 0 and include_last, Chosen would be -1 and
    // the vector's size enormous.
    if (k == 0) return;
    // Happens only for a count the user typed, since the loop over all sizes stops at the scale's
    // own count. Do_Iterate reports it as "Not enough pitches in the scale".
    if (n < k) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 1));
    // The chosen degrees: K - 1 of 1 .. N - 1 and then the period, or K of 1 .. N.
    const int32_t chosen = include_last ? k - 1 : k;
    const int32_t highest = include_last ? n - 1 : n;
    std::vector<int32_t> degree(static_cast<size_t>(chosen));
    // The first subset is the lowest one, degrees 1, 2, .. Chosen; the stepping below relies on
    // the degrees staying in rising order.
    for (int32_t i = 0; i < chosen; ++i) degree[static_cast<size_t>(i)] = i + 1;
    Scale_Bounded::Pitch_Array pitches(1, k);
    // Made with the capacity of the current scale, because that is where each accepted subset is
    // copied.
    Scale subset(Desktop::Current_Scale().Max());
    for (;;) {
        for (int32_t i = 0; i < chosen; ++i) pitches(i + 1) = Scale_Bounded::Pitch_Of(work, degree[static_cast<size_t>(i)]);
        if (include_last) pitches(k) = Scale_Bounded::Pitch_Of(work, n);
        Scale_Bounded::Set_From_Array(pitches, subset);
        const bool taken = code_ == CC::ITERATE_PROPER_MODE ? Scale_Intervals::Is_Proper(subset)
                           : code_ == CC::ITERATE_CS_MODE   ? all_different_ || Scale_Intervals::Is_Constant_Structure(subset)
                                                            : true;
        if (taken) {
            // Counts accepted subsets only, and runs on across the sizes because Over_Subsets
            // clears it just once.
            ++Desktop::Iteration_Counter;
            // The command may change the current scale freely: the next subset is built from Work,
            // not from here.
            Scale_Bounded::Copy(subset, Desktop::Current_Scale());
            Globals::Scale_Changed = true;
            go_on_ = Run_Command();
            if (!go_on_) return;
        }
        // The next subset in lexicographic order: raise the rightmost degree that can still
        // rise, and let those right of it follow on.
        int32_t i = chosen - 1;
        while (i >= 0 && degree[static_cast<size_t>(i)] == highest - chosen + i + 1) --i;
        if (i < 0) return;
        ++degree[static_cast<size_t>(i)];
        for (int32_t j = i + 1; j < chosen; ++j) degree[static_cast<size_t>(j)] = degree[static_cast<size_t>(j - 1)] + 1;
    }
}

void Iteration::Over_Files(std::string_view p2, std::string_view p3) {
    const int32_t memory = Desktop::Checked_Scale_Number(p3);
    const std::string pattern = Scale_Dir::File_Pattern(String_Utilities::Strip_Quotes(Text_View(p2)), "orv");
    Scale_Dir::For_Each_File(pattern, [&](const std::string& name) { return Run_On_File(name, memory); });
}

void Iteration::Over_Attributes() {
    // The command reads the attribute from this global, so the user's own choice has to come back
    // even after a stop halfway.
    Restore_On_Exit<Attribute> restore(Desktop::Current_Attribute);
    for (Attribute a : Attribute_Order) {
        Desktop::Current_Attribute = a;
        Console::Begin_Output(true);
        Console::Put_Line(Scale_Attribute::Attrib_Util::Image(a, 0));
        Console::End_Output();
        if (!Run_Command()) return;
    }
}

void Iteration::Over_Degrees(std::string_view p2, std::string_view p3) {
    // A separate copy with room for the largest scale: the degrees visited stay the same even if
    // the command alters the memory they came from.
    Scale work(Desktop::Max_Scale_Size());
    Load_Scale_Argument(p2, work, false);
    // A count of 0 or less runs nothing.
    const int32_t count = p3.empty() ? work.Count() : Desktop::Degree_Number(p3);
    for (int32_t k = 1; k <= count; ++k) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(work, k);
        if (code_ == CC::ITERATE_FLOATS_ONLY && p.Is_Rational()) continue;
        if (code_ == CC::ITERATE_RATIONAL && !p.Is_Rational()) continue;
        // The degree number, not the number of runs: if only degrees 2 and 5 are rational,
        // ITERATE_RATIONAL shows the counter 2 and then 5.
        Desktop::Iteration_Counter = k;
        // Pitch memory 1 is where the command finds the degree's pitch; its earlier content is not
        // put back.
        Desktop::Pitch_Memory(1) = p;
        if (!Run_Command()) return;
    }
}

void Iteration::Over_Keys(std::string_view p2) {
    const int32_t memory = Desktop::Checked_Scale_Number(p2);
    const int32_t length = Desktop::Length_Of(memory);
    // The loop rotates the memory itself, so the original is restored here after a complete pass,
    // a stop or an exception.
    Restore_Slot_On_Exit restore(memory);
    auto pass = [&] {
        for (int32_t k = 1; k <= length; ++k) {
            Desktop::Iteration_Counter = k;
            Globals::Scale_Changed = memory == 0;
            go_on_ = Run_Command();
            if (!go_on_) return;
            // Rotated after the run, so that run 1 sees the scale as stored and run 3 sees it
            // rotated twice. A change the command makes to this memory is carried into the next
            // key.
            Scale_Bounded::Rotate(Desktop::Slot(memory), 1);
        }
    };
    pass();
    if (code_ != CC::ITERATE_INV_KEY) return;
    Scale_Utilities::Invert(Desktop::Slot(memory));
    // The second pass goes through the keys of the inversion, with the counter starting at 1
    // again; it is left out when the first pass was stopped.
    if (go_on_) pass();
}

void Iteration::Over_Memories(std::string_view p2) {
    // Starts at 1 by default because memory 0 is the place each scale is copied to.
    const int32_t first = p2.empty() ? 1 : Desktop::Checked_Scale_Number(p2);
    for (int32_t k = first; k <= Desktop::Scale_Count(); ++k) {
        // Set before the test for an empty memory, so empty ones count too: starting at 3 with
        // memory 4 empty, memory 5 has the counter 3.
        Desktop::Iteration_Counter = k - first + 1;
        if (Desktop::Length_Of(k) == 0) continue;
        Desktop::Copy_Slot(k, 0);
        Globals::Scale_Changed = true;
        if (!Run_Command()) return;
    }
}

void Iteration::Over_Notations(std::string_view p2) {
    using Pitch_Notations::Notation_Code;
    Restore_On_Exit<Notation_Code> restore(Pitch_Notations::Current_Notation);
    int n = p2.empty() ? 0 : Pitch_Notations::Number(Pitch_Notations::Value_Of_Code(p2));
    for (;; ++n) {
        const Notation_Code code = Pitch_Notations::Code_At(n);
        Pitch_Notations::Current_Notation = code;
        // A notation that is not available is passed over without a run. The test for the last
        // code comes afterwards, so that the last notation gets its turn.
        if (Pitch_Notations::Is_Available(code) && !Run_Command()) return;
        if (code == Pitch_Notations::Last_Code) return;
    }
}

void Iteration::Over_Permutations(std::string_view p2, std::string_view p3) {
    const int32_t memory = Desktop::Checked_Scale_Number(p3);
    Restore_Slot_On_Exit restore(memory);
    // K starts at 1 and so never equals 0: without P2 the loop ends only when the permutations run
    // out or a run stops it.
    int32_t limit = 0;
    int32_t step = 1;
    if (!p2.empty()) {
        limit = Desktop::Degree_Number(p2);
        // The sign gives the direction and the size the number of runs: -4 becomes limit 4 with
        // step -1.
        if (limit < 0) {
            limit = Checked::Neg(limit);
            step = -1;
        }
    }
    for (int32_t k = 1;; k = Checked::Add(k, 1)) {
        Desktop::Iteration_Counter = k;
        Globals::Scale_Changed = memory == 0;
        // The limit is tested before permuting, so the first run has the scale as stored and no
        // permutation is made that would not be run.
        if (!Run_Command() || k == limit) return;
        try {
            Scale_Manipulations::Permute_Scale(Desktop::Slot(memory), step);
        } catch (const Scale_Manipulations::NO_MORE_PERMUTATIONS&) {
            return;
        }
    }
}

void Iteration::Random_Count(std::string_view p2, std::string_view p3) {
    const int32_t high = Not_Negative(Desktop::Degree_Number(p2));
    const int32_t low = p3.empty() ? 1 : Not_Negative(Desktop::Degree_Number(p3));
    // The lower bound is never above the upper one: P2 = 0 with the default low of 1 asks for 0 to
    // 0, and high 3 with low 5 asks for 3 to 3.
    const int32_t runs = Random_Numbers::Random_Integer(std::min(low, high), high);
    for (int32_t k = 1; k <= runs; ++k) {
        Desktop::Iteration_Counter = k;
        Desktop::Pitch_Memory(1) = Pitches::From_Integer(k);
        if (!Run_Command()) return;
    }
}

void Iteration::Repeat(std::string_view p2, std::string_view p3) {
    const int32_t runs = Desktop::Degree_Number(p2);
    if (runs <= 0) return;
    const int32_t start = p3.empty() ? 1 : Desktop::Degree_Number(p3);
    // Start 5 with 3 runs gives last 7 and the counters 5, 6, 7. Runs is at least 1 here, so the
    // subtraction cannot wrap, and the sum goes through Checked.
    const int32_t last = Checked::Add(start, runs - 1);
    // The end is tested for equality after the run, so C is never raised past Last, even when Last
    // is the largest integer.
    for (int32_t c = start;; ++c) {
        Desktop::Iteration_Counter = c;
        // A counter of 0 or below leaves pitch memory 1 alone: from -1 with 4 runs, only the last
        // two store a pitch, 1 and 2.
        if (c > 0) Desktop::Pitch_Memory(1) = Pitches::From_Integer(c);
        if (!Run_Command() || c == last) return;
    }
}

void Iteration::Over_Subsets(std::string_view p2) {
    const int32_t source = Desktop::Checked_Scale_Number(p2);
    int32_t k = 0;
    if (code_ == CC::ITERATE_MODE || code_ == CC::ITERATE_COMBINATION) {
        // Asked before anything is saved or cleared, so a cancelled prompt or a bad count leaves
        // the scales as they were.
        const std::string answer = Console::Get_Line("Enter combination count: ", false, 60);
        k = Not_Negative(Desktop::Degree_Number(answer));
    }
    if (source == 0) Desktop::Save_For_Undo(false);
    Desktop::Clear_Description(0);
    Scale work(Desktop::Slot(source).Max());
    // The source may be memory 0 itself, which every accepted subset overwrites; the subsets are
    // therefore drawn from this copy.
    Scale_Bounded::Copy(Desktop::Slot(source), work);
    Desktop::Iteration_Counter = 0;
    switch (code_) {
        case CC::ITERATE_MODE: Run_On_Subsets(k, work, true); return;
        case CC::ITERATE_COMBINATION: Run_On_Subsets(k, work, false); return;
        case CC::ITERATE_CS_MODE: all_different_ = Scale_Intervals::Is_Sum_Free(Scale_Bounded::To_Array(work)); break;
        default: break;
    }
    // Each size from the period alone up to the whole scale. Choosing freely among the N - 1 other
    // degrees gives 2^(N-1) subsets, 64 for a scale of 7 pitches, before the proper or CS test
    // drops some.
    for (int32_t size = 1; size <= work.Count() && go_on_; ++size) Run_On_Subsets(size, work, true);
}

// The largest difference between equal degrees of two scales; a scale that was empty, or became
// empty, compares as unchanged only with an empty one.
double Deviation(const Scale& now, const Scale& before) {
    // The 1.0 stands for any difference, since the caller only compares with 0.0; the early return
    // also keeps empty scales away from Max_Deviation.
    if (now.Count() == 0 || before.Count() == 0) return now.Count() == before.Count() ? 0.0 : 1.0;
    return Scale_Utilities::Max_Deviation(now, before);
}

void Iteration::While_Changing(std::string_view p2, std::string_view p3) {
    const int32_t memory = Desktop::Checked_Scale_Number(p3);
    // Without P2 the loop is cut off after 1000 runs, as a command may never settle.
    const int32_t count = p2.empty() ? 1000 : Not_Negative(Desktop::Degree_Number(p2));
    // Saved once, then suppressed, so that a single undo goes back to before the whole loop and
    // not to the run before. Suppress_Undo must be set after the save.
    Desktop::Save_For_Undo(false);
    Desktop::Suppress_Undo = true;
    bool converged = false;
    Scale before(Desktop::Slot(memory).Max());
    for (int32_t k = 1; k <= count; ++k) {
        Globals::Scale_Changed = memory == 0;
        Scale_Bounded::Copy(Desktop::Slot(memory), before);
        Desktop::Iteration_Counter = k;
        go_on_ = Run_Command();
        // Converged means exactly equal pitches in the watched memory, with no tolerance; what the
        // command changes elsewhere is not seen.
        converged = Deviation(Desktop::Slot(memory), before) == 0.0;
        if (converged || !go_on_) break;
    }
    // An exception skips this line; Iteration_End then clears the switch.
    Desktop::Suppress_Undo = false;
    if (Command_Warned) return;
    // Forced when the count was used up or a run stopped the loop before the scale settled. A
    // count of 0 makes no run, so the counter is still 0 and the line has no "forced end".
    const bool forced = !converged && Desktop::Iteration_Counter != 0;
    Console::Begin_Output(true);
    Console::Put_Line(Int_Utilities::Image(Desktop::Iteration_Counter) +
                      (forced ? " iterations done, forced end" : " iterations done"));
    Console::End_Output();
}

void Iteration::Run_Form(std::string_view p2, std::string_view p3) {
    switch (code_) {
        case CC::ITERATE:
        case CC::ITERATE_NOOUTPUT: Over_Files(p2, p3); break;
        case CC::ITERATE_ATTRIBUTE: Over_Attributes(); break;
        case CC::ITERATE_SCALE:
        case CC::ITERATE_FLOATS_ONLY:
        case CC::ITERATE_RATIONAL: Over_Degrees(p2, p3); break;
        case CC::ITERATE_KEY:
        case CC::ITERATE_INV_KEY: Over_Keys(p2); break;
        case CC::ITERATE_MEMORY: Over_Memories(p2); break;
        case CC::ITERATE_NOTATION: Over_Notations(p2); break;
        case CC::ITERATE_PERMUTE: Over_Permutations(p2, p3); break;
        case CC::ITERATE_RANDOM: Random_Count(p2, p3); break;
        case CC::ITERATE_REPEAT: Repeat(p2, p3); break;
        case CC::ITERATE_ALL_MODE:
        case CC::ITERATE_PROPER_MODE:
        case CC::ITERATE_CS_MODE:
        case CC::ITERATE_MODE:
        case CC::ITERATE_COMBINATION: Over_Subsets(p2); break;
        case CC::ITERATE_WHILE: While_Changing(p2, p3); break;
        // Any code that is not an ITERATE form ends here and is shown as "Illegal parameter".
        default: throw CONSTRAINT_ERROR(Raise_Point("scale_callbacks", 2));
    }
}

// What every way out of Do_Iterate leaves behind: the counter 0, the pager's line count restarted
// by every output unit again, undo working again.
class Iteration_End {
public:
    // The line count starts afresh once and is then carried on across output units, so that the
    // pager counts the lines of all runs together.
    Iteration_End() {
        Console::Reset_Line_Count();
        Console::Set_Restart_Line_Count(false);
    }
    ~Iteration_End() {
        Desktop::Iteration_Counter = 0;
        Console::Set_Restart_Line_Count(true);
        Desktop::Suppress_Undo = false;
    }
    Iteration_End(const Iteration_End&) = delete;
    Iteration_End& operator=(const Iteration_End&) = delete;
};

bool Is_Degree_Form(CC code) {
    return code == CC::ITERATE_SCALE || code == CC::ITERATE_FLOATS_ONLY || code == CC::ITERATE_RATIONAL;
}

}  // namespace

void Do_Iterate(std::string_view P1, std::string_view P2, std::string_view P3, Command_Codes::Command_Code Code) {
    Iteration iteration(std::string(String_Utilities::Strip_Quotes(Text_View(P1)).Chars()), Code);
    // Declared outside the try, so its clean-up comes after the handlers below have written their
    // line.
    Iteration_End end;
    try {
        iteration.Run_Form(P2, P3);
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
    } catch (const Console::Cancelled&) {
        // Comes from the prompt for the combination count when the user breaks it off.
        Report_Cancelled();
    } catch (const Scale_Dir::FILE_ERROR&) {
        Report_Error("Error reading or writing file");
    } catch (const Scale_Dir::LIST_ERROR&) {
        Report_Error("List file not found: ", Scale_Dir::List_File_Name(String_Utilities::Strip_Quotes(Text_View(P2))));
    } catch (const Desktop::PARAMETER_ERROR&) {
        // The degree forms take a position in the scale, hence the other wording.
        Report_Error(Is_Degree_Form(Code) ? "Illegal position" : "Illegal parameter");
    } catch (const CONSTRAINT_ERROR&) {
        Report_Error("Illegal parameter");
    } catch (const Pitch_Notations::No_Notation& e) {
        Report_Error("Notation system does not exist", Failure_Reason::Detail_Of(e));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Not enough pitches in the scale");
    }
}

void Iterate_With_Counter(std::string_view Text, std::string_view Files) {
    // The highest ordinary scale memory serves as work space: each file is loaded there, over what
    // it held, and its number is appended to the command. With 20 memories a command text "SHOW"
    // runs as "SHOW 20", the blank coming from Image.
    const std::string memory = Int_Utilities::Image(Scale_Desktop::Scale_Count());
    Do_Iterate(std::string(Text) + memory, Files, memory, Command_Codes::Command_Code::ITERATE);
}

}  // namespace Scale_Callbacks
