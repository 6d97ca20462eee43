// A drop-down field with an entry whose long list comes late: the entry's completion takes the
// list when the entry first has the focus, the drop-down when it first opens.
#pragma once

#include <gtest/gtest.h>

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>

#include "support/gui_session.hpp"

// The field is on screen. Gives the focus to its entry, then opens and closes its drop-down:
// the completion (inline) and then the drop-down must hold List.
inline void Expect_Lists_On_Focus_And_Opening(Gtk::ComboBox& field, Gtk::Entry& entry,
                                              const Glib::RefPtr<Gtk::TreeModel>& list) {
    entry.grab_focus();
    Gui_Test::Pump();
    ASSERT_TRUE(entry.get_completion());
    EXPECT_EQ(entry.get_completion()->get_model(), list);
    EXPECT_TRUE(entry.get_completion()->get_inline_completion());
    field.popup();
    Gui_Test::Pump();
    EXPECT_EQ(field.get_model(), list);
    field.popdown();
    Gui_Test::Pump();
}
