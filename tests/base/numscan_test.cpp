#include "base/numscan.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr unsigned char kUnset = 99; // class the caller set before the call

struct ScanResult {
    int code;
    std::string text;
    std::string token;
    char next;
    unsigned char typeClass;
    int position;
    double value;
};

ScanResult scan(const std::string& input, unsigned char mode, unsigned char precision = 1, int position = 0) {
    std::vector<char> text(input.begin(), input.end());
    text.push_back('\0');
    std::vector<char> token(input.size() + 1, 'Z');
    ScanResult r{};
    r.typeClass = kUnset;
    r.position = position;
    r.next = '?';
    r.value = -1.0;
    r.code = numscan(text.data(), token.data(), mode, precision, r.next, r.typeClass, r.position, r.value);
    r.text = text.data();
    r.token = token.data();
    return r;
}

} // namespace

TEST(Numscan, WholeTextMode) {
    const struct {
        std::string input;
        unsigned char precision;
        int code;
        double value;
        unsigned char typeClass;
        std::string text; // the field after the call: blanks removed
        std::string token;
        char next;
        int position;
    } cases[] = {
        {" 1 2.5  ", 1, 0, 12.5, kUnset, "12.5", "12.5", '\0', 4},
        {"1.5e3", 0, 0, 1500, 8, "1.5e3", "1.5e3", '\0', 5},
        {"-.5", 1, 0, -0.5, kUnset, "-.5", "-.5", '\0', 3},
        {"+2", 1, 0, 2, 10, "+2", "+2", '\0', 2},
        {"2.e5", 1, 0, 200000, 6, "2.e5", "2.e5", '\0', 4},
        {"1E+05", 1, 0, 100000, 6, "1E+05", "1E+05", '\0', 5},
        {"1e-3", 1, 0, 0.001, kUnset, "1e-3", "1e-3", '\0', 4},
        {"e5", 1, 13, 0, kUnset, "e5", "", 'e', 1},
        {".", 1, 13, 0, kUnset, ".", "", '.', 1},
        {"", 1, 12, 0, kUnset, "", "", '\0', 0},
        {"   ", 1, 12, 0, kUnset, "", "", '\0', 0},
        {"12x", 1, 12, 0, kUnset, "12x", "12", 'x', 3},
        {"1e", 1, 12, 0, kUnset, "1e", "1", 'e', 2},
        {"1.2.3", 1, 10, 0, kUnset, "1.2.3", "1.2.", '3', 4},
        {"0e5", 1, 11, 0, kUnset, "0e5", "0e5", '\0', 3},
        // Rejected forms: two signs, a sign without a digit, a sign after a digit.
        {"--5", 1, 13, 0, kUnset, "--5", "", '-', 1},
        {"-x", 1, 13, 0, kUnset, "-x", "", '-', 1},
        {"12-3", 1, 13, 0, kUnset, "12-3", "", '2', 2},
        {"5-3", 1, 12, 0, kUnset, "5-3", "5", '-', 2},
        {"1e5e3", 1, 12, 0, kUnset, "1e5e3", "1e5", 'e', 4},
    };
    for (const auto& c : cases) {
        const ScanResult r = scan(c.input, 0, c.precision);
        EXPECT_EQ(r.code, c.code) << '"' << c.input << '"';
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.input;
        EXPECT_EQ(r.typeClass, c.typeClass) << c.input;
        EXPECT_EQ(r.text, c.text) << c.input;
        EXPECT_EQ(r.token, c.token) << c.input;
        EXPECT_EQ(r.next, c.next) << c.input;
        EXPECT_EQ(r.position, c.position) << c.input;
    }
}

TEST(Numscan, ScanningMode) {
    const struct {
        std::string input;
        int start;
        int code;
        double value;
        std::string token;
        char next;
        int position;
    } cases[] = {
        {"12x", 0, 0, 12, "12", 'x', 3},
        {"2mH2SO4", 0, 0, 2, "2", 'm', 2},
        {"Fe 2.5 Cl", 3, 0, 2.5, "2.5", ' ', 7},
        {"1.5e-3x", 0, 0, 0.0015, "1.5e-3", 'x', 7},
        {"5+x", 0, 0, 5, "5", '+', 2},
        // A digit after the first, followed by a sign, rejects the number; its non-zero
        // digits with the emptied token then give 11.
        {"2.5+x", 0, 11, 0, "", '5', 3},
        {"7", 0, 0, 7, "7", '\0', 1},
        {"x12", 0, 12, 0, "", 'x', 1},
        {"1e5E3", 0, 0, 100000, "1e5", 'E', 4},
        {"abc", 3, 12, 0, "", '\0', 3}, // at the end: nothing to read
        {"abc", 4, 12, 0, "", '\0', 4}, // past the end: nothing examined
        {"abc", -1, 12, 0, "", '\0', -1},
    };
    for (const auto& c : cases) {
        const ScanResult r = scan(c.input, 1, 1, c.start);
        EXPECT_EQ(r.code, c.code) << c.input << " @" << c.start;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.input;
        EXPECT_EQ(r.token, c.token) << c.input;
        EXPECT_EQ(r.next, c.next) << c.input;
        EXPECT_EQ(r.position, c.position) << c.input;
        EXPECT_EQ(r.text, c.input) << "scanning mode leaves the blanks";
    }
}

TEST(Numscan, OtherModesExamineNothing) {
    const ScanResult r = scan(" 12 ", 2);
    EXPECT_EQ(r.code, 12);
    EXPECT_EQ(r.text, "12"); // blanks are still removed
    EXPECT_EQ(r.token, "");
    EXPECT_EQ(r.position, 0);
    EXPECT_EQ(r.value, 0.0);
}

TEST(Numscan, SizeLimitsOfTheTwoPrecisions) {
    const std::string digits34(34, '7');
    const std::string digits35(35, '7');
    const struct {
        std::string input;
        unsigned char precision;
        int code;
    } cases[] = {
        {"1e36", 0, 0},   {"1e37", 0, 6},  {"-1e36", 0, 6},  {"1e-36", 0, 0},   {"1e300", 1, 0},
        {"1e307", 1, 6},  {"1e306", 1, 0}, {digits34, 1, 0}, {digits35, 1, 6},  {"1e00001", 1, 6},
        {"1e0001", 1, 0}, {"1e400", 2, 0}, {digits35, 2, 0}, {"1e-400", 2, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan(c.input, 0, c.precision).code, c.code) << c.input << " precision " << int(c.precision);
    }
}

TEST(Numscan, TypeClassOfIntegralValues) {
    const struct {
        std::string input;
        unsigned char typeClass;
    } cases[] = {
        {"0", 10},      {"200", 10},        {"255", 10},
        {"256", 8},     {"-5", 9},          {"-128", 9},
        {"-129", 7},    {"1000", 8},        {"-1000", 7},
        {"65536", 6},   {"100000", 6},      {"4294967295", 6},
        {"-100000", 5}, {"-2147483648", 5}, {"5000000000", 2},
        {"1e39", 1},    {"2.5", kUnset},    {"-3000000000", kUnset},
        {"2.0", 10},
    };
    for (const auto& c : cases) {
        const ScanResult r = scan(c.input, 0, 1);
        EXPECT_EQ(r.code, 0) << c.input;
        EXPECT_EQ(r.typeClass, c.typeClass) << c.input;
    }
}

TEST(NumInRange, Codes) {
    const struct {
        const char* text;
        float low;
        float high;
        int code;
    } cases[] = {
        {"5", 1, 10, 0},
        {"5.5", 1, 10, 1},
        {"11", 1, 10, 3},
        {"11", 5, 5, 0},
        {"1a", 1, 10, 2},
        {"a1", 1, 10, 5},
        {"?", 1, 10, 4},
        {"", 1, 10, 6},
        {"1.2.3", 0, 0, 7},
        {"-3", -5, 0, 0},
        {"-", 0, 0, 2},
        {"-6", -5, 0, 3},
        {"0.5", -3.4028235e38f, 3.4028235e38f, 1},
        {"1e5", 0, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numinrange(c.text, c.low, c.high), c.code) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, FollowsTheLibraryRulesInTheCLocale) {
    const struct {
        const char* text;
        int whole;
        double real;
    } cases[] = {
        {"42", 42, 42},
        {"  -7.5x", -7, -7.5},
        {"+3e2", 3, 300},
        {"", 0, 0},
        {"abc", 0, 0},
        {".5", 0, 0.5},
        {"1e", 1, 1},
        {"2e+", 2, 2},
        {"0x1A", 0, 0},
        {"InF3", 0, 0},
        {"nan", 0, 0},
        {"3000000000", INT_MAX, 3e9},
        {"-3000000000", INT_MIN, -3e9},
        {"\t\r 8", 8, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textToInt(c.text), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(textToDouble(c.text), c.real) << c.text;
    }
}
