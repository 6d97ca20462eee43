// The "Densify" dialog: one row per method of its table (the line, the Help subject, the factor's
// state), and the method changes the issue names: the fixed factor reset to 2, the factor enabled
// again without a change of value, and the formula's raised squares.
#include <cmath>

#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/densify_dialog.hpp"

namespace {

using Densify_Dialog_Pkg::Densify_Dialog;
using Densify_Dialog_Pkg::Densify_Dialog_Record;

class Densify_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Densify_Dialog_Record& Open() { return Open_From_Menu("Modify", "Densi_fy...", Densify_Dialog); }
};

TEST_F(Densify_Dialog_Window, OkAtOnceSendsTheGeometricMeans) {
    Densify_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Densify");
    EXPECT_EQ(dialog.Help_Subject(), "DOUBLE");
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"double/geometric 1 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Densify_Dialog(), nullptr);
}

// A factor typed and OK pressed by its mnemonic (Alt+O), the focus still in the factor: the line
// carries the typed factor, and each step of the scale is split into three equal parts (the
// geometric means computed here from the ratios).
TEST_F(Densify_Dialog_Window, ATypedFactorCountsWhenOkIsPressedByItsKey) {
    Densify_Dialog_Record& dialog = Click_Menu("Modify", "Densi_fy...", Densify_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Factor_Spin, "3"));
    X_Input::Tap(GDK_KEY_o, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([] { return Densify_Dialog() == nullptr; }, 3000)) << Status();
    EXPECT_EQ(lines, std::vector<std::string>{"double/geometric 1 3"});
    const double ratios[] = {1.0, 9.0 / 8, 5.0 / 4, 4.0 / 3, 3.0 / 2, 5.0 / 3, 15.0 / 8, 2.0};
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 21);
    for (int step = 0; step < 7; ++step)
        for (int part = 0; part < 3; ++part) {
            const double expected = std::log2(ratios[step]) + part * std::log2(ratios[step + 1] / ratios[step]) / 3;
            EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, 3 * step + part), expected, 1e-9) << step << " " << part;
        }
    X_Input::Rest_Pointer();
}

TEST_F(Densify_Dialog_Window, EachMethodSendsItsLineWithItsHelpAndFactor) {
    Densify_Dialog_Record& dialog = Open();
    struct Row {
        const char* line;  // with the factor set to 7 before the method is chosen
        const char* help;
        bool factor_sensitive;
    };
    const Row rows[16] = {
        {"double/geometric 1 7", "DOUBLE", true},      {"double/arithmetic 1 7", "DOUBLE", true},
        {"double/harmonic 1 7", "DOUBLE", true},       {"double/subc_harmonic 1 7", "DOUBLE", true},
        {"double/rms 1 7", "DOUBLE", true},            {"double/rhsm 1 7", "DOUBLE", true},
        {"double/sub1_geometric", "DOUBLE", false},    {"double/sub2_geometric", "DOUBLE", false},
        {"double/logarithmic", "DOUBLE", false},       {"double/counter_log", "DOUBLE", false},
        {"double/mediant", "DOUBLE", false},           {"double/golden", "DOUBLE", false},
        {"double/epiden 1 2", "DOUBLE", false},        {"extend/parents", "EXTEND/PARENTS", false},
        {"extend/children", "EXTEND/CHILDREN", false}, {"extend/parents/children", "EXTEND/PARENTS/CHILDREN", false},
    };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        dialog.Method_Combo->set_active(0);
        dialog.Factor_Spin->set_value(7);
        dialog.Method_Combo->set_active(i);
        EXPECT_EQ(dialog.Method_Combo->get_active_text().raw(), std::string(Densify_Dialog_Pkg::Methods[std::size_t(i)].item));
        EXPECT_EQ(dialog.Help_Subject(), rows[i].help);
        EXPECT_EQ(dialog.Factor_Spin->get_sensitive(), rows[i].factor_sensitive);
        EXPECT_EQ(dialog.Factor_Label->get_sensitive(), rows[i].factor_sensitive);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, std::vector<std::string>{rows[i].line});
    }
}

TEST_F(Densify_Dialog_Window, MethodChangesResetGreyAndRestoreTheFactor) {
    Densify_Dialog_Record& dialog = Open();
    dialog.Factor_Spin->set_value(7);
    dialog.Method_Combo->set_active(10);  // "Mediants"
    EXPECT_EQ(dialog.Factor_Spin->get_value_as_int(), 2);
    EXPECT_FALSE(dialog.Factor_Spin->get_sensitive());
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"double/mediant"});

    dialog.Method_Combo->set_active(14);
    EXPECT_EQ(dialog.Help_Subject(), "EXTEND/CHILDREN");
    dialog.Factor_Spin->set_value(5);
    dialog.Method_Combo->set_active(3);
    EXPECT_EQ(dialog.Help_Subject(), "DOUBLE");
    EXPECT_TRUE(dialog.Factor_Spin->get_sensitive());
    EXPECT_EQ(dialog.Factor_Spin->get_value_as_int(), 5) << "enabled again without a change of value";

    dialog.Method_Combo->set_active(5);
    EXPECT_EQ(dialog.Method_Combo->get_tooltip_markup(), "sqrt(2 * a<sup>2</sup> * b<sup>2</sup> / (a<sup>2</sup> + b<sup>2</sup>))");
    dialog.Method_Combo->set_active(8);
    EXPECT_EQ(dialog.Method_Combo->get_tooltip_markup(), "((b * log(a) + a * log(b)) / (a + b)");
}

}  // namespace
