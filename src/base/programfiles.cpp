#include "base/programfiles.h"

#include <system_error>

namespace fs = std::filesystem;

// The installed data and documents relative to the installed program's folder, as the build's
// install rules lay them out (relative, so that the prefix can be chosen at install time and
// moved afterwards).
#ifndef ATOLYN_DATA_FROM_BIN
#define ATOLYN_DATA_FROM_BIN "../share/atolyn"
#endif
#ifndef ATOLYN_DOC_FROM_BIN
#define ATOLYN_DOC_FROM_BIN "../share/doc/atolyn"
#endif

namespace {

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace

fs::path installedDataFor(const fs::path& programFolder) {
    return (programFolder / ATOLYN_DATA_FROM_BIN / "dats").lexically_normal();
}

ProgramFiles programFilesFor(const fs::path& programFolder) {
    if (programFolder.empty()) return {};
    const fs::path installedData = installedDataFor(programFolder);
    if (isFolder(installedData)) {
        const fs::path doc = (programFolder / ATOLYN_DOC_FROM_BIN).lexically_normal();
        return {installedData, doc / "README.md", doc / "SOURCES.md"};
    }
    // A source tree: data/dats with its SOURCES.md beside it, so that an unrelated folder named
    // "data" above a build folder is not taken for it.
    fs::path tree = programFolder.lexically_normal();
    if (tree.filename().empty()) tree = tree.parent_path(); // a trailing "/"
    for (int up = 0; up <= 2 && !tree.empty(); ++up) {
        if (isFolder(tree / "data" / "dats") && isFile(tree / "data" / "SOURCES.md"))
            return {tree / "data" / "dats", tree / "README.md", tree / "data" / "SOURCES.md"};
        if (!tree.has_relative_path()) break; // the root
        tree = tree.parent_path();
    }
    return {};
}

fs::path runningProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

const ProgramFiles& programFiles() {
    static const ProgramFiles files = programFilesFor(runningProgramFolder());
    return files;
}
