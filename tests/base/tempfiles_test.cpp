#include "base/files.h"
#include "support/workdir.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

using testsupport::noTempFileLeft;
using testsupport::TempWorkDir;

// The check the edit tests make after a write: it sees the temporary file of a rewrite that
// has not ended, wherever in the working folder it lies.
TEST(NoTempFileLeft, FailsWhileARewriteHoldsItsTemporaryFile) {
    TempWorkDir dir;
    dir.write("dats/datfiles/list.dat", "old\r\n");
    EXPECT_TRUE(noTempFileLeft(dir));
    {
        base::SafeRewrite rw("dats\\datfiles\\list.dat");
        rw.writeLine("new");
        const auto result = noTempFileLeft(dir);
        EXPECT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find("dats/datfiles/"), std::string::npos)
            << result.message();
    }
    EXPECT_TRUE(noTempFileLeft(dir));
}

// Which names count as a writer's temporary file: "tmp.dat." and six characters.
TEST(NoTempFileLeft, KnowsTheWritersTemporaryNames) {
    const struct {
        const char* file;
        bool left;
    } cases[] = {
        {"dats/datfiles/atomdata/tmp.dat.a1B2c3", true},
        {"tmp.dat.______", true},
        {"dats/settpar.dat.tmp.Zz9x0Q", false},
        {"dats/tmp.dat", false},
        {"dats/tmp.dat.a1B2c", false},
        {"dats/tmp.dat.a1B2c3d", false},
        {"dats/list.dat.tmp", false},
        {"dats/.tmp.a1B2c3", false},
        {"dats/mytmp.dat.a1B2c3", false},
    };
    for (const auto& c : cases) {
        TempWorkDir dir;
        dir.write("dats/list.dat", "");
        dir.write(c.file, "");
        EXPECT_EQ(static_cast<bool>(noTempFileLeft(dir)), !c.left) << c.file;
    }
}

// A body run in a child process that throws ends only its child, as a failure: nothing of it
// unwinds into the test in the child, whose working folder would then be removed under the
// parent, nor runs the rest of the suite there.
TEST(ChildProcesses, AChildThatThrowsEndsAloneAsAFailure) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "kept\r\n");
    const auto throwing = []() -> bool { throw std::runtime_error("a failure in the child"); };
    EXPECT_FALSE(testsupport::runAsUser(::geteuid(), ::getegid(), throwing));
    std::vector<std::string> reported;
    EXPECT_FALSE(testsupport::runCopiesAtOnce(
        2,
        [](int copy) -> std::vector<std::string> {
            if (copy == 1) throw std::runtime_error("a failure in the second copy");
            return {"stored"};
        },
        reported));
    EXPECT_EQ(reported, std::vector<std::string>{"stored"});
    EXPECT_EQ(dir.read("dats/list.dat"), "kept\r\n");
}
