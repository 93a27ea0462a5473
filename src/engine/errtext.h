// Numbered error texts of the engine routines. They never open a box: they call errtext,
// which composes one bilingual message into the shared buffer g_errText, and the calling
// dialog shows that buffer.
#pragma once
#include <cstddef>
#include <cstdint>

// Error code: 1 to 27, 31 to 35, 40 to 48, 50 to 53 and 99 have a text; every other
// value composes nothing.
using FormulaError = std::uint8_t;

constexpr std::size_t kErrTextSize = 256;

// The one shared error buffer: empty, or one message "Feil <code> :<text> !" (Norwegian,
// g_language 47) or "Error <code> :<text> !" (every other language). At most 255 bytes.
extern char g_errText[kErrTextSize];

// Empties g_errText, then writes the message of `code` in the current language. Some codes
// append `argument` to their text, codes 19, 25 and 26 embed it; the others ignore it.
// A null argument counts as empty. A message longer than 255 bytes is cut.
void errtext(FormulaError code, const char* argument);
