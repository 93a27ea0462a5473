#include "base/datafolder.h"

#include "base/fd.h"
#include "base/files.h"
#include "base/language.h"
#include "base/text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The settings file inside the data tree and the line that holds the language code.
constexpr const char* kSettingsFile = "settpar.dat";
constexpr size_t kLanguageLine = 3;

// The failure to write the language into the settings file, with the reason where the lock
// refused it (in English and UTF-8, as the other diagnostics of the start).
std::string cannotWrite(const fs::path& settings, base::RewriteStatus status,
                        const base::LockRefusal& refusal) {
    const std::string why = base::lockRefusalText(lang::kEnglish, status, refusal);
    return "cannot write the language into " + settings.string() +
           (why.empty() ? "" : ". " + base::cp1252ToUtf8(why));
}

// Writes the language code into line 3 of the copied settings file through the safe rewrite
// (a shipped tree without one gets a file holding that line alone).
std::string seedLanguage(const fs::path& settings, int language) {
    // Two copies started at once may both fill the folder: each reads and rewrites the file
    // under its lock.
    const base::FileLock lock(base::HostPath{settings.string()});
    if (!lock.mayWrite()) return cannotWrite(settings, base::refusalOf(lock), lock.refusal());
    std::vector<std::string> lines;
    if (base::readLines(lock, lines) == base::ReadStatus::Failed)
        return "cannot read the settings file " + settings.string();
    if (lines.size() < kLanguageLine) lines.resize(kLanguageLine);
    lines[kLanguageLine - 1] = std::to_string(language);
    if (const base::RewriteStatus status = base::rewriteLines(lock, lines); status != base::RewriteStatus::Ok)
        return cannotWrite(settings, status, lock.refusal());
    return {};
}

// Copies one shipped file, unless the user already has a file of that name. The copy gets the
// shipped file's permission bits where the file system keeps modes (base::setFileMode): a
// volume that keeps none (NTFS, exFAT) gives it the mode of its mount. A copy that fails is
// removed, so that no part of a file is taken for the file.
std::error_code copyFile(const fs::path& from, const fs::path& to) {
    const auto error = [] { return std::error_code(errno, std::generic_category()); };
    const base::Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0) return error();
    base::Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0) return errno == EEXIST ? std::error_code() : error();
    const auto failure = [&] {
        const std::error_code ec = error();
        out.reset();
        ::unlink(to.c_str());
        return ec;
    };
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure();
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out.get(), buffer + done, size_t(got - done));
            if (put < 0 && errno != EINTR) return failure();
            if (put > 0) done += put;
        }
    }
    if (!base::setFileMode(out.get(), st.st_mode & 07777) || ::close(out.release()) != 0) return failure();
    return {};
}

// Copies the shipped tree, following links, into `to`: folders that are missing are made, files
// the user already has are kept.
std::error_code copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directory(to, from, ec);
    if (ec) return ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path target = to / it->path().filename();
        const std::error_code copied =
            fs::is_directory(it->path(), ec) ? copyTree(it->path(), target) : copyFile(it->path(), target);
        if (copied) return copied;
    }
    return ec;
}

} // namespace

bool holdsDataTree(const fs::path& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (name.size() == 4 && strcasecmp(name.c_str(), "dats") == 0 && e.is_directory(ec)) return true;
    }
    return false;
}

bool holdsTrustedDataTree(const fs::path& folder) {
    // The folder itself must be one whose entries no one else may change: else another user
    // could rename the tree away mid-session and put one of his own in its place. Its "dats" is
    // then found in any letter case as a program path's names are (the user's or root's first).
    const base::HostPath here{folder.string()};
    return base::isTrustedFolder(here, true) &&
           base::isTrustedFolder(base::HostPath{(folder / base::entryIn(here, "dats")).string()});
}

std::string fillDataFolder(const fs::path& folder, const fs::path& shipped, int language) {
    if (holdsDataTree(folder)) return {};
    std::error_code ec;
    // The folder's own failure is the cause to tell: a copy into a folder that could not be
    // made would only report the folder as missing.
    fs::create_directories(folder, ec);
    if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
    ec = copyTree(shipped, folder / "dats");
    if (ec)
        return "cannot copy the data from " + shipped.string() + " to " + (folder / "dats").string() + ": " +
               ec.message();
    return seedLanguage(folder / "dats" / kSettingsFile, language);
}

int languageForLocale(std::string_view locale) {
    const size_t end = locale.find_first_of("_.@");
    std::string name(locale.substr(0, end));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "nb" || name == "nn" || name == "no" ? lang::kNorwegian : lang::kEnglish;
}

std::string desktopLocale(const std::function<const char*(const char*)>& env) {
    const auto get = [&](const char* name) -> std::string {
        const char* value = env ? env(name) : std::getenv(name);
        return value ? value : "";
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = get(name);
        if (!locale.empty()) break;
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return locale;
    const std::string list = get("LANGUAGE");
    const std::string first = list.substr(0, list.find(':'));
    return first.empty() ? locale : first;
}
