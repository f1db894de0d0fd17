// SPDX-License-Identifier: GPL-3.0-or-later
// What a GIF says about its first picture, checked before anything is decoded: its size and
// place on its screen, and whether its compressed data draws every one of its pixels.
#include "platform/gif_check.h"

#include <array>
#include <cstdint>

namespace yolkanto {

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21, ImageSeparator = 0x2C, Trailer = 0x3B;

// The bytes of a GIF, read front to back; reading past the end yields nothing.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    bool has(size_t n) const { return bytes_.size() - pos_ >= n; }
    std::uint8_t byte() { return has(1) ? std::uint8_t(bytes_[pos_++]) : 0; }
    int word() {
        int low = byte();
        return low | byte() << 8;
    }
    void skip(size_t n) { pos_ += has(n) ? n : bytes_.size() - pos_; }

    // Data sub-blocks up to their empty terminator or the end of the file, joined together.
    std::string subBlocks() {
        std::string data;
        while (has(1)) {
            size_t size = byte();
            if (size == 0) break;
            size_t there = has(size) ? size : bytes_.size() - pos_;
            data.append(bytes_.substr(pos_, there));
            pos_ += there;
        }
        return data;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

void skipColourTable(Bytes& in, std::uint8_t flags) {
    if (flags & 0x80) in.skip(3u << ((flags & 7) + 1));
}

// How many pixels LZW-compressed `data` draws before its end code or its end, counted without
// drawing them: each code stands for a string one longer than the string of the code before.
// Nothing when a code is one the decoder cannot know yet: the data is damaged. No string is
// empty, so a previous length of 0 means that a clear code has just started a new table.
std::optional<std::uint64_t> pixelsDrawn(const std::string& data, int minCodeSize) {
    constexpr int MaxCodes = 4096;
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::array<std::uint32_t, MaxCodes> length{};
    int codeSize = minCodeSize + 1, next = end + 1;
    std::uint32_t previous = 0;
    std::uint64_t pixels = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    size_t pos = 0;
    for (;;) {
        while (bitCount < codeSize && pos < data.size()) {
            bits |= std::uint32_t(std::uint8_t(data[pos++])) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize) return pixels;
        int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = end + 1;
            previous = 0;
            continue;
        }
        if (code == end) return pixels;
        std::uint32_t drawn;
        if (code < clear)
            drawn = 1;
        else if (code < next && previous)
            drawn = length[code];
        else if (code == next && previous)
            drawn = previous + 1;
        else
            return std::nullopt;
        if (previous && next < MaxCodes) {
            length[next++] = previous + 1;
            if (next == 1 << codeSize && codeSize < 12) ++codeSize;
        }
        pixels += drawn;
        previous = drawn;
    }
}

}  // namespace

std::optional<std::string> gifProblem(std::string_view bytes, int maxWidth, int maxHeight) {
    if (!bytes.starts_with("GIF87a") && !bytes.starts_with("GIF89a")) return "is not a GIF picture";
    auto fits = [&](int width, int height) { return width <= maxWidth && height <= maxHeight; };
    auto limit = std::to_string(maxWidth) + " by " + std::to_string(maxHeight) + " pixels";
    Bytes in(bytes.substr(6));
    int screenWidth = in.word(), screenHeight = in.word();
    if (!fits(screenWidth, screenHeight)) return "is larger than " + limit;
    std::uint8_t screenFlags = in.byte();
    in.skip(2);
    skipColourTable(in, screenFlags);
    for (;;) {
        if (!in.has(1)) return "is cut short";
        std::uint8_t block = in.byte();
        if (block == ExtensionIntroducer) {
            in.byte();
            in.subBlocks();
        } else if (block == ImageSeparator) {
            int left = in.word(), top = in.word(), width = in.word(), height = in.word();
            if (!fits(width, height)) return "is larger than " + limit;
            if (width == 0 || height == 0) return "holds an empty picture";
            // A decoder draws the picture onto a canvas of the screen's size; a screen that
            // declares no width or height gets whatever the picture's place and size reach.
            int canvasWidth = screenWidth > 0 ? screenWidth : left + width;
            int canvasHeight = screenHeight > 0 ? screenHeight : top + height;
            auto place = "places its picture at " + std::to_string(left) + "," + std::to_string(top);
            if (!fits(canvasWidth, canvasHeight)) return place.append(", beyond ").append(limit);
            if (left + width > canvasWidth || top + height > canvasHeight)
                return place + (left < canvasWidth && top < canvasHeight ? ", partly off its screen"
                                                                         : ", off its screen");
            skipColourTable(in, in.byte());
            // The format's codes start at 3 bits, for pictures of 2 colours too: decoders read
            // a smaller start as damage and draw nothing.
            int minCodeSize = in.byte();
            if (minCodeSize < 2 || minCodeSize > 8) return "is damaged";
            auto drawn = pixelsDrawn(in.subBlocks(), minCodeSize);
            if (!drawn) return "is damaged";
            if (*drawn < std::uint64_t(width) * std::uint64_t(height)) return "is cut short";
            return std::nullopt;
        } else if (block == Trailer) {
            return "holds no picture";
        } else {
            return "is damaged";
        }
    }
}

}  // namespace yolkanto
