// The vocabulary tables as written (command_vocabulary_data.cpp); Command_Vocabulary compiles them.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "interpreter/command_vocabulary.hpp"

namespace Command_Vocabulary::Data {

// One code of a verb: its combinations ("none, /geometric"; for SET the keyword), the code and
// its parameter notation.
struct Row {
    const char* Qualifiers;
    Command_Code Code;
    const char* Parameters;
};

struct Verb_Row {
    const char* Name;
    Rule Kind;
    int Places;
    const char* Qualifiers;  // "power 1, add 2, ..."
    const char* Illegal;     // "summation, ..."
    const char* Rejected;    // listed combinations that are refused, as written in Rows
    bool Checked_After_Parameters;
    // The rows as written: the list's array lives as long as the table that holds the row, so
    // that the table is made when the program is compiled, without a copy of its rows.
    std::initializer_list<Row> Rows;
};

// The rows in the order of the verb table. (tools/make_commands_txt.py reads the table from the
// definition's text, which it finds by " Verb_Rows() {".)
std::span<const Verb_Row> Verb_Rows();
// The prompts of the missing SET keyword, of a command file after "@" and of the expression
// after ":=".
extern const char* const Set_Keyword_Prompt;
extern const char* const External_Prompt;
extern const char* const Assign_Prompt;

// SHOW: the qualifier and keyword tables ("cents 1, ..."), the pair rule ("any", "none" or the
// accepted second qualifiers), the code of each qualifier sum per keyword, and the error of the
// sums without code (Other up to Limit, Beyond above it).
extern const char* const Show_Qualifiers;
extern const char* const Show_Keywords;

struct Pair_Row {
    const char* First;
    const char* Seconds;
};
const std::vector<Pair_Row>& Show_Pairs();

struct Show_Row {
    const char* Keyword;
    int Sum;  // -1: any sum
    const char* Qualifiers;
    Command_Code Code;
    const char* Parameters;
};
const std::vector<Show_Row>& Show_Rows();

struct Show_Other {
    const char* Keyword;
    Command_Code Other;
    int Limit;
    Command_Code Beyond;
};
const std::vector<Show_Other>& Show_Others();

}  // namespace Command_Vocabulary::Data
