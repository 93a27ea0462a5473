// The spectral assignment on arbitrary texts: the measured-value reader alone, then a whole
// report against small reference lists in a private working folder. The first byte chooses
// the settings; the rest holds the tolerance, formula and four value texts separated by 0x1F.
// Formula and report sit in heap buffers of exactly their sizes, so the address sanitizer
// catches any write past them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "spectroscopy/specassign.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::writeFile;

std::string record(std::initializer_list<const char*> lines, size_t total) {
    std::string r = "\\\r\n";
    size_t n = 0;
    for (const char* l : lines) {
        r += std::string(l) + "\r\n";
        ++n;
    }
    for (; n < total; ++n)
        r += "\r\n";
    return r;
}

// Two records per list and language, one of them cut short.
void makeLists() {
    fuzzsupport::enterWorkFolder("specassign", {"dats/datfiles/atomdata"});
    const std::string ir = record({"C=O", "", "c", "1700", "1725", "1000", "1300", "2700", "2850"}, 19) +
                           record({"O-H", "", "c", "3200", "3550", "1030", "1150"}, 19) +
                           record({"short", "", "c", "0", "5000"}, 5) + "\\\r\n";
    const std::string ms = record({"CO", "28.010399", "", "carbon monoxide"}, 9) +
                           record({"C[13]H3+", "16.026627", "", "methyl"}, 9) + record({"N2+", "28"}, 2) +
                           "\\\r\n";
    const std::string nmr = record({"Ethanol", "c", "0.05", "1.25", "3.72", "1.32"}, 49) +
                            record({"Wide", "c", "1000", "-0.5", "", "0", "999"}, 49) +
                            record({"short", "c", "5", "1"}, 10) + "\\\r\n";
    for (const char* lang : {"no", "en"}) {
        writeFile(std::string("dats/datfiles/atomdata/") + lang + "irdata.dat", ir);
        writeFile(std::string("dats/datfiles/atomdata/") + lang + "msfrag.dat", ms);
        writeFile(std::string("dats/datfiles/atomdata/") + lang + "hnmr.dat", nmr);
        writeFile(std::string("dats/datfiles/atomdata/") + lang + "cnmr.dat", nmr);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    makeLists();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    g_specIterate = control & 1;
    g_specShowIso = (control >> 1) & 1;
    static const int percents[] = {100, 75, 50, 25, 1, 0, -5, 1000};
    g_specHitPercent = percents[(control >> 2) & 7];
    g_language = (control & 0x20) != 0 ? 44 : 47;

    std::vector<std::string> fields(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0x1F && fields.size() < 6)
            fields.emplace_back();
        else
            fields.back() += static_cast<char>(data[i]);
    }
    fields.resize(6);

    // The reader on the raw text, with and without the sign rule.
    for (int k = 2; k < 6; ++k) {
        const auto values = readMeasuredValues(fields[k].c_str(), k < 4);
        if (values.size() > static_cast<size_t>(kMaxMeasuredValues)) std::abort();
        for (const float v : values)
            if (k < 4 && !(v > 0.0f)) std::abort();
    }

    std::vector<char> formula(fields[1].begin(), fields[1].end());
    formula.push_back('\0');
    formula.shrink_to_fit();
    const char* texts[4] = {fields[2].c_str(), fields[3].c_str(), fields[4].c_str(), fields[5].c_str()};
    const int mins[3] = {(control >> 6) & 1, 1, (control >> 7) ? 0 : 2};
    std::vector<char> report(kSpecReportSize, '#');
    report.shrink_to_fit();
    if (specassign(fields[0].c_str(), formula.data(), report.data(), texts, mins) != 0) std::abort();
    const size_t length = strnlen(report.data(), report.size());
    if (length >= report.size()) std::abort();
    // Every line feed follows a carriage return.
    for (size_t i = 0; i < length; ++i)
        if (report[i] == '\n' && (i == 0 || report[i - 1] != '\r')) std::abort();
    return 0;
}
