// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus, asked once with a deadline before Qt waits on it without one.
#include "qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace yolkanto {

namespace {

// A healthy bus answers in milliseconds; a machine busy enough to take seconds is still given
// them, since a player who needs a screen reader needs the bus.
constexpr int PatienceMs = 5000;

// Where the first address of a list ("unix:path=/run/user/1000/bus,guid=…;…") leads, for the
// Unix sockets a desktop's bus listens on.
std::optional<std::pair<sockaddr_un, socklen_t>> socketOf(std::string_view address) {
    address = address.substr(0, address.find(';'));
    if (!address.starts_with("unix:")) return std::nullopt;
    address.remove_prefix(5);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    for (std::string_view key : {"path=", "abstract="}) {
        auto at = address.find(key);
        if (at == std::string_view::npos || (at > 0 && address[at - 1] != ',')) continue;
        auto value = address.substr(at + key.size());
        value = value.substr(0, value.find(','));
        bool abstract = key == "abstract=";
        if (value.size() + abstract >= sizeof where.sun_path) return std::nullopt;
        std::memcpy(where.sun_path + abstract, value.data(), value.size());
        return std::pair(where, socklen_t(offsetof(sockaddr_un, sun_path) + abstract + value.size()));
    }
    return std::nullopt;
}

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Waits for `events` on the socket until `deadline`.
bool ready(int socket, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd wanted{socket, events, 0};
        int n = ::poll(&wanted, 1, int(std::max<long long>(0, left.count())));
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

}  // namespace

bool sessionBusAnswers(const std::string& address, int timeoutMs) {
    auto where = socketOf(address);
    if (!where) return true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Socket bus;
    if (bus.get() < 0) return true;
    if (::connect(bus.get(), reinterpret_cast<const sockaddr*>(&where->first), where->second) != 0) {
        // A bus whose queue of callers is full takes no more: it is not answering them.
        if (errno != EAGAIN && errno != EINPROGRESS) return true;
        if (!ready(bus.get(), POLLOUT, deadline)) return false;
    }
    // The handshake's first line; any answer, even a refusal, shows that the bus is reading.
    std::string hello = std::string(1, '\0') + "AUTH EXTERNAL ";
    for (char digit : std::to_string(::getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", unsigned(digit));
        hello += hex;
    }
    hello += "\r\n";
    if (::send(bus.get(), hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size())) return true;
    if (!ready(bus.get(), POLLIN, deadline)) return false;
    return true;
}

void leaveOutASilentSessionBus() {
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty() || sessionBusAnswers(address.toStdString(), PatienceMs)) return;
    std::fprintf(
        stderr,
        "yolkanto: the session bus %s does not answer; the game opens without it, and screen readers "
        "cannot reach it\n",
        address.constData());
    // An address that fails at once: Qt then goes on without a bus, as on a system that has none.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/yolkanto-session-bus-left-out");
}

}  // namespace yolkanto
