// The note display's drawing surface: a cairo RGB24 image surface of width x height pixels, each
// pixel 0x00RRGGBB, rows from the top, that the display draws into (pixel by pixel, or with cairo
// for its texts and pictures) and that the window copies to the screen when it paints.
//
// The canvas may carry a tiled background picture. Pixel value 0 then stands for the background:
// whatever is drawn in colour 0 shows the background's pixel there, so anything is erased by
// drawing it again in colour 0. Without a background, colour 0 is black.
//
// Drawing marks the changed rectangles; the canvas keeps their union and calls its Notify when
// the union stops being empty, so that a window is asked to repaint once however much is drawn
// before it does (Canvas_Take_Invalid hands the union over and empties it).
//
// Pixel operations clip to the canvas. The canvas does no locking: the note display draws into it
// and copies it under the display lock alone.
#pragma once

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gdkmm/pixbuf.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace Tembrix {

// A rectangle as left, top and the first column and row after it.
struct Canvas_Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

// x, y, width and height as a Canvas_Rect.
inline Canvas_Rect Rect_Of(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

struct Canvas {
    Cairo::RefPtr<Cairo::ImageSurface> front;
    Cairo::RefPtr<Cairo::ImageSurface> background;
    uint32_t* front_pixels = nullptr;
    uint32_t* background_pixels = nullptr;
    int stride = 0;  // pixels from one row to the next
    bool has_background = false;
    int width = 0;
    int height = 0;
    Canvas_Rect invalid;            // the union of the rectangles drawn since the last repaint
    std::function<void()> notify;   // called when Invalid stops being empty
};

// A canvas without surfaces and background.
void Canvas_Construct(Canvas& canvas);
// The surfaces of Width x Height pixels, all 0; Notify is called when a repaint is due.
void Canvas_Create(Canvas& canvas, int width, int height, std::function<void()> notify);
// Tiles Picture over a background of the canvas's size from the top left corner, (height /
// picture height + 1) rows of (width / picture width + 1) copies, the last row and column cut
// off; then clears the canvas to it. Returns the number of copies placed.
int Canvas_Load_Background(Canvas& canvas, const Glib::RefPtr<Gdk::Pixbuf>& picture);
void Canvas_Release(Canvas& canvas);
// Paints the whole canvas into Context at (x, y).
void Canvas_Blit(Canvas& canvas, const Cairo::RefPtr<Cairo::Context>& context, int x, int y);

void Canvas_Set_Pixel(Canvas& canvas, int x, int y, uint32_t colour);
uint32_t Canvas_Get_Pixel(const Canvas& canvas, int x, int y);
// Every pixel from (x, y1) to (x, y2) inclusive, in either direction.
void Canvas_Vertical_Line(Canvas& canvas, int x, int y1, int y2, uint32_t colour);
// Every pixel from (x1, y) to (x2, y) inclusive, x1 <= x2.
void Canvas_Horizontal_Line(Canvas& canvas, int x1, int x2, int y, uint32_t colour);
// With a colour, the rectangle filled with it as it is (0 too); without one, the rectangle
// copied from the background, or black without a background.
void Canvas_Fill_Rect(Canvas& canvas, const Canvas_Rect& rect, std::optional<uint32_t> colour);
// With a background: every pixel of the rectangle whose value is 0 takes the background's pixel.
void Canvas_Restore_Background(Canvas& canvas, int x, int y, int width, int height);
// The whole canvas the background (or 0 without one).
void Canvas_Clear(Canvas& canvas);
// Marks the rectangle (or the whole canvas) for the next repaint.
void Canvas_Invalidate(Canvas& canvas, std::optional<Canvas_Rect> rect = std::nullopt);
// The rectangle to repaint, emptied; nothing when nothing was drawn.
std::optional<Canvas_Rect> Canvas_Take_Invalid(Canvas& canvas);
// A cairo context that draws on the canvas (texts and pictures); the canvas's pixels are read
// again once it is gone (Canvas_Finish_Drawing).
Cairo::RefPtr<Cairo::Context> Canvas_Context(Canvas& canvas);
void Canvas_Finish_Drawing(Canvas& canvas);

// A Windows colour 0x00BBGGRR as a pixel 0x00RRGGBB.
uint32_t Canvas_Colour_To_Pixel(uint32_t colour);

}  // namespace Tembrix
