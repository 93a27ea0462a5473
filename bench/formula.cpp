// Formula parser throughput over a batch of real formulas: plain compounds, groups,
// hydrates, complexes, isotopes, ions, amounts and selections. Reports formulas per second
// and the heap allocations per formula (the parse makes none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/comptable.h"
#include "engine/dcalk.h"

namespace {

std::atomic<long> g_allocations{0};

// clang-format off
const char* const kFormulas[] = {
    // Elements and simple compounds
    "H2", "O2", "N2", "Cl2", "Br2", "I2", "P4", "S8", "O3", "Fe", "Cu", "Zn", "Ag", "Au", "Hg", "Pb",
    "H2O", "H2O2", "CO", "CO2", "NO", "NO2", "N2O", "N2O4", "SO2", "SO3", "NH3", "CH4", "HCl", "HF",
    "HBr", "HI", "H2S", "PH3", "SiO2", "Al2O3", "Fe2O3", "Fe3O4", "FeO", "CuO", "Cu2O", "ZnO", "MgO",
    "CaO", "BaO", "Na2O", "K2O", "Li2O", "MnO2", "PbO2", "SnO2", "TiO2", "Cr2O3", "V2O5", "P4O10",
    "NaCl", "KCl", "KBr", "KI", "NaF", "CaF2", "MgCl2", "CaCl2", "BaCl2", "AlCl3", "FeCl3", "FeCl2",
    "CuCl2", "ZnCl2", "AgCl", "AgBr", "AgI", "PbI2", "HgCl2", "SnCl4", "TiCl4", "SiCl4", "PCl5", "PCl3",
    // Acids, bases and salts with groups
    "H2SO4", "HNO3", "H3PO4", "H2CO3", "HClO4", "HClO3", "HNO2", "H2SO3", "H3BO3", "NaOH", "KOH",
    "Ca(OH)2", "Mg(OH)2", "Ba(OH)2", "Al(OH)3", "Fe(OH)3", "Cu(OH)2", "Zn(OH)2", "NH4OH", "Na2SO4",
    "K2SO4", "CaSO4", "BaSO4", "PbSO4", "FeSO4", "CuSO4", "ZnSO4", "MgSO4", "(NH4)2SO4", "Al2(SO4)3",
    "Fe2(SO4)3", "NaNO3", "KNO3", "AgNO3", "Ca(NO3)2", "Pb(NO3)2", "Cu(NO3)2", "NH4NO3", "Mg(NO3)2",
    "Na2CO3", "K2CO3", "CaCO3", "MgCO3", "BaCO3", "NaHCO3", "KHCO3", "(NH4)2CO3", "Na3PO4", "Ca3(PO4)2",
    "(NH4)3PO4", "NaH2PO4", "Na2HPO4", "KMnO4", "K2Cr2O7", "K2CrO4", "KClO3", "NaClO", "KIO3", "Na2S2O3",
    "Na2B4O7", "KAl(SO4)2", "NH4Cl", "NaCN", "KSCN", "Pb(CH3COO)2", "Ca(ClO)2", "Mg3N2", "Li3N", "CaC2",
    // Hydrates and complexes
    "CuSO4*5H2O", "MgSO4*7H2O", "CaSO4*2H2O", "Na2CO3*10H2O", "FeSO4*7H2O", "CoCl2*6H2O",
    "BaCl2*2H2O", "Al2(SO4)3*18H2O", "KAl(SO4)2*12H2O", "Na2B4O7*10H2O", "(NH4)2Fe(SO4)2*6H2O",
    "Na2S2O3*5H2O", "K4[Fe(CN)6]", "K3[Fe(CN)6]", "K4[Fe(CN)6]*3H2O", "[Cu(NH3)4]SO4*H2O",
    "[Co(NH3)6]Cl3", "[Ag(NH3)2]Cl", "Na3[AlF6]", "K2[PtCl6]", "[Ni(H2O)6]Cl2", "Fe4[Fe(CN)6]3",
    // Organic compounds
    "C2H6", "C3H8", "C4H10", "C8H18", "C2H4", "C2H2", "C6H6", "C7H8", "C10H8", "CH3OH", "C2H5OH",
    "C3H7OH", "CH3COOH", "HCOOH", "C6H12O6", "C12H22O11", "CH3COCH3", "HCHO", "CH3CHO", "C6H5OH",
    "C6H5COOH", "CH3COOC2H5", "(CH3)2O", "((CH3)3C)2O", "C6H5NH2", "CO(NH2)2", "C3H5(OH)3",
    "C17H35COONa", "C8H10N4O2", "C9H8O4", "C6H8O7", "C2H5NH2", "CH2Cl2", "CHCl3", "CCl4", "C2H4(OH)2",
    "(C6H10O5)100", "CH3(CH2)16COOH", "C6H4(OH)2", "C10H16",
    // Isotopes, ions, electrons
    "H[2]2O", "D2O", "HDO", "C[13]O2", "CO[18]", "H2O(18)", "D2SO4", "CD4", "C[13]H4", "N[15]H3",
    "Fe+3", "Fe+2", "Fe+++", "Cu+2", "Na+", "K+", "Cl-", "OH-", "SO4--", "SO4-2", "NO3-", "CO3-2",
    "PO4-3", "MnO4-", "Cr2O7-2", "NH4+", "H3O+", "HCO3-", "Al+3", "Zn+2", "Ag+", "e-",
    // Amounts and selections
    "2mH2SO4", "2gH2SO4", "0.5mNaCl", "10gCaCO3", "2gS,H2SO4", "2mS,H2SO4", "S,H2SO4", "2mO2,H2O2",
    "1.5gFe,Fe2O3", "3mC,C6H12O6", "2Ag+", "2H2O", "1e-3mNaOH", "250gCuSO4*5H2O",
};
// clang-format on

void parseAll(benchmark::State& state, unsigned char option, unsigned char mode) {
    FormulaCounts counts;
    IsotopeFlags flags;
    std::vector<std::string> formulas(std::begin(kFormulas), std::end(kFormulas));
    std::vector<char> buffers(formulas.size() * kNormalisedFormulaSize);
    for (std::size_t k = 0; k < formulas.size(); ++k) {
        AmountKind kind;
        float charge = 0, aux = 0;
        std::strcpy(&buffers[k * kNormalisedFormulaSize], formulas[k].c_str());
        if (dcalk(counts, option, &buffers[k * kNormalisedFormulaSize], flags, 1, mode, kind, charge, aux) <
            0) {
            state.SkipWithError(("does not parse: " + formulas[k]).c_str());
            return;
        }
        std::strcpy(&buffers[k * kNormalisedFormulaSize], formulas[k].c_str());
    }
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        for (std::size_t k = 0; k < formulas.size(); ++k) {
            char* text = &buffers[k * kNormalisedFormulaSize];
            AmountKind kind;
            float charge = -1.0f, aux = 0;
            benchmark::DoNotOptimize(dcalk(counts, option, text, flags, 1, mode, kind, charge, aux));
            benchmark::ClobberMemory();
        }
    }
    const long allocations = g_allocations.load() - allocationsBefore;
    const double parsed = static_cast<double>(state.iterations()) * static_cast<double>(formulas.size());
    state.SetItemsProcessed(static_cast<int64_t>(parsed));
    state.counters["formulas"] = static_cast<double>(formulas.size());
    state.counters["allocs_per_formula"] = parsed > 0 ? static_cast<double>(allocations) / parsed : 0.0;
}

// The balancer's call: counts per formula unit, electron count requested.
void BM_DcalkBalancer(benchmark::State& state) {
    parseAll(state, 2, 2);
}
// The calculating tools' call: counts scaled by the amount.
void BM_DcalkTools(benchmark::State& state) {
    parseAll(state, 0, 3);
}
// No counts for the caller (mode 0): the parse alone.
void BM_DcalkNoCounts(benchmark::State& state) {
    parseAll(state, 0, 0);
}

void BM_Comptable(benchmark::State& state) {
    FormulaCounts counts;
    IsotopeFlags flags;
    char formula[kNormalisedFormulaSize] = "K4[Fe(CN)6]*3H2O";
    AmountKind kind;
    float charge = 0, aux = 0;
    dcalk(counts, 0, formula, flags, 1, 3, kind, charge, aux);
    static char out[kCompTableSize];
    for (auto _ : state) {
        benchmark::DoNotOptimize(comptable(counts, out, flags, static_cast<unsigned char>(state.range(0))));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DcalkBalancer);
BENCHMARK(BM_DcalkTools);
BENCHMARK(BM_DcalkNoCounts);
BENCHMARK(BM_Comptable)->Arg(0)->Arg(1);

// Counts every heap allocation of the process, so the benchmark can show the parse makes none.
// The replaced pair allocates with malloc and frees with free, which g++ cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
