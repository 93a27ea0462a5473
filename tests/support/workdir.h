// A fresh temporary working folder for one test: created and entered on construction,
// left and removed on destruction. Tests never touch the shipped data or the user's.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempWorkDir {
  public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& path() const { return path_; }

    // Writes a file (relative path with "/" separators; folders are created) with the
    // given bytes exactly.
    void write(std::string_view relPath, std::string_view bytes) const;
    // Reads a file's bytes exactly; empty if missing.
    std::string read(std::string_view relPath) const;
    bool exists(std::string_view relPath) const;
    // Copies a fixture file from tests/fixtures/ to relPath.
    void copyFixture(std::string_view fixture, std::string_view relPath) const;

  private:
    std::string path_;
    std::string previous_;
};

// Succeeds when no temporary file of the safe rewrite is left anywhere in the working folder:
// no file named "tmp.dat." (base::kTempFileName and ".") followed by six more characters.
// Fails naming every such file.
//
//   EXPECT_TRUE(testsupport::noTempFileLeft(dir));
::testing::AssertionResult noTempFileLeft(const TempWorkDir& dir);

// The names in a folder, sorted, without the writers' lock file (base::kLockFileName), which
// stays in every folder a writer has written.
std::vector<std::string> entriesOf(const std::string& folder);

// Runs `body` as an ordinary user, so that file permissions apply to it. When the tests run
// as root (as in CI) it runs in a child process that gives up root for user and group
// "nobody", after the working folder and everything in it were handed to that user (file
// modes stay as they are); otherwise it runs here. True when `body` returned true.
bool runAsOrdinaryUser(const TempWorkDir& dir, const std::function<bool()>& body);

// Gives up root, in this process, for the given user, group and supplementary groups; nothing
// to do when it already is that user and group and no further groups are asked for. True when
// the process is that user afterwards.
bool becomeUser(unsigned user, unsigned group, const std::vector<unsigned>& groups = {});

// Runs `body` in a child process that gives up root for the given user, group and
// supplementary groups, changing no file's owner (the tests run as root); asked for the user
// and group it already is, with no further groups, the child runs as it is. True when `body`
// returned true; an exception from `body` counts as false and ends only the child.
bool runAsUser(unsigned user, unsigned group, const std::function<bool()>& body,
               const std::vector<unsigned>& groups = {});

// Runs `copy(0)` to `copy(copies - 1)` at once, each in a child process of its own, as copies
// of the program run side by side. Each returns what it reports (the entries it was told are
// stored); `reported` receives them all. False when a copy did not end normally (an exception
// from `copy` ends only its child, as a failure).
bool runCopiesAtOnce(int copies, const std::function<std::vector<std::string>(int copy)>& copy,
                     std::vector<std::string>& reported);

// Joins lines with CR LF after each, as the program's data files are written.
std::string crlf(std::initializer_list<std::string_view> lines);
std::string crlfLines(const std::vector<std::string>& lines);

} // namespace testsupport
