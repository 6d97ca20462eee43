/*
 * Keeps the view in one atomic and normalises it on both store and load, so callers see only the
 * two enumerators.
 */
#include "player/view_setting.hpp"

#include <atomic>

namespace Tembrix {

namespace {
std::atomic<int32_t> View{View_Bar};
}  // namespace

Display_View View_Setting_Get() { return View.load() == View_Keyboard ? View_Keyboard : View_Bar; }

void View_Setting_Set(int32_t view) { View.store(view == View_Keyboard ? View_Keyboard : View_Bar); }

}  // namespace Tembrix
