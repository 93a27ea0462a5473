// The assignment report: for each kind a header and the lines of every measured value, kept
// within the section and report limits.
#include <cstring>
#include <optional>

#include "base/fieldtext.h"
#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "spectroscopy/specassign.h"
#include "spectroscopy/specsteps.h"

namespace {

constexpr size_t kHeaderLength = 77;
constexpr size_t kSectionFullBefore = 3488; // a kind takes no further value past this
constexpr size_t kSectionLimit = 3990;      // section and value text stay below this
constexpr size_t kReportLimit = 7990;       // report and section stay below this

std::string padded(const char* start) {
    std::string header(start);
    if (header.size() < kHeaderLength) header.append(kHeaderLength - header.size(), '*');
    header += '\n';
    return header;
}

} // namespace

std::string specHeader(SpecKind kind) {
    const bool no = lang::norwegian();
    switch (kind) {
    case kSpecMs:
        if (g_specIterate != 1) return padded(no ? "MASSE*****FORMEL" : "MASS******FORMULA");
        if (g_specShowIso == 0) return padded(no ? "MASSE*****MS-TILORDNING" : "MASS******MS-ASSIGNMENT");
        return padded(no ? "MASSE*****FORMEL****************MS-TILORDNING"
                         : "MASS******FORMULA***************MS-ASSIGNMENT");
    case kSpecIr:
        return padded(no ? "CM-1******IR-TILORDNING" : "CM-1******IR-ASSIGNMENT");
    case kSpecH1:
        return padded(no ? "PPM*******H[1]-TILORDNING" : "PPM*******H[1]-ASSIGNMENT");
    case kSpecC13:
        return padded(no ? "PPM*******C[13]-TILORDNING" : "PPM*******C[13]-ASSIGNMENT");
    }
    return {};
}

int specassign(const char* toleranceText, char* formula, char* report, const char* const valueTexts[4],
               const int minCounts[3]) {
    const float tolerance =
        fieldtext::toSingle((toleranceText != nullptr ? textToDouble(toleranceText) : 0.0) * kElectronMass);
    if (formula != nullptr) {
        char* out = formula;
        for (const char* in = formula; *in != '\0'; ++in)
            if (*in != ' ') *out++ = *in;
        *out = '\0';
    }

    std::string result;
    std::string section;
    std::string valueText;
    std::vector<bool> marks;
    const int language = g_language;
    for (int k = kSpecMs; k <= kSpecC13; ++k) {
        const SpecKind kind = static_cast<SpecKind>(k);
        const char* text = valueTexts[k] != nullptr ? valueTexts[k] : "";
        marks.clear();
        section.clear();
        if (text[0] != '\0') section = specHeader(kind);
        const std::vector<float> values = readMeasuredValues(text, kind == kSpecMs || kind == kSpecIr);

        // Each list is read, and the formula prepared, once for all values of the kind.
        std::optional<spectro::MsEnumeration> enumeration;
        std::optional<spectro::MsFragList> fragments;
        std::optional<spectro::IrList> irList;
        std::optional<spectro::NmrList> nmrList;
        if (!values.empty()) {
            if (kind == kSpecMs && g_specIterate == 0)
                enumeration.emplace(formula != nullptr ? formula : "", g_specShowIso != 0);
            else if (kind == kSpecMs)
                fragments.emplace(msFragListPath(language));
            else if (kind == kSpecIr)
                irList.emplace(irListPath(language), values);
            else
                nmrList.emplace(nmrListPath(language, kind), values);
        }
        for (const float x : values) {
            if (section.size() > kSectionFullBefore) break;
            if (enumeration)
                msfragenum(*enumeration, valueText, tolerance, x);
            else if (fragments)
                msfraglookup(valueText, marks, *fragments, x, tolerance);
            else if (irList)
                irassign(valueText, *irList, marks, minCounts[0], x);
            else
                nmrassign(valueText, *nmrList, marks, minCounts[k - 1], x);
            if (section.size() + valueText.size() >= kSectionLimit) break;
            section += valueText;
        }

        // Every line ends in CR LF: the character before each line feed (a blank or the
        // header's last "*") becomes the carriage return.
        for (size_t i = 1; i < section.size(); ++i)
            if (section[i] == '\n') section[i - 1] = '\r';
        if (result.size() + section.size() < kReportLimit)
            result += section;
        else
            result += "....";
    }
    std::memcpy(report, result.c_str(), result.size() + 1);
    return 0;
}
