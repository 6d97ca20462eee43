// Every handle box of every window the program registers, as a user meets it: over a backdrop of
// one colour that no window paints, each window is opened through the registry; each of its handle
// boxes shows its section and its handle painted (nothing of the backdrop through them), goes off
// the window by a real drag of its handle (XTest) into a floating window shown where it was let
// go, painted, and back by a drag of the floating window's handle, painted in its place again.
// It runs bare, under openbox (ctest openbox_gui), with the dark theme (dark_gui) and at twice the
// pixel scale (scaled_gui).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/handle_box_check.hpp"
#include "support/window_sweep.hpp"

namespace {

class Handle_Boxes : public Window_Sweeps::Window_Sweep {};

TEST_F(Handle_Boxes, EveryHandleBoxOfEveryWindowIsPaintedAndDragsOffAndBack) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    std::ofstream("params.cmd") << "echo Shows a pitch\nshow pitch 'p1'\n";
    Type("equaltemp 12");
    Handle_Box_Check::Backdrop backdrop;
    kept.push_back(GTK_WIDGET(backdrop.Window().gobj()));
    int windows = 0, boxes = 0;
    std::vector<std::string> faults, with_boxes;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : Registered_Windows::Names()) {
        if (const char* only = std::getenv("ORVEL_SWEEP_ONLY"); only != nullptr && name != only) continue;
        Close_Every_Window();
        X_Input::Rest_Pointer();
        const Opened opened = Open(name, [&](Gtk::Window& window) {
            const std::vector<Handle_Box_Check::Handle_Box*> found = Handle_Box_Check::In(window);
            if (!found.empty()) with_boxes.push_back(name);
            int index = 0;
            for (Handle_Box_Check::Handle_Box* box : found) {
                ++boxes;
                if (::testing::AssertionResult met = Handle_Box_Check::Drags_Off_And_Back(*box); !met)
                    faults.push_back(name + " (" + window.get_title() + "), handle box " + std::to_string(++index) + ": " +
                                     met.message());
            }
        });
        if (!opened.fault.empty()) faults.push_back(name + ": " + opened.fault);
        ++windows;
    }
    Close_Every_Window();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string in;
    for (const std::string& name : with_boxes) in += " " + name;
    std::printf("[ sweep    ] %d windows met, %d handle boxes dragged off and back (in%s), %zu faults, %.1f s\n", windows, boxes,
                in.c_str(), faults.size(), seconds);
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
    // The windows whose parts the user can tear off, each with its handle boxes.
    EXPECT_EQ(with_boxes, (std::vector<std::string>{"Calc_Dialog_Pkg", "Compare_Dialog_Pkg", "Conv_Dialog_Pkg",
                                                    "Location_Dialog_Pkg", "Sound_Dialog_Pkg"}));
}

}  // namespace
