// The command forms that HELP and the List of Commands show, with a value of the kind each
// parameter word names, for sweeps that type every form as a user would.
//
// The forms are the lines of the shipped "commands.txt" (tools/make_commands_txt.py writes it from
// the vocabulary tables, the CTest commands_data keeps the two equal, and HELP's forms come from
// the same generator), so a form registered in the tables is met here too. A parameter word is a
// prompt's name ("to_file"), the name the tables give a parameter without prompt ("intervals"),
// or "value" / "text" for one that has neither; brackets mark a word a line may leave out.
//
//   for (const Help_Forms::Form& form : Help_Forms::All())
//       Run(form.Line(form.Required()));          // the form as typed with what it needs
//
// Values (Value_Of) are chosen for the files and memories of Prepare and Start_Lines (a just
// major scale as the current scale and in memories 1 and 2, a scale file, a MIDI file, a sequence text, a keyboard
// mapping, a partials file and a command file in the working directory). A word whose kind
// depends on the command it belongs to (SET's "to", the "file" that PLAY plays) takes the
// value of its form; a word no value is known for gives an empty text, which a sweep reports.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "notation/pitch_notations.hpp"
#include "orvel_build_paths.h"

namespace Help_Forms {

struct Parameter {
    std::string Word;  // "to_file", "intervals", "value", "text"
    bool Optional;     // shown in brackets
};

struct Form {
    std::string Command;  // as listed: "Show/cents scale", "Set pause", "@"
    std::vector<Parameter> Parameters;

    // The verb as typed, lower case ("show", "set", "@").
    std::string Verb() const {
        std::string verb = Command.substr(0, Command.find_first_of("/ "));
        for (char& c : verb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return verb;
    }
    // The number of parameters up to the last that is not optional.
    size_t Required() const {
        size_t n = 0;
        for (size_t i = 0; i < Parameters.size(); ++i)
            if (!Parameters[i].Optional) n = i + 1;
        return n;
    }
    // The number of parameters up to the last that has a name of its own (not "value" or "text").
    size_t Named() const {
        size_t n = 0;
        for (size_t i = 0; i < Parameters.size(); ++i)
            if (Parameters[i].Word != "value" && Parameters[i].Word != "text") n = i + 1;
        return n;
    }
    // The form as typed (lower case, as HELP writes it) with the values of its first Count
    // parameters.
    std::string Line(size_t count) const;
};

// The forms in the order of the list, read once.
inline const std::vector<Form>& All() {
    static const std::vector<Form> forms = [] {
        std::vector<Form> result;
        std::ifstream in(ORVEL_SOURCE_DIR "/data/commands.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '!') continue;
            Form form;
            const size_t tab = line.find('\t');
            form.Command = line.substr(0, tab);
            if (tab != std::string::npos) {
                std::istringstream words(line.substr(tab + 1));
                for (std::string word; words >> word;) {
                    const bool optional = word.size() > 2 && word.front() == '[' && word.back() == ']';
                    form.Parameters.push_back({optional ? word.substr(1, word.size() - 2) : word, optional});
                }
            }
            result.push_back(std::move(form));
        }
        return result;
    }();
    return forms;
}

// The files of the working directory that the values name.
inline void Prepare(const std::filesystem::path& work) {
    namespace fs = std::filesystem;
    const fs::path data = ORVEL_TEST_DATA_DIR;
    const auto copy = [&](const fs::path& from, const std::string& to) {
        fs::copy_file(data / from, work / to, fs::copy_options::overwrite_existing);
    };
    copy("scales/just_major.orv", "s.orv");
    copy("scales/just_twelve.orv", "t.orv");
    copy("midi/two_tracks.mid", "song.mid");
    copy("sequences/two_voices.seq", "song.seq");
    copy("mappings/linear.kbm", "keys.kbm");
    copy("lattices/fifths.txt", "lattice.txt");
    copy("partials/harmonics.txt", "partials.txt");
    std::ofstream(work / "c.cmd") << "echo in c\n";
}

// The lines that give every form the same start: the just major scale current and in
// memories 1 and 2, and the primes up to 5 in use (the approximations' searches through the
// primes up to 29 take a minute on that scale).
// The desktop as every form starts from it, before Start_Lines run: no question left open, the
// memories empty, the listings' settings of the sweeps.
inline void Reset_State() {
    Scale_User_Command::Cancel_Prompt();
    Scale_Desktop::Initialize();
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
    Scale_Callbacks::Show_Index = Scale_Callbacks::Show_Unit = Scale_Callbacks::Show_Interval_Names = true;
}

inline const std::vector<std::string>& Start_Lines() {
    static const std::vector<std::string> lines = {"load s", "copy 0 1", "copy 0 2", "set limit 5"};
    return lines;
}

// A value of the kind Word names, for the form Command (as listed); empty when none is known.
inline std::string Value_Of(const std::string& word, const std::string& command) {
    // Words whose kind depends on their command: the command's own value.
    static const std::map<std::pair<std::string, std::string>, std::string> of_form = {
        // SET's prompt "To" stands for every kind of setting: the value it has at start.
        {{"Set limit", "to"}, "7"},
        {{"Set frequency", "to"}, "261.6255653005986"},
        {{"Set pause", "to"}, "off"},
        {{"Set index", "to"}, "on"},
        {{"Set calc_output", "to"}, "short"},
        {{"Set onerror", "to"}, "cont"},
        {{"Set name", "to"}, "on"},
        {{"Set unit", "to"}, "on"},
        {{"Set controller", "to"}, "off"},
        {{"Set program", "to"}, "off"},
        {{"Set pitch_bend", "to"}, "off"},
        {{"Set sagittal", "to"}, "pure"},
        {{"Set int_file", "to"}, "intnames.par"},
        {{"Set default", "to"}, "."},
        {{"Set tolerance", "to"}, "1/3"},
        {{"Set maxdiff", "to"}, "0.0"},
        {{"Set attribute", "to"}, "cents"},
        {{"Set notation", "to"}, "E12"},
        {{"Set first", "to"}, "0"},
        {{"Set int_steps", "to"}, "-1"},
        {{"Set diff_degree", "to"}, "0"},
        {{"Set synthesizer", "to"}, "tun"},
        // SET's keyword alone: one that needs no value.
        {{"Set", "what"}, "adjustment"},
        // COPY/PITCH's prompt "Value" is a pitch.
        {{"Copy/pitch", "value"}, "5/4"},
        // SPAWN runs a program of the system.
        {{"Spawn", "command"}, "true"},
        {{"Spawn/detached", "command"}, "true"},
        {{"Spawn/quiet", "command"}, "true"},
        // The file PLAY plays would go to the outside player: a file that is not there.
        {{"Play", "file"}, "absent.mid"},
        // PLAY/MODE takes its mode as one word (a program number may follow): quoted, with its
        // blanks.
        {{"Play/mode", "name_pattern_or_mode"}, "\"2 2 1 2 2 2 1\""},
        {{"Load/mapping", "from_file"}, "keys"},
        {{"Lattice/load", "from_file"}, "lattice.txt"},
        {{"Import", "from_file"}, "absent.zip"},
        {{"Import/zip", "from_file"}, "absent.zip"},
    };
    if (auto it = of_form.find({command, word}); it != of_form.end()) return it->second;
    static const std::map<std::string, std::string> of_word = {
        {"to", "3"},
        {"which", "1"},
        {"pitch", "3/2"},
        {"other_pitch", "5/4"},
        {"the_pitch", "3/2"},
        {"to_pitch", "5/4"},
        {"new_value", "3/2"},
        {"position", "1"},
        {"in_position", "1"},
        {"with_position", "1"},
        {"from_position", "1"},
        {"to_position", "2"},
        {"degree", "1"},
        {"with_degree", "1"},
        {"interval", "3/2"},
        {"the_interval", "3/2"},
        {"new_interval", "3/2"},
        {"with_interval", "3/2"},
        {"in_interval", "3/2"},
        {"within_range", "3/2"},
        {"low_interval", "6/5"},
        {"high_interval", "3/2"},
        {"intervals", "5/4 3/2"},
        {"pitches", "5/4 3/2"},
        {"range", "6/5 3/2"},
        {"interval_classes", "1"},
        {"beat_rate", "1"},
        {"beat_rate_and_intervals", "1 3/2"},
        {"beat_frequency", "1.0"},
        {"command", "\"echo hi\""},
        {"with_scale", "1"},
        {"after_scale", "1"},
        {"the_scale", "1"},
        {"of_scale", "1"},
        {"from_scale", "1"},
        {"comma_scale", "1"},
        {"consonance_scale", "1"},
        {"scale", "1"},
        {"other_scale", "2"},
        {"scale_memory", "1"},
        {"first_pitch_memory", "1"},
        {"to_file", "out"},
        {"from_file", "s"},
        {"the_file", "song.mid"},
        {"file", "s.orv"},
        {"command_file", "c"},
        {"partials_file", "partials.txt"},
        {"remove_file", "absent.orv"},
        {"remove_file(s)", "absent*.orv"},
        {"new_directory", "newdir"},
        {"directory", "."},
        {"file_mask", "*.orv"},
        {"search_pattern", "*"},
        {"name_pattern", "*"},
        {"search_text", "major"},
        {"formal_octave", "2/1"},
        {"new_octave", "2/1"},
        {"octave", "2/1"},
        {"minimal_octave", "1"},
        {"period", "2/1"},
        {"division", "12"},
        {"first_division", "12"},
        {"divisions", "12 19"},
        {"step", "100.0"},
        {"size", "5"},
        {"to_size", "20"},
        {"generator", "3/2"},
        {"comma(s)", "81/80"},
        {"comma", "81/80"},
        {"resolution", "0.01"},
        {"order", "5"},
        {"number", "3"},
        {"of_number", "3"},
        {"count", "3"},
        {"max_count", "3"},
        {"steps", "3"},
        {"step_count", "1"},
        {"small_count", "5"},
        {"large_count", "2"},
        {"down_count", "2"},
        {"maximum_deviation", "0.1"},
        {"standard_deviation", "1.0"},
        {"mean_deviation", "1.0"},
        {"max_difference", "0.1"},
        {"limit", "5"},
        {"prime_limit", "5"},
        {"by_factor", "0.5"},
        {"factor", "3/2"},
        {"the_factor", "3/2"},
        {"with_factor", "3/2"},
        {"size_factor", "2"},
        {"factor_horizontal", "3/2"},
        {"factor_vertical", "5/4"},
        {"first_harmonic", "8"},
        {"last_harmonic", "16"},
        {"expression", "3/2*2"},
        {"rank", "2"},
        {"number_of_parts", "3"},
        {"lowest_number", "4"},
        {"highest_number", "8"},
        {"highest_order", "8"},
        {"with_part", "1"},
        {"with_base", "2"},
        {"with_exponent", "2"},
        {"the_prime", "3"},
        {"first_prime", "3"},
        {"second_prime", "5"},
        {"prime", "3"},
        {"ratio_1", "3/2"},
        {"ratio_2", "5/4"},
        {"of_mode", "1"},
        {"of_interval/chord", "3/2"},
        {"of_chord", "4:5:6"},
        {"mode", "2 2 1 2 2 2 1"},
        {"name_pattern_or_mode", "2 2 1 2 2 2 1"},
        {"note_names", "C D E F G A B"},
        {"note_name", "E"},
        {"lower_bound", "0.5"},
        {"higher_bound", "1.5"},
        {"frequency", "440"},
        {"frequencies", "440 550"},
        {"sample_frequency", "44100"},
        {"width", "10"},
        {"height", "10"},
        {"length", "3"},
        {"iterations", "3"},
        {"target", "1"},
        {"source", "1"},
        {"signature", "2 2"},
        {"probability", "0.5"},
        {"step_percentage", "50"},
        {"step-pattern", "2 1"},
        {"pattern", "1"},
        {"the_val", "<7 11 16]"},
        {"depth_factor", "7"},
        {"add_intervals", "3/2"},
        {"add_constant", "0"},
        {"multiply_size_by", "2"},
        {"notation_system", "E12"},
        {"notation", "E12"},
        {"name", "x"},
        {"separator", "|"},
        {"channels", "10"},
        {"offset", "1/1"},
        {"scale_length", "100"},
        {"duration", "1"},
    };
    if (auto it = of_word.find(word); it != of_word.end()) return it->second;
    return {};
}

inline std::string Form::Line(size_t count) const {
    std::string line;
    for (char c : Command) line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < count && i < Parameters.size(); ++i)
        line += (Command == "@" ? "" : " ") + Value_Of(Parameters[i].Word, Command);
    return line;
}

}  // namespace Help_Forms
