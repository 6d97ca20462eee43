// EXAMPLE, EXAMPLE/MTS, EXAMPLE/MIDI, EXAMPLE/MIDI/NOSWAP and EXAMPLE/WAVE.
#include "handlers/midi/scale_callbacks_example.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_access.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/note_map.hpp"
#include "model/scale_math.hpp"
#include "sound/wav_translate.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator.hpp"
#include "tuning/translator_compile.hpp"
#include "tuning/translator_events.hpp"
#include "tuning/translator_midi_files.hpp"
#include "tuning/translator_seq_line.hpp"
#include "tuning/translator_translate_midi.hpp"

namespace Scale_Callbacks {

namespace {

// Turns command parameters into file names and options, runs the translator or the WAV writer on
// the current scale, and turns the failures it catches into one error message each. Do_Example
// resolves its input with Find_File and then picks one of three private helpers, which report
// nothing themselves but let exceptions rise to its catch list. Do_Example_Create and
// Do_Example_Wav call their translation directly and have their own lists. Scale, mapping, message
// switches and tuning settings are read from shared desktop and global state at the moment of the
// call. Output units must be closed before an error is reported, which decides where each unit is
// opened and closed.
constexpr size_t Max_Found_Name = 512;

// Puts a space where a minus sign would stand, so the text can follow a word directly: 5 gives "
// 5" and -3 gives "-3". Messages built with it therefore have no space of their own before the
// number.
std::string Img(int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// Closes the output units that a failure left open, so that its message stands on its own.
class Output_Unit {
public:
    Output_Unit() { Scale_Win_Interface::Begin_Output(true); }
    ~Output_Unit() { Close(); }
    // Can be called more than once: the flag lets End_Output run a single time, so a handler may
    // close early and the destructor then does nothing.
    void Close() {
        if (open_) Scale_Win_Interface::End_Output();
        open_ = false;
    }

private:
    bool open_ = true;
};

// Opens and closes a unit of its own for one line. Its callers hold no Output_Unit at that point
// and use it after the translation has returned, so a failed run never prints these notes.
void Put_Unit(std::string_view line) {
    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line(line);
    Scale_Win_Interface::End_Output();
}

// Retunes in two stages: Pre_Scan once, then as many complete retuning attempts as the buffer size
// requires. The unit opened first is closed by unwinding when an exception leaves, before the
// handlers in Do_Example print their message.
void Retune_By_Pitch_Bend(const std::string& input, const std::string& output, bool no_swap) {
    Output_Unit unit;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    const int32_t n = Scale_Bounded::Length(scale);
    if (n < 1) throw Translator::SCALE_IS_EMPTY(Raise_Point("scale_callbacks", 5201));
    // The parameter block outlives all attempts, so a change to it, such as a larger capacity,
    // carries over to the next one. It holds plain pointers to the current scale and mapping,
    // which must stay in place until the work ends.
    Translator::Translate_Midi::Retune_Parameters p;
    // The global switches say what to let through while the parameters say what to block, hence
    // the negation here and in the next two lines.
    p.Block_Program = !Program_Messages;
    p.Block_Controller = !Controller_Messages;
    p.Block_Pitch_Bend = !Pitch_Bend_Messages;
    p.No_Swap = no_swap;
    p.Excluded_Text = Scale_Desktop::Excluded_Channels();
    p.Channel_Used = Translator::Parse_Channel_List(Text_View(p.Excluded_Text));
    p.Mapping = &map;
    p.Scale = &scale;
    p.Input_Name = input;
    p.Output_Name = output;
    // Has to come before the offset, which is computed from these key degrees.
    p.Key_Degrees = Note_Map::Key_Degrees(map, n);
    p.Offset = Map_Manipulations::Note_Offset_Cents(map, scale, p.Key_Degrees);
    // An attempt whose buffer overflows is made again with a larger one: only the lines of the
    // attempt that ends (done or failed otherwise) are shown, once.
    std::vector<std::string> report;
    // Collects lines instead of printing them, because a line already printed could not be
    // withdrawn when an attempt is abandoned.
    p.Put_Line = [&report](std::string_view line) { report.emplace_back(line); };
    const auto show_report = [&report] {
        for (const std::string& line : report) Scale_Win_Interface::Put_Line(line);
        report.clear();
    };
    const Note_Map::Key reference = Note_Map::Reference_Key(map);
    // The reference key may itself be unmapped and then has no degree in the table; the mapping's
    // reference offset is shown instead. The value is used only in the line printed next.
    const int32_t degree = p.Key_Degrees[reference] == Note_Map::Unmapped ? Note_Map::Reference_Offset(map) : p.Key_Degrees[reference];
    Scale_Win_Interface::Put_Line("Retuning with degree" + Img(degree) + " at " +
                                  Scale_Math::Float_Image(Note_Map::Reference_Frequency(map), 4) + " Hertz");
    Scale_Win_Interface::Put_Line("Scale offset is " + Scale_Math::Cents_Image(p.Offset, 3, true));
    try {
        Translator::Translate_Midi::Pre_Scan(p);
        // Empties the report before the first attempt, so that the clearing after an overflow
        // discards only that attempt's lines and not those of the scan.
        show_report();
        for (;;) {
            try {
                // Built anew in each pass, so no state of an abandoned attempt is carried along
                // inside the object and the new capacity is seen from the start.
                Translator::Translate_Midi retuning(p);
                retuning.Retune();
                break;
            } catch (const Translator::BUFFER_OVERFLOW&) {
                // The track's bytes grow, within the bound of every conversion.
                if (p.Byte_Capacity >= Translator::Max_Event_Bytes_Total)
                    throw Translator::BUFFER_OVERFLOW(Raise_Point("scale_callbacks", 5212) + ": " + Translator::Too_Many_Event_Bytes);
                // Reached only when another attempt will follow. On the final overflow the throw
                // above skips this, and the outer handler still shows the lines gathered.
                report.clear();
                // Triples the capacity but stops exactly at the limit, which guarantees that the
                // loop ends. With a limit of 1000 and a start of 200 the attempts use 200, 600 and
                // 1000; an overflow at 1000 is then passed on as an error.
                p.Byte_Capacity = std::min(Translator::Max_Event_Bytes_Total, p.Byte_Capacity * 3);
            }
        }
    } catch (...) {
        // Shows what was gathered before the failure while the unit is still open, then passes the
        // same exception on.
        show_report();
        throw;
    }
    show_report();
    if (p.Voices_Changed) Scale_Win_Interface::Put_Line("Some notes were assigned to a different voice");
}

// The MIDI Tuning Standard road: the tracks copied, one bulk dump of the scale added.
void Retune_By_Tuning_Dump(const std::string& input, const std::string& output) {
    Translator::Translate_Midi_MTS(Scale_Desktop::Current_Scale(), Scale_Desktop::Current_Map(), input, output,
                                   !Pitch_Bend_Messages);
    if (!Pitch_Bend_Messages) Put_Unit("Any pitch bend messages were blocked");
}

// Works in two passes over the input: the first estimates how many events and tempi there are, the
// second compiles with those sizes. Both must get the same mts value, since the estimate depends
// on it.
void Compile(const std::string& input, const std::string& output, bool mts) {
    const Translator::Sequence_Size size = Translator::Estimate_Sequence_Size(input, mts);
    const Translator::Compile_Result r =
        Translator::Compile_Sequence(Scale_Desktop::Current_Scale(), input, output, size.Events, size.Tempi, mts);
    if (r.Voice_Changed) Put_Unit("Some notes were assigned to a different voice");
    if (r.Scale_Empty) Put_Unit("Warning: empty scale and no scale was specified");
}

}  // namespace

std::string Find_File(std::string_view name) {
    std::string found;
    // A name without wildcards is taken as it is when it names a file (a "[" in it is no class).
    if (name.find_first_of("*?") == std::string_view::npos) {
        // With the error code the test does not throw for a path that cannot be examined; such a
        // path, a directory or an empty name simply counts as not found.
        std::error_code error;
        const std::filesystem::path path{std::string(name)};
        if (std::filesystem::is_regular_file(path, error)) found = std::string(name);
        return Text_Characters::Fits(found, Max_Found_Name) ? found : std::string();
    }
    // Returning true goes on to the next match and false ends the search, so directories are
    // passed over and the first other entry is kept.
    Os_Command::Search_Files(name, [&found](const std::string& entry) {
        if (Os_Command::Is_Directory(entry)) return true;
        found = entry;
        return false;
    });
    // An overlong result becomes empty rather than being cut, since a shortened name could point
    // to a different file.
    if (!Text_Characters::Fits(found, Max_Found_Name)) found.clear();
    return found;
}

void Do_Example(std::string_view P1, std::string_view P2, bool Midi, bool Mts, bool No_Swap) {
    const Text_View typed_in = String_Utilities::Strip_Quotes(Text_View(P1));
    const Text_View typed_out = String_Utilities::Strip_Quotes(Text_View(P2));
    const std::string input_name = File_Name_Utilities::Add_Default_Extension(typed_in, Midi ? "mid" : "seq");
    const std::string output = File_Name_Utilities::Add_Default_Extension(typed_out, "mid");
    const std::string input = Find_File(input_name);
    if (input.empty()) {
        // Names the file with its added extension, so the user sees what was really looked for;
        // the typed text stands in when no name could be formed.
        Report_Not_Opened("File not found: ", input_name.empty() ? typed_in.Str() : input_name);
        return;
    }
    try {
        // Midi with Mts false goes by pitch bend, Midi with Mts true by tuning dump, and anything
        // else is compiled as a sequence, where Mts is just passed along. No_Swap has an effect in
        // the first case alone.
        if (Midi && !Mts)
            Retune_By_Pitch_Bend(input, output, No_Swap);
        else if (Midi)
            Retune_By_Tuning_Dump(input, output);
        else
            // The compiler adds the extension itself, and its track name shows the name as given.
            Compile(input, output.empty() ? std::string() : typed_out.Str(), Mts);
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        Report_Error("File could not be created: ", File_Access::Shown(output) + Failure_Reason::Detail_Of(e));
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        // Taken to concern the output, because Find_File had already located the input before the
        // try block began.
        Report_Error("File could not be created: ", File_Access::Shown(output));
    } catch (const END_ERROR&) {
        Report_Error("Premature end of MIDI file", ": " + File_Access::Shown(input));
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(input));
    } catch (const Translator::INVALID_FILE_FORMAT&) {
        // A sequence is text, so the offending line can be quoted from the translator's stored
        // state, which survives the unwinding. A MIDI file has no such line and only its name is
        // given.
        if (Midi)
            Report_Error("Error in file format of ", File_Access::Shown(input));
        else
            Report_Error("Error in file format of ", File_Access::Shown(input) + ": " + File_Access::Shown(Translator::Current_Line_Text()));
    } catch (const Translator::BUFFER_OVERFLOW& e) {
        Report_Error("Internal buffer overflow", ": " + File_Access::Shown(input) + Failure_Reason::Detail_Of(e));
    } catch (const Translator::CHANNEL_OVERFLOW&) {
        Report_Error("Too many simultaneous notes for available MIDI channels at time:", Translator::Error_Time_Image());
    } catch (const Translator::PITCH_NOTATION_ERROR&) {
        Report_Error("Note name was not found", ": " + File_Access::Shown(Translator::Current_Line_Text()));
    } catch (const Translator::PITCH_RANGE_ERROR&) {
        Report_Error("Pitches outside MIDI range in scale/keyboard mapping at time:", Translator::Error_Time_Image());
    } catch (const Translator::SCALE_IS_EMPTY&) {
        Report_Error("Scale is empty");
    } catch (const Translator::SCALE_NOT_FOUND&) {
        Report_Error("Scale file not found", ": " + File_Access::Shown(Translator::Current_Line_Text()));
    } catch (const Translator::UNMAPPED_NOTE&) {
        if (Midi)
            Report_Error("MIDI file contains a note not mapped in the keyboard mapping");
        else
            Report_Error("Note not mapped: ", File_Access::Shown(Translator::Current_Line_Text()));
    } catch (const Os_Command::NO_SUCCESS&) {
        Report_Error("Error reading or writing file");
    }
}

void Do_Example_Wav(std::string_view P1, std::string_view P2, std::string_view P3) {
    const std::string wav = File_Name_Utilities::Add_Default_Extension(String_Utilities::Strip_Quotes(Text_View(P1)), "wav");
    // Read before the unit is opened, so a bad length parameter leaves with no output unit begun.
    const double length = Scale_Desktop::Ratio_Parameter(Text_View(P2));
    const std::string partials = String_Utilities::Strip_Quotes(Text_View(P3)).Str();
    // Declared outside the try block and therefore still open inside the handlers, unlike in
    // Do_Example; each handler has to close it before reporting.
    Output_Unit unit;
    try {
        const Wav_Translate::Result r =
            Wav_Translate::Translate(Scale_Desktop::Current_Scale(), partials, wav, Scale_Desktop::Base_Frequency, length,
                                     Wave_Sample_Rate, Wave_Channels, Wave_32_Bit);
        Scale_Win_Interface::Put_Line(wav + " written with" + Img(r.Partials) + " partials and 1/1 =" +
                                      Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) + " Hertz");
        if (r.Muted) Scale_Win_Interface::Put_Line("Some tones were muted, recommend higher sample frequency");
    } catch (const Wav_Translate::ARGUMENT_ERROR&) {
        unit.Close();
        Report_Error("Invalid argument for operation");
    } catch (const Wav_Translate::FREQ_TOO_LOW&) {
        unit.Close();
        Report_Error("Sample frequency too low");
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        unit.Close();
        Report_Error("Partial file format is invalid: ", File_Access::Shown(partials));
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        // The same exception can come from the partials file or the WAV file, so the cause is
        // worked out afterwards. Unreadability is tested first, because Find_File also finds a
        // file that may not be read and the WAV file would be blamed. With no partials name given,
        // only the WAV file remains.
        unit.Close();
        // A partials file there that may not be read is said so; a WAV file that cannot be
        // created is no missing partials file.
        if (!partials.empty() && File_Access::Unreadable(partials))
            Report_Error("File cannot be read: ", File_Access::Shown(partials));
        else if (partials.empty() || !Find_File(partials).empty())
            Report_Error("File could not be created: ", File_Access::Shown(wav));
        else
            Report_Not_Opened("Partial file not found: ", partials);
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        unit.Close();
        Report_Error("File could not be created: ", File_Access::Shown(wav) + Failure_Reason::Detail_Of(e));
    }
}

// Unlike Do_Example, this takes the MIDI name literally, without a wildcard search. Each handler
// returns, so the warnings at the end appear only after a successful conversion.
void Do_Example_Create(std::string_view P1, std::string_view P2, bool Notation, bool Scale, bool Pitch) {
    const Text_View typed = String_Utilities::Strip_Quotes(Text_View(P1));
    const std::string midi = File_Name_Utilities::Add_Default_Extension(typed, "mid");
    const std::string sequence = String_Utilities::Strip_Quotes(Text_View(P2)).Str();
    Translator::Sequence_Options options;
    options.Excluded = Scale_Desktop::Excluded_Channels();
    options.Names = Notation;
    options.Scale_Pitches = Scale;
    options.Literal_Pitches = Pitch;
    options.Offset = Scale_Desktop::Offset_Pitch;
    options.Tolerance = Scale_Desktop::Tolerance;
    options.Block_Controllers = !Controller_Messages;
    options.Block_Programs = !Program_Messages;
    options.Block_Bends = !Pitch_Bend_Messages;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    bool tuned = false;
    try {
        std::error_code error;
        // Checking for the input first gives OPEN_ERROR a single meaning in the outer handlers:
        // the MIDI file is absent. The inner try keeps that true by turning any later OPEN_ERROR
        // into DISK_ERROR, which is reported with the sequence name.
        if (!std::filesystem::is_regular_file(std::filesystem::path(midi), error))
            throw Persist_Exceptions::OPEN_ERROR(Raise_Point("scale_callbacks", 5210));
        try {
            tuned = Translator::Midi_To_Sequence(Scale_Desktop::Current_Map(), midi, sequence, scale, options);
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            // The MIDI file is there: it is the sequence file that could not be made.
            throw Persist_Exceptions::DISK_ERROR(Raise_Point("scale_callbacks", 5211));
        }
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Not_Opened("File not found: ", midi.empty() ? typed.Str() : midi);
        return;
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        Report_Error("File could not be created: ", File_Access::Shown(sequence) + Failure_Reason::Detail_Of(e));
        return;
    } catch (const END_ERROR&) {
        Report_Error("Premature end of MIDI file", ": " + File_Access::Shown(midi));
        return;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(midi));
        return;
    } catch (const Translator::INVALID_FILE_FORMAT&) {
        Report_Error("Error in file format of ", File_Access::Shown(midi));
        return;
    } catch (const Translator::BUFFER_OVERFLOW& e) {
        Report_Error("Internal buffer overflow", ": " + File_Access::Shown(midi) + Failure_Reason::Detail_Of(e));
        return;
    } catch (const Translator::UNMAPPED_NOTE&) {
        Report_Error("MIDI file contains a note not mapped in the keyboard mapping");
        return;
    }
    // An empty scale matters only when pitches are to be written from it, and it does not stop the
    // conversion: the sequence has been written by now. Both warnings can appear, each in its own
    // unit.
    if (Scale && Scale_Bounded::Length(scale) == 0) Put_Unit("Warning: current scale is empty");
    if (tuned) Put_Unit("Warning: MIDI file was already tuned, tuning is ignored");
}

// The texts are the keys under which the routines are registered and must match those used for
// lookup. The three functions differ in their parameter lists, so each address has to stay paired
// with its own name.
void Register_Example_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Example", &Do_Example);
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Example_Create", &Do_Example_Create);
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Example_Wav", &Do_Example_Wav);
}

}  // namespace Scale_Callbacks
