// The weak acid/base and electrochemistry handlers on arbitrary field texts: the input is
// cut at zero bytes into the texts of the fields, in a fixed order; the first byte chooses the
// handler. Any text a user can type must give texts back, never a crash or undefined
// behaviour.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/settings.h"
#include "solution/acidbase.h"
#include "solution/redox.h"
#include "solution/weakacid.h"

namespace {

std::vector<std::string> texts(const uint8_t* data, size_t size) {
    std::vector<std::string> out(1);
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == 0)
            out.emplace_back();
        else
            out.back() += static_cast<char>(data[k]);
    }
    return out;
}

std::string at(const std::vector<std::string>& t, size_t k) {
    return k < t.size() ? t[k] : std::string();
}

// The solver's own buffers: texts of at most 39 characters.
void solve(const std::vector<std::string>& t, unsigned char base) {
    char values[4][kWeakTextSize] = {};
    char ph[kWeakTextSize] = {}, q[kWeakTextSize] = {}, r[kWeakTextSize] = {};
    char* targets[7] = {values[0], values[1], values[2], values[3], ph, q, r};
    for (size_t k = 0; k < 7; ++k)
        std::strncpy(targets[k], at(t, k).c_str(), kWeakTextSize - 1);
    weakacidbase(values, ph, q, r, base);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const std::vector<std::string> t = texts(data + 1, size - 1);
    solution::FieldTexts f;

    switch (control % 6) {
    case 0:
        solve(t, control & 0x80 ? 1 : 0);
        break;
    case 1: {
        using namespace acidbase::syrebase;
        const int ids[] = {kFormula,  kIon1,       kIon2, kK,       kIon1Conc,
                           kIon2Conc, kBeforeConc, kPh,   kCommon1, kCommon2};
        for (size_t k = 0; k < std::size(ids); ++k)
            f[ids[k]] = at(t, k);
        calculate(f, [control](const acidbase::DissociationTexts&) { return (control >> 4) % 3; });
        break;
    }
    case 2: {
        using namespace acidbase::syrekonst;
        f[kK] = at(t, 0);
        f[kPk] = at(t, 1);
        convert(f);
        break;
    }
    case 3: {
        using namespace redox;
        f[kHalfCell1] = at(t, 0);
        f[kPotential1] = at(t, 1);
        turnHalfCell(f, 1);
        std::string out;
        cellPotential(at(t, 1), at(t, 2), out);
        break;
    }
    case 4: {
        using namespace redox;
        const int ids[] = {kRowPotential, kMinusN, kDeltaG, kTemperature, kMinusDeltaG, kLnK};
        for (size_t k = 0; k < std::size(ids); ++k)
            f[ids[k]] = at(t, k);
        freeEnergy(f);
        equilibriumConstant(f);
        break;
    }
    case 5: {
        // The cell reaction with the built-in limits, which keep each search short.
        g_balMin = 1;
        g_balMid = 10;
        g_balMax = 20;
        std::string out;
        redox::cellReaction(at(t, 0), at(t, 1), (control >> 4) % 5, out);
        break;
    }
    }
    return 0;
}
