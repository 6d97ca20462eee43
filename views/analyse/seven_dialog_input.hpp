// The clavier played from the computer keyboard and with the mouse: the held keys (Held_Keys),
// the letter keys' offsets (Letter_Offset, Letter_Shift) and their step label, the special keys
// (transposing, octaves, the chord, the play pattern, the mode and the layout), and the pointer
// handlers by the sound settings' mouse mode (staccato, legato, move over). Keys are GDK key
// values, states GDK modifier masks. Mod2 (Num Lock on X11) plays no part: a key played with Num
// Lock on sounds where it sounds without it. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "views/analyse/seven_dialog_callbacks.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

// One flag per character key 39 .. 255 and special key 16#FF61# .. 16#FFD1#: auto-repeat never
// replays a key that is down.
inline std::array<bool, 256> Char_Down{};
inline std::array<bool, 0xFFD1 - 0xFF61 + 1> Keysym_Down{};
inline bool Dead_Grave_Down = false;
inline Position Last_Pointer;
inline Position Press_Pointer;

// The per-opening start of the input state: offsets 0, no key down, no pointer remembered.
void Reset_Input();

// Periods added by the modifiers: 1 with Shift or Alt, -1 with Ctrl (Mod2 ignored).
int Period_Modifier(unsigned State);
// The pattern after Pattern (0 .. 8) that r (Backwards: R) chooses.
int Next_Pattern(int Pattern, bool Backwards);
// The step label's text for the offsets in a scale of N degrees ("-1 Letters+3 oct+1").
std::string Step_Text(int Shift, int Offset, int N);
void Show_Step_Label();

void Press_Key(int32_t Key);
void Resound_Key(int32_t Key);
void Release_Key(int32_t Key);
void Release_Held_Keys();
void Toggle_Key(int32_t Degree_Key, int Modifier, bool Pressed);
void Transpose_Held_Keys(int32_t Steps);
void Move_Chord_To(int32_t Key, bool Resound);

// The key under a point of the keyboard's picture.
struct Key_Point_Result {
    int Column = 0;
    int Row = 0;
    bool Valid = false;
};
Key_Point_Result Key_At_Point(int X, int Y);

// The handlers: true when the key was consumed.
bool On_Key_Press(unsigned Keyval, unsigned State);
bool On_Spin_Key_Press(unsigned Keyval, unsigned State);
void On_Key_Release(unsigned Keyval, unsigned State);
void Play_Computer_Key(unsigned Keyval, bool Pressed, int Modifier);
// Pointer handlers at a point of the picture with the event's button and state.
void On_Button_Press(unsigned Button, unsigned State, int X, int Y);
void On_Button_Release(unsigned Button, unsigned State);
void On_Motion(unsigned State, int X, int Y);
void Show_Key_Cents(int32_t Key);

}  // namespace Seven_Dialog_Pkg::Callbacks
