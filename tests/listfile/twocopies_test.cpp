// Two copies of the program at work on one data folder: each edits its own list, at the same
// time, through the list editor and its default temporary name. Each file must end up with
// its own entries, all of them, and nothing of the other.
#include "engine/listfile.h"
#include "support/workdir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using listfile::EditOp;
using listfile::Layout;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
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

// Appends kEdits entries after the last one, each through a fresh read and a rewrite.
bool appendAll(const Copy& c) {
    ListEditor ed(c.desc);
    ed.load();
    for (int k = 0; k < kEdits; ++k) {
        ed.select(int(ed.entries().size()) - 1);
        const std::vector<std::string> fields = c.fields ? c.fields(k) : std::vector<std::string>{};
        if (ed.add(EditOp::After, c.line(k), fields) != WriteStatus::Ok) return false;
    }
    return true;
}

} // namespace

TEST(ListEditorTwoCopies, EditingTwoListsAtOnceLeavesBothFilesRight) {
    TempWorkDir dir;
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

    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        std::fflush(nullptr);
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) ::_exit(appendAll(copies[i]) ? 0 : 1);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an edit reported a failure";
    }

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
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator("dats/datfiles/atomdata"))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"balequ.dat", "solprod.dat"}));
}

// Two copies of the program add to the same list at once, each after its first entry, which
// the other never moves. An edit may be refused while the list is out of step with the file,
// but every edit a copy was told is stored must be in the file afterwards, once.
TEST(ListEditorTwoCopies, AddingToOneListAtOnceLosesNothingReportedStored) {
    TempWorkDir dir;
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
            for (int k = 0; k < 150; ++k) {
                const std::string key = prefixes[copy] + std::to_string(k) + "+O2>X";
                ed.select(0);
                if (ed.add(EditOp::After, key) == WriteStatus::Ok) told.push_back(key);
            }
            return told;
        },
        stored));
    std::vector<std::string> expected = {"N2+H2>NH3"};
    expected.insert(expected.end(), stored.begin(), stored.end());
    EXPECT_GT(expected.size(), 150u) << "hardly any edit went through";
    std::vector<std::string> inFile = listfile::readEntries(desc);
    std::sort(expected.begin(), expected.end());
    std::sort(inFile.begin(), inFile.end());
    EXPECT_EQ(inFile, expected);
}
