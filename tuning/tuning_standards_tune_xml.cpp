// The tunings written as XML files, each line by the program itself: the Cubase and Nuendo
// micro tuner preset (133), the Hauptwerk temperament (138) and the DaTuner file (139). Texts
// taken from the description or a file name are made UTF-8 (Latin-1 bytes converted) and
// escaped, so that the file is well formed whatever they hold.
#include <array>

#include "desktop/scale_desktop.hpp"
#include "foundation/text_characters.hpp"
#include "model/midi.hpp"
#include "settings/orvel_ini.hpp"
#include "tuning/tuning_standards_tune_exports.hpp"

namespace Tuning_Standards::Tune::Exports {

namespace {

// The eight hexadecimal digits of V as a 32-bit two's-complement number, least significant
// digit first: 30 is E1000000.
std::string Value_Code(int32_t v) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    uint32_t bits = static_cast<uint32_t>(v);
    std::string code;
    for (int i = 0; i < 8; ++i, bits >>= 4) code += Digits[bits & 0xF];
    return code;
}

std::string Cubase(const Frame& f) {
    Lines out;
    out.Line("<Micro_TuningsPreset>");
    out.Line("   <int name=\"Can Modify\" value=\"1\"/>");
    out.Line("   <bin name=\"Preset\">");
    out.Line("     98993412 00000000 07000000 00000000 50000000");
    for (int first : {60, 66}) {
        out.Put("    ");
        for (int k = first; k < first + 6; ++k)
            out.Put(" " + Value_Code(f.Mapped(k) ? Tuning_Value(133, f.Pitch(k), k) : 0));
        out.Line();
    }
    out.Line("   </bin>");
    out.Line("</Micro_TuningsPreset>");
    return out.Text();
}

// The 12-character short name: the last scale file's short name, then the degree count
// right-aligned with its leading blank.
std::string Hauptwerk_Short_Name(int32_t len) {
    // Twelve columns of a character each, whatever bytes the name's characters take.
    Text_Characters::Column_Line field(12);
    field.Put(1, Text_Characters::First(Scale_Desktop::Short_File_Name(), 10));
    const std::string count = Integer_Image(len);
    if (count.size() <= 12) field.Put(13 - static_cast<int>(count.size()), count);
    return field.Text(12);
}

constexpr int Hauptwerk_Notes = 133;
constexpr double Hauptwerk_Limit = 22050.0;

std::string Hauptwerk(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out.Line("<Hauptwerk FileFormat=\"Temperament\" FileFormatVersion=\"4.00\">");
    out.Line("<ObjectList ObjectType=\"_General\">");
    out.Line("<_General>");
    out.Line("\t<Sys_ObjectID>1</Sys_ObjectID>");
    out.Line("\t<UniqueTemperamentID>" + Trimmed_Integer(800000 + int{Device_Id.load()}) + "</UniqueTemperamentID>");
    if (descr.empty()) {
        out.Line("\t<Name>(no description)</Name>");
    } else {
        // The cut counts characters, so that none is split.
        out.Line("\t<Name>" + Escape_Text(First_Characters(As_Utf8(descr), 64)) + "</Name>");
    }
    out.Line("\t<ShortName>" + Escape_Text(As_Utf8(Hauptwerk_Short_Name(f.Len))) + "</ShortName>");
    const std::string supplier = Orvel_Ini::Get_String("Hauptwerk_Supplier_ID", Default_Hauptwerk_Supplier_Id);
    out.Line("\t<SupplierID>" + Escape_Text(As_Utf8(supplier)) + "</SupplierID>");
    out.Line("\t<SupplierName>Orvel</SupplierName>");
    out.Line("\t<Comments></Comments>");
    out.Line("\t<TemperamentVersion>1</TemperamentVersion>");
    out.Line("</_General>");
    out.Line("</ObjectList>");
    out.Line("<ObjectList ObjectType=\"note\">");
    // The degrees by the mapping alone, beyond its first and last key and key 127 too.
    std::array<int32_t, Hauptwerk_Notes> degrees{};
    Note_Map::Degrees_For_Range(f.Map, f.Len, 0, degrees);
    bool have_degree = false;
    int32_t degree = 0;
    for (int n = 0; n < Hauptwerk_Notes; ++n) {
        // A note without a degree sounds the nearest lower note's.
        if (degrees[static_cast<size_t>(n)] != Note_Map::Unmapped) {
            degree = degrees[static_cast<size_t>(n)];
            have_degree = true;
        }
        out.Line("<note>");
        out.Line("\t<MIDINoteNumberOfEightFootStop>" + Trimmed_Integer(n) + "</MIDINoteNumberOfEightFootStop>");
        if (have_degree) {
            const double hertz = Scale_Bounded::Linear_Of(f.Scale, degree) * (f.Ratio * Middle_C_Hertz);
            out.Line("\t<PitchHz>" + Trimmed_Fixed(std::min(hertz, Hauptwerk_Limit), 10) + "</PitchHz>");
        } else {
            out.Line("\t<PitchHz>0.001</PitchHz>");
        }
        out.Line("</note>");
    }
    out.Line("</ObjectList>");
    out.Line("</Hauptwerk>");
    return out.Text();
}

std::string Datuner(const Frame& f, const std::string& descr) {
    Lines out;
    out.Line("<DaTuner>");
    out.Line("  <Instrument name=\"Any\">");
    out.Line("    <SubInstrument name=\"Orvel tuning\">");
    out.Line("      <Tuning name=\"" + Escape_Attribute(As_Utf8(descr)) + "\" ver=\"0.01\">");
    for (int k = 0; k <= 127; ++k) {
        if (!f.Mapped(k)) continue;
        out.Line("        <NoteElement note=\"" + Compact_Key_Name(k) + "\" frequency=\"" + Trimmed_Fixed(f.Frequency(k), 8) +
                 "\" superscript=\"Hz\"></NoteElement>");
    }
    out.Line("      </Tuning>");
    out.Line("    </SubInstrument>");
    out.Line("  </Instrument>");
    out.Line("</DaTuner>");
    return out.Text();
}

}  // namespace

std::string Xml_File(const Frame& f, const std::string& descr) {
    switch (f.Model) {
        case 133: return Cubase(f);
        case 138: return Hauptwerk(f, descr);
        default: return Datuner(f, descr);
    }
}

}  // namespace Tuning_Standards::Tune::Exports
