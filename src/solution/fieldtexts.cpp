#include "solution/fieldtexts.h"

#include "base/settings.h"

namespace solution {

bool englishTexts() {
    return g_language == 44;
}

std::string illegalNumberText() {
    return illegalNumberText(g_language);
}

std::string illegalNumberText(int language) {
    if (language == 44) return "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    return "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
}

} // namespace solution
