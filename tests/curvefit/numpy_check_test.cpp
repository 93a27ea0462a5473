// The fits against least squares computed with numpy and scipy on the same points: scattered
// sets, awkward ones and the program's own data sets (tests/fixtures/curvefit_numpy.txt,
// written by tools/gen_fitcheck.py).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plotting/curvefit.h"

namespace {

struct PointSet {
    std::vector<float> x, y;
};

struct Reference {
    std::string kind, set;
    int code = 0;
    std::vector<double> values;
};

struct Fixture {
    std::map<std::string, PointSet> sets;
    std::vector<Reference> rows;
};

Fixture load() {
    Fixture f;
    std::ifstream in(std::string(ATOLYN_FIXTURES_DIR) + "/curvefit_numpy.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "set") {
            int n = 0;
            words >> n;
            PointSet& p = f.sets[name];
            for (int i = 0; i < n; ++i) {
                std::string x, y;
                words >> x >> y;
                p.x.push_back(std::strtof(x.c_str(), nullptr));
                p.y.push_back(std::strtof(y.c_str(), nullptr));
            }
            continue;
        }
        Reference r;
        r.kind = kind;
        r.set = name;
        words >> r.code;
        double v;
        while (words >> v)
            r.values.push_back(v);
        f.rows.push_back(r);
    }
    return f;
}

// Coefficients stored as floats, from sums of a few dozen terms: agreement to a few float
// steps of the larger of the value and the set's typical coefficient.
void expectClose(double ours, double reference, double scale, const char* what) {
    EXPECT_NEAR(ours, reference, 2e-5 * std::max(std::fabs(reference), scale)) << what;
}

} // namespace

TEST(FitAgainstNumpy, LinearisedModels) {
    const Fixture f = load();
    ASSERT_GE(f.sets.size(), 8u);
    int compared = 0;
    for (const Reference& r : f.rows) {
        if (r.kind != "fit") continue;
        SCOPED_TRACE(r.set + " code " + std::to_string(r.code));
        const PointSet& p = f.sets.at(r.set);
        float A, B, C, sse, r2;
        const int status =
            fitmodel(p.x.data(), p.y.data(), static_cast<int>(p.x.size()), r.code, A, B, C, sse, r2);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(r.values.size(), 5u);
        const double scale =
            std::max({std::fabs(r.values[0]), std::fabs(r.values[1]), std::fabs(r.values[2])});
        expectClose(A, r.values[0], 1e-3 * scale, "A");
        expectClose(B, r.values[1], 1e-3 * scale, "B");
        expectClose(C, r.values[2], 1e-3 * scale, "C");
        EXPECT_NEAR(sse, r.values[3], 1e-4 * r.values[3]) << "SSE";
        EXPECT_NEAR(r2, r.values[4], 1e-5) << "R2";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// Codes 5, 6 and 9 reach the least-squares optimum within 1 % of its SSE, never do worse
// than their start, and report the SSE of the coefficients they give; a rational start that
// gives no fit (start SSE -1) no longer means no fit.
TEST(FitAgainstNumpy, RefinedModelsReachTheLeastSquaresOptimum) {
    const Fixture f = load();
    int compared = 0;
    for (const Reference& r : f.rows) {
        if (r.kind != "refine") continue;
        SCOPED_TRACE(r.set + " code " + std::to_string(r.code));
        const PointSet& p = f.sets.at(r.set);
        const int n = static_cast<int>(p.x.size());
        float A, B, C, sse, r2;
        ASSERT_EQ(fitmodel(p.x.data(), p.y.data(), n, r.code, A, B, C, sse, r2), 0);
        const double start = r.values[0];
        const double optimum = r.values[1];
        if (start != -1) {
            EXPECT_LE(sse, start * (1 + 1e-6));
        }
        EXPECT_LE(sse, optimum * 1.01);
        EXPECT_GE(sse, optimum * (1 - 1e-6)) << "below the reference's optimum";
        EXPECT_EQ(sse, fitsse(r.code, n, p.x.data(), p.y.data(), A, B, C));
        double sy = 0, syy = 0;
        for (float y : p.y) {
            sy += y;
            syy += static_cast<double>(y) * y;
        }
        EXPECT_NEAR(r2, 1 - n * static_cast<double>(sse) / (n * syy - sy * sy), 1e-6);
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// The cases where the fits used to stop far from the best one: the program's data sets of
// mercury and water vapour, Indometh and Puromycin, a power law, and noisy rational points
// whose linearised fit puts a pole among them. Each is in the fixture, reaches the optimum
// (above), and the best fit (code 1) is no worse than it.
TEST(FitAgainstNumpy, TheAwkwardCasesAreCoveredAndBestFitFollows) {
    const Fixture f = load();
    const struct {
        const char* set;
        int code;
    } cases[] = {{"mercury", 5}, {"water", 5}, {"indometh", 5}, {"puromycin", 9}, {"power", 6}, {"noisyrational", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " code " + std::to_string(c.code));
        const Reference* row = nullptr;
        for (const Reference& r : f.rows)
            if (r.kind == "refine" && r.set == c.set && r.code == c.code) row = &r;
        ASSERT_NE(row, nullptr);
        const PointSet& p = f.sets.at(c.set);
        const int n = static_cast<int>(p.x.size());
        const FitResult best = choosefit(p.x.data(), p.y.data(), n, kFitBest);
        ASSERT_NE(best.code, 0);
        EXPECT_LE(best.sse, row->values[1] * 1.01);
        const FitResult one = choosefit(p.x.data(), p.y.data(), n, c.code);
        ASSERT_EQ(one.code, c.code);
        EXPECT_LE(one.sse, row->values[1] * 1.01);
    }
}
