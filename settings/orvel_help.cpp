#include "settings/orvel_help.hpp"

#include <algorithm>
#include <charconv>
#include <locale>
#include <memory>
#include <new>
#include <optional>
#include <regex>

#include "foundation/html_utilities.hpp"
#include "foundation/input_file.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "settings/scale_home.hpp"

namespace Orvel_Help {

namespace {

constexpr size_t Line_Capacity = 512;
constexpr std::string_view Count_Start = "<! --";
constexpr std::string_view Topic_End = "<! --~-->";
constexpr std::string_view Exclude_Start = "<! --exclude>";
constexpr std::string_view Exclude_End = "<! --/exclude>";
constexpr std::string_view Anchor_Start = "<a name=\"";

// Texts of different lengths differ, without a comparison of their characters (most tags and
// lines are of another length than the names they are compared with).
bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && String_Utilities::Equal(a, b, false);
}

bool Begins_Ignoring_Case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && Equal_Ignoring_Case(text.substr(0, start.size()), start);
}

// Text as a regular expression that matches it alone: a topic's name is the file's text, and a
// name such as "A**" read as a pattern would backtrack without end.
std::string Regex_Literal(std::string_view text) {
    std::string literal;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) literal += '\\';
        literal += c;
    }
    return literal;
}

// An anchor line begins with "<", which no other character matches in any case: most lines are
// refused by their first character.
bool Is_Anchor_Line(std::string_view line) {
    return !line.empty() && line.front() == Anchor_Start.front() && Begins_Ignoring_Case(line, Anchor_Start);
}

// Decodes the character references of Line; a malformed reference leaves the line as it is. A
// line without "&" and NUL (which the decoding drops) is its own decoding, and is not copied.
void Decode(std::string& line) {
    if (line.find('&') == std::string::npos && line.find('\0') == std::string::npos) return;
    try {
        line = Html_Utilities::Decode_Entities(Text_View(line)).chars;
    } catch (const Html_Utilities::LEXICAL_ERROR&) {
    }
}

// The number of the count line, between its first five and its last three characters.
size_t Topic_Count(const std::string& line) {
    if (line.size() < Count_Start.size() + 3) throw FILE_ERROR(line);
    std::string_view number(line);
    number = number.substr(Count_Start.size(), line.size() - Count_Start.size() - 3);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    if (number.empty() || number.size() > 9) throw FILE_ERROR(line);
    size_t count = 0;
    for (char c : number) {
        if (c < '0' || c > '9') throw FILE_ERROR(line);
        count = count * 10 + static_cast<size_t>(c - '0');
    }
    return count;
}

// The first word: up to the first blank or tab; a view of the line, which is asked line after line.
std::string_view First_Word(std::string_view line) { return line.substr(0, line.find_first_of(" \t")); }

// False when Text surely does not begin with Lead in the sense of a regular expression that
// ignores case: a character of either beyond ASCII might still match (the locale's case
// mapping decides), an ASCII letter matches itself in either case, anything else only itself.
bool May_Begin_With(std::string_view text, std::string_view lead) {
    if (text.size() < lead.size()) return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (size_t i = 0; i < lead.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(lead[i]);
        if (a == b || a >= 0x80 || b >= 0x80) continue;
        if (lower(a) != lower(b)) return false;
    }
    return true;
}

bool Only_Capitals(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// The second word's letters, digits and "_" when all that follows them is ".*" repeated ("a",
// "SCALE_X", ".*", "b.*"): in the sub-entry's expression each of those characters matches only
// itself (letter case aside), and the ".*" repeats mean one ".*". Nothing for any other word.
std::optional<std::string_view> Literal_Word(std::string_view word) {
    size_t n = 0;
    const auto plain = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    while (n < word.size() && plain(word[n])) ++n;
    std::string_view rest = word.substr(n);
    while (rest.starts_with(".*")) rest.remove_prefix(2);
    if (!rest.empty()) return std::nullopt;
    return word.substr(0, n);
}

// Whether the sub-entry's expression Regex_Literal (Name) + " +" + Word + ".*" (ECMAScript,
// letter case ignored), Word as Literal_Word gives it, matches the whole of Line, decided as the
// expression's matcher decides it: every character compared through the lower case of Mapping
// (the expression's locale), a name's characters beyond ASCII included; the blanks one or more,
// each way of splitting them from the word tried; "." any character whose lower case is neither
// that of LF nor that of CR.
bool Literal_Match(std::string_view line, std::string_view name, std::string_view word,
                   const std::ctype<char>& mapping) {
    const auto same = [&mapping](char a, char b) { return mapping.tolower(a) == mapping.tolower(b); };
    if (line.size() <= name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (!same(line[i], name[i])) return false;
    // The ".*" at the end can take the line from Rest on.
    const char lf = mapping.tolower('\n'), cr = mapping.tolower('\r');
    size_t rest = line.size();
    for (; rest > 0; --rest) {
        const char c = mapping.tolower(line[rest - 1]);
        if (c == lf || c == cr) break;
    }
    for (size_t blank = name.size(); blank < line.size() && same(line[blank], ' '); ++blank) {
        const size_t at = blank + 1;
        if (line.size() - at < word.size()) return false;
        size_t j = 0;
        while (j < word.size() && same(line[at + j], word[j])) ++j;
        if (j == word.size() && at + j >= rest) return true;
    }
    return false;
}

}  // namespace

// The lines of the help file as the program's file reader gives them (Input_File::Stream: LF or
// CR LF ends a line, the last needs none, its bound on a line and its checks for a stop), cut
// into pieces of at most Line_Capacity characters as the parameter files' piece reader cuts them
// (an empty line is one empty piece). A line beyond the bound, or a failed read, ends the input
// for good before that line: what came before it stays readable.
class Html_Help_Read_Demand::Line_Source {
public:
    explicit Line_Source(const std::string& name) : stream_(name) {}
    bool Is_Open() const { return stream_.Is_Open(); }

    // The next piece, a view valid until the next call; false at the end of the input.
    bool Next_Piece(std::string_view& piece) {
        if (offset_ >= line_.size()) {
            if (!Next_Line()) return false;
            offset_ = 0;
        }
        piece = Text_Characters::First(std::string_view(line_).substr(offset_), Line_Capacity);
        offset_ += piece.size();
        return true;
    }

private:
    bool Next_Line() {
        if (stopped_) return false;
        try {
            if (stream_.Next_Line(line_)) return true;
        } catch (const Line_Reader::Line_Too_Long&) {
        } catch (const DEVICE_ERROR&) {
        }
        stopped_ = true;
        return false;
    }

    Input_File::Stream stream_;
    bool stopped_ = false;
    // The line being cut into pieces, and where its next piece begins.
    std::string_view line_;
    size_t offset_ = 0;
};

struct Html_Help_Read_Demand::Compiled_Pattern {
    std::string source;
    std::regex expression;
};

// The first line of a sub-entry: one in capitals that the expression of the topic's name taken
// literally, one or more blanks, the second word and ".*" matches whole, letter case ignored.
struct Html_Help_Read_Demand::Sub_Entry {
    std::string_view name;
    std::string_view word;
    // The word as Literal_Word takes it, and the case mapping its comparison uses; without it the
    // expression is built and matched.
    std::optional<std::string_view> literal;
    const std::ctype<char>* mapping = nullptr;
};

Html_Help_Read_Demand::Html_Help_Read_Demand(std::string file_name) : file_name_(std::move(file_name)) {}

Html_Help_Read_Demand::~Html_Help_Read_Demand() = default;

bool Html_Help_Read_Demand::Read_Raw_Line(Line_Source& source, std::string& line) {
    std::string_view piece;
    if (!source.Next_Piece(piece)) return false;
    const size_t end = piece.find_last_not_of(" \t\n\v\f\r");
    line.assign(piece.substr(0, end == std::string_view::npos ? 0 : end + 1));
    return true;
}

bool Html_Help_Read_Demand::Get_Line(Line_Source& source, std::string& line) {
    for (;;) {
        anchor_line_ = false;
        if (!Read_Raw_Line(source, line)) return false;
        if (line == Exclude_Start) {
            while (Read_Raw_Line(source, line))
                if (Equal_Ignoring_Case(line, Exclude_End)) break;
            continue;
        }
        if (Is_Anchor_Line(line)) {
            anchor_line_ = true;
            if (line.size() >= Anchor_Start.size() + 1 && anchors_.size() < anchor_capacity_) {
                const size_t start = Anchor_Start.size();
                const size_t quote = line.find('"', start);
                std::string key = line.substr(start, quote == std::string::npos ? std::string::npos : quote - start);
                const size_t underscore = key.find('_');
                if (underscore != std::string::npos) key[underscore] = ' ';
                anchors_.push_back(std::move(key));
            }
        }
        Convert(line);
        return true;
    }
}

void Html_Help_Read_Demand::Convert(std::string& line) {
    if (line.compare(0, Topic_End.size(), Topic_End) == 0) return;
    Strip_Tags(line);
    Decode(line);
}

void Html_Help_Read_Demand::Strip_Tags(std::string& line) {
    size_t position = 0;
    for (;;) {
        const size_t open = line.find('<', position);
        if (open == std::string::npos) break;
        const size_t close = line.find('>', open + 1);
        if (close == std::string::npos) break;  // a "<" that no ">" closes stays as it is
        // The tag's name, compared without regard to case and without a copy of it.
        const std::string_view name = std::string_view(line).substr(open + 1, close - open - 1);
        const auto is = [name](std::string_view tag) { return Equal_Ignoring_Case(name, tag); };
        if (!tags_on_ && !is("/xmp")) {
            position = close + 1;
            continue;
        }
        // The replacement is a constant text, or a list number written in Number.
        std::string_view replacement;
        char number[24];
        if (is("kbd")) {
            replacement = "<";
        } else if (is("/kbd")) {
            replacement = ">";
        } else if (is("cite") || is("/cite")) {
            replacement = "\"";
        } else if (is("sup")) {
            replacement = "^";
        } else if (is("li")) {
            if (list_counter_ < 0) {
                replacement = "- ";
            } else {
                ++list_counter_;
                char* end = std::to_chars(number, number + sizeof number - 2, list_counter_).ptr;
                *end++ = '.';
                *end++ = ' ';
                replacement = std::string_view(number, static_cast<size_t>(end - number));
            }
        } else if (is("ul")) {
            list_counter_ = -1;
        } else if (is("ol")) {
            list_counter_ = 0;
        } else if (is("xmp")) {
            tags_on_ = false;
        } else if (is("/xmp")) {
            tags_on_ = true;
        }
        line.replace(open, close - open + 1, replacement);
        position = open + replacement.size();
    }
}

void Html_Help_Read_Demand::Open_Index() {
    if (opened_) return;
    opened_ = true;
    Line_Source source(file_name_);
    if (!source.Is_Open()) return;
    std::optional<size_t> announced;
    std::string decoded;
    while (!announced) {
        if (!Read_Raw_Line(source, decoded)) return;
        Decode(decoded);
        if (decoded.size() < Count_Start.size() || decoded.compare(0, Count_Start.size(), Count_Start) != 0) continue;
        announced = Topic_Count(decoded);
    }
    if (*announced == 0) return;
    try {
        Scan_Topics(source, *announced);
    } catch (const std::bad_alloc&) {
        items_.clear();
        sizes_.clear();
        topic_lines_.clear();
        anchors_.clear();
        throw;
    }
}

void Html_Help_Read_Demand::Scan_Topics(Line_Source& source, size_t announced) {
    // The tables grow with the topics found; the count only bounds them, so that a count line
    // announcing more topics than the file holds costs nothing.
    anchor_capacity_ = announced <= SIZE_MAX / 2 ? 2 * announced : SIZE_MAX;
    std::string line;
    for (size_t c = 0; c < announced; ++c) {
        do {
            if (!Get_Line(source, line)) return;
        } while (line.empty());
        std::string name(First_Word(line));
        if (name.empty()) return;
        // The topic's lines as a read of it takes them: up to the first that begins with the end
        // line (such a line is not converted), while its size counts every line up to the end
        // line itself. Each line is kept as it was converted here, in the state the lines before
        // it left: the text of a topic is the same whatever is asked before it.
        Topic_Lines lines;
        bool kept = true;
        size_t size = 0;
        for (;;) {
            size += line.size() + 1;
            if (kept && line.compare(0, Topic_End.size(), Topic_End) == 0) kept = false;
            if (kept) {
                lines.text += line;
                lines.text += '\n';
                lines.lines.push_back({lines.text.size(), anchor_line_});
            }
            if (!Get_Line(source, line)) return;  // the file ends inside the topic: only the complete ones count
            if (line == Topic_End) break;
        }
        items_.push_back(std::move(name));
        sizes_.push_back(size);
        topic_lines_.push_back(std::move(lines));
    }
}

std::string_view Html_Help_Read_Demand::Get_Text(size_t item, const Sub_Entry* sub_entry, bool stop) {
    const Topic_Lines& lines = topic_lines_[item];
    const std::string_view text(lines.text);
    size_t from = 0, to = text.size();
    if (sub_entry) {
        try {
            // The expression is built and compiled when a line first needs it: only a line whose
            // first word is in capitals is matched against it, and most topics hold none that
            // reads the name. The expression compiled last serves again for the same pattern.
            const std::regex* expression = nullptr;
            std::optional<std::string> lead;
            bool taking = false;
            size_t begin = 0;
            for (const Topic_Lines::Line& mark : lines.lines) {
                const std::string_view line = text.substr(begin, mark.end - 1 - begin);
                const size_t line_begin = begin;
                begin = mark.end;
                if (taking) {
                    // With Stop, a sub-entry ends before the next anchor line.
                    if (stop && mark.anchor) {
                        to = line_begin;
                        break;
                    }
                    continue;
                }
                if (!Only_Capitals(First_Word(line))) continue;
                if (sub_entry->literal) {
                    if (!Literal_Match(line, sub_entry->name, *sub_entry->literal, *sub_entry->mapping)) continue;
                } else {
                    if (!lead) {
                        // Without an alternative ("|") in the second word and with none of its
                        // first characters repeating the blanks before it, the pattern is the
                        // name, at least one blank and more: a matching line begins with the
                        // name and a blank.
                        const std::string_view word = sub_entry->word;
                        lead.emplace();
                        if (word.find('|') == std::string_view::npos &&
                            std::string_view("*+?{").find(word.front()) == std::string_view::npos)
                            *lead = std::string(sub_entry->name) + " ";
                    }
                    if (!May_Begin_With(line, *lead)) continue;
                    if (!expression) {
                        std::string pattern = Regex_Literal(sub_entry->name) + " +";
                        pattern += sub_entry->word;
                        pattern += ".*";
                        if (!compiled_ || compiled_->source != pattern) {
                            compiled_.reset();
                            compiled_.reset(new Compiled_Pattern{
                                pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::icase)});
                        }
                        expression = &compiled_->expression;
                    }
                    if (!std::regex_match(line.begin(), line.end(), *expression)) continue;
                }
                taking = true;
                from = line_begin;
            }
            if (!taking) return {};
        } catch (const std::regex_error&) {
            return {};  // no valid regular expression: no text
        }
    }
    // A text never outgrows the size the scan measured and some room.
    const size_t capacity = sizes_[item] + 9;
    return text.substr(from, std::min(to - from, capacity));
}

int Html_Help_Read_Demand::Item_Count() {
    Open_Index();
    return static_cast<int>(items_.size());
}

std::string Html_Help_Read_Demand::Find_Items(std::string_view key, bool stop_at_anchor) {
    Open_Index();
    const size_t w1_end = std::min(key.find_first_of(" \t\n"), key.size());
    const std::string_view w1 = key.substr(0, w1_end);
    if (w1.empty()) throw KEY_NOT_FOUND(std::string(key));
    std::optional<std::string_view> w2;
    const size_t w2_start = key.find_first_not_of(" \t\n", w1_end);
    if (w2_start != std::string_view::npos) {
        const size_t w2_end = std::min(key.find_first_of(" \t\n", w2_start), key.size());
        w2 = key.substr(w2_start, w2_end - w2_start);
    }
    // A second word read literally is compared in the case mapping that the expression would
    // take from the program's locale.
    std::optional<std::locale> locale;
    const std::ctype<char>* mapping = nullptr;
    const std::optional<std::string_view> literal = w2 ? Literal_Word(*w2) : std::nullopt;
    std::string result;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!Begins_Ignoring_Case(items_[i], w1)) continue;
        std::string_view text;
        if (w2) {
            if (literal && !mapping) mapping = &std::use_facet<std::ctype<char>>(locale.emplace());
            Sub_Entry sub_entry{items_[i], *w2, literal, mapping};
            text = Get_Text(i, &sub_entry, stop_at_anchor);
        } else {
            text = Get_Text(i, nullptr, false);
        }
        while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        if (text.empty()) continue;
        if (!result.empty()) result += "\n\n\n";
        result += text;
    }
    if (result.empty()) throw KEY_NOT_FOUND(std::string(key));
    return result;
}

std::string Html_Help_Read_Demand::Item_List(int column_width, int line_width) {
    Open_Index();
    const size_t width = static_cast<size_t>(std::max(column_width, 1));
    const size_t line = static_cast<size_t>(std::max(line_width, 1));
    const size_t cell = width + 1;
    const size_t columns = std::max<size_t>((line + 1) / cell, 1);
    std::string result;
    size_t column = 1;
    for (const std::string& name : items_) {
        const size_t length = name.size();
        if (column > columns || (column > 1 && (column - 1) * cell + length > line)) {
            result += '\n';
            column = 1;
        }
        result += name;
        const size_t cells = length == 0 ? 1 : (length - 1) / width + 1;
        column += cells;
        if (column <= columns) result.append(cells * cell - length, ' ');
    }
    return result;
}

bool Html_Help_Read_Demand::Topic_Contains(std::string_view pattern, std::string_view item) {
    Open_Index();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] != item) continue;
        const std::string_view text = Get_Text(i, nullptr, false);
        return pattern.empty() || String_Utilities::Index_Pattern(pattern, text, false) != 0;
    }
    return false;
}

const std::vector<std::string>& Html_Help_Read_Demand::Items() {
    Open_Index();
    return items_;
}

const std::vector<std::string>& Html_Help_Read_Demand::Anchors() {
    Open_Index();
    return anchors_;
}

int Html_Help_Read_Demand::Anchor_Count() { return static_cast<int>(Anchors().size()); }

namespace {

std::unique_ptr<Html_Help_Read_Demand> reader;

Html_Help_Read_Demand& The_Reader() {
    if (!reader) Initialize();
    return *reader;
}

}  // namespace

void Initialize() { reader = std::make_unique<Html_Help_Read_Demand>(Scale_Home::Home_File("help.htm")); }

int Item_Count() { return The_Reader().Item_Count(); }
std::string Find_Items(std::string_view key, bool stop_at_anchor) { return The_Reader().Find_Items(key, stop_at_anchor); }
std::string Item_List(int column_width, int line_width) { return The_Reader().Item_List(column_width, line_width); }
bool Topic_Contains(std::string_view pattern, std::string_view item) { return The_Reader().Topic_Contains(pattern, item); }
const std::vector<std::string>& Items() { return The_Reader().Items(); }
const std::vector<std::string>& Anchors() { return The_Reader().Anchors(); }
int Anchor_Count() { return The_Reader().Anchor_Count(); }

}  // namespace Orvel_Help
