// The shipped hazard and precautionary statement lists (rsetn.dat, ssetn.dat) read as the
// phrase window reads them: every line a code and its text, the codes each once and in order,
// every combined statement built from statements the list holds on their own, and the lists
// at least as full as the ones they replaced.
#include "database/db_support.h"
#include "database/phraselist.h"

#include "support/workdir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using phraselist::PhraseList;

struct Part {
    std::string prefix; // "H", "EUH" or "P"
    int number = 0;
};

struct Statement {
    std::string line;
    std::string code;
    std::string text;
    std::vector<Part> parts;
};

// Splits a code such as "P305+P351+P338" or "H360Fd" into its parts; false when it is not
// one or more parts of the same kind, each a prefix, three digits and at most two letters.
bool parseCode(const std::string& code, std::vector<Part>* parts) {
    parts->clear();
    std::size_t at = 0;
    while (true) {
        const std::size_t end = code.find('+', at);
        const std::string piece = code.substr(at, end == std::string::npos ? end : end - at);
        Part part;
        for (const char* prefix : {"EUH", "H", "P"})
            if (piece.rfind(prefix, 0) == 0) {
                part.prefix = prefix;
                break;
            }
        const std::string rest = piece.substr(part.prefix.size());
        if (part.prefix.empty() || rest.size() < 3 || rest.size() > 5) return false;
        for (std::size_t k = 0; k < rest.size(); ++k) {
            const auto c = static_cast<unsigned char>(rest[k]);
            if (k < 3 ? !std::isdigit(c) : !std::isalpha(c)) return false;
        }
        part.number = std::stoi(rest.substr(0, 3));
        if (!parts->empty() && parts->front().prefix != part.prefix) return false;
        parts->push_back(part);
        if (end == std::string::npos) return true;
        at = end + 1;
    }
}

// Where a statement stands in its list: H before EUH, single statements before combined
// ones, then by number.
std::tuple<int, bool, std::vector<int>> orderKey(const Statement& s) {
    std::vector<int> numbers;
    for (const Part& p : s.parts)
        numbers.push_back(p.number);
    return {s.parts.front().prefix == "EUH" ? 1 : 0, s.parts.size() > 1, numbers};
}

class ShippedStatementList : public ::testing::TestWithParam<int> {
  protected:
    // The list of the category as the phrase window loads it, checked against the file's
    // lines: the window must show every line whole.
    std::vector<Statement> load() {
        const phraselist::Category& c = phraselist::kCategoryTable[GetParam()];
        const std::string bytes = dbtest::shipped(std::string("datfiles/fastedit/") + c.file);
        bool bad = false;
        const std::vector<std::string> lines = dbtest::crlfLines(bytes, &bad);
        EXPECT_FALSE(bad) << c.file << ": a line not ended by CR LF";
        testsupport::TempWorkDir dir;
        dir.write(std::string("dats/datfiles/fastedit/") + c.file, bytes);
        PhraseList list;
        list.load(c.category);
        EXPECT_EQ(list.phrases(), lines) << c.file << ": a line the window cuts";

        std::vector<Statement> out;
        for (const std::string& line : list.phrases()) {
            Statement s;
            s.line = line;
            const std::size_t blank = line.find(' ');
            s.code = line.substr(0, blank);
            if (blank != std::string::npos && line.size() > blank + 2 && line.back() == ' ')
                s.text = line.substr(blank + 1, line.size() - blank - 2);
            if (!parseCode(s.code, &s.parts) || s.text.empty() || s.text.front() == ' ' ||
                s.text.back() == ' ') {
                ADD_FAILURE() << c.file << ": not a code, a blank, a text and a blank: " << line;
                continue;
            }
            out.push_back(s);
        }
        return out;
    }

    std::string file() const { return phraselist::kCategoryTable[GetParam()].file; }
};

INSTANTIATE_TEST_SUITE_P(RisksAndSafety, ShippedStatementList, ::testing::Values(1, 2),
                         [](const auto& info) {
                             return std::string(info.param == 1 ? "Hazard" : "Precautionary");
                         });

TEST_P(ShippedStatementList, EveryLineIsACodeAndItsTextEachCodeOnceInOrder) {
    const std::vector<Statement> list = load();
    ASSERT_FALSE(list.empty()) << file();
    const bool hazard = GetParam() == 1;
    std::set<std::string> codes;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Statement& s = list[k];
        EXPECT_EQ(s.parts.front().prefix == "P", !hazard) << file() << ": " << s.code;
        EXPECT_TRUE(codes.insert(s.code).second) << file() << ": " << s.code << " twice";
        if (k > 0) {
            EXPECT_LE(orderKey(list[k - 1]), orderKey(s))
                << file() << ": " << list[k - 1].code << " before " << s.code;
        }
        // A part the labeller fills in is the statement's own ellipsis, not three dots.
        EXPECT_EQ(s.text.find("..."), std::string::npos) << file() << ": " << s.code;
    }
}

TEST_P(ShippedStatementList, EveryCombinedStatementJoinsStatementsOfTheList) {
    const std::vector<Statement> list = load();
    std::map<std::string, std::string> single;
    for (const Statement& s : list)
        if (s.parts.size() == 1) single[s.code] = s.text;
    for (const Statement& s : list) {
        if (s.parts.size() == 1) continue;
        std::string first;
        std::size_t at = 0;
        while (at <= s.code.size()) {
            const std::size_t end = s.code.find('+', at);
            const std::string piece = s.code.substr(at, end == std::string::npos ? end : end - at);
            EXPECT_TRUE(single.count(piece)) << file() << ": " << s.code << " without " << piece;
            if (first.empty() && single.count(piece)) first = single[piece];
            if (end == std::string::npos) break;
            at = end + 1;
        }
        // The combined text opens with its first statement (less a closing full stop).
        if (!first.empty() && first.back() == '.') first.pop_back();
        EXPECT_EQ(s.text.rfind(first, 0), 0u) << file() << ": " << s.code << ": " << s.text;
    }
}

TEST(ShippedStatementLists, AtLeastAsManyStatementsAsTheListsTheyReplaced) {
    struct Count {
        int hazard = 0, supplementary = 0, precautionary = 0, combinedPrecautionary = 0;
    } count;
    for (const char* name : {"rsetn.dat", "ssetn.dat"}) {
        bool bad = false;
        for (const std::string& line :
             dbtest::crlfLines(dbtest::shipped(std::string("datfiles/fastedit/") + name), &bad)) {
            const std::string code = line.substr(0, line.find(' '));
            const bool combined = code.find('+') != std::string::npos;
            if (code.rfind("EUH", 0) == 0)
                ++count.supplementary;
            else if (code.rfind("H", 0) == 0 && !combined)
                ++count.hazard;
            else if (code.rfind("P", 0) == 0)
                ++(combined ? count.combinedPrecautionary : count.precautionary);
        }
    }
    EXPECT_GE(count.hazard, 48);
    EXPECT_GE(count.supplementary, 13);
    EXPECT_GE(count.precautionary, 55);
    EXPECT_GE(count.combinedPrecautionary, 12);
}

} // namespace
