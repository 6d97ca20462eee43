#include "settings/orvel_help.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>
#include <regex>

#include "foundation/html_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/string_utilities.hpp"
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

}  // namespace

bool Html_Help_Read_Demand::File_Blocks::Open(const std::string& name) {
    Close();
    descriptor_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    file_size_ = descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && status.st_size > 0
                     ? static_cast<size_t>(status.st_size)
                     : 0;
    block_start_ = 0;
    setg(nullptr, nullptr, nullptr);
    return descriptor_ >= 0;
}

void Html_Help_Read_Demand::File_Blocks::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    setg(nullptr, nullptr, nullptr);
}

Html_Help_Read_Demand::File_Blocks::int_type Html_Help_Read_Demand::File_Blocks::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (descriptor_ < 0) return traits_type::eof();
    constexpr size_t Block_Size = 64 * 1024;
    const std::streamoff next = block_start_ + (egptr() - eback());
    if (!block_) {
        block_size_ = std::clamp<size_t>(file_size_, 4096, Block_Size);
        block_.reset(new char[block_size_]);
    }
    ssize_t count;
    do {
        count = ::pread(descriptor_, block_.get(), block_size_, next);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw std::ios_base::failure("help file read");  // the stream turns bad
    block_start_ = next;
    setg(block_.get(), block_.get(), block_.get() + count);
    return count == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

Html_Help_Read_Demand::File_Blocks::pos_type Html_Help_Read_Demand::File_Blocks::seekoff(off_type offset,
                                                                                         std::ios_base::seekdir from,
                                                                                         std::ios_base::openmode which) {
    // The position itself (tellg, asked before every line): nothing moves.
    if (from == std::ios_base::cur && offset == 0 && descriptor_ >= 0) return pos_type(block_start_ + (gptr() - eback()));
    if (from == std::ios_base::cur) return seekpos(block_start_ + (gptr() - eback()) + offset, which);
    if (from == std::ios_base::beg) return seekpos(offset, which);
    return pos_type(off_type(-1));  // from the end: not needed
}

Html_Help_Read_Demand::File_Blocks::pos_type Html_Help_Read_Demand::File_Blocks::seekpos(pos_type position,
                                                                                         std::ios_base::openmode) {
    const std::streamoff target = position;
    if (descriptor_ < 0 || target < 0) return pos_type(off_type(-1));
    if (target >= block_start_ && target <= block_start_ + (egptr() - eback())) {
        setg(eback(), eback() + (target - block_start_), egptr());
    } else {
        block_start_ = target;
        setg(block_.get(), block_.get(), block_.get());
    }
    return position;
}

struct Html_Help_Read_Demand::Compiled_Pattern {
    std::string source;
    std::regex expression;
};

Html_Help_Read_Demand::Html_Help_Read_Demand(std::string file_name)
    : file_name_(std::move(file_name)), pieces_(Line_Capacity) {}

Html_Help_Read_Demand::~Html_Help_Read_Demand() = default;

bool Html_Help_Read_Demand::Read_Raw_Line(std::string& line) {
    if (!blocks_.Is_Open()) return false;
    // The piece is a view of the line the piece reader holds, copied into Line's room.
    std::optional<Parameter_Input::Piece_Reader::Piece_View> piece;
    const std::streamoff before = file_.tellg();
    try {
        piece = pieces_.Next_View(file_);
    } catch (const DEVICE_ERROR&) {
        return false;
    } catch (const Line_Reader::Line_Too_Long&) {
        // A line beyond every reader's bound ends the file: what came before it stays readable.
        return false;
    }
    if (!piece) return false;
    if (piece->line_start) {
        line_offset_ = before;
        piece_index_ = 0;
    } else {
        ++piece_index_;
    }
    ++line_count_;
    const size_t end = piece->text.find_last_not_of(" \t\n\v\f\r");
    line.assign(piece->text.substr(0, end == std::string_view::npos ? 0 : end + 1));
    return true;
}

bool Html_Help_Read_Demand::Get_Line(std::string& line, bool scanning) {
    for (;;) {
        anchor_line_ = false;
        if (!Read_Raw_Line(line)) return false;
        if (line == Exclude_Start) {
            while (Read_Raw_Line(line))
                if (Equal_Ignoring_Case(line, Exclude_End)) break;
            continue;
        }
        if (Is_Anchor_Line(line)) {
            anchor_line_ = true;
            if (scanning && line.size() >= Anchor_Start.size() + 1 && anchors_.size() < anchor_capacity_) {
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

void Html_Help_Read_Demand::Rewind() {
    file_.clear();
    file_.seekg(0);
    pieces_.Restart();
    line_count_ = 0;
    line_offset_ = 0;
    piece_index_ = 0;
}

void Html_Help_Read_Demand::Close() {
    blocks_.Close();
}

void Html_Help_Read_Demand::Open_Index() {
    if (opened_) return;
    opened_ = true;
    line_count_ = 0;
    file_.clear();
    if (!blocks_.Open(file_name_)) return;
    pieces_.Reset(file_name_);
    std::optional<size_t> announced;
    std::string decoded;
    while (!announced) {
        if (!Read_Raw_Line(decoded)) {
            Close();
            return;
        }
        Decode(decoded);
        if (decoded.size() < Count_Start.size() || decoded.compare(0, Count_Start.size(), Count_Start) != 0) continue;
        try {
            announced = Topic_Count(decoded);
        } catch (const FILE_ERROR&) {
            Close();
            throw;
        }
    }
    if (*announced == 0) {
        Close();
        return;
    }
    try {
        Scan_Topics(*announced);
    } catch (const std::bad_alloc&) {
        items_.clear();
        start_line_.clear();
        sizes_.clear();
        starts_.clear();
        anchors_.clear();
        Close();
        throw;
    }
    if (items_.empty()) {
        Close();
    } else {
        topic_lines_.resize(items_.size());
        Rewind();
    }
}

void Html_Help_Read_Demand::Scan_Topics(size_t announced) {
    // The tables grow with the topics found; the count only bounds them, so that a count line
    // announcing more topics than the file holds costs nothing.
    anchor_capacity_ = announced <= SIZE_MAX / 2 ? 2 * announced : SIZE_MAX;
    std::string line;
    for (size_t c = 0; c < announced; ++c) {
        Topic_Start start;
        do {
            start.tags_on = tags_on_;
            start.list_counter = list_counter_;
            if (!Get_Line(line, true)) return;
        } while (line.empty());
        start.offset = line_offset_;
        start.piece = piece_index_;
        const std::string name(First_Word(line));
        if (name.empty()) return;
        const size_t first_line = line_count_ - 1;
        size_t size = line.size() + 1;
        for (;;) {
            if (!Get_Line(line, true)) return;  // the file ends inside the topic: only the complete ones count
            if (line == Topic_End) break;
            size += line.size() + 1;
        }
        items_.push_back(name);
        start_line_.push_back(first_line);
        sizes_.push_back(size);
        starts_.push_back(start);
    }
}

const Html_Help_Read_Demand::Topic_Lines& Html_Help_Read_Demand::Lines_Of(size_t item) {
    Topic_Lines& lines = topic_lines_[item];
    if (lines.read) return lines;
    lines.text.clear();
    lines.lines.clear();
    const Topic_Start& start = starts_[item];
    Rewind();
    file_.seekg(start.offset);
    std::string line;
    for (size_t k = 0; k < start.piece; ++k)
        if (!Read_Raw_Line(line)) break;
    line_count_ = start_line_[item];
    tags_on_ = start.tags_on;
    list_counter_ = start.list_counter;
    // Every line up to the end line, whatever a read asks for: a read that stops early (at its
    // size, or at an anchor) takes a beginning of these.
    while (Get_Line(line, false) && line.compare(0, Topic_End.size(), Topic_End) != 0) {
        lines.text += line;
        lines.lines.push_back({lines.text.size(), anchor_line_});
    }
    lines.read = true;
    Rewind();
    return lines;
}

void Html_Help_Read_Demand::Get_Text(size_t item, const std::optional<std::string>& pattern, bool stop,
                                     std::string_view lead) {
    text_.clear();
    const Topic_Lines& lines = Lines_Of(item);
    const size_t capacity = sizes_[item] + 9;
    // The text is collected in the room of the last one.
    std::string buffer = std::move(text_);
    buffer.clear();
    text_.clear();
    try {
        // The pattern is compiled when a line first needs it: only a line whose first word is
        // in capitals is matched against it, and most topics hold none that reads the name.
        // The expression compiled last serves again for the same pattern.
        const std::regex* expression = nullptr;
        bool taking = !pattern;
        size_t begin = 0;
        for (const Topic_Lines::Line& mark : lines.lines) {
            const std::string_view line(lines.text.data() + begin, mark.end - begin);
            begin = mark.end;
            // With Stop, a sub-entry ends before the next anchor line.
            if (stop && pattern && taking && mark.anchor) break;
            if (!taking) {
                if (!Only_Capitals(First_Word(line)) || !May_Begin_With(line, lead)) continue;
                if (!expression) {
                    if (!compiled_ || compiled_->source != *pattern) {
                        compiled_.reset();
                        compiled_.reset(new Compiled_Pattern{
                            *pattern, std::regex(*pattern, std::regex::ECMAScript | std::regex::icase)});
                    }
                    expression = &compiled_->expression;
                }
                if (!std::regex_match(line.begin(), line.end(), *expression)) continue;
                taking = true;
            }
            buffer += line;
            buffer += '\n';
            if (buffer.size() >= capacity) {
                buffer.resize(capacity);
                break;
            }
        }
    } catch (const std::regex_error&) {
        buffer.clear();  // no valid regular expression: no text
    }
    text_ = std::move(buffer);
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
    std::optional<std::string> w2;
    const size_t w2_start = key.find_first_not_of(" \t\n", w1_end);
    if (w2_start != std::string_view::npos) {
        const size_t w2_end = std::min(key.find_first_of(" \t\n", w2_start), key.size());
        w2 = std::string(key.substr(w2_start, w2_end - w2_start));
    }
    std::string result;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!Begins_Ignoring_Case(items_[i], w1)) continue;
        // Without an alternative ("|") in the second word and with none of its first characters
        // repeating the blanks before it, the pattern is the name, at least one blank and more:
        // a matching line begins with the name and a blank.
        if (w2) {
            const bool leads = w2->find('|') == std::string::npos &&
                               std::string_view("*+?{").find(w2->front()) == std::string_view::npos;
            const std::string lead = leads ? items_[i] + " " : std::string();
            Get_Text(i, Regex_Literal(items_[i]) + " +" + *w2 + ".*", stop_at_anchor, lead);
        } else {
            Get_Text(i, std::nullopt, false);
        }
        std::string_view text(text_);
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
        Get_Text(i, std::nullopt, false);
        return pattern.empty() || String_Utilities::Index_Pattern(pattern, text_, false) != 0;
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
