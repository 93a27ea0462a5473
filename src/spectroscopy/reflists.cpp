#include "spectroscopy/reflists.h"

#include <cstdio>
#include <cstring>

#include "base/fieldtext.h"
#include "base/language.h"
#include "base/numscan.h"
#include "engine/dcalk.h"
#include "spectroscopy/specassign.h"

int g_spectrumKind = 0;

namespace speclists {

namespace {

listfile::ListDescription recordList(const char* path, int fieldCount) {
    listfile::ListDescription desc;
    desc.path = path;
    desc.layout = listfile::Layout::RecordFile;
    desc.keyLine = 1;
    desc.fieldCount = fieldCount;
    // The list shows the line after each "\" line only; lines before the first belong to no
    // record, so that list entry k is always record k of the file.
    desc.preamble = listfile::Preamble::Ignored;
    return desc;
}

std::string cut(const std::string& text, size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

// A number field as the checks read it: its first 35 characters without blanks.
std::string checkedText(const std::string& field) {
    return fieldtext::withoutBlanks(cut(field, kNumberFieldLimit));
}

// The number scanner's verdict on a checked text. False for a number error: the scanner
// refuses it, or reads a value other than 0 where the standard conversion gives 0.
bool scanNumber(const std::string& text, double& value) {
    char buffer[kNumberFieldLimit + 1] = {};
    char token[kNumberFieldLimit + 1] = {};
    std::memcpy(buffer, text.data(), std::min(text.size(), kNumberFieldLimit));
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    value = 0.0;
    if (numscan(buffer, token, 0, 1, next, typeClass, position, value) != 0) return false;
    return !(value != 0.0 && textToDouble(text.c_str()) == 0.0);
}

} // namespace

listfile::ListDescription irList(int language) {
    return recordList(irListPath(language), kIrRecordLines);
}

listfile::ListDescription msFragList(int language) {
    return recordList(msFragListPath(language), kMsFragRecordLines);
}

listfile::ListDescription nmrList(int language, int spectrumKind) {
    return recordList(nmrListPath(language, spectrumKind == kSpectrumC13 ? kSpecC13 : kSpecH1),
                      kNmrRecordLines);
}

listfile::ListDescription experimentList() {
    return recordList("dats\\datfiles\\atomdata\\spectral.dat", kExperimentRecordLines);
}

std::string irDuplicateText(int language) {
    return listfile::duplicationText(language, "element", "et element");
}
std::string msFragDuplicateText(int language) {
    return listfile::duplicationText(language, "formula", "en formel");
}
std::string nmrDuplicateText(int language) {
    return listfile::duplicationText(language, "element", "et element");
}
std::string experimentDuplicateText(int language) {
    return listfile::duplicationText(language, "equation", "en ligning");
}

IrCheck checkIrRanges(std::array<std::string, kIrRangeFields>& ranges) {
    std::array<std::string, kIrRangeFields> texts;
    for (int i = 0; i < kIrRangeFields; ++i)
        texts[i] = checkedText(ranges[i]);
    for (int pair = 0; pair < kIrRangeFields / 2; ++pair) {
        IrCheck found = IrCheck::Ok;
        for (int side = 0; side < 2; ++side) {
            const std::string& text = texts[2 * pair + side];
            if (text.empty()) continue;
            double value = 0.0;
            if (!scanNumber(text, value))
                found = IrCheck::NumberError;
            else if (value < 0.0)
                found = IrCheck::TooLow;
        }
        const bool lowerFilled = !texts[2 * pair].empty();
        const bool upperFilled = !texts[2 * pair + 1].empty();
        if (found == IrCheck::Ok && lowerFilled != upperFilled) found = IrCheck::MissingWaveNumber;
        if (found != IrCheck::Ok) return found;
    }
    // The checked text is what is stored, so that the list holds what was checked ("17 50"
    // is stored as 1750); a pair typed upper first is exchanged.
    for (int pair = 0; pair < kIrRangeFields / 2; ++pair) {
        std::string& lower = texts[2 * pair];
        std::string& upper = texts[2 * pair + 1];
        if (lower.empty() && upper.empty()) continue;
        if (textToDouble(upper.c_str()) < textToDouble(lower.c_str())) lower.swap(upper);
    }
    for (int i = 0; i < kIrRangeFields; ++i)
        if (!texts[i].empty()) ranges[i] = texts[i];
    return IrCheck::Ok;
}

std::string irCheckMessage(IrCheck check, int language) {
    const bool no = lang::norwegian(language);
    switch (check) {
    case IrCheck::NumberError:
        return no ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
    case IrCheck::MissingWaveNumber:
        return no ? "MANGLENDE B\xD8LGETALL\n\n" : "MISSING WAVE NUMBER(S)\n\n";
    case IrCheck::TooLow:
        return no ? "FOR LAV TALLVERDI\n\n" : "NUMBER TO LOW \n\n";
    case IrCheck::Ok:
        break;
    }
    return {};
}

std::vector<std::string> irRecordLines(const std::string& assignment, const std::string& comment,
                                       const std::array<std::string, kIrRangeFields>& ranges) {
    std::vector<std::string> lines;
    lines.reserve(kIrRecordLines);
    lines.push_back(cut(assignment, kTextFieldLimit));
    lines.emplace_back();
    lines.push_back(cut(comment, kTextFieldLimit));
    for (const std::string& r : ranges)
        lines.push_back(cut(r, kNumberFieldLimit));
    return lines;
}

bool msFragMass(const std::string& formula, std::string& massText) {
    char buffer[kNormalisedFormulaSize] = {};
    const std::string text = cut(formula, kMsFormulaLimit);
    std::memcpy(buffer, text.data(), std::min(text.size(), kNormalisedFormulaSize - 1));
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind = 0;
    float charge = 0.0f;
    float aux = 0.0f;
    const float mass = dcalk(counts, 0, buffer, flags, 0, 3, kind, charge, aux);
    if (!(mass > -1.0f)) return false;
    char out[64];
    std::snprintf(out, sizeof out, "%f", static_cast<double>(mass));
    massText = out;
    return true;
}

std::string msFormulaErrorText(int language) {
    return lang::norwegian(language) ? "FORMELFEIL\n\n" : "FORMULA ERROR\n\n";
}

std::vector<std::string> msFragRecordLines(const std::string& formula, const std::string& massText,
                                           const std::string& assignment) {
    std::vector<std::string> lines(kMsFragRecordLines);
    lines[0] = cut(formula, kMsFormulaLimit);
    lines[1] = cut(massText, kTextFieldLimit);
    lines[3] = cut(assignment, kTextFieldLimit);
    return lines;
}

NmrCheck checkNmrFields(std::string& tolerance, std::array<std::string, kNmrShiftFields>& shifts) {
    NmrCheck result = NmrCheck::Ok;
    std::array<std::string, kNmrShiftFields + 1> texts;
    for (int i = 0; i <= kNmrShiftFields; ++i) {
        texts[i] = checkedText(i == 0 ? tolerance : shifts[i - 1]);
        if (texts[i].empty()) continue;
        double value = 0.0;
        if (!scanNumber(texts[i], value)) result = NmrCheck::NumberError;
        if (value > 1000.0 || value < -1000.0) result = NmrCheck::RangeError;
        if (i == 0 && value < 0.0) result = NmrCheck::NegativeTolerance;
    }
    if (result != NmrCheck::Ok) return result;
    // As in the IR list, the stored number is the one checked ("7 .26" is stored as 7.26).
    for (int i = 0; i <= kNmrShiftFields; ++i) {
        if (texts[i].empty()) continue;
        (i == 0 ? tolerance : shifts[i - 1]) = texts[i];
    }
    return NmrCheck::Ok;
}

std::string nmrCheckMessage(NmrCheck check, int language) {
    const bool no = lang::norwegian(language);
    switch (check) {
    case NmrCheck::NumberError:
        return no ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
    case NmrCheck::NegativeTolerance:
        return no ? "+/- FELTET SKAL INNEHOLDE ET POSITIVT TALL\n\n"
                  : "THE +/- FIELD CAN'T CONTAIN A NEGATIVE NUMBER\n\n";
    case NmrCheck::RangeError:
        return no ? "FOR H\xD8Y/LAV TALLVERDI\n\n" : "NUMBER TO HIGH/LOW \n\n";
    case NmrCheck::Ok:
        break;
    }
    return {};
}

std::string nmrCaption(int language, int spectrumKind) {
    const bool carbon = spectrumKind == kSpectrumC13;
    if (lang::english(language)) return carbon ? "SPECTROSCOPY - C[13] DATA" : "SPECTROSCOPY - H[1] DATA";
    return carbon ? "SPEKTROSKOPI - C[13] DATA" : "SPEKTROSKOPI - H[1] DATA";
}

std::vector<std::string> nmrRecordLines(const std::string& assignment, const std::string& comment,
                                        const std::string& tolerance,
                                        const std::array<std::string, kNmrShiftFields>& shifts) {
    std::vector<std::string> lines;
    lines.reserve(kNmrRecordLines);
    lines.push_back(cut(assignment, kTextFieldLimit));
    lines.push_back(cut(comment, kTextFieldLimit));
    lines.push_back(cut(tolerance, kTextFieldLimit));
    for (const std::string& s : shifts)
        lines.push_back(cut(s, kTextFieldLimit));
    lines.emplace_back();
    return lines;
}

std::vector<std::string> experimentRecordLines(const std::string& name, const std::string& formula,
                                               const std::string& tolerance, const std::string& ms,
                                               const std::string& ir, const std::string& h1,
                                               const std::string& c13) {
    std::vector<std::string> lines(kExperimentRecordLines);
    lines[0] = cut(name, kTextFieldLimit);
    lines[1] = cut(formula, kTextFieldLimit);
    lines[2] = cut(tolerance, kTextFieldLimit);
    lines[4] = cut(ms, kTextFieldLimit);
    lines[5] = cut(ir, kTextFieldLimit);
    lines[7] = cut(h1, kTextFieldLimit);
    lines[8] = cut(c13, kTextFieldLimit);
    return lines;
}

} // namespace speclists
