// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game takes from start to a window on the screen, and the CPU time and memory it
// has used by the end of its first paint, side by side with a bare Qt window of the same size, on
// a private X server.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/window/x_display.h"
#include "machine/game.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/screen_platform.h"

namespace {

using Clock = std::chrono::steady_clock;
using yolkanto::testing::XServer;

int bareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(680, 550);
    window.show();
    return app.exec();
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double peakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Prints the CPU time and peak memory at the end of the window's first paint, and leaves.
class FirstPaint : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* window = nullptr;
    bool notify(QObject* receiver, QEvent* event) override {
        bool done = QApplication::notify(receiver, event);
        if (receiver == window && event->type() == QEvent::Paint) {
            std::printf("%.2f %.2f\n", cpuMs(), peakMiB());
            std::fflush(stdout);
            _exit(0);
        }
        return done;
    }
};

// The game as the program starts it, or a bare window, in this process.
int firstPaint(int argc, char** argv, bool game) {
    if (game) yolkanto::chooseDisplayConnection();
    FirstPaint app(argc, argv);
    std::unique_ptr<yolkanto::ScreenPlatform> screen;
    std::unique_ptr<yolkanto::Game> rules;
    std::unique_ptr<QWidget> window;
    if (game) {
        QApplication::setApplicationName(QString::fromUtf8(yolkanto::ApplicationTitle));
        screen = std::make_unique<yolkanto::ScreenPlatform>();
        rules = std::make_unique<yolkanto::Game>(screen->platform());
        window = std::make_unique<yolkanto::GameWindow>(*rules, screen->boxes());
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(680, 550);
    }
    app.window = window.get();
    window->show();
    return app.exec();
}

struct AtFirstPaint {
    double cpuMs = 0, peakMiB = 0;
};

AtFirstPaint runToFirstPaint(const XServer& x, const std::string& self, const char* what) {
    std::string command = "DISPLAY=" + x.display() + " '" + self + "' --first-paint " + what;
    FILE* out = popen(command.c_str(), "r");
    AtFirstPaint figures;
    if (!out || std::fscanf(out, "%lf %lf", &figures.cpuMs, &figures.peakMiB) != 2)
        throw std::runtime_error("no first paint from " + std::string(what));
    pclose(out);
    return figures;
}

// Reports the top-level windows that the X server maps, one line each, as xev prints them.
class MapWatcher {
public:
    explicit MapWatcher(const XServer& x) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            setenv("DISPLAY", x.display().c_str(), 1);
            execlp("stdbuf", "stdbuf", "-oL", "xev", "-root", "-event", "substructure", nullptr);
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        // xev has chosen its events once it is running; give it the moment it needs.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~MapWatcher() {
        yolkanto::testing::stop(pid_);
        fclose(out_);
    }

    // Waits for the next window to be mapped.
    void nextMap() {
        char line[512];
        while (fgets(line, sizeof line, out_))
            if (std::string(line).rfind("MapNotify", 0) == 0) return;
        throw std::runtime_error("xev stopped");
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

double startToMap(const XServer& x, MapWatcher& maps, const std::vector<std::string>& program) {
    auto start = Clock::now();
    pid_t pid = yolkanto::testing::spawn(program, yolkanto::testing::environmentFor(x.display()));
    maps.nextMap();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    yolkanto::testing::stop(pid);
    return ms;
}

struct Summary {
    double median, best, mean;
};

Summary summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    return {ms[ms.size() / 2], ms.front(), sum / double(ms.size())};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare") return bareWindow(argc, argv);
    if (argc > 2 && std::string(argv[1]) == "--first-paint")
        return firstPaint(argc, argv, std::string(argv[2]) == "game");
    int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    std::string game =
        QDir::cleanPath(QFileInfo(QString::fromStdString(self)).absolutePath() + "/../yolkanto")
            .toStdString();

    XServer x;
    MapWatcher maps(x);
    std::vector<double> gameMs, bareMs, gameCpu, bareCpu, gamePeak, barePeak;
    // Each takes its turn, so that both meet the same warm caches.
    for (int i = 0; i < rounds; ++i) {
        gameMs.push_back(startToMap(x, maps, {game}));
        bareMs.push_back(startToMap(x, maps, {self, "--bare"}));
    }
    // After those: the windows these map would be taken for the next starts' windows.
    for (int i = 0; i < rounds; ++i) {
        auto g = runToFirstPaint(x, self, "game"), b = runToFirstPaint(x, self, "bare");
        gameCpu.push_back(g.cpuMs);
        gamePeak.push_back(g.peakMiB);
        bareCpu.push_back(b.cpuMs);
        barePeak.push_back(b.peakMiB);
    }
    Summary g = summarise(gameMs), b = summarise(bareMs);
    std::printf("start to a mapped window, %d starts each, on a private X server\n", rounds);
    std::printf("  the game            median %7.1f ms   best %7.1f ms   mean %7.1f ms\n", g.median, g.best,
                g.mean);
    std::printf("  bare Qt window      median %7.1f ms   best %7.1f ms   mean %7.1f ms\n", b.median, b.best,
                b.mean);
    std::printf("  the game / bare     %.2f (medians)\n", g.median / b.median);
    Summary gc = summarise(gameCpu), bc = summarise(bareCpu);
    std::printf("CPU time to the end of the first paint\n");
    std::printf("  the game            median %7.1f ms   best %7.1f ms\n", gc.median, gc.best);
    std::printf("  bare Qt window      median %7.1f ms   best %7.1f ms\n", bc.median, bc.best);
    std::printf("  the game / bare     %.2f (medians)\n", gc.median / bc.median);
    Summary gp = summarise(gamePeak), bp = summarise(barePeak);
    std::printf("peak memory (VmHWM) at the end of the first paint\n");
    std::printf("  the game            median %7.1f MiB\n", gp.median);
    std::printf("  bare Qt window      median %7.1f MiB\n", bp.median);
    std::printf("  the game / bare     %.2f (medians)\n", gp.median / bp.median);
    return 0;
}
