// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server, the real program running on it, and the X tools that look at and drive it.
#pragma once

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace yolkanto::testing {

// How long the tests wait for what the game shows at once, or after a few seconds of its own: a
// bound for a fault, never a measure of speed. A machine busy elsewhere may take seconds to let
// the game, the X server and the test take their turns.
constexpr std::chrono::seconds Patience{30};

// Starts `argv` with `env`; the child dies with the process that started it, so nothing is left
// behind when a test fails or crashes. `keepOpen` is a descriptor the child inherits.
inline pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   int keepOpen = -1) {
    std::vector<char*> args, vars;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (auto& v : env) vars.push_back(const_cast<char*>(v.c_str()));
    args.push_back(nullptr);
    vars.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepOpen) close(fd);
        execve(args[0], args.data(), vars.data());
        _exit(127);
    }
    return pid;
}

inline void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Our environment with the display replaced and without anything that would keep a Qt program
// off the screen.
inline std::vector<std::string> environmentFor(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string var = *e;
        if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            var.rfind("WAYLAND_", 0) == 0)
            continue;
        env.push_back(var);
    }
    env.push_back("DISPLAY=" + display);
    return env;
}

// Waits until `ready` holds, trying every `every`; false when `timeout` passed first.
inline bool pollUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds every = std::chrono::milliseconds(20)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(every);
    }
}

// An X server of our own, so that tests running side by side never click into each other's
// windows.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp", "-noreset"},
                     environmentFor(":0"), fds[1]);
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            stop(pid_);
            throw std::runtime_error("Xvfb did not start");
        }
        display_ = ":" + number;
    }
    ~XServer() { stop(pid_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

    // Runs an X tool on this display and returns what it printed.
    std::string run(const std::string& command) const {
        std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe) throw std::runtime_error("cannot run " + command);
        std::string out;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
        return out;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Turns the raw 8-bit RGB that ImageMagick's import writes into an image.
inline QImage fromRgb(const std::string& rgb, QSize size) {
    if (rgb.size() != 3 * size_t(size.width()) * size_t(size.height())) return {};
    QImage image(size, QImage::Format_RGB32);
    auto p = reinterpret_cast<const unsigned char*>(rgb.data());
    for (int y = 0; y < size.height(); ++y) {
        auto out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, p += 3) out[x] = qRgb(p[0], p[1], p[2]);
    }
    return image;
}

// The game's program running on a display, with its window once it is on the screen and open:
// the window takes its icon, its pointers and its text box in the step right after its first
// picture, and input that came sooner would find no text box to go to.
class RunningGame {
public:
    RunningGame(const XServer& x, const std::string& program) : x_(x) {
        pid_ = spawn({program}, environmentFor(x.display()));
        bool mapped = pollUntil(
            [&] {
                window_ = firstLine(x_.run("xdotool search --onlyvisible --name '^Yolkanto \\(YKTA\\)'"));
                return !window_.empty();
            },
            Patience, std::chrono::milliseconds(50));
        if (!mapped) throw std::runtime_error("the game's window did not appear");
        bool open = pollUntil(
            [&] {
                return x_.run("xprop -id " + window_ + " _NET_WM_ICON").find("32 x 32") != std::string::npos;
            },
            Patience, std::chrono::milliseconds(50));
        if (!open) throw std::runtime_error("the game's window never took its icon");
        auto info = x_.run("xwininfo -id " + window_);
        left_ = number(info, "Absolute upper-left X:");
        top_ = number(info, "Absolute upper-left Y:");
        size_ = QSize(number(info, "Width:"), number(info, "Height:"));
    }
    ~RunningGame() { stop(pid_); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    const std::string& window() const { return window_; }
    const std::string& display() const { return x_.display(); }
    QSize size() const { return size_; }
    bool running() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

    // A real pointer click at a client pixel. The X server takes the move and the click in the order
    // they are sent; xdotool's --sync would wait seconds for a move to a pointer already there.
    void click(int x, int y) const {
        QPoint at = onScreen(QPoint(x, y));
        x_.run("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    }
    // A client pixel on the screen.
    QPoint onScreen(QPoint pixel) const { return pixel + QPoint(left_, top_); }
    void keys(const std::string& keys) const { x_.run("xdotool key --delay 30 " + keys); }
    void type(const std::string& text) const { x_.run("xdotool type --delay 30 '" + text + "'"); }

    // What a window manager sends when the player clicks the close box: WM_DELETE_WINDOW.
    // Xlib is looked up rather than linked or included: this process does not otherwise talk
    // to X, and Xlib's macros would clash with Qt's names.
    void close() const {
        struct ClientMessage {  // XClientMessageEvent, within the room of an XEvent
            int type;
            unsigned long serial;
            int sendEvent;
            void* display;
            unsigned long window, messageType;
            int format;
            long data[5];
            long room[12];
        };
        constexpr int ClientMessageType = 33;
        void* xlib = dlopen("libX11.so.6", RTLD_NOW);
        if (!xlib) throw std::runtime_error("no libX11");
        auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
        auto atom = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(dlsym(xlib, "XInternAtom"));
        auto send = reinterpret_cast<int (*)(void*, unsigned long, int, long, ClientMessage*)>(
            dlsym(xlib, "XSendEvent"));
        auto shut = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
        void* display = open(x_.display().c_str());
        if (!display) throw std::runtime_error("cannot open " + x_.display());
        ClientMessage message{};
        message.type = ClientMessageType;
        message.window = std::stoul(window_);
        message.messageType = atom(display, "WM_PROTOCOLS", 0);
        message.format = 32;
        message.data[0] = long(atom(display, "WM_DELETE_WINDOW", 0));
        send(display, message.window, 0, 0, &message);
        shut(display);  // flushes the message out
    }

    // Waits for the program to end; its exit status, or -1 when it is still running.
    int exitStatus(std::chrono::milliseconds timeout) {
        int status = 0;
        bool ended = pollUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, timeout);
        if (!ended) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The id of a shown window with exactly this title, or "". The title is read as the window
    // manager reads it, in UTF-8 (_NET_WM_NAME): in the C locale, which the tests run in, Qt writes
    // the older WM_NAME, which xdotool's search reads, as Latin-1 text made of UTF-8 bytes, and a
    // Russian title would never be found.
    std::string windowTitled(const std::string& title) const {
        std::istringstream shown(x_.run("xdotool search --onlyvisible --name ."));
        for (std::string id; std::getline(shown, id);)
            if (x_.run("xdotool getwindowname " + id) == title + "\n") return id;
        return "";
    }

    // Gives the keyboard to `window`, as a window manager does when the player clicks it, and
    // waits until the X server has done so.
    void focus(const std::string& window) const { x_.run("xdotool windowfocus --sync " + window); }
    // Whether the keys now go to `window`: a window that Qt activates takes the keyboard a moment
    // after it is shown.
    bool hasKeyboard(const std::string& window) const {
        return firstLine(x_.run("xdotool getwindowfocus")) == window;
    }

    static int number(const std::string& text, const std::string& label) {
        auto at = text.find(label);
        if (at == std::string::npos) throw std::runtime_error("no \"" + label + "\" in " + text);
        return std::stoi(text.substr(at + label.size()));
    }

private:
    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    const XServer& x_;
    pid_t pid_ = -1;
    std::string window_;
    int left_ = 0, top_ = 0;
    QSize size_;
};

// Screenshots read straight from the X server over a connection of its own: a few milliseconds
// each, against a tenth of a second and more for starting ImageMagick. Xlib is looked up, as for
// `close`.
class XCamera {
public:
    explicit XCamera(const RunningGame& game)
        : window_(std::stoul(game.window())), size_(game.size()), xlib_(dlopen("libX11.so.6", RTLD_NOW)) {
        if (!xlib_) throw std::runtime_error("no libX11");
        getImage_ = reinterpret_cast<GetImage>(dlsym(xlib_, "XGetImage"));
        free_ = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XFree"));
        closeDisplay_ = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XCloseDisplay"));
        auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib_, "XOpenDisplay"));
        display_ = open(game.display().c_str());
        if (!display_) throw std::runtime_error("cannot open " + game.display());
    }
    ~XCamera() {
        closeDisplay_(display_);
        dlclose(xlib_);
    }
    XCamera(const XCamera&) = delete;
    XCamera& operator=(const XCamera&) = delete;

    // The client area now; a null image when the server did not hand it over in 32-bit pixels.
    QImage shoot() const {
        constexpr unsigned long AllPlanes = ~0UL;
        constexpr int ZPixmap = 2;
        auto* shot = getImage_(display_, window_, 0, 0, size_.width(), size_.height(), AllPlanes, ZPixmap);
        if (!shot) return {};
        QImage image;
        constexpr int LeastSignificantByteFirst = 0;
        if (shot->bitsPerPixel == 32 && shot->byteOrder == LeastSignificantByteFirst) {
            image = QImage(size_, QImage::Format_RGB32);
            for (int y = 0; y < size_.height(); ++y) {
                auto in =
                    reinterpret_cast<const quint32*>(shot->data + std::ptrdiff_t(y) * shot->bytesPerLine);
                auto out = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < size_.width(); ++x) out[x] = 0xff000000u | in[x];
            }
        }
        free_(shot->data);
        free_(shot);
        return image;
    }

private:
    struct Image {  // the leading fields of Xlib's XImage, all that is read here
        int width, height, xoffset, format;
        char* data;
        int byteOrder, bitmapUnit, bitmapBitOrder, bitmapPad, depth, bytesPerLine, bitsPerPixel;
    };
    using GetImage = Image* (*)(void*, unsigned long, int, int, unsigned, unsigned, unsigned long, int);

    unsigned long window_;
    QSize size_;
    void* xlib_;
    void* display_ = nullptr;
    GetImage getImage_;
    int (*free_)(void*);
    int (*closeDisplay_)(void*);
};

// The window's looks as they come: the X server reports each change of the window's pixels (its
// DAMAGE extension) and the window is shot after each report. A look that lasts a tenth of a
// second is seen as long as the test gets its turn within that time, and waiting for a look that
// lasts costs nothing while nothing changes. Xlib and libXdamage are looked up, as for `close`.
class ScreenWatch {
public:
    explicit ScreenWatch(const RunningGame& game)
        : game_(game),
          camera_(game),
          xlib_(dlopen("libX11.so.6", RTLD_NOW)),
          damageLib_(dlopen("libXdamage.so.1", RTLD_NOW)) {
        if (!xlib_ || !damageLib_) throw std::runtime_error("no libX11 or libXdamage");
        auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib_, "XOpenDisplay"));
        closeDisplay_ = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XCloseDisplay"));
        pending_ = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XPending"));
        sync_ = reinterpret_cast<int (*)(void*, int)>(dlsym(xlib_, "XSync"));
        nextEvent_ = reinterpret_cast<int (*)(void*, Event*)>(dlsym(xlib_, "XNextEvent"));
        auto connection = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XConnectionNumber"));
        auto query = reinterpret_cast<int (*)(void*, int*, int*)>(dlsym(damageLib_, "XDamageQueryExtension"));
        auto create = reinterpret_cast<unsigned long (*)(void*, unsigned long, int)>(
            dlsym(damageLib_, "XDamageCreate"));
        subtract_ = reinterpret_cast<void (*)(void*, unsigned long, unsigned long, unsigned long)>(
            dlsym(damageLib_, "XDamageSubtract"));
        testLib_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!testLib_) throw std::runtime_error("no libXtst");
        fakeMotion_ = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(
            dlsym(testLib_, "XTestFakeMotionEvent"));
        fakeButton_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(
            dlsym(testLib_, "XTestFakeButtonEvent"));
        flush_ = reinterpret_cast<int (*)(void*)>(dlsym(xlib_, "XFlush"));
        display_ = open(game.display().c_str());
        if (!display_) throw std::runtime_error("cannot open " + game.display());
        int errors = 0;
        if (!query(display_, &notify_, &errors)) throw std::runtime_error("no DAMAGE on " + game.display());
        constexpr int ReportNonEmpty = 3;  // one report each time the changes since the last shot begin
        damage_ = create(display_, std::stoul(game.window()), ReportNonEmpty);
        fd_ = connection(display_);
    }
    ~ScreenWatch() {
        closeDisplay_(display_);  // frees the damage object with the connection
        dlclose(testLib_);
        dlclose(damageLib_);
        dlclose(xlib_);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Hands `look` the window as it is now and then after every change, until `look` returns true;
    // false when `timeout` passed first.
    bool waitFor(const std::function<bool(const QImage&)>& look,
                 std::chrono::milliseconds timeout = Patience) {
        return watch(look, {}, timeout);
    }

    // Clicks at the client pixel `at` with the X server's own test pointer, once the window as it
    // was before has been handed to `look`, and then hands it every look that follows, as
    // `waitFor`. Nothing waits between the click and the watching, so a look that the click brings
    // for a tenth of a second is not over before the watching begins.
    bool clickAndWatch(QPoint at, const std::function<bool(const QImage&)>& look,
                       std::chrono::milliseconds timeout = Patience) {
        QPoint pointer = game_.onScreen(at);
        return watch(
            look,
            [&] {
                fakeMotion_(display_, -1, pointer.x(), pointer.y(), 0);
                fakeButton_(display_, 1, 1, 0);
                fakeButton_(display_, 1, 0, 0);
                flush_(display_);
            },
            timeout);
    }

    // The window now.
    QImage now() const { return camera_.shoot(); }

private:
    union Event {
        int type;
        long room[24];
    };

    // Looks at the window now and after every change; `first` is done after the first look.
    bool watch(const std::function<bool(const QImage&)>& look, std::function<void()> first,
               std::chrono::milliseconds timeout) {
        auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // Changes from here on are reported again, so none goes unseen: the shot is taken over
            // the camera's own connection, after the server has done this.
            subtract_(display_, damage_, 0, 0);
            sync_(display_, 0);
            QImage shot = camera_.shoot();
            if (!shot.isNull() && look(shot)) return true;
            if (first) {
                first();
                first = nullptr;
            }
            if (!changed(end)) return false;
        }
    }

    // Waits for a report of a change; false when `end` came first.
    bool changed(std::chrono::steady_clock::time_point end) {
        for (;;) {
            bool reported = false;
            while (pending_(display_) > 0) {
                Event event;
                nextEvent_(display_, &event);
                reported = reported || event.type == notify_;
            }
            if (reported) return true;
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd wait{fd_, POLLIN, 0};
            poll(&wait, 1, int(left.count()) + 1);
        }
    }

    const RunningGame& game_;
    XCamera camera_;
    void* xlib_;
    void* damageLib_;
    void* testLib_ = nullptr;
    void* display_ = nullptr;
    int (*fakeMotion_)(void*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton_)(void*, unsigned, int, unsigned long) = nullptr;
    int (*flush_)(void*) = nullptr;
    int (*closeDisplay_)(void*);
    int (*pending_)(void*);
    int (*sync_)(void*, int);
    int (*nextEvent_)(void*, Event*);
    void (*subtract_)(void*, unsigned long, unsigned long, unsigned long);
    int notify_ = 0;  // the event type of a report: the extension's first event
    unsigned long damage_ = 0;
    int fd_ = -1;
};

}  // namespace yolkanto::testing
