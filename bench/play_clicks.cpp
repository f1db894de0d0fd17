// SPDX-License-Identifier: GPL-3.0-or-later
// The player of the play figures: clicks a window through the X server's test pointer by one fixed
// script, the same for the game and its anchor, and watches what each part of the script costs:
// the CPU time of all the program's threads and of the X server's, the program's wake-ups, the
// pixels the window was sent (the X server's DAMAGE reports, rectangle by rectangle) and the time
// from each click to the first change of the window after it.
//
//   bench_play_clicks WINDOW PROGRAM_PID XSERVER_PID SCALE
//
// Prints one line for each part of the script and one with the clicks' latencies.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the scheduler counts for every thread of a process: time on a processor and sleeps.
struct Threads {
    double cpuMs = 0;
    long wakeUps = 0;
};

Threads threadsOf(int pid) {
    Threads sum;
    std::error_code error;
    for (auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) sum.cpuMs += ns / 1e6;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sum.wakeUps += std::stol(line.substr(24));
    }
    return sum;
}

// libXdamage's and libXtst's calls, looked up: their headers are not installed with the libraries.
struct XRect {
    short x, y;
    unsigned short width, height;
};
struct DamageNotify {
    int type;
    unsigned long serial;
    Bool sendEvent;
    Display* display;
    Drawable drawable;
    unsigned long damage;
    int level;
    Bool more;
    Time timestamp;
    XRect area;
    XRect geometry;
};

class Player {
public:
    Player(Window window, int program, int server, int scale)
        : window_(window), program_(program), server_(server), scale_(scale) {
        display_ = XOpenDisplay(nullptr);
        void* damage = dlopen("libXdamage.so.1", RTLD_NOW);
        void* test = dlopen("libXtst.so.6", RTLD_NOW);
        if (!display_ || !damage || !test) {
            std::fprintf(stderr, "no display, libXdamage or libXtst\n");
            std::exit(2);
        }
        auto query = reinterpret_cast<Bool (*)(Display*, int*, int*)>(dlsym(damage, "XDamageQueryExtension"));
        auto create =
            reinterpret_cast<unsigned long (*)(Display*, Drawable, int)>(dlsym(damage, "XDamageCreate"));
        fakeMotion_ = reinterpret_cast<int (*)(Display*, int, int, int, unsigned long)>(
            dlsym(test, "XTestFakeMotionEvent"));
        fakeButton_ = reinterpret_cast<int (*)(Display*, unsigned, Bool, unsigned long)>(
            dlsym(test, "XTestFakeButtonEvent"));
        int errors = 0;
        if (!query(display_, &notify_, &errors)) {
            std::fprintf(stderr, "the X server has no DAMAGE\n");
            std::exit(2);
        }
        constexpr int RawRectangles = 0;  // every rectangle drawn, as it is drawn
        create(display_, window_, RawRectangles);
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window_, &attributes);
        Window child;
        XTranslateCoordinates(display_, window_, attributes.root, 0, 0, &originX_, &originY_, &child);
        XSync(display_, False);
    }

    // Clicks at a point of the window given in the game's own pixels, as a player does.
    void click(int x, int y) {
        fakeMotion_(display_, -1, originX_ + x * scale_, originY_ + y * scale_, 0);
        fakeButton_(display_, 1, True, 0);
        fakeButton_(display_, 1, False, 0);
        XFlush(display_);
        clickedAt_ = Clock::now();
        waitingForFrame_ = true;
    }

    // Watches for `ms`, counting the window's pixels; the first change after a click is its frame.
    void watch(int ms) {
        auto end = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != notify_) continue;
                auto& damage = reinterpret_cast<const DamageNotify&>(event);
                pixels_ += double(damage.area.width) * damage.area.height;
                if (std::exchange(waitingForFrame_, false))
                    latencies_.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - clickedAt_).count());
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return;
            pollfd wait{ConnectionNumber(display_), POLLIN, 0};
            poll(&wait, 1, int(left));
        }
    }

    void begin() {
        pixels_ = 0;
        program0_ = threadsOf(program_);
        server0_ = threadsOf(server_);
        began_ = Clock::now();
    }

    void report(const char* part) {
        double seconds = std::chrono::duration<double>(Clock::now() - began_).count();
        Threads program = threadsOf(program_), server = threadsOf(server_);
        std::printf(
            "%s: seconds %.3f program_cpu_ms %.2f xserver_cpu_ms %.2f program_wakeups %ld pixels %.0f\n",
            part, seconds, program.cpuMs - program0_.cpuMs, server.cpuMs - server0_.cpuMs,
            program.wakeUps - program0_.wakeUps, pixels_);
    }

    void reportLatencies() {
        std::printf("click to frame ms:");
        for (double ms : latencies_) std::printf(" %.2f", ms);
        std::printf("\n");
    }

private:
    Display* display_ = nullptr;
    Window window_;
    int program_, server_, scale_;
    int notify_ = 0;
    int originX_ = 0, originY_ = 0;
    int (*fakeMotion_)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton_)(Display*, unsigned, Bool, unsigned long) = nullptr;
    double pixels_ = 0;
    Threads program0_, server0_;
    Clock::time_point began_, clickedAt_;
    bool waitingForFrame_ = false;
    std::vector<double> latencies_;
};

// Where the script clicks, in the game's pixels: the spin button, and the gamble panel's
// collect button.
constexpr int SpinX = 83, SpinY = 512;
constexpr int CollectX = 280, CollectY = 464;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s WINDOW PROGRAM_PID XSERVER_PID SCALE\n", argv[0]);
        return 2;
    }
    Player player(Window(std::stoul(argv[1], nullptr, 0)), std::atoi(argv[2]), std::atoi(argv[3]),
                  std::atoi(argv[4]));
    player.watch(1000);
    // Three losing spins, clicked one after another as each ends.
    player.begin();
    for (int spin = 0; spin < 3; ++spin) {
        player.click(SpinX, SpinY);
        player.watch(1700);
    }
    player.report("spins");
    // A winning spin opens the gamble: its portrait flips while the player makes up their mind.
    player.click(SpinX, SpinY);
    player.watch(2200);
    player.begin();
    player.watch(3000);
    player.report("gamble");
    // Collected: the prize counts into the money, a ring every tenth of a second.
    player.click(CollectX, CollectY);
    player.watch(300);
    player.begin();
    player.watch(2500);
    player.report("payout");
    player.watch(1000);
    player.reportLatencies();
    return 0;
}
