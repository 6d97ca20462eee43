// The scale that a command parameter names: a scale memory by its number, or a scale file.
#pragma once

#include <memory>
#include <string_view>

#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

// Target := the scale named by Argument. A memory reference (empty: the current scale, "N", "%I"
// or a number) gives a copy of that slot; any other text is a scale file name (quotes removed,
// ".orv" added when it has no extension), read from the working directory or else from the home
// directory. Description slot -1 receives the scale's description. With Begin_Unit an output
// unit with the separator line is opened (the caller closes it), and for a file the description
// is written as its first line. A file found nowhere is reported as "Scale file not found: " and
// the name, and Error_Was_Handled raised; a memory number that does not exist passes on as
// SCALE_DESKTOP.SCALE_NO_ERROR, the file's own errors as they come.
//
// A scale memory other than the current scale that holds no scale is Scale_Empty_Error ("Scale is
// empty"), raised before anything is read or written, unless Empty is Copied: for the commands
// to which an empty memory means something (its description, its listing) or that answer it
// with a message of their own.
enum class Empty_Memory { Refused, Copied };
void Load_Scale_Argument(std::string_view Argument, Scale_Bounded::Scale& Target, bool Begin_Unit,
                         Empty_Memory Empty = Empty_Memory::Refused);

// A work scale of the current capacity (Scale_Desktop::Max_Scale_Size), as a fresh
// Scale_Bounded::Scale of that capacity would be, apart from its degrees, which are those it was
// last given: the caller fills it (Load_Scale_Argument) before reading it. The same storage is
// lent again and again while no other holder has it and the capacity stays the same, so that a
// command that an iteration runs once per file does not make and drop a scale every time; a
// nested holder gets a scale of its own.
class Lent_Work_Scale {
public:
    Lent_Work_Scale();
    ~Lent_Work_Scale();
    Lent_Work_Scale(const Lent_Work_Scale&) = delete;
    Lent_Work_Scale& operator=(const Lent_Work_Scale&) = delete;

    Scale_Bounded::Scale& operator*() { return *scale_; }

private:
    std::unique_ptr<Scale_Bounded::Scale> own_;  // a nested holder's scale
    Scale_Bounded::Scale* scale_;
};

}  // namespace Scale_Callbacks
