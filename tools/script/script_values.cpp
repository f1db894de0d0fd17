// SPDX-License-Identifier: GPL-3.0-or-later
// What `print` and `expect` evaluate, and how an expected value is compared.
#include "script_values.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>

#include "host/property_text.h"
#include "machine/timer_table.h"
#include "platform/number_text.h"
#include "platform/trimmed.h"
#include "script_cursor.h"
#include "script_error.h"
#include "script_numbers.h"
#include "script_scenario.h"

namespace yolkanto {

namespace {

std::string quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

Value plainValue(std::string printed) { return {std::move(printed), Value::Plain, {}}; }
Value textValue(const std::string& text) { return {quote(text), Value::Text, text}; }

Value runningTimers(Scenario& s) {
    std::string running;
    for (auto& row : TimerTable) {
        auto& timer = s.host().form().*row.timer;
        if (timer.Enabled) running += (running.empty() ? "" : " ") + timer.name();
    }
    return {running, Value::List, {}};
}

Value focus(Scenario& s) {
    auto focus = s.host().game().keyboard.focus();
    return plainValue(focus ? focus->name() : "none");
}

Value messages(Scenario& s) {
    std::string joined;
    if (auto dropped = s.boxes().dropped())
        joined.append("(").append(std::to_string(dropped)).append(" earlier)");
    for (auto& message : s.boxes().takeShown()) joined += (joined.empty() ? "" : " || ") + message;
    return textValue(joined);
}

Value sounds(Scenario& s) { return textValue(s.sounds().take()); }

// What the game said aloud since the last look, each saying apart.
Value said(Scenario& s) {
    std::string joined;
    for (auto& words : s.host().game().narration.take()) joined += (joined.empty() ? "" : " || ") + words;
    return textValue(joined);
}

Picture picture(Element& e) {
    auto ref = e.property(PropertyName::Picture);
    if (auto p = std::get_if<Property<Picture>*>(&ref)) return **p;
    throw ScriptError("\"" + e.name() + "\" shows no picture");
}

Value samePicture(Scenario& s, const std::string& inside) {
    auto comma = inside.find(',');
    if (comma == std::string::npos) throw ScriptError("same(NAME,NAME) needs two names");
    auto a = picture(s.element(trimmed(inside.substr(0, comma))));
    auto b = picture(s.element(trimmed(inside.substr(comma + 1))));
    return plainValue(a && a == b ? "true" : "false");
}

Value propertyValue(Element& e, const std::string& name) {
    for (auto& [word, id] : PropertyNames) {
        if (name != word) continue;
        auto property = propertyAsText(e, id);
        if (!property) throw ScriptError("\"" + e.name() + "\" has no " + name);
        return property->isText ? textValue(property->text) : plainValue(property->text);
    }
    throw ScriptError("unknown property " + shown(name));
}

// Two numbers as numbers: whole ones exactly, others as the game reads its amounts; nothing
// when either is no number.
std::optional<bool> sameNumber(const std::string& a, const std::string& b) {
    auto wholeA = readWholeNumber(a), wholeB = readWholeNumber(b);
    if (wholeA && wholeB) return *wholeA == *wholeB;
    auto numberA = readStrictNumber(a), numberB = readStrictNumber(b);
    if (numberA && numberB) return *numberA == *numberB;
    return std::nullopt;
}

}  // namespace

Value evaluate(Scenario& s, const std::string& expr) {
    if (expr == "now") return plainValue(std::to_string(s.host().dispatcher().now()));
    if (expr == "timers") return runningTimers(s);
    if (expr == "focus") return focus(s);
    if (expr == "messages") return messages(s);
    if (expr == "sounds") return sounds(s);
    if (expr == "said") return said(s);
    if (expr.starts_with("same(") && expr.ends_with(")"))
        return samePicture(s, expr.substr(5, expr.size() - 6));
    auto dot = expr.rfind('.');
    if (dot == std::string::npos) throw ScriptError(shown(expr) + " is not something to print");
    return propertyValue(s.element(expr.substr(0, dot)), expr.substr(dot + 1));
}

bool matches(const Value& actual, const std::string& expected) {
    Cursor cursor(expected);
    if (expected.front() == '"') {
        auto text = cursor.text("VALUE");
        cursor.end();
        return actual.kind == Value::Text && actual.text == text;
    }
    if (actual.kind != Value::List) {
        cursor.word("VALUE");
        cursor.end();
    }
    if (actual.kind == Value::Text) return false;
    if (auto same = sameNumber(actual.printed, expected)) return *same;
    return QString::fromStdString(actual.printed)
               .compare(QString::fromStdString(expected), Qt::CaseInsensitive) == 0;
}

}  // namespace yolkanto
