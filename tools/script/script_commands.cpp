// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a scenario: a table of names, each with the parser that plays its line.
#include "script_commands.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/trimmed.h"
#include "qt/painter.h"
#include "qt/screen_scale.h"
#include "screenshot_file.h"
#include "script_cursor.h"
#include "script_error.h"
#include "script_numbers.h"
#include "script_scenario.h"
#include "script_values.h"

namespace yolkanto {

namespace {

// The words after a command's name, each called in messages as the command's usage calls it.
class Arguments {
public:
    Arguments(Cursor& cursor, std::string_view usage, std::uint64_t line)
        : cursor_(cursor), usage_(usage), line_(line) {}

    std::uint64_t line() const { return line_; }
    std::string_view usage() const { return usage_; }

    std::string word(std::string_view name) { return cursor_.word(named(name)); }
    std::string text(std::string_view name) { return cursor_.text(named(name)); }
    std::string textOrWord(std::string_view name) { return cursor_.textOrWord(named(name)); }
    std::string rest() { return cursor_.rest(); }
    bool atEnd() { return cursor_.atEnd(); }
    void end() { cursor_.end(); }

    // A whole number within [lowest, highest], written in digits.
    long long number(std::string_view name, long long lowest, long long highest) {
        auto word = this->word(name);
        auto value = readWholeNumber(word);
        if (!value || *value < lowest || *value > highest)
            throw ScriptError(named(name) + " must be a whole number from " + std::to_string(lowest) +
                              " to " + std::to_string(highest) + " in digits, not " + shown(word));
        return *value;
    }

private:
    // "clickat X Y: Y"
    std::string named(std::string_view name) const { return std::string(usage_).append(": ").append(name); }

    Cursor& cursor_;
    std::string_view usage_;
    std::uint64_t line_;
};

// Eleven and a half days of the game's time: more than any story needs, and short enough
// that a mistyped wait ends in seconds rather than never.
constexpr long long LongestWait = 1'000'000'000;
constexpr long long FarOutside = 1'000'000'000;
constexpr long long LargestSeed = 1LL << 62;

void wait(Scenario& s, Arguments& a) {
    auto ms = a.number("MS", 0, LongestWait);
    a.end();
    s.host().wait(ms);
}

void click(Scenario& s, Arguments& a) {
    auto& e = s.element(a.word("NAME"));
    a.end();
    if (e.kind() == Kind::Timer) throw ScriptError("a timer cannot be clicked");
    auto [x, y] = e.centre();
    s.mouseClick(x, y);
}

void clickAt(Scenario& s, Arguments& a) {
    auto x = a.number("X", -FarOutside, FarOutside);
    auto y = a.number("Y", -FarOutside, FarOutside);
    a.end();
    s.mouseClick(int(x), int(y));
}

void type(Scenario& s, Arguments& a) {
    auto& e = s.element(a.word("NAME"));
    auto text = a.text("TEXT");
    a.end();
    if (e.kind() != Kind::TextBox) throw ScriptError("\"" + e.name() + "\" is not a text box");
    s.host().dispatcher().type(static_cast<TextBox&>(e), text);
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

// One whole printable character in UTF-8: what a key gives the text box. A byte of a
// character alone is none, though a decoder would show it as the replacement character.
bool isOneCharacter(const std::string& text) {
    auto decoded = QString::fromStdString(text);
    auto characters = decoded.toUcs4();
    return decoded.toStdString() == text && characters.size() == 1 && QChar::isPrint(characters[0]);
}

void key(Scenario& s, Arguments& a) {
    auto name = a.textOrWord("KEY");
    a.end();
    auto& game = s.host().game();
    if (auto key = keyNamed(name))
        game.press(*key);
    else if (isOneCharacter(name))
        game.character(name);
    else
        throw ScriptError("unknown key " + shown(name) +
                          ": a key is Tab, Shift+Tab, Space, Return, Enter, Escape, Left, Right, Up, Down"
                          " or one printable character");
}

void answer(Scenario& s, Arguments& a) {
    auto word = a.word("the answer");
    a.end();
    if (word == "yes")
        s.boxes().queue(Answer::Yes, a.line());
    else if (word == "no")
        s.boxes().queue(Answer::No, a.line());
    else
        throw ScriptError("answer yes or answer no");
}

void draw(Scenario& s, Arguments& a) {
    if (a.atEnd()) throw ScriptError("draw needs at least one digit");
    while (!a.atEnd()) {
        auto word = a.word("D");
        if (word.size() != 1 || !std::isdigit(static_cast<unsigned char>(word[0])))
            throw ScriptError(shown(word) + " is not a digit 0 to 9");
        s.host().queueDigit(word[0] - '0');
    }
}

void seed(Scenario& s, Arguments& a) {
    auto n = a.number("N", 0, LargestSeed);
    a.end();
    s.host().random().seed(std::uint64_t(n));
}

void print(Scenario& s, Arguments& a) {
    auto expr = a.rest();
    auto value = evaluate(s, expr);  // before anything is written: a wrong expression prints nothing
    s.out() << expr << " = " << value.printed << '\n';
}

// The expression runs up to the first blank outside parentheses: "same(A, B)" is one.
std::pair<std::string, std::string> splitExpectation(const std::string& rest) {
    int depth = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '(')
            ++depth;
        else if (rest[i] == ')')
            --depth;
        else if (depth == 0 && std::isspace(static_cast<unsigned char>(rest[i])))
            return {rest.substr(0, i), trimmed(std::string_view(rest).substr(i))};
    }
    throw ScriptError("expect needs an expression and a value");
}

void expect(Scenario& s, Arguments& a) {
    auto [expr, expected] = splitExpectation(a.rest());
    auto actual = evaluate(s, expr);
    if (matches(actual, expected)) return;
    // A text and a word look alike in the window; the script tells them apart by the quotes.
    bool unquotedText = actual.kind == Value::Text && !expected.starts_with('"');
    s.fail(a.line(), visible(expr + " = " + actual.printed + ", expected " + expected) +
                         (unquotedText ? " (a text is written in double quotes)" : ""));
}

bool isPngName(const std::string& file) {
    constexpr std::string_view Ending = ".png";
    auto sameLetter = [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); };
    return file.size() >= Ending.size() &&
           std::equal(Ending.begin(), Ending.end(), file.end() - Ending.size(), sameLetter);
}

void screenshot(Scenario& s, Arguments& a) {
    auto file = a.textOrWord("FILE");
    a.end();
    if (!isPngName(file))
        throw ScriptError(std::string(a.usage()) +
                          ": a screenshot is a PNG picture, so FILE must end in .png, not " + shown(file));
    // At the screen scale Qt is given (QT_SCALE_FACTOR), as the window would show it.
    qreal scale = screenScale();
    if (auto problem = scaleProblem(scale)) throw ScriptError("cannot draw the screenshot: " + *problem);
    auto image = renderForm(s.host().form(), scale);
    if (auto problem = writePng(image, file))
        throw ScriptError("cannot write the screenshot " + shown(file) + ": " + *problem);
}

struct Command {
    std::string_view name;
    std::string_view usage;  // how the command is written, as messages name its words
    void (*play)(Scenario&, Arguments&);
};

const Command Commands[] = {
    {"wait", "wait MS", wait},
    {"click", "click NAME", click},
    {"clickat", "clickat X Y", clickAt},
    {"type", "type NAME \"TEXT\"", type},
    {"key", "key KEY", key},
    {"answer", "answer yes|no", answer},
    {"draw", "draw D D ...", draw},
    {"seed", "seed N", seed},
    {"print", "print EXPR", print},
    {"expect", "expect EXPR VALUE", expect},
    {"screenshot", "screenshot FILE", screenshot},
};

}  // namespace

void runLine(Scenario& scenario, const std::string& line, std::uint64_t number) {
    Cursor cursor(withoutComment(line));
    if (cursor.atEnd()) return;
    auto name = cursor.word("the command");
    auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw ScriptError("unknown command " + shown(name));
    Arguments arguments(cursor, command->usage, number);
    command->play(scenario, arguments);
}

}  // namespace yolkanto
