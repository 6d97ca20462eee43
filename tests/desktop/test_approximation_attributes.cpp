#include <gtest/gtest.h>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations.hpp"
#include "desktop/scale_desktop.hpp"
#include "support/scale_text.hpp"

// The scale desktop installs the attribute routine that the weighted approximations and the
// comma moulds weigh their candidates by.
TEST(ApproximationAttributes, TheDesktopWeighsTheCandidates) {
    Scale_Desktop::Initialize();
    Harmonicity::Initialize();
    using Scale_Attribute::Attribute;
    // Weighted by Tenney height, 700 cents in the 5-limit takes 3/2, not the closer 16384/10935.
    Scale_Bounded::Scale s = Scale_Text::Make("700.0 1200.0");
    Scale_Approximations::Approximate(s, 0.0, 1.0, 5, Attribute::TENNEY, false, false, true, false, 12.0);
    EXPECT_EQ(Scale_Text::Show(s), "1/1 3/2 2/1");
    // The mould takes the product of the least Tenney height: 81/64 * 80/81.
    s = Scale_Text::Make("81/64 2/1");
    Scale_Approximations::Mould(s, Scale_Text::Make("81/80"), 0.0, 0.0, Attribute::TENNEY, false);
    EXPECT_EQ(Scale_Text::Show(s), "1/1 5/4 2/1");
    // HARMON: the most harmonic product, the inverse of the harmonicity being the least.
    s = Scale_Text::Make("81/64 2/1");
    Scale_Approximations::Mould(s, Scale_Text::Make("81/80"), 0.0, 0.0, Attribute::HARMON, false);
    EXPECT_EQ(Scale_Text::Show(s), "1/1 5/4 2/1");
}
