#include "base/fieldtext.h"

#include <limits>

#include "base/numscan.h"

namespace fieldtext {

std::string fieldText(const FieldTexts& fields, int id, std::size_t limit) {
    const auto it = fields.find(id);
    if (it == fields.end()) return std::string();
    return it->second.substr(0, limit);
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string fieldNumberText(const FieldTexts& fields, int id, std::size_t limit) {
    return withoutBlanks(fieldText(fields, id, limit));
}

bool isNumberText(std::string_view text, double* value) {
    std::string work(text);
    std::string token(work.size() + 1, '\0');
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    double v = 0;
    const bool ok = (numscan(work.data(), token.data(), 0, 1, next, typeClass, position, v) & 0xFF) == 0;
    if (value) *value = ok ? v : 0.0;
    return ok;
}

float toSingle(double value) {
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

void clearFields(FieldTexts& fields, std::initializer_list<int> ids) {
    for (int id : ids)
        fields[id].clear();
}

} // namespace fieldtext
