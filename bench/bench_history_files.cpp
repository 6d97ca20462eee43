// Benchmarks of a history list filled from a list file (Hist_Combo_Pkg::Read_List_File and
// Add_All_If_Absent, as the fretboard, Euler-Fokker and Series windows fill theirs): a file of
// 50,000 distinct lines, of which the list takes the first Max_File_Items, against reading the
// same bytes with fread as the baseline. The time does not grow with the file past the bound
// (the case of 400,000 lines stays near that of 50,000), where inserting every line with
// Add_If_Absent took minutes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/orvel_bench.hpp"
#include "gui/hist_combo_list.hpp"

namespace {

// A list file of Lines distinct tunings; removed at the end.
class List_File {
public:
    explicit List_File(long lines) {
        char pattern[] = "/tmp/orvel-bench-XXXXXX";
        const int fd = ::mkstemp(pattern);
        name_ = pattern;
        std::string text;
        for (long i = 0; i < lines; ++i) text += "C G D A E (" + std::to_string(i) + ")\n";
        size_ = text.size();
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
        ::close(fd);
    }
    ~List_File() { ::unlink(name_.c_str()); }
    const std::string& Name() const { return name_; }
    size_t Size() const { return size_; }

private:
    std::string name_;
    size_t size_ = 0;
};

void BM_History_File_Baseline_Read_The_Bytes(benchmark::State& state) {
    const List_File file(state.range(0));
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.Name().c_str(), "rb");
        size_t total = 0;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) total += n;
        std::fclose(in);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}
BENCHMARK(BM_History_File_Baseline_Read_The_Bytes)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_History_File_Fill(benchmark::State& state) {
    const List_File file(state.range(0));
    for (auto _ : state) {
        Hist_Combo_Pkg::History list;
        if (const auto texts = Hist_Combo_Pkg::Read_List_File(file.Name(), 128)) Hist_Combo_Pkg::Add_All_If_Absent(*texts, list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_History_File_Fill)->Arg(50000)->Arg(400000)->Unit(benchmark::kMicrosecond);
// Past the bound, the file's length costs nothing: filling from 400,000 lines takes no longer
// than reading the bytes of 50,000.
ORVEL_BENCH_COMPARE("BM_History_File_Fill/400000", "BM_History_File_Baseline_Read_The_Bytes/50000", 1.0);

}  // namespace
