// SPDX-License-Identifier: GPL-3.0-or-later
// Money, bet, prize and stake, and the counters the handlers keep in tags: numbers read from and
// written to the texts that hold them, so the state stays where the window shows it.
#pragma once

#include <string>

#include "form/form1.h"
#include "platform/number_text.h"

namespace yolkanto {

// An amount in a caption: read leniently (its leading number, else 0), written as plain decimal.
// Copying one caption into another is a copy of text, not of a number, so an Amount is never
// assigned from another.
class Amount {
public:
    explicit Amount(Property<std::string>& text) : text_(text) {}
    Amount(const Amount&) = delete;

    operator double() const { return readNumber(text_); }
    Amount& operator=(double value) {
        text_ = writeNumber(value);
        return *this;
    }
    Amount& operator+=(double value) { return *this = *this + value; }
    Amount& operator-=(double value) { return *this = *this - value; }

private:
    Property<std::string>& text_;
};

// A counter in a tag: the handlers write only whole numbers there, and a tag that holds no
// number counts as 0. It is read once, when a handler takes it up, and written through.
class Counter {
public:
    explicit Counter(Property<std::string>& text) : text_(text), value_(readStrictNumber(text).value_or(0)) {}
    Counter(const Counter&) = delete;

    operator double() const { return value_; }
    Counter& operator=(double value) {
        value_ = value;
        text_ = writeNumber(value);
        return *this;
    }
    Counter& operator++() { return *this = value_ + 1; }

private:
    Property<std::string>& text_;
    double value_;
};

inline Amount credit(Form1& f) { return Amount(f.moneyLabel.Caption); }
inline Amount bet(Form1& f) { return Amount(f.betLabel.Caption); }
inline Amount prize(Form1& f) { return Amount(f.prizeLabel.Caption); }
inline Amount stake(Form1& f) { return Amount(f.stakeLabel.Caption); }
// The money in the shop, and the credit it was brought in with when the shop opened.
inline Amount shopMoney(Form1& f) { return Amount(f.shopMoneyLabel.Caption); }
inline Amount broughtIn(Form1& f) { return Amount(f.shopMoneyLabel.Tag); }

}  // namespace yolkanto
