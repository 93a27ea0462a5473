// One turning frame of the molecule viewer as the user sees it: a mouse move turns the
// molecule, then the paint sorts the atoms back to front and draws them into the 430 x 428
// drawing area (an image Dc of the platform layer), one brush per atom, then the frame.
// Molecule: a 10,000-record file (tools/gen_bigpdb.py --ensemble: overlapping copies of
// ubiquitin, as the models of an NMR ensemble), of which 2,501 atoms are stored. Drawn as
// loaded, at the largest size the buttons allow (molecule "+" 5 times, atoms "+" 11 times),
// and as points (point mode while turning). Goal: at least 30 frames per second, that is at
// most 33 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "base/settings.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "plotting/molview.h"
#include "plotting/pdbreader.h"
#include "plotting/ui/molviewdlg.h"

namespace {

// The paint of the drawing area: the erased background (the dialog's white), then the
// viewer's own drawing of the atoms and the frame.
void paintFrame(plat::Dc& dc, const AtomEllipse* boxes, int n) {
    const ViewParams& v = g_viewParams;
    dc.fillRect(plat::Rect{0, 0, v.areaWidth, v.areaHeight}, plat::stockBrush(plat::StockBrush::White));
    DrawMolecule(dc, boxes, n);
}

void BM_TurnFrame(benchmark::State& state) {
    const std::string path = std::string(ATOLYN_BENCH_DATA_DIR) + "/frame.pdb";
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
    } else {
        state.SkipWithError(("missing " + path + ": run scripts/bench.sh, or tools/gen_bigpdb.py").c_str());
        return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::initialize();
    // The shipped element settings: the data tree's parent becomes the working folder.
    if (chdir(ATOLYN_DATA_DIR "/..") != 0) {
        state.SkipWithError("no data folder");
        return;
    }
    g_language = 44;
    readViewerParameters();
    readPdbFile(path.c_str());
    g_viewPointMode = state.range(0) == 2 ? 1 : 0;
    g_viewParams.atomSize = 1.0f;
    if (state.range(0) == 1) {
        while (viewSizeStep(SizeStep::MoleculeLarger)) {
        }
        while (viewSizeStep(SizeStep::AtomLarger)) {
        }
    }

    static AtomEllipse boxes[kMaxViewAtoms];
    plat::ImageDc dc(g_viewParams.areaWidth, g_viewParams.areaHeight);
    viewDragStart({200, 200}, true);
    int step = 0;
    for (auto _ : state) {
        ++step;
        viewDragMove({200 + (step & 1), 200 + (step & 2) / 2}, true, true);
        const int n = buildAtomEllipses(boxes);
        paintFrame(dc, boxes, n);
    }
    state.counters["atoms drawn"] = g_atomCount;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    const char* const labels[] = {"as loaded", "largest", "points while turning"};
    state.SetLabel(labels[state.range(0)]);
    if (std::getenv("ATOLYN_BENCH_PNG")) dc.save(std::getenv("ATOLYN_BENCH_PNG"));
}
BENCHMARK(BM_TurnFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
