/*
 * Turns the compact text tables of the data namespace into lookup structures for verbs, SET
 * keywords and SHOW sums. The text goes through one splitter: word lists become keyword tables
 * with a name-to-value map, combinations become value sequences found through that map, and
 * parameter notations become slots with prompts and names. A single static Vocabulary holds the
 * results and compiles each verb, SET and SHOW on first request, so the accessors at the end hand
 * out references into it. Within a verb the order is fixed: words, then entries, then the refused
 * marks, then the index that Verb::Find searches. A table that breaks one of the checked rules
 * raises TABLE_ERROR at the moment its part is first asked for, not at program start.
 */
#include "interpreter/command_vocabulary.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "interpreter/command_vocabulary_data.hpp"

namespace Command_Vocabulary {

using Scale_Command_Input::Keyword_Row;

namespace {

// Being noreturn matters to the callers: Kind_Of has no return after its default case, and several
// lookups dereference an iterator right after the check that calls this.
[[noreturn]] void Fail(const std::string& what) { throw TABLE_ERROR("command_vocabulary: " + what); }

// Calls each (part) for the parts of Text between the occurrences of Separator, in order. The
// parts are views of Text: the tables are compiled without a string per part.
template <class Each>
void For_Each_Part(std::string_view text, std::string_view separator, Each each) {
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // The last part has no separator behind it, so it takes the rest of the text; the test
        // below then ends the loop after that part was handed over.
        each(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + separator.size();
    }
}

// A list of "name value" items separated by ", "; the name may end in blanks that count into
// its length (a row matched only by abbreviation).
struct Word_List {
    Keyword_Table Table;
    std::map<std::string, int, std::less<>> Values;  // by visible name
};

// Cuts trailing blanks only. A name made of nothing but blanks becomes empty, because the search
// then finds no end position.
std::string_view Visible(std::string_view name) {
    const size_t end = name.find_last_not_of(' ');
    return name.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// Values may come in any order and with gaps: "nooutput 1, leastsquare 2, factor 4" gives four
// rows, the third being a filler. Each value and each visible name may occur once.
Word_List Compile_Word_List(std::string_view list) {
    Word_List words;
    // Without this return the splitter would hand over one empty item, which has no blank and
    // would be refused as a bad item. Verbs without qualifiers rely on it.
    if (list.empty()) return words;
    For_Each_Part(list, ", ", [&](std::string_view item) {
        // The last blank divides name and value, so all blanks before it stay part of the name.
        // That is how a padded entry such as the SHOW keyword beats keeps its extra length in the
        // table.
        const size_t blank = item.rfind(' ');
        // A blank at position 0 means that the item has a value but no name.
        if (blank == std::string_view::npos || blank == 0) Fail("bad word list item '" + std::string(item) + "'");
        const std::string_view name = item.substr(0, blank);
        const int value = std::stoi(std::string(item.substr(blank + 1)));
        if (value < 1 || value > 255) Fail("value out of range in '" + std::string(item) + "'");
        // The table grows to the highest value seen so far, filling the new rows with fillers.
        // This must come before the next test, which reads the row of this value.
        if (static_cast<int>(words.Table.size()) < value) words.Table.resize(static_cast<size_t>(value), Keyword_Row::Filler());
        // A row that is no longer a filler was taken by an earlier item with the same value;
        // overwriting it would make that word unreachable by its value.
        if (!words.Table[static_cast<size_t>(value - 1)].Is_Filler()) Fail("value used twice in '" + std::string(item) + "'");
        // The table row gets the name with its trailing blanks, the map below the name without
        // them.
        words.Table[static_cast<size_t>(value - 1)] = Keyword_Row::Word(name);
        // Names that differ only in trailing blanks count as the same word here, since the tables
        // refer to words by their visible name.
        if (!words.Values.emplace(Visible(name), value).second) Fail("word listed twice: " + std::string(name));
    });
    return words;
}

// "none, /a/b (this order only)" as combinations of the words of Words.
std::vector<Combination> Compile_Combinations(std::string_view text, const Word_List& words) {
    std::vector<Combination> combinations;
    static constexpr std::string_view Order_Note = " (this order only)";
    size_t count = 0;
    // A first pass only counts the items, so that the vector is allocated once.
    For_Each_Part(text, ", ", [&](std::string_view) { ++count; });
    combinations.reserve(count);
    For_Each_Part(text, ", ", [&](std::string_view item) {
        // Text is taken before the order note is cut off, because Mark_Rejected later compares the
        // whole text, note included.
        Combination& c = combinations.emplace_back(Combination{std::string(item), {}, false, false});
        // The text must be longer than the note, so that a combination is left in front of it.
        c.This_Order_Only = item.size() > Order_Note.size() && item.ends_with(Order_Note);
        // Only the local view is shortened; the note would otherwise be looked up as part of the
        // last word.
        if (c.This_Order_Only) item.remove_suffix(Order_Note.size());
        if (item != "none") {
            if (item.empty() || item[0] != '/') Fail("bad combination '" + c.Text + "'");
            // Each word has one slash in front of it, so the number of slashes is the number of
            // values.
            c.Values.reserve(static_cast<size_t>(std::count(item.begin(), item.end(), '/')));
            // The leading slash is skipped because splitting at it would give an empty first word.
            For_Each_Part(item.substr(1), "/", [&](std::string_view word) {
                auto it = words.Values.find(word);
                if (it == words.Values.end()) Fail("unknown qualifier '" + std::string(word) + "' in '" + c.Text + "'");
                c.Values.push_back(it->second);
            });
        }
    });
    return combinations;
}

// W takes one word, R the rest of the line and E the raw rest. Any other letter is a table error,
// so a mistyped item cannot turn into a slot.
Slot_Kind Kind_Of(char letter) {
    switch (letter) {
        case 'W': return Slot_Kind::Word;
        case 'R': return Slot_Kind::Rest;
        case 'E': return Slot_Kind::Raw_Rest;
        default: Fail(std::string("bad parameter item letter ") + letter);
    }
}

// Gives the slots their prompts, read from a list such as 1 "Position", 2 "With Position". The
// slots must be complete before this runs, since numbers are resolved against their count. A
// number means the place of an item, not its target: in "W1 R3" the prompt numbered 2 belongs to
// the item that fills parameter 3. An empty list leaves the slots without prompts.
void Compile_Asks(std::string_view asks, Parameters& params) {
    // Remembers which slots already have a prompt, so that a repeated number can move on to the
    // next one.
    std::vector<bool> used(params.Slots.size(), false);
    size_t i = 0;
    while (i < asks.size()) {
        if (!std::isdigit(static_cast<unsigned char>(asks[i]))) Fail("bad prompt list '" + std::string(asks) + "'");
        // Numbers are a single digit; a second digit would fail the test for blank and quote
        // below.
        const int number = asks[i++] - '0';
        const bool marked_optional = i < asks.size() && asks[i] == '?';
        if (marked_optional) ++i;
        if (asks.substr(i, 2) != " \"") Fail("bad prompt list '" + std::string(asks) + "'");
        i += 2;
        // The prompt runs to the next quote, so it may hold commas, brackets and blanks but no
        // quote of its own.
        const size_t close = asks.find('"', i);
        if (close == std::string_view::npos) Fail("unclosed prompt in '" + std::string(asks) + "'");
        const std::string text(asks.substr(i, close - i));
        i = close + 1;
        // The separator is skipped here and not used for splitting, because a prompt may itself
        // contain a comma and a blank.
        if (asks.substr(i, 2) == ", ") i += 2;

        const int count = static_cast<int>(params.Slots.size());
        // A number beyond the last item is pulled back to it, then used slots are passed over.
        // With three slots, 4 gives index 2. In the list 1 "Division", 2 "Limit", 2 "_Formal
        // Octave [2/1]: " the second 2 finds index 1 taken and moves to index 2.
        int index = std::min(number, count) - 1;
        while (index >= 0 && index < count && used[static_cast<size_t>(index)]) ++index;
        // Index -1 comes from the number 0 or from a notation without items; an index equal to the
        // count means that all slots from the named one on already have prompts.
        if (index < 0 || index >= count) Fail("prompt without parameter in '" + params.Notation + "'");
        used[static_cast<size_t>(index)] = true;
        Slot& slot = params.Slots[static_cast<size_t>(index)];
        // Whole_Prompt returns a text unchanged only if it begins with an underscore, and adds to
        // it otherwise. The comparison below uses this to recognise prompts that were stored
        // whole.
        slot.Prompt = Whole_Prompt(text);
        // A prompt stored whole shows the default of its optional parameter.
        slot.Optional = slot.Prompt == text || marked_optional;
    }
}

// "1 \"Intervals\", 2? \"Scale\"": the names of items without prompt, by their place in the
// longest form; a "?" marks an item that a line may leave out (the command takes its default).
void Compile_Names(std::string_view names, Parameters& params) {
    size_t i = 0;
    while (i < names.size()) {
        if (!std::isdigit(static_cast<unsigned char>(names[i]))) Fail("bad name list '" + std::string(names) + "'");
        const int number = names[i++] - '0';
        const bool optional = i < names.size() && names[i] == '?';
        if (optional) ++i;
        if (names.substr(i, 2) != " \"") Fail("bad name list '" + std::string(names) + "'");
        i += 2;
        const size_t close = names.find('"', i);
        if (close == std::string_view::npos) Fail("unclosed name in '" + std::string(names) + "'");
        const std::string text(names.substr(i, close - i));
        i = close + 1;
        if (names.substr(i, 2) == ", ") i += 2;
        if (number < 1 || number > static_cast<int>(params.Slots.size()) || text.empty())
            Fail("name without parameter in '" + params.Notation + "'");
        Slot& slot = params.Slots[static_cast<size_t>(number - 1)];
        if (!slot.Prompt.empty()) Fail("name of a prompted parameter in '" + params.Notation + "'");
        slot.Name = text;
        // Names are given only to slots without a prompt, so this cannot undo a mark that
        // Compile_Asks made.
        slot.Optional = optional;
    }
}

// The entry index of every combination of Entries, in the exact and unordered maps.
void Index_Combinations(const std::vector<Entry>& entries, std::map<std::vector<int>, int>& exact,
                        std::map<std::vector<int>, int>& unordered, const std::string& owner) {
    for (size_t e = 0; e < entries.size(); ++e) {
        for (const Combination& c : entries[e].Combinations) {
            // Refused combinations stay in their entry for their text but never reach the maps,
            // and this alone makes Verb::Find return null for them.
            if (c.Rejected) continue;
            std::vector<int> key = c.Values;
            // With floats_only 1 and beats 2, "/floats_only/beats" and "/beats/floats_only" would
            // both give the key 1, 2.
            if (!c.This_Order_Only) std::sort(key.begin(), key.end());
            auto& map = c.This_Order_Only ? exact : unordered;
            // The same key twice in one map would make the choice of a code depend on the row
            // order, so it is an error. The same sequence may stand once in each map; Verb::Find
            // then prefers the exact one.
            if (!map.emplace(key, static_cast<int>(e)).second) Fail(owner + ": combination listed twice: " + c.Text);
        }
    }
}

// Must run before Index_Combinations, which skips what is marked here. The refused text has to
// match a listed combination letter by letter, including the order of its words and the order
// note.
void Mark_Rejected(std::string_view rejected, std::vector<Entry>& entries, const std::string& owner) {
    // An empty list would otherwise be split into one empty text, which matches no combination and
    // would raise the error below.
    if (rejected.empty()) return;
    For_Each_Part(rejected, ", ", [&](std::string_view text) {
        bool found = false;
        for (Entry& e : entries)
            for (Combination& c : e.Combinations)
                if (c.Text == text) found = c.Rejected = true;
        // Catches a refused list that no longer agrees with the rows, for instance after a
        // combination was reworded in one place only.
        if (!found) Fail(owner + ": refused combination not listed: " + std::string(text));
    });
}

// Builds one verb from its row; value is its 1-based position in the verb table. Errors name the
// verb where the helper gets its name, which helps to find the row in a long table.
Verb Compile_Verb(const Data::Verb_Row& row, int value) {
    Verb verb;
    verb.Name = row.Name;
    verb.Value = value;
    verb.Kind = row.Kind;
    verb.Places = row.Places;
    verb.Checked_After_Parameters = row.Checked_After_Parameters;
    // SET and SHOW keep their words and codes in structures of their own, so these verbs end here
    // with no qualifiers and no entries.
    if (row.Kind == Rule::Set || row.Kind == Rule::Show) return verb;

    const Word_List words = Compile_Word_List(row.Qualifiers);
    verb.Qualifiers = words.Table;
    // Has one element more than the table because it is indexed by the value itself, which starts
    // at 1; element 0 stays unused.
    verb.Illegal.assign(words.Table.size() + 1, false);
    // The list is tested for its first character, since splitting an empty text would give an
    // empty word that is unknown. A refused word stays in the qualifier table and is only flagged,
    // so the word is still recognised as one of the shared list.
    if (*row.Illegal) {
        For_Each_Part(row.Illegal, ", ", [&](std::string_view word) {
            auto it = words.Values.find(word);
            if (it == words.Values.end()) Fail(verb.Name + ": unknown refused word " + std::string(word));
            verb.Illegal[static_cast<size_t>(it->second)] = true;
        });
    }
    // Entries are added in row order, one per row, so an index in the maps is also the row's
    // position in the data table.
    for (const Data::Row& r : row.Rows) {
        Entry entry;
        entry.Code = r.Code;
        entry.Params = Compile_Parameters(r.Parameters);
        // Each word is resolved against this verb's own list; the same word may have another value
        // in another verb.
        entry.Combinations = Compile_Combinations(r.Qualifiers, words);
        // This also covers combinations that are refused later, as the marks are not set yet. A
        // verb with one place may thus list only "none" and single qualifiers.
        for (const Combination& c : entry.Combinations)
            if (static_cast<int>(c.Values.size()) > verb.Places) Fail(verb.Name + ": too many qualifiers in " + c.Text);
        verb.Entries.push_back(std::move(entry));
    }
    // The marks come first, then the index: in the reverse order refused combinations would
    // already have been entered as accepted.
    Mark_Rejected(row.Rejected, verb.Entries, verb.Name);
    Index_Combinations(verb.Entries, verb.Exact, verb.Unordered, verb.Name);
    return verb;
}

// The vocabulary is compiled as far as it is used: the verb table at once, each verb, SET and
// SHOW when first asked for, so that a start of the program compiles what its commands need.
struct Vocabulary {
    Keyword_Table Verb_Table;
    // Sized once in the constructor and never resized, so references to a verb stay valid while
    // others are compiled.
    std::vector<Verb> Verbs;
    std::vector<bool> Compiled;  // per verb
    bool All_Compiled = false;
    Set_Vocabulary Set;
    bool Set_Compiled = false;
    Show_Vocabulary Show;
    bool Show_Compiled = false;

    // Compiles only the verb names, which are needed to recognise the first word of a line. A
    // row's position becomes the verb's value - 1, so the order of the data rows decides the
    // values.
    Vocabulary() {
        const auto& rows = Data::Verb_Rows();
        Verb_Table.reserve(rows.size());
        for (const Data::Verb_Row& row : rows) Verb_Table.push_back(Keyword_Row::Word(row.Name));
        Verbs.resize(rows.size());
        Compiled.assign(rows.size(), false);
    }

    // Takes the 0-based position and compiles the verb on its first use. If compiling throws, the
    // flag stays false and the next call tries again.
    const Verb& Verb_At(size_t i) {
        const auto& rows = Data::Verb_Rows();
        // The position is unsigned, so this one test also catches a verb value of 0 or below,
        // which becomes a very large number in Verb_Of.
        if (i >= rows.size()) throw std::out_of_range("Command_Vocabulary::Verb_Of");
        if (!Compiled[i]) {
            Verbs[i] = Compile_Verb(rows[i], static_cast<int>(i) + 1);
            Compiled[i] = true;
        }
        return Verbs[i];
    }

    // Used when the whole vocabulary is wanted. Verbs that were compiled earlier are kept as they
    // are, since Verb_At checks the flag of each.
    const std::vector<Verb>& All_Verbs() {
        if (!All_Compiled) {
            for (size_t i = 0; i < Verbs.size(); ++i) Verb_At(i);
            All_Compiled = true;
        }
        return Verbs;
    }

    const Set_Vocabulary& Set_Words() {
        if (!Set_Compiled) {
            // The SET keywords stand in the verb rows like the combinations of other verbs, so the
            // row is found by its rule and not by its position.
            for (const Data::Verb_Row& row : Data::Verb_Rows())
                if (row.Kind == Rule::Set) Compile_Set(row);
            Set_Compiled = true;
        }
        return Set;
    }

    const Show_Vocabulary& Show_Words() {
        if (!Show_Compiled) {
            Compile_Show();
            Show_Compiled = true;
        }
        return Show;
    }

    // In a SET row the field for qualifiers holds a keyword. Keywords and entries grow in step,
    // one each per row, so that keyword value - 1 is the index into both.
    void Compile_Set(const Data::Verb_Row& row) {
        Set.Keyword_Prompt = Whole_Prompt(Data::Set_Keyword_Prompt);
        for (const Data::Row& r : row.Rows) {
            // The table keeps trailing blanks of the keyword, as in the padded "factor", while the
            // entry below gets the visible name.
            Set.Keywords.push_back(Keyword_Row::Word(r.Qualifiers));
            Entry entry;
            entry.Code = r.Code;
            entry.Params = Compile_Parameters(r.Parameters);
            entry.Keyword = std::string(Visible(r.Qualifiers));
            // The combination is the bare keyword with no qualifier values; it serves as text,
            // since SET finds its entry by the keyword's value.
            entry.Combinations.push_back(Combination{entry.Keyword, {}, false, false});
            Set.Entries.push_back(std::move(entry));
        }
    }

    // The order matters: both word lists come first because the other tables refer to their words,
    // and By_Keyword must be sized before Keyword_Of hands out references into it.
    void Compile_Show() {
        const Word_List qualifiers = Compile_Word_List(Data::Show_Qualifiers);
        const Word_List keywords = Compile_Word_List(Data::Show_Keywords);
        Show.Qualifiers = qualifiers.Table;
        Show.Keywords = keywords.Table;

        // Both dimensions are indexed by qualifier value, with row and column 0 unused. The
        // highest value listed is 57, which gives 58 by 58.
        const size_t size = qualifiers.Table.size() + 1;
        // Everything starts as refused, so a qualifier without a row in the pair table accepts no
        // second qualifier.
        Show.Second_Accepted.assign(size, std::vector<bool>(size, false));
        for (const Data::Pair_Row& pair : Data::Show_Pairs()) {
            auto first = qualifiers.Values.find(pair.First);
            if (first == qualifiers.Values.end()) Fail(std::string("show: unknown qualifier ") + pair.First);
            std::vector<bool>& accepted = Show.Second_Accepted[static_cast<size_t>(first->second)];
            const std::string_view seconds = pair.Seconds;
            // "any" opens the columns of all named qualifiers, including the first one itself, but
            // not those of unused values. "none" leaves the row as it was.
            if (seconds == "any") {
                for (const auto& [name, value] : qualifiers.Values) accepted[static_cast<size_t>(value)] = true;
            } else if (seconds != "none") {
                For_Each_Part(seconds, ", ", [&](std::string_view word) {
                    auto it = qualifiers.Values.find(word);
                    if (it == qualifiers.Values.end()) Fail("show: unknown qualifier " + std::string(word));
                    accepted[static_cast<size_t>(it->second)] = true;
                });
            }
        }

        // A keyword value that the list skipped would leave an element with an empty name, so the
        // index stays value - 1.
        Show.By_Keyword.resize(keywords.Table.size());
        for (const auto& [name, value] : keywords.Values) Show.By_Keyword[static_cast<size_t>(value - 1)].Name = name;
        // These two keywords have to be in the list: at() throws std::out_of_range if one is
        // missing. With the present list they give 5 and 34.
        Show.Scale_Listing = keywords.Values.at("scale");
        Show.Default_Keyword = keywords.Values.at("default");
        // A keyword without a row here keeps the defaults of Show_Keyword; this is the case for
        // between.
        for (const Data::Show_Other& other : Data::Show_Others()) {
            Show_Keyword& k = Keyword_Of(keywords, other.Keyword);
            k.Other_Sums = other.Other;
            k.Limit = other.Limit;
            k.Beyond_Limit = other.Beyond;
        }
        Show.Entries.reserve(Data::Show_Rows().size());
        for (const Data::Show_Row& r : Data::Show_Rows()) {
            Entry entry;
            entry.Code = r.Code;
            entry.Params = Compile_Parameters(r.Parameters);
            entry.Keyword = r.Keyword;
            entry.Sum = r.Sum;
            // This exact wording marks an entry that takes every sum. It must not go through
            // Compile_Combinations, which would split it at the comma and refuse it.
            const bool any = std::string_view(r.Qualifiers) == "any qualifiers, or none";
            if (!any) {
                entry.Combinations = Compile_Combinations(r.Qualifiers, qualifiers);
                // Checks the arithmetic of the table by hand-written sum against words:
                // "/nearest/line" must stand under 11 + 5 = 16, and "none" under 0. A changed
                // qualifier value shows up here for every row that uses the word.
                for (const Combination& c : entry.Combinations) {
                    int sum = 0;
                    for (int v : c.Values) sum += v;
                    if (sum != r.Sum) Fail("show " + entry.Keyword + ": " + c.Text + " does not add up to its sum");
                }
            }
            Show_Keyword& k = Keyword_Of(keywords, r.Keyword);
            // Taken before the entry is added, so it is the position the entry is about to get.
            const int index = static_cast<int>(Show.Entries.size());
            // An entry for any sum goes into its own field and not into the map. In the map a sum
            // may occur once per keyword; under different keywords the same sum may select
            // different codes.
            if (any) {
                k.Any_Sum = index;
            } else if (!k.By_Sum.emplace(r.Sum, index).second) {
                Fail("show " + entry.Keyword + ": sum listed twice");
            }
            Show.Entries.push_back(std::move(entry));
        }
    }

    // Looks up the visible name, so the padded keyword is found as plain "beats". The reference is
    // good as long as By_Keyword is not resized.
    Show_Keyword& Keyword_Of(const Word_List& keywords, std::string_view name) {
        auto it = keywords.Values.find(name);
        if (it == keywords.Values.end()) Fail("show: unknown keyword " + std::string(name));
        return Show.By_Keyword[static_cast<size_t>(it->second - 1)];
    }
};

// The object is built on the first call, which the language makes thread-safe. The later compile
// steps set plain flags without a lock, so calls from several threads must not overlap.
Vocabulary& The_Vocabulary() {
    static Vocabulary vocabulary;
    return vocabulary;
}

}  // namespace

// Splits off the parts after "; " first, and only then splits the forms at " or ". This keeps a
// prompt such as "Name Pattern or Mode" whole, but it also means that a prompt or name must not
// contain a semicolon followed by a blank.
Parameters Compile_Parameters(std::string_view notation) {
    Parameters params;
    params.Notation = notation;
    params.None_Allowed = false;
    params.No_Text_After = false;
    // These views point into the caller's notation, which has to live until the end of this call;
    // what is kept is copied into params.
    std::string_view asks;
    std::string_view names;
    std::string_view forms;
    bool first = true;
    // The first part is always taken as the forms, whatever it says. The others are known by their
    // first word and may follow in any order; a part of another kind is an error.
    For_Each_Part(notation, "; ", [&](std::string_view part) {
        if (first) forms = part;
        else if (part.starts_with("asks ")) asks = part.substr(5);
        else if (part.starts_with("names ")) names = part.substr(6);
        else if (part == "no text after") params.No_Text_After = true;
        else Fail("bad parameter notation '" + params.Notation + "'");
        first = false;
    });
    // The longest form (the first of equal length), by its count of items.
    std::string_view longest;
    // Stays 0 when the only form is "none", which then leaves the parameters without slots.
    size_t longest_items = 0;
    // Only the longest form becomes slots. For "W1 R3 or W1 W2 R3" these are W1, W2 and R3, and
    // the shorter form leaves no trace in the result.
    For_Each_Part(forms, " or ", [&](std::string_view form) {
        if (form == "none") {
            params.None_Allowed = true;
            return;
        }
        size_t items = 0;
        For_Each_Part(form, " ", [&](std::string_view) { ++items; });
        // A strict comparison keeps the first of several equally long forms: "R1 or W1" gives R1.
        if (items > longest_items) {
            longest = form;
            longest_items = items;
        }
    });
    // Without this test a notation of only "none" would split an empty form into one empty item
    // and be refused.
    if (longest_items > 0) {
        For_Each_Part(longest, " ", [&](std::string_view item) {
            // An item is one letter and one digit, the digit being the parameter 1 to 3 that it
            // fills. An empty notation fails here, as it counts as a form with one empty item.
            if (item.size() != 2 || item[1] < '1' || item[1] > '3') Fail("bad parameter item '" + std::string(item) + "' in '" + params.Notation + "'");
            // A slot starts without prompt and name and as not optional; the two calls below fill
            // these in.
            params.Slots.push_back(Slot{Kind_Of(item[0]), item[1] - '0', {}, false, {}});
        });
    }
    // Prompts before names: Compile_Names relies on the prompts being set to refuse an item that
    // has both.
    Compile_Asks(asks, params);
    Compile_Names(names, params);
    return params;
}

// Sequences listed for one order are tried first with the values as typed, then a sorted copy is
// looked up among the rest. For farey the values 2, 1 miss the exact map and are found as 1, 2,
// the entry of "/floats_only/beats". An empty sequence finds the plain verb. The pointer leads
// into Entries and is good as long as these do not change.
const Entry* Verb::Find(const std::vector<int>& values) const {
    if (auto it = Exact.find(values); it != Exact.end()) return &Entries[static_cast<size_t>(it->second)];
    std::vector<int> key = values;
    std::sort(key.begin(), key.end());
    if (auto it = Unordered.find(key); it != Unordered.end()) return &Entries[static_cast<size_t>(it->second)];
    return nullptr;
}

// For farey the refused "/minimax/logarithmic" has the values 4, 6; Find with 4 alone gives the
// entry of "/minimax", whose parameters are then taken. The result is never null, but the verb
// needs at least one entry, which SET and SHOW verbs do not have.
const Entry* Verb::Parameters_Of_Refused(const std::vector<int>& values) const {
    if (!values.empty())
        if (const Entry* single = Find({values.front()})) return single;
    if (const Entry* plain = Find({})) return plain;
    // The last resort for a verb that lists no plain form: its first row.
    return &Entries.front();
}

// Gives the names without compiling a single verb, so looking up the first word of a line stays
// cheap.
const Keyword_Table& Verb_Table() { return The_Vocabulary().Verb_Table; }

// Compiles all verbs that are not ready yet, so one faulty row makes this call fail even if that
// verb is never used.
const std::vector<Verb>& Verbs() { return The_Vocabulary().All_Verbs(); }

// Values start at 1 and positions at 0. A value outside the table throws std::out_of_range, not
// TABLE_ERROR.
const Verb& Verb_Of(int value) { return The_Vocabulary().Verb_At(static_cast<size_t>(value - 1)); }

const Set_Vocabulary& Set() { return The_Vocabulary().Set_Words(); }

const Show_Vocabulary& Show() { return The_Vocabulary().Show_Words(); }

// Made once, apart from the Vocabulary, so asking for it compiles no table. The result is
// "_Command File: ".
const std::string& External_Prompt() {
    static const std::string prompt = Whole_Prompt(Data::External_Prompt);
    return prompt;
}

// Works like External_Prompt and gives "_Expression: ".
const std::string& Assign_Prompt() {
    static const std::string prompt = Whole_Prompt(Data::Assign_Prompt);
    return prompt;
}

// "Division" becomes "_Division: ", while "_To [0]: " comes back unchanged. Compile_Asks depends
// on this difference, so a new rule here would also change which slots count as optional.
std::string Whole_Prompt(std::string_view text) {
    if (!text.empty() && text[0] == '_') return std::string(text);
    return "_" + std::string(text) + ": ";
}

}  // namespace Command_Vocabulary
