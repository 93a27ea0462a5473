// Fixtures of the database tests: database files built from a few fields per record, a
// list file naming them, a working folder per test with the settings the dialog uses, and
// what the window shows of the record a browser call arrives at.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/settings.h"
#include "database/dbbrowse.h"
#include "database/dbexec.h"
#include "database/dbrecord.h"
#include "engine/errtext.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

namespace dbtest {

using Fields = std::map<int, std::string>;

// One record of 200 lines, CR LF: "\", fields 2-198, the long-text line, an empty line.
inline std::string recordBytes(const Fields& fields, const std::string& longLine = "") {
    std::string bytes = "\\\r\n";
    for (int field = 2; field <= 198; ++field) {
        auto found = fields.find(field);
        if (found != fields.end()) bytes += found->second;
        bytes += "\r\n";
    }
    bytes += longLine + "\r\n\r\n";
    return bytes;
}

// A database file: the records and the closing "\" line.
inline std::string fileBytes(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records)
        bytes += r;
    return bytes + "\\\r\n";
}

// A record with a name (field 3) and optionally a formula (8) and formula mass (10).
inline std::string named(const std::string& name, const std::string& formula = "",
                         const std::string& mass = "") {
    Fields f{{3, name}};
    if (!formula.empty()) f[8] = formula;
    if (!mass.empty()) f[10] = mass;
    return recordBytes(f);
}

inline const char* kFolder = "dats/datfiles/kjemdb/";

// The bytes of a file the program ships (relPath below data/dats/, "/" separators).
inline std::string shipped(const std::string& relPath) { return testsupport::shippedFile(relPath); }

// Lines split at CR LF; a lone CR or LF, or a last line without CR LF, is reported.
inline std::vector<std::string> crlfLines(const std::string& bytes, bool* bad) {
    return testsupport::splitCrLf(bytes, bad);
}

// The working folder of one test: the list file names the given database files (base
// names with "???", under dats\datfiles\kjemdb\) between a comment and the end marker.
class DbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_skDef = 2; // as the database dialog sets it
        g_dbTargetRecord = -1;
        g_dbFileStep = 0;
        g_dbShowOnly = 0;
        g_dbFileIndex = 0;
        g_dbRecordBase = 0;
        g_dbLastEdit = 0;
        std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
        g_dbLongText[0] = '\0';
        dbforgetfiles();
    }
    void TearDown() override { dbforgetfiles(); }

    void writeList(const std::vector<std::string>& patterns) {
        std::string list = "* Database files\r\n";
        for (const std::string& p : patterns)
            list += "dats\\datfiles\\kjemdb\\" + p + "\r\n";
        list += "dats\\datfiles\\kjemdb\\avslutt.dat\r\n* end of list\r\n";
        dir.write("dats/opendats.dat", list);
        dir.write(std::string(kFolder) + "avslutt.dat", "");
    }
    void writeDb(const std::string& name, const std::string& bytes) {
        dir.write(std::string(kFolder) + name, bytes);
        dbforgetfiles();
    }
    std::string readDb(const std::string& name) const { return dir.read(std::string(kFolder) + name); }

    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back
    testsupport::TempWorkDir dir;
};

// What the database window shows: the name, "Postpos." and "Filpos.", and the file.
struct Shown {
    std::string name;
    int position;
    int filePosition;
    std::string file;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.name << ", " << s.position << ", " << s.filePosition << ", " << s.file << "}";
}

// What the window shows once a browser call has arrived: the record in memory and the cursor.
inline Shown at(const database::Arrival&) {
    return {g_dbRecord.slot[3], g_dbRecordBase + g_dbRecordIndex, g_dbRecordIndex, g_dbFileName};
}

// A store ('i', 'b', 'c', 'd') of g_dbRecord and g_dbLongText at the cursor; when it is
// written, the browser shows the record stored (after a delete, the one that followed).
inline int store(database::Browser& browser, char edit, Shown* shown = nullptr) {
    const int state = dbexec("s  ", edit);
    if (state == 0) {
        const Shown s = at(browser.stored());
        if (shown) *shown = s;
    }
    return state;
}

} // namespace dbtest
