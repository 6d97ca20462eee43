/*
 * Computes the texts, sort values and colours of the scale editor's grid from a working copy of
 * the current scale. Init_Model loads the settings and the copy, Read_Columns and Set_Up_Columns
 * settle the attribute columns, and Prepare_Attribute_Columns finds the common multiples that
 * cells need; Fill_Row then builds a row by calling Attribute_Cell for its columns. Column 0
 * follows the desktop's current attribute, the others the attribute list. Edits stay in the
 * working copy until Apply_Edits writes them to the desktop. While a Fill_Pass lives, names
 * already worked out are shared between rows.
 */
#include "gui/edit_grid.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/common/scale_functions.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_home.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

using Scale_Attribute::Attribute;
using Pitch_Notations::Notation_Code;

namespace {

constexpr std::size_t Max_Cell_Text = 60;

// Slot 0 is the working scale and slot 1 the backup; other indexes are out of bounds. Each is made
// at its first use with the Max() the current scale has then, and the same object is returned from
// then on.
std::unique_ptr<Scale_Bounded::Scale>& Scale_Slot(int which) {
    static std::unique_ptr<Scale_Bounded::Scale> scales[2];
    auto& slot = scales[which];
    if (!slot) slot = std::make_unique<Scale_Bounded::Scale>(Scale_Desktop::Current_Scale().Max());
    return slot;
}

// The common multiples of the working scale for the two kinds of column, where 0 means not yet
// computed. Prepare_Attribute_Columns sets them and Context_Of passes them on, so they are out of
// date after a change of the scale until it runs again.
int32_t Multiple_Lcm = 0;
int32_t Submultiple_Lcm = 0;

// Max_Cell_Text characters at most, cut between two of them.
std::string Cut(std::string text) {
    Text_Characters::Cut(text, Max_Cell_Text);
    return text;
}

// The parameters of column K's attribute: column 0 those of SET ATTRIBUTE, a column of the
// list its own parameter.
Scale_Functions::Attribute_Context Context_Of(int k, Attribute kind) {
    Scale_Functions::Attribute_Context context = Scale_Callbacks::Current_Attribute_Context();
    // Set before the return for column 0, because the common multiple comes from the working scale
    // for that column too.
    if (kind == Attribute::MULTIPLE) context.Common_Multiple = Multiple_Lcm;
    if (kind == Attribute::SUBMULTIPLE) context.Common_Multiple = Submultiple_Lcm;
    if (k == 0) return context;
    const Parameter& parameter = Columns().columns[static_cast<std::size_t>(k)].parameter;
    if (const double* real = std::get_if<double>(&parameter)) {
        // The kind decides whether the number is used at all. A column whose attribute takes no
        // parameter may still hold one from an earlier reading, and the default case ignores it.
        switch (kind) {
            case Attribute::DUODECIMAL:
            case Attribute::LOG_FRACT:
            case Attribute::OCTAVE:
                context.Log_Unit = *real;
                break;
            case Attribute::ET_STEP:
            case Attribute::STEP_DIFF:
                context.Step_Unit = *real;
                break;
            case Attribute::FACTOR:
            case Attribute::FM_CAR:
            case Attribute::FM_MOD:
            case Attribute::RECIPROCAL:
                context.Linear_Factor = *real;
                break;
            default:
                break;
        }
    } else if (const int32_t* integer = std::get_if<int32_t>(&parameter); integer != nullptr && kind == Attribute::DIFF_ET) {
        // The integer of an INTERVAL column does not travel in the context; Interval_Step_Of reads
        // it from the column.
        context.Base_Degree = *integer;
    }
    return context;
}

}  // namespace

double Linear_Factor_Of(int k, Attribute kind) { return Context_Of(k, kind).Linear_Factor; }
double Log_Unit_Of(int k, Attribute kind) { return Context_Of(k, kind).Log_Unit; }

namespace {

// A pitch exactly as held: its kind, its ratio's bits and its exact value.
using Pitch_Key = std::tuple<bool, uint64_t, int64_t, int64_t>;
// The bits of the ratio are compared instead of the double, which gives std::map a strict order
// even for a NaN. With the kind in the key, 3/2 held as a ratio and 1.5 held as a real get
// separate entries.
Pitch_Key Key_Of(const Pitches::Pitch& p) {
    uint64_t bits = 0;
    const double ratio = p.Ratio();
    std::memcpy(&bits, &ratio, sizeof bits);
    return {p.Is_Rational(), bits, p.Exact().Numerator, p.Exact().Denominator};
}

}  // namespace

// The names of the pitches met while a Fill_Pass lives: each row's interval name, and each
// notation column's cell, by pitch.
struct Name_Cache {
    // An interval name depends on the pitch alone, while a notation cell also needs the column
    // number in its key, since two columns may name one pitch in different systems.
    std::map<Pitch_Key, std::string> interval_names;
    std::map<std::pair<int, Pitch_Key>, Cell> notation_cells;
};

namespace {

Notation_Code Notation_Of(int k) {
    return k == 0 ? Pitch_Notations::Current_Notation : Columns().columns[static_cast<std::size_t>(k)].notation;
}

bool Is_Ji(Notation_Code code) { return code == Notation_Code::JI || code == Notation_Code::JI2; }

// The sort value of a linear-temperament name: the number before the first "." plus the one
// after it over twice the system's division.
double Lt_Value(std::string_view name) {
    // With a division of 31, "5.3" gives 5 + 3/62, about 5.048, so it sorts between 5 and 6. Text
    // without a leading number gives 0, and an unreadable fraction leaves the whole number.
    const std::size_t start = name.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0.0;
    name.remove_prefix(start);
    int whole = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, whole);
    if (error != std::errc()) return 0.0;
    double value = whole;
    if (at != end && *at == '.') {
        int fraction = 0;
        if (std::from_chars(at + 1, end, fraction).ec == std::errc())
            value += fraction / (2.0 * Pitch_Notations::Division_Of(Notation_Code::LT));
    }
    return value;
}

// The cache of the outermost living Fill_Pass, which owns it; null outside a pass, when names are
// computed anew at each call.
Name_Cache* Pass_Names = nullptr;

Cell Compute_Notation_Cell(int k, const Pitches::Pitch& p);

// The key holds the column and the pitch but no settings. The column's notation, the offset pitch,
// the tolerance and the choice of short names must therefore stay the same while a pass lives, or
// old cells are returned.
Cell Notation_Cell(int k, const Pitches::Pitch& p) {
    if (Pass_Names == nullptr) return Compute_Notation_Cell(k, p);
    const auto key = std::pair(k, Key_Of(p));
    if (const auto found = Pass_Names->notation_cells.find(key); found != Pass_Names->notation_cells.end()) return found->second;
    return Pass_Names->notation_cells.emplace(key, Compute_Notation_Cell(k, p)).first->second;
}

std::string Interval_Name(const Pitches::Pitch& p) {
    if (Pass_Names == nullptr) return Scale_Win_Interface::To_Display_Text(Intervals::Name_Of_Pitch(p));
    const Pitch_Key key = Key_Of(p);
    if (const auto found = Pass_Names->interval_names.find(key); found != Pass_Names->interval_names.end()) return found->second;
    return Pass_Names->interval_names.emplace(key, Scale_Win_Interface::To_Display_Text(Intervals::Name_Of_Pitch(p))).first->second;
}

Cell Compute_Notation_Cell(int k, const Pitches::Pitch& p) {
    const Notation_Code code = Notation_Of(k);
    std::string name = Settings.Edit_Short_Notation
                           ? Pitch_Notations::Note_Name_Image(p, code, Scale_Desktop::Offset_Pitch, Naming_Tolerance())
                           : Pitch_Notations::Note_Name(p, code, Scale_Desktop::Offset_Pitch, Naming_Tolerance());
    // For a name of blanks alone the search returns npos, and npos + 1 is 0, so the whole name is
    // erased.
    name.erase(name.find_last_not_of(' ') + 1);
    Cell cell;
    cell.Text = Cut(Scale_Win_Interface::To_Display_Text(" " + name));
    // Value and Size are separate sort keys: a linear-temperament column sorts by the number in
    // its name, while Size holds the pitch's own height whatever the system. Sort_Column chooses
    // between them.
    cell.Value = code == Notation_Code::LT ? Lt_Value(name) : Pitches::Ratio_Of(p);
    cell.Size = Pitches::Log2_Of(p);
    return cell;
}

}  // namespace

// ---- Working data ----

Scale_Bounded::Scale& Working_Scale() { return *Scale_Slot(0); }
Scale_Bounded::Scale& Backup_Scale() { return *Scale_Slot(1); }

// One entry for each index from 0 to the Max() of the current scale at the first call, all
// starting at -1. The vector is not resized here afterwards.
std::vector<int32_t>& Note_Channel() {
    static std::vector<int32_t> channels(static_cast<std::size_t>(Scale_Desktop::Current_Scale().Max()) + 1, -1);
    return channels;
}

// With Keep_Edits set, the working scale, its description, the backup and Microcomma stay as they
// were and just the settings are read again. The settings come first because Microcomma is derived
// from them, and the load comes before the backup because Save_Backup copies the working scale.
void Init_Model() {
    Multiple_Lcm = 0;
    Submultiple_Lcm = 0;
    Whole_Grid_Dependent = false;
    Load_Editor_Settings();
    Read_Window_Settings();
    if (!Keep_Edits) {
        Load_From_Current();
        Save_Backup();
        Microcomma = Microcomma_Of(Settings.Edit_Microcomma);
    }
}

void Load_From_Current() {
    Scale_Bounded::Copy(Scale_Desktop::Current_Scale(), Working_Scale());
    Working_Description = Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(0));
}

void Save_Backup() { Scale_Bounded::Copy(Working_Scale(), Backup_Scale()); }

namespace {

// The shown description as the scale keeps it: in the widget's UTF-8, as every typed text is.
std::string Description_Text(std::string_view shown) {
    std::string text = Scale_Win_Interface::To_Program_Text(shown);
    // Line breaks become blanks, so the description is kept as a single line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

void Apply_Description(std::string_view description) {
    Scale_Desktop::Set_Description(0, Text_View(Description_Text(description)));
}

// The undo state is saved before the copy, as afterwards it would hold the edited scale. The
// command, the refresh of the dialogs and the display come after the copy so that they meet the
// new scale and description.
void Apply_Edits(std::string_view description) {
    Scale_Desktop::Save_For_Undo(false);
    Scale_Bounded::Copy(Working_Scale(), Scale_Desktop::Current_Scale());
    Globals::Scale_Changed = true;
    Apply_Description(description);
    Scale_Win_Interface::Flush_Deferred_Lines();
    if (Settings.Edit_Autoassume)
        Callback_Support::Execute_Command("assume \"" + Scale_Home::Home_File("intnam.par") + "\"");
    Globals::Refresh_Open_Dialogs(!Settings.Edit_Apply_Immediate);
    Callback_Support::Show_Scale();
}

// ---- Columns ----

Attribute_List& Columns() { return The_Attribute_List(); }

void Read_Columns() {
    Callback_Support::Read_Edit_Attributes(Columns());
    // Starts as the number of entries read; Set_Up_Columns may lower it when a notation cannot be
    // had.
    Column_Count = Columns().count;
}

// Notations are resolved again here, not just at reading, because "En" and "SAn" depend on the
// current scale's length and an empty code follows the current notation.
void Set_Up_Columns() {
    Attribute_List& list = Columns();
    list.columns[0].kind = Scale_Desktop::Current_Attribute;
    list.columns[0].notation = Pitch_Notations::Current_Notation;
    const int c = std::min(Column_Count, list.count);
    for (int k = 1; k <= c; ++k) {
        Attribute_Column& column = list.columns[static_cast<std::size_t>(k)];
        if (column.kind != Attribute::NOTATION) continue;
        const std::string* text = std::get_if<std::string>(&column.parameter);
        const std::string code = text != nullptr ? *text : std::string();
        try {
            try {
                if (code == "En")
                    column.notation = Pitch_Notations::Notation_Of_Text("E", Scale_Desktop::Current_Length());
                else if (code == "SAn")
                    column.notation = Pitch_Notations::Notation_Of_Text("SA", Scale_Desktop::Current_Length());
                else if (code.empty())
                    column.notation = Pitch_Notations::Current_Notation;
                else
                    column.notation = Pitch_Notations::Value_Of_Code(code);
            } catch (const Pitch_Notations::No_Notation&) {
                if (code != "SAn") throw;
                column.notation = Notation_Code::E494;  // a Sagittal system without symbol data
            }
        } catch (const Orvel_Error&) {
            Column_Count = k - 1;
        }
    }
}

// Must run after a change of the working scale or of the columns and before cells are filled. The
// tests for 0 let several columns of one kind share a single computation.
void Prepare_Attribute_Columns() {
    Multiple_Lcm = 0;
    Submultiple_Lcm = 0;
    Whole_Grid_Dependent = false;
    for (int k = Column_Count; k >= 0; --k) {
        const Attribute kind = Kind_Of(k);
        if (kind == Attribute::MULTIPLE && Multiple_Lcm == 0)
            Multiple_Lcm = Scale_Functions::Common_Multiple(Working_Scale(), kind);
        if (kind == Attribute::SUBMULTIPLE && Submultiple_Lcm == 0)
            Submultiple_Lcm = Scale_Functions::Common_Multiple(Working_Scale(), kind);
        // In these kinds a changed pitch can alter cells of other rows: a common multiple comes
        // from the whole scale, and an interval joins two degrees.
        if (kind == Attribute::MULTIPLE || kind == Attribute::SUBMULTIPLE || kind == Attribute::INTERVAL)
            Whole_Grid_Dependent = true;
    }
}

// Column 0 is read from the desktop at each call, not from entry 0 of the list, so it follows a
// change of the current attribute at once.
Attribute Kind_Of(int k) {
    return k == 0 ? Scale_Desktop::Current_Attribute : Columns().columns[static_cast<std::size_t>(k)].kind;
}

std::string Column_Header(int k) {
    const Attribute kind = Kind_Of(k);
    if (kind == Attribute::NOTATION) return std::string(Pitch_Notations::Code_Text(Notation_Of(k)));
    return Scale_Attribute::Attrib_Util::Image(kind, 0);
}

std::string Column_Description(int k) {
    const Attribute kind = Kind_Of(k);
    if (kind == Attribute::NOTATION) return Pitch_Notations::Title_Of(Notation_Of(k));
    return Scale_Attribute::Description::Description_Of(kind);
}

// Returns -1 when there is nothing to sort by. Prime factors sort as text, and notations sort by
// pitch height except linear temperament and the JI systems, which use the cell's Value.
int Sort_Column(int k) {
    const Attribute kind = Kind_Of(k);
    if (kind == Attribute::NONE) return -1;
    if (kind == Attribute::SEP_PRIMES) return Text_Column(k);
    if (kind == Attribute::NOTATION) {
        const Notation_Code code = Notation_Of(k);
        if (code != Notation_Code::LT && !Is_Ji(code)) return Size_Column;
    }
    return Value_Column(k);
}

bool Column_Visible(int k) {
    const Attribute kind = Kind_Of(k);
    // Fill_Row leaves out the cell of column 0 for the same two kinds; the cents have their own
    // field in the row.
    if (k == 0 && (kind == Attribute::CENTS || kind == Attribute::NONE)) return false;
    // JI columns disappear just when the setting hides them and the working scale holds a pitch
    // that is not rational.
    if (kind == Attribute::NOTATION && Is_Ji(Notation_Of(k)))
        return !Settings.Edit_Hide_Ji || Scale_Bounded::Is_Rational(Working_Scale());
    return true;
}

int32_t Interval_Step_Of(int k) {
    if (k > 0) {
        const Parameter& parameter = Columns().columns[static_cast<std::size_t>(k)].parameter;
        // A step of 0 is a real value and gives unisons; INT32_MIN alone means that the column has
        // none and takes the desktop's.
        if (const int32_t* step = std::get_if<int32_t>(&parameter); step != nullptr && *step != INT32_MIN) return *step;
    }
    return Scale_Desktop::Int_Steps;
}

double Naming_Tolerance() { return Settings.Edit_Use_Tolerance ? Scale_Desktop::Tolerance : 2.0; }

// ---- Rows ----

Cell Attribute_Cell(Attribute kind, int k, const Pitches::Pitch& p, int32_t d) {
    const Scale_Bounded::Scale& s = Working_Scale();
    Cell cell;
    switch (kind) {
        case Attribute::INTERVAL: {
            const int32_t step = Interval_Step_Of(k);
            // Added in 64 bits, so that a degree and a step near the 32-bit limits cannot overflow
            // before the range test.
            int64_t other = int64_t{d} + step;
            if (other > INT32_MAX || other < INT32_MIN) throw Math_Exceptions::COMPUTE_ERROR();
            // The lower degree is passed first. At degree 5 a step of 2 takes the interval from 5
            // to 7, and a step of -2 the one from 3 to 5, so a negative step looks back without
            // inverting the interval.
            const Pitches::Pitch interval = step >= 1   ? Scale_Bounded::Interval(s, d, static_cast<int32_t>(other))
                                            : step == 0 ? Pitches::Unison
                                                        : Scale_Bounded::Interval(s, static_cast<int32_t>(other), d);
            cell.Size = Pitches::Log2_Of(interval);
            cell.Text = Settings.Edit_Int_Cents ? Scale_Math::Cents_Image(cell.Size, Settings.Edit_Cents_Aft, false)
                                                : Pitches::Image(interval, true, 3);
            cell.Value = Pitches::Ratio_Of(interval);
            break;
        }
        case Attribute::NOTATION:
            return Notation_Cell(k, p);
        case Attribute::OTHER_SCALE: {
            const Scale_Bounded::Scale* other = Scale_Desktop::Slot_Or_None(Scale_Callbacks::Other_Scale_Memory);
            // An empty memory is treated as a scale of unisons, so the column still gets a cell.
            const Pitches::Pitch q = other != nullptr ? Scale_Bounded::Pitch_Of(*other, d) : Pitches::Unison;
            cell.Text = Pitches::Image(q, true, 3);
            cell.Value = Pitches::Ratio_Of(q);
            cell.Size = Pitches::Log2_Of(q);
            break;
        }
        default: {
            Text text{std::string(256, ' ')};
            const Scale_Functions::Attribute_Context context = Context_Of(k, kind);
            Scale_Functions::Attribute_Value value;
            if (k > 0 && kind == Attribute::EXPRESSION) {
                const std::string* expression = std::get_if<std::string>(&Columns().columns[static_cast<std::size_t>(k)].parameter);
                // The expression is global state. It is exchanged for the column's own during this
                // one call and put back on both paths, normal and throwing; otherwise later
                // columns and SET ATTRIBUTE would go on with this column's expression.
                Scale_Attribute::Set_Current(Text_View(expression != nullptr ? *expression : Scale_Attribute::Current()));
                try {
                    value = Scale_Functions::Attribute_Of(s, p, d, kind, text, context);
                } catch (...) {
                    Scale_Attribute::Restore_Previous();
                    throw;
                }
                Scale_Attribute::Restore_Previous();
            } else {
                value = Scale_Functions::Attribute_Of(s, p, d, kind, text, context);
            }
            // Last is the index of the last character written: with First() 1 and Last 7 the cell
            // takes 7 characters. A Last before First() gives an empty text.
            const int length = std::max(0, value.Last - text.First() + 1);
            cell.Text = Scale_Win_Interface::To_Display_Text(std::string_view(text.chars).substr(0, static_cast<std::size_t>(length)));
            cell.Value = value.Real_Value;
            cell.Size = Pitches::Log2_Of(p);
            break;
        }
    }
    cell.Text = Cut(std::move(cell.Text));
    return cell;
}

// Passes may nest. The first one installs its cache, and an inner one leaves that in place and
// keeps its own unused.
Fill_Pass::Fill_Pass() : names_(std::make_unique<Name_Cache>()) {
    if (Pass_Names == nullptr) Pass_Names = names_.get();
}

Fill_Pass::~Fill_Pass() {
    // An inner pass finds another cache installed and leaves it alone, so the outer pass keeps its
    // names until it ends.
    if (Pass_Names == names_.get()) Pass_Names = nullptr;
}

// The row has a cell for each column from the start, so indexing by column number works even after
// a failure. A math error ends the filling: what was computed before it stays, and the remaining
// cells are empty.
Grid_Row Fill_Row(int32_t d) {
    Grid_Row row;
    row.Degree = d;
    row.Cells.resize(static_cast<std::size_t>(Column_Count) + 1);
    try {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(Working_Scale(), d);
        const double x = Pitches::Log2_Of(p);
        row.Pitch = Pitches::Image(p, false, 5);
        row.Octaves = x;
        row.Cents = Scale_Math::Cents_Image(x, Settings.Edit_Cents_Aft, false);
        row.Name = Interval_Name(p);
        if (Settings.Edit_Cents_Background) row.Cents_Colour = Pitch_Colour(x);
        bool first_interval = true;
        for (int k = 0; k <= Column_Count; ++k) {
            const Attribute kind = Kind_Of(k);
            if (k == 0 && (kind == Attribute::CENTS || kind == Attribute::NONE)) continue;
            Cell cell = Attribute_Cell(kind, k, p, d);
            // Just the first interval column gives the row its interval colour, taken from the
            // size of the interval and not of the pitch.
            if (kind == Attribute::INTERVAL && first_interval) {
                first_interval = false;
                if (Settings.Edit_Cents_Background) row.Interval_Colour = Pitch_Colour(cell.Size);
            }
            row.Cells[static_cast<std::size_t>(k)] = std::move(cell);
        }
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    }
    return row;
}

// Finds the interval cells in other rows that change with the pitch of degree d, which are those
// whose step leads to d. Cells collected before a math error are still returned. An empty scale
// returns early, as the remainder below would divide by zero.
std::vector<Dependent_Cell> Dependent_Cells(int32_t d) {
    std::vector<Dependent_Cell> cells;
    const Scale_Bounded::Scale& s = Working_Scale();
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return cells;
    try {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, d);
        for (int k = 0; k <= Column_Count; ++k) {
            if (Kind_Of(k) != Attribute::INTERVAL) continue;
            // Degree n closes the period that degree 0 opens, so both rows show the same interval;
            // the line for u == 0 does the same in the other direction.
            if (d == n) cells.push_back({0, k, Attribute_Cell(Attribute::INTERVAL, k, p, d)});
            const int32_t step = Interval_Step_Of(k);
            // The remainder in C++ keeps the sign, hence the added n and the second remainder.
            // With n = 12, d = 2 and a step of 3, -1 becomes 11: row 11 reaches degree 14, which
            // is degree 2 a period higher.
            const int64_t below = ((int64_t{d} - step) % n + n) % n;
            const auto u = static_cast<int32_t>(below);
            const Cell cell = Attribute_Cell(Attribute::INTERVAL, k, Scale_Bounded::Pitch_Of(s, u), u);
            cells.push_back({u, k, cell});
            if (u == 0) cells.push_back({n, k, cell});
        }
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    }
    return cells;
}

// ---- Colours ----

double Hue_Spread(double f) {
    // Four straight pieces that meet at 1/3 (0.3), 0.4 (0.5) and 0.9 (5/6) and map 0 .. 1 onto
    // itself in rising order. Changing one slope means changing the next piece's start, or the
    // colours jump there.
    if (f <= 1.0 / 3.0) return 0.9 * f;
    if (f <= 0.4) return 0.3 + 3.0 * (f - 1.0 / 3.0);
    if (f <= 0.9) return 0.5 + (2.0 / 3.0) * (f - 0.4);
    return 5.0 / 6.0 + (5.0 / 3.0) * (f - 0.9);
}

std::string Pitch_Colour(double octaves) {
    // The fractional part makes colours repeat after Edit_Col_Oct octaves, and floor keeps it
    // positive for pitches below the unison. With no hue offset, a period of 1 and full saturation
    // and value, 1.5 octaves gives hue 0.567, sector 3 and "#0099FF".
    const double t = (octaves + Settings.Edit_Col_Hue) / Settings.Edit_Col_Oct;
    double h = std::clamp(Hue_Spread(std::clamp(t - std::floor(t), 0.0, 1.0)), 0.0, 1.0);
    const double s = std::clamp(Settings.Edit_Col_Saturation, 0.0, 1.0);
    const double v = std::clamp(Settings.Edit_Col_Value, 0.0, 1.0);
    // Hue 1 is the same colour as hue 0; wrapping it keeps the sector below 6.
    if (h >= 1.0) h = 0.0;
    const double sector = h * 6.0;
    const int i = std::min(5, static_cast<int>(sector));
    const double f = sector - i;
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), u = v * (1.0 - s * (1.0 - f));
    double rgb[3];
    switch (i) {
        case 0: rgb[0] = v, rgb[1] = u, rgb[2] = p; break;
        case 1: rgb[0] = q, rgb[1] = v, rgb[2] = p; break;
        case 2: rgb[0] = p, rgb[1] = v, rgb[2] = u; break;
        case 3: rgb[0] = p, rgb[1] = q, rgb[2] = v; break;
        case 4: rgb[0] = u, rgb[1] = p, rgb[2] = v; break;
        default: rgb[0] = v, rgb[1] = p, rgb[2] = q; break;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = "#";
    for (double component : rgb) {
        // Scaled to 16 bits, of which the high byte is written: 0.6 becomes 39321 and then 153,
        // "99".
        const long scaled = std::lround(component * 65535.0);
        const auto high = static_cast<unsigned>(scaled >> 8) & 0xFFu;
        text += Hex[high >> 4];
        text += Hex[high & 0xFu];
    }
    return text;
}

// ---- Nearest pitch ----

std::optional<int32_t> Nearest_Pitch_Degree(std::string_view text) {
    // The text is read before the settings are checked, so an error it raises reaches the caller
    // even when automatic selection is off.
    const Pitches::Pitch pitch = Scale_Desktop::Pitch_Parameter(Text_View(std::string(text)));
    if (Scale_Bounded::Length(Working_Scale()) < 1 || !Settings.Edit_Auto_Select) return std::nullopt;
    return Scale_Utilities::Nearest_Degree(Working_Scale(), pitch);
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
