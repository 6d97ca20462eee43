// The horogram window as its callers open it (the registry's name with the generator's and the
// period's sizes and the steps down): the title of the classification, the rings drawn, the
// picture on the screen, a redraw of the slider only when the ring count changes, the texts
// kept from one picture to the next, the Save button's PNG, a period of 1/1 refused, and a
// second call reusing the window; the rings on the screen where their layout puts them, in the
// colours of their kinds, before and after "Show cent _values" is clicked off.
#include <gtest/gtest.h>

#include <gdkmm/pixbuf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/theme_colours.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/hora_dialog.hpp"

namespace {

class Hora_Window : public Gui_Session {
protected:
    void TearDown() override {
        Hora_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    static void Call(double generator, double period, int steps) {
        Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram",
                              {Scale_Math::Float_Image(generator, 16), Scale_Math::Float_Image(period, 16),
                               std::to_string(steps)});
    }
    Hora_Dialog_Pkg::Hora_Dialog_Record& Open_Fifth() {
        Call(702.0 / 1200.0, 1.0, 0);
        Hora_Dialog_Pkg::Hora_Dialog_Record* window = Hora_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the horogram is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
};

TEST_F(Hora_Window, OpensForAFifthAsItsCallersOpenItAndShowsItsRings) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("horogram.png"), 8));
    EXPECT_EQ(window.get_title().raw().substr(0, 8), "Horogram");
    const std::vector<int>& drawn = Hora_Dialog_Pkg::Horogram_State.Drawn;
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 2);
    EXPECT_EQ(drawn[1], 3);
    EXPECT_EQ(drawn[2], 5);
    EXPECT_EQ(static_cast<int>(drawn.size()), Hora_Dialog_Pkg::Horogram_State.Rings);
    window.Me_Check->set_active(true);
    EXPECT_EQ(Hora_Dialog_Pkg::Horogram_State.Drawn[1], 5);
}

TEST_F(Hora_Window, TheSliderRedrawsOnlyWhenTheRingCountChanges) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const int drawings = Hora_Dialog_Pkg::Horogram_State.Drawings;
    const int rings = Hora_Dialog_Pkg::Horogram_State.Rings;
    window.Scale_Slider->set_value(1.0125);  // nearly the same distance: the same rings
    Gui_Test::Pump();
    EXPECT_EQ(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
    window.Scale_Slider->set_value(0.6);
    Gui_Test::Pump();
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Rings, rings);
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
}

TEST_F(Hora_Window, APictureLaysOutOnlyTheTextsThatTheLastOneDidNotHave) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const std::size_t made = window.Texts.Made();
    const std::size_t kept = window.Texts.Kept();
    EXPECT_GT(kept, 12u);  // the cents labels of the last ring and more
    const int drawings = Hora_Dialog_Pkg::Horogram_State.Drawings;
    window.Area->Redraw();
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
    EXPECT_EQ(window.Texts.Made(), made);
    EXPECT_EQ(window.Texts.Kept(), kept);
    // One step down: the labels turn by one generator, and the generator's label is written in
    // the size font; a few texts are new.
    window.Steps_Spin->set_value(1);
    Gui_Test::Pump();
    EXPECT_GT(window.Texts.Made(), made);
    EXPECT_LT(window.Texts.Made(), made + 6);
}

TEST_F(Hora_Window, TheSaveButtonWritesAPngThatIsNotOfOneColour) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const std::string path = work.File("saved.png");
    chosen.push_back(path);
    window.Save_Button->clicked();
    Gui_Test::Pump();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(Gui_Test::Colour_Count(Gdk::Pixbuf::create_from_file(path)), 2);
}

TEST_F(Hora_Window, AOneOnePeriodIsRefusedAndASecondCallReusesTheWindow) {
    Call(0.5, 0.0, 0);
    EXPECT_EQ(Hora_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "A 1/1 octave cannot be used");
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    Call(1.0 + 7.0 / 12.0, 1.0, 3);  // reduced into the period: the 12-tone fifth
    EXPECT_EQ(Hora_Dialog_Pkg::Instance(), &window);
    EXPECT_EQ(window.Steps_Spin->get_value_as_int(), 3);
    EXPECT_NEAR(Hora_Dialog_Pkg::Horogram_State.Generator, 7.0 / 12.0, 1e-12);
    if (!Hora_Dialog_Pkg::Horogram_State.Class.Lt_Found) {
        EXPECT_EQ(window.get_title().raw(), "Horogram 12-tone ET");
    }
    Hora_Dialog_Pkg::Destroy_Window();
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Horogram_Cents", false));
}

// The rings of a generator of R turns as the horogram walks them, worked out here: the sizes of
// the continued fraction's convergents and, between them, the intermediate sizes; with each the
// kind of its circle (black for an intermediate size; for a convergent, light green when its two
// step sizes differ by less than the golden ratio, else green).
enum class Kind { Black, Light_Green, Green };
struct Shown_Ring {
    int size = 0;
    Kind kind = Kind::Black;
};
std::vector<Shown_Ring> Rings_Of(double r, int skip, std::size_t count) {
    std::vector<Shown_Ring> rings;
    const auto add = [&](int n, bool convergent) {
        if (n <= skip) return;
        Shown_Ring ring{n};
        if (convergent) {
            double least = 1, most = 0;
            for (int i = 1; i < n; ++i) {
                const double f = i * r - std::floor(i * r);
                least = std::min(least, f);
                most = std::max(most, f);
            }
            double t = least / (1 - most);
            if (t < 1) t = 1 / t;
            ring.kind = t < 1.618033988749895 ? Kind::Light_Green : Kind::Green;
        }
        rings.push_back(ring);
    };
    long double y = r < 0.5 ? 1 / (1 - (long double)r) : 1 / (long double)r;
    long m = 1, p2 = 0, p1 = 1;
    while (rings.size() < count) {
        const long p = p2 + m * p1;
        for (long j = 1; j < m; ++j) add(int(p2 + j * p1), false);
        add(int(p), true);
        y = 1 / (y - m);
        m = long(std::floor(y));
        p2 = p1;
        p1 = p;
    }
    rings.resize(count);
    return rings;
}

TEST_F(Hora_Window, TheRingsShowOnTheScreenAtTheirRadiiInTheColoursOfTheirKinds) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const double r = 702.0 / 1200.0;
    const std::vector<Shown_Ring> rings = Rings_Of(r, 1, 4);  // 2, 3, 5, 7
    ASSERT_EQ(rings[0].size, 2);
    // The colours as the theme shows them: black is the theme's text colour, and the green is
    // made readable on the theme's background.
    const auto colour_of = [&window](Kind kind) -> Globals::Colour16 {
        switch (kind) {
            case Kind::Black: return Theme_Colours::Of(*window.Area).Foreground;
            case Kind::Light_Green: return {uint16_t(0.7 * 65535), uint16_t(0.86 * 65535), 0};
            case Kind::Green: break;
        }
        return Theme_Colours::Readable({uint16_t(0.24 * 65535), uint16_t(0.62 * 65535), uint16_t(0.26 * 65535)});
    };
    const auto check = [&](bool cents) {
        const int w = window.Area->get_allocated_width(), h = window.Area->get_allocated_height();
        const int top = cents ? 40 : 16, side = cents ? 70 : 16;
        int size = std::max(std::min(h - top, w - side), 18);
        const double wanted = size > 259 ? 29.0 : std::max(5.0, 0.66667 * 29.0 - 7.0);
        const int count = std::max(1, size / (2 * int(std::lround(wanted))));
        double cx = std::max(w - size, side) / 2, cy = std::max(h - size, top) / 2;
        size /= 2;
        const int spacing = size / count;
        cx += size;
        cy += size;
        ASSERT_GE(count, 5) << "the window is too small for the rings looked at";
        // For each ring but the last, how far the pixels on its circle are from its colour, at an
        // angle in the lower half as far from the spokes of this ring and the next as can be.
        const auto misses = [&] {
            std::vector<int> far;
            const Glib::RefPtr<Gdk::Pixbuf> shown = X_Input::Screen_Pixels(X_Input::Screen_Area(*window.Area));
            if (!shown) return far;
            for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
                const double radius = double(k + 1) * spacing;
                double best = 0.5, room = -1;
                for (double a = 0.3; a <= 0.7; a += 0.002) {
                    double nearest = 1;
                    for (int n : {rings[k].size, rings[k + 1].size})
                        for (int i = 0; i < n; ++i) {
                            const double d = std::abs(a - (i * r - std::floor(i * r)));
                            nearest = std::min(nearest, std::min(d, 1 - d));
                        }
                    if (nearest > room) room = nearest, best = a;
                }
                const Globals::Colour16 c = colour_of(rings[k].kind);
                int closest = 1 << 30;
                for (int dr = -1; dr <= 1; ++dr) {
                    const int x = int(std::lround(cx + (radius + dr) * std::sin(2 * M_PI * best)));
                    const int y = int(std::lround(cy - (radius + dr) * std::cos(2 * M_PI * best)));
                    const guint8* px = shown->get_pixels() + y * shown->get_rowstride() + x * shown->get_n_channels();
                    closest = std::min(closest, std::abs(px[0] - c.red / 257) + std::abs(px[1] - c.green / 257) +
                                                    std::abs(px[2] - c.blue / 257));
                }
                far.push_back(closest);
            }
            return far;
        };
        std::vector<int> far;
        X_Input::Wait_Until([&] {
            far = misses();
            return !far.empty() && std::ranges::all_of(far, [](int d) { return d < 60; });
        }, 3000);
        ASSERT_EQ(far.size(), rings.size() - 1);
        for (std::size_t k = 0; k < far.size(); ++k)
            EXPECT_LT(far[k], 60) << "ring of " << rings[k].size << " at radius " << (k + 1) * spacing
                                  << (cents ? "" : " without cents");
    };
    check(true);
    // "Show cent _values" clicked off: the margins shrink and the rings are laid out anew.
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Click(*window.Cents_Check);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !window.Cents_Check->get_active(); }));
    check(false);
    X_Input::Rest_Pointer();
}

}  // namespace
