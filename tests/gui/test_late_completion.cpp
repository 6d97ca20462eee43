// An entry's completion whose list goes in at the entry's first change of text
// (gui/late_completion): the completion is the entry's from the start, its list the given one
// from the first change on, and it completes from it at that very change; an entry that holds a
// text already gets the list at once.
#include <gtkmm/liststore.h>
#include <gtkmm/window.h>

#include <string>

#include "foundation/control_c.hpp"
#include "gui/late_completion.hpp"
#include "support/gui_session.hpp"

namespace {

struct Names : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> name;
    Names() { add(name); }
};

class Late_Completion_Test : public Gui_Session {
protected:
    Names columns;
    Glib::RefPtr<Gtk::ListStore> names = Gtk::ListStore::create(columns);
    void SetUp() override {
        Gui_Session::SetUp();
        for (const char* name : {"Meantone", "Meanpop", "Pajara", "Marvel"}) (*names->append())[columns.name] = name;
    }
};

TEST_F(Late_Completion_Test, TheListGoesInAtTheFirstChangeOfTextBeforeTheCompletionLooksAtIt) {
    Gtk::Window window;
    Gtk::Entry entry;
    window.add(entry);
    const Glib::RefPtr<Gtk::EntryCompletion> completion = Late_Completion::Attach(entry, names, columns.name.index());
    ASSERT_EQ(entry.get_completion(), completion);
    EXPECT_EQ(completion->get_text_column(), columns.name.index());
    window.show_all();
    Gui_Test::Pump();
    EXPECT_FALSE(completion->get_model()) << "no list while the text has not changed";
    // The list is in when the first change of text is told to the handlers connected after.
    bool listed_at_change = false;
    entry.signal_changed().connect([&] { listed_at_change = listed_at_change || completion->get_model(); });
    entry.set_text("Mea");
    EXPECT_TRUE(listed_at_change);
    ASSERT_TRUE(completion->get_model());
    EXPECT_EQ(completion->get_model()->gobj(), GTK_TREE_MODEL(names->gobj()));
    // It completes from the list: the matches of the entry's text.
    completion->complete();
    EXPECT_EQ(completion->compute_prefix("Mea").raw(), "Mean");
    entry.set_text("Pa");
    completion->complete();
    EXPECT_EQ(completion->compute_prefix("Pa").raw(), "Pajara");
    EXPECT_EQ(completion->get_model()->gobj(), GTK_TREE_MODEL(names->gobj()));
}

TEST_F(Late_Completion_Test, AnEntryWithATextGetsTheListAtOnce) {
    Gtk::Entry entry;
    entry.set_text("Mar");
    const Glib::RefPtr<Gtk::EntryCompletion> completion = Late_Completion::Attach(entry, names, columns.name.index());
    ASSERT_TRUE(completion->get_model());
    completion->complete();
    EXPECT_EQ(completion->compute_prefix("Mar").raw(), "Marvel");
}

}  // namespace

namespace {

// A list made on the entry's first focus reads its data with the cancellation checks, which run
// the program's pending events elsewhere: here none runs, as the focus comes while a window opens
// and an event run then (the window's own close) would take the window away beneath it.
TEST_F(Late_Completion_Test, TheListMadeOnTheFirstFocusLetsNoEventRunMeanwhile) {
    Gtk::Window window;
    Gtk::Entry entry;
    window.add(entry);
    window.show_all();
    Gui_Test::Pump();
    bool ran = false;
    bool ran_while_making = true;
    Late_Completion::On_First_Focus(entry, [&] {
        Glib::signal_idle().connect_once([&] { ran = true; });
        for (int i = 0; i < 1000; ++i) Control_C::Check_Break_Sometimes();
        Control_C::Check_Break();
        ran_while_making = ran;
        return Glib::RefPtr<Gtk::TreeModel>(names);
    }, columns.name.index());
    entry.grab_focus();
    EXPECT_FALSE(ran_while_making) << "an event ran while the list was made";
    ASSERT_TRUE(entry.get_completion());
    EXPECT_EQ(entry.get_completion()->get_model(), Glib::RefPtr<Gtk::TreeModel>(names));
    // Events run again afterwards.
    Gui_Test::Pump();
    EXPECT_TRUE(ran);
    Control_C::Check_Break();
}

}  // namespace
