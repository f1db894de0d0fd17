// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file that lies beside the program without ever waiting on it: a regular file
// only, and only up to a size.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace yolkanto {

namespace {

FileBytes refused(std::string problem) { return {{}, std::move(problem)}; }

class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int fd) { fd_ = fd; }
    int get() const { return fd_; }

private:
    int fd_ = -1;
};

std::string tooLarge(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

std::string failure() { return std::string("cannot be read: ") + std::strerror(errno); }

// Opens the regular file at `path` of at most `maxBytes` into `file`, and gives its size; or why not.
std::string openRegular(const std::string& path, std::size_t maxBytes, Descriptor& file, std::size_t& size) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return failure();
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (std::size_t(info.st_size) > maxBytes) return tooLarge(maxBytes);
    // Something else may have taken the file's name since: the open never waits, and what it
    // opened is looked at once more.
    file.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return failure();
    if (::fstat(file.get(), &info) != 0) return failure();
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    if (std::size_t(info.st_size) > maxBytes) return tooLarge(maxBytes);
    size = std::size_t(info.st_size);
    return {};
}

}  // namespace

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes) {
    Descriptor file;
    std::size_t size = 0;
    if (auto problem = openRegular(path, maxBytes, file, size); !problem.empty()) return refused(problem);
    FileBytes read;
    read.bytes.reserve(size);
    char chunk[1 << 16];
    for (;;) {
        auto n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(failure());
        if (n == 0) break;
        if (read.bytes.size() + std::size_t(n) > maxBytes) return refused(tooLarge(maxBytes));
        read.bytes.append(chunk, std::size_t(n));
    }
    return read;
}

MappedFile mapRegularFile(const std::string& path, std::size_t maxBytes) {
    Descriptor file;
    std::size_t size = 0;
    if (auto problem = openRegular(path, maxBytes, file, size); !problem.empty())
        return {nullptr, 0, problem};
    if (size == 0) return {nullptr, 0, "is empty"};
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
    if (at == MAP_FAILED) return {nullptr, 0, std::string("cannot be mapped: ") + std::strerror(errno)};
    return {static_cast<const unsigned char*>(at), size, {}};
}

}  // namespace yolkanto
