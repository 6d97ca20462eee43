// The accidental tables of the systems named by a nominal and an accidental: which spelling
// variant each system uses, and the accidental text of every alteration. The tables of up to a
// dozen entries, and a few larger ones, are given entry by entry; the larger tables of the
// three-, four- and five-character variants are laid out around the sharp by one plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace Detail {

namespace {

// The systems of the two character variant (62 systems).
constexpr Notation_Code Two_Character_Systems[] = {
    E7, A12, E14, L14, S14, K15, E16, M16, P16, E18, G18, E19, K19, E20, E21, E21C, E22, E23, P23,
    E24, P24, SZ24, C25, E25, E27, E28, E28C, E29, E31, E32, E35, E35U, E36U, S36U, E37, M37, S40,
    E41, E42, E44, E49, E51, E51B, E56, E61, E63, E68, R72, E73, E83, N10, N17, N24, N27, N31, N41,
    N44, N61, N63, O27, T34, PBP,
};

// The systems of the three character variant (163 systems).
constexpr Notation_Code Three_Character_Systems[] = {
    L22, M23, E26, M29, E34, K34, E35C, E36, E38, E39, L41, E42AC, E43, E45, E46, E47, A48, E48,
    E50, E50U, E52, E53, L53, E54, E55, E57, E58, E59A, M59, E60, E62B, E64, E64A, E65, L65, E66,
    E67, E70, E71, E72, E74, E74B, E75, E76, E77, L77, E78, E79, E80, E81, E82, E84, E85, E86,
    E86B, E87, E88, E89, E90, E91, E92, E94, E95, E96, E96S, E97, E98, E98A, E98B, E99, E102, E103,
    E104, E105A, E106, E107, E108, E109, E109B, E110, E111, L111, E112, E113, E114, E115, E116,
    E117B, E118, E119, E121, E123, E124, E126, E127, E128, E129B, E130, E131, E132, E133, E136,
    E137, E138, E139, E140, E142, E143, R144, E148, E149, E150, E152, E155, E156, E159, E161, E162,
    E163, E164, E165, E167, E169, E172, E174, E176, E177, E179, E180, E183, E184, E188, E189, E190,
    E191, E192, E193, E194, E196, E198, E203, E205, E206, E211, E217, E221, E225, E230, N34, N38,
    N45, N46, NT48, N52, N54, N55, N58, N65, N75, O41, T61, O68, T75,
};

// The systems of the four character variant (203 systems).
constexpr Notation_Code Four_Character_Systems[] = {
    E33, E40, E49AC, E56AC, E59, E62, E63AC, L66, E69, E71A, M81, E93, E95A, M96, E100, E101, E120,
    E122, E125, E134, E135, E141, E144, E145, E146, E147, E151, E153, E154, E156B, E157, E158,
    E160, E166, E168, E170, E171, E173, E175, E178, E181, E182, E185, E186, E187, E195, E197, E199,
    E200, E200B, E201, E202, E204, E205B, E206A, E207, E208, E209, E210, E212, E212B, E213, E214,
    E215, E216, E218, E218A, E219, E220, E222, E222B, E223, E224, E224B, E225A, E226, E227, E228,
    E229, E230A, E231, E232, E233, E234, E235, E236, E237, E237A, E238, E239, E240, E241, E242,
    E243, E244, E245, E246, E247, E248, E249, E250, E251, E252, E254, E254A, E255, E256, E257,
    E258, E259, E259A, E260, E261, E262, E263, E264, E266, E266A, E267, E268, E269, E270, E271,
    E271A, E272, E273A, E274, E275, E276, E279, E280A, E282, E283, E283A, E285, E286, E288, E289,
    E291, E293, E294, E295, E295A, E297, E300, E301, E302, E304, E305, E306, E307, E307A, E308,
    E309AB, E310, E314, E316, E317, E319, E320, E322, E323, E324A, E327, E328, E329, E331A, E332,
    E334, E335, E338A, E341, E342, E343A, E346, E347, E350A, E351, E353, E354, E358, E360, E361,
    E362A, E365A, E370, E371B, E373, E374B, E380, E383B, E385, E386B, E391A, E395B, E414, E422,
    E441, E444, E494, N62, T48, O55,
};

// The systems of the five character variant (66 systems).
constexpr Notation_Code Five_Character_Systems[] = {
    E105, E110A, E117, E129, E160AB, E165A, E172A, E184A, E253, E253B, E265, E277, E278, E280,
    E281, E284, E287, E290, E292, E292A, E296, E296B, E298, E299, E303, E311, E312A, E313, E315,
    E318B, E321, E325, E326A, E330B, E333, E336A, E337B, E339, E340A, E344, E345A, E348A, E349B,
    E352A, E355A, E356, E357A, E359, E360A, E364A, E366, E366B, E367A, E368B, E369A, E372A, E375,
    E376A, E377A, E378, E379A, E381A, E388A, E400, E410A, E412A,
};
// A table given entry by entry: for First = 0 the entries 1 .. Last, else every entry from First
// to Last with "(blank)" for entry 0; entries are separated by single blanks, backslashes are
// literal.
struct Listed_Table {
    std::initializer_list<Notation_Code> Codes;
    int First;
    int Last;
    const char* Entries;
};

const Listed_Table Listed_Tables[] = {
    {{E7}, 0, 0, ""},
    {{N10, A12, K15, E16, M16, E18, E19, K19}, -2, 2, R"(bb b (blank) # x)"},
    {{PBP, L14, N17, G18, E20, E24, N24, C25, O27, E28C, E31, N31, T34, M37}, 0, 4, R"(| # #| x)"},
    {{E14}, 0, 1, R"(\)"},
    {{S14}, 0, 1, R"(7)"},
    {{P16, P23}, 0, 2, R"(b bb)"},
    {{E21}, 0, 2, R"(^ ^^)"},
    {{E21C}, 0, 2, R"(# x)"},
    {{E22, E29}, 0, 4, R"(/ #\ # #/)"},
    {{L22, M23, E26, M29}, 0, 3, R"(# x x#)"},
    {{E23, E35}, 0, 4, R"(-) ) ^ )))"},
    {{P24}, -3, 3, R"(bp b p (blank) > # #>)"},
    {{SZ24}, -3, 3, R"(db b d (blank) | # #|)"},
    {{E25}, 0, 5, R"() / #\ #( #)"},
    {{E27, N27}, 0, 4, R"(/ // #\ #)"},
    {{E28}, 0, 3, R"() ^ ^))"},
    {{E32}, 0, 5, R"(> / #\ #< #)"},
    {{E33, E40}, 0, 4, R"(# x x# xx)"},
    {{E34, N34}, 0, 6, R"(/ // #\ # #/ #//)"},
    {{K34}, 0, 5, R"(/ # #/ x x/)"},
    {{E35C, E36, O41, E42AC}, 0, 6, R"(| || # #| #|| x)"},
    {{E35U}, 0, 4, R"(] 7 ^ 77)"},
    {{E36U, S36U}, 0, 6, R"(7 ] # #7 #] x)"},
    {{E37}, 0, 6, R"() / /) #\ #( #)"},
    {{E38, N38, E45, E59A}, -6, 6, R"(bbb bb; bb b; b ; (blank) | # #| x x| x#)"},
    {{E39, E46, N46}, 0, 7, R"(/ // /// #\ # #/ #//)"},
    {{S40}, 0, 5, R"() 7 # #) #7)"},
    {{E41, N41}, 0, 6, R"(/ ) #\ # #/ #))"},
    {{L41}, 0, 6, R"(/ // # #/ #// x)"},
    {{E42}, 0, 9, R"(> / /> // #\ #< # #> #/)"},
    {{E43}, 0, 6, R"() #( # #) #)) x)"},
    {{E44, N44}, 0, 7, R"(> / /> #\ #< # #>)"},
    {{N45, M59}, 0, 6, R"(| # #| x x| x#)"},
    {{E47}, 0, 6, R"(# ) ^ )) )^ ^^)"},
    {{A48, E48, NT48}, 0, 7, R"(/ | #\ # #/ #| #|/)"},
    {{T48, E49AC, O55, E56AC, E63AC}, 0, 8, R"(| || ||| # #| #|| #||| x)"},
    {{E49}, 0, 8, R"() / /) // #\ #( # #))"},
    {{E50}, 0, 6, R"(-) ) # #-) #) x)"},
    {{E50U}, 0, 7, R"(s 7 # #s #7 x xs)"},
    {{E51}, 0, 8, R"(^ / ) #\ #v # #^ #/)"},
    {{E51B}, 0, 8, R"(/ ] ) #[ #\ # #/ #])"},
    {{E52, N52}, 0, 6, R"() # #) x x) x#)"},
    {{E53}, 0, 8, R"(/ ) )/ #\ # #/ #) #)/)"},
    {{L53}, 0, 8, R"(/ ) )/ # #/ #) #)/ x)"},
    {{E54, N54}, 0, 9, R"(> >> / /> />> // #< # #>)"},
    {{E55, N55}, 0, 8, R"() 7 #( # #) #7 #7) x)"},
    {{E56}, 0, 9, R"(7 / /7 // #\ #L # #7 #/)"},
    {{E57}, 0, 8, R"(| 7 # #| #7 x x| x7)"},
    {{E58, N58}, 0, 9, R"(/ // ] #\\ #\ # #/ #// #])"},
    {{E59}, 0, 10, R"(-) ) / /-) /) // //-) //) # #-))"},
    {{E60}, 0, 9, R"(/ ^ ) #\ # #/ #^ #) #)/)"},
    {{E61, N61}, 0, 10, R"() / ] // #[ #\ #( # #) #/)"},
    {{T61}, 0, 8, R"() | |) # #) #| #|) x)"},
    {{E62, N62}, 0, 9, R"(-) ) #(- # #-) #) #)-) x x-))"},
    {{E62B}, 0, 9, R"(/ ) #\ # #/ #) #)/ x x/)"},
    {{E63, N63}, 0, 10, R"(^ / ) #( #\ #v # #^ #/ #))"},
    {{E64}, 0, 9, R"() ^ # #) #^ x x) x^ x#)"},
    {{E64A}, 0, 11, R"() )) / /) /)) // #\ #(( #( # #))"},
    {{E65, N65}, 0, 10, R"(/ ) ] #( #\ # #/ #) #] #)))"},
    {{L65}, 0, 10, R"(/ ) ] #\ # #/ #) #] #)) x)"},
    {{E66}, 0, 11, R"(> >> / /> />> #\ #<< #< # #> #>>)"},
    {{L66, M81, M96}, 0, 10, R"(| || # #| #|| x x| x|| x# x#|)"},
    {{E67}, 0, 10, R"() 7 7) #( # #) #7 #7) x( x)"},
    {{E68}, 0, 11, R"(7 / ] // #[ #\ #L # #7 #/ #])"},
    {{O68}, 0, 9, R"() | |) || # #) #| #|) #||)"},
    {{E69}, 0, 10, R"(-) 7 ) # #-) #7 #) x x-) x7)"},
    {{E70}, 0, 11, R"(/ // ] #[ #\\ #\ # #/ #// #] #]/)"},
    {{E71}, 0, 12, R"(-) ) / )) /) // #\ #( #(- # #-) #))"},
    {{E71A}, 0, 9, R"(-) ) # #-) #) x x-) x) x#)"},
    {{E72}, 0, 11, R"(/ ^ ) #v #\ # #/ #^ #) #)/ #)^)"},
    {{EL72}, -7, 7, R"(bL b\ b b/ L\ L \ (blank) / 7 7/ #\ # #/ #7)"},
    {{R72}, 0, 9, R"(/ 7 ^ #L #\ # #/ #7 #^)"},
    {{E73}, 0, 12, R"() / ] // ]/ #[ #\ #( # #) #/ #])"},
    {{E74}, 0, 11, R"(-) ) ] )) # #-) #) #] #)) x #]])"},
    {{E74B}, 0, 11, R"(/ ) ] )) # #/ #) #] #)) x x/)"},
    {{E75, N75}, 0, 12, R"(^ / ) // #( #\ #v # #^ #/ #) #//)"},
    {{T75}, 0, 10, R"(^ | |^ || # #^ #| #|^ #|| x)"},
    {{E76}, 0, 11, R"(| || 7 # #| #|| #7 x x| #77 x7)"},
    {{E77}, 0, 12, R"(/ ) ] )) #( #\ # #/ #) #] #)) #]))"},
    {{L77}, 0, 12, R"(/ ) 7 )) #\ # #/ #) #7 #)) #7) x)"},
    {{E79}, 0, 12, R"(/ // ^ ) #\ # #/ #// #^ #) #)/ x)"},
    {{E81}, 0, 12, R"(| || ) |) # #| #|| #) #|) x x| #)))"},
    {{E83}, 0, 14, R"(7 ) / ] /) // #[ #\ #( #L # #7 #) #/)"},
    {{E86}, 0, 12, R"(-) ) 7 ] #(- # #-) #) #7 #] #7) x)"},
    {{E94}, 0, 15, R"(> / /> ) )> )/ #\ #< # #> #/ #/> #) #)> #)/)"},
    {{E96}, 0, 15, R"(/ ^ ) ] #( #v #\ # #/ #^ #) #] #]/ #)) #]))"},
    {{E97}, 0, 16, R"(^ 7 / ) )^ // #( #\ #L #v # #^ #7 #/ #) #)^)"},
    {{EL99}, -10, 10, R"(b( b\ bv b b^ b/ b) ( \ v (blank) ^ / ) #( #\ #v # #^ #/ #))"},
    {{E100}, 0, 15, R"(| || 7 ) |) # #| #|| #7 #) #|) x x| x|| x7)"},
    {{E105}, 0, 10, R"(-) -)-) ) #( #(-(- #(- # #-) #-)-) #))"},
    {{E171, EL171}, 0, 28, R"(> >> / 7 7> ) 7/ ] #L\ #( #L< #L #\ #<< #< # #> #>> #/ #7 #7> #) #7/ #] #)/ #)7 #]/ #]7)"},
    {{E206A}, 0, 33, R"(> / /> // //> ^ ^> ) ] #v #\\< #\\ #\< #\ #< # #> #/ #/> #// #//> #^ #^> #) #] #)/ #]/ #)// #]// #)^ #]^ x x>)"},
};

// The position of the sharp in the few planned tables that do not put it at the apotome.
struct Sharp_Position {
    Notation_Code Code;
    int Steps;
};
constexpr Sharp_Position Sharp_Positions[] = {{E309AB, 23}, {E330B, 30}, {E381A, 31}, {E412A, 32}};

// Filler symbols of the planned tables, used where the commas leave sums of steps unreachable.
constexpr char Filler_Symbols[] = {'7', '$', '|'};

struct Base_Symbol {
    char Symbol;
    int Steps;
};

// The fewest base symbols whose steps add up to K, the larger first; among several such sets
// the one whose smallest symbol is the largest. Empty when K cannot be reached.
std::string Decompose(int K, std::span<const Base_Symbol> Base) {
    // Base is sorted by descending steps; Count (V) is the fewest symbols for V.
    constexpr int None = std::numeric_limits<int>::max();
    std::vector<int> Count(static_cast<size_t>(K) + 1, None);
    Count[0] = 0;
    for (int V = 1; V <= K; ++V)
        for (const Base_Symbol& B : Base)
            if (B.Steps <= V && Count[static_cast<size_t>(V - B.Steps)] != None)
                Count[static_cast<size_t>(V)] = std::min(Count[static_cast<size_t>(V)], Count[static_cast<size_t>(V - B.Steps)] + 1);
    if (Count[static_cast<size_t>(K)] == None) return "";
    // Walks the sets of that size in descending order of their symbols.
    std::string Best, Current;
    int Best_Smallest = 0;
    auto Walk = [&](auto&& Self, int Rest, size_t From, int Smallest) -> void {
        if (Rest == 0) {
            if (Smallest > Best_Smallest) {
                Best = Current;
                Best_Smallest = Smallest;
            }
            return;
        }
        for (size_t I = From; I < Base.size(); ++I) {
            const int Left = Rest - Base[I].Steps;
            if (Left < 0 || Count[static_cast<size_t>(Left)] != Count[static_cast<size_t>(Rest)] - 1) continue;
            Current.push_back(Base[I].Symbol);
            Self(Self, Left, I, Base[I].Steps);
            Current.pop_back();
        }
    };
    Walk(Walk, K, 0, K);
    return Best;
}

// The number of sums 1 .. Need that take more than Capacity base symbols.
int Unreachable(std::span<const Base_Symbol> Base, int Need, int Capacity) {
    int Count = 0;
    for (int K = 1; K <= Need; ++K) {
        const std::string Parts = Decompose(K, Base);
        Count += Parts.empty() || static_cast<int>(Parts.size()) > Capacity;
    }
    return Count;
}

void Sort_Descending(std::vector<Base_Symbol>& Base) {
    std::stable_sort(Base.begin(), Base.end(), [](const Base_Symbol& L, const Base_Symbol& R) { return L.Steps > R.Steps; });
}

// The base symbols of a planned table: the syntonic comma "/", the septimal comma "^", both
// together ")", the undecimal diesis "]" and one step ">", each by the steps that its comma takes
// in the system; then fillers until every sum up to Need fits Capacity symbols.
std::vector<Base_Symbol> Base_Symbols(Notation_Code Code, int Need, int Capacity) {
    const int N = Division_Of(Code);
    const int F = Default_Fifth(Code);
    const double Step = Period_Value_Of(Code) / N;
    const int V5 = Scale_Math::Rounded_Quotient(std::log2(5.0), Step);
    const int V7 = Scale_Math::Rounded_Quotient(std::log2(7.0), Step);
    const int V11 = Scale_Math::Rounded_Quotient(std::log2(11.0), Step);
    // 81/80, 64/63 and 33/32 mapped by the val (N, N + F, V5, V7, V11).
    int Syntonic = Checked::Sub(Checked::Mul(4, F), V5);
    const int Septimal = Checked::Sub(Checked::Sub(Checked::Mul(4, N), Checked::Mul(2, F)), V7);
    const int Undecimal = Checked::Add(Checked::Sub(F, Checked::Mul(4, N)), V11);
    if (Code_Text(Code).back() == 'B') {
        // The second-best syntonic comma: the size's nearest step count when the val maps the
        // comma elsewhere, else its other neighbour.
        const double Size = std::log2(81.0 / 80.0);
        const int Nearest = Scale_Math::Rounded_Quotient(Size, Step);
        Syntonic = Nearest != Syntonic ? Nearest : Scale_Math::Second_Nearest_Quotient(Size, Step);
    }
    std::vector<Base_Symbol> Base;
    for (Base_Symbol B : {Base_Symbol{'/', Syntonic}, Base_Symbol{'^', Septimal}, Base_Symbol{')', Syntonic + Septimal},
                          Base_Symbol{']', Undecimal}, Base_Symbol{'>', 1}}) {
        const bool Taken = std::any_of(Base.begin(), Base.end(), [&](const Base_Symbol& O) { return O.Steps == B.Steps; });
        if (B.Steps >= 1 && B.Steps <= Need && !Taken) Base.push_back(B);
    }
    Sort_Descending(Base);
    for (char Filler : Filler_Symbols) {
        int Missing = Unreachable(Base, Need, Capacity);
        if (Missing == 0) break;
        int Best_Steps = 0;
        for (int Steps = 1; Steps <= Need; ++Steps) {
            if (std::any_of(Base.begin(), Base.end(), [&](const Base_Symbol& O) { return O.Steps == Steps; })) continue;
            std::vector<Base_Symbol> Trial = Base;
            Trial.push_back({Filler, Steps});
            Sort_Descending(Trial);
            const int Left = Unreachable(Trial, Need, Capacity);
            if (Left < Missing) {
                Missing = Left;
                Best_Steps = Steps;
            }
        }
        if (Best_Steps == 0) break;
        Base.push_back({Filler, Best_Steps});
        Sort_Descending(Base);
    }
    if (Unreachable(Base, Need, Capacity) != 0) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-accidentals", 1));
    return Base;
}

// A planned table: entries 1 .. m (m half the sharp's steps) are sums of the system's base
// symbols; up to the sharp the sharp lowered by the inversion of an entry below m; the sharp;
// the sharp followed by sums up to twice the sharp; the double sharp followed by sums.
Accidental_Table Planned_Table(Notation_Code Code, int Width) {
    int Sharp = Default_Apotome(Code);
    for (const Sharp_Position& P : Sharp_Positions)
        if (P.Code == Code) Sharp = P.Steps;
    const int Last = Default_Whole_Tone(Code) - 1;
    const int M = Sharp / 2;
    const int Need = std::max({M, std::min(Sharp - 1, Last - Sharp), Last - 2 * Sharp});
    const std::vector<Base_Symbol> Base = Base_Symbols(Code, Need, Width - 1);
    auto Sum = [&](int K) { return Decompose(K, Base); };

    Accidental_Table Table;
    Table.First = 0;
    Table.Last = Last;
    Table.Width = Width;
    for (int K = 0; K <= Last; ++K) {
        std::string Entry;
        if (K == 0)
            Entry = "";
        else if (K <= M)
            Entry = Sum(K);
        else if (K < Sharp)
            Entry = "#" + Invert_Accidental(Sum(Sharp - K));
        else if (K < 2 * Sharp)
            Entry = "#" + Sum(K - Sharp);
        else
            Entry = "x" + Sum(K - 2 * Sharp);
        Entry.resize(static_cast<size_t>(Width), ' ');
        Table.Entries.push_back(std::move(Entry));
    }
    return Table;
}

Accidental_Table Listed(const Listed_Table& L, int Width) {
    Accidental_Table Table;
    Table.First = L.First;
    Table.Last = L.Last;
    Table.Width = Width;
    if (L.First == 0) Table.Entries.push_back(std::string(static_cast<size_t>(Width), ' '));
    const std::string_view All = L.Entries;
    for (size_t At = 0; At < All.size();) {
        size_t End = All.find(' ', At);
        if (End == std::string_view::npos) End = All.size();
        std::string Entry(All.substr(At, End - At));
        if (Entry == "(blank)") Entry.clear();
        Entry.resize(static_cast<size_t>(Width), ' ');
        Table.Entries.push_back(std::move(Entry));
        At = End + 1;
    }
    return Table;
}

// The table of one system as it is made: a listed system's table (the last list that names it),
// else the system's planned table; the nine-letter systems take the tables of their equal
// divisions. Null for a system of no spelling variant.
std::unique_ptr<const Accidental_Table> Make_Table(Notation_Code Code) {
    if (Code == EL171) return std::make_unique<const Accidental_Table>(Accidental_Table_Of(E171));
    if (Code == EL441) return std::make_unique<const Accidental_Table>(Accidental_Table_Of(E441));
    const Listed_Table* Listing = nullptr;
    for (const Listed_Table& L : Listed_Tables)
        for (Notation_Code C : L.Codes)
            if (C == Code) Listing = &L;
    const Spelling_Variant Variant = Spelling_Variant_Of(Code);
    if (Listing != nullptr) return std::make_unique<const Accidental_Table>(Listed(*Listing, Accidental_Width(Variant)));
    if (Variant == Spelling_Variant::None) return nullptr;
    return std::make_unique<const Accidental_Table>(Planned_Table(Code, Accidental_Width(Variant)));
}

// Each system's table, made at its first use: laying out the planned tables of every system
// takes far longer than naming the notes of a long scale in one of them. Safe from any thread.
struct Table_Slot {
    std::once_flag Made;
    std::unique_ptr<const Accidental_Table> Table;
};

const Accidental_Table* Table_Of(Notation_Code Code) {
    static std::array<Table_Slot, Code_Count> Slots;
    Table_Slot& Slot = Slots[static_cast<size_t>(Number(Code))];
    std::call_once(Slot.Made, [&] { Slot.Table = Make_Table(Code); });
    return Slot.Table.get();
}

}  // namespace

Spelling_Variant Spelling_Variant_Of(Notation_Code Code) {
    static const std::array<Spelling_Variant, Code_Count> Variants = [] {
        std::array<Spelling_Variant, Code_Count> V;
        V.fill(Spelling_Variant::None);
        auto Mark = [&](std::span<const Notation_Code> Codes, Spelling_Variant Variant) {
            for (Notation_Code C : Codes) V[static_cast<size_t>(Number(C))] = Variant;
        };
        Mark(Two_Character_Systems, Spelling_Variant::Two_Character);
        Mark(Three_Character_Systems, Spelling_Variant::Three_Character);
        Mark(Four_Character_Systems, Spelling_Variant::Four_Character);
        Mark(Five_Character_Systems, Spelling_Variant::Five_Character);
        Mark(std::array{EL171, EL441}, Spelling_Variant::Nine_Letter_Four);
        Mark(std::array{EL72, EL99}, Spelling_Variant::Nine_Letter_Two);
        return V;
    }();
    return Variants[static_cast<size_t>(Number(Code))];
}

int Accidental_Width(Spelling_Variant Variant) {
    switch (Variant) {
        case Spelling_Variant::Two_Character: case Spelling_Variant::Nine_Letter_Two: return 2;
        case Spelling_Variant::Three_Character: return 3;
        case Spelling_Variant::Four_Character: case Spelling_Variant::Nine_Letter_Four: return 4;
        case Spelling_Variant::Five_Character: return 5;
        case Spelling_Variant::None: break;
    }
    throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-accidentals", 2));
}

const std::string& Accidental_Table::Entry(int Alteration) const {
    if (Alteration < First || Alteration > Last) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-accidentals", 3));
    return Entries[static_cast<size_t>(Alteration - First)];
}

const Accidental_Table& Accidental_Table_Of(Notation_Code Code) {
    const Accidental_Table* Table = Table_Of(Code);
    if (Table == nullptr) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-accidentals", 4));
    return *Table;
}

std::string Accidental_Text(int Alteration, const Accidental_Table& Table) {
    if (Table.First == 0 && Alteration < 0) return Invert_Accidental(Table.Entry(-Alteration));
    return Table.Entry(Alteration);
}

}  // namespace Detail

std::string Invert_Accidental(std::string_view T) {
    std::string R;
    auto Put = [&](std::string_view S) {
        for (char C : S)
            if (R.size() < T.size()) R.push_back(C);
    };
    for (size_t I = 0; I < T.size() && R.size() < T.size();) {
        const char C = T[I];
        const char Next = I + 1 < T.size() ? T[I + 1] : ' ';
        size_t Read = 1;
        switch (C) {
            case '#': Put("b"); break;
            case 'b':
                if (Next == 'b') {
                    Put("x");
                    Read = 2;
                } else {
                    Put("#");
                }
                break;
            case 'x': Put("bb"); break;
            case '/': Put("\\"); break;
            case '\\': Put("/"); break;
            case '^': Put("v"); break;
            case 'v': Put("^"); break;
            case '(':
                if (Next == '-') {
                    Put("-)");
                    Read = 2;
                } else {
                    Put(")");
                }
                break;
            case ')': Put("("); break;
            case '-':
                Put("(-");
                Read = 2;
                break;
            case '7': Put("L"); break;
            case 'L': Put("7"); break;
            case '<': Put(">"); break;
            case '>': Put("<"); break;
            case '[': Put("]"); break;
            case ']': Put("["); break;
            case '$': Put("s"); break;
            case 's': Put("$"); break;
            case '|': Put(";"); break;
            default: Put(std::string_view(&C, 1)); break;
        }
        I += Read;
    }
    R.resize(T.size(), ' ');
    return R;
}

std::string Mirror_Accidental(std::string_view T) {
    // Each pair once; the table is made symmetric below.
    static constexpr std::string_view Pairs[] = {
        "!|", "\";", "#b", "$s", "%&", "'.", "*i", "+-", "/\\", "<>", "=_", "?j", "@o", "MW", "NU",
        "XY", "[]", "^v", "ag", "cr", "dq", "ft", "hp", "ky", "mw", "nu", "{}",
        "\xA1\xA6", "\xA2\xAC", "\xA3\xB5", "\xA4\xB0", "\xA5\xB1", "\xA7\xB6", "\xA9\xAE", "\xAA\xE6",
        "\xAB\xBB", "\xAF\xF7", "\xBF\xE7", "\xDF\xFE", "\xF0\xF8",
    };
    static const std::array<char, 256> Mirror = [] {
        std::array<char, 256> M{};
        for (int C = 0; C < 256; ++C) M[static_cast<size_t>(C)] = static_cast<char>(C);
        for (std::string_view P : Pairs) {
            M[static_cast<unsigned char>(P[0])] = P[1];
            M[static_cast<unsigned char>(P[1])] = P[0];
        }
        return M;
    }();
    const bool Shaft = T.find_first_of("|!NUMWXY") != std::string_view::npos;
    std::string R;
    for (const char C : T) {
        if (C == 'x')
            R += "bb";
        else if (C == 'z')
            R += '~';
        else if (C == '~')
            R += Shaft ? '~' : 'z';
        else
            R += Mirror[static_cast<unsigned char>(C)];
    }
    if (R.size() > Max_Mirror_Length) throw CONSTRAINT_ERROR(Raise_Point("pitch_notations-accidentals", 4));
    return R;
}

}  // namespace Pitch_Notations
