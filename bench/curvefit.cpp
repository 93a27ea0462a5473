// Curve-fit time: the best fit (all seven models, the exponential and the power law each with
// their refinement) over five measurement-like sets of 200 points, 1,000 points in all (goal:
// 15 ms for the five together); the best fit of the largest set the driver reads (202 points),
// for each kind of set and for a set that keeps the refinement long; the exponential fit with
// its refinement on one set of 1,000 points, and the least-squares step alone; the whole driver
// on a 200-pair data text; and the print of one plot into a PDF file (A4 at 1200 dpi), with the
// file's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/settings.h"
#include "platform/services.h"
#include "plotting/plotgeometry.h"
#include "plotting/ui/funcplot.h"

namespace {

struct PointSet {
    std::vector<float> x, y;
};

// Scatter of a few per cent from a fixed linear congruential sequence, so that every run fits
// the same points and no model fits them exactly.
class Scatter {
  public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0 - 0.5; // -0.5 .. 0.5
    }

  private:
    std::uint64_t state_ = 20240611;
};

PointSet makeSet(int kind, int n, Scatter& s) {
    PointSet p;
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        switch (kind) {
        case 0: // vapour pressure rising with temperature, kPa against degrees
            x = 100.0 * i / (n - 1);
            y = 0.61 * std::exp(0.0506 * x);
            break;
        case 1: // calibration line
            x = 0.5 + 20.0 * i / n;
            y = 0.02 + 0.118 * x;
            break;
        case 2: // saturation of an enzyme rate
            x = 0.02 + 1.1 * i / n;
            y = 212 * x / (0.064 + x);
            break;
        case 3: // concentration decaying with time
            x = 0.25 + 8.0 * i / n;
            y = 2.5 * std::exp(-0.9 * x) + 0.1;
            break;
        case 4: // power law
            x = 1 + 30.0 * i / n;
            y = 3 * std::pow(x, 1.5);
            break;
        default: // no trend on a logarithmic X scale: long rows in the refinement's grid
            x = std::exp(-2.0 + 4.0 * i / (n - 1));
            y = 5 + std::pow(-2.0 + 4.0 * i / (n - 1), 2);
            p.x.push_back(static_cast<float>(x));
            p.y.push_back(static_cast<float>(y));
            continue;
        }
        p.x.push_back(static_cast<float>(x));
        p.y.push_back(static_cast<float>(y * (1 + 0.06 * s.next())));
    }
    return p;
}

std::vector<PointSet> fiveSets(int n) {
    Scatter s;
    std::vector<PointSet> sets;
    for (int kind = 0; kind < 5; ++kind)
        sets.push_back(makeSet(kind, n, s));
    return sets;
}

void BestFitFiveSets(benchmark::State& state) {
    const std::vector<PointSet> sets = fiveSets(200);
    std::string chosen;
    for (auto _ : state) {
        chosen.clear();
        for (const PointSet& p : sets) {
            const FitResult r = choosefit(p.x.data(), p.y.data(), static_cast<int>(p.x.size()), kFitBest);
            benchmark::DoNotOptimize(r);
            chosen += std::to_string(r.code);
        }
    }
    state.SetLabel("codes chosen " + chosen);
}

void BestFitOneSet(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Scatter s;
    const PointSet p = makeSet(kind, kFitMaxPoints, s);
    int code = 0;
    for (auto _ : state) {
        const FitResult r = choosefit(p.x.data(), p.y.data(), kFitMaxPoints, kFitBest);
        benchmark::DoNotOptimize(r);
        code = r.code;
    }
    state.SetLabel("code chosen " + std::to_string(code));
}

void OneModel(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    Scatter s;
    const PointSet p = makeSet(static_cast<int>(state.range(1)), kFitMaxPoints, s);
    for (auto _ : state) {
        float A, B, C, sse, r2;
        benchmark::DoNotOptimize(fitmodel(p.x.data(), p.y.data(), kFitMaxPoints, code, A, B, C, sse, r2));
    }
}

void ExponentialOn1000Points(benchmark::State& state) {
    Scatter s;
    const PointSet p = makeSet(0, 1000, s);
    float A = 0, B = 0, C = 0, sse = 0, r2 = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(fitmodel(p.x.data(), p.y.data(), 1000, 5, A, B, C, sse, r2));
    char label[96];
    std::snprintf(label, sizeof label, "A %G B %G SSE %G", A, B, sse);
    state.SetLabel(label);
}

// The least-squares step alone on the same 1,000 points, from a start some way off (A 1,
// B 0.04 against the optimum's 0.61, 0.0506).
void LeastSquaresOn1000Points(benchmark::State& state) {
    Scatter s;
    const PointSet p = makeSet(0, 1000, s);
    float A = 0, B = 0, C = 0, sse = 0, r2 = 0;
    for (auto _ : state) {
        A = 1.0f;
        B = 0.04f;
        C = 0.0f;
        sse = fitsse(5, 1000, p.x.data(), p.y.data(), A, B, C);
        fitleastsquares(1000, 5, p.x.data(), p.y.data(), A, B, C, sse, r2);
        benchmark::DoNotOptimize(sse);
    }
    char label[96];
    std::snprintf(label, sizeof label, "A %G B %G SSE %G", A, B, sse);
    state.SetLabel(label);
}

// The data text of the vapour-pressure set of 200 points, as a user would paste it.
std::string vapourText() {
    Scatter s;
    const PointSet p = makeSet(0, 200, s);
    std::string text = "T P\r\n";
    for (size_t i = 0; i < p.x.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%G\t%G\r\n", p.x[i], p.y[i]);
        text += line;
    }
    return text;
}

// The driver's tables for a text, as a full paint of the plot dialog leaves them.
void runDriver(std::vector<char>& data, const std::string& text, char* equation) {
    char r2[kFitTextSize];
    char results[kPlotResultTexts][kFitResultSize];
    std::memcpy(data.data(), text.c_str(), text.size() + 1);
    g_plotCurve[0] = kPlotCurveCapacity;
    g_plotCurve[1] = 0;
    g_plotDataPoints[0] = kPlotPointCapacity;
    g_plotDataPoints[1] = 0;
    g_plotTicks[0] = kPlotTickCapacity;
    g_plotTicks[1] = g_plotTicks[kPlotYTickLast] = 0;
    g_plotAxisState = 0;
    fitcurve(g_plotTickLabels, data.data(), equation, r2, results, g_plotCurve, g_plotDataPoints, g_plotTicks,
             g_plotRect, g_plotRanges);
}

void DriverOn200Pairs(benchmark::State& state) {
    const std::string text = vapourText();
    const int rect[5] = {80, 380, 340, 200, 1};
    std::memcpy(g_plotRect, rect, sizeof rect);
    g_fitType = kFitBest;
    std::vector<char> data(text.size() + 1);
    char equation[kFitTextSize];
    for (auto _ : state) {
        runDriver(data, text, equation);
        benchmark::DoNotOptimize(g_plotCurve);
    }
    state.SetLabel(equation);
}

// One plot (200 points, the fitted curve, grid, frame, title and axis texts) printed into a
// PDF file; the counter "bytes" is the file's size.
void PrintPlotToPdf(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::initialize();
    const std::string text = vapourText();
    plotstate::setPaintLayout(true);
    g_fitType = kFitBest;
    g_plotGrid = 1;
    g_plotFrame = 1;
    g_plotHidePoints = 0;
    std::snprintf(g_plotTitle, sizeof g_plotTitle, "%s", "Vapour pressure of water");
    std::snprintf(g_plotXText, sizeof g_plotXText, "%s", "Temperature (C)");
    std::snprintf(g_plotYText, sizeof g_plotYText, "%s", "Pressure (kPa)");
    std::vector<char> data(text.size() + 1);
    char equation[kFitTextSize];
    runDriver(data, text, equation);
    const std::string path = "/tmp/atolyn_bench_plot_" + std::to_string(getpid()) + ".pdf";
    long bytes = 0;
    for (auto _ : state) {
        std::unique_ptr<plat::PrintJob> job = plat::pdfPrintJob(path.c_str());
        job->startDoc(g_plotTitle);
        DrawPlotPage(job->dc());
        job->endPage();
        job->endDoc();
        job.reset();
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fseek(f, 0, SEEK_END);
            bytes = std::ftell(f);
            std::fclose(f);
        }
    }
    std::remove(path.c_str());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(equation);
}

} // namespace

BENCHMARK(BestFitFiveSets)->Unit(benchmark::kMillisecond);
BENCHMARK(BestFitOneSet)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(OneModel)
    ->ArgsProduct({benchmark::CreateDenseRange(4, 10, 1), {2, 4}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ExponentialOn1000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresOn1000Points)->Unit(benchmark::kMillisecond);
BENCHMARK(DriverOn200Pairs)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPlotToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
