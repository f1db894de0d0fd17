// SPDX-License-Identifier: GPL-3.0-or-later
// What `print` and `expect` evaluate: the clock, the running timers, the focus, the message
// boxes shown, whether two elements show the same picture, and any element's property.
#pragma once

#include <string>

namespace yolkanto {

class Scenario;

// A value as `print` writes it; texts also keep their raw form for comparison.
struct Value {
    enum Kind { Plain, Text, List };  // a list's words are compared as one value
    std::string printed;
    Kind kind = Plain;
    std::string text;
};

// Throws a ScriptError for an expression that names nothing to print.
Value evaluate(Scenario& scenario, const std::string& expr);

// Whether `actual` is what an expectation wrote: a text in double quotes matches only that
// text; a number matches the same number however written; any other word matches regardless
// of case. Only a list may be written as more than one word.
bool matches(const Value& actual, const std::string& expected);

}  // namespace yolkanto
