// The file commands of scales: LOAD in its forms, TYPE, SAVE in its forms with the question
// asked before a file is replaced, SAVE/PITCH, REMOVE, RENAME, FILE (the copy of the output
// view into a file), HELP and IMPORT/ZIP.
#pragma once

#include <string>
#include <string_view>

#include "model/array_editable_attributed_bounded.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

// LOAD: one scale file into the memory of P2 (empty: the current scale); with All or a wildcard
// name several files into successive memories (without All only the first match); P3 with All
// keeps only scales of that note count; a name beginning with "@" is a list file (with All).
void Do_Load(std::string_view Name, std::string_view Memory, std::string_view Size, bool All, bool No_Output);
// TYPE: the lines of a text file (or of each file of a wildcard name) in the output view.
void Do_Type_File(std::string_view Name);

// The question before a file is replaced: "File exists. Replace/Other name/Cancel ", asked until
// the answer begins with "r", "o" or "c" (any case); for "o" the other name is asked with
// "Give filename: " and remembered as the last file name.
Array_Editable_Attributed_Bounded::Existing_File_Choice Ask_File_Exists(const std::string& name);
// Writes S as the scale file Name (extension "orv" by default) with the first 200 characters of
// Description, after the question when the file exists. OPEN_ERROR for an unusable name or a
// file that cannot be created; DISK_ERROR when writing fails.
void Save_Scale_Checked(const Scale_Bounded::Scale& s, std::string_view name, std::string_view description);

// SAVE: the memory of P2 (empty: the current scale) as a scale file, a cents list (Cents), a CSV
// file (Csv) or a spreadsheet (Excel); asks for the description unless Keep_Text.
void Do_Save(std::string_view Name, std::string_view Memory, bool Keep_Text, bool Cents, bool Csv, bool Excel);
// SAVE/PITCH: the pitch memories from the one of P2 (empty: 0) on as a scale file.
void Do_Save_Pitch(std::string_view Name, std::string_view First);
// REMOVE: deletes a file; with All every file of a wildcard name.
void Do_Remove(std::string_view Name, bool All);
// RENAME: renames a file; a scale or mapping file is copied with its first line naming the new
// file, and with an empty new name rewritten in place.
void Do_Rename(std::string_view Old_Name, std::string_view New_Name);

// FILE: the output view is copied from now on into the file named (a "%date" in the name
// becomes the date and time, blanks "_" and colons "-").
void Do_File(std::string_view Name);

// HELP: the help item named by the topic up to its first "/" ("help.htm" of the home directory),
// or, when it names none, "Help is available for the following items:" and the list of items in
// columns no wider than the view and 90 characters. Without a help file the error
// "help.htm was not found".
void Do_Help(std::string_view Topic);
// IMPORT/ZIP: unpacks the archive (extension "zip" by default; a relative name is looked for in
// Target) into Target (empty: the working directory), writing each entry's name and then the
// archive's comment; existing files are replaced. Unsafe entries are refused (see
// scale_callbacks_zip.hpp). Errors: "Directory not found" and the target for a target that is no
// directory (nothing is read), "File not found", "Wrong password", "Cancelled", and "Error in
// file format" for everything else; entries unpacked before a failure stay.
void Do_Import_Zip(std::string_view Archive, std::string_view Target);

// Registers the handlers above with the dispatch table.
void Register_File_Handlers();

}  // namespace Scale_Callbacks
