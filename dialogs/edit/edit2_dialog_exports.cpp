// The scale editor window's exports: its grid read into the table of dialogs/edit/edit2_table,
// written as the HTML page "scale.html" (with its MIDI clip, made by EXAMPLE, and opened with
// "@browse") and as a spreadsheet file that the user chooses.
#include <filesystem>
#include <variant>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/edit2_table.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/file_chooser.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/scale_sound.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

using Scale_Attribute::Attribute;

namespace {

// Reads one cell as the type the caller names, which has to be the type that store column holds:
// int for column 0, double for Size_Column, Glib::ustring for the texts. The value-initialised
// variable gives get_value a defined object to fill.
template <class Value>
Value Model_Value(const Gtk::TreeModel::iterator& row, int column) {
    Value value{};
    row->get_value(column, value);
    return value;
}

// Text cells are held as Glib::ustring; raw() hands over their UTF-8 bytes as a std::string, the
// form the table uses.
std::string Model_Text(const Gtk::TreeModel::iterator& row, int column) {
    return Model_Value<Glib::ustring>(row, column).raw();
}

// Builds the export's description of attribute column a. Index 0 is the current attribute, whose
// notation, step and expression come from the program's current state; higher indices take them
// from their entry in Columns(). The same index selects the entry, the header label and the view
// column, so the three must stay in step.
Table::Column Column_Of(Edit2_Dialog_Record& w, int a) {
    const Attribute_Column& source = Columns().columns[static_cast<std::size_t>(a)];
    Table::Column column;
    column.Kind = Kind_Of(a);
    column.Is_Current = a == 0;
    column.Notation = a == 0 ? Pitch_Notations::Current_Notation : source.notation;
    column.Header = w.Attribute_Labels[static_cast<std::size_t>(a)]->get_text().raw();
    column.Description = Column_Description(a);
    // The parameter is a variant, and get_if yields null when it holds another alternative. A
    // column whose parameter is a double uses it as its step size; one without falls back to
    // Step_Unit, as column 0 does whatever its entry holds.
    const double* size = std::get_if<double>(&source.parameter);
    column.Step = Scale_Math::Cents_Image(a == 0 || size == nullptr ? Scale_Desktop::Step_Unit : *size, 4, true);
    // The same test for the string alternative: a column that carries no expression of its own
    // gets the current one.
    const std::string* expression = std::get_if<std::string>(&source.parameter);
    column.Expression = a == 0 || expression == nullptr ? Scale_Attribute::Current() : *expression;
    if (column.Kind == Attribute::INTERVAL) column.Interval_Class = Interval_Step_Of(a);
    column.Width = w.Attribute_Columns[static_cast<std::size_t>(a)]->get_width();
    return column;
}

// The grid as the exports see it: the written attribute columns (the current attribute's
// unless it is CENTS or NONE, then every extra column) and the rows in the grid's order.
Table::Table Grid_Table(Edit2_Dialog_Record& w) {
    Table::Table table;
    table.Description = w.Description_Entry->get_text().raw();
    table.N = Scale_Bounded::Length(Working_Scale());
    table.Show_Cents = Settings.Edit_Show_Cents;
    table.Cents_Background = Settings.Edit_Cents_Background;
    table.Int_Cents = Settings.Edit_Int_Cents;
    table.Show_Name = Settings.Edit_Show_Name;
    // A column header can be any widget; when it is not a label the cast gives null and Name_Title
    // keeps its default.
    if (const auto* label = dynamic_cast<const Gtk::Label*>(w.Name_Column->get_widget())) table.Name_Title = label->get_text().raw();
    table.Deg_Width = w.Deg_Column->get_width();
    table.Pitch_Width = w.Pitch_Column->get_width();
    table.Cents_Width = w.Cents_Column->get_width();
    table.Name_Width = w.Name_Column->get_width();
    const Attribute current = Kind_Of(0);
    const int first = current == Attribute::CENTS || current == Attribute::NONE ? 1 : 0;
    // Derives the highest attribute index from the store's width: nine columns are set aside and
    // the rest counted in pairs, a text and a value. A store of 15 columns gives (15 - 9) / 2 = 3.
    // The name and colour columns are located from c too, so a change in the store's layout must
    // be matched here.
    const int c = (w.Store_Columns - 9) / 2;
    // Stops at the smaller of Column_Count and c. The cell loop below has the same bounds, which
    // keeps each row's Cells parallel to Columns; change both together.
    for (int a = first; a <= Column_Count && a <= c; ++a) table.Columns.push_back(Column_Of(w, a));
    for (Gtk::TreeModel::iterator row = w.Store->children().begin(); row; ++row) {
        Table::Row out;
        out.Degree = Model_Value<int>(row, 0);
        out.Pitch = Model_Text(row, 1);
        out.Octaves = Model_Value<double>(row, Size_Column);
        out.Cents = Model_Text(row, 3);
        for (int a = first; a <= Column_Count && a <= c; ++a)
            out.Cells.push_back(Table::Cell{Model_Text(row, Text_Column(a)), Model_Value<double>(row, Value_Column(a))});
        out.Name = Model_Text(row, Name_Column(c));
        out.Cents_Colour = Model_Text(row, Cents_Colour_Column(c));
        out.Interval_Colour = Model_Text(row, Interval_Colour_Column(c));
        table.Rows.push_back(std::move(out));
    }
    return table;
}

// The clip's sequence file written and EXAMPLE run on it; false when the file could not be written.
bool Write_Clip(const std::string& directory, const std::string& description) {
    Table::Clip clip;
    clip.Description = Callback_Support::To_Program_Text(description);
    // The upper bound is inclusive, so the clip ends on the pitch of degree Length: a scale of
    // length 12 gives 13 pitches, degrees 0 to 12.
    for (int32_t d = 0; d <= Scale_Bounded::Length(Working_Scale()); ++d)
        clip.Pitches.push_back(Pitches::Image(Scale_Bounded::Pitch_Of(Working_Scale(), d), false, 3));
    clip.Program = Scale_Sound::Current_Program();
    clip.Velocity = Scale_Sound::Default_Velocity();
    clip.Base_Frequency = Scale_Desktop::Base_Frequency;
    const std::string sequence = directory + "/clip.seq";
    try {
        // The sequence has to be on disk before the command below runs, because the command
        // receives only its path.
        Safe_File::Replace(sequence, Text_Characters::Lines_To_UTF8(Table::Clip_Sequence(clip)));
    } catch (const Orvel_Error&) {
        Callback_Support::Write_Error_Box(sequence);
        return false;
    }
    Callback_Support::Execute_Command("example " + Scale_Desktop::Quoted_If_Needed(Text_View(sequence)) + " " +
                                      Scale_Desktop::Quoted_If_Needed(Text_View(directory + "/clip.mid")));
    return true;
}

}  // namespace

// Writes the page from the grid as it stands, then opens it. Without an editor window there is
// nothing to export and it returns at once.
void Html() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Table::Html_Settings settings;
    settings.Border = Orvel_Ini::Get_Integer("HTML_Scale_Border", 1);
    settings.Pitch = Orvel_Ini::Get_Boolean("HTML_Scale_Pitch", true);
    settings.Attribute_Descriptions = Orvel_Ini::Get_Boolean("HTML_Attribute_Descriptions", true);
    settings.Images = Orvel_Ini::Get_Boolean("HTML_Scale_Img", false);
    settings.Head_Colour = Orvel_Ini::Get_String("HTML_Head_Colour", "#DEEDAD");
    settings.Cell_Colour = Orvel_Ini::Get_String("HTML_Cell_Colour", "#FEF8ED");
    settings.Pitch_Style = Orvel_Ini::Get_String("HTML_Pitch_Style", "");
    settings.Name_Style = Orvel_Ini::Get_String("HTML_Name_Style", "");
    settings.Notation_Style = Orvel_Ini::Get_String("HTML_Notation_Style", "");
    settings.Sagittal_Style = Orvel_Ini::Get_String("HTML_Sagittal_Style", "");
    const std::string page = Scale_Home::Home_Subdir_File("html", Orvel_Ini::Get_String("HTML_Scale_Name", "scale.html"));
    // Taken from the finished page path, so that clip.seq and clip.mid land beside the page.
    const std::string directory = std::filesystem::path(page).parent_path().string();
    std::error_code error;
    // The error_code overload reports failure without throwing, and the code goes on to the
    // writes, whose Orvel_Error is what brings up an error box.
    std::filesystem::create_directories(directory, error);
    const Table::Table table = Grid_Table(*dialog);
    // The short circuit leaves the clip unwritten when the setting is off. If writing it fails,
    // the page is still made, with clip false. The directory must exist by now.
    const bool clip = Orvel_Ini::Get_Boolean("HTML_Midi_Clip", false) && Write_Clip(directory, table.Description);
    try {
        // The page declares UTF-8: every line of it is (a cell of a Latin-1 text ends its line).
        Safe_File::Replace(page, Text_Characters::Lines_To_UTF8(Table::Html_Page(table, settings, clip)));
    } catch (const Orvel_Error&) {
        Callback_Support::Write_Error_Box(page);
        return;
    }
    // Reached only once the page has been replaced; the return in the handler keeps the browser
    // from being opened after a failed write.
    Callback_Support::Execute_Command("@browse \"" + page + "\"");
}

void Excel() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    // A modifiable copy, because the chooser gets its address. The sheet is given this string
    // separately from the Description that Grid_Table reads from the entry.
    std::string description = dialog->Description_Entry->get_text().raw();
    const std::optional<std::string> name = File_Chooser::Select_File(
        {.kind = "xls", .save = true, .title = {}, .name = {}, .description = &description, .parent = dialog});
    // An empty result means no file was chosen. The window is looked up again because it may have
    // closed while the chooser was open, and dialog is used again below.
    if (!name || !Text_Characters::Fits(*name, 512) || Edit2_Dialog() == nullptr) return;
    const std::string file = File_Name_Utilities::Add_Default_Extension(Text_View(*name), Text_View("xls"));
    Table::Sheet_Settings settings;
    // Shares its key with the HTML export, so one setting governs the pitch option in both.
    settings.Pitch = Orvel_Ini::Get_Boolean("HTML_Scale_Pitch", true);
    settings.Col_Width = Settings.Edit_Col_Width;
    settings.Pitch_Font = Orvel_Ini::Get_String("Edit_Pitch_Font", "Arial 10");
    settings.Name_Font = Orvel_Ini::Get_String("Edit_Name_Font", "Arial 10");
    settings.Notation_Font = Orvel_Ini::Get_String("Edit_Notation_Font", "Courier New 10");
    settings.Sagittal_Font = Orvel_Ini::Get_String("Edit_Sagittal_Font", "Times New Roman 10");
    try {
        // The order is create, write, close. Close is called inside the try so that an Orvel_Error
        // from it also leads to the error box. The grid is read here, after the chooser, and so
        // reflects its state at that moment.
        Excel_Out::Excel_Out_File sheet;
        sheet.Create(file, Excel_Out::Biff_Version::BIFF4);
        Table::Write_Sheet(sheet, Grid_Table(*dialog), settings, description);
        sheet.Close();
    } catch (const Orvel_Error&) {
        Callback_Support::Write_Error_Box(file);
    }
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
