// The plots' data files and "data.in", and the installed check of "gnuplot.cmd".
#include "gui/scale_plot_data.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/text.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Plot {

namespace {

using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

std::string Int(int32_t n) { return Int_Utilities::Image(n); }
std::string Cents(double octaves, int aft) { return Scale_Math::Cents_Image(octaves, aft, false); }
std::string Num(double value, int aft) { return Scale_Math::Float_Image(value, aft); }

std::string Keyword(Attribute a) { return Scale_Attribute::Attrib_Util::Image(a, 0); }

// The name of the pitch in the setup's notation, as UTF-8; it begins with a blank.
std::string Name(const Plot_Setup& setup, const Pitch& p) {
    return Scale_Win_Interface::To_Display_Text(
        Pitch_Notations::Note_Name_Image(p, setup.Notation, setup.Offset, setup.Tolerance));
}

// The degrees of the walk of Steps degrees: 0, then Steps further each time, a period less
// whenever the degree goes beyond N (so that degree N itself stays).
class Walk {
public:
    Walk(int32_t n, int32_t steps) : n_(n), steps_(steps) {}
    int32_t Degree() const { return d_; }
    // The next degree; how many periods were taken off to reach it.
    int32_t Next() {
        d_ += steps_;
        int32_t periods = 0;
        if (n_ > 0)
            while (d_ > n_) {
                d_ -= n_;
                ++periods;
            }
        else
            d_ = 0;
        return periods;
    }

private:
    int32_t n_;
    int32_t steps_;
    int32_t d_ = 0;
};

// g and M of the walk: gcd (N, Steps) and the number of rows after the first, N / g.
struct Cycle_Shape {
    int32_t G = 1;
    int32_t M = 0;
};
Cycle_Shape Shape(int32_t n, int32_t steps) {
    const int32_t g = Integer_Math::Gcd(n, steps);
    return {g, g > 0 ? n / g : 0};
}

std::string Warning(int32_t g) { return g == 1 ? std::string() : std::string(", warning: not a complete cycle"); }

// The attribute value of the pitch at the degree (INTERVAL from the interval table).
class Attribute_Values {
public:
    Attribute_Values(const Plot_Setup& setup, Attribute a) : setup_(setup), a_(a), context_(setup.Context) {
        const Scale& s = *setup.Scale;
        context_.Common_Multiple = Scale_Functions::Common_Multiple(s, a);
        if (a == Attribute::INTERVAL) {
            const int32_t n = Scale_Bounded::Length(s);
            intervals_ = Scale_Bounded::Pitch_Array(0, n);
            Scale_Utilities::Fill_Step_Intervals(s, setup.Int_Steps, intervals_);
        }
    }
    double Of(const Pitch& p, int32_t degree) {
        switch (a_) {
            case Attribute::INTERVAL:
                // The walk's degrees lie in 0 .. N, the table's indices.
                return 1200.0 * Pitches::Log2_Of(intervals_(degree));
            case Attribute::NOTATION:
            case Attribute::OTHER_SCALE:
                return 0.0;
            default:
                return Scale_Functions::Attribute_Of(*setup_.Scale, p, degree, a_, text_, context_).Real_Value;
        }
    }

private:
    const Plot_Setup& setup_;
    Attribute a_;
    Scale_Functions::Attribute_Context context_;
    Scale_Bounded::Pitch_Array intervals_;
    Text text_{std::string(256, ' ')};
};

// The scale-order kinds: "scale", "interval", "scaleline", "attribute", "attribute2", "range".
Title Scale_Order(std::ostream& out, std::string_view kind, const Plot_Setup& setup) {
    const Scale& s = *setup.Scale;
    const Attribute x = setup.Attribute;
    const int32_t n = Scale_Bounded::Length(s);
    const Cycle_Shape shape = Shape(n, setup.Steps);
    const bool by_cents = kind == "attribute2" || kind == "scaleline";
    const bool range = kind == "range";
    Attribute_Values values(setup, x);
    Scale_Intervals::Interval_Class_Ends class_ends(s, range ? n : 0);
    bool all_non_negative = true;
    Walk walk(n, setup.Steps);
    for (int32_t i = 0; i <= shape.M; ++i, walk.Next()) {
        Control_C::Check_Break_Sometimes();
        const int32_t d = walk.Degree();
        const Pitch p = Scale_Bounded::Pitch_Of(s, d);
        std::string row = Int(i);
        if (by_cents) {
            const std::string cents = Cents(Pitches::Log2_Of(p), 0);
            if (cents.starts_with('-')) row += ' ';
            row += cents + ' ';
        } else {
            row += Int(d) + ' ';
        }
        const double v = values.Of(p, d);
        if (v < 0.0) all_non_negative = false;
        row += Num(v, setup.Aft);
        if (range) {
            // The smallest and the largest entry of the class's table, without the table.
            Pitch smallest, largest;
            if (class_ends.Of(d, smallest, largest))
                row += ' ' + Cents(Pitches::Log2_Of(smallest), setup.Aft) + ' ' + Cents(Pitches::Log2_Of(largest), setup.Aft);
            else
                row += " 0.0 0.0";
        }
        row += Name(setup, p);
        out << row << '\n';
    }
    if (range) return {"set title 'Interval range plot'", all_non_negative};
    if (kind == "scaleline") return {"set title 'Line plot'", false};
    if (Scale_Attribute::Has_Pitch_Value(x) || x == Attribute::INTERVAL)
        return {"set title 'Scale " + Keyword(x) + " plot" + Warning(shape.G) + "'", all_non_negative};
    if (x == Attribute::NONE) return {"set title 'Scale plot, attribute: NONE'", false};
    return {"set title 'Scale plot, unusable attribute: " + Keyword(x) + "'", false};
}

// "steps": the distinct one-step intervals and their counts.
Title Steps(std::ostream& out, const Plot_Setup& setup) {
    const Scale& s = *setup.Scale;
    std::vector<Scale_Intervals::Interval_Class> classes(static_cast<size_t>(Scale_Bounded::Length(s)) + 2);
    const int32_t count = Scale_Intervals::Make_Interval_Classes(s, 1, classes);
    for (int32_t k = 0; k < count; ++k) {
        const Scale_Intervals::Interval_Class& c = classes[static_cast<size_t>(k)];
        out << Cents(Pitches::Log2_Of(c.Size), setup.Aft) << Int(c.Count) << '\n';
    }
    return {"set title 'Step distribution plot'", false};
}

// "ft": the deviations of the nearest scale pitches from a fifth and a third above each degree,
// walking by the degree nearest to 700 cents.
Title Fifth_Third(std::ostream& out, const Plot_Setup& setup) {
    const Scale& s = *setup.Scale;
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t k = Scale_Utilities::Nearest_Degree(s, Pitches::From_Octaves(700.0 / 1200.0));
    const Cycle_Shape shape = Shape(n, k);
    const Pitch fifth = Pitches::From_Float(1.5);
    const Pitch third = Pitches::From_Float(1.25);
    int32_t d = 0;
    for (int32_t i = 0; i <= shape.M; ++i) {
        Control_C::Check_Break_Sometimes();
        const Pitch p = Scale_Bounded::Pitch_Of(s, d);
        const Pitch f = Pitches::From_Float(p.Ratio() * fifth.Ratio());
        const Pitch t = Pitches::From_Float(p.Ratio() * third.Ratio());
        const Pitch d5 = Pitches::Divide(Scale_Utilities::Nearest_Pitch(s, f), f);
        const Pitch d3 = Pitches::Divide(Scale_Utilities::Nearest_Pitch(s, t), t);
        out << Int(i) << ' ' << Cents(Pitches::Log2_Of(d5), setup.Aft) << ' ' << Cents(Pitches::Log2_Of(d3), setup.Aft)
            << Int(d) << Name(setup, p) << '\n';
        d = (d + k) % n;
    }
    return {"set title 'Fifth-third plot" + Warning(shape.G) + "'", false};
}

// "transp" and "attribute3": a block of N + 1 rows for every transposition of the walk. Past
// Mesh_Lines lines along an axis a mesh on a plot of the usual size (800 x 600 pixels, under 400
// of them along an axis) shows no more of the surface, its lines a few pixels apart or closer,
// while gnuplot's hidden-line removal and its window terminals' drawing grow far faster than the
// points (1200-ET took minutes): a longer scale keeps only every Mesh_Stride-th block and row, the
// first and the last always, so that the plot is in its window within a second; the surface is
// the same, its mesh a shade lighter. Rows and blocks keep their own numbers.
constexpr int32_t Mesh_Lines = 100;

int32_t Mesh_Stride(int32_t last) { return last <= Mesh_Lines ? 1 : (last + Mesh_Lines - 1) / Mesh_Lines; }

bool On_Mesh(int32_t i, int32_t last, int32_t stride) { return i % stride == 0 || i == last; }

Title Transposition(std::ostream& out, bool attribute, const Plot_Setup& setup) {
    const Scale& s = *setup.Scale;
    const int32_t n = Scale_Bounded::Length(s);
    const Cycle_Shape shape = Shape(n, setup.Steps);
    const Attribute x = attribute ? setup.Attribute : Attribute::CENTS;
    const Attribute used = Scale_Attribute::Has_Pitch_Value(x) ? x : Attribute::CENTS;
    Attribute_Values values(setup, used);
    const int32_t block_stride = Mesh_Stride(shape.M);
    const int32_t row_stride = Mesh_Stride(n);
    Walk blocks(n, setup.Steps);
    for (int32_t b = 0; b <= shape.M; ++b, blocks.Next()) {
        if (!On_Mesh(b, shape.M, block_stride)) continue;
        const int32_t t = blocks.Degree();
        const Pitch transposition = Scale_Bounded::Pitch_Of(s, t);
        const std::string name = Name(setup, transposition);
        Walk rows(n, setup.Steps);
        for (int32_t j = 0; j <= n; ++j, rows.Next()) {
            if (!On_Mesh(j, n, row_stride)) continue;
            Control_C::Check_Break_Sometimes();
            const int32_t d = rows.Degree();
            std::string row = Int(j) + ' ' + Int(d) + ' ' + Int(b) + ' ' + Int(t) + ' ';
            if (attribute) {
                const Pitch interval = Pitches::Divide(Scale_Bounded::Pitch_Of(s, d + t), transposition);
                row += Num(values.Of(interval, j), setup.Aft);
            } else {
                row += Cents(Scale_Bounded::Octaves_Of(s, d + t) - Scale_Bounded::Octaves_Of(s, t) -
                                 Scale_Bounded::Octaves_Of(s, d),
                             setup.Aft);
            }
            out << row << name << '\n';
        }
        out << '\n';
    }
    if (!attribute) return {"set title 'Transposition plot" + Warning(shape.G) + "'", false};
    if (Scale_Attribute::Has_Pitch_Value(x))
        return {"set title 'Transposition " + Keyword(x) + " plot" + Warning(shape.G) + "'", false};
    return {"set title 'Transposition plot, unusable attribute: " + Keyword(x) + "'", false};
}

// "cycle": each degree of the walk against the stack of as many generators, folded into the
// period; with Individual each generator step against the formal generator.
Title Cycle(std::ostream& out, Plot_Setup& setup) {
    const Scale& s = *setup.Scale;
    const int32_t n = Scale_Bounded::Length(s);
    const Cycle_Shape shape = Shape(n, setup.Steps);
    const Pitch period = Scale_Bounded::Period(s);
    setup.Generator = Pitches::Reduce(setup.Generator, period);
    const Pitch& g = setup.Generator;
    Pitch accumulated = Pitches::Unison;
    Pitch deviation = Pitches::Unison;
    Pitch previous = Pitches::Unison;
    Walk walk(n, setup.Steps);
    for (int32_t i = 0; i <= shape.M; ++i) {
        Control_C::Check_Break_Sometimes();
        const int32_t d = walk.Degree();
        Pitch value = deviation;
        if (setup.Individual) {
            value = Pitches::Divide(deviation, previous);
            previous = deviation;
        }
        out << Int(i) << ' ' << Cents(Pitches::Log2_Of(value), setup.Aft) << ' ' << Int(d)
            << Name(setup, Scale_Bounded::Pitch_Of(s, d)) << '\n';
        accumulated = Pitches::Multiply(accumulated, g);
        for (int32_t periods = walk.Next(); periods > 0; --periods) accumulated = Pitches::Divide(accumulated, period);
        deviation = Pitches::Divide(Scale_Bounded::Pitch_Of(s, walk.Degree()), accumulated);
    }
    const std::string kind = setup.Individual ? "individual" : "cumulative";
    return {"set title 'Cycle plot with " + kind + " difference" + Warning(shape.G) + "'", false};
}

// The description's text for a double-quoted gnuplot string.
std::string Escaped(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '"') {
            result += '\\';
            result += c;
        } else if (c == '\r' || c == '\n') {
            // A CR LF is one line end, one blank.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            result += ' ';
        } else {
            result += c;
        }
    }
    return result;
}

bool Begins_With_Spawn(std::string_view piece) {
    constexpr std::string_view word = "spawn";
    if (piece.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(piece[i]))) != word[i]) return false;
    return true;
}

bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

bool Is_Kind(std::string_view kind) {
    for (std::string_view name : Kind_Names)
        if (name == kind) return true;
    return false;
}

std::string Data_Header(std::string_view kind) { return "# " + std::string(kind) + ".dat, created by Orvel for gnuplot"; }

Title Write_Rows(std::ostream& out, std::string_view kind, Plot_Setup& setup) {
    if (setup.Scale == nullptr || setup.Steps < 1 || !Is_Kind(kind)) throw CONSTRAINT_ERROR();
    if (kind == "steps") return Steps(out, setup);
    if (kind == "ft") return Fifth_Third(out, setup);
    if (kind == "transp") return Transposition(out, false, setup);
    if (kind == "attribute3") return Transposition(out, true, setup);
    if (kind == "cycle") return Cycle(out, setup);
    return Scale_Order(out, kind, setup);
}

void Write_Data_In(std::ostream& out, std::string_view description, std::string_view data_path, const Title& title) {
    out << "# data.in, created by Orvel for gnuplot\n";
    out << "set encoding utf8\n";
    out << "desc = \"" << Escaped(description) << "\"\n";
    std::string path;
    for (const char c : data_path) {
        path += c;
        if (c == '\'') path += '\'';
    }
    out << "dataname = '" << path << "'\n";
    out << title.Line << '\n';
    if (title.Y_Range) out << "set yrange [0:]\n";
}

std::optional<std::string> Spawn_Program(std::string_view line) {
    // The fifth character is the last of "spawn"; the white space comes at it or after it.
    size_t white = std::string_view::npos;
    for (size_t i = 4; i < line.size(); ++i)
        if (Is_White(line[i])) {
            white = i;
            break;
        }
    if (white == std::string_view::npos) return std::nullopt;
    size_t start = white + 1;
    while (start < line.size() && Is_White(line[start])) ++start;
    if (start >= line.size()) return std::nullopt;
    const size_t quote = line.find('\'', start);
    if (quote == std::string_view::npos || quote < start + 2) return std::nullopt;
    std::string program;
    for (const char c : line.substr(start, quote - 1 - start))
        if (c != '"') program += c;
    if (program.empty()) return std::nullopt;
    return program;
}

bool Spawn_Program_Exists(const std::string& command_file) {
    try {
        std::ifstream in(command_file, std::ios::binary);
        if (!in) return false;
        std::string line;
        while (Line_Reader::Get_Line(in, line, command_file)) {
            // The file is read in pieces of 512 characters, as lines of that length at most.
            for (size_t at = 0; at < line.size() || at == 0; at += 512) {
                const std::string_view piece = std::string_view(line).substr(at, 512);
                if (!Begins_With_Spawn(piece)) continue;
                const std::optional<std::string> program = Spawn_Program(piece);
                if (!program) return false;
                std::error_code error;
                return std::filesystem::exists(*program, error) && !error;
            }
        }
        return false;
    } catch (const Orvel_Error&) {
        return false;
    }
}

}  // namespace Scale_Plot
