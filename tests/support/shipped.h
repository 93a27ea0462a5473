// The data files the program ships, as their tests read them: the bytes of a file under
// data/dats, its CR LF lines, and whether its bytes are Windows-1252 text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Path of a shipped data file given relative to data/dats ("datfiles/atomdata/x.dat").
std::string shippedPath(std::string_view relPath);

// A file's bytes exactly; empty when it is missing.
std::string readFileBytes(const std::string& path);

// The bytes of a shipped data file given relative to data/dats; empty when it is missing.
std::string shippedFile(std::string_view relPath);

// Splits at CR LF. A lone CR or LF, or a last line without its CR LF, sets *badLineEnd.
std::vector<std::string> splitCrLf(std::string_view bytes, bool* badLineEnd);

// Offset of the first byte that is not Windows-1252 text, or npos: a control byte other than
// CR, LF and those in `allowedControls`, DEL, a code point Windows-1252 leaves unassigned, or
// the lead byte of a UTF-8 sequence.
size_t firstNonWindows1252(std::string_view bytes, std::string_view allowedControls = {});

} // namespace testsupport
