// The Sagittal symbols of the equal-temperament notations: the symbol file "sag_et.par" of the
// home directory, its start-up check, the program-wide symbol table and the four symbol forms
// (pure or mixed, long or short). The table holds the symbols in the selected form; the symbols
// as the file writes them are kept beside it, so that a change of form converts that copy as a
// whole and never reads the file again.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/console_hooks.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_access.hpp"
#include "foundation/line_reader.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_private.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"
#include "shipped_sag_et.h"

namespace Pitch_Notations {

namespace {

constexpr std::string_view File_Name = "sag_et.par";
// Lines are read in pieces of at most this many characters.
constexpr size_t Line_Piece = 160;
constexpr size_t Symbol_Width = 6;

struct Definition {
    int Fifth = 0;
    int First = 0;
    int Last = 0;
};

constexpr int Sagittal_Et_Count = Code_Count - Number(First_Sagittal_Et_Code);

struct Sagittal_State {
    int Capacity = 0;
    // The table, Capacity fields of 6 characters; empty until its first use, when every field is
    // blank (Symbols_Table makes it): most runs never use a Sagittal notation.
    std::vector<std::string> Symbols;
    int Count = 0;
    // The Count symbols as the last load read them: the distinct ones, and for each field the
    // number of its symbol among them. A table repeats few symbols many times over (blank
    // fields above all), so a change of form converts each distinct symbol once.
    std::vector<std::string> File_Symbols;
    std::vector<uint32_t> File_Form;
    std::array<Definition, Sagittal_Et_Count> Definitions{};
    bool Long = false;
    bool Mixed = false;
    // The start found the shipped file and left its load (and the long form) for the first use.
    bool Load_Pending = false;
    // Why the start took no system from the file (Sagittal_File_Problem).
    std::string File_Problem;
};

// Never destroyed: the program's end need not free the table.
Sagittal_State& State = *new Sagittal_State;

// The shipped file; the start-up test shows that it passes the check and loads whole, without a
// message, into a table of this many symbols or more.
std::string_view Shipped_Text() {
    return {reinterpret_cast<const char*>(Shipped_Sag_Et_Bytes), sizeof Shipped_Sag_Et_Bytes};
}
constexpr int Shipped_Capacity = 1600;

void Ensure_Loaded();

// The table of Capacity fields, made blank at its first use.
std::vector<std::string>& Symbols_Table() {
    if (State.Symbols.empty())
        State.Symbols.assign(static_cast<size_t>(State.Capacity), std::string(Symbol_Width, ' '));
    return State.Symbols;
}

Definition& Definition_Of(Notation_Code Code) {
    Ensure_Loaded();
    if (!Is_Sagittal_Et(Code)) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal", 1));
    return State.Definitions[static_cast<size_t>(Number(Code) - Number(First_Sagittal_Et_Code))];
}

// A symbol in its field of 6 characters; CONSTRAINT_ERROR for a longer one.
std::string Field(std::string_view Text) {
    if (Text.size() > Symbol_Width) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal", 2));
    std::string F(Text);
    F.resize(Symbol_Width, ' ');
    return F;
}

std::string Replace_All(std::string_view Text, char From, std::string_view To) {
    std::string R;
    for (char C : Text) {
        if (C == From)
            R += To;
        else
            R += C;
    }
    return R;
}

// The symbol a sharp higher: the single shaft "|" becomes the triple shaft "M", the double
// shaft "N" the X shaft "X".
std::string Complement(std::string_view Symbol) {
    std::string Higher(Symbol);
    for (char& C : Higher) {
        if (C == '|')
            C = 'M';
        else if (C == 'N')
            C = 'X';
    }
    return Higher;
}

// ---- The symbol forms ---------------------------------------------------------------------

// Double-shaft symbols of the file and their mixed forms: the sharp and a single-shaft symbol.
struct Mixed_Row {
    std::string_view Symbol;
    std::string_view Mixed;
};

const Mixed_Row Mixed_Table[] = {
    {R"()N\\)", R"(#)\\!)"},
    {R"()N()", R"(#\\!)"},
    {R"()~N)", R"(#~!/)"},
    {R"(~N()", R"(#(!()"},
    {R"(N~)", R"(#\!~)"},
    {R"(~~N)", R"(#~!))"},
    {R"()N~)", R"(#(!)"},
    {R"(/N)", R"(#!/)"},
    {R"()/N)", R"(#)!))"},
    {R"(N))", R"(#!))"},
    {R"()N))", R"(#)\!)"},
    {R"(N\)", R"(#\!)"},
    {R"((N)", R"(#)!~)"},
    {R"(~N))", R"(#~~!)"},
    {R"(/N~)", R"(#!~)"},
    {R"((N()", R"(#~!()"},
    {R"(~N\)", R"(#)~!)"},
    {R"(//N)", R"(#)!()"},
    {R"()//N)", R"(#~!)"},
    {R"(/N))", R"(#!()"},
    {R"((N~)", R"(#)!)"},
    {R"(/N\)", R"(#)"},
};

// Single-shaft symbols of the long mixed form and their short forms, characters of ISO 8859-1.
struct Short_Row {
    std::string_view Symbol;
    std::string_view Short;
};

const Short_Row Short_Table[] = {
    {R"('|)", "\x27"},
    {R"()|)", "\x22"},
    {R"(|()", "\x72"},
    {R"(~|)", "\x24"},
    {R"()|()", "\x2A"},
    {R"(~|()", "\x67"},
    {R"(|~)", "\x7E"},
    {R"(/|)", "\x2F"},
    {R"()/|)", "\xAC"},
    {R"()/|\)", "\x25"},
    {R"()//|)", "\xA5"},
    {R"()|\\)", "\xAE"},
    {R"(|))", "\x66"},
    {R"(|\)", "\x79"},
    {R"((|)", "\x3F"},
    {R"((|()", "\x71"},
    {R"(//|)", "\x3D"},
    {R"(/|))", "\x6E"},
    {R"(/|\)", "\x5E"},
    {R"((/|)", "\xE7"},
    {R"((|))", "\x40"},
    {R"((|\)", "\x6D"},
    {R"()~|)", "\xA1"},
    {R"(~~|)", "\xB6"},
    {R"()|~)", "\xAF"},
    {R"()|))", "\xFE"},
    {R"(~|))", "\x70"},
    {R"(/|~)", "\xF8"},
    {R"(~|\)", "\xB5"},
    {R"(|~))", "\xAC"},
    {R"((|~)", "\xAA"},
    {R"(|\))", "\xB0"},
    {R"(|\\)", "\xBB"},
    {R"(|//|)", "\x65"},
    {R"(.!)", "\x2E"},
    {R"()!)", "\x29\x2C"},
    {R"(!()", "\x63"},
    {R"(~!)", "\x73"},
    {R"()!()", "\x69"},
    {R"(~!()", "\x61"},
    {R"(!~)", "\x7A"},
    {R"(\!)", "\x5C"},
    {R"()\!)", "\xA2"},
    {R"()\!/)", "\x26"},
    {R"()\\!)", "\xB1"},
    {R"()!//)", "\xA9"},
    {R"(!))", "\x74"},
    {R"(!/)", "\x6B"},
    {R"((!)", "\x6A"},
    {R"((!()", "\x64"},
    {R"(\\!)", "\x5F"},
    {R"(\!))", "\x75"},
    {R"(\!/)", "\x76"},
    {R"((\!)", "\xBF"},
    {R"((!))", "\x6F"},
    {R"((!/)", "\x77"},
    {R"()~!)", "\xA6"},
    {R"(~~!)", "\xA7"},
    {R"()!~)", "\xF7"},
    {R"()!))", "\xDF"},
    {R"(~!))", "\x68"},
    {R"(\!~)", "\xF0"},
    {R"(~!/)", "\xA3"},
    {R"(!~))", "\xA2"},
    {R"((!~)", "\xE6"},
    {R"(!/))", "\xA4"},
    {R"(!//)", "\xAB"},
};

// The long form: "N" (double shaft) becomes "||", then "M" (triple shaft) "|||".
std::string Long_Form(const std::string& Symbol) { return Field(Long_Sagittal_Form(Symbol)); }

// The mixed forms of the double-shaft and X-shaft symbols in their fields, the symbols of the
// table in its order (the first row of a symbol gives its form): each symbol of a table is
// looked up rather than compared with every row.
const std::unordered_map<std::string, std::string>& Mixed_Forms() {
    static const std::unordered_map<std::string, std::string> Forms = [] {
        std::unordered_map<std::string, std::string> Map;
        for (const Mixed_Row& Row : Mixed_Table) {
            Map.emplace(Field(Row.Symbol), Field(Row.Mixed));
            Map.emplace(Field(Replace_All(Row.Symbol, 'N', "X")), Field(Replace_All(Row.Mixed, '#', "x")));
        }
        return Map;
    }();
    return Forms;
}

// The mixed form: a triple shaft is the sharp before the single-shaft symbol; a double-shaft
// symbol of the mixed table is its mixed text, an X-shaft one the same with the double sharp.
std::string Mixed_Form(const std::string& Field_Text) {
    std::string Symbol = Field_Text;
    if (Symbol.find('M') != std::string::npos) Symbol = ("#" + Replace_All(Symbol, 'M', "|")).substr(0, Symbol_Width);
    const auto& Forms = Mixed_Forms();
    const auto Found = Forms.find(Symbol);
    return Found == Forms.end() ? Symbol : Found->second;
}

// The short forms of the single-shaft symbols in their fields, alone and after the sharp and
// the double sharp (cut to the field), in the order of the table (the first row of a text gives
// its form).
const std::unordered_map<std::string, std::string>& Short_Forms() {
    static const std::unordered_map<std::string, std::string> Forms = [] {
        std::unordered_map<std::string, std::string> Map;
        for (const Short_Row& Row : Short_Table) {
            const std::string Row_Field = Field(Row.Symbol);
            Map.emplace(Row_Field, Field(Row.Short));
            for (char Sharp : {'#', 'x'})
                Map.emplace(Sharp + Row_Field.substr(0, Symbol_Width - 1), Field(Sharp + std::string(Row.Short)));
        }
        return Map;
    }();
    return Forms;
}

// The short mixed form: a single-shaft symbol, alone or after the sharp or the double sharp,
// becomes its character.
std::string Short_Form(const std::string& Symbol) {
    const auto& Forms = Short_Forms();
    const auto Found = Forms.find(Symbol);
    return Found == Forms.end() ? Symbol : Found->second;
}

// ---- Reading the file ---------------------------------------------------------------------

// The catalogue system "SA" followed by Division (and Suffix), if there is one.
std::optional<Notation_Code> Sagittal_Name(const std::string& Division, std::string_view Suffix = {}) {
    return Detail::Find_Code("SA" + Division + std::string(Suffix));
}

// A FIFTH token: a decimal integer, zero or more.
std::optional<int> Fifth_Value(const std::string& Token) {
    if (Token.empty() || Token.size() > 9 || Token.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(Token);
}

// Writes one red line of the output view and lets a cancellation through as false.
bool Put_Output_Text(const std::string& Line) {
    try {
        if (!Console_Hooks::Put_Red_Line(Line)) return false;
        Control_C::Check_Break();
        return true;
    } catch (const Control_C::Control_C&) {
        return false;
    }
}

// What the start says of a file whose symbols do not fit the long form.
constexpr const char* Long_Form_Refused = "sag_et.par: a symbol is too long for the long form; the short form is kept";

void Report_Invalid_Line(const std::string& Line) { Put_Output_Text("Invalid format of sag_et.par: " + Line); }

// The loader: the current definition, whether lines are accepted for it, whether it has been
// completed.
class Loader {
public:
    // False when the load must stop.
    bool Read(const std::string& Line) {
        Detail::Tokens_Of(Line, Line_Tokens);
        const std::vector<std::string>& Tokens = Line_Tokens;
        if (Tokens.empty()) return true;
        if (Tokens[0] == "d" || Tokens[0] == "n") return Open_Definition(Line, Tokens);
        if (Tokens[0] == "s") {
            if (Accepted) Alias(Tokens);
            return true;
        }
        return !Accepted || Append(Line, Tokens);
    }

    void Finish() {
        if (!Completed) Complete();
    }

private:
    bool Open_Definition(const std::string& Line, const std::vector<std::string>& Tokens) {
        if (!Completed && !Complete()) return false;
        const std::optional<Notation_Code> Code =
            Sagittal_Name(Tokens.size() > 1 ? Tokens[1] : "", Tokens[0] == "n" ? "N" : "");
        Accepted = false;
        if (!Code) return true;
        const std::optional<int> Fifth = Tokens.size() > 2 ? Fifth_Value(Tokens[2]) : std::nullopt;
        if (!Is_Sagittal_Et(*Code) || !Fifth) {
            Report_Invalid_Line(Line);
            return true;
        }
        Current = *Code;
        Current_Line = Line;
        Accepted = true;
        Completed = false;
        Set_Sag_Definition(Current, Current);
        Definition_Of(Current) = {*Fifth, State.Count, State.Count};
        return true;
    }

    void Alias(const std::vector<std::string>& Tokens) {
        for (size_t I = 1; I < Tokens.size(); ++I) {
            const std::optional<Notation_Code> Code = Sagittal_Name(Tokens[I]);
            if (!Code || !Is_Sagittal_Et(*Code)) {
                Accepted = false;
                return;
            }
            Set_Sag_Definition(*Code, Current);
        }
    }

    bool Append(const std::string& Line, const std::vector<std::string>& Tokens) {
        for (const std::string& Token : Tokens) {
            if (Token.size() > Symbol_Width) {
                Report_Invalid_Line(Line);
                Accepted = false;
                return true;
            }
            if (State.Count == State.Capacity) {
                Report_Invalid_Line(Line);
                return false;
            }
            Set_Str(++State.Count, Token);
            Definition_Of(Current).Last = State.Count;
        }
        return true;
    }

    // Appends the complements of the definition's symbols, a sharp higher: the single shaft
    // becomes the triple shaft, the double shaft the X shaft. Nothing for a division whose
    // apotome is no step. False when the table has no room for them.
    bool Complete() {
        Completed = true;
        Definition& D = Definition_Of(Current);
        if (State.Count == 0 || System_Pair_Property(Current).first == 0) return true;
        if (State.Count + (D.Last - D.First) > State.Capacity) {
            Report_Invalid_Line(Current_Line);
            return false;
        }
        for (int I = D.First + 1; I <= D.Last; ++I)
            Set_Str(++State.Count, Complement(Symbols_Table()[static_cast<size_t>(I - 1)]));
        D.Last = State.Count;
        return true;
    }

    Notation_Code Current = Notation_Code::E12;
    std::string Current_Line;
    std::vector<std::string> Line_Tokens;  // of the line being read
    bool Accepted = false;
    bool Completed = true;
};

}  // namespace

namespace {

// Loads the definitions of the lines that Lines gives (Detail::Each_Line_Of a file); none when
// the file could not be read.
void Load_Lines(const std::function<bool(const Detail::Each_Line&)>& Lines) {
    State.Load_Pending = false;
    State.Count = 0;
    Loader Load;
    bool Whole = true;
    const bool Read = Lines([&](const std::string& Line) {
        if (Line.empty() || Line[0] == '!') return true;
        Whole = Load.Read(Line);
        return Whole;
    });
    if (!Read) {
        State.Count = 0;
        Whole = false;
    }
    if (Whole) Load.Finish();
    const std::vector<std::string>& Symbols = Symbols_Table();
    State.File_Symbols.clear();
    State.File_Form.clear();
    std::unordered_map<std::string_view, uint32_t> Numbers;
    for (int I = 0; I < State.Count; ++I) {
        const std::string& Symbol = Symbols[static_cast<size_t>(I)];
        const auto [At, New] = Numbers.try_emplace(Symbol, static_cast<uint32_t>(State.File_Symbols.size()));
        if (New) State.File_Symbols.push_back(Symbol);
        State.File_Form.push_back(At->second);
    }
    State.Long = false;
    State.Mixed = false;
}

// Reports the lines that name no notation system, of the lines that Lines gives; false when the
// file could not be read to its end (the lines after a stopped report are still read).
bool Check_Lines(const std::function<bool(const Detail::Each_Line&)>& Lines) {
    std::vector<std::string> Tokens;
    bool Reporting = true;
    return Lines([&](const std::string& Line) {
        if (!Reporting || Line.empty() || Line[0] == '!') return true;
        try {
            Detail::Tokens_Of(Line, Tokens);
            if (Tokens.empty()) return true;
            bool Go_On = true;
            if (Tokens[0] == "d" || Tokens[0] == "n") {
                if (!Sagittal_Name(Tokens.size() > 1 ? Tokens[1] : "", Tokens[0] == "n" ? "N" : ""))
                    Go_On = Put_Output_Text("sag_et.par: no symbol for " + Line);
            } else if (Tokens[0] == "s") {
                for (size_t I = 1; I < Tokens.size(); ++I) {
                    if (!Sagittal_Name(Tokens[I])) {
                        Go_On = Put_Output_Text("sag_et.par: no symbol for subset " + Tokens[I]);
                        break;
                    }
                }
            }
            Reporting = Go_On;
        } catch (const Orvel_Error&) {
            Report_Invalid_Line(Line);
            Reporting = false;
        }
        return true;
    });
}

// The lines of the home directory's sag_et.par, read as Load_Lines and Check_Lines take them.
bool File_Lines(const Detail::Each_Line& Each) { return Detail::Each_Symbol_File_Line(File_Name, Each); }

}  // namespace

void Load_Sag_Et_File() { Load_Lines(File_Lines); }

void Check_Sag_Et_File() {
    Check_Lines(File_Lines);
}

void Check_And_Load_Sag_Et_File() {
    // The file is read a line at a time, once for the check and once for the load, so that a long
    // file is never held whole: a file that cannot be read to its end is not used.
    if (Check_Lines(File_Lines))
        Load_Lines(File_Lines);
    else
        Load_Lines([](const Detail::Each_Line&) { return false; });
}

void Start_Sag_Et_File() {
    State.File_Problem.clear();
    // The shipped file is known to pass the check and to load without a message: its load waits
    // for the first use, which then does what the start would have done, from the same text.
    // A file of another size is not read for the comparison.
    if (State.Capacity >= Shipped_Capacity) {
        if (File_Access::Holds_Exactly(Scale_Home::Home_File(File_Name), Shipped_Text())) {
            State.Load_Pending = true;
            return;
        }
    }
    Check_And_Load_Sag_Et_File();
    // A file that gives no system (missing, unreadable, binary, or refused by the check) leaves
    // the Sagittal systems undefined: their lookups say why.
    bool Any = false;
    for (int N = Number(First_Sagittal_Et_Code); N < Code_Count && !Any; ++N) Any = Is_Available(Code_At(N));
    if (!Any) State.File_Problem = File_Access::Why_Not_Read(Scale_Home::Home_File(File_Name));
    // A symbol that fits the file's short form may be too long for the long one: the start keeps
    // the short form and says so, since a hand-edited file must not cost the start.
    try {
        Set_Sagittal_Long(true);
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Put_Output_Text(Long_Form_Refused);
    }
}

const std::string& Sagittal_File_Problem() { return State.File_Problem; }

namespace Detail {

void Ensure_Sagittal_Loaded() { Ensure_Loaded(); }

}  // namespace Detail

namespace {

void Ensure_Loaded() {
    if (!State.Load_Pending) return;
    State.Load_Pending = false;
    std::istringstream In{std::string(Shipped_Text())};
    const std::string Name = Scale_Home::Home_File(File_Name);
    Load_Lines([&](const Detail::Each_Line& Each) { return Detail::Each_Line_Of(In, Name, Each); });
    Set_Sagittal_Long(true);
}

}  // namespace

void Set_Sagittal_Form(bool Long, bool Mixed) {
    Ensure_Loaded();
    if (Long == State.Long && Mixed == State.Mixed) return;
    // Every conversion is made before the table changes, so that a symbol that cannot take the
    // form leaves the table as it was.
    std::vector<std::string> Converted;
    Converted.reserve(State.File_Symbols.size());
    try {
        for (const std::string& Symbol : State.File_Symbols) {
            std::string Form = Symbol;
            if (Mixed) Form = Mixed_Form(Form);
            if (Long)
                Form = Long_Form(Form);
            else if (Mixed)
                Form = Short_Form(Form);
            Converted.push_back(std::move(Form));
        }
    } catch (const CONSTRAINT_ERROR&) {
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("pitch_notations-sagittal", 3));
    }
    std::vector<std::string>& Table = Symbols_Table();
    for (size_t I = 0; I < State.File_Form.size(); ++I) Table[I] = Converted[State.File_Form[I]];
    State.Long = Long;
    State.Mixed = Mixed;
}

void Set_Sagittal_Long(bool Long) {
    Ensure_Loaded();
    Set_Sagittal_Form(Long, State.Mixed);
}
void Set_Sagittal_Mixed(bool Mixed) {
    Ensure_Loaded();
    Set_Sagittal_Form(State.Long, Mixed);
}
bool Sagittal_Long() {
    Ensure_Loaded();
    return State.Long;
}
bool Sagittal_Mixed() {
    Ensure_Loaded();
    return State.Mixed;
}

std::string Sagittal_Form_Image() {
    Ensure_Loaded();
    return std::string(State.Mixed ? "mixed" : "pure") + (State.Long ? " long" : " short");
}

void Set_Str(int Index, std::string_view Text) {
    Ensure_Loaded();
    if (Index < 1 || Index > State.Capacity) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal", 4));
    Symbols_Table()[static_cast<size_t>(Index - 1)] = Field(Text);
}

const std::string& Sag_Symbols(int Index) {
    Ensure_Loaded();
    if (Index < 1 || Index > State.Capacity) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-sagittal", 5));
    return Symbols_Table()[static_cast<size_t>(Index - 1)];
}

int Sag_Count() {
    Ensure_Loaded();
    return State.Count;
}
int Sag_Fifth(Notation_Code Code) { return Definition_Of(Code).Fifth; }
int Sag_First(Notation_Code Code) { return Definition_Of(Code).First; }
int Sag_Last(Notation_Code Code) { return Definition_Of(Code).Last; }

namespace Detail {

bool Each_Symbol_File_Line(std::string_view Name, const Each_Line& Each) {
    const std::string File = Scale_Home::Home_File(Name);
    // The stream reads through a buffer of its own on the stack rather than one it allocates.
    char Buffer[8192];
    std::ifstream In;
    In.rdbuf()->pubsetbuf(Buffer, sizeof Buffer);
    In.open(File, std::ios::binary);
    if (!In) return false;
    return Each_Line_Of(In, File, Each);
}

bool Each_Line_Of(std::istream& In, const std::string& File, const Each_Line& Each) {
    try {
        bool Go_On = true;
        for (std::string Read; Go_On && Line_Reader::Get_Line(In, Read, File);) {
            std::string_view Line(Read);
            std::string Piece;
            do {
                Piece.assign(Line.substr(0, Line_Piece));
                Line.remove_prefix(std::min(Line.size(), Line_Piece));
                Go_On = Each(Piece);
            } while (Go_On && !Line.empty());
        }
    } catch (const Line_Reader::Line_Too_Long&) {
        // Not a symbol file: it is not used, as a missing one.
        Console_Hooks::Put_Red_Line(Line_Reader::Too_Long_Text(File) + "; the file is not used");
        return false;
    } catch (const DEVICE_ERROR&) {
        // A file that cannot be read (a directory of that name, say) is not used either.
        Console_Hooks::Put_Red_Line("Error reading file " + File + "; the file is not used");
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> Read_Symbol_File_Lines(std::string_view Name) {
    std::vector<std::string> Lines;
    if (!Each_Symbol_File_Line(Name, [&](const std::string& Line) {
            Lines.push_back(Line);
            return true;
        }))
        return std::nullopt;
    return Lines;
}

std::vector<std::string> Tokens_Of(const std::string& Line) {
    std::vector<std::string> Tokens;
    Tokens_Of(Line, Tokens);
    return Tokens;
}

void Tokens_Of(const std::string& Line, std::vector<std::string>& Tokens) {
    Tokens.clear();
    // The runs of characters between blanks and tabs.
    const auto Separator = [](char C) { return C == ' ' || C == '\t'; };
    const size_t N = Line.size();
    for (size_t First = 0;;) {
        while (First < N && Separator(Line[First])) ++First;
        if (First == N) break;
        size_t Last = First;
        while (Last < N && !Separator(Line[Last])) ++Last;
        Tokens.emplace_back(Line, First, Last - First);
        First = Last;
    }
}

void Initialize_Sagittal() {
    State = Sagittal_State{};
    State.Capacity = Scale_Parameters::Sag_Acc_Count();
}

}  // namespace Detail

}  // namespace Pitch_Notations
