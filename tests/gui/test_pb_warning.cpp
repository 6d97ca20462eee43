// The pitch-bend resolution warning: which resolutions count as nonstandard (halves rounded away
// from zero, values beyond the 32-bit range), the label's text with one decimal, its name, its
// untranslated hover text and its red colour under the program's theme.
#include "desktop/scale_desktop.hpp"
#include "gui/pb_warning.hpp"
#include "support/gui_session.hpp"

#include <cmath>
#include <limits>
#include <memory>

namespace {

TEST(Pb_Warning, OnlyResolutionsThatRoundTo4096AreStandard) {
    const struct {
        double resolution;
        bool nonstandard;
    } cases[] = {
        {4096.0, false}, {4096.4, false}, {4095.5, false}, {4096.4999, false},
        {4096.5, true},  {4095.4, true},  {8192.0, true},  {0.0, true},
        {-4096.0, true}, {1e12, true},    {-1e12, true},   {2147483647.6, true},
        {std::numeric_limits<double>::infinity(), true},   {std::nan(""), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        EXPECT_EQ(Pb_Warning_Pkg::Is_Nonstandard(c.resolution), c.nonstandard);
    }
}

TEST(Pb_Warning, TheTextHoldsTheResolutionWithOneDecimal) {
    EXPECT_EQ(Pb_Warning_Pkg::Warning_Text(8192.0), "Warning: nonstandard pitch bend resolution: 8192.0 steps/100 cents");
    EXPECT_EQ(Pb_Warning_Pkg::Warning_Text(0.0), "Warning: nonstandard pitch bend resolution: 0.0 steps/100 cents");
    EXPECT_EQ(Pb_Warning_Pkg::Warning_Text(4100.5), "Warning: nonstandard pitch bend resolution: 4100.5 steps/100 cents");
}

class Pb_Warning_Label : public Gui_Session {
protected:
    std::string Settings() override { return "MIDI_Pb_Resolution 8192\n"; }
};

TEST_F(Pb_Warning_Label, TheResolutionInForceComesFromTheSettingsAndTheLabelIsRed) {
    EXPECT_EQ(Scale_Desktop::Pb_Resolution, 8192.0);
    EXPECT_TRUE(Pb_Warning_Pkg::Is_Nonstandard());
    Gtk::Window window;
    Gtk::Label* label = Pb_Warning_Pkg::New_Warning_Label();
    EXPECT_FALSE(label->get_visible()) << "the caller shows it with its window";
    EXPECT_EQ(label->get_text(), "Warning: nonstandard pitch bend resolution: 8192.0 steps/100 cents");
    EXPECT_EQ(label->get_name(), "red_text");
    EXPECT_EQ(label->get_tooltip_text(), "orvel.ini: MIDI_Pb_Resolution");
    EXPECT_FALSE(label->get_use_markup());
    window.add(*label);
    const Gdk::RGBA colour = label->get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL);
    EXPECT_GT(colour.get_red(), 0.9);
    EXPECT_LT(colour.get_green(), 0.1);
    EXPECT_LT(colour.get_blue(), 0.1);

    // The value in force, whatever set it: 0 warns, 4095.5 does not.
    Scale_Desktop::Pb_Resolution = 0.0;
    EXPECT_TRUE(Pb_Warning_Pkg::Is_Nonstandard());
    Scale_Desktop::Pb_Resolution = 4095.5;
    EXPECT_FALSE(Pb_Warning_Pkg::Is_Nonstandard());
}

}  // namespace
