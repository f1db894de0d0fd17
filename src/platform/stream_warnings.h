// SPDX-License-Identifier: GPL-3.0-or-later
// Warnings written to a stream: the runner's standard error, or a test's string.
#pragma once

#include <ostream>
#include <string>

#include "platform/services.h"

namespace yolkanto {

class StreamWarnings : public Warnings {
public:
    explicit StreamWarnings(std::ostream& out) : out_(out) {}
    void warn(const std::string& line) override { out_ << line; }

private:
    std::ostream& out_;
};

}  // namespace yolkanto
