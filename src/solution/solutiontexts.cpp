/*
 * Picks the dissociation-check box text from the check's result code and the language. When the
 * list editor was storing, a prefix saying nothing was stored goes first.
 */
#include "solution/solutiontexts.h"

namespace solution {

std::string dissociationText(int result, int language, bool storing) {
    const bool english = language == 44;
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
        // Any result but 1 or 2 returns here, before the prefix, so an empty text never gains one.
        return {};
    }
    // The prefix goes before the heading, for example "INGEN LAGRING! BALANSERINGSFEIL I
    // DISSOSIASJONSUTTRYKKET..." for a Norwegian result 1.
    if (storing) text = (english ? "ILLEGAL ADD/REPLACE! " : "INGEN LAGRING! ") + text;
    return text;
}

} // namespace solution
