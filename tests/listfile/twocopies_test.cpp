// Two copies of the program at work on one data folder, on a local disk and on a busy one
// (every fsync slowed down): each edit must be stored or refused as the copy was told, and
// nothing a copy was told is stored may be lost.
#include "base/files.h"
#include "engine/listfile.h"
#include "support/locks.h"
#include "support/workdir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using listfile::EditOp;
using listfile::Layout;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
using testsupport::DiskScope;
using testsupport::kBusyDisk;
using testsupport::kLocalDisk;
using testsupport::TempWorkDir;

namespace {

constexpr int kEdits = 120;

struct Copy {
    ListDescription desc;
    const char* host;
    std::string (*line)(int);                // the key of edit k
    std::vector<std::string> (*fields)(int); // the new record's fields (record files)
};

std::string equation(int k) {
    return "H" + std::to_string(k) + "+O2>H2O";
}
std::string substance(int k) {
    return "Salt" + std::to_string(k);
}

// Appends kEdits entries after the last one, each through a fresh read and a rewrite; the
// edits that were not stored, each with the status it got.
std::vector<std::string> appendAll(const Copy& c) {
    ListEditor ed(c.desc);
    ed.load();
    std::vector<std::string> failures;
    for (int k = 0; k < kEdits; ++k) {
        ed.select(int(ed.entries().size()) - 1);
        const std::vector<std::string> fields = c.fields ? c.fields(k) : std::vector<std::string>{};
        if (const WriteStatus status = ed.add(EditOp::After, c.line(k), fields); status != WriteStatus::Ok)
            failures.push_back(c.line(k) + ": status " + std::to_string(int(status)) + ", rewrite " +
                               std::to_string(int(ed.lastRewrite())));
    }
    return failures;
}

// Each copy edits its own list of one folder, at the same time. Each file must end up with its
// own entries, all of them, and nothing of the other.
void editTwoListsAtOnce(const testsupport::Disk& disk) {
    {
        SCOPED_TRACE(disk.name);
        TempWorkDir dir;
        const DiskScope slow(disk);
        Copy copies[2];
        copies[0].desc.path = "dats\\datfiles\\atomdata\\balequ.dat";
        copies[0].host = "dats/datfiles/atomdata/balequ.dat";
        copies[0].line = equation;
        copies[0].fields = nullptr;
        copies[1].desc.path = "dats\\datfiles\\atomdata\\solprod.dat";
        copies[1].desc.layout = Layout::RecordFile;
        copies[1].desc.keyLine = 1;
        copies[1].desc.fieldCount = 2;
        copies[1].host = "dats/datfiles/atomdata/solprod.dat";
        copies[1].line = substance;
        copies[1].fields = [](int k) {
            return std::vector<std::string>{substance(k), std::to_string(k) + "E-10"};
        };
        dir.write(copies[0].host, testsupport::crlf({"N2+H2>NH3"}));
        dir.write(copies[1].host, testsupport::crlf({"\\", "AgCl", "1.8E-10", "\\"}));

        std::vector<std::string> failures;
        EXPECT_TRUE(testsupport::runCopiesAtOnce(
            2, [&](int copy) { return appendAll(copies[copy]); }, failures));
        EXPECT_EQ(failures, std::vector<std::string>{}) << "an edit reported a failure";

        std::vector<std::string> equations = {"N2+H2>NH3"};
        std::vector<std::string> records = {"\\", "AgCl", "1.8E-10"};
        for (int k = 0; k < kEdits; ++k) {
            equations.push_back(equation(k));
            records.insert(records.end(), {"\\", substance(k), std::to_string(k) + "E-10"});
        }
        records.push_back("\\");
        EXPECT_EQ(dir.read(copies[0].host), testsupport::crlfLines(equations));
        EXPECT_EQ(dir.read(copies[1].host), testsupport::crlfLines(records));
        // No temporary file is left behind.
        EXPECT_EQ(testsupport::entriesOf("dats/datfiles/atomdata"),
                  (std::vector<std::string>{"balequ.dat", "solprod.dat"}));
    }
}

// Two copies of the program add to the same list at once, each after its first entry, which
// the other never moves. An edit may be refused while the list is out of step with the file,
// but every edit a copy was told is stored must be in the file afterwards, once.
void addToOneListAtOnce(const testsupport::Disk& disk) {
    {
        SCOPED_TRACE(disk.name);
        TempWorkDir dir;
        const DiskScope slow(disk);
        dir.write("dats/datfiles/atomdata/balequ.dat", testsupport::crlf({"N2+H2>NH3"}));
        ListDescription desc;
        desc.path = "dats\\datfiles\\atomdata\\balequ.dat";
        const char* prefixes[2] = {"H", "C"};
        std::vector<std::string> stored;
        EXPECT_TRUE(testsupport::runCopiesAtOnce(
            2,
            [&](int copy) {
                std::vector<std::string> told;
                ListEditor ed(desc);
                ed.load();
                for (int k = 0; k < kEdits; ++k) {
                    const std::string key = prefixes[copy] + std::to_string(k) + "+O2>X";
                    ed.select(0);
                    if (ed.add(EditOp::After, key) == WriteStatus::Ok) told.push_back(key);
                }
                return told;
            },
            stored));
        std::vector<std::string> expected = {"N2+H2>NH3"};
        expected.insert(expected.end(), stored.begin(), stored.end());
        EXPECT_GT(expected.size(), size_t(kEdits)) << "hardly any edit went through";
        std::vector<std::string> inFile = listfile::readEntries(desc);
        std::sort(expected.begin(), expected.end());
        std::sort(inFile.begin(), inFile.end());
        EXPECT_EQ(inFile, expected);
    }
}

} // namespace

TEST(ListEditorTwoCopies, EditingTwoListsAtOnceLeavesBothFilesRight) {
    editTwoListsAtOnce(kLocalDisk);
}

TEST(ListEditorTwoCopies, EditingTwoListsAtOnceOnABusyDiskLeavesBothFilesRight) {
    editTwoListsAtOnce(kBusyDisk);
}

TEST(ListEditorTwoCopies, AddingToOneListAtOnceLosesNothingReportedStored) {
    addToOneListAtOnce(kLocalDisk);
}

TEST(ListEditorTwoCopies, AddingToOneListAtOnceOnABusyDiskLosesNothingReportedStored) {
    addToOneListAtOnce(kBusyDisk);
}
