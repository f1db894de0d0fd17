// SPDX-License-Identifier: GPL-3.0-or-later
// The script and the runner's output on file descriptors, with their errors and reasons.
#include "descriptor_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace yolkanto {

// Fills the 64 KiB buffer with one read, retrying when a signal interrupts it. A failed read
// throws ReadError with the input's name and the system's reason instead of returning eof, so the
// stream cannot take the failure for the end of the input. The first byte is returned without
// advancing the get area.
DescriptorInput::int_type DescriptorInput::underflow() {
    for (;;) {
        auto n = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ReadError("cannot read " + name_ + ": " + std::strerror(errno));
        if (n == 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(buffer_[0]);
    }
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    // Emptying the buffer also resets the put area, so the slot for `c` is free even after a
    // failed write.
    writeBuffered();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // problem_ is never cleared, so after the first failure every overflow and sync reports
    // failure.
    return problem_ ? traits_type::eof() : traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
    writeBuffered();
    return problem_ ? -1 : 0;
}

void DescriptorOutput::writeBuffered() {
    std::string_view bytes(pbase(), std::size_t(pptr() - pbase()));
    // The put area is reset before writing, so bytes left unwritten after a failure are dropped,
    // not kept for later.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    while (!problem_ && !bytes.empty()) {
        auto written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0)
            problem_ = std::strerror(errno);
        else
            bytes.remove_prefix(std::size_t(written));
    }
}

}  // namespace yolkanto
