// The outside readers of MIDI files are shared by the tests of several folders.
#pragma once

#include "support/outside_readers.hpp"
