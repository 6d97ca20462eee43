/*
 * Holds the working state of the program: the current scale, the scale memories and the undo
 * scales in one row of slots, with the pitch memories, the keyboard mapping and the file names
 * beside them. Initialize builds this state from the settings and also sets the session's shared
 * variables; an access that comes earlier runs it first. Slot access goes through Record, which
 * checks the number. The memory commands and undo are copies between slots, so their loops depend
 * on the direction in which they run. A fatal-error save and the time report complete it.
 */
#include "desktop/scale_desktop.hpp"
#include "desktop/scale_desktop_private.hpp"

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

#include "analysis/calc_evaluate.hpp"
#include "analysis/scale_intervals.hpp"
#include "construct/scale_approximations.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/pitch_functions.hpp"
#include "foundation/checked.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "model/exchange.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Desktop {

namespace {

// Descriptions beyond this length lose their right end, whereas a file name beyond its capacity is
// a failure, since a shortened name would denote another file.
constexpr int Description_Capacity = 200;
constexpr int File_Name_Capacity = 512;
constexpr int Exclude_Capacity = 40;

// One slot: a scale and its description.
struct Slot_Record {
    Scale scale;
    Variable_Length::Var_String description{Description_Capacity};
    // All slots are made with the same maximum size, so a scale that fits one fits the others.
    explicit Slot_Record(int32_t max) : scale(max) {}
};

struct State {
    int32_t max_scale_size;
    int32_t scale_count;
    int32_t undo_slots;
    int32_t pitches_count;
    int32_t last_slot;
    // Slot 0 is the current scale, 1 .. scale_count are the memories, and the rest are undo slots,
    // newest first. With 20 memories and 5 undo slots, last_slot is 25 and undo takes 21 .. 25.
    std::vector<Slot_Record> slots;  // 0 .. last_slot
    Variable_Length::Var_String work_description{Description_Capacity};  // description -1
    std::vector<Pitch> pitch_memories;  // 0 .. pitches_count
    Note_Map::Key_Map current_map{Scale_Parameters::Max_Map_Size()};
    Variable_Length::Var_String last_file{File_Name_Capacity};
    Variable_Length::Var_String interval_file{File_Name_Capacity};
    Variable_Length::Var_String exclude_text{Exclude_Capacity};
    // The time of the last time report (or of start-up), on the monotonic clock, so that an
    // interval never goes negative when the system clock is set back.
    std::chrono::steady_clock::time_point reference_time;
};

// Null until Initialize has run to its end. A later Initialize replaces the object, which ends the
// life of references taken from the old one.
std::unique_ptr<State> state;

// Start-up for a first use before Initialize, kept out of the accessors' way: with it in line,
// every call of Slot or Record would save and restore registers it never needs.
[[gnu::noinline, gnu::cold]] void Initialize_On_First_Use() { Initialize(); }

State& The_State() {
    if (!state) [[unlikely]]
        Initialize_On_First_Use();
    return *state;
}

// The failure of a slot number out of range, out of line for the same reason.
[[noreturn, gnu::noinline, gnu::cold]] void No_Such_Slot() { throw CONSTRAINT_ERROR(); }

// Common entry to the slots: a number outside 0 .. last_slot raises CONSTRAINT_ERROR before the
// vector is indexed.
Slot_Record& Record(int32_t k) {
    State& s = The_State();
    if (k < 0 || k > s.last_slot) [[unlikely]]
        No_Such_Slot();
    return s.slots[static_cast<size_t>(k)];
}

// Accepts -1 besides the slot numbers, for the work description, which has no scale.
Variable_Length::Var_String& Description(int32_t k) {
    if (k == -1) return The_State().work_description;
    return Record(k).description;
}

void Copy_Record(const Slot_Record& source, Slot_Record& target) {
    // Copying a slot to itself is allowed and does nothing.
    if (&source == &target) return;
    Scale_Bounded::Copy(source.scale, target.scale);
    Variable_Length::Copy_Var(target.description, source.description, Variable_Length::Truncation::Right);
}

// Seconds since midnight of the local day of T, with the fraction of its second.
double Seconds_Of_Day(std::chrono::system_clock::time_point t, const std::tm& local) {
    const auto since_epoch = t.time_since_epoch();
    // Floor to the whole second keeps the fraction in 0 .. 1, for times before the epoch as well.
    const double fraction =
        std::chrono::duration<double>(since_epoch - std::chrono::floor<std::chrono::seconds>(since_epoch)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

Variable_Length::Var_String& Detail::Interval_File_Text() { return The_State().interval_file; }
Variable_Length::Var_String& Detail::Exclude_Text() { return The_State().exclude_text; }

// ---- Start-up and sizes -------------------------------------------------------------------------

void Initialize() {
    // The new state is built in s and put in place near the end, so a failure on the way keeps the
    // old slots, though shared variables may already be set. Until then the code must use s and
    // not the accessors: on a first use The_State would find no state and call Initialize again
    // without end.
    auto s = std::make_unique<State>();
    s->max_scale_size = Scale_Parameters::Max_Scale_Size();
    s->scale_count = Scale_Parameters::Scale_Count();
    s->undo_slots = Scale_Parameters::Undo_Slots();
    s->pitches_count = Scale_Parameters::Pitches_Count();
    // The checked sum raises an error instead of wrapping when the two settings are too large
    // together.
    s->last_slot = Checked::Add(s->scale_count, s->undo_slots);

    // Slot 0 comes on top of last_slot, hence the 1. The room is reserved so that adding slots
    // does not move those already made.
    s->slots.reserve(static_cast<size_t>(s->last_slot) + 1);
    for (int32_t k = 0; k <= s->last_slot; ++k) s->slots.emplace_back(s->max_scale_size);
    s->pitch_memories.assign(static_cast<size_t>(s->pitches_count) + 1, Pitches::Unison);

    Base_Frequency = Scale_Parameters::C_Freq();
    // The saved value starts equal to the current one, so Pop_Frequency before any Push_Frequency
    // changes nothing. The attribute, tolerance, maximum difference and offset are paired in the
    // same way.
    Saved_Frequency = Base_Frequency;
    Show_First = Scale_Parameters::Show_First();
    Show_Centered = Scale_Parameters::Show_Centered();
    Load_Show_Name = Scale_Parameters::Load_Show_Name();
    Synth_Model = Scale_Parameters::Default_Synth();
    Prime_Count = Scale_Parameters::Prime_Count();
    Prime_Limit_Index = Prime_Count;
    Pb_Resolution = Scale_Parameters::MIDI_Pb_Resolution();
    Pb_Resolution_Work = Pb_Resolution;
    Offset_Pitch = Pitches::Unison;
    Current_Attribute = Scale_Attribute::Attribute::CENTS;
    Saved_Attribute = Scale_Attribute::Attribute::CENTS;
    Saved_Notation = Pitch_Notations::Notation_Code::E12;
    Tolerance = 1.0 / 3.0;
    Saved_Tolerance = 1.0 / 3.0;
    Max_Diff = 0.0;
    Saved_Maxdiff = 0.0;
    Saved_Compdiff = 0.0;
    Calc_Output = Calc_Output_Kind::Long;
    Diff_Degree = 0;
    Int_Steps = -1;
    Step_Unit = 1.0 / 12.0;
    Iteration_Counter = 0;
    Suppress_Undo = false;

    // No tip is marked shown; the flags take the tips' count where tips are first shown, which
    // is where the tips file is read (and a damaged one reported).
    Tips_Shown.clear();

    Saved_Offset = Pitches::Unison;
    s->reference_time = std::chrono::steady_clock::now();
    Variable_Length::Copy(s->interval_file, Scale_Parameters::Int_File(), Variable_Length::Truncation::Error);
    for (Slot_Record& r : s->slots) Scale_Bounded::Normalize(r.scale);
    // Pitch memory 0 starts as 3/2; the others keep the 1/1 assigned above.
    s->pitch_memories[0] = Pitches::Value("3/2");
    // From here on the accessors see the new state.
    state = std::move(s);
    // The calculator reads its operands as command parameters are read: references included.
    Calc_Evaluate::Set_Operand_Readers([](Text_View t) { return Pitch_Or_Zero_Parameter(t, false); },
                                       [](Text_View t) { return Pitch_Or_Zero_Parameter(t, true); });
    // The approximations weigh their candidates by the attributes of the listings, factors 1.0.
    Scale_Approximations::Set_Attribute_Reader([](const Pitches::Pitch& p, Scale_Attribute::Attribute a) {
        // Attribute_Of needs a buffer to write its text in; the text is dropped and only the
        // number is passed on.
        Text buffer(std::string(256, ' '));
        return Pitch_Functions::Attribute_Of(p, a, 1.0, 1.0, 1.0, buffer).Value;
    }, true);
}

int32_t Max_Scale_Size() { return The_State().max_scale_size; }
int32_t Scale_Count() { return The_State().scale_count; }
int32_t Undo_Slots() { return The_State().undo_slots; }
int32_t Pitches_Count() { return The_State().pitches_count; }
int32_t Last_Slot() { return The_State().last_slot; }
int32_t First_Undo_Slot() { return The_State().scale_count + 1; }

// ---- Slots --------------------------------------------------------------------------------------

Scale& Slot(int32_t k) { return Record(k).scale; }
// For callers that probe a number: out of range gives null where Slot raises an error.
const Scale* Slot_Or_None(int32_t k) {
    State& s = The_State();
    return k >= 0 && k <= s.last_slot ? &s.slots[static_cast<size_t>(k)].scale : nullptr;
}
Scale& Current_Scale() { return Slot(0); }
int32_t Current_Length() { return Current_Scale().Count(); }
int32_t Length_Of(int32_t k) { return Slot(k).Count(); }

// Not a pure query: finding the scale empty also clears its description, so that no old text stays
// with an empty slot.
int32_t Length_Or_Forget(int32_t k) {
    const int32_t n = Length_Of(k);
    if (n == 0) Clear_Description(k);
    return n;
}

std::string Description_Of(int32_t k) { return Description(k).Str(); }

// The result is a reference, so it must not be kept across a change of this description or another
// Initialize; Description_Of gives a copy.
const std::string& Stored_Description(int32_t k) { return Description(k).Str(); }

void Set_Description(int32_t k, Text_View text) {
    Variable_Length::Copy(Description(k), text, Variable_Length::Truncation::Right);
}

void Clear_Description(int32_t k) { Variable_Length::Clear(Description(k)); }

void Copy_Slot(int32_t source, int32_t target) { Copy_Record(Record(source), Record(target)); }

// Both slots are looked up before anything moves, so a bad number leaves both as they were.
void Swap_Slots(int32_t a, int32_t b) {
    Slot_Record& ra = Record(a);
    Slot_Record& rb = Record(b);
    if (&ra == &rb) return;
    Exchange(ra.scale, rb.scale);
    Exchange(ra.description, rb.description);
}

// Finds the smallest interval class in which one of the two sizes occurs once. In the diatonic
// major scale the seconds split 5 and 2, the thirds 3 and 4, and the fourths 6 and 1, so the
// answer is 3. 0 means that there is no such class, 1 is also the answer for an equal scale.
int32_t Generator_Class(int32_t k) {
    const Scale& s = Slot(k);
    const Scale_Intervals::Myhill_Result myhill = Scale_Intervals::Has_Myhill_Property(s);
    if (myhill.Equal) return 1;
    if (!myhill.Myhill) return 0;
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(s.Count()));
    // Half the classes are enough: class n - c holds the complements of class c and so has the
    // same counts.
    for (int32_t c = 1; c <= s.Count() / 2; ++c) {
        Scale_Intervals::Make_Interval_Classes(s, c, table);
        if (table[0].Count == 1 || table[1].Count == 1) return c;
    }
    return 0;
}

Pitch Generator_Pitch(int32_t k) { return Scale_Intervals::Myhill_Generator(Slot(k)); }

// ---- Pitch memories -----------------------------------------------------------------------------

Pitch& Pitch_Memory(int32_t m) {
    State& s = The_State();
    if (m < 0 || m > s.pitches_count) throw CONSTRAINT_ERROR();
    return s.pitch_memories[static_cast<size_t>(m)];
}

// ---- Keyboard mapping -------------------------------------------------------------------------

Note_Map::Key_Map& Current_Map() { return The_State().current_map; }

// ---- Memory commands ----------------------------------------------------------------------------

void Push() {
    // Runs from the top so that each slot is read before it is overwritten. With three memories A
    // B C D becomes A A B C: the last memory is lost and the current scale stays.
    for (int32_t k = Scale_Count(); k >= 1; --k) Copy_Slot(k - 1, k);
}

void Pop() {
    // Runs upwards for the same reason: A B C D becomes B C D D, and the last memory keeps its
    // scale.
    for (int32_t i = 0; i < Scale_Count(); ++i) Copy_Slot(i + 1, i);
}

void Push_Pitch() {
    // Shifts from the top as Push does; memory 0 keeps its pitch and the last one is lost.
    for (int32_t i = Pitches_Count(); i >= 1; --i) Pitch_Memory(i) = Pitch_Memory(i - 1);
}

void Pop_Pitch() {
    for (int32_t i = 1; i <= Pitches_Count(); ++i) Pitch_Memory(i - 1) = Pitch_Memory(i);
}

void Push_Attribute() { Saved_Attribute = Current_Attribute; }

void Pop_Attribute() {
    // When both are EXPRESSION, assigning the keyword would change nothing, so the earlier
    // expression itself has to be brought back.
    if (Saved_Attribute == Scale_Attribute::Attribute::EXPRESSION &&
        Current_Attribute == Scale_Attribute::Attribute::EXPRESSION)
        Scale_Attribute::Restore_Previous();
    else
        Current_Attribute = Saved_Attribute;
}

// This pair and those below hold a single value, not a stack: a second Push replaces the first,
// and Pop leaves the saved value there to be used again.
void Push_Compdiff() { Saved_Compdiff = Scale_Compare::Comp_Diff; }
void Pop_Compdiff() { Scale_Compare::Comp_Diff = Saved_Compdiff; }
void Push_Frequency() { Saved_Frequency = Base_Frequency; }
void Pop_Frequency() { Base_Frequency = Saved_Frequency; }
void Push_Maxdiff() { Saved_Maxdiff = Max_Diff; }
void Pop_Maxdiff() { Max_Diff = Saved_Maxdiff; }
void Push_Notation() { Saved_Notation = Pitch_Notations::Current_Notation; }
void Pop_Notation() { Pitch_Notations::Current_Notation = Saved_Notation; }
void Push_Offset() { Saved_Offset = Offset_Pitch; }
void Pop_Offset() { Offset_Pitch = Saved_Offset; }
void Push_Tolerance() { Saved_Tolerance = Tolerance; }
void Pop_Tolerance() { Tolerance = Saved_Tolerance; }

// ---- Undo ---------------------------------------------------------------------------------------

void Save_For_Undo(bool force) {
    if (Suppress_Undo) return;
    // An empty current scale is not worth an undo slot unless the caller forces it.
    if (!force && Current_Length() == 0) return;
    const int32_t first = First_Undo_Slot();
    // The older scales move up one slot, from the top, and the oldest drops out. An empty newest
    // slot is simply filled, without a shift.
    if (Length_Of(first) != 0)
        for (int32_t k = Last_Slot() - 1; k >= first; --k) Copy_Slot(k, k + 1);
    Copy_Slot(0, first);
}

// Rotates instead of discarding: the newest undo scale becomes current, the others move down, and
// the former current scale goes to the highest slot in use. Current C with undo U1 U2 U3 becomes
// U1 with U2 U3 C, so four calls lead back to C.
void Undo() {
    const int32_t first = First_Undo_Slot();
    int32_t last = first;
    // Searches from the top for the highest filled slot, so the empty slots above it stay out of
    // the rotation. If none above first is filled, undo just swaps the current scale with slot
    // first.
    for (int32_t k = Last_Slot(); k > first; --k) {
        if (Length_Of(k) != 0) {
            last = k;
            break;
        }
    }
    if (Current_Length() == 0 && Length_Of(first) == 0) throw NO_UNDO(Raise_Point("scale_desktop", 257));
    // The current scale must be set aside first, because the next copy overwrites slot 0, and its
    // place in slot last is free only after the shift.
    Slot_Record kept(Max_Scale_Size());
    Copy_Record(Record(0), kept);
    Copy_Slot(first, 0);
    for (int32_t k = first; k < last; ++k) Copy_Slot(k + 1, k);
    Copy_Record(kept, Record(last));
}

// ---- File names ---------------------------------------------------------------------------------

void Set_Last_File_Name(Text_View name) {
    // The simple name (File_Name_Utilities::Simple_Name): what follows the last "/", found by one
    // search from the end (an iteration sets the name once per file).
    const std::string_view chars = name.Chars();
    // An empty view may have a null data pointer, so it is not passed to memrchr.
    const void* const slash = chars.empty() ? nullptr : ::memrchr(chars.data(), '/', chars.size());
    // "dir/a.scl" has its slash at 3 and gives "a.scl"; a name that ends in "/" gives an empty
    // one.
    const std::string_view simple =
        slash == nullptr ? chars : chars.substr(static_cast<size_t>(static_cast<const char*>(slash) - chars.data()) + 1);
    Variable_Length::Copy(The_State().last_file, Text_View(simple), Variable_Length::Truncation::Error);
}

std::string Last_File() { return The_State().last_file.Str(); }

std::string Default_File_Name(Text_View suffix) {
    const std::string last = Last_File();
    const size_t dot = last.rfind('.');
    // The suffix replaces what follows the last dot: "a.b.scl" with ".txt" gives "a.b.txt". A name
    // without a dot gets it appended, and an empty suffix keeps the name whole.
    if (dot != std::string::npos && !suffix.Is_Empty()) return last.substr(0, dot) + suffix.Str();
    if (last.empty() && suffix.Is_Empty()) return "orvel-temp";
    return last + suffix.Str();
}

std::string Short_File_Name() {
    const std::string last = Last_File();
    // Cuts at the first dot, unlike Default_File_Name: "a.b.scl" gives "a". Without a dot, find
    // gives npos and substr takes the whole name.
    return std::string(Text_Characters::First(std::string_view(last).substr(0, last.find('.')), 10));
}

// ---- Fatal error, time --------------------------------------------------------------------------

std::string Save_On_Fatal_Error() noexcept {
    // An exception leaving a noexcept function would end the program, so the whole work stands
    // inside a try. The result is the path written, or empty when nothing was saved.
    static constexpr const char* Fallback_Description = "Saved scale after fatal exception";
    try {
        if (Current_Length() == 0) return {};
        std::string description = Description_Of(0);
        if (description.empty()) description = Fallback_Description;
        // Where the program writes its own files, then the home directory, and at last the
        // working directory.
        auto own_files = [] { return Scale_Home::User_File_For_Writing("saved.orv"); };
        auto home = [] { return Scale_Home::Home_File("saved.orv"); };
        // The plus signs turn the lambdas into plain function pointers, since the elements of the
        // list need one common type.
        for (auto place : {+own_files, +home}) {
            // A failure in one place, in finding the path or in writing, only leads on to the
            // next.
            try {
                const std::string path = place();
                Scale_Bounded::Save(Current_Scale(), path, description);
                return path;
            } catch (...) {
            }
        }
        Scale_Bounded::Save(Current_Scale(), "saved.orv", Fallback_Description);
        return "saved.orv";
    } catch (...) {
    }
    return {};
}

std::string Two_Digit_Image(int32_t n) {
    const std::string digits = std::to_string(n);
    // Numbers from 10 up and negative ones keep their own digits, so an interval of 100 hours or
    // more shows three.
    return n >= 0 && n < 10 ? "0" + digits : digits;
}

std::string Time_Report(bool milliseconds, bool interval) {
    State& s = The_State();
    const auto now = std::chrono::system_clock::now();
    const std::time_t now_t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Writes into the local structure rather than into a static one shared with other callers.
    localtime_r(&now_t, &local);
    const auto steady_now = std::chrono::steady_clock::now();
    const double v = interval ? std::chrono::duration<double>(steady_now - s.reference_time).count()
                              : Seconds_Of_Day(now, local);
    // Both kinds of report restart the interval, so the next one counts from this call.
    s.reference_time = steady_now;

    const int64_t whole = static_cast<int64_t>(std::floor(std::max(v, 0.0)));
    // 3725.5 seconds make 1 hour, 2 minutes and 5 whole seconds; the form with milliseconds keeps
    // 5.5 as the rest.
    const int32_t h = static_cast<int32_t>(whole / 3600);
    const int32_t m = static_cast<int32_t>((whole - 3600 * int64_t{h}) / 60);
    const int32_t sec = static_cast<int32_t>(whole - 3600 * int64_t{h} - 60 * int64_t{m});
    if (milliseconds) {
        const double rest = v - (3600.0 * h + 60.0 * m);
        std::string f = Scale_Math::Float_Image(rest, 3);
        // The leading blanks of the image must go, since a zero or the colon stands directly
        // before the seconds.
        f.erase(0, f.find_first_not_of(' '));
        return Two_Digit_Image(h) + ":" + Two_Digit_Image(m) + ":" + (rest < 10.0 ? "0" : "") + f;
    }
    static constexpr const char* Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // tm_mon counts from 0 and so indexes Months directly; tm_year counts from 1900.
    return Two_Digit_Image(local.tm_mday) + "-" + Months[local.tm_mon] + "-" + std::to_string(local.tm_year + 1900) +
           " " + Two_Digit_Image(h) + ":" + Two_Digit_Image(m) + ":" + Two_Digit_Image(sec);
}

}  // namespace Scale_Desktop
