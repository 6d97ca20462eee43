/*
 * Checks the scale attribute keywords: how text is read into an attribute, how an attribute is
 * written back, how attributes are classified and described, and how the current attribute text is
 * kept. Reading has two paths, an exact one and one that accepts abbreviations, and failures are
 * checked by error kind and by the point that raised them. The tests that loop over the attributes
 * cast the integers from 0 to Attribute_Count - 1, so they rely on the enumerators being
 * contiguous from zero. The last test changes text held between calls, so the order of its steps
 * matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/scale_attribute.hpp"
#include "support/error_matchers.hpp"

using namespace Scale_Attribute;
using Attrib_Util::Value;
using Attrib_Util::Value_Abbreviated;

namespace {
const std::string Instance = " instantiated at scale_attribute:29";
}

TEST(ScaleAttribute, AbbreviationsFindOneKeywordOrFail) {
    struct Case { const char* text; Attribute expected; };
    // Letter case and leading blanks are ignored, and reading stops at the blank after the first
    // word: "  harmon 2" gives HARMON and "wil\tx" gives WILSON.
    const Case found[] = {
        {"cents", Attribute::CENTS}, {"Ce", Attribute::CENTS},   {"max", Attribute::MAX},
        {"limit", Attribute::LIMIT}, {"  harmon 2", Attribute::HARMON}, {"T3", Attribute::T3_NORM},
        {"sub", Attribute::SUBMULTIPLE}, {"BP", Attribute::BP}, {"wil\tx", Attribute::WILSON},
        {"TE_NORM", Attribute::TE_NORM}, {"oth", Attribute::OTHER_SCALE},
    };
    for (const Case& c : found) EXPECT_EQ(Value_Abbreviated(c.text), c.expected) << c.text;

    for (const char* text : {"MI", "lim", "te", "h", "di"})
        EXPECT_ORVEL_ERROR(Value_Abbreviated(text), Attrib_Util::MULTIPLE_MATCH,
                           "discrete_utilities:116" + Instance);
    // Text that runs past a keyword is no abbreviation of it, so "centsx" matches nothing although
    // "cents" alone does.
    for (const char* text : {"x", "centsx", "cents_"})
        EXPECT_ORVEL_ERROR(Value_Abbreviated(text), Attrib_Util::LEXICAL_ERROR,
                           "discrete_utilities:114" + Instance);
    // Blank text raises a different exception from an unknown word here, whereas the exact Value
    // reports "" as a LEXICAL_ERROR.
    EXPECT_THROW(Value_Abbreviated(""), CONSTRAINT_ERROR);
    EXPECT_THROW(Value_Abbreviated(" \t "), CONSTRAINT_ERROR);
}

TEST(ScaleAttribute, ExactValueIgnoresCaseAndSurroundingBlanks) {
    EXPECT_EQ(Value(" cents "), Attribute::CENTS);
    EXPECT_EQ(Value("Sep_Primes"), Attribute::SEP_PRIMES);
    EXPECT_ORVEL_ERROR(Value("ce"), Attrib_Util::LEXICAL_ERROR, "discrete_utilities:76" + Instance);
    EXPECT_ORVEL_ERROR(Value(""), Attrib_Util::LEXICAL_ERROR, "discrete_utilities:76" + Instance);
    // The exact form takes the whole trimmed text, so a second word makes it fail instead of being
    // skipped.
    EXPECT_ORVEL_ERROR(Value("cents 2"), Attrib_Util::LEXICAL_ERROR, "discrete_utilities:76" + Instance);
}

TEST(ScaleAttribute, ImagesInThreeCases) {
    EXPECT_EQ(Attrib_Util::Image(Attribute::PITCH_BEND, 0), "PITCH_BEND");
    EXPECT_EQ(Attrib_Util::Image(Attribute::FM_CAR, 1), "Fm_Car");
    EXPECT_EQ(Attrib_Util::Image(Attribute::T3_NORM, 1), "T3_Norm");
    EXPECT_EQ(Attrib_Util::Image(Attribute::T3_NORM, 2), "t3_norm");
    EXPECT_THROW(Attrib_Util::Image(Attribute::BP, 3), CONSTRAINT_ERROR);
}

TEST(ScaleAttribute, EveryKeywordReadsBackAndNoneIsAPrefixOfAnother) {
    std::set<std::string> seen;
    for (int k = 0; k < Attribute_Count; ++k) {
        const auto a = static_cast<Attribute>(k);
        const std::string word = Attrib_Util::Image(a, 0);
        EXPECT_TRUE(seen.insert(word).second) << word;
        EXPECT_EQ(Value(word), a);
        EXPECT_EQ(Value_Abbreviated(Attrib_Util::Image(a, 2)), a);
        EXPECT_FALSE(Description::Description_Of(a).empty()) << word;
    }
    EXPECT_EQ(Attrib_Util::Image(Attribute::SUBMULTIPLE, 0), "SUBMULTIPLE");
    // Pins the numeric position: an enumerator inserted before DIFF_ET shifts it and fails here.
    EXPECT_EQ(static_cast<int>(Attribute::DIFF_ET), 60);
}

TEST(ScaleAttribute, Classifications) {
    int numeric = 0, pitch_valued = 0;
    for (int k = 0; k < Attribute_Count; ++k) {
        numeric += Is_Numeric(static_cast<Attribute>(k));
        pitch_valued += Has_Pitch_Value(static_cast<Attribute>(k));
    }
    // Each true result adds 1, so the totals are stated as exceptions: a new attribute that is not
    // numeric changes the 5.
    EXPECT_EQ(numeric, Attribute_Count - 5);
    EXPECT_EQ(pitch_valued, Attribute_Count - 9);
    EXPECT_TRUE(Is_Numeric(Attribute::NONE));
    EXPECT_FALSE(Has_Pitch_Value(Attribute::NONE));
    EXPECT_TRUE(Has_Pitch_Value(Attribute::PITCH_BEND));
    EXPECT_FALSE(Is_Numeric(Attribute::PITCH_BEND));
    EXPECT_FALSE(Is_Numeric(Attribute::NOTATION));
    EXPECT_FALSE(Has_Pitch_Value(Attribute::OTHER_SCALE));
}

TEST(ScaleAttribute, DescriptionsAndParameterNames) {
    EXPECT_EQ(Description::Description_Of(Attribute::CENTS), "Cents value of pitch");
    EXPECT_EQ(Description::Parameter_Name(Attribute::CENTS), "");
    EXPECT_EQ(Description::Parameter_Name(Attribute::OTHER_SCALE), "scalenr.");
    EXPECT_EQ(Description::Parameter_Name(Attribute::ENTROPY), "tenney-or-farey-order");
    EXPECT_EQ(Description::Description_Of(Attribute::SUBMULTIPLE),
              "Inverse multiple (all values under numerator 1)");
}

TEST(ScaleAttribute, CurrentTextKeepsOneStepBack) {
    // Two calls fix both the current and the previous text, whatever was held before.
    Set_Current("cents");
    Set_Current("harmon");
    EXPECT_EQ(Current(), "harmon");
    Restore_Previous();
    EXPECT_EQ(Current(), "cents");
    // Only one earlier text is kept, so a second restore in a row stays at "cents".
    Restore_Previous();
    EXPECT_EQ(Current(), "cents");

    // A text over the capacity fails after the current text has become the previous one.
    Set_Current("expression %1*2");
    EXPECT_ORVEL_ERROR(Set_Current(std::string(1025, 'x')), LENGTH_ERROR, "variable_length:102");
    EXPECT_EQ(Current(), "expression %1*2");
    Set_Current("tenney");
    Restore_Previous();
    EXPECT_EQ(Current(), "expression %1*2");
}
