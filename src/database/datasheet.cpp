#include "database/datasheet.h"

#include "base/files.h"

#include <algorithm>
#include <cstring>

namespace datasheet {

const char* const kSymbolListPaths[kSymbolLists] = {
    "dats\\datfiles\\fastedit\\fsyhelse.dat",
    "dats\\datfiles\\fastedit\\fsybrann.dat",
    "dats\\datfiles\\fastedit\\fsymiljo.dat",
};

Packed pack(const Sections& sections) {
    Packed out;
    std::size_t count = 0;
    bool replaced = false, removed = false;
    for (int k = 0; k < kSections; ++k) {
        std::string text = sections[k].substr(0, kSectionReadLimit);
        const std::size_t before = count;
        count += text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        // "|" ends a section in the long text, so a typed one is stored as "#".
        if (text.find('|') != std::string::npos) {
            std::replace(text.begin(), text.end(), '|', '#');
            replaced = true;
        }
        if (count >= kPackLimit) {
            count = before;
            removed = true;
            out.leftOut[k] = true;
        } else {
            out.text += text;
        }
        out.text += '|';
    }
    out.status = removed && replaced ? 3 : removed ? 2 : replaced ? 1 : 0;
    return out;
}

Sections unpack(const char* longText, std::size_t size) {
    Sections out;
    const std::string_view text(longText, strnlen(longText, size));
    const std::string_view head = text.substr(0, kBlankTestLength);
    if (head.find_first_not_of(' ') == std::string_view::npos) return out;
    std::size_t pos = 0;
    for (int k = 0; k < kSections && pos <= text.size(); ++k) {
        const std::size_t bar = text.find('|', pos);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        out[k] = std::string(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

const Sections& templateTexts() {
    static const Sections texts = {
        "",
        "",
        "",
        "GENERELT> \xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>",
        "",
        "\xD8YE> SVELGING> INN\xC5NDING> HUDKONTAKT>",
        "",
        "",
        "AVFALLSGRUPPE> SPILL/S\xD8L>",
        "",
    };
    return texts;
}

bool phraseFits(std::size_t sectionLength, std::size_t phraseLength) {
    return sectionLength + phraseLength <= 3995;
}

std::vector<std::string> readSymbolList(std::string_view path) {
    std::vector<std::string> items;
    base::LineReader reader(path);
    std::string line;
    while (reader.readLine(line))
        items.push_back(line.substr(0, kSymbolItemMax));
    return items;
}

std::string symbolCode(std::string_view item) {
    if (item.size() > 1 && item[1] == '-') return std::string(item.substr(0, 1));
    if (item.size() > 2 && item[2] == '-') return std::string(item.substr(0, 2));
    return {};
}

std::string storedCode(std::string_view code) {
    std::string out(code);
    if (out.size() == 2 && out[1] == '+') out[1] = 'x';
    return out;
}

int findSymbolItem(const std::vector<std::string>& items, std::string_view symbol) {
    for (std::size_t k = 0; k < items.size(); ++k)
        if (storedCode(symbolCode(items[k])) == symbol) return static_cast<int>(k);
    return -1;
}

} // namespace datasheet
