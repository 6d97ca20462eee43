/*
 * Keeps the one device record behind a mutex and converts records to and from their stored bytes.
 * The conversions work on their arguments alone and take no lock.
 */
#include "player/device_config.hpp"

#include <mutex>

namespace Tembrix {

namespace {

std::mutex Config_Mutex;
Device_Config Current;

// Writes the lowest byte first, whatever the byte order of the machine: 50 in four bytes becomes
// 50, 0, 0, 0.
void Put(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = uint8_t(value >> (8 * i));
}

uint32_t Get(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    // Runs from the highest byte down, so that the first byte ends up lowest, the reverse of Put.
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

}  // namespace

std::array<uint8_t, Device_Config_Size> Config_To_Bytes(const Device_Config& config) {
    // The braces zero the array; bytes 6 and 7 are written by no Put and rely on it.
    std::array<uint8_t, Device_Config_Size> bytes{};
    Put(&bytes[0], uint32_t(config.out_device), 4);
    Put(&bytes[4], config.reset_type, 2);
    Put(&bytes[8], uint32_t(config.settle_ms), 4);
    Put(&bytes[12], uint32_t(config.in_device), 4);
    Put(&bytes[16], uint32_t(config.in_enable), 4);
    Put(&bytes[20], uint32_t(config.drum_remap), 4);
    Put(&bytes[24], uint32_t(config.lead_in_ms), 4);
    Put(&bytes[28], uint32_t(config.lead_out_ms), 4);
    return bytes;
}

std::optional<Device_Config> Config_From_Bytes(const uint8_t* bytes, size_t size) {
    if (size != Device_Config_Size) return std::nullopt;
    Device_Config config;
    // The cast restores the sign: -1 is stored as four bytes of 255 and comes back as -1.
    config.out_device = int32_t(Get(&bytes[0], 4));
    config.reset_type = uint16_t(Get(&bytes[4], 2));
    config.settle_ms = int32_t(Get(&bytes[8], 4));
    config.in_device = int32_t(Get(&bytes[12], 4));
    config.in_enable = int32_t(Get(&bytes[16], 4));
    config.drum_remap = int32_t(Get(&bytes[20], 4));
    config.lead_in_ms = int32_t(Get(&bytes[24], 4));
    config.lead_out_ms = int32_t(Get(&bytes[28], 4));
    return config;
}

Device_Config Config_Get() {
    std::lock_guard<std::mutex> lock(Config_Mutex);
    // The copy is made before the lock is released, so it never mixes two settings.
    return Current;
}

void Config_Set(const Device_Config& config) {
    std::lock_guard<std::mutex> lock(Config_Mutex);
    Current = config;
}

}  // namespace Tembrix
