// A chemical database generated for the benchmarks, in a fresh temporary working folder that
// is removed afterwards: `records` records spread over `files` database files listed in
// dats/opendats.dat, each record with realistic fields and a safety text of `textMin` to
// `textMin + textSpread` bytes. The last record's name begins "SISTE POST ".
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "base/settings.h"

namespace benchdb {

inline const char* const kSyllables[] = {"ME",  "TA",   "NOL", "ETH", "YL",   "BEN", "ZEN",
                                         "PRO", "PAN",  "KLOR", "BROM", "FEN", "OKS", "AMIN",
                                         "SYRE", "HEKS", "BUT", "AN",  "ON",   "DI"};
inline const char* const kFormulas[] = {"C2H5OH", "CH3COOH", "NaCl", "H2SO4", "C6H6", "CuSO4*5H2O", "KMnO4",
                                        "C8H10N4O2"};
inline const char* const kColours[] = {"fargel\xF8s", "hvit", "gul", "bl\xE5", "r\xF8"
                                                                               "d",
                                       "gr\xF8nn",    "brun"};

struct GeneratedDatabase {
    std::string folder;
    std::string lastName;
    std::string lastMass = "98765.4";
    std::string lastFile;
    int records;

    GeneratedDatabase(int recordCount, int files, std::size_t textMin, std::size_t textSpread)
        : records(recordCount) {
        char templ[] = "/tmp/atolyn-bench-XXXXXX";
        if (mkdtemp(templ) == nullptr || chdir(templ) != 0) std::abort();
        folder = templ;
        std::filesystem::create_directories("dats/datfiles/kjemdb");
        std::FILE* list = std::fopen("dats/opendats.dat", "wb");
        std::fputs("* bench\r\n", list);
        for (int f = 0; f < files; ++f)
            std::fprintf(list, "dats\\datfiles\\kjemdb\\bench%d???.dat\r\n", f);
        std::fputs("dats\\datfiles\\kjemdb\\avslutt.dat\r\n* end\r\n", list);
        std::fclose(list);
        std::fclose(std::fopen("dats/datfiles/kjemdb/avslutt.dat", "wb"));

        std::mt19937 random(47);
        int record = 0;
        for (int f = 0; f < files; ++f) {
            const std::string path = "dats/datfiles/kjemdb/bench" + std::to_string(f) + "047.dat";
            std::FILE* out = std::fopen(path.c_str(), "wb");
            const int count = f < files - 1 ? records / files : records - (files - 1) * (records / files);
            for (int k = 0; k < count; ++k, ++record)
                writeRecord(out, random, record, record == records - 1, textMin, textSpread);
            std::fputs("\\\r\n", out);
            std::fclose(out);
            lastFile = "dats\\datfiles\\kjemdb\\bench" + std::to_string(f) + "047.dat";
        }
        g_language = 47;
        g_skDef = 2;
    }
    ~GeneratedDatabase() {
        if (chdir("/") == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    GeneratedDatabase(const GeneratedDatabase&) = delete;
    GeneratedDatabase& operator=(const GeneratedDatabase&) = delete;

    void writeRecord(std::FILE* out, std::mt19937& random, int number, bool last, std::size_t textMin,
                     std::size_t textSpread) {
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
        const std::size_t length = textMin + (textSpread ? random() % textSpread : 0);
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

} // namespace benchdb
