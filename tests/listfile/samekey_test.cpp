// Two copies of the program, each with the solubility products' list open, add the same
// compound at the same moment. The list's checks must see the file as it is when the copy
// writes, not as it was when its list was read: one copy stores the record, the other is told
// it is a duplicate, and the file holds the record once.
#include "engine/listfile.h"
#include "solution/solutionrecord.h"
#include "support/workdir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using listfile::EditOp;
using listfile::ListEditor;
using listfile::WriteStatus;
using testsupport::TempWorkDir;

namespace {

constexpr int kCopies = 2;
constexpr int kRounds = 20;

std::string compound(int round) {
    return round == 0 ? "NaX" : "NaX" + std::to_string(round);
}

// Waits until every copy has reached `step`: each leaves a mark in the working folder. False
// when the others do not come within ten seconds.
bool meet(int copy, int step) {
    const auto mark = [step](int c) { return "meet." + std::to_string(step) + "." + std::to_string(c); };
    std::ofstream(mark(copy)).close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int c = 0; c < kCopies; ++c)
        while (!std::filesystem::exists(mark(c))) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    return true;
}

const char* statusName(WriteStatus status) {
    switch (status) {
    case WriteStatus::Ok:
        return "stored";
    case WriteStatus::Duplicate:
        return "duplicate";
    default:
        return "other";
    }
}

} // namespace

// In each round both copies read the list, meet, and add that round's compound after the last
// entry (round 0: "NaX").
TEST(ListEditorTwoCopies, AddingOneKeyAtOnceStoresItOnce) {
    TempWorkDir dir;
    dir.write("dats/datfiles/atomdata/solprod.dat",
              testsupport::crlf({"\\", "AgCl", "silver chloride", "s\xF8lvklorid", "", "", "Ag+", "Cl-",
                                 "1.8E-10", "25", "\\"}));
    const listfile::ListDescription desc = solution::solutionListDescription(solution::kSolprodFile);
    std::vector<std::string> reported;
    ASSERT_TRUE(testsupport::runCopiesAtOnce(
        kCopies,
        [&](int copy) {
            std::vector<std::string> told;
            ListEditor ed(desc);
            for (int round = 0; round < kRounds; ++round) {
                ed.load();
                ed.select(int(ed.entries().size()) - 1);
                if (!meet(copy, round)) {
                    told.push_back(std::to_string(round) + " no meeting");
                    break;
                }
                solution::SolutionRecord r;
                r.line(1) = compound(round);
                r.line(6) = "Na+";
                r.line(7) = "X-";
                r.line(8) = "1E-" + std::to_string(copy + 2);
                const WriteStatus status = ed.add(EditOp::After, compound(round), solution::storedLines(r));
                told.push_back(std::to_string(round) + " " + statusName(status));
            }
            return told;
        },
        reported));

    std::vector<std::string> expectedReports, expectedEntries = {"AgCl"};
    for (int round = 0; round < kRounds; ++round) {
        expectedReports.push_back(std::to_string(round) + " duplicate");
        expectedReports.push_back(std::to_string(round) + " stored");
        expectedEntries.push_back(compound(round));
    }
    std::sort(reported.begin(), reported.end());
    std::sort(expectedReports.begin(), expectedReports.end());
    EXPECT_EQ(reported, expectedReports);
    EXPECT_EQ(listfile::readEntries(desc), expectedEntries);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}
