// Plots through gnuplot: the entry points, the files of one plot and the command that starts it.
#include "gui/scale_plot.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <glibmm/main.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "gui/scale_plot_data.hpp"
#include "gui/window_registry.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Plot {

namespace {

using Scale_Attribute::Attribute;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

constexpr std::string_view Empty_Hint = "First open (File:Open) or create (File:New) a scale";

// The terminal file, the command file and the extension of the file "scaleplot" that is opened
// after the plot (none for the screen types and PostScript).
struct Output_Row {
    std::string_view terminal;
    std::string_view command;
    std::string_view opened;
};
constexpr Output_Row Outputs[Plot_Output_Count] = {
    {"plotaqua.in", "gnuplot.cmd", ""},
    {"plotwindow.in", "gnuplot.cmd", ""},
    {"plotx11.in", "gnuplot.cmd", ""},
    {"plothtml.in", "gnuplotf.cmd", "html"},
    {"plotpdf.in", "gnuplotf.cmd", "pdf"},
    {"plotpng.in", "gnuplotf.cmd", "png"},
    {"plotps.in", "gnuplotf.cmd", ""},
    {"plotsvg.in", "gnuplotf.cmd", "svg"},
};

const Output_Row& Row_Of(Plot_Output_Type type) { return Outputs[static_cast<int>(type)]; }

// The installed check's answer, once it has been made.
std::optional<bool> Installed;

// A plot runs its rows while the front end's events run (a long plot can be stopped); a second
// plot asked for meanwhile would rewrite the same files, so it waits for the first to end.
bool Plotting = false;

std::string& Run_Directory_Name() {
    static std::string* name = new std::string;
    return *name;
}

void Remove_Run_Directory() {
    std::error_code ignored;
    if (!Run_Directory_Name().empty()) std::filesystem::remove_all(Run_Directory_Name(), ignored);
}

Gtk::Window* Main_Parent() {
    return Main_Window_Pkg::Main_Window != nullptr ? static_cast<Gtk::Window*>(Main_Window_Pkg::Main_Window) : nullptr;
}

void Not_Installed_Box() {
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Error;
    request.message = T("Error: gnuplot not installed or gnuplot.cmd not correct.") + "\n" +
                      T("gnuplot is a free plotting program that must be installed separately from Orvel.");
    request.title = T("Error: cannot start gnuplot");
    request.buttons = Message_Box::OK | Message_Box::Help;
    request.default_button = Message_Box::OK;
    request.help = "See " + Gnuplot_Web_Address() + "\n" +
                   T("After installing, edit gnuplot.cmd in the Orvel installation directory to point to the right "
                     "gnuplot location.");
    request.parent = Main_Parent();
    Message_Box::Show(request);
}

// The plot's setup from the program's state: the current scale, its notation and the
// attribute's parameters.
Plot_Setup Current_Setup(Attribute attribute, bool individual) {
    Plot_Setup setup;
    setup.Scale = &Scale_Desktop::Current_Scale();
    setup.Attribute = attribute;
    setup.Steps = Generator_Steps >= 1 ? Generator_Steps : 1;
    setup.Generator = Generator;
    setup.Individual = individual;
    const int aft = Orvel_Ini::Get_Integer("Plot_Aft", 4);
    setup.Aft = aft >= 0 && aft <= 255 ? aft : 4;
    setup.Int_Steps = Scale_Desktop::Int_Steps;
    setup.Context = Scale_Callbacks::Current_Attribute_Context();
    setup.Notation = Pitch_Notations::Current_Notation;
    setup.Offset = Scale_Desktop::Offset_Pitch;
    setup.Tolerance = Scale_Desktop::Tolerance;
    return setup;
}

// The kind's data file, and "data.in" with the title it chose; false after the box or the line
// that says why not.
bool Write_Files(std::string_view kind, Plot_Setup& setup, const std::string& data_path, const std::string& data_in) {
    Title title;
    {
        std::ofstream out(data_path, std::ios::binary | std::ios::trunc);
        if (!out) {
            Callback_Support::Write_Error_Box(data_path);
            return false;
        }
        out << Data_Header(kind) << '\n';
        Control_C::Enable();
        try {
            title = Write_Rows(out, kind, setup);
        } catch (const Control_C::Control_C&) {
            Control_C::Disable();
            Scale_Win_Interface::Put_Message("Cancelled", "");
            return false;
        } catch (const Orvel_Error&) {
            Control_C::Disable();
            const auto [name, message] = Callback_Support::Failure_Name_And_Message(std::current_exception());
            Scale_Win_Interface::Put_Error("Cannot plot this scale: ", name + " " + message);
            return false;
        }
        Control_C::Disable();
        out.close();
        if (!out) {
            Callback_Support::Write_Error_Box(data_path);
            return false;
        }
    }
    if (kind == "cycle") Generator = setup.Generator;
    std::ofstream out(data_in, std::ios::binary | std::ios::trunc);
    if (out) {
        Write_Data_In(out, Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(0)), data_path, title);
        out.close();
    }
    if (!out) {
        Callback_Support::Write_Error_Box(data_in);
        return false;
    }
    return true;
}

// The refusal of an empty scale (Ask: the user may go on); true when the plot must not go on.
bool Refused(bool ask) { return Callback_Support::Check_Not_Empty(Empty_Hint, ask); }

// gnuplot's words about a plot on the screen. Nobody waits for that gnuplot, so the command file
// sends what it writes into the log of the run's directory, and the log is read while the watch
// lasts: each line it gains is shown in the output view as it comes (a window terminal that this
// gnuplot lacks, an error of a script). A new plot's watch replaces the last one.
struct Log_Watch {
    std::string path;
    std::string::size_type shown = 0;
    gint64 end = 0;
    sigc::connection timer;
};

Log_Watch& Watch() {
    static Log_Watch* watch = new Log_Watch;
    return *watch;
}

// The lines of the text in the output view, each after the prefix (blank ones left out).
void Show_Lines(std::string_view text, std::string_view prefix = "gnuplot: ") {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    Scale_Win_Interface::Begin_Output(false);
    try {
        while (!text.empty()) {
            const std::string_view::size_type end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.find_first_not_of(" \t") != std::string_view::npos)
                Scale_Win_Interface::Put_Line(std::string(prefix) + std::string(line));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    } catch (const Scale_Win_Interface::Cancelled&) {
        // The user ended the pager: the rest is not shown.
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace

void Show_Log_Lines(const std::string& path, std::size_t& shown, bool last) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return;
    const std::streamoff end = in.tellg();
    if (end < 0 || static_cast<std::size_t>(end) <= shown) return;
    in.seekg(static_cast<std::streamoff>(shown));
    if (!in) return;
    // At most the line reader's bound at one look: a log that grows without end (a gnuplot that
    // loops) is shown a part at a time, never read whole.
    std::string text(std::min(static_cast<std::size_t>(end) - shown, Line_Reader::Max_Line_Length), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const bool full = text.size() == Line_Reader::Max_Line_Length;
    std::string::size_type whole = text.rfind('\n') + 1;  // npos + 1 is 0
    // The rest at the watch's end, and a piece without a line end that fills a look.
    if (last || (full && whole == 0)) whole = text.size();
    Show_Lines(std::string_view(text).substr(0, whole));
    shown += whole;
}

namespace {

// Shows what the log gained since the last look (Show_Log_Lines). False when the watch is over.
bool Read_Log() {
    Log_Watch& watch = Watch();
    const bool last = g_get_monotonic_time() >= watch.end;
    Show_Log_Lines(watch.path, watch.shown, last);
    return !last;
}

void Watch_Log(const std::string& path) {
    Log_Watch& watch = Watch();
    watch.timer.disconnect();
    watch.path = path;
    watch.shown = 0;
    watch.end = g_get_monotonic_time() + Log_Watch_Seconds * G_USEC_PER_SEC;
    watch.timer = Glib::signal_timeout().connect(Callback_Support::Guarded([] { return Read_Log(); }, false), 100);
}

}  // namespace

std::string_view Terminal_File(Plot_Output_Type type) { return Row_Of(type).terminal; }
std::string_view Command_File(Plot_Output_Type type) { return Row_Of(type).command; }
std::string Opened_File(Plot_Output_Type type) {
    const std::string_view extension = Row_Of(type).opened;
    return extension.empty() ? std::string() : "scaleplot." + std::string(extension);
}

bool Gnuplot_Available() {
    if (!Installed) {
        try {
            Installed = Spawn_Program_Exists(Scale_Home::Resolve_File("gnuplot.cmd"));
        } catch (const Orvel_Error&) {
            Installed = false;
        }
    }
    return *Installed;
}

std::string Gnuplot_Web_Address() { return Orvel_Ini::Get_String("Gnuplot_Web_Address", "http://www.gnuplot.info"); }

const std::string& Run_Directory() {
    std::string& name = Run_Directory_Name();
    if (name.empty()) {
        std::string pattern = Os_Command::Temp_Directory();
        if (!pattern.empty() && pattern.back() != '/') pattern += '/';
        pattern += "orvel-plot-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            name = pattern;
            std::atexit(Remove_Run_Directory);
        }
    }
    return name;
}

void Make_Plot(std::string_view kind, Attribute attribute, bool individual) {
    if (Plotting) return;
    Plotting = true;
    struct Done {
        ~Done() { Plotting = false; }
    } done;
    const Plot_Output_Type type = Output_Type;
    if (!Gnuplot_Available()) {
        Not_Installed_Box();
        return;
    }
    const std::string directory = Run_Directory();
    if (directory.empty()) {
        Callback_Support::Write_Error_Box(Scale_Home::Temp_File("orvel-plot-XXXXXX"));
        return;
    }
    const std::string data_path = directory + "/" + std::string(kind) + ".dat";
    const std::string data_in = directory + "/data.in";
    const std::optional<std::string> command = Callback_Support::Quoted_File_Name(Scale_Home::Resolve_File(Command_File(type)));
    const std::optional<std::string> terminal = Callback_Support::Quoted_File_Name(Scale_Home::Home_File(Terminal_File(type)));
    const std::optional<std::string> settings = Callback_Support::Quoted_File_Name(data_in);
    const std::optional<std::string> script = Callback_Support::Quoted_File_Name(Scale_Home::Home_File(std::string(kind) + ".plt"));
    const std::string log_path = directory + "/" + std::string(Log_File);
    const std::optional<std::string> log = Callback_Support::Quoted_File_Name(log_path);
    if (!command || !terminal || !settings || !script || !log) return;
    Plot_Setup setup = Current_Setup(attribute, individual);
    if (!Write_Files(kind, setup, data_path, data_in)) return;
    const bool on_screen = Command_File(type) == "gnuplot.cmd";
    std::error_code ignored;
    std::filesystem::remove(log_path, ignored);
    Callback_Support::Execute_Command("@" + *command + " " + *terminal + " " + *settings + " " + *script + " " + *log);
    // A file left by an earlier plot is not shown as this one's when gnuplot could not be run.
    if (Scale_Callbacks::Command_Failed) {
        // The screen's gnuplot is started without waiting: its command failed only when it
        // could not be started at all.
        if (on_screen) Show_Lines("could not start gnuplot", "");
        return;
    }
    if (on_screen) Watch_Log(log_path);
    if (const std::string opened = Opened_File(type); !opened.empty()) Callback_Support::Open_File(opened);
}

void Plot_Scale() {
    if (Refused(true)) return;
    Generator_Steps = 1;
    Make_Plot("scale", Attribute::CENTS, false);
}

void Plot_Interval() {
    if (Refused(false)) return;
    Generator_Steps = 1;
    Make_Plot("interval", Attribute::INTERVAL, false);
}

void Plot_Line() {
    if (Refused(true)) return;
    Generator_Steps = 1;
    Make_Plot("scaleline", Attribute::NONE, false);
}

void Plot_Attribute(bool two, int32_t steps) {
    if (Refused(true)) return;
    Generator_Steps = steps;
    Make_Plot(two ? "attribute2" : "attribute", Scale_Desktop::Current_Attribute, false);
}

void Plot_Range() {
    if (Refused(false)) return;
    Generator_Steps = 1;
    Make_Plot("range", Attribute::CENTS, false);
}

void Plot_Steps() {
    if (Refused(true)) return;
    Make_Plot("steps", Attribute::CENTS, false);
}

void Plot_Fifth_Third() {
    if (Scale_Desktop::Current_Length() < 2) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Error;
        request.message = T("Error: scale size must be 2 or more tones");
        request.title = T("Error: scale too small");
        request.buttons = Message_Box::OK | Message_Box::Help;
        request.default_button = Message_Box::OK;
        request.parent = Main_Parent();
        Message_Box::Show(request);
        return;
    }
    Make_Plot("ft", Attribute::CENTS, false);
}

void Plot_Transposition(int32_t steps) {
    if (Refused(false)) return;
    Generator_Steps = steps;
    Make_Plot("transp", Attribute::CENTS, false);
}

void Plot_Transposition_Attribute(int32_t steps) {
    if (Refused(false)) return;
    Generator_Steps = steps;
    Make_Plot("attribute3", Scale_Desktop::Current_Attribute, false);
}

void Plot_Cycle(const Pitches::Pitch& generator, int32_t steps, bool individual) {
    if (Refused(false)) return;
    Generator_Steps = steps;
    Generator = generator;
    Make_Plot("cycle", Attribute::CENTS, individual);
}

void Install() {
    const int stored = Orvel_Ini::Get_Integer("Plot_Output", 1);
    Output_Type = stored >= 0 && stored < Plot_Output_Count ? static_cast<Plot_Output_Type>(stored) : Plot_Output_Type::WINDOWS;
    Generator = Pitches::Unison;
    Generator_Steps = 1;
    Installed.reset();
    Window_Registry::Register("Scale_Plot.Scale_Plot", [] { Plot_Scale(); });
    Window_Registry::Register("Scale_Plot.Interval_Plot", [] { Plot_Interval(); });
    Window_Registry::Register("Scale_Plot.Line_Plot", [] { Plot_Line(); });
    Window_Registry::Register("Scale_Plot.Attribute_Plot", [](const Window_Registry::Arguments& arguments) {
        Plot_Attribute(!arguments.empty() && arguments.front() == "true", 1);
    });
    Window_Registry::Register("Scale_Plot.Range_Plot", [] { Plot_Range(); });
    Window_Registry::Register("Scale_Plot.Step_Histogram_Plot", [] { Plot_Steps(); });
    Window_Registry::Register("Scale_Plot.Fifth_Third_Plot", [] { Plot_Fifth_Third(); });
    Window_Registry::Register("Scale_Plot.Transposition_Attribute_Plot", [] { Plot_Transposition_Attribute(1); });
    Window_Registry::Register("Scale_Plot.Transposition_Difference_Plot", [] { Plot_Transposition(1); });
}

}  // namespace Scale_Plot
