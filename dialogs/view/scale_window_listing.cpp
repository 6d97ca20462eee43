/*
 * Turns one scale slot into plain strings, with no widget involved. The title needs only the slot
 * number and the desktop's scale count, while the attribute label follows the desktop's current
 * attribute. The text is gathered in one vector: description first, then the degree lines that the
 * listing routine hands back through a callback, then the wrapped note names. Settings come from
 * shared desktop state at the time of the call, so a changed setting shows only after the text is
 * made again.
 */
#include "dialogs/view/scale_window_listing.hpp"

#include <exception>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_functions.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"

namespace Scale_Window_Listing {

namespace {

using Orvel_Intl::Translate;

constexpr std::size_t Title_Length = 80;

}  // namespace

std::string Title(int32_t slot) {
    // Image brings its own leading blank, which to_string does not: slot 5 with 7 notes gives "5:
    // 7 tones".
    std::string title = std::to_string(slot) + ":" + Int_Utilities::Image(Scale_Desktop::Length_Of(slot)) + Translate(" tones");
    if (slot == 0)
        title += Translate(" (current scale)");
    else if (slot > Scale_Desktop::Scale_Count())
        title += Translate(" (UNDO scale") + Int_Utilities::Image(slot - Scale_Desktop::Scale_Count()) + ")";
    Text_Characters::Cut(title, Title_Length);
    return title;
}

std::string Attribute_Text() {
    if (Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION)
        return Translate("Attribute") + ": NOTATION=" + Pitch_Notations::Current_Code();
    return Translate("Attribute") + ": " + Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 0);
}

std::vector<std::string> Note_Names_Lines(const Scale_Bounded::Scale& scale, int32_t first,
                                          Pitch_Notations::Notation_Code code, const Pitches::Pitch& offset,
                                          double tolerance, int width) {
    std::vector<std::string> lines;
    std::string text;
    const int32_t n = Scale_Bounded::Length(scale);
    for (int32_t d = first < 0 ? first : 0; d <= n; ++d) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(scale, d);
        if (Pitch_Notations::Has_Note_Name(p, code, offset, tolerance)) {
            text += Pitch_Notations::Pitch_Name(p, code, offset, tolerance);
            // Runs right after each name is appended, so only that name can lose its ending: "
            // C.0" becomes " C".
            if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
        } else {
            text += " __";
        }
        // Width must be at least 2, or a hard cut would remove nothing and the loop would not end.
        while (static_cast<int>(text.size()) >= width) {
            std::size_t blank = text.rfind(' ', static_cast<std::size_t>(width) - 1);
            // The blank stays at the head of the remainder, so a long name can leave blank at 0;
            // cutting there would make no progress. With width 10, " C D E F G" splits at 8 into "
            // C D E F" and " G".
            if (blank == std::string::npos || blank == 0) blank = static_cast<std::size_t>(width) - 1;
            lines.push_back(text.substr(0, blank));
            text.erase(0, blank);
        }
    }
    if (!text.empty()) lines.push_back(text);
    return lines;
}

std::vector<std::string> Lines(int32_t slot, bool note_names) {
    // Declared outside the try, so lines added before an exception survive it.
    std::vector<std::string> lines;
    try {
        const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(slot);
        if (const std::string description = Scale_Desktop::Description_Of(slot); !description.empty())
            lines.push_back(Scale_Win_Interface::To_Display_Text(description));
        Scale_Functions::Scale_Listing listing = Scale_Callbacks::Current_Scale_Listing(false, false, false);
        listing.Decimals = 3;
        Scale_Functions::Show_Scale(
            [&lines](std::string_view line) {
                // Copies the text, so the line does not depend on the view after the callback
                // returns.
                lines.emplace_back(line);
                return true;
            },
            scale, listing);
        if (note_names && Scale_Bounded::Length(scale) >= 1) {
            lines.emplace_back();
            for (std::string& line : Note_Names_Lines(scale, Scale_Desktop::Show_First, Pitch_Notations::Current_Notation,
                                                      Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance))
                lines.push_back(std::move(line));
        }
    } catch (const std::exception& failure) {
        // The listing runs after every command while the window is open: an error here keeps
        // what was listed and says in one line why the rest is missing.
        lines.push_back(Translate("Error in listing:") + " " + failure.what());
    }
    return lines;
}

}  // namespace Scale_Window_Listing
