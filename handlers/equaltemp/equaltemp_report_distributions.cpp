// The distribution lines of the EQUALTEMP report (/DATA only), its last section: for sixteen
// scale forms of a large step L and a small step s (a L + b s = n, s >= 1, L > s, within each
// form's bounds) every split the division holds, as a row of degrees with its propriety, some
// forms with a row of letters. Each form's header comes before its first split; a form without
// a split writes nothing. The degree rows are shared with the chromatic distributions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

int Degree_Column_Width(int32_t n) { return n < 1000 ? 4 : n < 10000 ? 5 : 6; }

void Degree_Row(Frame& f, std::span<const int32_t> positions, bool propriety) {
    const int w = Degree_Column_Width(positions.empty() ? 0 : positions.back());
    f.Put_At(2, "0");
    for (size_t k = 1; k <= positions.size(); ++k)
        f.Put_At(static_cast<int>(k) * w, Int_Utilities::Image(positions[k - 1]));
    if (propriety) {
        const Tuning_Math::Propriety p =
            Tuning_Math::Step_Propriety(Tuning_Math::Degree_List(1, std::span<const int32_t>(positions)));
        f.Put(!p.Proper ? " : not proper" : p.Strictly_Proper ? " : strictly proper" : " : proper");
    }
    f.Flush_Line();
}

namespace {

// Counts in 64 bits: the bounds compare multiples of step counts that may pass 32 bits.
using Count = int64_t;
using Positions = std::vector<int32_t>;

// Which loop test ends a form's search before the room r = n - b s is split.
enum class First_Stop { Half_Room_Below_S, Room_Not_Above_S, None };

struct Form {
    const char* Header;
    Count Large;  // a, the number of large steps
    Count Small;  // b, the number of small steps
    First_Stop Stop;
    // Whether the split of L and s is shown.
    std::function<bool(Count l, Count s)> Show;
    // The degree rows of a split, each ending with n.
    std::function<std::vector<Positions>(Count l, Count s, Count n)> Rows;
    bool Letters;
};

std::vector<Positions> Row(std::initializer_list<Count> positions) {
    Positions row;
    for (Count p : positions) row.push_back(static_cast<int32_t>(p));
    return {row};
}

// The letters of a seven-note row: "-" between e and f and between b and C when the small step
// is the best diatonic semitone, "G" when the row's fourth position is the basic fifth.
void Letter_Row(Frame& f, const Positions& row, Count s, Count semitone, bool dashes) {
    std::string letters = " C   d   e   f   g   a   b   C";
    if (dashes && s == semitone) letters[11] = letters[27] = '-';
    if (row.size() >= 4 && row[3] == f.Basic_Fifth()) letters[17] = 'G';
    f.Output_Line(letters);
}

const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"Possible pentatonic distributions of form 2L 3s :", 2, 3, First_Stop::Half_Room_Below_S,
         [](Count l, Count s) { return l < 3 * s; },
         [](Count l, Count s, Count n) { return Row({l, l + s, l + 2 * s, n - s, n}); }, false},
        {"Possible diatonic distributions of form 5L 2s :", 5, 2, First_Stop::Half_Room_Below_S,
         [](Count, Count) { return true; },
         [](Count l, Count s, Count n) { return Row({l, 2 * l, 2 * l + s, 3 * l + s, 4 * l + s, n - s, n}); }, true},
        {"Possible mavila antidiatonic distributions of form 2L 5s :", 2, 5, First_Stop::None,
         [](Count l, Count s) { return l < 3 * s; },
         [](Count l, Count s, Count n) { return Row({s, l + s, l + 2 * s, l + 3 * s, l + 4 * s, n - s, n}); }, true},
        {"Possible mavila superdiatonic distributions of form 7L 2s :", 7, 2, First_Stop::Half_Room_Below_S,
         [](Count l, Count s) { return l < 3 * s; },
         [](Count l, Count s, Count n) {
             return Row({l, 2 * l, 3 * l, 3 * l + s, 4 * l + s, 5 * l + s, 6 * l + s, n - s, n});
         },
         false},
        {"Possible neutral distributions of form 3L 4s :", 3, 4, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l / 2 < s; },
         [](Count l, Count s, Count n) { return Row({l, l + s, 2 * l + s, 2 * l + 2 * s, 3 * l + 2 * s, n - s, n}); },
         false},
        {"Possible amity distributions of form 4L 3s :", 4, 3, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l < 2 * s; },
         [](Count l, Count s, Count n) { return Row({l, 2 * l, 2 * l + s, 3 * l + s, 3 * l + 2 * s, n - s, n}); },
         true},
        {"Possible kleismic distributions of form 4L 3s :", 4, 3, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l < 6 * s; },
         [](Count l, Count s, Count n) { return Row({s, l + s, l + 2 * s, 2 * l + 2 * s, 2 * l + 3 * s, n - l, n}); },
         true},
        {"Possible octatonic distributions of form 4L 4s :", 4, 4, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return 6 * l > 7 * s && l < 5 * s; },
         [](Count l, Count s, Count n) {
             return Row({s, l + s, l + 2 * s, 2 * l + 2 * s, 2 * l + 3 * s, 3 * l + 3 * s, n - l, n});
         },
         false},
        {"Possible blackwood distributions of form 5L 5s :", 5, 5, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l <= 2 * s; },
         [](Count l, Count s, Count n) {
             return Row({s, l + s, l + 2 * s, 2 * l + 2 * s, 2 * l + 3 * s, 3 * l + 3 * s, 3 * l + 4 * s,
                         4 * l + 4 * s, n - l, n});
         },
         false},
        {"Possible godzilla distributions of form 5L 4s :", 5, 4, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l <= 4 * s; },
         [](Count l, Count s, Count n) {
             return Row({l, 2 * l, 2 * l + s, 3 * l + s, 3 * l + 2 * s, 4 * l + 2 * s, 4 * l + 3 * s, n - s, n});
         },
         false},
        {"Possible magic distributions of form 3L 7s :", 3, 7, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return 2 * s < l && l < 7 * s; },
         [](Count l, Count s, Count n) {
             return Row({l, l + s, l + 2 * s, l + 3 * s, 2 * l + 3 * s, 2 * l + 4 * s, 2 * l + 5 * s, 3 * l + 5 * s,
                         n - s, n});
         },
         false},
        {"Possible pajara distributions of form 2L 8s and 10L 2s:", 2, 8, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l <= 2 * s; },
         [](Count l, Count s, Count n) {
             // The second row cuts each large step into L - s and s.
             std::vector<Positions> rows = Row({s, 2 * s, 3 * s, l + 3 * s, l + 4 * s, l + 5 * s, l + 6 * s,
                                                l + 7 * s, n - s, n});
             rows.push_back(Row({s, 2 * s, 3 * s, l + 2 * s, l + 3 * s, l + 4 * s, l + 5 * s, l + 6 * s, l + 7 * s,
                                 2 * l + 6 * s, n - s, n})[0]);
             return rows;
         },
         false},
        {"Possible injera distributions of form 2L 10s :", 2, 10, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l <= 2 * s; },
         [](Count l, Count s, Count n) {
             return Row({s, 2 * s, 3 * s, 4 * s, 5 * s, l + 5 * s, l + 6 * s, l + 7 * s, l + 8 * s, l + 9 * s, n - l,
                         n});
         },
         false},
        {"Possible miracle distributions of form L 9s :", 1, 9, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l <= 2 * s; },
         [](Count l, Count s, Count n) {
             return Row({s, 2 * s, 3 * s, 4 * s, 5 * s, 6 * s, 7 * s, 8 * s, n - l, n});
         },
         false},
        {"Possible negri distributions of form 9L s :", 9, 1, First_Stop::Room_Not_Above_S,
         [](Count l, Count s) { return l < 3 * s; },
         [](Count l, Count s, Count n) {
             return Row({l, 2 * l, 3 * l, 4 * l, 5 * l, 6 * l, 7 * l, 8 * l, n - s, n});
         },
         false},
    };
    return forms;
}

void Show_Split(Frame& f, const std::vector<Positions>& rows, Count s, Count semitone, bool letters, bool dashes) {
    for (const Positions& row : rows) {
        Degree_Row(f, row, true);
        if (letters) Letter_Row(f, row, s, semitone, dashes);
    }
}

void Distributions_Of(Frame& f, const Form& form, Count semitone) {
    const Count n = f.N;
    bool header = false;
    for (Count s = 1;; ++s) {
        Control_C::Check_Break_Sometimes();
        const Count r = n - form.Small * s;
        if (form.Stop == First_Stop::Half_Room_Below_S && r / 2 < s) return;
        if (form.Stop == First_Stop::Room_Not_Above_S && r <= s) return;
        if (r % form.Large != 0) continue;
        const Count l = r / form.Large;
        if (l <= s) return;
        if (!form.Show(l, s)) continue;
        if (!header) f.Output_Line(form.Header);
        header = true;
        Show_Split(f, form.Rows(l, s, n), s, semitone, form.Letters, true);
    }
}

// Tetracot (6L s) and porcupine (L 6s) share one loop over k: with q = (n - k) / 6, k is the
// small step of a tetracot split when k < q and the large step of a porcupine split when q < k.
void Tetracot_And_Porcupine(Frame& f) {
    const Count n = f.N;
    bool tetracot = false;
    bool porcupine = false;
    for (Count k = 1;; ++k) {
        Control_C::Check_Break_Sometimes();
        const Count r = n - k;
        if (r <= k) return;
        if (r % 6 != 0) continue;
        const Count q = r / 6;
        if (!(2 * q > k) || k == q) continue;
        if (q < k) {
            if (!porcupine) f.Output_Line("Possible porcupine distributions of form L 6s :");
            porcupine = true;
            const Count l = k, s = q;
            Show_Split(f, Row({s, 2 * s, 3 * s, 4 * s, 4 * s + l, n - s, n}), s, 0, true, false);
        } else {
            if (!tetracot) f.Output_Line("Possible tetracot distributions of form 6L s :");
            tetracot = true;
            const Count l = q, s = k;
            Show_Split(f, Row({l, 2 * l, 3 * l, 4 * l, 5 * l, n - s, n}), s, 0, true, false);
        }
    }
}

}  // namespace

void Two_Step_Distributions(Frame& f) {
    const Count semitone = static_cast<Count>(f.N) - f.Best_Fifth - f.Steps(f.Log2.R5_4);
    for (const Form& form : Forms()) Distributions_Of(f, form, semitone);
    Tetracot_And_Porcupine(f);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
