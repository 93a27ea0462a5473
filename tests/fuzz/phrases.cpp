// The data sheet's lists and its long text over arbitrary bytes: a phrase list as the phrase
// window loads and joins it, a hazard-symbol list with the codes the record stores, and the
// long text unpacked into its ten sections and packed again.
//
// Byte 0 chooses what the rest is: a phrase list (with the selection in byte 1), a symbol
// list, or a long text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/datasheet.h"
#include "database/phraselist.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;

void phraseList(const std::string& bytes, std::uint8_t selectionBits) {
    fuzzsupport::writeFile("dats/datfiles/fastedit/fhjelp.dat", bytes);
    phraselist::PhraseList list;
    list.load(5);
    check(!list.unreadable());
    std::vector<bool> selected;
    for (std::size_t k = 0; k < list.phrases().size(); ++k) {
        check(list.phrases()[k].size() <= phraselist::kLineLimit - 1);
        selected.push_back(((selectionBits >> (k % 8)) & 1) != 0);
    }
    const phraselist::Joined joined = phraselist::join(list.phrases(), selected);
    check(joined.text.size() < phraselist::kJoinLimit);
    std::size_t all = 0;
    for (std::size_t k = 0; k < selected.size(); ++k)
        if (selected[k]) all += list.phrases()[k].size();
    check(joined.overflow == (joined.text.size() != all));
}

void symbolList(const std::string& bytes) {
    fuzzsupport::writeFile("dats/datfiles/fastedit/fsyhelse.dat", bytes);
    const std::vector<std::string> items = datasheet::readSymbolList(datasheet::kSymbolListPaths[0]);
    for (std::size_t k = 0; k < items.size(); ++k) {
        check(items[k].size() <= datasheet::kSymbolItemMax);
        const std::string code = datasheet::symbolCode(items[k]);
        check(code.size() <= 2);
        if (code.empty()) continue;
        // The record's code finds this item or an earlier one with the same code.
        const int found = datasheet::findSymbolItem(items, datasheet::storedCode(code));
        check(found >= 0 && found <= int(k));
        check(datasheet::storedCode(datasheet::symbolCode(items[std::size_t(found)])) ==
              datasheet::storedCode(code));
    }
}

void longText(const std::string& bytes) {
    const datasheet::Sections sections = datasheet::unpack(bytes.c_str(), bytes.size() + 1);
    const datasheet::Packed packed = datasheet::pack(sections);
    check(packed.status >= 0 && packed.status <= 3);
    std::size_t bars = 0;
    for (char c : packed.text)
        bars += c == '|' ? 1 : 0;
    check(bars == std::size_t(datasheet::kSections));
    check(!packed.text.empty() && packed.text.back() == '|');
    // What packs without a change unpacks to the same sections.
    if (packed.status == 0) {
        const datasheet::Sections again = datasheet::unpack(packed.text.c_str(), packed.text.size() + 1);
        check(again == sections || packed.text == std::string(datasheet::kSections, '|'));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzzsupport::enterWorkFolder("phrases", {"dats/datfiles/fastedit"});
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 3) {
    case 0:
        phraseList(bytes, data[1]);
        break;
    case 1:
        symbolList(bytes);
        break;
    default:
        longText(bytes);
        break;
    }
    return 0;
}
