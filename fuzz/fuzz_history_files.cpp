// Fuzz target for the history lists filled from list files (Hist_Combo_Pkg::Read_List_File and
// Add_All_If_Absent): the fretboard window's tunings from "fretstr.par" (pieces of 128
// characters), the Euler-Fokker window's "rankntemp.par" and the Series window's "series.par"
// (whole lines). Neither raises; the texts are at most Max_File_Items, each held once, none empty
// or a comment, each a piece within its bound; the list that Add_All_If_Absent fills is the one
// that Add_If_Absent before the last item gives, text by text.
// Fuzz seeds: data/fretstr.par data/rankntemp.par data/series.par
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/hist_combo_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    for (const std::size_t piece : {std::size_t{128}, std::size_t{0}}) {
        bool failed = false;
        const std::optional<std::vector<std::string>> texts = Hist_Combo_Pkg::Read_List_File(name, piece, &failed);
        Check(texts.has_value(), "a file that opens gives texts");
        Check(texts->size() <= Hist_Combo_Pkg::Max_File_Items, "at most the bound of texts");
        for (std::size_t i = 0; i < texts->size(); ++i) {
            const std::string& text = (*texts)[i];
            Check(!text.empty() && text.front() != '!', "no empty text and no comment");
            Check(Text_Characters::Count(text) <= (piece == 0 ? Hist_Combo_Pkg::Max_Item_Length : piece), "a text within its bound");
            Check(text.find('\n') == std::string::npos, "a text is of one line");
            Check(std::count(texts->begin(), texts->end(), text) == 1, "a text is taken once");
        }
        // The list of a window, with items of its own, filled both ways.
        Hist_Combo_Pkg::History one_by_one{"1 1 1 (Fibonacci)", ""};
        Hist_Combo_Pkg::History at_once = one_by_one;
        for (const std::string& text : *texts) Hist_Combo_Pkg::Add_If_Absent(text, one_by_one, true);
        Hist_Combo_Pkg::Add_All_If_Absent(*texts, at_once);
        Check(at_once == one_by_one, "all at once as one by one");
    }
    return 0;
}
