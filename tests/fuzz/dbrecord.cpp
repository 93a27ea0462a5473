// Arbitrary bytes as a database file: the walk through every record with the empty query and
// with a few queries, then one edit at a record chosen by the input. Every loaded record
// must fit its buffers, and an overwrite or delete must leave every byte outside the edited
// record as it was. The first two bytes choose the edit and the record; the rest is the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "database/dbexec.h"
#include "database/dbfile.h"
#include "database/dbrecord.h"
#include "engine/errtext.h"
#include "support/workfolder.h"

namespace {

const char* const kDbPath = "dats/datfiles/kjemdb/f047.dat";

// The working folder with the list file, made once.
void enterWorkFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    fuzzsupport::enterWorkFolder("dbrecord", {"dats/datfiles/kjemdb"});
    fuzzsupport::writeFile(
        "dats/opendats.dat",
        "* list\r\ndats\\datfiles\\kjemdb\\f???.dat\r\ndats\\datfiles\\kjemdb\\avslutt.dat\r\n* end\r\n");
}

void checkLoaded() {
    for (int k = 0; k < kDbSlots; ++k) {
        if (std::memchr(g_dbRecord.slot[k], '\0', kDbSlotSize) == nullptr) std::abort();
        if (k >= 2 && k < kDbLongTextLine && std::strlen(g_dbRecord.slot[k]) > std::size_t(kDbFieldMax))
            std::abort();
    }
    if (std::memchr(g_dbLongText, '\0', kDbLongTextSize) == nullptr) std::abort();
    if (std::strlen(g_dbLongText) > std::size_t(kDbLineLimit)) std::abort();
    if (std::memchr(g_dbFileName, '\0', kDbFileNameSize) == nullptr) std::abort();
    if (std::memchr(g_errText, '\0', kErrTextSize) == nullptr) std::abort();
}

// Runs a query from the start over the whole file; returns the number of hits.
int walk(const char* query, int limit) {
    dbreset();
    g_dbTargetRecord = -1;
    g_dbFileStep = 0;
    int hits = 0;
    for (int k = 0; k <= limit + 1; ++k) {
        if (dbexec(query, kDbSearch) != kDbOk) return hits;
        if (g_dbFileIndex == 0) return hits;
        checkLoaded();
        ++hits;
    }
    std::abort(); // more hits than records
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    enterWorkFolder();
    settings_testing::restoreInitialValues();
    g_skDef = 2;
    const std::string original(reinterpret_cast<const char*>(data + 2), size - 2);
    fuzzsupport::writeFile(kDbPath, original);
    dbforgetfiles();

    const auto parsed = dbfile::File::parse(original);
    const int count = parsed->recordCount();
    if (walk("s  ", count) != count) std::abort();
    walk("s na\\A|fm\\1  ", count);
    walk("sk ?\\ |sf\\H2O  ", count);
    walk("s benzen  ", count);

    // One edit at the record the second byte names.
    const char edits[] = {kDbOverwrite, kDbDelete, kDbInsertAfter, kDbInsertBefore};
    const char edit = edits[data[0] % 4];
    const int record = count > 0 ? data[1] % count + 1 : 1;
    dbreset();
    if (count > 0) {
        // Shown first, as the window shows a record before it overwrites or deletes it.
        g_dbTargetRecord = record;
        dbexec("s  ", kDbSearch);
        if (g_dbFileIndex != 1 || g_dbRecordIndex != record) std::abort();
    }
    g_dbRecordIndex = record;
    std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
    for (int k = 2; k < kDbSlots; ++k)
        std::snprintf(g_dbRecord.slot[k], kDbSlotSize, "%.*s", int(original.size() % 60), original.c_str());
    std::snprintf(g_dbLongText, kDbLongTextSize, "%s", original.c_str());
    const int state = dbexec("s  ", edit);
    const std::string after = fuzzsupport::readFile(kDbPath);
    if (state != kDbOk) {
        if (after != original) std::abort(); // a refused edit changes nothing
        return 0;
    }
    if (count > 0 && (edit == kDbOverwrite || edit == kDbDelete)) {
        const std::string before = original.substr(0, parsed->recordBegin(record - 1));
        const std::string rest = original.substr(parsed->recordEnd(record - 1));
        if (after.compare(0, before.size(), before) != 0) std::abort();
        if (count > 1 || edit == kDbOverwrite) {
            if (after.size() < rest.size() ||
                after.compare(after.size() - rest.size(), rest.size(), rest) != 0)
                std::abort();
        }
    }
    // Record counts are checked for files closed by their "\" line; in a file without it an
    // edit may turn a last record of empty lines into the closing line.
    if (!parsed->hasClosingLine()) return 0;
    const auto edited = dbfile::File::parse(after);
    if (edit == kDbInsertAfter || edit == kDbInsertBefore) {
        if (edited->recordCount() != count + 1) std::abort();
    } else if (edit == kDbDelete) {
        if (edited->recordCount() != (count > 1 ? count - 1 : 1)) std::abort();
    } else if (edited->recordCount() != count) {
        std::abort();
    }
    return 0;
}
