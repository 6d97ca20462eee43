// Note names drawn with accidental glyphs into a cairo image surface: the letters as text, each
// token as its image at its advance; a glyph file that is missing or unreadable drawn as text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/draw_accidentals_cairo.hpp"
#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations.hpp"
#include "orvel_build_paths.h"
#include "settings/scale_home.hpp"
#include "support/gui_session.hpp"
#include "support/temporary_directory.hpp"

using namespace Draw_Accidentals;
using Pitch_Notations::Notation_Code;
using enum Pitch_Notations::Notation_Code;

namespace {

// Each test works on its own copy of the glyph files, so it can delete or overwrite pictures
// without touching the source tree. The helpers below turn a name into an expected width and a
// real drawing, which the tests compare.
class Glyph_Drawing : public ::testing::Test {
protected:
    Temporary_Directory home;
    // GoogleTest runs SetUpTestSuite before it constructs the fixture, so the toolkit is started
    // by the time this label is built.
    Gtk::Label widget;
    Pango::FontDescription font{"DejaVu Sans 10"};

    static void SetUpTestSuite() { Gui_Test::Start_Toolkit(); }

    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(ORVEL_SOURCE_DIR "/data/html", home.Path() / "html", fs::copy_options::recursive);
        for (const char* file : {"sag_et.par", "sag_ji1.par"}) fs::copy(ORVEL_SOURCE_DIR "/data/" + std::string(file), home.Path() / file);
        // The variable has to be set and the files copied before Reset, whose initializers take up
        // the new home.
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Reset();
    }
    // The variable goes first, so that the initializers run without this test's directory and
    // leave no path into it for the next test.
    void TearDown() override {
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Pitch_Notations::Initialize();
        Reset();
    }
    // The two unqualified calls belong to Draw_Accidentals. Pictures and settings are held outside
    // the fixture, so without this a glyph read in one test could stand in for a file that the
    // next test has removed.
    static void Reset() {
        Scale_Home::Initialize();
        Pitch_Notations::Initialize();
        Initialize();
        Forget_Images();
    }

    // The pixel width of a text as the drawing lays it out.
    int Text_Width(const std::string& Utf8) {
        auto layout = widget.create_pango_layout(Utf8);
        layout->set_font_description(font);
        int width = 0, height = 0;
        layout->get_pixel_size(width, height);
        return width;
    }

    // The width a name should take: its letters plus 1, then per item its advance, or for a
    // character drawn as text its width plus 1.
    int Expected_Width(std::string_view Name, Notation_Code System) {
        // The advances come from the same Item_Advance that belongs to the plan, so this checks
        // that drawing and plan agree, not that the numbers are right; AdvancesOfTheTables pins
        // those. For "C#" in E12 it gives the width of "C", plus 1, plus 6.
        const Label_Plan plan = Plan_Note_Label(Name, System, true);
        // A plan without letters adds nothing, not even the 1 pixel of spacing.
        int width = plan.Letters.empty() ? 0 : Text_Width(plan.Letters) + 1;
        for (size_t i = 0; i < plan.Items.size(); ++i)
            width += plan.Items[i].Glyph == 0 ? Text_Width(plan.Items[i].Text) + 1 : Item_Advance(plan.Items, i);
        return width;
    }

    struct Drawn {
        int X = 0;
        int Inked = 0;  // pixels that are not white
    };
    // The returned X is the pen position after the name and includes the start at 10, which is why
    // the expectations read 10 + width. The ink count shows that something was painted as well as
    // measured.
    Drawn Draw(std::string_view Name, Notation_Code System) {
        auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 200, 40);
        auto cr = Cairo::Context::create(surface);
        cr->set_source_rgb(1, 1, 1);
        cr->paint();
        cr->set_source_rgb(0, 0, 0);
        Drawn d;
        d.X = Draw_Note_Label_Cr(widget, font, cr, System, Name, 10, 10);
        // Cairo requires a flush before the pixel memory is read directly.
        surface->flush();
        for (int y = 0; y < surface->get_height(); ++y) {
            const unsigned char* row = surface->get_data() + y * surface->get_stride();
            // A pixel has four bytes, three of colour and one of alpha. It counts once if one of
            // its colours is below 200, so the palest edge pixels of smoothed text are left out.
            for (int x = 0; x < surface->get_width(); ++x)
                if (row[4 * x] < 200 || row[4 * x + 1] < 200 || row[4 * x + 2] < 200) ++d.Inked;
        }
        return d;
    }
};

// Glyphs holds the numbers in drawing order, with 0 for a character drawn as text: "Db+1" in EITZ
// is the letter D, then 2 for the flat, then 0 and 0 for "+" and "1".
struct Name_Case {
    const char* Name;
    const char* Letters;
    std::vector<int> Glyphs;
};

// The zeros of text items are kept, so a token that falls back to text shows up as a difference.
std::vector<int> Glyph_Numbers(const Label_Plan& Plan) {
    std::vector<int> out;
    for (const Label_Item& item : Plan.Items) out.push_back(item.Glyph);
    return out;
}

// The preferred spelling of every degree of an equal division, or of each ratio of a scale.
std::vector<std::string> Degree_Names(Notation_Code Code) {
    using namespace Pitch_Notations;
    std::vector<Pitches::Pitch> degrees;
    // SAJI1 is excluded by name so that it takes the ratios below whatever Is_Tempered_Named says
    // of it. An equal system such as E19 gets the 19 pitches 0/19 to 18/19 of an octave.
    if (Is_Tempered_Named(Code) && Code != SAJI1) {
        for (int d = 0; d < Division_Of(Code); ++d) degrees.push_back(Pitches::From_Octaves(double(d) / Division_Of(Code)));
    } else {
        // The order is that of the expected names in the tables, not of size: 11/8 and 13/8 come
        // after 15/8. Moving a ratio means moving its row in JI, EITZ and SAJI1.
        const int ratios[][2] = {{1, 1}, {16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3}, {45, 32}, {3, 2}, {8, 5}, {5, 3}, {7, 4}, {15, 8}, {11, 8}, {13, 8}};
        for (const auto& r : ratios) degrees.push_back(Pitches::From_Fraction(r[0], r[1]));
    }
    std::vector<std::string> names;
    for (const Pitches::Pitch& p : degrees) {
        // A single space means that the system has no name for the pitch, and the degree is
        // skipped: EITZ keeps 11 of the 14 ratios, without 7/4, 11/8 and 13/8. Otherwise the first
        // character is a lead-in that is cut off.
        const std::string image = Note_Name_Image(p, Code, Pitches::Unison, 0.3333);
        if (image != " ") names.push_back(image.substr(1));
    }
    return names;
}

}  // namespace

TEST_F(Glyph_Drawing, EveryDegreeIsLettersAndGlyphsAtTheirAdvances) {
    Pitch_Notations::Load_Sag_Et_File();
    Pitch_Notations::Set_Sagittal_Form(true, true);
    // Rows stand in the order Degree_Names returns them. The SAJI1 numbers are handed out from 57
    // as tokens are first met: "Db/|" gives 57 to "b" and 58 to "/|", "E\!" gives 59, "F#\!" gives
    // 60 to "#". Reordering those names, or planning another Sagittal name earlier, would change
    // the numbers.
    const struct {
        Notation_Code System;
        std::vector<Name_Case> Names;
    } systems[] = {
        {E12,
         {{"C", "C", {}}, {"Db", "D", {2}}, {"D", "D", {}}, {"Eb", "E", {2}}, {"E", "E", {}}, {"F", "F", {}},
          {"Gb", "G", {2}}, {"G", "G", {}}, {"Ab", "A", {2}}, {"A", "A", {}}, {"Bb", "B", {2}}, {"B", "B", {}}}},
        {E19,
         {{"C", "C", {}}, {"C#", "C", {1}}, {"Db", "D", {2}}, {"D", "D", {}}, {"D#", "D", {1}}, {"Eb", "E", {2}},
          {"E", "E", {}}, {"Fb", "F", {2}}, {"F", "F", {}}, {"F#", "F", {1}}, {"Gb", "G", {2}}, {"G", "G", {}},
          {"G#", "G", {1}}, {"Ab", "A", {2}}, {"A", "A", {}}, {"A#", "A", {1}}, {"Bb", "B", {2}}, {"B", "B", {}},
          {"Cb", "C", {2}}}},
        {E31,
         {{"C", "C", {}}, {"C|", "C", {3}}, {"C#", "C", {1}}, {"Db", "D", {2}}, {"D;", "D", {4}}, {"D", "D", {}},
          {"D|", "D", {3}}, {"D#", "D", {1}}, {"Eb", "E", {2}}, {"E;", "E", {4}}, {"E", "E", {}},
          {"Fb", "F", {2}}, {"E#", "E", {1}}, {"F", "F", {}}, {"F|", "F", {3}}, {"F#", "F", {1}},
          {"Gb", "G", {2}}, {"G;", "G", {4}}, {"G", "G", {}}, {"G|", "G", {3}}, {"G#", "G", {1}},
          {"Ab", "A", {2}}, {"A;", "A", {4}}, {"A", "A", {}}, {"A|", "A", {3}}, {"A#", "A", {1}},
          {"Bb", "B", {2}}, {"B;", "B", {4}}, {"B", "B", {}}, {"Cb", "C", {2}}, {"B#", "B", {1}}}},
        {E72,
         {{"C", "C", {}}, {"C/", "C", {6}}, {"C^", "C", {12}}, {"C)", "C", {10}}, {"Dbv", "D", {2, 13}},
          {"Db\\", "D", {2, 7}}, {"Db", "D", {2}}, {"C#/", "C", {1, 6}}, {"C#^", "C", {1, 12}},
          {"D(", "D", {11}}, {"Dv", "D", {13}}, {"D\\", "D", {7}}, {"D", "D", {}}, {"D/", "D", {6}},
          {"D^", "D", {12}}, {"D)", "D", {10}}, {"Ebv", "E", {2, 13}}, {"Eb\\", "E", {2, 7}}, {"Eb", "E", {2}},
          {"D#/", "D", {1, 6}}, {"D#^", "D", {1, 12}}, {"E(", "E", {11}}, {"Ev", "E", {13}}, {"E\\", "E", {7}},
          {"E", "E", {}}, {"E/", "E", {6}}, {"E^", "E", {12}}, {"F(", "F", {11}}, {"Fv", "F", {13}},
          {"F\\", "F", {7}}, {"F", "F", {}}, {"F/", "F", {6}}, {"F^", "F", {12}}, {"F)", "F", {10}},
          {"Gbv", "G", {2, 13}}, {"Gb\\", "G", {2, 7}}, {"Gb", "G", {2}}, {"F#/", "F", {1, 6}},
          {"F#^", "F", {1, 12}}, {"G(", "G", {11}}, {"Gv", "G", {13}}, {"G\\", "G", {7}}, {"G", "G", {}},
          {"G/", "G", {6}}, {"G^", "G", {12}}, {"G)", "G", {10}}, {"Abv", "A", {2, 13}}, {"Ab\\", "A", {2, 7}},
          {"Ab", "A", {2}}, {"G#/", "G", {1, 6}}, {"G#^", "G", {1, 12}}, {"A(", "A", {11}}, {"Av", "A", {13}},
          {"A\\", "A", {7}}, {"A", "A", {}}, {"A/", "A", {6}}, {"A^", "A", {12}}, {"A)", "A", {10}},
          {"Bbv", "B", {2, 13}}, {"Bb\\", "B", {2, 7}}, {"Bb", "B", {2}}, {"A#/", "A", {1, 6}},
          {"A#^", "A", {1, 12}}, {"B(", "B", {11}}, {"Bv", "B", {13}}, {"B\\", "B", {7}}, {"B", "B", {}},
          {"B/", "B", {6}}, {"B^", "B", {12}}, {"C(", "C", {11}}, {"Cv", "C", {13}}, {"C\\", "C", {7}}}},
        {JI,
         {{"C", "C", {}}, {"Db/", "D", {2, 6}}, {"D", "D", {}}, {"Eb/", "E", {2, 6}}, {"E\\", "E", {7}},
          {"F", "F", {}}, {"F#\\", "F", {1, 7}}, {"G", "G", {}}, {"Ab/", "A", {2, 6}}, {"A\\", "A", {7}},
          {"BbL", "B", {2, 15}}, {"B\\", "B", {7}}, {"F]", "F", {16}}, {"A;", "A", {4}}}},
        {EITZ,
         {{"C", "C", {}}, {"Db+1", "D", {2, 0, 0}}, {"D", "D", {}}, {"Eb+1", "E", {2, 0, 0}},
          {"E-1", "E", {0, 0}}, {"F", "F", {}}, {"F#-1", "F", {1, 0, 0}}, {"G", "G", {}},
          {"Ab+1", "A", {2, 0, 0}}, {"A-1", "A", {0, 0}}, {"B-1", "B", {0, 0}}}},
        {SAJI1,
         {{"C", "C", {}}, {"Db/|", "D", {57, 58}}, {"D", "D", {}}, {"Eb/|", "E", {57, 58}}, {"E\\!", "E", {59}},
          {"F", "F", {}}, {"F#\\!", "F", {60, 59}}, {"G", "G", {}}, {"Ab/|", "A", {57, 58}}, {"A\\!", "A", {59}},
          {"Bb!)", "B", {57, 61}}, {"B\\!", "B", {59}}, {"F/|\\", "F", {62}}, {"A(!/", "A", {63}}}},
    };
    for (const auto& s : systems) {
        const std::vector<std::string> names = Degree_Names(s.System);
        for (size_t i = 0; i < names.size(); ++i) {
            const Label_Plan plan = Plan_Note_Label(names[i], s.System, true);
            // Surplus names are still drawn and measured, but have no row to be compared with; the
            // size check after the loop reports them.
            if (i < s.Names.size()) {
                EXPECT_EQ(names[i], s.Names[i].Name) << Pitch_Notations::Code_Text(s.System) << " " << i;
                EXPECT_EQ(plan.Letters, s.Names[i].Letters) << names[i];
                EXPECT_EQ(Glyph_Numbers(plan), s.Names[i].Glyphs) << names[i];
            }
            const Drawn d = Draw(names[i], s.System);
            EXPECT_EQ(d.X, 10 + Expected_Width(names[i], s.System)) << names[i];
            // The pen could advance correctly with nothing painted, so some ink is demanded too.
            EXPECT_GT(d.Inked, 5) << names[i];
        }
        EXPECT_EQ(names.size(), s.Names.size()) << Pitch_Notations::Code_Text(s.System);
    }
}

// Widths are written out in pixels here, independent of Item_Advance. An advance can depend on the
// neighbour: in "C<<" the first "<" takes 5 and the last 7, while in "C<#" the "<" keeps its 7
// before the sharp's 6.
TEST_F(Glyph_Drawing, AdvancesOfTheTables) {
    const int c = Text_Width("C") + 1;
    const struct {
        Notation_Code System;
        const char* Name;
        int Width;
    } cases[] = {
        {E12, "C#", c + 6},     {E12, "Cbb", c + 10},     {E12, "C#/", c + 6 + 7},
        {E12, "C<<", c + 5 + 7},  // "<" after glyph 9 tucks in: 5, not 7
        {E72, "C>>", c + 5 + 7},  {E12, "C(-<", c + 5 + 7}, {E12, "C-)>", c + 5 + 7},
        {E12, "C<#", c + 7 + 6},
    };
    for (const auto& k : cases) EXPECT_EQ(Draw(k.Name, k.System).X, 10 + k.Width) << k.Name;
    // A Sagittal glyph advances by its image's width plus 2.
    const int sazl = Png_Width(Sagittal_Glyph_Names("/|", ".png", true));
    EXPECT_EQ(Draw("C/|", SAJI1).X, 10 + c + sazl + 2);
    // The Greek letter of W13 is drawn in place of its name.
    EXPECT_EQ(Draw("Al#", W13).X, 10 + Text_Width("\xCE\xB1") + 1 + 6);
}

// Two failures are set up: the sharp's file is gone, and "d.png" exists but holds no picture. Both
// must end in the token's text with its width plus 1.
TEST_F(Glyph_Drawing, AGlyphFileThatCannotBeReadIsDrawnAsText) {
    namespace fs = std::filesystem;
    const int c = Text_Width("C") + 1;
    const std::string sharp = Glyph_File_Name(1, true);
    fs::remove(sharp);
    home.Write("html/d.png", "not a picture");
    const struct {
        const char* Name;
        int Width;
    } cases[] = {
        {"C#", c + Text_Width("#") + 1},
        {"Cb", c + Text_Width("b") + 1},
        {"C#/", c + Text_Width("#") + 1 + 7},  // the tokens after it are still drawn
        {"Cbb", c + 10},                       // "dd.png" is there
    };
    for (const auto& k : cases) {
        const Drawn d = Draw(k.Name, E12);
        EXPECT_EQ(d.X, 10 + k.Width) << k.Name;
        // The fallback has to leave visible ink, not just the space for the text.
        EXPECT_GT(d.Inked, 5) << k.Name;
    }
    // A Sagittal file that is missing: each character is tried on its own, drawn as text, and
    // nothing is numbered; once the file is back, the token gets its glyph.
    const std::string sazl = Sagittal_Glyph_Names("/|", ".png", true);
    // The file is renamed, not removed, so that it can come back later in the test.
    fs::rename(sazl, sazl + ".away");
    EXPECT_EQ(Draw("C/|", SAJI1).X, 10 + c + Text_Width("/") + 1 + Text_Width("|") + 1);
    // Number 57 is the first one given to a Sagittal token, so an empty text here shows that the
    // failed attempt used up no number.
    EXPECT_EQ(Sagittal_Token_Of(57), "");
    fs::rename(sazl + ".away", sazl);
    // This holds only if the earlier failure was not remembered: the same name is looked up again
    // and now finds its file.
    EXPECT_EQ(Draw("C/|", SAJI1).X, 10 + c + Png_Width(sazl) + 2);
    EXPECT_EQ(Sagittal_Token_Of(57), "/|");
}

TEST_F(Glyph_Drawing, TheSurfaceAndClavierFormsDrawTheSameWidth) {
    // The Gdk form takes no widget argument and lays out its text with the one registered here.
    // The pointer refers to a member of the fixture, so it must be cleared before the test ends.
    Set_Layout_Widget(&widget);
    const std::vector<std::pair<Notation_Code, std::string>> names{
        {E12, "C#"}, {E72, "Dbv"}, {SAJI1, "F#\\!"}, {EITZ, "Eb+1"}, {C12, "C#"}};
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 200, 40);
    auto cr = Cairo::Context::create(surface);
    std::vector<int> widths;
    for (const auto& [system, name] : names) {
        widths.push_back(Draw(name, system).X);
        // The drawings pile up on one surface, which does no harm because just the returned end
        // positions are compared.
        EXPECT_EQ(Draw_Note_Label(surface, widget, font, system, name, 10, 10), widths.back()) << name;
        EXPECT_EQ(Draw_Note_Label_Gdk(cr, font, system, name, 10, 10), widths.back()) << name;
    }
    // The clavier's form keeps every image it has read: the same without the files.
    std::filesystem::remove_all(home.Path() / "html");
    // Each name was drawn by this form above, so its pictures are already held. A picture read
    // again from disk would now be missing, and its token would take the width of its text
    // instead.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Draw_Note_Label_Gdk(cr, font, names[i].first, names[i].second, 10, 10), widths[i]) << names[i].second;
    Set_Layout_Widget(nullptr);
}

// A glyph paints in the colour of the text beside it (its picture is the mask), and on a target
// of scale 2 from its picture at twice the size, pixel for pixel, not the small one enlarged.
TEST_F(Glyph_Drawing, AGlyphPaintsInTheTextsColourAndFromItsLargePictureAtScale2) {
    // The reference is the double-size picture of the sharp, read straight from disk and compared
    // with the painted pixels at scale 2.
    const Glib::RefPtr<Gdk::Pixbuf> sharp = Gdk::Pixbuf::create_from_file((home.Path() / "html" / "a@2x.png").string());
    for (const int scale : {1, 2}) {
        auto target = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 40 * scale, 30 * scale);
        // With a device scale, drawing coordinates stay the same while the pixels multiply: the
        // glyph placed at (10, 5) begins at pixel (20, 10) for scale 2.
        cairo_surface_set_device_scale(target->cobj(), scale, scale);
        auto cr = Cairo::Context::create(target);
        // Red is 0 and blue is full, so in premultiplied pixels the red byte must be 0 and the
        // blue byte equal to alpha. A picture painted in its own colours would not fit both.
        cr->set_source_rgb(0, 0.5, 1);
        // The end position is in drawing units and comes from the small picture's width, so it is
        // the same at both scales.
        EXPECT_EQ(Draw_Accidental(widget, font, cr, E19, "#", 10, 5), 10 + Png_Width(Glyph_File_Name(1, true)));
        target->flush();
        int inked = 0, differ = 0;
        for (int y = 0; y < target->get_height(); ++y)
            for (int x = 0; x < target->get_width(); ++x) {
                const unsigned char* p = target->get_data() + y * target->get_stride() + 4 * x;  // B G R A
                if (p[3] > 128) {
                    ++inked;  // premultiplied: no red, blue as opaque as the glyph
                    EXPECT_EQ(p[2], 0);
                    EXPECT_NEAR(p[0], p[3], 1);
                }
                // Subtracting 20 and 10 turns a target pixel into one of the reference picture;
                // pixels outside that picture are not compared.
                if (scale == 2 && x >= 20 && y >= 10 && x - 20 < sharp->get_width() && y - 10 < sharp->get_height()) {
                    const guint8* q = sharp->get_pixels() + (y - 10) * sharp->get_rowstride() + (x - 20) * sharp->get_n_channels();
                    // Only opacity is compared, since the colour comes from the context; q[3] is
                    // alpha because the picture has four channels. A difference of up to 2 allows
                    // for rounding, whereas an enlarged small picture would differ at its edges.
                    if (std::abs(int(q[3]) - int(p[3])) > 2) ++differ;
                }
            }
        EXPECT_GT(inked, 3 * scale) << scale;
        if (scale == 2) {
            EXPECT_EQ(differ, 0);
        }
    }
}
