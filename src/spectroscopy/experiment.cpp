/*
 * Runs the spectroscopy dialog's field logic without any controls. report cuts each field to its
 * read limit and passes the texts, with the three minimum-count settings, to specassign. load
 * copies a named record of the experiment list into Fields. takeSettings and the focus-leave rules
 * write the shared globals g_specFormula and g_specElectrons, so whichever of them runs last
 * decides both settings.
 */
#include "spectroscopy/experiment.h"

#include "base/numscan.h"
#include "base/settings.h"
#include "engine/listfile.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/specassign.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace experiment {

namespace {

std::string cut(const std::string& text, size_t limit) {
    return text.substr(0, std::min(text.size(), limit));
}

// Field lines of a record that the dialog shows (1-based line numbers).
constexpr int kNameLine = 1, kFormulaLine = 2, kToleranceLine = 3;
constexpr std::array<int, 4> kValueLines = {5, 6, 8, 9};

} // namespace

int hitPercentButton(int percent) {
    // A percentage not in the table maps to the last button: 60 gives button 4.
    const auto* at = std::find(kHitPercents.begin(), kHitPercents.end(), percent);
    return at == kHitPercents.end() ? static_cast<int>(kHitPercents.size()) - 1
                                    : static_cast<int>(at - kHitPercents.begin());
}

std::string report(const Fields& fields) {
    const std::string tolerance = cut(fields.tolerance, kToleranceLimit);
    // The engine removes the formula's blanks in place.
    std::vector<char> formula(kFormulaLimit + 1, '\0');
    const std::string typed = cut(fields.formula, kFormulaLimit);
    std::memcpy(formula.data(), typed.data(), typed.size());
    std::array<std::string, 4> values;
    const char* texts[4];
    for (size_t k = 0; k < values.size(); ++k) {
        values[k] = cut(fields.values[k], kValueLimit);
        texts[k] = values[k].c_str();
    }
    const int minimumCounts[3] = {g_specMinLinesIr, g_specMinLinesH, g_specMinLinesC};
    std::vector<char> text(kSpecReportSize, '\0');
    specassign(tolerance.c_str(), formula.data(), text.data(), texts, minimumCounts);
    // Terminates the text even when the engine fills the whole buffer.
    text.back() = '\0';
    return text.data();
}

bool load(const std::string& name, Fields& fields) {
    std::vector<std::string> lines;
    if (!listfile::findRecord(speclists::experimentList(), name, lines)) return false;
    lines.resize(speclists::kExperimentRecordLines);
    fields.name = lines[kNameLine - 1];
    fields.formula = lines[kFormulaLine - 1];
    fields.tolerance = lines[kToleranceLine - 1];
    for (size_t k = 0; k < kValueLines.size(); ++k)
        fields.values[k] = lines[static_cast<size_t>(kValueLines[k] - 1)];
    return true;
}

void takeSettings(const Fields& loaded) {
    const std::string formula =
        cut(loaded.formula, std::min(kFormulaSettingLoaded, sizeof g_specFormula - 1));
    // Copies the terminator too; the cut keeps the text below the size of g_specFormula.
    std::memcpy(g_specFormula, formula.c_str(), formula.size() + 1);
    g_specElectrons = textToInt(loaded.tolerance.c_str());
}

std::string minimumCountLeft(const std::string& typed, int& setting) {
    const int value = textToInt(cut(typed, kToleranceLimit).c_str());
    // A value of 0 or below becomes 1: "-3" gives 1, "12" gives 12.
    setting = value > 0 ? value : 1;
    return std::to_string(setting);
}

std::string toleranceCountLeft(const std::string& typed) {
    const int value = textToInt(cut(typed, kToleranceLimit).c_str());
    // Negative counts are stored as 0, and the field shows the stored value.
    g_specElectrons = value < 0 ? 0 : value;
    return std::to_string(g_specElectrons);
}

void formulaLeft(const std::string& typed) {
    const std::string formula = cut(typed, std::min(kFormulaSettingTyped, sizeof g_specFormula - 1));
    std::memcpy(g_specFormula, formula.c_str(), formula.size() + 1);
}

} // namespace experiment
