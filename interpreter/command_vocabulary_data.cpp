// The vocabulary of the command language, written once: the verbs in the order of the verb table
// (the value of a verb is its position), each verb's qualifiers with their values, the qualifier
// words of a shared table that the verb refuses, the listed combinations that are refused because
// their qualifier sum would select an unrelated command, whether the combination is tested only
// after the parameters, and for each code its combinations and parameters. The notation is
// described in command_vocabulary.hpp. SET lists its keywords (the value of a keyword is its
// position) in place of combinations; SHOW has its own tables at the end.
#include "interpreter/command_vocabulary_data.hpp"

namespace Command_Vocabulary::Data {

using enum Command_Codes::Command_Code;

// Has no leading underscore, so Whole_Prompt completes it to "_What: " when the SET words are
// compiled. A text that begins with an underscore would be shown exactly as written, including its
// colon and final blank.
const char* const Set_Keyword_Prompt = "What";
// Completed on first use by the function of the same name in the enclosing namespace, which keeps
// the finished string; this one is only the raw text.
const char* const External_Prompt = "Command File";
// Also raw text without underscore and colon. The calculate verb has the same word as a prompt in
// its own rows, so a change here does not reach that one.
const char* const Assign_Prompt = "Expression";

// The fields of a row are name, rule, qualifier places, word list, refused words, refused
// combinations, the flag for the late test, and the code rows. Inserting a row shifts the value of
// every verb after it. A refused combination must stand in both places: for directory, description
// 6 plus welltemp 9 gives 15, the value of rational, so "/description/welltemp" is listed in the
// row of DIR_RATIONAL and again among the refused. Adjacent literals are joined, so each line of a
// long refused list but the last must end in a comma and a blank.
std::span<const Verb_Row> Verb_Rows() {
    // An array made while compiling (a vector would copy every row and its codes at the first
    // use).
    static const Verb_Row rows[] = {
        // 1
        {"add", Rule::Regular, 1, "power 1, add 2, mediant 3, summation 4, meansquare 5, golden 6",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", ADD, "none or R1"},
                {"/power", ADD_POWER, "none or R1"},
                {"/add", ADD_ADD, "none or R1"},
                {"/mediant", ADD_MEDIANT, "none or R1"},
                {"/summation", ADD_SUMMATION, "none or R1"},
                {"/meansquare", ADD_MEANSQUARE, "none or R1"},
                {"/golden", ADD_GOLDEN, "none or R1"},
            }},
        // 2
        {"calculate", Rule::Regular, 2, "nooutput 1, leastsquare 2, factor 4, minimax 6, top 8, rms_top 10",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CALCULATE, "R1; asks 1 \"Expression\""},
                {"/nooutput", CALCULATE_NOOUTPUT, "R1; asks 1 \"Expression\""},
                {"/leastsquare", CALCULATE_LEASTSQUARE, "none or R1"},
                {"/factor", CALCULATE_FACTOR, "R1; asks 1 \"Expression\""},
                {"/minimax", CALCULATE_MINIMAX, "none or R1"},
                {"/top", CALCULATE_TOP, "none or R1"},
                {"/rms_top", CALCULATE_RMS_TOP, "none or R1"},
                {"/nooutput/leastsquare", CALCULATE_LEASTSQUARE_NOOUTPUT, "none or R1"},
                {"/nooutput/factor", CALCULATE_FACTOR_NOOUTPUT, "R1; asks 1 \"Expression\""},
                {"/nooutput/minimax", CALCULATE_MINIMAX_NOOUTPUT, "none or R1"},
                {"/nooutput/top", CALCULATE_TOP_NOOUTPUT, "none or R1"},
                {"/nooutput/rms_top", CALCULATE_RMS_TOP_NOOUTPUT, "none or R1"},
            }},
        // 3
        {"catalogue", Rule::Regular, 1, "pitch 1, scale 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CATALOGUE, "none or R1"},
                {"/pitch", CATALOGUE_PITCH, "none or R1"},
                {"/scale", CATALOGUE_SCALE, "none or R1"},
            }},
        // 4
        {"clear", Rule::Regular, 1, "all 1, mapping 2, commands 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CLEAR, "none or R1"},
                {"/all", CLEAR_ALL, "none or R1"},
                {"/mapping", CLEAR_MAPPING, "none or R1"},
                {"/commands", CLEAR_COMMANDS, "none or R1"},
            }},
        // 5
        {"copy", Rule::Regular, 2, "freq_map 1, map_freq 2, pitch 3, random 4, notation 5",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", COPY, "W1 R3; asks 1 \"Which\", 2 \"To\""},
                {"/freq_map", COPY_FREQ_MAP, "none or W1 or W1 R3"},
                {"/map_freq", COPY_MAP_FREQ, "none or W1 or W1 R3"},
                {"/pitch", COPY_PITCH, "W1 R3; asks 1 \"Value\", 2 \"To\""},
                {"/random", COPY_RANDOM, "none or W1 or W1 R3"},
                {"/notation", COPY_NOTATION, "W1 or W1 W2 R3; asks 1 \"Note name\", 2 \"_To [0]: \""},
                {"/pitch/random", COPY_PITCH_RANDOM, "W1 W2 R3; asks 1 \"Lower bound\", 2 \"Higher bound\""},
            }},
        // 6
        {"delete", Rule::Regular, 1, "start 1, greater 2, equal 3, smaller 4, interval 5, floats 6, model 7, egalize 8, nearest 9, factor 10, random 11, under 12, odd_under 13, den_factor 14, over 15, odd_over 16",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", DELETE, "W1 R2; asks 1 \"Position\""},
                {"/start", DELETE_START, "W1 R2; asks 1 \"From Position\""},
                {"/greater", DELETE_GREATER, "W1 R2; asks 1 \"Pitch\""},
                {"/equal", DELETE_EQUAL, "W1 R2; asks 1 \"Pitch\""},
                {"/smaller", DELETE_SMALLER, "W1 R2; asks 1 \"Pitch\""},
                {"/interval", DELETE_INTERVAL, "W1 R2; asks 1 \"Position\""},
                {"/floats", DELETE_FLOATS, "none or W1 R2"},
                {"/model", DELETE_MODEL, "W1 R2; asks 1 \"Scale\""},
                {"/egalize", DELETE_EGALIZE, "none or W1 R2"},
                {"/nearest", DELETE_NEAREST, "W1 R2; asks 1 \"Pitch\""},
                {"/factor", DELETE_FACTOR, "W1 R2; asks 1 \"Factor\""},
                {"/random", DELETE_RANDOM, "none or W1 R2"},
                {"/under", DELETE_UNDER, "none or W1 R2"},
                {"/odd_under", DELETE_ODD_UNDER, "none or W1 R2"},
                {"/den_factor", DELETE_DEN_FACTOR, "W1 R2; asks 1 \"Factor\""},
                {"/over", DELETE_OVER, "none or W1 R2"},
                {"/odd_over", DELETE_ODD_OVER, "none or W1 R2"},
            }},
        // 7
        {"directory", Rule::Regular, 2, "name_only 1, save_list 2, wide 4, description 6, welltemp 9, lineartemp 12, rational 15, proper 18, trivalent 21, mode 24, eulerfokker 27, harmonic 30, cs 33, non_monoton 36, circulating 39, mapping 42, create 44, size 45, findstring 46, steps_show 47",
            /* illegal */ "",
            /* rejected */ "/description/welltemp, "
                            "/description/lineartemp, "
                            "/description/rational, "
                            "/welltemp/lineartemp, "
                            "/description/proper, "
                            "/welltemp/rational, "
                            "/description/trivalent, "
                            "/welltemp/proper, "
                            "/lineartemp/rational, "
                            "/description/mode, "
                            "/welltemp/trivalent, "
                            "/lineartemp/proper, "
                            "/description/eulerfokker, "
                            "/welltemp/mode, "
                            "/lineartemp/trivalent, "
                            "/rational/proper, "
                            "/description/harmonic, "
                            "/welltemp/eulerfokker, "
                            "/lineartemp/mode, "
                            "/rational/trivalent, "
                            "/description/cs, "
                            "/welltemp/harmonic, "
                            "/lineartemp/eulerfokker, "
                            "/rational/mode, "
                            "/proper/trivalent, "
                            "/description/non_monoton, "
                            "/welltemp/cs, "
                            "/lineartemp/harmonic, "
                            "/rational/eulerfokker, "
                            "/proper/mode, "
                            "/save_list/mapping, "
                            "/name_only/create, "
                            "/description/circulating, "
                            "/welltemp/non_monoton, "
                            "/lineartemp/cs, "
                            "/rational/harmonic, "
                            "/proper/eulerfokker, "
                            "/trivalent/mode, "
                            "/name_only/size, "
                            "/save_list/create, "
                            "/wide/mapping, "
                            "/name_only/findstring, "
                            "/save_list/size, "
                            "/wide/cs, "
                            "/wide/non_monoton, "
                            "/wide/circulating",
            false,
            {
                {"none", DIR, "none or W1 W2 R3"},
                {"/name_only", DIR_NAME_ONLY, "none or W1 W2 R3"},
                {"/save_list", DIR_SAVE_LIST, "none or W1 W2 R3"},
                {"/wide, /name_only/wide", DIR_WIDE, "none or W1 W2 R3"},
                {"/description", DIR_DESCRIPTION, "W1 W2 R3; asks 1 \"Search Pattern\""},
                {"/welltemp", DIR_WELLTEMP, "none or W1 W2 R3"},
                {"/lineartemp", DIR_LINEARTEMP, "none or W1 W2 R3"},
                {"/rational, /description/welltemp", DIR_RATIONAL, "none or W1 W2 R3"},
                {"/proper, /description/lineartemp", DIR_PROPER, "none or W1 W2 R3"},
                {"/trivalent, /description/rational, /welltemp/lineartemp", DIR_TRIVALENT, "none or W1 W2 R3"},
                {"/mode, /description/proper, /welltemp/rational", DIR_MODE, "none or W1 W2 R3"},
                {"/eulerfokker, /description/trivalent, /welltemp/proper, /lineartemp/rational", DIR_EULER, "none or W1 W2 R3"},
                {"/harmonic, /description/mode, /welltemp/trivalent, /lineartemp/proper", DIR_HARMONIC, "none or W1 W2 R3"},
                {"/cs, /description/eulerfokker, /welltemp/mode, /lineartemp/trivalent, /rational/proper", DIR_CS, "none or W1 W2 R3"},
                {"/non_monoton, /description/harmonic, /welltemp/eulerfokker, /lineartemp/mode, /rational/trivalent", DIR_NON_MONO, "none or W1 W2 R3"},
                {"/circulating, /description/cs, /welltemp/harmonic, /lineartemp/eulerfokker, /rational/mode, /proper/trivalent", DIR_CIRCULATING, "none or W1 W2 R3"},
                {"/mapping, /description/non_monoton, /welltemp/cs, /lineartemp/harmonic, /rational/eulerfokker, /proper/mode", DIR_MAPPING, "none or W1 W2 R3"},
                {"/create, /save_list/mapping", DIR_CREATE, "R1; asks 1 \"New Directory\""},
                {"/size, /name_only/create, /description/circulating, /welltemp/non_monoton, /lineartemp/cs, /rational/harmonic, /proper/eulerfokker, /trivalent/mode", DIR_SIZE, "none or W1 W2 R3"},
                {"/findstring, /name_only/size, /save_list/create, /wide/mapping", DIR_FINDSTRING, "W1 W2 R3; asks 1 \"Search Pattern\""},
                {"/steps_show, /name_only/findstring, /save_list/size", DIR_STEPS_SHOW, "W1 W2 R3; asks 1 \"Small Count\", 2 \"Large Count\""},
                {"/name_only/save_list", DIR_NAME_ONLY_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/welltemp", DIR_WELLTEMP_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/lineartemp", DIR_LINEARTEMP_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/rational", DIR_RATIONAL_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/proper", DIR_PROPER_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/trivalent", DIR_TRIVALENT_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/mode", DIR_MODE_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/eulerfokker", DIR_EULER_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/harmonic", DIR_HARMONIC_SAVE_LIST, "none or W1 W2 R3"},
                {"/save_list/cs", DIR_CS_SAVE_LIST, "none or W1 W2 R3"},
                {"/name_only/non_monoton, /wide/cs", DIR_NON_MONO_SAVE_LIST, "none or W1 W2 R3"},
                {"/name_only/circulating, /wide/non_monoton", DIR_CIRCULATING_SAVE_LIST, "none or W1 W2 R3"},
                {"/name_only/mapping, /wide/circulating", DIR_NAME_ONLY_MAPPING, "none or W1 W2 R3"},
            }},
        // 8
        {"equaltemp", Rule::Regular, 1, "data 1, shortdata 2, consistent 3, misfit 4, differentia 5, vanish 6, length 7, frequency 8, logarithmic 9, supervanish 10, fractional 11, unique 12, scale 13, val 14",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", EQUALTEMP, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/data", EQUALTEMP_DATA, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/shortdata", EQUALTEMP_SHORTDATA, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/consistent", EQUALTEMP_CONSISTENT, "W1 R3 or W1 W2 R3; asks 1 \"Limit\", 2 \"_Formal Octave [2/1]: \""},
                {"/misfit", EQUALTEMP_MISFIT, "W1 R3 or W1 W2 R3; asks 1 \"First Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/differentia", EQUALTEMP_DIFFERENTIAL, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/vanish", EQUALTEMP_VANISH, "W1 W2 R3; asks 1 \"Division\", 2 \"Limit\", 2 \"_Formal Octave [2/1]: \""},
                {"/length", EQUALTEMP_LENGTH, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/frequency", EQUALTEMP_FREQ, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/logarithmic", EQUALTEMP_LOGARITHMIC, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/supervanish", EQUALTEMP_SUPERVANISH, "W1 W2 R3; asks 1 \"Division\", 2 \"Limit\", 2 \"_Formal Octave [2/1]: \""},
                {"/fractional", EQUALTEMP_FRACTIONAL, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/unique", EQUALTEMP_UNIQUE, "W1 R3 or W1 W2 R3; asks 1 \"Limit\", 2 \"_Formal Octave [2/1]: \""},
                {"/scale", EQUALTEMP_SCALE, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
                {"/val", EQUALTEMP_VAL, "W1 R3 or W1 W2 R3; asks 1 \"Division\", 2 \"_Formal Octave [2/1]: \""},
            }},
        // 9
        {"exchange", Rule::Regular, 1, "interval 1, equal 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", EXCHANGE_POS, "W1 W2 R3; asks 1 \"Position\", 2 \"With Position\""},
                {"/interval", EXCHANGE_INTERVAL, "W1 W2 R3; asks 1 \"Position\", 2 \"With Position\""},
                {"/equal", EXCHANGE_EQUAL, "W1 W2 R3; asks 1 \"Interval\", 2 \"With Interval\""},
            }},
        // 10
        {"exit", Rule::Exit, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", LEAVE, "none"},
            }},
        // 11
        {"farey", Rule::Regular, 2, "floats_only 1, beats 2, minimax 4, logarithmic 6, find_key 8, leastsquare 10",
            /* illegal */ "",
            /* rejected */ "/minimax/logarithmic",
            true,
            {
                {"none", FAREY, "W1 R2; asks 1 \"Order\""},
                {"/floats_only", FAREY_FLOATS_ONLY, "W1 R2; asks 1 \"Order\""},
                {"/beats", FAREY_BEATS, "W1 R2; asks 1 \"Order\""},
                {"/minimax", FAREY_MINIMAX, "W1 R2; asks 1 \"Order\""},
                {"/logarithmic", FAREY_LOGARITHMIC, "W1 R2; asks 1 \"Order\""},
                {"/find_key", FAREY_FIND_KEY, "W1 R2; asks 1 \"Order\""},
                {"/leastsquare, /minimax/logarithmic", FAREY_LEASTSQUARE, "W1 R2; asks 1 \"Order\""},
                {"/floats_only/beats", FAREY_BEATS_FLOATS_ONLY, "W1 R2; asks 1 \"Order\""},
            }},
        // 12
        {"help", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", HELP, "none or R1"},
            }},
        // 13
        {"input", Rule::Regular, 2, "interval 1, factor 2, line 4, notation 6",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", INPUT, "none or W1"},
                {"/interval", INPUT_INTERVAL, "none or W1"},
                {"/factor", INPUT_FACTOR, "none or W1"},
                {"/line", INPUT_LINE, "none or W1"},
                {"/notation, /line/notation", INPUT_NOTATION, "none or W1 or W1 R2"},
                {"/interval/factor", INPUT_INTERVAL_FACTOR, "none or W1"},
                {"/interval/line", INPUT_INTERVAL_LINE, "none or W1"},
            }},
        // 14
        {"insert", Rule::Regular, 1, "interval 1, frequency 2, nearest 3, largest 4, smallest 5, equal 6, model 7, notation 8, split 9, repeat 10, lt_gens 11, ranking 12, inv_split 13, inv_ranking 14, inv_interva 15, givenbeats 16, beatsgiven 17, rate_equal 18, mediant 19, golden 20",
            /* illegal */ "smallest, equal, model, notation, repeat, lt_gens, givenbeats, beatsgiven",
            /* rejected */ "",
            false,
            {
                {"none", INSERT, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"Pitch\""},
                {"/interval", INSERT_INTERVAL, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"New Interval\""},
                {"/frequency", INSERT_FREQUENCY, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"Frequency\""},
                {"/nearest", INSERT_NEAREST, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/largest", INSERT_LARGEST, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/split", INSERT_SPLIT, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/ranking", INSERT_RANKING, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Rank\""},
                {"/inv_split", INSERT_INV_SPLIT, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/inv_ranking", INSERT_INV_RANKING, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Rank\""},
                {"/inv_interva", INSERT_INV_INTERVAL, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"Interval\""},
                {"/rate_equal", INSERT_RATE_EQUAL, "W1 W2 R3; asks 1 \"Position\", 2 \"Interval\", 3 \"Interval\""},
                {"/mediant", INSERT_MEDIANT, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/golden", INSERT_GOLDEN, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
            }},
        // 15
        {"invert", Rule::Regular, 1, "interval 1, harmonic 2, arithmetic 3, merge 4, repeat 5",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", INVERT, "none or W1 W2 R3"},
                {"/interval", INVERT_INTERVAL, "W1 W2 R3; asks 1 \"In Interval\""},
                {"/harmonic", INVERT_HARMONIC, "none or W1 W2 R3"},
                {"/arithmetic", INVERT_ARITHMETIC, "none or W1 W2 R3"},
                {"/merge", INVERT_MERGE, "none or W1 W2 R3"},
                {"/repeat", INVERT_REPEAT, "W1 W2 R3; asks 1 \"In Position\""},
            }},
        // 16
        {"key", Rule::Regular, 1, "match 1, egalize 2, all 3, centre 4, nearest 5, mapping 6, root 7, leastsquare 8, random 9, attribute 10, max_attrib 11, frequency 12, offset 13",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", KEY, "none or W1 W2 R3"},
                {"/match", KEY_MATCH, "W1 W2 R3; asks 1 \"With Scale\""},
                {"/egalize", KEY_EGALIZE, "none or W1 W2 R3"},
                {"/all", KEY_ALL, "none or W1 W2 R3"},
                {"/centre", KEY_CENTRE, "none or W1 W2 R3"},
                {"/nearest", KEY_NEAREST, "W1 W2 R3; asks 1 \"To Pitch\""},
                {"/mapping", KEY_MAPPING, "W1 W2 R3; asks 1 \"Signature\", 2? \"Notation System\""},
                {"/root", KEY_ROOT, "none or W1 W2 R3"},
                {"/leastsquare", KEY_LEASTSQUARE, "W1 W2 R3; asks 1 \"With Scale\""},
                {"/random", KEY_RANDOM, "none or W1 W2 R3"},
                {"/attribute", KEY_ATTRIBUTE, "none or W1 W2 R3"},
                {"/max_attrib", KEY_MAX_ATTRIB, "none or W1 W2 R3"},
                {"/frequency", KEY_FREQUENCY, "none or W1 W2 R3"},
                {"/offset", KEY_OFFSET, "none or W1 W2 R3"},
            }},
        // 17
        {"load", Rule::Regular, 2, "all 1, chords 2, unformatted 4, mapping 5, pitch 6, cents 7, nooutput 8",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", LOAD, "W1 W2 R3; asks 1 \"From File\""},
                {"/all", LOAD_ALL, "W1 W2 R3; asks 1 \"From File\""},
                {"/chords", LOAD_CHORD, "R1; asks 1 \"Name Pattern\""},
                {"/unformatted", LOAD_UNFORMATTED, "W1 W2 R3; asks 1 \"From File\""},
                {"/mapping", LOAD_MAPPING, "W1 W2 R3; asks 1 \"From File\""},
                {"/pitch", LOAD_PITCH, "W1 W2 R3; asks 1 \"From File\""},
                {"/cents", LOAD_CENTS, "W1 W2 R3; asks 1 \"From File\""},
                {"/nooutput", LOAD_NOOUTPUT, "W1 W2 R3; asks 1 \"From File\""},
                {"/all/chords", LOAD_CHORD_ALL, "R1; asks 1 \"Name Pattern\""},
                {"/all/nooutput", LOAD_NOOUTPUT_ALL, "W1 W2 R3; asks 1 \"From File\""},
            }},
        // 18
        {"multiply", Rule::Regular, 1, "absolute 1, match 2, minimax 3, relbeats 4",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", MULTIPLY, "W1 R2; asks 1 \"With Factor\""},
                {"/absolute", MULTIPLY_ABSOLUTE, "W1 R2; asks 1 \"New Octave\""},
                {"/match", MULTIPLY_MATCH, "W1 R2; asks 1 \"After Scale\""},
                {"/minimax", MULTIPLY_MINIMAX, "W1 R2; asks 1 \"After Scale\""},
                {"/relbeats", MULTIPLY_RELBEATS, "W1 W2 R3; asks 1 \"Ratio 1\", 2 \"Ratio 2\""},
            }},
        // 19
        {"pipedum", Rule::Regular, 2, "scale 1, tetra 2, vertices 4",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", PIPEDUM, "none or R1"},
                {"/scale", PIPEDUM_SCALE, "none or R1"},
                {"/tetra", PIPEDUM_TETRA, "none or R1"},
                {"/vertices", PIPEDUM_VERTICES, "none or R1"},
                {"/scale/tetra", PIPEDUM_TETRA_SCALE, "none or R1"},
                {"/scale/vertices", PIPEDUM_VERTICES_SCALE, "none or R1"},
            }},
        // 20
        {"product", Rule::Regular, 1, "power 1, add 2, mediant 3, summation 4, meansquare 5, golden 6",
            /* illegal */ "summation",
            /* rejected */ "",
            false,
            {
                {"none", PRODUCT, "none or R1"},
                {"/power", PRODUCT_POWER, "none or R1"},
                {"/add", PRODUCT_ADD, "none or R1"},
                {"/mediant", PRODUCT_MEDIANT, "none or R1"},
                {"/meansquare", PRODUCT_MEANSQUARE, "none or R1"},
                {"/golden", PRODUCT_GOLDEN, "none or R1"},
            }},
        // 21
        {"quantize", Rule::Regular, 2, "round 1, truncate 2, best 3, consistent 4, ceiling 5, pitch 6, linear 12, model 16",
            /* illegal */ "",
            /* rejected */ "/round/ceiling, "
                            "/truncate/ceiling, "
                            "/consistent/linear, "
                            "/best/ceiling, "
                            "/consistent/ceiling",
            false,
            {
                {"none, /round", QUANTIZE_ROUND, "W1 R2; asks 1 \"Resolution\""},
                {"/truncate", QUANTIZE_TRUNCATE, "W1 R2; asks 1 \"Resolution\""},
                {"/best", QUANTIZE_BEST, "W1 R2; asks 1 \"Resolution\""},
                {"/consistent", QUANTIZE_CONSISTENT, "W1 R2; asks 1 \"Resolution\""},
                {"/ceiling", QUANTIZE_CEILING, "W1 R2; asks 1 \"Resolution\""},
                {"/pitch, /round/ceiling, /round/pitch, /truncate/ceiling", QUANTIZE_PITCH_ROUND, "W1 R2; asks 1 \"Step\""},
                {"/linear, /round/linear", QUANTIZE_LINEAR_ROUND, "W1 R2; asks 1 \"Step\""},
                {"/model, /consistent/linear", QUANTIZE_MODEL, "W1 R2; asks 1 \"With Scale\""},
                {"/truncate/pitch, /best/ceiling", QUANTIZE_PITCH_TRUNCATE, "W1 R2; asks 1 \"Step\""},
                {"/best/pitch, /consistent/ceiling", QUANTIZE_PITCH_BEST, "W1 R2; asks 1 \"Step\""},
                {"/consistent/pitch", QUANTIZE_PITCH_CONSISTENT, "W1 R2; asks 1 \"Step\""},
                {"/ceiling/pitch", QUANTIZE_PITCH_CEILING, "W1 R2; asks 1 \"Step\""},
                {"/truncate/linear", QUANTIZE_LINEAR_TRUNCATE, "W1 R2; asks 1 \"Step\""},
                {"/best/linear, /ceiling/linear", QUANTIZE_LINEAR_CEILING, "W1 R2; asks 1 \"Step\""},
            }},
        // 22
        {"reduce", Rule::Regular, 1, "upper 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", REDUCE, "W1 R2; asks 1 \"With Interval\""},
                {"/upper", REDUCE_UPPER, "W1 R2; asks 1 \"With Interval\""},
            }},
        // 23
        {"replace", Rule::Regular, 1, "interval 1, frequency 2, nearest 3, largest 4, smallest 5, equal 6, model 7, notation 8, split 9, repeat 10, lt_gens 11, ranking 12, inv_split 13, inv_ranking 14, inv_interva 15, givenbeats 16, beatsgiven 17, rate_equal 18, mediant 19, golden 20",
            /* illegal */ "split, ranking, inv_split, inv_ranking, inv_interva, mediant, golden",
            /* rejected */ "",
            false,
            {
                {"none", REPLACE, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"Pitch\""},
                {"/interval", REPLACE_INTERVAL, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"New Interval\""},
                {"/frequency", REPLACE_FREQUENCY, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"Frequency\""},
                {"/nearest", REPLACE_NEAREST, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/largest", REPLACE_LARGEST, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/smallest", REPLACE_SMALLEST, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Interval\""},
                {"/equal", REPLACE_EQUAL, "W1 R2; asks 1 \"Interval\", 2 \"New Interval\""},
                {"/model", REPLACE_MODEL, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Scale\""},
                {"/notation", REPLACE_NOTATION, "W1 W2 or W1 W2 R3; asks 1 \"Source\", 2 \"Target\""},
                {"/repeat", REPLACE_REPEAT, "W1 W2 or W1 W2 R3; asks 1 \"Position\", 2 \"New Interval\""},
                {"/lt_gens", REPLACE_LT_GENS, "W1 or W1 W2 or W1 W2 R3; asks 1 \"Generator\""},
                {"/givenbeats", REPLACE_GIVENBEATS, "W1 W2 R3; asks 1 \"Position\", 2 \"New Interval\", 3 \"Beat Frequency\""},
                {"/beatsgiven", REPLACE_BEATSGIVEN, "W1 W2 R3; asks 1 \"Position\", 2 \"New Interval\", 3 \"Beat Frequency\""},
                {"/rate_equal", REPLACE_RATE_EQUAL, "W1 W2 R3; asks 1 \"Position\", 2 \"Interval\", 3 \"Interval\""},
            }},
        // 24
        {"reverse", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", REVERT, "none or R1"},
            }},
        // 25
        {"save", Rule::Regular, 2, "keep_text 1, cents 2, csv 4, excel 5, pitch 6",
            /* illegal */ "",
            /* rejected */ "/keep_text/excel",
            true,
            {
                {"none", SAVE, "W1 or W1 R2; asks 1 \"To File\""},
                {"/keep_text", SAVE_KEEP_TEXT, "W1 or W1 R2; asks 1 \"To File\""},
                {"/cents", SAVE_CENTS, "W1 or W1 R2; asks 1 \"To File\""},
                {"/csv", SAVE_CSV, "W1 or W1 R2; asks 1 \"To File\""},
                {"/excel", SAVE_EXCEL, "W1 or W1 R2; asks 1 \"To File\""},
                {"/pitch, /keep_text/excel", SAVE_PITCH, "W1 or W1 R2; asks 1 \"To File\""},
                {"/keep_text/cents", SAVE_CENTS_KEEP_TEXT, "W1 or W1 R2; asks 1 \"To File\""},
            }},
        // 26
        {"set", Rule::Set, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"limit", SET_LIMIT, "W1 R2; asks 1 \"To\""},
                {"frequency", SET_FREQUENCY, "W1 R2; asks 1 \"To\""},
                {"harmconst", SET_HARMCONST, "none or W1 W2 R3; asks 2 \"To\""},
                {"synthesizer", SET_SYNTHESIZER, "W1 R2; asks 1 \"To\""},
                {"attribute", SET_ATTRIBUTE, "W1 R2; asks 1 \"To\""},
                {"explimit", SET_EXPLIMIT, "none or W1 W2 R3; asks 2 \"To\""},
                {"maxdiff", SET_MAXDIFF, "W1 R2; asks 1 \"To\""},
                {"pause", SET_PAUSE, "W1 R2; asks 1 \"To\""},
                {"first", SET_FIRST, "W1 R2; asks 1 \"To\""},
                {"weighting", SET_WEIGHTING, "W1 R2; asks 1 \"To\""},
                {"index", SET_SHOW_INDEX, "W1 R2; asks 1 \"To\""},
                {"reciprocal", SET_RECIPROCAL, "W1 R2; asks 1 \"To\""},
                {"map_frequen", SET_MAP_FREQ, "W1 R2; asks 1 \"To\""},
                {"calc_output", SET_CALC_OUTPUT, "W1 R2; asks 1 \"To\""},
                {"middle", SET_MIDDLE, "W1 R2; asks 1 \"To\""},
                {"step_unit", SET_STEP_UNIT, "W1 R2; asks 1 \"To\""},
                {"onerror", SET_ONERROR, "W1 R2; asks 1 \"To\""},
                {"int_steps", SET_INT_STEPS, "W1 R2; asks 1 \"To\""},
                {"separator", SET_SEPARATOR, "R1"},
                {"exclude", SET_EXCLUDE, "R1"},
                {"name", SET_NAME, "W1 R2; asks 1 \"To\""},
                {"unit", SET_UNIT, "W1 R2; asks 1 \"To\""},
                {"controller", SET_CONTROLLER, "W1 R2; asks 1 \"To\""},
                {"program", SET_PROGRAM, "W1 R2; asks 1 \"To\""},
                {"notation", SET_NOTATION, "W1; asks 1 \"Notation\"; no text after"},
                {"diff_degree", SET_DIFF_DEGREE, "W1 R2; asks 1 \"To\""},
                {"description", SET_DESCRIPTION, "R1"},
                {"tolerance", SET_TOLERANCE, "W1 R2; asks 1 \"To\""},
                {"factor    ", SET_RECIPROCAL, "W1 R2; asks 1 \"To\""},
                {"offset", SET_OFFSET, "R1"},
                {"int_file", SET_INT_FILE, "W1 R2; asks 1 \"To\""},
                {"adjustment", SET_ADJUSTMENT, "R1"},
                {"pitch_bend", SET_PITCH_BEND, "W1 R2; asks 1 \"To\""},
                {"device_id", SET_DEVICE_ID, "W1 R2; asks 1 \"To\""},
                {"sagittal", SET_SAGITTAL, "W1 R2; asks 1 \"To\""},
                {"lt_pars", SET_LT_PAR, "W1 R2; asks 1 \"Generator\", 2 \"Division\""},
                {"fifth", SET_FIFTH, "W1 R2; asks 1 \"Degree\""},
                {"preset", SET_PRESET, "W1 R2; asks 1 \"To\""},
                {"ellis", SET_ELLIS, "W1 R2; asks 1 \"Octave\""},
                {"compdiff", SET_COMPDIFF, "W1 R2; asks 1 \"To\""},
                {"wavefile", SET_WAVEFILE, "W1 W2 R3; asks 1 \"Sample Frequency\""},
                {"default", CHANGE_DIR, "W1 R2; asks 1 \"To\""},
            }},
        // 27
        {"show", Rule::Show, 3, "", "", "", false, {}},  // the SHOW tables follow below
        // 28
        {"sort", Rule::Regular, 1, "interval 1, attribute 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SORT, "none or R1"},
                {"/interval", SORT_INTERVAL, "none or R1"},
                {"/attribute", SORT_ATTRIBUTE, "none or R1"},
            }},
        // 29
        {"stretch", Rule::Regular, 1, "absolute 1, match 2, minimax 3, relbeats 4",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", STRETCH, "W1 R2; asks 1 \"With Interval\""},
                {"/absolute", STRETCH_ABSOLUTE, "W1 R2; asks 1 \"New Octave\""},
                {"/match", STRETCH_MATCH, "W1 R2; asks 1 \"After Scale\""},
                {"/minimax", STRETCH_MINIMAX, "W1 R2; asks 1 \"After Scale\""},
                {"/relbeats", STRETCH_RELBEATS, "W1 W2 R3; asks 1 \"Ratio 1\", 2 \"Ratio 2\""},
            }},
        // 30
        {"swap", Rule::Regular, 1, "pitch 1, scale 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none, /scale", SWAP, "W1 R2; asks 1 \"Which\""},
                {"/pitch", SWAP_PITCH, "W1 R2; asks 1 \"Which\""},
            }},
        // 31
        {"symmetrize", Rule::Regular, 1, "geometric 1, harmonic 2, arithmetic 3, rms 4, first 5, second 6, insert 7, mediant 8, subc_harmon 9, logarithmic 10, counter_log 11, golden 12, epiden 13, rhsm 14, sub1_geomet 15, sub2_geomet 16",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none, /geometric", SYMMETRIZE_GEOMETRIC, "R1; asks 1 \"In Position\""},
                {"/harmonic", SYMMETRIZE_HARMONIC, "R1; asks 1 \"In Position\""},
                {"/arithmetic", SYMMETRIZE_ARITHMETIC, "R1; asks 1 \"In Position\""},
                {"/rms", SYMMETRIZE_RMS, "R1; asks 1 \"In Position\""},
                {"/first", SYMMETRIZE_FIRST, "R1; asks 1 \"In Position\""},
                {"/second", SYMMETRIZE_SECOND, "R1; asks 1 \"In Position\""},
                {"/insert", SYMMETRIZE_INSERT, "R1; asks 1 \"In Position\""},
                {"/mediant", SYMMETRIZE_MEDIANT, "R1; asks 1 \"In Position\""},
                {"/subc_harmon", SYMMETRIZE_SUBC_HARMONIC, "R1; asks 1 \"In Position\""},
                {"/logarithmic", SYMMETRIZE_LOGARITHMIC, "R1; asks 1 \"In Position\""},
                {"/counter_log", SYMMETRIZE_COUNTER_LOG, "R1; asks 1 \"In Position\""},
                {"/golden", SYMMETRIZE_GOLDEN, "R1; asks 1 \"In Position\""},
                {"/epiden", SYMMETRIZE_EPIDEN, "R1; asks 1 \"In Position\""},
                {"/rhsm", SYMMETRIZE_RHSM, "R1; asks 1 \"In Position\""},
                {"/sub1_geomet", SYMMETRIZE_SUB1_GEOMETRIC, "R1; asks 1 \"In Position\""},
                {"/sub2_geomet", SYMMETRIZE_SUB2_GEOMETRIC, "R1; asks 1 \"In Position\""},
            }},
        // 32
        {"egalize", Rule::Regular, 1, "schroter 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", EGALIZE, "W1 R2; asks 1 \"By Factor\""},
                {"/schroter", EGALIZE_SCHROTER, "none or W1 R2"},
            }},
        // 33
        {"unique", Rule::Regular, 1, "mapping 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", UNIQUE, "none or W1"},
                {"/mapping", UNIQUE_MAPPING, "none or W1"},
            }},
        // 34
        {"vary", Rule::Regular, 2, "interval 1, linear 2, gaussian 4, exponential 7, constrained 10",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", VARY, "W1 R2; asks 1 \"Maximum Deviation\""},
                {"/interval", VARY_INTERVAL, "W1 R2; asks 1 \"Maximum Deviation\""},
                {"/linear", VARY_LINEAR, "W1 R2; asks 1 \"Maximum Deviation\""},
                {"/gaussian", VARY_GAUSSIAN, "W1 R2; asks 1 \"Standard Deviation\""},
                {"/exponential", VARY_EXPONENTIAL, "W1 R2; asks 1 \"Mean Deviation\""},
                {"/constrained", VARY_CONSTRAINED, "W1 R2; asks 1 \"Maximum Deviation\""},
                {"/interval/gaussian", VARY_INTERVAL_GAUSSIAN, "W1 R2; asks 1 \"Standard Deviation\""},
                {"/linear/gaussian", VARY_LINEAR_GAUSSIAN, "W1 R2; asks 1 \"Standard Deviation\""},
                {"/interval/exponential", VARY_INTERVAL_EXPONENTIAL, "W1 R2; asks 1 \"Mean Deviation\""},
                {"/linear/exponential", VARY_LINEAR_EXPONENTIAL, "W1 R2; asks 1 \"Mean Deviation\""},
                {"/gaussian/constrained", VARY_CONSTRAINED_GAUSSIAN, "W1 R2; asks 1 \"Standard Deviation\""},
                {"/exponential/constrained", VARY_CONSTRAINED_EXPONENTIAL, "W1 R2; asks 1 \"Mean Deviation\""},
            }},
        // 35
        {"eulerfokker", Rule::Regular, 1, "corner 1, triangle 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", EULER_FOKKER, "none; no text after"},
                {"/corner", EULER_FOKKER_CORNER, "none; no text after"},
                {"/triangle", EULER_FOKKER_TRIANGLE, "none; no text after"},
            }},
        // 36
        {"pythagorean", Rule::Regular, 1, "varied 1, equalbeats 2, givenbeats 3, two_size 4, wellformed 5, temperament 6, full 7, all_show 8, nearest 9, sorted_show 10, me_show 11, period_show 12, relbeats 13, steps_show 14, po_nearest 15",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", LINEARTEMP, "none or R1"},
                {"/varied", LINEARTEMP_VARIED, "none or R1"},
                {"/equalbeats", LINEARTEMP_EQUALBEATS, "none or R1"},
                {"/givenbeats", LINEARTEMP_GIVENBEATS, "none or R1"},
                {"/two_size", LINEARTEMP_TWO_SIZE, "none or R1"},
                {"/wellformed", LINEARTEMP_WELLFORMED, "none or R1"},
                {"/temperament", LINEARTEMP_TEMPERAMENT, "none or R1"},
                {"/full", LINEARTEMP_FULL, "none or R1"},
                {"/all_show", LINEARTEMP_ALL_SHOW, "none or R1"},
                {"/nearest", LINEARTEMP_NEAREST, "W1 R2; asks 1 \"Generator\""},
                {"/sorted_show", LINEARTEMP_SORTED_SHOW, "none or R1"},
                {"/me_show", LINEARTEMP_ME_SHOW, "none or W1 R2"},
                {"/period_show", LINEARTEMP_PERIOD_SHOW, "none or R1"},
                {"/relbeats", LINEARTEMP_RELBEATS, "none or R1"},
                {"/steps_show", LINEARTEMP_STEPS_SHOW, "W1 W2; asks 1 \"Small Count\", 2 \"Large Count\""},
                {"/po_nearest", LINEARTEMP_PO_NEAREST, "R1; asks 1 \"Generator\""},
            }},
        // 37
        {"assume", Rule::Regular, 1, "combination 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", ASSUME, "W1 R2; asks 1 \"From Scale\""},
                {"/combination", ASSUME_COMBINATION, "W1 R2; asks 1 \"From Scale\""},
            }},
        // 38
        {"convergents", Rule::Regular, 2, "semi 1, cents 2, logarithmic 4",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", CONVERGENTS, "W1 W2 R3; asks 1 \"Of Number\""},
                {"/semi", CONVERGENTS_SEMI, "W1 W2 R3; asks 1 \"Of Number\""},
                {"/cents", CONVERGENTS_CENTS, "W1 W2 R3; asks 1 \"Of Number\""},
                {"/logarithmic", CONVERGENTS_LOG, "W1 W2 R3; asks 1 \"Of Number\""},
                {"/semi/cents", CONVERGENTS_SEMI_CENTS, "W1 W2 R3; asks 1 \"Of Number\""},
                {"/semi/logarithmic", CONVERGENTS_SEMI_LOG, "W1 W2 R3; asks 1 \"Of Number\""},
            }},
        // 39
        {"send", Rule::Regular, 1, "file 1, screen 2, hexadecimal 3, frequency 4, hertz 5",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SEND, "none or W1"},
                {"/file", SEND_FILE, "W1 or W1 R2; asks 1 \"To File\""},
                {"/screen", SEND_SCREEN, "none or W1"},
                {"/hexadecimal", SEND_HEXADECIMAL, "W1; asks 1 \"To File\""},
                {"/frequency", SEND_FREQUENCY, "none or W1"},
                {"/hertz", SEND_HERTZ, "none or W1"},
            }},
        // 40
        {"cd", Rule::Cd, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CHANGE_DIR, "R1"},
            }},
        // 41
        {"approximate", Rule::Regular, 3, "floats_only 1, limited 2, weighted 4, insert 8, super 9, mould 10, leastsquare 11, minimax 12, intervals 13, consistent 18",
            /* illegal */ "",
            /* rejected */ "/floats_only/limited/floats_only (this order only), "
                            "/limited/weighted/limited (this order only), "
                            "/floats_only/insert (this order only), "
                            "/floats_only/weighted/weighted (this order only), "
                            "/floats_only/super (this order only), "
                            "/limited/insert (this order only), "
                            "/floats_only/insert/floats_only (this order only), "
                            "/limited/weighted/weighted (this order only), "
                            "/limited/super (this order only), "
                            "/floats_only/limited/insert (this order only), "
                            "/floats_only/super/floats_only (this order only), "
                            "/floats_only/leastsquare (this order only), "
                            "/limited/mould, "
                            "/weighted/insert (this order only), "
                            "/floats_only/limited/super (this order only), "
                            "/limited/insert/limited (this order only), "
                            "/floats_only/minimax (this order only), "
                            "/limited/leastsquare (this order only), "
                            "/weighted/super (this order only), "
                            "/floats_only/limited/mould (this order only), "
                            "/floats_only/weighted/insert (this order only), "
                            "/floats_only/leastsquare/floats_only (this order only), "
                            "/limited/super/limited (this order only), "
                            "/mould/insert (this order only), "
                            "/floats_only/weighted/intervals (this order only), "
                            "/floats_only/super/insert (this order only), "
                            "/limited/weighted/minimax (this order only), "
                            "/limited/insert/insert (this order only), "
                            "/weighted/mould/weighted (this order only), "
                            "/floats_only/limited/limited (this order only), "
                            "/floats_only/weighted/floats_only (this order only), "
                            "/floats_only/intervals (this order only), "
                            "/limited/minimax (this order only), "
                            "/floats_only/limited/leastsquare (this order only), "
                            "/floats_only/weighted/super (this order only), "
                            "/floats_only/minimax/floats_only (this order only), "
                            "/limited/weighted/insert (this order only), "
                            "/limited/mould/limited (this order only), "
                            "/mould/super (this order only), "
                            "/floats_only/insert/mould (this order only), "
                            "/floats_only/super/super (this order only), "
                            "/limited/weighted/intervals (this order only), "
                            "/limited/insert/super (this order only), "
                            "/weighted/leastsquare/weighted (this order only), "
                            "/floats_only/insert/leastsquare (this order only), "
                            "/floats_only/consistent/floats_only (this order only), "
                            "/limited/super/super (this order only), "
                            "/limited/mould/insert (this order only), "
                            "/weighted/insert/insert (this order only), "
                            "/weighted/minimax/weighted (this order only), "
                            "/mould/super/floats_only (this order only), "
                            "/mould/leastsquare (this order only), "
                            "/floats_only/insert/minimax (this order only), "
                            "/floats_only/super/leastsquare (this order only), "
                            "/limited/insert/leastsquare (this order only), "
                            "/limited/super/mould (this order only), "
                            "/weighted/insert/super (this order only), "
                            "/weighted/intervals/weighted (this order only)",
            true,
            {
                {"none", APPROXIMATE, "none or W1 R2"},
                {"/floats_only", APPROXIMATE_FLOATS_ONLY, "none or W1 R2"},
                {"/limited", APPROXIMATE_LIMITED, "none or W1 R2"},
                {"/weighted, /floats_only/limited/floats_only (this order only)", APPROXIMATE_WEIGHTED, "none or W1 R2"},
                {"/insert, /limited/weighted/limited (this order only)", APPROXIMATE_INSERT, "W1 R2; asks 1 \"The Pitch\""},
                {"/super, /floats_only/insert (this order only), /floats_only/weighted/weighted (this order only)", APPROXIMATE_SUPER, "none or W1 R2"},
                {"/mould, /floats_only/super (this order only), /limited/insert (this order only), /floats_only/insert/floats_only (this order only), /limited/weighted/weighted (this order only)", APPROXIMATE_MOULD, "W1 R2; asks 1 \"Comma Scale\""},
                {"/leastsquare, /limited/super (this order only), /floats_only/limited/insert (this order only), /floats_only/super/floats_only (this order only)", APPROXIMATE_LEASTSQUARE, "W1 W2; asks 1 \"Consonance Scale\", 2? \"Maximum Deviation\""},
                {"/minimax, /floats_only/leastsquare (this order only), /limited/mould, /weighted/insert (this order only), /floats_only/limited/super (this order only), /limited/insert/limited (this order only)", APPROXIMATE_MINIMAX, "W1 W2; asks 1 \"Consonance Scale\", 2? \"Maximum Deviation\""},
                {"/intervals, /floats_only/minimax (this order only), /limited/leastsquare (this order only), /weighted/super (this order only), /floats_only/limited/mould (this order only), /floats_only/weighted/insert (this order only), /floats_only/leastsquare/floats_only (this order only), /limited/super/limited (this order only)", APPROXIMATE_INTERVALS, "W1 W2; asks 1 \"Consonance Scale\", 2? \"Maximum Deviation\""},
                {"/consistent, /mould/insert (this order only), /floats_only/weighted/intervals (this order only), /floats_only/super/insert (this order only), /limited/weighted/minimax (this order only), /limited/insert/insert (this order only), /weighted/mould/weighted (this order only)", APPROXIMATE_CONSISTENT, "W1 R2; asks 1 \"Resolution\""},
                {"/floats_only/limited", APPROXIMATE_FLOATS_ONLY_LIMITED, "none or W1 R2"},
                {"/floats_only/weighted, /floats_only/limited/limited (this order only)", APPROXIMATE_WEIGHTED_FLOATS_ONLY, "none or W1 R2"},
                {"/limited/weighted, /floats_only/weighted/floats_only (this order only)", APPROXIMATE_WEIGHTED_LIMITED, "none or W1 R2"},
                {"/floats_only/intervals (this order only), /limited/minimax (this order only), /weighted/mould, /floats_only/limited/leastsquare (this order only), /floats_only/weighted/super (this order only), /floats_only/minimax/floats_only (this order only), /limited/weighted/insert (this order only), /limited/mould/limited (this order only)", APPROXIMATE_MOULD_WEIGHTED, "W1 R2; asks 1 \"Comma Scale\""},
                {"/floats_only/consistent, /mould/super (this order only), /floats_only/insert/mould (this order only), /floats_only/super/super (this order only), /limited/weighted/intervals (this order only), /limited/insert/super (this order only), /weighted/leastsquare/weighted (this order only)", APPROXIMATE_CONSISTENT_FLOATS_ONLY, "W1 R2; asks 1 \"Resolution\""},
                {"/limited/consistent, /floats_only/insert/leastsquare (this order only), /floats_only/consistent/floats_only (this order only), /limited/super/super (this order only), /limited/mould/insert (this order only), /weighted/insert/insert (this order only), /weighted/minimax/weighted (this order only), /mould/super/floats_only (this order only)", APPROXIMATE_CONSISTENT_LIMITED, "W1 R2; asks 1 \"Resolution\""},
                {"/mould/leastsquare (this order only), /floats_only/limited/consistent, /floats_only/insert/minimax (this order only), /floats_only/super/leastsquare (this order only), /limited/insert/leastsquare (this order only), /limited/super/mould (this order only), /weighted/insert/super (this order only), /weighted/intervals/weighted (this order only)", APPROXIMATE_CONSISTENT_FLOATS_ONLY_LIMITED, "none or W1 R2"},
                {"/floats_only/limited/weighted", APPROXIMATE_WEIGHTED_FLOATS_ONLY_LIMITED, "none or W1 R2"},
            }},
        // 42
        {"merge", Rule::Regular, 1, "all 1, mapping 2, commands 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none, /mapping, /commands", MERGE, "none or W1 R2; asks 1 \"The Scale\""},
                {"/all", MERGE_ALL, "none or W1 R2"},
            }},
        // 43
        {"subtract", Rule::Regular, 1, "difference 1, subtract 2, mediant 3, meansquare 4, power 5, golden 6",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SUBTRACT, "R1; asks 1 \"The Scale\""},
                {"/difference", SUBTRACT_DIFFERENCE, "none or R1"},
                {"/subtract", SUBTRACT_SUBTRACT, "R1; asks 1 \"The Scale\""},
                {"/mediant", SUBTRACT_MEDIANT, "R1; asks 1 \"The Scale\""},
                {"/meansquare", SUBTRACT_MEANSQUARE, "R1; asks 1 \"The Scale\""},
                {"/power", SUBTRACT_POWER, "R1; asks 1 \"The Scale\""},
                {"/golden", SUBTRACT_GOLDEN, "R1; asks 1 \"The Scale\""},
            }},
        // 44
        {"append", Rule::Regular, 2, "factor 1, interval 2, scale 4, line 5, frequency 8, givenbeats 9, notation 10, expression 11",
            /* illegal */ "",
            /* rejected */ "/factor/frequency, "
                            "/factor/givenbeats, "
                            "/interval/frequency, "
                            "/factor/notation, "
                            "/interval/givenbeats",
            false,
            {
                {"none", APPEND, "W1 R2; asks 1 \"Pitch\""},
                {"/factor", APPEND_FACTOR, "W1 R2; asks 1 \"Pitch\""},
                {"/interval", APPEND_INTERVAL, "W1 R2; asks 1 \"Pitch\""},
                {"/scale", APPEND_SCALE, "W1 R2; asks 1 \"Scale\""},
                {"/line", APPEND_LINE, "R1; asks 1 \"Pitches\""},
                {"/frequency", APPEND_FREQUENCY, "W1 R2; asks 1 \"Pitch\""},
                {"/givenbeats, /factor/frequency", APPEND_GIVENBEATS, "W1 W2 R3; asks 1 \"Position\", 2 \"Interval\", 3 \"Beat Frequency\""},
                {"/notation, /factor/givenbeats, /interval/frequency", APPEND_NOTATION, "W1 W2 R3; asks 1 \"Note Name\""},
                {"/expression, /factor/notation, /interval/givenbeats", APPEND_EXPRESSION, "R1; asks 1 \"Expression\""},
                {"/factor/interval", APPEND_INTERVAL_FACTOR, "W1 R2; asks 1 \"Pitch\""},
                {"/factor/line", APPEND_LINE_FACTOR, "R1; asks 1 \"Pitches\""},
                {"/interval/line", APPEND_LINE_INTERVAL, "R1; asks 1 \"Intervals\""},
                {"/line/frequency", APPEND_LINE_FREQUENCY, "R1; asks 1 \"Frequencies\""},
                {"/line/notation", APPEND_LINE_NOTATION, "R1; asks 1 \"Note Names\""},
            }},
        // 45
        {"move", Rule::Regular, 2, "absolute 1, length 2, frequency 4, key 6, match 7, minimax 8",
            /* illegal */ "",
            /* rejected */ "/absolute/key, "
                            "/absolute/match",
            false,
            {
                {"none", SHIFT, "W1 R2; asks 1 \"With Interval\""},
                {"/absolute", SHIFT_ABSOLUTE, "W1 R2; asks 1 \"New Octave\""},
                {"/length", SHIFT_LENGTH, "W1 R2; asks 1 \"With Part\""},
                {"/frequency", SHIFT_FREQUENCY, "W1 R2; asks 1 \"With Part\""},
                {"/key", SHIFT_KEY, "W1 R2; asks 1 \"With Degree\""},
                {"/match, /absolute/key", SHIFT_MATCH, "W1 R2; asks 1 \"After Scale\""},
                {"/minimax, /absolute/match", SHIFT_MINIMAX, "W1 R2; asks 1 \"After Scale\""},
                {"/absolute/length", SHIFT_LENGTH_ABSOLUTE, "W1 R2; asks 1 \"New Octave\""},
                {"/absolute/frequency", SHIFT_FREQUENCY_ABSOLUTE, "W1 R2; asks 1 \"New Octave\""},
            }},
        // 46
        {"file", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", FILE, "W1; asks 1 \"To File\""},
            }},
        // 47
        {"close", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CLOSE, "none; no text after"},
            }},
        // 48
        {"permute", Rule::Regular, 1, "random 1, egalize 2, generator 3, match 4, attribute 5, intervals 6, min_abs 7",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                // The second parameter may be left out only together with the third.
                {"none", PERMUTE, "none or W1 W2 R3"},
                {"/random", PERMUTE_RANDOM, "none or W1 W2 R3"},
                {"/egalize", PERMUTE_EGALIZE, "none or W1 W2 R3"},
                {"/generator", PERMUTE_GENERATOR, "W1 W2 R3; asks 1 \"Position\", 3? \"Count\""},
                {"/match", PERMUTE_MATCH, "W1 W2 R3; asks 1 \"After Scale\""},
                {"/attribute", PERMUTE_ATTRIBUTE, "none or W1 W2 R3"},
                {"/intervals", PERMUTE_INTERVALS, "W1 W2 R3; asks 1 \"Consonance Scale\", 3? \"Maximum Deviation\""},
                {"/min_abs", PERMUTE_MIN_ABS, "W1 W2 R3; asks 1 \"After Scale\""},
            }},
        // 49
        {"fit", Rule::Regular, 2, "mode 1, harmonic 2, minimax 3, all_mode 4, arithmetic 5, linear 6",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", FIT, "none or W1 R2"},
                {"/mode", FIT_MODE, "none or W1 R2"},
                {"/harmonic", FIT_HARMONIC, "none or W1 R2"},
                {"/minimax", FIT_MINIMAX, "none or W1 R2"},
                {"/all_mode", FIT_ALL_MODE, "none or W1 R2"},
                {"/arithmetic", FIT_ARITHMETIC, "none or W1 R2"},
                {"/linear", FIT_LINEAR, "none or W1 R2"},
                {"/harmonic/minimax", FIT_HARMONIC_MINIMAX, "none or W1 R2"},
            }},
        // 50
        {"compare", Rule::Regular, 3, "memory_only 1, save_list 2, superset 4, pitch 8, rational 9, size_pitch 11, equal 12, range 14, limited 23",
            /* illegal */ "",
            /* rejected */ "/save_list/rational, "
                            "/memory_only/save_list/pitch, "
                            "/memory_only/size_pitch, "
                            "/superset/pitch, "
                            "/memory_only/save_list/rational, "
                            "/memory_only/save_list/size_pitch, "
                            "/memory_only/superset/rational, "
                            "/save_list/superset/pitch, "
                            "/rational/range, "
                            "/memory_only/pitch/range, "
                            "/save_list/rational/equal (this order only), "
                            "/superset/pitch/size_pitch, "
                            "/memory_only/rational, "
                            "/superset/rational, "
                            "/memory_only/superset/pitch, "
                            "/memory_only/superset/size_pitch, "
                            "/memory_only/save_list/range, "
                            "/memory_only/superset/equal (this order only), "
                            "/save_list/superset/size_pitch, "
                            "/pitch/size_pitch, "
                            "/memory_only/superset/range, "
                            "/memory_only/pitch/size_pitch, "
                            "/save_list/superset/range, "
                            "/pitch/range, "
                            "/memory_only/rational/equal (this order only), "
                            "/save_list/pitch/equal (this order only), "
                            "/size_pitch/range, "
                            "/save_list/rational/range, "
                            "/save_list/size_pitch/equal (this order only), "
                            "/superset/rational/equal (this order only)",
            true,
            {
                {"none", COMPARE_FILE, "none or W1 W2 R3"},
                {"/memory_only", COMPARE_MEMORY, "none or W1 W2 R3"},
                {"/save_list", COMPARE_SAVE_LIST, "none or W1 W2 R3"},
                {"/superset", COMPARE_FILE_SUPER, "none or W1 W2 R3"},
                {"/pitch", COMPARE_PITCH, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/size_pitch, /save_list/rational, /memory_only/save_list/pitch", COMPARE_SIZE_PITCH, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/equal, /memory_only/size_pitch, /superset/pitch, /memory_only/save_list/rational", COMPARE_EQUAL, "none or W1 W2 R3"},
                {"/range, /memory_only/save_list/size_pitch, /memory_only/superset/rational, /save_list/superset/pitch", COMPARE_RANGE, "none or W1 W2 R3"},
                {"/limited, /rational/range, /memory_only/pitch/range, /save_list/rational/equal (this order only), /superset/pitch/size_pitch", COMPARE_LIMITED, "W1 W2 R3; asks 1 \"Max Difference\", 2 \"_File Mask [*.orv]: \""},
                {"/memory_only/superset", COMPARE_MEMORY_SUPER, "none or W1 W2 R3"},
                {"/save_list/superset", COMPARE_SAVE_LIST_SUPER, "none or W1 W2 R3"},
                {"/memory_only/rational, /save_list/pitch", COMPARE_PITCH_SAVE_LIST, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/save_list/size_pitch, /superset/rational, /memory_only/superset/pitch", COMPARE_SIZE_PITCH_SAVE_LIST, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/save_list/range, /memory_only/superset/size_pitch", COMPARE_RANGE_SAVE_LIST, "none or W1 W2 R3"},
                {"/pitch/rational, /memory_only/save_list/range, /memory_only/superset/equal (this order only), /save_list/superset/size_pitch", COMPARE_PITCH_RATIONAL, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/pitch/size_pitch, /memory_only/superset/range, /save_list/pitch/rational", COMPARE_PITCH_RATIONAL_SAVE_LIST, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/rational/size_pitch, /memory_only/pitch/size_pitch, /save_list/superset/range", COMPARE_SIZE_PITCH_RATIONAL, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/pitch/range, /memory_only/rational/equal (this order only), /save_list/pitch/equal (this order only), /save_list/rational/size_pitch", COMPARE_SIZE_PITCH_RATIONAL_SAVE_LIST, "W1 W2 R3; asks 1 \"The Pitch\", 2 \"_File Mask [*.orv]: \""},
                {"/save_list/limited, /size_pitch/range, /save_list/rational/range, /save_list/size_pitch/equal (this order only), /superset/rational/equal (this order only)", COMPARE_LIMITED_SAVE_LIST, "W1 W2 R3; asks 1 \"Max Difference\", 2 \"_File Mask [*.orv]: \""},
            }},
        // 51
        {"spawn", Rule::Regular, 1, "detached 1, quiet 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SPAWN, "R1; asks 1 \"Command\""},
                {"/detached", SPAWN_DETACHED, "R1; asks 1 \"Command\""},
                {"/quiet", SPAWN_QUIET, "R1; asks 1 \"Command\""},
            }},
        // 52
        {"cps", Rule::Regular, 3, "expanded 1, corner 2, stellated 3, superstella 4, factor 5, scale 10, dudon 15",
            /* illegal */ "",
            /* rejected */ "/factor/factor, "
                            "/expanded/factor/superstella (this order only), "
                            "/corner/factor/stellated (this order only), "
                            "/expanded/factor/expanded (this order only), "
                            "/expanded/factor/corner (this order only), "
                            "/expanded/factor/stellated (this order only), "
                            "/corner/factor/corner (this order only), "
                            "/expanded/factor/factor, "
                            "/corner/factor/superstella (this order only), "
                            "/stellated/factor/stellated (this order only), "
                            "/expanded/scale/expanded (this order only), "
                            "/corner/factor/factor, "
                            "/stellated/factor/superstella (this order only), "
                            "/expanded/scale/corner (this order only), "
                            "/stellated/factor/factor, "
                            "/superstella/factor/superstella (this order only), "
                            "/expanded/scale/stellated (this order only), "
                            "/corner/scale/corner (this order only), "
                            "/superstella/factor/factor, "
                            "/factor/factor/dudon, "
                            "/scale/scale/factor (this order only)",
            false,
            {
                {"none", CPS, "R1"},
                {"/expanded", CPS_EXPANDED, "R1"},
                {"/corner", CPS_CORNER, "R1"},
                {"/stellated", CPS_STELLATED, "R1"},
                {"/superstella", CPS_SUPERSTELLATED, "R1"},
                {"/factor", CPS_FACTOR, "R1"},
                {"/scale, /factor/factor, /expanded/factor/superstella (this order only), /corner/factor/stellated (this order only)", CPS_SCALE, "R1"},
                {"/dudon", CPS_DUDON, "R1; asks 1 \"Comma\""},
                {"/expanded/factor", CPS_EXPANDED_FACTOR, "R1"},
                {"/corner/factor, /expanded/factor/expanded (this order only)", CPS_CORNER_FACTOR, "R1"},
                {"/stellated/factor, /expanded/factor/corner (this order only)", CPS_STELLATED_FACTOR, "R1"},
                {"/superstella/factor, /expanded/factor/stellated (this order only), /corner/factor/corner (this order only)", CPS_SUPERSTELLATED_FACTOR, "R1"},
                {"/expanded/scale, /expanded/factor/factor, /corner/factor/superstella (this order only), /stellated/factor/stellated (this order only)", CPS_EXPANDED_SCALE, "R1"},
                {"/corner/scale, /expanded/scale/expanded (this order only), /corner/factor/factor, /stellated/factor/superstella (this order only)", CPS_CORNER_SCALE, "R1"},
                {"/stellated/scale, /expanded/scale/corner (this order only), /stellated/factor/factor, /superstella/factor/superstella (this order only)", CPS_STELLATED_SCALE, "R1"},
                {"/superstella/scale, /expanded/scale/stellated (this order only), /corner/scale/corner (this order only), /superstella/factor/factor", CPS_SUPERSTELLATED_SCALE, "R1"},
                {"/scale/dudon, /factor/factor/dudon, /scale/scale/factor (this order only)", CPS_DUDON_SCALE, "R1"},
            }},
        // 53
        {"divide", Rule::Regular, 1, "find 1, all_find 2, consistent 3, generator 4, first_gener 5, limit_consi 6, super_limit 7, range 8, rel_find 9, egalize 10",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", DIVIDE, "W1 W2 R3; asks 1 \"Interval\", 2 \"Number of parts\""},
                {"/find", DIVIDE_FIND, "W1 or W1 W2 R3; asks 1 \"Interval\""},
                {"/all_find", DIVIDE_ALL_FIND, "W1 or W1 W2 R3; asks 1 \"Interval\""},
                {"/consistent", DIVIDE_CONSISTENT, "W1 or W1 W2 R3; asks 1 \"Interval\""},
                {"/generator", DIVIDE_GENERATOR, "W1 W2 R3; asks 1 \"Interval\", 2 \"Generator\""},
                {"/first_gener", DIVIDE_FIRST_GEN, "W1 W2 R3; asks 1 \"Interval\", 2 \"Generator\""},
                {"/limit_consi", DIVIDE_LIMIT_CONS, "W1 or W1 W2 R3; asks 1 \"Interval\""},
                {"/super_limit", DIVIDE_SUPER_LIMIT, "W1 W2 R3; asks 1 \"Interval\", 2 \"Number of parts\""},
                {"/range", DIVIDE_RANGE, "W1 W2 R3; asks 1 \"Low Interval\", 2 \"High Interval\""},
                {"/rel_find", DIVIDE_REL_FIND, "W1 W2 R3; asks 1 \"Interval\", 2 \"Step Percentage\""},
                {"/egalize", DIVIDE_EGALIZE, "W1 W2 R3; asks 1 \"Interval\", 2 \"Number of parts\""},
            }},
        // 54
        {"mos", Rule::Regular, 1, "all_show 1, show 2, create 3, full_show 4, size 5, random 6",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", MOS, "W1 W2 R3; asks 1 \"Generator\""},
                {"/all_show", MOS_SHOW_ALL, "W1 W2 R3; asks 1 \"Size\""},
                {"/show", MOS_SHOW_ONLY, "W1 W2 R3; asks 1 \"Size\", 2 \"Generator\""},
                {"/create", MOS_CREATE, "none or W1 W2 R3"},
                {"/full_show", MOS_SHOW_FULL, "W1 W2 R3; asks 1 \"Size\""},
                {"/size", MOS_SIZE, "W1 W2 R3; asks 1 \"Size\""},
                {"/random", MOS_RANDOM, "none or W1 W2 R3"},
            }},
        // 55
        {"limit", Rule::Regular, 2, "delete 1, odd 2, max_attrib 4, min_attrib 5, attribute 6, not_attrib 7, equal 8",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", LIMIT, "none or W1 R2"},
                {"/delete", LIMIT_DELETE, "none or W1 R2"},
                {"/odd", LIMIT_ODD, "W1 R2; asks 1 \"Number\""},
                {"/max_attrib", LIMIT_MAX_ATTR, "W1 R2; asks 1 \"Number\""},
                {"/min_attrib", LIMIT_MIN_ATTR, "W1 R2; asks 1 \"Number\""},
                {"/attribute", LIMIT_ATTRIBUTE, "W1 R2; asks 1 \"Number\""},
                {"/not_attrib", LIMIT_NOT_ATTR, "W1 R2; asks 1 \"Number\""},
                {"/equal", LIMIT_EQUAL, "W1 R2; asks 1 \"Number\""},
                {"/delete/odd", LIMIT_ODD_DELETE, "W1 R2; asks 1 \"Number\""},
                {"/delete/equal", LIMIT_EQUAL_DELETE, "W1 R2; asks 1 \"Number\""},
            }},
        // 56
        {"square", Rule::Regular, 2, "upper 1, scale 2",
            /* illegal */ "",
            /* rejected */ "/scale/scale, "
                            "/upper/upper",
            false,
            {
                {"none, /scale/scale", SQUARE, "R1"},
                {"/upper", SQUARE_UPPER, "R1"},
                {"/scale, /upper/upper", SQUARE_SCALE, "R1"},
                {"/upper/scale", SQUARE_UPPER_SCALE, "R1"},
            }},
        // 57
        {"mode", Rule::Regular, 2, "all_show 1, show 2, create 3, factor 4, complement 5, equal 6, sequence 7, find 8, scale 9, solve 10, notation 11, key 12, steps_show 13",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", MODE, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/all_show", MODE_SHOW_ALL, "none or R1"},
                {"/show", MODE_SHOW_ONLY, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/create", MODE_CREATE, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/factor", MODE_FACTOR, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/complement", MODE_COMPLEMENT, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/equal", MODE_EQUAL, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/sequence", MODE_SEQUENCE, "W1 W2 R3; asks 1 \"Size\", 2 \"Factor\""},
                {"/find", MODE_FIND, "R1; asks 1 \"Name\""},
                {"/scale", MODE_SCALE, "W1 R2; asks 1 \"Scale\", 2 \"Name Pattern or Mode\""},
                {"/solve", MODE_SOLVE, "W1 R2; asks 1 \"Scale\", 2 \"Name Pattern or Mode\""},
                {"/notation", MODE_NOTATION, "R1; asks 1 \"Note Names\""},
                {"/key", MODE_KEY, "R1; asks 1 \"Name Pattern or Mode\""},
                {"/steps_show", MODE_STEPS_SHOW, "W1 R2; asks 1 \"Small Count\", 2 \"Large Count\""},
                {"/complement/key", MODE_KEY_COMPLEMENT, "R1; asks 1 \"Name Pattern or Mode\""},
            }},
        // 58
        {"pop", Rule::Regular, 1, "pitch 1, attribute 2, frequency 3, maxdiff 4, tolerance 5, notation 6, offset 7, compdiff 8",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", POP, "none; no text after"},
                {"/pitch", POP_PITCH, "none; no text after"},
                {"/attribute", POP_ATTRIBUTE, "none; no text after"},
                {"/frequency", POP_FREQUENCY, "none; no text after"},
                {"/maxdiff", POP_MAXDIFF, "none; no text after"},
                {"/tolerance", POP_TOLERANCE, "none; no text after"},
                {"/notation", POP_NOTATION, "none; no text after"},
                {"/offset", POP_OFFSET, "none; no text after"},
                {"/compdiff", POP_COMPDIFF, "none; no text after"},
            }},
        // 59
        {"push", Rule::Regular, 1, "pitch 1, attribute 2, frequency 3, maxdiff 4, tolerance 5, notation 6, offset 7, compdiff 8",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", PUSH, "none; no text after"},
                {"/pitch", PUSH_PITCH, "none; no text after"},
                {"/attribute", PUSH_ATTRIBUTE, "none; no text after"},
                {"/frequency", PUSH_FREQUENCY, "none; no text after"},
                {"/maxdiff", PUSH_MAXDIFF, "none; no text after"},
                {"/tolerance", PUSH_TOLERANCE, "none; no text after"},
                {"/notation", PUSH_NOTATION, "none; no text after"},
                {"/offset", PUSH_OFFSET, "none; no text after"},
                {"/compdiff", PUSH_COMPDIFF, "none; no text after"},
            }},
        // 60
        {"echo", Rule::Echo, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", ECHO, "E1"},
            }},
        // 61
        {"ratio", Rule::Regular, 2, "nooutput 1, limited 2, logarithmic 4, farey 6, superpartic 12, parents 16, children 17, stern 18",
            /* illegal */ "",
            /* rejected */ "/farey/superpartic",
            true,
            {
                {"none", RATIO, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/nooutput", RATIO_NOOUTPUT, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/limited", RATIO_LIMITED, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/farey", RATIO_FAREY, "W1 W2 R3; asks 1 \"Pitch\", 2 \"Highest Order\""},
                {"/superpartic", RATIO_SUPER, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/parents", RATIO_PARENTS, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/children", RATIO_CHILDREN, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/stern, /farey/superpartic", RATIO_STERN, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/nooutput/limited", RATIO_LIMITED_NOOUTPUT, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/nooutput/farey", RATIO_FAREY_NOOUTPUT, "W1 W2 R3; asks 1 \"Pitch\", 2 \"Highest Order\""},
                {"/limited/farey", RATIO_FAREY_LIMITED, "W1 W2 R3; asks 1 \"Pitch\", 2 \"Highest Order\", 3 \"Prime Limit\""},
                {"/logarithmic/farey", RATIO_FAREY_LOGARITHMIC, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/nooutput/superpartic", RATIO_SUPER_NOOUTPUT, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/limited/superpartic", RATIO_SUPER_LIMITED, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
                {"/parents/children", RATIO_CHILDREN_PARENTS, "W1 or W1 W2 R3; asks 1 \"Pitch\""},
            }},
        // 62
        {"lattice", Rule::Regular, 2, "load 1, diamond 2, triangular 3, notation 4",
            /* illegal */ "",
            /* rejected */ "/diamond/load (this order only), "
                            "/triangular/load (this order only)",
            true,
            {
                {"none", LATTICE, "W1 W2 R3; asks 1 \"Factor Horizontal\", 2 \"Factor Vertical\", 4? \"From File\""},
                {"/load", LATTICE_LOAD, "W1 W2 R3; asks 1 \"Factor Horizontal\", 2 \"Factor Vertical\", 4 \"From File\""},
                {"/diamond", LATTICE_DIAMOND, "none or W1"},
                {"/triangular, /diamond/load (this order only)", LATTICE_TRIANGULAR, "W1 W2 R3; asks 1 \"Factor Horizontal\", 2 \"Factor Vertical\", 4? \"From File\""},
                {"/notation, /triangular/load (this order only)", LATTICE_NOTATION, "W1 W2 R3; asks 1 \"Factor Horizontal\", 2 \"Factor Vertical\", 4? \"From File\""},
                {"/diamond/notation", LATTICE_DIAMOND_NOTATION, "none or W1"},
                {"/triangular/notation", LATTICE_TRIANGULAR_NOTATION, "W1 W2 R3; asks 1 \"Factor Horizontal\", 2 \"Factor Vertical\", 4? \"From File\""},
            }},
        // 63
        {"difference", Rule::Regular, 1, "all 1, mapping 2, commands 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none, /mapping, /commands", DIFFERENCE, "none or W1 R2; asks 1 \"The Scale\""},
                {"/all", DIFFERENCE_ALL, "none or W1 R2"},
            }},
        // 64
        {"intersect", Rule::Regular, 1, "all 1, mapping 2, commands 3",
            /* illegal */ "mapping, commands",
            /* rejected */ "",
            false,
            {
                {"none", INTERSECT, "W1 R2; asks 1 \"The Scale\""},
                {"/all", INTERSECT_ALL, "none or W1 R2"},
            }},
        // 65
        {"remove", Rule::Regular, 1, "all 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", REMOVE, "R1; asks 1 \"Remove File\""},
                {"/all", REMOVE_ALL, "R1; asks 1 \"Remove File(s)\""},
            }},
        // 66
        {"flip", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", FLIP, "W1 W2 R3; asks 1 \"First Prime\", 2 \"Second Prime\""},
            }},
        // 67
        {"harmonic", Rule::Regular, 1, "over_under 1, rms 2, logarithmic 3, arithmetic 4, differentia 5, nearest 6, surd 7, room_modes 8",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", HARMONIC, "W1 W2 R3; asks 1 \"First Harmonic\", 2 \"Last Harmonic\""},
                {"/over_under", HARMONIC_OVER_UNDER, "none"},
                {"/rms", HARMONIC_RMS, "none"},
                {"/logarithmic", HARMONIC_LOGARITHMIC, "W1 W2 R3; asks 1 \"First Harmonic\", 2 \"Last Harmonic\""},
                {"/arithmetic", HARMONIC_ARITHMETIC, "W1 W2 R3; asks 1 \"First Harmonic\", 2 \"Last Harmonic\", 4 \"Step\""},
                {"/differentia", HARMONIC_DIFFERENTIAL, "W1 W2 R3; asks 1 \"Size\", 2 \"First Harmonic\""},
                {"/nearest", HARMONIC_NEAREST, "W1 W2 R3; asks 1 \"Scale\", 2 \"First Harmonic\""},
                {"/surd", HARMONIC_SURD, "W1 W2 R3; asks 1 \"First Harmonic\", 2 \"Last Harmonic\""},
                {"/room_modes", HARMONIC_ROOM_MODES, "W1 W2 R3; asks 1 \"Length\", 2 \"Width\", 4 \"Height\""},
            }},
        // 68
        {"sample", Rule::Regular, 1, "random 1, complement 2, sequence 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SAMPLE, "R1; asks 1 \"Step-pattern\""},
                {"/random", SAMPLE_RANDOM, "R1; asks 1 \"Count\""},
                {"/complement", SAMPLE_COMPLEMENT, "R1; asks 1 \"Step-pattern\""},
                {"/sequence", SAMPLE_SEQUENCE, "W1 R2; asks 1 \"Factor\""},
            }},
        // 69
        {"euclides", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", EUCLID, "W1 R2; asks 1 \"Iterations\""},
            }},
        // 70
        {"pause", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", PAUSE, "none or R1"},
            }},
        // 71
        {"iterate", Rule::Regular, 1, "key 1, combination 2, repeat 3, scale 4, memory 5, mode 6, notation 7, nooutput 8, all_mode 9, attribute 10, floats_only 11, rational 12, inv_key 13, proper_mode 14, while 15, permute 16, random 17, cs_mode 18",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", ITERATE, "W1 or W1 W2 R3; asks 1 \"Command\", 2 \"_File Mask [*.orv]: \""},
                {"/key", ITERATE_KEY, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/combination", ITERATE_COMBINATION, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/repeat", ITERATE_REPEAT, "W1 W2 R3; asks 1 \"Command\", 2 \"Count\""},
                {"/scale", ITERATE_SCALE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/memory", ITERATE_MEMORY, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/mode", ITERATE_MODE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/notation", ITERATE_NOTATION, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/nooutput", ITERATE_NOOUTPUT, "W1 or W1 W2 R3; asks 1 \"Command\", 2 \"_File Mask [*.orv]: \""},
                {"/all_mode", ITERATE_ALL_MODE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/attribute", ITERATE_ATTRIBUTE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/floats_only", ITERATE_FLOATS_ONLY, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/rational", ITERATE_RATIONAL, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/inv_key", ITERATE_INV_KEY, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/proper_mode", ITERATE_PROPER_MODE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/while", ITERATE_WHILE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/permute", ITERATE_PERMUTE, "W1 or W1 W2 R3; asks 1 \"Command\""},
                {"/random", ITERATE_RANDOM, "W1 W2 R3; asks 1 \"Command\", 2 \"Max Count\""},
                {"/cs_mode", ITERATE_CS_MODE, "W1 or W1 W2 R3; asks 1 \"Command\""},
            }},
        // 72
        {"seed", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SEED, "none or R1"},
            }},
        // 73
        {"project", Rule::Regular, 2, "match 1, add 2, val 3, minimax 4, weighted 5, logarithmic 6, top 7, frobenius 8, temper 9, rms_top 10, msr 11, opt_et_rms 12, opt_et_top 13",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", PROJECT, "W1 R2; asks 1 \"The Factor\", 2 \"New Value\""},
                {"/match", PROJECT_MATCH, "W1 R2; asks 1 \"The Prime\", 2 \"After Scale\""},
                {"/add", PROJECT_ADD, "W1 R2; asks 1 \"The Factor\", 2 \"New Value\""},
                {"/val", PROJECT_VAL, "R1; asks 1 \"The Val\""},
                {"/minimax", PROJECT_MINIMAX, "W1 R2; asks 1 \"The Prime\", 2 \"After Scale\""},
                {"/temper", PROJECT_TEMPER, "R1; asks 1 \"Comma(s)\""},
                {"/minimax/temper", PROJECT_TEMPER_MINIMAX, "R1; asks 1 \"Comma(s)\""},
                {"/weighted/temper", PROJECT_TEMPER_WEIGHTED, "R1; asks 1 \"Comma(s)\""},
                {"/logarithmic/temper", PROJECT_TEMPER_LOGARITHMIC, "R1; asks 1 \"Comma(s)\""},
                {"/top/temper", PROJECT_TEMPER_TOP, "R1; asks 1 \"Comma(s)\""},
                {"/frobenius/temper", PROJECT_TEMPER_FROBENIUS, "R1; asks 1 \"Comma(s)\""},
                {"/temper/rms_top", PROJECT_TEMPER_RMS_TOP, "R1; asks 1 \"Comma(s)\""},
                {"/temper/msr", PROJECT_TEMPER_MSR, "R1; asks 1 \"Comma(s)\""},
                {"/temper/opt_et_rms", PROJECT_TEMPER_OPT_ET_RMS, "R1; asks 1 \"Comma(s)\""},
                {"/temper/opt_et_top", PROJECT_TEMPER_OPT_ET_TOP, "R1; asks 1 \"Comma(s)\""},
            }},
        // 74
        {"h", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", HELP, "none or R1"},
            }},
        // 75
        {"polynomial", Rule::Regular, 2, "logarithmic 1, cents 2, power 4, series 7, solve 10",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", POLYNOMIAL, "none or R1"},
                {"/logarithmic", POLYNOMIAL_LOG, "none or R1"},
                {"/cents", POLYNOMIAL_CENTS, "none or R1"},
                {"/power", POLYNOMIAL_POWER, "none or R1"},
                {"/series", POLYNOMIAL_SERIES, "none or R1"},
                {"/solve", POLYNOMIAL_SOLVE, "none or R1"},
                {"/logarithmic/power", POLYNOMIAL_POWER_LOG, "none or R1"},
                {"/cents/power", POLYNOMIAL_POWER_CENTS, "none or R1"},
                {"/logarithmic/series", POLYNOMIAL_SERIES_LOG, "none or R1"},
                {"/cents/series", POLYNOMIAL_SERIES_CENTS, "none or R1"},
                {"/logarithmic/solve", POLYNOMIAL_SOLVE_LOG, "none or R1"},
                {"/cents/solve", POLYNOMIAL_SOLVE_CENTS, "none or R1"},
                {"/power/solve", POLYNOMIAL_SOLVE_POWER, "none or R1"},
            }},
        // 76
        {"select", Rule::Regular, 1, "model 1, mapping 2, convergents 3, range 4",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SELECTION, "none or W1 R2"},
                {"/model", SELECT_MODEL, "W1 R2; asks 1 \"With Scale\""},
                {"/mapping", SELECT_MAPPING, "none or W1 R2"},
                {"/convergents", SELECT_CONVERGENTS, "R1; asks 1 \"Divisions\""},
                {"/range", SELECT_RANGE, "W1 W2 R3; asks 1 \"From Position\", 2 \"To Position\""},
            }},
        // 77
        {"double", Rule::Regular, 1, "geometric 1, harmonic 2, arithmetic 3, rms 4, first 5, second 6, insert 7, mediant 8, subc_harmon 9, logarithmic 10, counter_log 11, golden 12, epiden 13, rhsm 14, sub1_geomet 15, sub2_geomet 16",
            /* illegal */ "first, second, insert",
            /* rejected */ "",
            false,
            {
                {"none, /geometric", DOUBLE_GEOMETRIC, "none or W1 W2 R3"},
                {"/harmonic", DOUBLE_HARMONIC, "none or W1 W2 R3"},
                {"/arithmetic", DOUBLE_ARITHMETIC, "none or W1 W2 R3"},
                {"/rms", DOUBLE_RMS, "none or W1 W2 R3"},
                {"/mediant", DOUBLE_MEDIANT, "none or W1 W2 R3"},
                {"/subc_harmon", DOUBLE_SUBC_HARMONIC, "none or W1 W2 R3"},
                {"/logarithmic", DOUBLE_LOGARITHMIC, "none or W1 W2 R3"},
                {"/counter_log", DOUBLE_COUNTER_LOG, "none or W1 W2 R3"},
                {"/golden", DOUBLE_GOLDEN, "none or W1 W2 R3"},
                {"/epiden", DOUBLE_EPIDEN, "none or W1 W2 R3"},
                {"/rhsm", DOUBLE_RHSM, "none or W1 W2 R3"},
                {"/sub1_geomet", DOUBLE_SUB1_GEOMETRIC, "none or W1 W2 R3"},
                {"/sub2_geomet", DOUBLE_SUB2_GEOMETRIC, "none or W1 W2 R3"},
            }},
        // 78
        {"cls", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", CLEAR_SCREEN, "none; no text after"},
            }},
        // 79
        {"discard", Rule::Regular, 1, "smallest 1, equal 2, temper 3, nonsuperpar 4, ranking 5",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", DISCARD, "W1 R2; asks 1 \"Within Range\""},
                {"/smallest", DISCARD_SMALLEST, "none or W1 R2"},
                {"/equal", DISCARD_EQUAL, "W1 R2; asks 1 \"Interval\""},
                {"/temper", DISCARD_TEMPER, "W1 R2; asks 1 \"Scale\""},
                {"/nonsuperpar", DISCARD_NONSUPER, "none or W1 R2"},
                {"/ranking", DISCARD_RANKING, "W1 R2; asks 1 \"Rank\""},
            }},
        // 80
        {"undo", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", UNDO, "none or R1"},
            }},
        // 81
        {"unrat", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", UNRAT, "W1 R2; asks 1 \"Position\""},
            }},
        // 82
        {"tip", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", TIP, "none or R1"},
            }},
        // 83
        {"collapse", Rule::Regular, 1, "all 1, erect 2, commas 3, add_erect 4",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", COLLAPSE, "none or W1 R2"},
                {"/all", COLLAPSE_ALL, "none or W1 R2"},
                {"/erect", COLLAPSE_ERECT, "none or W1 R2"},
                {"/commas", COLLAPSE_COMMAS, "none or W1 R2"},
                {"/add_erect", COLLAPSE_ADD_ERECT, "none or W1 R2"},
            }},
        // 84
        {"extend", Rule::Regular, 2, "parents 1, children 2, chord 4, relative 5, absolute 6",
            /* illegal */ "",
            /* rejected */ "/parents/relative (this order only), "
                            "/children/chord",
            false,
            {
                {"none", EXTEND, "W1 R2; asks 1 \"To Size\""},
                {"/parents", EXTEND_PARENTS, "none or W1 R2"},
                {"/children", EXTEND_CHILDREN, "none or W1 R2"},
                {"/chord", EXTEND_CHORD, "W1 R2; asks 1 \"The Interval\", 3 \"Add Intervals\""},
                {"/relative", EXTEND_RELATIVE, "W1 R2; asks 1 \"Multiply Size By\""},
                {"/absolute, /parents/relative (this order only), /children/chord", EXTEND_ABSOLUTE, "W1 R2; asks 1 \"Minimal Octave\""},
                {"/parents/children", EXTEND_CHILDREN_PARENTS, "none or W1 R2"},
            }},
        // 85
        {"chords", Rule::Regular, 2, "constrained 1, match 2, all_show 4, cents_show 5, odd_limit 6, sorted_show 7",
            /* illegal */ "",
            /* rejected */ "/match/all_show, "
                            "/match/cents_show",
            false,
            {
                {"none", CHORDS_0, "W1 W2 R3; asks 1 \"Lowest Number\", 2 \"Highest Number\", 3? \"Size\""},
                {"/constrained", CHORDS_CONSTRAINED, "W1 W2 R3; asks 1 \"Lowest Number\", 2 \"Highest Number\", 3? \"Size\""},
                {"/match", CHORDS_MATCH, "W1 R2; asks 1 \"Lowest Number\""},
                {"/all_show", CHORDS_SHOW_ALL, "none or W1 R2"},
                {"/cents_show", CHORDS_SHOW_CENTS, "none or W1 R2"},
                {"/odd_limit, /match/all_show", CHORDS_ODD_LIMIT, "W1 R2; asks 1 \"Limit\", 2 \"_Position [all]: \""},
                {"/sorted_show, /match/cents_show", CHORDS_SORTED_SHOW, "none or W1 R2"},
                {"/constrained/match", CHORDS_MATCH_CONSTRAINED, "none or W1 R2"},
            }},
        // 86
        {"type", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", TYPE_FILE, "R1; asks 1 \"File\""},
            }},
        // 87
        {"uncycle", Rule::Regular, 1, "nearest 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", UNCYCLE, "W1 W2 R3; asks 1 \"Position\", 2 \"_Down count [0]: \""},
                {"/nearest", UNCYCLE_NEAREST, "W1 W2 R3; asks 1 \"Interval\", 2 \"_Down count [0]: \""},
            }},
        // 88
        {"example", Rule::Regular, 2, "midi 1, mts 2, create 4, notation 5, noswap 6, scale 8, pitch 10, wave 11",
            /* illegal */ "",
            /* rejected */ "/midi/pitch, "
                            "/notation/noswap, "
                            "/notation/mts (this order only), "
                            "/midi/scale, "
                            "/pitch/mts (this order only), "
                            "/wave/midi (this order only), "
                            "/noswap/scale",
            true,
            {
                {"none", EXAMPLE, "W1 W2 R3; asks 1 \"The File\""},
                {"/midi", EXAMPLE_MIDI, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                {"/mts", EXAMPLE_MTS, "W1 W2 R3; asks 1 \"The File\""},
                {"/create", EXAMPLE_CREATE, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                // The duration has its own default and is never asked for.
                {"/wave, /midi/pitch, /notation/noswap", EXAMPLE_WAV, "W1 W2 R3; asks 1 \"To File\""},
                {"/midi/mts", EXAMPLE_MIDI_MTS, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                {"/midi/noswap, /notation/mts (this order only)", EXAMPLE_MIDI_NOSWAP, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                {"/midi/scale, /create/notation", EXAMPLE_CREATE_NOTATION, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                {"/create/scale, /pitch/mts (this order only), /wave/midi (this order only)", EXAMPLE_CREATE_SCALE, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
                {"/create/pitch, /noswap/scale", EXAMPLE_CREATE_PITCH, "W1 W2 R3; asks 1 \"The File\", 2 \"To File\""},
            }},
        // 89
        {"exponentiat", Rule::Regular, 1, "logarithmic 1, cents 2, power 4, series 7, solve 10",
            /* illegal */ "cents, power, series, solve",
            /* rejected */ "",
            false,
            {
                {"none", EXPONENTIATE, "W1 W2 R3; asks 1 \"With Exponent\", 2 \"_With Base [2]: \""},
                {"/logarithmic", EXPONENTIATE_LOGARITHMIC, "W1 W2 R3; asks 1 \"Add Constant\", 2 \"_With Base [2]: \""},
            }},
        // 90
        {"normalize", Rule::Regular, 1, "egalize 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", NORMALIZE, "none or W1 R2"},
                {"/egalize", NORMALIZE_EGALIZE, "none or W1 R2"},
            }},
        // 91
        {"rectangle", Rule::Regular, 1, "add 1, subtract 2, triangle 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", RECTANGLE, "none; no text after"},
                {"/add", RECTANGLE_ADD, "none; no text after"},
                {"/subtract", RECTANGLE_SUBTRACT, "none; no text after"},
                {"/triangle", RECTANGLE_TRIANGLE, "none; no text after"},
            }},
        // 92
        {"bistep", Rule::Regular, 1, "match 1, unique 2, permutation 3, min_abs 4, factor 5",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", BISTEP, "W1 R2; asks 1 \"After Scale\""},
                {"/match", BISTEP_MATCH, "W1 R2; asks 1 \"Pitch\""},
                {"/unique", BISTEP_UNIQUE, "W1 R2; asks 1 \"After Scale\""},
                {"/permutation", BISTEP_PERMUTATION, "W1 R2; asks 1 \"Count\", 2 \"After Scale\""},
                {"/min_abs", BISTEP_PERMUTATION_MIN_ABS, "W1 R2; asks 1 \"Count\", 2 \"After Scale\""},
                {"/factor", BISTEP_FACTOR, "W1 R2; asks 1 \"Factor\""},
            }},
        // 93
        {"sieve", Rule::Regular, 1, "random 1, complement 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", SIEVE, "R1; asks 1 \"Pattern\""},
                {"/random", SIEVE_RANDOM, "R1; asks 1 \"Probability\""},
                {"/complement", SIEVE_COMPLEMENT, "R1; asks 1 \"Pattern\""},
            }},
        // 94
        {"morph", Rule::Regular, 2, "geometric 1, arithmetic 2, rms 3, subc_harmon 4, rhsm 5, mode 6, anti_mode 7, absolute 8, egalize 14, random 15",
            /* illegal */ "",
            /* rejected */ "/geometric/arithmetic, "
                            "/geometric/rms, "
                            "/geometric/subc_harmon, "
                            "/arithmetic/rms, "
                            "/geometric/rhsm, "
                            "/arithmetic/subc_harmon, "
                            "/arithmetic/rhsm, "
                            "/rms/subc_harmon, "
                            "/rms/rhsm, "
                            "/subc_harmon/rhsm",
            false,
            {
                {"none, /geometric", MORPH, "W1 W2; asks 1 \"With Scale\", 2 \"By Factor\""},
                {"/arithmetic", MORPH_ARITHMETIC, "W1 W2; asks 1 \"With Scale\", 2 \"By Factor\""},
                {"/rms, /geometric/arithmetic", MORPH_RMS, "W1 W2; asks 1 \"With Scale\", 2 \"By Factor\""},
                {"/subc_harmon, /geometric/rms", MORPH_SUBC_HARMONIC, "W1 W2; asks 1 \"With Scale\", 2 \"By Factor\""},
                {"/rhsm, /geometric/subc_harmon, /arithmetic/rms", MORPH_RHSM, "W1 W2; asks 1 \"With Scale\", 2 \"By Factor\""},
                {"/mode, /geometric/rhsm, /arithmetic/subc_harmon", MORPH_MODE, "W1 or W1 W2; asks 1 \"With Scale\""},
                {"/anti_mode, /arithmetic/rhsm, /rms/subc_harmon", MORPH_ANTI_MODE, "W1 or W1 W2; asks 1 \"With Scale\""},
                {"/absolute, /geometric/absolute, /rms/rhsm, /subc_harmon/rhsm", MORPH_ABSOLUTE, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Position\", 3 \"Pitch\""},
                {"/egalize", MORPH_EGALIZE, "W1 or W1 W2; asks 1 \"With Scale\""},
                {"/random", MORPH_RANDOM, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Lower Bound\", 3 \"Higher Bound\""},
                {"/arithmetic/absolute", MORPH_ARITHMETIC_ABSOLUTE, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Position\", 3 \"Pitch\""},
                {"/rms/absolute", MORPH_RMS_ABSOLUTE, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Position\", 3 \"Pitch\""},
                {"/subc_harmon/absolute", MORPH_SUBC_HARMONIC_ABSOLUTE, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Position\", 3 \"Pitch\""},
                {"/rhsm/absolute", MORPH_RHSM_ABSOLUTE, "W1 W2 R3; asks 1 \"With Scale\", 2 \"Position\", 3 \"Pitch\""},
            }},
        // 95
        {"average", Rule::Regular, 1, "geometric 1, harmonic 2, arithmetic 3, rms 4, first 5, second 6, insert 7, mediant 8, subc_harmon 9, logarithmic 10, counter_log 11, golden 12, epiden 13, rhsm 14, sub1_geomet 15, sub2_geomet 16",
            /* illegal */ "first, second, insert, mediant, logarithmic, counter_log, golden, epiden, rhsm, sub1_geomet, sub2_geomet",
            /* rejected */ "",
            false,
            {
                {"none, /geometric", AVERAGE, "R1; asks 1 \"Pattern\""},
                {"/harmonic", AVERAGE_HARMONIC, "R1; asks 1 \"Pattern\""},
                {"/arithmetic", AVERAGE_ARITHMETIC, "R1; asks 1 \"Pattern\""},
                {"/rms", AVERAGE_RMS, "R1; asks 1 \"Pattern\""},
                {"/subc_harmon", AVERAGE_SUBC_HARMONIC, "R1; asks 1 \"Pattern\""},
            }},
        // 96
        {"import", Rule::Regular, 1, "zip 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none, /zip", IMPORT_ZIP, "W1 R2; asks 1 \"From File\""},
            }},
        // 97
        {"modulate", Rule::Regular, 1, "generator 1, interval 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", MODULATE, "none or W1 W2 R3"},
                {"/generator", MODULATE_GENERATOR, "W1 W2 R3; asks 1 \"Position\", 2? \"Steps\""},
                {"/interval", MODULATE_INTERVAL, "none or W1 W2 R3"},
            }},
        // 98
        {"fretboard", Rule::Regular, 2, "notation 1, chord 2, mode 4, scale 6",
            /* illegal */ "",
            /* rejected */ "",
            true,
            {
                {"none", FRETBOARD, "R1; asks 1 \"Of Interval/Chord\""},
                {"/notation", FRETBOARD_NOTATION, "R1; asks 1 \"Of Interval/Chord\""},
                {"/chord", FRETBOARD_CHORD, "R1; asks 1 \"Of Chord\""},
                {"/mode", FRETBOARD_MODE, "R1; asks 1 \"Of Mode\""},
                {"/scale", FRETBOARD_SCALE, "R1; asks 1 \"Of Scale\""},
                {"/notation/chord", FRETBOARD_CHORD_NOTATION, "R1; asks 1 \"Of Chord\""},
                {"/notation/mode", FRETBOARD_MODE_NOTATION, "R1; asks 1 \"Of Mode\""},
                {"/notation/scale", FRETBOARD_SCALE_NOTATION, "R1; asks 1 \"Of Scale\""},
            }},
        // 99
        {"polychord", Rule::Regular, 2, "scale 1, disjunct 2",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", POLYCHORD, "none or W1 R2"},
                {"/scale", POLYCHORD_SCALE, "W1 R2; asks 1 \"Scale\""},
                {"/disjunct", POLYCHORD_DISJUNCT, "none or W1 R2"},
                {"/scale/disjunct", POLYCHORD_DISJUNCT_SCALE, "W1 R2; asks 1 \"Scale\""},
            }},
        // 100
        {"lineartemp", Rule::Regular, 1, "varied 1, equalbeats 2, givenbeats 3, two_size 4, wellformed 5, temperament 6, full 7, all_show 8, nearest 9, sorted_show 10, me_show 11, period_show 12, relbeats 13, steps_show 14, po_nearest 15",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", LINEARTEMP, "none or R1"},
                {"/varied", LINEARTEMP_VARIED, "none or R1"},
                {"/equalbeats", LINEARTEMP_EQUALBEATS, "none or R1"},
                {"/givenbeats", LINEARTEMP_GIVENBEATS, "none or R1"},
                {"/two_size", LINEARTEMP_TWO_SIZE, "none or R1"},
                {"/wellformed", LINEARTEMP_WELLFORMED, "none or R1"},
                {"/temperament", LINEARTEMP_TEMPERAMENT, "none or R1"},
                {"/full", LINEARTEMP_FULL, "none or R1"},
                {"/all_show", LINEARTEMP_ALL_SHOW, "none or R1"},
                {"/nearest", LINEARTEMP_NEAREST, "W1 R2; asks 1 \"Generator\""},
                {"/sorted_show", LINEARTEMP_SORTED_SHOW, "none or R1"},
                {"/me_show", LINEARTEMP_ME_SHOW, "none or W1 R2"},
                {"/period_show", LINEARTEMP_PERIOD_SHOW, "none or R1"},
                {"/relbeats", LINEARTEMP_RELBEATS, "none or R1"},
                {"/steps_show", LINEARTEMP_STEPS_SHOW, "W1 W2; asks 1 \"Small Count\", 2 \"Large Count\""},
                {"/po_nearest", LINEARTEMP_PO_NEAREST, "R1; asks 1 \"Generator\""},
            }},
        // 101
        {"play", Rule::Regular, 1, "stop 1, scale 2, mode 3",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", PLAY, "W1 R2; asks 1 \"File\""},
                {"/stop", PLAY_STOP, "none or W1 R2"},
                {"/scale", PLAY_SCALE, "none or W1 R2"},
                {"/mode", PLAY_MODE, "W1 R2; asks 1 \"Name Pattern or Mode\""},
            }},
        // 102
        {"dwarf", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", DWARF, "W1 W2 R3; asks 1 \"Size\", 2 \"_Formal Octave [2/1]: \""},
            }},
        // 103
        {"hobbit", Rule::Regular, 1, "full 1",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", HOBBIT, "W1 W2 R3; asks 1 \"Size\", 2 \"_Formal Octave [2/1]: \""},
                {"/full", HOBBIT_FULL, "W1 W2 R3; asks 1 \"Size\", 2 \"_Formal Octave [2/1]: \""},
            }},
        // 104
        {"rename", Rule::Regular, 0, "",
            /* illegal */ "",
            /* rejected */ "",
            false,
            {
                {"none", RENAME, "W1 R2; asks 1 \"From File\""},
            }},
    };
    // The span takes its length from the array, so a new row needs no count here, and it stays
    // valid after the return because the array is static. Verbs are compiled one by one from their
    // own row: insert and replace repeat the same word list with different refused words, and
    // pythagorean and lineartemp repeat the same rows, so a change to one of such a pair is not
    // carried over to the other.
    return rows;
}

const char* const Show_Qualifiers =
        "cents 1, interval 2, frequency 4, line 5, hertz 8, attribute 10, nearest 11, mode 13, equalmode 14, scale 16, sorted 17, notation 18, difference 19, ranking 21, relative 22, test 23, subset 24, chord 25, range 26, units 27, span 30, consistent 31, all 32, bridge 33, msecs 34, metronome 35, monochord 36, mts 37, commaparts 38, mapping 41, pbp 42, largest 43, octcps 44, present 45, et_diff 46, transpose 49, smaller 50, best 51, beats 52, exponents 53, reduced 54, total 55, midi_note 56, shortdata 57";

// Numbered apart from the qualifiers, so the same word may stand in both lists with different
// values: scale is keyword 5 but qualifier 16. The blanks after beats belong to its name in the
// keyword table, while the tables below refer to it as plain "beats". The words scale and default
// must stay, because Compile_Show asks for them by name. The keyword default has no row in
// Show_Rows, so no sum selects an entry for it.
const char* const Show_Keywords =
        "data 1, harmconst 2, intervals 3, pitch 4, scale 5, difference 6, explimit 7, settings 8, locations 9, transpose 10, mapping 11, synthesizer 12, distance 13, cycle 14, bestcycle 15, stringlengt 16, combination 17, beats       18, temperings 19, et_diff 20, notation 21, shifts 22, time 23, description 24, angle 25, attribute 26, nearest 27, version 28, frequency 29, generators 30, items 31, primes 32, statistics 33, default 34, between 35";

// Tells which qualifier may follow which, in the order typed, and each direction needs its own
// permission. The row of hertz says "none", so nothing may follow it, yet "/nearest/hertz" is
// accepted because nearest takes any. Since "any" includes the word itself, "/nearest/nearest" is
// a pair too. The table speaks only of the first two qualifiers; a third one, as in
// "/scale/subset/mapping", is not described by it.
const std::vector<Pair_Row>& Show_Pairs() {
    // The order of the rows has no effect, as each is stored under the value of its first word. A
    // qualifier without a row accepts nothing after it, just like one with "none". Two rows for
    // the same first word would add up, because compiling only ever sets permissions. Every word
    // has to be in Show_Qualifiers, or compiling raises TABLE_ERROR.
    static const std::vector<Pair_Row> rows = {
        {"cents", "interval, line, difference, total"},
        {"interval", "cents, line, attribute, notation, et_diff"},
        {"frequency", "line, nearest, largest, transpose"},
        {"line", "cents, interval, frequency, attribute, midi_note"},
        {"hertz", "none"},
        {"attribute", "interval, line, difference"},
        {"nearest", "any"},
        {"mode", "none"},
        {"equalmode", "none"},
        {"scale", "any"},
        {"sorted", "difference"},
        {"notation", "interval"},
        {"difference", "any"},
        {"ranking", "none"},
        {"relative", "scale"},
        {"test", "scale"},
        {"subset", "any"},
        {"chord", "total"},
        {"range", "none"},
        {"units", "scale, total"},
        {"span", "none"},
        {"consistent", "best"},
        {"all", "none"},
        {"bridge", "none"},
        {"msecs", "none"},
        {"metronome", "scale"},
        {"monochord", "none"},
        {"mts", "none"},
        {"commaparts", "scale, total"},
        {"mapping", "scale, subset"},
        {"pbp", "scale"},
        {"largest", "any"},
        {"octcps", "none"},
        {"present", "reduced"},
        {"et_diff", "interval"},
        {"transpose", "frequency"},
        {"smaller", "none"},
        {"best", "consistent"},
        {"beats", "reduced"},
        {"exponents", "none"},
        {"reduced", "present, beats"},
        {"total", "any"},
        {"midi_note", "line"},
        {"shortdata", "any"},
    };
    // The vector is static, so it is built on the first call and the reference stays valid for
    // later ones.
    return rows;
}

// A row holds keyword, qualifier sum, the combinations that give this sum, code and parameter
// notation. The sum alone selects the entry: under temperings 82 stand "/units/total" with 27 +
// 55, "/consistent/best" with 31 + 51 and "/shortdata/chord" with 57 + 25. The order note follows
// from the pair table: "/nearest/line" has it because line does not accept nearest after it, while
// "/nearest/difference" has none because both orders are accepted. For SHOW the note is not used
// in the lookup by sum.
const std::vector<Show_Row>& Show_Rows() {
    // A sum may occur once per keyword, but several sums may share a code: under scale the sums
    // 10, 29, 30 and 31 all give SHOW_SCALE_ATTR, and each needs its own row. Rows with the same
    // code may also differ in their parameters, as sum 0 of scale takes "none or W1 R2" and sum 16
    // "none or W1 W2". Compiling proves that each listed combination adds up to its sum, but not
    // that all combinations with this sum are listed, so after a change to the qualifiers or pairs
    // the lists must be gone through by hand.
    static const std::vector<Show_Row> rows = {
        {"scale", 0, "none", SHOW_SCALE, "none or W1 R2"},
        {"scale", 16, "/scale, /nearest/line (this order only)", SHOW_SCALE, "none or W1 W2"},
        {"scale", 1, "/cents", SHOW_SCALE_CENTS, "none or W1 W2"},
        {"scale", 2, "/interval", SHOW_SCALE_INTERVAL, "none or W1 W2"},
        {"scale", 3, "/cents/interval", SHOW_SCALE_CENTS_INTERVAL, "none or W1 W2"},
        {"scale", 4, "/frequency", SHOW_SCALE_FREQ, "none or W1 W2"},
        {"scale", 5, "/line", SHOW_SCALE_LINE, "none or W1 W2"},
        {"scale", 6, "/cents/line", SHOW_SCALE_CENTS_LINE, "none or W1 W2"},
        {"scale", 7, "/interval/line", SHOW_SCALE_INTERVAL_LINE, "none or W1 W2"},
        {"scale", 8, "/hertz", SHOW_SCALE_HERTZ, "none or W1 W2"},
        {"scale", 9, "/frequency/line", SHOW_SCALE_FREQ_LINE, "none or W1 W2"},
        {"scale", 10, "/attribute", SHOW_SCALE_ATTR, "none or W1 W2"},
        {"scale", 29, "/subset/line (this order only), /attribute/difference, /nearest/notation (this order only), /scale/mode (this order only)", SHOW_SCALE_ATTR, "none or W1 W2"},
        {"scale", 30, "/span, /nearest/difference, /scale/equalmode (this order only)", SHOW_SCALE_ATTR, "none or W1 W2"},
        {"scale", 31, "/consistent", SHOW_SCALE_ATTR, "none or W1 W2"},
        {"scale", 12, "/nearest/cents (this order only), /interval/attribute", SHOW_SCALE_ATTR_INTERVAL, "none or W1 W2"},
        {"scale", 15, "/frequency/nearest, /line/attribute", SHOW_SCALE_ATTR_LINE, "none or W1 W2"},
        {"scale", 18, "/notation, /scale/interval (this order only)", SHOW_SCALE_NOTATION, "none or W1 W2"},
        {"scale", 20, "/cents/difference, /interval/notation, /scale/frequency (this order only), /scale/interval/interval", SHOW_SCALE_INTERVAL_NOTATION, "none or W1 W2"},
        {"scale", 25, "/chord, /subset/cents (this order only), /nearest/equalmode (this order only)", SHOW_SCALE_CHORD, "none or W1 W2"},
        {"scale", 37, "/mts, /nearest/range (this order only), /subset/mode (this order only), /scale/ranking (this order only), /difference/notation (this order only)", SHOW_SCALE_MTS, "none or W1 W2"},
        {"scale", 44, "/octcps, /largest/cents (this order only), /nearest/bridge (this order only), /difference/chord (this order only)", SHOW_SCALE_OCTCPS, "none or W1 W2"},
        {"scale", 46, "/et_diff, /nearest/metronome (this order only), /scale/span (this order only), /difference/units (this order only), /subset/relative (this order only)", SHOW_SCALE_ET_DIFF, "none or W1 W2"},
        {"scale", 48, "/interval/et_diff, /largest/line (this order only), /nearest/mts (this order only), /scale/all (this order only), /subset/subset, /scale/scale/scale", SHOW_SCALE_ET_DIFF_INTERVAL, "none or W1 W2"},
        {"scale", 56, "/midi_note, /cents/total, /nearest/present (this order only), /largest/mode (this order only), /difference/mts (this order only), /subset/all (this order only)", SHOW_SCALE_MIDI, "none or W1 W2"},
        {"data", 0, "none", SHOW_DATA, "none or W1 R2"},
        {"harmconst", 0, "none", SHOW_HARMCONST, "none or W1 R2"},
        {"intervals", 0, "none", SHOW_INTERVAL, "none or W1 R2"},
        {"intervals", 1, "/cents", SHOW_INTERVAL, "none or W1 W2"},
        {"intervals", 5, "/line", SHOW_INTERVAL_LINE, "none or W1 W2"},
        {"intervals", 6, "/cents/line", SHOW_INTERVAL_CENTS_LINE, "none or W1 W2"},
        {"intervals", 10, "/attribute", SHOW_INTERVAL_ATTR, "none or W1 W2"},
        {"intervals", 15, "/frequency/nearest, /line/attribute", SHOW_INTERVAL_ATTR_LINE, "none or W1 W2"},
        {"intervals", 19, "/difference, /nearest/hertz (this order only)", SHOW_INTERVAL_DIFFERENCE, "none or W1 W2"},
        {"intervals", 20, "/cents/difference, /interval/notation, /scale/frequency (this order only)", SHOW_INTERVAL_DIFFERENCE, "none or W1 W2"},
        {"intervals", 21, "/ranking, /difference/interval (this order only), /scale/line (this order only), /nearest/attribute (this order only)", SHOW_INTERVAL_RANK, "none or W1 W2"},
        {"intervals", 25, "/chord, /subset/cents (this order only), /nearest/equalmode (this order only)", SHOW_INTERVAL_CHORD, "none or W1 W2"},
        {"intervals", 29, "/subset/line (this order only), /attribute/difference, /nearest/notation (this order only), /scale/mode (this order only)", SHOW_INTERVAL_DIFFERENCE_ATTR, "none or W1 W2"},
        {"intervals", 30, "/span, /nearest/difference, /scale/equalmode (this order only)", SHOW_INTERVAL_SPAN, "none or W1 W2"},
        {"intervals", 46, "/et_diff, /nearest/metronome (this order only), /scale/span (this order only), /difference/units (this order only), /subset/relative (this order only)", SHOW_INTERVAL_ET_DIFF, "none or W1 W2"},
        {"intervals", 49, "/transpose, /nearest/commaparts (this order only), /scale/bridge (this order only), /difference/span (this order only), /subset/chord (this order only)", SHOW_INTERVAL_TRANSPOSE, "none or W1 W2"},
        {"intervals", 53, "/exponents, /frequency/transpose, /largest/attribute (this order only), /nearest/pbp (this order only), /scale/mts (this order only), /difference/msecs (this order only)", SHOW_INTERVAL_TRANSPOSE_FREQUENCY, "none or W1 W2"},
        {"intervals", 55, "/total, /nearest/octcps (this order only), /difference/monochord (this order only), /subset/consistent (this order only)", SHOW_INTERVAL_TOTAL, "none or W1 W2"},
        {"intervals", 56, "/midi_note, /cents/total, /nearest/present (this order only), /largest/mode (this order only), /difference/mts (this order only), /subset/all (this order only)", SHOW_INTERVAL_TOTAL, "none or W1 W2"},
        {"intervals", 74, "/shortdata/sorted (this order only), /difference/total, /subset/smaller (this order only), /largest/consistent (this order only)", SHOW_INTERVAL_DIFFERENCE_TOTAL, "none or W1 W2"},
        {"intervals", 80, "/shortdata/test (this order only), /subset/midi_note (this order only), /chord/total, /largest/mts (this order only)", SHOW_INTERVAL_TOTAL_CHORD, "none or W1 W2"},
        {"pitch", 0, "none", SHOW_PITCH, "none or W1 R2"},
        {"pitch", 1, "/cents", SHOW_PITCH_CENTS, "none or W1 W2"},
        {"pitch", 10, "/attribute", SHOW_PITCH_ATTR, "none or W1 W2"},
        {"pitch", 18, "/notation, /scale/interval (this order only)", SHOW_PITCH_NOTATION, "none or W1 W2"},
        {"pitch", 27, "/units, /difference/hertz (this order only), /nearest/scale", SHOW_PITCH_UNITS, "none or W1 W2"},
        {"pitch", 53, "/exponents, /frequency/transpose, /largest/attribute (this order only), /nearest/pbp (this order only), /scale/mts (this order only), /difference/msecs (this order only)", SHOW_PITCH_EXPONENTS, "none or W1 W2"},
        {"difference", 0, "none", SHOW_DIFFERENCE, "W1 R2"},
        {"difference", 1, "/cents", SHOW_DIFFERENCE, "W1 W2"},
        {"difference", 2, "/interval", SHOW_DIFFERENCE_INTERVAL, "W1 W2"},
        {"difference", 4, "/frequency", SHOW_DIFFERENCE_FREQ, "W1 W2"},
        {"difference", 11, "/nearest", SHOW_DIFFERENCE_NEAREST, "W1 W2"},
        {"difference", 15, "/frequency/nearest, /line/attribute", SHOW_DIFFERENCE_NEAREST, "W1 W2"},
        {"difference", 43, "/largest, /nearest/all (this order only), /scale/units, /difference/subset", SHOW_DIFFERENCE_LARGEST, "W1 W2"},
        {"difference", 54, "/reduced, /nearest/largest, /scale/commaparts, /difference/metronome (this order only), /subset/span (this order only)", SHOW_DIFFERENCE_LARGEST, "W1 W2"},
        {"difference", 47, "/frequency/largest, /nearest/monochord (this order only), /scale/consistent (this order only), /subset/test (this order only)", SHOW_DIFFERENCE_FREQ_LARGEST, "W1 W2"},
        {"explimit", 0, "none", SHOW_EXPLIMIT, "none or W1 R2"},
        {"settings", 0, "none", SHOW_SETTINGS, "none or W1 R2"},
        {"locations", 0, "none", SHOW_LOCATIONS, "R1"},
        {"locations", 13, "/mode, /nearest/interval (this order only)", SHOW_LOCATIONS_MODE, "R1"},
        {"locations", 14, "/equalmode", SHOW_LOCATIONS_EQUALMODE, "R1"},
        {"locations", 16, "/scale, /nearest/line (this order only)", SHOW_LOCATIONS_SCALE, "R1"},
        {"locations", 19, "/difference, /nearest/hertz (this order only)", SHOW_LOCATIONS_DIFFERENCE, "R1 or W1"},
        {"locations", 24, "/subset, /difference/line (this order only), /scale/hertz (this order only), /nearest/mode (this order only)", SHOW_LOCATIONS_SUBSET, "R1"},
        {"locations", 26, "/range, /subset/interval (this order only), /scale/attribute (this order only)", SHOW_LOCATIONS_RANGE, "R1"},
        {"locations", 40, "/scale/subset, /difference/ranking (this order only)", SHOW_LOCATIONS_SUBSET_SCALE, "R1"},
        {"locations", 41, "/mapping, /nearest/span (this order only), /scale/chord (this order only), /subset/sorted (this order only), /difference/relative (this order only)", SHOW_LOCATIONS_MAPPING, "R1"},
        {"locations", 55, "/total, /nearest/octcps (this order only), /difference/monochord (this order only), /subset/consistent (this order only)", SHOW_LOCATIONS_TOTAL, "R1"},
        {"locations", 57, "/shortdata, /total/interval (this order only), /nearest/et_diff (this order only), /largest/equalmode (this order only), /scale/mapping, /difference/commaparts (this order only), /subset/bridge (this order only)", SHOW_LOCATIONS_MAPPING_SCALE, "R1"},
        {"locations", 65, "/shortdata/hertz (this order only), /total/attribute (this order only), /nearest/reduced (this order only), /scale/transpose (this order only), /difference/et_diff (this order only), /largest/relative (this order only), /subset/mapping", SHOW_LOCATIONS_MAPPING_SUBSET, "R1"},
        {"locations", 71, "/shortdata/equalmode (this order only), /scale/total, /difference/beats (this order only)", SHOW_LOCATIONS_TOTAL_SCALE, "R1"},
        {"locations", 81, "/subset/shortdata, /total/range (this order only), /largest/commaparts (this order only), /scale/subset/mapping", SHOW_LOCATIONS_MAPPING_SUBSET_SCALE, "R1"},
        {"transpose", 0, "none", SHOW_TRANSPOSE, "none or W1 R2"},
        {"transpose", 17, "/sorted, /scale/cents (this order only)", SHOW_TRANSPOSE_SORTED, "none or W1 W2"},
        {"transpose", 19, "/difference, /nearest/hertz (this order only)", SHOW_TRANSPOSE_DIFFERENCE, "none or W1 W2"},
        {"transpose", 36, "/monochord, /nearest/chord (this order only), /sorted/difference", SHOW_TRANSPOSE_DIFFERENCE, "none or W1 W2"},
        {"mapping", 0, "none", SHOW_MAPPING, "none or W1 R2"},
        {"synthesizer", 0, "none", SHOW_SYNTHESIZER, "none or W1 R2"},
        {"synthesizer", 57, "/shortdata, /total/interval (this order only), /nearest/et_diff (this order only), /largest/equalmode (this order only), /scale/mapping, /difference/commaparts (this order only), /subset/bridge (this order only)", SHOW_SYNTHESIZER_SHORTDATA, "none or W1 W2"},
        {"distance", 0, "none", SHOW_DISTANCE, "W1 R2"},
        {"cycle", 0, "none", SHOW_CYCLE, "none or W1 R2"},
        {"cycle", 1, "/cents", SHOW_CYCLE_CENTS, "none or W1 W2"},
        {"cycle", 2, "/interval", SHOW_CYCLE_INTERVAL, "none or W1 W2"},
        {"cycle", 3, "/cents/interval", SHOW_CYCLE_CENTS_INTERVAL, "none or W1 W2"},
        {"cycle", 38, "/commaparts, /nearest/units (this order only), /subset/equalmode (this order only), /scale/relative, /difference/difference", SHOW_CYCLE_COMMAPARTS, "none or W1 W2"},
        {"bestcycle", 0, "none", SHOW_BEST_CYCLE, "W1 R2"},
        {"bestcycle", 1, "/cents", SHOW_BEST_CYCLE, "W1 W2"},
        {"bestcycle", 2, "/interval", SHOW_BEST_CYCLE_INTERVAL, "W1 W2"},
        {"stringlengt", 0, "none", SHOW_STRINGLEN, "none or W1 R2"},
        {"stringlengt", 36, "/monochord, /nearest/chord (this order only), /sorted/difference", SHOW_STRINGLEN_MONOCHORD, "W1 W2"},
        {"combination", 0, "none", SHOW_COMBINATION, "W1 R2"},
        {"combination", 2, "/interval", SHOW_COMBINATION_INTERVAL, "W1 W2"},
        {"combination", 24, "/subset, /difference/line (this order only), /scale/hertz (this order only), /nearest/mode (this order only)", SHOW_COMBINATION_SUBSET, "W1 W2"},
        {"combination", 33, "/bridge, /nearest/relative (this order only), /difference/equalmode (this order only), /scale/sorted (this order only)", SHOW_COMBINATION_BRIDGE, "W1 W2"},
        {"combination", 50, "/smaller, /scale/msecs (this order only), /difference/consistent (this order only), /subset/range (this order only)", SHOW_COMBINATION_SMALLER, "W1 W2"},
        {"beats", 0, "none", SHOW_BEATS, "R1"},
        {"beats", 4, "/frequency", SHOW_BEATS, "R1"},
        {"beats", 16, "/scale, /nearest/line (this order only)", SHOW_BEATS_SCALE, "R1"},
        {"beats", 22, "/relative, /nearest/nearest", SHOW_BEATS_RELATIVE, "R1"},
        {"beats", 23, "/test, /difference/frequency (this order only)", SHOW_BEATS_TEST, "R1"},
        {"beats", 35, "/metronome, /nearest/subset, /scale/difference", SHOW_BEATS_METRONOME, "R1"},
        {"beats", 38, "/commaparts, /nearest/units (this order only), /subset/equalmode (this order only), /scale/relative, /difference/difference", SHOW_BEATS_RELATIVE_SCALE, "R1"},
        {"beats", 39, "/scale/test", SHOW_BEATS_TEST_SCALE, "R1"},
        {"beats", 41, "/mapping, /nearest/span (this order only), /scale/chord (this order only), /subset/sorted (this order only), /difference/relative (this order only)", SHOW_BEATS_MAPPING, "R1"},
        {"beats", 42, "/pbp, /nearest/consistent (this order only), /scale/range (this order only), /subset/notation (this order only), /difference/test (this order only)", SHOW_BEATS_PBP, "R1"},
        {"beats", 51, "/best, /largest/hertz (this order only), /scale/metronome, /difference/all (this order only), /subset/units (this order only)", SHOW_BEATS_METRONOME_SCALE, "R1"},
        {"beats", 57, "/shortdata, /total/interval (this order only), /nearest/et_diff (this order only), /largest/equalmode (this order only), /scale/mapping, /difference/commaparts (this order only), /subset/bridge (this order only)", SHOW_BEATS_MAPPING_SCALE, "R1"},
        {"beats", 58, "/shortdata/cents (this order only), /scale/pbp, /subset/msecs (this order only)", SHOW_BEATS_PBP_SCALE, "R1"},
        {"temperings", 0, "none", SHOW_TEMPERINGS, "R1"},
        {"temperings", 1, "/cents", SHOW_TEMPERINGS, "R1"},
        {"temperings", 16, "/scale, /nearest/line (this order only)", SHOW_TEMPERINGS_SCALE, "R1"},
        {"temperings", 27, "/units, /difference/hertz (this order only), /nearest/scale", SHOW_TEMPERINGS_UNITS, "R1"},
        {"temperings", 38, "/commaparts, /nearest/units (this order only), /subset/equalmode (this order only), /scale/relative, /difference/difference", SHOW_TEMPERINGS_COMMAPARTS, "R1"},
        {"temperings", 43, "/largest, /nearest/all (this order only), /scale/units, /difference/subset", SHOW_TEMPERINGS_SCALE_UNITS, "R1"},
        {"temperings", 54, "/reduced, /nearest/largest, /scale/commaparts, /difference/metronome (this order only), /subset/span (this order only)", SHOW_TEMPERINGS_SCALE_COMMAPARTS, "R1"},
        {"temperings", 55, "/total, /nearest/octcps (this order only), /difference/monochord (this order only), /subset/consistent (this order only)", SHOW_TEMPERINGS_TOTAL, "R1"},
        {"temperings", 71, "/shortdata/equalmode (this order only), /scale/total, /difference/beats (this order only)", SHOW_TEMPERINGS_SCALE_TOTAL, "R1"},
        {"temperings", 82, "/shortdata/chord (this order only), /units/total, /consistent/best", SHOW_TEMPERINGS_TOTAL_UNITS, "R1"},
        {"temperings", 93, "/shortdata/monochord (this order only), /commaparts/total, /largest/smaller (this order only)", SHOW_TEMPERINGS_TOTAL_COMMAPARTS, "R1"},
        {"temperings", 98, "/shortdata/mapping (this order only), /largest/total, /scale/units/total", SHOW_TEMPERINGS_SCALE_TOTAL_UNITS, "R1"},
        {"temperings", 109, "/shortdata/beats (this order only), /total/reduced (this order only), /scale/commaparts/total", SHOW_TEMPERINGS_SCALE_TOTAL_COMMAPARTS, "R1"},
        {"et_diff", 0, "none", SHOW_ET_DIFF, "W1 R2"},
        {"et_diff", 31, "/consistent", SHOW_ET_DIFF_CONSISTENT, "W1 W2"},
        {"notation", 0, "none", SHOW_NOTATION, "none or R1"},
        {"shifts", 0, "none", SHOW_SHIFTS, "R1"},
        {"shifts", 1, "/cents", SHOW_SHIFTS, "R1"},
        {"shifts", 45, "/present, /largest/interval (this order only), /nearest/msecs (this order only), /difference/range (this order only), /subset/ranking (this order only)", SHOW_SHIFTS_PRESENT, "R1"},
        {"shifts", 52, "/beats, /nearest/mapping (this order only), /scale/monochord (this order only), /difference/bridge (this order only)", SHOW_SHIFTS_BEATS, "W1 R2"},
        {"shifts", 54, "/reduced, /nearest/largest, /scale/commaparts, /difference/metronome (this order only), /subset/span (this order only)", SHOW_SHIFTS_REDUCED, "R1"},
        {"shifts", 99, "/shortdata/pbp (this order only), /largest/midi_note (this order only), /total/octcps (this order only), /present/reduced", SHOW_SHIFTS_REDUCED_PRESENT, "R1"},
        {"shifts", 106, "/shortdata/transpose (this order only), /total/best (this order only), /beats/reduced", SHOW_SHIFTS_REDUCED_BEATS, "R1"},
        {"time", 0, "none", SHOW_TIME, "none or W1 R2"},
        {"time", 5, "/line", SHOW_TIME, "none or W1 W2"},
        {"time", 2, "/interval", SHOW_TIME_INTERVAL, "none or W1 W2"},
        {"time", 34, "/msecs, /subset/attribute (this order only), /nearest/test (this order only), /scale/notation (this order only)", SHOW_TIME_MSECS, "none or W1 W2"},
        {"description", 0, "none", SHOW_DESCRIPTION, "none or W1 R2"},
        {"angle", 0, "none", SHOW_ANGLE, "W1 W2 R3"},
        {"attribute", 0, "none", SHOW_ATTRIBUTE, "none or W1 R2"},
        {"attribute", 32, "/all, /subset/hertz (this order only), /nearest/ranking (this order only), /difference/mode (this order only), /scale/scale", SHOW_ATTRIBUTE_ALL, "none or W1 W2"},
        {"nearest", 0, "none", SHOW_NEAREST, "none or R1"},
        {"nearest", 1, "/cents", SHOW_NEAREST, "none or R1"},
        {"nearest", 54, "/reduced, /nearest/largest, /scale/commaparts, /difference/metronome (this order only), /subset/span (this order only)", SHOW_NEAREST_REDUCED, "none or R1"},
        {"version", 0, "none", SHOW_VERSION, "none or W1 R2"},
        {"frequency", 0, "none", SHOW_FREQUENCY, "none or W1 R2"},
        {"generators", 0, "none", SHOW_GENERATORS, "W1 R2"},
        {"generators", 31, "/consistent", SHOW_GENERATORS_CONSISTENT, "W1 W2"},
        {"generators", 51, "/best, /largest/hertz (this order only), /scale/metronome, /difference/all (this order only), /subset/units (this order only)", SHOW_GENERATORS_BEST, "W1 W2"},
        {"generators", 82, "/shortdata/chord (this order only), /units/total, /consistent/best", SHOW_GENERATORS_CONSISTENT_BEST, "W1 W2"},
        {"items", 0, "none", SHOW_ITEMS, "R1"},
        {"primes", 0, "none", SHOW_PRIMES, "none or W1 R2"},
        {"statistics", 0, "none", SHOW_STATISTICS, "none or W1 R2"},
        {"between", -1, "any qualifiers, or none", SHOW_BETWEEN, "none or W1 W2 or W1 W2 R3"},
    };
    // The last row, between, takes any sum: its text is compared as a whole with the wording in
    // Compile_Show and must not be changed on one side only. Its sum of -1 is a mark and is
    // neither checked nor entered in the map of sums.
    return rows;
}

// Gives the code for a qualifier sum that has no row under its keyword: the first code up to and
// including the limit, the second above it. Under scale, "/nearest/sorted" adds up to 11 + 17 =
// 28, which has no row and is within 57, so the first code applies; "/scale/octcps" gives 16 + 44
// = 60, which is beyond the limit, so the second applies.
const std::vector<Show_Other>& Show_Others() {
    // Only the row of scale has two different codes, so its limit is the only one that changes the
    // outcome; in the other rows both codes are the same. The keyword between has no row because
    // its entry takes every sum. The keyword default has one although Show_Rows does not list it,
    // so even the sum 0, a line without qualifiers, falls under this rule there.
    static const std::vector<Show_Other> rows = {
        {"scale", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 57, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"data", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"harmconst", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"intervals", COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, 255, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"pitch", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"difference", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"explimit", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"settings", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"locations", COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, 255, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"transpose", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"mapping", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"synthesizer", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"distance", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"cycle", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"bestcycle", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"stringlengt", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"combination", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"beats", COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, 255, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"temperings", COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, 255, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"et_diff", COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, 255, COMBINATION_OF_QUALIFIERS_NOT_ALLOWED},
        {"notation", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"shifts", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"time", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"description", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"angle", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"attribute", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"nearest", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"version", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"frequency", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"generators", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"items", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"primes", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"statistics", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
        {"default", COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED, 255, COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED},
    };
    // Compile_Show copies these values into By_Keyword, so the rows are read only once, and a
    // second row for the same keyword would replace the first without an error.
    return rows;
}

}  // namespace Command_Vocabulary::Data
