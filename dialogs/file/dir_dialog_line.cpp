#include "dialogs/file/dir_dialog_line.hpp"

#include "desktop/scale_desktop.hpp"

namespace Dir_Dialog_Pkg {

const std::array<Option_Text, Option_Count> Option_Texts = {{
    {"Show nam_e, size and description", ""},
    {"Show _names only", "/name_only"},
    {"Show names _wide", ""},
    {"Show scale size co_unts", ""},
    {"Search in _descriptions", ""},
    {"Search in whole _files", ""},
    {"Euler-_Fokker genera only", "/eulerfokker"},
    {"H_armonic scales only", "/harmonic"},
    {"_Linear temperaments only", "/lineartemp"},
    {"_Modes of equal temperaments only", "/mode"},
    {"_Nonmonotonic ascending scales only", "/non_mono"},
    {"C_irculating scales only", "/circulating"},
    {"C_onstant Structures only", "/cs"},
    {"_Proper scales only", "/proper"},
    {"_Rational scales only", "/rational"},
    {"Scales with _2 step sizes only", ""},
    {"Tri_valent scales only", "/trivalent"},
    {"Well-tempered _12-tone scales only", "/welltemp"},
}};

bool Is_Search(Option option) { return option == Option::Search_Descriptions || option == Option::Search_Files; }

std::string Directory_Line(const Directory_Fields& fields) {
    const std::string x = fields.mask.empty() ? std::string() : Scale_Desktop::Quoted_If_Needed(Text_View(fields.mask));
    const std::string& s = fields.size;
    const std::string p = fields.pattern.empty() ? std::string() : Scale_Desktop::Quoted_If_Needed(Text_View(fields.pattern));
    switch (fields.option) {
        case Option::Names_Wide:
            return "directory/wide " + x;
        case Option::Size_Counts:
            return "directory/size " + x + " " + s;
        case Option::Two_Step_Sizes:
            return s.empty() ? "directory/steps_show 0 0 " + x : "directory/steps_show " + s + " " + x;
        case Option::Search_Descriptions:
            return "directory/description " + p + " " + x;
        case Option::Search_Files:
            return x.empty() ? "directory/find " + p + " *.orv" : "directory/find " + p + " " + x;
        default:
            break;
    }
    std::string line = "directory";
    line += Option_Texts[static_cast<std::size_t>(fields.option)].qualifier;
    if (fields.save_list) line += "/save_list";
    line += x.empty() && !s.empty() ? std::string(" *.orv") : " " + x;
    if (!s.empty()) line += (fields.save_list ? " dir.lst " : " ") + s;
    return line;
}

}  // namespace Dir_Dialog_Pkg
