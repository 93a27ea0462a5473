// Copies of the program of several users adding to one list at once, in the set-ups users have:
// a folder shared with the group after its first edit, a user's folder root once edited, a
// sticky folder of the user's where another user planted something at the lock file's name.
// Every addition a copy was told is stored must be in the file afterwards. A lab mate who moves
// a user's link onto the list's name gets no addition of hers where the link leads.
#include "base/files.h"
#include "engine/listfile.h"
#include "support/locks.h"
#include "support/workdir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using listfile::EditOp;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
using testsupport::TempWorkDir;

namespace {

constexpr unsigned kOwner = 4242, kMate = 4243, kOther = 4244, kLab = 4300;
constexpr int kAdds = 100;

struct Writer {
    unsigned user;
    std::vector<unsigned> groups;
};

std::string keyOf(int copy, int k) {
    return "C" + std::to_string(copy) + "x" + std::to_string(k) + "+O2>X";
}

ListDescription theList() {
    ListDescription desc;
    desc.path = "dats\\list.dat";
    return desc;
}

// One add of `user`, as one edit in a window would make it.
bool addAs(unsigned user, const std::string& key, const std::vector<unsigned>& groups = {}) {
    return testsupport::runAsUser(
        user, user,
        [key] {
            ListEditor ed(theList());
            ed.load();
            ed.select(0);
            return ed.add(EditOp::After, key) == WriteStatus::Ok;
        },
        groups);
}

// The list file holds exactly the entries it held before the copies started and every entry a
// copy was told is stored: reported stored = in the file. Names every entry missing from the
// file and every one it holds beyond them.
::testing::AssertionResult holdsEveryEntryReported(std::vector<std::string> expected,
                                                   const std::vector<std::string>& stored) {
    expected.insert(expected.end(), stored.begin(), stored.end());
    std::vector<std::string> inFile = listfile::readEntries(theList());
    std::sort(expected.begin(), expected.end());
    std::sort(inFile.begin(), inFile.end());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), inFile.begin(), inFile.end(),
                        std::back_inserter(missing));
    std::set_difference(inFile.begin(), inFile.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    if (missing.empty() && extra.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << inFile.size() << " entries in the file, " << expected.size() << " expected; missing:";
    for (const auto& k : missing)
        failure << " " << k;
    failure << "; not expected:";
    for (const auto& k : extra)
        failure << " " << k;
    return failure;
}

bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace

TEST(ListEditorSharedFolder, EveryAdditionReportedStoredIsInTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    // No sync waits for the disk: the copies contend as closely as they can.
    const testsupport::SyncCallFor noSyncs([](int) { return 0; });
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    const Writer owner{kOwner, {}}, ownerInLab{kOwner, {kLab}}, mate{kMate, {kLab}};
    const struct {
        const char* name;
        unsigned folderMode;
        std::function<bool()> before; // what happened to the folder before the copies start
        std::vector<std::string> storedBefore;
        std::vector<Writer> copies;
    } cases[] = {
        {"a folder shared with the group after its first edit",
         0755,
         [] {
             // The owner's edit in the private folder, then the usual way of sharing it, whose
             // globs pass over the hidden lock file.
             return addAs(kOwner, "First+O2>X") &&
                    shell("cd dats && chgrp 4300 . * && chmod 660 * && chmod 2770 .");
         },
         {"First+O2>X"},
         {ownerInLab, ownerInLab, mate, mate}},
        {"root's one edit in the user's folder",
         0755,
         [] {
             ListEditor ed(theList());
             ed.load();
             ed.select(0);
             return ed.add(EditOp::After, "Root+O2>X") == WriteStatus::Ok;
         },
         {"Root+O2>X"},
         {owner, owner, owner, owner}},
        {"root's lock file of an earlier version in the user's folder",
         0755,
         [&lock] { return shell("touch " + lock + " && chmod 600 " + lock); },
         {},
         {owner, owner, owner, owner}},
        {"another user's empty file at the lock file's name in the user's sticky folder",
         01777,
         [&lock] { return shell("touch " + lock + " && chown 4244:4244 " + lock + " && chmod 600 " + lock); },
         {},
         {owner, owner, owner, owner}},
        {"another user's link at the lock file's name in the user's sticky folder",
         01777,
         [&lock] { return shell("ln -s /dev/null " + lock + " && chown -h 4244:4244 " + lock); },
         {},
         {owner, owner, owner, owner}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        dir.write("dats/list.dat", testsupport::crlf({"N2+H2>NH3"}));
        ASSERT_TRUE(shell("chown -R 4242:4242 dats && chmod 644 dats/list.dat"));
        ASSERT_EQ(::chmod("dats", c.folderMode), 0);
        ASSERT_TRUE(c.before());

        std::vector<std::string> stored;
        const auto& copies = c.copies;
        EXPECT_TRUE(testsupport::runCopiesAtOnce(
            int(copies.size()),
            [&](int copy) {
                if (!testsupport::becomeUser(copies[copy].user, copies[copy].user, copies[copy].groups))
                    throw std::runtime_error("cannot become the copy's user");
                std::vector<std::string> told;
                ListEditor ed(theList());
                ed.load();
                for (int k = 0; k < kAdds; ++k) {
                    ed.select(0);
                    if (ed.add(EditOp::After, keyOf(copy, k)) == WriteStatus::Ok)
                        told.push_back(keyOf(copy, k));
                }
                return told;
            },
            stored));
        for (int copy = 0; copy < int(copies.size()); ++copy) {
            const std::string prefix = "C" + std::to_string(copy) + "x";
            EXPECT_GT(std::count_if(stored.begin(), stored.end(),
                                    [&](const std::string& k) { return k.starts_with(prefix); }),
                      0)
                << "copy " << copy << " stored nothing";
        }
        std::vector<std::string> before = {"N2+H2>NH3"};
        before.insert(before.end(), c.storedBefore.begin(), c.storedBefore.end());
        EXPECT_TRUE(holdsEveryEntryReported(before, stored));
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// The owner shares the folder with the group (chmod 2775) while copies of the owner and of a lab
// mate write on a busy disk. The mate's copies, which could not write the folder before, cannot
// open the owner's private lock file either: they swap it for one of their own, and must then wait
// for the owner's copy that still holds it. One trial a test, as the timing differs each time.
class ListEditorFolderSharedWhileWriting : public ::testing::TestWithParam<int> {};

TEST_P(ListEditorFolderSharedWhileWriting, EveryAdditionReportedStoredIsInTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    using Clock = std::chrono::steady_clock;
    constexpr int kOwnerCopies = 3, kMateCopies = 3, kOwnerAdds = 40;
    constexpr auto kMatesWriteFor = std::chrono::milliseconds(2500);
    constexpr auto kSharedAfter = std::chrono::milliseconds(700);
    const testsupport::DiskScope disk(testsupport::kBusyDisk);
    TempWorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("dats/list.dat", testsupport::crlf({"N2+H2>NH3"}));
    ASSERT_TRUE(shell("chown -R 4242:4300 dats && chmod 664 dats/list.dat && chmod 755 dats"));
    // The owner's first edit makes the lock file, private to the owner in the private folder.
    ASSERT_TRUE(addAs(kOwner, "First+O2>X", {kLab}));

    std::vector<std::string> stored;
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(testsupport::runCopiesAtOnce(
        kOwnerCopies + kMateCopies + 1,
        [&](int copy) {
            std::vector<std::string> told;
            if (copy == kOwnerCopies + kMateCopies) {
                std::this_thread::sleep_until(start + kSharedAfter);
                if (::chmod("dats", 02775) != 0) throw std::runtime_error("cannot share the folder");
                return told;
            }
            const bool owner = copy < kOwnerCopies;
            if (!testsupport::becomeUser(owner ? kOwner : kMate, owner ? kOwner : kMate, {kLab}))
                throw std::runtime_error("cannot become the copy's user");
            ListEditor ed(theList());
            ed.load();
            for (int k = 0; owner ? k < kOwnerAdds : Clock::now() < start + kMatesWriteFor; ++k) {
                ed.select(0);
                if (ed.add(EditOp::After, keyOf(copy, k)) == WriteStatus::Ok) told.push_back(keyOf(copy, k));
            }
            return told;
        },
        stored));
    const auto storedBy = [&stored](int first, int last) {
        return std::count_if(stored.begin(), stored.end(), [&](const std::string& k) {
            const int copy = std::stoi(k.substr(1));
            return copy >= first && copy <= last;
        });
    };
    for (int copy = 0; copy < kOwnerCopies; ++copy)
        EXPECT_GT(storedBy(copy, copy), 0) << "the owner's copy " << copy << " stored nothing";
    EXPECT_GT(storedBy(kOwnerCopies, kOwnerCopies + kMateCopies - 1), 0)
        << "the mate's copies stored nothing";
    EXPECT_TRUE(holdsEveryEntryReported({"N2+H2>NH3", "First+O2>X"}, stored));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

INSTANTIATE_TEST_SUITE_P(Trials, ListEditorFolderSharedWhileWriting, ::testing::Range(0, 8));

// A lab mate who moves the list aside and moves onto its name a link the user once made in the
// lab's folder, to a private file of hers, gets no add of hers into that file: the add is not
// reported stored, and her file keeps its bytes.
TEST(ListEditorSharedFolder, AnAddGoesNowhereALabMateMovedTheUsersLinkTo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    TempWorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("dats/list.dat", testsupport::crlf({"N2+H2>NH3"}));
    dir.write("private/notes.txt", "private\n");
    ASSERT_TRUE(shell("chown -R 4242:4300 dats && chmod 2770 dats && chmod 660 dats/list.dat && chown -R "
                      "4243:4243 private && chmod 700 private && chmod 600 private/notes.txt"));
    std::filesystem::create_symlink(dir.path() + "/private/notes.txt", "dats/notes-link");
    ASSERT_EQ(::lchown("dats/notes-link", kMate, kLab), 0);
    ASSERT_TRUE(testsupport::runAsUser(kOther, kOther,
                                       [] {
                                           return ::rename("dats/list.dat", "dats/list.old") == 0 &&
                                                  ::rename("dats/notes-link", "dats/list.dat") == 0;
                                       },
                                       {kLab}));
    EXPECT_TRUE(testsupport::runAsUser(kMate, kMate,
                                       [] {
                                           ListEditor ed(theList());
                                           ed.load();
                                           ed.select(0);
                                           return ed.add(EditOp::After, "H2+O2>H2O") ==
                                                      WriteStatus::RewriteFailed &&
                                                  ed.lastRewrite() == base::RewriteStatus::LockRefused &&
                                                  ed.lastRefusal().reason ==
                                                      base::LockRefusal::Reason::LinkOthersPlaced;
                                       },
                                       {kLab}));
    EXPECT_EQ(dir.read("private/notes.txt"), "private\n");
    EXPECT_EQ(testsupport::entriesOf("private"), std::vector<std::string>{"notes.txt"});
    EXPECT_FALSE(dir.exists("private/" + std::string(base::kLockFileName)));
}
