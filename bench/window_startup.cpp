// How long the game takes from start to a window on the screen, side by side with a bare Qt
// window of the same size, on a private X server.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/qt/x_display.h"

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
    int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    std::string game =
        QDir::cleanPath(QFileInfo(QString::fromStdString(self)).absolutePath() + "/../yolkanto")
            .toStdString();

    XServer x;
    MapWatcher maps(x);
    std::vector<double> gameMs, bareMs;
    // Each takes its turn, so that both meet the same warm caches.
    for (int i = 0; i < rounds; ++i) {
        gameMs.push_back(startToMap(x, maps, {game}));
        bareMs.push_back(startToMap(x, maps, {self, "--bare"}));
    }
    Summary g = summarise(gameMs), b = summarise(bareMs);
    std::printf("start to a mapped window, %d starts each, on a private X server\n", rounds);
    std::printf("  the game            median %7.1f ms   best %7.1f ms   mean %7.1f ms\n", g.median, g.best,
                g.mean);
    std::printf("  bare Qt window      median %7.1f ms   best %7.1f ms   mean %7.1f ms\n", b.median, b.best,
                b.mean);
    std::printf("  the game / bare     %.2f (medians)\n", g.median / b.median);
    return 0;
}
