// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts live in captions as text: how the game reads and writes them.
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <system_error>

namespace yolkanto {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of the form [sign] digits [. digits] with at least one digit.
size_t numberPrefix(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        size_t fraction = i + 1;
        while (fraction < text.size() && isDigit(text[fraction])) ++fraction, ++digits;
        if (fraction > i + 1) i = fraction;
    }
    return digits > 0 ? i : 0;
}

// Amounts and counters are nearly always short whole numbers, read every millisecond: a text
// that is wholly [-]digits, at most 15 of them, is summed exactly in one pass, giving the very
// value the general conversion would give.
std::optional<double> shortWholeNumber(const std::string& text) {
    size_t i = !text.empty() && text[0] == '-';
    if (text.size() == i || text.size() - i > 15) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -double(value) : double(value);
}

// A number beyond the range of a double is held at the largest amount rather than lost as 0;
// one too small to tell from 0 is 0.
double parse(std::string_view number) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
    bool negative = number.front() == '-';
    bool tiny = number.find_first_of("123456789") > number.find('.');
    if (tiny) return 0;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

}  // namespace

double readNumber(const std::string& text) {
    if (auto whole = shortWholeNumber(text)) return *whole;
    return parse(std::string_view(text).substr(0, numberPrefix(text)));
}

std::optional<double> readStrictNumber(const std::string& text) {
    if (auto whole = shortWholeNumber(text)) return whole;
    size_t length = numberPrefix(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    return parse(text);
}

std::string writeNumber(double value) {
    if (std::isnan(value) || value == 0) return "0";  // also turns -0 into "0"
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    char buffer[400];
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return {buffer, std::to_chars(buffer, std::end(buffer), std::int64_t(value)).ptr};
    auto end = value == std::trunc(value)
                   ? std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, 0).ptr
                   : std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    return {buffer, end};
}

}  // namespace yolkanto
