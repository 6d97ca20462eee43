// SHOW DATA's last block: the vals near the patent val of the equal division of the period into
// N steps that map the N degrees onto the N step classes one to one. A val that maps every
// degree j to j steps makes the scale JI-epimorphic, one that is one to one only modulo N
// weakly epimorphic. The vals are those of an odometer over a box around the patent val, the
// whole box searched (ji_epimorphism_search.hpp), one line per val found in the walk's order.
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "handlers/show_data/ji_epimorphism_search.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"

namespace Scale_Functions {

namespace {

std::string Val_Text(const std::vector<int64_t>& v, const std::vector<int64_t>& patent) {
    std::string text = "<";
    for (int64_t e : v) text += (e >= 0 ? " " : "") + std::to_string(e);
    text += "|";
    if (v == patent) text += " = patent";
    return text;
}

void Search(Show_Data_Report& r) {
    Ji_Epimorphisms::Box box;
    if (!Ji_Epimorphisms::Make_Box(r.A, r.N, box)) return;
    if (box.Primes.empty()) return;
    Control_C::Check_Break();
    Ji_Epimorphisms::Walk_Pruned(box, [&](const std::vector<int64_t>& v, bool exact) {
        r.Put((exact ? "Scale is JI-epimorphic with val: " : "Scale is weakly epimorphic with val: ") +
              Val_Text(v, box.Patent));
    });
}

}  // namespace

void Show_Data_JI_Epimorphisms(Show_Data_Report& r) {
    if (!(r.Oct > 0.0) || !r.Unique || r.N < 1) return;
    try {
        Search(r);
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put("** Overflow during computation of JI-epimorphism **");
    }
}

}  // namespace Scale_Functions
