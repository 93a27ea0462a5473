#include "engine/texthelp.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/errtext.h"
#include "support/globals.h"

namespace {

// A text in a buffer of the given size (at least the text and its terminator).
struct Buffer {
    std::vector<char> bytes;
    Buffer(const std::string& text, size_t size) : bytes(std::max(size, text.size() + 1), '#') {
        std::memcpy(bytes.data(), text.c_str(), text.size() + 1);
    }
    char* data() { return bytes.data(); }
    size_t size() const { return bytes.size(); }
    std::string str() const { return bytes.data(); }
};

class TextHelp : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 47; }

    testsupport::GlobalsScope globals_; // the language and the error text put back
};

} // namespace

TEST_F(TextHelp, RmblankRemovesSpacesOnly) {
    const struct {
        const char* in;
        const char* out;
        int removed;
    } cases[] = {
        {"a b  c", "abc", 3},
        {"abc", "abc", 0},
        {" a\tb\n c ", "a\tb\nc", 3},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, 0);
        EXPECT_EQ(rmblank(b.data()), c.removed) << c.in;
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST_F(TextHelp, CsplitReadsTokenAfterToken) {
    char text[32] = "ab  cd";
    char token[32] = "old token";
    int pos = 0;
    int start = -5;
    EXPECT_STREQ(csplit(text, token, pos, start), "ab");
    EXPECT_STREQ(text, "ab  cd ");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(pos, 3);
    EXPECT_STREQ(csplit(text, token, pos, start), "cd");
    EXPECT_EQ(start, 3);
    EXPECT_EQ(pos, 7);
    EXPECT_STREQ(csplit(text, token, pos, start), "");
    EXPECT_EQ(start, 7);
    // Reading a token again: back to its start.
    pos = 3;
    EXPECT_STREQ(csplit(text, token, pos, start), "cd");
    EXPECT_STREQ(g_errText, "");
}

TEST_F(TextHelp, CsplitRefusesTextsOver2048Characters) {
    std::vector<char> text(2051, '\0');
    std::vector<char> token(2051, '\0');
    int pos = 0;
    int start = -5;

    std::memset(text.data(), 'a', 2049);
    text[2049] = '\0';
    EXPECT_STREQ(csplit(text.data(), text.size(), token.data(), token.size(), pos, start), "");
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(start, -5); // not set
    EXPECT_STREQ(g_errText, "Feil 18 :Antall tegn kan ikke overskride 2047 (csplit func.) !");

    g_errText[0] = '\0';
    std::memset(text.data(), 'a', 2048);
    text[2048] = '\0';
    pos = 0;
    EXPECT_EQ(std::strlen(csplit(text.data(), text.size(), token.data(), token.size(), pos, start)), 2048u);
    EXPECT_EQ(pos, 2049);
    EXPECT_STREQ(g_errText, "");
}

TEST_F(TextHelp, CsplitStaysInsideItsBuffers) {
    // A word longer than the token buffer is cut to fit, the rest of the word is skipped.
    char text[16] = "abcdef gh";
    char token[4];
    std::memset(token, 'Z', sizeof token);
    int pos = 0;
    int start = 0;
    EXPECT_STREQ(csplit(text, token, pos, start), "abc");
    EXPECT_EQ(pos, 7);
    EXPECT_STREQ(g_errText, "Feil 18 :Antall tegn kan ikke overskride 3 (csplit func.) !");
    EXPECT_STREQ(csplit(text, token, pos, start), "gh");

    // No room for the appended blank: the tokens are the same.
    char full[3] = {'a', 'b', '\0'};
    char token2[3] = "";
    pos = 0;
    EXPECT_STREQ(csplit(full, token2, pos, start), "ab");
    EXPECT_STREQ(full, "ab");
    EXPECT_STREQ(csplit(full, token2, pos, start), "");

    // A position outside the text reads nothing.
    for (int outside : {-3, 50}) {
        pos = outside;
        EXPECT_STREQ(csplit(text, token, pos, start), "");
        EXPECT_EQ(start, outside);
    }
}

TEST_F(TextHelp, SetcaseWithTheNorwegianLetters) {
    const struct {
        const char* in;
        int mode;
        const char* out;
        int result;
    } cases[] = {
        {"\xE6rlig", 0, "\xC6RLIG", 0},
        {"\xE6\xF8\xE5xyz", 0, "\xC6\xD8\xC5XYZ", 0},
        {"\xC6"
         "BLE",
         1,
         "\xC6"
         "ble",
         0},
        {"\xF8st", 2, "\xD8st", 0},
        {"aBC D", 2, "Abc d", 0},
        {"ab\ncd", 0, "AB\ncd", 1},
        {"AB\nCD", 1, "ab\nCD", 1},
        {"\xE5"
         "A",
         1,
         "\xE5"
         "a",
         0},
        {"aB", 3, "aB", 0},
        {"", 0, "", 0},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, 0);
        EXPECT_EQ(setcase(b.data(), c.mode), c.result) << c.in;
        EXPECT_EQ(b.str(), c.out) << c.in << " mode " << c.mode;
    }
}

TEST_F(TextHelp, StrreplPassesAndLimits) {
    const std::string a247(247, 'a');
    const struct {
        std::string in;
        const char* find;
        const char* repl;
        int mode;
        size_t size;
        std::string out;
        int result;
    } cases[] = {
        {"a-b-c", "-", "+", 0, 250, "a+b+c", 1},
        {"x", "x", "xy", 0, 250, "xyy", 1}, // the second pass finds the same position
        {"abc", "z", "y", 0, 250, "abc", 0},
        {"a\nb-c\n", "-", "+", 1, 250, "ab+c", 1},
        {"a\nb-c\n", "-", "+", 0, 250, "a\nb+c\n", 1},
        {a247 + "x", "x", "xy", 0, 250, a247 + "xy", 1}, // one more pass would reach 250
        {a247 + "ax", "x", "xy", 0, 250, a247 + "ax", 0},
        {"a-b", "-", "+++++", 0, 8, "a+++++b", 1}, // fits a small buffer exactly
        {"a-b", "-", "+++++", 0, 7, "a-b", 0},     // would not fit
    };
    for (const auto& c : cases) {
        Buffer b(c.in, c.size);
        ASSERT_EQ(b.size(), std::max(c.size, c.in.size() + 1));
        EXPECT_EQ(strrepl(b.data(), b.size(), c.find, c.repl, c.mode), c.result) << c.in;
        EXPECT_EQ(b.str(), c.out) << c.in;
        EXPECT_LT(b.str().size(), 250u);
    }
    char array[250] = "H2O";
    EXPECT_EQ(strrepl(array, "2", "3", 0), 1);
    EXPECT_STREQ(array, "H3O");
}

TEST_F(TextHelp, PhasesplitCutsALowerCaseTag) {
    const struct {
        const char* in;
        const char* formula;
        const char* phase;
        int result;
    } cases[] = {
        {"NaCl(s)", "NaCl", "(s)", 0}, {"Cu2+(aq)", "Cu2+", "(aq)", 0},
        {"H2O (l)", "H2O", "(l)", 0},  {"CO2(g)", "CO2", "(g)", 0},
        {"(s)", "(s)", "", 1},         {"H2O(S)", "H2O(S)", "", 1},
        {"H2O", "H2O", "", 1},         {"", "", "", 1},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, 0);
        char phase[5] = "xxxx";
        EXPECT_EQ(phasesplit(b.data(), phase), c.result) << c.in;
        EXPECT_EQ(b.str(), c.formula);
        EXPECT_STREQ(phase, c.phase);
    }
}

TEST_F(TextHelp, IgetstrReadsOneLineWithinItsLimit) {
    std::FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs("c\ncr\nxy\nlast", in);
    std::rewind(in);
    char buffer[8];

    EXPECT_EQ(igetstr(buffer, 1, in), 0);
    EXPECT_STREQ(buffer, "c");
    EXPECT_STREQ(g_errText, "");

    EXPECT_EQ(igetstr(buffer, 1, in), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_STREQ(g_errText, "Feil 18 :Antall tegn kan ikke overskride 1 (igetstr func.) !");

    // The overlong line was read to its end; nothing is read with max 0.
    EXPECT_EQ(igetstr(buffer, 0, in), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(igetstr(buffer, 7, in), 5);
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(igetstr(buffer, 7, in), 3); // the last line has no line feed
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(igetstr(buffer, 7, in), 7); // end of input: an empty line
    EXPECT_STREQ(buffer, "");
    std::fclose(in);
}

TEST_F(TextHelp, EqspaceSpacesTheOperators) {
    const struct {
        const char* in;
        size_t size;
        const char* out;
        int result;
    } cases[] = {
        {"Na++Cl->NaCl", 64, "Na+ + Cl- > NaCl", 1},
        {"2H2 + O2 = 2H2O", 64, "2H2 + O2 = 2H2O", 1},
        {"Fe+3+e-=Fe+2", 64, "Fe+3 + e- = Fe+2", 1},
        {"+H=H+", 64, "+H = H+", 1}, // the first character is never an operator
        {"", 64, "", 1},
        {"A+B=C", 10, "A + B = C", 1}, // exactly fits
        {"A+B=C", 9, "A+B=C", 0},      // does not fit: left as it was
    };
    for (const auto& c : cases) {
        Buffer b(c.in, c.size);
        EXPECT_EQ(eqspace(b.data(), b.size()), c.result) << c.in;
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST_F(TextHelp, EqaddJoinsTwoHalfReactions) {
    const std::string long200(200, 'C');
    const struct {
        std::string first;
        std::string second;
        size_t size;
        std::string out;
        int result;
    } cases[] = {
        {"Zn>Zn+2+2e-", "Cu+2+2e->Cu", 256, "Zn+Cu+2+2e->Zn+2+2e-+Cu", 0},
        {"Zn = Zn+2 + 2e-", "Cu+2 + 2e- > Cu", 256, "Zn+Cu+2+2e->Zn+2+2e-+Cu", 0},
        {"Zn", "Cu>Cu", 256, "Zn", 1},                                          // no separator in the first
        {"Zn>Zn", "Cu", 256, "Zn>Zn", 1},                                       // nor in the second
        {"A>" + long200, "B>" + std::string(51, 'D'), 1024, "A>" + long200, 1}, // 256 characters
        {"A>" + long200, "B>" + std::string(50, 'D'), 1024, "A+B>" + long200 + "+" + std::string(50, 'D'), 0},
        {"A>B", "C>D", 7, "A>B", 1}, // does not fit the buffer
        {"A>B", "C>D", 8, "A+C>B+D", 0},
    };
    for (const auto& c : cases) {
        Buffer b(c.first, c.size);
        EXPECT_EQ(eqadd(b.data(), b.size(), c.second.c_str()), c.result) << c.first;
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST_F(TextHelp, RmphaseBlanksTheTags) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Zn(s)+Cu+2(aq)", "Zn   +Cu+2    "},
        {"H2O(S)+(g)(l)", "H2O(S)+      "},
        {"(aq", "(aq"},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, 0);
        EXPECT_EQ(rmphase(b.data()), static_cast<int>(std::strlen(c.in)));
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST_F(TextHelp, RmelectronRemovesElectronTerms) {
    const struct {
        const char* in;
        size_t size;
        const char* raw; // before the caller removes the blanks
        const char* out;
    } cases[] = {
        {"Cu+2+2e->Cu", 64, " Cu+2    >Cu", "Cu+2>Cu"},
        {"Cu>Cu+2+2e-", 64, " Cu>Cu+2    ", "Cu>Cu+2"},
        {"2e- + Cu+2 > Cu", 64, "     Cu+2>Cu", "Cu+2>Cu"},
        {"Se-2+e->Se-3", 64, " Se-2   >Se-3", "Se-2>Se-3"},
        {"Fe-", 64, " Fe-", "Fe-"},
        {"Fe+3+0.5e->Fe", 64, " Fe+3      >Fe", "Fe+3>Fe"},
        // No room for the leading blank: it is left out.
        {"Cu>Cu+2+2e-", 12, "Cu>Cu+2    ", "Cu>Cu+2"},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, c.size);
        EXPECT_EQ(rmelectron(b.data(), b.size()), 0);
        EXPECT_EQ(b.str(), c.raw) << c.in;
        rmblank(b.data());
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST_F(TextHelp, EqskeletonStripsCoefficients) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"2H2+O2=2H2O", "H2+O2>H2O"},
        {"Fe+3+e-=Fe+2", "Fe+3+e->Fe+2"},
        {"2 Na + Cl2 > 2 NaCl", "Na+Cl2>NaCl"},
        {"0.5O2+H2=H2O", "O2+H2>H2O"},
        {"3Fe+2+2e-=Fe", "Fe+2+e->Fe"},
        {"A=B=C", "A+B>C"},
        {"2H2O", "2H2O"}, // no separator: left as it was
    };
    for (const auto& c : cases) {
        Buffer b(c.in, 0);
        EXPECT_EQ(eqskeleton(b.data()), 0);
        EXPECT_EQ(b.str(), c.out) << c.in;
    }
}

TEST_F(TextHelp, EqcancelMergesAndCancels) {
    std::string thirteen;
    for (char s = 'A'; s < 'A' + 13; ++s)
        thirteen += std::string(thirteen.empty() ? "" : "+") + s;
    thirteen += "=X";
    const struct {
        unsigned char mode;
        std::string in;
        size_t size;
        std::string out;
        int result;
    } cases[] = {
        {0, "H2O + Cu+2 = Cu + H2O", 64, "Cu+2 = Cu", 0},
        {0, "H2O = H2O", 64, "   ? = ?", 1},
        {0, "2H+ + 2H+ = 3H+ + X", 64, "H+ = X", 0},
        {1, "2H+ + 2H+ = 3H+ + X", 64, "4H+ = 3H+ + X", 0},
        {1, "A+A=A", 64, "2A = A", 0},
        {2, "A+A=A", 64, "A = ", 0},
        {3, "A+A>A", 64, "A + A = A", 0},
        {0, "2A+B=A+2B", 64, "A = B", 0},
        {0, "Na++Cl->NaCl", 64, "Na+ + Cl- = NaCl", 0},
        {0, std::string(40, 'Q') + "=X", 64, std::string(29, 'Q') + " = X", 0}, // names cut to 29
        {0, "A+B", 64, "A+B", 0},       // no separator: left as it was
        {0, thirteen, 64, thirteen, 0}, // more species than the table holds
        {0, "A=1e1X", 16, "A = 10e1X", 0},
        {0, "A=1e1X", 9, "A=1e1X", 0}, // the result would not fit
        // Coefficients beyond the int range are held at +-2147483647, and sums and differences
        // saturate there: nothing overflows.
        {0, "2-9e99X=-9e99X", 64, "2147483647-9e99X = ", 0},
        {0, "-9e99X=2-9e99X", 64, " = 2147483647-9e99X", 0},
        {2, "2-9e99X=-9e99X+-9e99X", 64, "2147483647-9e99X = ", 0},
        {0, "-9e99X+-9e99X=-9e99X", 64, "   ? = ?", 1},
        {0, "99999999999A+99999999999A=A", 64, "2147483646A = ", 0},
    };
    for (const auto& c : cases) {
        Buffer b(c.in, c.size);
        EXPECT_EQ(eqcancel(c.mode, b.data(), b.size()), c.result) << c.in << " mode " << int(c.mode);
        EXPECT_EQ(b.str(), c.out) << c.in << " mode " << int(c.mode);
    }
}

TEST_F(TextHelp, EqwaterFormsWater) {
    const struct {
        const char* in;
        const char* out;
        int result;
    } cases[] = {
        {"H3O+ + OH- = X", "2H2O = X", 0},
        {"2H+ + OH- = X", "H+ + H2O = X", 0},
        {"H+ + 3OH- = X", "H2O + 2OH- = X", 0},
        {"OH- + H+ = X", "H2O = X", 0},
        {"X = H+ + OH-", "X = H2O", 0},
        {"2OH- + 3H3O+ = X", "4H2O + H3O+ = X", 0},
        {"H+ = OH-", "H+ = OH-", 0}, // different sides
        {"2 = 3", "   ? = ?", 1},
        {"99999999999H3O+ + OH- = X", "2147483646H3O+ + 2H2O = X", 0},
        {"H3O+ + 99999999999OH- = X", "2H2O + 2147483646OH- = X", 0},
    };
    for (const auto& c : cases) {
        char equation[256];
        std::strcpy(equation, c.in);
        EXPECT_EQ(eqwater(equation), c.result) << c.in;
        EXPECT_STREQ(equation, c.out) << c.in;
    }
}
