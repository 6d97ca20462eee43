#include "model/catalogue_patterns.hpp"

#include <algorithm>
#include <utility>

#include "foundation/string_utilities.hpp"

namespace Catalogue_Patterns {

// Builds the automaton by Thompson's construction: every element becomes a fragment with one
// entry node and a list of loose ends that the next element is attached to. The list runs
// through the loose ends themselves (each holds the next one until it is attached), so that
// making a fragment takes no memory of its own.
class Compiler {
public:
    explicit Compiler(std::string_view expression) : e_(expression) {
        // About one node a character (two for a postfix operator or a "|").
        result_.nodes_.reserve(expression.size() + 2);
    }

    std::optional<Name_Pattern> Run() {
        Fragment whole;
        if (!Alternation(whole) || pos_ != e_.size()) return std::nullopt;  // a ")" left over
        const int32_t accept = New(Kind::Accept);
        Attach(whole, accept);
        result_.start_ = whole.start;
        Mark_Absorbing();
        Make_Closures();
        return std::move(result_);
    }

private:
    using Kind = Name_Pattern::Kind;
    // A loose end: twice the node's number, plus one for a Split's second way (its alternative)
    // rather than its first; -1 for none.
    static int32_t Loose_End(int32_t node, bool alternative) { return 2 * node + (alternative ? 1 : 0); }
    int32_t& Way(int32_t end) {
        Name_Pattern::Node& node = result_.nodes_[static_cast<size_t>(end / 2)];
        return end % 2 != 0 ? node.alternative : node.next;
    }
    struct Fragment {
        int32_t start = -1;
        int32_t first_end = -1;  // the list of loose ends, each way holding the next end
        int32_t last_end = -1;
    };
    // A fragment entered at Start with the one loose end End (a way not set yet).
    static Fragment Single(int32_t start, int32_t end) { return Fragment{start, end, end}; }
    // The loose ends of Other after those of F.
    void Append(Fragment& f, const Fragment& other) {
        if (other.first_end < 0) return;
        if (f.first_end < 0)
            f.first_end = other.first_end;
        else
            Way(f.last_end) = other.first_end;
        f.last_end = other.last_end;
    }

    // Marks each node of every byte that the nodes reached from it without consuming a character
    // include both itself and the acceptance: whatever characters follow, it consumes each and
    // stays, and the acceptance is there after the last. The nodes that reach the acceptance so
    // are found once, backwards from it; the walk from a node of every byte ends where it meets
    // the node again (a pattern of many "*" has many such nodes, each a step from itself).
    void Mark_Absorbing() {
        std::vector<Name_Pattern::Node>& nodes = result_.nodes_;
        const auto of_every_byte = [](const Name_Pattern::Node& node) {
            return node.kind == Kind::Characters && node.characters.all();
        };
        if (std::none_of(nodes.begin(), nodes.end(), of_every_byte)) return;
        const size_t count = nodes.size();
        // The moves that consume no character, backwards: the nodes that lead to node Y are
        // before_ [before_first [Y] .. before_first [Y + 1] - 1].
        std::vector<int32_t> before_first(count + 1, 0);
        const auto for_each_move = [&](auto take) {
            for (size_t y = 0; y < count; ++y) {
                const Name_Pattern::Node& node = nodes[y];
                if (node.kind == Kind::Empty || node.kind == Kind::Split) take(y, node.next);
                if (node.kind == Kind::Split) take(y, node.alternative);
            }
        };
        for_each_move([&](size_t, int32_t to) {
            if (to >= 0) ++before_first[static_cast<size_t>(to) + 1];
        });
        for (size_t y = 0; y < count; ++y) before_first[y + 1] += before_first[y];
        std::vector<int32_t> before(static_cast<size_t>(before_first[count]));
        std::vector<int32_t> filled(before_first.begin(), before_first.end() - 1);
        for_each_move([&](size_t from, int32_t to) {
            if (to >= 0) before[static_cast<size_t>(filled[static_cast<size_t>(to)]++)] = static_cast<int32_t>(from);
        });
        std::vector<bool> accepts(count, false);
        std::vector<int32_t> stack;
        for (size_t y = 0; y < count; ++y)
            if (nodes[y].kind == Kind::Accept) stack.push_back(static_cast<int32_t>(y));
        while (!stack.empty()) {
            const auto y = static_cast<size_t>(stack.back());
            stack.pop_back();
            if (accepts[y]) continue;
            accepts[y] = true;
            for (auto k = static_cast<size_t>(before_first[y]); k < static_cast<size_t>(before_first[y + 1]); ++k)
                stack.push_back(before[k]);
        }
        // The walk from each node marks what it met with the node's own number plus one, so
        // that the marks need no clearing from one walk to the next.
        std::vector<uint32_t> seen(count, 0);
        for (size_t x = 0; x < count; ++x) {
            if (!of_every_byte(nodes[x])) continue;
            const int32_t next = nodes[x].next;
            if (next < 0 || !accepts[static_cast<size_t>(next)]) continue;
            const auto walk = static_cast<uint32_t>(x + 1);
            bool self = false;
            stack.assign(1, next);
            while (!self && !stack.empty()) {
                const int32_t y = stack.back();
                stack.pop_back();
                if (y < 0 || seen[static_cast<size_t>(y)] == walk) continue;
                seen[static_cast<size_t>(y)] = walk;
                const Name_Pattern::Node& node = nodes[static_cast<size_t>(y)];
                if (static_cast<size_t>(y) == x) self = true;
                if (node.kind == Kind::Empty) stack.push_back(node.next);
                if (node.kind == Kind::Split) {
                    stack.push_back(node.alternative);
                    stack.push_back(node.next);
                }
            }
            nodes[x].absorbing = self;
        }
    }

    void Make_Closures() {
        const std::vector<Name_Pattern::Node>& nodes = result_.nodes_;
        if (nodes.size() > Name_Pattern::Closure_Limit) return;
        std::vector<int32_t>& first = result_.closure_first_;
        std::vector<int32_t>& closure = result_.closure_nodes_;
        // Marked as in Mark_Absorbing.
        std::vector<uint32_t> seen(nodes.size(), 0);
        std::vector<int32_t> stack;
        first.reserve(nodes.size() + 1);
        for (size_t x = 0; x < nodes.size(); ++x) {
            first.push_back(static_cast<int32_t>(closure.size()));
            const auto walk = static_cast<uint32_t>(x + 1);
            stack.assign(1, static_cast<int32_t>(x));
            while (!stack.empty()) {
                const int32_t y = stack.back();
                stack.pop_back();
                if (y < 0 || seen[static_cast<size_t>(y)] == walk) continue;
                seen[static_cast<size_t>(y)] = walk;
                const Name_Pattern::Node& node = nodes[static_cast<size_t>(y)];
                switch (node.kind) {
                    case Kind::Empty:
                        stack.push_back(node.next);
                        break;
                    case Kind::Split:
                        stack.push_back(node.alternative);
                        stack.push_back(node.next);
                        break;
                    case Kind::Characters:
                    case Kind::Accept:
                        closure.push_back(y);
                        break;
                }
            }
        }
        first.push_back(static_cast<int32_t>(closure.size()));
    }

    static bool Is_Postfix(char c) { return c == '*' || c == '+' || c == '?'; }

    bool More() const { return pos_ < e_.size(); }

    int32_t New(Kind kind) {
        result_.nodes_.push_back(Name_Pattern::Node{kind, -1, -1, {}, false});
        return static_cast<int32_t>(result_.nodes_.size() - 1);
    }

    // Every loose end of F leads to Target.
    void Attach(const Fragment& f, int32_t target) {
        for (int32_t end = f.first_end; end >= 0;) {
            int32_t& way = Way(end);
            end = way;
            way = target;
        }
    }

    // Branches separated by "|".
    bool Alternation(Fragment& f) {
        if (!Branch(f)) return false;
        while (More() && e_[pos_] == '|') {
            ++pos_;
            Fragment other;
            if (!Branch(other)) return false;
            const int32_t split = New(Kind::Split);
            result_.nodes_[static_cast<size_t>(split)].next = f.start;
            result_.nodes_[static_cast<size_t>(split)].alternative = other.start;
            f.start = split;
            Append(f, other);
        }
        return true;
    }

    // A run of pieces up to "|", ")" or the end; an empty branch matches the empty text.
    bool Branch(Fragment& f) {
        const int32_t empty = New(Kind::Empty);
        f = Single(empty, Loose_End(empty, false));
        while (More() && e_[pos_] != '|' && e_[pos_] != ')') {
            Fragment piece;
            if (!Piece(piece)) return false;
            Attach(f, piece.start);
            f = Fragment{f.start, piece.first_end, piece.last_end};
        }
        return true;
    }

    // An element with at most one postfix operator.
    bool Piece(Fragment& f) {
        if (Is_Postfix(e_[pos_]) || !Element(f)) return false;
        if (!More() || !Is_Postfix(e_[pos_])) return true;
        const char op = e_[pos_++];
        const int32_t split = New(Kind::Split);
        result_.nodes_[static_cast<size_t>(split)].next = f.start;
        if (op == '*') {
            Attach(f, split);
            f = Single(split, Loose_End(split, true));
        } else if (op == '+') {
            Attach(f, split);
            f = Single(f.start, Loose_End(split, true));
        } else {
            Append(f, Single(split, Loose_End(split, true)));
            f.start = split;
        }
        return !More() || !Is_Postfix(e_[pos_]);
    }

    bool Element(Fragment& f) {
        const char c = e_[pos_++];
        if (c == '(') {
            if (!Alternation(f) || !More() || e_[pos_] != ')') return false;
            ++pos_;
            return true;
        }
        std::bitset<256> set;
        if (c == '.') {
            set.set();
        } else if (c == '[') {
            if (!Bracket(set)) return false;
        } else if (c == '\\') {
            if (!More()) return false;
            Add(set, e_[pos_++]);
        } else {
            Add(set, c);
        }
        const int32_t node = New(Kind::Characters);
        result_.nodes_[static_cast<size_t>(node)].characters = set;
        f = Single(node, Loose_End(node, false));
        return true;
    }

    // The list after "[" up to its "]"; a "]" right after "[" or "[^" is a listed character.
    bool Bracket(std::bitset<256>& set) {
        const bool negated = More() && e_[pos_] == '^';
        if (negated) ++pos_;
        for (bool first = true;; first = false) {
            if (!More()) return false;
            if (e_[pos_] == ']' && !first) {
                ++pos_;
                break;
            }
            int low = 0;
            if (!Bracket_Character(low)) return false;
            if (pos_ + 1 < e_.size() && e_[pos_] == '-' && e_[pos_ + 1] != ']') {
                ++pos_;
                int high = 0;
                if (!Bracket_Character(high) || high < low) return false;
                for (int x = low; x <= high; ++x) Add(set, static_cast<char>(x));
            } else {
                Add(set, static_cast<char>(low));
            }
        }
        if (negated) set.flip();
        return true;
    }

    bool Bracket_Character(int& code) {
        if (!More()) return false;
        char c = e_[pos_++];
        if (c == '\\') {
            if (!More()) return false;
            c = e_[pos_++];
        }
        code = static_cast<unsigned char>(c);
        return true;
    }

    // C in both letter cases.
    static void Add(std::bitset<256>& set, char c) {
        const auto code = static_cast<unsigned char>(c);
        set.set(code);
        if (code >= 'a' && code <= 'z') set.set(code - 'a' + 'A');
        if (code >= 'A' && code <= 'Z') set.set(code - 'A' + 'a');
    }

    std::string_view e_;
    size_t pos_ = 0;
    Name_Pattern result_;
};

int32_t Name_Pattern::State_Of(const std::bitset<Closure_Limit>& set) const {
    for (size_t i = 0; i < states_.sets.size(); ++i)
        if (states_.sets[i] == set) return static_cast<int32_t>(i);
    if (states_.sets.size() >= Max_States) return -1;
    uint8_t flags = 0;
    for (size_t x = 0; x < nodes_.size(); ++x) {
        if (!set[x]) continue;
        if (nodes_[x].kind == Kind::Accept) flags |= Accepting;
        if (nodes_[x].absorbing) flags |= Absorbing;
    }
    if (set.none()) flags = Dead;
    states_.sets.push_back(set);
    states_.flags.push_back(flags);
    states_.moves.resize(states_.moves.size() + 256, -1);
    return static_cast<int32_t>(states_.sets.size() - 1);
}

int32_t Name_Pattern::Move(int32_t state, unsigned char c) const {
    // The nodes that consume C, and what their next nodes reach without consuming one. Every
    // byte that the same nodes of the state consume (Alike) leads to the same state, whose move
    // is made for all of them at once: a search of many different bytes (a file's text against
    // a few letters) then makes a move for each kind of byte rather than for each byte.
    const std::bitset<Closure_Limit> from = states_.sets[static_cast<size_t>(state)];
    std::bitset<Closure_Limit> to;
    std::bitset<256> alike;
    alike.set();
    for (size_t x = 0; x < nodes_.size(); ++x) {
        if (!from[x]) continue;
        const Node& node = nodes_[x];
        if (node.kind != Kind::Characters || node.next < 0) continue;
        if (!node.characters[c]) {
            alike &= ~node.characters;
            continue;
        }
        alike &= node.characters;
        const auto end = static_cast<size_t>(closure_first_[static_cast<size_t>(node.next) + 1]);
        for (auto k = static_cast<size_t>(closure_first_[static_cast<size_t>(node.next)]); k < end; ++k)
            to[static_cast<size_t>(closure_nodes_[k])] = true;
    }
    const int32_t next = State_Of(to);
    if (next < 0) return next;
    int32_t* const moves = states_.moves.data() + static_cast<size_t>(state) * 256;
    for (size_t b = 0; b < alike.size(); ++b)
        if (alike[b]) moves[b] = next;
    return next;
}

bool Name_Pattern::Matches(std::string_view name) const {
    if (start_ < 0) return false;
    if (closure_first_.empty()) return Matches_By_Nodes(name);
    // State 0 is the start: the nodes reached from the start node.
    if (states_.sets.empty()) {
        std::bitset<Closure_Limit> start;
        const auto end = static_cast<size_t>(closure_first_[static_cast<size_t>(start_) + 1]);
        for (auto k = static_cast<size_t>(closure_first_[static_cast<size_t>(start_)]); k < end; ++k)
            start[static_cast<size_t>(closure_nodes_[k])] = true;
        State_Of(start);
    }
    int32_t state = 0;
    for (const char ch : name) {
        // The rest of the name, not empty, can no longer fail.
        if (states_.flags[static_cast<size_t>(state)] & Absorbing) return true;
        const auto c = static_cast<unsigned char>(ch);
        int32_t next = states_.moves[static_cast<size_t>(state) * 256 + c];
        if (next < 0 && (next = Move(state, c)) < 0) return Matches_By_Nodes(name);
        if (states_.flags[static_cast<size_t>(next)] & Dead) return false;
        state = next;
    }
    return (states_.flags[static_cast<size_t>(state)] & Accepting) != 0;
}

bool Name_Pattern::Matches_By_Nodes(std::string_view name) const {
    // The lists of a search, kept from one search to the next of the thread: a catalogue is
    // searched name by name, and each search would otherwise allocate them anew.
    struct Lists {
        std::vector<uint32_t> mark;
        std::vector<int32_t> stack, current, next;
        uint32_t generation = 0;  // of the marks, counted on from one search to the next
    };
    thread_local Lists lists;
    std::vector<uint32_t>& mark = lists.mark;
    // Marks of earlier searches are of lower generations, so the marks are cleared only when
    // they are too few or the generations would run out.
    if (mark.size() < nodes_.size() || uint64_t{lists.generation} + name.size() + 2 > UINT32_MAX) {
        mark.assign(std::max(mark.size(), nodes_.size()), 0);
        lists.generation = 0;
    }
    uint32_t& generation = lists.generation;
    std::vector<int32_t>& stack = lists.stack;
    bool absorbed = false;  // an absorbing node was added
    // Adds the nodes that consume a character or accept, reached from S without consuming one.
    const bool closed = !closure_first_.empty();
    auto add = [&](std::vector<int32_t>& list, int32_t s) {
        if (closed) {
            if (s < 0) return;
            const auto end = static_cast<size_t>(closure_first_[static_cast<size_t>(s) + 1]);
            for (auto k = static_cast<size_t>(closure_first_[static_cast<size_t>(s)]); k < end; ++k) {
                const int32_t x = closure_nodes_[k];
                if (mark[static_cast<size_t>(x)] == generation) continue;
                mark[static_cast<size_t>(x)] = generation;
                absorbed = absorbed || nodes_[static_cast<size_t>(x)].absorbing;
                list.push_back(x);
            }
            return;
        }
        stack.assign(1, s);
        while (!stack.empty()) {
            const int32_t x = stack.back();
            stack.pop_back();
            if (x < 0 || mark[static_cast<size_t>(x)] == generation) continue;
            mark[static_cast<size_t>(x)] = generation;
            const Node& node = nodes_[static_cast<size_t>(x)];
            switch (node.kind) {
                case Kind::Empty:
                    stack.push_back(node.next);
                    break;
                case Kind::Split:
                    stack.push_back(node.alternative);
                    stack.push_back(node.next);
                    break;
                case Kind::Characters:
                    absorbed = absorbed || node.absorbing;
                    list.push_back(x);
                    break;
                case Kind::Accept:
                    list.push_back(x);
                    break;
            }
        }
    };
    std::vector<int32_t>& current = lists.current;
    std::vector<int32_t>& next = lists.next;
    current.clear();
    ++generation;
    add(current, start_);
    for (size_t i = 0; i < name.size(); ++i) {
        // The rest of the name, not empty, can no longer fail.
        if (absorbed) return true;
        ++generation;
        next.clear();
        for (const int32_t s : current) {
            const Node& node = nodes_[static_cast<size_t>(s)];
            if (node.kind == Kind::Characters && node.characters.test(static_cast<unsigned char>(name[i]))) add(next, node.next);
        }
        current.swap(next);
        if (current.empty()) return false;
    }
    for (const int32_t s : current)
        if (nodes_[static_cast<size_t>(s)].kind == Kind::Accept) return true;
    return false;
}

std::optional<Name_Pattern> Compile(std::string_view expression) { return Compiler(expression).Run(); }

std::string Expression(Catalogue catalogue, std::string_view pattern) {
    using String_Utilities::Replace_Pattern;
    std::string p(pattern);
    if (catalogue != Catalogue::Chords) p = Replace_Pattern(".", "\\.", p);
    p = Replace_Pattern("?", ".", p);
    if (catalogue == Catalogue::Linear_Temperaments) p = Replace_Pattern("+", "\\+", p);
    p = Replace_Pattern("*", ".*", p);
    switch (catalogue) {
        case Catalogue::Chords:
            return "(.*[ \\(\\.]+)?" + p + "([ ,'\\)]+.*)?";
        case Catalogue::Modes:
            return "(.*[ \\(/\\.]+)?" + p + "([ ,:\\-)'/]+.*)?";
        case Catalogue::Linear_Temperaments:
            break;
    }
    return "(.*[ -]+)?" + p + "([ ,'-]+.*)?";
}

std::optional<Name_Pattern> Translate(Catalogue catalogue, std::string_view pattern) {
    return Compile(Expression(catalogue, pattern));
}

}  // namespace Catalogue_Patterns
