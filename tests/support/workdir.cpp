/*
 * Gives each test its own temporary folder, which is the process's current folder until the object
 * ends, plus helpers that read, write and inspect files by paths relative to that folder rather
 * than to the current one. The process helpers fork children: runAsUser and runAsOrdinaryUser give
 * up root in a child, and runCopiesAtOnce starts several children at once. Each child ends through
 * endChild, so the parent sees only its exit code, and for runCopiesAtOnce also its report file.
 */
#include "support/workdir.h"

#include "base/fd.h"
#include "base/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

TempWorkDir::TempWorkDir() {
    previous_ = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "atolyn-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    fs::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
    // The error_code overloads keep the destructor from throwing, and the folder is left before it
    // is removed.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void TempWorkDir::write(std::string_view relPath, std::string_view bytes) const {
    fs::path p = fs::path(path_) / std::string(relPath);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempWorkDir::read(std::string_view relPath) const {
    std::ifstream in(fs::path(path_) / std::string(relPath), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempWorkDir::exists(std::string_view relPath) const {
    return fs::exists(fs::path(path_) / std::string(relPath));
}

void TempWorkDir::copyFixture(std::string_view fixture, std::string_view relPath) const {
#ifdef ATOLYN_FIXTURES_DIR
    std::ifstream in(fs::path(ATOLYN_FIXTURES_DIR) / std::string(fixture), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // A missing fixture reads as empty, so an empty file is written. Without ATOLYN_FIXTURES_DIR
    // nothing is written at all.
    write(relPath, ss.str());
#else
    (void)fixture;
    (void)relPath;
#endif
}

// A name the safe rewrite gives its temporary file: "tmp.dat." and the six characters of its
// unique ending.
static bool isTempFileName(const std::string& name) {
    constexpr size_t kUnique = 6;
    // The length must be kTempFileName's plus seven. For a kTempFileName of "tmp.dat",
    // "tmp.dat.a1B2c3" (14 characters) matches and "tmp.dat.a1" does not.
    return name.size() == base::kTempFileName.size() + 1 + kUnique && name.starts_with(base::kTempFileName) &&
           name[base::kTempFileName.size()] == '.';
}

::testing::AssertionResult noTempFileLeft(const TempWorkDir& dir) {
    std::vector<std::string> left;
    std::error_code ec;
    // increment(ec) ends the walk at the first read error, which then fails the check instead of
    // throwing.
    for (fs::recursive_directory_iterator it(dir.path(), ec), end; !ec && it != end; it.increment(ec))
        if (isTempFileName(it->path().filename().string()))
            left.push_back(fs::relative(it->path(), dir.path()).string());
    if (ec) return ::testing::AssertionFailure() << "cannot read " << dir.path() << ": " << ec.message();
    if (left.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "temporary files left:";
    for (const auto& f : left)
        failure << " " << f;
    return failure;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be read gives an empty list. Sorting makes the result independent of
    // the order the directory lists entries in.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename() != base::kLockFileName) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool runAsOrdinaryUser(const TempWorkDir& dir, const std::function<bool()>& body) {
    if (::geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
    std::error_code ec;
    // The folder, and each entry itself (through lchown, a symbolic link rather than its target),
    // pass to uid and gid 65534. Any failure returns false without running body.
    if (::chown(dir.path().c_str(), kNobody, kNoGroup) != 0) return false;
    for (const auto& e : fs::recursive_directory_iterator(dir.path(), ec))
        if (::lchown(e.path().c_str(), kNobody, kNoGroup) != 0) return false;
    return runAsUser(kNobody, kNoGroup, body);
}

namespace {

// Runs `body` in a child process and ends the child with its outcome. Nothing of the child
// reaches GoogleTest: an exception is caught here, so that the child neither unwinds into the
// test (whose TempWorkDir would remove the folder the parent still uses) nor runs the rest of
// the suite.
[[noreturn]] void endChild(const std::function<bool()>& body) {
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        ok = false;
    }
    // _exit skips stdio's own flushing, so buffered output must be written here or it is lost.
    std::fflush(nullptr);
    ::_exit(ok ? 0 : 1);
}

} // namespace

bool becomeUser(unsigned user, unsigned group, const std::vector<unsigned>& groups) {
    // A developer who is not root runs as themselves: there is nothing to give up.
    if (::geteuid() == user && ::getegid() == group && groups.empty()) return true;
    const std::vector<gid_t> supplementary(groups.begin(), groups.end());
    // setuid must come last, because once root is given up setgroups and setgid would be refused.
    // The geteuid check confirms that the change took.
    return ::setgroups(supplementary.size(), supplementary.data()) == 0 && ::setgid(group) == 0 &&
           ::setuid(user) == 0 && ::geteuid() == user;
}

bool runAsUser(unsigned user, unsigned group, const std::function<bool()>& body,
               const std::vector<unsigned>& groups) {
    // Flushing before fork keeps output buffered so far from being written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) endChild([&] { return becomeUser(user, group, groups) && body(); });
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    // A child killed by a signal, or ending with 1 because becomeUser or body failed, gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool runCopiesAtOnce(int copies, const std::function<std::vector<std::string>(int copy)>& copy,
                     std::vector<std::string>& reported) {
    reported.clear();
    // Each copy writes its report, a line an entry, to a file of its own outside the working folder.
    std::vector<std::string> reports;
    std::vector<pid_t> children;
    bool ended = true;
    // All children start before any is waited for, so the copies run at the same time. The first
    // mkstemp or fork failure stops further starts.
    for (int i = 0; i < copies && ended; ++i) {
        std::string report = (fs::temp_directory_path() / "atolyn-report-XXXXXX").string();
        const int fd = ::mkstemp(report.data());
        if (fd < 0) {
            ended = false;
            break;
        }
        ::close(fd);
        // The report file is kept even if fork then fails, so it is still removed below.
        reports.push_back(report);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ended = child >= 0;
        if (child == 0) {
            endChild([&] {
                std::ofstream out(report, std::ios::binary | std::ios::trunc);
                for (const std::string& line : copy(i))
                    out << line << '\n';
                out.close();
                return bool(out);
            });
        }
        if (ended) children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // waitpid is evaluated before ended, so every started child is reaped even after an
        // earlier failure.
        ended =
            ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ended;
    }
    // Reports are read in copy order. Copy 0 reporting {"a"} and copy 1 reporting {"b", "c"} give
    // a, b, c.
    for (const std::string& report : reports) {
        std::ifstream in(report, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            reported.push_back(line);
        std::error_code ec;
        fs::remove(report, ec);
    }
    return ended;
}

// Every line, the last included, gets its CR LF: {"a", "b"} gives "a\r\nb\r\n", and no lines give
// an empty string.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (auto l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}

} // namespace testsupport
