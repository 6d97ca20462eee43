// A ruler beside a view's drawing area: a thin strip with tick marks and numbers over a range of
// values, and a mark that follows the pointer over the area it measures. The strip is a view
// area of its own (views/view_area.hpp): its ticks are the picture, the pointer's mark an overlay,
// so that moving the pointer draws only the mark again. A horizontal ruler stands above the area
// and shares its columns, a vertical one stands left of it and shares its rows: pixel P along the
// ruler is the value Lower + (Upper - Lower) x P / Length, Length the ruler's length in pixels
// (Upper may be below Lower: the values then fall along the ruler). The ticks and numbers are in
// the theme's text colour on its ground, the mark in red made readable on it
// (gui/theme_colours.hpp). GUI thread only.
#pragma once

#include <vector>

#include "views/view_area.hpp"

namespace View_Ruler {

enum class Orientation { Horizontal, Vertical };

// The thickness of a ruler's strip in pixels.
inline constexpr int Thickness = 20;

struct Tick {
    double Pixel;  // along the ruler
    double Value;
    bool Major;    // long and numbered
};
// The ticks of the range over Length pixels: the numbered ones at a step of 1, 2 or 5 times a
// power of ten, at least 50 pixels apart, and five (or two) short ones between them where they
// stay at least 5 pixels apart; none for an empty range or a ruler under 2 pixels.
std::vector<Tick> Ticks(double lower, double upper, int length);

class Ruler {
public:
    explicit Ruler(Orientation orientation);
    // The strip (managed: the container it is packed into owns it).
    View_Area_Pkg::View_Area_Record& Area() const { return *area_; }
    Orientation Direction() const { return orientation_; }
    // The range of the ruler; the strip is drawn again when it changed.
    void Set_Range(double lower, double upper);
    double Lower() const { return lower_; }
    double Upper() const { return upper_; }
    // The pointer's mark at the pixel along the ruler (the pointer's column over the area below a
    // horizontal ruler, its row over the area beside a vertical one).
    void Set_Mark(int pixel);
    // The pixel of the mark, and its value (the ruler's position); -1 and Lower before any.
    int Mark() const { return mark_; }
    double Position() const;

private:
    int Length() const;
    void Paint(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const;

    Orientation orientation_;
    View_Area_Pkg::View_Area_Record* area_;
    double lower_ = 0.0;
    double upper_ = 0.0;
    int mark_ = -1;
};

}  // namespace View_Ruler
