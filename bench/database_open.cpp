// Opening the chemical database window on a generated database of 100,000 records (fields as
// the shipped records have them, short safety texts; 62 MB) in ten files, and in one file as
// a user's own database file grows to, as the user opens it: the files are read anew, the
// name list is filled (sorted; it holds 32,767 names at most, the rest are refused), the
// first record is shown, and the window is closed. Goal: at most 1 s each. The name list
// alone: its 100,000 names offered to the sorted combo box, at once as the opening does, and
// one by one. Reading one database file anew, and the memory it then holds: by how much the
// process's resident size and its part in pages of 2 MB grow while the file is held.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "base/files.h"
#include "database/dbexec.h"
#include "database/dbfile.h"
#include "database/dbform.h"
#include "database/ui/kjemikaliedatabase.h"
#include "generated_database.h"
#include "platform/plat.h"
#include "platform/testing.h"

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_OpenDatabaseWindow(benchmark::State& state, int files) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::initialize();
    benchdb::GeneratedDatabase db(100000, files, 0, 100);
    int names = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    double opened = 0, cpuStart = 0, cpu = 0;
    // The time until the window is open: its loop starts (it is shown, with the first record).
    // The processor time of the opening is counted too (a loaded machine stretches the clock).
    plat::testing::setModalHook([&](plat::Dialog& dlg) {
        opened = std::chrono::duration<double>(Clock::now() - start).count();
        cpu += threadSeconds() - cpuStart;
        names = static_cast<Cwm_KjemikaliedatabaseDlg&>(dlg).comboBox(dbform::kSearchName)->count();
        dlg.endDialog(plat::IdCancel);
    });
    plat::testing::setMessageBoxResponder([](const plat::testing::MessageBoxCall&) { return plat::IdOk; });
    for (auto _ : state) {
        dbforgetfiles();
        start = Clock::now();
        cpuStart = threadSeconds();
        Run_KJEMIKALIEDATABASE(nullptr);
        plat::testing::pump();
        state.SetIterationTime(opened);
    }
    if (names != plat::ComboBoxCtl::kMaxEntries) state.SkipWithError("the name list was not filled");
    state.counters["names"] = names;
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    plat::testing::reset();
}

// The 100,000 names offered to the sorted name list as the window's opening does (all at
// once), and one by one as a store adds a name.
void BM_FillNameList(benchmark::State& state, bool atOnce) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::initialize();
    std::vector<std::string> names;
    {
        benchdb::GeneratedDatabase db(100000, 10, 0, 100);
        dbforgetfiles();
        dbnames(names);
        dbforgetfiles();
    }
    int filled = 0;
    plat::testing::setModalHook([&](plat::Dialog& dlg) {
        plat::ComboBoxCtl* list = static_cast<Cwm_KjemikaliedatabaseDlg&>(dlg).comboBox(dbform::kSearchName);
        for (auto _ : state) {
            list->resetContent();
            if (atOnce) {
                list->addStrings(names);
            } else {
                for (const std::string& name : names)
                    list->addString(name.c_str());
            }
        }
        filled = list->count();
        dlg.endDialog(plat::IdCancel);
    });
    plat::testing::setMessageBoxResponder([](const plat::testing::MessageBoxCall&) { return plat::IdOk; });
    Run_KJEMIKALIEDATABASE(nullptr);
    plat::testing::reset();
    if (filled != plat::ComboBoxCtl::kMaxEntries) state.SkipWithError("the name list was not filled");
}

// The process's resident memory in kB, all of it and the part in pages of 2 MB.
struct Resident {
    double all = 0, largePages = 0;
};

Resident resident() {
    Resident r;
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Rss:", 0) == 0) r.all = std::atof(line.c_str() + 4);
        if (line.rfind("AnonHugePages:", 0) == 0) r.largePages = std::atof(line.c_str() + 14);
    }
    return r;
}

// One database file of `megabytes` MB read anew. The counters give the growth of the resident
// memory (resident_MB, of it in pages of 2 MB large_pages_MB) while the file is held.
void BM_ReadDatabaseFile(benchmark::State& state, double megabytes) {
    const auto size = static_cast<std::uintmax_t>(megabytes * 1024 * 1024);
    // About 620 bytes a record: enough records to fill the size, then cut to it.
    benchdb::GeneratedDatabase db(static_cast<int>(size / 500) + 1, 1, 0, 100);
    std::filesystem::resize_file(base::hostPath(db.lastFile), size);
    Resident grew;
    for (auto _ : state) {
        state.PauseTiming();
        dbfile::forgetAll();
        // Free heap memory given back, so that a buffer placed there shows its resident size.
        malloc_trim(0);
        const Resident before = resident();
        state.ResumeTiming();
        std::shared_ptr<const dbfile::File> file = dbfile::open(db.lastFile); // the cache was emptied
        state.PauseTiming();
        if (!file || file->bytes().size() != size) state.SkipWithError("the file was not read");
        const Resident after = resident();
        grew.all += after.all - before.all;
        grew.largePages += after.largePages - before.largePages;
        state.ResumeTiming();
    }
    dbfile::forgetAll();
    state.counters["resident_MB"] = benchmark::Counter(grew.all / 1024, benchmark::Counter::kAvgIterations);
    state.counters["large_pages_MB"] =
        benchmark::Counter(grew.largePages / 1024, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenDatabaseWindow, TenFiles, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_OpenDatabaseWindow, OneFile, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_FillNameList, AtOnce, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FillNameList, OneByOne, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadDatabaseFile, 2_05MB, 2.05)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDatabaseFile, 4_1MB, 4.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDatabaseFile, 6_2MB, 6.2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDatabaseFile, 40MB, 40.0)->Unit(benchmark::kMillisecond);
