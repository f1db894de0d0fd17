// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a scenario: one command a line, on the game's virtual clock, without a window.
#include "script_runner.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cctype>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <variant>

#include "host/headless_game.h"
#include "host/property_text.h"
#include "machine/timer_table.h"
#include "platform/number_text.h"
#include "platform/trimmed.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"
#include "script_boxes.h"
#include "script_lines.h"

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

// A token of the script as an error message quotes it: one wrong token of a megabyte must
// not flood the terminal, so at most its first 200 characters are shown.
std::string shown(const std::string& token) {
    constexpr size_t Longest = 200;
    size_t characters = 0;
    for (size_t at = 0; at < token.size(); ++at) {
        bool startsACharacter = (static_cast<unsigned char>(token[at]) & 0xC0) != 0x80;
        if (startsACharacter && ++characters > Longest) return "\"" + token.substr(0, at) + "...\"";
    }
    return "\"" + token + "\"";
}

bool isHexColourAt(const std::string& line, size_t hash) {
    size_t i = hash + 1, digits = 0;
    while (i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    return digits == 6 && (i == line.size() || std::isspace(static_cast<unsigned char>(line[i])));
}

// A "#" outside a text starts a comment when it begins a word, unless the word is a colour.
std::string withoutComment(const std::string& line) {
    bool inText = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inText && c == '\\')
            ++i;
        else if (c == '"')
            inText = !inText;
        else if (!inText && c == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))) &&
                 !isHexColourAt(line, i))
            return line.substr(0, i);
    }
    return line;
}

// Reads the words and texts of one line.
class Cursor {
public:
    explicit Cursor(std::string line) : line_(std::move(line)) {}

    bool atEnd() {
        skipSpace();
        return pos_ >= line_.size();
    }

    std::string word() {
        skipSpace();
        size_t start = pos_;
        while (pos_ < line_.size() && !std::isspace(static_cast<unsigned char>(line_[pos_]))) ++pos_;
        if (start == pos_) throw ScriptError("a word is missing");
        return line_.substr(start, pos_ - start);
    }

    std::string text() {
        skipSpace();
        if (pos_ >= line_.size() || line_[pos_] != '"')
            throw ScriptError("a text in double quotes is missing");
        std::string text;
        for (++pos_; pos_ < line_.size(); ++pos_) {
            char c = line_[pos_];
            if (c == '"') {
                ++pos_;
                return text;
            }
            if (c == '\\') {
                if (++pos_ >= line_.size() || (line_[pos_] != '"' && line_[pos_] != '\\'))
                    throw ScriptError("only \\\" and \\\\ may follow a backslash");
                c = line_[pos_];
            }
            text += c;
        }
        throw ScriptError("the text is not terminated");
    }

    // A text in double quotes, or a single word as it stands.
    std::string textOrWord() {
        skipSpace();
        return pos_ < line_.size() && line_[pos_] == '"' ? text() : word();
    }

    std::string rest() {
        skipSpace();
        auto rest = line_.substr(pos_);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        pos_ = line_.size();
        return rest;
    }

    void end() {
        if (!atEnd()) throw ScriptError("unexpected " + shown(rest()) + " at the end of the line");
    }

private:
    void skipSpace() {
        while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_]))) ++pos_;
    }
    std::string line_;
    size_t pos_ = 0;
};

// Eleven and a half days of the game's time: more than any story needs, and short enough
// that a mistyped wait ends in seconds rather than never.
constexpr long long LongestWait = 1'000'000'000;
constexpr long long FarOutside = 1'000'000'000;
constexpr long long LargestSeed = 1LL << 62;

// A whole number within [lowest, highest], as a wait or a coordinate is written.
long long wholeNumber(const std::string& word, long long lowest, long long highest) {
    auto value = readStrictNumber(word);
    if (!value || *value != std::trunc(*value)) throw ScriptError(shown(word) + " is not a whole number");
    if (*value < double(lowest) || *value > double(highest))
        throw ScriptError(shown(word) + " is not between " + std::to_string(lowest) + " and " +
                          std::to_string(highest));
    return static_cast<long long>(*value);
}

const std::pair<const char*, Key> KeyNames[] = {
    {"Tab", Key::Tab},      {"Shift+Tab", Key::BackTab}, {"Space", Key::Space}, {"Return", Key::Return},
    {"Enter", Key::Return}, {"Escape", Key::Escape},     {"Left", Key::Left},   {"Right", Key::Right},
    {"Up", Key::Up},        {"Down", Key::Down},
};

std::optional<Key> keyNamed(const std::string& name) {
    for (auto& [word, key] : KeyNames)
        if (name == word) return key;
    return std::nullopt;
}

// One printable character, in UTF-8: what a key gives the text box.
bool isOneCharacter(const std::string& text) {
    auto characters = QString::fromStdString(text).toUcs4();
    return characters.size() == 1 && QChar::isPrint(characters[0]);
}

// A value as `print` writes it; texts also keep their raw form for comparison.
struct Value {
    std::string printed;
    bool isText = false;
    std::string text;
};

Value plainValue(std::string printed) { return {std::move(printed), false, {}}; }
Value textValue(const std::string& text) { return {quote(text), true, text}; }

class Scenario {
public:
    Scenario(std::ostream& out, std::ostream& err, std::string programFolder)
        : out_(out),
          host_(boxes_, decoder_, err, {.programFolder = std::move(programFolder), .clockSeed = clockSeed}) {}

    bool failed() const { return failed_; }

    void run(const std::string& line, int number) {
        Cursor cursor(withoutComment(line));
        if (cursor.atEnd()) return;
        auto command = cursor.word();
        if (command == "wait")
            wait(cursor);
        else if (command == "click")
            clickOn(cursor);
        else if (command == "clickat")
            clickAt(cursor);
        else if (command == "type")
            type(cursor);
        else if (command == "key")
            key(cursor);
        else if (command == "answer")
            answer(cursor);
        else if (command == "draw")
            draw(cursor);
        else if (command == "seed")
            seed(cursor);
        else if (command == "print")
            print(cursor);
        else if (command == "expect")
            expect(cursor, number);
        else if (command == "screenshot")
            screenshot(cursor);
        else
            throw ScriptError("unknown command " + shown(command));
    }

private:
    Element& element(const std::string& name) {
        auto e = host_.form().find(name);
        if (!e) throw ScriptError("no element named " + shown(name));
        return *e;
    }

    void wait(Cursor& c) {
        auto ms = wholeNumber(c.word(), 0, LongestWait);
        c.end();
        host_.wait(ms);
    }

    void clickOn(Cursor& c) {
        auto& e = element(c.word());
        c.end();
        if (e.kind() == Kind::Timer) throw ScriptError("a timer cannot be clicked");
        auto [x, y] = e.centre();
        mouseClick(x, y);
    }

    void clickAt(Cursor& c) {
        auto x = wholeNumber(c.word(), -FarOutside, FarOutside);
        auto y = wholeNumber(c.word(), -FarOutside, FarOutside);
        c.end();
        mouseClick(int(x), int(y));
    }

    // As in the window: the element under the mouse takes the focus, and the ring hides.
    void mouseClick(int x, int y) {
        host_.game().keyboard.pointerClicked(host_.dispatcher().elementAt(x, y));
        host_.clickAt(x, y);
    }

    void type(Cursor& c) {
        auto& e = element(c.word());
        auto text = c.text();
        c.end();
        if (e.kind() != Kind::TextBox) throw ScriptError("\"" + e.name() + "\" is not a text box");
        host_.dispatcher().type(static_cast<TextBox&>(e), text);
    }

    void key(Cursor& c) {
        auto name = c.textOrWord();
        c.end();
        auto& keyboard = host_.game().keyboard;
        if (auto key = keyNamed(name))
            keyboard.press(*key);
        else if (isOneCharacter(name))
            keyboard.character(name);
        else
            throw ScriptError("unknown key " + shown(name));
    }

    void answer(Cursor& c) {
        auto word = c.word();
        c.end();
        if (word == "yes")
            boxes_.queue(Answer::Yes);
        else if (word == "no")
            boxes_.queue(Answer::No);
        else
            throw ScriptError("answer yes or answer no");
    }

    void draw(Cursor& c) {
        if (c.atEnd()) throw ScriptError("draw needs at least one digit");
        while (!c.atEnd()) {
            auto word = c.word();
            if (word.size() != 1 || !std::isdigit(static_cast<unsigned char>(word[0])))
                throw ScriptError(shown(word) + " is not a digit 0 to 9");
            host_.queueDigit(word[0] - '0');
        }
    }

    void seed(Cursor& c) {
        auto n = wholeNumber(c.word(), 0, LargestSeed);
        c.end();
        host_.random().seed(std::uint64_t(n));
    }

    Value evaluate(const std::string& expr) {
        if (expr == "now") return plainValue(writeNumber(double(host_.dispatcher().now())));
        if (expr == "timers") {
            std::string running;
            for (auto& row : TimerTable) {
                auto& timer = host_.form().*row.timer;
                if (timer.Enabled) running += (running.empty() ? "" : " ") + timer.name();
            }
            return plainValue(running);
        }
        if (expr == "focus") {
            auto focus = host_.game().keyboard.focus();
            return plainValue(focus ? focus->name() : "none");
        }
        if (expr == "messages") {
            std::string joined;
            if (auto dropped = boxes_.dropped())
                joined.append("(").append(std::to_string(dropped)).append(" earlier)");
            for (auto& message : boxes_.takeShown()) joined += (joined.empty() ? "" : " || ") + message;
            return textValue(joined);
        }
        if (expr.starts_with("same(") && expr.ends_with(")")) {
            auto inside = expr.substr(5, expr.size() - 6);
            auto comma = inside.find(',');
            if (comma == std::string::npos) throw ScriptError("same(NAME,NAME) needs two names");
            auto a = picture(element(trimmed(inside.substr(0, comma))));
            auto b = picture(element(trimmed(inside.substr(comma + 1))));
            return plainValue(a && a == b ? "true" : "false");
        }
        auto dot = expr.rfind('.');
        if (dot == std::string::npos) throw ScriptError(shown(expr) + " is not something to print");
        auto& e = element(expr.substr(0, dot));
        return propertyValue(e, expr.substr(dot + 1));
    }

    Picture picture(Element& e) {
        auto ref = e.property(PropertyName::Picture);
        if (auto p = std::get_if<Property<Picture>*>(&ref)) return **p;
        throw ScriptError("\"" + e.name() + "\" shows no picture");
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

    void print(Cursor& c) {
        auto expr = c.rest();
        auto value = evaluate(expr);  // before anything is written: a wrong expression prints nothing
        out_ << expr << " = " << value.printed << '\n';
    }

    static bool matches(const Value& actual, const std::string& expected) {
        if (!expected.empty() && expected.front() == '"') {
            Cursor cursor(expected);
            auto text = cursor.text();
            cursor.end();
            return actual.isText && actual.text == text;
        }
        if (actual.isText) return false;
        auto a = readStrictNumber(actual.printed), b = readStrictNumber(expected);
        if (a && b) return *a == *b;
        return QString::fromStdString(actual.printed)
                   .compare(QString::fromStdString(expected), Qt::CaseInsensitive) == 0;
    }

    // The expression runs up to the first blank outside parentheses: "same(A, B)" is one.
    static std::pair<std::string, std::string> splitExpectation(const std::string& rest) {
        int depth = 0;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == '(')
                ++depth;
            else if (rest[i] == ')')
                --depth;
            else if (depth == 0 && std::isspace(static_cast<unsigned char>(rest[i])))
                return {rest.substr(0, i), trimmed(rest.substr(i))};
        }
        throw ScriptError("expect needs an expression and a value");
    }

    void expect(Cursor& c, int number) {
        auto [expr, expected] = splitExpectation(c.rest());
        auto actual = evaluate(expr);
        if (expected.empty()) throw ScriptError("expect needs a value");
        if (matches(actual, expected)) return;
        failed_ = true;
        out_ << "FAIL line " << number << ": " << expr << " = " << actual.printed << ", expected " << expected
             << '\n';
    }

    void screenshot(Cursor& c) {
        auto file = c.textOrWord();
        c.end();
        // At the screen scale Qt is given (QT_SCALE_FACTOR), as the window would show it.
        if (!renderForm(host_.form(), qGuiApp->devicePixelRatio()).save(QString::fromStdString(file), "PNG"))
            throw ScriptError("cannot write the screenshot " + shown(file));
    }

    std::ostream& out_;
    ScriptBoxes boxes_;
    QtPictureDecoder decoder_;
    HeadlessGame host_;
    bool failed_ = false;
};

}  // namespace

int runScript(std::istream& in, std::ostream& out, std::ostream& err, const std::string& programFolder) {
    int number = 0;
    try {
        Scenario scenario(out, err, programFolder);
        ScriptLines lines(in);
        for (std::string line; lines.next(line);) scenario.run(line, ++number);
        if (in.bad()) throw ScriptError("the script cannot be read any further");
        return scenario.failed() ? Failed : Passed;
    } catch (const ScriptError& error) {
        out.flush();
        err << "line " << number << ": " << error.what() << '\n';
        return ScriptWrong;
    } catch (const std::exception& error) {
        // Not the script's fault, but the run still ends with a message instead of a crash.
        out.flush();
        err << "line " << number << ": the game failed: " << error.what() << '\n';
        return ScriptWrong;
    }
}

}  // namespace yolkanto
