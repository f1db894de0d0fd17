// SPDX-License-Identifier: GPL-3.0-or-later
// Amount texts: lenient and strict reading, and plain decimal writing.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace yolkanto {
namespace {

// One text, what the lenient reader gives for it, and whether the strict reader accepts it.
struct Reading {
    const char* text;
    // The leading number of the text, or 0 when the text does not begin with one; the strict
    // reader must give this same value whenever it accepts the text.
    double lenient;
    bool strictReads;  // whether the whole text is a number
};

// The two tests below share this table. Digits beyond a double's precision round to the nearest
// double: 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as 2^53 =
// 9007199254740992.
const Reading Readings[] = {
    {"95", 95, true},
    {"0", 0, true},
    {"-5", -5, true},
    {"+5", 5, true},
    {"2.5", 2.5, true},
    {"12abc", 12, false},
    {"", 0, false},
    {" 7", 0, false},  // only a number at the very start counts
    {"7 ", 7, false},
    {"Игра закончена!", 0, false},
    {"Ge ner.", 0, false},
    {"1e3", 1, false},  // no exponents: an amount is plain digits
    {"5.", 5, false},
    {".5", 0.5, true},
    {"-", 0, false},
    {"-x", 0, false},
    {"--5", 0, false},
    {"3.5.1", 3.5, false},
    {"1,5", 1, false},
    {"inf", 0, false},
    {"nan", 0, false},
    {"0x10", 0, false},
    {"9007199254740993", 9007199254740992, true},
    {"123456789012345678901234567890", 1.2345678901234568e29, true},
};

TEST(NumberText, ReadsTheLeadingNumberAndZeroWhenThereIsNone) {
    for (auto& r : Readings) EXPECT_EQ(readNumber(r.text), r.lenient) << '"' << r.text << '"';
}

TEST(NumberText, StrictReadingTakesOnlyATextThatIsWhollyANumber) {
    for (auto& r : Readings) {
        auto strict = readStrictNumber(r.text);
        EXPECT_EQ(strict.has_value(), r.strictReads) << '"' << r.text << '"';
        // The value is compared only when the strict reader accepts the text and the table says it
        // should, so a wrong acceptance is reported once, by the check above.
        if (strict && r.strictReads) {
            EXPECT_EQ(*strict, r.lenient) << '"' << r.text << '"';
        }
    }
}

// Four hundred nines overflow a double, whose largest value is about 1.8e308, and must saturate to
// that largest value rather than become 0 or infinity. The minus sign still counts when letters
// follow, and a value 401 places past the point underflows to 0.
TEST(NumberText, ANumberTooLargeForADoubleReadsAsTheLargestAmountNotAsZero) {
    std::string huge(400, '9');
    EXPECT_EQ(readNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(readNumber("-" + huge + "xyz"), -std::numeric_limits<double>::max());
    EXPECT_EQ(readStrictNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0);
}

// Negative zero loses its sign, and 1e15 and 1e22 come out as full digits rather than in exponent
// form.
TEST(NumberText, WritesPlainDecimalTexts) {
    const std::pair<double, const char*> writings[] = {
        {95, "95"},
        {0, "0"},
        {-0.0, "0"},
        {-5, "-5"},
        {100 - 5, "95"},
        {25095, "25095"},
        {1e15, "1000000000000000"},
        {1e22, "10000000000000000000000"},
        {9007199254740992, "9007199254740992"},
        {-123456789012, "-123456789012"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
    };
    for (auto [value, text] : writings) EXPECT_EQ(writeNumber(value), text) << value;
}

// Multiplying by 7 walks through ever larger magnitudes until the value overflows to infinity and
// the loop stops. Each truncated value must write as a sign and digits alone and read back
// exactly.
TEST(NumberText, WholeNumbersNeverGetAPointAnExponentOrAWordEvenWhenHuge) {
    for (double value = 1; std::isfinite(value); value *= 7) {
        for (double signed_ : {value, -value}) {
            auto text = writeNumber(std::trunc(signed_));
            EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
            EXPECT_EQ(readNumber(text), std::trunc(signed_)) << text;
        }
    }
    // The largest double is about 1.797e308, so its integer part has 309 digits.
    auto max = writeNumber(std::numeric_limits<double>::max());
    EXPECT_EQ(max.size(), 309u);
    EXPECT_EQ(readNumber(max), std::numeric_limits<double>::max());
}

// NaN writes as "0", and each infinity writes as the largest double of its sign.
TEST(NumberText, WritingSomethingThatIsNoNumberGivesDigitsAllTheSame) {
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::infinity()),
              writeNumber(std::numeric_limits<double>::max()));
    EXPECT_EQ(writeNumber(-std::numeric_limits<double>::infinity()),
              writeNumber(-std::numeric_limits<double>::max()));
}

// A counter kept as text is read strictly, incremented and written again; after each round trip
// the text must equal std::to_string of the next count.
TEST(NumberText, ATagCounterSurvivesTheRoundTrip) {
    for (int n : {0, 1, 2, 9, 10, 99, 12345}) {
        auto text = writeNumber(n);
        EXPECT_EQ(readStrictNumber(text), n);
        EXPECT_EQ(writeNumber(*readStrictNumber(text) + 1), std::to_string(n + 1));
    }
}

}  // namespace
}  // namespace yolkanto
