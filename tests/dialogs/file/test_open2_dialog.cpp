// The plain file chooser: its kinds, titles and default extensions, and the toolkit's dialog
// answered from inside its own modal loop.
#include <gtkmm/filechooserdialog.h>

#include "dialogs/file/open2_dialog.hpp"
#include "gui/file_chooser.hpp"
#include "support/gui_session.hpp"

namespace {

TEST(Open2_Kinds, KindsGivePatternsTitlesAndDefaultExtensions) {
    EXPECT_EQ(Open2_Dialog_Pkg::Pattern_Of("orv"), "*.orv");
    EXPECT_EQ(Open2_Dialog_Pkg::Pattern_Of("all"), "*");
    EXPECT_EQ(Open2_Dialog_Pkg::Pattern_Of(""), "*");
    EXPECT_EQ(Open2_Dialog_Pkg::Pattern_Of("dir"), "");
    EXPECT_EQ(Open2_Dialog_Pkg::With_Default_Extension("/tmp/a", "txt", true), "/tmp/a.txt");
    EXPECT_EQ(Open2_Dialog_Pkg::With_Default_Extension("/tmp/a.log", "txt", true), "/tmp/a.log");
    EXPECT_EQ(Open2_Dialog_Pkg::With_Default_Extension("/tmp.d/a", "png", true), "/tmp.d/a.png");
    EXPECT_EQ(Open2_Dialog_Pkg::With_Default_Extension("/tmp/a", "txt", false), "/tmp/a");
    EXPECT_EQ(Open2_Dialog_Pkg::With_Default_Extension("/tmp/a", "all", true), "/tmp/a");
    EXPECT_EQ(Open2_Dialog_Pkg::Title_Of("orv", false), "Open *.orv");
    EXPECT_EQ(Open2_Dialog_Pkg::Title_Of("png", true), "Save as *.png");
    EXPECT_EQ(Open2_Dialog_Pkg::Title_Of("dir", false), "Select a folder");
}

class Chooser_Dialog : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        Open2_Dialog_Pkg::Install();  // the real chooser instead of the session's
    }

    // Acts on the chooser once it shows, from inside its modal loop: one step at each tick, so
    // that the chooser can load a folder between the steps.
    void When_Shown(std::vector<std::function<void(Gtk::FileChooserDialog&)>> steps) {
        presser_ = Glib::signal_timeout().connect(
            [this, steps = std::move(steps), next = std::size_t{0}]() mutable {
                for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                    auto* dialog = dynamic_cast<Gtk::FileChooserDialog*>(window);
                    if (dialog == nullptr || !dialog->get_visible()) continue;
                    shown_title_ = dialog->get_title();
                    shown_action_ = dialog->get_action();
                    // A chooser still open well after the last step is cancelled: the test fails
                    // instead of waiting for ever.
                    if (next < steps.size())
                        steps[next](*dialog);
                    else if (next > steps.size() + 20)
                        dialog->response(Gtk::RESPONSE_CANCEL);
                    ++next;
                    return true;
                }
                return true;
            },
            250);
    }
    void TearDown() override {
        presser_.disconnect();
        Gui_Session::TearDown();
    }

    std::string shown_title_;
    Gtk::FileChooserAction shown_action_ = Gtk::FILE_CHOOSER_ACTION_OPEN;

private:
    sigc::connection presser_;
};

TEST_F(Chooser_Dialog, SavingAddsTheKindsExtensionToTheChosenName) {
    const std::string chosen = work.File("picture");
    When_Shown({[&](Gtk::FileChooserDialog& dialog) {
                    dialog.set_current_folder(work.Path().string());
                    dialog.set_current_name("picture");
                },
                [](Gtk::FileChooserDialog& dialog) { dialog.response(Gtk::RESPONSE_OK); }});
    std::string name;
    ASSERT_TRUE(Open2_Dialog_Pkg::Select_File("png", true, "", name, &Window()));
    EXPECT_EQ(name, chosen + ".png");
    EXPECT_EQ(shown_title_, "Save as *.png");
    EXPECT_EQ(shown_action_, Gtk::FILE_CHOOSER_ACTION_SAVE);
}

TEST_F(Chooser_Dialog, ACancelLeavesTheNameAsItWas) {
    When_Shown({[](Gtk::FileChooserDialog& dialog) { dialog.response(Gtk::RESPONSE_CANCEL); }});
    std::string name = "proposed.orv";
    EXPECT_FALSE(Open2_Dialog_Pkg::Select_File("orv", true, "Model: test", name, &Window()));
    EXPECT_EQ(name, "proposed.orv");
    EXPECT_EQ(shown_title_, "Model: test");
}

TEST_F(Chooser_Dialog, TheFolderKindChoosesAFolderThroughTheGuisSeam) {
    std::filesystem::create_directory(work.File("inside"));
    When_Shown({[&](Gtk::FileChooserDialog& dialog) { dialog.set_current_folder(work.File("inside")); },
                [](Gtk::FileChooserDialog& dialog) { dialog.response(Gtk::RESPONSE_OK); }});
    File_Chooser::Request request;
    request.kind = "dir";
    request.parent = &Window();
    const std::optional<std::string> folder = File_Chooser::Select_File(request);
    ASSERT_TRUE(folder);
    EXPECT_EQ(shown_action_, Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
    EXPECT_EQ(*folder, work.File("inside"));
}

}  // namespace
