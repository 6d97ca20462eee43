/*
 * Keeps one red-line routine in a function-local static, built on first use; while it is empty,
 * Text is dropped.
 */
#include "foundation/console_hooks.hpp"

namespace Console_Hooks {

namespace {
Red_Line_Routine& Red_Line() {
    static Red_Line_Routine routine;
    return routine;
}
}  // namespace

void Set_Red_Line(Red_Line_Routine routine) { Red_Line() = std::move(routine); }

bool Put_Red_Line(std::string_view Text) { return Red_Line() ? Red_Line()(Text) : true; }

}  // namespace Console_Hooks
