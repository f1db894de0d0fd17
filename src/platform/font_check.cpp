// SPDX-License-Identifier: GPL-3.0-or-later
// What the head of a font file says about the whole.
#include "platform/font_check.h"

namespace yolkanto {

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

}  // namespace

std::size_t fontHeadSize(std::string_view start) {
    if (start.size() < FontHeadStart) return FontHeadStart;
    return FontHeadStart + 16 * std::size_t(bigEndian(start, 4, 2));
}

std::optional<std::string> fontProblem(std::string_view head, std::uint64_t fileSize) {
    if (head.size() < fontHeadSize(head)) return "is cut short";
    for (std::size_t record = FontHeadStart; record < fontHeadSize(head); record += 16) {
        std::uint64_t offset = bigEndian(head, record + 8, 4), length = bigEndian(head, record + 12, 4);
        if (offset + length > fileSize) return "is cut short";
    }
    return std::nullopt;
}

}  // namespace yolkanto
