// The WAV file writer: uncompressed PCM in the RIFF WAVE format, one file at a time. Create
// writes the 44-byte header (the two sizes that depend on the length as 0), Write_Samples
// appends frames given as real numbers times a scale factor, and Close fills in the sizes at
// offsets 4 (file size - 8) and 40 (file size - 44) and closes the file. The file is written beside
// its target and replaces a file of that name only when Close has completed it, so a failed write
// (a full disk) keeps the old file (Replacement_Files). Samples are signed
// little-endian integers of 16 or 32 bits, each value rounded with halves away from zero.
//
// Raises: Persist_Exceptions::OPEN_ERROR when the file cannot be created; VOLUME_TOO_HIGH when a
// scaled sample does not fit the width (or is not a number): nothing of that array is written
// and the file stays open; Persist_Exceptions::DISK_ERROR when writing or closing fails, with the
// system's reason (Failure_Reason): the file is then left as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/errors.hpp"

namespace Wav_File_Io {

ORVEL_ERROR(VOLUME_TOO_HIGH, "WAV_FILE_IO.VOLUME_TOO_HIGH");

constexpr int Header_Size = 44;

// Creates the file Name ("wav" added when its simple name has no "."), replacing one of that
// name, and closes a file still open from before. Returns the name used.
std::string Create(const std::string& name, int32_t sample_rate, int32_t channels, bool bits_32);
// Appends round (Factor x S) for each sample S, the frames already interleaved.
void Write_Samples(std::span<const double> samples, double factor);
// Fills in the sizes and closes the file; nothing happens when no file is open.
void Close();
bool Is_Open();

}  // namespace Wav_File_Io
