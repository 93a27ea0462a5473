// The spectroscopy reference lists over arbitrary bytes: the IR, MS fragment, 1H and 13C lists
// and the experiment list "spectral.dat" as their editors list and load them, then an
// assignment report of an experiment against those lists. Every entry a list shows loads its
// record, the record's lines stay within the readers' limit, and the report fits its buffer
// with every line ended by CR LF.
//
// Input: byte 0 the settings; the rest holds the five files (IR, MS, 1H, 13C, experiments)
// separated by the byte 0x1E.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/settings.h"
#include "spectroscopy/experiment.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/specassign.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;

void checkList(const listfile::ListDescription& desc) {
    for (const std::string& key : listfile::readEntries(desc)) {
        check(key.size() < desc.lineLimit);
        std::vector<std::string> fields;
        check(listfile::findRecord(desc, key, fields));
        check(int(fields.size()) == desc.fieldCount);
        check(fields[0] == key);
        for (const std::string& f : fields)
            check(f.size() < desc.lineLimit && (f.empty() || f[0] != '\\'));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzsupport::enterWorkFolder("reflists", {"dats/datfiles/atomdata"});
    settings_testing::restoreInitialValues();
    const std::uint8_t control = data[0];
    g_language = 47;
    g_specIterate = control & 1;
    g_specShowIso = (control >> 1) & 1;
    static const int percents[] = {100, 75, 50, 25, 1, 0, -5, 1000};
    g_specHitPercent = percents[(control >> 2) & 7];
    g_specMinLinesIr = g_specMinLinesH = g_specMinLinesC = 1 + (control >> 5);

    const listfile::ListDescription lists[] = {
        speclists::irList(47), speclists::msFragList(47), speclists::nmrList(47, speclists::kSpectrumH1),
        speclists::nmrList(47, speclists::kSpectrumC13), speclists::experimentList()};
    std::vector<std::string> files(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0x1E && files.size() < std::size(lists))
            files.emplace_back();
        else
            files.back() += static_cast<char>(data[i]);
    }
    files.resize(std::size(lists));
    for (std::size_t k = 0; k < std::size(lists); ++k)
        fuzzsupport::writeFile(base::hostPath(lists[k].path), files[k]);

    for (const auto& desc : lists)
        checkList(desc);

    // The first experiment of the list, or a fixed one, reported against the lists.
    experiment::Fields fields{
        "", "C2H6O", "1", {"28 29 31 45 46", "1050 1700 2950 3350", "1.2 3.7 2.6", "18 58"}};
    const std::vector<std::string> experiments = listfile::readEntries(speclists::experimentList());
    if (!experiments.empty()) check(experiment::load(experiments.front(), fields));
    const std::string report = experiment::report(fields);
    check(report.size() < std::size_t(kSpecReportSize));
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i] == '\n') check(i > 0 && report[i - 1] == '\r');
    return 0;
}
