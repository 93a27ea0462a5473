// The chemical database's searches over a generated database of 10,000 records in three
// files, each record with realistic fields and a safety text of 1-3 kB: a name search whose
// only hit is the last record, a numeric search whose only hit is the last record, and the
// last-record step (">>"), each as the database window runs it. Target: each within 50 ms.
// "Cached" runs find the files in the engine's cache (every search after the first);
// "AfterStore" runs read the file holding the last record anew, as the first search after a
// store into it does; "Opening" runs read all three files anew.
#include <benchmark/benchmark.h>

#include "database/dbbrowse.h"
#include "database/dbexec.h"
#include "database/dbfile.h"
#include "database/dbrecord.h"
#include "generated_database.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kFiles = 3;

enum class Files { Cached, AfterStore, Opening };

benchdb::GeneratedDatabase& database() {
    static benchdb::GeneratedDatabase db(kRecords, kFiles, 1000, 2000);
    return db;
}

// Before a timed run: the database made and, for cached runs, read once.
void warmUp(Files files) {
    database();
    if (files != Files::Cached) return;
    DbQuery all;
    dbclearquery(all, false);
    dbreset();
    dbexec(all, kDbSearch);
}

void prepareFiles(Files files) {
    if (files == Files::AfterStore) dbfile::forget(database().lastFile);
    if (files == Files::Opening) dbforgetfiles();
}

// The window's search from the start ("Søke"): the query, then the record it found.
void search(const DbQuery& query) {
    g_dbTargetRecord = -1;
    g_dbFileStep = 0;
    database::Browser().search(query, true);
}

void checkLast(benchmark::State& state) {
    if (g_dbFileIndex == 0 || g_dbRecordBase + g_dbRecordIndex != kRecords ||
        database().lastName != g_dbRecord.slot[3])
        state.SkipWithError("the last record was not found");
}

void BM_NameSearchLastRecord(benchmark::State& state, Files files) {
    warmUp(files);
    DbQuery query;
    dbclearquery(query, false);
    dbaddterm(query, "na", database().lastName.c_str());
    for (auto _ : state) {
        prepareFiles(files);
        search(query);
    }
    checkLast(state);
}

void BM_NumericSearchLastRecord(benchmark::State& state, Files files) {
    warmUp(files);
    DbQuery query;
    dbclearquery(query, false);
    dbaddterm(query, "fm", database().lastMass.c_str());
    for (auto _ : state) {
        prepareFiles(files);
        search(query);
    }
    checkLast(state);
}

// ">>": the counting walk, then the walk to the target.
void BM_LastRecordStep(benchmark::State& state, Files files) {
    warmUp(files);
    database::Browser browser;
    for (auto _ : state) {
        prepareFiles(files);
        browser.last();
    }
    checkLast(state);
}

} // namespace

BENCHMARK_CAPTURE(BM_NameSearchLastRecord, Cached, Files::Cached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumericSearchLastRecord, Cached, Files::Cached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastRecordStep, Cached, Files::Cached)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NameSearchLastRecord, AfterStore, Files::AfterStore)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumericSearchLastRecord, AfterStore, Files::AfterStore)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastRecordStep, AfterStore, Files::AfterStore)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NameSearchLastRecord, Opening, Files::Opening)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastRecordStep, Opening, Files::Opening)->Unit(benchmark::kMillisecond);
