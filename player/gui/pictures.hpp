// The pictures built into the player (player/pictures/, the arrays of tembrix_pictures.h).
#pragma once

#include <gdkmm/pixbuf.h>

#include <cstddef>

namespace Tembrix {

// The PNG picture of Size bytes at Bytes.
Glib::RefPtr<Gdk::Pixbuf> Built_In_Picture(const unsigned char* bytes, size_t size);

// The built-in pictures by name (tembrix_pictures.h): Picture(Tembrix_Picture_logo_png).
template <size_t N>
Glib::RefPtr<Gdk::Pixbuf> Picture(const unsigned char (&bytes)[N]) {
    return Built_In_Picture(bytes, N);
}

}  // namespace Tembrix
