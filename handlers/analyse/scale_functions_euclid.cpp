// The Euclidean approximation of a scale's intervals.
#include "handlers/analyse/scale_functions_euclid.hpp"

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "foundation/int_utilities.hpp"
#include "foundation/text.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;

// The largest count matrix the listing allocates (n x n entries).
constexpr int64_t Max_Matrix_Entries = int64_t{1} << 25;

// The columns of the listing's lines.
constexpr int Pitch_Column = 7;
constexpr int Count_Column = 37;

// Thrown inside the routine: the output procedure asked to stop.
struct Output_Ended {};

[[noreturn]] void Compute_Error(int number) {
    throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_functions", number));
}

int32_t Add(int32_t a, int32_t b) {
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) Compute_Error(5341);
    return sum;
}

// A blank line of a fixed length into which fields are written from given columns, cut at its
// end; it goes out up to its last written character.
class Field_Line {
public:
    explicit Field_Line(int length) : chars_(static_cast<size_t>(std::max(length, 0)), ' ') {}

    void Put(int column, std::string_view text) {
        const int length = static_cast<int>(chars_.size());
        if (column > length) return;
        const size_t n = std::min(text.size(), static_cast<size_t>(length - column + 1));
        chars_.replace(static_cast<size_t>(column - 1), n, text.substr(0, n));
        if (n > 0) last_ = std::max(last_, column - 1 + static_cast<int>(n));
    }
    // The integer images of Counts one after another from Column; one that does not fit fills
    // the rest of the line with "*".
    void Put_Counts(int column, const std::vector<int32_t>& counts) {
        const int length = static_cast<int>(chars_.size());
        for (size_t j = 1; j < counts.size(); ++j) {
            const std::string image = Image(counts[j]);
            if (column + static_cast<int>(image.size()) - 1 > length) {
                if (column <= length) Put(column, std::string(static_cast<size_t>(length - column + 1), '*'));
                return;
            }
            Put(column, image);
            column += static_cast<int>(image.size());
        }
    }
    std::string Image_Of() const { return chars_.substr(0, static_cast<size_t>(last_)); }

private:
    std::string chars_;
    int last_ = 0;
};

// "  3: ", " 12: ", " 123:": the degree label of D.
std::string Label(int32_t d) {
    Text label(std::string(16, ' '));
    const int last = Scale_Format::Put_Degree(d, label);
    return label.chars.substr(0, static_cast<size_t>(last));
}

class Listing {
public:
    Listing(const Output_Procedure& output, const Scale& s, int32_t rank)
        : output_(output), n_(s.Count()), k_(n_ - rank), degrees_(static_cast<size_t>(n_) + 1), counts_() {
        if (int64_t{n_} * n_ > Max_Matrix_Entries) throw std::bad_alloc();
        Scale_Bounded::Pitch_Array sorted = Scale_Bounded::To_Array(s);
        Scale_Bounded::Sort_Pitches(sorted);
        counts_.assign(static_cast<size_t>(n_) + 1, std::vector<int32_t>(static_cast<size_t>(n_) + 1, 0));
        for (int32_t i = 1; i <= n_; ++i) {
            degrees_[static_cast<size_t>(i)] = sorted(i);
            counts_[static_cast<size_t>(i)][static_cast<size_t>(i)] = 1;
        }
    }

    void Run(int32_t iterations) {
        bool plus = false;
        for (int32_t it = 0;; ++it) {
            Block(it, plus);
            if (it == iterations || Degree(k_).Ratio() <= 1.0 || Degree(n_).Ratio() <= 1.0) return;
            Subtract(it);
            plus = Sort_Again();
        }
    }

private:
    const Pitch& Degree(int32_t i) const { return degrees_[static_cast<size_t>(i)]; }
    int32_t Count(int32_t i, int32_t j) const { return counts_[static_cast<size_t>(i)][static_cast<size_t>(j)]; }

    void Put(const std::string& line) {
        if (!output_(line)) throw Output_Ended{};
    }

    // The line of an interval with its counts: Mark and Label from column 1, the interval from
    // column 7, the counts from column 37.
    void Put_Interval(std::string_view mark, int32_t i, const Pitch& interval) {
        Field_Line line(Line_Length());
        line.Put(1, mark);
        line.Put(Pitch_Column, Pitches::Image(interval, true, 3));
        line.Put_Counts(Count_Column, counts_[static_cast<size_t>(i)]);
        Put(line.Image_Of());
    }

    // The header, the distinct intervals from the largest down, and the sum line.
    void Block(int32_t it, bool plus) {
        Put((plus ? "+" : " ") + Label(it));
        int32_t sum = 0;
        for (int32_t i = n_; i >= 1; --i) {
            if (i >= k_) sum = Add(sum, Count(i, n_));
            if (i == 1 || Degree(i).Ratio() > Degree(i - 1).Ratio()) Put_Interval("", i, Degree(i));
        }
        const int32_t rest = Count(1, n_);
        const double smallest = Pitches::Log2_Of(Degree(1));
        std::string line = "     Sum:" + Image(sum);
        if (k_ == 1 || rest == 0)
            line += ", rest is 0";
        else {
            line += ", rest is" + Image(rest) + " of" + Scale_Math::Cents_Image(smallest, 4, true);
            if (rest != 1) line += ", is:" + Scale_Math::Cents_Image(rest * smallest, 4, true);
        }
        Put(line);
    }

    // Divides the largest interval by interval K for as long as it stays the largest; each
    // division that leaves it the largest gets a remainder line.
    void Subtract(int32_t it) {
        const double next = Degree(n_ - 1).Ratio();
        std::vector<int32_t>& row_k = counts_[static_cast<size_t>(k_)];
        const std::vector<int32_t>& row_n = counts_[static_cast<size_t>(n_)];
        for (;;) {
            degrees_[static_cast<size_t>(n_)] = Pitches::Divide(Degree(n_), Degree(k_));
            for (int32_t j = 1; j <= n_; ++j)
                row_k[static_cast<size_t>(j)] = Add(row_k[static_cast<size_t>(j)], row_n[static_cast<size_t>(j)]);
            if (next >= Degree(n_).Ratio()) return;
            Field_Line line(Line_Length());
            line.Put(1, "'");
            line.Put(2, Label(it + 1));
            line.Put(Pitch_Column, Pitches::Image(Degree(n_), true, 3));
            line.Put_Counts(Count_Column, row_k);
            Put(line.Image_Of());
        }
    }

    // Straight insertion, equal intervals keeping their order, each row of counts moving with
    // its interval; True when the smallest interval became smaller.
    bool Sort_Again() {
        const Pitch smallest = Degree(1);
        for (int32_t i = 2; i <= n_; ++i) {
            for (int32_t j = i; j > 1 && Pitches::Less(Degree(j), Degree(j - 1)); --j) {
                std::swap(degrees_[static_cast<size_t>(j)], degrees_[static_cast<size_t>(j - 1)]);
                std::swap(counts_[static_cast<size_t>(j)], counts_[static_cast<size_t>(j - 1)]);
            }
        }
        return Pitches::Less(Degree(1), smallest);
    }

    const Output_Procedure& output_;
    const int32_t n_;
    const int32_t k_;  // the interval that divides the largest
    std::vector<Pitch> degrees_;                  // 1 .. n, ascending after each sort
    std::vector<std::vector<int32_t>> counts_;    // row i: interval i in the initial degrees 1 .. n
};

}  // namespace

void Show_Euclid(const Output_Procedure& output, const Scale& s, int32_t iterations, int32_t rank) {
    if (rank < 1 || rank >= s.Count()) return;
    try {
        Listing listing(output, s, rank);
        listing.Run(iterations);
    } catch (const Output_Ended&) {
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(5390);
    }
}

}  // namespace Scale_Functions
