// The player's settings store: four values of the program kept between runs, the device
// configuration "moc" (the 32 bytes of Device_Config, device_config.hpp), the note display's view
// "nwc" (4 bytes, little-endian: 0 the bar view, 1 the keyboard view), the file picker's folder
// "curdir" and the settings version "Version" ("v0.24").
//
// They live in a key file of the user's configuration folder, "$XDG_CONFIG_HOME/korva/settings.ini"
// ("~/.config" when XDG_CONFIG_HOME is not set, read at every access): the vendor's file, with one
// group per program ("Tembrix"). Binary values are written as hexadecimal digits. Every write
// replaces the file whole (a temporary file renamed over it), so a failed write leaves the old one.
//
// The values live in memory for the whole run: Settings_Load reads them once at start,
// Settings_Save writes the view and the configuration once at quit (the picker writes its folder
// when its window goes). A stored version other than the program's wipes every value of the group,
// so the configuration counts as missing and the configuration dialog opens. A missing or empty
// file is a first start. A file that is there but cannot be used, one that cannot be read
// (another owner's, a folder), one that is no key file (binary, damaged, a pipe or a device,
// never waited on) and one of more than Max_Settings_Bytes (the bound on memory), is neither read
// nor ever written: it may hold what the user or another program would lose. Settings_Load then
// keeps the defaults for the run, writes nothing for the rest of it and says why (Settings_Notice,
// which the control panel shows). Other failures are silent: a failed read keeps the default, a
// failed write is ignored. A usable file is read whole, once per access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tembrix {

inline constexpr const char* Settings_Subkey = "Tembrix";
inline constexpr const char* Settings_Version = "v0.24";
// The largest key file read (1 MiB; the player's own values take about a hundred bytes).
inline constexpr size_t Max_Settings_Bytes = size_t{1} << 20;

// The key file's path.
std::string Settings_File();

// Each false when the file cannot be read or written (every write also when the run's file
// cannot be used, see above).
bool Settings_Write_String(const std::string& subkey, const std::string& name, const std::string& text);
bool Settings_Write_Binary(const std::string& subkey, const std::string& name, const uint8_t* bytes, size_t size);
// False when the value is missing or, with its terminator, larger than Buffer_Size.
bool Settings_Read_String(const std::string& subkey, const std::string& name, std::string& text, size_t buffer_size);
// False when the value is missing, not hexadecimal bytes, or larger than Buffer_Size; Size_Read
// (when given) receives how many bytes were read.
bool Settings_Read_Binary(const std::string& subkey, const std::string& name, uint8_t* buffer, size_t buffer_size,
                          size_t* size_read = nullptr);
// Removes the group with every value in it.
bool Settings_Delete_Key(const std::string& subkey);
// A missing or different "Version" wipes the group; then "Version" is written.
void Settings_Check_Version(const std::string& subkey, const std::string& version);

// The default configuration and view.
void Settings_Set_Defaults();
// Defaults, the version rule, then "moc" and "nwc". False when no configuration of exactly 32
// bytes was stored: the caller then runs the configuration dialog, so that a first start asks for
// the devices (unless the file cannot be used: Settings_Notice says so, and nothing is asked).
bool Settings_Load();
// Why the run's settings file cannot be used, naming it, and that it is left as it is and
// nothing is saved this run; empty when it can be used (or there is none).
std::string Settings_Notice();
// Writes "nwc" and then "moc".
void Settings_Save();

}  // namespace Tembrix
