// SPDX-License-Identifier: GPL-3.0-or-later
// The script read from, and the runner's output written to, a file descriptor, so that a failed
// read or write is seen with its reason: the standard streams take a read error for the end of
// the input and forget why a write failed.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace yolkanto {

// A read that failed; what() says what could not be read, and why.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DescriptorInput : public std::streambuf {
public:
    // `name`: the input as a message names it ("story.ys", "the standard input").
    DescriptorInput(int descriptor, std::string name) : descriptor_(descriptor), name_(std::move(name)) {}

protected:
    // Throws ReadError.
    int_type underflow() override;

private:
    int descriptor_;
    std::string name_;
    std::array<char, 1 << 16> buffer_;
};

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    // Why a write failed, after the first that did; nothing is written after it.
    const std::optional<std::string>& problem() const { return problem_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void writeBuffered();

    int descriptor_;
    std::optional<std::string> problem_;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace yolkanto
