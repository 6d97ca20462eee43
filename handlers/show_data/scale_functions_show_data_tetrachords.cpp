// The last steps of the first SHOW DATA section: the block "Tetrachordalness", the temperament
// tests (well-temperament, temperament ordinaire, closed circles of best fifths and thirds, the
// 5-limit triadic connection), the block "Genus test" (a complete Euler-Fokker genus, also after
// multiplying by one of the scale's primes) and the block "Intervallic properties" (diamond,
// superparticular and monotonic steps, harmonic parts, addition chords, arithmetic sequences,
// complements, differential coherence, limited transpositions and inversional symmetry).
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_coherence.hpp"
#include "analysis/scale_intervals_measures.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Pitches::Pitch;

// Used by the genus test when it removes duplicates from the raised copy of the scale.
constexpr double Duplicate_Tolerance = 1.0e-10;

// A blank buffer of Max_Line_Length characters for the texts of the genus and diamond tests.
Text Test_Buffer() { return Text(std::string(static_cast<size_t>(Scale_Parameters::Max_Line_Length()), ' ')); }

// Last is an index in the buffer's own numbering, so First is taken off to get a length: First 1
// and last 12 give 12 characters. Callers come here only with a last above 0, which drops the
// blanks behind the text.
std::string Written(const Text& buffer, int32_t last) {
    return buffer.chars.substr(0, static_cast<size_t>(last - buffer.First() + 1));
}

// The complements of P present, in count and in percent of the notes.
void Put_Complements(const Show_Data_Report& r, const char* label, const Pitch& p) {
    // Dividing by N needs at least one note; the caller has returned before this for an empty
    // scale. With 5 complements in 12 notes the line shows 41.6667%.
    const int32_t c = Scale_Intervals::Complements_Present(r.S, p);
    r.Put(Show_Data_Label(label) + Image(c) + " =" + Scale_Math::Float_Image(c * 100.0 / r.N, 4) + "%");
}

// A scale known to be harmonic as a whole gets the single general line and no test per class. Its
// pitches are multiples of one base, so their differences are too.
void Put_Coherence(const Show_Data_Report& r, bool harmonic) {
    if (harmonic) {
        r.Put("Scale is differentially coherent");
        return;
    }
    const Scale_Intervals::Coherence_Test test(r.S);
    // The classes run from 1 to N - 1, so a scale of one note puts nothing. The combined texts
    // name class k + 1 as well, which reaches N in the last round.
    for (int32_t k = 1; k <= r.N - 1; ++k) {
        Control_C::Check_Break();
        const Scale_Intervals::Coherence c = test.Of_Class(k);
        const std::string both = Image(k) + " and" + Image(k + 1) + " combined";
        // The order of the branches matters, as one class gets at most one line. Full coherence of
        // the class alone goes first and hides the combined results; the n-1 form of a combined
        // pair must be asked before the plain combined one, or it would never be reached.
        if (c.Coherent)
            r.Put("Scale is differentially coherent in interval class" + Image(k));
        else if (c.Combined && c.Coherent_But_One)
            r.Put("Scale is n-1 differentially coherent in interval classes" + both);
        else if (c.Combined)
            r.Put("Scale is differentially coherent in interval classes" + both);
        else if (c.Coherent_But_One)
            r.Put("Scale is n-1 differentially coherent in interval class" + Image(k));
    }
}

void Put_Transpositions(const Show_Data_Report& r, bool inverse) {
    // Both lists are given room for N entries beforehand, and the counts in the result tell how
    // many were filled. They are shortened to these counts before printing, or the unused entries
    // would show up as zeros.
    std::vector<int32_t> exact(static_cast<size_t>(r.N));
    std::vector<int32_t> near(static_cast<size_t>(r.N));
    const Scale_Intervals::Transposition_Record t = Scale_Intervals::Limited_Transpositions(r.S, inverse, exact, near);
    // A sixth of the average step: an octave of 12 notes gives 1/72 octave, about 16.67 cents. It
    // serves only the heading here and is not handed to the search, so changing it alters the text
    // and not which transpositions count as near.
    const double margin = r.Oct / (6.0 * r.N);
    // Near transpositions are listed only when there is no exact one.
    if (t.Exact_Count > 0) {
        r.Put(Show_Data_Label(inverse ? "Limited inverse transpositions" : "Limited transpositions"));
        exact.resize(static_cast<size_t>(t.Exact_Count));
        Show_Data_Put_List(r, exact);
    } else if (t.Near_Count > 0) {
        r.Put(std::string(inverse ? "Limited inverse transpositions with margin" : "Limited transpositions with margin") +
              Scale_Math::Cents_Image(margin, 4, true) + ":");
        near.resize(static_cast<size_t>(t.Near_Count));
        Show_Data_Put_List(r, near);
    }
}

void Put_Symmetry(const Show_Data_Report& r, bool between) {
    // As with the transpositions, the list has room for N axes and is cut to the number found
    // before it is printed.
    std::vector<int32_t> axes(static_cast<size_t>(r.N));
    const int32_t count = Scale_Intervals::Inversional_Symmetry(r.S, between, axes);
    if (count == 0) return;
    r.Put(Show_Data_Label(between ? "Inversional symmetry on intervals" : "Inversional symmetry on degrees"));
    axes.resize(static_cast<size_t>(count));
    Show_Data_Put_List(r, axes);
}

}  // namespace

// Puts the numbers one after another and starts a new line once the present one has W - 4
// characters or more. With W = 80 a line of 75 still takes another number, so an image of up to
// five characters fits. An empty list puts nothing.
void Show_Data_Put_List(const Show_Data_Report& r, const std::vector<int32_t>& list) {
    std::string line;
    for (int32_t value : list) {
        line += Image(value);
        // The cast keeps the comparison signed, since W - 4 can be below zero for a small W.
        if (static_cast<int>(line.size()) >= r.W - 4) {
            r.Put(line);
            line.clear();
        }
    }
    // The last line is usually not full and has to be put here.
    if (!line.empty()) r.Put(line);
}

void Show_Data_Tetrachordalness(Show_Data_Report& r) {
    const Scale_Intervals::Tetrachords t = Scale_Intervals::Identical_Tetrachords(r.S);
    if (!t.Found) return;
    // Parts that follow each other directly share a note.
    const std::string joined = t.Adjacent ? "conjunct " : "disjunct ";
    std::string part;
    // Only sizes 4 to 7 have a name of their own. Another size, such as 8, is put as "tetrachords"
    // in quotes with its number of notes, and returns before the common line at the end.
    switch (t.Size) {
        case 4: part = "tetrachords"; break;
        case 5: part = "pentachords"; break;
        case 6: part = "hexachords "; break;
        case 7: part = "heptachords"; break;
        default:
            r.Put("Scale contains two identical " + joined + "\"tetrachords\" of" + Image(t.Size) + " notes");
            return;
    }
    r.Put("Scale contains two identical " + joined + part);
}

void Show_Data_Temperament_Tests(Show_Data_Report& r) {
    const Scale_Intervals::Well_Temperament w = Scale_Intervals::Is_Well_Temperament(r.S);
    if (w.Well) {
        // One size of fifth means that all fifths are alike, so the scale is called equal as well,
        // and the singular is used.
        if (w.Fifth_Sizes == 1)
            r.Put("Scale is a well-temperament and equal. It has 1 size of fifth");
        else
            r.Put("Scale is a well-temperament. It has" + Image(w.Fifth_Sizes) + " different sizes of fifth");
    }
    if (Scale_Intervals::Is_Temperament_Ordinaire(r.S)) r.Put("Scale is a temperament ordinaire");
    if (w.Well && w.Monotonic_Thirds) r.Put("Scale has monotonic third-sizes over circle of fifths");
    // Real pitches: the best approximations in the scale, not the exact ratios, are followed.
    if (Scale_Intervals::Best_Intervals_Form_Circle(r.U, Pitches::From_Float(1.5)).Closed)
        r.Put("Best fifths form a closed circle");
    // The same test as for the fifths, with 5/4 as the interval to follow, and below with 6/5. The
    // tests do not depend on each other, so several of these lines can appear for one scale.
    if (Scale_Intervals::Best_Intervals_Form_Circle(r.U, Pitches::From_Float(1.25)).Closed)
        r.Put("Best major thirds form a closed circle");
    if (Scale_Intervals::Best_Intervals_Form_Circle(r.U, Pitches::From_Float(1.2)).Closed)
        r.Put("Best minor thirds form a closed circle");
    if (Scale_Intervals::Is_Triadically_Connected(r.U, Pitches::From_Float(1.25), Pitches::From_Float(1.5)))
        r.Put("Scale is fully connected 5-limit major-minor triadic");
}

void Show_Data_Genus_Test(Show_Data_Report& r) {
    if (r.M == 0) return;
    static const std::string Label = "Scale is a complete genus musicum   :";
    // One try holds the whole block: an error in any round also ends the search over the remaining
    // primes, while lines already put stay in the report.
    try {
        Text buffer = Test_Buffer();
        const Scale_Bounded::Pitch_Array pitches = Scale_Bounded::To_Array(r.U);
        // A result above 0 is the index of the last character written. A genus complete as it
        // stands ends the block here, so the lines with a prime factor appear only when this test
        // fails.
        int32_t last = Harmonicity::Genus_Test(pitches, buffer);
        if (last > 0) {
            r.Put(Label + Written(buffer, last));
            return;
        }
        // Not complete as it stands: perhaps once raised by one of its primes.
        const Indexed_Vector<int32_t> spans = Harmonicity::Prime_Exponent_Spans(pitches);
        // The index runs over the positions of the prime table, and the bound has to agree with
        // the range of the spans. A span of 0 means that the exponent of this prime does not vary,
        // and it is passed over.
        for (int32_t i = 1; i <= 192; ++i) {
            if (spans(i) == 0) continue;
            Control_C::Check_Break();
            const int32_t p = Harmonicity::Nth_Prime(i);
            Scale_Bounded::Scale t(r.U.Max());
            // Each prime starts from a new copy, and the pitches are read from U and not from the
            // copy, so the factor of one round never carries over into the next.
            Scale_Bounded::Copy(r.U, t);
            const Pitch factor = Pitches::From_Integer(p);
            for (int32_t d = 1; d <= Scale_Bounded::Length(t); ++d)
                Scale_Bounded::Set_Pitch(t, d, Scale_Bounded::Pitch_Of(r.U, d) * factor);
            Scale_Utilities::Remove_Duplicates(t, Duplicate_Tolerance);
            // A blank buffer again, so that no text of an earlier test can remain in front of the
            // last index.
            buffer = Test_Buffer();
            last = Harmonicity::Genus_Test(Scale_Bounded::To_Array(t), buffer);
            // There is no return here, unlike above: each prime that completes a genus gets its
            // own line.
            if (last > 0) r.Put(Label + Image(p) + "^m" + Written(buffer, last));
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // The genus does not apply (an overflow, a prime beyond the table, a real pitch).
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
}

void Show_Data_Intervallic_Properties(Show_Data_Report& r) {
    const int32_t n = r.N;
    if (n == 0) return;
    {
        Text buffer = Test_Buffer();
        const Harmonicity::Diamond_Result d = Harmonicity::Diamond_Test(Scale_Bounded::To_Array(r.U), buffer);
        if (d.Last > 0)
            r.Put((d.Contains ? "Scale contains a complete diamond   :" : "Scale is a complete diamond         :") +
                  Written(buffer, d.Last));
    }
    if (n >= 1) {
        // The entry for k is at index k - 1. K is the excess of numerator over denominator: 9/8
        // belongs to k = 1 and 9/7 to k = 2.
        static constexpr const char* Superparticular[] = {
            "All steps are superparticular (epimoric)",
            "All steps are superbiparticular (epidimoric, superbipartient)",
            "All steps are supertriparticular (epitrimoric)",
            "All steps are superquadriparticular (epiquadrimoric)"};
        try {
            // The first k that fits all steps ends the search, so at most one of the four lines is
            // put. The bound has to stay equal to the number of texts.
            for (int32_t k = 1; k <= 4; ++k)
                if (Scale_Intervals::Steps_Superparticular(r.S, k)) {
                    r.Put(Superparticular[k - 1]);
                    break;
                }
        } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
            // A real pitch has no numerator and denominator.
        }
    }
    const Scale_Intervals::Monotony m = Scale_Intervals::Step_Monotony(r.S);
    // Decreasing is asked first, so at most one of the two directions is reported.
    if (m.Decreasing)
        r.Put(m.Strict ? "Scale is step-monotonic, steps are strictly decreasing" : "Scale is step-monotonic, steps are decreasing");
    else if (m.Increasing)
        r.Put(m.Strict ? "Scale is step-monotonic, steps are strictly increasing" : "Scale is step-monotonic, steps are increasing");

    // Set only by the harmonic direction and not by the subharmonic one. Put_Coherence below uses
    // it to skip its tests, so this loop has to run before that call.
    bool harmonic = false;
    if (n >= 1) {
        for (const bool sub : {false, true}) {
            // The try stands inside the loop, so a failure in one direction does not keep the
            // other from being tried.
            try {
                const Scale_Intervals::Harmonic_Segment h = Scale_Intervals::Longest_Harmonic_Segment(r.S, sub);
                // A segment as long as N covers the whole scale and is reported by its base
                // degree; a shorter one is reported by length and degree, and a length of 0 puts
                // nothing.
                if (h.Length == n) {
                    r.Put(Show_Data_Label(sub ? "Scale is subharmonic, base degree is" : "Scale is harmonic, base degree is") +
                          Image(h.Start));
                    if (!sub) harmonic = true;
                } else if (h.Length > 0) {
                    r.Put(Show_Data_Label(sub ? "Length of longest subharmonic part" : "Length of longest harmonic part") +
                          Image(h.Length) + " at degree" + Image(h.Start));
                }
            } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
                // Not of exact ratios: no harmonic numbers.
            }
        }
    }
    if (Scale_Intervals::Is_Addition_Chord(r.S)) r.Put("Scale is an addition chord (a Fibonacci series)");
    if (Scale_Intervals::Is_Arithmetic_Sequence(r.S)) {
        const Pitch first = Scale_Bounded::Pitch_Of(r.S, 1);
        // The sequence starts from 1/1, so the class follows from the first pitch as numerator
        // minus denominator: 9/8 gives class 1, and 7/5, as in 5:7:9, gives class 2. A real pitch
        // has no such numbers and gets the line without a class.
        if (first.Is_Rational()) {
            const Rational_Math_Lib::Rational q = Pitches::Rational_Value(first);
            r.Put("Scale is an arithmetic sequence and a class" +
                  Int_Utilities::Image(q.Numerator - q.Denominator) + " isoharmonic scale");
        } else {
            r.Put("Scale is an arithmetic sequence");
        }
    }

    // Equal is known only once the propriety block counted the classes; otherwise the tests
    // below find the same answers the long way.
    if (r.Classes_Counted && r.Equal) {
        // An equal scale of one note gets none of the three lines. Either way the function ends in
        // this branch, so the complement and coherence lines are left out for an equal scale too.
        if (n < 2) return;
        r.Put(Show_Data_Label("Limited transpositions") + " all");
        r.Put(Show_Data_Label("Inversional symmetry on degrees") + " all");
        r.Put(Show_Data_Label("Inversional symmetry on intervals") + " all");
        return;
    }
    const Pitch period = Scale_Bounded::Period(r.S);
    Put_Complements(r, "Formal octave complements present", period);
    // With a period of 2/1 this would repeat the line above, so it is put only for another period.
    if (!Pitches::Equal(period, Pitches::Octave)) Put_Complements(r, "2/1 octave complements present", Pitches::Octave);
    Put_Coherence(r, harmonic);
    // Each test runs twice: transpositions plain and then inverse, symmetry on degrees and then on
    // intervals.
    Put_Transpositions(r, false);
    Put_Transpositions(r, true);
    Put_Symmetry(r, false);
    Put_Symmetry(r, true);
}

}  // namespace Scale_Functions
