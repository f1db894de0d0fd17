// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot written to disk whole or not at all.
#include "screenshot_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <fcntl.h>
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

// A file system may report a full disk only when the data reach it, so they are made to reach
// it before the new file takes the old one's name.
std::optional<std::string> fillNewFile(int file, std::string_view bytes) {
    if (::fchmod(file, modeOfNewFiles()) != 0) return lastError();
    if (auto problem = writeAll(file, bytes)) return problem;
    if (::fsync(file) != 0) return lastError();
    return std::nullopt;
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes) {
    auto slash = path.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                            ".yolkanto-screenshot-XXXXXX";
    int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return lastError();
    auto problem = fillNewFile(file, bytes);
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
