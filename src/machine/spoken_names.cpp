// SPDX-License-Identifier: GPL-3.0-or-later
// The names and descriptions a screen reader says, from the reading-order table and the live
// state of the elements.
#include "machine/spoken_names.h"

#include <algorithm>
#include <string_view>

#include "game/evaluation.h"
#include "game/phases.h"
#include "game/prize_table.h"
#include "machine/counts.h"
#include "platform/number_text.h"
#include "platform/trimmed.h"

namespace yolkanto {

namespace {

// A reel says its symbol only once the spin has been judged: the symbols that a spin stops
// on are heard together, once a spin. The portrait says its face only when it stands still,
// after a gamble; while it flips ten times a second it is just the portrait.
std::string pictureWords(Form1& f, Image& image) {
    if (&image == &f.gamblePortrait && f.portraitTimer.Enabled) return {};
    if (image.Picture == f.heroPortrait.Picture) return spoken::HeroName;
    if (image.Picture == f.rivalPortrait.Picture) return spoken::RivalName;
    if (spinRolling(f) || resultAwaitingJudgement(f)) return {};
    auto symbol = symbolShown(f, image);
    return symbol ? spoken::SymbolNames[*symbol] : "";
}

// The display breaks long words over two lines with a hyphen and a space ("полу- чите"); speech
// reads them whole. A dash between words has a space on both sides and stays.
std::string wordsWhole(std::string text) {
    for (auto at = text.find("- "); at != std::string::npos; at = text.find("- ", at))
        if (at > 0 && text[at - 1] != ' ' && at + 2 < text.size() && text[at + 2] != ' ')
            text.erase(at, 2);
        else
            at += 2;
    return text;
}

std::string liveWords(Form1& f, Element& e) {
    auto ref = e.property(PropertyName::Caption);
    if (auto caption = std::get_if<Property<std::string>*>(&ref))
        return wordsWhole(trimmed((**caption).get()));
    if (e.kind() == Kind::Image) return pictureWords(f, static_cast<Image&>(e));
    return {};
}

// A number and the unit after "{}", the unit in the form the number asks for.
std::string withUnit(double number, std::string_view after) {
    for (auto unit : spoken::Units)
        if (after.starts_with(unit->many))
            return countText(number, *unit) + std::string(after.substr(std::string_view(unit->many).size()));
    return writeNumber(number) + std::string(after);
}

// "{}" takes the words; a unit after it only follows a number, and with no words at all the
// name ends before "{}".
std::string fill(std::string_view pattern, const std::string& words) {
    auto at = pattern.find("{}");
    if (at == std::string_view::npos) return std::string(pattern);
    auto before = pattern.substr(0, at), after = pattern.substr(at + 2);
    if (words.empty()) return trimmed(before.substr(0, before.find_last_not_of(", ") + 1));
    auto number = readStrictNumber(words);
    return std::string(before) + (number ? withUnit(*number, after) : words);
}

Element& elementOf(Form1& f, const spoken::Row& row) { return *f.find(row.element); }

}  // namespace

std::string spokenName(Form1& f, const spoken::Row& row) {
    return fill(row.name, liveWords(f, elementOf(f, row)));
}

std::string spokenDescription(Form1& f, const spoken::Row& row) {
    if (!row.description) return {};
    Element& e = elementOf(f, row);
    return fill(row.description, &e == &f.prizeTable ? prizeTableWords() : e.Tag.get());
}

std::string spokenNameOf(Form1& f, const Element& e) {
    auto& rows = spoken::readingOrder();
    auto row = std::ranges::find_if(rows, [&e](auto& r) { return e.name() == r.element; });
    return spokenName(f, *row);
}

std::string prizeTableWords() {
    std::string rows;
    for (auto& row : PrizeTable) {
        if (!rows.empty()) rows += ". ";
        rows += std::string(spoken::SymbolNames[row.symbol]) + spoken::rules::OnReels[row.reels - 1] +
                ringsText(row.prize);
    }
    return rows;
}

}  // namespace yolkanto
