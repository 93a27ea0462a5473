#include "engine/thermochem.h"

#include "base/language.h"
#include "base/numscan.h"
#include "engine/balance.h"
#include "engine/dcalk.h"
#include "engine/errtext.h"
#include "engine/formtext.h"
#include "engine/texthelp.h"

namespace {

// The balanced equation is cut to this many characters before the missing-enthalpy text.
constexpr size_t kShownBeforeMissing = 49;

// "%G" of a sum; a sum of 0 shows as "0", never "-0".
std::string number(float value) {
    char text[32];
    formatG(text, sizeof text, value == 0 ? 0.0f : value);
    return text;
}

// Room for "%f" of any double: up to 309 digits, the sign, the point and six decimals.
constexpr size_t kFixedSize = 330;

} // namespace

const char* thermoColumnText(int column, int language) {
    switch (column) {
    case 0:
        return "Mol";
    case 1:
        return lang::english(language) ? "Mass(g)" : "Masse(g)";
    case 2:
        return "Delta Gf0 (kJ)";
    case 3:
        return "S0 (J/K)";
    case 4:
        return "Cp0 (J/K)";
    default:
        return nullptr;
    }
}

ThermoCalculation thermocalculate(const char* typed, int balMin, int balMid, int balMax) {
    ThermoCalculation out;
    TypedBalance balance;
    balancetyped(typed, 1, balMin, balMid, balMax, balance);
    out.dH = balance.dH;
    out.dS = balance.dS;
    out.noEnthalpy = balance.noEnthalpy != 0;
    out.noEntropy = balance.noEntropy != 0;
    if (balance.status != kBalOk) return out;

    out.ok = true;
    out.equation = balance.equation;
    out.table = balance.table;
    out.enthalpy = (out.noEnthalpy ? std::string("?") : number(out.dH)) + " kJ";
    out.entropy = (out.noEntropy ? std::string("?") : number(out.dS)) + " J/K";
    if (out.noEnthalpy) {
        errtext(51, "");
        out.equation = out.equation.substr(0, kShownBeforeMissing) + "......" + g_errText;
    }
    return out;
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

ThermoEntryCheck checkthermoentry(const std::string& formula, const std::string (&values)[4]) {
    ThermoEntryCheck check;
    std::string split = formula;
    split.resize(split.size() + 1, '\0');
    char phase[8] = {};
    if (phasesplit(split.data(), phase) != 0) {
        check.missingPhase = true;
    } else {
        FormulaCounts counts;
        IsotopeFlags isotopeFlags;
        AmountKind amountKind = 0;
        float charge = 0, aux = 0;
        if (!(dcalk(counts, 0, split.data(), isotopeFlags, 0, 3, amountKind, charge, aux) > 0))
            check.badFormula = true;
    }
    check.key = std::string(split.c_str()) + phase;

    for (const std::string& value : values) {
        std::string text = withoutBlanks(value);
        if (text.empty()) continue;
        std::string token(text.size() + 1, '\0');
        char next = 0;
        unsigned char typeClass = 0;
        int position = 0;
        double v = 0;
        if (numscan(text.data(), token.data(), 0, 1, next, typeClass, position, v) != 0)
            check.badNumber = true;
    }
    return check;
}

std::string missingPhaseText(int language) {
    if (lang::english(language)) return "MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!";
    return "MANGLENDE FASE\n\nFormel m\xE5 inneholde (s), (l) f.eks. NaCl(s)!";
}

std::string formulaErrorText(int language) {
    return lang::english(language) ? "UNSPECIFIED FORMULA ERROR" : "USPESIFISERT FORMELFEIL";
}

std::string illegalNumberText(int language) {
    if (lang::english(language)) return "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    return "TALLFEIL\n\nATOLYN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
}

std::string caltojoule(const std::string& typed) {
    if (typed.empty()) return typed;
    char fixed[kFixedSize];
    formatFixed(fixed, sizeof fixed, textToDouble(typed.c_str()) * 4.1868);
    const std::string product = fixed;
    const size_t productPoint = product.find('.');
    const std::string whole = product.substr(0, productPoint);
    // The decimals typed: from the first point to the end, the point counted, within the
    // first 28 characters.
    const std::string looked = typed.substr(0, 28);
    const size_t typedPoint = looked.find('.');
    if (typedPoint == std::string::npos || productPoint == std::string::npos) return whole;
    const size_t decimals = looked.size() - typedPoint - 1;
    return product.substr(0, productPoint + 1 + decimals);
}
