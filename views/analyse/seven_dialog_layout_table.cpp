// The clavier's notation table: for each notation system the number of white keys of a period,
// where the black keys stand beside each white key, and the system whose note names sort the
// degrees into columns. One row per group of systems, in the order they are looked up; the last
// row holds every other code.
#include <map>
#include <string_view>

#include "foundation/errors.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

using Pitch_Notations::Notation_Code;

// A row as it is written by hand. The_Table turns it into a Layout_Row, with the pattern, the
// naming and the codes read from their texts; White_Keys and Steps are passed on as they stand.
struct Row_Text {
    const char* Codes;      // the code texts, separated by blanks
    int White_Keys;         // 0 keep, -1 LT's count
    const char* Pattern;    // twelve digits
    const char* Naming;     // "" the current system, "=E" the equal system of the division
    std::vector<int> Steps; // the mode layout the row imposes
};

// The 403 systems that keep the white keys, take the piano's pattern and name by themselves.
constexpr const char* Piano_Own_Names =
    "W9 M16 P17 G18 M23 W23 P24 T24 V31 YA31 YA36 P54A E59A E64A E71A E95A E98A E105A E110A E160AB E165A "
    "E172A E184A E206A E218A E225A E230A E237A E254A E259A E266A E271A E273A E280A E283A E292A E295A E307A "
    "E309AB E324A E326A E331A E336A E338A E340A E343A E345A E348A E350A E352A E355A E357A E360A E362A E364A "
    "E365A E367A E369A E372A E376A E377A E379A E381A E388A E391A E410A E412A SAJI1 SAJI2 SAJI3 SAJI4 SA12R "
    "SAHTT SA2 SA3 SA4 SA5 SA5N SA6 SA7 SA7N SA8 SA9 SA10 SA10N SA11 SA11N SA12 SA13 SA13N SA14 SA14N SA15 "
    "SA15N SA16 SA16N SA17 SA18 SA19 SA20 SA20N SA21 SA21N SA22 SA23 SA23N SA24 SA25 SA25N SA26 SA27 SA28 "
    "SA28N SA29 SA30 SA30N SA31 SA32 SA32N SA33 SA33N SA34 SA35 SA35N SA36 SA37 SA37N SA38 SA39 SA40 SA40N "
    "SA41 SA42 SA42N SA43 SA44 SA44N SA45 SA45N SA46 SA47 SA47N SA48 SA49 SA49N SA50 SA51 SA52 SA52N SA53 "
    "SA54 SA54N SA55 SA56 SA57 SA57N SA58 SA59 SA59N SA60 SA61 SA61N SA62 SA63 SA63N SA64 SA64N SA65 SA66 "
    "SA66N SA67 SA68 SA69 SA70 SA71 SA71N SA72 SA73 SA74 SA75 SA76 SA76N SA77 SA78 SA78N SA79 SA80 SA81 "
    "SA82 SA83 SA83N SA84 SA85 SA86 SA87 SA88 SA88N SA89 SA90 SA90N SA91 SA92 SA93 SA94 SA95 SA95N SA96 "
    "SA97 SA98 SA99 SA100 SA101 SA102 SA102N SA103 SA104 SA105 SA106 SA107 SA107N SA108 SA109 SA110 SA111 "
    "SA112 SA112N SA113 SA114 SA115 SA116 SA117 SA118 SA119 SA120 SA121 SA122 SA123 SA124 SA124N SA125 "
    "SA126 SA127 SA128 SA129 SA130 SA131 SA132 SA133 SA134 SA135 SA136 SA136N SA137 SA138 SA139 SA140 "
    "SA141 SA142 SA143 SA144 SA145 SA146 SA147 SA148 SA148N SA149 SA150 SA151 SA152 SA153 SA154 SA155 "
    "SA156 SA157 SA158 SA159 SA160 SA160N SA161 SA162 SA163 SA164 SA165 SA165N SA166 SA167 SA168 SA169 "
    "SA170 SA171 SA172 SA172N SA173 SA174 SA175 SA176 SA177 SA177N SA178 SA179 SA180 SA181 SA182 SA183 "
    "SA184 SA184N SA185 SA186 SA187 SA188 SA189 SA189N SA190 SA191 SA192 SA193 SA194 SA195 SA196 SA196N "
    "SA197 SA198 SA199 SA200 SA201 SA202 SA203 SA204 SA205 SA206 SA207 SA208 SA209 SA210 SA211 SA212 SA213 "
    "SA214 SA215 SA216 SA217 SA218 SA219 SA220 SA221 SA222 SA223 SA224 SA225 SA226 SA227 SA228 SA229 SA230 "
    "SA231 SA232 SA233 SA234 SA235 SA236 SA237 SA238 SA239 SA240 SA241 SA242 SA243 SA244 SA245 SA246 SA247 "
    "SA248 SA249 SA250 SA251 SA252 SA253 SA254 SA255 SA256 SA257 SA258 SA259 SA260 SA261 SA262 SA263 SA264 "
    "SA265 SA266 SA267 SA268 SA269 SA270 SA277 SA279 SA282 SA289 SA296 SA300 SA301 SA311 SA342";

constexpr const char* Piano = "1 3 0 1 2 3 0 0 0 0 0 0";
constexpr const char* Even = "2 2 2 2 2 2 2 2 2 2 2 2";

// The last row must stay last and keep its Codes empty, because The_Table gives its index to each
// code that no other row names. A code text belongs in one row only: named in two, it would land
// in the later one and be counted in both.
const std::vector<Row_Text>& Rows() {
    static const std::vector<Row_Text> rows = {
        {"S10 I16", 10, Even, "", {}},
        {"P15", 8, "2 2 0 2 2 2 2 2 2 2 2 2", "", {}},
        {"P15A", 8, "2 2 2 2 2 2 2 0 2 2 2 2", "", {}},
        {"R13", 10, "0 0 2 0 0 1 0 0 0 3 2 0", "", {}},
        {"W13", 8, "0 1 3 0 2 0 1 3 0 0 0 0", "", {}},
        {"D15 D25 D40", 10, "0 2 0 2 0 2 0 2 0 2 0 0", "", {}},
        {"K15 K19 K34", 7, "2 0 2 0 2 2 0 2 2 2 2 2", "", {}},
        {"W16", 9, "2 2 0 2 2 2 2 0 2 2 2 2", "", {}},
        {"T17 I22 IN22", 0, Piano, "E53", {}},
        {"E18U", 5, "2 2 0 2 0 2 2 2 2 2 2 2", "", {}},
        {"W18", 0, Piano, "E36", {}},
        {"N19 N28 N29 N39 N48", 10, "2 2 2 2 2 2 2 2 2 0 2 2", "", {}},
        {"Y19", 12, "3 0 2 0 1 3 0 2 0 2 0 1", "", {}},
        {"R20", 9, "2 0 0 0 0 2 0 0 0 0 0 0", "", {}},
        {"E13 E21 E21C E28 E28C M29 E35C E35U M37 E42AC E49AC E56AC M59 E63AC M81", 0, Even, "", {}},
        {"Q11 Q22", 11, Even, "", {}},
        {"Q20", 11, "2 2 2 2 0 2 2 2 2 2 0 2", "", {}},
        {"BP KL", 9, "2 0 0 3 0 2 0 1 0 0 0 0", "BP", {}},
        {"KD", 9, "2 0 2 0 0 2 0 2 0 0 0 0", "", {}},
        {"KG", 9, "0 2 0 2 0 0 2 2 0 0 0 0", "", {}},
        {"PBP", 0, "2 2 0 2 2 0 2 2 2 2 2 2", "", {}},
        {"P5", 5, Even, "E9", {}},
        {"P8", 5, "3 0 2 0 1 0 0 0 0 0 0 0", "", {}},
        {"E10 E15 E20 C25 E25 E30", 5, Even, "", {}},
        {"EITZ EITZ7 JI JI2", 0, Piano, "SAJI1", {}},
        {"M11 M17 M28 M39 M45 M50", 6, "2 2 0 2 2 2 2 2 2 2 2 2", "", {}},
        {"A12 A48", 6, Even, "", {}},
        {"P12", 5, "0 2 0 2 0 2 2 2 2 2 2 2", "", {}},
        {"LT", -1, Even, "", {}},
        {"P16", 9, "2 2 2 0 2 2 2 2 0 0 2 2", "", {-1, 1, 3, 5, 6, 8, 10, 12, 14, 15}},
        {"Z20", 11, "2 2 2 2 0 2 2 2 2 0 2 2", "", {}},
        {"C22", 10, "0 0 2 0 0 0 2 0 0 0 2 0", "", {}},
        {"N22", 10, "2 3 3 1 1 2 3 3 1 1 2 2", "", {}},
        {"P22", 10, "1 2 3 3 1 1 2 3 3 1 2 2", "", {}},
        {"O31 O53 EL72 O75 O84 EL99 EL171 EL441 Q9 Q18 T19 T29 T41 T60 T63 T72", 9, Even, "", {}},
        {"A34N", 0, Piano, "", {0, 3, 5, 7, 10, 12, 14, 17}},
        {"S36 S36U", 6, "2 2 2 2 0 2 2 2 2 2 2 2", "", {}},
        {"B72 M72", 10, "2 2 2 2 2 2 2 2 2 3 2 2", "B72", {}},
        {"A16 A25 A27 A39 A41 A55 A57 A62 A62A A66", 9, "2 2 2 0 2 2 2 2 0 0 2 2", "", {}},
        {"N10 N17 N24 N27 N31 N34 N38 N41 N44 N45 N46 NT48 N52 N54 N55 N58 N61 N62 N63 N65 N75", 7, Even, "", {}},
        {"O27 T34 O41 T48 O55 T61 O68 T75", 0, "2 2 2 2 2 2 0 2 2 2 2 2", "", {}},
        {"O16 O20 O28 O32 O36 O40 O44 O48 O52 O56 O60", 8, Even, "", {}},
        {Piano_Own_Names, 0, Piano, "", {}},
        {"", 0, Piano, "=E", {}},
    };
    return rows;
}

// The code of a code text of the catalogue.
Notation_Code Code_Of_Text(std::string_view text) {
    // Built at the first lookup from the whole catalogue. The keys are views, not copies, so the
    // texts behind them must live as long as the program. If two codes had the same text, emplace
    // would keep the first.
    static const std::map<std::string_view, Notation_Code> codes = [] {
        std::map<std::string_view, Notation_Code> m;
        for (int i = 0; i < Pitch_Notations::Code_Count; ++i) {
            const Notation_Code code = Pitch_Notations::Code_At(i);
            m.emplace(Pitch_Notations::Code_Text(code), code);
        }
        return m;
    }();
    const auto found = codes.find(text);
    // A word that is no code text stops the building of The_Table instead of being skipped. The
    // exception leaves the static table uninitialised, so the next lookup tries to build it again
    // and fails in the same way.
    if (found == codes.end()) throw CONSTRAINT_ERROR("seven_dialog_layout_table:1");
    return found->second;
}

// Calls each for the words of text in order. Empty words are dropped, so doubled or trailing
// blanks do no harm, and an empty text gives no call at all, which the last row relies on. The
// words are views into text.
template <typename Each>
void For_Each_Word(std::string_view text, Each each) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(' ', at);
        // Without a further blank the rest of the text is the last word. For "2 0" the first pass
        // takes "2" and moves to position 2, the second finds no blank, takes "0" and ends.
        const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (!word.empty()) each(word);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
}

// The finished lookup: row_of holds a row index for each code number, and that index selects from
// both rows and code_counts, which therefore must stay the same length and in the order of Rows().
struct Table {
    std::vector<Layout_Row> rows;
    std::vector<int> code_counts;
    std::array<int, Pitch_Notations::Code_Count> row_of{};
};

// The table is built once, at the first call, and is constant afterwards, so references to its
// rows stay valid.
const Table& The_Table() {
    static const Table table = [] {
        Table t;
        const std::vector<Row_Text>& texts = Rows();
        const int last = static_cast<int>(texts.size()) - 1;
        // Each code starts in the last row and is moved when a row names it. This must come before
        // the loop, or it would undo what the rows have set.
        t.row_of.fill(last);
        // Sized in full before the loop, because the loop counts into it by index while rows still
        // grows by push_back.
        t.code_counts.assign(texts.size(), 0);
        for (int r = 0; r <= last; ++r) {
            const Row_Text& text = texts[static_cast<size_t>(r)];
            Layout_Row row;
            row.Row = r;
            row.White_Keys = text.White_Keys;
            int position = 0;
            // Only the first character of a word counts, so a pattern entry is a single digit. The
            // pattern "2 0 0 3 0 2" puts 2 at index 0, 3 at index 3 and 2 at index 5. The index is
            // unchecked: a pattern must not have more words than Black_Pattern has places.
            For_Each_Word(text.Pattern, [&](std::string_view digit) { row.Black_Pattern[static_cast<size_t>(position++)] = digit[0] - '0'; });
            const std::string_view naming = text.Naming;
            if (naming.empty()) {
                row.Naming = Naming_Kind::Current;
            } else if (naming == "=E") {
                row.Naming = Naming_Kind::Equal_Of_Division;
            } else {
                row.Naming = Naming_Kind::Fixed;
                // Naming_System is set for this kind alone; with the other two kinds it keeps the
                // default of Layout_Row and must not be read as a choice.
                row.Naming_System = Code_Of_Text(naming);
            }
            row.Layout_Steps = text.Steps;
            For_Each_Word(text.Codes, [&](std::string_view code) {
                t.row_of[static_cast<size_t>(Pitch_Notations::Number(Code_Of_Text(code)))] = r;
                ++t.code_counts[static_cast<size_t>(r)];
            });
            t.rows.push_back(std::move(row));
        }
        // The last row names no codes, so its count is still 0 here and is found from the codes
        // left in it. With each code text listed once, the counts then add up to Code_Count.
        for (int n : t.row_of) {
            if (n == last) ++t.code_counts[static_cast<size_t>(last)];
        }
        return t;
    }();
    return table;
}

}  // namespace

// There is no "not found" case, since row_of is filled for each code number before the rows are
// read. The reference stays valid for the rest of the program.
const Layout_Row& Layout_Row_Of(Notation_Code Code) {
    const Table& t = The_Table();
    return t.rows[static_cast<size_t>(t.row_of[static_cast<size_t>(Pitch_Notations::Number(Code))])];
}

int Layout_Row_Count() { return static_cast<int>(The_Table().rows.size()); }

// The index is checked: a row that is too large, or negative and so huge after the cast, raises
// std::out_of_range.
int Layout_Row_Code_Count(int Row) { return The_Table().code_counts.at(static_cast<size_t>(Row)); }

}  // namespace Seven_Dialog_Pkg::Callbacks
