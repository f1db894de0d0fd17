// SPDX-License-Identifier: GPL-3.0-or-later
// What painting costs: the whole window and the blinking strip alone, drawn into an image by the
// painter and repainted on the screen by the real window, in the states a player sees most.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../tests/window/x_display.h"
#include "machine/game.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/painter.h"
#include "qt/screen_platform.h"

namespace {

// The median and the best of a run of timings, both in milliseconds.
struct Figures {
    double median, best;
};

// Milliseconds per call of `work`, over `rounds` calls after a few to warm the caches.
Figures timeOf(const std::function<void()>& work, int rounds) {
    // The five warm-up calls are not recorded, so first-call costs such as cold caches stay out of
    // the figures.
    for (int i = 0; i < 5; ++i) work();
    std::vector<double> ms;
    QElapsedTimer clock;
    // Restarting the clock before each call makes every sample the time of one call alone.
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        work();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // After sorting, the middle element is the median (for 400 rounds, ms[200]) and the first is
    // the best; `rounds` must be at least one, or there is no middle element to read.
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

void report(const char* what, Figures f) {
    std::printf("  %-46s median %7.3f ms   best %7.3f ms\n", what, f.median, f.best);
}

}  // namespace

int main(int argc, char** argv) {
    yolkanto::testing::XServer x;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    yolkanto::chooseDisplayConnection();
    QApplication app(argc, argv);
    yolkanto::ScreenPlatform screen;
    yolkanto::Game game(screen.platform());
    auto& f = game.form;
    yolkanto::GameWindow window(game, screen.boxes());
    window.show();
    // Events are handled in slices of up to 10 ms until the window is visible and its clock has
    // reached 500 ms, so the start-up paints are not timed.
    while (!window.isVisible() || window.clockMs() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 10);

    // The image has the window's size, so painting into its whole rect draws what the window would
    // draw.
    QImage image(window.size(), QImage::Format_RGB32);
    // The strip is the rectangle that `advertCover` paints; the strip timings paint only that
    // part.
    QRect strip = yolkanto::paintedRect(f.advertCover);
    auto paintAll = [&] {
        QPainter p(&image);
        yolkanto::paintForm(p, f, image.rect());
    };
    auto paintStrip = [&] {
        QPainter p(&image);
        yolkanto::paintForm(p, f, strip);
    };

    struct State {
        const char* name;
        std::function<void()> enter, leave;
    };
    std::vector<State> states = {
        {"at start", [] {}, [] {}},
        {"gamble panel open", [&] { f.gamblePanel.Visible = true; }, [&] { f.gamblePanel.Visible = false; }},
        {"shop open", [&] { f.shopPanel.Visible = f.boughtPanel.Visible = true; },
         [&] { f.shopPanel.Visible = f.boughtPanel.Visible = false; }},
    };
    std::printf("painting the window (680 x 550 pixels) on a private X server\n");
    for (auto& state : states) {
        state.enter();
        f.takeDirty();
        std::printf(" %s\n", state.name);
        report("painter, whole window into an image", timeOf(paintAll, 400));
        report("painter, the advertising strip into an image", timeOf(paintStrip, 2000));
        report("real window, whole window repainted", timeOf([&] { window.repaint(); }, 200));
        report("real window, the strip repainted", timeOf([&] { window.repaint(strip); }, 1000));
        // Each call of `blink` flips the cover, so successive repaints alternate between its two
        // looks; the saved value is put back afterwards, so the next state starts as this one
        // found it.
        bool covered = f.advertCover.Visible;
        auto blink = [&] {
            f.advertCover.Visible = !f.advertCover.Visible;
            window.repaint(strip);
        };
        report("real window, the strip blinking, looks in turn", timeOf(blink, 1000));
        f.advertCover.Visible = covered;
        f.takeDirty();
        // Leaving undoes what entering set, so each state differs from the start only by its own
        // change.
        state.leave();
    }
    return 0;
}
