// Arrays with index ranges chosen by their maker. Many of Orvel's numeric routines take vectors
// and matrices whose first index is part of their meaning (constraint rows numbered from 1,
// tableau rows starting below them, slack variables numbered by their rows) and check that the
// ranges of their arguments agree. Indexed_Vector and Indexed_Matrix keep the first and last index
// of each dimension; an empty range has last < first. Element access outside the range raises
// CONSTRAINT_ERROR, as every array index of Orvel is checked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/errors.hpp"

namespace Indexed_Arrays {

// The number of indices first .. last (0 when last < first); CONSTRAINT_ERROR when it does not
// fit a 32-bit integer.
inline int32_t Range_Length(int32_t first, int32_t last) {
    if (last < first) return 0;
    const int64_t length = int64_t{last} - first + 1;
    if (length > INT32_MAX) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(length);
}

}  // namespace Indexed_Arrays

// The elements live in one block of their own type (so that a vector of bool holds real bool
// elements that can be referenced, unlike std::vector<bool>).
template <class T>
class Indexed_Vector {
public:
    // The empty vector 1 .. 0.
    Indexed_Vector() = default;
    // The vector first .. last, every element Fill.
    Indexed_Vector(int32_t first, int32_t last, const T& fill = T{})
        : first_(first), last_(last), length_(Indexed_Arrays::Range_Length(first, last)), items_(Allocate(length_)) {
        std::fill_n(items_.get(), length_, fill);
    }
    // The vector first .. first + count - 1 holding the given elements.
    Indexed_Vector(int32_t first, std::initializer_list<T> items)
        : Indexed_Vector(first, std::span<const T>(items.begin(), items.size())) {}
    Indexed_Vector(int32_t first, const std::vector<T>& items)
        : Indexed_Vector(first, std::span<const T>(items.data(), items.size())) {}
    Indexed_Vector(int32_t first, std::span<const T> items)
        : first_(first), last_(Last_Of(first, items.size())), length_(static_cast<int32_t>(items.size())),
          items_(Allocate(length_)) {
        std::copy(items.begin(), items.end(), items_.get());
    }

    Indexed_Vector(const Indexed_Vector& other) : Indexed_Vector(other.first_, other.Items()) { last_ = other.last_; }
    Indexed_Vector(Indexed_Vector&& other) noexcept { Take(other); }
    Indexed_Vector& operator=(const Indexed_Vector& other) {
        if (this != &other) *this = Indexed_Vector(other);
        return *this;
    }
    Indexed_Vector& operator=(Indexed_Vector&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }
    ~Indexed_Vector() = default;

    int32_t First() const noexcept { return first_; }
    int32_t Last() const noexcept { return last_; }
    int32_t Length() const noexcept { return length_; }
    bool Is_Empty() const noexcept { return length_ == 0; }
    bool Contains(int64_t i) const noexcept { return i >= first_ && i <= last_; }

    // True when both vectors have the same first and last index.
    template <class U>
    bool Same_Range(const Indexed_Vector<U>& other) const noexcept {
        return first_ == other.First() && last_ == other.Last();
    }
    bool Has_Range(int32_t first, int32_t last) const noexcept { return first_ == first && last_ == last; }

    T& operator()(int64_t i) { return items_[Offset(i)]; }
    const T& operator()(int64_t i) const { return items_[Offset(i)]; }

    std::span<T> Items() noexcept { return {items_.get(), static_cast<size_t>(length_)}; }
    std::span<const T> Items() const noexcept { return {items_.get(), static_cast<size_t>(length_)}; }

    friend bool operator==(const Indexed_Vector& a, const Indexed_Vector& b) {
        return a.first_ == b.first_ && a.last_ == b.last_ && std::ranges::equal(a.Items(), b.Items());
    }

private:
    static std::unique_ptr<T[]> Allocate(int32_t length) {
        return length == 0 ? nullptr : std::make_unique<T[]>(static_cast<size_t>(length));
    }
    static int32_t Last_Of(int32_t first, size_t count) {
        const int64_t last = int64_t{first} + static_cast<int64_t>(count) - 1;
        if (last > INT32_MAX) throw CONSTRAINT_ERROR();
        return static_cast<int32_t>(last);
    }
    size_t Offset(int64_t i) const {
        if (!Contains(i)) throw CONSTRAINT_ERROR();
        return static_cast<size_t>(i - first_);
    }
    void Take(Indexed_Vector& other) noexcept {
        first_ = other.first_;
        last_ = other.last_;
        length_ = other.length_;
        items_ = std::move(other.items_);
        other.first_ = 1;
        other.last_ = 0;
        other.length_ = 0;
    }

    int32_t first_ = 1;
    int32_t last_ = 0;
    int32_t length_ = 0;
    std::unique_ptr<T[]> items_;
};

template <class T>
class Indexed_Matrix {
public:
    // The empty matrix 1 .. 0 x 1 .. 0.
    Indexed_Matrix() = default;
    // Rows first_row .. last_row, columns first_column .. last_column, every element Fill.
    Indexed_Matrix(int32_t first_row, int32_t last_row, int32_t first_column, int32_t last_column, const T& fill = T{})
        : first_row_(first_row), last_row_(last_row), first_column_(first_column), last_column_(last_column),
          rows_(Indexed_Arrays::Range_Length(first_row, last_row)),
          columns_(Indexed_Arrays::Range_Length(first_column, last_column)),
          items_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {}
    // Rows and columns numbered from 1, filled row by row from the nested lists (all rows of one
    // length).
    Indexed_Matrix(std::initializer_list<std::initializer_list<T>> rows)
        : Indexed_Matrix(1, static_cast<int32_t>(rows.size()), 1,
                         rows.size() == 0 ? 0 : static_cast<int32_t>(rows.begin()->size())) {
        int32_t i = 1;
        for (const auto& row : rows) {
            if (static_cast<int32_t>(row.size()) != columns_) throw CONSTRAINT_ERROR();
            int32_t j = 1;
            for (const T& item : row) (*this)(i, j++) = item;
            ++i;
        }
    }

    int32_t First_Row() const noexcept { return first_row_; }
    int32_t Last_Row() const noexcept { return last_row_; }
    int32_t First_Column() const noexcept { return first_column_; }
    int32_t Last_Column() const noexcept { return last_column_; }
    int32_t Row_Count() const noexcept { return rows_; }
    int32_t Column_Count() const noexcept { return columns_; }

    template <class U>
    bool Same_Shape(const Indexed_Matrix<U>& other) const noexcept {
        return first_row_ == other.First_Row() && last_row_ == other.Last_Row() &&
               first_column_ == other.First_Column() && last_column_ == other.Last_Column();
    }

    T& operator()(int64_t i, int64_t j) { return items_[Offset(i, j)]; }
    const T& operator()(int64_t i, int64_t j) const { return items_[Offset(i, j)]; }

    friend bool operator==(const Indexed_Matrix& a, const Indexed_Matrix& b) {
        return a.Same_Shape(b) && a.items_ == b.items_;
    }

private:
    size_t Offset(int64_t i, int64_t j) const {
        if (i < first_row_ || i > last_row_ || j < first_column_ || j > last_column_) throw CONSTRAINT_ERROR();
        return static_cast<size_t>(i - first_row_) * static_cast<size_t>(columns_) + static_cast<size_t>(j - first_column_);
    }

    int32_t first_row_ = 1;
    int32_t last_row_ = 0;
    int32_t first_column_ = 1;
    int32_t last_column_ = 0;
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<T> items_;
};
