// The MIDI controller window's rules, free of widgets: how many sliders it has, which controller
// each slider starts on, the names its lists show (controllers 0 .. 95 that have a name, in
// number order) and how a switch controller's slider snaps. The values themselves live in
// Scale_Sound's controller table; nothing here keeps any.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Controller_Dialog_Pkg {

// The controllers a slider can take.
inline constexpr int Slider_Controllers = 96;
// The setting Controller_Count: at most 96; below 1 the default 5.
int Count_From_Setting(int value);
// The controller of slider I (1-based) for the stored value (nullopt-like: Stored < 0 when the
// key is absent): Controller_1 .. _4 default 1, 7, 10, 93, the others 0; from slider 6 on a 0
// means I - 5.
int Slider_Controller(int slider, int stored);
// The settings key of slider I ("Controller_7").
std::string Slider_Key(int slider);
// The default of that key.
int Slider_Default(int slider);
// The switch controllers (64 .. 69, 80 .. 83), whose sliders jump between 0 and 127.
bool Is_Switch(int controller);
// The value a slider sends: a switch's 127 from 64 on, else 0; others unchanged.
int Snap_Value(int controller, int value);

// The names of the list, in list order, and each controller's list position (-1 for none).
struct Name_List {
    std::vector<std::string> names;
    std::array<int, Slider_Controllers> index{};
    std::vector<int> controller;  // the controller of each list position
};
const Name_List& Controller_Names();
// The first controller 0 .. 95 whose name is exactly Text, or -1.
int Controller_Of_Name(const std::string& text);

}  // namespace Controller_Dialog_Pkg
