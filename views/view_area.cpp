/*
 * Keeps the area's content in an off-screen image, so that an expose copies pixels instead of
 * running the painter again. The painter fills this image over the background, and Draw_Into adds
 * to it until the next rebuild wipes the addition. The overlay stays out of the image: on_draw
 * runs it over each fresh copy, so it can change without a repaint. A new painter, background or
 * size marks the image stale, and Picture rebuilds it when it is next needed. Ink_Bounds measures
 * a drawing first, so that additions and overlays queue just the rectangle they touch.
 */
#include "views/view_area.hpp"

#include <gdkmm/display.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "gui/callback_support.hpp"
#include "gui/theme_colours.hpp"

namespace View_Area_Pkg {

// A drawing area does not receive pointer events unless it asks for them, and it must do so before
// handlers for them can fire.
View_Area_Record::View_Area_Record() {
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::POINTER_MOTION_HINT_MASK | Gdk::BUTTON_PRESS_MASK |
               Gdk::BUTTON_RELEASE_MASK | Gdk::LEAVE_NOTIFY_MASK);
}

View_Area_Record::~View_Area_Record() = default;

// The object is managed: the container it is added to deletes it, so callers must not.
View_Area_Record* Gtk_New() { return Gtk::manage(new View_Area_Record()); }

// The painter does not run here but at the next draw or call of Picture, so whatever it refers to
// must live as long as it stays set.
void View_Area_Record::Set_Painter(Painter painter) {
    painter_ = std::move(painter);
    picture_stale_ = true;
    queue_draw();
}

void View_Area_Record::Set_Background(const Gdk::RGBA& colour) {
    background_ = colour;
    // The background is painted into the picture itself, so a queued draw alone would show the old
    // colour.
    picture_stale_ = true;
    queue_draw();
}

Gdk::RGBA View_Area_Record::Background() const {
    if (background_) return *background_;
    // The theme's background of the window that holds the area: a drawing area has none of its
    // own in the usual themes.
    const Gtk::Widget* holder = get_toplevel();
    if (holder == nullptr) holder = this;
    GdkRGBA* colour = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(const_cast<GtkWidget*>(holder->gobj())), GTK_STATE_FLAG_NORMAL,
                          GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &colour, nullptr);
    // White remains when the theme gives no colour or a fully transparent one. A partly
    // transparent one is made opaque below, since the RGB24 picture has no alpha.
    Gdk::RGBA result("white");
    if (colour != nullptr) {
        if (colour->alpha > 0.0) {
            result.set_rgba(colour->red, colour->green, colour->blue, 1.0);
        }
        // gtk_style_context_get hands over a copy that the caller has to free.
        gdk_rgba_free(colour);
    }
    return result;
}

void View_Area_Record::Make_Picture() {
    const int width = std::max(1, get_allocated_width());
    const int height = std::max(1, get_allocated_height());
    const int scale = std::max(1, get_scale_factor());
    // The image is sized in device pixels while the painter works in widget units: an area of 650
    // by 300 at scale 2 gets 1300 by 600 pixels, and the painter still sees 650 by 300. An image
    // of unchanged size is reused and painted over.
    if (!picture_ || width != picture_width_ || height != picture_height_ || scale != picture_scale_) {
        picture_ = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width * scale, height * scale);
        cairo_surface_set_device_scale(picture_->cobj(), scale, scale);
        picture_width_ = width;
        picture_height_ = height;
        picture_scale_ = scale;
    }
    // The picture is current from here on, also when the painter fails: the area shows the
    // background then, and the next Redraw tries again.
    picture_stale_ = false;
    const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture_);
    const Gdk::RGBA colour = Background();
    cr->set_source_rgb(colour.get_red(), colour.get_green(), colour.get_blue());
    cr->paint();
    if (painter_) {
        const Theme_Colours::Painting colours(*this);
        cr->save();
        painter_(cr, width, height);
        cr->restore();
    }
    // Completes pending drawing before the pixels are read elsewhere.
    picture_->flush();
}

Cairo::RefPtr<Cairo::ImageSurface> View_Area_Record::Picture() {
    if (picture_stale_ || !picture_ || picture_width_ != std::max(1, get_allocated_width()) ||
        picture_height_ != std::max(1, get_allocated_height()))
        Make_Picture();
    return picture_;
}

// Unlike Set_Painter, this runs the painter before returning, so anything the painter records is
// up to date for the caller. Its exceptions reach the caller too.
void View_Area_Record::Redraw() {
    picture_stale_ = true;
    Make_Picture();
    queue_draw();
}

// Runs the drawing once on an unbounded recording surface, which collects its operations without
// pixels. Recording, when given, receives them for replay. A drawing without ink gives an empty
// rectangle, which Queue_Rectangle ignores.
Gdk::Rectangle View_Area_Record::Ink_Bounds(const Drawing& drawing, Cairo::RefPtr<Cairo::Surface>* recording) {
    const Cairo::RefPtr<Cairo::RecordingSurface> record = Cairo::RecordingSurface::create(Cairo::CONTENT_COLOR_ALPHA);
    {
        // The inner block ends the context before the surface is measured.
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(record);
        drawing(cr);
    }
    const Cairo::Rectangle ink = record->ink_extents();
    if (recording != nullptr) *recording = record;
    if (ink.width <= 0 || ink.height <= 0) return Gdk::Rectangle(0, 0, 0, 0);
    // Antialiased edges reach into the neighbouring pixels.
    const int left = static_cast<int>(std::floor(ink.x)) - 1;
    // Ink from y = 10.5 with height 4 gives top 9 and bottom 16, a rectangle 7 high.
    const int top = static_cast<int>(std::floor(ink.y)) - 1;
    const int right = static_cast<int>(std::ceil(ink.x + ink.width)) + 1;
    const int bottom = static_cast<int>(std::ceil(ink.y + ink.height)) + 1;
    return Gdk::Rectangle(left, top, right - left, bottom - top);
}

void View_Area_Record::Queue_Rectangle(const Gdk::Rectangle& rectangle) {
    if (rectangle.get_width() > 0 && rectangle.get_height() > 0)
        queue_draw_area(rectangle.get_x(), rectangle.get_y(), rectangle.get_width(), rectangle.get_height());
}

void View_Area_Record::Draw_Into(const Drawing& drawing) {
    const Theme_Colours::Painting colours(*this);
    // Brings a stale picture up to date first; rebuilt later, it would lose what is added here.
    const Cairo::RefPtr<Cairo::ImageSurface> picture = Picture();
    Cairo::RefPtr<Cairo::Surface> recording;
    const Gdk::Rectangle changed = Ink_Bounds(drawing, &recording);
    {
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
        // Replays the recording, so the drawing's code runs just once.
        cr->set_source(recording, 0, 0);
        cr->paint();
    }
    picture->flush();
    Queue_Rectangle(changed);
}

// The old bounds are queued before they are overwritten, otherwise the previous overlay's ink
// would stay on the screen. The overlay runs once here to be measured and again at each draw, so
// it must draw the same every time and what it refers to must outlive it. Measuring comes before
// the move, which empties the parameter.
void View_Area_Record::Set_Overlay(Drawing overlay) {
    Queue_Rectangle(overlay_bounds_);
    const Theme_Colours::Painting colours(*this);
    overlay_bounds_ = overlay ? Ink_Bounds(overlay, nullptr) : Gdk::Rectangle(0, 0, 0, 0);
    overlay_ = std::move(overlay);
    Queue_Rectangle(overlay_bounds_);
}

void View_Area_Record::Clear_Overlay() { Set_Overlay({}); }

bool View_Area_Record::Write_Png(const std::string& path) {
    try {
        // Picture may run the painter, so a standard exception from there also ends in false. The
        // overlay is not part of the file.
        Picture()->write_to_png(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void View_Area_Record::Save_Png(Gtk::Window* parent, std::optional<Gdk::Rectangle> part) {
    const Gdk::Rectangle whole(0, 0, get_allocated_width(), get_allocated_height());
    const Gdk::Rectangle& r = part ? *part : whole;
    Callback_Support::Save_Drawing_As_Png(r.get_x(), r.get_y(), r.get_width(), r.get_height(), *this, parent);
}

Pointer View_Area_Record::Pointer_Position() const {
    Pointer at;
    GtkWidget* widget = const_cast<GtkWidget*>(GTK_WIDGET(gobj()));
    GdkWindow* window = gtk_widget_get_window(widget);
    // There is no window before the area is realized; the default Pointer is returned then, as
    // when there is no pointing device.
    if (window == nullptr) return at;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    GdkDevice* device = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    if (device == nullptr) return at;
    // The area's window is the area's own (a drawing area has one), so its coordinates are the
    // area's; the call also acknowledges a motion hint.
    GdkModifierType state = GdkModifierType(0);
    gdk_window_get_device_position(window, device, &at.x, &at.y, &state);
    at.state = Gdk::ModifierType(state);
    // The position can lie outside the area, for instance during a drag. In an area 100 wide, x =
    // 99 is inside and x = 100 is not.
    at.inside = at.x >= 0 && at.y >= 0 && at.x < get_allocated_width() && at.y < get_allocated_height();
    return at;
}

Pointer View_Area_Record::Pointer_Position(const GdkEventMotion* motion) const {
    Pointer at = Pointer_Position();
    // The position is the current one, but buttons and modifiers are taken from the event, as they
    // were when the motion happened.
    if (motion != nullptr) at.state = Gdk::ModifierType(motion->state);
    return at;
}

// Without a window nothing happens; the choice stays in cursor_ and on_realize applies it. An
// empty cursor_ gives back the parent's cursor.
void View_Area_Record::Apply_Cursor() {
    if (const Glib::RefPtr<Gdk::Window> window = get_window()) {
        if (cursor_)
            window->set_cursor(cursor_);
        else
            window->set_cursor();
    }
}

void View_Area_Record::Set_Cursor(Gdk::CursorType type) {
    cursor_ = Gdk::Cursor::create(get_display(), type);
    cursor_type_ = type;
    Apply_Cursor();
}

void View_Area_Record::Set_Cursor(const Glib::ustring& name) {
    cursor_ = Gdk::Cursor::create(get_display(), name);
    // A named cursor has no type of its own, so the value is the same as after Unset_Cursor and
    // does not tell the two apart.
    cursor_type_ = Gdk::BLANK_CURSOR;
    Apply_Cursor();
}

void View_Area_Record::Unset_Cursor() {
    cursor_.reset();
    cursor_type_ = Gdk::BLANK_CURSOR;
    Apply_Cursor();
}

void View_Area_Record::on_realize() {
    // The base class creates the window that Apply_Cursor needs, so it goes first.
    Gtk::DrawingArea::on_realize();
    Apply_Cursor();
}

void View_Area_Record::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::DrawingArea::on_size_allocate(allocation);
    // Only marks the picture; several size changes before the next draw cost one rebuild.
    if (allocation.get_width() != picture_width_ || allocation.get_height() != picture_height_) picture_stale_ = true;
}

bool View_Area_Record::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    // Exceptions from the painter or the overlay must not pass through GTK's C code, so they are
    // caught and reported here.
    try {
        const Cairo::RefPtr<Cairo::ImageSurface> picture = Picture();
        cr->set_source(picture, 0, 0);
        cr->paint();
        if (overlay_) {
            const Theme_Colours::Painting colours(*this);
            cr->save();
            overlay_(cr);
            cr->restore();
        }
    } catch (...) {
        Callback_Support::Handle_Callback_Failure(std::current_exception());
    }
    // True ends the draw signal's handling, also after a failure.
    return true;
}

}  // namespace View_Area_Pkg
