/*
 * Locates the shipped data files, reads their bytes unchanged, and checks two things tests require
 * of them: that every line ends in CR LF, and that the bytes are Windows-1252 text rather than
 * UTF-8 or stray control bytes. shippedFile simply chains building the path and reading the file.
 */
#include "support/shipped.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string shippedPath(std::string_view relPath) {
#ifdef ATOLYN_DATA_DIR
    return std::string(ATOLYN_DATA_DIR) + "/" + std::string(relPath);
#else
    // Without a build-provided data folder, the path stays relative to the current folder.
    return std::string(relPath);
#endif
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string shippedFile(std::string_view relPath) { return readFileBytes(shippedPath(relPath)); }

std::vector<std::string> splitCrLf(std::string_view bytes, bool* badLineEnd) {
    std::vector<std::string> lines;
    *badLineEnd = false;
    std::string cur;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Example: "a\nb\r\n" gives the single line "ab" and sets the flag, because a lone LF is
        // dropped rather than split at.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(cur);
            cur.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            *badLineEnd = true;
        } else {
            cur += c;
        }
    }
    // An empty remainder is not pushed, so empty input gives no lines and leaves the flag false.
    if (!cur.empty()) {
        *badLineEnd = true;
        lines.push_back(cur);
    }
    return lines;
}

size_t firstNonWindows1252(std::string_view bytes, std::string_view allowedControls) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // At the last byte next is 0, so a lead byte at the very end is not reported.
        const auto next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        if (c < 0x20 && c != '\r' && c != '\n' && allowedControls.find(char(c)) == std::string_view::npos)
            return i;
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return i;
        // A lead byte followed by a continuation byte is UTF-8, not Windows-1252 text.
        if (c >= 0xC2 && c <= 0xF4 && next >= 0x80 && next <= 0xBF) return i;
    }
    return std::string_view::npos;
}

} // namespace testsupport
