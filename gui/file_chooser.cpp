/*
 * Routes file-name requests to one replaceable function, held in a local static.
 */
#include "gui/file_chooser.hpp"

#include "gui/callback_support.hpp"

namespace File_Chooser {

namespace {

Chooser& The_Chooser() {
    // Built empty on first use, whatever the initialisation order.
    static Chooser chooser;
    return chooser;
}

}  // namespace

void Install(Chooser chooser) { The_Chooser() = std::move(chooser); }

std::optional<std::string> Select_File(const Request& request) {
    if (!The_Chooser()) {
        Callback_Support::Window_Not_Available();
        // Callers can't tell this from a cancelled choice.
        return std::nullopt;
    }
    return The_Chooser()(request);
}

}  // namespace File_Chooser
