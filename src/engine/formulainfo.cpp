#include "engine/formulainfo.h"

#include <cstring>
#include <string>

#include "engine/dcalk.h"

char g_dbFormula[kDbFormulaSize] = {};
int g_formulaInfoOpen = 0;

bool formularesult(const char* formula, char* line, char* table) {
    line[0] = '\0';
    table[0] = '\0';
    // dcalk may write into its formula; the caller's text stays as it is.
    std::string copy = formula ? formula : "";
    copy.resize(copy.size() + 1, '\0');
    FormulaCounts counts;
    IsotopeFlags isotopeFlags;
    AmountKind amountKind = 0;
    float charge = 0, aux = 0;
    const float result = dcalk(counts, 0, copy.data(), isotopeFlags, 0, 3, amountKind, charge, aux);
    if (!(result > -1)) return false;
    massline(&amountKind, &aux, &result, line);
    comptable(counts, table, isotopeFlags, 0);
    return true;
}
