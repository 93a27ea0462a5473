// The enumeration against a plain odometer that visits every combination, over formulas
// whose partial sums tie, leave gaps and cross the window edges.
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "engine/dcalk.h"
#include "spectroscopy/specassign.h"
#include "spectroscopy/specsteps.h"

namespace {

struct Group {
    std::string name;
    int count;
};

float massOf(const std::string& text, float* charge = nullptr) {
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind;
    float c = 0, aux = 0;
    char buffer[160] = {};
    std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
    const float m = dcalk(counts, 0, buffer, flags, 1, 2, kind, c, aux);
    if (charge) *charge = c;
    return m;
}

// Every combination, first group fastest, as the lines were first defined.
std::string odometer(const std::vector<Group>& groups, const std::string& charge, float tolerance, float mass,
                     bool showIso) {
    std::string formula;
    for (const auto& g : groups)
        formula += g.name + (g.count > 1 ? std::to_string(g.count) : "");
    float z = 0;
    massOf(formula + charge, &z);
    const float start = static_cast<float>(-z * kElectronMass);
    const float lo = mass - tolerance, hi = mass + tolerance;
    std::vector<float> m;
    std::vector<int> choices;
    for (const auto& g : groups) {
        m.push_back(massOf(g.name));
        float run = start;
        int k = 1;
        for (; k <= g.count; ++k) {
            run += m.back();
            if (run > hi) break;
        }
        choices.push_back(k <= g.count ? k : g.count + 1);
    }
    std::string out;
    std::vector<int> c(groups.size(), 0);
    for (;;) {
        float s = start;
        for (size_t i = 0; i < groups.size(); ++i)
            s += static_cast<float>(c[i]) * m[i];
        if (lo < s && s < hi) {
            std::string f;
            for (size_t i = 0; i < groups.size(); ++i)
                if (c[i] > 0) f += groups[i].name + (c[i] > 1 ? std::to_string(c[i]) : "");
            if (!showIso) {
                std::string plain;
                bool inside = false;
                for (char ch : f) {
                    if (ch == '[') inside = true;
                    if (!inside) plain += ch;
                    if (ch == ']') inside = false;
                }
                f = plain;
            }
            char text[32];
            std::snprintf(text, sizeof text, "%G", static_cast<double>(s));
            // Padded to 10 characters; a longer mass is followed by ten blanks.
            const size_t len = std::strlen(text);
            out += text +
                   std::string(len < 10   ? 10 - len
                               : len > 10 ? 10
                                          : 0,
                               ' ') +
                   f + std::string(f.size() <= 29 ? (29 - f.size()) / 8 : 3, '\t') + " \n";
            if (out.size() > 944) return out + "....... \n";
        }
        size_t i = 0;
        while (i < groups.size() && ++c[i] == choices[i])
            c[i++] = 0;
        if (i == groups.size()) break;
    }
    return out;
}

std::string formulaOf(const std::vector<Group>& groups, const std::string& charge) {
    std::string f;
    for (const auto& g : groups)
        f += g.name + (g.count > 1 ? std::to_string(g.count) : "");
    return f + charge;
}

} // namespace

TEST(SpecEnumerationOrder, SameLinesAsEveryCombination) {
    struct Case {
        std::vector<Group> groups;
        std::string charge;
        double electrons;
        std::vector<float> masses;
    } cases[] = {
        {{{"C", 1},
          {"H", 3},
          {"C", 1},
          {"H", 2},
          {"C", 1},
          {"H", 2},
          {"C", 1},
          {"H", 2},
          {"C", 1},
          {"H", 2},
          {"C", 1},
          {"H", 2},
          {"C", 1},
          {"H", 3}},
         "",
         4000,
         {15, 29, 43, 57, 71, 85, 100}},
        {{{"C", 6}, {"H", 5}, {"C", 1}, {"O", 1}, {"O", 1}, {"H", 1}}, "", 200, {77, 105, 122, 45, 51}},
        {{{"C", 2}, {"H", 5}, {"O", 1}}, "+", 200, {45, 31, 29}},
        // Equal group masses: many ties, and masses that fall between the reachable sums.
        {{{"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1},
          {"C", 1}},
         "",
         100,
         {12.011f, 150, 72.066f, 96.088f}},
        {{{"C[13]", 2}, {"H", 9}, {"Cl[37]", 1}, {"Cl", 2}}, "-", 3000, {40, 70, 120}},
        {{{"H", 40}, {"C", 20}}, "", 50000, {100, 200}},
    };
    for (const auto& c : cases) {
        const std::string formula = formulaOf(c.groups, c.charge);
        const float tolerance = static_cast<float>(c.electrons * kElectronMass);
        for (const float mass : c.masses) {
            for (const int showIso : {0, 1}) {
                std::string lines;
                EXPECT_EQ(0, msfragenum(spectro::MsEnumeration(formula.c_str(), showIso != 0), lines,
                                        tolerance, mass));
                EXPECT_EQ(odometer(c.groups, c.charge, tolerance, mass, showIso != 0), lines)
                    << formula << " at " << mass;
            }
        }
    }
}

TEST(SpecEnumerationOrder, RandomFormulasAndWindows) {
    const char* names[] = {"C", "H", "O", "N", "C[13]", "Cl", "S", "H[2]"};
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        std::vector<Group> groups;
        const int n = 1 + static_cast<int>(random() % 7);
        for (int i = 0; i < n; ++i)
            groups.push_back({names[random() % 8], 1 + static_cast<int>(random() % 6)});
        const std::string charge = random() % 3 == 0 ? "+" : "";
        const std::string formula = formulaOf(groups, charge);
        const float tolerance = static_cast<float>((random() % 6000) * kElectronMass);
        const float mass =
            static_cast<float>(1 + random() % 250) + static_cast<float>(random() % 100) / 100.0f;
        std::string lines;
        msfragenum(spectro::MsEnumeration(formula.c_str(), false), lines, tolerance, mass);
        EXPECT_EQ(odometer(groups, charge, tolerance, mass, false), lines) << formula << " at " << mass;
    }
}
