// The drawing area of every graphical view (tone circle, tonality diamond, lattice, horogram,
// staff, triad plane, tetrachord triangle, clavier ...). A view does not draw on the screen: it
// draws its picture into an off-screen cairo image surface of the area's size, which the area
// paints in its "draw" handler; what changes for a moment (a highlighted line, the cross of a
// plot, a key being pressed) is overlay state drawn over the picture and shown with
// queue_draw_area, so that taking it away restores the picture's pixels without drawing the
// picture again. The same surface is what the views save as PNG.
//
// Using it, in a window's construction:
//
//     auto* area = View_Area_Pkg::Gtk_New();
//     area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
//         cr->move_to(0, 0); cr->line_to(width, height); cr->stroke();    // the whole picture
//     });
//     area->Set_Cursor(Gdk::CROSSHAIR);
//     box->pack_start(*area, Gtk::PACK_EXPAND_WIDGET);
//
// and later, from the view's handlers:
//
//     area->Redraw();                                   // the state changed: a new picture
//     area->Draw_Into([](auto& cr) { ... });            // a part of the picture changed
//     area->Set_Overlay([](auto& cr) { ... });          // a highlight over the picture
//     area->Clear_Overlay();                            // the picture shows again as it was
//     View_Area_Pkg::Pointer at = area->Pointer_Position();
//     area->Save_Png(window);                           // the Save button: asks for the file
//
// The painter draws the whole picture on a surface that has been filled with the background
// colour; it runs when the area first draws, whenever its size changes (the surface follows the
// allocation) and at every Redraw. Coordinates are the widget's, in pixels, (0, 0) at the top
// left; on a screen with a scale factor the surface holds that many device pixels per pixel.
// Draw_Into and Set_Overlay record what their routine draws to find the rectangle that changed,
// and only that rectangle is drawn again on the screen. Painters may raise: from Redraw and
// Draw_Into the failure reaches the caller; while the toolkit draws (the first picture, one after
// a change of size) the callback guard takes it (Callback_Support::Handle_Callback_Failure).
//
// The area takes pointer motion (with motion hints: reading Pointer_Position asks for the next
// motion event), button presses and releases, and leaving; the view connects its own handlers to
// the widget's signals, through Callback_Support::Guarded. GUI thread only.
#pragma once

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gdkmm/cursor.h>
#include <gdkmm/rectangle.h>
#include <gdkmm/rgba.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/window.h>

#include <functional>
#include <optional>
#include <string>

namespace View_Area_Pkg {

// Draws the whole picture of Width x Height pixels.
using Painter = std::function<void(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height)>;
// Draws a part of the picture, or an overlay over it.
using Drawing = std::function<void(const Cairo::RefPtr<Cairo::Context>& cr)>;

// Where the pointer is over the area, in its pixels; Inside when it is within the area's
// allocation. State: the modifier keys and mouse buttons held.
struct Pointer {
    int x = 0;
    int y = 0;
    bool inside = false;
    Gdk::ModifierType state = Gdk::ModifierType(0);
};

class View_Area_Record : public Gtk::DrawingArea {
public:
    View_Area_Record();
    ~View_Area_Record() override;

    // The routine that draws the picture; the area draws it anew at once (when realized).
    void Set_Painter(Painter painter);
    // The colour the surface is filled with before the painter draws; without one, the theme's
    // background of the area's window (white when the theme gives none).
    void Set_Background(const Gdk::RGBA& colour);
    Gdk::RGBA Background() const;

    // The picture drawn again by the painter on a cleared surface (of the present size), and the
    // whole area shown again.
    void Redraw();
    // Draws into the picture (on top of what it holds) and shows the rectangle that changed.
    void Draw_Into(const Drawing& drawing);

    // The overlay drawn over the picture on the screen, replacing any earlier one; the picture
    // itself is not touched. Only the rectangles of the old and the new overlay are drawn again.
    void Set_Overlay(Drawing overlay);
    // Removes the overlay: its rectangle shows the picture again.
    void Clear_Overlay();
    bool Has_Overlay() const { return static_cast<bool>(overlay_); }
    // The screen rectangle of the overlay (empty without one), in the area's pixels.
    Gdk::Rectangle Overlay_Bounds() const { return overlay_bounds_; }

    // The picture: a surface of the area's present size (1 x 1 before the area has a size),
    // painted first when the size changed since the last picture. Its format is RGB24.
    Cairo::RefPtr<Cairo::ImageSurface> Picture();
    // The size of the picture in the area's pixels (the allocation it was made for).
    int Picture_Width() const { return picture_width_; }
    int Picture_Height() const { return picture_height_; }

    // Writes the picture (without the overlay) as a PNG file of its size (in the screen's pixels:
    // twice the area's width and height on a screen of scale factor 2); false when the file
    // cannot be written.
    bool Write_Png(const std::string& path);
    // The Save button's work: the shared file chooser asks for a PNG file (transient for Parent)
    // and the rectangle of the area is saved there as the screen shows it
    // (Callback_Support::Save_Drawing_As_Png); without a rectangle, the whole area. A failed
    // write shows the write-error box.
    void Save_Png(Gtk::Window* parent, std::optional<Gdk::Rectangle> part = std::nullopt);

    // Where the pointer is (and, with motion hints, a request for the next motion event).
    Pointer Pointer_Position() const;
    // For a motion handler: where the pointer is now, with the buttons and keys of the motion
    // itself. The pointer's state when the motion is handled may already hold a button pressed
    // since, whose press then follows; read as held, it would play what the press plays again.
    Pointer Pointer_Position(const GdkEventMotion* motion) const;

    // The pointer's shape over the area, kept when the area is realized again; nothing: the
    // window's own.
    void Set_Cursor(Gdk::CursorType type);
    void Set_Cursor(const Glib::ustring& name);
    void Unset_Cursor();
    // The shape set (Gdk::BLANK_CURSOR when none or a named one).
    Gdk::CursorType Cursor_Type() const { return cursor_type_; }

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    void on_realize() override;

private:
    void Make_Picture();
    void Apply_Cursor();
    // The rectangle that a drawing inks, in the area's pixels, grown to whole pixels.
    static Gdk::Rectangle Ink_Bounds(const Drawing& drawing, Cairo::RefPtr<Cairo::Surface>* recording);
    void Queue_Rectangle(const Gdk::Rectangle& rectangle);

    Painter painter_;
    std::optional<Gdk::RGBA> background_;
    Cairo::RefPtr<Cairo::ImageSurface> picture_;
    int picture_width_ = 0;
    int picture_height_ = 0;
    int picture_scale_ = 1;
    bool picture_stale_ = true;
    Drawing overlay_;
    Gdk::Rectangle overlay_bounds_;
    Glib::RefPtr<Gdk::Cursor> cursor_;
    Gdk::CursorType cursor_type_ = Gdk::BLANK_CURSOR;
};

// A new view area (managed).
View_Area_Record* Gtk_New();

}  // namespace View_Area_Pkg
