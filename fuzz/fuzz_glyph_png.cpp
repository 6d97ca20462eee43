// The accidental glyphs: the input is a Sagittal glyph's PNG file in a temporary home directory
// (its header gives the glyph's width) and, after its first byte, a note name cut into letters
// and tokens of a system chosen by that byte, written as HTML and reordered for the staff.
// Fuzz seeds: fuzz/seeds/glyph_png
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzz_home.hpp"
#include "notation/draw_accidentals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draw_Accidentals;
    static const bool ready = [] {
        std::filesystem::create_directories(Fuzz_Home::Home() + "/html");
        return true;
    }();
    (void)ready;
    Fuzz_Home::Write("html/sazl.png", data, size);
    Initialize();
    try {
        const int glyph = Sagittal_Glyph_Index("/|", true);
        if (glyph != First_Sagittal_Glyph || Advance_Of(glyph) < 3) abort();
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
    }
    if (size == 0) return 0;
    const auto system = Pitch_Notations::Code_At(data[0] % Pitch_Notations::Code_Count);
    const std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);
    const Label_Plan plan = Plan_Note_Label(name, system, true);
    size_t covered = 0;
    for (const Label_Item& item : plan.Items) covered += item.Text.size();
    if (covered + static_cast<size_t>(Letter_Part_Length(name, system)) != name.size()) abort();
    if (Note_Label_Html(system, name).size() > 1024) abort();
    if (Apotome_To_End(name, system).size() != name.size()) abort();
    return 0;
}
