/*
 * Decodes a PNG from memory; closing the loader marks the end of the data before the picture is
 * taken.
 */
#include "player/gui/pictures.hpp"

#include <gdkmm/pixbufloader.h>

namespace Tembrix {

Glib::RefPtr<Gdk::Pixbuf> Built_In_Picture(const unsigned char* bytes, size_t size) {
    Glib::RefPtr<Gdk::PixbufLoader> loader = Gdk::PixbufLoader::create("png");
    loader->write(bytes, size);
    loader->close();
    return loader->get_pixbuf();
}

}  // namespace Tembrix
