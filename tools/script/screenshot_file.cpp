// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot written to disk whole or not at all.
#include "screenshot_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace yolkanto {

namespace {

std::string lastError() { return std::strerror(errno); }

// Read and set back at once: the process has no other way to learn its mask.
mode_t modeOfNewFiles() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::optional<std::string> writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        bytes.remove_prefix(std::size_t(written));
    }
    return std::nullopt;
}

// The mode of the file the screenshot replaces, or that of a new file.
mode_t modeFor(const std::string& path) {
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    return modeOfNewFiles();
}

// Holds back the signals that end a run from the terminal or the system, for as long as a
// temporary file has a name: one ended half way would otherwise leave the file behind. They come
// when the file has taken the screenshot's name or is gone.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
        ::sigprocmask(SIG_BLOCK, &ending, &before_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// A file system may report a full disk only when the data reach it, so they are made to reach
// it before the new file takes the old one's name.
std::optional<std::string> fillNewFile(int file, mode_t mode, std::string_view bytes) {
    if (::fchmod(file, mode) != 0) return lastError();
    if (auto problem = writeAll(file, bytes)) return problem;
    if (::fsync(file) != 0) return lastError();
    return std::nullopt;
}

// The screenshot takes the place of a link, not of the file the link leads to: written through,
// it could land anywhere the link was made to point. A link is refused.
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes) {
    struct stat old;
    if (::lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode))
        return "it is a symbolic link; name the file itself";
    auto slash = path.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                            ".yolkanto-screenshot-XXXXXX";
    const mode_t mode = modeFor(path);
    SignalsHeld held;
    int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return lastError();
    auto problem = fillNewFile(file, mode, bytes);
    if (::close(file) != 0 && !problem) problem = lastError();
    if (!problem && ::rename(temporary.c_str(), path.c_str()) != 0) problem = lastError();
    if (problem) ::unlink(temporary.c_str());
    return problem;
}

}  // namespace

std::optional<std::string> writePng(const QImage& image, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return "the picture cannot be made into a PNG";
    return replaceFile(path, std::string_view(png.constData(), std::size_t(png.size())));
}

}  // namespace yolkanto
