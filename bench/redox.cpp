// Electrochemistry: Calculate of example 2 (each half-cell balanced, the two added in the ratio
// of their electrons, the option that cancels species on both sides) with the shipped search
// limits (1, -200, -1000000) and the built-in ones (1, 10, 20). Goal: under 1 ms with the
// shipped limits.
#include <benchmark/benchmark.h>

#include "base/settings.h"
#include "solution/redox.h"

namespace {

void calculateExample2(benchmark::State& state, int balMin, int balMid, int balMax) {
    g_balMin = balMin;
    g_balMid = balMid;
    g_balMax = balMax;
    g_redoxBalanceFlags = 1;
    solution::FieldTexts fields;
    for (auto _ : state) {
        redox::example(fields, 2);
        benchmark::DoNotOptimize(redox::calculate(fields));
    }
    state.SetLabel(fields[redox::kResult]);
}

BENCHMARK_CAPTURE(calculateExample2, shipped, 1, -200, -1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(calculateExample2, default, 1, 10, 20)->Unit(benchmark::kMicrosecond);

} // namespace
