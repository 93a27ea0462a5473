/*
 * Checks whether a dissociation expression balances with exactly the counts the user typed, by
 * letting the equation balancer find the counts itself and comparing. splitcoef strips the leading
 * counts off the two ions. dissoccheck then removes those counts from the ion texts, joins the
 * species with ">" and "+", runs eqbalance6 from multiplier 1 with the settings' g_balMid and
 * g_balMax, and compares the balanced equation with the typed one.
 */
#include "solution/dissociation.h"

#include <cstring>
#include <string>

#include "base/numscan.h"
#include "base/settings.h"
#include "engine/balance.h"
#include "solution/fieldtexts.h"

namespace {

constexpr BalForm kDissociationForm{6, 4, "+", "="};

} // namespace

int splitcoef(const SolText species[4], SolText names[2], SolText coefficients[2]) {
    for (int k = 0; k < 2; ++k) {
        const std::string ion = solution::withoutBlanks(soltextString(species[k + 1]));
        // The count is the ion's leading number: "2Ag+" gives token "2" and name "Ag+", while
        // "SO4-2" has no leading number, so the name stays whole and the count is empty.
        const std::string token = solution::leadingNumber(ion);
        soltext(names[k], std::string_view(ion).substr(token.size()));
        const double count = textToDouble(token.c_str());
        // A count of 1, or one not above 0, is dropped, so "1Ag+" and "Ag+" both give an empty
        // count.
        soltext(coefficients[k], count > 0 && count != 1 ? token : std::string());
    }
    return 0;
}

int eqbalance6(unsigned char option, unsigned char& noEnthalpy, unsigned char& noEntropy, int mode,
               int balMin, int balMid, int balMax, float& dH, float& dS, char* equation, char* table) {
    return eqbalanceform(kDissociationForm, option, noEnthalpy, noEntropy, mode, balMin, balMid, balMax, dH,
                         dS, equation, table);
}

int dissoccheck(const SolText species[4], const SolText coefficients[2]) {
    const std::string compound = soltextString(species[0]);
    const std::string ion1 = soltextString(species[1]);
    const std::string ion2 = soltextString(species[2]);
    const std::string extra = soltextString(species[3]);
    const std::size_t k1 = strnlen(coefficients[0], kSolTextSize - 1);
    const std::size_t k2 = strnlen(coefficients[1], kSolTextSize - 1);

    // The expression without the typed counts, for the search to find them.
    std::string expression = compound + ">" + ion1.substr(k1 < ion1.size() ? k1 : ion1.size()) + "+" +
                             ion2.substr(k2 < ion2.size() ? k2 : ion2.size());
    if (!extra.empty()) {
        std::string rest = extra;
        // A leading count on the extra component is cut only when it reads above 0: "5H2O" becomes
        // "H2O".
        if (float(textToDouble(extra.c_str())) > 0) rest = extra.substr(solution::leadingNumber(extra).size());
        expression += "+" + rest;
    }
    std::string compact;
    for (char c : expression)
        if (static_cast<unsigned char>(c) > 32) compact += c;

    char equation[kBalEquationSize] = {};
    char table[kBalTableSize] = {};
    std::memcpy(equation, compact.data(),
                compact.size() < sizeof equation ? compact.size() : sizeof equation - 1);
    unsigned char noEnthalpy = 0, noEntropy = 0;
    float dH = 0, dS = 0;
    // From multiplier 1: a dissociation expression is one group whose first multiplier
    // balances it, and a larger first limit would multiply every count of a correct expression.
    if (eqbalance6(2, noEnthalpy, noEntropy, 0, 1, g_balMid, g_balMax, dH, dS, equation, table) != 0)
        return 2;

    std::string typed = compound + "=" + ion1 + "+" + ion2;
    if (!extra.empty()) typed += "+" + extra;
    // eqbalance6 writes the balanced equation without blanks, so "Ag2SO4", "2Ag+" and "SO4-2" as
    // typed give "Ag2SO4=2Ag++SO4-2" and match (0), while "Ag+" typed for the cation differs (1).
    return typed == equation ? 0 : 1;
}
