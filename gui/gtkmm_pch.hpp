// The toolkit headers of the GUI folders, compiled once for all their sources (the build adds it
// to each of them). Only the GUI folders and their tests see gtkmm; the core never does.
#pragma once

#include "foundation/std_pch.hpp"
#include <gtkmm.h>
