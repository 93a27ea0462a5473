// Numbered error texts composed into the shared buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/settings.h"
#include "engine/errtext.h"
#include "support/globals.h"

namespace {

struct Case {
    int code;
    const char* argument;
    const char* norwegian;
    const char* english;
};

// Every defined code, with an argument "ARG" where the code takes one.
const Case kCases[] = {
    {1, "", "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !",
     "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
    {2, "", "Feil 2 :Isotopfeil: Ukjent el. ustabil isotop i formel !",
     "Error 2 :Unknown or unstable isotope in formula !"},
    {3, "", "Feil 3 :Parantesfeil: Feilplassert eller ulikt antall i formel  !",
     "Error 3 :Bracketerror:Misplaced or uneven number in formula  !"},
    {4, "", "Feil 4 :Plasseringsfeil: Fjern '*' fra venstre side i formel  !",
     "Error 4 :Remove first lefthanded '*' in formula !"},
    {5, "", "Feil 5 :Tegnet '*' kan ikke plasseres innenfor paranteser i formel !",
     "Error 5 :Character '*' must not be placed between brackets !"},
    {6, " (dcalk.func.)", "Feil 6 :Kapasitetsfeil: For mange tegn i formel (dcalk.func.) !",
     "Error 6 :To many characters in formula (dcalk.func.) !"},
    {7, "ARG", "Feil 7 :Manglende formel/grunnstoff !", "Error 7 :Missing formula/element !"},
    {8, "", "Feil 8 :Feilaktig bruk av '*' i formel !", "Error 8 :Illegal use of '*' in formula !"},
    {9, "", "Feil 9 :Ulovlig tegnkombinasjon i formel !",
     "Error 9 :Erroneous use of character comb. in formula !"},
    {10, "", "Feil 10 :Overdreven stripping av elektroner i formel !",
     "Error 10 :To many pos.charges in atom/molecule !"},
    {11, "", "Feil 11 :Manglende balanseuttrykk !", "Error 11 :Missing balance expr. !"},
    {12, "", "Feil 12 :For mange tallenheter i tallet !", "Error 12 :To many characters in a number !"},
    {13, "", "Feil 13 :Tallfeil:Forventer tall >0 !", "Error 13 :Number error:Expect number >0 !"},
    {14, "", "Feil 14 :Feil i balanseuttrykk !", "Error 14 :Error in balance expr. !"},
    {15, "ARG", "Feil 15 :Feil i formelen: ARG !", "Error 15 :Error in formula: ARG !"},
    {16, "ARG", "Feil 16 :Tegngrenseoverskridelse i formelen: ARG !",
     "Error 16 :To many characters in formula: ARG !"},
    {17, "40", "Feil 17 :Maksimalt antall formelkarakterer = 40 !",
     "Error 17 :Max number of characters in formula = 40 !"},
    {18, "ARG", "Feil 18 :Antall tegn kan ikke overskride ARG !",
     "Error 18 :Number of characters must not exeed ARG !"},
    {19, "ARG", "Feil 19 :Ukjent kommando!ARG. Skriv 'help comm' !",
     "Error 19 :Unknown command!ARG. Type 'help' for more info. !"},
    {20, "ARG", "Feil 20 :Manglende argument! Skriv 'help comm' for mer informasjon !",
     "Error 20 :Missing argument! Type 'help comm' for more info. !"},
    {21, "", "Feil 21 :Argumentet forventes heltallig 0..103 !",
     "Error 21 :Argument must be integer 0..103 !"},
    {22, "", "Feil 22 :Streng for lang !", "Error 22 :String to big !"},
    {23, "", "Feil 23 :Deuterium (H[2]) er en hydrogenisotop !",
     "Error 23 :Deuterium (H[2]) = isotope of hydrogen !"},
    {24, "ARG", "Feil 24 :Argumentet forventes heltallig >=0 and <=ARG !",
     "Error 24 :Argument must be integer >=0 and <=ARG !"},
    {25, "ARG", "Feil 25 :Max. ARG gr.stoffer kan bli kombinert !",
     "Error 25 :Calc. sum of ox.nb. a max. of ARG elements/symbols my be combined !"},
    {26, "Fe", "Feil 26 :Mangler 'Fe' paa en av sidene i ligning !",
     "Error 26 :Missing 'Fe' in one side of expr. !"},
    {27, "", "Feil 27 :Problem skyldes:Iterativ grense, flyttall el. uloselig ligning !",
     "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
    {31, "", "Feil 31 :Ant. forbindelser overskrider pre-definert grense !",
     "Error 31 :Number of species exeed solvable limit !"},
    {32, "", "Feil 32 :Ant. grupper overskrider pre-definert grense !",
     "Error 32 :Number of groups exeed solvable limit !"},
    {33, "", "Feil 33 :Argument krever heltall !", "Error 33 :Argument must be an integer !"},
    {34, "ARG", "Feil 34 :Argument maa vaere et heltall i omraadet ARG !",
     "Error 34 :Argument must be integer in range ARG !"},
    {35, "ARG", "Feil 35 :Argument maa vaere et reelt tall i omraadet ARG !",
     "Error 35 :Argument must be a real number in range ARG !"},
    {40, "50", "Feil 40 :Ant. tegn i argumentet maa ikke overskride 50 !",
     "Error 40 :No. of characters in arg. must not exeed 50 !"},
    {41, "18", "Feil 41 :Antall argumenter maa ikke overskride 18 !",
     "Error 41 :Number of arguments must not exeed 18 !"},
    {42, "", "Feil 42 :Manglende argument mellom argument-separatorer !",
     "Error 42 :Missing argument between argument separators !"},
    {43, "", "Feil 43 :Feilaktig argument-innskrivning !", "Error 43 :Erroneous argument input !"},
    {44, "", "Feil 44 :Forventer et tall, ikke '?' i formel !", "Error 44 :Expect a number, not '?' !"},
    {45, "", "Feil 45 :Emnepeker er benyttet mer enn en gang i samme soek !",
     "Error 45 :Topicpointer used more than once in the same argument !"},
    {46, "", "Feil 46 :Ukjent emnepeker !", "Error 46 :Unknown topicpointer !"},
    {47, "", "Feil 47 :Ant. emnepekere i et sok overskrider lovlig grense !",
     "Error 47 :Too many topicpointers in argument !"},
    {48, "", "Feil 48 :For dette formaalet, benytt et enkeltargumentert sok !",
     "Error 48 :For this purpose use a singel argumented topicline !"},
    {50, "", "Feil 50 :Parentesfeil:Ulikt antall venste/h\xF8yre parenteser  !",
     "Error 50 :Bracket error:Uneven number of left/right brackets  !"},
    {51, "", "Feil 51 :Stoffdatamangel eller fasespesifikasjonsmangel (g),(l)..  !",
     "Error 51 :Missing compund data or phase description (g),(l).. !"},
    {52, "", "Feil 52 :Ugyldig tegn(sekvens) etter fasespesifikasjon (g).,(l).  !",
     "Error 52 :Illegal character(s) placed after phase (g),(l)..  !"},
    {53, "", "Feil 53 :Forbindelser kan ha blitt fjernet: H2O = H2O -->  ? = ?  !",
     "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
    {99, "", "Feil 99 :USPESIFISERT FEIL !", "Error 99 :ERROR !"},
};

TEST(Errtext, EveryCodeInBothLanguages) {
    testsupport::GlobalsScope globals;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        {
            g_language = 47;
            errtext(static_cast<FormulaError>(c.code), c.argument);
            EXPECT_STREQ(g_errText, c.norwegian);
        }
        {
            g_language = 44;
            errtext(static_cast<FormulaError>(c.code), c.argument);
            EXPECT_STREQ(g_errText, c.english);
        }
    }
}

TEST(Errtext, UndefinedCodesEmptyTheBuffer) {
    testsupport::GlobalsScope globals;
    g_language = 44;
    int defined = 0;
    for (int code = 0; code <= 255; ++code) {
        errtext(99, "");
        ASSERT_STRNE(g_errText, "");
        errtext(static_cast<FormulaError>(code), "ARG");
        bool listed = false;
        for (const Case& c : kCases)
            listed = listed || c.code == code;
        if (listed) {
            ++defined;
            EXPECT_STRNE(g_errText, "") << code;
        } else {
            EXPECT_STREQ(g_errText, "") << code;
        }
    }
    EXPECT_EQ(defined, 46);
}

TEST(Errtext, EdgeCases) {
    testsupport::GlobalsScope globals;
    {
        g_language = 44;
        errtext(27, "");
        EXPECT_EQ(std::strlen(g_errText), 81u);
        errtext(26, "");
        EXPECT_STREQ(g_errText, "Error 26 :Missing '' in one side of expr. !");
        errtext(15, nullptr); // a missing argument counts as empty
        EXPECT_STREQ(g_errText, "Error 15 :Error in formula:  !");
        // A caller that computes a code passes its low 8 bits: 256 + 7 is code 7.
        errtext(static_cast<FormulaError>(263), "");
        EXPECT_STREQ(g_errText, "Error 7 :Missing formula/element !");
    }
    // Any language other than Norwegian gives the English texts.
    for (int language : {0, 45, 48}) {
        g_language = language;
        errtext(99, "");
        EXPECT_STREQ(g_errText, "Error 99 :ERROR !") << language;
    }
}

TEST(Errtext, LongArgumentIsCutAt255) {
    testsupport::GlobalsScope globals;
    g_language = 47;
    const std::string argument(300, 'x');
    g_errText[255] = 'z';
    errtext(15, argument.c_str());
    const std::string text = g_errText;
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(0, 25), "Feil 15 :Feil i formelen:");
    EXPECT_EQ(text.back(), 'x');

    // An embedded argument is cut the same way, and the next message replaces it whole.
    errtext(26, argument.c_str());
    EXPECT_EQ(std::strlen(g_errText), 255u);
    errtext(11, "");
    EXPECT_STREQ(g_errText, "Feil 11 :Manglende balanseuttrykk !");
}

} // namespace
