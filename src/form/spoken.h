// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window and the order the keys go through it: a table beside
// the layout tables, in reading order.
#pragma once

#include <array>
#include <vector>

namespace yolkanto::spoken {

enum class Role { Button, Radio, EditableText, Text, Graphic, Grouping };

// A name is said with the element's live words in place of "{}": a caption, a text, the symbol
// on a reel, the face of the portrait. What follows "{}" is a unit, said only after a number;
// with no live words the name ends before "{}".
struct Row {
    const char* element;
    Role role;
    const char* name;
    // "{}" stands for the element's Tag, or for the prize table's picture the rows it shows; a
    // description without "{}" is said as it stands
    const char* description = nullptr;
    // Where the focus goes when this control can no longer hold it (hidden, covered, locked):
    // the controls a player would turn to next, the first that can take it, by outside name
    // and separated by spaces; never one whose click could cost the player money
    const char* standIns = nullptr;
};

// Top to bottom, left to right within a panel; an element inside a frame comes after the frame.
const std::vector<Row>& readingOrder();

// Whether the keys can reach an element of this role: buttons, options and the text box.
constexpr bool takesKeys(Role role) {
    return role == Role::Button || role == Role::Radio || role == Role::EditableText;
}

// The symbols by number, as the reel-style files name them.
inline constexpr std::array<const char*, 10> SymbolNames = {
    "Кольцо", "BAR", "Спин", "Помпель", "Лирра", "Грумбо", "Вельто", "Зорво", "Команда", "Изумруд"};

inline constexpr const char* HeroName = "Зорво";
inline constexpr const char* RivalName = "Соперник";

// The words of what the game says aloud when a result is known, one sentence a part.
namespace notice {
inline constexpr const char* Reels = "Барабаны: ";
inline constexpr const char* NoWin = "Выигрыша нет";
inline constexpr const char* Win = "Выигрыш: ";
inline constexpr const char* Money = "Деньги: ";
inline constexpr const char* Dollars = " $";
inline constexpr const char* Bet = "Ставка: ";
inline constexpr const char* Doubled = "! Выигрыш удвоен";  // after the hero's name
inline constexpr const char* Lost = ". Выигрыш потерян";    // after the rival's name
inline constexpr const char* Stake = "Сумма колец: ";
inline constexpr const char* Paid = "Выигрыш зачислен";
inline constexpr const char* Bought = "Куплено: ";
inline constexpr const char* NewGame = "Новая игра";
inline constexpr const char* SoundOn = "Звук включён";
inline constexpr const char* SoundOff = "Звук выключен";
// A number of rings as Russian counts them: 1 кольцо, 2 кольца, 5 колец, 21 кольцо.
inline constexpr const char* RingOne = " кольцо";
inline constexpr const char* RingFew = " кольца";
inline constexpr const char* RingMany = " колец";
}  // namespace notice

}  // namespace yolkanto::spoken
