// Running the built program from a test: shell quoting, the exit code of a command, and the
// language line of a settings file the program wrote.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace testsupport {

inline std::string shellQuoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Runs a shell command; its exit code, or -1 when it did not end normally.
inline int runCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Line 3 of a settings file (the language code), without its line end.
inline std::string settingsLine3(const std::string& settings) {
    size_t start = 0;
    for (int line = 1; line < 3; ++line)
        start = settings.find('\n', start) + 1;
    return settings.substr(start, settings.find('\r', start) - start);
}

} // namespace testsupport
