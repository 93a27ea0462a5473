#include "solution/soludatamodel.h"

#include "solution/dissociation.h"
#include "solution/fieldtexts.h"
#include "solution/solutionrecord.h"

namespace soludata {

namespace {

// Fields other than the names are read up to 37 characters.
constexpr std::size_t kFieldChars = 37;

} // namespace

std::string boxText(Box box, int language) {
    switch (box) {
    case Box::BalanceError:
        return solution::dissociationText(1, language, true);
    case Box::FormulaError:
        return solution::dissociationText(2, language, true);
    case Box::IllegalNumber:
        return solution::illegalNumberText(language);
    }
    return {};
}

std::string duplicationText(int language) {
    return listfile::duplicationText(language, "formula", "en formel");
}

std::string missingHighlightText(int language) {
    return listfile::missingHighlightText(language, true);
}

const std::vector<int>& Model::controls() {
    static const std::vector<int> ids{kFormula, kNorwegianName, kEnglishName, kCation,
                                      kAnion,   kTemperature,   kKsp,         kExtra};
    return ids;
}

bool Model::loadRecord(std::string_view key) {
    solution::SolutionRecord r;
    if (!solution::findSolutionRecord(solution::kSolprodFile, key, r)) return false;
    texts_[kFormula] = r.line(1);
    texts_[kEnglishName] = r.line(2);
    texts_[kNorwegianName] = r.line(3);
    texts_[kExtra] = r.line(5);
    texts_[kCation] = r.line(6);
    texts_[kAnion] = r.line(7);
    texts_[kKsp] = r.line(8);
    texts_[kTemperature] = r.line(9);
    return true;
}

void Model::eraseText() {
    for (int id : controls())
        texts_[id].clear();
}

std::vector<Box> Model::checkFields() {
    std::vector<Box> boxes;
    // The formula field is read with 35 characters; one that starts with "\" gets a blank in
    // its place, and the field shows what was read.
    std::string& formula = texts_[kFormula];
    if (!formula.empty() && formula[0] == '\\') {
        formula = formula.substr(0, solution::kFormulaChars);
        formula[0] = ' ';
    }

    SolText species[4], names[2], counts[2];
    const int ids[4] = {kFormula, kCation, kAnion, kExtra};
    for (int k = 0; k < 4; ++k)
        soltext(species[k], solution::fieldNumberText(texts_, ids[k], kFieldChars));
    splitcoef(species, names, counts);
    const int check = dissoccheck(species, counts);
    if (check == 1) boxes.push_back(Box::BalanceError);
    if (check == 2) boxes.push_back(Box::FormulaError);

    for (int id : {kKsp, kTemperature}) {
        const std::string t = solution::fieldNumberText(texts_, id, kFieldChars);
        if (!t.empty() && !solution::isNumberText(t)) {
            boxes.push_back(Box::IllegalNumber);
            break;
        }
    }
    return boxes;
}

std::string Model::key() const {
    return listfile::fieldText(text(kFormula).substr(0, solution::kFormulaChars));
}

std::vector<std::string> Model::recordLines() const {
    solution::SolutionRecord r;
    r.line(1) = key();
    r.line(2) = text(kEnglishName);
    r.line(3) = text(kNorwegianName);
    r.line(5) = text(kExtra);
    r.line(6) = text(kCation);
    r.line(7) = text(kAnion);
    r.line(8) = solution::fieldNumberText(texts_, kKsp, kFieldChars);
    r.line(9) = solution::fieldNumberText(texts_, kTemperature, kFieldChars);
    return solution::storedLines(r);
}

Model::StoreResult Model::store(listfile::ListEditor& editor, listfile::EditOp op) {
    StoreResult result;
    result.boxes = checkFields();
    if (!result.boxes.empty()) return result;
    result.checked = true;
    const std::vector<std::string> lines = recordLines();
    result.status = editor.add(op, key(), lines);
    if (result.status == listfile::WriteStatus::Ok) showStoredNumbers();
    return result;
}

void Model::showStoredNumbers() {
    texts_[kKsp] = solution::fieldNumberText(texts_, kKsp, kFieldChars);
    texts_[kTemperature] = solution::fieldNumberText(texts_, kTemperature, kFieldChars);
}

} // namespace soludata
