// What the window costs when nobody touches it: CPU time, wake-ups, timer callbacks and repaints
// over 20 seconds on a private X server.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../tests/qt/x_display.h"
#include "machine/game.h"
#include "qt/game_window.h"
#include "qt/screen_platform.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Each time the main thread sleeps and is woken counts as one voluntary switch.
long mainThreadWakeUps() {
    std::ifstream status("/proc/thread-self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
    return -1;
}

// Counts the repaints the window receives and the pixels they cover.
class PaintCounter : public QObject {
public:
    long paints = 0, pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += long(r.width()) * r.height();
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    yolkanto::testing::XServer x;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    QApplication app(argc, argv);
    yolkanto::ScreenPlatform screen;
    yolkanto::Game game(screen.platform());
    yolkanto::GameWindow window(game, screen.boxes());
    PaintCounter counter;
    window.installEventFilter(&counter);
    long fired = 0;
    window.onTimerFired([&](std::int64_t, double) { ++fired; });
    window.show();

    // Settle first: start-up, mapping and the first full paint are not idling.
    QTimer::singleShot(2000, [&] {
        fired = counter.paints = counter.pixels = 0;
        double cpu = cpuSeconds();
        long wakeUps = mainThreadWakeUps();
        auto events = game.dispatcher.eventsDelivered();
        double start = window.clockMs();
        QTimer::singleShot(seconds * 1000, [&, cpu, wakeUps, events, start] {
            double wall = (window.clockMs() - start) / 1000.0;
            double used = cpuSeconds() - cpu;
            std::printf("idle window, %.1f s on a private X server\n", wall);
            std::printf("  CPU time            %8.3f s   (%.3f%% of one core)\n", used, 100.0 * used / wall);
            std::printf("  main thread wakes   %8ld     (%.1f per second)\n", mainThreadWakeUps() - wakeUps,
                        double(mainThreadWakeUps() - wakeUps) / wall);
            std::printf("  timer callbacks     %8ld     (%.1f per second)\n", fired, double(fired) / wall);
            std::printf("  handlers delivered  %8llu     (%.1f per second)\n",
                        static_cast<unsigned long long>(game.dispatcher.eventsDelivered() - events),
                        double(game.dispatcher.eventsDelivered() - events) / wall);
            std::printf("  repaints            %8ld     (%.1f per second, %.0f pixels each on average)\n",
                        counter.paints, double(counter.paints) / wall,
                        counter.paints ? double(counter.pixels) / double(counter.paints) : 0.0);
            QApplication::quit();
        });
    });
    return app.exec();
}
