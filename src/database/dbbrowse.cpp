// The database window's ways through the records, as sequences of navigation and walks.
#include "database/dbbrowse.h"

#include <cstring>

#include "database/dbexec.h"
#include "database/dbrecord.h"
#include "engine/errtext.h"

namespace database {

Arrival Browser::open() {
    g_dbRecordBase = 0;
    g_dbShowOnly = 1;
    g_dbFileIndex = 0;
    g_dbTargetRecord = -1;
    g_dbFileStep = 0;
    return run(nullptr);
}

Arrival Browser::search(const DbQuery& query, bool fromStart) {
    if (fromStart) dbreset();
    return run(&query);
}

Arrival Browser::first() {
    g_dbShowOnly = 1;
    g_dbFileIndex = 0;
    return run(nullptr);
}

Arrival Browser::previous() {
    // From the first record of a later file the step goes through the record before the
    // previous one (see dbnavigate), and a second run arrives at the previous file's last
    // record. With at most one record before the current file there is no such record: the
    // step then starts again from the first record, which is the one before (a base of 1) or
    // the current one (a base of 0: the files before hold no record).
    const bool firstOfLaterFile = g_dbFileIndex > 1 && g_dbRecordBase > 1 && g_dbRecordIndex <= 1;
    dbnavigate('<');
    if (firstOfLaterFile) first();
    g_dbShowOnly = 1;
    const Arrival arrival = run(nullptr);
    g_dbTargetRecord = -1;
    return arrival;
}

Arrival Browser::next() {
    g_dbShowOnly = 1;
    return run(nullptr);
}

Arrival Browser::last() {
    g_dbTargetRecord = -2;
    dbnavigate('l');
    g_dbShowOnly = 1;
    g_dbFileIndex = 0;
    g_dbTargetRecord += 1;
    const Arrival arrival = run(nullptr);
    g_dbTargetRecord = -1;
    return arrival;
}

Arrival Browser::previousFile() {
    g_dbRecordIndex = 1;
    g_dbFileStep = 3;
    const Arrival arrival = previous();
    g_dbFileStep = 0;
    return arrival;
}

Arrival Browser::nextFile() {
    g_dbFileStep = 1;
    g_dbTargetRecord = -2;
    const Arrival arrival = run(nullptr);
    g_dbFileStep = 0;
    g_dbTargetRecord = -1;
    return arrival;
}

Arrival Browser::stored() {
    g_dbShowOnly = 1;
    return run(nullptr);
}

Arrival Browser::run(const DbQuery* query) {
    std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
    if (g_dbFileIndex == 0) dbreset();
    DbQuery all;
    dbclearquery(all, false);
    Arrival arrival;
    arrival.state = dbexec(query ? *query : all, kDbSearch);
    if (g_dbFileIndex == 0) {
        // Nothing up to the end of the list: the first record again.
        arrival.noHit = query != nullptr;
        dbreset();
        dbexec(all, kDbSearch);
    }
    if (!g_dbUnreadableFile.empty()) arrival.fileMessage = g_dbFileMessage;
    g_dbShowOnly = 0;
    return arrival;
}

} // namespace database
