// The refresh of the open windows after a command: the routines of refresh_routines.def, called
// in the table's order for the change flags that are set, each step clearing its flag after its
// last routine. The program's own steps (retuning the sounding notes, the main window's notation
// combo, the excluded channels) are built in; the windows' routines are those registered by name.
#include <algorithm>
#include <map>

#include "desktop/scale_desktop.hpp"
#include "gui/edit_settings.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/not_entry.hpp"
#include "gui/shown_state.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace Globals {

namespace {

// Names the stage a row belongs to. The first four are driven by the frequency, scale and notation
// flags, Mapping, Directory and Channels by flags of their own, and Sound by no flag at all.
enum class Step { Frequency, Scale_Or_Notation, Scale, Notation, Mapping, Directory, Channels, Sound };
enum class Condition { Always, Full_Only, Full_And_Autoreload, Relay_Running };
enum class Arguments { None, True_Arg, False_False, False_True, Not_F_And_Scale };

struct Row {
    Step step;
    const char* name;
    Condition condition;
    Arguments arguments;
};

// Row order matters only within a step, since the order of the steps themselves is fixed by the
// functions that call Run_Step.
constexpr Row Table[] = {
#define ORVEL_REFRESH(step, name, condition, arguments) {Step::step, name, Condition::condition, Arguments::arguments},
#include "gui/refresh_routines.def"
#undef ORVEL_REFRESH
};

struct Registry {
    std::map<std::string, Update_Routine, std::less<>> routines;
    std::function<bool()> relay_running;
};

// Built at the first call, so a registration made while other static objects are still being set
// up finds it ready.
Registry& The_Registry() {
    static Registry registry;
    return registry;
}

// The program's own routines, always present.
const std::map<std::string, Update_Routine, std::less<>>& Builtin_Routines() {
    static const std::map<std::string, Update_Routine, std::less<>> builtin = {
        {"Scale_Sound.Retune_Sounding_Notes", [](bool, bool) { Scale_Sound::Retune_Sounding_Notes(); }},
        {"Not_Entry_Pkg.Show_Current",
         [](bool, bool) {
             if (Main_Window_Pkg::Main_Window != nullptr && Main_Window_Pkg::Main_Window->Notation_Combo != nullptr)
                 Not_Entry_Pkg::Show_Current(*Main_Window_Pkg::Main_Window->Notation_Combo);
         }},
        {"Scale_Sound.Set_Excluded_Channels",
         [](bool, bool) { Scale_Sound::Set_Excluded_Channels(Scale_Desktop::Excluded_Channels()); }},
    };
    return builtin;
}

bool Known(std::string_view name) {
    return std::any_of(std::begin(Table), std::end(Table), [&](const Row& row) { return name == row.name; });
}

// Runs the step's routines in order. F is the frequency flag on entry to the refresh.
void Run_Step(Step step, bool full, bool f) {
    const Registry& registry = The_Registry();
    for (const Row& row : Table) {
        if (row.step != step) continue;
        switch (row.condition) {
            case Condition::Always: break;
            case Condition::Full_Only:
                if (!full) continue;
                break;
            case Condition::Full_And_Autoreload:
                if (!full || !Edit2_Dialog_Pkg::Callbacks::Settings.Edit_Autoreload) continue;
                break;
            case Condition::Relay_Running:
                // Asked anew for each such row; with no query set, the row is skipped.
                if (!registry.relay_running || !registry.relay_running()) continue;
                break;
        }
        // A copy, so that a routine which replaces or removes its own registration does not
        // destroy the function while it runs.
        Update_Routine routine;
        if (const auto own = Builtin_Routines().find(row.name); own != Builtin_Routines().end()) routine = own->second;
        else if (const auto found = registry.routines.find(row.name); found != registry.routines.end()) routine = found->second;
        // A table name with no registered routine is passed over without an error.
        if (!routine) continue;
        switch (row.arguments) {
            case Arguments::None: routine(false, false); break;
            case Arguments::True_Arg: routine(true, false); break;
            case Arguments::False_False: routine(false, false); break;
            case Arguments::False_True: routine(false, true); break;
            // F dates from the start of the refresh, while Scale_Changed is read now. With
            // frequency and scale both set, a row of the Scale step gets (false, true). A row of
            // the Notation step comes after the scale flag has been cleared, so its second
            // argument is false.
            case Arguments::Not_F_And_Scale: routine(!f, Scale_Changed); break;
        }
    }
}

}  // namespace

void Register_Update_Routine(std::string_view name, Update_Routine routine) {
    // Built-in names are refused like unknown ones, so a caller cannot replace the program's own
    // routines.
    if (!Known(name) || Builtin_Routines().contains(name))
        throw Unknown_Update_Routine("Not an update routine of the refresh: " + std::string(name));
    auto& routines = The_Registry().routines;
    // A second registration replaces the first; an empty routine takes the name out, or does
    // nothing if it was not there.
    if (routine) routines.insert_or_assign(std::string(name), std::move(routine));
    else if (const auto found = routines.find(name); found != routines.end()) routines.erase(found);
}

void Clear_Update_Routines() { The_Registry().routines.clear(); }

void Set_Relay_Running_Query(std::function<bool()> query) { The_Registry().relay_running = std::move(query); }

std::vector<std::string> Update_Routine_Names() {
    std::vector<std::string> names;
    for (const Row& row : Table) names.emplace_back(row.name);
    return names;
}

void Refresh_Open_Dialogs(bool full) {
    // Kept before the flag is cleared, because the later steps still need to know whether the
    // frequency had changed.
    const bool f = Frequency_Changed;
    if (f) {
        Run_Step(Step::Frequency, full, f);
        // Cleared after the step, so its routines still see it set. If one of them throws, the
        // flag stays set and the later steps do not run, and the next refresh begins with this
        // step again.
        Frequency_Changed = false;
    }
    if (Scale_Changed || Notation_Changed) Run_Step(Step::Scale_Or_Notation, full, f);
    // Tested here and not at the start, so a scale flag set by a routine of an earlier step is
    // served in the same refresh.
    if (Scale_Changed) {
        Run_Step(Step::Scale, full, f);
        Scale_Changed = false;
    }
    if (Notation_Changed) {
        Run_Step(Step::Notation, full, f);
        Notation_Changed = false;
    }
    // What the open windows show of the state, whatever changed it.
    Shown_State::Refresh();
}

void Apply_Mapping_Change() {
    if (!Mapping_Changed) return;
    // Full is passed as true, so the rows meant for full refreshes run here too.
    Run_Step(Step::Mapping, true, false);
    Mapping_Changed = false;
}

void Apply_Channel_And_Directory_Change() {
    if (Directory_Changed) {
        Run_Step(Step::Directory, true, false);
        Directory_Changed = false;
    }
    if (Channels_Changed) {
        Run_Step(Step::Channels, true, false);
        Channels_Changed = false;
    }
}

void Refresh_Sound_Dialogs() { Run_Step(Step::Sound, true, false); }

}  // namespace Globals
