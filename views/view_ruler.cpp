// The ruler's strip: ticks and numbers as its picture, the pointer's mark as its overlay.
#include "views/view_ruler.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/int_utilities.hpp"
#include "gui/theme_colours.hpp"
#include "views/view_drawing.hpp"

namespace View_Ruler {

// Finds the step between numbers, divides it into short steps and walks the multiples of those
// within the range. For 0 to 100 over 200 pixels a pixel is worth 0.5, so 50 pixels are worth 25;
// the search starts at 10 and settles on 50. Five parts make short steps of 10: ticks stand every
// 20 pixels, and 0, 50 and 100 are major.
std::vector<Tick> Ticks(double lower, double upper, int length) {
    std::vector<Tick> ticks;
    const double span = std::fabs(upper - lower);
    // Written as !(span > 0) so that a NaN bound is turned away along with an empty range.
    if (length < 2 || !(span > 0) || !std::isfinite(span)) return ticks;
    const double per_pixel = span / length;
    // The smallest step of 1, 2 or 5 times a power of ten that keeps numbers 50 pixels apart.
    double step = std::pow(10.0, std::floor(std::log10(per_pixel * 50)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (step * factor / per_pixel >= 50) {
            step *= factor;
            break;
        }
    }
    int parts = 5;
    if (step / parts / per_pixel < 5) parts = 2;
    if (step / parts / per_pixel < 5) parts = 1;
    const double minor = step / parts;
    const double low = std::min(lower, upper), high = std::max(lower, upper);
    // Counting whole multiples, not adding the short step again and again, keeps rounding errors
    // from piling up and lets the count tell the major ticks. From a low end of 12 with short
    // steps of 10, the first multiple is 2, at value 20.
    for (double n = std::ceil(low / minor); n * minor <= high; n += 1) {
        const double value = n * minor;
        const auto count = static_cast<long long>(std::llround(n));
        // The signed difference serves falling ranges too: from 100 down to 0 over 200 pixels,
        // value 75 lies at pixel 50.
        ticks.push_back({(value - lower) / (upper - lower) * length, value, count % parts == 0});
    }
    return ticks;
}

Ruler::Ruler(Orientation orientation) : orientation_(orientation), area_(View_Area_Pkg::Gtk_New()) {
    if (orientation == Orientation::Horizontal)
        area_->set_size_request(-1, Thickness);
    else
        area_->set_size_request(Thickness, -1);
    // The painter holds this pointer, so the ruler must stay at its address for as long as the
    // area may draw.
    area_->Set_Painter([this](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) { Paint(cr, width, height); });
}

int Ruler::Length() const {
    return orientation_ == Orientation::Horizontal ? area_->get_allocated_width() : area_->get_allocated_height();
}

void Ruler::Set_Range(double lower, double upper) {
    if (lower == lower_ && upper == upper_) return;
    lower_ = lower;
    upper_ = upper;
    // Before the area is realized no redraw is needed: the first picture reads the new range.
    if (area_->get_realized()) area_->Redraw();
}

double Ruler::Position() const {
    const int length = Length();
    // Also keeps a ruler without a length from dividing by zero. With a range of 0 to 100 over 200
    // pixels, a mark at 50 gives 25.
    if (mark_ < 0 || length <= 0) return lower_;
    return lower_ + (upper_ - lower_) * mark_ / length;
}

void Ruler::Set_Mark(int pixel) {
    // The same pixel is skipped only while the mark is showing; after the overlay was cleared it
    // is set again.
    if (pixel == mark_ && area_->Has_Overlay()) return;
    mark_ = pixel;
    const bool horizontal = orientation_ == Orientation::Horizontal;
    // The pixel and direction are captured by value, so the overlay repeats the same mark whenever
    // the area draws it.
    area_->Set_Overlay([pixel, horizontal](const Cairo::RefPtr<Cairo::Context>& cr) {
        // A small triangle pointing at the area, at the pointer's column or row.
        const double p = pixel + 0.5;
        Theme_Colours::Set_Readable(cr, 0.8, 0.0, 0.0);
        if (horizontal) {
            cr->move_to(p - 5, Thickness - 9);
            cr->line_to(p + 5, Thickness - 9);
            cr->line_to(p, Thickness - 1);
        } else {
            cr->move_to(Thickness - 9, p - 5);
            cr->line_to(Thickness - 9, p + 5);
            cr->line_to(Thickness - 1, p);
        }
        cr->close_path();
        cr->fill();
    });
}

void Ruler::Paint(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) const {
    const bool horizontal = orientation_ == Orientation::Horizontal;
    const int length = horizontal ? width : height;
    // The ticks and numbers in the theme's text colour, on the theme's ground.
    Theme_Colours::Set_Foreground(cr);
    cr->set_line_width(1.0);
    // The edge towards the area.
    if (horizontal) {
        // A line one pixel wide centred on the half pixel fills the last row exactly; on a whole
        // coordinate it would blur over two rows.
        cr->move_to(0, height - 0.5);
        cr->line_to(width, height - 0.5);
    } else {
        cr->move_to(width - 0.5, 0);
        cr->line_to(width - 0.5, height);
    }
    cr->stroke();
    const Pango::FontDescription font("Sans 7");
    for (const Tick& tick : Ticks(lower_, upper_, length)) {
        // Snaps the tick to a single column or row: 33.3 becomes 33.5, which fills pixel 33.
        const double at = std::floor(tick.Pixel) + 0.5;
        // With a thickness of 20, major ticks are 16 pixels long and the others 4.
        const double size = tick.Major ? Thickness - 4 : 4;
        if (horizontal) {
            cr->move_to(at, height);
            cr->line_to(at, height - size);
        } else {
            cr->move_to(width, at);
            cr->line_to(width - size, at);
        }
        cr->stroke();
        if (!tick.Major) continue;
        const std::string image = Int_Utilities::Image(static_cast<int32_t>(std::lround(tick.Value)));
        // Leading blanks are cut off so that the number starts right beside its tick.
        const std::string text = image.substr(image.find_first_not_of(' '));
        if (horizontal) {
            View_Drawing::Show_Text(cr, font, text, at + 2, 0);
        } else {
            // Upright digits one under the other, as narrow strips show them.
            double y = at + 1;
            for (const char digit : text) {
                // Each digit moves the next one down by its height less 2 pixels, closing the gap
                // between lines: a height of 11 gives a step of 9.
                y += View_Drawing::Show_Text(cr, font, std::string(1, digit), 1, y).height - 2;
            }
        }
    }
}

}  // namespace View_Ruler
