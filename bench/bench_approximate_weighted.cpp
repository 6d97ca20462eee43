// APPROXIMATE/WEIGHTED of 12-ET as typed, with the ten primes 2 .. 29 of the start, for every
// attribute that can weigh (SET ATTRIBUTE) at the weights 1 (the start's), 0.5, 0.01 and 10 (SET
// WEIGHTING), and APPROXIMATE/CONSISTENT 12 29 at 1 and 0.5: each within 10 times plain
// APPROXIMATE of the same scale in the same run (Approximate_12_ET_Plain). EXPRESSION, whose
// value can be any function of the pitch, has no bound: its search walks the whole box, shows
// "Please wait" and stops at Stop (bench_stop.cpp); nor has ENTROPY, a sum over thousands of
// ratios near the pitch, any but the range of its values (minutes, "Please wait", Stop). DEPTH
// (the terms of the continued fraction) and DOREMI (the logarithms of the numerator and of the
// radical times the difference) follow neither the exponents nor the size: their searches look
// at every candidate within the error that the cost leaves, and take longer at the larger
// weights, where that error is large.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "model/scale_attribute.hpp"

namespace {

using Scale_Attribute::Attribute;

void Run_Weighted(benchmark::State& state, const std::string& attribute, const std::string& weight,
                  const std::string& command) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    session.Run("set attribute " + attribute);
    session.Run("set weighting " + weight);
    for (auto _ : state) {
        state.PauseTiming();
        session.Run("equaltemp 12");
        state.ResumeTiming();
        session.Run(command);
    }
    session.Run("set weighting 1");
    session.Run("set attribute cents");
}

// Every case, registered with its comparison when the program starts.
const int Registered = [] {
    struct Form {
        const char* name;
        const char* command;
        std::vector<const char*> weights;
    };
    const Form forms[] = {
        {"Weighted", "approximate/weighted", {"1", "0.5", "0.01", "10"}},
        {"Consistent_12_29", "approximate/consistent 12 29", {"1", "0.5"}},
    };
    for (int a = 0; a < static_cast<int>(Attribute::DIFF_ET); ++a) {
        const Attribute attribute = static_cast<Attribute>(a);
        if (!Scale_Attribute::Is_Numeric(attribute) || attribute == Attribute::EXPRESSION ||
            attribute == Attribute::ENTROPY)
            continue;
        const std::string keyword = Scale_Attribute::Attrib_Util::Image(attribute, 0);
        for (const Form& form : forms)
            for (const char* weight : form.weights) {
                std::string w = weight;
                for (char& ch : w)
                    if (ch == '.') ch = '_';
                const std::string name = "Approximate_12_ET_" + std::string(form.name) + "_" + keyword + "_" + w;
                const std::string command = form.command;
                const std::string weight_text = weight;
                benchmark::RegisterBenchmark(name.c_str(),
                                             [keyword, weight_text, command](benchmark::State& state) {
                                                 Run_Weighted(state, keyword, weight_text, command);
                                             })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Iterations(3);
                Orvel_Bench::Compare(name, "Approximate_12_ET_Plain", 10.0);
            }
    }
    return 0;
}();

}  // namespace
