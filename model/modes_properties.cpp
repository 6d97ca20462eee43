#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/shell_sort.hpp"
#include "model/modes.hpp"
#include "model/tuning_math.hpp"

namespace Modes {

namespace {

// The cumulative sums of the pattern written twice: Sums (0) = 0 and Sums (i) the sum of the
// first i steps of s s, so that the span of k steps from step j + 1 is Sums (j + k) - Sums (j).
std::vector<int32_t> Doubled_Sums(const Step_Array& s) {
    const int32_t n = s.Length();
    std::vector<int32_t> sums(static_cast<size_t>(2 * n + 1), 0);
    for (int32_t i = 1; i <= 2 * n; ++i) sums[i] = Checked::Add(sums[i - 1], s(s.First() + (i - 1) % n));
    return sums;
}

int32_t Span(const std::vector<int32_t>& sums, int32_t j, int32_t k) {
    return Checked::Sub(sums[static_cast<size_t>(j + k)], sums[static_cast<size_t>(j)]);
}

// The distinct sizes of class K, in the order met; stops once more than Limit are met.
void Class_Sizes(const std::vector<int32_t>& sums, int32_t n, int32_t k, size_t limit, std::vector<int32_t>& sizes) {
    sizes.clear();
    for (int32_t j = 0; j < n && sizes.size() <= limit; ++j) {
        const int32_t size = Span(sums, j, k);
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
}

bool Is_Palindrome_From(const Step_Array& s, int32_t rotation) {
    const int32_t n = s.Length();
    for (int32_t j = 0; j < n / 2; ++j)
        if (s(s.First() + (rotation + j) % n) != s(s.First() + (rotation + n - 1 - j) % n)) return false;
    return true;
}

}  // namespace

bool Has_Class_Sizes(const Step_Array& s, int32_t k, bool exact) {
    const int32_t n = s.Length();
    if (n < k) return false;
    if (n == 1) return true;
    const std::vector<int32_t> sums = Doubled_Sums(s);
    std::vector<int32_t> sizes;
    for (int32_t span = 1; span <= n - 1; ++span) {
        Class_Sizes(sums, n, span, static_cast<size_t>(k), sizes);
        if (static_cast<int32_t>(sizes.size()) > k) return false;
        if (exact && static_cast<int32_t>(sizes.size()) < k) return false;
    }
    return true;
}

bool Is_Maximally_Even(const Step_Array& s) {
    const int32_t n = s.Length();
    if (n == 0) return false;
    if (n == 1) return true;
    const std::vector<int32_t> sums = Doubled_Sums(s);
    std::vector<int32_t> sizes;
    for (int32_t span = 1; span <= n - 1; ++span) {
        Class_Sizes(sums, n, span, 2, sizes);
        if (sizes.size() > 2) return false;
        if (sizes.size() == 2 && std::abs(int64_t{sizes[0]} - sizes[1]) != 1) return false;
    }
    return true;
}

int32_t Period_Count(const Step_Array& s) {
    const int32_t n = s.Length();
    if (n < 2) return 1;
    const std::vector<int32_t> sums = Doubled_Sums(s);
    for (int32_t i = 1; i <= n / 2; ++i) {
        const int32_t first = Span(sums, 0, i);
        bool same = true;
        for (int32_t j = 1; j < n && same; ++j) same = Span(sums, j, i) == first;
        if (same) return n / i;
    }
    return 1;
}

bool Is_Palindrome(const Step_Array& s) { return !s.Is_Empty() && Is_Palindrome_From(s, 0); }

bool Has_Symmetric_Rotation(const Step_Array& s) {
    const int32_t n = s.Length();
    if (n < 2) return false;
    for (int32_t rotation = 1; rotation < n; ++rotation)
        if (Is_Palindrome_From(s, rotation)) return true;
    return false;
}

bool Steps_Within_Two(const Step_Array& s) {
    return std::ranges::all_of(s.Items(), [](int32_t step) { return step == 1 || step == 2; });
}

bool Is_Spread_Two_Size(const Step_Array& s) {
    const int32_t n = s.Length();
    if (n <= 1) return false;
    if (n == 2) return true;
    const std::vector<int32_t> sums = Doubled_Sums(s);
    std::vector<int32_t> sizes;
    sizes.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    for (int32_t k = 1; k <= n - 1; ++k)
        for (int32_t j = 0; j < n; ++j) sizes.push_back(Span(sums, j, k));
    Shell_Sort(sizes);
    int64_t distinct = 0;
    int64_t longest = 0;
    for (size_t i = 0; i < sizes.size();) {
        size_t end = i;
        while (end < sizes.size() && sizes[end] == sizes[i]) ++end;
        ++distinct;
        longest = std::max<int64_t>(longest, static_cast<int64_t>(end - i));
        i = end;
    }
    return distinct == 2 * int64_t{n - 1} && longest == n - 1;
}

std::string Step_Properties(const Step_Array& s) {
    std::string code(9, ' ');
    const int32_t n = s.Length();
    if (n == 0) return code;
    Tuning_Math::Degree_List degrees(1, n);
    int32_t sum = 0;
    for (int32_t i = 1; i <= n; ++i) degrees(i) = sum = Checked::Add(sum, s(s.First() + i - 1));
    const Tuning_Math::Propriety propriety = Tuning_Math::Step_Propriety(degrees);
    if (propriety.Proper && propriety.Strictly_Proper) {
        code[0] = 'S';
        code[1] = 'P';
    } else {
        code[1] = propriety.Proper ? 'P' : 'N';
    }
    const bool myhill = Has_Class_Sizes(s, 2, true);
    if (myhill)
        code[3] = 'M';
    else if (Period_Count(s) >= 2)
        code[3] = 'B';
    else if (n <= 199 && Is_Spread_Two_Size(s))
        code[3] = 'G';
    const char* evenness = Is_Maximally_Even(s)            ? "ME"
                           : Has_Class_Sizes(s, 2, false) ? "DE"
                           : Has_Class_Sizes(s, 3, true)  ? "T3"
                           : Has_Class_Sizes(s, 3, false) ? "D3"
                                                          : "  ";
    code[5] = evenness[0];
    code[6] = evenness[1];
    if (Is_Palindrome(s))
        code[8] = 'I';
    else if ((n % 2 == 1 && myhill) || Has_Symmetric_Rotation(s))
        code[8] = 'S';
    return code;
}

std::string Mode_Properties(int32_t n) {
    Step_Array steps(1, Mode_Size(n));
    Get_Steps(n, steps);
    return Step_Properties(steps);
}

}  // namespace Modes
