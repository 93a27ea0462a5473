// Spectral assignment: the whole report of each shipped experiment, 99 values per kind against
// 1000-record IR and NMR lists, and the enumeration of a seven-carbon chain at 20 masses.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/listfile.h"
#include "base/settings.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/specassign.h"

namespace fs = std::filesystem;

namespace {

// A private working folder: the shipped lists, or 1000-record lists made from them.
struct WorkFolder {
    explicit WorkFolder(bool large) {
        char tmpl[] = "/tmp/atolyn-bench-spectra-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) std::abort();
        path = tmpl;
        fs::create_directories(path / "dats/datfiles/atomdata");
        for (const auto& entry : fs::directory_iterator(fs::path(ATOLYN_DATA_DIR) / "datfiles/atomdata"))
            fs::copy_file(entry.path(), path / "dats/datfiles/atomdata" / entry.path().filename());
        previous = fs::current_path();
        fs::current_path(path);
        if (large) {
            enlarge("enirdata.dat", 19, 4, 19);
            enlarge("enhnmr.dat", 49, 4, 48);
            enlarge("encnmr.dat", 49, 4, 48);
        }
    }
    ~WorkFolder() {
        fs::current_path(previous);
        fs::remove_all(path);
    }

    // Repeats the list's records until it holds 1000, shifting the figures of each copy a
    // little so that the copies do not all match the same values.
    void enlarge(const std::string& name, int fields, int firstNumber, int lastNumber) {
        const std::string programPath = "dats\\datfiles\\atomdata\\" + name;
        std::vector<std::vector<std::string>> records;
        for (const auto& key : listfile::readEntries(programPath, listfile::Layout::RecordFile, 1)) {
            std::vector<std::string> r;
            listfile::findRecord(programPath, 1, key, fields, r);
            records.push_back(r);
        }
        std::ofstream out(path / "dats/datfiles/atomdata" / name, std::ios::binary);
        for (int i = 0; i < 1000; ++i) {
            std::vector<std::string> r = records[i % records.size()];
            const double shift = 1.0 + 0.001 * (i / records.size());
            r[0] += " #" + std::to_string(i);
            for (int line = firstNumber; line <= lastNumber; ++line) {
                if (r[line - 1].empty()) continue;
                char text[32];
                std::snprintf(text, sizeof text, "%g", std::atof(r[line - 1].c_str()) * shift);
                r[line - 1] = text;
            }
            out << "\\\r\n";
            for (const auto& l : r)
                out << l << "\r\n";
        }
        out << "\\\r\n";
    }

    fs::path path, previous;
};

std::vector<char> g_report(kSpecReportSize);

void setSettings() {
    settings_testing::restoreInitialValues();
    g_language = 44;
    g_specIterate = 0;
    g_specHitPercent = 1;
}

void BM_ShippedExperiment(benchmark::State& state) {
    WorkFolder folder(false);
    setSettings();
    const auto desc = speclists::experimentList();
    const auto names = listfile::readEntries(desc.path, desc.layout, 1);
    if (state.range(0) >= static_cast<int64_t>(names.size())) {
        state.SkipWithError("no such experiment");
        return;
    }
    std::vector<std::string> e;
    listfile::findRecord(desc.path, 1, names[state.range(0)], desc.fieldCount, e);
    state.SetLabel(names[state.range(0)]);
    const int mins[3] = {1, 1, 1};
    for (auto _ : state) {
        char formula[80] = {};
        std::strncpy(formula, e[1].c_str(), sizeof formula - 1);
        const char* texts[4] = {e[4].c_str(), e[5].c_str(), e[7].c_str(), e[8].c_str()};
        specassign(e[2].c_str(), formula, g_report.data(), texts, mins);
        benchmark::DoNotOptimize(g_report.data());
    }
}

void BM_ThousandRecordLists(benchmark::State& state) {
    WorkFolder folder(true);
    setSettings();
    std::string ir, h, c;
    for (int i = 0; i < 99; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%d ", 600 + 35 * i);
        ir += text;
        std::snprintf(text, sizeof text, "%.2f ", 0.5 + 0.1 * i);
        h += text;
        std::snprintf(text, sizeof text, "%.2f ", 5 + 2.1 * i);
        c += text;
    }
    const int mins[3] = {1, 1, 1};
    size_t length = 0;
    for (auto _ : state) {
        char formula[] = "";
        const char* texts[4] = {"", ir.c_str(), h.c_str(), c.c_str()};
        specassign("200", formula, g_report.data(), texts, mins);
        length = std::strlen(g_report.data());
        benchmark::DoNotOptimize(g_report.data());
    }
    state.counters["report_chars"] = static_cast<double>(length);
}

void BM_HeptaneEnumeration(benchmark::State& state) {
    setSettings();
    std::string masses;
    for (int i = 0; i < 20; ++i)
        masses += std::to_string(15 + (85 * i) / 19) + " ";
    const int mins[3] = {1, 1, 1};
    size_t length = 0;
    for (auto _ : state) {
        char formula[] = "CH3CH2CH2CH2CH2CH2CH3";
        const char* texts[4] = {masses.c_str(), "", "", ""};
        specassign("4000", formula, g_report.data(), texts, mins);
        length = std::strlen(g_report.data());
        benchmark::DoNotOptimize(g_report.data());
    }
    state.counters["report_chars"] = static_cast<double>(length);
}

} // namespace

BENCHMARK(BM_ShippedExperiment)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandRecordLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeptaneEnumeration)->Unit(benchmark::kMillisecond);
