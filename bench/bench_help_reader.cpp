// Benchmarks of the help file reader on a generated help file of about 2 MB (2,000 topics of
// about 1 KB, each with anchored sub-entries): one look-up after the scan (a whole topic, and a
// sub-entry up to the next anchor as the help window asks) against the literal search for the
// topic's name in the same bytes held in memory. The target is under 5 ms a look-up; a look-up
// answers from the topics the scan kept in memory, so it does not grow with the file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/orvel_bench.hpp"
#include "settings/orvel_help.hpp"

namespace {

constexpr int Topics = 2000;

// Capital letters only, as a sub-entry's line must begin with them: "CMDAAA", "CMDAAB", ...
std::string Topic_Name(int topic) {
    std::string name = "CMD";
    for (int weight = 26 * 26; weight > 0; weight /= 26) name += static_cast<char>('A' + topic / weight % 26);
    return name;
}

// The help file's path, written once a run.
const std::string& Help_File() {
    static const std::string name = [] {
        const std::string path = (Orvel_Bench::Scratch() / "bench_help.htm").string();
        std::ofstream out(path, std::ios::binary);
        out << "<html><body>\n<! --" << Topics << "-->\n";
        for (int topic = 0; topic < Topics; ++topic) {
            const std::string name = Topic_Name(topic);
            out << "<a name=\"" << name << "\">\n" << name << " file [memory]\n";
            for (const char* sub : {"ALPHA", "BETA", "GAMMA"}) {
                out << "<a name=\"" << name << '_' << sub << "\">\n" << name << ' ' << sub << " value\n";
                for (int line = 0; line < 4; ++line)
                    out << "<p>Line " << line << " of <cite>" << sub << "</cite>: the text &amp; its <kbd>keys</kbd>.<br>\n";
            }
            out << "<ol><li>one<li>two</ol>\n<! --~-->\n";
        }
        out << "</body></html>\n";
        return path;
    }();
    return name;
}

Orvel_Help::Html_Help_Read_Demand& Reader() {
    static Orvel_Help::Html_Help_Read_Demand reader(Help_File());
    if (reader.Item_Count() != Topics) std::abort();
    return reader;
}

void Help_Baseline_Literal_Search(benchmark::State& state) {
    std::ifstream in(Help_File(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\n" + Topic_Name(Topics - 7) + " file";
    for (auto _ : state) benchmark::DoNotOptimize(bytes.find(key));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(Help_Baseline_Literal_Search)->Unit(benchmark::kMicrosecond);

void Help_Find_Items_Topic(benchmark::State& state) {
    Orvel_Help::Html_Help_Read_Demand& reader = Reader();
    const std::string key = Topic_Name(Topics - 7);
    for (auto _ : state) benchmark::DoNotOptimize(reader.Find_Items(key, false));
}
BENCHMARK(Help_Find_Items_Topic)->Unit(benchmark::kMicrosecond);

void Help_Find_Items_Sub_Entry(benchmark::State& state) {
    Orvel_Help::Html_Help_Read_Demand& reader = Reader();
    const std::string key = Topic_Name(Topics - 7) + " gamma";
    for (auto _ : state) benchmark::DoNotOptimize(reader.Find_Items(key, true));
}
BENCHMARK(Help_Find_Items_Sub_Entry)->Unit(benchmark::kMicrosecond);
// A look-up costs less than one search through the file's bytes in memory (well under 5 ms).
ORVEL_BENCH_COMPARE("Help_Find_Items_Topic", "Help_Baseline_Literal_Search", 1.0);
ORVEL_BENCH_COMPARE("Help_Find_Items_Sub_Entry", "Help_Baseline_Literal_Search", 1.0);

}  // namespace
