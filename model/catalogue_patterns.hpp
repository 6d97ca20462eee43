// Name patterns of the three name catalogues (chords, modes, linear temperaments). A user types a
// word or phrase with shell-like wildcards ("?" one character, "*" any run); each catalogue
// rewrites it into a regular expression of its own shape that must match one whole word or run
// of words of an entry's name: at the start of the name or after one of the catalogue's prefix
// separators, and up to the end of the name or up to one of its suffix separators. Matching is
// case-insensitive (ASCII letters) and always covers the whole name.
//
// The expressions are compiled by the small matcher here, not by std::regex: its syntax is
// exactly alternation "|", grouping "(" ")", the postfix operators "*", "+" and "?" after an
// element, "." for any character, bracketed lists "[...]" with ranges "a-z" and negation "[^...]",
// and "\" making the next character literal. Every other character stands for itself, so "{",
// "}", "^" and "$" outside brackets are literal and "\d" is the letter d. Matching runs the
// compiled automaton over the name in time proportional to the name's length times the
// expression's size; no input makes it backtrack.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Catalogue_Patterns {

// A compiled expression. A value: copy it, keep it, let it go when done.
class Name_Pattern {
public:
    // True when the whole of Name is matched.
    bool Matches(std::string_view name) const;

private:
    friend class Compiler;
    enum class Kind : uint8_t { Characters, Empty, Split, Accept };
    struct Node {
        Kind kind = Kind::Empty;
        int32_t next = -1;
        int32_t alternative = -1;  // Split only
        std::bitset<256> characters;  // Characters only
        // Characters of every byte, from which every rest of the name is accepted (the ".*" of
        // a pattern's end): a search that reaches it with characters left is a match.
        bool absorbing = false;
    };
    std::vector<Node> nodes_;
    int32_t start_ = -1;
    // For each node X, closure_nodes_ [closure_first_ [X] .. closure_first_ [X + 1] - 1] are the
    // nodes that consume a character or accept reached from X without consuming one. Made for
    // expressions of up to Closure_Limit nodes; empty for longer ones, which find them as they
    // search.
    static constexpr size_t Closure_Limit = 256;
    std::vector<int32_t> closure_first_;
    std::vector<int32_t> closure_nodes_;

    // The states of the search met so far, each a set of nodes with its moves on every byte, made
    // when a search first needs them: a catalogue searched name by name then follows one move a
    // character. Only for expressions whose closures are made; a search that would need more
    // than Max_States states runs over the nodes instead. As Matches adds states, one pattern
    // is not for two threads' searches at once (copies are).
    static constexpr size_t Max_States = 64;
    enum State_Flag : uint8_t { Accepting = 1, Absorbing = 2, Dead = 4 };
    struct States {
        std::vector<std::bitset<Closure_Limit>> sets;
        std::vector<uint8_t> flags;
        std::vector<int32_t> moves;  // 256 a state, -1 where not made yet
    };
    mutable States states_;
    // The state of Set, added when new; -1 when there is no room for it.
    int32_t State_Of(const std::bitset<Closure_Limit>& set) const;
    // The state after State on byte C; -1 when there is no room for it.
    int32_t Move(int32_t state, unsigned char c) const;
    // Matches, following the nodes of every character.
    bool Matches_By_Nodes(std::string_view name) const;
};

// Compiles an expression of the syntax above; nothing when it is not well formed (an unbalanced
// parenthesis or bracket, a postfix operator with nothing before it or after another one, a
// trailing "\", a range whose ends are in the wrong order).
std::optional<Name_Pattern> Compile(std::string_view expression);

enum class Catalogue { Chords, Modes, Linear_Temperaments };

// The expression of a name pattern for a catalogue (P' being the pattern after the rewriting,
// every rewriting step replacing all occurrences without rescanning what it inserted):
//   chords:               "?" -> ".", "*" -> ".*";               "(.*[ \(\.]+)?" P' "([ ,'\)]+.*)?"
//   modes:                "." -> "\.", "?" -> ".", "*" -> ".*";   "(.*[ \(/\.]+)?" P' "([ ,:\-)'/]+.*)?"
//   linear temperaments:  "." -> "\.", "?" -> ".", "+" -> "\+",
//                         "*" -> ".*";                           "(.*[ -]+)?" P' "([ ,'-]+.*)?"
// So "." is literal for modes and temperaments but any character for chords, and "+" is literal
// only for temperaments; whatever other expression syntax the user types takes effect.
std::string Expression(Catalogue catalogue, std::string_view pattern);

// Compile (Expression (Catalogue, Pattern)); nothing when the expression is not well formed (the
// catalogue then raises its own ILLEGAL_PATTERN).
std::optional<Name_Pattern> Translate(Catalogue catalogue, std::string_view pattern);

}  // namespace Catalogue_Patterns
