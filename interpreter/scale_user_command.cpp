#include "interpreter/scale_user_command.hpp"

#include <array>
#include <optional>
#include <vector>

#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/variable_length.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "interpreter/scale_command_input.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "model/scale_substitution.hpp"

namespace Scale_User_Command {

// The exceptions of the reader; none leaves Parse_Line.
namespace Get {
// A prompt was shown and its answer is awaited.
ORVEL_ERROR(Is_Waiting, "SCALE_USER_COMMAND.GET.IS_WAITING");
// A parameter is missing where no prompt may be shown.
ORVEL_ERROR(Not_Interactive, "SCALE_USER_COMMAND.GET.NOT_INTERACTIVE");
}  // namespace Get

namespace {

using namespace Command_Vocabulary;
using Scale_Command_Input::Is_Blank;
using Scale_Command_Input::Match_Keyword;
using Scale_Command_Input::Match_Result;
using CC = Command_Code;

// A parse that ends with a result code other than a command.
struct Parse_Failure {
    Command_Code Code;
};

struct State {
    std::array<Variable_Length::Var_String, 3> Parameters{
        Variable_Length::Var_String(Parameter_Capacity), Variable_Length::Var_String(Parameter_Capacity),
        Variable_Length::Var_String(Parameter_Capacity)};
    std::string Pending_Line;  // at most Parameter_Capacity characters
    bool Prompt_Pending = false;
    bool Prompt_Has_Default = false;
    std::string Error_Detail;
    // Counts the changes of Parameters and Error_Detail (every parse, every kept parse put back),
    // so that a kept parse knows whether they still hold it.
    std::uint64_t Changes = 0;
};

// The state is made on its first use and then reached through one pointer, so that a call of
// the accessors below tests no guard of a static and saves no registers.
[[gnu::noinline, gnu::cold]] State* Made_State() {
    static State state;
    return &state;
}

State* state_made = nullptr;

inline State& The_State() {
    if (state_made == nullptr) [[unlikely]]
        state_made = Made_State();
    return *state_made;
}

void Store(int target, Text_View text) {
    Variable_Length::Copy(The_State().Parameters[static_cast<size_t>(target - 1)], text,
                          Variable_Length::Truncation::Right);
}

// Text without its leading and trailing spaces.
Text_View Cut_Spaces(Text_View text) {
    int first = text.First(), last = text.Last();
    while (first <= last && text.At(first) == ' ') ++first;
    while (last >= first && text.At(last) == ' ') --last;
    return text.Slice(first, last);
}

// The scan of one line: Get_Command of the reader.
class Reader {
public:
    Reader(Text_View line, bool ask_optional, bool interactive)
        : line_(line), pos_(line.First()), ask_optional_(ask_optional), interactive_(interactive) {}

    Command_Code Get_Command() {
        for (auto& p : The_State().Parameters) Variable_Length::Clear(p);
        The_State().Error_Detail.clear();
        try {
            return Top_Level();
        } catch (const Parse_Failure& failure) {
            return failure.Code;
        }
    }

private:
    Command_Code Top_Level() {
        Skip_Blanks();
        if (pos_ > line_.Last()) return CC::EMPTY_COMMAND;
        const Match_Result verb = Match_Keyword(line_, pos_, Verb_Table());
        if (verb.Value == -2) return CC::AMBIGUOUS_COMMAND;
        if (verb.Value < 0) return Without_Verb();
        token_end_ = verb.Last;
        pos_ = verb.Last + 1;
        const Verb& v = Verb_Of(verb.Value);
        switch (v.Kind) {
            case Rule::Regular: return Regular(v);
            case Rule::Set: return Set_Rule();
            case Rule::Show: return Show_Rule();
            case Rule::Exit: return v.Entries.front().Code;
            case Rule::Cd:
                Store(1, Cut_Spaces(line_.From(token_end_ + 1)));
                return v.Entries.front().Code;
            case Rule::Echo:
                // The line from the second character after the verb word, as it stands.
                if (token_end_ + 2 <= line_.Last()) Store(1, line_.From(token_end_ + 2));
                return v.Entries.front().Code;
        }
        return CC::UNKNOWN_COMMAND;
    }

    // "@file parameters" and "name := expression".
    Command_Code Without_Verb() {
        if (line_.At(pos_) == '@') {
            ++pos_;
            if (At_End()) Prompt(External_Prompt());
            Get_Parameter_Text(1);
            Rest_To_Parameter(2);
            return CC::EXTERNAL;
        }
        const std::string_view rest = line_.From(pos_).Chars();
        const size_t at = rest.find(":=");
        if (at == std::string_view::npos) return CC::UNKNOWN_COMMAND;
        const int assign = pos_ + static_cast<int>(at);
        const Text_View name = Cut_Spaces(line_.Slice(pos_, assign - 1));
        if (name.Is_Empty()) return CC::MISSING_PARAMETER;
        Store(1, name);
        pos_ = assign + 2;
        if (At_End()) Prompt(Assign_Prompt());
        Rest_To_Parameter(2);
        return CC::ASSIGN;
    }

    Command_Code Regular(const Verb& verb) {
        if (verb.Places == 0) {
            const Entry& only = verb.Entries.front();
            if (only.Params.No_Text_After && !At_End()) return CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED;
            if (Next_Qualifier()) return Qualifier_Failure(CC::WRONG_COMMAND_SYNTAX);
            Take_Parameters(only.Params);
            return only.Code;
        }
        std::vector<int> values;
        while (static_cast<int>(values.size()) < verb.Places && Next_Qualifier()) {
            const int value = Match_Qualifier(verb.Qualifiers);
            if (verb.Illegal[static_cast<size_t>(value)]) return Qualifier_Failure(CC::ILLEGAL_QUALIFIER);
            values.push_back(value);
        }
        if (Next_Qualifier()) return Qualifier_Failure(CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
        const Entry* entry = verb.Find(values);
        if (entry == nullptr) {
            // Some verbs take their parameters (and prompt for them) before the combination is
            // refused.
            if (verb.Checked_After_Parameters) Take_Parameters(verb.Parameters_Of_Refused(values)->Params);
            return CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;
        }
        Take_Parameters(entry->Params);
        return entry->Code;
    }

    Command_Code Set_Rule() {
        const Set_Vocabulary& set = Set();
        if (At_End()) Prompt(set.Keyword_Prompt);
        if (!Skip_Blanks()) return CC::WRONG_COMMAND_SYNTAX;
        const Match_Result keyword = Match_Keyword(line_, pos_, set.Keywords);
        if (keyword.Value < 0) return Scale_Command_Input::Parameter_Error_Code(keyword.Value);
        pos_ = keyword.Last + 1;
        const Entry& entry = set.Entries[static_cast<size_t>(keyword.Value - 1)];
        Take_Parameters(entry.Params);
        return entry.Code;
    }

    Command_Code Show_Rule() {
        const Show_Vocabulary& show = Show();
        std::vector<int> values;
        while (values.size() < 3 && Next_Qualifier()) values.push_back(Match_Qualifier(show.Qualifiers));
        if (Next_Qualifier()) return Qualifier_Failure(CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
        if (values.size() >= 2 && !show.Second_Accepted[static_cast<size_t>(values[0])][static_cast<size_t>(values[1])])
            return CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;
        int sum = 0;
        for (int v : values) sum += v;

        const Show_Keyword& listing = show.By_Keyword[static_cast<size_t>(show.Scale_Listing - 1)];
        if (At_End()) return Show_Code(listing, sum, true);
        if (!Skip_Blanks()) return CC::WRONG_COMMAND_SYNTAX;
        const Match_Result keyword = Match_Keyword(line_, pos_, show.Keywords);
        if (keyword.Value < 0) {
            // A scale-memory number in place of a keyword lists that scale, quoted too.
            if (Scale_Command_Input::Is_Integer(line_.Slice(pos_, Word_Before_Blank()).Chars()) ||
                Scale_Command_Input::Is_Integer(Quoted_Word()))
                return Show_Code(listing, sum, false);
            return Scale_Command_Input::Parameter_Error_Code(keyword.Value);
        }
        pos_ = keyword.Last + 1;
        if (keyword.Value == show.Default_Keyword) {
            if (!values.empty()) return CC::COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED;
            if (!At_End()) return CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED;
            return CC::CHANGE_DIR;
        }
        return Show_Code(show.By_Keyword[static_cast<size_t>(keyword.Value - 1)], sum, true);
    }

    Command_Code Show_Code(const Show_Keyword& keyword, int sum, bool blank_first) {
        int index = keyword.Any_Sum;
        if (index < 0) {
            auto it = keyword.By_Sum.find(sum);
            if (it == keyword.By_Sum.end()) return sum <= keyword.Limit ? keyword.Other_Sums : keyword.Beyond_Limit;
            index = it->second;
        }
        const Entry& entry = Show().Entries[static_cast<size_t>(index)];
        Take_Parameters(entry.Params, blank_first);
        return entry.Code;
    }

    // The qualifier word after the "/" at Pos, in Table; a failed match ends the parse.
    int Match_Qualifier(const Keyword_Table& table) {
        const Match_Result m = Match_Keyword(line_, pos_ + 1, table);
        if (m.Value < 0) throw Parse_Failure{Qualifier_Failure(Scale_Command_Input::Qualifier_Error_Code(m.Value))};
        pos_ = m.Last + 1;
        return m.Value;
    }

    // A qualifier error at the last "/" found. When the text from the "/" to the next blank looks
    // like a file path, the detail says how to write it.
    Command_Code Qualifier_Failure(Command_Code code) {
        int end = slash_;
        while (end < line_.Last() && !Is_Blank(line_.At(end + 1))) ++end;
        const std::string_view word = line_.Slice(slash_, end).Chars();
        if (word.find('/', 1) != std::string_view::npos || word.find('.') != std::string_view::npos)
            The_State().Error_Detail = ": write a file path such as " + std::string(word) +
                                       " in double quotes (a \"/\" starts a qualifier)";
        return code;
    }

    // The parameters of a code (Blank_First: at least one blank must come before them).
    void Take_Parameters(const Parameters& params, bool blank_first = true) {
        if (At_End()) {
            if (params.None_Allowed) return;
        } else if (params.No_Text_After && params.Slots.empty()) {
            throw Parse_Failure{CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED};
        } else if (blank_first && !Skip_Blanks()) {
            throw Parse_Failure{CC::WRONG_COMMAND_SYNTAX};
        }
        for (const Slot& slot : params.Slots) {
            if (At_End()) {
                if (!slot.Prompt.empty() && (!slot.Optional || ask_optional_)) Prompt(slot.Prompt);
                break;
            }
            if (slot.Kind == Slot_Kind::Word) Get_Parameter_Text(slot.Target);
            else Rest_To_Parameter(slot.Target);
        }
        if (params.No_Text_After && !At_End()) throw Parse_Failure{CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED};
    }

    // One parameter: quoted (the text between a double quote and the next one, blanks and all:
    // every reader takes it as the same text unquoted), an exponent vector from "|" to the next
    // ">", or a word up to the next blank. A quote that is not closed is a missing parameter.
    void Get_Parameter_Text(int target) {
        Skip_Blanks();
        if (pos_ > line_.Last()) return;
        const int start = pos_;
        if (line_.At(start) == '"') {
            int close = start + 1;
            while (close <= line_.Last() && line_.At(close) != '"') ++close;
            if (close > line_.Last()) throw Parse_Failure{CC::MISSING_PARAMETER};
            pos_ = close + 1;
            Store(target, line_.Slice(start + 1, close - 1));
            return;
        }
        int last = -1;
        if (line_.At(start) == '|') {
            for (int i = start + 1; i <= line_.Last(); ++i)
                if (line_.At(i) == '>') {
                    last = i;
                    break;
                }
        }
        if (last < 0) last = Word_Before_Blank();
        pos_ = last + 1;
        if (pos_ <= line_.Last() && line_.At(pos_) == '"') ++pos_;  // a quote right after the word
        Store(target, Cut_Spaces(line_.Slice(start, last)));
    }

    void Rest_To_Parameter(int target) {
        if (pos_ <= line_.Last()) Store(target, Cut_Spaces(line_.From(pos_)));
        pos_ = line_.Last() + 1;
    }

    // The text between the double quote at Pos and the next one; empty when no quote stands at
    // Pos or none closes it.
    std::string_view Quoted_Word() const {
        if (pos_ > line_.Last() || line_.At(pos_) != '"') return {};
        for (int close = pos_ + 1; close <= line_.Last(); ++close)
            if (line_.At(close) == '"') return line_.Slice(pos_ + 1, close - 1).Chars();
        return {};
    }

    // The last index before the next blank from Pos (or the line's end).
    int Word_Before_Blank() const {
        int last = pos_;
        while (last < line_.Last() && !Is_Blank(line_.At(last + 1))) ++last;
        return last;
    }

    // Moves Pos over the blanks there; true when it moved.
    bool Skip_Blanks() {
        const int start = pos_;
        while (pos_ <= line_.Last() && Is_Blank(line_.At(pos_))) ++pos_;
        return pos_ > start;
    }

    bool At_End() const {
        for (int i = pos_; i <= line_.Last(); ++i)
            if (!Is_Blank(line_.At(i))) return false;
        return true;
    }

    // True when a "/" follows after blanks; Pos then stands on it. Otherwise Pos is unchanged.
    bool Next_Qualifier() {
        int i = pos_;
        while (i <= line_.Last() && Is_Blank(line_.At(i))) ++i;
        if (i > line_.Last() || line_.At(i) != '/') return false;
        pos_ = slash_ = i;
        return true;
    }

    [[noreturn]] void Prompt(const std::string& text) {
        if (!interactive_) throw Get::Not_Interactive();
        State& state = The_State();
        state.Prompt_Pending = true;
        Scale_Win_Interface::Set_Prompt_Mode(true);
        Scale_Win_Interface::Put_Message(text, "");
        state.Prompt_Has_Default = text.find('[') != std::string::npos;
        throw Get::Is_Waiting();
    }

    Text_View line_;
    int pos_;
    int token_end_ = 0;  // the last index of the verb word
    int slash_ = 0;      // the "/" of the last qualifier
    bool ask_optional_;
    bool interactive_;
};

// Parses Text; a prompt gives INCOMPLETE_COMMAND, a missing parameter that may not be asked for
// MISSING_PARAMETER.
Command_Code Run(Text_View text, bool ask_optional, bool interactive) {
    ++The_State().Changes;
    try {
        return Reader(text, ask_optional, interactive).Get_Command();
    } catch (const Get::Is_Waiting&) {
        return CC::INCOMPLETE_COMMAND;
    } catch (const Get::Not_Interactive&) {
        return CC::MISSING_PARAMETER;
    }
}

// Keeps an interactive line: failures in the history ring only (so that the user can recall and
// correct them), commands also in the command history window.
void Record(Command_Code code) {
    const std::string& pending = The_State().Pending_Line;
    switch (code) {
        case CC::INCOMPLETE_COMMAND:
        case CC::WRONG_COMMAND_SYNTAX:
        case CC::CANCELLED:
        case CC::LEAVE:
            return;
        case CC::EMPTY_COMMAND:
            Scale_Win_Interface::Flush_Before_Input();
            return;
        default:
            if (Command_Codes::Is_Command(code)) {
                Scale_Win_Interface::Flush_Before_Input();
                Scale_Win_Interface::Log_Command_Line(pending);
            }
            String_Command_Buffer::Add(pending);
    }
}

}  // namespace

Command_Code Parse_Line(Text_View line, bool interactive) {
    State& state = The_State();
    if (!interactive) return Run(line, false, false);
    Command_Code code;
    if (!state.Prompt_Pending) {
        int first = line.First();
        while (first <= line.Last() && Is_Blank(line.At(first))) ++first;
        state.Pending_Line = std::string(Text_Characters::First(line.From(first).Chars(), Parameter_Capacity));
        code = Run(line, false, true);
        if (code == CC::INCOMPLETE_COMMAND) return code;
    } else {
        // The line answers the pending prompt.
        if (String_Utilities::Is_Blank(line) && !state.Prompt_Has_Default) {
            code = CC::MISSING_PARAMETER;
        } else {
            state.Pending_Line += ' ';
            state.Pending_Line += line.Chars();
            Text_Characters::Cut(state.Pending_Line, Parameter_Capacity);
            code = Run(state.Pending_Line, !state.Prompt_Has_Default, true);
            if (code == CC::INCOMPLETE_COMMAND) return code;
        }
        state.Prompt_Pending = false;
        Scale_Win_Interface::Set_Prompt_Mode(false);
    }
    Record(code);
    return code;
}

Command_Code Parse_Line_Kept(Text_View line, Kept_Parse& kept) {
    State& state = The_State();
    if (kept.Valid && kept.Line == line.Chars()) {
        if (kept.Put_At_Change != state.Changes) {
            for (size_t i = 0; i < state.Parameters.size(); ++i)
                Variable_Length::Copy(state.Parameters[i], Text_View(kept.Parameters[i]), Variable_Length::Truncation::Right);
            state.Error_Detail = kept.Error_Detail;
            kept.Put_At_Change = ++state.Changes;
        }
        return kept.Code;
    }
    const Command_Code code = Parse_Line(line, false);
    kept.Line = std::string(line.Chars());
    kept.Code = code;
    for (size_t i = 0; i < state.Parameters.size(); ++i) kept.Parameters[i] = state.Parameters[i].Str();
    kept.Error_Detail = state.Error_Detail;
    kept.Valid = true;
    kept.Put_At_Change = state.Changes;
    return code;
}

namespace {

// The next line from the console with the prompt "| "; none when the console was stopped.
std::optional<std::string> Next_Line() {
    try {
        return Scale_Win_Interface::Get_Line("| ", true);
    } catch (const Scale_Win_Interface::Stopped&) {
        return std::nullopt;
    }
}

}  // namespace

Command_Code Read_Next_Command(Text_View parameters) {
    const std::optional<std::string> line = Next_Line();
    if (!line) return CC::LEAVE;
    Text substituted;
    try {
        substituted = Scale_Substitution::Substitute(*line, parameters);
    } catch (const Scale_Substitution::PARAMETER_NOT_FOUND&) {
        return CC::MISSING_PARAMETER;
    }
    return Parse_Line(substituted, true);
}

Command_Code Get_From_Console() {
    const std::optional<std::string> line = Next_Line();
    return line ? Parse_Line(*line, true) : CC::LEAVE;
}

const std::string& Parameter_1() { return The_State().Parameters[0].Str(); }
const std::string& Parameter_2() { return The_State().Parameters[1].Str(); }
const std::string& Parameter_3() { return The_State().Parameters[2].Str(); }

bool Prompt_Pending() { return The_State().Prompt_Pending; }

void Cancel_Prompt() {
    State& state = The_State();
    if (!state.Prompt_Pending) return;
    state.Prompt_Pending = false;
    state.Pending_Line.clear();
    Scale_Win_Interface::Set_Prompt_Mode(false);
    Scale_Win_Interface::Flush_Before_Input();
}

void Clear_Commands() { String_Command_Buffer::Clear(); }

const std::string& Error_Detail() { return The_State().Error_Detail; }

}  // namespace Scale_User_Command
