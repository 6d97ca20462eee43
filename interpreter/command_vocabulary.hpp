// The vocabulary of the command language: the 104 verbs, the qualifiers and keyword parameters
// each takes, the command code of every accepted combination, and the parameters and prompts of
// each code. The tables are written once as data (command_vocabulary_data.cpp) in a compact
// notation and compiled into the structures below when first used.
//
// Parameter notation of a code: forms separated by " or " ("none", or items such as "W1 R2": Wn
// one word into parameter n, Rn the rest of the line into parameter n, E1 the raw rest of ECHO),
// then optionally "; asks" and the prompts ("1 \"Position\", 2 \"_To [0]: \""): the number names
// the item of the longest form (a number beyond its items names the last item, a repeated number
// the next item); a "?" after the number marks an optional parameter whose prompt shows no
// default; a prompt that begins with "_" is stored whole and is optional too. A part
// "; names 1 \"Intervals\", 2? \"Scale Memory\"" gives the names under which HELP and the List of
// Commands show items that have no prompt (the number is the item's place in the longest form; a
// "?" shows the item as one a line may leave out, the command then taking its default); such an
// item is otherwise shown as "value" (one word) or "text" (the rest of the line). A final
// "; no text after" makes any further text an error.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/scale_command_input.hpp"

namespace Command_Vocabulary {

// A table that does not follow the notation; raised when the tables are compiled.
ORVEL_ERROR(TABLE_ERROR, "COMMAND_VOCABULARY.TABLE_ERROR");

using Command_Codes::Command_Code;
using Scale_Command_Input::Keyword_Table;

// How a verb reads the rest of its line.
enum class Rule {
    Regular,  // qualifiers, then the parameters of the combination's code
    Set,      // a keyword parameter selects the code
    Show,     // qualifier sums and keywords (the SHOW rule)
    Exit,     // LEAVE; the rest of the line is ignored
    Cd,       // the rest after the verb word, even glued to it
    Echo,     // the raw line from the second character after the verb word
};

enum class Slot_Kind { Word, Rest, Raw_Rest };

// One parameter a code takes, in the order of the line.
struct Slot {
    Slot_Kind Kind;
    int Target;          // parameter 1, 2 or 3
    std::string Prompt;  // the whole prompt as shown ("_Division: "), empty when none
    bool Optional;       // asked only on a line completed after an answer without default; for an
                         // item without prompt, one that a line may leave out (its name's "?")
    std::string Name;    // the name HELP shows for an item without prompt ("Scale Memory"), or empty
};

struct Parameters {
    std::string Notation;     // as written in the tables
    bool None_Allowed;        // a line that ends after the verb (and qualifiers, keyword) is complete
    std::vector<Slot> Slots;  // the longest form
    bool No_Text_After;       // further text gives COMBINATION_OF_PARAMETERS_NOT_ALLOWED
};

// One listed qualifier combination as written ("/cents/interval", "none").
struct Combination {
    std::string Text;
    std::vector<int> Values;  // in the order written
    bool This_Order_Only;
    bool Rejected;            // listed, but refused all the same (the verb's rejected list)
};

// A code of a verb with its parameters and the combinations that select it. For SET the
// combination is the keyword; for SHOW the entry also holds the qualifier sum.
struct Entry {
    Command_Code Code;
    Parameters Params;
    std::vector<Combination> Combinations;
    std::string Keyword;  // SET and SHOW
    int Sum = 0;          // SHOW; -1 for any sum
};

struct Verb {
    std::string Name;
    int Value;  // row in the verb table
    Rule Kind;
    int Places;  // qualifier places (0 .. 3)
    Keyword_Table Qualifiers;
    std::vector<bool> Illegal;       // by qualifier value: a word of a shared table the verb refuses
    bool Checked_After_Parameters;   // the combination is tested after the parameters are taken
    std::vector<Entry> Entries;

    // The entry of a qualifier sequence; null when the sequence is not an accepted combination.
    const Entry* Find(const std::vector<int>& values) const;
    // The entry whose parameters an unaccepted sequence takes before it is refused (verbs that
    // test the combination after the parameters): that of its first qualifier alone, else the
    // plain verb's.
    const Entry* Parameters_Of_Refused(const std::vector<int>& values) const;

    std::map<std::vector<int>, int> Exact;      // sequences listed in this order only
    std::map<std::vector<int>, int> Unordered;  // sorted values of the other combinations
};

// The keyword parameter of SET.
struct Set_Vocabulary {
    Keyword_Table Keywords;
    std::vector<Entry> Entries;  // by keyword value - 1
    std::string Keyword_Prompt;  // asked when the keyword is missing
};

// The SHOW rule: qualifiers, the pair rule for the first two, keywords, and per keyword the code
// of each qualifier sum.
struct Show_Keyword {
    std::string Name;
    std::map<int, int> By_Sum;  // sum -> index into Show_Vocabulary::Entries
    int Any_Sum = -1;           // index of the entry every sum selects, or -1
    Command_Code Other_Sums = Command_Code::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;  // a sum without entry up to Limit
    int Limit = 255;
    Command_Code Beyond_Limit = Command_Code::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;  // a larger sum
};

struct Show_Vocabulary {
    Keyword_Table Qualifiers;
    Keyword_Table Keywords;
    // By first qualifier value: the second qualifiers accepted after it.
    std::vector<std::vector<bool>> Second_Accepted;
    std::vector<Show_Keyword> By_Keyword;  // by keyword value - 1; Scale_Listing for no keyword
    int Scale_Listing = 0;                 // the keyword "scale"
    int Default_Keyword = 0;               // "default"
    std::vector<Entry> Entries;
};

// Each part is compiled from the data tables when it is first asked for.
// The verb table (104 rows).
const Keyword_Table& Verb_Table();
// The verb of a row value (1 .. 104).
const Verb& Verb_Of(int value);
const std::vector<Verb>& Verbs();
const Set_Vocabulary& Set();
const Show_Vocabulary& Show();
// The whole prompts ("_Command File: ") of the lines without a verb.
const std::string& External_Prompt();
const std::string& Assign_Prompt();

// A prompt as shown: a text that begins with "_" is whole, any other is shown as "_Text: ".
std::string Whole_Prompt(std::string_view text);

// Compiles a parameter notation ("W1 R2; asks 1 \"Position\""); TABLE_ERROR when malformed.
Parameters Compile_Parameters(std::string_view notation);

}  // namespace Command_Vocabulary
