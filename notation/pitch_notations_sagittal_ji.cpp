// The Sagittal JI notations. A name is a nominal of the chain of fifths and one Sagittal symbol
// for the deviation of the pitch from that nominal. The nominal is searched within a window of
// fifths around the pitch's own place on the chain: the naturals are preferred, then nominals
// with few sharps or flats for small deviations, then the nominal that the fewest fifths and the
// smallest deviation reach. The symbols, the ranges of deviation they serve and the intervals
// they stand for come from the system's symbol file.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

namespace {

using Pitches::Pitch;

constexpr std::array<std::string_view, 6> File_Names = {
    "sag_ji1.par", "sag_ji2.par", "sag_ji3.par", "sag_ji4.par", "sag_12r.par", "sag_htt.par",
};

// The largest comma (octaves) and the window of a table without symbols.
constexpr double Empty_Table_Comma = 0.057143756850983725;
// A seventh of the Pythagorean apotome 2187/2048, in octaves: the deviation that weighs as much
// as one fifth in the choice of the nominal.
constexpr double Apotome_Seventh = 0.013533929292584753;
constexpr size_t Name_Field = 22;
constexpr size_t Pure_Field = 6;

const Saj_Entry Built_In_Entry = {1.0e10, "|//|", Pitches::Unison, "e"};

struct Saj_Table {
    Saj_Parameter_Set Parameters;
    std::vector<Saj_Entry> Entries;  // entry K at index K - 1
};

struct Saj_State {
    Saj_Table Table;
    std::optional<Notation_Code> Loaded;  // the system whose file the table holds
};

Saj_State State;

// A sharp, or the sharps and flats of a nominal, and a single-shaft symbol, as one pure symbol:
// "N" is the double shaft (the apotome less the symbol), "M" the triple shaft.
struct Conversion {
    std::string_view Key;
    std::string_view Pure;
};

constexpr Conversion Conversions[] = {
    {R"(#)\\!)", R"()N\\)"}, {R"(#\\!)", R"()N()"},   {R"(#~!/)", R"()~N)"}, {R"(#(!()", R"(~N()"},
    {R"(#\!~)", R"(N~)"},    {R"(#~!))", R"(~~N)"},   {R"(#(!)", R"()N~)"},  {R"(#!/)", R"(/N)"},
    {R"(#)!))", R"()/N)"},   {R"(#!))", R"(N))"},     {R"(#)\!)", R"()N))"}, {R"(#\!)", R"(N\)"},
    {R"(#)!~)", R"((N)"},    {R"(#~~!)", R"(~N))"},   {R"(#!~)", R"(/N~)"},  {R"(#~!()", R"((N()"},
    {R"(#)~!)", R"(~N\)"},   {R"(#)!()", R"(//N)"},   {R"(#~!)", R"()//N)"}, {R"(#!()", R"(/N))"},
    {R"(#)!)", R"((N~)"},    {R"(#)", R"(/N\)"},      {R"(#)|)", R"()M)"},   {R"(#|()", R"(M()"},
    {R"(#~|)", R"(~M)"},     {R"(#)|()", R"()M()"},   {R"(#)~|)", R"()~M)"}, {R"(#~|()", R"(~M()"},
    {R"(#|~)", R"(M~)"},     {R"(#~~|)", R"(~~M)"},   {R"(#)|~)", R"()M~)"}, {R"(#/|)", R"(/M)"},
    {R"(#)/|)", R"()/M)"},   {R"(#|))", R"(M))"},     {R"(#)|))", R"()M))"}, {R"(#|\)", R"(M\)"},
    {R"(#(|)", R"((M)"},     {R"(#~|))", R"(~M))"},   {R"(#/|~)", R"(/M~)"}, {R"(#(|()", R"((M()"},
    {R"(#~|\)", R"(~M\)"},   {R"(#//|)", R"(//M)"},   {R"(#)//|)", R"()//M)"}, {R"(#/|))", R"(/M))"},
    {R"(#(|~)", R"((M~)"},   {R"(#/|\)", R"(/M\)"},   {R"(#(/|)", R"((/M)"}, {R"(#)/|\)", R"()/M\)"},
    {R"(#|\))", R"(M\))"},   {R"(#(|))", R"((M))"},   {R"(#|\\)", R"(M\\)"}, {R"(#(|\)", R"((M\)"},
};
static_assert(std::size(Conversions) == 52);

bool Is_Letter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

bool Mixed_Short_Form() { return Sagittal_Mixed() && !Sagittal_Long(); }

// ---- Reading a symbol file --------------------------------------------------------------------

// Reads the lines of one file into a new table; the caller installs it once it is complete.
class Reader {
public:
    explicit Reader(std::string_view File_Name) : File(File_Name) {}

    Saj_Table Read(const std::vector<std::string>& Lines) {
        Table.Entries.push_back(Built_In_Entry);
        for (const std::string& Line : Lines) {
            if (Line.empty() || Line[0] == '!') continue;
            Read_Line(Line);
        }
        return std::move(Table);
    }

private:
    // A value that cannot be read makes the line malformed.
    void Read_Line(const std::string& Line) {
        try {
            Detail::Tokens_Of(Line, Line_Tokens);
            Read_Tokens(Line_Tokens, Line);
        } catch (const Sag_File_Error&) {
            throw;
        } catch (const Orvel_Error&) {
            Fail(Line);
        }
    }

    void Read_Tokens(const std::vector<std::string>& Tokens, const std::string& Line) {
        if (Tokens.empty()) return;
        Saj_Parameter_Set& P = Table.Parameters;
        const std::string& Key = Tokens[0];
        if (Key == "max_abs_slope") {
            P.Max_Abs_Slope = Scale_Math::Ratio_Value(Argument(Tokens, 1, Line));
        } else if (Key == "c_exp_range") {
            P.Commatic_Low = Integer(Tokens, 1, Line);
            P.Commatic_High = Integer(Tokens, 2, Line);
        } else if (Key == "nc_exp_range") {
            P.Non_Commatic_Low = Integer(Tokens, 1, Line);
            P.Non_Commatic_High = Integer(Tokens, 2, Line);
        } else if (Key == "oct_size") {
            P.Octave = Pitch_Of(Tokens, 1, Line);
            P.Octave_Size = Pitches::Log2_Of(P.Octave);
            if (!(P.Octave_Size > 0.0)) Fail(Line);
        } else if (Key == "fifth_size") {
            P.Fifth = Pitch_Of(Tokens, 1, Line);
        } else if (Key == "max_names") {
            P.Max_Names = Integer(Tokens, 1, Line);
            if (P.Max_Names < 0) Fail(Line);
        } else if (!Is_Letter(Key[0])) {
            Add_Symbol(Tokens, Line);
        }
    }

    void Add_Symbol(const std::vector<std::string>& Tokens, const std::string& Line) {
        if (Table.Entries.size() == static_cast<size_t>(Saj_Capacity))
            throw Sag_File_Error("Too many symbols in " + File + ": " + Line);
        Saj_Entry Entry;
        Entry.Bound = Scale_Math::Ratio_Value(Argument(Tokens, 0, Line));
        if (Tokens.size() > 1) Entry.Symbol = Tokens[1];
        std::optional<Pitch> Interval;
        if (Tokens.size() > 2) {
            Interval = Readable_Pitch(Tokens[2]);
            if (Tokens.size() > 3) Entry.Short = Tokens[3];
        }
        if (Interval) {
            Entry.Pitch = *Interval;
        } else if (!Natural_Found) {
            Natural_Found = true;
            Table.Parameters.Natural_Index = static_cast<int>(Table.Entries.size()) + 1;
        }
        Table.Entries.push_back(std::move(Entry));
    }

    static std::optional<Pitch> Readable_Pitch(const std::string& Token) {
        try {
            return Pitches::Value(Token);
        } catch (const Orvel_Error&) {
            return std::nullopt;
        }
    }

    // Token I of the line; a missing token is a malformed line.
    const std::string& Argument(const std::vector<std::string>& Tokens, size_t I, const std::string& Line) {
        if (I >= Tokens.size()) Fail(Line);
        return Tokens[I];
    }

    int Integer(const std::vector<std::string>& Tokens, size_t I, const std::string& Line) {
        const std::string& Token = Argument(Tokens, I, Line);
        const size_t Digits = Token[0] == '+' || Token[0] == '-' ? 1 : 0;
        if (Digits == Token.size() || Token.find_first_not_of("0123456789", Digits) != std::string::npos) Fail(Line);
        return Int_Utilities::Value(Token);
    }

    Pitch Pitch_Of(const std::vector<std::string>& Tokens, size_t I, const std::string& Line) {
        return Pitches::Value(Argument(Tokens, I, Line));
    }

    [[noreturn]] void Fail(const std::string& Line) const {
        throw Sag_File_Error("Invalid format of " + File + ": " + Line);
    }

    std::string File;
    Saj_Table Table;
    bool Natural_Found = false;
    std::vector<std::string> Line_Tokens;  // of the line being read
};

const Saj_Table& Table() { return State.Table; }

// ---- Names ------------------------------------------------------------------------------------

struct Candidate {
    int Position = 0;        // fifths from C
    double Deviation = 0.0;  // octaves
    int Penalty = 100;
    double Slope = 0.0;
    bool Found = false;
};

bool Better(const Candidate& A, const Candidate& B) {
    return A.Penalty < B.Penalty || (A.Penalty == B.Penalty && A.Slope < B.Slope);
}

bool Within(int W, int Low, int High) { return W >= Low && W <= High; }

// The entry whose range holds a deviation in cents: the last one whose bound is not above it;
// entry 1 when none is.
int Symbol_Index(double Cents) {
    for (int K = Saj_Count(); K >= 2; --K)
        if (Saj_Symbol(K).Bound <= Cents) return K;
    return 1;
}

bool Is_Secondary_Symbol(int K) {
    const std::string& S = Saj_Symbol(K).Symbol;
    return (!S.empty() && (S[0] == '\'' || S[0] == '.')) || S.find('~') != std::string::npos;
}

// The sharps or flats of the nominal at W and the symbol of entry K as one pure symbol.
std::string Pure_Symbol(int W, int K) {
    const std::string Text = Fifths_Name(W).substr(1) + Saj_Symbol(K).Symbol;
    for (const Conversion& C : Conversions) {
        if (C.Key != Text) continue;
        if (Sagittal_Long()) return Long_Sagittal_Form(C.Pure);
        std::string Field(C.Pure);
        Field.resize(std::max(Field.size(), Pure_Field), ' ');
        return Field;
    }
    return Text;
}

// The name of the nominal at W with the symbol of entry K. The pure forms write the letter and
// one symbol; the flat side is the inverse of the sharp side mirrored about D.
std::string Saj_Name(int W, int K) {
    if (Sagittal_Mixed()) return Fifths_Name(W) + Saj_Symbol_Text(K);
    const std::string Letter = Fifths_Name(W).substr(0, 1);
    if (W >= -1) return Letter + Pure_Symbol(W, K);
    const int Mirror = K == 1 ? 1 : 2 * Table().Parameters.Natural_Index - K;
    if (Mirror < 1) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal_ji", 1));
    return Letter + Ji_Symbol_Text(Pure_Symbol(Checked::Sub(4, W), Mirror));
}

// Writes Text into the field from Column (counted from 1), cut at the field's end; returns the
// column of the last character written.
size_t Put(std::string& Field, size_t Column, std::string_view Text) {
    const size_t Room = Field.size() - (Column - 1);
    const std::string_view Cut = Text.substr(0, std::min(Text.size(), Room));
    Field.replace(Column - 1, Cut.size(), Cut);
    return Column - 1 + Cut.size();
}

}  // namespace

std::string_view Saj_File_Name(Notation_Code Code) {
    if (!Is_Saj_System(Code)) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal_ji", 2));
    return File_Names[static_cast<size_t>(Number(Code) - Number(Notation_Code::SAJI1))];
}

void Read_Saj_Symbols(std::string_view File_Name) {
    const std::optional<std::vector<std::string>> Lines = Detail::Read_Symbol_File_Lines(File_Name);
    Saj_Table New_Table;
    if (Lines) New_Table = Reader(File_Name).Read(*Lines);
    State.Table = std::move(New_Table);
    State.Loaded.reset();
}

void Load_Saj_Symbols(Notation_Code Code) {
    const std::string_view File_Name = Saj_File_Name(Code);
    if (State.Loaded == Code) return;
    Read_Saj_Symbols(File_Name);
    State.Loaded = Code;
}

int Saj_Count() { return static_cast<int>(Table().Entries.size()); }

const Saj_Entry& Saj_Symbol(int K) {
    if (K < 1 || K > Saj_Count()) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal_ji", 3));
    return Table().Entries[static_cast<size_t>(K - 1)];
}

const Saj_Parameter_Set& Saj_Parameters() { return Table().Parameters; }

std::string Saj_Symbol_Text(int K) {
    const Saj_Entry& E = Saj_Symbol(K);
    return Mixed_Short_Form() ? E.Short : E.Symbol;
}

std::string Saj_Notation(const Pitches::Pitch& X, Notation_Code Code) {
    Load_Saj_Symbols(Code);
    const Saj_Parameter_Set& Par = Saj_Parameters();
    // A table of no symbol line (only the built-in entry) is named like an empty one.
    const bool Has_Symbols = Saj_Count() > 1;
    const double P = Par.Octave_Size;
    const double F = Pitches::Log2_Of(Par.Fifth);
    const double A = 7.0 * F - 4.0 * P;
    const double M = Has_Symbols ? Table().Entries.back().Bound / 1200.0 : Empty_Table_Comma;
    const double Window = 7.0 * M / A + Par.Max_Abs_Slope;
    if (!std::isfinite(Window)) return "error";
    const int K = Checked::Round(Window);
    if (K < 0) return "error";

    const double Size = Pitches::Log2_Of(Pitches::Reduce_Either_Side(X, Par.Octave));
    int Centre = 2;
    if (Pitches::Is_Rational(X)) {
        const Rational_Math_Lib::Rational R = Pitches::Rational_Value(X);
        static constexpr std::array<int32_t, 1> Three = {3};
        std::array<int32_t, 1> Exponent{};
        Scale_Math::Factorize_Over(R.Numerator, R.Denominator, Three, Exponent);
        Centre = Exponent[0];
    }

    Candidate Best;
    Candidate Second;
    for (int I = -K; I <= K; ++I) {
        Candidate C;
        C.Position = Checked::Add(Centre, I);
        const double Y = Scale_Math::Float_Mod(C.Position * F / P + 100.0, 1.0);
        C.Deviation = Size - Y * P;
        if (C.Deviation > 0.9 * P) C.Deviation -= P;
        const double D = C.Deviation;
        if (!(std::fabs(D) < M)) continue;
        if ((C.Position < -1 && D > A - M) || (C.Position > 5 && D < M - A)) continue;
        const bool Preferred =
            (Within(C.Position, Par.Commatic_Low, Par.Commatic_High) && std::fabs(D) < A - M) ||
            Within(C.Position, Par.Non_Commatic_Low, Par.Non_Commatic_High);
        C.Penalty = Preferred ? 0 : std::abs(C.Position - 2);
        C.Slope = std::fabs(I + D / Apotome_Seventh);
        C.Found = true;
        if (Better(C, Best)) {
            Second = Best;
            Best = C;
        } else if (Better(C, Second)) {
            Second = C;
        }
    }
    if (!Best.Found) return "error";

    if (!Has_Symbols) {
        std::string Name = Fifths_Name(Best.Position);
        const double Cents = Best.Deviation * 1200.0;
        if (Cents != 0.0) {
            const int Whole = Checked::Round(Cents);
            Name += (Whole >= 0 ? "+" : "") + std::to_string(Whole);
        }
        return Name;
    }

    std::string Field(Name_Field, ' ');
    int K1 = Symbol_Index(Best.Deviation * 1200.0);
    if (!Second.Found || Second.Penalty > 10 || Par.Max_Names <= 1)
        return Field.substr(0, Put(Field, 1, Saj_Name(Best.Position, K1)));
    int K2 = Symbol_Index(Second.Deviation * 1200.0);
    if (Is_Secondary_Symbol(K1) && !Is_Secondary_Symbol(K2)) {
        std::swap(Best, Second);
        std::swap(K1, K2);
    }
    const size_t Second_Column = (Code == Notation_Code::SAJI4 ? 10 : 8) - (Mixed_Short_Form() ? 1 : 0);
    Put(Field, 1, Saj_Name(Best.Position, K1));
    return Field.substr(0, Put(Field, Second_Column, Saj_Name(Second.Position, K2)));
}

Pitches::Pitch Saj_Value_Of(std::string_view Text, Notation_Code Code) {
    Load_Saj_Symbols(Code);
    const Saj_Parameter_Set& Par = Saj_Parameters();
    const Pitch Apotome = Pitches::Divide(Pitches::Power(Par.Fifth, 7), Pitches::Power(Par.Octave, 4));
    Pitch Product = Pitches::Unison;
    bool Symbol_Read = false;
    for (size_t At = 0; At < Text.size();) {
        switch (Text[At]) {
            case '#': Product = Pitches::Multiply(Product, Apotome); ++At; continue;
            case 'b': Product = Pitches::Divide(Product, Apotome); ++At; continue;
            case 'x': Product = Pitches::Multiply(Product, Pitches::Multiply(Apotome, Apotome)); ++At; continue;
            default: break;
        }
        // One symbol: the longest text of the table that the rest begins with, the first of
        // equally long ones.
        const std::string_view Rest = Text.substr(At);
        int Found = 0;
        int Length = 0;
        for (int K = 1; K <= Saj_Count() && !Symbol_Read; ++K) {
            const Pattern_Match Match = Starts_With(Saj_Symbol_Text(K), Rest);
            if (Match.Matches && Match.Length > Length) {
                Found = K;
                Length = Match.Length;
            }
        }
        if (Found == 0) throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("pitch_notations-sagittal_ji", 4));
        Product = Pitches::Multiply(Product, Saj_Symbol(Found).Pitch);
        At += static_cast<size_t>(Length);
        Symbol_Read = true;
    }
    return Product;
}

std::string Long_Sagittal_Form(std::string_view Symbol) {
    std::string Long;
    for (const char C : Symbol.substr(0, Symbol.find_last_not_of(' ') + 1)) {
        if (C == 'N')
            Long += "||";
        else if (C == 'M')
            Long += "|||";
        else
            Long += C;
    }
    return Long;
}

Pattern_Match Starts_With(std::string_view Pattern, std::string_view Text) {
    if (Text.substr(0, Pattern.size()) != Pattern) return {};
    return {true, static_cast<int>(Pattern.size())};
}

namespace Detail {

void Initialize_Sagittal_Ji() { State = Saj_State{}; }

}  // namespace Detail

}  // namespace Pitch_Notations
