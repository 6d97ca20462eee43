// Where the windows of the GUI layer ask for a file name. The file chooser itself is a window of
// the dialogs' layer (Open2_Dialog_Pkg), which installs itself here at start-up
// (Window_Registry::Register_All_Windows); tests install a chooser of their own.
#pragma once

#include <gtkmm/window.h>

#include <functional>
#include <optional>
#include <string>

namespace File_Chooser {

struct Request {
    std::string kind;   // three letters ("orv", "png", "txt", "dir" ...), "all" or empty for any file
    bool save = false;  // asking for a file to write
    std::string title;  // empty: the chooser's own title for the kind
    std::string name;   // the name proposed to the user; empty for none
    // When given, a scale's description offered for editing beside the name; it receives the
    // edited text when the user confirms.
    std::string* description = nullptr;
    Gtk::Window* parent = nullptr;
};

// The chosen name (a path), or nothing when the user cancelled.
using Chooser = std::function<std::optional<std::string>(const Request&)>;

// Makes chooser the one that Select_File runs (an empty function: none).
void Install(Chooser chooser);
// Runs the installed chooser; without one, answers "Window not available" and nothing.
std::optional<std::string> Select_File(const Request& request);

}  // namespace File_Chooser
