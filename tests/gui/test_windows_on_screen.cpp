// Every window of the program as the X server shows it when a user opens it: one row per window,
// opened from its menu item or button, whose picture read back from the server after its first
// frame must be of the window's size and not of one colour, whose default size must fit the
// screen (1280 x 1024) and hold every button of its button rows, with the main window still
// answering a command line afterwards. A window that a later issue builds adds its row to Windows below.
//
// The pointer tests move the X server's one pointer and press its button (XTest), so they run alone
// (CMakeLists.txt runs the suite Windows_Under_Pointer serially).
#include <gtkmm/buttonbox.h>
#include <gtkmm/toolbutton.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/gui_session.hpp"

// Xlib's macros (None, Status, True ...) collide with GoogleTest's and gtkmm's names: its headers
// come last.
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>

namespace {

using Main_Window_Pkg::Main_Window_Record;

// Lets the main loop run for the time, as a user's pause does (the toolkit's timers fire).
void Wait(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + gint64(milliseconds) * 1000;
    while (g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
}

// The shown toplevel whose title begins with Title, or nullptr.
Gtk::Window* Shown_Window(const std::string& title) {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title().raw().starts_with(title)) return window;
    return nullptr;
}

// The tooltip window shown on the display, or nullptr.
Gtk::Window* Shown_Tooltip() {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_mapped() && window->get_type_hint() == Gdk::WINDOW_TYPE_HINT_TOOLTIP) return window;
    return nullptr;
}

void Activate_Menu_Item(std::string_view menu, std::string_view label) {
    Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label);
    ASSERT_NE(item, nullptr) << menu << " > " << label;
    item->activate();
}

void Click(Gtk::ToolButton& button) { g_signal_emit_by_name(button.gobj(), "clicked"); }

// The tool button of the window labelled Label, or nullptr.
Gtk::ToolButton* Tool_Button_Labelled(Gtk::Widget& widget, const std::string& label) {
    if (auto* button = dynamic_cast<Gtk::ToolButton*>(&widget); button != nullptr && button->get_label() == label) return button;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::ToolButton* found = Tool_Button_Labelled(*child, label)) return found;
    return nullptr;
}

// The buttons of the widget's button rows (every button box in it) that the window shows, depth
// first: those of a notebook's other pages are not mapped and left out.
void Collect_Row_Buttons(Gtk::Widget& widget, bool in_row, std::vector<Gtk::Button*>& buttons) {
    if (!widget.get_visible() || !widget.get_mapped()) return;
    if (auto* button = dynamic_cast<Gtk::Button*>(&widget); button != nullptr && in_row) {
        buttons.push_back(button);
        return;
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
        const bool row = in_row || dynamic_cast<Gtk::ButtonBox*>(&widget) != nullptr;
        for (Gtk::Widget* child : container->get_children()) Collect_Row_Buttons(*child, row, buttons);
    }
}

std::string Button_Name(Gtk::Button& button) {
    const std::string label = button.get_label().raw();
    if (!label.empty()) return label;
    if (const std::string tip = button.get_tooltip_text().raw(); !tip.empty()) return tip;
    return "(a button without a label)";
}

// The window, as it is shown at its default size, fits the screen and holds each button of its
// button rows whole.
::testing::AssertionResult Button_Rows_Inside(Gtk::Window& window) {
    const int width = window.get_allocated_width();
    const int height = window.get_allocated_height();
    Gdk::Rectangle screen;
    window.get_display()->get_monitor_at_window(window.get_window())->get_geometry(screen);
    if (width > screen.get_width() || height > screen.get_height())
        return ::testing::AssertionFailure() << "the window \"" << window.get_title() << "\" is " << width << " x " << height
                                             << ", larger than the screen's " << screen.get_width() << " x "
                                             << screen.get_height();
    std::vector<Gtk::Button*> buttons;
    Collect_Row_Buttons(window, false, buttons);
    std::string outside;
    for (Gtk::Button* button : buttons) {
        int x = 0, y = 0;
        const bool placed = button->translate_coordinates(window, 0, 0, x, y);
        const int w = button->get_allocated_width(), h = button->get_allocated_height();
        if (!placed || !button->get_child_visible() || w <= 1 || h <= 1 || x < 0 || y < 0 || x + w > width || y + h > height)
            outside += " \"" + Button_Name(*button) + "\" at " + std::to_string(x) + ", " + std::to_string(y) + " (" +
                       std::to_string(w) + " x " + std::to_string(h) + ")";
    }
    if (!outside.empty())
        return ::testing::AssertionFailure() << "the window \"" << window.get_title() << "\" of " << width << " x " << height
                                             << " cuts off:" << outside;
    return ::testing::AssertionSuccess();
}

// How a window is opened and the beginning of its title.
struct Window_Row {
    const char* title;
    std::function<void(Main_Window_Record&)> open;
};

const std::vector<Window_Row>& Windows() {
    static const std::vector<Window_Row> rows = {
        {"Orvel", [](Main_Window_Record&) {}},  // the main window, open from the start
        {"Orvel Command History",
         [](Main_Window_Record& w) {
             // Shown from the start: the user turns it off and on again.
             if (w.History_Check_Item->get_active()) Activate_Menu_Item("View", "_Command history");
             Gui_Test::Pump();
             Activate_Menu_Item("View", "_Command history");
         }},
        {"List of Commands", [](Main_Window_Record&) { Activate_Menu_Item("Help", "_List of commands"); }},
        {"Orvel Help", [](Main_Window_Record&) { Activate_Menu_Item("Help", "_Contents"); }},
        {"Orvel Tip", [](Main_Window_Record&) { Activate_Menu_Item("Help", "_Tip!"); }},
        {"About Orvel", [](Main_Window_Record&) { Activate_Menu_Item("Help", "_About Orvel"); }},
        {"MIDI Sound Settings", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "Sound settin_gs"); }},
        {"Set MIDI Controller Values",
         [](Main_Window_Record&) {
             Activate_Menu_Item("Edit", "Sound settin_gs");
             Gui_Test::Pump();
             Gtk::Window* sound = Shown_Window("MIDI Sound Settings");
             ASSERT_NE(sound, nullptr);
             Gtk::ToolButton* controllers = Tool_Button_Labelled(*sound, "Contr");
             ASSERT_NE(controllers, nullptr);
             Click(*controllers);
         }},
        {"New Scale by Interval Pattern", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Interval pattern scale"); }},
        {"New Periodicity Block", [](Main_Window_Record&) { Activate_Menu_Item("New", "Periodicity bloc_k"); }},
        {"New Euler-Fokker Genus", [](Main_Window_Record&) { Activate_Menu_Item("New", "Euler-_Fokker genus"); }},
        {"Microtuning MIDI Relay", [](Main_Window_Record& w) { Click(*w.Tool_Relay); }},
        {"Microtuning MIDI Relay", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Microtuning MIDI Re_lay..."); }},
        {"Sample", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Sample..."); }},
        {"Move", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "M_ove..."); }},
        {"Change Size", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "Change si_ze..."); }},
        {"Symbols for Accidentals", [](Main_Window_Record&) { Activate_Menu_Item("Help", "Le_gend: accidentals"); }},
        // The file chooser and the notation selector run modally: each is checked and cancelled
        // from inside its own loop.
        {"Select Notation System", [](Main_Window_Record& w) { Callback_Support::Set_Notation(&w, false); }},
        {"New Linear Recurrence Series Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "Recurre_nt series"); }},
        {"New Differentially Coherent Scale",
         [](Main_Window_Record&) { Activate_Menu_Item("New", "Differentially c_oherent scale"); }},
        {"New Varied Interval Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Varied interval scale"); }},
        {"New Rectangular Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Rectangular scale"); }},
        {"New Harmonic Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Harmonic scale"); }},
        {"New Equal Temperament", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Equal temperament"); }},
        {"Properties of Equal Temperament", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Equal temperament data..."); }},
        {"New JI Hobbit Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "Ho_bbit scale"); }},
        {"New Dwarf Scale", [](Main_Window_Record&) { Activate_Menu_Item("New", "D_warf scale"); }},
        // The New Temperament window.
        {"New Temperament", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Temperament"); }},
        // The Temperament by Sliders window.
        {"New Temperament by Sliders", [](Main_Window_Record&) { Activate_Menu_Item("New", "Temperament _by sliders"); }},
        {"Temper", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Temper..."); }},
        {"Vary Randomly", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "V_ary..."); }},
        {"Uncycle", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Uncycle..."); }},
        {"Stretch", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Stretch..."); }},
        {"Densify", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "Densi_fy..."); }},
        {"Replace Via Notation", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "Replace _via notation..."); }},
        {"Shift Linear", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "S_hift linear..."); }},
        {"Reduce Pitches", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Reduce..."); }},
        {"Exponentiate", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Exponentiate..."); }},
        {"Egalize", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Egalize..."); }},
        {"Collapse", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Collapse..."); }},
        {"Pitch Calculator", [](Main_Window_Record& w) { Click(*w.Tool_Calculator); }},
        {"Pitch Calculator", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Calculate pitch..."); }},
        {"Moment Of Symmetry", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Moment of symmetry..."); }},
        {"Show Euclidean Approximation",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");  // it does not open on an empty scale
             Activate_Menu_Item("Tools", "E_uclid...");
         }},
        // The finders of pitches and interval combinations, and the string lengths.
        {"Find Pitch in Scale Files", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Find pitch in scale files..."); }},
        {"Find Interval Combinations",
         [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Find _interval combinations..."); }},
        {"Show String Lengths", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Calculate stri_ng lengths..."); }},
        // The convergents navigator and the equal-beating temperament solver.
        {"Show Convergents", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "C_onvergents..."); }},
        {"Calculate Equal Beating Linear Temperament",
         [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Solve equal beating equation..."); }},
        {"Quantize", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Quantize..."); }},
        {"Project", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Project..."); }},
        {"Multiply", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "Multipl_y..."); }},
        {"Show Distance", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show _distance..."); }},
        {"Show Shifts", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show _shifts..."); }},
        {"Show Beats", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show _beats..."); }},
        {"Show Temperings", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show te_mperings..."); }},
        {"Show Locations", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show _locations..."); }},
        {"Show Chord on Fretboard", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show _fretboard..."); }},
        {"Stern-Brocot Approximation", [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "Pitch by _Stern-Brocot..."); }},
        {"Superparticular Pitch Approximation",
         [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "Pitch by s_uperparticular..."); }},
        // Before "Farey Approximation", whose title begins with this one's.
        {"Farey", [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "_Farey approximation..."); }},
        {"Farey Approximation", [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "_Pitch by Farey..."); }},
        {"Find Equal Temperament Approximation",
         [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "Pitch with e_qual division..."); }},
        // The New Linear Temperament window and the list of regular temperaments.
        {"New Linear Temperament", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Linear temperament"); }},
        {"List of Regular Temperaments", [](Main_Window_Record&) { Activate_Menu_Item("View", "List of tem_peraments"); }},
        // The rational approximation of the scale and the insertion of a pitch's approximations.
        {"Insert Rational Approximations",
         [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "Pitch by rational _values..."); }},
        {"Approximate", [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "_Rational approximation..."); }},
        // The linear temperament, interval and equal temperament approximation windows.
        {"Find Linear Temperament Approximation",
         [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "Pitch with _linear temperament..."); }},
        {"Interval Approximation", [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "I_nterval approximation..."); }},
        {"Approximate by Equal Temperament",
         [](Main_Window_Record&) { Activate_Menu_Item("Approximate", "E_T approximation..."); }},
        // The Change Key and Discard or Split dialogs.
        {"Change Key", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Key... (transpose)"); }},
        {"Discard or Split", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Discard or split..."); }},
        // The Extend Chord, Permute Scale Intervals and Find Superparticular Divisions windows.
        {"Extend Chord", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "E_xtend chord..."); }},
        {"Permute Scale Intervals", [](Main_Window_Record&) { Activate_Menu_Item("Modify", "_Permute..."); }},
        {"Find Superparticular Divisions",
         [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Superparticular _division..."); }},
        // The Show Lattice, Compare Scale with Files and Show Chord Presence windows.
        {"Show Lattice", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "_Lattice and player..."); }},
        {"Compare Scale with Files", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "_Compare scale..."); }},
        {"Compare Scale with Files", [](Main_Window_Record& w) { Click(*Tool_Button_Labelled(w, "Comp")); }},
        {"Show Chord Presence", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show ch_ord presence..."); }},
        // The Ratio Vector Calculator.
        {"Ratio Vector Calculator", [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Ratio _vector calculator..."); }},
        // The Base Frequency window, from the Edit menu and from the toolbar.
        {"Base Frequency", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "Base _frequency (internal only)"); }},
        {"Base Frequency", [](Main_Window_Record& w) { Click(*w.Tool_Freq); }},
        // The New ET Mode window, from the menu and from the toolbar.
        {"New ET Mode", [](Main_Window_Record&) { Activate_Menu_Item("New", "_Mode"); }},
        {"New ET Mode", [](Main_Window_Record& w) { Click(*w.Tool_Mode); }},
        // The Show Cycle window, from the Analyse menu and from View > Plots.
        {"Show Cycle",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");  // it does not open on an empty scale
             Activate_Menu_Item("Analyse", "Show c_ycle...");
         }},
        {"Show Cycle",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 19");
             Activate_Menu_Item("Plots", "_Cycle plot...");
         }},
        // The scale editor, from the Edit menu and from its tool button.
        {"Edit Current Scale",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Activate_Menu_Item("Edit", "_Edit scale");
         }},
        {"Edit Current Scale", [](Main_Window_Record& w) { Click(*w.Tool_Edit); }},
        {"Play Tetrachord", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Tetrachord _player"); }},
        // The chromatic clavier, from the Analyse menu (F4) and from the toolbar's Play.
        {"Chromatic Clavier", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "C_hromatic clavier"); }},
        {"Chromatic Clavier", [](Main_Window_Record& w) { Click(*w.Tool_Play); }},
        // The keyboard-mapping editor, from the Edit menu and from the toolbar.
        {"Edit MIDI Keyboard Mapping", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "Edit ma_pping"); }},
        {"Edit MIDI Keyboard Mapping", [](Main_Window_Record& w) { Click(*w.Tool_Mapping); }},
        // The triad player, from the Analyse menu.
        {"Play Triads",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Activate_Menu_Item("Analyse", "T_riad player");
         }},
        // The staff of View > Staff and the tonality diamond of the Analyse menu.
        {"Notation Example",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Activate_Menu_Item("View", "S_taff");
         }},
        {"Tonality Diamond", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Tonality _diamond"); }},
        // The 2D lattice player, as the lattice dialog opens it: two generators and the geometry.
        {"2D Lattice Player",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Window_Registry::Show("Lat_Play_Dialog_Pkg", {"3/2", "5/4", "false"});
         }},
        // The List of Chords, from the View menu and from its tool button.
        {"List of Chords", [](Main_Window_Record&) { Activate_Menu_Item("View", "List of c_hords"); }},
        {"List of Chords", [](Main_Window_Record& w) { Click(*w.Tool_Chord); }},
        // The file chooser runs modally: it is checked and cancelled from inside its own loop.
        {"Open Scale File",
         [](Main_Window_Record& w) {
             Gui_Test::Use_The_Programs_File_Chooser();
             Click(*w.Tool_Open);
         }},
        // The retune dialog in its three modes, the Key To Mapping dialog and the parameters of a
        // command file being opened.
        {"Retune MIDI File",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");  // it does not open on an empty scale
             Activate_Menu_Item("Tools", "_Retune MIDI file...");
         }},
        {"Transform Sequence to MIDI File",
         [](Main_Window_Record&) { Activate_Menu_Item("Tools", "Transform se_quence to MIDI file..."); }},
        {"Transform MIDI to Sequence File",
         [](Main_Window_Record&) { Activate_Menu_Item("Tools", "_Transform MIDI to sequence file..."); }},
        {"Key To Mapping",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Activate_Menu_Item("Edit", "_Key to mapping");
         }},
        {"Enter Parameters of Command File",
         [](Main_Window_Record&) {
             std::ofstream("params.cmd") << "echo Shows a pitch\nshow pitch 'p1'\n";
             Callback_Support::Open_File("params.cmd");
         }},
        // The tone circle, from the Analyse menu.
        {"Tone Circle",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");
             Activate_Menu_Item("Analyse", "_Tone circle");
         }},
        // The scale input window and the directory window.
        {"Input Current Scale", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "_Input scale as text"); }},
        {"Input Current Scale", [](Main_Window_Record& w) { Click(*w.Tool_Input); }},
        {"Show or Search Directory", [](Main_Window_Record&) { Activate_Menu_Item("File", "Sho_w files in directory..."); }},
        // The Modes window, from the Modify menu.
        {"Apply Mode of Size",
         [](Main_Window_Record&) {
             Callback_Support::Execute_Command("equaltemp 12");  // it does not open on an empty scale
             Activate_Menu_Item("Modify", "_Mode...");
         }},
        // The User Options window, from the Edit menu and from the toolbar.
        {"User Options", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "gtk-preferences"); }},
        {"User Options", [](Main_Window_Record& w) { Click(*w.Tool_Options); }},
        // The scale-number question, the show-difference dialog and the Scale window.
        {"Add Scale Pitches", [](Main_Window_Record&) { Activate_Menu_Item("Combine", "_Add..."); }},
        {"Show Difference", [](Main_Window_Record&) { Activate_Menu_Item("Analyse", "Show di_fference..."); }},
        {"0:", [](Main_Window_Record&) { Activate_Menu_Item("View", "_Scale window"); }},
        // The scale memory browser and the copy-or-swap dialog, from the Edit menu and the toolbar.
        {"Scale Memory Browser", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "_Browse scales"); }},
        {"Scale Memory Browser", [](Main_Window_Record& w) { Click(*w.Tool_Browse); }},
        {"Copy or Swap", [](Main_Window_Record&) { Activate_Menu_Item("Edit", "Cop_y or swap..."); }},
        // The horogram, as the temperament windows open it: generator and period in octaves, the
        // steps down.
        {"Horogram", [](Main_Window_Record&) { Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram", {"0.585", "1", "0"}); }},
    };
    return rows;
}

class Windows_On_Screen : public Gui_Session {
protected:
    // Opens the row's window and checks its picture once it is shown; a modal window is checked
    // from inside its own loop and then cancelled.
    ::testing::AssertionResult Opens_On_Screen(const Window_Row& row, int index) {
        const std::string path = work.File("window_" + std::to_string(index) + ".png");
        std::optional<::testing::AssertionResult> result;
        const gint64 end = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
        sigc::connection poll = Glib::signal_timeout().connect(
            [&] {
                Gtk::Window* window = Shown_Window(row.title);
                if (window == nullptr) return g_get_monotonic_time() < end;
                result = Gui_Test::Shows_On_Screen(*window, path);
                if (*result) result = Button_Rows_Inside(*window);
                if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window); dialog != nullptr && dialog->get_modal())
                    dialog->response(Gtk::RESPONSE_CANCEL);
                return false;
            },
            20);
        row.open(Window());
        while (!result && poll.connected()) {
            if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
        }
        poll.disconnect();
        if (!result) return ::testing::AssertionFailure() << "no window \"" << row.title << "\" was shown";
        // The pictures stay in the build tree for a person to look at.
        if (std::filesystem::exists(path)) {
            const std::filesystem::path kept = ORVEL_BINARY_DIR "/pictures/windows";
            std::filesystem::create_directories(kept);
            std::filesystem::copy_file(path, kept / ("window_" + std::to_string(index) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return *result;
    }
};

TEST_F(Windows_On_Screen, EveryWindowShowsOnScreenWhenOpenedAndTheMainWindowAnswersAfterwards) {
    int index = 0;
    for (const Window_Row& row : Windows()) {
        SCOPED_TRACE(row.title);
        EXPECT_TRUE(Opens_On_Screen(row, index++));
        if (std::string(row.title) != "Orvel" && std::string(row.title) != "Orvel Command History") Window_Registry::Close_All();
        File_Chooser::Install([this](const File_Chooser::Request& request) -> std::optional<std::string> {
            choosers.push_back(request);
            return std::nullopt;
        });
        Gui_Test::Pump();
        const std::size_t before = lines.size();
        Type("equaltemp " + std::to_string(index + 4));
        Type("show scale");
        EXPECT_EQ(lines.size(), before + 2) << "the command entry takes the lines";
        EXPECT_FALSE(Scale_Callbacks::Command_Failed);
        EXPECT_NE(Output().find(std::to_string(index + 4) + ":"), std::string::npos) << "the main window answers:\n" << Output();
        Type("clear");
    }
}

// The windows take the screen's own visual, not the one GDK would choose for OpenGL (with a
// colormap of its own): on Xvfb, a window of that visual opened beneath a window raised over it
// afterwards (the tooltip of the toolbar button that opened it, a dialog a window manager keeps
// above) showed nothing of what was drawn into it until it was moved or uncovered.
TEST_F(Windows_On_Screen, TheWindowsTakeTheScreensOwnVisual) {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const VisualID screen_visual = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
    Activate_Menu_Item("Tools", "Microtuning MIDI Re_lay...");
    Gui_Test::Pump();
    for (const char* title : {"Orvel", "Microtuning MIDI Relay"}) {
        Gtk::Window* window = Shown_Window(title);
        ASSERT_NE(window, nullptr) << title;
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(*window)) << title;
        EXPECT_EQ(gdk_x11_visual_get_xvisual(gdk_window_get_visual(window->get_window()->gobj()))->visualid, screen_visual)
            << title;
    }
}

// ---- With the pointer on the button ----

class Windows_Under_Pointer : public Gui_Session {
protected:
    Display* X() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

    // Moves the pointer to the middle of the widget, as a user's hand does.
    void Move_Pointer_To(Gtk::Widget& widget) {
        int x = 0, y = 0;
        widget.get_window()->get_origin(x, y);
        const Gtk::Allocation area = widget.get_allocation();
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        gdk_device_warp(pointer, gdk_screen_get_default(), x + area.get_x() + area.get_width() / 2,
                        y + area.get_y() + area.get_height() / 2);
        gdk_display_flush(gdk_display_get_default());
    }
    // Presses and releases the pointer's first button where it is (through the X server).
    void Press_Button_One() {
        XTestFakeButtonEvent(X(), 1, True, CurrentTime);
        XTestFakeButtonEvent(X(), 1, False, CurrentTime);
        XFlush(X());
    }
    void TearDown() override {
        // The pointer goes off the program's windows, so that nothing of it shows a tooltip later.
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        gdk_device_warp(pointer, gdk_screen_get_default(), 0, 0);
        Gui_Session::TearDown();
    }
};

// The relay window opened by a click on the toolbar's Relay button, the pointer then resting on the
// button with its tooltip shown: what the server shows of the window after its first frame.
TEST_F(Windows_Under_Pointer, TheRelayWindowOpenedFromTheToolbarShowsWhileTheButtonsTooltipIsShown) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    Gtk::Widget& button = *Window().Tool_Relay->get_child();
    Move_Pointer_To(button);
    for (int i = 0; i < 100 && Shown_Tooltip() == nullptr; ++i) Wait(20);
    ASSERT_NE(Shown_Tooltip(), nullptr) << "the Relay button shows its tooltip";
    Press_Button_One();
    Gtk::Window* relay = nullptr;
    for (int i = 0; i < 250 && (relay == nullptr || !relay->get_mapped()); ++i) {
        Wait(20);
        relay = Shown_Window("Microtuning MIDI Relay");
    }
    ASSERT_NE(relay, nullptr) << "the click opens the relay window";
    // The pointer rests on the button: its tooltip comes back.
    for (int i = 0; i < 100 && Shown_Tooltip() == nullptr; ++i) Wait(20);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(*relay, work.File("relay_under_pointer.png")));
}

}  // namespace
