// The "User Options" window's apply plan without a window: the lines of an untouched window, the
// "when changed" rules, the attribute special cases, the stop at a prime limit that does not read,
// the number images, the Approximation page's buttons and the attribute-parameter row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/edit/option_dialog_plan.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"

namespace {

namespace E = Option_Dialog_Pkg::Evaluate;
using Lines = std::vector<std::string>;
using K = E::Step_Kind;

// The index into this list is shared by the coefficients and both exponent limits: entry 0 stands
// for the constant term, entry 4 for 7 and entry 10 for 29. A changed order or length would shift
// the indexes and the expected command lines of the tests below.
const std::vector<int32_t> Primes = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29};

// The program's side of the comparison. Fields not set here, such as the frequency and the
// notation, keep the defaults of Program_State, and Untouched has to show those same values. A
// fresh copy is returned, so a test can alter it freely.
E::Program_State State() {
    E::Program_State state;
    state.primes = Primes;
    state.prime_limit = 29;
    state.directory = "/work/here";
    state.interval_name_file = "/home/intnam.par";
    // These three vectors run parallel to the primes and must have the same length.
    state.coefficients.assign(Primes.size(), "1.000000");
    state.lower_limits.assign(Primes.size(), -5);
    state.upper_limits.assign(Primes.size(), 5);
    return state;
}

// The values of a window built on State.
E::Page_Values Untouched() {
    // Numbers are held as the text of the entry fields, so the plan has to read them before it can
    // tell whether they differ from the state. Fields left out, such as the tolerance and the
    // switches, rely on the defaults of Page_Values agreeing with those of Program_State.
    E::Page_Values values;
    values.frequency = "261.625565";
    values.notation = "E12";
    values.attribute = "cents";
    // This counts only while the attribute is INTERVAL; with the CENTS of this window it adds no
    // line.
    values.interval_steps_text = "-1";
    values.offset = "C";
    values.maxdiff = "0.0000";
    values.weighting = "1.0000";
    values.prime_limit = "29";
    values.coefficients.assign(Primes.size(), "1.000000");
    values.lower_limits.assign(Primes.size(), -5);
    values.upper_limits.assign(Primes.size(), 5);
    values.folder = "/work/here";
    values.interval_name_file = "/home/intnam.par";
    return values;
}

// Keeps the order of the command lines but drops every other step, so a lost or misplaced
// follow-up action does not show here. Tests that care about those compare the kinds or the whole
// steps.
Lines Commands(const std::vector<E::Step>& steps) {
    Lines lines;
    for (const E::Step& step : steps)
        if (step.kind == K::Command) lines.push_back(step.line);
    return lines;
}

// An untouched window holds the program's values: OK has nothing to send, only the actions that
// are no command line run, in their places.
TEST(OptionDialogPlan, AnUntouchedWindowSendsNoLine) {
    const std::vector<E::Step> steps = E::Apply_Plan(Untouched(), State());
    EXPECT_EQ(Commands(steps), Lines{});
    std::vector<K> kinds;
    for (const E::Step& step : steps) kinds.push_back(step.kind);
    // The frequency history step is present although no frequency line was sent. Remember_Maxdiff,
    // Remember_Weighting and the like are absent, because they come only together with their
    // command.
    EXPECT_EQ(kinds, (std::vector<K>{K::Save_Frequency_History, K::Set_Sagittal_Form, K::Update_Attribute_Parameter}));
}

TEST(OptionDialogPlan, ChangedValuesAddTheirLinesInTheirPlaces) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and touch only the
        // values handed to them.
        void (*change)(E::Page_Values&);
        // The complete list of expected lines, not a part of it: an untouched window sends none,
        // so an empty list says that the edit does not count as a change.
        Lines added;
    };
    // Values are compared by meaning: "2/2" equals 1.000000, and a tolerance of 0.33333 is the
    // same as the program's once written with four decimals. A new notation also sends the
    // attribute again, with a trailing blank where the empty parameter stands. SET EXPLIMIT takes
    // the upper limit before the lower; in "29 0  0" the second zero keeps the sign place of
    // Integer_Image, which -5 fills with its minus.
    const Case cases[] = {
        {"frequency", [](E::Page_Values& v) { v.frequency = "440"; }, {"set frequency 440"}},
        {"the frequency written with more decimals", [](E::Page_Values& v) { v.frequency = "261.6255653"; }, {}},
        {"a frequency that reads as no number", [](E::Page_Values& v) { v.frequency = "-"; }, {"set frequency -"}},
        {"the weighting written as an integer", [](E::Page_Values& v) { v.weighting = "1"; }, {}},
        {"the constant term as a ratio", [](E::Page_Values& v) { v.coefficients[0] = "2/2"; }, {}},
        {"another notation", [](E::Page_Values& v) { v.notation = "E19"; }, {"set notation E19", "set attribute cents "}},
        {"the same notation in small letters", [](E::Page_Values& v) { v.notation = "e12"; }, {}},
        {"no notation", [](E::Page_Values& v) { v.notation = ""; }, {}},
        {"a notation that is none", [](E::Page_Values& v) { v.notation = "Q0Q"; }, {"set notation Q0Q", "set attribute cents "}},
        {"another attribute", [](E::Page_Values& v) { v.attribute = "gradus"; }, {"set attribute gradus "}},
        {"a parameter", [](E::Page_Values& v) { v.parameter = "3"; }, {"set attribute cents 3"}},
        {"tolerance", [](E::Page_Values& v) { v.tolerance = 0.25; }, {"set tolerance 0.2500"}},
        {"tolerance alike in four decimals", [](E::Page_Values& v) { v.tolerance = 0.33333; }, {}},
        {"offset", [](E::Page_Values& v) { v.offset = "D"; }, {"set offset D"}},
        {"first degree", [](E::Page_Values& v) { v.first_degree = 5; }, {"set first 5"}},
        {"negative first degree", [](E::Page_Values& v) { v.first_degree = -3; }, {"set first -3"}},
        {"interval steps", [](E::Page_Values& v) { v.interval_steps = 3; }, {"set int_steps 3"}},
        {"three switches", [](E::Page_Values& v) { v.degree_numbers = v.unit_names = v.interval_names = false; },
         {"set index off", "set unit off", "set name off"}},
        {"maximum difference", [](E::Page_Values& v) { v.maxdiff = "10.000"; }, {"set maxdiff 10.000"}},
        {"prime limit", [](E::Page_Values& v) { v.prime_limit = " 7"; }, {"set limit 7"}},
        {"weighting", [](E::Page_Values& v) { v.weighting = "2.0000"; }, {"set weighting 2.0000"}},
        {"the constant term", [](E::Page_Values& v) { v.coefficients[0] = "0.500000"; }, {"set harmconst 1 0.500000"}},
        {"the coefficient of 7", [](E::Page_Values& v) { v.coefficients[4] = "7"; }, {"set harmconst 7 7"}},
        {"the upper limit of 3", [](E::Page_Values& v) { v.upper_limits[2] = 0; }, {"set explimit 3 0 -5"}},
        {"both limits of 29", [](E::Page_Values& v) { v.lower_limits[10] = v.upper_limits[10] = 0; }, {"set explimit 29 0  0"}},
        {"folder with a blank", [](E::Page_Values& v) { v.folder = "/work/a b"; }, {"cd \"/work/a b\""}},
        {"interval-name file", [](E::Page_Values& v) { v.interval_name_file = "/home/int nl.par"; },
         {"set int_file \"/home/int nl.par\""}},
        {"empty interval-name file", [](E::Page_Values& v) { v.interval_name_file.clear(); }, {}},
        {"empty folder", [](E::Page_Values& v) { v.folder.clear(); }, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh values, so the changes do not pile up and a failure points
        // to a single field.
        E::Page_Values values = Untouched();
        c.change(values);
        EXPECT_EQ(Commands(E::Apply_Plan(values, State())), c.added) << c.what;
    }
    // Where they go: the Output page's before the Approximation page, each history after its
    // command, CD after the exponents, SET INT_FILE after CD, the attribute list last.
    E::Page_Values values = Untouched();
    values.frequency = "440";
    values.offset = "D";
    values.first_degree = 1;
    values.maxdiff = "1.0000";
    values.prime_limit = "7";
    values.weighting = "0.5000";
    values.coefficients[1] = "2";
    // Index 1 is the prime 2, hence "set explimit 2 31 -5" with the untouched lower limit sent
    // along.
    values.upper_limits[1] = 31;
    values.folder = "/x";
    values.interval_name_file = "/y";
    // This flag adds a step but no command line, so it shows only in the list of kinds.
    values.attribute_list_modified = true;
    const std::vector<E::Step> steps = E::Apply_Plan(values, State());
    EXPECT_EQ(Commands(steps), (Lines{"set frequency 440", "set offset D", "set first 1", "set maxdiff 1.0000", "set limit 7",
                                      "set weighting 0.5000", "set harmconst 2 2", "set explimit 2 31 -5", "cd \"/x\"",
                                      "set int_file \"/y\""}));
    std::vector<K> kinds;
    for (const E::Step& step : steps) kinds.push_back(step.kind);
    // The frequency history, the Sagittal form and the attribute parameter steps keep the places
    // they have in an untouched plan, with the commands falling around them. SET LIMIT, SET
    // EXPLIMIT and CD have no follow-up step, which is why some commands stand next to each other.
    EXPECT_EQ(kinds, (std::vector<K>{K::Command, K::Save_Frequency_History, K::Set_Sagittal_Form, K::Command,
                                     K::Update_Attribute_Parameter, K::Command, K::Command, K::Remember_Maxdiff, K::Command,
                                     K::Command, K::Remember_Weighting, K::Command, K::Remember_Coefficient, K::Command,
                                     K::Command, K::Command, K::Remember_Int_File, K::Save_Attribute_List}));
    // The step carries the index into the primes, not the prime itself: the line before it reads
    // "set harmconst 2 2", but the number here is 1.
    EXPECT_EQ(steps[12], (E::Step{K::Remember_Coefficient, {}, 1}));
}

TEST(OptionDialogPlan, NotationSendsNoAttributeAndIntervalSendsItsSteps) {
    // NOTATION chosen while the program's attribute is another: SET NOTATION makes it so.
    E::Page_Values values = Untouched();
    // The notation field is unchanged here; the change of attribute alone is what makes the plan
    // send SET NOTATION, in place of a SET ATTRIBUTE line.
    values.attribute = "notation";
    values.parameter = "E12";
    EXPECT_EQ(Commands(E::Apply_Plan(values, State())), Lines{"set notation E12"});
    EXPECT_EQ(E::Effective_Parameter(values), "E12");
    // ... and nothing while it is NOTATION already, but another system.
    E::Program_State state = State();
    state.attribute = Scale_Attribute::Attribute::NOTATION;
    state.attribute_parameter = "E12";
    EXPECT_EQ(Commands(E::Apply_Plan(values, state)), Lines{});
    // The parameter still says E12, so the E19 in the line comes from the notation field. With
    // CENTS a new notation is followed by a SET ATTRIBUTE line; here that line would be
    // superfluous and must not appear.
    values.notation = "E19";
    EXPECT_EQ(Commands(E::Apply_Plan(values, state)), Lines{"set notation E19"});

    values = Untouched();
    values.attribute = "interval";
    values.parameter = "typed";
    // For INTERVAL the steps text takes the place of the parameter, so "typed" must not reach the
    // command.
    values.interval_steps_text = "3";
    EXPECT_EQ(Commands(E::Apply_Plan(values, State())), Lines{"set attribute interval 3"});
    // The same attribute and steps as the program's: nothing.
    state = State();
    // The parameter field still holds "typed", so this also shows that the comparison with the
    // program uses the steps text "3".
    state.attribute = Scale_Attribute::Attribute::INTERVAL;
    state.attribute_parameter = "3";
    EXPECT_EQ(Commands(E::Apply_Plan(values, state)), Lines{});
    // A text that is no keyword counts as CENTS for the special cases, and is sent as typed.
    values.attribute = "notat";
    values.parameter = "x";
    // "notat" is only the beginning of a keyword, which is not enough to select the NOTATION case
    // above.
    EXPECT_EQ(Commands(E::Apply_Plan(values, State())), Lines{"set attribute notat x"});
}

TEST(OptionDialogPlan, APrimeLimitThatDoesNotReadEndsTheApplyAfterTheMaximumDifference) {
    // A word, an empty text, a fraction and a number too large for 32 bits (the largest is
    // 2147483647) all have to fail in the same way.
    for (const char* text : {"abc", "", "7.5", "99999999999"}) {
        E::Page_Values values = Untouched();
        values.prime_limit = text;
        // The maximum difference comes before the prime limit in the plan, the weighting and the
        // folder after it. Changing all three shows where the plan is cut: what precedes the limit
        // is still sent, nothing after it is.
        values.maxdiff = "2.0000";
        values.weighting = "2.0000";
        values.folder = "/elsewhere";
        const std::vector<E::Step> steps = E::Apply_Plan(values, State());
        // Has to be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back().kind, K::Prime_Limit_Failure) << text;
        EXPECT_EQ(Commands(steps), Lines{"set maxdiff 2.0000"}) << text;
    }
}

TEST(OptionDialogPlan, ImagesAndTheValidityCheck) {
    // A number that is not negative gets a blank in the place of the sign, so 7 becomes " 7" while
    // -31 has no blank. Command lines are built with this image, so the blank is part of the
    // expected texts.
    EXPECT_EQ(E::Integer_Image(0), " 0");
    EXPECT_EQ(E::Integer_Image(7), " 7");
    EXPECT_EQ(E::Integer_Image(-31), "-31");
    EXPECT_EQ(E::On_Off_Image(true), " on");
    EXPECT_EQ(E::On_Off_Image(false), " off");
    struct Case {
        const char* frequency;
        const char* limit;
        bool valid;
    };
    // The frequency must only be non-empty: "abc" passes. The limit must read as a prime, with
    // blanks around it allowed; 4 fails, and so does 1 although it heads the list of primes.
    for (const Case& c : {Case{"261.6", "7", true}, Case{"", "7", false}, Case{"abc", "7", true}, Case{"440", "4", false},
                          Case{"440", "1", false}, Case{"440", "abc", false}, Case{"440", " 29 ", true}, Case{"440", "-7", false}})
        EXPECT_EQ(E::Values_Valid(c.frequency, c.limit, std::nullopt), c.valid) << c.frequency << " / " << c.limit;
    // The optional third text is checked only when given, and more strictly than the frequency: it
    // must read as a number or a ratio, so "abc" fails here.
    EXPECT_TRUE(E::Values_Valid("440", "7", std::string_view("3/2")));
    EXPECT_FALSE(E::Values_Valid("440", "7", std::string_view("abc")));
}

TEST(OptionDialogPlan, TheExponentButtons) {
    std::vector<int32_t> lower(Primes.size(), -4), upper(Primes.size(), 4);
    E::Fill_Exponents(E::Exponent_Fill::Maximum, Primes, lower, upper);
    // Each value is the largest exponent whose power does not exceed 2 to the 31st, 2147483648.
    // For 3 that is 19, since 3^19 is 1162261467 and 3^20 is 3486784401; for 11 it is 8, since
    // 11^9 is already 2357947691.
    const std::vector<int32_t> maximum = {0, 31, 19, 13, 11, 8, 8, 7, 7, 6, 6};
    // Starts at 1 because entry 0 is the constant term, which has no exponent.
    for (std::size_t i = 1; i < Primes.size(); ++i) {
        EXPECT_EQ(upper[i], maximum[i]) << Primes[i];
        EXPECT_EQ(lower[i], -maximum[i]) << Primes[i];
    }
    // Uneven values that no button would produce, so that the checks below can tell "left alone"
    // from "filled again". One and Zero keep the limits of the prime 2, whereas Maximum sets them
    // too.
    lower[1] = -2;
    upper[1] = 9;
    E::Fill_Exponents(E::Exponent_Fill::One, Primes, lower, upper);
    EXPECT_EQ(lower[1], -2);
    EXPECT_EQ(upper[1], 9);
    EXPECT_EQ(lower[5], -1);
    EXPECT_EQ(upper[10], 1);
    E::Fill_Exponents(E::Exponent_Fill::Zero, Primes, lower, upper);
    EXPECT_EQ(upper[1], 9);
    EXPECT_EQ(lower[2], 0);
    EXPECT_EQ(upper[2], 0);
}

TEST(OptionDialogPlan, TheCoefficientButtons) {
    // One text for each entry of the primes. The "abc" and the "0" are there for Reciprocate,
    // which reads the old texts; the other fills work from the primes and overwrite them.
    const std::vector<std::string> texts = {"0.000000", "2", "3/2", "abc", "0", "4", "5", "6", "7", "8", "9"};
    const std::vector<std::string> reciprocal = E::Fill_Coefficients(E::Coefficient_Fill::Reciprocate, texts, Primes);
    EXPECT_EQ(reciprocal[0], "0.000000");
    EXPECT_EQ(reciprocal[1], "0.500000");
    EXPECT_EQ(reciprocal[2], "0.666667");
    // A text that is no number stays as typed, and a zero stays too, as it has no reciprocal. A
    // changed value is written with six decimals, so 3/2 becomes 0.666667.
    EXPECT_EQ(reciprocal[3], "abc");
    EXPECT_EQ(reciprocal[4], "0");
    EXPECT_EQ(reciprocal[5], "0.250000");
    const std::vector<std::string> barlow = E::Fill_Coefficients(E::Coefficient_Fill::Indigestibility, texts, Primes);
    // The values follow 2(p-1)²/p: for 3 that is 8/3, or 2.666667, and for 5 it is 32/5, or 6.4.
    // The entry 1 gives 0.
    EXPECT_EQ((std::vector<std::string>{barlow[0], barlow[1], barlow[2], barlow[3]}),
              (std::vector<std::string>{"0.000000", "1.000000", "2.666667", "6.400000"}));
    const std::vector<std::string> tenney = E::Fill_Coefficients(E::Coefficient_Fill::Log2, texts, Primes);
    EXPECT_EQ((std::vector<std::string>{tenney[0], tenney[1], tenney[2]}), (std::vector<std::string>{"0.000000", "1.000000", "1.584963"}));
    const std::vector<std::string> roots = E::Fill_Coefficients(E::Coefficient_Fill::Square_Root, texts, Primes);
    // The constant term is 0 here and not the square root of 1; the same holds for the Prime and
    // One fills below.
    EXPECT_EQ(roots[0], "0.000000");
    EXPECT_EQ(roots[1], "1.414214");
    const std::vector<std::string> primes = E::Fill_Coefficients(E::Coefficient_Fill::Prime, texts, Primes);
    EXPECT_EQ(primes[0], "0.000000");
    EXPECT_EQ(primes[10], "29.000000");
    const std::vector<std::string> ones = E::Fill_Coefficients(E::Coefficient_Fill::One, texts, Primes);
    EXPECT_EQ(ones[0], "0.000000");
    EXPECT_EQ(ones[3], "1.000000");

    // The arguments are the index, its prime and a further value to offer. The length of the list
    // depends on them: three entries for the constant term, four for 2 and seven for 5. For 5 it
    // begins with the indigestibility 6.4 and log2(5), then the 0.25 that was passed in; the order
    // is not by size.
    EXPECT_EQ(E::Coefficient_Defaults(0, 1, 0.0), (std::vector<std::string>{"1.000000", "0.500000", "0.000000"}));
    EXPECT_EQ(E::Coefficient_Defaults(1, 2, 0.0), (std::vector<std::string>{"2.000000", "1.000000", "1.000000", "0.000000"}));
    EXPECT_EQ(E::Coefficient_Defaults(3, 5, 0.25),
              (std::vector<std::string>{"6.400000", "2.321928", "0.250000", "5.000000", "4.000000", "1.000000", "0.000000"}));
}

TEST(OptionDialogPlan, TheAttributeParameterRow) {
    using A = Scale_Attribute::Attribute;
    using S = E::Row_Sensitivity;
    // Attribute_Factor is shared by the whole program, so it is put back below for the tests that
    // run later. The checks in between are EXPECT and not ASSERT, because a failed ASSERT would
    // return before the value is restored.
    const double saved = Scale_Callbacks::Attribute_Factor;
    Scale_Callbacks::Attribute_Factor = 1.0;
    E::Parameter_Row row = E::Attribute_Parameter_Row(A::CONVERGENTS, "-1");
    EXPECT_EQ(row.leading, "Octave:");
    EXPECT_EQ(row.text, "2/1");
    EXPECT_EQ(row.help, "CONVERGENTS");
    EXPECT_EQ(row.sensitive, S::All);
    // A factor of 1 is shown as the octave, 2, which is why the factors 1.0 and 2.0 give the same
    // texts.
    EXPECT_EQ(E::Attribute_Parameter_Row(A::LOG_FRACT, "-1").text, "2.00000");
    Scale_Callbacks::Attribute_Factor = 2.0;
    EXPECT_EQ(E::Attribute_Parameter_Row(A::CONVERGENTS, "-1").text, "2/1");
    EXPECT_EQ(E::Attribute_Parameter_Row(A::LOG_FRACT, "-1").text, "2.00000");
    Scale_Callbacks::Attribute_Factor = 3.0;
    EXPECT_EQ(E::Attribute_Parameter_Row(A::LOG_FRACT, "-1").text, "3.00000");
    // Any other factor is shown in cents for CONVERGENTS: 1200 times log2(3) is 1901.955001.
    // LOG_FRACT shows the factor itself, with five decimals.
    EXPECT_EQ(E::Attribute_Parameter_Row(A::CONVERGENTS, "-1").text, "1901.955001");
    Scale_Callbacks::Attribute_Factor = saved;

    row = E::Attribute_Parameter_Row(A::INTERVAL, "3");
    // The second argument is the steps text, and INTERVAL is the row that shows it. It cannot be
    // edited here, since the steps have a field of their own.
    EXPECT_EQ(row.text, "3");
    EXPECT_FALSE(row.editable);
    EXPECT_EQ(row.trailing, "steps");
    row = E::Attribute_Parameter_Row(A::CENTS, "3");
    // Compared as a whole, so that a stray text or a wrong switch fails as well; the "3" passed in
    // must not appear.
    EXPECT_EQ(row, (E::Parameter_Row{"(no parameter)", "", "", "", "", S::None, true, false}));
    row = E::Attribute_Parameter_Row(A::HARMON, "3");
    EXPECT_EQ(row.help, "SET HARMCONST");
    // Only the help button can be used, and the leading label is greyed with the rest. NOTATION
    // below is the reverse: nothing else is usable, but its label stays active and the row has a
    // tooltip.
    EXPECT_EQ(row.sensitive, S::Help);
    EXPECT_FALSE(row.leading_sensitive);
    row = E::Attribute_Parameter_Row(A::NOTATION, "3");
    EXPECT_EQ(row.sensitive, S::None);
    EXPECT_TRUE(row.leading_sensitive);
    EXPECT_FALSE(row.tooltip.empty());
    EXPECT_EQ(E::Attribute_Parameter_Row(A::RECIPROCAL, "3").help, "SET RECIPROCAL");
    EXPECT_EQ(E::Attribute_Parameter_Row(A::FM_CAR, "3").help, "SET FACTOR");
    EXPECT_EQ(E::Attribute_Parameter_Row(A::ENTROPY, "3").sensitive, S::Entry);
}

// The MIDI and Synth pages' steps: nothing for a page that shows the program's values; each change
// its line (and its follow-up step) in the order of Apply, after the exponent limits and before CD.
TEST(OptionDialogPlan, TheMidiAndSynthPagesSendWhatChangedInTheirOrder) {
    E::Program_State state = State();
    state.synth_model = 112;
    state.reference_frequency = 440.0;
    state.reference_key = 60;
    state.middle_key = 60;
    state.device_id = 127;
    state.preset = 0;
    // The two blanks matter: the list of channels is compared as text, so "10 16" with one blank
    // counts as a change.
    state.excluded_channels = "10  16";
    // The keys, the device ID and the preset are not set here; the "nothing changed" case holds
    // only while the defaults of Midi_Values match the state above.
    E::Midi_Values shown;
    shown.model_prefix = "112";
    shown.reference_frequency = "440.000000";
    shown.excluded_channels = "10  16";
    struct Case {
        const char* what;
        void (*change)(E::Midi_Values&);
        std::vector<E::Step> added;
    };
    // Builds a step whose number is 0. The follow-up steps are written out in the cases because
    // theirs carries a value, such as the model 101 for Store_Default_Synth.
    const auto command = [](const char* line) { return E::Step{K::Command, line, 0}; };
    const Case cases[] = {
        {"nothing changed", [](E::Midi_Values&) {}, {}},
        {"440 against 440.0 Hz", [](E::Midi_Values& m) { m.reference_frequency = "440"; }, {}},
        {"a ratio of the same frequency", [](E::Midi_Values& m) { m.reference_frequency = "880/2"; }, {}},
        {"10 micro-hertz off", [](E::Midi_Values& m) { m.reference_frequency = "440.00002"; },
         {command("set map_freq 440.00002 60"), {K::Remember_Map_Frequency, {}, 0}}},
        {"key 69", [](E::Midi_Values& m) { m.reference_key = 69; },
         {command("set map_freq 440.000000 69"), {K::Remember_Map_Frequency, {}, 0}}},
        {"no number", [](E::Midi_Values& m) { m.reference_frequency = "abc"; },
         {command("set map_freq abc 60"), {K::Remember_Map_Frequency, {}, 0}}},
        {"middle key 62", [](E::Midi_Values& m) { m.middle_key = 62; }, {command("set middle 62")}},
        {"model 101", [](E::Midi_Values& m) { m.model_prefix = "101"; },
         {command("set synthesizer 101"), {K::Store_Default_Synth, {}, 101}}},
        {"device ID 0", [](E::Midi_Values& m) { m.device_id = 0; }, {command("set device_id 0"), {K::Store_Device_Id, {}, 0}}},
        {"preset 5", [](E::Midi_Values& m) { m.preset = 5; }, {command("set preset 5")}},
        {"one blank between the channels", [](E::Midi_Values& m) { m.excluded_channels = "10 16"; },
         {command("set exclude 10 16"), {K::Hand_Excluded_Channels, "10 16", 0}}},
        {"no channels", [](E::Midi_Values& m) { m.excluded_channels.clear(); },
         {command("set exclude "), {K::Hand_Excluded_Channels, "", 0}}},
        {"pitch bend blocked", [](E::Midi_Values& m) { m.block_pitch_bend = true; }, {command("set pitch_bend off")}},
        {"controller and program blocked", [](E::Midi_Values& m) { m.block_controller = m.block_program = true; },
         {command("set controller off"), command("set program off")}},
    };
    E::Page_Values untouched = Untouched();
    // Made without MIDI values, so it gives the number of steps that are there in any case.
    const std::vector<E::Step> base = E::Apply_Plan(untouched, state);
    for (const Case& c : cases) {
        E::Page_Values values = untouched;
        E::Midi_Values m = shown;
        c.change(m);
        values.midi = m;
        std::vector<E::Step> steps = E::Apply_Plan(values, state);
        // Stops here if the count is wrong, since the iterator below steps back from the end by
        // the expected number and could otherwise pass the beginning.
        ASSERT_EQ(steps.size(), base.size() + c.added.size()) << c.what;
        // Right after the exponent limits (the last steps of an untouched plan).
        const std::vector<E::Step> added(steps.end() - static_cast<std::ptrdiff_t>(c.added.size()), steps.end());
        EXPECT_EQ(added, c.added) << c.what;
    }
    // Unblocking what the program blocks sends "on"; all of it in the order of Apply.
    state.pitch_bend_messages = false;
    E::Page_Values values = untouched;
    E::Midi_Values m = shown;
    // Model 0 is a real choice and is sent; it is not taken for an empty field.
    m.model_prefix = "0";
    m.reference_key = 69;
    m.middle_key = 62;
    m.device_id = 0;
    m.preset = 1;
    m.excluded_channels = "3";
    m.block_controller = true;
    values.midi = m;
    values.folder = "/x";
    values.plot_decimals = 4;
    values.attribute_list_modified = true;
    const std::vector<E::Step> steps = E::Apply_Plan(values, state);
    Lines lines = Commands(steps);
    // Drops the lines the untouched window would send, which leaves only those caused by the
    // changes.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(Commands(base).size()));
    EXPECT_EQ(lines, (Lines{"set synthesizer 0", "set map_freq 440.000000 69", "set middle 62", "set device_id 0", "set preset 1",
                            "set exclude 3", "set controller off", "set pitch_bend on", "cd \"/x\""}));
    // The decimals of the plot are stored without a command line, after CD and before the
    // attribute list.
    EXPECT_EQ(steps[steps.size() - 2], (E::Step{K::Store_Plot_Decimals, {}, 4}));
    EXPECT_EQ(steps.back().kind, K::Save_Attribute_List);
}

TEST(OptionDialogPlan, ModelRowsAndTheDefaultSynthStep) {
    struct Case {
        int row;
        int file_models;
        int32_t model;
    };
    // Row 0 is model 0, the next rows are the models of the file under their own numbers, and the
    // rest count up from 101. With two file models, row 46 is 101 + (46 - 3) = 144; with none, row
    // 1 is already 101.
    for (const Case& c : {Case{0, 2, 0}, Case{2, 2, 2}, Case{3, 2, 101}, Case{46, 2, 144}, Case{1, 0, 101}, Case{9, 8, 101}}) {
        EXPECT_EQ(E::Model_Of_Row(c.row, c.file_models), c.model) << c.row;
        EXPECT_EQ(E::Row_Of_Model(c.model, c.file_models), c.row) << c.model;
    }
    // This holds in one direction only: model 100 is shown in row 0, but row 0 gives back model 0.
    EXPECT_EQ(E::Row_Of_Model(100, 2), 0);
    // With two file models, 3 is past the file's models, 99 lies in the gap and 145 is past the
    // last one; each gives -1, no row.
    for (const int32_t none : {3, 99, 145, -1}) EXPECT_EQ(E::Row_Of_Model(none, 2), -1) << none;
    EXPECT_TRUE(E::Default_Synth_Plan("112", 112).empty());
    // An empty text while the program has model 0 is no change either.
    EXPECT_TRUE(E::Default_Synth_Plan("", 0).empty());
    EXPECT_EQ(E::Default_Synth_Plan("112", 0),
              (std::vector<E::Step>{{K::Command, "set synthesizer 112", 0}, {K::Store_Default_Synth, {}, 112}}));
}

}  // namespace
