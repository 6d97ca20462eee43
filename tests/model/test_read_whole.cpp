// Numbers and pitch values read whole: the number readers of the values a user gives, and every
// pitch-line reader of the model (the pitch reader itself, the scale file, the pitch lists, the
// interval names) given the texts that a reader of their front would read only in part. A reader
// joins the sweep by its row in Pitch_Line_Readers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/intervals.hpp"
#include "model/pitches.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "support/error_matchers.hpp"
#include "support/temporary_directory.hpp"

namespace read_whole {

using Pitches::Pitch;

TEST(ReadWhole, NumbersAreReadToTheirEndOrRefused) {
    struct Case {
        const char* text;
        std::optional<double> real;   // Whole_Float_Value
        std::optional<double> ratio;  // Whole_Ratio_Value
    };
    const Case cases[] = {
        {"1.5", 1.5, 1.5},         {" -2.5e1 ", -25.0, -25.0}, {"3.", 3.0, 3.0},         {".5", 0.5, 0.5},
        {"1_000.25", 1000.25, 1000.25}, {"+7", 7.0, 7.0},      {"1E3", 1000.0, 1000.0},
        {"3/2", std::nullopt, 1.5}, {"3 / 2", std::nullopt, 1.5}, {"3/2.5", std::nullopt, 1.2},
        {"1.5/2", std::nullopt, 0.75}, {"16#FF#", std::nullopt, 255.0}, {"5000000000/2", std::nullopt, 2.5e9},
        // Read in part by the readers of the front of a text: refused.
        {"2,5", std::nullopt, std::nullopt}, {"12,0", std::nullopt, std::nullopt}, {"12abc", std::nullopt, std::nullopt},
        {"1.5e", std::nullopt, std::nullopt}, {"1.e3", std::nullopt, std::nullopt}, {"\"7\"", std::nullopt, std::nullopt},
        {"\"-1\"", std::nullopt, std::nullopt}, {"3/2x", std::nullopt, std::nullopt}, {"1.000_5", std::nullopt, std::nullopt},
        {"1__0", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},         {"3/", std::nullopt, std::nullopt},
        {"16#FF#/2.5", std::nullopt, std::nullopt}, {"nan", std::nullopt, std::nullopt}, {"1e400", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Scale_Math::Is_Whole_Ratio(c.text), c.ratio.has_value() || std::string(c.text) == "1e400");
        if (c.real)
            EXPECT_DOUBLE_EQ(Scale_Math::Whole_Float_Value(c.text), *c.real);
        else
            EXPECT_THROW(Scale_Math::Whole_Float_Value(c.text), Math_Exceptions::LEXICAL_ERROR);
        if (c.ratio)
            EXPECT_DOUBLE_EQ(Scale_Math::Whole_Ratio_Value(c.text), *c.ratio);
        else
            EXPECT_THROW(Scale_Math::Whole_Ratio_Value(c.text), Math_Exceptions::LEXICAL_ERROR);
    }
    EXPECT_THROW(Scale_Math::Whole_Ratio_Value("3/0"), Math_Exceptions::ARGUMENT_ERROR);
}

// A pitch-line reader: the pitch it reads from one line, nothing where it refuses the line.
struct Pitch_Line_Reader {
    const char* name;
    bool comment_after_blank;  // the rest of the line after the pitch and a blank is a comment
    std::function<std::optional<Pitch>(const std::string&)> read;
    bool name_follows = false;  // a text right after the value is the line's name (letters do not run on)
};

std::optional<Pitch> Quietly(const std::function<Pitch()>& read) {
    try {
        return read();
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

const std::vector<Pitch_Line_Reader>& Pitch_Line_Readers() {
    static const Temporary_Directory dir;
    static const std::vector<Pitch_Line_Reader> readers = {
        {"Pitches::Value", true, [](const std::string& line) { return Quietly([&] { return Pitches::Value(line); }); }},
        {"Pitches::Try_Value", true, [](const std::string& line) { return Pitches::Try_Value(line); }},
        {"Pitches::Try_Value_Whole", false, [](const std::string& line) { return Pitches::Try_Value_Whole(line); }},
        {"Pitches::Value_Exact_Decimal", false,
         [](const std::string& line) { return Quietly([&] { return Pitches::Value_Exact_Decimal(line); }); }},
        {"scale file", true,
         [](const std::string& line) {
             return Quietly([&] {
                 Scale_Bounded::Scale s(4);
                 Text desc = Scale_Bounded::Description_Buffer();
                 Scale_Bounded::Load_Text("! x.orv\n!\nOne pitch\n 1\n!\n" + line + "\n", s, desc);
                 return Scale_Bounded::Pitch_Of(s, 1);
             });
         }},
        {"pitch list", false,
         [](const std::string& line) {
             return Quietly([&] {
                 Scale_Bounded::Scale s(4);
                 Scale_Utilities::Scale_From_Text(Text_View(line), s, false);
                 if (Scale_Bounded::Length(s) != 1) throw Math_Exceptions::LEXICAL_ERROR("not one pitch");
                 return Scale_Bounded::Pitch_Of(s, 1);
             });
         }},
        {"interval names file", true,
         [](const std::string& line) {
             return Quietly([&] {
                 Intervals::Load(dir.Write("names.par", "Test names\n 1\n" + line + " name\n"));
                 if (Intervals::Count() != 1) throw Math_Exceptions::LEXICAL_ERROR("no entry");
                 return Pitches::Unison;
             });
         },
         true},
    };
    return readers;
}

TEST(ReadWhole, EveryPitchLineReaderRefusesAValueThatRunsOn) {
    for (const Pitch_Line_Reader& reader : Pitch_Line_Readers()) {
        SCOPED_TRACE(reader.name);
        for (const char* line : {"2,5", " 701,955", " 1200,0", "\"-1\"", "\"7\"", "1.5e", "1.5/2"})
            EXPECT_FALSE(reader.read(line).has_value()) << line;
        for (const char* line : {"12abc", "3/2x"})
            EXPECT_EQ(reader.read(line).has_value(), reader.name_follows) << line;
        // Read whole, with what may follow it.
        const std::optional<Pitch> fifth = reader.read(" 3/2");
        ASSERT_TRUE(fifth.has_value());
        const std::optional<Pitch> commented = reader.read(" 3/2 fifth");
        EXPECT_EQ(commented.has_value(), reader.comment_after_blank);
        if (std::string(reader.name) == "interval names file") continue;
        EXPECT_TRUE(Pitches::Identical(*fifth, Pitches::From_Fraction(3, 2)));
        if (commented) {
            EXPECT_TRUE(Pitches::Identical(*commented, *fifth));
        }
    }
}

}  // namespace read_whole
