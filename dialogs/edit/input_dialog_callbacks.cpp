// The handlers of the scale input window: reading the text into a scale memory, writing a memory
// back, the files, the clipboard, the cleaning tools and the window's refresh.
#include <glibmm/convert.h>

#include <fstream>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/input_dialog_parts.hpp"
#include "foundation/input_file.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Input_Dialog_Pkg {

// The instance is created at the first call, so it does not depend on the order in which the
// statics of different source files are initialised. Both source files of the window reach the
// same object through this function.
Dialog_Base::Instance<Input_Dialog_Record>& The_Dialog() {
    static Dialog_Base::Instance<Input_Dialog_Record> instance;
    return instance;
}

namespace Callbacks {

namespace {

using Orvel_Intl::Translate;

std::string Notation_Help() { return Translate("See help for") + " SET NOTATION"; }

// The error box of a text that cannot be read: OK (the default) and Help, no title of its own (the
// box's kind names it, as every error box), no parent.
void Show_Error_With_Help(const std::string& message, const std::string& help) {
    Message_Box::Show({Message_Box::Kind::Error, message, "", Message_Box::OK | Message_Box::Help, Message_Box::OK, help, nullptr});
}

// Dereferences the instance, so the window must be open; the callers here test that or run from
// its widgets.
int32_t Scale_Number() { return Scale_Spin_Pkg::Get_Scale_Number(*The_Dialog()->Scale_Spin); }

// The representation of the radio buttons; the remembered choices follow them.
Representation Chosen_Representation(bool with_single_value) {
    Input_Dialog_Record& w = *The_Dialog();
    Representation how;
    how.Inverse_Values = w.Inverse_Radio->get_active();
    // An inverse choice also counts as linear, so both flags become true. Code that tells them
    // apart has to test Inverse_Values first, as Build does.
    how.Linear_Values = w.Linear_Radio->get_active() || how.Inverse_Values;
    how.Interval_Values = w.Intervals_Radio->get_active();
    how.Note_Name_Values = w.Note_Names_Radio->get_active();
    how.Et_Offset_Values = w.ET_Offsets_Radio->get_active();
    // The check matters only for reading text; Get_Scale passes false and writes its lines without
    // regard to it.
    how.Single_Value_Per_Line = with_single_value && w.Single_Value_Check->get_active();
    // Remembered at each reading or writing of the area, not at each click, so a choice that was
    // never used is not carried into the next window.
    Linear_Values = how.Linear_Values;
    Inverse_Values = how.Inverse_Values;
    Interval_Values = how.Interval_Values;
    Note_Name_Values = how.Note_Name_Values;
    ET_Offset_Values = how.Et_Offset_Values;
    return how;
}

// The system of the notation entry, or nothing when its code names none.
std::optional<Pitch_Notations::Notation_Code> Entry_Notation() {
    // Value_Of_Code reports an unknown code by an exception. Here that is an ordinary state, as
    // while a code is being typed, so it becomes an empty result that Update can test.
    try {
        return Pitch_Notations::Value_Of_Code(Callback_Support::To_Program_Text(The_Dialog()->Notation_Entry->get_text().raw()));
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

std::string Number_Image(int32_t n) { return " " + std::to_string(n); }

// Steps after the scale is in memory N: its description, the refresh, and for the current scale
// "show scale".
void Finish_Store(int32_t n) {
    // The window is looked up again, because message boxes and commands ran since the text was
    // read. Without it the description is left alone, but the refresh still takes place.
    Input_Dialog_Record* w = The_Dialog().get();
    if (w != nullptr) {
        const std::string description = Callback_Support::To_Program_Text(w->Description_Entry->get_text().raw());
        Scale_Desktop::Set_Description(n, Text_View(description));
    }
    Callback_Support::Refresh_After_Scale_Change();
    // Memory 0 is the current scale; storing into another one does not print anything here.
    if (n == 0) Callback_Support::Show_Scale();
}

// Note names are read by the interpreter and not by Read_Scale. The code is checked first, so a
// wrong one ends here with its own message and no command is run.
bool Apply_Note_Names(int32_t n, const std::string& text) {
    const std::string code = Callback_Support::To_Program_Text(The_Dialog()->Notation_Entry->get_text().raw());
    if (!Entry_Notation()) {
        Show_Error_With_Help(Translate("Notation system does not exist"), Notation_Help());
        return false;
    }
    // The prompt takes a single line, so line feeds become blanks: "C", "D" and "E" on three lines
    // are answered as "C D E".
    std::string names = text;
    for (char& c : names)
        if (c == '\n') c = ' ';
    // The answer has to be waiting before the command starts, since the command asks for the names
    // while it runs.
    Callback_Support::Queue_Answer(names);
    Callback_Support::Execute_Command("input/notation " + code + Number_Image(n));
    // Copied at once, because the flag is shared and the steps below may run further commands
    // before the result is returned.
    const bool failed = Scale_Callbacks::Command_Failed;
    if (failed) Show_Error_With_Help(Translate("Illegal note name"), Notation_Help());
    Finish_Store(n);
    return !failed;
}

bool Is_Empty_Area() { return The_Dialog()->Text_Buffer->size() == 0; }

}  // namespace

// The buffer holds UTF-8 while the reading functions expect the program's own encoding;
// Replace_Text converts the other way. The text tools depend on using both.
std::string Text_Of_Area() { return Callback_Support::To_Program_Text(The_Dialog()->Text_Buffer->get_text().raw()); }

void Replace_Text(std::string_view text) { The_Dialog()->Text_Buffer->set_text(Scale_Win_Interface::To_Display_Text(text)); }

void Show_Line_Count() {
    Input_Dialog_Record& w = *The_Dialog();
    // An empty buffer still counts as one line in GTK, so it is tested by its size. A line feed at
    // the end also begins a new line: "a" followed by a line feed shows 2 lines.
    if (w.Text_Buffer->size() == 0)
        w.Lines_Label->set_text(Translate("(empty)"));
    else
        w.Lines_Label->set_text(Number_Image(w.Text_Buffer->get_line_count()) + Translate(" lines"));
}

// Reads everything it needs from the window first, then parses, and writes to the memory only
// after the parsing has succeeded. A text that cannot be read thus leaves the memory as it was.
bool Apply_Text() {
    if (!The_Dialog()) return false;
    // Fixed before any message box can appear, so the same memory is used up to the end even if
    // the spin button changes meanwhile.
    const int32_t n = Scale_Number();
    const std::string text = Text_Of_Area();
    const Representation how = Chosen_Representation(true);
    if (how.Note_Name_Values) return Apply_Note_Names(n, text);
    // Declared outside the try block because the result is used after it; Read_Scale replaces this
    // starting value.
    Read_Result result{Scale_Bounded::Scale(1), std::nullopt};
    try {
        result = Read_Scale(text, how, Scale_Desktop::Max_Scale_Size(), Scale_Desktop::Base_Frequency);
    } catch (const Input_Error& error) {
        const std::string pitch_help = Translate("See help for pitches");
        // Each kind of error gets its own message and help subject. The illegal value is quoted,
        // and the advice to uncheck the single-value option appears only when that option was in
        // effect for this reading.
        switch (error.Which()) {
            case Input_Error::Kind::Illegal_Pitch:
                Show_Error_With_Help(Translate("Illegal pitch value") + ": " + Quoted_Value(error.Token()) + "\n" +
                                         Translate(how.Single_Value_Per_Line
                                                       ? "Try the Filter Text button or uncheck Single value per line"
                                                       : "Try the Filter Text button"),
                                     pitch_help);
                break;
            case Input_Error::Kind::Pitch_Memory:
                Show_Error_With_Help(Translate("Pitch memory does not exist"), pitch_help);
                break;
            case Input_Error::Kind::Overflow:
                Show_Error_With_Help(Translate("Overflow in scale size"), Callback_Support::Check_Max_Scale_Size());
                break;
            case Input_Error::Kind::Computation:
                Show_Error_With_Help(Translate("Computation error"), pitch_help);
                break;
        }
        return false;
    }
    // A linear text can supply a new base frequency. The answer affects only that frequency: the
    // scale is stored after Cancel too.
    if (result.new_base_frequency) Ask_Base_Frequency(*result.new_base_frequency);
    // Must come before Copy, which overwrites the state that undo is to bring back. Other memories
    // are overwritten without an undo step.
    if (n == 0) Scale_Desktop::Save_For_Undo(false);
    Scale_Bounded::Copy(result.scale, Scale_Desktop::Slot(n));
    // Only a notice: a scale that is not ascending is stored all the same and the function still
    // succeeds.
    if (!Scale_Utilities::Is_Ascending(result.scale)) Scale_Win_Interface::Put_Line(Translate("Scale is not monotonic ascending"));
    Finish_Store(n);
    return true;
}

// The images begin with a blank for frequencies that are not negative, so no blank is written
// before them: 440 yields "set frequency 440.000000".
void Ask_Base_Frequency(double frequency) {
    const std::string message = Translate("Change the base frequency to") + Scale_Math::Float_Image(frequency, 6) + " Hz?\n" +
                                Translate("Current frequency is") + Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) +
                                " Hz.";
    const Message_Box::Button answer = Message_Box::Show(
        {Message_Box::Kind::Confirmation, message, "", Message_Box::OK | Message_Box::Cancel, Message_Box::OK, "", The_Dialog().get()});
    if (answer != Message_Box::OK) return;
    // The push comes first so that it saves the old frequency; after the set command it would save
    // the new one.
    Callback_Support::Execute_Command("push/frequency");
    Callback_Support::Execute_Command("set frequency" + Scale_Math::Float_Image(frequency, 6));
}

void Get_Scale() {
    if (!The_Dialog()) return;
    Input_Dialog_Record& w = *The_Dialog();
    const int32_t n = Scale_Number();
    const Representation how = Chosen_Representation(false);
    Pitch_Notations::Notation_Code code = Pitch_Notations::Current_Notation;
    if (how.Note_Name_Values) {
        const std::optional<Pitch_Notations::Notation_Code> chosen = Entry_Notation();
        // Leaves before anything is cleared, so an unknown code does not cost the user the text in
        // the area.
        if (!chosen) return;
        code = *chosen;
    }
    w.Description_Entry->set_text(Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(n)));
    // Emptying the buffer puts the cursor at its start, and each insertion moves it behind the new
    // text, so the lines arrive in scale order. Each one ends with a line feed, the last included.
    w.Text_Buffer->set_text("");
    for (const std::string& line : Scale_Lines(Scale_Desktop::Slot(n), how, code, Scale_Callbacks::Multiplication_Factor))
        w.Text_Buffer->insert_at_cursor(Scale_Win_Interface::To_Display_Text(line) + "\n");
    w.Text_View->queue_draw();
    // Handlers may run in here and even close the window, so w is not used afterwards.
    Scale_Win_Interface::Process_Pending_Events();
}

// Can be called at any time through its registered name, hence the quiet return without a window.
// It reads the widgets afresh and keeps no state between calls.
void Update() {
    Input_Dialog_Record* w = The_Dialog().get();
    if (w == nullptr) return;
    const std::optional<Pitch_Notations::Notation_Code> code = Entry_Notation();
    // For an unknown code the tooltip of the last valid one stays.
    if (code) w->Notation_Combo->set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(*code)));
    const int32_t n = Scale_Number();
    w->set_title(n == 0 ? Translate("Input Current Scale") : Translate("Input Scale nr.") + Number_Image(n));
    Scale_Spin_Pkg::On_Value_Changed(*w->Scale_Spin);
    // The code matters only for note names; with the other representations a half-typed code does
    // not disable the buttons.
    const bool readable = !(w->Note_Names_Radio->get_active() && !code);
    if (w->Ok_Button != nullptr) w->Ok_Button->set_sensitive(readable);
    if (w->Apply_Button != nullptr) w->Apply_Button->set_sensitive(readable);
    // Slot_Or_None can give nullptr for a number without a memory, which is tested before the
    // length is read. A memory with no tones but with a description can still be fetched.
    const Scale_Bounded::Scale* memory = Scale_Desktop::Slot_Or_None(n);
    w->Get_Scale_Button->set_sensitive(readable && memory != nullptr &&
                                       (Scale_Bounded::Length(*memory) >= 1 || !Scale_Desktop::Description_Of(n).empty()));
}

// Brings the widgets in line with the second row of radio buttons. Labels are stored untranslated
// and translated once when set on the frame.
void Set_Representation() {
    Input_Dialog_Record* w = The_Dialog().get();
    if (w == nullptr) return;
    const bool names = w->Note_Names_Radio->get_active();
    const bool offsets = w->ET_Offsets_Radio->get_active();
    std::string_view label = "Pitches";
    if (w->Intervals_Radio->get_active()) {
        label = "Intervals";
    } else if (names) {
        label = "Note Names";
    } else if (offsets) {
        label = "Equal Temperament Offsets";
        // ET offsets are read as cents, so that button is chosen here before the row is disabled
        // below. The buttons of that row have no toggled handler, so this does not call the
        // function again.
        w->Cents_Radio->set_active(true);
    }
    w->Text_Frame->set_label(Translate(label));
    // These tools deal with numeric text, so they are off for note names, just when the notation
    // widgets below are on.
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{w->Delete_Column_Button, w->Filter_Button,
                                                                   w->Remove_Hyphens_Button, w->Line_Box})
        widget->set_sensitive(!names);
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{w->Notation_Label, w->Notation_Combo, w->Notation_Selector_Button})
        widget->set_sensitive(names);
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{w->Dot_Label, w->Cents_Radio, w->Linear_Radio, w->Inverse_Radio})
        widget->set_sensitive(!names && !offsets);
    // Comes last so that the buttons and title are also refreshed, because whether the text counts
    // as readable depends on the Note names button.
    Update();
}

Scale_File_Text Read_Scale_File_Text(const std::string& name) {
    Scale_File_Text read;
    Input_File::Stream in(name);
    if (!in.Is_Open()) {
        read.error = "Error reading file";
        return read;
    }
    // Counts data lines only. A comment, "My scale", "12" and "100.0" give the description "My
    // scale" and the text "100.0" with a line feed: the comment is not counted, and the second
    // data line is passed over.
    int counted = 0;
    try {
        for (std::string_view line; in.Next_Line(line);) {
            // The cut comes before the tests and the size check, so both see the line as it would
            // be stored.
            line = Text_Characters::First(line, Longest_Scale_Line);
            if (line.empty() || line[0] == '!') continue;
            ++counted;
            if (counted == 1) {
                read.description = line;
            } else if (counted >= 3) {
                // Equality is refused as well, because the line feed still has to fit: the text
                // including its line feeds never grows past Longest_Scale_Text.
                if (read.text.size() + line.size() >= Longest_Scale_Text) {
                    read.error = "Error in file format of " + name;
                    break;
                }
                read.text.append(line).push_back('\n');
            }
        }
    } catch (const Line_Reader::Line_Too_Long& e) {
        read.error = e.Message();
    } catch (const DEVICE_ERROR&) {
        read.error = "Error reading file";
    }
    // Drops what was collected before the failure, so a caller sees either a complete result or an
    // error alone.
    if (read.error) {
        read.description.clear();
        read.text.clear();
    }
    return read;
}

void Load_Into_Text_Area(const std::string& name) {
    Input_Dialog_Record* w = The_Dialog().get();
    if (w == nullptr) return;
    // Names shorter than four characters give an empty extension, and the size test that follows
    // guards the indexing.
    const std::string extension = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    // Setting bit 0x20 turns an ASCII capital into its small letter ('O', 0x4F, becomes 0x6F), so
    // "TEST.ORV" is taken as a scale file as well.
    if (extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) == 'o' && (extension[2] | 0x20) == 'r' &&
        (extension[3] | 0x20) == 'v') {
        const Scale_File_Text read = Read_Scale_File_Text(name);
        if (read.error) {
            // The report replaces the text, while the description and the radio buttons keep their
            // state.
            w->Text_Buffer->set_text(*read.error);
            return;
        }
        w->Description_Entry->set_text(Scale_Win_Interface::To_Display_Text(read.description));
        w->Text_Buffer->set_text(Scale_Win_Interface::To_Display_Text(read.text));
        // The lines of a scale file are absolute pitches whose dotted values are cents, so the
        // buttons are set to read them that way.
        w->Cents_Radio->set_active(true);
        w->Pitches_Radio->set_active(true);
    } else {
        // Another file carries no description, so the old one is cleared and not attached to the
        // new text. The representation stays as chosen.
        w->Description_Entry->set_text("");
        Callback_Support::Load_Text_File(w->Text_Buffer, name);
    }
    w->Text_View->queue_draw();
    Scale_Win_Interface::Process_Pending_Events();
}

bool Drop_Uri_List(std::string_view data) {
    std::size_t start = 0;
    while (start < data.size()) {
        // Without a further line end, find_first_of gives npos and min turns it into the end of
        // the data; start then passes the end and the loop stops. A CR LF pair yields an empty
        // item in between, which the "file:" test skips.
        const std::size_t end = std::min(data.find_first_of("\r\n", start), data.size());
        const std::string item(data.substr(start, end - start));
        start = end + 1;
        if (item.rfind("file:", 0) != 0) continue;
        std::string file;
        try {
            // Throws for an address that cannot be turned into a local file name; the search then
            // goes on with the next item.
            file = Glib::filename_from_uri(item);
        } catch (const Glib::Error&) {
            continue;
        }
        // The rest of the list is ignored once one item has been converted. True means that a file
        // was found, not that its content could be read.
        Load_Into_Text_Area(file);
        return true;
    }
    return false;
}

void On_Open() {
    File_Chooser::Request request;
    request.kind = "all";
    request.parent = The_Dialog().get();
    const std::optional<std::string> name = File_Chooser::Select_File(request);
    // Covers both a cancelled chooser and a window closed while the chooser was open.
    if (!name || !The_Dialog()) return;
    Load_Into_Text_Area(*name);
    // Looked up again because loading handles pending events. The cursor goes to the start so that
    // the text is not left with it at the end.
    if (Input_Dialog_Record* w = The_Dialog().get()) {
        w->Text_View->grab_focus();
        w->Text_Buffer->place_cursor(w->Text_Buffer->begin());
    }
}

void On_Save() {
    const std::string message = Translate("Saving raw text may not produce a valid scale file.") + "\n" +
                                Translate("Input as scale with given description first and then save?") + "\n\n" +
                                Translate("No will save the text in a plain text file");
    const Message_Box::Button answer =
        Message_Box::Show({Message_Box::Kind::Confirmation, message, Translate("Save scale which way?"),
                           Message_Box::Yes | Message_Box::No | Message_Box::Cancel, Message_Box::Yes, "", The_Dialog().get()});
    if (answer == Message_Box::Yes) {
        // Taken before Apply_Text, whose message boxes leave time for the spin button to change.
        const int32_t n = Scale_Number();
        // After a reading error its box has already told the user, and no file name is asked for.
        if (!Apply_Text() || !The_Dialog()) return;
        // The memory that the text went to is the one saved, with its description.
        std::string description = Scale_Desktop::Description_Of(n);
        File_Chooser::Request request;
        request.kind = "orv";
        request.save = true;
        // The chooser gets a pointer to the local copy, which has to outlive Select_File; the
        // description in memory is not handed out.
        request.description = &description;
        request.parent = The_Dialog().get();
        const std::optional<std::string> name = File_Chooser::Select_File(request);
        if (!name) return;
        // Nothing is saved when the name cannot be quoted. The number is added only for a memory
        // other than 0: scale 3 ends the command with " 3", the current scale with the file name.
        if (const std::optional<std::string> quoted = Callback_Support::Quoted_File_Name(*name))
            Callback_Support::Execute_Command("save/keep_text " + *quoted + (n == 0 ? std::string() : Number_Image(n)));
    } else if (answer == Message_Box::No) {
        // The plain way out: the buffer is written as it stands, without parsing it or touching a
        // scale memory.
        File_Chooser::Request request;
        request.save = true;
        request.parent = The_Dialog().get();
        const std::optional<std::string> name = File_Chooser::Select_File(request);
        if (name && The_Dialog()) Callback_Support::Save_Text_Buffer(The_Dialog()->Text_Buffer, *name);
    }
}

void On_Compare() {
    // An empty area is first filled from the clipboard, and the events are handled so that the
    // text shows before the comparison. If the area is still empty after that, nothing is applied
    // or compared.
    if (Is_Empty_Area()) {
        The_Dialog()->Text_Buffer->set_text(Callback_Support::Get_Clipboard_Text());
        Scale_Win_Interface::Process_Pending_Events();
    }
    if (!The_Dialog() || Is_Empty_Area()) return;
    Apply_Text();
    Callback_Support::Execute_Command("compare *.orv n");
}

}  // namespace Callbacks

}  // namespace Input_Dialog_Pkg
