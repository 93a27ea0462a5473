// The curve-fit engine: exact fits of every model, the cases that give no fit, the SSE's
// evaluation limits, the refinement, the choice of the best model, and the result texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plotting/curvefit.h"

namespace {

// Parallel X and Y arrays of equal length.
struct Points {
    std::vector<float> x, y;
};

// A nonzero return from fitmodel becomes code 0, so code 0 means no fit. The coefficients, SSE and
// R² come back through references.
FitResult fit(const Points& p, int code) {
    FitResult r;
    r.code = code;
    if (fitmodel(p.x.data(), p.y.data(), static_cast<int>(p.x.size()), code, r.A, r.B, r.C, r.sse, r.r2) != 0)
        r.code = 0;
    return r;
}

struct Texts {
    std::string equation, r2, sse;
};

// The buffers are filled with 'x' first, so an empty text proves fittexts wrote its terminator at
// the start.
Texts texts(const FitResult& r) {
    char equation[kFitTextSize];
    char r2[kFitTextSize];
    char sse[kFitResultSize];
    std::memset(equation, 'x', sizeof equation);
    std::memset(r2, 'x', sizeof r2);
    std::memset(sse, 'x', sizeof sse);
    fittexts(r, equation, r2, sse);
    return {equation, r2, sse};
}

// Each Y is computed in double from the float X and then rounded to float.
Points sampled(std::vector<float> x, double (*model)(double)) {
    Points p{x, {}};
    for (float v : x)
        p.y.push_back(static_cast<float>(model(v)));
    return p;
}

// Points on Y = 3 + 2X exactly.
const Points kLine = {{1, 2, 3}, {5, 7, 9}};

} // namespace

TEST(Fitmodel, ExactPointsOfEveryModel) {
    // Codes and coefficients: 4 is A + B·X, 5 is A·exp(B·X), 6 is A·X^B, 7 is A + B·lnX, 8 is A +
    // B/X, 9 is (A + B·X)/(1 + C·X), and 10 is A + B·X + C·X².
    const struct {
        const char* name;
        Points points;
        int code;
        float A, B, C;
        const char* equation;
    } cases[] = {
        {"line", kLine, 4, 3, 2, 0, "Y = 3 + 2 * X"},
        {"falling line", {{0, 1, 2, 3}, {5, 3, 1, -1}}, 4, 5, -2, 0, "Y = 5 - 2 * X"},
        {"exponential", sampled({0, 1, 2, 3, 4, 5}, [](double x) { return 2 * std::exp(0.5 * x); }), 5, 2,
         0.5f, 0, "Y = 2 * exp(0.5*X)"},
        {"power", sampled({1, 4, 9, 16}, [](double x) { return 3 * std::pow(x, 1.5); }), 6, 3, 1.5f, 0,
         "Y = 3 * X^1.5"},
        {"logarithm", sampled({1, 2, 4, 8}, [](double x) { return 1 - 2 * std::log(x); }), 7, 1, -2, 0,
         "Y = 1 - 2*lnX"},
        {"hyperbola", sampled({1, 2, 3, 6}, [](double x) { return -1 + 3 / x; }), 8, -1, 3, 0, "Y = 3/X - 1"},
        {"rational", sampled({0, 1, 3, 4}, [](double x) { return (1 + 2 * x) / (1 - 0.5 * x); }), 9, 1, 2,
         -0.5f, "Y=(1+2*X)/(1-0.5*X)"},
        {"parabola", {{0, 1, 2, 3}, {1, 2, 9, 22}}, 10, 1, -2, 3, "Y=1-2*X+3*X^2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FitResult r = fit(c.points, c.code);
        // ASSERT stops the case, so the coefficients of a failed fit are never compared.
        ASSERT_EQ(r.code, c.code);
        EXPECT_NEAR(r.A, c.A, 1e-5);
        EXPECT_NEAR(r.B, c.B, 1e-5);
        EXPECT_NEAR(r.C, c.C, 1e-5);
        EXPECT_NEAR(r.sse, 0, 1e-9);
        EXPECT_NEAR(r.r2, 1, 1e-6);
        EXPECT_EQ(texts(r).equation, c.equation);
    }
}

TEST(Fitmodel, TheStraightLineExample) {
    const FitResult r = fit(kLine, 4);
    ASSERT_EQ(r.code, 4);
    // Exact equality: integer data on a line give the coefficients without rounding error.
    EXPECT_EQ(r.A, 3.0f);
    EXPECT_EQ(r.B, 2.0f);
    EXPECT_EQ(r.sse, 0.0f);
    EXPECT_EQ(r.r2, 1.0f);
    const Texts t = texts(r);
    EXPECT_EQ(t.equation, "Y = 3 + 2 * X");
    EXPECT_EQ(t.r2, "1");
    EXPECT_EQ(t.sse, "0");
}

TEST(Fitmodel, OffsetDataKeepsItsSlope) {
    // Years as X: single-precision sums would cancel here.
    for (int code : {4, 10}) {
        Points p;
        for (int year = 2000; year <= 2010; ++year) {
            p.x.push_back(static_cast<float>(year));
            p.y.push_back(static_cast<float>(3 + 2 * (year - 2000)));
        }
        const FitResult r = fit(p, code);
        ASSERT_EQ(r.code, code);
        // B + 2·C·X is the slope at X = 2005 for both models, since C is 0 for the line.
        EXPECT_NEAR(r.B + 2 * r.C * 2005, 2.0, 1e-6) << code; // the slope in the middle
        EXPECT_NEAR(r.r2, 1.0, 1e-6) << code;
    }
    Points kelvin;
    for (int k = 0; k < 8; ++k) {
        // X offsets near 293 with steps of 1, another case where a large offset dwarfs the spread.
        kelvin.x.push_back(293.15f + k);
        kelvin.y.push_back(100.0f - 0.25f * k);
    }
    const FitResult r = fit(kelvin, 4);
    ASSERT_EQ(r.code, 4);
    EXPECT_NEAR(r.B, -0.25, 1e-6);
    EXPECT_NEAR(r.r2, 1.0, 1e-6);
}

TEST(Fitmodel, NoFit) {
    const Points onePoint = {{2}, {3}};
    const Points sameX = {{2, 2, 2}, {1, 3, 5}};
    const Points sameY = {{1, 2, 3, 4}, {0.1f, 0.1f, 0.1f, 0.1f}};
    const Points sameWholeY = {{1, 2, 3}, {5, 5, 5}};
    const Points none = {{}, {}};
    // Every code from -1 to 12 fails on a single point, on equal X, on equal Y, and on no points.
    for (int code = -1; code <= 12; ++code) {
        for (const Points* p : {&onePoint, &sameX, &sameY, &sameWholeY, &none})
            EXPECT_EQ(fit(*p, code).code, 0) << code << " with " << p->x.size() << " points";
    }
    // Codes without a model, on points every model fits.
    for (int code : {-1, 0, 1, 2, 3, 11, 100})
        EXPECT_EQ(fit({{1, 2, 3, 4}, {1, 2, 4, 7}}, code).code, 0) << code;

    const struct {
        const char* name;
        Points points;
        int code;
    } domain[] = {
        {"exponential, Y 0", {{1, 2, 3}, {1, 0, 4}}, 5},
        {"exponential, Y below 0", {{1, 2, 3}, {1, -1, 4}}, 5},
        {"power, X 0", {{0, 2, 3}, {1, 2, 4}}, 6},
        {"power, X below 0", {{-1, 2, 3}, {1, 2, 4}}, 6},
        {"power, Y 0", {{1, 2, 3}, {1, 0, 4}}, 6},
        {"power, Y below 0", {{1, 2, 3}, {-1, 2, 4}}, 6},
        {"logarithm, X 0", {{0, 2, 3}, {1, 2, 4}}, 7},
        {"logarithm, X below 0", {{1, -2, 3}, {1, 2, 4}}, 7},
        {"hyperbola, X 0", {{1, 0, 3}, {1, 2, 4}}, 8},
        {"exponential, intercept of e^100", {{-20, -19}, {1e38f, 2e38f}}, 5},
    };
    for (const auto& c : domain) {
        EXPECT_EQ(fit(c.points, c.code).code, 0) << c.name;
        // The violation is the only reason: the same points without it fit.
    }
    // The same three points with positive Y fit the exponential, the power and the logarithm.
    EXPECT_EQ(fit({{1, 2, 3}, {1, 3, 4}}, 5).code, 5);
    EXPECT_EQ(fit({{1, 2, 3}, {1, 3, 4}}, 6).code, 6);
    EXPECT_EQ(fit({{1, 2, 3}, {1, 3, 4}}, 7).code, 7);
    EXPECT_EQ(fit({{-1, 2, 3}, {1, 3, 4}}, 8).code, 8);
    // A negative X still fits the hyperbola but not the logarithm.
    EXPECT_EQ(fit({{-1, 2, 3}, {1, 3, 4}}, 7).code, 0);
}

TEST(Fitmodel, RationalNoFit) {
    // The fitted pole lies on the point X = 1: Y = (1 - X)/(1 - X) elsewhere.
    float A, B, C, sse, r2;
    const float x[] = {0, 1, 2, 3};
    const float y[] = {1, 5, 1, 1};
    // fitrational takes the count first and returns -1 for no fit.
    EXPECT_EQ(fitrational(4, x, y, A, B, C, sse, r2), -1);
    // Sxy zero: all X*Y cancel.
    const float x2[] = {-1, 1, 2};
    const float y2[] = {2, 2, 0};
    EXPECT_EQ(fitrational(3, x2, y2, A, B, C, sse, r2), -1);
    // One point is refused by both the rational and the quadratic fit.
    EXPECT_EQ(fitrational(1, x, y, A, B, C, sse, r2), -1);
    EXPECT_EQ(fitquadratic(1, x, y, A, B, C, sse, r2), -1);
}

TEST(Fitsse, SumsSquaresAndRefusesPointsItCannotEvaluate) {
    const float x[] = {1, 2, 3};
    const float y[] = {5, 7, 9};
    EXPECT_EQ(fitsse(4, 3, x, y, 3, 2, 0), 0.0f);
    // With B = 1 the residuals are 5 - 4, 7 - 5 and 9 - 6, giving 1 + 4 + 9 = 14.
    EXPECT_EQ(fitsse(4, 3, x, y, 3, 1, 0), 14.0f);
    // 3 + 2X + X² gives 6, 11 and 18 against 5, 7 and 9, so the squared residuals are 1, 16 and
    // 81.
    EXPECT_EQ(fitsse(10, 3, x, y, 3, 2, 1), 1.0f + 16.0f + 81.0f);
    // Codes 2 and 11 have no model, and -1 marks an SSE that cannot be computed.
    EXPECT_EQ(fitsse(2, 3, x, y, 3, 2, 0), -1.0f);
    EXPECT_EQ(fitsse(11, 3, x, y, 3, 2, 0), -1.0f);

    const struct {
        const char* name;
        int code;
        float x, A, B, C;
        bool evaluable;
    } cases[] = {
        {"exponent 704", 5, 1, 0, 704, 0, true},
        {"exponent 705", 5, 1, 1, 705, 0, false},
        {"exponent -705", 5, -1, 1, 705, 0, false},
        {"power of 0", 6, 0, 1, 2, 0, false},
        {"power 0 of 0", 6, 0, 1, 0, 0, true},
        {"power beyond the double range", 6, 1e30f, 1, 11, 0, false},
        {"power within it", 6, 1e30f, 1, 4, 0, true},
        {"power of a negative X", 6, -2, 1, 0.5f, 0, false},
        {"ln 0", 7, 0, 1, 1, 0, false},
        {"ln of a negative X", 7, -1, 1, 1, 0, false},
        {"1/0", 8, 0, 1, 1, 0, false},
        {"pole", 9, 2, 1, 1, -0.5f, false},
        {"beside the pole", 9, 2.5f, 1, 1, -0.5f, true},
        {"residual 1E140", 6, 1e20f, 1, 7, 0, true},
        {"residual 1E160", 6, 1e20f, 1, 8, 0, false},
        {"residual beyond the double range", 5, 1, 3e38f, 704, 0, false},
    };
    for (const auto& c : cases) {
        const float px[] = {1, c.x};
        const float py[] = {0, 0};
        // The first point evaluates everywhere; the second decides.
        const float s = fitsse(c.code, 2, px, py, c.A, c.B, c.C);
        // A point that cannot be evaluated makes the whole SSE -1, while an evaluable sum is never
        // negative.
        if (c.evaluable)
            EXPECT_GE(s, 0.0f) << c.name;
        else
            EXPECT_EQ(s, -1.0f) << c.name;
    }
}

TEST(Fitrefine, ImprovesAPoorStartAndKeepsAGoodOne) {
    const Points p = sampled({0, 1, 2, 3, 4, 5}, [](double x) { return 2 * std::exp(0.5 * x); });
    const int n = static_cast<int>(p.x.size());
    float A = 2.3f, B = 0.45f;
    float sse = fitsse(5, n, p.x.data(), p.y.data(), A, B, 0);
    const float start = sse;
    float r2 = 0;
    // The arguments are count, code, X, Y, and then A, B, SSE and R², all four updated in place.
    fitrefine(n, 5, p.x.data(), p.y.data(), A, B, sse, r2);
    EXPECT_LT(sse, start / 10);
    // The SSE returned is that of the A and B returned.
    EXPECT_EQ(sse, fitsse(5, n, p.x.data(), p.y.data(), A, B, 0));
    EXPECT_LT(std::fabs(A - 2), 0.3);
    EXPECT_LT(std::fabs(B - 0.5f), 0.05);
    double sy = 0, syy = 0;
    for (float y : p.y) {
        sy += y;
        syy += double(y) * y;
    }
    // R² is 1 - n·SSE / (n·Syy - Sy²), which is 1 minus the SSE over the total sum of squares,
    // computed here in double.
    EXPECT_NEAR(r2, 1 - n * sse / (n * syy - sy * sy), 1e-6);

    // A start nothing beats stays, and its R² comes from its SSE.
    A = 2;
    B = 0.5f;
    sse = 0;
    // A stale R² is replaced by the value computed from the kept SSE of 0, which is 1.
    r2 = 0.5f;
    fitrefine(n, 5, p.x.data(), p.y.data(), A, B, sse, r2);
    EXPECT_EQ(A, 2.0f);
    EXPECT_EQ(B, 0.5f);
    EXPECT_EQ(sse, 0.0f);
    EXPECT_EQ(r2, 1.0f);

    // A start that cannot be evaluated is left alone.
    A = 1;
    B = 2;
    // An SSE of -1 marks a start that cannot be evaluated, and all four values must come back
    // unchanged.
    sse = -1;
    r2 = 0.25f;
    fitrefine(n, 6, p.x.data(), p.y.data(), A, B, sse, r2);
    EXPECT_EQ(A, 1.0f);
    EXPECT_EQ(B, 2.0f);
    EXPECT_EQ(sse, -1.0f);
    EXPECT_EQ(r2, 0.25f);
}

TEST(Choosefit, TakesTheLowestSseAndTheLowerCodeOnATie) {
    // The arguments are X, Y, count and the settings' code, and kFitBest tries every model.
    const FitResult line = choosefit(kLine.x.data(), kLine.y.data(), 3, kFitBest);
    EXPECT_EQ(line.code, 4);
    EXPECT_EQ(line.sse, 0.0f);
    // A tie: later codes that fit the line as exactly do not replace it.
    EXPECT_EQ(fit(kLine, 10).sse, 0.0f);
    EXPECT_EQ(texts(line).equation, "Y = 3 + 2 * X");

    const Points e = sampled({0, 1, 2, 3, 4, 5}, [](double x) { return 2 * std::exp(0.5 * x); });
    EXPECT_EQ(choosefit(e.x.data(), e.y.data(), 6, kFitBest).code, 5);
    const Points h = sampled({1, 2, 3, 6}, [](double x) { return -1 + 3 / x; });
    const FitResult best = choosefit(h.x.data(), h.y.data(), 4, kFitBest);
    EXPECT_EQ(best.code, 8);
    // Among the models that fit, none has a lower SSE than the chosen one.
    for (int code = 4; code <= 10; ++code) {
        const FitResult one = fit(h, code);
        if (one.code != 0) {
            EXPECT_GE(one.sse, best.sse) << code;
        }
    }

    // The settings' code: one model, or none.
    EXPECT_EQ(choosefit(kLine.x.data(), kLine.y.data(), 3, 10).code, 10);
    for (int code : {-1, 0, 2, 3, 11})
        EXPECT_EQ(choosefit(kLine.x.data(), kLine.y.data(), 3, code).code, 0) << code;
    // Nothing fits one point.
    EXPECT_EQ(choosefit(kLine.x.data(), kLine.y.data(), 1, kFitBest).code, 0);
}

TEST(Fittexts, SignsAndNumbers) {
    const struct {
        // A FitResult initialises as code, A, B, C, SSE, R².
        FitResult fit;
        const char* equation;
        const char* r2;
        const char* sse;
    } cases[] = {
        {{4, 2, 3, 0, 0.5f, 0.99f}, "Y = 2 + 3 * X", "0.99", "0.5"},
        {{4, 5, -2, 0, 0, 1}, "Y = 5 - 2 * X", "1", "0"},
        {{4, -1.5f, 0, 0, 1, 5e-7f}, "Y = -1.5 + 0 * X", "0", "1"},
        {{5, 2, -0.5f, 0, 1.5e6f, -1e-6f}, "Y = 2 * exp(-0.5*X)", "0", "1.5E+06"},
        {{6, 3, 1.5f, 0, 2.5e-12f, -2e-6f}, "Y = 3 * X^1.5", "", "2.5E-12"},
        {{7, 1, -2, 0, 1, -0.25f}, "Y = 1 - 2*lnX", "", "1"},
        {{7, 1, 2, 0, 1, 0.5f}, "Y = 1 + 2*lnX", "0.5", "1"},
        {{8, -1, 3, 0, 1, 0.5f}, "Y = 3/X - 1", "0.5", "1"},
        {{8, 1, -3, 0, 1, 0.5f}, "Y = -3/X + 1", "0.5", "1"},
        {{9, 1, 2, -0.5f, 1, 0.5f}, "Y=(1+2*X)/(1-0.5*X)", "0.5", "1"},
        {{9, -1, -2, 0.5f, 1, 0.5f}, "Y=(-1-2*X)/(1+0.5*X)", "0.5", "1"},
        {{10, 1, -2, 3, 1, 0.5f}, "Y=1-2*X+3*X^2", "0.5", "1"},
        {{10, 1e-7f, 2e6f, -1e20f, 1234567, 0.999999f}, "Y=1E-07+2E+06*X-1E+20*X^2", "0.999999", "1.23457E+06"},
        {{0, 1, 2, 3, 4, 5}, "", "", ""},
        {{2, 1, 2, 3, 4, 5}, "", "", ""},
        {{11, 1, 2, 3, 4, 5}, "", "", ""},
    };
    for (const auto& c : cases) {
        const Texts t = texts(c.fit);
        EXPECT_EQ(t.equation, c.equation) << c.fit.code;
        EXPECT_EQ(t.r2, c.r2) << c.equation;
        EXPECT_EQ(t.sse, c.sse) << c.equation;
    }
}

// Each value serves as A, SSE and R² in turn, compared with the C library's own %G output.
TEST(Fittexts, EveryNumberIsTheCLibrarysG) {
    // The numbers of the equation, R² and SSE read as "%G" of the C library reads them in
    // every other tool: two exponent digits at least, no shortening.
    const float values[] = {1.5e6f,   2.5e-12f, -3.25e-5f, 4.1008e-5f, 1.26491e-5f, 1e10f,  123456,
                            1234567, 0.0001f,  0.5f,      20,         3.4e38f,     1.17549e-38f};
    for (float f : values) {
        const double v = f;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%G", v);
        FitResult r{6, f, 2, 0, f, 0.5f};
        const Texts t = texts(r);
        EXPECT_EQ(t.sse, expected) << v;
        EXPECT_EQ(t.equation, std::string("Y = ") + expected + " * X^2") << v;
        r.r2 = f;
        // Only values above 1e-6 are compared as R², since smaller values, like the 5e-7 case
        // above, show as "0".
        if (f > 1e-6f) {
            EXPECT_EQ(texts(r).r2, expected) << v;
        }
    }
}
