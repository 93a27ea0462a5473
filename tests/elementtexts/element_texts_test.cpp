// The shipped element text files, read as the element-properties window reads them: the
// text of element n on line 4n, wrapped by elemhist at width 65.
#include "base/settings.h"
#include "engine/elements.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::TempWorkDir;

constexpr const char* kAtomData = "dats/datfiles/atomdata/";
constexpr int kWidth = 65;

struct TextFile {
    const char* name;
    int language;
    bool norwegian;
};

void PrintTo(const TextFile& f, std::ostream* os) {
    *os << f.name;
}

const TextFile kFiles[] = {
    {"egrstoff.dat", 44, false},
    {"ngrstoff.dat", 47, true},
};

class ElementTexts : public ::testing::TestWithParam<TextFile> {
  protected:
    void SetUp() override {
        const TextFile& f = GetParam();
        const std::string shipped = testsupport::shippedPath(std::string("datfiles/atomdata/") + f.name);
        ASSERT_TRUE(fs::exists(shipped)) << f.name << " is not shipped";
        bytes_ = testsupport::readFileBytes(shipped);
        dir_.write(std::string(kAtomData) + f.name, bytes_);
        g_language = f.language;
    }

    testsupport::GlobalsScope globals_; // the language a test chooses is put back
    TempWorkDir dir_;
    std::string bytes_;
};

TEST_P(ElementTexts, EveryElementHasItsTextOnLine4nInTheEditableLayout) {
    bool bare = false;
    auto lines = testsupport::splitCrLf(bytes_, &bare);
    EXPECT_FALSE(bare) << "every line ends in CR LF";
    ASSERT_GE(lines.size(), 4u * kElementCount);
    for (int n = 1; n <= kElementCount; ++n) {
        SCOPED_TRACE("element " + std::to_string(n));
        const std::string& text = lines[4 * n - 1];
        EXPECT_GE(text.size(), 200u) << "a text of some sentences";
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(text.find("  "), std::string::npos) << "single blanks between words";
        EXPECT_EQ(lines[4 * n - 4], "");
        EXPECT_EQ(lines[4 * n - 2], "");
        std::string head = std::to_string(n) + " " + g_elements[n - 1].symbol + " ";
        EXPECT_EQ(lines[4 * n - 3].rfind(head, 0), 0u) << lines[4 * n - 3];
        EXPECT_GT(lines[4 * n - 3].size(), head.size()) << "the heading names the element";
    }
}

TEST_P(ElementTexts, ElemhistWrapsEveryTextAtWidth65WithoutLosingAWord) {
    bool bare = false;
    auto lines = testsupport::splitCrLf(bytes_, &bare);
    ASSERT_GE(lines.size(), 4u * kElementCount);
    static char out[kElemHistMaxLines][kElemHistLineSize];
    for (int n = 1; n <= kElementCount; ++n) {
        SCOPED_TRACE("element " + std::to_string(n));
        int count = elemhist(out, n, kWidth);
        ASSERT_GE(count, 2) << "texts are longer than one line";
        ASSERT_LE(count, kElemHistMaxLines);
        std::string joined;
        for (int i = 0; i < count; ++i) {
            std::string line(out[i]);
            EXPECT_LE(line.size(), size_t(kWidth - 1)) << line;
            EXPECT_FALSE(line.empty());
            if (!line.empty()) {
                EXPECT_NE(line.back(), ' ') << line;
            }
            // Greedy wrapping: the next line's first word would not have fitted here.
            if (i + 1 < count) {
                std::string next(out[i + 1]);
                size_t firstWord = next.find(' ');
                if (firstWord == std::string::npos) firstWord = next.size();
                EXPECT_GE(line.size() + 1 + firstWord, size_t(kWidth)) << line;
            }
            if (i > 0) joined += ' ';
            joined += line;
        }
        for (int i = count; i < kElemHistMaxLines; ++i)
            EXPECT_STREQ(out[i], "");
        EXPECT_EQ(joined, lines[4 * n - 1]) << "the wrapped lines hold the whole text";
    }
}

// Windows-1252 text: no control bytes but CR LF, none of the five unassigned bytes, and
// no UTF-8 sequences (a lead byte 0xC2-0xF4 followed by a continuation byte).
TEST_P(ElementTexts, FileIsWindows1252) {
    const size_t bad = testsupport::firstNonWindows1252(bytes_);
    EXPECT_EQ(bad, std::string::npos) << "byte offset " << bad;
    if (GetParam().norwegian) {
        // æ ø å Æ Ø Å as single Windows-1252 bytes.
        EXPECT_NE(bytes_.find_first_of("\xE6\xF8\xE5\xC6\xD8\xC5"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ElementTexts, ::testing::ValuesIn(kFiles), [](const auto& info) {
    return std::string(info.param.norwegian ? "Norwegian" : "English");
});

} // namespace
