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

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace yolkanto::testing {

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
    if (rgb.size() != size_t(3 * size.width() * size.height())) return {};
    QImage image(size, QImage::Format_RGB32);
    auto p = reinterpret_cast<const unsigned char*>(rgb.data());
    for (int y = 0; y < size.height(); ++y) {
        auto out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, p += 3) out[x] = qRgb(p[0], p[1], p[2]);
    }
    return image;
}

// The game's program running on a display, with its window once it is on the screen.
class RunningGame {
public:
    RunningGame(const XServer& x, const std::string& program) : x_(x) {
        pid_ = spawn({program}, environmentFor(x.display()));
        bool mapped = pollUntil(
            [&] {
                window_ = firstLine(x_.run("xdotool search --onlyvisible --name '^Yolkanto \\(YKTA\\)'"));
                return !window_.empty();
            },
            std::chrono::seconds(20), std::chrono::milliseconds(50));
        if (!mapped) throw std::runtime_error("the game's window did not appear");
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

    // The client area as the screen shows it now; a null image when it cannot be read.
    QImage screenshot() const {
        return fromRgb(x_.run("import -silent -window " + window_ + " -depth 8 rgb:-"), size_);
    }

    // A real pointer click at a client pixel.
    void click(int x, int y) const {
        x_.run("xdotool mousemove --sync " + std::to_string(left_ + x) + " " + std::to_string(top_ + y) +
               " click 1");
    }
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

    // The id of a shown window with exactly this title, or "".
    std::string windowTitled(const std::string& title) const {
        return firstLine(x_.run("xdotool search --onlyvisible --name '^" + title + "$'"));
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
// each, against a tenth of a second for starting ImageMagick, so that a look that lasts 100 ms
// is seen even on a busy machine. Xlib is looked up, as for `close`.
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
                auto in = reinterpret_cast<const quint32*>(shot->data + y * shot->bytesPerLine);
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

// Screenshots taken back to back by a few cameras at once, for looks that last only a tenth of
// a second. Each shot goes to `onShot` one at a time, never after a shot begun later than it.
class Filmstrip {
public:
    Filmstrip(const RunningGame& game, std::function<void(const QImage&)> onShot, int cameras = 2)
        : onShot_(std::move(onShot)) {
        for (int i = 0; i < cameras; ++i)
            cameras_.emplace_back([this, &game] {
                XCamera camera(game);
                while (!stopped_) {
                    unsigned long ticket = ++begun_;
                    QImage shot = camera.shoot();
                    std::lock_guard lock(mutex_);
                    // A shot begun before one already handed in may show an older look.
                    if (stopped_ || shot.isNull() || ticket < handedIn_) continue;
                    handedIn_ = ticket;
                    onShot_(shot);
                }
            });
    }
    ~Filmstrip() { stop(); }
    Filmstrip(const Filmstrip&) = delete;
    Filmstrip& operator=(const Filmstrip&) = delete;

    void stop() {
        stopped_ = true;
        for (auto& camera : cameras_)
            if (camera.joinable()) camera.join();
    }

private:
    std::function<void(const QImage&)> onShot_;
    std::mutex mutex_;
    std::atomic<bool> stopped_ = false;
    std::atomic<unsigned long> begun_ = 0;
    unsigned long handedIn_ = 0;
    std::vector<std::thread> cameras_;
};

}  // namespace yolkanto::testing
