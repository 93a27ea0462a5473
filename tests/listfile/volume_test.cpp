// Two copies of the program adding to one list on a USB stick: a real NTFS or exFAT volume,
// whose driver (ntfs-3g, exfat-fuse) shows every file with the owner, group and mode fixed at
// its mount and changes none of them, used by the mount's user or by a member of the mount's
// group. Every addition a copy was told is stored must be in the file afterwards, and the lock
// must let nearly all of them through.
#include "base/files.h"
#include "engine/listfile.h"
#include "support/volumes.h"
#include "support/workdir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using listfile::EditOp;
using listfile::ListDescription;
using listfile::ListEditor;
using testsupport::MountedVolume;
using testsupport::VolumeKind;

namespace {

namespace fs = std::filesystem;

constexpr unsigned kOwner = 4242, kMate = 4243, kLab = 4300;
constexpr int kAdds = 30;

std::string keyOf(int copy, int k) {
    return "C" + std::to_string(copy) + "x" + std::to_string(k) + "+O2>X";
}

} // namespace

TEST(ListEditorVolume, TwoCopiesStoreNearlyEveryAdditionAndLoseNoneReportedStored) {
    const struct {
        VolumeKind kind;
        const char* writer;
        unsigned group, umask; // the mount's (its user is kOwner)
        unsigned user;         // who the copies run as
        std::vector<unsigned> groups;
    } cases[] = {
        {VolumeKind::Ntfs, "the mount's user", kOwner, 022, kOwner, {}},
        {VolumeKind::Exfat, "the mount's user", kOwner, 022, kOwner, {}},
        {VolumeKind::Ntfs, "a member of the mount's group", kLab, 002, kMate, {kLab}},
        {VolumeKind::Exfat, "a member of the mount's group", kLab, 002, kMate, {kLab}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(testsupport::nameOf(c.kind)) + ", " + c.writer);
        const testsupport::TempWorkDir back; // where the test returns from the volume
        const MountedVolume volume(c.kind, kOwner, c.group, c.umask);
        if (!volume.unavailable().empty()) GTEST_SKIP() << volume.unavailable();
        fs::create_directories(volume.path() + "/dats");
        fs::current_path(volume.path());
        std::ofstream("dats/list.dat", std::ios::binary) << testsupport::crlf({"N2+H2>NH3"});
        ListDescription desc;
        desc.path = "dats\\list.dat";

        std::vector<std::string> stored;
        EXPECT_TRUE(testsupport::runCopiesAtOnce(
            2,
            [&](int copy) {
                if (!testsupport::becomeUser(c.user, c.user, c.groups))
                    throw std::runtime_error("cannot become the copy's user");
                std::vector<std::string> told;
                ListEditor ed(desc);
                ed.load();
                for (int k = 0; k < kAdds; ++k) {
                    ed.select(0);
                    if (ed.add(EditOp::After, keyOf(copy, k)) == listfile::WriteStatus::Ok)
                        told.push_back(keyOf(copy, k));
                }
                return told;
            },
            stored));
        EXPECT_GE(stored.size(), size_t(2 * kAdds - 10)) << "hardly any addition went through";
        std::vector<std::string> expected = {"N2+H2>NH3"};
        expected.insert(expected.end(), stored.begin(), stored.end());
        std::vector<std::string> inFile = listfile::readEntries(desc);
        std::sort(expected.begin(), expected.end());
        std::sort(inFile.begin(), inFile.end());
        EXPECT_EQ(inFile, expected);
        EXPECT_EQ(testsupport::entriesOf("dats"), std::vector<std::string>{"list.dat"});
    }
}
