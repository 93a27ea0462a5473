#include "base/datafolder.h"

#include "base/files.h"
#include "base/language.h"
#include "base/text.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <system_error>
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
    // skip_existing: a file the user already has is never replaced.
    fs::copy(shipped, folder / "dats", fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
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
