// Paints the main window with every panel section open, from decoded skin pictures kept between
// paints and from pictures read and decoded on every paint, and prints the medians:
//   paint: cached_ms=<median> uncached_ms=<median> ratio=<uncached/cached>
// Runs offscreen against the skin the build generated beside the window's executable.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "controls/QtCanvas.h"
#include "controls/SkinFonts.h"
#include "controls/SkinImages.h"
#include "mainwindow/MainWindowPainter.h"

namespace {

using namespace tarnholt;

// The three sliders where the open panel puts them, without windows.
class PanelSliders : public SkinSliders {
  public:
    SliderPlacement placement(int id) override {
        if (id == kSpeedSlider) return {5, 101, 0, 28, 278, 220, 17};
        if (id == kBrightnessSlider) return {30, 110, 0, 28, 230, 220, 17};
        return {2, 136, 0, 28, top_, 220, 17};
    }
    void setPosition(int, int) override {}
    void setVisible(int, bool) override {}
    void move(int, int, int y) override { top_ = y; }

  private:
    int top_ = 530;
};

double medianMs(SkinImages& images, const SkinFolders& folders, int rounds, qreal density) {
    QtCanvas canvas(images);
    canvas.setDevicePixelRatio(density);
    auto settings = std::make_unique<Settings>();
    settings->image.lightEffect() = 3;
    settings->image.lightDirection() = 2;
    settings->keyMarks[42] = settings->keyMarks[45] = 1;
    MainWindowState state;
    state.lightingCollapsed = state.gameCollapsed = state.responseCollapsed = state.reportCollapsed = false;
    state.currentKey = 63;
    PanelSliders sliders;
    std::vector<double> times;
    for (int i = 0; i < rounds + 1; ++i) {
        const auto start = std::chrono::steady_clock::now();
        paintMainWindow(canvas, folders, state, *settings, sliders);
        const QImage& surface = canvas.finish();
        const auto end = std::chrono::steady_clock::now();
        if (surface.isNull()) {
            std::fprintf(stderr, "paint_bench: no skin in %s\n", folders.skin.c_str());
            std::exit(1);
        }
        if (i > 0)
            times.push_back(
                std::chrono::duration<double, std::milli>(end - start).count());  // first warms up
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerSkinFonts();
    const SkinFolders folders = SkinFolders::beside(TARNHOLT_PROGRAM_FOLDER);
    for (const qreal density : {1.0, 2.0}) {
        CachedSkinImages cached;
        UncachedSkinImages uncached;
        const double cachedMs = medianMs(cached, folders, 60, density);
        const double uncachedMs = medianMs(uncached, folders, 15, density);
        std::printf("%s cached_ms=%.3f uncached_ms=%.3f ratio=%.1f\n", density == 1.0 ? "paint:" : "paint_2x:",
                    cachedMs, uncachedMs, uncachedMs / cachedMs);
    }
    return 0;
}
