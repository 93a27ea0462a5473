// The record engine of the chemical database: the walk over the database files from the
// cursor that finds the next record satisfying a query, the storage that inserts,
// overwrites or deletes the record at the cursor, and the navigation steps.
//
// How a dialog works with it (all state is in the globals of dbrecord.h):
//   open      dbreset(); g_dbTargetRecord = -1; g_dbFileStep = 0; run the empty query: the
//             first record is in g_dbRecord and g_dbLongText, its number in the database
//             is g_dbRecordBase + g_dbRecordIndex, in its file g_dbRecordIndex, the file's
//             name g_dbFileName. dbnames() gives field 3 of every record for a name list.
//   search    build a DbQuery (dbclearquery, then dbaddterm per search field) and call
//             dbexec(query, kDbSearch): the next record after the cursor that satisfies it.
//             To search from the start, dbreset() first. After any search: when
//             g_dbFileIndex is 0 nothing was found up to the end; dbreset() and the empty
//             query then show the first record again.
//   step      dbnavigate('>', '<', 'f', 'l') moves the cursor, then the empty query shows
//             the record (see dbnavigate for the steps that need a second run).
//   store     fill g_dbRecord and g_dbLongText, then dbexec(empty query, 'i', 'b', 'c' or
//             'd'); a result of kDbStoreFailed leaves the file as it was (g_dbFileMessage
//             tells which file and why). Then the empty query shows the stored record (after a
//             delete, the one that followed it). The record last loaded is found in the file by
//             its bytes as read, since another writer may have changed the file: a new record
//             goes beside it wherever it now stands; an overwrite or delete is made only
//             while it still stands at the cursor. Else kDbStoreChanged: nothing is written,
//             g_dbRecord and g_dbLongText keep what was to be stored, and the cursor is on
//             the record where the file holds it now, so that the same edit reaches it; when
//             the file holds it no more, the cursor stays and the record is forgotten: an
//             overwrite or delete is refused, a new record goes in at the cursor.
#pragma once
#include <string>
#include <vector>

#include "base/files.h"
#include "database/dbquery.h"

// Edit characters of dbexec.
constexpr char kDbSearch = '\0';
constexpr char kDbInsertAfter = 'i';  // a new record after the current one
constexpr char kDbInsertBefore = 'b'; // a new record in front of the current one
constexpr char kDbOverwrite = 'c';
constexpr char kDbDelete = 'd';

// Edit codes left in g_dbLastEdit.
constexpr int kDbEditDelete = -1;
constexpr int kDbEditInsertAfter = -2;
constexpr int kDbEditInsertBefore = -3;
constexpr int kDbEditOverwrite = -4;

// Results of dbscanfile.
constexpr int kDbScanDone = 0;     // a record found and loaded, or the edit written
constexpr int kDbScanNoHit = 3;    // the end of the file without a hit
constexpr int kDbScanNoFile = 4;   // the file cannot be read
constexpr int kDbScanNoWrite = 5;  // the edit could not be written; the file is as it was
constexpr int kDbScanNoRecord = 6; // no record at the cursor to overwrite or delete
constexpr int kDbScanOutside = 7;  // the list names a file outside the working folder
constexpr int kDbScanChanged = 8;  // the record at the cursor is not the one last loaded

// Results of dbexec when an edit was not stored (beside the parser states of dbquery.h):
// failed, or refused because the file no longer holds the record last loaded at the cursor.
constexpr int kDbStoreFailed = 10;
constexpr int kDbStoreChanged = 11;

// The last database file of the list that a walk could not read or was not let read (a path
// outside the working folder), and so skipped; or empty. g_dbFileMessage says which and why.
extern std::string g_dbUnreadableFile;

// The last message about a database file (one skipped, or an edit not stored and why), whole,
// as the window shows it; or empty. A long path and the lock's reason make it longer than an
// error text holds: g_errText gets it too, cut to its size. Each dbexec empties it first.
extern std::string g_dbFileMessage;

// Why the last edit could not write its file (kDbScanNoWrite), else Ok: the safe rewrite's
// status, LockFailed when another copy of the program kept the file's lock and LockRefused when
// the lock refused the writer (g_dbWriteRefusal tells why, where and whose). g_dbFileMessage
// tells it as well.
extern base::RewriteStatus g_dbWriteStatus;
extern base::LockRefusal g_dbWriteRefusal;

// Scans one database file from its first record. A search (edit kDbSearch) stops at the
// first record after g_dbMarkRecord that satisfies the query, or that navigation wants
// (g_dbTargetRecord, g_dbFileStep), loads it into g_dbRecord and g_dbLongText and leaves
// g_dbRecordIndex on it. An edit rewrites the file through the safe rewrite: a new
// record in front of record g_dbMarkRecord (after the last record when the mark is beyond
// it), or record g_dbMarkRecord overwritten or left out; every other byte is copied as it
// stands. An edit reads the file anew and finds the record last loaded from it (the one at
// g_dbRecordIndex when it was read) by its bytes, the nearest to g_dbRecordIndex of those
// that have them (of two as near, the one in front): a new record goes in front of it or
// after it, whatever the mark. An overwrite or delete whose mark record is not that record
// writes nothing and returns kDbScanChanged with g_dbRecordIndex on it. When no record has
// its bytes, nothing is written, kDbScanChanged, and the record is forgotten: a later
// overwrite or delete is refused the same way, a new record goes in at the mark. An edit
// written forgets it too: the record at the cursor is then the one written, which a walk
// loads before the next overwrite or delete.
// `recordCount` receives the file's number of records before the edit. A file outside the
// working folder (an absolute path, a ".." in it) is neither read nor written.
int dbscanfile(const char* fileName, const DbQuery& query, char edit, int& recordCount);

// Runs a query (kDbSearch) or an edit from the cursor. For an edit the record is prepared
// first (dbprepare, except for a delete) and the file at the cursor is rewritten. Returns
// 0, kDbStoreFailed, kDbStoreChanged, or the query's state.
int dbexec(const DbQuery& query, char edit);

// Parses the query string ("s  ", "sk na\ETANOL  ") and runs it.
int dbexec(const char* query, char edit);

// Moves the cursor for the next run of the empty query:
//   '>'  nothing: the next run shows the record after the current one;
//   '<'  the previous record: inside a file the record index goes back by two (by one in
//        the first file's first record). From the first record of a later file the target
//        becomes the record before the previous file's last one and the file index 0:
//        a run shows that record and a second run the previous file's last record. With
//        g_dbFileStep 3 (file step back) the target is the previous file's last record
//        itself, and a second run shows that file's first record. When there is no such
//        record (one record before the current file) the target is none and the next run
//        starts again from the first record.
//   'f'  the first record (dbreset);
//   'l'  a counting walk over the whole database: the cursor is reset and the target
//        becomes the number of records less one (raise it by one, set the file index 0,
//        and a run shows the last record).
void dbnavigate(char command);

// Field 3 (the name) of every record of every database file, in order; empty names are
// left out. False when the list file cannot be read.
bool dbnames(std::vector<std::string>& names);

// Forgets every file read before, so that the next walk reads the files again.
void dbforgetfiles();
