// Drawing into a screen-sized bitmap: the lines, markers and texts a graph is made of.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "platform/qt/gfx/qt_bitmap.hpp"

namespace {

// The bitmap is screen-sized, and every figure below is placed inside these 1920 by 1080 pixels.
constexpr int Width = 1920;
constexpr int Height = 1080;

// The application is made once, on the first call, and lives until exit. The benchmarks call this
// before making any bitmap. argc and argv are static because Qt keeps referring to them for the
// application's whole life.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_gfx";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void BM_CreateScreenBitmap(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        qtui::QtBitmap bitmap(Width, Height);
        // Touching the image's bits keeps the bitmap's construction from being optimised away, so
        // each iteration pays for a full 1920 x 1080 image.
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}
BENCHMARK(BM_CreateScreenBitmap)->Unit(benchmark::kMicrosecond);

// A grid of 30 rows and 40 columns, then 8 series of 76 years as doubled lines.
void BM_Lines(benchmark::State& state) {
    EnsureApplication();
    qtui::QtBitmap bitmap(Width, Height);
    gfx::Canvas& canvas = bitmap.Canvas();
    for (auto _ : state) {
        canvas.Pen.Color = gfx::clAqua;
        // y runs 50, 80, … 920, which makes 30 rows.
        for (int y = 50; y < 950; y += 30) {
            canvas.MoveTo(90, y);
            canvas.LineTo(Width - 90, y);
        }
        // x runs 90, 134, … 1806, which makes 40 columns, the last one short of Width - 90 = 1830.
        for (int x = 90; x < Width - 90; x += 44) {
            canvas.MoveTo(x, 50);
            canvas.LineTo(x, 950);
        }
        for (int series = 1; series <= 8; ++series) {
            canvas.Pen.Color = gfx::RGB(series * 30, 128, 255 - series * 30);
            // 75 segments join the 76 yearly points, reaching x = 90 + 75 * 23 = 1815.
            for (int year = 0; year < 75; ++year) {
                const int x1 = 90 + year * 23, x2 = x1 + 23;
                // The modulo keeps every point between 101 and 900. For series 8 in year 10, 10 *
                // 8 * 7 = 560, so y1 = 340.
                const int y1 = 900 - (year * series * 7) % 800,
                          y2 = 900 - ((year + 1) * series * 7) % 800;
                for (int lower : {0, 1}) {
                    canvas.MoveTo(x1, y1 + lower);
                    canvas.LineTo(x2, y2 + lower);
                }
            }
        }
    }
    // Each iteration draws 30 + 40 + 8 * 75 * 2 = 1270 lines.
    state.SetItemsProcessed(state.iterations() * (30 + 40 + 8 * 75 * 2));
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMicrosecond);

// 8 series of 76 markers, each two nested outlined figures.
void BM_Markers(benchmark::State& state) {
    EnsureApplication();
    qtui::QtBitmap bitmap(Width, Height);
    gfx::Canvas& canvas = bitmap.Canvas();
    constexpr int M = 4;
    for (auto _ : state) {
        for (int series = 1; series <= 8; ++series) {
            for (int year = 0; year < 76; ++year) {
                const int X = 90 + year * 23, Y = 100 + series * 100;
                // Odd series get circles and even series get triangles. In both, the second figure
                // is one pixel smaller on each side than the first.
                if (series % 2) {
                    canvas.Ellipse(X - M - 1, Y - M - 1, X + M + 1, Y + M + 1);
                    canvas.Ellipse(X - M, Y - M, X + M, Y + M);
                } else {
                    canvas.Polygon({{X - M, Y + M}, {X + M, Y + M}, {X, Y - M}});
                    canvas.Polygon(
                        {{X - M + 1, Y + M - 1}, {X + M - 1, Y + M - 1}, {X, Y - M + 1}});
                }
            }
        }
    }
    // Each iteration draws 8 * 76 * 2 = 1216 figures.
    state.SetItemsProcessed(state.iterations() * 8 * 76 * 2);
}
BENCHMARK(BM_Markers)->Unit(benchmark::kMicrosecond);

// Titles, axis labels and the legend: some 40 texts in two fonts.
void BM_Labels(benchmark::State& state) {
    EnsureApplication();
    qtui::QtBitmap bitmap(Width, Height);
    gfx::Canvas& canvas = bitmap.Canvas();
    // Each text is given a rectangle of zero size with no clipping, so it is placed by that one
    // point, right-aligned and vertically centred on it.
    const gfx::TextFormat format =
        gfx::DT_RIGHT | gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_NOCLIP;
    for (auto _ : state) {
        // The font is set again on every iteration, because the previous iteration left the label
        // font in place.
        canvas.Font = {"Times New Roman Bold", 13, gfx::fsUnderline, gfx::clBlack};
        canvas.DrawText("Financial Graph for John and Mary", {960, 10, 960, 10}, format);
        canvas.Font = {"Times New Roman Bold", 11, 0, gfx::clBlack};
        for (int k = 0; k < 40; ++k) {
            const int y = 50 + k * 20;
            // There are 40 labels spaced 20 pixels apart (y 50 to 830), counting down from $1250
            // in steps of 50.
            canvas.DrawText("$" + std::to_string(1250 - k * 50), {80, y, 80, y}, format);
        }
    }
    // 41 texts: the title plus the 40 labels.
    state.SetItemsProcessed(state.iterations() * 41);
}
BENCHMARK(BM_Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
