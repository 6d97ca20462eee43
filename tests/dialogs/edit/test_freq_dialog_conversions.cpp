// The arithmetic of the Base Frequency window without its widgets: a frequency as key, cents,
// bend and the information line (with the bend and the MTS units left out beyond their ranges),
// key and cents back to a frequency, the lines it composes, the test tones' band and program, and
// the search for the scale's A.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/freq_dialog_conversions.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"

namespace {

namespace C = Freq_Dialog_Pkg::Conversions;

constexpr double Middle_C = 261.6255653005986;

TEST(Freq_Dialog_Conversions, AFrequencyShowsAsKeyCentsBendAndTheInformationLine) {
    struct Case {
        double frequency;
        bool in_range;
        int note;
        const char* cents;  // 6 decimals, as the cents field shows it
        int bend;
        const char* line;
    };
    const Case cases[] = {
        {440.0, true, 69, " 0.000000", 0, "<tt> 900.00000 cents   0   1130496  </tt><sub>4</sub><tt>900.000   1.681793</tt>"},
        {450.0, true, 69, " 38.905773", 1594,
         "<tt> 938.90577 cents   1594   1136870  </tt><sub>4</sub><tt>938.906   1.720015</tt>"},
        {Middle_C, true, 60, " 0.000000", 0, "<tt> 0.00000 cents   0   983040  </tt><sub>4</sub><tt>0.000   1.000000</tt>"},
        // Middle C as the frequency field's six decimals give it back, a hair below: the cents
        // within the octave round to 1200.000, which is the next octave's 0.000.
        {261.625565, true, 60, "-0.000002", 0, "<tt>-0.00000 cents   0   983040  </tt><sub>4</sub><tt>0.000   1.000000</tt>"},
        // Above key 127 (semitones 135) and beyond 2097150 MTS units: both left out.
        {20000.0, false, 0, nullptr, 0, "<tt> 7507.62320 cents  </tt><sub>10</sub><tt>307.623   76.445129</tt>"},
        // Key 128 has no bend; the MTS units just above 2097150 go too.
        {13300.0, false, 0, nullptr, 0, "<tt> 6801.33469 cents  </tt><sub>9</sub><tt>801.335   50.836011</tt>"},
        // Below key 0: negative MTS units are left out, the octave number is negative.
        {5.0, false, 0, nullptr, 0, "<tt>-6851.31794 cents  </tt><sub>-2</sub><tt>348.682   0.019111</tt>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        const C::Display display = C::Display_Of(c.frequency, Middle_C, 4096.0);
        EXPECT_EQ(display.In_Range, c.in_range);
        if (c.in_range) {
            EXPECT_EQ(display.Note, c.note);
            EXPECT_EQ(Scale_Math::Float_Image(display.Cents, 6), c.cents);
            EXPECT_EQ(display.Bend, c.bend);
        }
        EXPECT_EQ(display.Line, c.line);
    }
}

TEST(Freq_Dialog_Conversions, TheLineIsRelativeToTheBaseAndTheBendToTheResolution) {
    // 450 Hz over a base of 450 Hz; a resolution of 8192 doubles the bend.
    const C::Display display = C::Display_Of(450.0, 450.0, 8192.0);
    EXPECT_EQ(display.Bend, 3187);
    EXPECT_EQ(display.Line, "<tt> 0.00000 cents   3187   1136870  </tt><sub>4</sub><tt>938.906   1.000000</tt>");
    // Below the base the offset is negative.
    EXPECT_EQ(C::Display_Of(220.0, 440.0, 4096.0).Line.substr(0, 21), "<tt>-1200.00000 cents");
}

TEST(Freq_Dialog_Conversions, KeyAndCentsGiveTheFrequencyBack) {
    EXPECT_EQ(C::F6(C::Frequency_Of(60, 0.0)), " 261.625565");
    EXPECT_EQ(C::F6(C::Frequency_Of(69, 0.0)), " 440.000000");
    EXPECT_EQ(C::F6(C::Frequency_Of(69, 38.905773)), " 450.000000");
    EXPECT_EQ(C::F6(C::Frequency_Of(70, -50.0)), C::F6(C::Frequency_Of(69, 50.0)));
    // Every frequency of the keyboard comes back from its own key and cents.
    for (const double f : {8.5, 100.0, 440.0, 1234.5678, 12543.0}) {
        const C::Display display = C::Display_Of(f, Middle_C, 4096.0);
        ASSERT_TRUE(display.In_Range) << f;
        EXPECT_NEAR(C::Frequency_Of(display.Note, display.Cents), f, 1.0e-9 * f) << f;
    }
}

TEST(Freq_Dialog_Conversions, LinesTonesAndProgram) {
    EXPECT_EQ(C::Set_Frequency_Line(440.0), "set frequency 440.000000");
    EXPECT_EQ(C::Set_Frequency_Line(1.0e-7), "set frequency 0.000000");
    EXPECT_EQ(C::F6(261.6255653005986), " 261.625565");
    for (const auto& [f, sounds] : {std::pair{7.0, false}, {7.000001, true}, {440.0, true}, {13299.99, true}, {13300.0, false}})
        EXPECT_EQ(C::Sounds(f), sounds) << f;
    for (const auto& [setting, program] : {std::pair{0, 71}, {1, 0}, {20, 19}, {128, 127}, {129, 71}, {-3, 71}})
        EXPECT_EQ(C::Test_Program(setting, 71), program) << setting;
}

class Freq_Dialog_Find_A : public ::testing::Test {
protected:
    void SetUp() override {
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Scale_Desktop::Offset_Pitch = Pitches::Unison;
    }
    void TearDown() override { Scale_Desktop::Initialize(); }
    static void Scale_Of(std::initializer_list<double> cents) {
        Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(scale);
        for (const double c : cents) Scale_Bounded::Append(scale, Pitches::From_Octaves(c / 1200.0));
    }
};

TEST_F(Freq_Dialog_Find_A, TheFirstDegreeNamedACountsAmongAllOfThem) {
    Scale_Of({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200});
    C::A_Search a = C::Find_Note_A();
    EXPECT_EQ(a.Count, 1);
    EXPECT_EQ(a.Degree, 9);
    EXPECT_NEAR(Pitches::Ratio_Of(a.Pitch), std::exp2(0.75), 1e-12);

    // No A at all.
    Scale_Of({200, 400, 1200});
    a = C::Find_Note_A();
    EXPECT_EQ(a.Count, 0);
    EXPECT_EQ(a.Degree, -1);

    // A scale whose degree 0 is named A names its period A too: two of them, the first is 0.
    Scale_Desktop::Offset_Pitch = Pitches::From_Octaves(0.75);
    Scale_Of({300, 700, 1200});
    a = C::Find_Note_A();
    EXPECT_EQ(a.Count, 2);
    EXPECT_EQ(a.Degree, 0);
}

}  // namespace
