// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs while nobody touches it, on a private X server: CPU time, wake-ups of
// the main thread and of all threads, timer callbacks, repaints and what a repaint costs. The
// window is left at start (idle), with the gamble panel open (gamble), during a long payout
// (payout), or is a bare Qt window of the same size (bare).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/window/x_display.h"
#include "machine/game.h"
#include "qt/display_connection.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "qt/screen_platform.h"

namespace {

// The time every thread has spent on a processor, as the scheduler counts it to the nanosecond.
// Threads that ended meanwhile are not counted; Qt's threads live as long as the application.
double cpuSeconds() {
    double sum = 0;
    for (auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) sum += ns / 1e9;
    }
    return sum;
}

// Each time a thread sleeps and is woken counts as one voluntary switch.
long wakeUpsIn(const std::string& status) {
    std::ifstream in(status);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
    return 0;
}

long mainThreadWakeUps() { return wakeUpsIn("/proc/thread-self/status"); }

// Threads that ended meanwhile are not counted; Qt's threads live as long as the application.
long allThreadsWakeUps() {
    long sum = 0;
    for (auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        sum += wakeUpsIn(task.path().string() + "/status");
    return sum;
}

// Times every paint event of the window, from its delivery to its return, and counts pixels.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* window = nullptr;
    std::vector<double> paintUs;
    long pixels = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver != window || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            pixels += long(r.width()) * r.height();
        QElapsedTimer clock;
        clock.start();
        bool done = QApplication::notify(receiver, event);
        paintUs.push_back(double(clock.nsecsElapsed()) / 1e3);
        return done;
    }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string what = "idle";
    int seconds = 20;
    for (int i = 1; i < argc; ++i)
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            seconds = std::atoi(argv[i]);
        else
            what = argv[i];
    if (what != "idle" && what != "gamble" && what != "payout" && what != "bare") {
        std::fprintf(stderr, "usage: %s [idle|gamble|payout|bare] [seconds]\n", argv[0]);
        return 2;
    }
    yolkanto::testing::XServer x;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    // The game's window talks to the display as the program does; the bare one as Qt would.
    if (what != "bare") yolkanto::chooseDisplayConnection();
    TimingApplication app(argc, argv);
    if (what != "bare") yolkanto::useWindowFontByDefault();
    std::unique_ptr<QWidget> window;
    std::unique_ptr<yolkanto::ScreenPlatform> screen;
    std::unique_ptr<yolkanto::Game> game;
    long fired = 0;
    if (what == "bare") {
        window = std::make_unique<QWidget>();
        window->setFixedSize(680, 550);
    } else {
        screen = std::make_unique<yolkanto::ScreenPlatform>();
        game = std::make_unique<yolkanto::Game>(screen->platform());
        auto& f = game->form;
        if (what == "gamble") f.gamblePanel.Visible = true;
        if (what == "payout") {
            f.prizeLabel.Caption = "100000";
            f.payoutTimer.Enabled = true;
        }
        auto gameWindow = std::make_unique<yolkanto::GameWindow>(*game, screen->boxes());
        gameWindow->onTimerFired([&](std::int64_t, double) { ++fired; });
        window = std::move(gameWindow);
    }
    app.window = window.get();
    window->show();

    // Settle first: start-up, mapping and the first full paint are not idling.
    QTimer::singleShot(2000, [&] {
        fired = app.pixels = 0;
        app.paintUs.clear();
        double cpu = cpuSeconds();
        long mainWakeUps = mainThreadWakeUps(), allWakeUps = allThreadsWakeUps();
        auto events = game ? game->dispatcher.eventsDelivered() : 0;
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(seconds * 1000, [&, cpu, mainWakeUps, allWakeUps, events, clock] {
            double wall = double(clock.nsecsElapsed()) / 1e9;
            double used = cpuSeconds() - cpu;
            long mainWoken = mainThreadWakeUps() - mainWakeUps, allWoken = allThreadsWakeUps() - allWakeUps;
            auto handlers = game ? game->dispatcher.eventsDelivered() - events : 0;
            long paints = long(app.paintUs.size());
            std::printf("%s window, %.1f s on a private X server\n", what.c_str(), wall);
            std::printf("  CPU time            %8.3f s   (%.3f%% of one core)\n", used, 100.0 * used / wall);
            std::printf("  main thread wakes   %8ld     (%.1f per second)\n", mainWoken,
                        double(mainWoken) / wall);
            std::printf("  all threads wakes   %8ld     (%.1f per second)\n", allWoken,
                        double(allWoken) / wall);
            std::printf("  timer callbacks     %8ld     (%.1f per second)\n", fired, double(fired) / wall);
            std::printf("  handlers delivered  %8llu     (%.1f per second)\n",
                        static_cast<unsigned long long>(handlers), double(handlers) / wall);
            std::printf("  repaints            %8ld     (%.1f per second, %.0f pixels each on average)\n",
                        paints, double(paints) / wall, paints ? double(app.pixels) / double(paints) : 0.0);
            std::printf("  paint event         median %.1f us\n", median(app.paintUs));
            // At idle each wake-up is a blink: what one costs in all, its repaint and everything else.
            if (mainWoken > 0)
                std::printf("  CPU per wake-up     %8.1f us\n", 1e6 * used / double(mainWoken));
            QApplication::quit();
        });
    });
    return app.exec();
}
