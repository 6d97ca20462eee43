// The plots through gnuplot from the View menu: the command line each output type runs and the
// file it opens, the files written into the run's own directory, the refusals (no gnuplot, an
// empty scale, a scale too small for the fifth-third plot), the settings read at start-up, and
// gnuplot itself (Debian's gnuplot-x11) drawing the shipped scripts through the PNG terminal and
// telling in the output view why it cannot draw a plot on the screen.
#include <gdkmm/pixbuf.h>
#include <glibmm/spawn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/scale_plot.hpp"
#include "support/gui_session.hpp"

namespace {

namespace fs = std::filesystem;
using Scale_Plot::Plot_Output_Type;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Plots : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        // A program that is surely there stands for gnuplot unless a test runs the real one.
        home.Write("gnuplot.cmd", "! a test's gnuplot\nspawn/detached /bin/true 'p1' 'p2' 'p3'\n");
        Scale_Plot::Install();
        Scale_Plot::Output_Type = Plot_Output_Type::WINDOWS;
        for (std::string_view kind : {"scale", "ft", "data"}) fs::remove(Run_File(std::string(kind) + ".dat"));
        fs::remove(Run_File("data.in"));
    }
    void TearDown() override {
        Scale_Plot::Output_Type = Plot_Output_Type::WINDOWS;
        Gui_Session::TearDown();
    }
    static std::string Run_File(const std::string& name) { return Scale_Plot::Run_Directory() + "/" + name; }
    std::string Home(const std::string& name) { return "\"" + home.File(name) + "\""; }
    // The line that runs the kind's plot through the command file.
    std::string Plot_Line(const std::string& command, const std::string& terminal, const std::string& kind) {
        return "@" + Home(command) + " " + Home(terminal) + " \"" + Run_File("data.in") + "\" " + Home(kind + ".plt") + " \"" +
               Run_File("gnuplot.log") + "\"";
    }
    void Activate(std::string_view menu, std::string_view label) {
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(menu, label);
        ASSERT_NE(item, nullptr) << label;
        item->activate();
        Gui_Test::Pump();
    }
};

TEST_F(Plots, TheScalePlotOnTheScreenRunsGnuplotCmdWithTheTerminalDataInAndItsScript) {
    Type("equaltemp 12");
    Scale_Desktop::Set_Description(0, Text_View("Twelve \"equal\" \\ steps"));
    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    Activate("Plots", "_Scale plot");
    EXPECT_EQ(lines, std::vector<std::string>{Plot_Line("gnuplot.cmd", "plotwindow.in", "scale")});
    EXPECT_TRUE(boxes.empty());
    const std::string data = Read(Run_File("scale.dat"));
    EXPECT_TRUE(data.starts_with("# scale.dat, created by Orvel for gnuplot\n 0 0  0.0000 C\n")) << data;
    EXPECT_TRUE(data.ends_with(" 12 12  1200.0000 C\n")) << data;
    EXPECT_EQ(Read(Run_File("data.in")),
              "# data.in, created by Orvel for gnuplot\nset encoding utf8\ndesc = \"Twelve \\\"equal\\\" \\\\ steps\"\n"
              "dataname = '" + Run_File("scale.dat") + "'\nset title 'Scale CENTS plot'\nset yrange [0:]\n");
    // The run's directory is its own, made for it.
    EXPECT_NE(fs::path(Scale_Plot::Run_Directory()).filename().string().find("orvel-plot-"), std::string::npos);
    EXPECT_EQ(fs::status(Scale_Plot::Run_Directory()).permissions() & fs::perms::others_all, fs::perms::none);
}

TEST_F(Plots, EachOutputTypeHasItsTerminalAndCommandFileAndTheFileTypesAreOpened) {
    Type("equaltemp 12");
    Callback_Support::Record_Commands(&lines, false);
    struct Row {
        Plot_Output_Type type;
        const char* terminal;
        const char* command;
        const char* opened;
    };
    const std::vector<Row> rows = {
        {Plot_Output_Type::AQUA, "plotaqua.in", "gnuplot.cmd", ""},
        {Plot_Output_Type::X11, "plotx11.in", "gnuplot.cmd", ""},
        {Plot_Output_Type::HTML, "plothtml.in", "gnuplotf.cmd", "scaleplot.html"},
        {Plot_Output_Type::PDF, "plotpdf.in", "gnuplotf.cmd", "scaleplot.pdf"},
        {Plot_Output_Type::PNG, "plotpng.in", "gnuplotf.cmd", "scaleplot.png"},
        {Plot_Output_Type::PS, "plotps.in", "gnuplotf.cmd", ""},
        {Plot_Output_Type::SVG, "plotsvg.in", "gnuplotf.cmd", "scaleplot.svg"},
    };
    for (const Row& row : rows) {
        Scale_Plot::Output_Type = row.type;
        lines.clear();
        Activate("Plots", "Interval _range plot");
        std::vector<std::string> expected{Plot_Line(row.command, row.terminal, "range")};
        if (*row.opened != '\0') expected.push_back("@browse " + std::string(row.opened));
        EXPECT_EQ(lines, expected) << row.terminal;
    }
}

TEST_F(Plots, TheMenuItemsPlotTheirKindsAndTheAttributeByDegreeOrByCents) {
    Type("equaltemp 12");
    Callback_Support::Record_Commands(&lines, false);
    const std::vector<std::pair<const char*, const char*>> items = {
        {"_Scale plot", "scale"},
        {"Scale _interval plot", "interval"},
        {"Scale _line", "scaleline"},
        {"Scale _attribute + degree plot", "attribute"},
        {"Scale attribute + c_ents plot", "attribute2"},
        {"Interval _range plot", "range"},
        {"Step _histogram plot", "steps"},
        {"_Fifth-third plot", "ft"},
        {"Transposition attri_bute plot", "attribute3"},
        {"_Transposition difference plot", "transp"},
    };
    for (const auto& [label, kind] : items) {
        lines.clear();
        Activate("Plots", label);
        EXPECT_EQ(lines, std::vector<std::string>{Plot_Line("gnuplot.cmd", "plotwindow.in", kind)}) << label;
        EXPECT_TRUE(fs::exists(Run_File(std::string(kind) + ".dat"))) << kind;
    }
    // From the menu the walk is the scale's order.
    EXPECT_EQ(Scale_Plot::Generator_Steps, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Plots, WithoutTheProgramThatGnuplotCmdNamesTheBoxSaysSoAndNothingIsWritten) {
    Type("equaltemp 12");
    home.Write("gnuplot.cmd", "! gnuplot is started by nothing here\necho 'p1'\n");
    Scale_Plot::Install();
    EXPECT_FALSE(Scale_Plot::Gnuplot_Available());
    lines.clear();
    Activate("Plots", "_Scale plot");
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error: cannot start gnuplot");
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message,
              "Error: gnuplot not installed or gnuplot.cmd not correct.\n"
              "gnuplot is a free plotting program that must be installed separately from Orvel.");
    EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
    EXPECT_EQ(boxes[0].help, "See http://www.gnuplot.info\nAfter installing, edit gnuplot.cmd in the Orvel installation "
                             "directory to point to the right gnuplot location.");
    EXPECT_FALSE(fs::exists(Run_File("scale.dat")));
    EXPECT_FALSE(fs::exists(Run_File("data.in")));
    // The answer is kept for the run: a mended file counts from the next start.
    home.Write("gnuplot.cmd", "spawn/detached /bin/true 'p1' 'p2' 'p3'\n");
    EXPECT_FALSE(Scale_Plot::Gnuplot_Available());
    Scale_Plot::Install();
    EXPECT_TRUE(Scale_Plot::Gnuplot_Available());
}

TEST_F(Plots, EmptyAndTooSmallScalesAreRefusedOrAskedAbout) {
    Callback_Support::Record_Commands(&lines, false);
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    answers = {Message_Box::Cancel};
    Activate("Plots", "_Scale plot");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Warning: scale is empty. Continue?");
    EXPECT_TRUE(lines.empty());
    // OK plots the one degree of the empty scale.
    Activate("Plots", "_Scale plot");
    EXPECT_EQ(lines, std::vector<std::string>{Plot_Line("gnuplot.cmd", "plotwindow.in", "scale")});
    lines.clear();
    boxes.clear();
    Activate("Plots", "_Transposition difference plot");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
    EXPECT_TRUE(lines.empty());

    Callback_Support::Record_Commands(&lines, true);
    Type("equaltemp 1");
    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    boxes.clear();
    Activate("Plots", "_Fifth-third plot");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error: scale too small");
    EXPECT_EQ(boxes[0].message, "Error: scale size must be 2 or more tones");
    EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
    EXPECT_EQ(boxes[0].default_button, Message_Box::OK);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(fs::exists(Run_File("ft.dat")));
}

class Stored_Plot_Settings : public Plots {
protected:
    std::string Settings() override { return "Plot_Output 5\nPlot_Aft 0\n"; }
};

TEST_F(Stored_Plot_Settings, TheOutputTypeIsReadAtStartUpAndTheDecimalsAtEveryPlot) {
    Scale_Plot::Install();
    EXPECT_EQ(Scale_Plot::Output_Type, Plot_Output_Type::PNG);
    Type("equaltemp 12");
    Callback_Support::Record_Commands(&lines, false);
    Activate("Plots", "_Scale plot");
    EXPECT_NE(Read(Run_File("scale.dat")).find("\n 7 7  700 G\n"), std::string::npos);
}

class Unusable_Plot_Settings : public Plots {
protected:
    std::string Settings() override { return "Plot_Output 8\nPlot_Aft -2\n"; }
};

TEST_F(Unusable_Plot_Settings, ValuesTheOptionsDoNotOfferReadAsTheDefaults) {
    Scale_Plot::Install();
    EXPECT_EQ(Scale_Plot::Output_Type, Plot_Output_Type::WINDOWS);
    Type("equaltemp 12");
    Callback_Support::Record_Commands(&lines, false);
    Activate("Plots", "_Scale plot");
    EXPECT_NE(Read(Run_File("scale.dat")).find("\n 7 7  700.0000 G\n"), std::string::npos);
}

// gnuplot itself, as Debian's gnuplot-x11 installs it (deps.txt): the shipped command files and
// scripts, the PNG terminal.
class Gnuplot_Plots : public Plots {
protected:
    void SetUp() override {
        Plots::SetUp();
        fs::copy_file(ORVEL_SOURCE_DIR "/data/gnuplot.cmd", home.File("gnuplot.cmd"), fs::copy_options::overwrite_existing);
        // The opened file is named, not shown.
        home.Write("browse.cmd", "echo browse 'p1'\n");
        Scale_Plot::Install();
        Scale_Plot::Output_Type = Plot_Output_Type::PNG;
    }
    // Runs the plot and gives the picture it left; empty when there is none.
    Glib::RefPtr<Gdk::Pixbuf> Plot(const std::function<void()>& plot) {
        fs::remove(work.File("scaleplot.png"));
        Scale_Callbacks::Command_Failed = false;
        plot();
        Gui_Test::Pump();
        if (Scale_Callbacks::Command_Failed || !fs::exists(work.File("scaleplot.png"))) return {};
        return Gdk::Pixbuf::create_from_file(work.File("scaleplot.png"));
    }
};

TEST_F(Gnuplot_Plots, ThePngTypeLeavesAPictureOfTheScalePlotAndOpensIt) {
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available()) << "gnuplot (deps.txt) is not installed at /usr/bin/gnuplot";
    Type("equaltemp 12");
    lines.clear();
    const Glib::RefPtr<Gdk::Pixbuf> picture = Plot([this] { Activate("Plots", "_Scale plot"); });
    ASSERT_TRUE(picture) << Status() << "\n" << Output();
    EXPECT_EQ(picture->get_width(), 800);
    EXPECT_EQ(picture->get_height(), 600);
    EXPECT_GE(Gui_Test::Colour_Count(picture, 3), 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Plot_Line("gnuplotf.cmd", "plotpng.in", "scale"));
    EXPECT_EQ(lines[1], "@browse scaleplot.png");
    EXPECT_NE(Output().find("browse scaleplot.png"), std::string::npos);
    fs::copy_file(work.File("scaleplot.png"), ORVEL_BINARY_DIR "/scaleplot_scale.png", fs::copy_options::overwrite_existing);
}

TEST_F(Gnuplot_Plots, EveryShippedScriptRunsThroughThePngTerminalWithoutAnError) {
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available()) << "gnuplot (deps.txt) is not installed at /usr/bin/gnuplot";
    Type("equaltemp 12");
    Scale_Desktop::Set_Description(0, Text_View("Twelve \"equal\" \\ steps"));
    const std::vector<std::pair<const char*, std::function<void()>>> plots = {
        {"scale", Scale_Plot::Plot_Scale},
        {"interval", Scale_Plot::Plot_Interval},
        {"scaleline", Scale_Plot::Plot_Line},
        {"attribute", [] { Scale_Plot::Plot_Attribute(false, 7); }},
        {"attribute2", [] { Scale_Plot::Plot_Attribute(true, 1); }},
        {"range", Scale_Plot::Plot_Range},
        {"steps", Scale_Plot::Plot_Steps},
        {"ft", Scale_Plot::Plot_Fifth_Third},
        {"transp", [] { Scale_Plot::Plot_Transposition(7); }},
        {"attribute3", [] { Scale_Plot::Plot_Transposition_Attribute(7); }},
        {"cycle", [] { Scale_Plot::Plot_Cycle(Pitches::From_Fraction(3, 2), 7, false); }},
    };
    for (const auto& [kind, plot] : plots) {
        lines.clear();
        const Glib::RefPtr<Gdk::Pixbuf> picture = Plot(plot);
        ASSERT_TRUE(picture) << kind << ": " << Status();
        EXPECT_GE(Gui_Test::Colour_Count(picture, 3), 3) << kind;
        ASSERT_FALSE(lines.empty()) << kind;
        EXPECT_EQ(lines[0], Plot_Line("gnuplotf.cmd", "plotpng.in", kind)) << kind;
    }
    EXPECT_TRUE(boxes.empty());
}

// A transposition plot of 600-ET from the menu: the data file has every sixth block and row (at
// most 101 each, the first and the last kept, every difference 0 in an equal temperament), and the
// picture looks as the full mesh of 601 x 601 points looks, drawn here from rows the test writes
// itself (a plane hides nothing, so the script runs without its hidden-line removal, which for
// the full mesh would take minutes): the same squares of 16 x 16 pixels are drawn in, each of
// the same tone within 72 of 255 (the thinned mesh is a shade lighter; a blank square
// against the mesh differs by more than 200).
TEST_F(Gnuplot_Plots, TheTranspositionPlotOfALongScaleLooksAsItsFullMeshAndDrawsFromAThinnedOne) {
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available());
    constexpr int n = 600;
    constexpr int stride = (n + 99) / 100;
    Type("equaltemp " + std::to_string(n));
    const Glib::RefPtr<Gdk::Pixbuf> thinned = Plot([this] { Activate("Plots", "_Transposition difference plot"); });
    ASSERT_TRUE(thinned) << Status();

    std::vector<int> blocks;
    std::vector<int> rows_of_first_block;
    {
        std::ifstream in(Run_File("transp.dat"));
        std::string line;
        std::getline(in, line);
        bool block_open = false;
        while (std::getline(in, line)) {
            if (line.empty()) {
                block_open = false;
                continue;
            }
            std::istringstream fields(line);
            int j = 0, d = 0, b = 0, t = 0;
            double cents = 1;
            fields >> j >> d >> b >> t >> cents;
            ASSERT_TRUE(fields) << line;
            EXPECT_NEAR(cents, 0.0, 1e-4) << line;
            EXPECT_EQ(d, j);
            EXPECT_EQ(t, b);
            if (!block_open) blocks.push_back(b);
            block_open = true;
            if (blocks.size() == 1) rows_of_first_block.push_back(j);
        }
    }
    std::vector<int> expected;
    for (int i = 0; i <= n; i += stride) expected.push_back(i);
    EXPECT_EQ(expected.back(), n);
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(rows_of_first_block, expected);

    // The full mesh, drawn by the same terminal and settings.
    {
        std::ofstream full(work.File("full.dat"));
        full << "# the full mesh\n";
        for (int b = 0; b <= n; ++b) {
            for (int j = 0; j <= n; ++j) full << j << ' ' << j << ' ' << b << ' ' << b << " 0 C\n";
            full << '\n';
        }
        std::string settings = Read(Run_File("data.in"));
        const std::string data_name = "'" + Run_File("transp.dat") + "'";
        const size_t at = settings.find(data_name);
        ASSERT_NE(at, std::string::npos) << settings;
        settings.replace(at, data_name.size(), "'" + work.File("full.dat") + "'");
        work.Write("full.in", settings);
        std::string script = Read(home.File("transp.plt"));
        const size_t hidden = script.find("set hidden3d\n");
        ASSERT_NE(hidden, std::string::npos);
        script.erase(hidden, std::string("set hidden3d\n").size());
        work.Write("full.plt", script);
    }
    fs::remove(work.File("scaleplot.png"));
    int status = -1;
    Glib::spawn_sync(work.Path().string(),
                     std::vector<std::string>{"/usr/bin/gnuplot", home.File("plotpng.in"), work.File("full.in"), work.File("full.plt")},
                     Glib::SPAWN_DEFAULT, {}, nullptr, nullptr, &status);
    ASSERT_EQ(status, 0);
    const Glib::RefPtr<Gdk::Pixbuf> full = Gdk::Pixbuf::create_from_file(work.File("scaleplot.png"));
    ASSERT_EQ(full->get_width(), thinned->get_width());
    ASSERT_EQ(full->get_height(), thinned->get_height());
    // Square by square: no square drawn in (a channel's mean below 240) in one picture is blank
    // (every mean above 254) in the other, and the thinned mesh's tone is at most 72 of 255
    // lighter or darker.
    constexpr int cell = 16;
    double worst = 0;
    int drawn_in_one_only = 0;
    const int channels_a = full->get_n_channels(), channels_b = thinned->get_n_channels();
    const guint8* a = full->get_pixels();
    const guint8* b = thinned->get_pixels();
    for (int y = 0; y + cell <= full->get_height(); y += cell)
        for (int x = 0; x + cell <= full->get_width(); x += cell) {
            bool drawn_a = false, drawn_b = false, blank_a = true, blank_b = true;
            for (int c = 0; c < 3; ++c) {
                double sum_a = 0, sum_b = 0;
                for (int dy = 0; dy < cell; ++dy)
                    for (int dx = 0; dx < cell; ++dx) {
                        sum_a += a[(y + dy) * full->get_rowstride() + (x + dx) * channels_a + c];
                        sum_b += b[(y + dy) * thinned->get_rowstride() + (x + dx) * channels_b + c];
                    }
                worst = std::max(worst, std::abs(sum_a - sum_b) / (cell * cell));
                drawn_a = drawn_a || sum_a / (cell * cell) < 240;
                drawn_b = drawn_b || sum_b / (cell * cell) < 240;
                blank_a = blank_a && sum_a / (cell * cell) > 254;
                blank_b = blank_b && sum_b / (cell * cell) > 254;
            }
            if ((drawn_a && blank_b) || (drawn_b && blank_a)) ++drawn_in_one_only;
        }
    EXPECT_EQ(drawn_in_one_only, 0);
    EXPECT_LE(worst, 72.0);
    EXPECT_GE(Gui_Test::Colour_Count(thinned, 3), 3);
}

TEST_F(Gnuplot_Plots, AFailedRunOpensNoPictureOfAnEarlierPlot) {
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available());
    Type("equaltemp 12");
    work.Write("scaleplot.png", "an earlier picture");
    home.Write("scale.plt", "plot nosuchvariable using 1:2\n");
    lines.clear();
    Activate("Plots", "_Scale plot");
    EXPECT_EQ(lines, std::vector<std::string>{Plot_Line("gnuplotf.cmd", "plotpng.in", "scale")});
    // gnuplot, named as the shipped gnuplotf.cmd starts it, with how it ended.
    EXPECT_EQ(Status().rfind("Command could not be executed: ", 0), 0u) << Status();
    EXPECT_NE(Status().find("gnuplot ended with status "), std::string::npos) << Status();
}

// A plot on the screen whose gnuplot cannot draw it: gnuplot's own words come into the output view
// (a terminal this gnuplot lacks, as the window type meets it with gnuplot-nox), and a gnuplot
// that cannot be started at all says so.
TEST_F(Gnuplot_Plots, AScreenPlotThatGnuplotCannotDrawShowsGnuplotsMessage) {
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available());
    Type("equaltemp 12");
    Scale_Plot::Output_Type = Plot_Output_Type::WINDOWS;
    home.Write("plotwindow.in", "set terminal nosuchterminal\n");
    lines.clear();
    Activate("Plots", "_Scale plot");
    EXPECT_EQ(lines, std::vector<std::string>{Plot_Line("gnuplot.cmd", "plotwindow.in", "scale")});
    const gint64 end = g_get_monotonic_time() + 8 * G_USEC_PER_SEC;
    while (Output().find("unknown or ambiguous terminal type") == std::string::npos && g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
    EXPECT_NE(Output().find("gnuplot: "), std::string::npos) << Output();
    EXPECT_NE(Output().find("unknown or ambiguous terminal type"), std::string::npos) << Output();

    // The program the command file names exists but cannot be run.
    home.Write("notgnuplot", "not a program\n");
    home.Write("gnuplot.cmd", "spawn/detached \"" + home.File("notgnuplot") + "\" 'p1' 'p2' 'p3' > 'p4'\n");
    Scale_Plot::Install();
    Scale_Plot::Output_Type = Plot_Output_Type::WINDOWS;
    ASSERT_TRUE(Scale_Plot::Gnuplot_Available());
    Activate("Plots", "_Scale plot");
    EXPECT_NE(Output().find("could not start gnuplot"), std::string::npos) << Output();
}

}  // namespace
