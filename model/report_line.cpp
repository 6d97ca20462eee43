// The joined integer images of the fixed-column reports.
#include "model/report_line.hpp"

#include "foundation/int_utilities.hpp"

namespace Report_Line {

std::string Joined(std::span<const int32_t> values, char separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        std::string image = Int_Utilities::Image(values[i]);
        if (i > 0) image[0] = separator;
        text += image;
    }
    return text;
}

}  // namespace Report_Line
