// The note display's canvas (pixels, the tiled background, colour 0 as the background) and its
// click areas (the codes of the buttons with Ctrl and Shift, double-clicks).
#include <gtest/gtest.h>

#include <gtkmm/label.h>

#include <vector>

#include "player/gui/canvas.hpp"
#include "player/gui/click_areas.hpp"

namespace {

using namespace Tembrix;

// A picture of Width x Height whose pixel (x, y) is (x, y, 7) as red, green and blue.
Glib::RefPtr<Gdk::Pixbuf> Gradient(int width, int height) {
    // Without an alpha channel a pixel takes three bytes. A row may still be padded, so the
    // address below comes from the rowstride and not from the width times three.
    Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
            // The cast keeps the low eight bits, while Gradient_Pixel does not cut its coordinates
            // to a byte. The two agree only for pictures up to 256 pixels each way.
            p[0] = guint8(x);
            p[1] = guint8(y);
            p[2] = 7;
        }
    return picture;
}

// The colour expected at a canvas point when the gradient is tiled from (0, 0), as 0xRRGGBB. With
// tiles of 100 x 64 the point (250, 130) falls on (50, 2) of its tile, which gives 0x320207.
uint32_t Gradient_Pixel(int x, int y, int width, int height) { return uint32_t(x % width) << 16 | uint32_t(y % height) << 8 | 7; }

struct Canvas_Test : ::testing::Test {
    void SetUp() override {
        Canvas_Construct(canvas);
        // The callback writes to this fixture, so TearDown releases the canvas while the counter
        // still exists.
        Canvas_Create(canvas, 640, 400, [this] { ++notified; });
    }
    void TearDown() override { Canvas_Release(canvas); }
    Canvas canvas;
    int notified = 0;
};

TEST_F(Canvas_Test, Background_Tiles_Seven_Rows_Of_Seven_Cut_At_The_Edges) {
    // 640 / 100 and 400 / 64 both round up to 7, so 7 x 7 = 49 tiles are drawn, the last column 40
    // pixels wide and the last row 16 high.
    EXPECT_EQ(Canvas_Load_Background(canvas, Gradient(100, 64)), 49);
    EXPECT_TRUE(canvas.has_background);
    // The points take both sides of a tile's edge (99 and 100), the first pixel of the cut corner
    // tile (600, 384) and the canvas's last pixel.
    const int points[][2] = {{0, 0}, {99, 63}, {100, 0}, {250, 130}, {639, 399}, {600, 384}, {639, 0}};
    for (const auto& point : points)
        EXPECT_EQ(Canvas_Get_Pixel(canvas, point[0], point[1]), Gradient_Pixel(point[0], point[1], 100, 64))
            << point[0] << ", " << point[1];
}

TEST_F(Canvas_Test, Colour_Zero_Shows_The_Background_Or_Black_Without_One) {
    // Without a background colour 0 is black.
    Canvas_Set_Pixel(canvas, 5, 6, 0xFF0000);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 5, 6), 0xFF0000u);
    Canvas_Set_Pixel(canvas, 5, 6, 0);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 5, 6), 0u);

    Canvas_Load_Background(canvas, Gradient(100, 64));
    const struct {
        const char* what;
        void (*draw)(Canvas&, uint32_t);
        // The point read back. For the two lines it is the end given second, so the end itself
        // must be drawn, also when the line runs from 30 up to 10.
        int x, y;
    } cases[] = {
        {"pixel", [](Canvas& c, uint32_t colour) { Canvas_Set_Pixel(c, 130, 70, colour); }, 130, 70},
        {"vertical line upward", [](Canvas& c, uint32_t colour) { Canvas_Vertical_Line(c, 20, 30, 10, colour); }, 20, 10},
        {"horizontal line", [](Canvas& c, uint32_t colour) { Canvas_Horizontal_Line(c, 300, 310, 200, colour); }, 310, 200},
    };
    for (const auto& c : cases) {
        // Red goes in first, so that the background seen after colour 0 proves that the second
        // drawing changed the pixel.
        c.draw(canvas, 0xFF0000);
        EXPECT_EQ(Canvas_Get_Pixel(canvas, c.x, c.y), 0xFF0000u) << c.what;
        c.draw(canvas, 0);
        EXPECT_EQ(Canvas_Get_Pixel(canvas, c.x, c.y), Gradient_Pixel(c.x, c.y, 100, 64)) << c.what;
    }
    // A fill in colour 0 is black and a fill without a colour copies the background; a restore
    // takes the background only where 0 is stored.
    Canvas_Fill_Rect(canvas, Rect_Of(0, 0, 10, 10), 0x123456u);
    // The rectangle is left, top, width and height, with the right edge left out: columns 0 to 4
    // get the background and column 5 keeps the earlier fill.
    Canvas_Fill_Rect(canvas, Rect_Of(0, 0, 5, 10), std::nullopt);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 4, 4), Gradient_Pixel(4, 4, 100, 64));
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 5, 4), 0x123456u);
    Canvas_Fill_Rect(canvas, Rect_Of(20, 20, 4, 4), 0u);
    Canvas_Set_Pixel(canvas, 21, 21, 0x00FF00);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 20, 20), 0u);
    // The restored area, 19 to 24 each way, encloses the black block at 20 to 23. Its zeros turn
    // into background, but the green pixel inside it stays.
    Canvas_Restore_Background(canvas, 19, 19, 6, 6);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 20, 20), Gradient_Pixel(20, 20, 100, 64));
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 21, 21), 0x00FF00u);
}

TEST_F(Canvas_Test, Drawing_Clips_And_Asks_Once_For_A_Repaint_Of_The_Union) {
    // A pending area holds back further notifications until it is taken, so anything left from the
    // set-up is taken before counting starts.
    Canvas_Take_Invalid(canvas);
    notified = 0;
    Canvas_Set_Pixel(canvas, -1, 5, 0xFFFFFF);
    Canvas_Set_Pixel(canvas, 640, 400, 0xFFFFFF);
    // Both ends lie off the canvas, so only rows 0 to 399 are drawn. The check reads row 0,
    // because the next line crosses this column at row 399.
    Canvas_Vertical_Line(canvas, 3, -20, 1000, 0x00FF00);
    Canvas_Horizontal_Line(canvas, -5, 700, 399, 0x0000FF);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 3, 0), 0x00FF00u);
    EXPECT_EQ(Canvas_Get_Pixel(canvas, 639, 399), 0x0000FFu);
    Canvas_Invalidate(canvas, Rect_Of(10, 20, 5, 5));
    Canvas_Invalidate(canvas, Rect_Of(100, 200, 10, 10));
    Canvas_Invalidate(canvas, Rect_Of(700, 500, 10, 10));  // outside: nothing
    EXPECT_EQ(notified, 1);
    // The union spans 10 to 110 and 20 to 210, the far edges exclusive. The lines drawn above are
    // not in it, or left would be 3 or less: drawing alone invalidates nothing.
    const std::optional<Canvas_Rect> rect = Canvas_Take_Invalid(canvas);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->left, 10);
    EXPECT_EQ(rect->top, 20);
    EXPECT_EQ(rect->right, 110);
    EXPECT_EQ(rect->bottom, 210);
    EXPECT_FALSE(Canvas_Take_Invalid(canvas));
    // Taking the area emptied it, so the next invalidation notifies again.
    Canvas_Invalidate(canvas, Rect_Of(1, 1, 1, 1));
    EXPECT_EQ(notified, 2);
}

TEST(Canvas_Colour, Windows_Colour_Swaps_Red_And_Blue) {
    // A Windows colour is 0x00BBGGRR: here red is 0x11, green 0x22 and blue 0x33, which the canvas
    // stores as 0x00112233.
    EXPECT_EQ(Canvas_Colour_To_Pixel(0x00332211), 0x00112233u);
    EXPECT_EQ(Canvas_Colour_To_Pixel(0x000000FF), 0x00FF0000u);
}

// The braces zero the fields not set here, so the event carries no window and its coordinates
// count as the widget's own.
GdkEventButton Button(GdkEventType type, guint button, guint state, double x, double y, guint32 time) {
    GdkEventButton event{};
    event.type = type;
    event.button = button;
    event.state = state;
    event.x = x;
    event.y = y;
    event.time = time;
    return event;
}

struct Clicks : ::testing::Test {
    void SetUp() override {
        areas.Attach(widget, [this](int id, int code, int x, int y) { got.push_back({id, code, x, y}); });
        // Left, top, width, height and id: area 200 covers x 12 to 167 and y 18 to 35, area 240
        // covers x 4 to 9 in the same rows.
        areas.Create(12, 18, 156, 18, 200);
        areas.Create(4, 18, 6, 18, 240);
    }
    struct Got {
        int id, code, x, y;
        bool operator==(const Got&) const = default;
    };
    // Declared before the areas attached to it, so it is destroyed after them.
    Gtk::Label widget;
    Click_Areas areas;
    std::vector<Got> got;
};

TEST_F(Clicks, Codes_Of_Buttons_With_Ctrl_And_Shift) {
    const struct {
        GdkEventType type;
        guint button;
        guint state;
        // A sum: left press 1, left release 2, right press 4, right release 8, plus 256 for Ctrl
        // and 512 for Shift. A right press with both is 4 + 256 + 512 = 772. 0 marks an event that
        // is not handled.
        int code;
    } cases[] = {
        {GDK_BUTTON_PRESS, 1, 0, 1},
        {GDK_BUTTON_RELEASE, 1, 0, 2},
        {GDK_BUTTON_PRESS, 3, 0, 4},
        {GDK_BUTTON_RELEASE, 3, 0, 8},
        {GDK_BUTTON_PRESS, 1, GDK_CONTROL_MASK, 257},
        {GDK_BUTTON_PRESS, 1, GDK_SHIFT_MASK, 513},
        {GDK_BUTTON_PRESS, 3, GDK_CONTROL_MASK | GDK_SHIFT_MASK, 772},
        {GDK_BUTTON_PRESS, 2, 0, 0},
    };
    guint32 time = 0;
    for (const auto& c : cases) {
        got.clear();
        time += 10000;  // never a double-click
        const GdkEventButton event = Button(c.type, c.button, c.state, 20, 25, time);
        EXPECT_EQ(areas.Handle(event), c.code != 0);
        if (c.code == 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        // The position is relative to the area's corner: 20 - 12 = 8 and 25 - 18 = 7.
        EXPECT_EQ(got[0], (Got{200, c.code, 8, 7}));
    }
}

TEST_F(Clicks, Double_Click_In_One_Area_And_Presses_Outside) {
    areas.Handle(Button(GDK_BUTTON_PRESS, 1, 0, 6, 20, 1000));
    areas.Handle(Button(GDK_BUTTON_RELEASE, 1, 0, 6, 20, 1050));
    areas.Handle(Button(GDK_2BUTTON_PRESS, 1, 0, 6, 20, 1100));  // the toolkit's own: taken, not reported
    areas.Handle(Button(GDK_BUTTON_PRESS, 1, 0, 6, 20, 1100));
    areas.Handle(Button(GDK_BUTTON_PRESS, 1, 0, 6, 20, 1200));  // a third press starts afresh
    // The second press in another area is no double-click.
    areas.Handle(Button(GDK_BUTTON_PRESS, 1, 0, 50, 20, 1250));
    // Six events give five reports. The press at 1100 comes 100 ms after the first and counts as
    // the double-click, code 16; the one at 1200 is just as close to its predecessor but is a
    // plain press again.
    EXPECT_EQ(got, (std::vector<Got>{{240, 1, 2, 2}, {240, 2, 2, 2}, {240, 16, 2, 2}, {240, 1, 2, 2}, {200, 1, 38, 2}}));
    got.clear();
    EXPECT_FALSE(areas.Handle(Button(GDK_BUTTON_PRESS, 1, 0, 300, 300, 5000)));
    EXPECT_TRUE(got.empty());
    // x 11 lies in the gap between the areas, and y 35 below is the last row of area 200.
    EXPECT_EQ(areas.Area_At(11, 18), std::nullopt);
    EXPECT_EQ(areas.Area_At(12, 35), 200);
}

}  // namespace
