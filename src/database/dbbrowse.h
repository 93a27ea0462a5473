// The database window's ways through the records: opening on the first record, a search from
// the start or on from the current record, and the steps (first, previous, next, last, the
// previous and the next file). Each is one call that runs the engine's navigation and walks
// as the window's button does and leaves the record it arrives at in g_dbRecord and
// g_dbLongText, with the cursor on it (dbrecord.h). A walk that finds nothing up to the end of
// the list shows the first record again.
#pragma once
#include <string>

#include "database/dbquery.h"

namespace database {

// Where a call of the browser arrived.
struct Arrival {
    int state = 0;           // the query's state (0 ok)
    bool noHit = false;      // a search found nothing after the cursor: the first record is shown
    std::string fileMessage; // a listed database file that could not be read, else empty
};

class Browser {
  public:
    // The first record, the cursor and the navigation state reset.
    Arrival open();
    // The next record after the cursor that satisfies the query; `fromStart` searches from
    // before the first record.
    Arrival search(const DbQuery& query, bool fromStart);
    Arrival first();
    Arrival previous();
    Arrival next();
    Arrival last();
    // The first record of the previous file, from whichever record of a file; from the first
    // file, the first record.
    Arrival previousFile();
    // The first record of the next file; past the last file, the first record.
    Arrival nextFile();
    // After a store: the record stored, or after a delete the one that followed it.
    Arrival stored();

  private:
    // One run from the cursor: the query, or the empty query for a step (`query` null).
    // Only a search (not a step) reports that it found nothing.
    Arrival run(const DbQuery* query);
};

} // namespace database
