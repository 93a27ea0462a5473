// The main of the Qt tests: without XDG_RUNTIME_DIR it makes a private runtime folder in the
// temporary folder, and removes it again when the tests end.
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

TEST(TestMain, QtHasARuntimeFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    EXPECT_TRUE(fs::is_directory(runtime)) << runtime;
    std::printf("runtime folder: %s\n", runtime);
}

TEST(TestMain, LeavesNoRuntimeFolderBehind) {
    testsupport::TempWorkDir dir;
    fs::create_directory("tmp");
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // This executable again, running the test above alone, with its own temporary folder.
    const std::string command = "env -u XDG_RUNTIME_DIR -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX TMPDIR='" +
                                dir.path() + "/tmp' '" + self +
                                "' --gtest_filter=TestMain.QtHasARuntimeFolder >run.log 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir.read("run.log");
    const std::string log = dir.read("run.log");
    EXPECT_NE(log.find("[  PASSED  ] 1 test."), std::string::npos) << log;
    const std::string mark = "runtime folder: ";
    const size_t at = log.find(mark);
    ASSERT_NE(at, std::string::npos) << log;
    const std::string runtime = log.substr(at + mark.size(), log.find('\n', at) - at - mark.size());
    EXPECT_EQ(fs::path(runtime).parent_path(), fs::path(dir.path()) / "tmp");
    EXPECT_FALSE(fs::exists(runtime)) << runtime;
    EXPECT_TRUE(fs::is_empty("tmp"));
}

} // namespace
