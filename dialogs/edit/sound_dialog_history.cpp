/*
 * Keeps the used programs in a vector treated as a ring with two 1-based cursors, and sounds a try
 * tone that alternates between two pitches. The ring is created by the first call of History and
 * stays until Reset_History. The tone's state is one struct shared by all Try routines: Try_Start
 * may open the output, Try_Stop ends only the note, and Try_Close gives the output back.
 */
#include "dialogs/edit/sound_dialog_history.hpp"

#include <memory>

#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace Sound_Dialog_Pkg::Callbacks {

namespace Program_Ring {

Ring::Ring(int capacity) : capacity_(capacity < 1 ? 128 : capacity) {}

void Ring::Insert(int item) {
    if (Length() >= capacity_) throw OVERFLOW("the program history is full");
    if (items_.empty()) {
        items_.push_back(item);
        position_ = anchor_ = 1;
        return;
    }
    items_.insert(items_.begin() + (position_ - 1), item);
    // The new item takes the current position and the later ones move up, so the anchor moves with
    // its item. Inserting 7 into 5, 9 with both cursors at 1 gives 7, 5, 9 with the anchor at 2,
    // still on 5.
    if (anchor_ >= position_) ++anchor_;
}

void Ring::Rotate(Direction direction) {
    if (items_.empty()) throw ROTATE_ERROR("the program history is empty");
    if (direction == Direction::Forward) {
        position_ = position_ == Length() ? 1 : position_ + 1;
    } else {
        position_ = position_ == 1 ? Length() : position_ - 1;
    }
}

int Ring::Current() const {
    if (items_.empty()) throw ROTATE_ERROR("the program history is empty");
    return items_[position_ - 1];
}

void Ring::Clear() {
    items_.clear();
    position_ = anchor_ = 0;
}

void Ring::Record(int program) {
    if (Length() >= capacity_) return;
    if (items_.empty()) {
        Insert(program);
    } else {
        // Recording 5 and then 9 gives 9, 5 with the anchor at 1 and, after the step Backward, the
        // position at 2. Step Forward with 9 shown meets 9, turns once more and returns 5.
        position_ = anchor_;
        if (Current() != program) {
            Insert(program);
            anchor_ = position_;
        }
    }
    Rotate(Direction::Backward);
}

int Ring::Step(Direction direction, int shown) {
    Rotate(direction);
    // In a ring of one item the second rotation ends on the same item, so the shown program can
    // still be returned.
    if (Current() == shown) Rotate(direction);
    return Current();
}

}  // namespace Program_Ring

namespace {
std::unique_ptr<Program_Ring::Ring> ring;
Try_Tone_State try_tone;
}  // namespace

Program_Ring::Ring& History() {
    if (!ring) ring = std::make_unique<Program_Ring::Ring>(Orvel_Ini::Get_Integer("MIDI_Prog_Hist_Size", 128));
    return *ring;
}

void Reset_History() { ring.reset(); }

Try_Tone_State& Try_Tone() { return try_tone; }

void Init_Try_Pitches() {
    try_tone.Try_Toggle = 0;
    // Cents become octaves: 1200 gives 1.0 and 600 gives 0.5.
    try_tone.Try_Pitch_1 = Orvel_Ini::Get_Float("MIDI_Try_Pitch_1", 0.0) / 1200.0;
    try_tone.Try_Pitch_2 = Orvel_Ini::Get_Float("MIDI_Try_Pitch_2", 1200.0) / 1200.0;
}

void Try_Start(const std::function<void()>& apply_program) {
    try {
        if (apply_program) apply_program();
        if (Scale_Sound::Output_Users() == 0) {
            Scale_Sound::Open_Output();
            // Only an output that this window opened is its to close.
            try_tone.Output_Held = Scale_Sound::Output_Users() > 0;
        }
        try_tone.Try_Channel = Scale_Sound::Next_Free_Channel(false);
        Scale_Sound::Play_Pitch(try_tone.Try_Channel, try_tone.Try_Toggle == 0 ? try_tone.Try_Pitch_1 : try_tone.Try_Pitch_2);
        try_tone.Try_Sounding = true;
        // Flipped only after the pitch was played, so a start that found no free channel tries the
        // same pitch next time.
        try_tone.Try_Toggle = 1 - try_tone.Try_Toggle;
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        try_tone.Try_Sounding = false;
    }
}

namespace {
void Try_Stop() {
    try_tone.Try_Sounding = false;
    Scale_Sound::Note_Off_Channel(try_tone.Try_Channel);
}
}  // namespace

void Try_Pressed(const std::function<void()>& apply_program) {
    // In legato mode one press starts the tone and the next stops it, and releases are ignored. In
    // the other modes it lasts from press to release.
    if (try_tone.Try_Sounding && Scale_Sound::Play_Legato()) {
        Try_Stop();
    } else if (!try_tone.Try_Sounding) {
        Try_Start(apply_program);
    }
}

void Try_Released() {
    if (!Scale_Sound::Play_Legato() && try_tone.Try_Sounding) Try_Stop();
}

void Try_Activate(const std::function<void()>& apply_program) {
    if (try_tone.Try_Sounding) {
        Try_Stop();
    } else {
        Try_Start(apply_program);
    }
}

void Try_Close() {
    // The note is ended while the output is still open.
    if (try_tone.Try_Sounding) Try_Stop();
    if (try_tone.Output_Held) {
        try_tone.Output_Held = false;
        Scale_Sound::Close_Output();
    }
    try_tone.Try_Toggle = 0;
}

}  // namespace Sound_Dialog_Pkg::Callbacks
