// Balancing time: every equation of the shipped balancer list (textbook equations with
// coefficients up to 163 among them), and the worst cases of the coefficient search (groups
// that only fail the charge test, so nothing prunes, up to 8 groups; equations without a
// solution), with the built-in limits (1, 10, 20) and the shipped ones (1, -200, -1000000).
// Goal: every equation balanced or refused within 50 ms with the shipped limits. The "edited" family times limits a hand-edited settings file may hold, which
// without the budget of candidate tests would make one search run for minutes or hours: each
// search ends at the budget (the candidates counter) as "no solution".
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/balance.h"

namespace {

struct Limits {
    const char* name;
    int min, mid, max;
};
const Limits kLimits[] = {{"default", 1, 10, 20}, {"shipped", 1, -200, -1000000}};
const Limits kEditedLimits[] = {
    {"1,20,20", 1, 20, 20},
    {"1,30,20", 1, 30, 20},
    {"-2000000000,10,20", -2000000000, 10, 20},
    {"1,-2000000000,-2000000000", 1, -2000000000, -2000000000},
    {"1,2147483647,2147483647", 1, 2147483647, 2147483647},
};

std::vector<std::string> shippedEquations() {
    std::vector<std::string> out;
    std::ifstream in(std::string(ATOLYN_DATA_DIR) + "/datfiles/atomdata/balequ.dat", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::string eq;
        for (unsigned char c : line)
            if (c > 32) eq += char(c);
        if (!eq.empty()) out.push_back(eq);
    }
    return out;
}

void balanceOnce(benchmark::State& state, const std::string& equation, Limits lim) {
    int status = 0;
    for (auto _ : state) {
        char eq[kBalEquationSize] = {};
        char table[kBalTableSize] = {};
        std::strncpy(eq, equation.c_str(), sizeof eq - 1);
        unsigned char noH = 0, noS = 0;
        float dH = 0, dS = 0;
        status = eqbalance(2, noH, noS, 0, lim.min, lim.mid, lim.max, dH, dS, eq, table);
        benchmark::DoNotOptimize(eq);
    }
    state.SetLabel(status == 0 ? "balanced" : "status " + std::to_string(status));
}

// n groups of two ions of one element whose charges never cancel: every candidate of every
// pass is tested.
void unsolvableGroups(benchmark::State& state, int n, Limits lim) {
    BalSpecies sp[2 * kBalMaxGroups];
    for (int g = 0; g < n; ++g) {
        sp[2 * g].atomCounts[10 + g] = 1;
        sp[2 * g + 1].atomCounts[10 + g] = 1;
        sp[2 * g].electrons = 10.0f + g;
        sp[2 * g + 1].electrons = -(9.0f + g);
        sp[2 * g + 1].secondSide = true;
    }
    std::int64_t coefficients[2 * kBalMaxGroups];
    std::int64_t tested = 0;
    for (auto _ : state) {
        balcoefficients(sp, 2 * n, kBalMaxGroups, lim.min, lim.mid, lim.max, coefficients, &tested);
        benchmark::DoNotOptimize(coefficients);
    }
    state.counters["candidates"] = double(tested);
}

const int registered = [] {
    for (const Limits& lim : kLimits) {
        for (const std::string& eq : shippedEquations())
            benchmark::RegisterBenchmark(("list/" + std::string(lim.name) + "/" + eq).c_str(),
                                         [eq, lim](benchmark::State& s) { balanceOnce(s, eq, lim); })
                ->Unit(benchmark::kMicrosecond);
        for (const char* eq : {"Fe0.95O+O2>Fe2O3", "H2O>H2O2", "Fe+2+Cu+>Fe+3+Cu+2",
                               "H2+H4+H6+H8+H10+H12+H14>H16+H18+H20", "H2+H4+H6+H8>H10+H12+H14+H16",
                               "H2+H4+H6+H8>H10+H12+H14+H15", "Fe+2+Cu++Sn+2+Hg+>Fe+3+Cu+2+Sn+4+Hg+2"})
            benchmark::RegisterBenchmark(("hard/" + std::string(lim.name) + "/" + eq).c_str(),
                                         [eq, lim](benchmark::State& s) { balanceOnce(s, eq, lim); })
                ->Unit(benchmark::kMillisecond);
        for (int n = 1; n <= kBalMaxGroups; ++n)
            benchmark::RegisterBenchmark(
                ("worst/" + std::string(lim.name) + "/groups:" + std::to_string(n)).c_str(),
                [n, lim](benchmark::State& s) { unsolvableGroups(s, n, lim); })
                ->Unit(benchmark::kMillisecond);
    }
    for (const Limits& lim : kEditedLimits) {
        const std::string eq = "H2+H4+H6+H8>H10+H12+H14+H16+2"; // eight groups, no solution
        benchmark::RegisterBenchmark(("edited/" + std::string(lim.name) + "/" + eq).c_str(),
                                     [eq, lim](benchmark::State& s) { balanceOnce(s, eq, lim); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("edited/" + std::string(lim.name) + "/groups:8").c_str(),
                                     [lim](benchmark::State& s) { unsolvableGroups(s, kBalMaxGroups, lim); })
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

} // namespace
