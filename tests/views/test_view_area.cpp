// The drawing kit of the views on the X server: the view area draws its picture, follows its
// window's size, shows an overlay over the picture and takes it away without touching the
// picture, draws into a part of it, reports the pointer, keeps its cursor and writes its picture
// as PNG; the views' slider reports on release; the colours of the settings and the texts, and
// the texts kept from one picture to the next.
#include <gdk/gdk.h>
#include <gtkmm/box.h>
#include <gtkmm/window.h>

#include <cstring>
#include <functional>
#include <vector>

#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "views/view_area.hpp"
#include "views/view_drawing.hpp"
#include "views/view_slider.hpp"
#include "views/view_window.hpp"
#include "gui/window_placement.hpp"

namespace {

// One pixel's colour with channels of 0 to 255 and no alpha, so that a pixel read from the screen
// and one read from a cairo surface compare directly.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this operator; without it a failure
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// Steps down by the rowstride rather than by width times channels, because rows may be padded and
// a sub-pixbuf keeps the rowstride of the picture it was cut from. An alpha channel is stepped
// over by the channel count and not read. Nothing checks the bounds, so x and y must lie inside
// the picture.
Rgb Pixel_Of(const Glib::RefPtr<Gdk::Pixbuf>& picture, int x, int y) {
    const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
    return {p[0], p[1], p[2]};
}

// A pixel of an RGB24 surface (stored as 32-bit words, blue in the low byte).
Rgb Pixel_Of(const Cairo::RefPtr<Cairo::ImageSurface>& surface, int x, int y) {
    // Cairo may still hold drawing back; the flush brings it into the surface's memory before that
    // memory is read directly.
    surface->flush();
    std::uint32_t word = 0;
    std::memcpy(&word, surface->get_data() + y * surface->get_stride() + x * 4, 4);
    // A red pixel is the word 0x00ff0000: shifted by 16 it gives 255, by 8 and by 0 it gives 0.
    // The top byte is unused in this format and is masked away.
    return {int((word >> 16) & 0xff), int((word >> 8) & 0xff), int(word & 0xff)};
}

// Copies the whole buffer, row padding included, so the result stays as it was while the surface
// is drawn on later. Two copies are equal only if every byte is.
std::vector<unsigned char> Bytes_Of(const Cairo::RefPtr<Cairo::ImageSurface>& surface) {
    surface->flush();
    const unsigned char* data = surface->get_data();
    return std::vector<unsigned char>(data, data + surface->get_stride() * surface->get_height());
}

const Rgb White{255, 255, 255};
const Rgb Red{255, 0, 0};
const Rgb Blue{0, 0, 255};

// Starts the toolkit before the fixture's own widgets are made (a test may run first).
struct Toolkit_First {
    // This is a base class because bases are constructed before members: a Gtk::Window member of
    // the fixture is made before SetUp runs, so starting the toolkit in SetUp would be too late.
    Toolkit_First() { Gui_Test::Start_Toolkit(); }
};

class View_Area_Test : public Gui_Session, private Toolkit_First {
protected:
    Gtk::Window window;
    View_Area_Pkg::View_Area_Record* area = nullptr;
    // Counts the painter's runs, which lets a test tell a new drawing of the picture from a mere
    // copy of the kept picture to the screen.
    int painted = 0;
    int painted_width = 0;
    int painted_height = 0;

    void SetUp() override {
        Gui_Session::SetUp();
        area = View_Area_Pkg::Gtk_New();
        area->Set_Background(Gdk::RGBA("white"));
        // The picture: a red square of 20 pixels, 10 pixels in from the bottom right corner.
        area->Set_Painter([this](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
            ++painted;
            painted_width = width;
            painted_height = height;
            cr->set_source_rgb(1, 0, 0);
            // At 300 by 200 the square covers x 270 to 290 and y 170 to 190, so the tests look for
            // red at its centre, (280, 180). The painter fills nothing else; the white around it
            // has to come from the area's background.
            cr->rectangle(width - 30, height - 30, 20, 20);
            cr->fill();
        });
        window.set_default_size(300, 200);
        window.add(*area);
        window.move(40, 40);
        window.show_all();
        Gui_Test::Settle(window);
    }
    void TearDown() override {
        window.hide();
        Gui_Session::TearDown();
    }

    // The area's pixels as the X server shows them.
    Glib::RefPtr<Gdk::Pixbuf> Screen() {
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(window);
        // An empty picture is handed on, so each test asserts the result before it reads a pixel.
        if (!picture) return picture;
        int x = 0, y = 0;
        // The picture covers the window, so the area's own origin is first expressed in the
        // window's coordinates. The sub-pixbuf then shares the pixels of the larger picture
        // instead of copying them.
        area->translate_coordinates(window, 0, 0, x, y);
        return Gdk::Pixbuf::create_subpixbuf(picture, x, y, area->get_allocated_width(), area->get_allocated_height());
    }
};

TEST_F(View_Area_Test, TheAreaShowsItsPictureOfItsOwnSize) {
    const Glib::RefPtr<Gdk::Pixbuf> screen = Screen();
    ASSERT_TRUE(screen);
    const int width = area->get_allocated_width();
    const int height = area->get_allocated_height();
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    // Only a lower bound, since the toolkit may allocate and draw the area more than once before
    // the window has settled.
    EXPECT_GE(painted, 1);
    EXPECT_EQ(painted_width, width);
    EXPECT_EQ(painted_height, height);
    EXPECT_EQ(area->Picture()->get_width(), width);
    EXPECT_EQ(area->Picture()->get_height(), height);
    EXPECT_EQ(area->Picture()->get_format(), Cairo::FORMAT_RGB24);
    EXPECT_EQ(Pixel_Of(screen, width - 20, height - 20), Red);
    EXPECT_EQ(Pixel_Of(screen, 5, 5), White);
    // The square ends 10 pixels before the corner, so 5 pixels in from it the background must
    // show.
    EXPECT_EQ(Pixel_Of(screen, width - 5, height - 5), White);
}

TEST_F(View_Area_Test, ThePictureFollowsTheWindowsSize) {
    const int before = painted;
    // The resize is only a request: the new size comes back from the X server as an event and then
    // has to reach the area as an allocation, so events are run twice before anything is read.
    window.resize(420, 260);
    Gui_Test::Settle(window);
    Gui_Test::Settle(window);
    const Glib::RefPtr<Gdk::Pixbuf> screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(area->get_allocated_width(), 420);
    EXPECT_EQ(area->get_allocated_height(), 260);
    EXPECT_GT(painted, before);
    EXPECT_EQ(painted_width, 420);
    EXPECT_EQ(painted_height, 260);
    EXPECT_EQ(area->Picture_Width(), 420);
    EXPECT_EQ(area->Picture()->get_width(), 420);
    EXPECT_EQ(area->Picture()->get_height(), 260);
    // The square went with the corner.
    EXPECT_EQ(Pixel_Of(screen, 400, 240), Red);
    // The old centre of the square. At 420 by 260 the square starts at (390, 230), so red here
    // would be left over from the earlier picture.
    EXPECT_EQ(Pixel_Of(screen, 280, 180), White);
}

TEST_F(View_Area_Test, AnOverlayShowsOverThePictureAndGoesWithoutTouchingIt) {
    // Taken before the overlay is set, to be compared byte for byte while it shows and again after
    // it is gone.
    const std::vector<unsigned char> picture = Bytes_Of(area->Picture());
    const int painted_before = painted;
    area->Set_Overlay([](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->set_source_rgb(0, 0, 1);
        cr->set_line_width(4);
        cr->move_to(20, 50);
        cr->line_to(120, 50);
        cr->stroke();
    });
    EXPECT_TRUE(area->Has_Overlay());
    // Only the line's rectangle is drawn again.
    const Gdk::Rectangle bounds = area->Overlay_Bounds();
    EXPECT_LE(bounds.get_x(), 20);
    EXPECT_GE(bounds.get_x() + bounds.get_width(), 120);
    EXPECT_LE(bounds.get_y(), 48);
    EXPECT_GE(bounds.get_y() + bounds.get_height(), 52);
    EXPECT_LE(bounds.get_width(), 110);
    EXPECT_LE(bounds.get_height(), 10);

    Glib::RefPtr<Gdk::Pixbuf> screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Pixel_Of(screen, 70, 50), Blue);
    // Eight pixels below the line's lower edge, so outside the overlay.
    EXPECT_EQ(Pixel_Of(screen, 70, 60), White);
    EXPECT_EQ(Pixel_Of(screen, 280, 180), Red);
    EXPECT_EQ(Bytes_Of(area->Picture()), picture);
    // The unchanged count shows that setting an overlay does not call the painter.
    EXPECT_EQ(painted, painted_before);

    area->Clear_Overlay();
    EXPECT_FALSE(area->Has_Overlay());
    screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Pixel_Of(screen, 70, 50), White);
    EXPECT_EQ(Bytes_Of(area->Picture()), picture);
    EXPECT_EQ(painted, painted_before);
    // The screen shows the picture again, pixel for pixel.
    for (int y = 0; y < screen->get_height(); y += 7)
        for (int x = 0; x < screen->get_width(); x += 7) ASSERT_EQ(Pixel_Of(screen, x, y), Pixel_Of(area->Picture(), x, y));
}

TEST_F(View_Area_Test, DrawingIntoThePictureChangesItUntilTheNextRedraw) {
    // Unlike an overlay, this drawing goes into the kept picture itself, so both the picture and
    // the screen must show it. The square spans 10 to 40 in both directions, with (25, 25) at its
    // centre.
    area->Draw_Into([](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->set_source_rgb(0, 0, 1);
        cr->rectangle(10, 10, 30, 30);
        cr->fill();
    });
    EXPECT_EQ(Pixel_Of(area->Picture(), 25, 25), Blue);
    EXPECT_EQ(Pixel_Of(area->Picture(), 280, 180), Red);
    Glib::RefPtr<Gdk::Pixbuf> screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Pixel_Of(screen, 25, 25), Blue);
    EXPECT_EQ(Pixel_Of(screen, 280, 180), Red);

    // Redraw builds the picture anew from the background and the painter. The painter knows
    // nothing of the blue square, so the square is lost.
    area->Redraw();
    EXPECT_EQ(Pixel_Of(area->Picture(), 25, 25), White);
    screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Pixel_Of(screen, 25, 25), White);
}

TEST_F(View_Area_Test, APainterThatFailsFailsTheRedraw) {
    area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>&, int, int) { throw std::runtime_error("no picture"); });
    // The exception passes through Redraw to the caller. The background must already have been
    // laid down when the painter runs, as the red square of the previous picture is expected to be
    // gone afterwards.
    EXPECT_THROW(area->Redraw(), std::runtime_error);
    // The picture is the background, and the area goes on.
    EXPECT_EQ(Pixel_Of(area->Picture(), 280, 180), White);
}

TEST_F(View_Area_Test, ThePictureIsWrittenAsAPngOfItsSize) {
    // This overlay covers the whole area in blue, so if it got into the file, neither the red nor
    // the white pixel checked below could be right.
    area->Set_Overlay([](const Cairo::RefPtr<Cairo::Context>& cr) {
        cr->set_source_rgb(0, 0, 1);
        cr->paint();
    });
    const std::string path = work.File("area.png");
    ASSERT_TRUE(area->Write_Png(path));
    const Glib::RefPtr<Gdk::Pixbuf> png = Gdk::Pixbuf::create_from_file(path);
    EXPECT_EQ(png->get_width(), 300);
    EXPECT_EQ(png->get_height(), 200);
    EXPECT_GE(Gui_Test::Colour_Count(png), 2);
    // The picture, not the overlay.
    EXPECT_EQ(Pixel_Of(png, 280, 180), Red);
    EXPECT_EQ(Pixel_Of(png, 5, 5), White);
    // A file that cannot be created is reported by the return value, not by an exception.
    EXPECT_FALSE(area->Write_Png(work.File("no/such/folder/area.png")));
}

TEST_F(View_Area_Test, TheSaveButtonsWorkAsksForTheFileAndSavesTheAreaOrAPartOfIt) {
    // The answer for the file chooser has to be queued before Save_Png is called, because the
    // chooser is asked for within that call.
    chosen.push_back(work.File("saved.png"));
    area->Save_Png(&window);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "png");
    EXPECT_TRUE(choosers[0].save);
    EXPECT_EQ(choosers[0].parent, &window);
    Glib::RefPtr<Gdk::Pixbuf> png = Gdk::Pixbuf::create_from_file(work.File("saved.png"));
    EXPECT_EQ(png->get_width(), 300);
    EXPECT_EQ(png->get_height(), 200);
    EXPECT_EQ(Pixel_Of(png, 280, 180), Red);

    chosen.push_back(work.File("part.png"));
    // The part starts at (260, 160), so the red square at 270 to 290 by 170 to 190 lies at 10 to
    // 30 in the file: (20, 20) is its centre and (5, 5) is background.
    area->Save_Png(&window, Gdk::Rectangle(260, 160, 40, 40));
    png = Gdk::Pixbuf::create_from_file(work.File("part.png"));
    EXPECT_EQ(png->get_width(), 40);
    EXPECT_EQ(png->get_height(), 40);
    EXPECT_EQ(Pixel_Of(png, 20, 20), Red);
    EXPECT_EQ(Pixel_Of(png, 5, 5), White);
}

TEST_F(View_Area_Test, ThePointerIsReportedInTheAreasPixels) {
    GdkWindow* own = area->get_window()->gobj();
    int left = 0, top = 0;
    // The pointer is warped in root coordinates, so the place of the area's window on the screen
    // is added to the wanted position.
    gdk_window_get_origin(own, &left, &top);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gdk_device_warp(pointer, gdk_screen_get_default(), left + 37, top + 61);
    // Waits until the X server has carried out the warp; otherwise the position could be read
    // before the pointer has moved.
    gdk_display_sync(gdk_display_get_default());
    Gui_Test::Pump();
    View_Area_Pkg::Pointer at = area->Pointer_Position();
    EXPECT_EQ(at.x, 37);
    EXPECT_EQ(at.y, 61);
    EXPECT_TRUE(at.inside);
    gdk_device_warp(pointer, gdk_screen_get_default(), left + 310, top + 61);
    gdk_display_sync(gdk_display_get_default());
    // No events are run since the second warp, so the position cannot come from a remembered
    // motion event. Ten pixels past the right edge, x is still counted from the area's left and
    // only the inside flag changes.
    at = area->Pointer_Position();
    EXPECT_EQ(at.x, 310);
    EXPECT_FALSE(at.inside);
}

TEST_F(View_Area_Test, TheCursorIsSetOnTheAreaAndKeptWhenItIsRealizedAgain) {
    area->Set_Cursor(Gdk::CROSSHAIR);
    EXPECT_EQ(area->Cursor_Type(), Gdk::CROSSHAIR);
    // A GDK window without a cursor of its own returns none, so this is asserted before the
    // cursor's type is read.
    ASSERT_TRUE(area->get_window()->get_cursor());
    EXPECT_EQ(area->get_window()->get_cursor()->get_cursor_type(), Gdk::CROSSHAIR);

    // A new window for the area: it is realized again and takes its cursor along.
    window.remove();
    Gtk::Window other;
    other.add(*area);
    other.show_all();
    Gui_Test::Settle(other);
    ASSERT_TRUE(area->get_window());
    ASSERT_TRUE(area->get_window()->get_cursor());
    // Taking the area out of its first window destroyed its GDK window together with the cursor
    // set there. The cursor on the new one must therefore have been set again from what the area
    // remembers.
    EXPECT_EQ(area->get_window()->get_cursor()->get_cursor_type(), Gdk::CROSSHAIR);
    area->Unset_Cursor();
    EXPECT_FALSE(area->get_window()->get_cursor());
    // The local window ends with this test, so the area is taken out of it first.
    other.remove();
}

TEST_F(View_Area_Test, WithoutAColourOfItsOwnThePictureTakesTheThemesBackground) {
    View_Area_Pkg::View_Area_Record own;
    // A Gtk::Window holds a single child, so the fixture's area has to leave before another can be
    // added.
    window.remove();
    window.add(own);
    own.show();
    Gui_Test::Settle(window);
    const Gdk::RGBA background = own.Background();
    // The picture's format has no alpha, so the background taken from the theme is expected to be
    // opaque.
    EXPECT_DOUBLE_EQ(background.get_alpha(), 1.0);
    const Rgb pixel = Pixel_Of(own.Picture(), 10, 10);
    // Channels of 0 to 1 are scaled to 0 to 255 and rounded to the nearest: 0.96 gives 244.8 and
    // so 245. Cutting off the fraction would be one too low.
    EXPECT_EQ(pixel, (Rgb{int(std::lround(background.get_red() * 255)), int(std::lround(background.get_green() * 255)),
                          int(std::lround(background.get_blue() * 255))}));
    window.remove();
}

// ---- The slider ----

class View_Slider_Test : public Gui_Session, private Toolkit_First {
protected:
    Gtk::Window window;
    View_Slider_Pkg::View_Slider_Record* slider = nullptr;
    // The values of the slider's Reported() adjustment in the order they came; moves of the slider
    // itself that are not reported leave no entry.
    std::vector<double> reported;

    // Called by each test instead of from SetUp, because whether the slider delays its reports is
    // fixed when it is made.
    void Make(bool delayed) {
        slider = View_Slider_Pkg::Gtk_New(1.0, 0.2, 5.0, 0.05, 0.2, delayed);
        // A width of at least 300 puts a press at x = 280 near the right end, well above the
        // starting value of 1.0.
        slider->set_size_request(300, -1);
        slider->Reported()->signal_value_changed().connect([this] { reported.push_back(slider->Reported()->get_value()); });
        window.add(*slider);
        window.move(60, 60);
        window.show_all();
        Gui_Test::Settle(window);
    }
    void TearDown() override {
        window.hide();
        Gui_Session::TearDown();
    }
    // A press (or release) of button 1 on the slider at X pixels from its left, handed to the
    // toolkit's event handling as the X server's event would be, on the slider's input window.
    void Press_At(int x, GdkEventType kind) {
        // A range widget draws on its parent's GDK window and takes its input on a separate child
        // window. That child is found by its user data, which names the widget it belongs to.
        GdkWindow* target = nullptr;
        for (GList* child = gdk_window_peek_children(slider->get_window()->gobj()); child != nullptr; child = child->next) {
            gpointer owner = nullptr;
            gdk_window_get_user_data(GDK_WINDOW(child->data), &owner);
            if (owner == slider->gobj()) target = GDK_WINDOW(child->data);
        }
        // An ASSERT in a helper only leaves the helper, so the test itself goes on; the delayed
        // test asserts Held() right after its press for that reason too.
        ASSERT_NE(target, nullptr) << "the slider has no input window";
        const Gtk::Allocation a = slider->get_allocation();
        int left = 0, top = 0;
        gdk_window_get_position(target, &left, &top);
        GdkEvent* event = gdk_event_new(kind);
        // Freeing the event drops a reference to its window, so the event must be given one of its
        // own or the slider's window would lose a reference it still needs.
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.send_event = TRUE;
        event->button.time = GDK_CURRENT_TIME;
        // The allocation and the input window's position are both counted from the parent's
        // window; their difference turns x into the input window's coordinates. With the slider at
        // 10 and its input window at 15, x = 280 becomes 275. The height is the slider's middle.
        event->button.x = a.get_x() - left + x;
        event->button.y = a.get_y() - top + a.get_height() / 2;
        int root_x = 0, root_y = 0;
        gdk_window_get_root_coords(target, int(event->button.x), int(event->button.y), &root_x, &root_y);
        event->button.x_root = root_x;
        event->button.y_root = root_y;
        event->button.button = 1;
        // The state holds the buttons as they were just before the event: none for a press, button
        // 1 for its release.
        event->button.state = kind == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        // An event made by hand carries no device, while the toolkit looks for one when it handles
        // grabs and button presses.
        gdk_event_set_device(event, pointer);
        gdk_event_set_source_device(event, pointer);
        gtk_main_do_event(event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
};

TEST_F(View_Slider_Test, ADelayedSliderReportsWhenTheButtonIsReleased) {
    Make(true);
    EXPECT_TRUE(slider->Delayed());
    Press_At(280, GDK_BUTTON_PRESS);
    ASSERT_TRUE(slider->Held());
    // The slider has moved already while the reported value still stands at 1.0; the two only meet
    // on the release.
    EXPECT_GT(slider->get_value(), 1.0);
    EXPECT_TRUE(reported.empty());
    EXPECT_DOUBLE_EQ(slider->Reported()->get_value(), 1.0);
    Press_At(280, GDK_BUTTON_RELEASE);
    EXPECT_FALSE(slider->Held());
    // Exactly one report for the whole press and release, carrying the slider's final value.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported[0], slider->get_value());

    // A change without a button held (keys, the wheel) is reported at once; a value the view
    // sets moves the slider.
    slider->set_value(2.0);
    EXPECT_EQ(reported.back(), 2.0);
    // The link works in the other direction as well: setting the reported adjustment moves the
    // slider.
    slider->Reported()->set_value(3.0);
    EXPECT_DOUBLE_EQ(slider->get_value(), 3.0);
}

TEST_F(View_Slider_Test, ASliderThatIsNotDelayedReportsEveryMove) {
    Make(false);
    Press_At(280, GDK_BUTTON_PRESS);
    // Checked before the release, since a delayed slider would have reported nothing at this
    // point.
    EXPECT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(slider->Reported()->get_value(), slider->get_value());
    Press_At(280, GDK_BUTTON_RELEASE);
}

// ---- Colours, texts, windows ----

TEST_F(Gui_Session, ViewColoursComeFromTheSettingsOrTheirDefaults) {
    Orvel_Ini::Set_String("Circle_Clr_Circle", "#3BC03B");
    Orvel_Ini::Set_String("Circle_Clr_Int1", "no colour");
    // Each 8-bit channel becomes 16 bits by repeating its byte, which is a multiplication by 257:
    // 0x3b gives 0x3b3b, and 0xff gives the full 0xffff.
    EXPECT_EQ(View_Drawing::Colour_Setting("Circle_Clr_Circle", "red"), (Globals::Colour16{0x3b3b, 0xc0c0, 0x3b3b}));
    // The stored text is not a colour, so the default is taken as if nothing were stored.
    EXPECT_EQ(View_Drawing::Colour_Setting("Circle_Clr_Int1", "#FF8830"), (Globals::Colour16{0xffff, 0x8888, 0x3030}));
    // Nothing is stored under this key, and the default may be a colour name as well as a hex
    // value.
    EXPECT_EQ(View_Drawing::Colour_Setting("Circle_Clr_Int3", "light blue"), (Globals::Colour16{0xadad, 0xd8d8, 0xe6e6}));
    // When the default cannot be read either, the result is an empty Colour16 and not an error.
    EXPECT_EQ(View_Drawing::Colour_Setting("Circle_Clr_Int3", "nothing"), Globals::Colour16{});
}

TEST_F(Gui_Session, TextsAreShownAtTheirCornerOrTheirCentre) {
    const Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 200, 100);
    const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(surface);
    cr->set_source_rgb(1, 1, 1);
    // A new surface starts out zeroed, which is black, and black text would not show on it.
    cr->paint();
    cr->set_source_rgb(0, 0, 0);
    const Pango::FontDescription font("Sans 20");
    // Without an anchor the given point is the text's top left corner.
    const View_Drawing::Text_Size corner = View_Drawing::Show_Text(cr, font, "WW", 0, 0);
    EXPECT_GT(corner.width, 20);
    EXPECT_GT(corner.height, 10);
    const View_Drawing::Text_Size centre =
        View_Drawing::Show_Text(cr, font, "WW", 150, 50, View_Drawing::Anchor::Centre);
    EXPECT_EQ(centre.width, corner.width);
    // Ink on both places, none far from them.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        // The right and bottom limits are excluded, and the grey edges of antialiased letters
        // count as ink.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Pixel_Of(surface, x, y) != White) return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 0, corner.width, corner.height));
    EXPECT_TRUE(inked(150 - centre.width / 2, 50 - centre.height / 2, 150 + centre.width / 2, 50 + centre.height / 2));
    // The full height between the two texts, less 2 pixels on each side for antialiasing. With
    // texts 60 wide this searches x from 62 up to 118.
    EXPECT_FALSE(inked(corner.width + 2, 0, 150 - centre.width / 2 - 2, 100));
}

TEST_F(Gui_Session, KeptTextsAreLaidOutAgainOnlyWhenTheDrawingsContextChanges) {
    // One change made to the surface or the context between two pictures, and whether the layouts
    // made for the first picture may be used for the second.
    struct Case {
        const char* Change;
        std::function<void(const Cairo::RefPtr<Cairo::ImageSurface>&, const Cairo::RefPtr<Cairo::Context>&)> Apply;
        bool Kept;
    };
    const Case cases[] = {
        {"none", [](auto&, auto&) {}, true},
        {"the source colour and the current point", [](auto&, auto& cr) {
             cr->set_source_rgb(1, 0, 0);
             cr->move_to(30, 40);
         }, true},
        {"a screen of scale 2", [](auto& surface, auto&) { cairo_surface_set_device_scale(surface->cobj(), 2, 2); }, false},
        {"a transformation", [](auto&, auto& cr) { cr->scale(1.5, 1.5); }, false},
        {"font options", [](auto&, auto& cr) {
             Cairo::FontOptions options;
             // Without metrics hinting the letters' advances need not be whole pixels, so a layout
             // measured under the old options may have another width.
             options.set_hint_metrics(Cairo::HINT_METRICS_OFF);
             options.set_antialias(Cairo::ANTIALIAS_GRAY);
             cr->set_font_options(options);
         }, false},
    };
    const Pango::FontDescription font("Sans Bold 8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        // A new cache for each case, so that the count of layouts made starts from zero.
        View_Drawing::Text_Cache cache;
        const auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 100, 100);
        cache.Begin(Cairo::Context::create(surface));
        const Glib::RefPtr<Pango::Layout> first = cache.Layout(font, "1200.0");
        const View_Drawing::Text_Size plain_size = cache.Size(font, "1200.0");
        // Used in the first picture only; it raises the count to two and is the text that must be
        // dropped later.
        cache.Layout(font, "702.0");
        // A new context on the same surface in every case, so it is the context's settings and not
        // its identity that must decide whether layouts are kept.
        const auto cr = Cairo::Context::create(surface);
        c.Apply(surface, cr);
        cache.Begin(cr);
        // Compares the pointers: a kept text is the very same layout object, not an equal one.
        EXPECT_EQ(cache.Layout(font, "1200.0") == first, c.Kept);
        // Two layouts come from the first picture. If the change matters, only "1200.0" is laid
        // out again, which makes three; "702.0" is not asked for and so not made.
        EXPECT_EQ(cache.Made(), c.Kept ? 2u : 3u);
        // Sizes as a layout made for this context gives them, in the context's pixels.
        const View_Drawing::Text_Size size = cache.Size(font, "1200.0");
        // Made outside the cache, so a kept layout with an outdated size would differ from it.
        const View_Drawing::Text_Size fresh = View_Drawing::Size_Of(View_Drawing::Text_Layout(cr, font, "1200.0"));
        EXPECT_EQ(size.width, fresh.width);
        EXPECT_EQ(size.height, fresh.height);
        if (c.Kept) {
            EXPECT_EQ(size.width, plain_size.width);
        }
        // What this picture did not use is let go when the next one begins.
        cache.Begin(cr);
        // The picture just ended used "1200.0" alone, so "702.0" is gone. The unchanged count of
        // layouts made further down shows that "1200.0" was not laid out again.
        EXPECT_EQ(cache.Kept(), 1u);
        EXPECT_EQ(cache.Size(font, "1200.0").width, size.width);
        EXPECT_EQ(cache.Made(), c.Kept ? 2u : 3u);
    }
}

TEST_F(Gui_Session, AViewWindowTakesItsStoredSizeAndPosition) {
    Orvel_Ini::Set_Integer_Pair("Test_Dialog_Size", 333, 222);
    EXPECT_EQ(View_Window::Stored_Size("Test_Dialog_Size", 700, 600), std::make_pair(333, 222));
    Orvel_Ini::Set_Integer_Pair("Test_Dialog_Size", 0, 222);
    // Width and height are judged separately: the zero width gives way to the default 700 while
    // the stored height stays.
    EXPECT_EQ(View_Window::Stored_Size("Test_Dialog_Size", 700, 600), std::make_pair(700, 222));
    EXPECT_EQ(View_Window::Stored_Size("No_Dialog_Size", 700, 600), std::make_pair(700, 600));

    Gtk::Window window;
    // A stored pair of -1 means no position, and the window is placed by the pointer.
    Orvel_Ini::Set_Integer_Pair("Test_Dialog_Pos", -1, -1);
    View_Window::Place(window, "Test_Dialog_Pos");
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Pointer);
    // Unlike in a size, zero is a valid coordinate here, so the window goes to the stored place.
    Orvel_Ini::Set_Integer_Pair("Test_Dialog_Pos", 0, 30);
    View_Window::Place(window, "Test_Dialog_Pos");
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Given);
}

}  // namespace
