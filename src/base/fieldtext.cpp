#include "base/fieldtext.h"

#include <cstring>
#include <limits>

#include "base/numscan.h"

namespace fieldtext {

namespace {

// The number scanner over a copy of the text, in the given mode: its status, with the token
// it copied and the value it read.
int scan(std::string_view text, unsigned char mode, std::string& token, double& value) {
    std::string work(text);
    token.assign(work.size() + 1, '\0');
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    value = 0;
    const int status = numscan(work.data(), token.data(), mode, 1, next, typeClass, position, value);
    token.resize(std::strlen(token.c_str()));
    return status;
}

} // namespace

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
    std::string token;
    double v = 0;
    const bool ok = (scan(text, 0, token, v) & 0xFF) == 0;
    if (value) *value = ok ? v : 0.0;
    return ok;
}

std::string leadingNumber(std::string_view text) {
    if (text.empty()) return {};
    // The scanner's next-number mode copies the number's characters as they stand.
    std::string token;
    double value = 0;
    scan(text, 1, token, value);
    return token;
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
