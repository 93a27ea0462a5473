// Arbitrary bytes as the settings file "dats\settpar.dat": the load takes what it can, the
// formula setting stays within its buffer, and the settings survive their own file: what a
// save writes loads back to the same values and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;

const char* const kHostPath = "dats/settpar.dat";

bool sameSettings(const settings_testing::Snapshot& a, const settings_testing::Snapshot& b) {
    return a.numbers == b.numbers && a.formula == b.formula && a.unread == b.unread;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::enterWorkFolder("settpar", {"dats"});
    settings_testing::restoreInitialValues();
    fuzzsupport::writeFile(kHostPath, std::string(reinterpret_cast<const char*>(data), size));

    loadsettings();
    check(!settingsFileUnread());
    check(std::memchr(g_specFormula, '\0', kSpecFormulaSize) != nullptr);
    const settings_testing::Snapshot loaded = settings_testing::snapshot();

    check(savesettings());
    const std::string saved = fuzzsupport::readFile(kHostPath);
    settings_testing::restoreInitialValues();
    loadsettings();
    const settings_testing::Snapshot again = settings_testing::snapshot();
    check(sameSettings(loaded, again));
    check(savesettings());
    check(fuzzsupport::readFile(kHostPath) == saved);
    return 0;
}
