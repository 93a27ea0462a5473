#include "solution/soltext.h"

#include <cstring>

#include "base/numscan.h"

void soltext(SolText& out, std::string_view text) {
    const std::size_t n = text.size() < kSolTextSize - 1 ? text.size() : kSolTextSize - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

std::string soltextString(const SolText& text) {
    return std::string(text, strnlen(text, kSolTextSize - 1));
}

std::string leadingNumber(std::string_view text) {
    if (text.empty()) return {};
    // The scanner's next-number mode copies the number's characters as they stand.
    std::string copy(text);
    std::string token(copy.size() + 1, '\0');
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    double value = 0;
    numscan(copy.data(), token.data(), 1, 1, next, typeClass, position, value);
    token.resize(std::strlen(token.c_str()));
    return token;
}
