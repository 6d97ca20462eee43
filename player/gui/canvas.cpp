/*
 * Keeps two pixel buffers of one size: the front, which is drawn into, and the background, which
 * shows wherever colour 0 is drawn. The pixel, line and fill functions write straight into the
 * front's memory and mark nothing, so a repaint needs a Canvas_Invalidate after them; Canvas_Clear
 * and Canvas_Restore_Background mark their own area. Drawing with cairo goes between
 * Canvas_Context and Canvas_Finish_Drawing, because cairo and the direct writes share that memory.
 * Canvas_Create has to run before a background can be loaded.
 */
#include "player/gui/canvas.hpp"

#include <algorithm>

namespace Tembrix {

namespace {

// The rectangle cut to the canvas.
Canvas_Rect Clip(const Canvas& canvas, Canvas_Rect rect) {
    // A rectangle wholly outside comes back inverted, which Empty() reports: on a canvas 200 wide,
    // columns 300 to 320 become left 300, right 200.
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, canvas.width);
    rect.bottom = std::min(rect.bottom, canvas.height);
    return rect;
}

bool Inside(const Canvas& canvas, int x, int y) { return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height; }

// Colour 0 on a canvas with background is the background's pixel.
uint32_t Pixel_For(const Canvas& canvas, size_t index, uint32_t colour) {
    return colour == 0 && canvas.has_background ? canvas.background_pixels[index] : colour;
}

// One index serves both buffers, as they have the same width and so the same stride. Rows are
// stepped by the stride because cairo decides the row length.
size_t Index(const Canvas& canvas, int x, int y) { return size_t(y) * size_t(canvas.stride) + size_t(x); }

Cairo::RefPtr<Cairo::ImageSurface> Make_Surface(int width, int height, uint32_t*& pixels, int& stride) {
    Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    // Cairo requires a flush before its memory is touched directly and mark_dirty afterwards.
    surface->flush();
    pixels = reinterpret_cast<uint32_t*>(surface->get_data());
    // Cairo gives the stride in bytes and a pixel takes 4, so 2560 bytes are 640 pixels.
    stride = surface->get_stride() / 4;
    std::fill(pixels, pixels + size_t(stride) * size_t(height), 0u);
    surface->mark_dirty();
    return surface;
}

}  // namespace

void Canvas_Construct(Canvas& canvas) {
    canvas = Canvas{};
    canvas.has_background = false;
}

void Canvas_Create(Canvas& canvas, int width, int height, std::function<void()> notify) {
    canvas.width = width;
    canvas.height = height;
    canvas.front = Make_Surface(width, height, canvas.front_pixels, canvas.stride);
    canvas.notify = std::move(notify);
    // With nothing marked yet, the first Canvas_Invalidate finds the union empty and calls notify.
    canvas.invalid = {};
}

int Canvas_Load_Background(Canvas& canvas, const Glib::RefPtr<Gdk::Pixbuf>& picture) {
    if (!canvas.front || !picture || picture->get_width() <= 0 || picture->get_height() <= 0) return 0;
    int stride = 0;
    canvas.background = Make_Surface(canvas.width, canvas.height, canvas.background_pixels, stride);
    const int tile_width = picture->get_width();
    const int tile_height = picture->get_height();
    const int channels = picture->get_n_channels();
    const guint8* tile = picture->get_pixels();
    const int tile_stride = picture->get_rowstride();
    // Counts tiles visited, not tiles visible: a 200 x 100 canvas with 100 x 100 tiles gives 2
    // rows of 3, so 6, though only two show. The surplus row and column begin at or past the edge,
    // where the pixel loops do not run.
    int copies = 0;
    for (int row = 0; row < canvas.height / tile_height + 1; ++row) {
        for (int column = 0; column < canvas.width / tile_width + 1; ++column) {
            ++copies;
            const int x0 = column * tile_width;
            const int y0 = row * tile_height;
            for (int y = y0; y < std::min(y0 + tile_height, canvas.height); ++y) {
                const guint8* source = tile + size_t(y - y0) * size_t(tile_stride);
                uint32_t* target = canvas.background_pixels + Index(canvas, 0, y);
                for (int x = x0; x < std::min(x0 + tile_width, canvas.width); ++x) {
                    const guint8* p = source + size_t(x - x0) * size_t(channels);
                    // Packs the red, green and blue bytes of the picture; a fourth channel (alpha)
                    // is stepped over and ignored.
                    target[x] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                }
            }
        }
    }
    canvas.background->mark_dirty();
    // Set before the clear, which otherwise would fill with black instead of copying the new
    // background.
    canvas.has_background = true;
    Canvas_Clear(canvas);
    return copies;
}

void Canvas_Release(Canvas& canvas) {
    canvas.front.clear();
    canvas.background.clear();
    // The pixel pointers point into memory the surfaces own, so they go with them. The zero size
    // below makes later pixel and line calls clip to nothing.
    canvas.front_pixels = canvas.background_pixels = nullptr;
    canvas.has_background = false;
    canvas.width = canvas.height = canvas.stride = 0;
    canvas.notify = nullptr;
    canvas.invalid = {};
}

void Canvas_Blit(Canvas& canvas, const Cairo::RefPtr<Cairo::Context>& context, int x, int y) {
    if (!canvas.front) return;
    // The pixels were written directly: whatever the toolkit kept of the last copy is stale.
    canvas.front->mark_dirty();
    // Save and restore keep the caller's source and operator as they were.
    context->save();
    context->set_source(canvas.front, x, y);
    // SOURCE replaces what the target holds instead of blending over it.
    context->set_operator(Cairo::OPERATOR_SOURCE);
    context->rectangle(x, y, canvas.width, canvas.height);
    context->fill();
    context->restore();
}

void Canvas_Set_Pixel(Canvas& canvas, int x, int y, uint32_t colour) {
    if (!Inside(canvas, x, y)) return;
    const size_t index = Index(canvas, x, y);
    canvas.front_pixels[index] = Pixel_For(canvas, index, colour);
}

uint32_t Canvas_Get_Pixel(const Canvas& canvas, int x, int y) {
    // The top byte of an RGB24 pixel is unused and may hold anything, so it is masked off. Outside
    // the canvas the result is 0, the same as for a black pixel.
    return Inside(canvas, x, y) ? canvas.front_pixels[Index(canvas, x, y)] & 0xFFFFFF : 0;
}

void Canvas_Vertical_Line(Canvas& canvas, int x, int y1, int y2, uint32_t colour) {
    // Ordered first, so that the clipping works in both directions: y1 = 10, y2 = -3 draws rows 0
    // to 10.
    if (y1 > y2) std::swap(y1, y2);
    if (x < 0 || x >= canvas.width) return;
    for (int y = std::max(y1, 0); y <= std::min(y2, canvas.height - 1); ++y) {
        const size_t index = Index(canvas, x, y);
        canvas.front_pixels[index] = Pixel_For(canvas, index, colour);
    }
}

void Canvas_Horizontal_Line(Canvas& canvas, int x1, int x2, int y, uint32_t colour) {
    if (y < 0 || y >= canvas.height) return;
    for (int x = std::max(x1, 0); x <= std::min(x2, canvas.width - 1); ++x) {
        const size_t index = Index(canvas, x, y);
        canvas.front_pixels[index] = Pixel_For(canvas, index, colour);
    }
}

void Canvas_Fill_Rect(Canvas& canvas, const Canvas_Rect& rect, std::optional<uint32_t> colour) {
    const Canvas_Rect clipped = Clip(canvas, rect);
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        uint32_t* row = canvas.front_pixels + Index(canvas, 0, y);
        // The colour bypasses Pixel_For, so a fill with 0 leaves real zeros even over a
        // background; Canvas_Restore_Background can turn them into background later.
        if (colour) std::fill(row + clipped.left, row + clipped.right, *colour);
        else if (canvas.has_background)
            std::copy(canvas.background_pixels + Index(canvas, clipped.left, y),
                      canvas.background_pixels + Index(canvas, clipped.right, y), row + clipped.left);
        else std::fill(row + clipped.left, row + clipped.right, 0u);
    }
}

void Canvas_Restore_Background(Canvas& canvas, int x, int y, int width, int height) {
    if (!canvas.has_background) return;
    const Canvas_Rect clipped = Clip(canvas, Rect_Of(x, y, width, height));
    for (int row = clipped.top; row < clipped.bottom; ++row)
        for (int column = clipped.left; column < clipped.right; ++column) {
            const size_t index = Index(canvas, column, row);
            // Decides by value alone, so a pixel drawn as pure black is replaced as well. The mask
            // ignores the unused top byte.
            if ((canvas.front_pixels[index] & 0xFFFFFF) == 0) canvas.front_pixels[index] = canvas.background_pixels[index];
        }
    Canvas_Invalidate(canvas, clipped);
}

void Canvas_Clear(Canvas& canvas) {
    if (!canvas.front) return;
    Canvas_Fill_Rect(canvas, {0, 0, canvas.width, canvas.height}, std::nullopt);
    Canvas_Invalidate(canvas);
}

void Canvas_Invalidate(Canvas& canvas, std::optional<Canvas_Rect> rect) {
    const Canvas_Rect area = Clip(canvas, rect.value_or(Canvas_Rect{0, 0, canvas.width, canvas.height}));
    if (area.Empty()) return;
    const bool was_empty = canvas.invalid.Empty();
    // An empty union is replaced, not extended: merging with 0, 0, 0, 0 would stretch the area to
    // the top left corner. Otherwise 10, 10, 20, 20 and 50, 5, 60, 15 merge into 10, 5, 60, 20.
    if (was_empty) canvas.invalid = area;
    else
        canvas.invalid = {std::min(canvas.invalid.left, area.left), std::min(canvas.invalid.top, area.top),
                          std::max(canvas.invalid.right, area.right), std::max(canvas.invalid.bottom, area.bottom)};
    if (was_empty && canvas.notify) canvas.notify();
}

std::optional<Canvas_Rect> Canvas_Take_Invalid(Canvas& canvas) {
    if (canvas.invalid.Empty()) return std::nullopt;
    const Canvas_Rect rect = canvas.invalid;
    // Emptying the union is what lets the next Canvas_Invalidate call notify again.
    canvas.invalid = {};
    return rect;
}

Cairo::RefPtr<Cairo::Context> Canvas_Context(Canvas& canvas) {
    canvas.front->mark_dirty();
    return Cairo::Context::create(canvas.front);
}

// Completes cairo's pending drawing, so that direct reads and writes of the pixels see it.
void Canvas_Finish_Drawing(Canvas& canvas) { canvas.front->flush(); }

uint32_t Canvas_Colour_To_Pixel(uint32_t colour) {
    // Swaps the outer bytes and keeps green: 0x00112233 becomes 0x00332211.
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

}  // namespace Tembrix
