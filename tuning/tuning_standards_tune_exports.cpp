// The formats of the tuning dump files that are no MIDI file: the text, XML and binary exports,
// chosen by model. Each format gets its writer here; a model without one is refused before its
// file is created.
#include "tuning/tuning_standards_tune_frame.hpp"

namespace Tuning_Standards::Tune {

void Write_Export_File(const Frame& frame, const std::string& description) {
    // To come, by model: 112 AnaMark TUN; 114, 129, 130 command and script files; 115, 117 to
    // 121, 135 frequency and cents tables; 110, 111, 140, 144 note-name lists; 133, 138, 139 XML
    // files; 124, 126 binary files.
    static_cast<void>(frame);
    static_cast<void>(description);
    throw FORMAT_NOT_AVAILABLE(Raise_Point("tuning_standards-tune_exports", 1));
}

}  // namespace Tuning_Standards::Tune
