// The command line of the window "Show or Search Directory", free of the toolkit: one line of the
// DIRECTORY family from the window's option, its save-list check and its three texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Dir_Dialog_Pkg {

// The options of the window, in their order there.
enum class Option {
    Name_Size_Description,  // "Show nam_e, size and description"
    Names_Only,
    Names_Wide,
    Size_Counts,
    Search_Descriptions,
    Search_Files,
    Euler_Fokker,
    Harmonic,
    Linear_Temperament,
    ET_Modes,
    Nonmonotonic,
    Circulating,
    Constant_Structure,
    Proper,
    Rational,
    Two_Step_Sizes,
    Trivalent,
    Well_Tempered,
};
inline constexpr int Option_Count = 18;

// The label of each option (English, with its mnemonic) and its qualifier in the general listing
// ("" for none, and for the options that make a command line of their own).
struct Option_Text {
    std::string_view label;
    std::string_view qualifier;
};
extern const std::array<Option_Text, Option_Count> Option_Texts;

bool Is_Search(Option option);

// What the line is made of: the mask and the pattern as typed (the line quotes them when they
// hold "/", a blank or a tab), the size text unchanged.
struct Directory_Fields {
    Option option = Option::Name_Size_Description;
    bool save_list = false;
    std::string mask = {};
    std::string size = {};
    std::string pattern = {};
};

// The DIRECTORY command line of the fields.
std::string Directory_Line(const Directory_Fields& fields);

}  // namespace Dir_Dialog_Pkg
