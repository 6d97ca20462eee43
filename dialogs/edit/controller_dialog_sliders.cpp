/*
 * Turns stored settings into a slider count and controller numbers, and controller numbers into
 * names and sent values. Slider_Controller falls back on Slider_Default and clamps its result,
 * which keeps lookups in Name_List::index inside the array. Apart from the name list, built on
 * first use, no state is kept.
 */
#include "dialogs/edit/controller_dialog_sliders.hpp"

#include "tuning/midi_general_midi.hpp"

namespace Controller_Dialog_Pkg {

int Count_From_Setting(int value) {
    if (value < 1) return 5;
    return value > Slider_Controllers ? Slider_Controllers : value;
}

int Slider_Default(int slider) {
    switch (slider) {
        case 1: return 1;
        case 2: return 7;
        case 3: return 10;
        case 4: return 93;
        default: return 0;
    }
}

int Slider_Controller(int slider, int stored) {
    int c = stored < 0 ? Slider_Default(slider) : stored;
    // Slider 7 with 0 stored or defaulted gets controller 2.
    if (slider >= 6 && c == 0) c = slider - 5;
    if (c < 0) c = 0;
    if (c >= Slider_Controllers) c = Slider_Controllers - 1;
    return c;
}

std::string Slider_Key(int slider) { return "Controller_" + std::to_string(slider); }

bool Is_Switch(int controller) { return (controller >= 64 && controller <= 69) || (controller >= 80 && controller <= 83); }

int Snap_Value(int controller, int value) {
    if (!Is_Switch(controller)) return value;
    return value >= 64 ? 127 : 0;
}

const Name_List& Controller_Names() {
    // Built once; the returned reference stays valid for the rest of the run.
    static const Name_List list = [] {
        Name_List l;
        l.index.fill(-1);
        for (int c = 0; c < Slider_Controllers; ++c) {
            std::string name = Midi::General_MIDI::Controller_Name(c);
            if (name.empty()) continue;
            // Taken before the push, when the size equals the position the name is about to get.
            l.index[c] = static_cast<int>(l.names.size());
            l.names.push_back(std::move(name));
            l.controller.push_back(c);
        }
        return l;
    }();
    return list;
}

int Controller_Of_Name(const std::string& text) {
    for (int c = 0; c < Slider_Controllers; ++c)
        if (Midi::General_MIDI::Controller_Name(c) == text) return c;
    return -1;
}

}  // namespace Controller_Dialog_Pkg
