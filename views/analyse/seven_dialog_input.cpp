// The clavier's computer-keyboard and pointer handlers and the key operations they share.
#include "views/analyse/seven_dialog_input.hpp"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_mode.hpp"
#include "views/analyse/seven_dialog_utils.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

constexpr unsigned Shift_Mask = GDK_SHIFT_MASK;
constexpr unsigned Ctrl_Mask = GDK_CONTROL_MASK;
constexpr unsigned Alt_Mask = GDK_MOD1_MASK;

int Scale_Size() { return Scale_Desktop::Current_Scale().Count(); }

bool Is_Held(int32_t key) { return std::find(Held_Keys.begin(), Held_Keys.end(), key) != Held_Keys.end(); }

// The flag of a key that auto-repeat must not replay; nullptr for keys without one.
bool* Down_Flag(unsigned keyval) {
    if (keyval == GDK_KEY_dead_grave) return &Dead_Grave_Down;
    if (keyval >= 39 && keyval <= 255) return &Char_Down[keyval];
    if (keyval >= 0xFF61 && keyval <= 0xFFD1) return &Keysym_Down[keyval - 0xFF61];
    return nullptr;
}

// The key code the key-to-degree map knows a key by: letters in upper case, dead grave as "`".
Keymap::Key_Code Map_Code(unsigned keyval) {
    if (keyval == GDK_KEY_dead_grave) return '`';
    if (keyval >= 'a' && keyval <= 'z') return keyval - 'a' + 'A';
    return keyval;
}

bool Mapped(unsigned keyval) { return Utils::Key_Map_Active && Utils::Key_Is_Mapped(Map_Code(keyval)); }

bool Uses_Zero_Column(Pitch_Notations::Notation_Code code) {
    using Pitch_Notations::Notation_Code;
    return code == Notation_Code::D15 || code == Notation_Code::D25 || code == Notation_Code::D40 ||
           code == Notation_Code::B72;
}

// The channel slot that sounds Key for the clavier (-1: none).
int Slot_Of(int32_t key) {
    for (size_t i = 0; i < Channel_Keys.size(); ++i)
        if (Channel_Keys[i] == key) return static_cast<int>(i);
    return -1;
}

// Releases the key's note without touching Held_Keys (the caller holds no lock).
void Release_Sounding(int32_t key) {
    std::lock_guard<std::mutex> guard(Channel_Lock);
    const int slot = Slot_Of(key);
    if (slot < 0) return;
    Highlight_Key(key, false, slot, true);
    Scale_Sound::Note_Off_Channel(slot);
    Channel_Keys[static_cast<size_t>(slot)] = None;
}

void Forget_Held(int32_t key) { std::erase(Held_Keys, key); }

void Change_Letter_Offset(int by) {
    Letter_Offset += by;
    Show_Step_Label();
}

void Change_Letter_Shift(int by) {
    Letter_Shift += by;
    Show_Step_Label();
}

Gtk::SpinButton* Shift_Spin() {
    Seven_Dialog_Record* w = Instance();
    return w != nullptr ? w->Shift_Spin : nullptr;
}

bool Tempo_Row_Shown() {
    Seven_Dialog_Record* w = Instance();
    return w != nullptr && w->Tempo_Row != nullptr;
}

}  // namespace

void Reset_Input() {
    Letter_Offset = 0;
    Letter_Shift = 0;
    Char_Down.fill(false);
    Keysym_Down.fill(false);
    Dead_Grave_Down = false;
    Last_Pointer = {};
    Press_Pointer = {};
}




void Show_Step_Label() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    w->Step_Label->set_text(Step_Text(Letter_Shift, Letter_Offset, Scale_Size()));
    w->Step_Box->set_child_visible(Letter_Offset != 0 || Letter_Shift != 0);
    w->Step_Box->queue_resize();
}

void Press_Key(int32_t Key) {
    if (Is_Held(Key) || !Is_Active(Key)) return;
    if (Held_Keys.size() >= 16) return;
    Sound_Key_Next_Channel(Key, false);
    Held_Keys.push_back(Key);
}

void Resound_Key(int32_t Key) {
    if (!Is_Held(Key)) {
        Press_Key(Key);
        return;
    }
    std::lock_guard<std::mutex> guard(Channel_Lock);
    const int slot = Slot_Of(Key);
    if (slot >= 0) Scale_Sound::Change_Channel_Pitch(slot, Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), Key));
}

void Release_Key(int32_t Key) { Release_Sounding(Key); }

void Release_Held_Keys() {
    Release_Keys(Held_Keys);
    Held_Keys.clear();
}

void Toggle_Key(int32_t Degree_Key, int Modifier, bool Pressed) {
    const int32_t n = Scale_Size();
    const int32_t key = (Octaves + Modifier - (Octaves + 1) / 2) * n + Degree_Key + Letter_Shift;
    if (Is_Held(key)) {
        Forget_Held(key);
        Release_Sounding(key);
    } else if (Pressed) {
        Press_Key(key);
    }
}

void Transpose_Held_Keys(int32_t Steps) {
    const int32_t n = Scale_Size();
    if (Held_Keys.empty()) {
        Press_Key(Steps < 1 ? n * Upper_Period : n * (Upper_Period - Octaves));
        return;
    }
    const std::vector<int32_t> keys = Held_Keys;
    Release_Held_Keys();
    const int32_t direction = Steps < 1 ? -1 : 1;
    for (const int32_t key : keys) {
        int32_t target = key + Steps;
        // Without any active key the search would not end: one period's search is enough.
        for (int32_t tries = 0; !Is_Active(target) && tries <= n; ++tries) target += direction;
        Press_Key(target);
    }
}

void Move_Chord_To(int32_t Key, bool Resound) {
    const bool was_sounding = Chord_Sounding;
    const int pattern = Play_Mode;
    Stop_Arpeggio(false);
    Release_Chord(false);
    const bool quiet = pattern == OFF && !was_sounding;
    if (!Chord.empty()) {
        const int32_t first = Chord[0];
        for (size_t i = Chord.size(); i-- > 0;) {
            Chord[i] = Key + Chord[i] - first;
            if (quiet) {
                if (Resound) {
                    Resound_Key(Chord[i]);
                } else {
                    Press_Key(Chord[i]);
                }
            }
        }
    }
    if (pattern != OFF) {
        Play_Mode = pattern;
        if (Chord_Count() > 0) Start_Arpeggio();
    }
    if (was_sounding) {
        Play_Chord(false);
        Show_Chord_Info();
    }
}

Key_Point_Result Key_At_Point(int X, int Y) {
    Key_Point_Result result;
    if (X < 0 || X > Keyboard_Width || Y < 0 || Y > Keyboard_Height || Key_Width < 1 || Columns_Per_Period < 1)
        return result;
    const int kw = Key_Width;
    const int g = X / kw;
    const int r = (g > 0 && X % kw < kw / 2) ? g - 1 : g;
    const int c = r % Columns_Per_Period;
    const int bw = Black_Width(c);
    const int x0 = Black_X((r + 1) * kw - bw / 2, c);
    int row = Max_Black - Y / std::max(Row_Height, 1);
    if (Black_Pattern[static_cast<size_t>(c)] == 0 && Lowered_Blacks) row -= 1;
    row = std::min(row, Black_Counts[static_cast<size_t>(c)]);
    if (x0 <= X && X <= x0 + bw && row >= 1) {
        result.Column = r;
        result.Row = r == Column_Count - 1 ? 0 : row;
    } else {
        result.Column = g;
        result.Row = 0;
    }
    result.Valid = result.Column >= 0 && result.Column < Max_Column_Keys &&
                   Column_Keys[static_cast<size_t>(result.Column)] != None;
    return result;
}

// ---- Computer keyboard ----

void Play_Computer_Key(unsigned Keyval, bool Pressed, int Modifier) {
    if (!Keyboard_Ready) return;
    const Keymap::Key_Code code = Map_Code(Keyval);
    if (Utils::Key_Map_Active) {
        std::array<int, 16> degrees{};
        const int count = Keymap::Degrees_Of(code, degrees);
        for (int i = 0; i < count; ++i) {
            int32_t key = degrees[static_cast<size_t>(i)] + Letter_Offset + Column_Keys[0];
            Nearest_Active_Key(key);
            Toggle_Key(key, Modifier, Pressed);
        }
        if (count > 0) Show_Chord_Info();
        return;
    }
    const bool zero_column = Uses_Zero_Column(Naming_System);
    if (Keyval < 128) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(Keyval)));
        for (int p = 0; p < Columns_Per_Period && p < static_cast<int>(Letters.size()); ++p) {
            if (std::toupper(static_cast<unsigned char>(Letters[static_cast<size_t>(p)])) != upper || upper == ' ') continue;
            const size_t column = (zero_column && Keyval == '0') ? 10 : static_cast<size_t>(p);
            int32_t key = Letter_Offset + Column_Keys[column];
            Nearest_Active_Key(key);
            Toggle_Key(key, Modifier, Pressed);
            Show_Chord_Info();
            if (!Pressed) {
                Letter_Shift = 0;
                Show_Step_Label();
            }
            return;
        }
    }
    if (Tempo_Row_Shown()) return;
    int d;
    if (Keyval >= '1' && Keyval <= '9') {
        d = static_cast<int>(Keyval - '1');
    } else if (Keyval == '0') {
        d = 9;
    } else if (Keyval == '`' || Keyval == GDK_KEY_dead_grave) {
        d = zero_column ? 0 : -1;
    } else {
        return;
    }
    // d reduced into 0 .. count - 1, each whole count a period more or less.
    auto reduce = [&](int count) {
        while (d < 0) {
            d += count;
            --Modifier;
        }
        while (d >= count) {
            d -= count;
            ++Modifier;
        }
    };
    if (Mode_Count >= 0 && Mode_Count <= 10) {
        reduce(Mode_Count + 1);
        const int32_t key = Column_Keys[0] + (d == 0 ? Tonic : Mode_Degrees[static_cast<size_t>(d - 1)]);
        Toggle_Key(key, Modifier, Pressed);
    } else if (Scale_Size() > 10) {
        reduce(Columns_Per_Period);
        int32_t key = Column_Keys[static_cast<size_t>(d)];
        Nearest_Active_Key(key);
        Toggle_Key(key, Modifier, Pressed);
    } else {
        Toggle_Key(Column_Keys[0] + d, Modifier, Pressed);
    }
}

bool On_Key_Press(unsigned Keyval, unsigned State) {
    if (Instance() == nullptr) return false;
    bool* down = Down_Flag(Keyval);
    if (down != nullptr && *down) return true;
    const bool shift = (State & Shift_Mask) != 0;
    const bool ctrl = (State & Ctrl_Mask) != 0;
    const bool alt = (State & Alt_Mask) != 0;
    const int step = shift && ctrl ? 5 : ctrl ? 3 : shift ? 2 : 1;
    const int n = Scale_Size();
    int a = 2;
    int b = 1;
    const Pitch_Notations::Notation_Code system = Pitch_Notations::Current_Notation;
    if (Pitch_Notations::In_Fixed_System_Set(system)) {
        try {
            a = Pitch_Notations::Whole_Tone_Steps(system).first;
            b = Pitch_Notations::System_Pair_Property(system).first;
        } catch (...) {
            a = 2;
            b = 1;
        }
    }
    const bool mapped = Mapped(Keyval);
    const bool held = !Held_Keys.empty();
    if (!mapped) {
        switch (Keyval) {
            case GDK_KEY_Escape:
                Letter_Shift = 0;
                Show_Step_Label();
                Release_Held_Keys();
                Stop_Arpeggio(true);
                Release_Chord(false);
                Show_Chord_Info();
                return true;
            case GDK_KEY_space:
                Letter_Shift = 0;
                Show_Step_Label();
                Release_Held_Keys();
                if (shift || ctrl) {
                    Stop_Arpeggio(true);
                    Release_Chord(false);
                }
                Show_Chord_Info();
                return true;
            case GDK_KEY_Home:
            case GDK_KEY_End:
                if (alt) break;
                Release_Held_Keys();
                Transpose_Held_Keys(Keyval == GDK_KEY_Home ? step * n : -(step * n));
                return true;
            case GDK_KEY_Page_Up:
            case GDK_KEY_Page_Down: {
                const int sign = Keyval == GDK_KEY_Page_Up ? 1 : -1;
                if ((shift && ctrl) || alt) {
                    if (Gtk::SpinButton* spin = Shift_Spin()) spin->set_value(Oct_Shift + sign);
                } else if (held) {
                    Transpose_Held_Keys(sign * step * n);
                } else {
                    Change_Letter_Offset(sign * (ctrl ? 1 : n));
                }
                return true;
            }
            case GDK_KEY_Up: Change_Letter_Offset(b); return true;
            case GDK_KEY_Down: Change_Letter_Offset(-b); return true;
            case GDK_KEY_Right:
            case GDK_KEY_Left: {
                const int sign = Keyval == GDK_KEY_Right ? 1 : -1;
                if (held) {
                    Transpose_Held_Keys(sign * step);
                } else {
                    Change_Letter_Offset(sign * a);
                }
                return true;
            }
            case GDK_KEY_Delete:
                Letter_Offset = 0;
                Show_Step_Label();
                return true;
            case GDK_KEY_F9:
                Utils::Toggle_Mode();
                Build_Keyboard();
                return true;
            case GDK_KEY_F10:
                if (shift) {
                    Create_Menu();
                } else if (alt || ctrl) {
                    Utils::Mode_From_Chord();
                    Utils::Apply_Mode(ctrl);
                } else {
                    Toggle_Full_Screen();
                }
                return true;
            case GDK_KEY_F11:
                if (shift) {
                    Copy_Chord_To_Scale();
                } else if (ctrl) {
                    Utils::Swap_Chords();
                } else {
                    Set_Chord_Pitches(Scale_Desktop::Slot(1));
                }
                return true;
            case GDK_KEY_F12:
                if (shift) {
                    Layout_Step_Count = 0;
                    Utils::Load_Mode();
                } else {
                    Mode_To_Layout();
                }
                Build_Keyboard();
                return true;
            case 'U':
            case 'u':
                if (!ctrl) break;
                Callback_Support::Execute_Command("undo");
                return true;
            case 'T':
            case 't':
                if (Chord_Sounding) {
                    Release_Chord(false);
                } else {
                    Play_Chord(false);
                }
                Show_Chord_Info();
                return true;
            case 'R':
            case 'r':
                if (Chord_Count() > 0) {
                    Show_Tempo_Row();
                    const int next = Next_Pattern(Play_Mode, shift || Keyval == 'R');
                    if (Seven_Dialog_Record* w = Instance(); w != nullptr && w->Pattern_Menu != nullptr)
                        w->Pattern_Menu->set_active(next);
                }
                return true;
            case 'Y':
            case 'y':
                if (alt && !ctrl && !shift) {
                    Utils::Toggle_Mode();
                    Build_Keyboard();
                } else {
                    Fill_Chord(shift, !ctrl, alt && ctrl, true);
                }
                return true;
            case '=': ctrl ? Change_Letter_Offset(1) : Change_Letter_Shift(1); return true;
            case '-': ctrl ? Change_Letter_Offset(-1) : Change_Letter_Shift(-1); return true;
            case '+': ctrl ? Change_Letter_Offset(n) : Change_Letter_Shift(n); return true;
            case '_': ctrl ? Change_Letter_Offset(-n) : Change_Letter_Shift(-n); return true;
            default: break;
        }
    }
    if (down != nullptr) *down = true;
    Play_Computer_Key(Keyval, true, Period_Modifier(State));
    return alt;
}

bool On_Spin_Key_Press(unsigned Keyval, unsigned State) {
    const bool plain = (State & (Shift_Mask | Ctrl_Mask)) == 0;
    switch (Keyval) {
        case GDK_KEY_Up:
        case GDK_KEY_Down:
        case GDK_KEY_Page_Up:
        case GDK_KEY_Page_Down: return false;
        default: break;
    }
    if (plain && Keyval >= '0' && Keyval <= '9') return false;
    return On_Key_Press(Keyval, State);
}

void On_Key_Release(unsigned Keyval, unsigned State) {
    if (Instance() == nullptr || Keyval == GDK_KEY_Escape || Keyval == GDK_KEY_space) return;
    if (bool* down = Down_Flag(Keyval)) *down = false;
    Play_Computer_Key(Keyval, false, Period_Modifier(State));
}

// ---- Pointer ----

void Show_Key_Cents(int32_t Key) {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr || !List_Cents) return;
    std::string text;
    try {
        const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
        text = Scale_Math::Cents_Image(Scale_Bounded::Octaves_Of(scale, Key), 3, false);
        if (Press_Pointer.Column != None) {
            const int32_t from = Column_Key(Press_Pointer.Column, Press_Pointer.Row);
            text += "    " + Scale_Math::Cents_Image(Pitches::Log2_Of(Scale_Bounded::Interval(scale, from, Key)), 3, false);
        }
    } catch (...) {
        text = Orvel_Intl::Translate("Computation error");
    }
    w->Cents_Label->set_text(text);
}

void On_Button_Press(unsigned Button, unsigned State, int X, int Y) {
    if (Instance() == nullptr) return;
    const bool shift = (State & Shift_Mask) != 0;
    const bool ctrl = (State & Ctrl_Mask) != 0;
    const bool alt = (State & Alt_Mask) != 0;
    if (Scale_Sound::Play_Legato() && (Button == 1 || Button == 3) && !shift && !ctrl) Release_Held_Keys();
    const Key_Point_Result at = Key_At_Point(X, Y);
    if (at.Valid && Keyboard_Ready) {
        const int32_t key = Column_Key(at.Column, at.Row);
        if (Button == 1) {
            if (ctrl) {
                Resound_Key(key);
            } else if (shift && Is_Held(key)) {
                Forget_Held(key);
                Release_Sounding(key);
            } else {
                Press_Key(key);
            }
            Last_Pointer = Press_Pointer = {at.Column, at.Row};
            Show_Key_Cents(key);
        } else if (Button == 3 && !alt && !shift) {
            Move_Chord_To(key, ctrl);
            Last_Pointer = Press_Pointer = {at.Column, at.Row};
            Show_Key_Cents(key);
        }
    }
    if (Button == 3 && shift && !alt && !ctrl) {
        Stop_Arpeggio(true);
        Release_Chord(false);
        Chord.clear();
        Add_Held_Keys(false);
        Update_Hint();
    } else if (Button == 3 && alt && !ctrl) {
        Stored_Chord.clear();
        Add_Held_Keys(true);
    }
    if (Button == 2) {
        if (Seven_Dialog_Record* w = Instance(); w != nullptr && w->Tempo_Spin != nullptr) {
            if (shift || ctrl) {
                w->Tempo_Spin->set_value(w->Tempo_Spin->get_value() / 1.2);
            } else if (Tone_Duration_Ns > 2'000'000) {
                w->Tempo_Spin->set_value(w->Tempo_Spin->get_value() * 1.2);
            }
        }
    }
    Show_Chord_Info();
}

void On_Button_Release(unsigned Button, unsigned State) {
    if (Instance() == nullptr) return;
    if ((Button == 1 || Button == 3) && (State & (Shift_Mask | Ctrl_Mask)) == 0 && !Scale_Sound::Play_Legato())
        Release_Held_Keys();
    Show_Chord_Info();
}

void On_Motion(unsigned State, int X, int Y) {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr || !Keyboard_Ready) return;
    const bool shift = (State & Shift_Mask) != 0;
    const bool ctrl = (State & Ctrl_Mask) != 0;
    const bool b1 = (State & GDK_BUTTON1_MASK) != 0;
    const bool b3 = (State & GDK_BUTTON3_MASK) != 0;
    const bool move_over = Scale_Sound::Play_Move_Over();
    const bool free_move = move_over && !shift && !ctrl && !b1 && !b3;
    const Key_Point_Result at = Key_At_Point(X, Y);
    if (at.Valid) {
        const int32_t key = Column_Key(at.Column, at.Row);
        if (Is_Active(key)) {
            if (free_move) {
                const std::vector<int32_t> keys = Held_Keys;
                for (const int32_t other : keys) {
                    if (other == key) continue;
                    Forget_Held(other);
                    Release_Sounding(other);
                }
            }
            const Position here{at.Column, at.Row};
            if (!(here == Last_Pointer)) {
                if ((b1 || b3) && !shift && !ctrl) Release_Held_Keys();
                if (b3) {
                    Move_Chord_To(key, ctrl);
                } else if (b1 || move_over) {
                    ctrl ? Resound_Key(key) : Press_Key(key);
                }
                Show_Key_Cents(key);
                Last_Pointer = here;
            }
        }
    } else {
        w->Cents_Label->set_text("");
        if (free_move) Release_Held_Keys();
        Last_Pointer = {};
    }
    Show_Chord_Info();
}

}  // namespace Seven_Dialog_Pkg::Callbacks
