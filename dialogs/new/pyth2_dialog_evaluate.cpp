// The evaluation of the "New Temperament by Sliders" window: the chain rebuilt from generator,
// period and down count, the sliders and labels that show it, the slider table and its modes,
// writing the window's scale into the current scale, and reading the current scale back.
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "desktop/slider_temperament.hpp"
#include "dialogs/new/pyth2_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

namespace Pyth2_Dialog_Pkg::Evaluate {

namespace {

// Keeps one shared scale in step with the window: the entries and the down count are turned into a
// chain of pitches that the sliders mirror, while slider moves and the current scale are turned
// back into pitches and texts. Draw_Sliders comes first, since the methods that test Sliders_Drawn
// do nothing before it. Generator_Changed then reads the period, sets the ranges and goes on to
// Show_Results when a generator rules the chain, or to Set_Sliders when the notes are free.
// Period, Period_Octaves, Generator, Generator_Degree and Scale_Size are shared by these steps and
// have to agree with the drawn table.
Pyth2_Dialog_Record& Dialog() { return *Pyth2_Dialog(); }

std::string Program_Text(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

double Slider_Of(int i, double x) {
    return Slider_Temperament::Slider_Value(x, i, Period_Octaves, Scale_Size, Deviation_Mode);
}

// Slider I (1 .. n - 1) set to the value of a degree of size X; its handler runs only when the
// value really changes.
void Set_Slider(int i, double x) { Dialog().Adjustments[static_cast<std::size_t>(i - 1)]->set_value(Slider_Of(i, x)); }

// The horogram's services, used only while the horogram registers them.
void Store_Horogram(double generator, double period) {
    // Both sizes are kept even when no horogram is registered; the registry call takes strings, so
    // they go there as text.
    Horogram_Generator_Octaves = generator;
    Horogram_Period_Octaves = period;
    if (Window_Registry::Is_Registered("Hora_Dialog_Pkg.Store_Generator"))
        Window_Registry::Show("Hora_Dialog_Pkg.Store_Generator",
                              {Scale_Math::Float_Image(generator, 16), Scale_Math::Float_Image(period, 16)});
}

}  // namespace

// Built at the first call and kept until the program ends, so its notes outlive the window. Its
// capacity is the maximum scale size at that first call. Length 0 means that nothing has been
// evaluated or copied into it yet.
Scale_Bounded::Scale& Slider_Scale() {
    static Scale_Bounded::Scale scale(Scale_Parameters::Max_Scale_Size());
    return scale;
}

// An open window without adjustments counts as not drawn: that is the state between opening and
// the first Draw_Sliders.
bool Sliders_Drawn() { return Pyth2_Dialog() != nullptr && !Dialog().Adjustments.empty(); }

// Uses Period_Octaves, Scale_Size and Deviation_Mode, so these must be up to date before the call.
// The range is computed before the loop; if that raises, the sliders keep the range they had.
void Set_Ranges() {
    if (!Sliders_Drawn()) return;
    try {
        const Slider_Temperament::Range range = Slider_Temperament::Slider_Range(Period_Octaves, Scale_Size, Deviation_Mode);
        for (const Glib::RefPtr<Gtk::Adjustment>& adjustment : Dialog().Adjustments) {
            adjustment->set_lower(range.Lower);
            adjustment->set_upper(range.Upper);
            adjustment->changed();
        }
    } catch (const Orvel_Error&) {
    }
}

void Show_Slider_Value(const Glib::RefPtr<Gtk::Adjustment>& adjustment) {
    try {
        double v = adjustment->get_value();
        // A deviation is turned back into a full size by adding the equal-step position of the
        // generator's degree: for degree 7 of 12 in a 2/1, a slider at 1.96 gives 700 + 1.96 =
        // 701.96 cents.
        if (Deviation_Mode) v += Generator_Degree * 1200.0 * Period_Octaves / Scale_Size;
        Dialog().Generator_Entry->set_text(Slider_Temperament::Trimmed(Scale_Math::Float_Image(v, 5)));
    } catch (const Orvel_Error&) {
    }
}

bool Slider_Shows_Generator(const Glib::RefPtr<Gtk::Adjustment>& adjustment) {
    try {
        double v = adjustment->get_value();
        if (Deviation_Mode) v += Generator_Degree * 1200.0 * Period_Octaves / Scale_Size;
        // Compared in cents with a tolerance, because the slider value has gone through a
        // logarithm and perhaps the subtraction of the equal steps and need not match to the last
        // bit.
        return std::fabs(v - 1200.0 * Pitches::Log2_Of(Generator)) <= 1.0e-6;
    } catch (const Orvel_Error&) {
        return false;
    }
}

// Writes the degree's own pitch image into the generator entry as long as the slider still stands
// on that pitch, and falls back to the cents of the slider when it does not, when the scale has
// another length or when a computation fails. The index i must name a drawn slider, 1 .. n - 1.
void Show_Degree_As_Generator(int i) {
    const Glib::RefPtr<Gtk::Adjustment>& adjustment = Dialog().Adjustments[static_cast<std::size_t>(i - 1)];
    try {
        const Scale_Bounded::Scale& scale = Slider_Scale();
        if (Scale_Bounded::Length(scale) == Scale_Size && i >= 1 && i < Scale_Size) {
            const Pitches::Pitch degree = Scale_Bounded::Pitch_Of(scale, i);
            double v = adjustment->get_value();
            if (Deviation_Mode) v += i * 1200.0 * Period_Octaves / Scale_Size;
            if (std::fabs(v - 1200.0 * Pitches::Log2_Of(degree)) <= 1.0e-6) {
                Dialog().Generator_Entry->set_text(Slider_Temperament::Trimmed(Pitches::Image(degree, false, 5)));
                return;
            }
        }
    } catch (const Orvel_Error&) {
    }
    Show_Slider_Value(adjustment);
}

// Evaluates the whole window from the generator entry. With ALL false the generator's own slider
// is left where it is, so that a generator taken from that slider is not written back to it;
// callers that change the generator by other means pass true.
void Show_Results(bool all) {
    if (!Sliders_Drawn()) return;
    Pyth2_Dialog_Record& dialog = Dialog();
    Scale_Bounded::Scale& scale = Slider_Scale();
    try {
        Generator = Scale_Desktop::Pitch_Parameter(Text_View(Program_Text(*dialog.Generator_Entry)));
        // A negative count is taken as 0 before the chain is built.
        const int down = std::max(0, dialog.Down_Spin->get_value_as_int());
        Slider_Temperament::Build_Chain(scale, Scale_Size, Period, Generator_Degree, Generator, down);
        for (int i = 1; i < Scale_Size; ++i) {
            if (!all && i == Generator_Degree) continue;
            // The flag is false just while the code itself moves a slider, which sets these moves
            // apart from the user's. It goes back to true after each slider.
            Sliders_Stable = false;
            Set_Slider(i, Scale_Bounded::Octaves_Of(scale, i));
            Sliders_Stable = true;
        }
        // The label turns red through its style name when the degrees do not rise in order; the
        // empty name takes the mark away again.
        dialog.Degree_Label->set_name(Slider_Temperament::Degrees_In_Order(scale, Period_Octaves) ? "" : "red_text");
        // Update shows Generator, so it runs after the new value has been read.
        Update();
        const double g = Pitches::Log2_Of(Generator);
        dialog.Et_Pair_Label->set_text(Slider_Temperament::Et_Pair_Text(Period_Octaves, g));
        dialog.Step_Label->set_text(Slider_Temperament::Steps_Text(scale));
        // The generator is given as a fraction of the period: 3/2 in a 2/1 is about 0.585.
        dialog.Tones_Label->set_text(Slider_Temperament::Tones_Text(g / Period_Octaves, Scale_Size));
        if (Apply_Immediately && Scale_Bounded::Length(scale) > 0) Apply();
        Store_Horogram(g, Period_Octaves);
    } catch (const Orvel_Error&) {
        // An unreadable generator, a unison period, a down count not below n, a generator
        // beyond the period: nothing further changes and no message shows.
        Sliders_Stable = true;
    }
}

void Update() {
    Pyth2_Dialog_Record* dialog = Pyth2_Dialog();
    if (dialog == nullptr) return;
    // Without a generator there is no degree text to compute, and the label keeps what it shows.
    if (!No_Generator) {
        try {
            dialog->Degree_Label->set_text(Slider_Temperament::Degree_Text(Generator_Degree, Generator));
        } catch (const Orvel_Error&) {
        }
    }
    // The same limit as in Get_Scale, which turns down a reading of fewer than 2 tones.
    dialog->Get_Scale_Button->set_sensitive(Scale_Desktop::Current_Length() > 1);
}

void Generator_Changed() {
    if (Pyth2_Dialog() == nullptr) return;
    try {
        Period = Scale_Desktop::Pitch_Parameter(Text_View(Program_Text(*Dialog().Period_Entry)));
        // The ranges and the evaluation below both work with the logarithm, so it has to follow
        // the period at once.
        Period_Octaves = Pitches::Log2_Of(Period);
        Set_Ranges();
        if (No_Generator)
            Set_Sliders();
        else
            Show_Results(false);
    } catch (const Orvel_Error&) {
    }
}

void Apply() {
    Scale_Bounded::Scale& scale = Slider_Scale();
    // An empty window scale must not replace the current one.
    if (Scale_Bounded::Length(scale) == 0) return;
    Scale_Bounded::Copy(scale, Scale_Desktop::Current_Scale());
    Callback_Support::Refresh_After_Scale_Change();
    // The change ran no command, so the failure flag still tells of the last typed command, not of
    // this change (Show_Scale reads it): the scale is listed whenever automatic listing is on.
    if (Globals::Open_Autoshow) Callback_Support::Execute_Command("show scale");
}

// Rebuilds the table for the size in the spin button and evaluates it once. Both entries are read
// before the old table is taken down, so an exception from either leaves the old sliders standing.
void Draw_Sliders() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const int size = dialog.Size_Spin->get_value_as_int();
    const std::string typed = dialog.Generator_Entry->get_text().raw();
    Period = Callback_Support::Get_Pitch(Program_Text(*dialog.Period_Entry), &dialog);
    Period_Octaves = Pitches::Log2_Of(Period);
    const double step = Orvel_Ini::Get_Float("Lineartemp_Slider_Step_Size", 0.05);
    if (!typed.empty()) {
        Generator = Callback_Support::Get_Pitch(Program_Text(*dialog.Generator_Entry), &dialog);
        const double nearest = std::round(size * Pitches::Log2_Of(Generator) / Period_Octaves);
        // Takes the degree whose equal-step size lies nearest to the generator: 3/2 in 12 tones of
        // a 2/1 gives 12 * 0.585 = 7.02, so 7. A period of 1/1 makes the division infinite or
        // undefined, which the finite test catches before the conversion to int; anything outside
        // 1 .. n - 1 becomes 1.
        Generator_Degree = std::isfinite(nearest) && nearest >= 1.0 && nearest < size ? static_cast<int>(nearest) : 1;
    }
    // The degree must have no common divisor with the size, or the chain would come back to its
    // start before reaching every degree. With an empty entry the former degree stays if it still
    // fits: 7 holds for 12 and 19 tones but becomes 1 for 14. The button set active below exists
    // only for such degrees.
    if (Generator_Degree > size - 1 || Integer_Math::Gcd(Generator_Degree, size) != 1) Generator_Degree = 1;
    Scale_Size = size;
    const double equal_step = 1200.0 * Period_Octaves / size;

    // A new table in a new box.
    for (sigc::connection& handler : dialog.Slider_Handlers) handler.disconnect();
    // The lists cleared next hold plain pointers to widgets inside the old box, so they are
    // emptied together with it.
    dialog.Slider_Viewport->remove();
    dialog.Adjustments.clear();
    dialog.Sliders.clear();
    dialog.Degree_Labels.clear();
    dialog.Slider_Handlers.clear();
    dialog.Generator_Buttons.clear();
    dialog.Slider_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Slider_Viewport->add(*dialog.Slider_Box);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_column_spacing(6);
    dialog.Slider_Box->pack_start(*table, true, true, 0);
    Gtk::RadioButton::Group group;
    for (int i = 1; i < size; ++i) {
        // The bounds are provisional, one equal step either way, until Set_Ranges replaces them.
        // The absolute value keeps lower below upper for a period under 1/1. The page size of 0
        // lets the value reach the upper bound itself.
        Glib::RefPtr<Gtk::Adjustment> adjustment =
            Gtk::Adjustment::create(0.0, -std::fabs(equal_step), std::fabs(equal_step), step, 10.0 * step, 0.0);
        auto* slider = Gtk::manage(new Gtk::Scale(adjustment, Gtk::ORIENTATION_VERTICAL));
        slider->set_name("scalepyth");
        // A vertical GTK scale has its minimum at the top; inverting it puts the higher pitch
        // above.
        slider->set_inverted(true);
        slider->set_digits(2);
        slider->set_value_pos(Gtk::POS_TOP);
        slider->set_vexpand(true);
        slider->set_sensitive(false);
        slider->set_halign(Gtk::ALIGN_CENTER);
        auto* label = Gtk::manage(new Gtk::Label(std::to_string(i)));
        table->attach(*slider, i - 1, 0);
        table->attach(*label, i - 1, 1);
        Gtk::RadioButton* button = nullptr;
        // Only possible generators get a button: 1, 5, 7 and 11 for 12 tones. The other degrees
        // store a null pointer, so that index i - 1 means the same degree in all five lists.
        if (Integer_Math::Gcd(i, size) == 1) {
            button = Gtk::manage(new Gtk::RadioButton(group));
            button->set_border_width(2);
            button->set_halign(Gtk::ALIGN_CENTER);
            Orvel_Tooltips::Set_Tooltip(*button, "Select generator with these buttons");
            table->attach(*button, i - 1, 2);
        }
        dialog.Adjustments.push_back(adjustment);
        dialog.Sliders.push_back(slider);
        dialog.Degree_Labels.push_back(label);
        // An empty connection holds the place; disconnecting it later does nothing.
        dialog.Slider_Handlers.emplace_back();
        dialog.Generator_Buttons.push_back(button);
    }
    dialog.No_Generator_Button = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("_No generator"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.No_Generator_Button, "Let each slider freely temper each individual note");
    table->attach(*dialog.No_Generator_Button, size - 1, 2);

    // The generator's button goes on before the buttons' handlers are connected, so that drawing
    // evaluates once, below.
    const std::size_t k = static_cast<std::size_t>(Generator_Degree - 1);
    // The generator's slider is the only one made sensitive here, as the others follow from the
    // chain.
    dialog.Sliders[k]->set_sensitive(true);
    dialog.Generator_Buttons[k]->set_active(true);
    for (Gtk::RadioButton* button : dialog.Generator_Buttons)
        if (button != nullptr)
            button->signal_toggled().connect(Callback_Support::Guarded([button] {
                if (Pyth2_Dialog() != nullptr) Callbacks::On_Generator_Button_Toggled(button);
            }));
    dialog.No_Generator_Button->signal_toggled().connect(Callback_Support::Guarded([] {
        if (Pyth2_Dialog() != nullptr) Callbacks::On_No_Generator_Toggled();
    }));

    Set_Ranges();
    // Set_Ranges has to come first, because set_value clamps to the bounds: 700 cents for degree 7
    // of 12 would be cut to the provisional 100.
    dialog.Adjustments[k]->set_value(Deviation_Mode ? 0.0 : Generator_Degree * equal_step);
    Sliders_Stable = true;
    // Drawing always ends with a generator button active, so the label and the tooltip of the free
    // mode are put back.
    if (No_Generator) {
        dialog.Generator_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Formal _fifth (generator):"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry, Callbacks::Generator_Tooltip);
    }
    No_Generator = false;
    if (!typed.empty())
        dialog.Generator_Entry->set_text(typed);
    else
        Show_Slider_Value(dialog.Adjustments[k]);
    // One tone is 1/1 itself: 12 tones with 3 down leave 8 up.
    Callbacks::Show_Number_Up(size - dialog.Down_Spin->get_value_as_int() - 1);
    dialog.Slider_Box->show_all();
    Show_Results(true);
    // Connected after the evaluation, so that the settings made while drawing do not reach this
    // handler.
    Callbacks::Connect_Generator_Handler(Generator_Degree);
    dialog.Apply_Button->grab_default();
    dialog.Sliders[k]->grab_focus();
}

// Shows the window's scale as it stands, without rebuilding the chain; only its highest tone is
// changed, to the period.
void Set_Sliders() {
    if (!Sliders_Drawn()) return;
    Scale_Bounded::Scale& scale = Slider_Scale();
    // Before any evaluation built the window's scale there is nothing to show.
    if (Scale_Bounded::Length(scale) != Scale_Size) return;
    try {
        Scale_Bounded::Set_Pitch(scale, Scale_Size, Period);
        Sliders_Stable = false;
        for (int i = 1; i < Scale_Size; ++i) Set_Slider(i, Scale_Bounded::Octaves_Of(scale, i));
        Sliders_Stable = true;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    }
    Sliders_Stable = true;
}

// Takes a moved slider into the scale. Only degree i changes, the rest of the chain is not rebuilt
// here. In deviation mode, degree 4 of 12 in a 2/1 at -13.69 means 400 - 13.69 = 386.31 cents, or
// 0.3219 octaves.
void Slider_Moved(const Glib::RefPtr<Gtk::Adjustment>& adjustment, int i) {
    Scale_Bounded::Scale& scale = Slider_Scale();
    if (Scale_Bounded::Length(scale) == Scale_Size) {
        const double size = Slider_Temperament::Slider_Size(adjustment->get_value(), i, Period_Octaves, Scale_Size, Deviation_Mode);
        Scale_Bounded::Set_Pitch(scale, i, Pitches::From_Octaves(size));
    }
    Show_Slider_Value(adjustment);
    if (Apply_Immediately && Scale_Bounded::Length(scale) > 0) Apply();
}

void Adjust_Slider(int i) {
    Pyth2_Dialog_Record& dialog = Dialog();
    if (!Sliders_Drawn() || i < 1 || i >= Scale_Size) return;
    const Pitches::Pitch p = Callback_Support::Get_Pitch(Program_Text(*dialog.Generator_Entry), &dialog);
    // Sliders_Stable is left alone here, so the change does not count as one made by an
    // evaluation.
    Set_Slider(i, Pitches::Log2_Of(p));
}

void Check_Deviation_Range() {
    if (!Deviation_Mode || !Sliders_Drawn()) return;
    try {
        // The trial chain is built in a scale of its own, which leaves the window's scale
        // untouched by the test.
        Scale_Bounded::Scale chain(Scale_Parameters::Max_Scale_Size());
        Slider_Temperament::Build_Chain(chain, Scale_Size, Period, Generator_Degree, Generator,
                                        Dialog().Down_Spin->get_value_as_int());
        if (Slider_Temperament::Leaves_Equal_Steps(chain, Scale_Size, Period_Octaves)) {
            const Glib::RefPtr<Gtk::Adjustment>& adjustment = Dialog().Adjustments[static_cast<std::size_t>(Generator_Degree - 1)];
            // A deviation of 0 puts the generator exactly on its equal step.
            adjustment->set_value(0.0);
            adjustment->changed();
        }
    } catch (const Orvel_Error&) {
    }
}

void Get_Scale() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const int old_size = dialog.Size_Spin->get_value_as_int();
    const Slider_Temperament::Scale_Reading reading = Slider_Temperament::Read_Scale(0);
    if (reading.Size < 2) return;
    // A scale of n tones needs n - 1 sliders, hence the + 1.
    if (reading.Size > Max_Sliders + 1) {
        // More tones than slider slots: the box names the largest size and its setting.
        Message_Box::Request box;
        box.kind = Message_Box::Kind::Error;
        box.message = Orvel_Intl::Translate("Maximum scale size:") + Int_Utilities::Image(Max_Sliders + 1) +
                      Orvel_Intl::Translate(". Set in orvel.ini: Lineartemp_Max_Sliders");
        box.parent = &dialog;
        Message_Box::Show(box);
        return;
    }
    // Size and period go into their fields before drawing, because Draw_Sliders reads them from
    // there.
    dialog.Size_Spin->set_value(reading.Size);
    Period = reading.Period;
    Period_Octaves = Pitches::Log2_Of(Period);
    dialog.Period_Entry->set_text(reading.Period_Text);
    if (old_size != reading.Size || !Sliders_Drawn()) {
        Draw_Sliders();
        Callbacks::Set_Sensitivity(true);
    }
    // Draw_Sliders builds its own chain in the window's scale, so the copy has to follow it.
    Scale_Bounded::Copy(Scale_Desktop::Current_Scale(), Slider_Scale());
    // Degree 0 means that the reading gave no generator: the copied notes stay as they are and are
    // shown through the free mode.
    if (reading.Degree == 0) {
        dialog.No_Generator_Button->set_active(true);
        Generator_Changed();
        return;
    }
    Deviation_Mode = reading.Deviation;
    (Deviation_Mode ? dialog.Deviation_Button : dialog.Pitch_Button)->set_active(true);
    dialog.Generator_Buttons[static_cast<std::size_t>(reading.Degree - 1)]->set_active(true);
    Generator_Changed();
    dialog.Down_Spin->set_value(reading.Down);
    dialog.Generator_Entry->set_text(reading.Generator_Text);
    // The evaluation in Generator_Changed skipped the generator's slider and ran before the down
    // count and generator text were written, so a full one ends the reading.
    Show_Results(true);
}

}  // namespace Pyth2_Dialog_Pkg::Evaluate
