// Benchmarks of the line reader under the data files: a pitch line followed by a line of blanks
// just under the bound (1 MiB), read in 256-character pieces by Parameter_Input, against reading
// the same bytes with fread as the baseline. Cutting the pieces is linear: the ratio to the
// baseline stays the same for a line a quarter as long (the case with the argument 262144).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"

namespace {

// A data file of a pitch line followed by Blanks blanks on the same line; removed at the end.
class Long_Line_File {
public:
    explicit Long_Line_File(size_t blanks) {
        char pattern[] = "/tmp/orvel-bench-XXXXXX";
        const int fd = ::mkstemp(pattern);
        name_ = pattern;
        const std::string text = " 3/2" + std::string(blanks, ' ') + "\n";
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
        ::close(fd);
    }
    ~Long_Line_File() { ::unlink(name_.c_str()); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

size_t Blanks(const benchmark::State& state) { return static_cast<size_t>(state.range(0)) - 4; }

void BM_Long_Line_Baseline_Read_The_Bytes(benchmark::State& state) {
    const Long_Line_File file(Blanks(state));
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.Name().c_str(), "rb");
        size_t total = 0;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) total += n;
        std::fclose(in);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Long_Line_Baseline_Read_The_Bytes)->Arg(Line_Reader::Max_Line_Length / 4)->Arg(Line_Reader::Max_Line_Length)->Unit(benchmark::kMicrosecond);

void BM_Long_Line_Data_File_Pieces(benchmark::State& state) {
    const Long_Line_File file(Blanks(state));
    int64_t pieces = 0;
    for (auto _ : state) {
        Parameter_Input::File_Type in;
        Parameter_Input::Open_File(in, file.Name());
        pieces = 0;
        while (Parameter_Input::Get_Data_Line(in)) ++pieces;
        Parameter_Input::Close_File(in);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Long_Line_Data_File_Pieces)->Arg(Line_Reader::Max_Line_Length / 4)->Arg(Line_Reader::Max_Line_Length)->Unit(benchmark::kMicrosecond);

}  // namespace
