/*
 * Lays out and paints a clavier of white columns and stacked black keys for the current scale, and
 * marks sounding keys on it. A paint request reaches the painter installed by Attach_Keyboard,
 * which runs Lay_Out, then Draw, then puts back the marks of the held keys. Lay_Out fills shared
 * tables (Column_Start, Column_Keys, Black_Counts, Key_Width) that the drawing, the geometry
 * queries and the highlights all read, so these are meaningful only after a layout that succeeded.
 * Keyboard_Ready records that, and Highlight_Key draws nothing while it is false. Marks live in a
 * separate overlay, so a highlight does not need a new layout. A layout that throws is reported to
 * the user, and the clavier is then closed or detached.
 */
#include "views/analyse/seven_dialog_callbacks.hpp"

#include <glibmm/main.h>
#include <pangomm/fontdescription.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "gui/theme_colours.hpp"
#include "settings/orvel_ini.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "notation/pitch_notations_utilities.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_mode.hpp"
#include "views/analyse/seven_dialog_utils.hpp"
#include "views/view_area.hpp"
#include "views/view_drawing.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

using Pitch_Notations::Notation_Code;
using Pitches::Pitch;

Pango::FontDescription Big_Font;
Pango::FontDescription Small_Font;
bool Fonts_Loaded = false;

// Reads both fonts from the settings again at every call. Build_Keyboard, Draw_Marks and
// Set_Highlight_Size call it only while Fonts_Loaded is false, but Attach_Keyboard calls it every
// time, so a newly attached clavier takes up changed font settings.
void Load_Fonts() {
    Big_Font = Globals::Graph_Font("Graph_Font", "Courier New 10");
    Small_Font = Globals::Graph_Font("Graph_Font_Small", "Courier New 8");
    Fonts_Loaded = true;
}

// Strips spaces only, not tabs or line ends; a text of nothing but spaces gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool Is_Degree(int32_t value) { return value != None; }

// Position I of a table of Size entries, or CONSTRAINT_ERROR: the layout's range failures.
size_t At(int64_t i, size_t size) {
    // The negative test must come first: cast to unsigned, a negative index would turn into a huge
    // number and the message would rest on that accident.
    if (i < 0 || static_cast<uint64_t>(i) >= size) throw CONSTRAINT_ERROR("seven_dialog_callbacks:1");
    return static_cast<size_t>(i);
}

// Update with Reset sets Mode_Count to -1, so both 0 and negative counts mean that no mode limits
// the keys.
bool Mode_Active() { return Mode_Count > 0; }

// The note name of a key on the keyboard: its degree in the current scale named in the current
// system from the offset pitch (LT: the part before the first "."), at most 32 characters.
std::string Key_Name(const Scale_Bounded::Scale& scale, int32_t key) {
    const int32_t n = Scale_Bounded::Length(scale);
    // An empty scale has no degree to reduce the key to, and a modulus of 0 must not reach
    // Checked::Mod, so it is named as the unison. For other scales key -1 with n = 12 takes the
    // pitch of degree 11.
    const Pitch p = n == 0 ? Pitches::Unison : Scale_Bounded::Pitch_Of(scale, Checked::Mod(key, n));
    const Notation_Code system = Pitch_Notations::Current_Notation;
    std::string name = Pitch_Notations::Note_Name_Image(p, system, Scale_Desktop::Offset_Pitch, Label_Tolerance());
    if (system == Notation_Code::LT) {
        const size_t dot = name.find('.');
        if (dot != std::string::npos) name.resize(dot);
    }
    name = Trimmed(name);
    // The limit counts bytes of the name, after trimming, so leading blanks do not use up any of
    // the 32.
    if (name.size() > 32) name.resize(32);
    return name;
}

void Fill(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 colour, double x, double y, double w, double h) {
    View_Drawing::Set_Source(cr, colour);
    cr->rectangle(x, y, w, h);
    cr->fill();
}

// A one-pixel outline of the rectangle whose corners are (X, Y) and (X + W, Y + H).
void Outline(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w, double h) {
    View_Drawing::Set_Source(cr, Globals::Colour16{0, 0, 0});
    cr->set_line_width(1.0);
    // Cairo centres a stroke on its path, so a one-pixel line is sharp only when it runs through
    // pixel centres; without the half pixel it would smear over two rows or columns.
    cr->rectangle(x + 0.5, y + 0.5, w, h);
    cr->stroke();
}

void Line(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 colour, int x0, int x1, int y) {
    View_Drawing::Set_Source(cr, colour);
    cr->set_line_width(1.0);
    cr->move_to(x0, y + 0.5);
    // The line ends at x1 + 1 so that the pixel x1 itself is covered: from 3 to 5 it paints pixels
    // 3, 4 and 5.
    cr->line_to(x1 + 1, y + 0.5);
    cr->stroke();
}

// A note name at (X, Y) in black: its letters as text centred on Y + 7 (in the picture's own
// Pango context, so that no widget is needed), its accidentals as glyph images.
void Draw_Name(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font, std::string_view name, int x,
               int y) {
    if (name.empty()) return;
    const Notation_Code system = Pitch_Notations::Current_Notation;
    View_Drawing::Set_Source(cr, Globals::Colour16{0, 0, 0});
    const size_t letters = static_cast<size_t>(Draw_Accidentals::Letter_Part_Length(name, system));
    if (letters > 0) {
        const std::string_view part = name.substr(0, letters);
        std::string label = Draw_Accidentals::Greek_Label(part, system);
        // An unchanged label means that no Greek form applied, so the letters are still Latin-1
        // and must be converted before Pango, which accepts only UTF-8, sees them.
        if (label == part) label = Strings_Edit::UTF8::Handling::Latin1_To_UTF8(part);
        const Glib::RefPtr<Pango::Layout> layout = View_Drawing::Text_Layout(cr, font, label);
        const View_Drawing::Text_Size size = View_Drawing::Size_Of(layout);
        // Pango places a layout by its top edge. With a text 16 pixels high the top goes to y - 8
        // + 7 = y - 1, which puts the middle at y + 7.
        cr->move_to(x, y - size.height / 2 + 7);
        layout->show_in_cairo_context(cr);
        x += size.width + 1;
    }
    // Here x already stands one pixel past the letters, so the accidentals follow them; a name
    // without letters starts with its accidentals at the given x.
    if (letters < name.size()) Draw_Accidentals::Draw_Accidental_Gdk(cr, font, system, name.substr(letters), x, y);
}

void Ellipse(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w, double h) {
    // A zero width or height would give Cairo a scale that cannot be inverted and put the whole
    // context into an error state.
    if (w <= 0 || h <= 0) return;
    cr->save();
    cr->translate(x + w / 2.0, y + h / 2.0);
    cr->scale(w / 2.0, h / 2.0);
    cr->arc(0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    // The transformation is undone before the fill, but the path survives because Cairo does not
    // keep it in the saved state. The colour set by the caller is used for the fill.
    cr->restore();
    cr->fill();
}

// The fifth of LT's seven-key layout, in steps of its division (see the header's table notes).
int Lt_Fifth_Steps() {
    const int d = Pitch_Notations::Division_Of(Notation_Code::LT);
    if (d < 1) throw Math_Exceptions::ARGUMENT_ERROR("seven_dialog_callbacks:2");
    const double period = Pitch_Notations::Period_Value_Of(Notation_Code::LT);
    // Divides the size of a pure fifth by the size of one step and rounds: with a period of 1 and
    // d = 12 this is 0.585 x 12 = 7.02, so 7 steps.
    int f = Checked::Round(std::log2(1.5) / (period / d));
    bool replaced = false;
    if (d > 12) {
        const int g = Pitch_Notations::Lt_Generator();
        // The generator steps to reach K (modulo D): the smallest |n| with n x G = K.
        auto steps = [&](int k) {
            // d serves as "not reachable", being larger than any count the loop can find, since
            // |n| goes no higher than d / 2.
            int best = d;
            for (int n = -d / 2; n <= d / 2; ++n)
                if ((static_cast<int64_t>(n) * g - k) % d == 0) best = std::min(best, std::abs(n));
            return best;
        };
        int best = steps(Checked::Mod(f, d));
        // Tries the sizes from about 4/7 to 3/5 of the division. For d = 31 these are 125 / 7 = 17
        // and 93 / 5 = 18, next to the rounded fifth of 18.
        for (int k = (4 * d + 1) / 7; k <= 3 * d / 5; ++k) {
            // A size that shares a factor with d would, when repeated, come back to its start
            // before visiting every step of the division.
            if (std::gcd(k, d) != 1) continue;
            const int s = steps(k);
            // Strictly smaller, so on a tie the rounded fifth, or the candidate found earlier,
            // stays.
            if (s < best) {
                best = s;
                f = k;
                replaced = true;
            }
        }
    }
    if (f < 0 || (f == 0 && !replaced)) throw Math_Exceptions::ARGUMENT_ERROR("seven_dialog_callbacks:3");
    return f;
}

// Steps 7 and 8 of the layout: the kind and column of every degree of Copy, and the first degree
// of each white-key position.
void Classify(const Scale_Bounded::Scale& copy, int n, int w, const std::vector<int>& steps) {
    // Kinds steer the later steps: 1 is a plain white key, 2 a degree above its column's natural,
    // 0 one not above it, and 3 a degree without a name. Column_Start ends up holding the degree
    // that becomes the white key of each column.
    Degree_Column.assign(static_cast<size_t>(n), 0);
    Degree_Kind.assign(static_cast<size_t>(n), 3);
    Column_Start.fill(None);
    const int half = (w + 1) / 2;
    if (!steps.empty()) {
        const int m_count = static_cast<int>(steps.size()) - 1;
        for (int i = 0; i < n; ++i) {
            int column = 0;
            // The last step not above i wins, which relies on ascending steps. With steps 0, 2, 4,
            // 5, 7, 9, 11, 12, degree 6 passes 2, 4 and 5 but not 7, so it lands in column 3.
            for (int m = 1; m <= m_count; ++m)
                if (i >= steps[static_cast<size_t>(m)]) column = m;
            Degree_Column[static_cast<size_t>(i)] = column;
            // All degrees are of kind 2 here, so the ascending pass below gives each column its
            // lowest degree as the white key.
            Degree_Kind[static_cast<size_t>(i)] = 2;
        }
    } else {
        const double third = Pitch_Notations::Period_Value_Of(Naming_System) / 3.0;
        for (int i = 0; i < n; ++i) {
            const size_t at = static_cast<size_t>(i);
            const Pitch p = Scale_Bounded::Pitch_Of(copy, i);
            // Names are taken from the unison, not from the desktop's offset pitch as in Key_Name,
            // so the layout does not move when the offset changes.
            std::string name = Trimmed(Pitch_Notations::Note_Name_Image(p, Naming_System, Pitches::Unison, 1.0));
            if (name.size() > 32) name.resize(32);
            if (name.empty()) {
                // No name: the column of the degree below it (degree 0: the first).
                Degree_Column[at] = i == 0 ? 0 : Degree_Column[at - 1];
                Degree_Kind[at] = 3;
                continue;
            }
            int column;
            int kind;
            if (Naming_System == Notation_Code::LT) {
                column = w == 7 ? Pitch_Notations::Utilities::Lt_Nominal_Index(i, Lt_Fifth)
                                : Pitch_Notations::Utilities::Lt_Key_Of_Step(i, w);
                column = std::min(column, 12);
                kind = 1;
            } else {
                const char letter = name[0];
                column = Pitch_Notations::Utilities::Key_Index_Of_Letter(letter, Naming_System, w);
                if (column < 0 || column > 12) throw CONSTRAINT_ERROR("seven_dialog_callbacks:4");
                // A letter from the right-hand part of the period on a pitch in its lowest third
                // has wrapped past the period's end. With w = 7, half is 4, so letters of columns
                // 5 and 6 are moved to column 0 there.
                if (column > half && Pitches::Log2_Of(p) < third) column = 0;
                if (name.size() == 1) {
                    kind = 1;
                } else if (i > 0 && column > Degree_Column[at - 1] + half) {
                    kind = 2;
                } else {
                    const Pitch natural = Pitch_Notations::Value_Of_Note(std::string(1, letter), Naming_System);
                    // A pitch equal to the natural counts as 0, not as 2; only a strictly higher
                    // one is a raised note.
                    kind = Pitches::Greater(p, natural) ? 2 : 0;
                }
            }
            Degree_Column[at] = column;
            Degree_Kind[at] = kind;
            int32_t& start = Column_Start[At(column, Column_Start.size())];
            if (kind == 1 && !Is_Degree(start)) start = i;
        }
    }
    // Columns without a plain natural take a raised degree next, and the ascending order picks the
    // lowest one, the nearest to the missing natural.
    for (int i = 0; i < n; ++i) {
        int32_t& start = Column_Start[At(Degree_Column[static_cast<size_t>(i)], Column_Start.size())];
        if (Degree_Kind[static_cast<size_t>(i)] == 2 && !Is_Degree(start)) start = i;
    }
    // Lowered degrees are the last resort. Going downwards picks the highest of them, again the
    // nearest to the natural. Degrees of kind 3 never start a column.
    for (int i = n - 1; i >= 0; --i) {
        int32_t& start = Column_Start[At(Degree_Column[static_cast<size_t>(i)], Column_Start.size())];
        if (Degree_Kind[static_cast<size_t>(i)] == 0 && !Is_Degree(start)) start = i;
    }
    if (!steps.empty()) Column_Start[0] = steps[0];
}

// The whole layout (steps 1 to 9) for a picture of W0 x H0 pixels.
void Lay_Out(const Scale_Bounded::Scale& scale, int w0, int h0) {
    // Cleared first, so that a failure anywhere below leaves the highlights off instead of placing
    // them by half-filled tables.
    Keyboard_Ready = false;
    const int n = Scale_Bounded::Length(scale);
    Scale_Bounded::Scale copy = scale;
    Keyboard_Width = w0 - 1;
    // From 70 pixels up, 14 are kept below the keys for the tonic's circle and frequency: a
    // picture 100 high gives keys 86 high. Build_Keyboard sets Has_Tonic_Strip by the same limit,
    // so the two must change together.
    Keyboard_Height = h0 >= 70 ? h0 - 14 : h0;

    const Notation_Code current = Pitch_Notations::Current_Notation;
    std::vector<int> steps;
    // One entry more than the number of columns is copied, because the list ends with the step
    // that closes the period.
    if (Layout_Step_Count > 0)
        steps.assign(Layout_Steps.begin(), Layout_Steps.begin() + std::min(Layout_Step_Count, 12) + 1);
    Columns_Per_Period = Layout_Step_Count > 0 ? std::min(Layout_Step_Count, 12) : 7;
    const Layout_Row& row = Layout_Row_Of(current);
    if (row.White_Keys > 0) {
        Columns_Per_Period = row.White_Keys;
    } else if (row.White_Keys < 0) {
        const int count = Pitch_Notations::Lt_Count();
        if (count < 1) throw Math_Exceptions::ARGUMENT_ERROR("seven_dialog_callbacks:5");
        Columns_Per_Period = std::min(count, 12);
    }
    if (!row.Layout_Steps.empty()) {
        // The row's own mode layout, for this build, as if the user had chosen it.
        steps = row.Layout_Steps;
        Columns_Per_Period = static_cast<int>(steps.size()) - 1;
    }
    Black_Pattern = row.Black_Pattern;
    switch (row.Naming) {
        case Naming_Kind::Current: Naming_System = current; break;
        case Naming_Kind::Fixed: Naming_System = row.Naming_System; break;
        case Naming_Kind::Equal_Of_Division:
            // The naming system is looked up by a code built from the division; a division of 19
            // asks for "E19".
            Naming_System = Pitch_Notations::Value_Of_Code("E" + std::to_string(Pitch_Notations::Division_Of(current)));
            break;
    }
    // Scales of one to five tones get five columns whatever was chosen above, except under LT,
    // which keeps its own count.
    if (current != Notation_Code::LT && n >= 1 && n <= 5) Columns_Per_Period = 5;
    const int w = Columns_Per_Period;
    // Classify reads Lt_Fifth only for a seven-column LT layout, so other layouts skip the search
    // and its possible failures.
    if (current == Notation_Code::LT && w == 7) Lt_Fifth = Lt_Fifth_Steps();

    // One column is added for the key that closes the highest period: 7 columns and 5 octaves give
    // 36.
    Column_Count = Checked::Add(Checked::Mul(w, Octaves), 1);
    if (Column_Count < w + 1 || Column_Count > Max_Column_Keys) throw CONSTRAINT_ERROR("seven_dialog_callbacks:6");
    // Columns get equal whole-pixel widths and the remainder stays empty at the right. A picture
    // 800 wide leaves 799, which gives 799 / 36 = 22 per key and a keyboard 792 wide.
    Key_Width = std::max(Keyboard_Width, 0) / Column_Count;
    Keyboard_Width = Column_Count * Key_Width;
    // The shown periods run from Upper_Period - Octaves to Upper_Period - 1. With 5 octaves and no
    // shift, Upper_Period is 3 and the periods are -2 to 2, so period 0 is in the middle.
    Upper_Period = (Octaves + 1) / 2 - Oct_Shift;

    if (n > 0 && Pitch_Notations::Division_Of(Naming_System) != 1) {
        const Pitch period = Scale_Bounded::Period(copy);
        // Only the copy is changed. A scale without a period borrows that of the naming system,
        // and a descending one is reversed, so that Classify meets ascending pitches.
        if (Pitches::Is_Unison(period)) {
            Scale_Bounded::Set_Pitch(copy, n, Pitch_Notations::Period_Of(Naming_System));
        } else if (Pitches::Less(period, Pitches::Unison)) {
            Scale_Bounded::Reverse_Order(copy);
        }
    }
    Classify(copy, n, w, steps);

    // The entry after the last column holds the first degree one period up, so the gap filling and
    // the black-key count can treat the last column like the others.
    Column_Start[At(w, Column_Start.size())] = Is_Degree(Column_Start[0]) ? Checked::Add(Column_Start[0], n) : None;
    if (n > 0 && !Is_Degree(Column_Start[0])) throw CONSTRAINT_ERROR("seven_dialog_callbacks:7");
    // Gives a column without a degree of its own the one after the previous white key, if the next
    // filled column leaves room. Starts 4, none, 6 become 4, 5, 6; with 4, none, 5 nothing lies
    // between and the column stays empty.
    for (int k = 1; k < w; ++k) {
        if (Is_Degree(Column_Start[static_cast<size_t>(k)]) || !Is_Degree(Column_Start[static_cast<size_t>(k - 1)])) continue;
        for (int j = k + 1; j <= w; ++j) {
            if (!Is_Degree(Column_Start[static_cast<size_t>(j)])) continue;
            if (Column_Start[static_cast<size_t>(j)] - Column_Start[static_cast<size_t>(k - 1)] > 1)
                Column_Start[static_cast<size_t>(k)] = Column_Start[static_cast<size_t>(k - 1)] + 1;
            break;
        }
    }

    Column_Keys.fill(None);
    Max_Black = 0;
    for (int c = 0; c < 12; ++c) {
        Black_Counts[static_cast<size_t>(c)] = 0;
        const int32_t start = Column_Start[static_cast<size_t>(c)];
        if (!Is_Degree(start)) continue;
        // Repeats the white key through the shown periods. With n = 12, w = 7, 5 octaves and
        // Upper_Period 3, column 2 starting at degree 4 puts key -20 at index 2 (p = -2) and key 4
        // at index 16 (p = 0).
        for (int p = Upper_Period - Octaves; p <= Upper_Period - 1; ++p)
            Column_Keys[At(static_cast<int64_t>(c) + static_cast<int64_t>(p - Upper_Period + Octaves) * w, Column_Keys.size())] =
                Checked::Add(start, Checked::Mul(n, p));
        const int32_t next = Column_Start[static_cast<size_t>(c + 1)];
        // The degrees strictly between two neighbouring white keys become black keys: starts 0 and
        // 2 give one, 0 and 1 give none.
        if (Is_Degree(next) && next - start > 1) {
            Black_Counts[static_cast<size_t>(c)] = next - start - 1;
            Max_Black = std::max(Max_Black, next - start - 1);
        }
    }
    // The closing key is derived from the one a period below it, because with 12 columns the loop
    // above does not reach the last index.
    const int32_t below = Column_Keys[At(Column_Count - 1 - w, Column_Keys.size())];
    Column_Keys[static_cast<size_t>(Column_Count - 1)] = Is_Degree(below) ? Checked::Add(below, n) : None;
}

// Step 10: the picture.
void Draw(const Cairo::RefPtr<Cairo::Context>& cr, const Scale_Bounded::Scale& scale) {
    const int n = Scale_Bounded::Length(scale);
    const int w = Columns_Per_Period;
    const int kw = Key_Width;
    const int h = Keyboard_Height;
    const Notation_Code system = Pitch_Notations::Current_Notation;
    const Globals::Colour16 black{0, 0, 0};
    Line_Y = h > 75 ? h - 7 : h;

    Fill(cr, Clr_White, 0, 0, Keyboard_Width, h);
    if (h > 75) Line(cr, black, 0, Keyboard_Width, Line_Y);
    Letters.assign(12, ' ');
    const Pango::FontDescription& name_font = Pitch_Notations::Is_Pythagorean_Based(system) ? Small_Font : Big_Font;
    const bool five_based = Pitch_Notations::Has_Pentatonic_Nominals(system);
    for (int k = 0; k < Column_Count; ++k) {
        const int x = k * kw;
        const int32_t key = Column_Keys[static_cast<size_t>(k)];
        // The grey-out fill covers the stretch of the line drawn earlier, so that stretch is drawn
        // again.
        if (Mode_Active() && Is_Degree(key) && !Is_Active(key)) {
            Fill(cr, Clr_Unused, x, 0, kw, h);
            if (h > 75) Line(cr, black, x, x + kw, Line_Y);
        }
        Outline(cr, x, 0, kw, h - 1);
        if (!Is_Degree(key)) {
            Fill(cr, Globals::Dark_Grey(), x + 1, 1, kw - 1, h - 1);
            continue;
        }
        const std::string name = Key_Name(scale, key);
        if (!name.empty()) {
            // A bare one-letter name takes its letter away from all other columns, so a letter
            // first claimed by an altered name ends up at its natural.
            if (name.size() == 1) std::replace(Letters.begin(), Letters.end(), name[0], ' ');
            Letters[static_cast<size_t>(k % w)] = name[0];
        }
        if (kw > 10) {
            Draw_Name(cr, name_font, name, x + 2, Line_Y - 18);
            if (five_based && (name == "C" || name == "F")) Draw_Name(cr, Big_Font, name == "C" ? "B" : "E", x + 2, Line_Y - 33);
        }
    }

    // The tonic's circle and frequency, in the strip below the keys, when period 0 is shown.
    Tonic_Text.clear();
    // Counts the shown periods to the left of period 0: 5 octaves with Upper_Period 3 give 2. A
    // value outside 0 to Octaves - 1 means that the shift has moved period 0 off the keyboard.
    const int period_0 = Octaves - Upper_Period;
    if (n > 0 && Has_Tonic_Strip && period_0 >= 0 && period_0 < Octaves) {
        const size_t tonic = static_cast<size_t>(Checked::Mod(Tonic, n));
        int xt = (w * period_0 + Degree_Column[tonic]) * kw + 2;
        // A tonic that is a lowered or raised note has its circle moved half a key left or right,
        // towards the black key instead of the white one.
        if (Degree_Kind[tonic] == 0) xt -= kw / 2;
        if (Degree_Kind[tonic] == 2) xt += kw / 2;
        View_Drawing::Set_Source(cr, Theme_Colours::Readable(Globals::Dark_Blue()));
        Ellipse(cr, xt, h + 5, std::min(kw, 9), 9);
        Tonic_Text = Scale_Math::Float_Image(Scale_Bounded::Linear_Of(scale, Tonic) * Scale_Desktop::Base_Frequency, 2);
        View_Drawing::Show_Text(cr, Small_Font, Tonic_Text, xt + 4, h + 1);
    }

    // The black keys of the first period, then their band copied to the other periods.
    if (Max_Black == 0) {
        Row_Height = h;
    } else if (Max_Black <= 10) {
        // The tallest stack fills two thirds of the key height, and 6/7 or 8/9 once there are more
        // rows to fit. With h = 86, one black key gets 172 / 3 = 57 pixels and five get 172 / 15 =
        // 11 each.
        Row_Height = (2 * h) / (3 * Max_Black);
    } else if (Max_Black <= 22) {
        Row_Height = static_cast<int>(std::floor(6.0 * h / (7.0 * Max_Black)));
    } else {
        Row_Height = static_cast<int>(std::floor(8.0 * h / (9.0 * Max_Black)));
    }
    // Very many black keys on a low picture would round the height down to 0.
    Row_Height = std::max(Row_Height, 1);
    Label_Offset = Row_Height > 18 ? 18 : 14;
    Lowered_Blacks = true;
    // Lowering moves the stacks of pattern 0 up by one row. A stack of full height there would
    // lose its top key to zero height, so a single such column turns the lowering off for all.
    for (int c = 0; c < 12; ++c)
        if (Black_Pattern[static_cast<size_t>(c)] == 0 && Black_Counts[static_cast<size_t>(c)] == Max_Black) Lowered_Blacks = false;
    const int rh = Row_Height;
    for (int k = 0; k < w && n > 0; ++k) {
        const int32_t white = Column_Keys[static_cast<size_t>(k)];
        const int count = Black_Counts[static_cast<size_t>(k)];
        if (!Is_Degree(white) || count == 0) continue;
        const int bw = Black_Width(k);
        // Black keys straddle the right edge of their column: the middle lies at (k + 1) * kw,
        // before Black_X shifts it by the column's pattern.
        const int left = Black_X((k + 1) * kw - bw / 2, k);
        const int base = rh * Max_Black - (Black_Pattern[static_cast<size_t>(k)] == 0 && Lowered_Blacks ? rh : 0);
        for (int r = 1; r <= count; ++r) {
            const int bottom = base - (r - 1) * rh;
            // The top key of each stack reaches up to the edge of the picture, so a stack with
            // fewer keys than Max_Black has a longer last key instead of a gap.
            const int top = r == count ? 0 : base - r * rh;
            const int32_t key = white + r;
            Fill(cr, Mode_Active() && !Is_Active(key) ? Clr_Unused : Clr_Black, left, top, bw, bottom - top);
            Outline(cr, left, top, bw, bottom - top);
            if (rh > 6 && kw > 18) Draw_Name(cr, Big_Font, Key_Name(scale, Checked::Mod(white, n) + r), left + 1, bottom - Label_Offset);
        }
    }
    if (Octaves > 1 && Max_Black > 0 && kw > 0) {
        // The band starts at the left edge of the first column's black keys, not at 0, so the keys
        // of the period's last column, which reach into the next period, are copied whole.
        const int x0 = Black_X(kw - Black_Width(0) / 2, 0);
        const int band_width = w * kw;
        const int band_height = rh * Max_Black;
        const Cairo::RefPtr<Cairo::Surface> target = cr->get_target();
        target->flush();
        // A separate surface holds the band, so the picture is never painted onto itself.
        const Cairo::RefPtr<Cairo::Surface> band =
            Cairo::Surface::create(target, Cairo::CONTENT_COLOR, band_width, band_height);
        {
            const Cairo::RefPtr<Cairo::Context> copy = Cairo::Context::create(band);
            copy->set_source(target, -x0, -1);
            copy->paint();
        }
        for (int i = 1; i < Octaves; ++i) {
            cr->save();
            cr->rectangle(x0 + i * band_width, 1, band_width, band_height);
            cr->clip();
            cr->set_source(band, x0 + i * band_width, 1);
            cr->paint();
            cr->restore();
        }
    }
    if (n == 0) {
        View_Drawing::Set_Source(cr, black);
        View_Drawing::Show_Text(cr, Big_Font, Orvel_Intl::Translate("Scale is empty"), std::max(Keyboard_Width / 2 - 50, 0),
                                Row_Height / 2);
    }
}

void Show_Marks() {
    if (Keyboard == nullptr) return;
    if (Marks.empty()) {
        Keyboard->Clear_Overlay();
    } else {
        // The overlay reads Marks when it is drawn, not when it is set, so it shows the state at
        // that moment.
        Keyboard->Set_Overlay([](const Cairo::RefPtr<Cairo::Context>& cr) { Draw_Marks(cr); });
    }
}

// Keeps at most one mark per key: a second one for the same key replaces the first in place.
// Remove_Mark can therefore end a highlight with one call, whichever layer set it.
void Put_Mark(int32_t key, const Mark& mark) {
    for (auto& entry : Marks) {
        if (entry.first == key) {
            entry.second = mark;
            return;
        }
    }
    Marks.emplace_back(key, mark);
}

void Remove_Mark(int32_t key) {
    std::erase_if(Marks, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

void Load_Colours() {
    // The text colour is used when the setting is absent; the numeric one steps in only when the
    // text cannot be parsed.
    Clr_White = View_Drawing::Parse_Colour(Orvel_Ini::Get_String("Clav_Clr_White", "#FFFDF0"))
                    .value_or(Globals::Colour16{0xFFDC, 0xFD20, 0xF03C});
    Clr_Black = View_Drawing::Colour_Setting("Clav_Clr_Black", "light blue");
    Clr_Unused = View_Drawing::Parse_Colour(Orvel_Ini::Get_String("Clav_Clr_Unused", "#3F7D3B"))
                     .value_or(Globals::Colour16{0x3E80, 0x7D00, 0x3A98});
    Clr_Play = View_Drawing::Parse_Colour(Orvel_Ini::Get_String("Clav_Clr_Play", "#FA0000")).value_or(Globals::Red());
}

std::string Preset_Tooltip() {
    const std::string file = Pitch_Notations::Utilities::Native_Scale_File();
    if (!file.empty()) return Orvel_Intl::Translate("Load a scale compatible with the notation:") + " " + file;
    return Orvel_Intl::Translate("Set an equal temperament compatible with the notation");
}

bool Preset_Sensitive() { return Pitch_Notations::Current_Division() > 1; }

double Label_Tolerance() { return Use_Tolerance ? Scale_Desktop::Tolerance : 2.0; }

void Build_Keyboard(const Cairo::RefPtr<Cairo::Context>& Cr, int Width, int Height) {
    if (!Fonts_Loaded) Load_Fonts();
    // The order matters below: Draw needs the tables of Lay_Out and the strip flag, and
    // Keyboard_Ready must be true before Highlight_Keys, since Highlight_Key returns at once
    // without it.
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    Has_Tonic_Strip = Height >= 70;
    Lay_Out(scale, Width, Height);
    Cr->save();
    Draw(Cr, scale);
    Cr->restore();
    // Marks store pixel positions of the previous layout, so they are dropped here, and the held
    // keys are placed anew from the new geometry.
    Marks.clear();
    Keyboard_Ready = true;
    Highlight_Keys(Held_Keys);
}

void Report_Layout_Failure(std::exception_ptr Failure) noexcept {
    // Whatever the layout met (an arithmetic or range failure, or anything else) is reported as a
    // scale the clavier cannot show; the program goes on.
    Keyboard_Ready = false;
    // The function is noexcept, so an exception leaving it would end the program; a failure while
    // reporting is therefore caught and passed on as well.
    try {
        Callback_Support::Bug_Report_Box(Failure, true);
        Message_Box::Show_Error(Orvel_Intl::Translate("Current scale with ") + Pitch_Notations::Current_Code() +
                                    Orvel_Intl::Translate(" is unsuitable to the Chromatic Clavier"),
                                Orvel_Intl::Translate("Try again after normalizing or sorting the scale in ascending "
                                                      "order or choosing another notation system"));
        if (Close_Clavier) {
            Close_Clavier();
        } else {
            Detach_Keyboard();
        }
    } catch (...) {
        Callback_Support::Handle_Callback_Failure(std::current_exception());
    }
}

// Reports a failure at once, before returning false, so it belongs outside the toolkit's drawing;
// the painter in Attach_Keyboard postpones the report instead.
bool Build_Keyboard_Or_Close(const Cairo::RefPtr<Cairo::Context>& Cr, int Width, int Height) {
    try {
        Build_Keyboard(Cr, Width, Height);
        return true;
    } catch (...) {
        Report_Layout_Failure(std::current_exception());
        return false;
    }
}

// Only asks the area to redraw. The layout itself runs in the painter with the area's real size,
// so the tables are not yet new when this returns.
void Build_Keyboard() {
    if (Keyboard != nullptr) Keyboard->Redraw();
}

void Update(bool Resound, bool Reset) {
    (void)Resound;
    if (Keyboard == nullptr) return;
    if (Reset) {
        Mode_Count = -1;
        Tonic = 0;
    } else {
        Utils::Load_Mode();
    }
    // Drops a chosen mode layout, so that Lay_Out goes back to the column count of the notation.
    // Relayout redraws without this and so keeps the choice.
    Layout_Step_Count = 0;
    // The arpeggiator sounds the chord's keys at their new pitches.
    Hand_Chord_Pitches();
    Utils::Read_Key_Map();
    Build_Keyboard();
}

void Relayout() {
    if (Keyboard != nullptr) Build_Keyboard();
}

void Present_Clavier() {
    if (Keyboard == nullptr) return;
    if (auto* window = dynamic_cast<Gtk::Window*>(Keyboard->get_toplevel())) Callback_Support::Present_Window(*window);
}

void Attach_Keyboard(View_Area_Pkg::View_Area_Record* Area) {
    Keyboard = Area;
    Connect_Key_Display();
    // The fonts must be read before Set_Highlight_Size, which measures a letter in the small font
    // when cents are shown.
    Load_Fonts();
    Set_Highlight_Size();
    Draw_Accidentals::Set_Layout_Widget(Area);
    if (Area != nullptr) {
        // The area paints while the toolkit draws: a failure is reported from the main loop
        // afterwards, not from inside the drawing.
        Area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
            try {
                Build_Keyboard(cr, width, height);
            } catch (...) {
                Keyboard_Ready = false;
                // The failure is captured by value because the current exception ends with this
                // handler, while the idle call runs later.
                const std::exception_ptr failure = std::current_exception();
                Glib::signal_idle().connect_once([failure] { Report_Layout_Failure(failure); });
            }
        });
    }
}

void Detach_Keyboard() {
    if (Keyboard != nullptr) Draw_Accidentals::Set_Layout_Widget(nullptr);
    Keyboard = nullptr;
    Keyboard_Ready = false;
    Disconnect_Key_Display();
    Held_Keys.clear();
    Marks.clear();
}

// ---- Geometry ----

Position Key_Position(int32_t Key) {
    // Returns the column and the row above its white key, row 0 being the white key itself. Keys
    // off the keyboard give the default position, which Highlight_Key recognises by its column of
    // None.
    if (Column_Count < 1) return {};
    if (Key < Column_Keys[0] || Key > Column_Keys[static_cast<size_t>(Column_Count - 1)]) return {};
    // Searching from the right finds the nearest white key not above Key. With white keys 5 and 7
    // in neighbouring columns, key 6 skips 7 and gives row 1 on the column of 5.
    for (int i = Column_Count - 1; i >= 0; --i) {
        const int32_t white = Column_Keys[static_cast<size_t>(i)];
        if (Is_Degree(white) && white <= Key) return {i, Key - white};
    }
    return {};
}

// Undoes Key_Position for a column that has a white key: the white key plus the row gives the key
// again.
int32_t Column_Key(int Column, int Row) { return Column_Keys[At(Column, Column_Keys.size())] + Row; }

// Columns with a pattern have black keys two thirds of a key wide, the others half a key.
// Key_Point repeats these widths and the shifts of Black_X, so a change must be made in both
// places or the dots leave their keys.
int Black_Width(int Position) {
    return Black_Pattern[At(Position % 12, 12)] != 0 ? (2 * Key_Width) / 3 : Key_Width / 2;
}

int Black_X(int X, int Position) {
    switch (Black_Pattern[At(Position % 12, 12)]) {
        case 1: return X - Key_Width / 9;
        case 3: return X + Key_Width / 9;
        default: return X;
    }
}

Point Key_Point(int Column, int Row) {
    const int kw = Key_Width;
    const int rh = Row_Height;
    int e = (Column + 1) * kw;
    int h = Max_Black * rh;
    // A white key's dot lies midway between the bottom of the tallest black stack and the key's
    // lower end. With stacks of 57 and a height of 86 this is 143 / 2 - 5 = 66.
    if (Row == 0) return {e - kw / 2, (h + Keyboard_Height) / 2 - 5, kw};
    const int c = Column % Columns_Per_Period;
    const int pattern = Black_Pattern[static_cast<size_t>(c)];
    int width;
    if (pattern != 0) {
        width = (2 * kw) / 3;
        if (pattern == 1) e -= kw / 9;
        if (pattern == 3) e += kw / 9;
    } else {
        width = kw / 2;
        // The same lift by one row as in Draw, without which the dots on these columns would sit
        // one black key too low.
        if (Lowered_Blacks) h -= rh;
    }
    // Row r has its bottom edge at h - rh * (r - 1), and the dot starts 11 pixels above it. In
    // rows over 30 high it moves further up: with rh = 57 by another 19 - 9 = 10 pixels.
    int y = h - rh * (Row - 1) - 11;
    if (rh > 30) y = y - rh / 3 + 9;
    return {e, y, width};
}

// ---- Highlights ----

void Highlight_Key(int32_t Key, bool On, int Channel, bool Clavier_Layer) {
    const bool has_channel = Channel >= 0 && Channel < 16;
    // Without a valid layout nothing can be placed, but the channel's slot is still emptied, so a
    // later release does not act on a key from before.
    if (!Keyboard_Ready) {
        if (has_channel) Shown_Keys[static_cast<size_t>(Channel)] = None;
        return;
    }
    int32_t key = Key;
    // A release ignores the Key argument and looks up what the channel last showed in its layer.
    // It therefore needs a valid channel, and does nothing when the slot is already empty.
    if (!On) {
        if (!has_channel) return;
        key = Clavier_Layer ? Channel_Keys[static_cast<size_t>(Channel)] : Shown_Keys[static_cast<size_t>(Channel)];
        if (key == None) return;
    }
    const Position at = Key_Position(key);
    if (at.Column == None) {
        // Not on the keyboard: only the channel's slot of the queue layer is cleared.
        if (!Clavier_Layer && has_channel) Shown_Keys[static_cast<size_t>(Channel)] = None;
        return;
    }
    const Point point = Key_Point(at.Column, at.Row);
    // The dot never gets wider than its key, and x0 is then its left edge, half the width left of
    // the key's middle.
    const int d = std::min(point.Width, Dot_Size + 2);
    int x0 = point.X - d / 2;
    if (Draw_Cents) x0 = x0 - Highlight_Width / 4 + 1;
    Mark mark;
    mark.X = x0;
    mark.Y = point.Y;
    mark.Width = d;
    if (On) {
        // Draw puts the line near the lower end only on keyboards higher than 75, and only white
        // keys cross it, so only there does the mark have a line to hide.
        mark.Hides_Line = at.Row == 0 && Keyboard_Height >= 76;
        mark.Line_X0 = at.Column * Key_Width + 1;
        mark.Line_X1 = (at.Column + 1) * Key_Width - 1;
        mark.Colour = Clavier_Layer ? Clr_Play : Clr_Queue;
        if (!Clavier_Layer && has_channel) Shown_Keys[static_cast<size_t>(Channel)] = Key;
        if (Draw_Cents) {
            const double cents = 1200.0 * Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), key);
            mark.Cents = Trimmed(Scale_Math::Float_Image(cents, 0));
        }
        // The end of a queued tone must not clear a key that is still held: its mark goes back to
        // the playing colour instead.
        Put_Mark(key, mark);
    } else if (!Clavier_Layer && std::find(Held_Keys.begin(), Held_Keys.end(), key) != Held_Keys.end()) {
        mark.Colour = Clr_Play;
        Put_Mark(key, mark);
    } else {
        Remove_Mark(key);
    }
    // A release that gets this far has passed the channel test above, so the index is in range.
    if (!On && !Clavier_Layer) Shown_Keys[static_cast<size_t>(Channel)] = None;
    Show_Marks();
}

void Highlight_Keys(const std::vector<int32_t>& Keys) {
    // Channel -1 means that no channel's slot is read or written; held keys are known by Held_Keys
    // alone.
    for (const int32_t key : Keys) Highlight_Key(key, true, -1, true);
}

void Draw_Marks(const Cairo::RefPtr<Cairo::Context>& Cr) {
    if (!Fonts_Loaded) Load_Fonts();
    for (const auto& [key, mark] : Marks) {
        // The line is painted over first, since doing it after the dot or the text could cut
        // through them.
        if (mark.Hides_Line) Line(Cr, Clr_White, mark.Line_X0, mark.Line_X1, Line_Y);
        View_Drawing::Set_Source(Cr, mark.Colour);
        if (!mark.Cents.empty()) {
            View_Drawing::Show_Text(Cr, Small_Font, mark.Cents, mark.X, mark.Y);
        } else {
            Ellipse(Cr, mark.X, mark.Y, mark.Width, Dot_Size);
        }
    }
}

void Set_Highlight_Size() {
    if (!Draw_Cents) {
        Highlight_Width = Dot_Size + 2;
        Highlight_Height = Dot_Size + 2;
        return;
    }
    if (!Fonts_Loaded) Load_Fonts();
    // The one-pixel surface is never shown; it only provides a context in which Pango can measure
    // the letter.
    const Cairo::RefPtr<Cairo::ImageSurface> scratch = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 1, 1);
    const View_Drawing::Text_Size w =
        View_Drawing::Size_Of(View_Drawing::Text_Layout(Cairo::Context::create(scratch), Small_Font, "W"));
    // Five widths of "W" leave room for the cents figures; Highlight_Key uses a quarter of this to
    // shift the text to the left.
    Highlight_Width = 5 * w.width;
    Highlight_Height = w.height;
}

}  // namespace Seven_Dialog_Pkg::Callbacks

namespace Seven_Dialog_Pkg {
void Show_Dialog() { Window_Registry::Show("Seven_Dialog_Pkg"); }
}  // namespace Seven_Dialog_Pkg
