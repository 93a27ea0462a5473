#include "base/datafolder.h"

#include <filesystem>
#include <map>
#include <string>

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/locks.h"
#include "support/workdir.h"

namespace fs = std::filesystem;
using testsupport::TempWorkDir;

namespace {

// A small shipped tree: dats/ with one file in a subfolder and the settings, Norwegian.
void makeShipped(const TempWorkDir& dir) {
    dir.write("shipped/datfiles/atomdata/balequ.dat", "H2+O2>H2O\r\n");
    dir.write("shipped/settpar.dat", "XXXXXXXXXX\r\niLANGATOLYN=\r\n47\r\ncMMMODATOLYN=\r\n3\r\n");
}

} // namespace

TEST(DataFolder, IsFilledOnceAndNeverOverwritten) {
    TempWorkDir dir;
    makeShipped(dir);
    EXPECT_EQ(fillDataFolder("home/share/atolyn", "shipped", 47), "");
    EXPECT_TRUE(holdsDataTree("home/share/atolyn"));
    EXPECT_EQ(dir.read("home/share/atolyn/dats/datfiles/atomdata/balequ.dat"), "H2+O2>H2O\r\n");
    // The user's edits stay; a folder holding "DATS" in another case counts as filled.
    dir.write("home/share/atolyn/dats/settpar.dat", "edited\r\n");
    EXPECT_EQ(fillDataFolder("home/share/atolyn", "shipped", 44), "");
    EXPECT_EQ(dir.read("home/share/atolyn/dats/settpar.dat"), "edited\r\n");
    dir.write("other/DATS/x.dat", "");
    EXPECT_EQ(fillDataFolder("other", "shipped", 44), "");
    EXPECT_FALSE(dir.exists("other/dats"));
}

// The program adopts the data tree of the folder it starts in only when the user may trust it:
// the user's own or root's, and writable by no one else, in a folder that is the user's or
// root's and whose entries no one else may change. A tree another user made in a shared folder
// (a terminal in /tmp) is not adopted, nor one others may change, nor one reached through a link
// another user planted, nor the user's own tree in a shared folder another user owns, who could
// put a tree of his in its place.
TEST(DataFolder, AdoptsOnlyATreeTheUserMayTrust) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to other users";
    constexpr unsigned kUser = 4242, kOther = 4243;
    const struct {
        const char* name;
        const char* entry; // the tree's name in the shared folder
        unsigned owner;    // the tree's owner
        unsigned mode;
        unsigned linkOwner; // 0: the tree is a folder; else a link of this user to mine/dats
        bool trusted;
        unsigned sharedOwner = 0; // the shared folder's
        unsigned sharedMode = 01777;
    } cases[] = {
        {"another user's tree", "DATS", kOther, 0755, 0, false},
        {"the user's own tree", "dats", kUser, 0755, 0, true},
        {"root's tree", "dats", 0, 0755, 0, true},
        {"the user's tree others may write", "dats", kUser, 0777, 0, false},
        {"the user's tree the group may write", "dats", kUser, 0775, 0, false},
        {"another user's link to the user's tree", "dats", kUser, 0755, kOther, false},
        {"the user's own link to the user's tree", "dats", kUser, 0755, kUser, true},
        {"the user's tree in another user's shared folder", "dats", kUser, 0755, 0, false, kOther},
        {"the user's tree in another user's closed folder", "dats", kUser, 0755, 0, false, kOther, 0755},
        {"the user's tree in the user's shared folder", "dats", kUser, 0755, 0, true, kUser},
        {"the user's tree in a folder others may write", "dats", kUser, 0755, 0, false, kUser, 0777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directories("shared");
        ASSERT_EQ(::chown("shared", c.sharedOwner, c.sharedOwner), 0);
        ASSERT_EQ(::chmod("shared", c.sharedMode), 0);
        const std::string tree = c.linkOwner ? "mine/dats" : std::string("shared/") + c.entry;
        dir.write(tree + "/settpar.dat", "\r\n\r\n47\r\n");
        ASSERT_EQ(::chown(tree.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(tree.c_str(), c.mode), 0);
        if (c.linkOwner) {
            const std::string link = std::string("shared/") + c.entry;
            fs::create_symlink(dir.path() + "/" + tree, link);
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        }
        const std::string shared = dir.path() + "/shared";
        EXPECT_TRUE(holdsDataTree(shared));
        const bool trusted = c.trusted;
        EXPECT_TRUE(
            testsupport::runAsUser(kUser, kUser, [&] { return holdsTrustedDataTree(shared) == trusted; }));
    }
}

// The first fill writes the language into line 3 of the copied settings and changes nothing
// else; afterwards the settings file alone decides (the user's 47 stays under an English
// desktop). A shipped tree without settings gets a file with the language line.
TEST(DataFolder, FirstFillTakesTheGivenLanguage) {
    TempWorkDir dir;
    makeShipped(dir);
    EXPECT_EQ(fillDataFolder(dir.path() + "/english", "shipped", 44), "");
    EXPECT_EQ(dir.read("english/dats/settpar.dat"),
              "XXXXXXXXXX\r\niLANGATOLYN=\r\n44\r\ncMMMODATOLYN=\r\n3\r\n");
    EXPECT_EQ(dir.read("shipped/settpar.dat"), "XXXXXXXXXX\r\niLANGATOLYN=\r\n47\r\ncMMMODATOLYN=\r\n3\r\n");
    EXPECT_EQ(fillDataFolder("norwegian", "shipped", 47), "");
    EXPECT_EQ(dir.read("norwegian/dats/settpar.dat"), dir.read("shipped/settpar.dat"));
    EXPECT_EQ(fillDataFolder("norwegian", "shipped", 44), "");
    EXPECT_EQ(dir.read("norwegian/dats/settpar.dat"), dir.read("shipped/settpar.dat"));

    dir.write("bare/datfiles/x.dat", "");
    EXPECT_EQ(fillDataFolder("fromBare", "bare", 44), "");
    EXPECT_EQ(dir.read("fromBare/dats/settpar.dat"), "\r\n\r\n44\r\n");

    // The user's own folders are named as the system names them: a "\\" belongs to the name.
    EXPECT_EQ(fillDataFolder(dir.path() + "/my\\data/atolyn", "shipped", 44), "");
    EXPECT_EQ(dir.read("my\\data/atolyn/dats/settpar.dat"),
              "XXXXXXXXXX\r\niLANGATOLYN=\r\n44\r\ncMMMODATOLYN=\r\n3\r\n");
}

// A data folder on a volume that keeps no modes (NTFS, exFAT: chmod and chown change nothing
// there, and answer success, or EPERM to a writer who is not the mount's user) is filled and
// takes the language as on any disk. A disk that fails to set a mode for another cause still
// fails the fill, and leaves no file half made.
TEST(DataFolder, IsFilledOnAVolumeThatKeepsNoModes) {
    const struct {
        const char* name;
        int changeError;
        bool filled;
    } cases[] = {
        {"changes ignored", 0, true},
        {"changes refused", EPERM, true},
        {"a failing disk", EIO, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeShipped(dir);
        const testsupport::VolumeWithoutModes volume(c.changeError);
        const std::string failure = fillDataFolder("home/atolyn", "shipped", 44);
        EXPECT_EQ(failure.empty(), c.filled) << failure;
        EXPECT_EQ(failure.rfind("cannot copy the data", 0) == 0, !c.filled) << failure;
        if (!c.filled) {
            // No part of a file is left to be taken for the file.
            for (const auto& e : fs::recursive_directory_iterator("home"))
                EXPECT_FALSE(e.is_regular_file()) << e.path();
            continue;
        }
        EXPECT_EQ(dir.read("home/atolyn/dats/datfiles/atomdata/balequ.dat"), "H2+O2>H2O\r\n");
        EXPECT_EQ(dir.read("home/atolyn/dats/settpar.dat"),
                  "XXXXXXXXXX\r\niLANGATOLYN=\r\n44\r\ncMMMODATOLYN=\r\n3\r\n");
    }
}

TEST(DataFolder, LanguageFollowsTheLocale) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"nb_NO.UTF-8", 47}, {"nn_NO", 47}, {"no_NO.ISO-8859-1", 47},
        {"NB_no.utf8", 47},  {"nb", 47},    {"nb@euro", 47},
        {"en_US.UTF-8", 44}, {"en_GB", 44}, {"de_DE.UTF-8", 44},
        {"sv_SE.UTF-8", 44}, {"C", 44},     {"C.UTF-8", 44},
        {"POSIX", 44},       {"", 44},      {"se_NO.UTF-8", 44},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageForLocale(c.locale), c.language) << c.locale;
}

// gettext's order: LC_ALL, then LC_MESSAGES, then LANG; LANGUAGE's first entry before them
// unless they name the C locale.
TEST(DataFolder, DesktopLocaleIsLookedUpAsGettextDoes) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        const char* locale;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "nb_NO.UTF-8"}}, "nb_NO.UTF-8"},
        {{{"LANG", "nb_NO.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en_GB.UTF-8"},
        {{{"LANG", "nb_NO.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "de_DE"}}, "de_DE"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, "en_US.UTF-8"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "nn:nb:en"}}, "nn"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, "en_US.UTF-8"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "nb"}}, "C.UTF-8"},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "nb"}}, "C"},
        {{{"LANGUAGE", "nb"}}, ""},
    };
    for (const auto& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(desktopLocale(env), c.locale) << c.locale;
    }
}

// A folder that cannot be created is reported with its own cause, not as a failed copy into
// a missing folder.
TEST(DataFolder, TellsTheRealCauseWhenItCannotBeMade) {
    TempWorkDir dir;
    makeShipped(dir);
    dir.write("file", "");
    EXPECT_EQ(fillDataFolder("file/atolyn", "shipped", 44),
              "cannot create the data folder file/atolyn: Not a directory");
    EXPECT_EQ(fillDataFolder("fresh", "missing", 44),
              "cannot copy the data from missing to fresh/dats: No such file or directory");

    // A share folder the user may not write to (as a read-only file system would be).
    fs::create_directories("locked");
    ASSERT_EQ(::chmod("locked", 0555), 0);
    EXPECT_TRUE(testsupport::runAsOrdinaryUser(dir, [] {
        return fillDataFolder("locked/atolyn", "shipped", 44) ==
               "cannot create the data folder locked/atolyn: Permission denied";
    }));
    EXPECT_FALSE(dir.exists("locked/atolyn"));
}
