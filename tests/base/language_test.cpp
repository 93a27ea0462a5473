// How each family of texts reads the language code, the two defined ones and unknown ones.
#include "base/language.h"
#include "support/globals.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, EachFamilyReadsAnUnknownCodeItsOwnWay) {
    const struct {
        int code;
        bool english;       // window texts and the rest: English only for 44
        bool englishErrors; // error texts: Norwegian only for 47
        bool norwegian;     // both languages have their own action, unknown codes none
    } cases[] = {
        {44, true, true, false}, {47, false, false, true},  {45, false, true, false},
        {0, false, true, false}, {-47, false, true, false},
    };
    testsupport::GlobalsScope globals; // the current language is put back
    for (const auto& c : cases) {
        EXPECT_EQ(lang::english(c.code), c.english) << c.code;
        EXPECT_EQ(lang::englishErrors(c.code), c.englishErrors) << c.code;
        EXPECT_EQ(lang::norwegian(c.code), c.norwegian) << c.code;
        g_language = c.code; // the default argument is the current language
        EXPECT_EQ(lang::english(), c.english) << c.code;
        EXPECT_EQ(lang::englishErrors(), c.englishErrors) << c.code;
        EXPECT_EQ(lang::norwegian(), c.norwegian) << c.code;
    }
}

} // namespace
