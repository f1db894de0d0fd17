// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file that lies beside the program without ever waiting on it: a regular file
// only, and only up to a size.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace yolkanto {

namespace {

FileBytes refused(std::string problem) { return {{}, std::move(problem)}; }

FileBytes failed() { return refused(std::string("cannot be read: ") + std::strerror(errno)); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes) {
    const auto tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return failed();
    if (!S_ISREG(info.st_mode)) return refused("is not a regular file");
    if (std::size_t(info.st_size) > maxBytes) return refused(tooLarge);
    // Something else may have taken the file's name since: the open never waits, and what it
    // opened is looked at once more.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return failed();
    if (::fstat(file.get(), &info) != 0) return failed();
    if (!S_ISREG(info.st_mode)) return refused("is not a regular file");
    FileBytes read;
    read.bytes.reserve(std::size_t(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        auto n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed();
        if (n == 0) break;
        if (read.bytes.size() + std::size_t(n) > maxBytes) return refused(tooLarge);
        read.bytes.append(chunk, std::size_t(n));
    }
    return read;
}

}  // namespace yolkanto
