// The notation selector, run as the program runs it (Callback_Support::Set_Notation, a nested
// loop): the list and the system selected at opening, the names preview and its heading, the
// conventional list, the LT parameters with their preview and their command line, and the ways
// the dialog closes (OK, Cancel, the title bar's close box), each checked from inside the loop.
#include <gtkmm/textbuffer.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/sel_not_dialog.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Sel_Not_Dialog_Pkg::Sel_Not_Dialog_Record;
namespace PN = Pitch_Notations;
using PN::Notation_Code;

class Notation_Selector : public Dialog_Session {
protected:
    // Opens the selector through Set_Notation (or asks it directly when Direct), runs Act inside
    // its loop once the dialog is shown and drawn, and returns when the selector has returned.
    // Act must close the dialog; a dialog still open 20 s later is cancelled and the test fails.
    void Run(const std::function<void(Sel_Not_Dialog_Record&)>& act, bool conventional = false) {
        bool acted = false;
        const gint64 end = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        sigc::connection poll = Glib::signal_timeout().connect(
            [&] {
                Sel_Not_Dialog_Record* w = Sel_Not_Dialog_Pkg::Instance();
                if (acted) {
                    if (w == nullptr) return false;
                    if (g_get_monotonic_time() < end) return true;
                    ADD_FAILURE() << "the selector is still open";
                    Sel_Not_Dialog_Pkg::Callbacks::On_Cancel();
                    return false;
                }
                if (w == nullptr || !w->get_mapped()) return true;
                Gui_Test::Settle(*w);
                acted = true;
                act(*w);
                return true;
            },
            10);
        Callback_Support::Set_Notation(&Window(), conventional);
        poll.disconnect();
        EXPECT_TRUE(acted) << "the selector was shown";
        EXPECT_EQ(Sel_Not_Dialog_Pkg::Instance(), nullptr) << "the selector is gone when it returns";
    }

    static std::vector<std::string> Codes(Sel_Not_Dialog_Record& w) {
        std::vector<std::string> codes;
        for (const Gtk::TreeModel::Row& row : w.List_Store->children())
            codes.push_back(Glib::ustring(row[Sel_Not_Dialog_Record::List_Columns().code]).raw());
        return codes;
    }
    static Gtk::TreeModel::iterator Row_Of(Sel_Not_Dialog_Record& w, std::string_view code) {
        for (Gtk::TreeModel::iterator row = w.List_Store->children().begin(); row; ++row)
            if (Glib::ustring((*row)[Sel_Not_Dialog_Record::List_Columns().code]).raw() == code) return row;
        return {};
    }
    static void Select(Sel_Not_Dialog_Record& w, std::string_view code) {
        Gtk::TreeModel::iterator row = Row_Of(w, code);
        ASSERT_TRUE(row) << code;
        w.List_View->get_selection()->select(row);
        Gui_Test::Pump();
    }
    static std::string Selected_Code(Sel_Not_Dialog_Record& w) {
        Gtk::TreeModel::iterator row = w.List_View->get_selection()->get_selected();
        return row ? Glib::ustring((*row)[Sel_Not_Dialog_Record::List_Columns().code]).raw() : std::string();
    }
    static std::string Names(Sel_Not_Dialog_Record& w) { return w.Names_View->get_buffer()->get_text().raw(); }
    static std::vector<std::string> Name_Lines(Sel_Not_Dialog_Record& w) {
        std::vector<std::string> lines;
        std::istringstream in(Names(w));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void Set_Lt(Sel_Not_Dialog_Record& w, int generator, int division, int lower, int keys) {
        w.Generator_Spin->set_value(generator);
        w.Division_Spin->set_value(division);
        w.Lower_Bound_Spin->set_value(lower);
        w.White_Keys_Spin->set_value(keys);
        Gui_Test::Pump();
    }
};

TEST_F(Notation_Selector, OpensOnTheCurrentSystemAndOkSendsTheChoice) {
    ASSERT_EQ(PN::Current_Notation, Notation_Code::E12);
    Forget();
    Run([&](Sel_Not_Dialog_Record& w) {
        EXPECT_EQ(w.get_title(), "Select Notation System");
        EXPECT_TRUE(w.get_modal());
        EXPECT_EQ(w.get_transient_for(), &Window());
        EXPECT_TRUE(Gui_Test::Shows_On_Screen(w, work.File("selector.png")));
        // E12 is selected, its row is the current row and the list shows it.
        EXPECT_EQ(Selected_Code(w), "E12");
        ASSERT_TRUE(Sel_Not_Dialog_Pkg::Current_Row());
        Gtk::TreeModel::Path first, last;
        ASSERT_TRUE(w.List_View->get_visible_range(first, last));
        const Gtk::TreeModel::Path e12 = w.List_Store->get_path(Sel_Not_Dialog_Pkg::Current_Row());
        EXPECT_TRUE(first <= e12 && e12 <= last) << first.to_string() << " .. " << last.to_string();
        // Its names, one line per degree and the octave; the heading; OK and its tooltip.
        const std::vector<std::string> names = Name_Lines(w);
        ASSERT_EQ(names.size(), 13u) << Names(w);
        EXPECT_EQ(names[0].substr(0, 5), "  0: ");
        EXPECT_EQ(names[12].substr(0, 5), " 12: ");
        EXPECT_EQ(w.Names_Label->get_text(), "E12 names");
        EXPECT_TRUE(w.Names_Label->get_sensitive());
        EXPECT_TRUE(w.Ok_Button->get_sensitive());
        EXPECT_NE(w.Ok_Button->get_tooltip_text().raw().find("SET FIFTH"), std::string::npos);
        EXPECT_FALSE(w.Lt_Box->get_sensitive());
        // The columns: code, title, divisions.
        const Gtk::TreeModel::Row e12_row = *Sel_Not_Dialog_Pkg::Current_Row();
        EXPECT_EQ(Glib::ustring(e12_row[Sel_Not_Dialog_Record::List_Columns().title]).raw(),
                  Scale_Win_Interface::To_Display_Text(PN::Title_Of(Notation_Code::E12)));
        EXPECT_EQ(int(e12_row[Sel_Not_Dialog_Record::List_Columns().division]), 12);
        Select(w, "E19");
        EXPECT_EQ(Name_Lines(w).size(), 20u);
        EXPECT_EQ(w.Names_Label->get_text(), "E19 names");
        w.Ok_Button->clicked();
    });
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E19"});
    EXPECT_EQ(PN::Current_Notation, Notation_Code::E19);
    // OK stores the position and the size.
    EXPECT_GE(Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Pos", -1, -1).first, 0);
    EXPECT_GT(Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Size", 0, 0).first, 0);
}

// By a user's hands through the X server: a click on the row of 19 equal divisions shows its
// twenty names (0 to 19), a click on OK sets it.
TEST_F(Notation_Selector, ARowAndOkClickedThroughTheServerSetTheSystem) {
    Forget();
    Run([&](Sel_Not_Dialog_Record& w) {
        ASSERT_TRUE(X_Input::Focus(w));
        const Gtk::TreeModel::Path e19 = w.List_Store->get_path(Row_Of(w, "E19"));
        // The row scrolled into sight, as the user scrolls to it (asked again until the list has
        // been laid out and shows it), and clicked once it stands still: the list lays its rows
        // out a few at a time, and a slow run (a sanitizer's) still moves them after the row
        // first shows. The cell is measured until it and the scroll position have stayed the
        // same for a fifth of a second and the row under the point to click is the one meant.
        Gdk::Rectangle cell, before;
        double scrolled = -1.0;
        gint64 still_since = 0;
        int x = 0, y = 0;
        ASSERT_TRUE(X_Input::Wait_Until(
            [&] {
                Gtk::TreeModel::Path first, last;
                w.List_View->get_cell_area(e19, *w.List_View->get_column(0), cell);
                if (!w.List_View->get_visible_range(first, last) || !(first <= e19 && e19 <= last) || cell.get_height() <= 0 ||
                    cell.get_y() < 0) {
                    w.List_View->scroll_to_row(e19, 0.5);
                    still_since = 0;
                    return false;
                }
                const double value = w.List_View->get_vadjustment()->get_value();
                const gint64 now = g_get_monotonic_time();
                if (still_since == 0 || cell != before || value != scrolled) {
                    before = cell;
                    scrolled = value;
                    still_since = now;
                    return false;
                }
                if (now - still_since < 200000) return false;
                Gtk::TreeModel::Path at;
                Gtk::TreeViewColumn* column = nullptr;
                int cell_x = 0, cell_y = 0;
                const int bin_x = cell.get_x() + 5, bin_y = cell.get_y() + cell.get_height() / 2;
                if (!w.List_View->get_path_at_pos(bin_x, bin_y, at, column, cell_x, cell_y) || at != e19) return false;
                w.List_View->convert_bin_window_to_widget_coords(bin_x, bin_y, x, y);
                return true;
            },
            20000));
        X_Input::Click(*w.List_View, x, y);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Selected_Code(w) == "E19" && w.Names_Label->get_text() == "E19 names"; }, 3000))
            << Selected_Code(w);
        const std::vector<std::string> names = Name_Lines(w);
        ASSERT_EQ(names.size(), 19u + 1u) << Names(w);
        EXPECT_EQ(names.front().substr(0, 5), "  0: ");
        EXPECT_EQ(names.back().substr(0, 5), " 19: ");
        X_Input::Click(*w.Ok_Button);
    });
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E19"});
    EXPECT_EQ(PN::Current_Notation, Notation_Code::E19);
}

// A current system far down the list is scrolled to about 0.4 of the list's height.
TEST_F(Notation_Selector, TheCurrentRowIsScrolledIntoView) {
    Type("set notation E72");
    Run([&](Sel_Not_Dialog_Record& w) {
        EXPECT_EQ(Selected_Code(w), "E72");
        Gtk::TreeModel::Path first, last;
        ASSERT_TRUE(w.List_View->get_visible_range(first, last));
        const int row = w.List_Store->get_path(Sel_Not_Dialog_Pkg::Current_Row())[0];
        ASSERT_GT(row, last[0] - first[0]) << "the row lies below the first page";
        EXPECT_GE(row, first[0]);
        EXPECT_LE(row, last[0]);
        const double at = double(row - first[0]) / double(last[0] - first[0]);
        EXPECT_NEAR(at, 0.4, 0.15) << first[0] << " " << row << " " << last[0];
        w.Cancel_Button->clicked();
    });
}

TEST_F(Notation_Selector, CancelAndTheCloseBoxSendNothing) {
    Forget();
    Run([&](Sel_Not_Dialog_Record& w) {
        Select(w, "E19");
        w.Cancel_Button->clicked();
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_GE(Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Pos", -1, -1).first, 0) << "Cancel stores the position";
    Orvel_Ini::Set_Integer_Pair("Notation_Dialog_Pos", -1, -1);
    Run([&](Sel_Not_Dialog_Record& w) {
        Select(w, "E19");
        w.close();  // the window manager's close: a delete event
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Pos", -1, -1).first, -1) << "the close box stores no position";
    // Activating a row chooses it as OK does.
    Run([&](Sel_Not_Dialog_Record& w) {
        Gtk::TreeModel::iterator row = Row_Of(w, "E31");
        ASSERT_TRUE(row);
        w.List_View->row_activated(w.List_Store->get_path(row), *w.Name_Column);
    });
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E31"});
    EXPECT_EQ(PN::Current_Notation, Notation_Code::E31);
}

TEST_F(Notation_Selector, HeadingAndNamesOfSagittalAndDivisionOneSystems) {
    Run([&](Sel_Not_Dialog_Record& w) {
        Select(w, "SA72");
        EXPECT_EQ(w.Names_Label->get_text(), "SA72 names (" + PN::Sagittal_Form_Image() + ")");
        EXPECT_EQ(Name_Lines(w).size(), 73u);
        EXPECT_TRUE(w.Names_Label->get_sensitive());
        EXPECT_EQ(w.Ok_Button->get_tooltip_text(), "Set selected notation with SET NOTATION");
        Select(w, "JI");
        EXPECT_EQ(Names(w), "(no view)");
        EXPECT_EQ(w.Names_Label->get_text(), "names");
        EXPECT_FALSE(w.Names_Label->get_sensitive()) << "the heading is greyed";
        Select(w, "SAJI1");
        EXPECT_EQ(Names(w), "(no view)");
        EXPECT_FALSE(w.Names_Label->get_sensitive());
        w.Cancel_Button->clicked();
    });
}

TEST_F(Notation_Selector, ListsTheAvailableSystemsAndTheConventionalOnes) {
    // A Sagittal equal temperament that "sag_et.par" does not define.
    Notation_Code undefined = Notation_Code::LT;
    for (int n = PN::Number(PN::First_Sagittal_Et_Code); n <= PN::Number(PN::Last_Code); ++n)
        if (!PN::Is_Available(PN::Code_At(n))) {
            undefined = PN::Code_At(n);
            break;
        }
    ASSERT_NE(undefined, Notation_Code::LT) << "every Sagittal system is defined";
    Run([&](Sel_Not_Dialog_Record& w) {
        const std::vector<std::string> codes = Codes(w);
        EXPECT_EQ(static_cast<int>(codes.size()), PN::Available_Count());
        EXPECT_EQ(codes.front(), "LT");
        EXPECT_EQ(std::count(codes.begin(), codes.end(), std::string(PN::Code_Text(undefined))), 0);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "SA72"), 1);
        w.Cancel_Button->clicked();
    });
    Run(
        [&](Sel_Not_Dialog_Record& w) {
            EXPECT_EQ(w.get_title(), "Select Conventional Notation System");
            const std::vector<std::string> codes = Codes(w);
            const std::set<std::string> listed(codes.begin(), codes.end());
            for (int n = 0; n < PN::Code_Count; ++n) {
                const Notation_Code code = PN::Code_At(n);
                const bool expected = PN::Is_Available(code) && PN::In_Fixed_System_Set(code);
                EXPECT_EQ(listed.count(std::string(PN::Code_Text(code))), expected ? 1u : 0u) << PN::Code_Text(code);
            }
            for (const char* absent : {"LT", "T19", "T29", "T41", "T60", "T63", "T72", "O16", "Q9", "P5", "KG"})
                EXPECT_EQ(listed.count(absent), 0u) << absent;
            EXPECT_EQ(listed.count("E12"), 1u);
            EXPECT_EQ(Selected_Code(w), "E12");
            w.Cancel_Button->clicked();
        },
        true);
    // A current system that the conventional list lacks: no row is selected, the views stay
    // empty and OK closes without a result.
    Type("set notation T19");
    Forget();
    Run(
        [&](Sel_Not_Dialog_Record& w) {
            EXPECT_FALSE(Sel_Not_Dialog_Pkg::Current_Row());
            EXPECT_EQ(Selected_Code(w), "");
            EXPECT_EQ(Names(w), "");
            EXPECT_EQ(w.Names_Label->get_text(), "");
            w.Ok_Button->clicked();
        },
        true);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(PN::Current_Notation, Notation_Code::T19);
}

TEST_F(Notation_Selector, TheNColumnSortsNumerically) {
    Run([&](Sel_Not_Dialog_Record& w) {
        w.List_View->get_column(2)->clicked();
        Gui_Test::Pump();
        int previous = -1;
        int count = 0;
        Glib::RefPtr<Gtk::TreeModel> model = w.List_View->get_model();
        for (const Gtk::TreeModel::Row& row : model->children()) {
            const int division = row[Sel_Not_Dialog_Record::List_Columns().division];
            EXPECT_LE(previous, division);
            previous = division;
            ++count;
        }
        EXPECT_EQ(count, PN::Available_Count());
        w.Cancel_Button->clicked();
    });
}

// The LT row: the preview follows the spin buttons, refuses a generator that is 0 or shares a
// factor with the division, and changes nothing that lasts but the white-key count.
TEST_F(Notation_Selector, LtParametersArePreviewedAndCancelKeepsThem) {
    int g = 0, n = 0, b = 0;
    Pitches::Pitch period;
    PN::Lt_Parameters(g, n, b, period);
    ASSERT_EQ(g, 7);
    ASSERT_EQ(n, 12);
    Forget();
    Run([&](Sel_Not_Dialog_Record& w) {
        Select(w, "LT");
        EXPECT_TRUE(w.Lt_Box->get_sensitive());
        EXPECT_EQ(w.Names_Label->get_text(), "LT names");
        EXPECT_EQ(Name_Lines(w).size(), 13u);
        EXPECT_EQ(w.Octave_Entry->get_text(), "2/1");
        const std::string use_other = "(no view,\nuse other generator)";
        w.Generator_Spin->set_value(0);
        Gui_Test::Pump();
        EXPECT_EQ(Names(w), use_other);
        EXPECT_FALSE(w.Ok_Button->get_sensitive());
        w.Generator_Spin->set_value(4);
        Gui_Test::Pump();
        EXPECT_EQ(Names(w), use_other) << "4 and 12 share a factor";
        EXPECT_FALSE(w.Ok_Button->get_sensitive());
        w.Generator_Spin->set_value(5);
        Gui_Test::Pump();
        EXPECT_TRUE(w.Ok_Button->get_sensitive());
        EXPECT_EQ(Name_Lines(w).size(), 13u);
        // The LT row's description and n follow the spin buttons.
        Set_Lt(w, 5, 19, 0, 5);
        EXPECT_EQ(Name_Lines(w).size(), 20u);
        const Gtk::TreeModel::Row row = *w.List_View->get_selection()->get_selected();
        EXPECT_EQ(int(row[Sel_Not_Dialog_Record::List_Columns().division]), 19);
        const std::string title = Glib::ustring(row[Sel_Not_Dialog_Record::List_Columns().title]).raw();
        EXPECT_NE(title.find("19"), std::string::npos) << title;
        w.Cancel_Button->clicked();
    });
    EXPECT_TRUE(lines.empty());
    int g2 = 0, n2 = 0, b2 = 0;
    Pitches::Pitch period2;
    PN::Lt_Parameters(g2, n2, b2, period2);
    EXPECT_EQ(g2, 7);
    EXPECT_EQ(n2, 12);
    EXPECT_EQ(b2, b);
    EXPECT_TRUE(Pitches::Equal(period2, period));
    EXPECT_EQ(PN::Lt_Count(), 5) << "the white-key count keeps the preview";
}

TEST_F(Notation_Selector, OkOnLtSendsTheParametersFirst) {
    const struct {
        int generator, division, lower, keys;
        const char* octave;
        const char* line;
    } cases[] = {
        {7, 12, -1, 7, "2/1", "set lt_pars 7 12 -1 2/1  7"},
        {-5, 12, 0, 7, "2/1", "set lt_pars -5 12  0 2/1  7"},
        {7, 12, 0, 7, "3/1", "set lt_pars 7 12  0 3/1  7"},
        {5, 13, 2, 12, "1200.", "set lt_pars 5 13  2 1200.00000  12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Type("set notation E12");
        Forget();
        Run([&](Sel_Not_Dialog_Record& w) {
            Select(w, "LT");
            Set_Lt(w, c.generator, c.division, c.lower, c.keys);
            w.Octave_Entry->set_text(c.octave);
            w.Ok_Button->clicked();
        });
        EXPECT_EQ(lines, (std::vector<std::string>{c.line, "set notation LT"}));
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Output();
    }
    int g = 0, n = 0, b = 0;
    Pitches::Pitch period;
    PN::Lt_Parameters(g, n, b, period);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(n, 13);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(PN::Current_Notation, Notation_Code::LT);
}

TEST_F(Notation_Selector, AUnisonOrUnreadableOctaveKeepsTheSelectorOpen) {
    Forget();
    Run([&](Sel_Not_Dialog_Record& w) {
        Select(w, "LT");
        w.Octave_Entry->set_text("1/1");
        w.Ok_Button->clicked();
        EXPECT_EQ(Sel_Not_Dialog_Pkg::Instance(), &w) << "the selector stays";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "A 1/1 octave cannot be used");
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].buttons, unsigned(Message_Box::OK | Message_Box::Help));
        w.Octave_Entry->set_text("abc");
        w.Ok_Button->clicked();
        EXPECT_EQ(Sel_Not_Dialog_Pkg::Instance(), &w);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].message, "abc: illegal pitch value");
        w.Cancel_Button->clicked();
    });
    EXPECT_TRUE(lines.empty());
}

// Every listed system previews its names: one line per degree and the period, or "(no view)".
TEST_F(Notation_Selector, EverySystemShowsItsNames) {
    Run([&](Sel_Not_Dialog_Record& w) {
        for (const std::string& code : Codes(w)) {
            if (code == "LT") continue;
            const Notation_Code system = PN::Value_Of_Code(code);
            const int division = PN::Division_Of(system);
            if (division > 400) continue;  // the largest divisions take long and add nothing
            Sel_Not_Dialog_Pkg::Callbacks::Show_Names(system, division);
            if (division == 1)
                EXPECT_EQ(Names(w), "(no view)") << code;
            else
                EXPECT_EQ(Name_Lines(w).size(), static_cast<size_t>(division + 1)) << code;
        }
        w.Cancel_Button->clicked();
    });
}

TEST_F(Notation_Selector, WithoutTheSelectorSetNotationAnswersWindowNotAvailable) {
    Callback_Support::Install_Notation_Selector({});
    Forget();
    Callback_Support::Set_Notation(&Window(), false);
    EXPECT_EQ(Status(), "Window not available");
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Callback_Support::Select_Notation_System(true, nullptr).has_value());
    Sel_Not_Dialog_Pkg::Install();
}

}  // namespace
