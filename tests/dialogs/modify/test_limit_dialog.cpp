// The "Limit" dialog: the line of each kind and action, the attribute lines wrapped in a push and
// pop of the attribute, the text that names no attribute, the value field that each kind
// reshapes (within 32-bit integers), the values taken from the scale with their errors, and the
// action that a new window keeps.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/limit_dialog.hpp"

namespace {

using Limit_Dialog_Pkg::Limit_Dialog;
using Limit_Dialog_Pkg::Limit_Dialog_Record;
using Lines = std::vector<std::string>;

// Chooses a kind of limit and an action in the dialog, then checks either the command lines a
// button sends or the value the dialog reads from the scale. Most checks run from tables whose
// cases share one window, so each case starts from what the one before left. Choosing a kind comes
// first in a case, because it changes the range, step and digits of the value field and may force
// the action back to Delete. The action is kept outside the window, so SetUp resets it along with
// the scale.
class Limit_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // A new window starts with this choice, so a test that ended with Unrationalize would
        // otherwise change the next one.
        Limit_Dialog_Pkg::Callbacks::Delete_Choice = true;
        // The factors go no higher than 5 and the largest odd number is 15, in 15/8; the expected
        // limits below rest on this.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Limit_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Limit...", Limit_Dialog); }
    // Clears the record before the click, so the result holds the lines of this button alone. It
    // is returned by value and stays valid when `lines` changes later.
    Lines After(Gtk::Button& button) {
        Forget();
        button.clicked();
        return lines;
    }
};

TEST_F(Limit_Dialog_Window, OpensWithThePrimeLimitOfTheSettingsAndShowsOnScreen) {
    Limit_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Limit");
    EXPECT_EQ(dialog.Help_Subject(), "LIMIT");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Prime_Radio->get_active());
    EXPECT_TRUE(dialog.Delete_Radio->get_active());
    EXPECT_EQ(dialog.Value_Spin->get_text(), "29") << "the tenth prime";
    EXPECT_EQ(dialog.Attribute_Entry->get_text(), "cents");
    EXPECT_FALSE(dialog.Attribute_Box->get_sensitive());
    EXPECT_TRUE(dialog.Unrationalize_Radio->get_sensitive());
    EXPECT_TRUE(dialog.Get_Button->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "limit_dialog.png").string()));

    // No pitch of the scale has a prime factor above 5, so deleting beyond 7 removes nothing and
    // the whole scale must still be there at the end.
    dialog.Value_Spin->set_value(7);
    EXPECT_EQ(After(*dialog.Ok_Button), Lines{"limit/delete 7"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Limit_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
}

TEST_F(Limit_Dialog_Window, EachKindAndActionSendsItsLine) {
    Limit_Dialog_Record& dialog = Open();
    // Makes cents the current attribute, which decides the expected lines: a text naming it needs
    // a single limit line, another attribute needs the push and pop around it.
    Type("set attribute cents");
    struct Case {
        // A pointer to a member of the record: `dialog.*c.kind` picks the radio button out of the
        // open window.
        Gtk::RadioButton* Limit_Dialog_Record::*kind;
        bool unrationalize;
        double value;
        const char* attribute;
        // Empty means that the text is refused; the loop then expects the message in the status
        // instead of a command that succeeded.
        Lines sent;
    };
    const Case cases[] = {
        {&Limit_Dialog_Record::Prime_Radio, false, 7, "cents", {"limit/delete 7"}},
        {&Limit_Dialog_Record::Prime_Radio, true, 7, "cents", {"limit 7"}},
        {&Limit_Dialog_Record::Odd_Radio, false, 15, "cents", {"limit/odd/delete 15"}},
        {&Limit_Dialog_Record::Odd_Radio, true, 15, "cents", {"limit/odd 15"}},
        {&Limit_Dialog_Record::Factor_Radio, false, 5, "cents", {"limit/equal/delete 5"}},
        {&Limit_Dialog_Record::Factor_Radio, true, 5, "cents", {"limit/equal 5"}},
        // The attribute kinds always delete, with the current attribute alone ...
        {&Limit_Dialog_Record::Max_Attr_Radio, true, 1200, "CENTS ", {"limit/max_attrib 1200.00000"}},
        {&Limit_Dialog_Record::Min_Attr_Radio, false, 0, "cents", {"limit/min_attrib 0.00000"}},
        {&Limit_Dialog_Record::Equal_Radio, false, 386.3137, "cents", {"limit/attribute 386.31370"}},
        {&Limit_Dialog_Record::Not_Equal_Radio, false, -1.5, "cents", {"limit/not_attrib -1.50000"}},
        // ... or with another one set around the limit line.
        {&Limit_Dialog_Record::Max_Attr_Radio, false, 0.2, "HARMON",
         {"push/attribute", "set attribute HARMON", "limit/max_attrib 0.20000", "pop/attribute"}},
        {&Limit_Dialog_Record::Not_Equal_Radio, false, 5, "limit",
         {"push/attribute", "set attribute limit", "limit/not_attrib 5.00000", "pop/attribute"}},
        // A text that names no attribute (a prefix is not enough) sends nothing.
        {&Limit_Dialog_Record::Max_Attr_Radio, false, 1, "harmo", {}},
        {&Limit_Dialog_Record::Equal_Radio, false, 1, "", {}},
    };
    for (const Case& c : cases) {
        (dialog.*c.kind)->set_active(true);
        SCOPED_TRACE(std::string((dialog.*c.kind)->get_label()) + " '" + c.attribute + "'");
        // set_active would work from code even on an insensitive button, so the test asks first,
        // as a user could not click it. This is how the Max_Attr case with `unrationalize` true
        // still ends up deleting.
        if (c.unrationalize && dialog.Unrationalize_Radio->get_sensitive()) dialog.Unrationalize_Radio->set_active(true);
        if (!c.unrationalize) dialog.Delete_Radio->set_active(true);
        // Must follow the choice of the kind: under Prime, Odd or Factor the field stops at 1, so
        // the 0 of the Min_Attr case would be raised to 1.
        dialog.Value_Spin->set_value(c.value);
        dialog.Attribute_Entry->set_text(c.attribute);
        EXPECT_EQ(After(*dialog.Apply_Button), c.sent);
        if (c.sent.empty()) {
            EXPECT_EQ(Status(), "Invalid attribute for operation");
        } else {
            EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        }
        // Holds after each case: pop/attribute has undone the change to HARMON or limit, and a
        // refused text never touched the attribute. The next case relies on it.
        EXPECT_EQ(Scale_Desktop::Current_Attribute, Scale_Attribute::Attribute::CENTS) << "the attribute comes back";
    }
}

TEST_F(Limit_Dialog_Window, EachKindReshapesTheValueField) {
    Limit_Dialog_Record& dialog = Open();
    struct Case {
        double value;  // set in attribute mode, whose field goes down to -1000000
        Gtk::RadioButton* Limit_Dialog_Record::*kind;
        const char* shown;
        double step;
    };
    const Case cases[] = {
        {10, &Limit_Dialog_Record::Prime_Radio, "7", 1},      {1, &Limit_Dialog_Record::Prime_Radio, "1", 1},
        {-3, &Limit_Dialog_Record::Prime_Radio, "1", 1},      {13, &Limit_Dialog_Record::Prime_Radio, "13", 1},
        {12.5, &Limit_Dialog_Record::Prime_Radio, "13", 1},   {12, &Limit_Dialog_Record::Odd_Radio, "11", 2},
        {0, &Limit_Dialog_Record::Odd_Radio, "1", 2},         {8.5, &Limit_Dialog_Record::Odd_Radio, "9", 2},
        {2.5, &Limit_Dialog_Record::Factor_Radio, "3", 1},    {-7, &Limit_Dialog_Record::Factor_Radio, "1", 1},
        {2.4, &Limit_Dialog_Record::Factor_Radio, "2", 1},
    };
    for (const Case& c : cases) {
        // Each case goes through an attribute kind first, since that field accepts fractions and
        // negative values such as 12.5 and -3, which the integer kinds could not hold.
        dialog.Max_Attr_Radio->set_active(true);
        // An attribute kind can only delete, so choosing it sets the action as well as greying out
        // the other one.
        EXPECT_TRUE(dialog.Delete_Radio->get_active());
        EXPECT_FALSE(dialog.Unrationalize_Radio->get_sensitive());
        EXPECT_TRUE(dialog.Attribute_Box->get_sensitive());
        EXPECT_EQ(dialog.Value_Spin->get_digits(), 5u);
        EXPECT_EQ(dialog.Value_Spin->get_adjustment()->get_lower(), -1000000.0);
        dialog.Value_Spin->set_value(c.value);
        (dialog.*c.kind)->set_active(true);
        SCOPED_TRACE(std::string((dialog.*c.kind)->get_label()) + " from " + std::to_string(c.value));
        // The value is rounded to an integer first and then lowered to one the kind allows: 12.5
        // becomes 13, already a prime, whereas 10 goes down to 7 and 12 to the odd 11. Anything
        // below 1 ends at 1.
        EXPECT_EQ(dialog.Value_Spin->get_text(), c.shown);
        EXPECT_EQ(dialog.Value_Spin->get_adjustment()->get_step_increment(), c.step);
        EXPECT_EQ(dialog.Value_Spin->get_adjustment()->get_lower(), 1.0);
        EXPECT_TRUE(dialog.Unrationalize_Radio->get_sensitive());
        EXPECT_FALSE(dialog.Attribute_Box->get_sensitive());
    }
    // Odd numbers step by 2.
    dialog.Value_Spin->spin(Gtk::SPIN_STEP_FORWARD, 0);
    EXPECT_EQ(dialog.Value_Spin->get_text(), "3");
}

TEST_F(Limit_Dialog_Window, TheValueStaysWithin32BitIntegersForTheKindsToRound) {
    Limit_Dialog_Record& dialog = Open();
    struct Case {
        double typed;
        Gtk::RadioButton* Limit_Dialog_Record::*kind;
        const char* shown;
    };
    const Case cases[] = {
        {1e10, &Limit_Dialog_Record::Factor_Radio, "2147483647"},
        {1e10, &Limit_Dialog_Record::Odd_Radio, "2147483647"},
        {-1e10, &Limit_Dialog_Record::Factor_Radio, "1"},
        {1e10, &Limit_Dialog_Record::Prime_Radio, "2147483647"},  // a prime
    };
    for (const Case& c : cases) {
        dialog.Equal_Radio->set_active(true);
        dialog.Value_Spin->set_text(std::to_string(c.typed));
        // set_text changes just the text; update() makes the spin button read it as its value, as
        // happens when a user finishes typing.
        dialog.Value_Spin->update();
        (dialog.*c.kind)->set_active(true);
        SCOPED_TRACE(std::string((dialog.*c.kind)->get_label()) + " from " + std::to_string(c.typed));
        // 2147483647 is 2^31 - 1, the largest signed 32-bit integer. It is odd and prime, so no
        // kind has to lower it further.
        EXPECT_EQ(dialog.Value_Spin->get_text(), c.shown);
    }
    // Prime is the last kind chosen, and Equal had set the action to Delete before it. The number
    // must go out in full, without exponent or sign change.
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{"limit/delete 2147483647"});
}

TEST_F(Limit_Dialog_Window, GetFromScaleTakesTheLimitOfTheKind) {
    Limit_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* Limit_Dialog_Record::*kind;
        const char* attribute;
        const char* shown;  // nullptr: insensitive
    };
    const Case cases[] = {
        {&Limit_Dialog_Record::Prime_Radio, "cents", "5"},
        {&Limit_Dialog_Record::Odd_Radio, "cents", "15"},
        {&Limit_Dialog_Record::Max_Attr_Radio, "cents", "1200.00000"},
        {&Limit_Dialog_Record::Min_Attr_Radio, "Cents", "203.91000"},
        {&Limit_Dialog_Record::Max_Attr_Radio, "odd", "15.00000"},
        {&Limit_Dialog_Record::Factor_Radio, "cents", nullptr},
        {&Limit_Dialog_Record::Equal_Radio, "cents", nullptr},
        {&Limit_Dialog_Record::Not_Equal_Radio, "cents", nullptr},
    };
    for (const Case& c : cases) {
        (dialog.*c.kind)->set_active(true);
        SCOPED_TRACE(std::string((dialog.*c.kind)->get_label()) + " " + c.attribute);
        dialog.Attribute_Entry->set_text(c.attribute);
        // Factor, Equal and Not_Equal have no single limit that a scale could supply, so their
        // button is off and the case ends here.
        EXPECT_EQ(dialog.Get_Button->get_sensitive(), c.shown != nullptr);
        if (c.shown == nullptr) continue;
        // 100 is none of the expected results, so the value read afterwards must come from the
        // button. For cents these are 1200 from 2/1 and 203.91 from 9/8; the 0 of 1/1 doesn't
        // count as the minimum.
        dialog.Value_Spin->set_value(100);
        dialog.Get_Button->clicked();
        EXPECT_EQ(dialog.Value_Spin->get_text().substr(0, std::string(c.shown).size()), c.shown);
        EXPECT_TRUE(dialog.Value_Spin->has_focus());
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(lines.empty()) << "nothing is sent";
}

TEST_F(Limit_Dialog_Window, GetFromScaleSaysWhyItFoundNoValue) {
    Limit_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* Limit_Dialog_Record::*kind;
        const char* attribute;
        const char* message;
    };
    const Case cases[] = {
        {&Limit_Dialog_Record::Max_Attr_Radio, "nothing", "Invalid attribute for operation"},
        {&Limit_Dialog_Record::Min_Attr_Radio, "", "Invalid attribute for operation"},
        // A real pitch has no odd limit.
        {&Limit_Dialog_Record::Odd_Radio, "nothing", "Limit in the scale is too high to be computed"},
    };
    // A pitch given in cents has no ratio, hence no odd factor to find. The ASSERT after it
    // matters: without this pitch the Odd case would find 15 and show no box.
    Type("append/line 701.955");
    ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    for (const Case& c : cases) {
        (dialog.*c.kind)->set_active(true);
        SCOPED_TRACE(c.message);
        // Odd ignores the attribute, so the same text "nothing" that fails under Max_Attr leads to
        // the other message here.
        dialog.Attribute_Entry->set_text(c.attribute);
        dialog.Value_Spin->set_value(3);
        // Read back from the field rather than written out, because the same 3 shows five decimals
        // under an attribute kind and none under Odd.
        const std::string before = dialog.Value_Spin->get_text();
        boxes.clear();
        dialog.Get_Button->clicked();
        // An ASSERT, since the checks below index the first box. Unlike Apply, which reports a bad
        // attribute in the status, this button opens an error box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].message, c.message);
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK);
        EXPECT_EQ(dialog.Value_Spin->get_text(), before);
    }
}

TEST_F(Limit_Dialog_Window, ANewWindowKeepsTheActionOfTheLastApply) {
    Limit_Dialog_Record* dialog = &Open();
    dialog->Unrationalize_Radio->set_active(true);
    dialog->Value_Spin->set_value(3);
    EXPECT_EQ(After(*dialog->Ok_Button), Lines{"limit 3"});
    // 5/4, 5/3 and 15/8 contain the prime 5 and turn into cents, while 9/8, 4/3 and 3/2 stay
    // ratios. No note is lost, as would happen with Delete.
    EXPECT_EQ(Current_Scale(), "1/1 9/8 386.314 4/3 3/2 884.359 1088.269 2/1") << "beyond the 3-limit: real";
    dialog = &Open();
    EXPECT_TRUE(dialog->Unrationalize_Radio->get_active());
    EXPECT_TRUE(dialog->Prime_Radio->get_active());
    // Closes without applying, so the choice stored by the earlier OK must still be there in the
    // next window.
    dialog->Cancel_Button->clicked();
    EXPECT_TRUE(Open().Unrationalize_Radio->get_active()) << "Cancel keeps it";
    // Choosing an attribute kind switches the action to Delete by itself, and Apply then stores
    // that. The Cancel after it just closes the window, so that the last Open builds a new one
    // from the stored choice.
    Limit_Dialog()->Max_Attr_Radio->set_active(true);
    Limit_Dialog()->Apply_Button->clicked();
    Limit_Dialog()->Cancel_Button->clicked();
    EXPECT_TRUE(Open().Delete_Radio->get_active());
}

}  // namespace
