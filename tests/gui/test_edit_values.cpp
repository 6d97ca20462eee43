// The scale editor's editing without its window: the value texts with their prefixes, the entry's
// feedback, Append, Insert and Replace in the three modes with their questions, the cell edits by
// kind, and the selection actions on the working scale.
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"
#include "orvel_build_paths.h"
#include "support/gui_session.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;
using Pitches::Pitch;
using Scale_Attribute::Attribute;

// Eight pitches on degrees 0 to 7, so the first appended pitch becomes degree 8. The last one,
// 2/1, is the period that appended intervals stack on.
constexpr const char* Just = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// One action on the just scale: its entry text, mode and selected degrees, and what the scale
// holds afterwards (Append: the pitches appended).
struct Edit_Case {
    const char* what;
    const char* text;
    E::Entry_Mode mode;
    // The list does not own its numbers. They live as long as the aggregate-initialised array of
    // cases, so the cases stay in plain arrays; copied into a std::vector they would dangle.
    std::initializer_list<int32_t> selected;
    const char* result;
};

// Fixture for the edit calls, which work on namespace-level state: the working scale, its backup,
// the settings and the attribute list. A test calls Working first, then builds a Request with
// Flags, runs one action and reads the scale back as text.
class Edit_Values : public Gui_Session {
protected:
    // The base set-up runs first. The attribute list is copied here and put back in TearDown, so a
    // test that reads its own columns does not pass them on to the next.
    void SetUp() override {
        Gui_Session::SetUp();
        E::Settings = {};
        saved_ = Edit2_Dialog_Pkg::The_Attribute_List();
    }
    // Undoes the steps of SetUp in reverse, with the base class last.
    void TearDown() override {
        Edit2_Dialog_Pkg::The_Attribute_List() = saved_;
        E::Settings = {};
        Gui_Session::TearDown();
    }
    // The working scale := the pitches (degree 0 first), the backup taken.
    void Working(const std::string& pitches) {
        // The first pitch of the text is dropped, because degree 0 is there after the clear: "1/1
        // 9/8 5/4" appends 9/8 and 5/4. A text without a space is kept whole, as npos + 1 wraps to
        // 0, and its one pitch is appended as degree 1.
        Type("clear");
        std::string list = pitches.substr(pitches.find(' ') + 1);
        // At the last pitch find gives npos, which min cuts to the list's size; the next start
        // then lies past the end and stops the loop. Pitches are parted by exactly one space,
        // since two would give an append without a value.
        for (std::size_t at = 0; at < list.size();) {
            const std::size_t end = std::min(list.find(' ', at), list.size());
            Type("append " + list.substr(at, end - at));
            at = end + 1;
        }
        // The load comes before the backup, so that both hold the new scale; tests compare
        // Backup_Scale with it after an edit.
        E::Load_From_Current();
        E::Save_Backup();
    }
    static std::string Scale_Text(const Scale_Bounded::Scale& s) {
        std::string text;
        // The upper bound is inclusive: a scale of Length 7 has eight pitches, with 1/1 at degree
        // 0.
        for (int32_t d = 0; d <= Scale_Bounded::Length(s); ++d) {
            if (d > 0) text += " ";
            text += E::Copy_Image(Scale_Bounded::Pitch_Of(s, d));
        }
        return text;
    }
    static std::string Working_Text() { return Scale_Text(E::Working_Scale()); }
    // Octaves times 1200, so 3/2 at 0.584963 octaves reads as 701.955.
    static double Cents(int32_t d) { return 1200.0 * Scale_Bounded::Octaves_Of(E::Working_Scale(), d); }
    // One flag for each degree including 0, sized by the working scale at the moment of the call.
    // Working must therefore have run before, and a listed degree may not exceed Length. On the
    // just scale {1, 2} gives eight flags with the second and third set.
    static std::vector<bool> Flags(std::initializer_list<int32_t> degrees) {
        std::vector<bool> flags(static_cast<std::size_t>(Scale_Bounded::Length(E::Working_Scale())) + 1, false);
        for (int32_t d : degrees) flags[static_cast<std::size_t>(d)] = true;
        return flags;
    }
    // Builds what the editor would pass on, with the questions answered by the fixture. At the
    // default 440 Hz "z440" stands for 1/1 and "z660" for 1.5.
    E::Edit_Request Request(std::string text, E::Entry_Mode mode, std::vector<bool> selected, double hz = 440.0) {
        E::Edit_Request r;
        r.Text = std::move(text);
        r.Mode = mode;
        r.Selected = std::move(selected);
        r.Base_Frequency = hz;
        // The view is copied into a std::string, a temporary that lives until Pitch_Parameter has
        // returned.
        r.Expression = [](std::string_view t) { return Scale_Desktop::Pitch_Parameter(Text_View(std::string(t))); };
        // The answer is read when the question is put, not when the request is built. The lambda
        // holds the fixture's pointer, so a request must not outlive its test.
        r.Ask = [this](const std::string& q) {
            asked.push_back(q);
            return ask_answer;
        };
        // Only records the frequency; the base frequency itself is left as it is.
        r.Ask_Base_Frequency = [this](double f) { base_asked.push_back(f); };
        return r;
    }
    // Working does not empty these records, so a test that runs several actions clears them itself
    // or counts on all the questions so far.
    std::vector<std::string> asked;
    std::vector<double> base_asked;
    bool ask_answer = true;

private:
    Edit2_Dialog_Pkg::Attribute_List saved_;
};

TEST_F(Edit_Values, TheValueTextsReadByTheirPrefixes) {
    // An empty reader will do, as none of the texts tried with it begins with an E.
    const auto none = E::Expression_Reader();
    struct Case {
        const char* text;
        E::Value_Form form;
        std::vector<double> cents;
        // Whether the first value is held as a ratio and not as a real: "f1.5" becomes 3/2, while
        // "l0.5" is half an octave and has no ratio.
        bool exact_first;
    };
    // The same digits differ by prefix: "f1.5" is a factor of 701.955 cents, a bare "1.5" is 1.5
    // cents, and "l0.5" is 0.5 * 1200 = 600 cents. "4:5:6" gives one value fewer than its numbers,
    // 5/4 and 6/4, both over the first. "|-1 1>" is 2 ** -1 * 3 = 3/2.
    const std::vector<Case> cases = {
        {"f1.5", E::Value_Form::Linear, {701.955001}, true},
        {"F1.25 2", E::Value_Form::Linear, {386.313714, 1200.0}, true},
        {"l0.5", E::Value_Form::Logarithmic, {600.0}, false},
        {"l-0.5", E::Value_Form::Logarithmic, {-600.0}, false},   // the minus is kept
        {"l0.25 -1", E::Value_Form::Logarithmic, {300.0, -1200.0}, false},
        {"f-1.5", E::Value_Form::Linear, {701.955001}, true},     // 'f' drops it
        {"1.5", E::Value_Form::List, {1.5}, false},
        {"3/2 5/4 , 7/4", E::Value_Form::List, {701.955001, 386.313714, 968.825906}, true},
        {"4:5:6", E::Value_Form::List, {386.313714, 701.955001}, true},
        {"|-1 1>", E::Value_Form::List, {701.955001}, true},
    };
    for (const Case& c : cases) {
        const E::Value_List list = E::Read_Values(c.text, none);
        EXPECT_EQ(list.Form, c.form) << c.text;
        // Stops the test on a wrong count, since the loop and front() below rely on it.
        ASSERT_EQ(list.Values.size(), c.cents.size()) << c.text;
        for (std::size_t i = 0; i < c.cents.size(); ++i)
            EXPECT_NEAR(1200.0 * Pitches::Log2_Of(list.Values[i]), c.cents[i], 1e-5) << c.text << " value " << i;
        EXPECT_EQ(list.Values.front().Is_Rational(), c.exact_first) << c.text;
    }
    EXPECT_EQ(E::Read_Values("f1.5", none).Values.front().Exact(), (Rational_Math_Lib::Rational{3, 2}));
    // A capital E is an expression, evaluated by the caller's reader.
    std::string given;
    // The reader gets the text without its E and its result is taken as it comes: it returns 3/1
    // without evaluating anything. The text is copied into a string because the view is only lent
    // for the call.
    const E::Value_List e = E::Read_Values("E3/2*2", [&given](std::string_view t) {
        given = t;
        return Pitches::Value("3/1");
    });
    EXPECT_EQ(e.Form, E::Value_Form::Expression);
    EXPECT_EQ(given, "3/2*2");
    ASSERT_EQ(e.Values.size(), 1u);
    // One unreadable token refuses the whole text, even after a good value as in "3/2 x". Zero is
    // refused too, with and without the z.
    for (const char* bad : {"abc", "3/2 x", "f1.5 q", "0", "z0"})
        EXPECT_THROW(E::Read_Values(bad, none), Scale_Desktop::PARAMETER_ERROR) << bad;
}

TEST_F(Edit_Values, MinusFlagsFollowTheTokensAfterThePrefix) {
    std::vector<bool> flags;
    // Comma, space and colon all part the tokens, and a run of them counts as one: the tokens are
    // -440, 220 and -110.
    E::Flag_Negatives("z-440, 220 ::-110", 3, flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    // The vector is used again on purpose: the three old flags must give way to exactly two new
    // ones.
    E::Flag_Negatives("z440", 2, flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, false}));
}

TEST_F(Edit_Values, TheEntryFeedbackShowsTheValueOrThePrefix) {
    const std::string help = E::Value_Help();
    const E::Entry_Feedback ratio = E::Feedback_Of("3/2");
    EXPECT_EQ(ratio.Tooltip, " 3/2 = 701.955 cents\n\n" + help);
    // Icon is optional. Unset means that the icon is not touched, which differs from the empty
    // name expected below for "abc" and for an empty entry.
    EXPECT_FALSE(ratio.Icon) << "a text that reads as a pitch leaves the icon";
    EXPECT_EQ(E::Feedback_Of("701.9").Tooltip, " 701.900 cents\n\n" + help);
    // "$1" reads memory cell 1, so the cell is filled before the feedback is asked for.
    Scale_Desktop::Pitch_Memory(1) = Pitches::Value("5/4");
    EXPECT_EQ(E::Feedback_Of("$1").Tooltip, "$1 = 5/4\n\n" + help);
    // The prefix letter counts in either case, as "L0.5" and "e3/2*2" show. These texts get the
    // plain help as tooltip, without a value in front.
    const struct {
        const char* text;
        const char* icon;
    } prefixes[] = {{"f1.5", "numberf.png"}, {"L0.5", "numberl.png"}, {"z440", "gtk-forkhz"}, {"e3/2*2", "gtk-calc"},
                    {"abc", ""},           {"", ""}};
    for (const auto& c : prefixes) {
        const E::Entry_Feedback f = E::Feedback_Of(c.text);
        EXPECT_EQ(f.Tooltip, help) << c.text;
        // The next line dereferences the optional, so an unset icon has to end the test here.
        ASSERT_TRUE(f.Icon) << c.text;
        EXPECT_EQ(*f.Icon, c.icon) << c.text;
    }
}

TEST_F(Edit_Values, AppendStacksIntervalsChangesSelectedPitchesAndCopiesTheLast) {
    using M = E::Entry_Mode;
    // Intervals build on the last pitch: 2/1 * 9/8 = 9/4, then 9/4 * 9/8 = 81/32. Change mode
    // starts from the selected degrees: 9/8 * 3/2 = 27/16 and 5/4 * 3/2 = 15/8; with one degree
    // and two values the second builds on the first, 27/16 * 3/2 = 81/32. Frequencies are added in
    // Hz: the period is 880, so 880 + 440 = 1320 gives 3/1, and 880 - 220 = 660 gives a real 1.5,
    // shown in cents.
    const Edit_Case cases[] = {
        {"intervals stack on the period", "9/8 9/8", M::Interval, {}, "9/4 81/32"},
        {"pitches", "7/4 , 11/8", M::Pitch, {}, "7/4 11/8"},
        {"change mode on degrees 1 and 2", "3/2", M::Change, {1, 2}, "27/16 15/8"},
        {"change mode cumulative", "3/2 3/2", M::Change, {1}, "27/16 81/32"},
        {"an empty entry copies the last pitch", "", M::Pitch, {}, "2/1"},
        {"z440 at 440 Hz is 1/1", "z440", M::Pitch, {}, "1/1"},
        {"z-440 in pitch mode too", "z-440", M::Pitch, {}, "1/1"},
        {"an interval in Hz added to the period", "z440", M::Interval, {}, "3/1"},
        {"one taken away", "z-220", M::Interval, {}, "701.95500"},
    };
    for (const Edit_Case& c : cases) {
        Working(Just);
        const E::Edit_Result r = E::Append_Values(Request(c.text, c.mode, Flags(c.selected)));
        EXPECT_TRUE(r.Done) << c.what;
        EXPECT_EQ(r.First_New, 8) << c.what;
        const std::string all = Working_Text();
        // Skips the just scale and the space after it, leaving the appended pitches only.
        EXPECT_EQ(all.substr(std::string(Just).size() + 1), c.result) << c.what;
        EXPECT_EQ(r.Remember, *c.text != '\0') << c.what << ": an empty entry leaves the history";
        // Only pitch mode empties the entry; after an interval or a change the text stays for
        // another go.
        EXPECT_EQ(r.Clear_Entry, *c.text != '\0' && c.mode == M::Pitch) << c.what;
        // The backup must still hold the scale as it was before the append.
        EXPECT_EQ(Scale_Text(E::Backup_Scale()), Just) << c.what;
    }
}

TEST_F(Edit_Values, AFrequencyTakenAwayMustLeaveAPitchAboveZero) {
    // The period stands at 880 Hz, so the first text leaves exactly 0 and the second -120 Hz. On
    // degree 2, at 550 Hz, both results are negative.
    for (const char* text : {"z-880", "z-1000"}) {
        Working(Just);
        EXPECT_THROW(E::Append_Values(Request(text, E::Entry_Mode::Interval, Flags({}))), Scale_Desktop::PARAMETER_ERROR) << text;
        EXPECT_EQ(Working_Text(), Just) << text << ": nothing stored, nothing reflected";
        // Runs on the same scale without a new Working, as the refused append has left it
        // unchanged.
        EXPECT_THROW(E::Replace_Values(Request(text, E::Entry_Mode::Change, Flags({2}))), Scale_Desktop::PARAMETER_ERROR) << text;
        EXPECT_EQ(Working_Text(), Just) << text;
    }
}

// A new base far below the other degrees would put them beyond the reals (9/8 over 2 ** -1031):
// the fuzzer's text (tests/data/edit_values/bad/far_base.txt, a logarithmic value of -1031
// octaves read from "l-1-03-1-l-0E") replacing the selected base or inserted before it is
// refused and the scale stays (it once left degrees that no real could hold); a base of
// 2 ** -1000 leaves every degree finite and is taken.
TEST_F(Edit_Values, ANewBaseMustLeaveEveryDegreeAFinitePitch) {
    using M = E::Entry_Mode;
    std::ifstream file(ORVEL_TEST_DATA_DIR "/edit_values/bad/far_base.txt");
    // The extra parentheses round the first iterator keep this from being read as a function
    // declaration.
    const std::string far((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The whole content is compared, so a missing file, or a line end added to it, stops the test
    // before the text is used.
    ASSERT_EQ(far, "l-1-03-1-l-0E");
    struct Case {
        const char* what;
        // The request is built inside the action, because Flags takes its size from the scale that
        // Working loads just before.
        std::function<E::Edit_Result(const std::string&)> action;
    };
    const Case cases[] = {
        {"replace the selected base", [&](const std::string& t) { return E::Replace_Values(Request(t, M::Pitch, Flags({0}))); }},
        {"insert before the selected base", [&](const std::string& t) { return E::Insert_Values(Request(t, M::Pitch, Flags({0}))); }},
    };
    for (const Case& c : cases) {
        for (const std::string& text : {far, std::string("l-1031")}) {
            Working(Just);
            EXPECT_THROW(c.action(text), Scale_Desktop::PARAMETER_ERROR) << c.what << ": " << text;
            EXPECT_EQ(Working_Text(), Just) << c.what << ": " << text;
        }
        Working(Just);
        // The highest degree becomes 2/1 over 2 ** -1000 = 2 ** 1001, still below the double limit
        // of 2 ** 1024, whereas -1031 octaves would pass it.
        EXPECT_TRUE(c.action("l-1000").Done) << c.what;
        for (int32_t d = 0; d <= Scale_Bounded::Length(E::Working_Scale()); ++d)
            EXPECT_TRUE(std::isfinite(Scale_Bounded::Linear_Of(E::Working_Scale(), d))) << c.what << " degree " << d;
    }
    Working(Just);
    // A cell edit takes another way in, without an entry text, and keeps the same limit.
    EXPECT_THROW(E::Set_Edited_Pitch_Model(0, Pitches::From_Octaves(-1031.0)), Scale_Desktop::PARAMETER_ERROR);
    EXPECT_EQ(Working_Text(), Just) << "a cell edit of the base";
}

TEST_F(Edit_Values, InsertFindsItsPlaceByPitchOrSelection) {
    using M = E::Entry_Mode;
    // Without a selection the pitch decides: 7/6 goes before 5/4, and 9/4 goes before 2/1 so that
    // the period stays last. Intervals at degree 1 start from degree 0: 16/15, then 16/15 * 16/15
    // = 256/225. Change mode inserts 5/4 * 81/80 = 81/64 and keeps the 5/4 itself.
    const Edit_Case cases[] = {
        {"7/6 before the first higher pitch", "7/6", M::Pitch, {}, "1/1 9/8 7/6 5/4 4/3 3/2 5/3 15/8 2/1"},
        {"above the period: before it", "9/4", M::Pitch, {}, "1/1 9/8 5/4 4/3 3/2 5/3 15/8 9/4 2/1"},
        {"at the selected degree", "6/5", M::Pitch, {3}, "1/1 9/8 5/4 6/5 4/3 3/2 5/3 15/8 2/1"},
        {"intervals stack on the degree below", "16/15 16/15", M::Interval, {1}, "1/1 16/15 256/225 9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
        {"change of the selected pitch", "81/80", M::Change, {2}, "1/1 9/8 81/64 5/4 4/3 3/2 5/3 15/8 2/1"},
    };
    for (const Edit_Case& c : cases) {
        Working(Just);
        const E::Edit_Result r = E::Insert_Values(Request(c.text, c.mode, Flags(c.selected)));
        EXPECT_TRUE(r.Done) << c.what;
        EXPECT_EQ(Working_Text(), c.result) << c.what;
    }
    // z660 at 440 Hz: a real 1.5 goes after the exact 3/2, before 5/3.
    Working(Just);
    E::Insert_Values(Request("z660", M::Pitch, Flags({})));
    const Pitch five = Scale_Bounded::Pitch_Of(E::Working_Scale(), 5);
    EXPECT_FALSE(five.Is_Rational());
    EXPECT_NEAR(five.Ratio(), 1.5, 1e-12);
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 4)), "3/2");
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 6)), "5/3");
    // Two selected rows in change mode ask first; Cancel changes nothing.
    Working(Just);
    ask_answer = false;
    EXPECT_FALSE(E::Insert_Values(Request("81/80", M::Change, Flags({2, 3}))).Done);
    // The list holds every question of this test, so it also shows that none of the inserts above
    // asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"More than one degree selected, first one will be taken, continue?"}));
    EXPECT_EQ(Working_Text(), Just);
}

TEST_F(Edit_Values, ReplaceTheNearestOrTheSelectedPitches) {
    using M = E::Entry_Mode;
    Working(Just);
    // Nothing is selected, so the nearest pitch is replaced: 3/2 at 701.955 cents, which is degree
    // 4.
    E::Edit_Result r = E::Replace_Values(Request("701.9", M::Pitch, Flags({})));
    EXPECT_EQ(r.Changed, (std::vector<int32_t>{4}));
    EXPECT_NEAR(Cents(4), 701.9, 1e-9);
    EXPECT_TRUE(r.Clear_Entry);
    EXPECT_FALSE(r.Remember) << "the history stays";
    EXPECT_TRUE(asked.empty());

    struct Case {
        const char* what;
        const char* text;
        M mode;
        std::initializer_list<int32_t> selected;
        const char* question;  // "" none
        const char* result;
        bool cleared;
    };
    // Intervals go upwards on degrees already replaced: 9/8 * 16/15 = 6/5 at degree 2, then 6/5 *
    // 16/15 = 32/25 at degree 3. Change mode applies 81/80 to both rows, 729/640 and 81/64, and
    // drops the 3/2. The entry is cleared only in the two pitch cases that use up all their
    // values; a left-over 7/5 keeps the text.
    const Case cases[] = {
        {"one value for three rows", "6/5", M::Pitch, {1, 2, 3}, "Number of pitches is less than selected, replace all?",
         "1/1 6/5 6/5 6/5 3/2 5/3 15/8 2/1", true},
        {"more values than rows", "6/5 7/5", M::Pitch, {2}, "Number of pitches is more than selected, continue?",
         "1/1 9/8 6/5 4/3 3/2 5/3 15/8 2/1", false},
        {"intervals on the degree below", "16/15", M::Interval, {2, 3}, "Number of intervals is less than selected, replace all?",
         "1/1 9/8 6/5 32/25 3/2 5/3 15/8 2/1", false},
        {"change mode takes the first of two values", "81/80 3/2", M::Change, {1, 2},
         "More than one value given, first one will be taken, continue?", "1/1 729/640 81/64 4/3 3/2 5/3 15/8 2/1", false},
        {"one value each", "7/6 7/4", M::Pitch, {2, 6}, "", "1/1 9/8 7/6 4/3 3/2 5/3 7/4 2/1", true},
    };
    for (const Case& c : cases) {
        Working(Just);
        asked.clear();
        r = E::Replace_Values(Request(c.text, c.mode, Flags(c.selected)));
        // Compares the whole list, so a case must ask its one question once, or nothing at all.
        EXPECT_EQ(asked, *c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(Working_Text(), c.result) << c.what;
        EXPECT_EQ(r.Clear_Entry, c.cleared) << c.what;
        EXPECT_TRUE(r.Remember) << c.what;
    }
    // Cancel leaves the scale.
    Working(Just);
    ask_answer = false;
    EXPECT_FALSE(E::Replace_Values(Request("6/5", M::Pitch, Flags({1, 2}))).Done);
    EXPECT_EQ(Working_Text(), Just);
}

TEST_F(Edit_Values, ReplacingTheBaseByAFrequencyAsksForTheBaseFrequency) {
    Working(Just);
    E::Replace_Values(Request("z330", E::Entry_Mode::Pitch, Flags({0})));
    ASSERT_EQ(base_asked.size(), 1u);
    EXPECT_DOUBLE_EQ(base_asked[0], 330.0);
    // Degree 1 was 9/8 * 440 = 495 Hz, and 495 / 330 = 1.5.
    EXPECT_NEAR(Scale_Bounded::Linear_Of(E::Working_Scale(), 1), 1.5, 1e-12) << "re-normalised to the new base";
    base_asked.clear();
    Working(Just);
    // The frequency is taken from the base: 440 - 110 = 330 Hz.
    E::Replace_Values(Request("z-110", E::Entry_Mode::Change, Flags({0})));
    ASSERT_EQ(base_asked.size(), 1u);
    EXPECT_DOUBLE_EQ(base_asked[0], 330.0) << "in change mode: B - F0";
    EXPECT_EQ(E::Base_Frequency_Question(330.0), "Change the base frequency to  330.000000 Hz?");
    EXPECT_EQ(E::Base_Frequency_Command(330.0), "set frequency 330.000000");
}

TEST_F(Edit_Values, CellEditsByKind) {
    // The columns count from 0, and column 0 is a factor with parameter 1 that stands ahead of the
    // file's lines. So "factor 4" is column 1, reciprocal 2, interval 3, octave 4, exponents 5 and
    // frequency 6, which are the k values used below.
    home.Write("editattr.par", "factor 4\nreciprocal 1\ninterval 1\noctave 2\nexponents\nfrequency\n");
    E::Read_Columns();
    Working(Just);
    E::Set_Up_Columns();
    ASSERT_EQ(E::Kind_Of(1), Attribute::FACTOR);
    struct Case {
        Attribute kind;
        int k;
        const char* text;
        int32_t degree;
        const char* pitch;
    };
    // A cell shows the pitch scaled by its column's parameter, so the typed number is divided by
    // it: 6 / 4 = 3/2 and 6.5 / 4 = 1.625, or 840.527 cents. Whole numbers stay exact and a
    // decimal point gives a real.
    const Case cases[] = {
        {Attribute::FACTOR, 0, "1.5", 4, "701.95500"},  // parameter 1: a real 1.5 (Set_Edited_Pitch keeps 3/2)
        {Attribute::FACTOR, 0, "3", 4, "3/1"},          // whole numbers give a ratio
        {Attribute::FACTOR, 1, "6", 4, "3/2"},          // parameter 4
        {Attribute::FACTOR, 1, "6.5", 4, "840.527"},    // 1.625 in cents
        {Attribute::OCTAVE, 4, "1", 4, "600.00000"},    // unit 2: one is half an octave
        {Attribute::EXPONENTS, 5, "-1 1", 4, "3/2"},
    };
    for (const Case& c : cases) {
        const Pitch p = E::Cell_Pitch(c.kind, c.k, c.text, c.degree);
        const std::string image = E::Copy_Image(p);
        // Only as many characters as expected are compared, so "840.527" leaves the further
        // decimals open.
        EXPECT_EQ(image.substr(0, std::string(c.pitch).size()), c.pitch) << c.text;
    }
    EXPECT_NEAR(E::Cell_Pitch(Attribute::RECIPROCAL, 2, "4/3", 3).Ratio(), 0.75, 1e-15);
    // INTERVAL step 1 in row 2: degree 2 := (degree 3) / (9/8) = (4/3) / (9/8) = 32/27.
    EXPECT_EQ(E::Copy_Image(E::Cell_Pitch(Attribute::INTERVAL, 3, "9/8", 2)), "32/27");
    // The base frequency is a global, so it is set for the FREQUENCY cells and put back after
    // them: 660 / 440 = 1.5.
    const double base = Scale_Desktop::Base_Frequency;
    Scale_Desktop::Base_Frequency = 440.0;
    EXPECT_EQ(E::Copy_Image(E::Cell_Pitch(Attribute::FREQUENCY, 6, "660", 1)), "701.95500");
    EXPECT_THROW(E::Cell_Pitch(Attribute::FREQUENCY, 6, "-440", 2), Scale_Desktop::PARAMETER_ERROR);
    Scale_Desktop::Base_Frequency = base;
    // A pitch not above 0 is refused, whatever the kind.
    for (const char* bad : {"0", "-2", "abc"})
        EXPECT_THROW(E::Cell_Pitch(Attribute::FACTOR, 1, bad, 2), Scale_Desktop::PARAMETER_ERROR) << bad;
    EXPECT_THROW(E::Set_Edited_Pitch_Model(2, Pitches::From_Integer(0)), Scale_Desktop::PARAMETER_ERROR);
    // Cell_Pitch only computes a pitch, and the refused store changed nothing, so the scale is
    // still the one loaded.
    EXPECT_EQ(Working_Text(), Just);
}

TEST_F(Edit_Values, ATypedValueThatRepeatsARatioKeepsIt) {
    Working(Just);
    // False means nothing was stored: the real 1.5 equals the 3/2 on degree 4, and storing it
    // would lose the exact ratio. 1.50001 differs and replaces it.
    EXPECT_FALSE(E::Set_Edited_Pitch_Model(4, Pitches::From_Float(1.5)));
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 4)), "3/2");
    EXPECT_TRUE(E::Set_Edited_Pitch_Model(4, Pitches::From_Float(1.50001)));
    EXPECT_FALSE(Scale_Bounded::Pitch_Of(E::Working_Scale(), 4).Is_Rational());
    EXPECT_EQ(Scale_Text(E::Backup_Scale()), Just);
}

TEST_F(Edit_Values, DeletingSelectedOrUnselectedDegrees) {
    Working(Just);
    // The base may be deleted too; the rest is then divided by the new base, as in 5/4 over 9/8 =
    // 10/9. The returned list names 4/3 but not the old base.
    std::vector<std::string> gone = E::Delete_Degrees(Flags({0, 3}), false);
    EXPECT_EQ(gone, (std::vector<std::string>{"4/3"}));
    EXPECT_EQ(Working_Text(), "1/1 10/9 4/3 40/27 5/3 16/9") << "degree 3 goes, then degree 0: 9/8 is the new base";
    Working("1/1 16/15 9/8 6/5 5/4 4/3 3/2 2/1");
    // With true the flags mark what is kept. Degree 0 stays although it is not flagged, and the
    // deleted pitches come back in rising order.
    gone = E::Delete_Degrees(Flags({2, 4}), true);
    EXPECT_EQ(Working_Text(), "1/1 9/8 5/4");
    EXPECT_EQ(gone, (std::vector<std::string>{"16/15", "6/5", "4/3", "3/2", "2/1"}));
}

TEST_F(Edit_Values, UnrationalizeMultiplyMoveAndUndo) {
    Scale_Desktop::Pitch_Memory(1) = Pitches::Unison;
    Working(Just);
    // With no degree flagged the whole scale turns into reals, while the base remains 1/1.
    E::Unrationalize_Degrees(Flags({}));
    EXPECT_EQ(Working_Text(), "1/1 203.91000 386.31371 498.04500 701.95500 884.35871 1088.26871 1200.00000");
    Working(Just);
    E::Multiply_Flagged(Flags({2}), Pitches::Reciprocal(E::Comma_Step()));
    EXPECT_EQ(E::Copy_Image(Scale_Bounded::Pitch_Of(E::Working_Scale(), 2)), "2187/1750") << "5/4 lowered by 4375/4374";
    // Two undos restore the first state.
    const std::string changed = Working_Text();
    E::Undo_Model(Flags({2}));
    EXPECT_EQ(Working_Text(), Just);
    // The second undo brings the change back, so here undo swaps two states and does not go
    // further back.
    E::Undo_Model(Flags({2}));
    EXPECT_EQ(Working_Text(), changed);
    // A Deg cell: Count + 1 moves the pitch to the end, Count + 2 and a negative do nothing.
    Working(Just);
    EXPECT_FALSE(E::Move_Degree(2, 9));
    EXPECT_FALSE(E::Move_Degree(2, -1));
    // A move to the degree's own place also counts as no change.
    EXPECT_FALSE(E::Move_Degree(2, 2));
    EXPECT_TRUE(E::Move_Degree(2, 8));
    EXPECT_EQ(Working_Text(), "1/1 9/8 4/3 3/2 5/3 15/8 2/1 5/4");
    // Read from the scale after the move, where degree 3 is 3/2. Each pitch has a space before it,
    // the first one included.
    EXPECT_EQ(E::Flagged_Pitches_Text(Flags({1, 3}), 1), " 9/8 3/2");
}

}  // namespace
