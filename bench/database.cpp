// The chemical database's searches over a generated database of 10,000 records in three
// files, each record with realistic fields and a safety text of 1-3 kB: a name search whose
// only hit is the last record, a numeric search whose only hit is the last record, and the
// last-record step (">>"), each as the database window runs it. Target: each within 50 ms.
// "Cached" runs find the files in the engine's cache (every search after the first);
// "AfterStore" runs read the file holding the last record anew, as the first search after a
// store into it does; "Opening" runs read all three files anew.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "database/dbbrowse.h"
#include "database/dbexec.h"
#include "database/dbfile.h"
#include "database/dbrecord.h"
#include "base/settings.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kFiles = 3;

const char* const kSyllables[] = {"ME",   "TA",  "NOL", "ETH",  "YL",   "BEN",  "ZEN", "PRO", "PAN", "KLOR",
                                  "BROM", "FEN", "OKS", "AMIN", "SYRE", "HEKS", "BUT", "AN",  "ON",  "DI"};
const char* const kFormulas[] = {"C2H5OH", "CH3COOH",    "NaCl",  "H2SO4",
                                 "C6H6",   "CuSO4*5H2O", "KMnO4", "C8H10N4O2"};
const char* const kColours[] = {"fargel\xF8s",
                                "hvit",
                                "gul",
                                "bl\xE5",
                                "r\xF8"
                                "d",
                                "gr\xF8nn",
                                "brun"};

enum class Files { Cached, AfterStore, Opening };

struct Database {
    std::string folder;
    std::string lastName;
    std::string lastMass = "98765.4";
    std::string lastFile;

    Database() {
        char templ[] = "/tmp/atolyn-bench-XXXXXX";
        if (mkdtemp(templ) == nullptr || chdir(templ) != 0) std::abort();
        folder = templ;
        std::filesystem::create_directories("dats/datfiles/kjemdb");
        std::FILE* list = std::fopen("dats/opendats.dat", "wb");
        std::fputs("* bench\r\n", list);
        for (int f = 0; f < kFiles; ++f)
            std::fprintf(list, "dats\\datfiles\\kjemdb\\bench%d???.dat\r\n", f);
        std::fputs("dats\\datfiles\\kjemdb\\avslutt.dat\r\n* end\r\n", list);
        std::fclose(list);
        std::fclose(std::fopen("dats/datfiles/kjemdb/avslutt.dat", "wb"));

        std::mt19937 random(47);
        int record = 0;
        for (int f = 0; f < kFiles; ++f) {
            const std::string path = "dats/datfiles/kjemdb/bench" + std::to_string(f) + "047.dat";
            std::FILE* out = std::fopen(path.c_str(), "wb");
            const int count =
                f < kFiles - 1 ? kRecords / kFiles : kRecords - (kFiles - 1) * (kRecords / kFiles);
            for (int k = 0; k < count; ++k, ++record)
                writeRecord(out, random, record, record == kRecords - 1);
            std::fputs("\\\r\n", out);
            std::fclose(out);
            lastFile = "dats\\datfiles\\kjemdb\\bench" + std::to_string(f) + "047.dat";
        }
        g_language = 47;
        g_skDef = 2;
    }
    ~Database() {
        if (chdir("/") == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    void writeRecord(std::FILE* out, std::mt19937& random, int number, bool last) {
        std::string name;
        const int syllables = 2 + static_cast<int>(random() % 4);
        for (int s = 0; s < syllables; ++s)
            name += kSyllables[random() % 20];
        name += "-" + std::to_string(number);
        if (last) {
            name = "SISTE POST " + name;
            lastName = name;
        }
        char mass[32];
        std::snprintf(mass, sizeof mass, "%.6f", 10.0 + (random() % 50000) / 100.0);
        std::string fields[201];
        fields[2] = "in" + std::to_string(number % 97);
        fields[3] = name;
        fields[4] = "ALT " + name;
        fields[5] = std::to_string(100 + random() % 9000) + "-" + std::to_string(10 + random() % 89) + "-" +
                    std::to_string(random() % 10);
        fields[7] = "ENG " + name;
        fields[8] = kFormulas[random() % 8];
        fields[10] = last ? lastMass : mass;
        fields[14] = kColours[random() % 7];
        fields[22] = "krystallinsk pulver";
        fields[27] = "svak lukt";
        fields[41] = std::to_string(random() % 3) + ".7";
        fields[54] = std::to_string(static_cast<int>(random() % 400) - 100);
        fields[73] = std::to_string(static_cast<int>(random() % 500));
        fields[170] = "Xn";
        fields[181] = "HELSESKADELIG";
        std::string text;
        const std::size_t length = 1000 + random() % 2000;
        for (int section = 0; section < 10; ++section) {
            while (text.size() < length * (section + 1) / 10) {
                text += "Unng\xE5 kontakt med hud og \xF8yne. ";
                if (random() % 4 == 0) text += '\x07';
            }
            text += '|';
        }
        std::fputs("\\\r\n", out);
        for (int field = 2; field <= 198; ++field) {
            std::fputs(fields[field].c_str(), out);
            std::fputs("\r\n", out);
        }
        std::fputs(text.c_str(), out);
        std::fputs("\r\n\r\n", out);
    }
};

Database& database() {
    static Database db;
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
