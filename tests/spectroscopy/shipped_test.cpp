// The shipped spectroscopy lists and experiments, read with the program's own readers.
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/listfile.h"
#include "base/numscan.h"
#include "spectroscopy/fixtures.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/specassign.h"
#include "support/workdir.h"

using spectest::EngineSettings;
using testsupport::TempWorkDir;

namespace {

// Folder, relative to the working folder, where the list readers look for the atom data files;
// copyShipped rebuilds this same layout inside each temporary folder.
const char* kAtomData = "dats/datfiles/atomdata/";

// A working folder holding a copy of the shipped spectroscopy files.
void copyShipped(const TempWorkDir& dir) {
    namespace fs = std::filesystem;
    // The nested folders must exist first, because std::filesystem::copy_file does not create
    // parent folders; it throws if a source is missing or the target already exists, so each
    // TempWorkDir must be new.
    fs::create_directories(fs::path(dir.path()) / kAtomData);
    // Nine files: four lists, each in its no* and en* variant, plus spectral.dat.
    for (const char* name : {"noirdata.dat", "enirdata.dat", "nomsfrag.dat", "enmsfrag.dat", "nohnmr.dat",
                             "enhnmr.dat", "nocnmr.dat", "encnmr.dat", "spectral.dat"})
        fs::copy_file(fs::path(ATOLYN_DATA_DIR) / "datfiles/atomdata" / name,
                      fs::path(dir.path()) / kAtomData / name);
}

// Reads a whole list in file order, one vector of fields per record. readEntries supplies the
// keys, and findRecord fetches the desc.fieldCount fields of each key; a key it cannot find is
// reported through the failing expectation, naming that key.
std::vector<std::vector<std::string>> records(const listfile::ListDescription& desc) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& key : listfile::readEntries(desc.path, desc.layout, desc.keyLine)) {
        std::vector<std::string> fields;
        EXPECT_TRUE(listfile::findRecord(desc.path, desc.keyLine, key, desc.fieldCount, fields)) << key;
        out.push_back(fields);
    }
    return out;
}

// True when numscan returns 0 for the text. The text is copied into a NUL-terminated buffer, and
// the token buffer gets one more byte than that buffer.
bool isNumber(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    std::vector<char> token(buffer.size() + 1);
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    double value = 0;
    return numscan(buffer.data(), token.data(), 0, 1, next, typeClass, position, value) == 0;
}

} // namespace

// For each list kind, both language files must have the same number of records, at least the
// minimum count, keys that are unique regardless of case, and identical numeric fields in records
// at the same position.
TEST(ShippedSpectroscopy, ListsAreWellFormedInBothLanguages) {
    TempWorkDir dir;
    copyShipped(dir);
    struct Case {
        listfile::ListDescription no, en;
        size_t minimum;
    } cases[] = {
        {speclists::irList(47), speclists::irList(44), 60},
        {speclists::msFragList(47), speclists::msFragList(44), 50},
        {speclists::nmrList(47, 3), speclists::nmrList(44, 3), 40},
        {speclists::nmrList(47, 4), speclists::nmrList(44, 4), 40},
    };
    for (const auto& c : cases) {
        const auto no = records(c.no);
        const auto en = records(c.en);
        EXPECT_GE(en.size(), c.minimum) << c.en.path;
        // ASSERT stops here on a count mismatch, because the loop below indexes no[i] for every i
        // of en.
        ASSERT_EQ(no.size(), en.size()) << c.en.path;
        for (const auto* list : {&no, &en}) {
            std::set<std::string> keys;
            for (const auto& r : *list) {
                // Keys are folded to lower case, so "Ethanol" and "ethanol" in one file count as a
                // duplicate.
                std::string folded = r[0];
                for (char& ch : folded)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                EXPECT_TRUE(keys.insert(folded).second) << "duplicate key " << r[0];
            }
        }
        // Both languages hold the same figures; only the texts differ.
        for (size_t i = 0; i < en.size(); ++i) {
            // The field count tells the kinds apart. With 19 fields (IR), field 4 onward holds the
            // eight ranges. With 49 fields (NMR), field 3 onward holds the tolerance and the
            // shifts. With 9 fields (MS fragments), only fields 1 and 2 are numeric: the formula
            // key and its mass.
            ASSERT_EQ(static_cast<size_t>(c.en.fieldCount), en[i].size());
            for (int line = 1; line <= c.en.fieldCount; ++line) {
                const bool numeric = (c.en.fieldCount == 19 && line >= 4) || (c.en.fieldCount == 49 && line >= 3) ||
                                     (c.en.fieldCount == 9 && line <= 2);
                if (numeric) {
                    EXPECT_EQ(no[i][line - 1], en[i][line - 1]) << c.en.path << " record " << i + 1;
                }
            }
        }
    }
}

// Checks the figures of one language's lists. The previous test already requires the other
// language to hold the same figures.
TEST(ShippedSpectroscopy, FigureChecks) {
    TempWorkDir dir;
    copyShipped(dir);
    // Every fragment mass is the one the fragment editor computes for its formula.
    for (const auto& r : records(speclists::msFragList(44))) {
        std::string mass;
        // msFragMass recomputes the mass text from the formula. The comparison is exact text, so
        // the file must hold the same digits in the same format.
        ASSERT_TRUE(speclists::msFragMass(r[0], mass)) << r[0];
        EXPECT_EQ(mass, r[1]) << r[0];
    }
    // Every IR pair is empty or two numbers, the lower first.
    for (const auto& r : records(speclists::irList(44))) {
        int filled = 0;
        // Fields r[3] to r[18] hold eight low/high pairs. Pair p is r[3+2p] and r[4+2p], so pair 0
        // is r[3],r[4] and pair 7 is r[17],r[18].
        for (int pair = 0; pair < 8; ++pair) {
            const std::string& lo = r[3 + 2 * pair];
            const std::string& hi = r[4 + 2 * pair];
            EXPECT_EQ(lo.empty(), hi.empty()) << r[0];
            if (lo.empty()) continue;
            ++filled;
            EXPECT_TRUE(isNumber(lo) && isNumber(hi)) << r[0];
            EXPECT_LE(textToDouble(lo.c_str()), textToDouble(hi.c_str())) << r[0];
        }
        // Each IR record needs at least one filled range.
        EXPECT_GE(filled, 1) << r[0];
    }
    // NMR tolerances and shifts are numbers within the editor's limits.
    for (const int kind : {3, 4}) {
        for (const auto& r : records(speclists::nmrList(44, kind))) {
            // r[2] is the tolerance: a number, zero or more.
            EXPECT_TRUE(isNumber(r[2]) && textToDouble(r[2].c_str()) >= 0) << r[0];
            int shifts = 0;
            for (int line = 4; line <= 48; ++line) {
                if (r[line - 1].empty()) continue;
                ++shifts;
                EXPECT_TRUE(isNumber(r[line - 1])) << r[0];
                EXPECT_LE(std::abs(textToDouble(r[line - 1].c_str())), 1000.0) << r[0];
            }
            EXPECT_GE(shifts, 1) << r[0];
        }
    }
    // Sample rows against the source (CDCl3 shifts of the solvent table).
    const auto h = records(speclists::nmrList(44, 3));
    const auto c = records(speclists::nmrList(44, 4));
    // Returns r[3] to r[7] of the first record whose key matches exactly. If no key matches it
    // returns an empty vector, which then fails the comparison.
    auto shiftsOf = [](const std::vector<std::vector<std::string>>& list, const std::string& key) {
        for (const auto& r : list)
            if (r[0] == key) return std::vector<std::string>(r.begin() + 3, r.begin() + 8);
        return std::vector<std::string>{};
    };
    EXPECT_EQ((std::vector<std::string>{"2.05", "4.12", "1.26", "", ""}), shiftsOf(h, "Ethyl acetate (CDCl3)"));
    EXPECT_EQ((std::vector<std::string>{"21.46", "137.89", "129.07", "128.26", "125.33"}),
              shiftsOf(c, "Toluene (CDCl3)"));
}

TEST(ShippedSpectroscopy, EveryExperimentAssignsInBothLanguagesAndModes) {
    TempWorkDir dir;
    copyShipped(dir);
    // Experiment fields used below: e[0] name, e[1] formula, e[2] tolerance, and e[4], e[5], e[7],
    // e[8] as the MS, IR, H1 and C13 texts.
    const auto experiments = records(speclists::experimentList());
    ASSERT_GE(experiments.size(), 10u);
    // Expected report lines in the form "value (hits/total)name". For MS the form is the mass
    // padded to ten columns, then the formula.
    struct Sample {
        const char* name;
        const char* lines[4];
    } samples[] = {
        {"Ethanol", {"46.069    C2H6O", "3350 (2/2)Alcohol", "1.25 (3/3)Ethanol (CDCl3)", "18.41(2/2)Ethanol (CDCl3)"}},
        {"Acetone", {"58.08     C3H6O", "1715 (1/1)Saturated ketone", "2.17 (1/1)Acetone", "30.92(2/2)Acetone"}},
        {"Toluene", {"91.1326   C7H7", "3030 (3/4)Aromatic ring", "2.36 (3/3)Toluene", "21.46(5/5)Toluene"}},
    };
    for (const int language : {44, 47}) {
        for (const int iterate : {0, 1}) {
            // One settings object for each pair of language and iterate mode (0 and 1), with
            // showIso 0 and percent 1, created before the experiments run under it.
            EngineSettings settings(language, iterate, 0, 1);
            for (const auto& e : experiments) {
                char formula[80] = {};
                // The 80-byte buffer is zeroed and strncpy copies at most 79 bytes, so a longer
                // formula is cut but stays NUL-terminated.
                std::strncpy(formula, e[1].c_str(), sizeof formula - 1);
                const char* texts[4] = {e[4].c_str(), e[5].c_str(), e[7].c_str(), e[8].c_str()};
                const int mins[3] = {1, 1, 1};
                std::vector<char> report(kSpecReportSize);
                specassign(e[2].c_str(), formula, report.data(), texts, mins);
                const std::string text(report.data());
                // Four headers, and lines under each of them.
                size_t pos = 0;
                // Walks the four sections in order. It finds a header's stars, then the end of
                // that header line, then the next header. The section's lines end at the last CR
                // LF before the next header, or at the end of the text for the last section. For
                // example, a header at 0 whose CR LF is at 76 needs content reaching past 78.
                for (int kind = 0; kind < 4; ++kind) {
                    const size_t header = text.find("******", pos);
                    ASSERT_NE(std::string::npos, header) << e[0] << " kind " << kind << "\n" << text;
                    const size_t end = text.find("\r\n", header);
                    const size_t next = text.find("******", end);
                    const size_t lines = (next == std::string::npos ? text.size() : text.rfind("\r\n", next) + 2);
                    EXPECT_GT(lines, end + 2) << e[0] << " kind " << kind << " language " << language
                                              << " iterate " << iterate << "\n"
                                              << text;
                    // The next search starts from this header's line end, so the same stars are
                    // not found again.
                    pos = end;
                }
                // Sample lines are checked only for language 44 in mode 0, since their texts are
                // language-specific.
                if (language != 44 || iterate != 0) continue;
                for (const auto& s : samples) {
                    if (e[0] != s.name) continue;
                    for (const char* line : s.lines)
                        EXPECT_NE(std::string::npos, text.find(line)) << e[0] << ": " << line << "\n" << text;
                }
            }
        }
    }
}

// Every shipped experiment finds its own molecular ion (the first MS peak, assigned to the
// compound's formula) and names the groups a chemist reads from its spectra; a reference range
// that is off shows here, as the nitrile carbon range once did by claiming toluene's 129 ppm.
TEST(ShippedSpectroscopy, EveryExperimentFindsItsMolecularIonAndItsKeyGroups) {
    TempWorkDir dir;
    copyShipped(dir);
    // Each group must appear as ")name\r\n": right after the count's closing parenthesis and at
    // the end of a line. A longer group name that begins with the same words therefore does not
    // satisfy it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> keyGroups = {
        {"Ethanol", {"Alcohol", "Alcohol HOCH2R", "C-O"}},
        {"Acetone", {"Saturated ketone C=O stretch", "Ketone RCOCH3", "Ketone R2CO"}},
        {"Ethyl acetate", {"Ester", "Ester HC-COOR", "Acid or ester C=O"}},
        {"Toluene", {"Aromatic ring", "Aromatic ArH", "Benzylic ArCH3", "Aromatic ring C"}},
        {"Acetic acid", {"Carboxylic acid", "Acid HC-COOH", "Acid or ester C=O"}},
        {"Methanol", {"Alcohol", "Alcohol HOCH2R", "C-O"}},
        {"Diethyl ether", {"Dialkyl ether", "Ether ROCH2R", "Ether O-C"}},
        {"Acetonitrile", {"Nitrile C-N triple bond stretch", "Nitrile C-N"}},
        {"Benzene", {"Aromatic ring", "Aromatic ArH", "Aromatic ring C"}},
        {"Chloroform", {"Alkyl chloride C-Cl stretch", "C-Cl"}},
    };
    // A single setting for the whole test: language 44, mode 0, no isotope marks, percent 1.
    EngineSettings settings(44, 0, 0, 1);
    std::set<std::string> seen;
    for (const auto& e : records(speclists::experimentList())) {
        SCOPED_TRACE(e[0]);
        char formula[80] = {};
        std::strncpy(formula, e[1].c_str(), sizeof formula - 1);
        const char* texts[4] = {e[4].c_str(), e[5].c_str(), e[7].c_str(), e[8].c_str()};
        const int mins[3] = {1, 1, 1};
        std::vector<char> report(kSpecReportSize);
        specassign(e[2].c_str(), formula, report.data(), texts, mins);
        const std::string text(report.data());

        // The molecular ion: a line "<mass> <formula>" whose mass rounds to the first peak.
        std::string bare = e[1];
        // Removes every bracketed isotope mark, from '[' through ']', because the report prints
        // the bare formula when showIso is 0; for example "C[13]H3" becomes "CH3".
        for (size_t at; (at = bare.find('[')) != std::string::npos;)
            bare.erase(at, bare.find(']', at) - at + 1);
        // std::stoi reads the leading integer of the MS text, which is the first peak; it throws
        // if the text does not start with a number.
        const int peak = std::stoi(e[4]);
        bool found = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string mass, name;
            // Each report line is split into words, with the first taken as the mass and the
            // second as the formula. getline leaves the '\r' on the line, but >> skips it as
            // whitespace.
            if (!(words >> mass >> name) || name != bare || !isNumber(mass)) continue;
            // The mass is rounded by adding 0.5 and truncating, so 46.069 becomes 46 and matches a
            // first peak of 46.
            found = found || static_cast<int>(textToDouble(mass.c_str()) + 0.5) == peak;
        }
        EXPECT_TRUE(found) << "no molecular ion " << peak << " " << bare << "\n" << text;

        for (const auto& [name, groups] : keyGroups) {
            if (name != e[0]) continue;
            seen.insert(name);
            for (const std::string& group : groups)
                EXPECT_NE(text.find(")" + group + "\r\n"), std::string::npos) << group << "\n" << text;
        }
        // Aromatic carbons near 129 ppm are no nitrile; acetonitrile's 116.43 is.
        const bool nitrile = text.find(")Nitrile C-N\r\n") != std::string::npos;
        EXPECT_EQ(nitrile, e[0] == "Acetonitrile") << text;
    }
    // Every experiment named in keyGroups must exist in the shipped list, or its group checks
    // would never run.
    EXPECT_EQ(seen.size(), keyGroups.size());
}
