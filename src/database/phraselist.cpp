#include "database/phraselist.h"

#include "engine/listfile.h"

#include <utility>

namespace phraselist {

const Category kCategoryTable[kCategories] = {
    {0, 10094, "Faremerking", "fare.dat"},
    {1, 10092, "Risikosetninger", "rsetn.dat"},
    {2, 10093, "Sikkerhetssetninger", "ssetn.dat"},
    {3, 10064, "Helsefare", "hfare.dat"},
    {4, 10063, "Brann/fare", "bfare.dat"},
    {5, 10099, "F\xF8rstehjelp", "fhjelp.dat"},
    {6, 10100, "Forebyggende tiltak", "ftiltak.dat"},
    {7, 10095, "Lagring", "lagring.dat"},
    {8, 10096, "Destruering", "destruer.dat"},
};

std::string pathOf(int category) {
    if (category < 0 || category >= kCategories) return {};
    return std::string("dats\\datfiles\\fastedit\\") + kCategoryTable[category].file;
}

int openingCategory(int category) {
    return category >= 1 && category <= 8 ? category : 1;
}

Joined join(const std::vector<std::string>& phrases, const std::vector<bool>& selected) {
    Joined out;
    for (std::size_t k = 0; k < phrases.size() && k < selected.size(); ++k) {
        if (!selected[k]) continue;
        if (phrases[k].size() + out.text.size() < kJoinLimit)
            out.text += phrases[k];
        else
            out.overflow = true;
    }
    return out;
}

bool transferFits(std::size_t phraseLength, std::size_t longTextLength) {
    return phraseLength + longTextLength < 3990;
}

listfile::ListDescription listDescription(int category) {
    listfile::ListDescription desc;
    desc.path = pathOf(category);
    desc.layout = listfile::Layout::LineList;
    desc.lineLimit = kLineLimit;
    desc.refusesDuplicates = false;
    return desc;
}

namespace {

EditStatus statusOf(listfile::WriteStatus status) {
    switch (status) {
    case listfile::WriteStatus::Ok:
        return EditStatus::Ok;
    case listfile::WriteStatus::MissingHighlight:
        return EditStatus::NeedsOneSelected;
    case listfile::WriteStatus::ListOutOfStep:
        return EditStatus::Reloaded;
    case listfile::WriteStatus::Duplicate:
    case listfile::WriteStatus::NothingToWrite:
    case listfile::WriteStatus::RewriteFailed:
        break;
    }
    return EditStatus::RewriteFailed;
}

} // namespace

void PhraseList::load(int category) {
    category_ = category;
    editor_ = listfile::ListEditor(listDescription(category));
    editor_.load();
    editor_.select(-1);
}

EditStatus PhraseList::remove(const std::vector<bool>& selected) {
    std::vector<int> chosen;
    for (std::size_t k = 0; k < selected.size() && k < phrases().size(); ++k)
        if (selected[k]) chosen.push_back(static_cast<int>(k));
    return statusOf(editor_.removeEntries(chosen));
}

EditStatus PhraseList::insert(Where where, const std::vector<bool>& selected, const std::string& text,
                              int* inserted) {
    int count = 0, last = -1;
    for (std::size_t k = 0; k < selected.size() && k < phrases().size(); ++k)
        if (selected[k]) {
            ++count;
            last = static_cast<int>(k);
        }
    if (count > 1 || (count == 0 && !phrases().empty())) return EditStatus::NeedsOneSelected;
    editor_.select(last);
    const listfile::EditOp op = where == Where::Before ? listfile::EditOp::Before : listfile::EditOp::After;
    const EditStatus status = statusOf(editor_.add(op, text.substr(0, kTypedMax)));
    if (status == EditStatus::Ok && inserted) *inserted = editor_.selection();
    editor_.select(-1);
    return status;
}

EditStatus PhraseList::rewrite() {
    return remove({});
}

} // namespace phraselist
