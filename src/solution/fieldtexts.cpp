#include "solution/fieldtexts.h"

#include "base/settings.h"

namespace solution {

const std::string& FieldModel::text(int id) const {
    static const std::string empty;
    const auto it = texts_.find(id);
    return it == texts_.end() ? empty : it->second;
}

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
