// Building the "New Euler-Fokker Genus" window and its preview's count.
#include "dialogs/new/efg_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include <charconv>
#include <fstream>

#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/xpm_icons.hpp"
#include "settings/scale_home.hpp"

namespace Efg_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the genus window from top to bottom and calculates the figures for its preview.
// Show_Dialog seeds the shared histories, creates the combos, preview labels, kind radios and
// command buttons, and connects the signals at the end. From then on, edits run
// Callbacks::Update_Info, which calls Count_Genus, while a change of kind runs
// Callbacks::Kind_Changed. The histories and Efg_Normalize live outside the window, so a later
// opening starts from what earlier ones left.
Dialog_Base::Instance<Efg_Dialog_Record> The_Dialog;

constexpr std::string_view Rank_N_File = "rankntemp.par";

// The data lines of "rankntemp.par", each whole, before the interval list's last row, within the
// bounds of Hist_Combo_Pkg::Read_List_File; a file that cannot be read adds nothing (the lines
// read before a failure stay).
void Add_Rank_N_Lines() {
    // Runs at every opening that builds the window. Lines already in the history are not added
    // again, so reopening does not repeat them, while lines new in the file are picked up.
    if (const std::optional<std::vector<std::string>> lines = Hist_Combo_Pkg::Read_List_File(Scale_Home::Resolve_File(Rank_N_File), 0))
        Hist_Combo_Pkg::Add_All_If_Absent(*lines, Efg_Intervals_History);
}

// Puts the picture in column 0 and the button in column 1 of the same row. The group is passed by
// reference so that successive calls join one set of mutually exclusive buttons. An empty tooltip
// means none is set.
Gtk::RadioButton* Add_Kind(Gtk::Grid& kinds, int row, Gtk::RadioButton::Group& group, std::string_view picture,
                           std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    kinds.attach(*Globals::Image_From_File(picture), 0, row);
    kinds.attach(*radio, 1, row);
    return radio;
}

Gtk::Button* Add_Button(Gtk::ButtonBox& box, std::string_view label, std::string_view picture, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, false, false, 0);
    return button;
}

// Every other character counts as part of an item, so "2;2" is one item, which Count_Genus cannot
// read as an integer.
bool Is_Separator(char c) { return c == ' ' || c == ':' || c == ',' || c == '\n' || c == '\t'; }

}  // namespace

Efg_Dialog_Record* Efg_Dialog() { return The_Dialog.get(); }

// Multiplies (m + 1) over the items for the tones and adds up the m for the degree. "1 2 2" gives
// 2 * 3 * 3 = 18 tones and degree 1 + 2 + 2 = 5; with no octave and no normalizing the tones
// become 17. Empty text has no factors, so it starts from 1 tone and degree 0.
Genus_Size Count_Genus(std::string_view multiplicities, int octaves, bool normalize) {
    int32_t tones = 1, degree = 0;
    std::size_t i = 0;
    bool readable = true;
    while (readable && i < multiplicities.size()) {
        if (Is_Separator(multiplicities[i])) {
            ++i;
            continue;
        }
        // The character at i is no separator here, so end moves at least one place past it and the
        // outer loop makes progress.
        std::size_t end = i;
        while (end < multiplicities.size() && !Is_Separator(multiplicities[end])) ++end;
        int32_t m = 0, vertices = 0;
        const char* first = multiplicities.data() + i;
        const char* last = multiplicities.data() + end;
        const std::from_chars_result read = std::from_chars(first, last, m);
        // The whole item must be consumed, so "2x" fails although from_chars reads the 2. The
        // tests run left to right and stop at the first failure: m is used after a full read, and
        // vertices after m + 1 has been found to fit. The overflow builtins store a wrapped result
        // when they report an overflow, which is why the totals cannot be kept after a failure.
        readable = read.ec == std::errc() && read.ptr == last && !__builtin_add_overflow(m, 1, &vertices) &&
                   !__builtin_mul_overflow(tones, vertices, &tones) && !__builtin_add_overflow(degree, m, &degree);
        i = end;
    }
    // Drops partial products and sums: for "2 x" the 3 tones and degree 2 from the first item go
    // back to 1 and 0.
    if (!readable) tones = 1, degree = 0;
    // Widened to 64 bits before the correction, so that taking one off cannot overflow.
    int64_t count = tones;
    if (octaves == 0 && !normalize) --count;
    return {count, degree};
}

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Euler-Fokker Genus",
                          .help_subject = "EULERFOKKER",
                          .geometry = Dialog_Base::Geometry::Width,
                          .size_key = Size_Key,
                          .default_width = Default_Width,
                          .apply = Callbacks::Apply}))
        return;
    Efg_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // The presets and the lines of the file have to be in the history before New_History_Combo is
    // called with it below.
    for (std::string_view text : {"3 5 7 11 13", "3 5 7 11", "3 5 7", "3 5"})
        Hist_Combo_Pkg::Add_If_Absent(text, Efg_Intervals_History, false);
    Add_Rank_N_Lines();
    dialog.Intervals_Combo =
        Dialog_Base::New_History_Combo(Efg_Intervals_History, {}, "Enter the different primary intervals for each dimension");
    dialog.Intervals_Entry = &dialog.Intervals_Combo->Entry();
    dialog.Intervals_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("Primary inter_vals:", *dialog.Intervals_Entry), 0, 0);
    // Two columns wide because the octave row further down needs column 2 for its hint label.
    table.attach(*dialog.Intervals_Combo, 1, 0, 2, 1);

    for (std::string_view text : {"3 3 3", "2 2 2", "1 2 2", "3 3", "3 2", "2 3", "2 2"})
        Hist_Combo_Pkg::Add_If_Absent(text, Efg_Multiplicity_History, false);
    dialog.Second_Combo = Dialog_Base::New_History_Combo(Efg_Multiplicity_History, {});
    dialog.Second_Entry = &dialog.Second_Combo->Entry();
    // Starts with no multiplicities. The number of items then differs from that of a filled
    // interval field, so the buttons stay insensitive until the user enters or picks some.
    dialog.Second_Entry->set_text("");
    dialog.Second_Label = Dialog_Base::New_Label_For("M_ultiplicities:", *dialog.Second_Entry);
    table.attach(*dialog.Second_Label, 0, 1);
    table.attach(*dialog.Second_Combo, 1, 1, 2, 1);

    dialog.Octave_Combo = Dialog_Base::New_History_Combo(Efg_Octave_History, {"5/1", "4/1", "3/1", "2/1", "600.0", "400.0"},
                                                         "Interval of repetition, highest tone");
    dialog.Octave_Entry = &dialog.Octave_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Octave_Entry);
    dialog.Octave_Entry->set_width_chars(12);
    dialog.Octave_Hint_Label = Globals::New_Label("empty = none");
    table.attach(*Dialog_Base::New_Label_For("Add _formal octave:", *dialog.Octave_Entry), 0, 2);
    table.attach(*dialog.Octave_Combo, 1, 2);
    table.attach(*dialog.Octave_Hint_Label, 2, 2);

    auto* preview_frame = Gtk::manage(new Gtk::Frame());
    preview_frame->set_shadow_type(Gtk::SHADOW_IN);
    preview_frame->set_border_width(5);
    auto* preview = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    preview_frame->add(*preview);
    dialog.Content().pack_start(*preview_frame, false, false, 0);
    // Update_Info later rewrites this text and the degree's as a whole, caption included, so the
    // captions here and there have to match.
    dialog.Tones_Label = Globals::New_Label("Number of tones:");
    dialog.Tones_Label->set_margin_start(4);
    dialog.Tones_Label->set_margin_end(4);
    dialog.Degree_Label = Globals::New_Label("Degree of genus:");
    Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Label, "Degree is the number of basic intervals");
    preview->pack_start(*dialog.Tones_Label, false, false, 0);
    preview->pack_start(*dialog.Degree_Label, false, false, 0);

    auto* sides = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Content().pack_start(*sides, false, false, 0);
    auto* left = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    sides->pack_start(*left, true, true, 0);
    auto* kinds = Gtk::manage(new Gtk::Grid());
    kinds->set_column_spacing(5);
    Gtk::Frame& kind_frame = *Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Kind")));
    kind_frame.set_border_width(5);
    kind_frame.add(*kinds);
    left->pack_start(kind_frame, false, false, 0);
    // GTK makes the first button of a group active, so the window opens with the normal genus
    // because Normal_Radio is added first.
    Gtk::RadioButton::Group kind;
    dialog.Normal_Radio = Add_Kind(*kinds, 0, kind, "square.png", "Nor_mal genus", {});
    dialog.Triangle_Radio = Add_Kind(*kinds, 1, kind, "triangle.png", "Lower _triangle",
                                     "Instead of full genus, only take lower triangular (n-dimensional) corner");
    dialog.Corner_Radio =
        Add_Kind(*kinds, 2, kind, "corner.png", "Co_rner", "Instead of full genus, only take tones up a given maximum");
    // The check starts from Efg_Normalize, which Callbacks::Apply sets; toggling it without
    // applying is forgotten when the window closes.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Check_Row(
        Globals::Image_From_Xpm(Xpm_Icons::Normalize_Icon), "_Normalize result by formal octave",
        "Sort and reduce the scale by the given formal octave, or the first factor if left empty", Efg_Normalize);
    dialog.Normalize_Check = normalize.check;
    normalize.row->set_border_width(3);
    left->pack_start(*normalize.row, false, false, 0);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(3);
    buttons->set_border_width(5);
    sides->pack_start(*buttons, false, false, 0);
    dialog.Lattice_Button =
        Add_Button(*buttons, "_Show Lattice", "lattice24.png",
                   "Apply and show lattice diagram in main window. Click only if all primary intervals are rational");
    dialog.Play_2D_Button =
        Add_Button(*buttons, "_2D Play", "2dplay.png", "Apply and play the scale in the 2D Lattice Player dialog");
    dialog.Rank_N_Button = Add_Button(*buttons, "All _Rank-N", "tempnams24.png",
                                      "Show list of higher dimension temperaments in main window");
    // The command text is put together once, while the window is built. The quotes keep a path
    // with blanks together as one argument.
    Callback_Support::Connect_Button_Command(*dialog.Rank_N_Button,
                                             "type \"" + Scale_Home::Home_File(Rank_N_File) + "\"");

    // Connected after all widgets exist: Update_Info dereferences the entries, labels, radios and
    // buttons, which are null until they are created above. Connecting earlier would let a
    // set_text during building run it too soon.
    for (Gtk::Entry* entry : {dialog.Intervals_Entry, dialog.Second_Entry, dialog.Octave_Entry})
        entry->signal_changed().connect(Guarded([] { Callbacks::Update_Info(); }));
    dialog.Normalize_Check->signal_toggled().connect(Guarded([] { Callbacks::Update_Info(); }));
    // Normal_Radio needs no handler. A switch between two of the three kinds toggles the triangle
    // or the corner button, or both, so Kind_Changed runs in each case.
    dialog.Triangle_Radio->signal_toggled().connect(Guarded([] { Callbacks::Kind_Changed(); }));
    dialog.Corner_Radio->signal_toggled().connect(Guarded([] { Callbacks::Kind_Changed(); }));
    dialog.Lattice_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Show_Lattice(); }));
    dialog.Play_2D_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Play_2D(); }));
    // Run by hand for the first state: it sets the second field's label, history and tooltip for
    // the active kind and, through Update_Info, the preview and the buttons' sensitivity.
    Callbacks::Kind_Changed();
    dialog.Main_Entry = dialog.Intervals_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Efg_Dialog_Pkg", Show_Dialog); }

}  // namespace Efg_Dialog_Pkg
