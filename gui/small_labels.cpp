/*
 * Builds three kinds of label and fills each through the Update of its namespace, which reads the
 * program's current state afresh. The notation label also registers with Shown_State and so
 * follows changes by itself. The note and directory labels change only when their Update is
 * called.
 */
#include "gui/small_labels.hpp"

#include <filesystem>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/shown_state.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Notation_Label_Pkg {

Gtk::EventBox* Gtk_New() {
    auto* box = Gtk::manage(new Gtk::EventBox());
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_xalign(0.0f);
    label->set_yalign(0.5f);
    box->add(*label);
    // Sets the first hover text: the source below changes it only when the code differs from the
    // label's text, which is no longer so after this call.
    Update(*box);
    // The current system, whatever changes it (its hover text the system's title).
    Shown_State::Follow(*label, [box] {
        // Follow writes only the label's text, so the source sets the hover text itself. It runs
        // before the new text is written, so the label still holds the old code to compare with.
        if (box->get_child() != nullptr && dynamic_cast<Gtk::Label*>(box->get_child())->get_text().raw() != Pitch_Notations::Current_Code())
            box->set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(Pitch_Notations::Current_Notation)));
        return Pitch_Notations::Current_Code();
    });
    return box;
}

void Update(Gtk::EventBox& box) {
    if (auto* label = dynamic_cast<Gtk::Label*>(box.get_child())) label->set_text(Pitch_Notations::Current_Code());
    box.set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(Pitch_Notations::Current_Notation)));
}

}  // namespace Notation_Label_Pkg

namespace Note_Label_Pkg {

// The degree serves only this first filling and is not stored; later calls of Update must pass it
// again.
Gtk::Label* Gtk_New(int32_t degree) {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_xalign(0.0f);
    label->set_yalign(0.5f);
    label->set_margin_start(6);
    label->set_margin_end(6);
    label->set_selectable(true);
    Update(*label, degree);
    return label;
}

void Set_Message(Gtk::Label& label, std::string_view text) {
    label.set_text(Orvel_Intl::Translate(text));
    // Removes the hover text that an earlier Update may have left.
    label.set_has_tooltip(false);
}

void Update(Gtk::Label& label, int32_t degree) {
    if (Scale_Desktop::Current_Length() == 0) {
        Set_Message(label, "(scale is empty)");
        return;
    }
    // Declared outside the try so that the handlers can still show the size when only the naming
    // fails; it is empty if the failure came before it was formed.
    std::string size;
    try {
        const Pitches::Pitch pitch = Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), degree);
        size = Pitches::Image(pitch, true, 3);
        std::string names = Pitch_Notations::Note_Name(pitch, Pitch_Notations::Current_Notation,
                                                       Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance);
        // Cuts trailing blanks: "C  " has its last other character at 0, so erasing starts at 1.
        // For a text of blanks alone npos + 1 wraps to 0 and everything goes.
        names.erase(names.find_last_not_of(' ') + 1);
        label.set_text(Scale_Win_Interface::To_Display_Text(names) + "  " + size);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        label.set_text(size);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        label.set_text(size);
    } catch (const CONSTRAINT_ERROR&) {
        label.set_text("");
    }
    // Reached after the handled errors too, so a label without a name still tells the notation
    // system.
    Orvel_Tooltips::Set_Tooltip(label, Orvel_Intl::Translate("Note name(s) and size in current notation system:") + " " +
                                           Pitch_Notations::Current_Code());
}

}  // namespace Note_Label_Pkg

namespace Dir_Frame_Pkg {

Gtk::Frame* Gtk_New() {
    auto* frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Directory")));
    frame->set_border_width(5);
    frame->set_shadow_type(Gtk::SHADOW_IN);
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_xalign(0.0f);
    label->set_yalign(0.0f);
    label->set_margin_start(2);
    label->set_margin_end(2);
    label->set_margin_top(1);
    label->set_margin_bottom(1);
    label->set_selectable(true);
    label->set_line_wrap(true);
    Orvel_Tooltips::Set_Tooltip(*label, "Change with CD command or File:Change directory");
    // Must come before Update, which finds the label as the frame's child and returns without one.
    frame->add(*label);
    Update(*frame);
    return frame;
}

void Update(Gtk::Frame& frame) {
    auto* label = dynamic_cast<Gtk::Label*>(frame.get_child());
    if (label == nullptr) return;
    std::error_code error;
    // With the error code, a failure gives an empty path instead of an exception, and the label is
    // then blank.
    const std::string directory = std::filesystem::current_path(error).string();
    // File names need not be UTF-8, which GTK requires; the converted text is for display and may
    // differ from the real path.
    label->set_text(Glib::filename_display_name(directory));
    label->set_name("path");
}

}  // namespace Dir_Frame_Pkg
