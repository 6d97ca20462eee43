// The channel and pitch map of the sequence compiler: every sounding pitch of a voice is given
// its own MIDI channel (whose pitch bend carries the retuning) and key when its note starts; the
// map finds them again when the note ends. Keys are (voice, pitch in octaves), ordered by voice
// and then by pitch; two keys are equal only when both parts are (pitches compared as floating
// numbers: pitches one bit apart are two keys). Values hold the MIDI channel 0 .. 15 in the low
// byte and the MIDI key 0 .. 127 in the high byte.
//
// The map is the bounded ordered map of the foundation: a capacity fixed when it is made, no
// allocation after that, bisection for lookups. Every failure leaves it unchanged: OVERFLOW
// (binding into a full map, copying into a smaller one), MULTIPLE_BINDING (binding a bound key)
// and DOMAIN_IS_NOT_BOUND (a key that is not bound, a position beyond the extent).
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "foundation/map_ordered_sequential_bounded_managed.hpp"

namespace Translator {

struct Chan_P_Key {
    uint8_t Voice = 0;   // the sequence's channel 0 .. 15 that the note was written for
    double Pitch = 0.0;  // octaves from middle C
    bool operator==(const Chan_P_Key&) const = default;
};

// By voice, then by pitch.
struct Chan_P_Key_Less {
    bool operator()(const Chan_P_Key& a, const Chan_P_Key& b) const {
        return a.Voice != b.Voice ? a.Voice < b.Voice : a.Pitch < b.Pitch;
    }
};

// Key x 256 + channel.
using Chan_P_Value = uint16_t;

constexpr Chan_P_Value Make_Chan_P_Value(int channel, int key) {
    return static_cast<Chan_P_Value>((key & 0xFF) << 8 | (channel & 0xFF));
}
constexpr int Channel_Of(Chan_P_Value value) { return value & 0xFF; }
constexpr int Key_Of(Chan_P_Value value) { return value >> 8; }

namespace Chan_P_Mapping {

ORVEL_ERROR(OVERFLOW, "TRANSLATOR.CHAN_P_MAPPING.OVERFLOW");
ORVEL_ERROR(MULTIPLE_BINDING, "TRANSLATOR.CHAN_P_MAPPING.MULTIPLE_BINDING");
ORVEL_ERROR(DOMAIN_IS_NOT_BOUND, "TRANSLATOR.CHAN_P_MAPPING.DOMAIN_IS_NOT_BOUND");

struct Instance {
    using OVERFLOW = Chan_P_Mapping::OVERFLOW;
    using MULTIPLE_BINDING = Chan_P_Mapping::MULTIPLE_BINDING;
    using DOMAIN_IS_NOT_BOUND = Chan_P_Mapping::DOMAIN_IS_NOT_BOUND;
    static constexpr const char* Unit = "translator";
    static constexpr int Line = 60;
};

// Map (capacity) makes an empty map; Bind, Unbind, Is_Bound, Index_Of, Value_Of, Entry_At,
// Clear, Extent, Is_Empty, Is_Full, and the free Copy (source, target) and Is_Equal.
using Map = Map_Ordered_Sequential_Bounded_Managed<Chan_P_Key, Chan_P_Value, Instance, Chan_P_Key_Less>;

// The capacity the compiler gives its map: at most 256 voice-and-pitch pairs sound at once.
constexpr int Compiler_Capacity = 256;

}  // namespace Chan_P_Mapping

}  // namespace Translator

extern template class Map_Ordered_Sequential_Bounded_Managed<Translator::Chan_P_Key, Translator::Chan_P_Value,
                                                             Translator::Chan_P_Mapping::Instance,
                                                             Translator::Chan_P_Key_Less>;
