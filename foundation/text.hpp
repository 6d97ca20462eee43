// Texts with a first index. Orvel's parsers work on slices of lines and report positions in the
// enclosing line: a slice of positions 5 to 9 of a line is a text whose first index is 5, and
// every position a scanner returns is an index in the text as passed. Text_View is such a slice
// (it does not own its characters); Text owns its characters and keeps a first index too.
// Characters are 8-bit codes; an empty text has last = first - 1.
#pragma once

#include <string>
#include <string_view>

#include "foundation/errors.hpp"

class Text_View {
public:
    constexpr Text_View() noexcept = default;
    constexpr Text_View(std::string_view chars, int first = 1) noexcept : chars_(chars), first_(first) {}
    Text_View(const std::string& s) noexcept : chars_(s), first_(1) {}
    constexpr Text_View(const char* s) noexcept : chars_(s), first_(1) {}

    constexpr int First() const noexcept { return first_; }
    constexpr int Last() const noexcept { return first_ + static_cast<int>(chars_.size()) - 1; }
    constexpr int Length() const noexcept { return static_cast<int>(chars_.size()); }
    constexpr bool Is_Empty() const noexcept { return chars_.empty(); }

    // The character at index i (First .. Last); CONSTRAINT_ERROR outside.
    char operator()(int i) const {
        if (i < first_ || i > Last()) throw CONSTRAINT_ERROR();
        return chars_[static_cast<size_t>(i - first_)];
    }
    // The character at index i, unchecked.
    constexpr char At(int i) const noexcept { return chars_[static_cast<size_t>(i - first_)]; }

    // The slice lo .. hi, keeping the indices. hi < lo gives an empty slice whose first index is
    // lo (its bounds need not lie in the text); a non-empty range outside the text is
    // CONSTRAINT_ERROR.
    Text_View Slice(int lo, int hi) const {
        if (hi < lo) return Text_View(std::string_view(), lo);
        if (lo < first_ || hi > Last()) throw CONSTRAINT_ERROR();
        return Text_View(chars_.substr(static_cast<size_t>(lo - first_), static_cast<size_t>(hi - lo + 1)), lo);
    }
    // From index lo to the end.
    Text_View From(int lo) const { return Slice(lo, Last()); }
    // From the start to index hi.
    Text_View Up_To(int hi) const { return Slice(first_, hi); }

    constexpr std::string_view Chars() const noexcept { return chars_; }
    std::string Str() const { return std::string(chars_); }

private:
    std::string_view chars_;
    int first_ = 1;
};

inline bool operator==(const Text_View& a, const Text_View& b) noexcept { return a.Chars() == b.Chars(); }

// An owned text with a first index; results of operations that keep the source's first index.
struct Text {
    std::string chars;
    int first = 1;

    Text() = default;
    Text(std::string c, int f = 1) : chars(std::move(c)), first(f) {}
    Text(const char* c) : chars(c), first(1) {}
    Text(Text_View v) : chars(v.Chars()), first(v.First()) {}

    int First() const noexcept { return first; }
    int Last() const noexcept { return first + static_cast<int>(chars.size()) - 1; }
    int Length() const noexcept { return static_cast<int>(chars.size()); }
    bool Is_Empty() const noexcept { return chars.empty(); }
    operator Text_View() const noexcept { return Text_View(chars, first); }
    Text_View View() const noexcept { return Text_View(chars, first); }
    char& operator()(int i) {
        if (i < first || i > Last()) throw CONSTRAINT_ERROR();
        return chars[static_cast<size_t>(i - first)];
    }
    char operator()(int i) const { return View()(i); }
};

inline bool operator==(const Text& a, const Text& b) noexcept { return a.chars == b.chars; }
inline bool operator==(const Text& a, std::string_view b) noexcept { return std::string_view(a.chars) == b; }
