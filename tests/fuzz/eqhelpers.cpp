// The text and equation helpers on arbitrary text, each in buffers of the sizes their
// callers use (the balancer's 1024-byte equation, the 256-byte joined equation, the 250-byte
// replacement text) and in buffers that just hold the text. The first byte chooses the
// helper and its mode; the rest is the text. Heap buffers of exact size let the address
// sanitizer catch any write past them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/errtext.h"
#include "engine/texthelp.h"

namespace {

std::vector<char> bufferWith(const char* text, size_t length, size_t size) {
    if (size < length + 1) size = length + 1;
    std::vector<char> buffer(size, '#');
    std::memcpy(buffer.data(), text, length);
    buffer[length] = '\0';
    buffer.shrink_to_fit();
    return buffer;
}

void checkTerminated(const std::vector<char>& buffer) {
    if (std::memchr(buffer.data(), '\0', buffer.size()) == nullptr) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t length = strnlen(bytes, size - 1);
    // Second text for eqadd and strrepl: the part after the first zero byte.
    const char* second = length + 1 < size - 1 ? bytes + length + 1 : "";
    const size_t secondLength = length + 1 < size - 1 ? strnlen(second, size - 2 - length) : 0;
    std::vector<char> secondText(second, second + secondLength);
    secondText.push_back('\0');

    const size_t sizes[] = {0, 256, 1024};
    const size_t bufferSize = sizes[(control >> 4) % 3];
    auto text = bufferWith(bytes, length, bufferSize);

    switch (control & 0x0F) {
    case 0:
        eqspace(text.data(), text.size());
        break;
    case 1:
        eqadd(text.data(), text.size(), secondText.data());
        break;
    case 2:
        rmphase(text.data());
        break;
    case 3:
        rmelectron(text.data(), text.size());
        break;
    case 4:
        eqskeleton(text.data());
        break;
    case 5:
        eqcancel(static_cast<unsigned char>(control >> 6), text.data(), text.size());
        break;
    case 6:
        eqwater(text.data(), text.size());
        break;
    case 7: {
        std::vector<char> token(text.size() / 2 + 1);
        int pos = 0;
        int start = 0;
        for (int k = 0; k < 4096; ++k) {
            if (*csplit(text.data(), text.size(), token.data(), token.size(), pos, start) == '\0') break;
        }
        checkTerminated(token);
        break;
    }
    case 8: {
        auto replaced = bufferWith(bytes, length, 250);
        const size_t half = secondLength / 2;
        std::vector<char> find(secondText.begin(), secondText.begin() + half);
        find.push_back('\0');
        strrepl(replaced.data(), replaced.size(), find.data(), secondText.data() + half, control >> 7);
        checkTerminated(replaced);
        break;
    }
    case 9:
        setcase(text.data(), control >> 4);
        break;
    case 10: {
        std::vector<char> phase(5);
        phase.shrink_to_fit();
        phasesplit(text.data(), phase.data());
        checkTerminated(phase);
        break;
    }
    default:
        // The electrochemistry sequence on one equation.
        eqadd(text.data(), text.size(), secondText.data());
        rmphase(text.data());
        rmelectron(text.data(), text.size());
        rmblank(text.data());
        eqskeleton(text.data());
        eqwater(text.data(), text.size());
        eqcancel(0, text.data(), text.size());
        break;
    }
    checkTerminated(text);
    return 0;
}
