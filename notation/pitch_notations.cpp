// The catalogue of notation systems: code texts, lookup, titles and family properties.
#include "notation/pitch_notations.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "foundation/packed_names.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

// The codes' texts one after the other, each ended by a NUL.
constexpr char Code_Chars[] =
#define ORVEL_NOTATION(Code) #Code "\0"
#include "notation/notation_codes.def"
#undef ORVEL_NOTATION
    ;

// The index into this table is a code's number, so the order of notation_codes.def must agree with
// the numbering of Notation_Code. Code_Text and Find_Code both rely on that.
constexpr Packed_Names<Code_Count, sizeof Code_Chars> Code_Texts(Code_Chars);

// Changes only the ASCII letters a to z, whatever the locale; other bytes pass through untouched.
constexpr char Upper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

std::string To_Upper(std::string_view S) {
    std::string R(S);
    for (char& C : R) C = Upper(C);
    return R;
}

}  // namespace

// Upper-cases the query but stores the keys as they are spelled in the catalogue, so a code text
// containing a small letter could not be found. Blanks are not trimmed and availability is not
// checked: Value_Of_Code does both around this call.
std::optional<Notation_Code> Detail::Find_Code(std::string_view Name) {
    // Never destroyed: the program's end need not free the index.
    static const std::unordered_map<std::string_view, Notation_Code>& Index = *[] {
        auto* M = new std::unordered_map<std::string_view, Notation_Code>;
        M->reserve(static_cast<size_t>(Code_Count));
        // The keys are views, so the characters they refer to must live as long as the map, which
        // is until the program ends.
        for (int I = 0; I < Code_Count; ++I) M->emplace(Code_Texts[static_cast<size_t>(I)], Code_At(I));
        return M;
    }();
    // The upper-cased copy is a temporary that lasts until the end of this statement, long enough
    // for the search. The iterator refers to the map's own entry, not to the copy.
    auto It = Index.find(To_Upper(Name));
    if (It == Index.end()) return std::nullopt;
    return It->second;
}

namespace {

bool One_Of(Notation_Code Code, std::initializer_list<Notation_Code> Codes) {
    return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}

// Both ends are included and the comparison follows the order of the enumeration. A code inserted
// between First and Last in the catalogue therefore joins every range that spans its place.
bool In_Range(Notation_Code Code, Notation_Code First, Notation_Code Last) {
    return Code >= First && Code <= Last;
}

// Titles that several systems share; "{n}" stands for the digits of each code.
struct Title_Row {
    // An initializer_list does not own its elements. Here they last because the rows are
    // initialised directly in an array of static lifetime; a row built temporarily and copied
    // elsewhere would be left with a dangling list.
    std::initializer_list<Notation_Code> Codes;
    std::string_view Title;
};

// If a code stands in two rows, the later row wins, because Title_Table simply assigns over the
// earlier title. LT has no row, since its title depends on its parameters and is composed in
// Title_Of.
const Title_Row Title_Rows[] = {
    {{P23, P27, P29, P31, P32, P37, P41, P42, P43, P45, P46, P49, P50, P53, P55, P56, P59, P63, P64,
      P65},
     "Pythagorean names for {n}-tone equal"},
    {{M11, M17, M28, M39, M45, M50}, "Machine {n}-tone equal names"},
    {{L14, L22, L41, L53, L65, L66, L77, L111}, "Notation for {n}-tone equal with limma alterations"},
    {{S14, S40}, "Notation for {n}-tone equal with septimal alterations"},
    {{D15, D25, D40}, "Decimal names for {n}-tone equal and Blackwood temperament"},
    {{K15, K19, K34}, "Kleismic and Keemun names for {n}-tone equal"},
    {{E18U, E35U, E36U, E50U}, "Alternative note names for {n}-tone equal"},
    {{E21C, E28C, E35C}, "Notation for {n}-tone equal with chromatic semitones"},
    {{E42AC, E49AC, E56AC, E63AC},
     "Notation for {n}-tone equal with second-best fifth and chromatic semitones"},
    {{E51B, E62B, E74B, E86B, E98B, E109B, E117B, E129B, E156B, E200B, E212B, E222B, E224B, E253B,
      E296B, E318B, E330B, E337B, E349B, E368B},
     "Notation system for {n}-tone equal with second-best syntonic comma"},
    {{E366B, E371B, E374B, E383B, E386B, E395B},
     "Notation system for {n}-tone equal with basic syntonic comma"},
    {{E160AB, E309AB}, "Notation system for {n}-tone equal with second-best fifth and syntonic comma"},
    {{O53, O75, O84}, "Names for the Orwell {n}-tone equal mode"},
    {{EL72, EL99, EL171, EL441}, "Ennealimmal names for {n}-tone equal"},
    {{A16, A25, A27, A41, A55, A57, A62, A66}, "Armodue {n}-tone equal names"},
    {{N17, N24, N27, N31, N34, N38, N41, N44, N45, N46, NT48, N52, N54, N55, N58, N61, N62, N63, N65,
      N75},
     "Neutral {n}-tone equal names"},
    {{O27, O41, O55, O68}, "Octacot-Tetracot {n}-tone equal names"},
    {{T48, T61, T75}, "Tetracot {n}-tone equal names"},
    {{O16, O20, O28, O32, O40, O44, O48, O52, O56, O60}, "Octatonic note names for {n}-tone equal"},
    {{Q9, Q11, Q18, Q20, Q22}, "Names for {n}-tone equal division of pure fifth"},
    {{D12, DL24}, "German-Latin note names for {n}-tone equal"},
    {{F12, F24}, "Numerical names for {n}-tone equal"},
    {{N12, NL24}, "Dutch-Latin note names for {n}-tone equal"},
    {{SE12, SE15, SE17, SE19}, "English solmisation names for {n}-tone equal"},
    {{W9, W13, W16, W18, W23}, "Names with Greek-letter nominals for {n}-tone equal"},
    {{M16, M23}, "Alternative names for {n}-tone equal"},
    {{N19, N28, N29, N39, N48}, "Letter names for {n}-tone equal"},
    {{T19, T29, T41, T60, T63, T72}, "Tripod note names for Magic temperaments"},
    {{P5}, "West-Javanese note names for pelog"},
    {{S5}, "Central-Javanese note names for slendro"},
    {{P7}, "Central-Javanese note names for pelog"},
    {{P8}, "Pseudo note names for 8-tone equal"},
    {{S10}, "Letter names A to J for 10-tone equal"},
    {{N10}, "Neutral 10-tone equal names"},
    {{A12}, "Anhemitonic hexatonic note names for 12-tone equal"},
    {{C12}, "Carnatic note names for 12-tone mela system"},
    {{I12}, "Hindustani note names for 12-tone equal"},
    {{P12}, "Pentatonic note names for 12-tone equal"},
    {{S12}, "Dutch solmisation names for 12-tone equal"},
    {{R13}, "Ten-letter names for 13-tone equal"},
    {{P15}, "Pentadecaphonic names for 15-tone equal"},
    {{P15A}, "Pentadecaphonic names for 15-tone equal, alternative Porcupine-8 version"},
    {{E16}, "16-tone equal names"},
    {{I16}, "Letter names I to R for 16-tone equal"},
    {{P16}, "Pythagorean-Armodue names for 16-tone equal"},
    {{A17}, "Arabic note names for Arabic 17-tone scale"},
    {{P17}, "Persian note names for Persian 17-tone scale"},
    {{T17}, "Turkish THM note names for 17-tone folk music scale"},
    {{G18}, "Variant names for 18-tone equal"},
    {{Y19}, "Twelve-letter names for 19-tone equal"},
    {{R20}, "Names for the generalized diatonic 20-tone equal mode"},
    {{Z20}, "Eleven-letter names for 20-tone equal"},
    {{AB22}, "A to V names for 22-tone equal"},
    {{C22}, "Ten-letter names for 22-tone equal"},
    {{I22}, "Indian note names for sruti system"},
    {{IN22}, "Indian solmisation names for sruti system"},
    {{N22}, "Numerical names for 22-tone equal"},
    {{P22}, "Letter names P to Y for 22-tone equal"},
    {{P24}, "Persian note names for 24-tone equal"},
    {{SZ24}, "Variant note names for 24-tone equal"},
    {{T24}, "Turkish KTM note names for 24-tone classical music scale"},
    {{C25}, "Variant names for 25-tone equal"},
    {{AB26}, "A to Z 26-tone equal names"},
    {{M29}, "Porcupine notation for 29-tone equal, also for 22-tET"},
    {{F31}, "Latin note names for 31-tone equal"},
    {{O31}, "Names for the Orwell 31-tone equal mode, also for 22-tET"},
    {{S31}, "Latin note names with -ins and -ens for 31-tone equal"},
    {{V31}, "Notation for a possible Archicembalo tuning"},
    {{YA31}, "Notation system for Yarman-24 and Yarman-31 tunings"},
    {{T34}, "Tetracot-Quatracot 34-tone equal names"},
    {{A34}, "Abjad system for two octaves of Arabic 17-tone scale"},
    {{A34N}, "Abjad note names for two octaves of Arabic 17-tone scale"},
    {{P36}, "Quasi-Persian note names for 36-tone equal"},
    {{Q36}, "Quasi-Pythagorean system for 36-tone equal"},
    {{S36}, "Slendric 36-tone equal names"},
    {{S36U}, "Alternative Slendric 36-tone equal names"},
    {{YA36}, "Notation system for Yarman-36 tunings"},
    {{O36}, "Octatonic note names for 36-tone equal, also for 12-tET"},
    {{M37}, "Porcupine notation for 37-tone equal, also for 15 and 22-tET"},
    {{A39}, "Armodue 39-tone equal names, also for 23-tET"},
    {{P39}, "Pythagorean names for 39-tone equal, also for 22-tET"},
    {{S43}, "Note names for 43-tone equal"},
    {{A48}, "Anhemitonic hexatonic note names for 48-tone equal, also for 24 and 36-tET"},
    {{T48N}, "Turkish note names for two octaves"},
    {{P54A}, "Pythagorean names for 54-tone equal with second-best fifth"},
    {{T55}, "Alternative Pythagorean note names for 55-tone equal"},
    {{M59}, "Porcupine notation for 59-tone equal, also for 51 and 52-tET"},
    {{A62A}, "Armodue 62-tone equal names with alternative semitones"},
    {{B72}, "Decimal names for the Miracle-Ampersand temperament, also for 31, 41 and 52-tET"},
    {{M72}, "Alphabetic names for the Miracle-Ampersand temperament, also for 31, 41 and 52-tET"},
    {{R72}, "Alternative 72-tone equal names"},
    {{M81}, "Porcupine notation for 81-tone equal, also for 65-tET"},
    {{E96S}, "Notation for 96-tone equal with alternative seventh"},
    {{M96}, "Porcupine notation for 96-tone equal"},
    {{R144}, "Adapted names for 144-tone equal"},
    {{E205B}, "Notation system for 205-tone equal with second-best syntonic comma, also for 41-tET"},
    {{C1200}, "Cents notation for 1200-tone equal (fifth = 702)"},
    {{C1200Q}, "Cents notation for 1200-tone equal based on quarter-tones"},
    {{BP}, "New names for the Bohlen-Pierce scale"},
    {{KL}, "Names based on the Lambda mode of BP scale"},
    {{KD}, "Names based on the Delta mode of BP scale"},
    {{KG}, "Names based on the Gamma mode of BP scale"},
    {{PBP}, "Alternative names for the Bohlen-Pierce scale"},
    {{EITZ}, "Eitz syntonic and Pythagorean commatic notation"},
    {{EITZ7}, "Eitz syntonic and septimal commatic notation"},
    {{JI}, "Just Intonation commatic notation (31-limit)"},
    {{JI2}, "Just Intonation commatic notation II (31-limit)"},
    {{SAJI1}, "Sagittal Athenian (medium precision) JI notation"},
    {{SAJI2}, "Sagittal Promethean (high precision) JI notation"},
    {{SAJI3}, "Sagittal Herculean (very high precision) JI notation"},
    {{SAJI4}, "Sagittal Olympian (extreme precision) JI notation"},
    {{SA12R}, "Sagittal Trojan (medium precision) notation for 12-ET sized fifths"},
    {{SAHTT}, "Sagittal High-Tolerance temperament notation"},
};

// The titles of their own, indexed by code number; empty for the systems without one.
const std::array<std::string, Code_Count>& Title_Table() {
    // Built once at the first call and constant afterwards, so the references handed out stay
    // valid. Anything that can change during the run, such as the alternative fifth, must be added
    // by Title_Of and not stored here.
    static const std::array<std::string, Code_Count> Table = [] {
        std::array<std::string, Code_Count> T;
        for (const Title_Row& Row : Title_Rows) {
            for (Notation_Code Code : Row.Codes) {
                std::string Title(Row.Title);
                // Only the first placeholder is replaced, and the length 3 below is that of "{n}".
                // For L14 the digits "14" give "Notation for 14-tone equal with limma
                // alterations"; a title without the placeholder is kept as it is.
                if (auto At = Title.find("{n}"); At != std::string::npos)
                    Title.replace(At, 3, Detail::Code_Digits(Code));
                T[static_cast<size_t>(Number(Code))] = std::move(Title);
            }
        }
        return T;
    }();
    return Table;
}

// The definitions of the Sagittal equal-temperament systems, from SA2 on.
constexpr int Sagittal_Et_Count = Code_Count - Number(First_Sagittal_Et_Code);
// E12 serves as the mark for "not defined", which Is_Available and Available_Count test for. A
// Sagittal system can therefore not have E12 as a real definition without counting as unavailable.
// The fill is needed because the elements of a local std::array start out indeterminate.
std::array<Notation_Code, Sagittal_Et_Count> Sag_Definitions = [] {
    std::array<Notation_Code, Sagittal_Et_Count> D;
    D.fill(E12);
    return D;
}();

// Turns a code into its place in Sag_Definitions, where First_Sagittal_Et_Code has index 0. A code
// outside that family raises CONSTRAINT_ERROR, so callers that accept any code must test
// Is_Sagittal_Et beforehand.
size_t Sagittal_Index(Notation_Code Code) {
    if (!Is_Sagittal_Et(Code)) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations", 1));
    return static_cast<size_t>(Number(Code) - Number(First_Sagittal_Et_Code));
}

// The image of an integer with a leading blank when it is not negative.
std::string Integer_Image(int Value) { return (Value >= 0 ? " " : "") + std::to_string(Value); }

}  // namespace

namespace Detail {

// Takes the first run of digits only: "E42AC" gives "42", and "BP" gives an empty view. The result
// points into the code's own text and is not a copy; Uses_Second_Best_Fifth compares addresses and
// depends on this.
std::string_view Code_Digits(Notation_Code Code) {
    std::string_view Text = Code_Text(Code);
    size_t First = 0;
    while (First < Text.size() && !(Text[First] >= '0' && Text[First] <= '9')) ++First;
    size_t Last = First;
    while (Last < Text.size() && Text[Last] >= '0' && Text[Last] <= '9') ++Last;
    return Text.substr(First, Last - First);
}

}  // namespace Detail

// The cast itself checks nothing, so the range 0 .. Code_Count - 1 is enforced first.
Notation_Code Code_At(int N) {
    if (N < 0 || N >= Code_Count) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations", 2));
    return static_cast<Notation_Code>(N);
}

std::string_view Code_Text(Notation_Code Code) {
    // A negative number becomes a very large size_t, so the single comparison below rejects values
    // beyond either end.
    const size_t I = static_cast<size_t>(Number(Code));
    if (I >= static_cast<size_t>(Code_Count)) throw std::out_of_range("Code_Text");
    return Code_Texts[I];
}

std::string Current_Code() { return std::string(Code_Text(Current_Notation)); }

// Accepts a code in any mixture of cases with blanks around it: in " e31 " the first and last
// non-blank indexes are 1 and 3, so three characters are looked up and E31 is found. Unknown and
// unavailable codes both raise No_Notation.
Notation_Code Value_Of_Code(std::string_view Text) {
    // Only the truly empty text means the current system. A text made of blanks is an error, which
    // is why this test comes before the blanks are skipped.
    if (Text.empty()) return Current_Notation;
    size_t First = Text.find_first_not_of(' ');
    if (First == std::string_view::npos) throw No_Notation(Raise_Point("pitch_notations", 3));
    size_t Last = Text.find_last_not_of(' ');
    std::optional<Notation_Code> Code = Detail::Find_Code(Text.substr(First, Last - First + 1));
    if (!Code) throw No_Notation(Raise_Point("pitch_notations", 4));
    if (!Is_Available(*Code)) {
        // A Sagittal system that a damaged or missing symbol file left undefined says so.
        const std::string& Problem = Sagittal_File_Problem();
        throw No_Notation(Raise_Point("pitch_notations", 4) + (Problem.empty() ? "" : ": " + Problem));
    }
    return *Code;
}

// The value is worked out before the assignment, so a text that raises No_Notation leaves the
// current system unchanged.
void Set_Current_Code(std::string_view Text) { Current_Notation = Value_Of_Code(Text); }

bool Is_Available(Notation_Code Code) {
    // The order of the two tests matters: Sag_Definition raises CONSTRAINT_ERROR for a code
    // outside the Sagittal equal temperaments, so those must be settled first. It also keeps a
    // query about a fixed code from causing the Sagittal definitions to be loaded.
    return !Is_Sagittal_Et(Code) || Sag_Definition(Code) != E12;
}

int Available_Count() {
    // The count below reads the array directly instead of going through Sag_Definition, so it has
    // to ask for the loading itself.
    Detail::Ensure_Sagittal_Loaded();
    // Numbers start at 0, hence the 1 added for the fixed codes, all of which count as available.
    return Number(Last_Fixed_Code) + 1 +
           static_cast<int>(std::count_if(Sag_Definitions.begin(), Sag_Definitions.end(),
                                          [](Notation_Code D) { return D != E12; }));
}

Notation_Code Sag_Definition(Notation_Code Code) {
    Detail::Ensure_Sagittal_Loaded();
    return Sag_Definitions[Sagittal_Index(Code)];
}

void Set_Sag_Definition(Notation_Code Code, Notation_Code Definition) {
    // Loading comes before the assignment so that a later first load cannot fill the table over
    // the value set here. Setting E12 makes the system unavailable again.
    Detail::Ensure_Sagittal_Loaded();
    Sag_Definitions[Sagittal_Index(Code)] = Definition;
}

// LT is named separately because its entry in the table is empty although it has a title.
bool Has_Own_Title(Notation_Code Code) {
    return Code == LT || !Title_Table()[static_cast<size_t>(Number(Code))].empty();
}

// The cases run from the most specific to the most general: LT, a title from the table, a
// second-best fifth, another system that is not Sagittal, and last the Sagittal equal
// temperaments. The suffix is added only in the second and fourth case.
std::string Title_Of(Notation_Code Code) {
    if (Code == LT) return "Adjustable notation for linear temperament, " + Lt_Parameters_Image();
    const std::string& Own = Title_Table()[static_cast<size_t>(Number(Code))];
    if (!Own.empty()) return Own + Title_Suffix(Code);
    // The image brings its own leading blank for a number that is not negative, which is why the
    // texts around it end in "for" without a space.
    const std::string Division = Integer_Image(Division_Of(Code));
    if (Uses_Second_Best_Fifth(Code))
        return "Notation system for" + Division + "-tone equal with second-best fifth";
    if (!Is_Sagittal_Et(Code)) return "Notation system for" + Division + "-tone equal" + Title_Suffix(Code);
    return "Sagittal notation system for" + Division + "-tone equal" +
           (Code_Text(Code).back() == 'N' ? " (native fifth)" : "");
}

std::string Title_Suffix(Notation_Code Code) {
    // This case goes before the Pythagorean one, so E17 with an alternative fifth set gets only
    // the fifth. A fifth of 10 gives " (alt. fifth = 10)", the blank after the equals sign coming
    // from Integer_Image; a negative value would follow the sign directly. The value 0 means that
    // there is none.
    if (Number(Code) >= 1 && Code <= C1200Q && Alt_Fifth_Flag() && Alt_Fifth_Of(Code) != 0)
        return " (alt. fifth =" + Integer_Image(Alt_Fifth_Of(Code)) + ")";
    if (One_Of(Code, {E17, E19, E26, E33, E40})) return " with Pythagorean names";
    return "";
}

// Finds a system for a family prefix and a division, and yields a substitute instead of raising
// No_Notation when there is none. The comparisons with the prefix are case-sensitive, unlike the
// lookup of the composed name.
Notation_Code Notation_Of_Text(std::string_view Prefix, int Division) {
    if (Division < 0) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations", 5));
    // These divisions are sent to a system whose division is a multiple: 1, 2, 3, 4 and 6 all
    // divide 12, while 8 goes to 24, 11 to 22, 13 to 26 and 18 to 36. Zero also gives E12. The
    // others, such as 5 or 7, leave the switch and are looked up by name.
    if (Prefix == "E" && Division <= 18) {
        switch (Division) {
            case 0: case 1: case 2: case 3: case 4: case 6: return E12;
            case 8: return E24;
            case 11: return E22;
            case 13: return E26;
            case 18: return E36;
            default: break;
        }
    }
    if (Prefix == "SA" && Division <= 1) return SA12;
    if (Prefix == "LT") return LT;
    // The division always adds at least one digit, so the name is never empty and Value_Of_Code
    // cannot answer with the current system.
    const std::string Plain = std::string(Prefix) + std::to_string(Division);
    // The plain name is preferred: "SA" with 47 tries "SA47" and then "SA47N", while "E" with 47
    // tries "E47" and then "E47A". A name that is known but unavailable raises No_Notation too and
    // so leads on to the next one.
    for (const std::string& Name : {Plain, Plain + (Prefix == "SA" ? "N" : "A")}) {
        try {
            return Value_Of_Code(Name);
        } catch (const No_Notation&) {
        }
    }
    return Prefix == "SA" ? SA224 : E494;
}

// Toggles a final N: "sa47n" becomes "SA47" and "SA47" becomes "SA47N". Names that do not begin
// with SA return false with Result and Last untouched. Otherwise both are written even when the
// variant turns out not to be available, so the return value has to be checked before they are
// used.
bool Sagittal_Variant_Of(std::string_view Name, ::Text& Result, int& Last) {
    if (Name.size() < 2 || Upper(Name[0]) != 'S' || Upper(Name[1]) != 'A') return false;
    std::string Variant = Upper(Name.back()) == 'N' ? std::string(Name.substr(0, Name.size() - 1))
                                                     : std::string(Name) + "N";
    Variant = To_Upper(Variant);
    // Result keeps its size, so a longer variant is cut to fit and characters after Last keep
    // their old content. The lookup below uses the full variant, not the cut one.
    const size_t Length = std::min(Variant.size(), Result.chars.size());
    std::copy_n(Variant.begin(), Length, Result.chars.begin());
    // Last counts in Result's own indexing: with a first index of 1 and five characters copied it
    // is 5.
    Last = Result.First() + static_cast<int>(Length) - 1;
    std::optional<Notation_Code> Code = Detail::Find_Code(Variant);
    return Code && Is_Available(*Code);
}

// Returns the other Sagittal spelling only when the text itself is not an available code and that
// spelling is; otherwise the result is empty. The buffer is one character longer than the trimmed
// text because the variant can gain an N.
std::string Suggest_Code(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
    const std::optional<Notation_Code> Own = Detail::Find_Code(To_Upper(std::string(Text)));
    if (Own && Is_Available(*Own)) return {};
    ::Text Variant(std::string(Text.size() + 1, ' '));
    int Last = 0;
    if (!Sagittal_Variant_Of(Text, Variant, Last)) return {};
    return Variant.chars.substr(0, static_cast<size_t>(Last - Variant.First() + 1));
}

// Maps a naming variant to the system it is based on, which need not have the same digits: T17 and
// A34N both lead to E53. The mapping is a single step, so T48N gives T24 and is not followed
// further. Codes not listed are their own base.
Notation_Code Equal_Base_System(Notation_Code Code) {
    switch (Code) {
        case S5: return E5;
        case C12: case D12: case F12: case N12: case P12: case S12: case SE12: return E12;
        case SE15: return E15;
        case SE17: return E17;
        case T17: case A34N: return E53;
        case SE19: return E19;
        case AB22: return E22;
        case DL24: case F24: case NL24: return E24;
        case T48N: return T24;
        case AB26: return E26;
        case F31: case S31: return E31;
        case S43: return E43;
        default: return Code;
    }
}

// Works by exclusion, so a code newly added to the catalogue counts as tempered until it is listed
// here.
bool Is_Tempered_Named(Notation_Code Code) {
    return !One_Of(Code, {EITZ, JI, JI2, SAJI1, SAJI2, SAJI3, SAJI4, SA12R, SAHTT});
}

// Also works by exclusion: a new code belongs to the set unless it is listed or falls within one
// of the four ranges, whose extent follows the catalogue's order.
bool In_Fixed_System_Set(Notation_Code Code) {
    if (In_Range(Code, A16, A66) || In_Range(Code, O16, O60) || In_Range(Code, Q9, Q22) ||
        In_Range(Code, T19, T72))
        return false;
    return !One_Of(Code, {LT,   P5,   P7,   W9,    S10,   P12,  R13, W13,  D15,  P15,  P15A, SE15, I16,
                          W16,  A17,  T17,  W18,   N19,   SE19, Y19, R20,  Z20,  AB22, C22,  I22,  IN22,
                          N22,  P22,  W23,  D25,   AB26,  N28,  N29, O31,  A34,  A34N, N39,  D40,  N48,
                          T48N, O53,  B72,  EL72,  M72,   O75,  O84, EL99, EL171, EL441, KL,  KD,   KG});
}

// Decided by position alone: every code numbered after JI2 qualifies, so where a new code is
// placed in the catalogue matters.
bool Is_Ji_Sagittal(Notation_Code Code) { return Code > JI2; }

bool Uses_Sagittal_Symbols(Notation_Code Code) {
    // The last test is open-ended and takes in everything from SAJI1 to the end of the catalogue.
    return Code == S36 || In_Range(Code, T19, T72) || Code >= SAJI1;
}

bool Has_Pentatonic_Nominals(Notation_Code Code) {
    if (Code == LT) {
        // For LT the answer follows its present division and can change during the run: 20 and 25
        // qualify, 12 is no multiple of 5, and 35 is too large.
        const int N = Division_Of(LT);
        return N % 5 == 0 && N <= 30;
    }
    return One_Of(Code, {E5, P8, E10, E15, E18U, E20, C25, E25, E30});
}

bool Is_Pythagorean_Based(Notation_Code Code) { return One_Of(Code, {P5, S5, P7, A34N, T48N}); }

// Reads the property from the spelling of the code: "E42AC" leaves the tail "AC" and holds, while
// "E51B" and "E21C" leave "B" and "C" and do not. V31 and P54A are named outright because their
// texts do not begin with E.
bool Uses_Second_Best_Fifth(Notation_Code Code) {
    if (Code == V31 || Code == P54A) return true;
    // The equal-temperament codes whose trailing letters are A, AB or AC.
    const std::string_view Text = Code_Text(Code);
    const std::string_view Digits = Detail::Code_Digits(Code);
    // The address comparison requires the digits to follow the E directly, which rules out texts
    // like "EL72". It is meaningful only because both views refer to the same characters.
    if (Text[0] != 'E' || Digits.empty() || Text.data() + 1 != Digits.data()) return false;
    const std::string_view Tail = Text.substr(1 + Digits.size());
    return Tail == "A" || Tail == "AB" || Tail == "AC";
}

void Initialize() {
    Current_Notation = E12;
    // The array is filled directly because Set_Sag_Definition would first ask for the Sagittal
    // definitions to be loaded. Resetting it before Initialize_Sagittal keeps definitions of an
    // earlier run from surviving, and cannot wipe out anything that the call sets up.
    Sag_Definitions.fill(E12);
    Detail::Initialize_Sagittal();
    Detail::Initialize_Sagittal_Ji();
    Detail::Initialize_Linear();
    Detail::Initialize_Structure();
}

}  // namespace Pitch_Notations
