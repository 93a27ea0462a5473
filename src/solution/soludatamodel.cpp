#include "solution/soludatamodel.h"

#include "base/settings.h"
#include "solution/dissociation.h"
#include "solution/fieldtexts.h"
#include "solution/solutionrecord.h"

namespace soludata {

using solution::FieldTexts;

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

bool showRecord(FieldTexts& f, std::string_view key) {
    constexpr solution::RecordFields kLines{kFormula, kEnglishName, kNorwegianName, 0,           kExtra,
                                            kCation,  kAnion,       kKsp,           kTemperature};
    return solution::showSolutionRecord(solution::kSolprodFile, key, kLines, f);
}

void eraseText(FieldTexts& f) {
    for (int id : kFields)
        f[id].clear();
}

fieldtext::Entry readEntry(FieldTexts& f) {
    fieldtext::Entry entry;
    // The formula field is read with 35 characters; one that starts with "\" gets a blank in
    // its place, and the field shows what was read.
    std::string& formula = f[kFormula];
    if (!formula.empty() && formula[0] == '\\') {
        formula = formula.substr(0, solution::kFormulaChars);
        formula[0] = ' ';
    }

    SolText species[4], names[2], counts[2];
    const int ids[4] = {kFormula, kCation, kAnion, kExtra};
    for (int k = 0; k < 4; ++k)
        soltext(species[k], solution::fieldNumberText(f, ids[k], kFieldChars));
    splitcoef(species, names, counts);
    const int check = dissoccheck(species, counts);
    if (check == 1) entry.boxes.push_back(boxText(Box::BalanceError, g_language));
    if (check == 2) entry.boxes.push_back(boxText(Box::FormulaError, g_language));

    for (int id : {kKsp, kTemperature}) {
        const std::string t = solution::fieldNumberText(f, id, kFieldChars);
        if (!t.empty() && !solution::isNumberText(t)) {
            entry.boxes.push_back(boxText(Box::IllegalNumber, g_language));
            break;
        }
    }
    if (!entry.boxes.empty()) return entry;

    entry.accepted = true;
    // The list entry and key line: the formula, cut to what the file keeps.
    entry.key = listfile::fieldLine(f[kFormula].substr(0, solution::kFormulaChars));
    solution::SolutionRecord r;
    r.line(1) = entry.key;
    r.line(2) = f[kEnglishName];
    r.line(3) = f[kNorwegianName];
    r.line(5) = f[kExtra];
    r.line(6) = f[kCation];
    r.line(7) = f[kAnion];
    r.line(8) = solution::fieldNumberText(f, kKsp, kFieldChars);
    r.line(9) = solution::fieldNumberText(f, kTemperature, kFieldChars);
    entry.lines = solution::storedLines(r);
    return entry;
}

void showStored(FieldTexts& f) {
    f[kKsp] = solution::fieldNumberText(f, kKsp, kFieldChars);
    f[kTemperature] = solution::fieldNumberText(f, kTemperature, kFieldChars);
}

} // namespace soludata
