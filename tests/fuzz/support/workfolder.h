// The working folder of a fuzz target: a private folder (in memory where the system has
// /dev/shm), made and entered once with the data folders the target names, and removed when
// the run ends. File helpers for the target's inputs and what the code under test wrote.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzzsupport {

namespace detail {

inline std::string& workFolder() {
    static std::string folder;
    return folder;
}

inline void removeWorkFolder() {
    std::error_code ignored;
    if (!workFolder().empty()) std::filesystem::remove_all(workFolder(), ignored);
}

} // namespace detail

// Makes the folder "atolyn-fuzz-<name>-XXXXXX", enters it and creates `folders` (relative
// paths with "/") in it; later calls do nothing. Aborts when the folder cannot be made.
inline void enterWorkFolder(const char* name, std::initializer_list<const char*> folders = {}) {
    if (!detail::workFolder().empty()) return;
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(base) + "/atolyn-fuzz-" + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            detail::workFolder() = pattern;
            break;
        }
    }
    if (detail::workFolder().empty() || chdir(detail::workFolder().c_str()) != 0) std::abort();
    std::atexit(detail::removeWorkFolder);
    for (const char* folder : folders) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) std::abort();
    }
}

// Writes `bytes` exactly to a file of the working folder.
inline void writeFile(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    if (std::fclose(f) != 0) std::abort();
}

// A file's bytes; empty when it is missing.
inline std::string readFile(const std::string& path) {
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// Stops the run (libFuzzer keeps the input) when a property does not hold, naming the check.
inline void check(bool holds, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    if (holds) return;
    std::fprintf(stderr, "check failed: %s:%u\n", file, line);
    std::abort();
}

} // namespace fuzzsupport
