// Arbitrary bytes as the database's list of files "dats\opendats.dat": the list as the
// database reads it for either language, and a search walk over the files it names. Every
// listed path is a prepared line (no comment, blank or end line, no line end), its base name
// fits its buffer, and the walk ends with no more hits than the files inside the working
// folder hold.
//
// Byte 0 chooses the language; the rest is the list file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/settings.h"
#include "database/dbexec.h"
#include "database/dbfile.h"
#include "database/dbrecord.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;

// A database file of two records of 200 lines and its closing line.
std::string databaseFile() {
    std::string bytes;
    for (const char* name : {"ETANOL", "VANN"}) {
        bytes += "\\\r\n\r\n";
        bytes += std::string(name) + "\r\n";
        for (int line = 4; line <= 200; ++line)
            bytes += "\r\n";
    }
    return bytes + "\\\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzsupport::enterWorkFolder("opendats", {"dats/datfiles/kjemdb"});
    static const bool written = [] {
        fuzzsupport::writeFile("dats/datfiles/kjemdb/kjem047.dat", databaseFile());
        fuzzsupport::writeFile("dats/datfiles/kjemdb/kjem044.dat", databaseFile());
        return true;
    }();
    (void)written;
    settings_testing::restoreInitialValues();
    g_language = (data[0] & 1) != 0 ? 44 : 47;
    g_skDef = 2;
    fuzzsupport::writeFile("dats/opendats.dat",
                           std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    dbforgetfiles();

    std::vector<DbListEntry> files;
    check(dblistfiles(files));
    for (const DbListEntry& f : files) {
        check(!f.path.empty() && f.path[0] != '*');
        check(f.path.find_first_not_of(" \t") != std::string::npos);
        check(f.path.back() != '\r' && f.path.back() != '\n');
        check(f.path.find("avslutt.dat") == std::string::npos);
        check(f.baseName.size() < std::size_t(kDbFileNameSize));
        check(f.baseName.find_first_of("\\/.") == std::string::npos);
    }

    // A walk through every record the list reaches; it never finds more than the files hold.
    dbreset();
    g_dbTargetRecord = -1;
    g_dbFileStep = 0;
    // Only files inside the working folder are read.
    int most = 0;
    for (const DbListEntry& f : files)
        if (base::staysInWorkingFolder(f.path))
            if (const auto file = dbfile::open(f.path)) most += file->recordCount();
    int hits = 0;
    for (; hits <= most + 1; ++hits) {
        if (dbexec("s  ", kDbSearch) != kDbOk || g_dbFileIndex == 0) break;
        check(std::memchr(g_dbFileName, '\0', kDbFileNameSize) != nullptr);
    }
    check(hits <= most);
    return 0;
}
