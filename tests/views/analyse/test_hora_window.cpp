// The horogram window as its callers open it (the registry's name with the generator's and the
// period's sizes and the steps down): the title of the classification, the rings drawn, the
// picture on the screen, a redraw of the slider only when the ring count changes, the texts
// kept from one picture to the next, the Save button's PNG, a period of 1/1 refused, and a
// second call reusing the window.
#include <gtest/gtest.h>

#include <gdkmm/pixbuf.h>

#include <filesystem>

#include "gui/window_registry.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/hora_dialog.hpp"

namespace {

class Hora_Window : public Gui_Session {
protected:
    void TearDown() override {
        Hora_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    static void Call(double generator, double period, int steps) {
        Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram",
                              {Scale_Math::Float_Image(generator, 16), Scale_Math::Float_Image(period, 16),
                               std::to_string(steps)});
    }
    Hora_Dialog_Pkg::Hora_Dialog_Record& Open_Fifth() {
        Call(702.0 / 1200.0, 1.0, 0);
        Hora_Dialog_Pkg::Hora_Dialog_Record* window = Hora_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the horogram is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
};

TEST_F(Hora_Window, OpensForAFifthAsItsCallersOpenItAndShowsItsRings) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("horogram.png"), 8));
    EXPECT_EQ(window.get_title().raw().substr(0, 8), "Horogram");
    const std::vector<int>& drawn = Hora_Dialog_Pkg::Horogram_State.Drawn;
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], 2);
    EXPECT_EQ(drawn[1], 3);
    EXPECT_EQ(drawn[2], 5);
    EXPECT_EQ(static_cast<int>(drawn.size()), Hora_Dialog_Pkg::Horogram_State.Rings);
    window.Me_Check->set_active(true);
    EXPECT_EQ(Hora_Dialog_Pkg::Horogram_State.Drawn[1], 5);
}

TEST_F(Hora_Window, TheSliderRedrawsOnlyWhenTheRingCountChanges) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const int drawings = Hora_Dialog_Pkg::Horogram_State.Drawings;
    const int rings = Hora_Dialog_Pkg::Horogram_State.Rings;
    window.Scale_Slider->set_value(1.0125);  // nearly the same distance: the same rings
    Gui_Test::Pump();
    EXPECT_EQ(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
    window.Scale_Slider->set_value(0.6);
    Gui_Test::Pump();
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Rings, rings);
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
}

TEST_F(Hora_Window, APictureLaysOutOnlyTheTextsThatTheLastOneDidNotHave) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const std::size_t made = window.Texts.Made();
    const std::size_t kept = window.Texts.Kept();
    EXPECT_GT(kept, 12u);  // the cents labels of the last ring and more
    const int drawings = Hora_Dialog_Pkg::Horogram_State.Drawings;
    window.Area->Redraw();
    EXPECT_GT(Hora_Dialog_Pkg::Horogram_State.Drawings, drawings);
    EXPECT_EQ(window.Texts.Made(), made);
    EXPECT_EQ(window.Texts.Kept(), kept);
    // One step down: the labels turn by one generator, and the generator's label is written in
    // the size font; a few texts are new.
    window.Steps_Spin->set_value(1);
    Gui_Test::Pump();
    EXPECT_GT(window.Texts.Made(), made);
    EXPECT_LT(window.Texts.Made(), made + 6);
}

TEST_F(Hora_Window, TheSaveButtonWritesAPngThatIsNotOfOneColour) {
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    const std::string path = work.File("saved.png");
    chosen.push_back(path);
    window.Save_Button->clicked();
    Gui_Test::Pump();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(Gui_Test::Colour_Count(Gdk::Pixbuf::create_from_file(path)), 2);
}

TEST_F(Hora_Window, AOneOnePeriodIsRefusedAndASecondCallReusesTheWindow) {
    Call(0.5, 0.0, 0);
    EXPECT_EQ(Hora_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "A 1/1 octave cannot be used");
    Hora_Dialog_Pkg::Hora_Dialog_Record& window = Open_Fifth();
    Call(1.0 + 7.0 / 12.0, 1.0, 3);  // reduced into the period: the 12-tone fifth
    EXPECT_EQ(Hora_Dialog_Pkg::Instance(), &window);
    EXPECT_EQ(window.Steps_Spin->get_value_as_int(), 3);
    EXPECT_NEAR(Hora_Dialog_Pkg::Horogram_State.Generator, 7.0 / 12.0, 1e-12);
    if (!Hora_Dialog_Pkg::Horogram_State.Class.Lt_Found) {
        EXPECT_EQ(window.get_title().raw(), "Horogram 12-tone ET");
    }
    Hora_Dialog_Pkg::Destroy_Window();
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Horogram_Cents", false));
}

}  // namespace
