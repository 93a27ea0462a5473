// The record engine: file walk, record scan, storage and navigation.
#include "database/dbexec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "base/files.h"
#include "base/language.h"
#include "base/settings.h"
#include "database/dbfile.h"
#include "database/dbrecord.h"
#include "engine/errtext.h"

std::string g_dbUnreadableFile;
std::string g_dbFileMessage;
base::RewriteStatus g_dbWriteStatus = base::RewriteStatus::Ok;
base::LockRefusal g_dbWriteRefusal;

namespace {

constexpr std::size_t kNameLimit = 255; // characters of a name for the name list

// A message about a database file in the form of the engine's error texts, whole in
// g_dbFileMessage and cut to size in g_errText. A write that the lock refused (`status`,
// `refusal`) is followed by the reason.
void fileMessage(const char* norwegian, const char* english, const std::string& path,
                 base::RewriteStatus status = base::RewriteStatus::Ok,
                 const base::LockRefusal& refusal = {}) {
    const bool isNorwegian = lang::norwegian();
    const std::string reason =
        base::lockRefusalText(isNorwegian ? lang::kNorwegian : lang::kEnglish, status, refusal);
    g_dbFileMessage = std::string(isNorwegian ? "Feil : " : "Error : ") +
                      (isNorwegian ? norwegian : english) + path + " !" +
                      (reason.empty() ? "" : " " + reason);
    std::snprintf(g_errText, kErrTextSize, "%s", g_dbFileMessage.c_str());
}

void reportUnreadable(const std::string& path) {
    g_dbUnreadableFile = path;
    if (path == kDbListPath)
        fileMessage("Kan ikke lese listen over databasefiler ", "Cannot read the list of database files ",
                    path);
    else
        fileMessage("Kan ikke lese databasefilen ", "Cannot read the database file ", path);
}

void reportOutside(const std::string& path) {
    g_dbUnreadableFile = path;
    fileMessage("Databasefilen ligger utenfor datamappen: ",
                "The database file lies outside the data folder: ", path);
}

// Tells why a listed file was skipped.
void reportSkipped(int result, const std::string& path) {
    if (result == kDbScanNoFile) reportUnreadable(path);
    if (result == kDbScanOutside) reportOutside(path);
}

void setFileName(const std::string& baseName) {
    std::snprintf(g_dbFileName, sizeof g_dbFileName, "%s", baseName.c_str());
}

bool recordMatches(const dbfile::File& file, int record, const DbQuery& query) {
    if (query.termCount == 0) {
        const std::string_view line = file.recordLine(record, g_skDef);
        return dbfreetextmatch(line.data(), line.size(), query);
    }
    bool matched[kDbTermSlots] = {};
    bool anyLine = false;
    for (int k = 0; k < query.termCount; ++k) {
        const DbTerm& term = query.terms[k];
        if (term.field == kDbAnyLine) {
            anyLine = true;
        } else if (!matched[k]) {
            const std::string_view line = file.recordLine(record, term.field);
            dbmatch(line.data(), line.size(), term.field, query, matched);
        }
    }
    if (anyLine) {
        dbfile::RecordLines lines(file, record);
        std::string_view line;
        lines.next(line); // the "\" line
        for (int n = 2; lines.next(line); ++n)
            dbmatch(line.data(), line.size(), n, query, matched);
    }
    return dbsatisfied(query, matched);
}

// The record last loaded, which the window shows, as its file held it: an edit at or beside
// it goes ahead only where the file still holds these bytes. `bytes` is empty once an edit
// found that the file holds them no more: the record is forgotten.
struct LoadedRecord {
    std::string path;
    std::optional<std::string> bytes;
};
LoadedRecord& loaded() {
    static LoadedRecord record;
    return record;
}

std::string_view recordBytes(const dbfile::File& file, int record) {
    return file.bytes().substr(file.recordBegin(record), file.recordEnd(record) - file.recordBegin(record));
}

// Loads record `record` of file `fileName` into g_dbRecord and g_dbLongText. A field line
// longer than a field holds reads as empty.
void loadRecord(const char* fileName, const dbfile::File& file, int record) {
    loaded().path = fileName;
    loaded().bytes = std::string(recordBytes(file, record));
    std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
    dbfile::RecordLines lines(file, record);
    std::string_view line, longText;
    for (int n = 1; n <= kDbLongTextLine && lines.next(line); ++n) {
        if (n == kDbLongTextLine) {
            longText = line;
        } else if (n >= 2 && line.size() <= std::size_t(kDbFieldMax)) {
            line.copy(g_dbRecord.slot[n], line.size());
            g_dbRecord.slot[n][line.size()] = '\0';
        }
    }
    dbdecodelongtext(longText, g_dbLongText);
}

// The new record's 200 lines from g_dbRecord and g_dbLongText.
void writeRecord(base::SafeRewrite& out, char edit) {
    out.writeLine("\\");
    for (int field = 2; field < kDbLongTextLine; ++field) {
        const char* text = g_dbRecord.slot[field];
        if (edit == kDbOverwrite && std::strcmp(text, " ") == 0) text = "";
        out.writeLine(std::string_view(text, strnlen(text, kDbSlotSize - 1)));
    }
    char line[kDbLineLimit + 1];
    g_dbLongText[kDbLongTextSize - 1] = '\0';
    const std::size_t length = dbencodelongtext(g_dbLongText, line);
    out.writeLine(std::string_view(line, length));
    out.writeLine(std::string_view(g_dbRecord.slot[kDbRecordLines],
                                   strnlen(g_dbRecord.slot[kDbRecordLines], kDbSlotSize - 1)));
}

// A record of empty fields, left when the last record of a file is deleted.
void writeBlankRecord(base::SafeRewrite& out) {
    out.writeLine("\\");
    for (int line = 2; line <= kDbRecordLines; ++line)
        out.writeLine("");
}

// Where the file holds the record last loaded now (from 1), or 0 when no record of it has its
// bytes (or it was forgotten). Of several records with its bytes the one nearest to `shown`,
// where it was read, is taken, and of two as near the one in front: an edit then lands where
// the user last saw the record, not at a copy further off.
int placeOfLoaded(const dbfile::File& file, int shown) {
    if (!loaded().bytes) return 0;
    int place = 0;
    for (int record = 0; record < file.recordCount(); ++record) {
        const int index = record + 1;
        if ((place == 0 || std::abs(index - shown) < std::abs(place - shown)) &&
            recordBytes(file, record) == *loaded().bytes)
            place = index;
    }
    return place;
}

int rewriteFile(const char* fileName, const base::FileLock& lock, const dbfile::File& file, char edit) {
    const int count = file.recordCount();
    int mark = g_dbMarkRecord;
    const std::string_view bytes = file.bytes();
    const bool insert = edit == kDbInsertAfter || edit == kDbInsertBefore;
    // The record the window shows, at or beside which the edit is made. Another writer may
    // have changed the file since it was read, so it is found by its bytes as read: a new
    // record goes beside it wherever it now stands; it is overwritten or deleted only where
    // it still stands at the cursor, else nothing is written and the cursor follows it. When
    // the file holds it no more, nothing is written and it is forgotten, so that no other
    // record is taken for it and a new record then goes in at the cursor.
    const int shown = g_dbRecordIndex;
    const bool fromThisFile = loaded().path == fileName;
    if (insert && fromThisFile && loaded().bytes && shown >= 1) {
        const int place = placeOfLoaded(file, shown);
        if (place == 0) {
            loaded().bytes.reset();
            return kDbScanChanged;
        }
        mark = edit == kDbInsertAfter ? place + 1 : place;
    } else if (!insert) {
        if (mark < 1 || (!fromThisFile && mark > count)) return kDbScanNoRecord;
        const int place = fromThisFile ? placeOfLoaded(file, shown) : 0;
        if (place != mark) {
            if (place != 0) g_dbRecordIndex = place;
            if (fromThisFile && place == 0) loaded().bytes.reset();
            return kDbScanChanged;
        }
    }

    base::SafeRewrite out(lock);
    int index = mark;
    if (insert) {
        index = std::clamp(mark, 1, count + 1);
        const std::size_t at = index <= count ? file.recordBegin(index - 1) : file.closingBegin();
        out.write(bytes.substr(0, at));
        if (at > 0 && bytes[at - 1] != '\n') out.write("\r\n");
        writeRecord(out, edit);
        if (index > count && !file.hasClosingLine()) out.writeLine("\\");
        out.write(bytes.substr(at));
    } else {
        const std::size_t begin = file.recordBegin(mark - 1);
        const std::size_t end = file.recordEnd(mark - 1);
        out.write(bytes.substr(0, begin));
        if (edit == kDbOverwrite) {
            writeRecord(out, edit);
        } else if (count == 1) {
            writeBlankRecord(out);
            if (!file.hasClosingLine()) out.writeLine("\\");
        }
        out.write(bytes.substr(end));
    }
    g_dbWriteStatus = out.commit();
    if (g_dbWriteStatus != base::RewriteStatus::Ok) return kDbScanNoWrite;
    dbfile::forget(fileName);
    // The record at the cursor is now the one written: the next edit goes by the cursor until
    // a walk loads it.
    loaded().bytes.reset();
    g_dbRecordIndex = index;
    return kDbScanDone;
}

int editCode(char edit) {
    switch (edit) {
    case kDbInsertAfter:
        return kDbEditInsertAfter;
    case kDbInsertBefore:
        return kDbEditInsertBefore;
    case kDbOverwrite:
        return kDbEditOverwrite;
    case kDbDelete:
        return kDbEditDelete;
    default:
        return 0;
    }
}

int runEdit(const std::vector<DbListEntry>& files, const DbQuery& query, char edit) {
    g_dbMarkRecord = edit == kDbInsertAfter ? g_dbRecordIndex + 1 : g_dbRecordIndex;
    if (g_dbFileIndex > static_cast<int>(files.size())) {
        fileMessage("Ingen databasefil for posten", "No database file for the record", "");
        return kDbStoreFailed;
    }
    const DbListEntry& entry = files[static_cast<std::size_t>(g_dbFileIndex - 1)];
    setFileName(entry.baseName);
    int count = 0;
    const int result = dbscanfile(entry.path.c_str(), query, edit, count);
    switch (result) {
    case kDbScanDone:
        g_dbLastEdit = editCode(edit);
        return kDbOk;
    case kDbScanNoFile:
    case kDbScanOutside:
        reportSkipped(result, entry.path);
        return kDbStoreFailed;
    case kDbScanNoRecord:
        fileMessage("Ingen post \xE5 overskrive eller slette i ", "No record to overwrite or delete in ",
                    entry.path);
        return kDbStoreFailed;
    case kDbScanChanged:
        fileMessage(
            "Databasefilen er endret siden posten ble lest og ble ikke skrevet: ",
            "The database file has changed since the record was read and was not written: ", entry.path);
        return kDbStoreChanged;
    default:
        fileMessage("Databasefilen er uendret, den kunne ikke skrives: ",
                    "The database file is unchanged, it could not be written: ", entry.path, g_dbWriteStatus,
                    g_dbWriteRefusal);
        return kDbStoreFailed;
    }
}

} // namespace

int dbscanfile(const char* fileName, const DbQuery& query, char edit, int& recordCount) {
    recordCount = 0;
    g_dbWriteStatus = base::RewriteStatus::Ok;
    g_dbWriteRefusal = {};
    if (!base::staysInWorkingFolder(fileName)) return kDbScanOutside;
    // An edit reads and rewrites the file under its lock, so that an edit another copy of the
    // program makes in between is neither lost nor overwritten; it reads the file as it is
    // now, not a copy from the cache.
    std::optional<base::FileLock> lock;
    if (edit != kDbSearch) {
        lock.emplace(fileName);
        if (!lock->mayWrite()) {
            g_dbWriteStatus = base::refusalOf(*lock);
            g_dbWriteRefusal = lock->refusal();
            return kDbScanNoWrite;
        }
    }
    const auto file = edit == kDbSearch ? dbfile::open(fileName) : dbfile::reread(fileName, *lock);
    if (!file) return kDbScanNoFile;
    recordCount = file->recordCount();
    if (edit != kDbSearch) return rewriteFile(fileName, *lock, *file, edit);

    for (int record = 0; record < recordCount; ++record) {
        const int index = record + 1;
        const int number = g_dbRecordBase + index;
        g_dbRecordIndex = index;
        // Navigation wants one record: the others take no part (unless a file step is on).
        if (g_dbTargetRecord != -1 && g_dbFileStep != 2 && number != g_dbTargetRecord) continue;
        bool hit = index > g_dbMarkRecord && recordMatches(*file, record, query);
        if (!hit && (g_dbFileStep == 2 || g_dbFileStep == 3) && index == 1) {
            hit = true;
            g_dbTargetRecord = -1;
        }
        if (number == g_dbTargetRecord) {
            hit = true;
            g_dbTargetRecord = -1;
        }
        if (hit) {
            loadRecord(fileName, *file, record);
            return kDbScanDone;
        }
    }
    g_dbRecordIndex = recordCount;
    return kDbScanNoHit;
}

int dbexec(const DbQuery& query, char edit) {
    g_dbUnreadableFile.clear();
    g_dbFileMessage.clear();
    g_dbWriteStatus = base::RewriteStatus::Ok;
    g_dbWriteRefusal = {};
    const bool store = edit == kDbInsertAfter || edit == kDbInsertBefore || edit == kDbOverwrite;
    if (edit != kDbSearch && !store && edit != kDbDelete) return kDbStoreFailed;
    if (store) dbprepare();

    std::vector<DbListEntry> files;
    if (!dblistfiles(files)) {
        reportUnreadable(std::string(kDbListPath));
        return edit == kDbSearch ? kDbOk : kDbStoreFailed;
    }
    if (g_dbFileIndex < 1) dbreset();
    if (edit != kDbSearch) return runEdit(files, query, edit);

    // A search resumes after the current record; after an edit the current record is the
    // stored one (or the one after the deleted one), which is shown again.
    g_dbMarkRecord = g_dbRecordIndex - (g_dbLastEdit != 0 ? 1 : 0);
    g_dbLastEdit = 0;
    int previousCount = 0;
    bool firstFile = true;
    for (std::size_t k = static_cast<std::size_t>(g_dbFileIndex);; ++k, firstFile = false) {
        if (!firstFile) {
            g_dbRecordBase += previousCount;
            g_dbFileIndex = static_cast<int>(k);
            g_dbRecordIndex = 0;
            g_dbMarkRecord = 0;
            g_dbLastEdit = 0;
        }
        if (k > files.size()) {
            // The end of the list: the next search starts from the first file.
            if (g_dbTargetRecord == -2) g_dbTargetRecord = g_dbRecordBase;
            g_dbFileIndex = 0;
            g_dbRecordBase = 0;
            return kDbOk;
        }
        const DbListEntry& entry = files[k - 1];
        setFileName(entry.baseName);
        int count = 0;
        const int result = dbscanfile(entry.path.c_str(), query, kDbSearch, count);
        if (g_dbFileStep == 1) g_dbFileStep = 2;
        if (result == kDbScanDone) return kDbOk;
        reportSkipped(result, entry.path);
        previousCount = count;
    }
}

int dbexec(const char* query, char edit) {
    DbQuery parsed;
    char language[4];
    const int state = dbquery(g_language, query, parsed, language);
    if (state != kDbOk) return state;
    return dbexec(parsed, edit);
}

void dbnavigate(char command) {
    switch (command) {
    case '<':
        if (g_dbRecordIndex > 1) {
            g_dbRecordIndex -= 2;
        } else if (g_dbFileIndex <= 1) {
            g_dbRecordIndex = 0;
        } else {
            const int target = g_dbFileStep == 3 ? g_dbRecordBase : g_dbRecordBase - 1;
            g_dbTargetRecord = target >= 1 ? target : -1;
            g_dbFileIndex = 0;
        }
        break;
    case 'f':
        dbreset();
        break;
    case 'l': {
        const int fileStep = g_dbFileStep;
        g_dbFileStep = 0;
        g_dbTargetRecord = -2;
        dbreset();
        DbQuery all;
        dbclearquery(all, false);
        dbexec(all, kDbSearch);
        g_errText[0] = '\0';
        g_dbFileMessage.clear();
        dbreset();
        g_dbTargetRecord -= 1;
        g_dbFileStep = fileStep;
        break;
    }
    default:
        break;
    }
}

bool dbnames(std::vector<std::string>& names) {
    names.clear();
    std::vector<DbListEntry> files;
    if (!dblistfiles(files)) return false;
    for (const DbListEntry& entry : files) {
        if (!base::staysInWorkingFolder(entry.path)) {
            reportOutside(entry.path);
            continue;
        }
        const auto file = dbfile::open(entry.path);
        if (!file) {
            reportUnreadable(entry.path);
            continue;
        }
        for (int record = 0; record < file->recordCount(); ++record) {
            const std::string_view name = file->recordLine(record, kDbFieldName);
            if (!name.empty()) names.emplace_back(name.substr(0, kNameLimit));
        }
    }
    return true;
}

void dbforgetfiles() {
    dbfile::forgetAll();
}
