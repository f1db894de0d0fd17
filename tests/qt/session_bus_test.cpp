// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus asked with a deadline: one that takes callers and never answers is found out in
// time, and any other is left for Qt to use or to give up on.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "qt/session_bus.h"

namespace yolkanto::testing {
namespace {

// A bus of this test's own at `path` (abstract when it starts with '@'), listening; when it
// answers, each caller gets the handshake's answer.
class FakeBus {
public:
    FakeBus(const std::string& path, bool answers) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::memcpy(where.sun_path, path.data(), path.size());
        if (path[0] == '@')
            where.sun_path[0] = '\0';
        else
            ::unlink(path.c_str());
        auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&where), length), 0) << path;
        EXPECT_EQ(::listen(fd_, 8), 0);
        if (answers)
            answerer_ = std::thread([this] {
                int caller = ::accept(fd_, nullptr, nullptr);
                if (caller < 0) return;
                ::send(caller, "OK 0123456789abcdef\r\n", 21, MSG_NOSIGNAL);
                ::close(caller);
            });
        path_ = path;
    }
    ~FakeBus() {
        ::shutdown(fd_, SHUT_RDWR);
        if (answerer_.joinable()) answerer_.join();
        ::close(fd_);
        if (path_[0] != '@') ::unlink(path_.c_str());
    }

private:
    int fd_;
    std::thread answerer_;
    std::string path_;
};

TEST(SessionBus, OnlyABusThatTakesCallersAndNeverAnswersIsLeftOut) {
    const std::string base = ::testing::TempDir() + "yolkanto-bus-" + std::to_string(::getpid());
    const struct {
        const char* what;
        std::string address;
        const char* listening;  // the fake bus's socket, if there is one
        bool answers;
        bool answered;
    } cases[] = {
        {"a bus that answers", "unix:path=" + base + "-ok,guid=00", "-ok", true, true},
        {"a bus that never answers", "unix:path=" + base + "-hung", "-hung", false, false},
        {"an abstract one that never answers", "unix:abstract=" + base + "-abstract,guid=00", "@", false,
         false},
        {"no bus at all", "unix:path=" + base + "-none", nullptr, false, true},
        {"an address the game does not read", "tcp:host=localhost,port=1", nullptr, false, true},
    };
    for (auto& c : cases) {
        std::string socket = !c.listening                      ? ""
                             : std::string(c.listening) == "@" ? "@" + base + "-abstract"
                                                               : base + c.listening;
        std::optional<FakeBus> bus;
        if (c.listening) bus.emplace(socket, c.answers);
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(sessionBusAnswers(c.address, 300), c.answered) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
    }
}

}  // namespace
}  // namespace yolkanto::testing
