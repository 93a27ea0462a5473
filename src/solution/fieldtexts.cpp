/*
 * Moves text between std::string and the fixed 40-byte solver buffers, and builds the error boxes
 * for an invalid number and for a failed dissociation check, in English or Norwegian.
 */
#include "solution/fieldtexts.h"

#include <cstring>

#include "base/language.h"
#include "base/settings.h"

void soltext(SolText& out, std::string_view text) {
    // At most 39 bytes are copied so the terminator always fits: a 45-character text keeps its
    // first 39.
    const std::size_t n = text.size() < kSolTextSize - 1 ? text.size() : kSolTextSize - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string soltextString(const SolText& text) {
    // strnlen stops at 39 bytes, so a buffer without a terminator is never read beyond its 39 text
    // bytes.
    return std::string(text, strnlen(text, kSolTextSize - 1));
}

namespace solution {

std::string illegalNumberText() {
    // Takes the language from the shared g_language setting.
    return illegalNumberText(g_language);
}

std::string illegalNumberText(int language) {
    if (lang::english(language)) return "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    return "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
}

std::string dissociationText(int result, int language, bool storing) {
    const bool english = lang::english(language);
    std::string text;
    if (result == 1) {
        text = english ? "BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!"
                       : "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nATOLYN har registrert at "
                         "dissosiasjonsutrykket inneholder feile koeffisienter.!";
    } else if (result == 2) {
        text = english ? "FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing "
                         "token/symbols in dissoc. expr.\n2) Dissoc. expr. not in balance."
                       : "FORMELFEIL I ELLER UL\xD8SBART DISSOSIASJONSUTTRYKK\n\nF\xF8lgende feil er "
                         "sannsynlig\n1) Ukjente/manglende tegn/symboler i et eller flere av "
                         "dissosiasjonsutrykkets felter.\n2) Dissosiasjonsutrykket er ikke balansert.";
    } else {
        // Results other than 1 and 2, such as 0 for a balanced expression, give no box text, and
        // no storing prefix is added.
        return {};
    }
    if (storing) text = (english ? "ILLEGAL ADD/REPLACE! " : "INGEN LAGRING! ") + text;
    return text;
}

} // namespace solution
