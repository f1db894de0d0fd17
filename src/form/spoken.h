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
    // Where the focus goes when this control can no longer hold it (hidden or covered):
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

// A number's unit in the three forms Russian counts with: 1 кольцо, 2 кольца, 5 колец,
// 11 колец, 21 кольцо.
struct Unit {
    const char* one;
    const char* few;
    const char* many;
};
inline constexpr Unit Rings{" кольцо", " кольца", " колец"};
inline constexpr Unit Dollars{" доллар", " доллара", " долларов"};
// After "{}" in a name or description, a unit in its "many" form is said in the form the number
// asks for.
inline constexpr std::array<const Unit*, 2> Units{&Rings, &Dollars};

// The words of what the game says aloud when a result is known, one sentence a part. They are
// written for the ear: a synthesiser at its default punctuation level spells out a colon, a
// dollar sign, a bracket or a hyphen, so none of them is used; a name or a number follows its
// word after a space.
namespace notice {
inline constexpr const char* Reels = "Барабаны ";
inline constexpr const char* UnknownSymbol = "неизвестная картинка";
inline constexpr const char* NoWin = "Выигрыша нет";
inline constexpr const char* Win = "Выигрыш ";
inline constexpr const char* Money = "Деньги ";
inline constexpr const char* Bet = "Ставка ";
inline constexpr const char* Doubled = "! Выигрыш удвоен";  // after the hero's name
inline constexpr const char* Lost = ". Выигрыш потерян";    // after the rival's name
inline constexpr const char* Stake = "Сумма ";
inline constexpr const char* Paid = "Выигрыш зачислен";
inline constexpr const char* PayoutLeft = "Выплата идёт, осталось ";
inline constexpr const char* Bought = "Куплено ";
inline constexpr const char* NothingMarked = "Ничего не выбрано";
inline constexpr const char* Unavailable = "Недоступно";
inline constexpr const char* Price = "Цена ";
inline constexpr const char* ShopOpened = "Магазин открыт";
inline constexpr const char* ShopClosed = "Магазин закрыт";
inline constexpr const char* GivenBack = "Пароль подошёл, возвращено ";
inline constexpr const char* WrongPassword = "Пароль не подошёл";
inline constexpr const char* Chosen = "Выбрано ";
inline constexpr const char* NewGame = "Новая игра";
inline constexpr const char* SoundOn = "Звук включён";
inline constexpr const char* SoundOff = "Звук выключен";
// Why the control in focus takes no key now, said once when a key presses it: short, since a
// result may follow straight after.
inline constexpr const char* LockedBySpin = "Барабаны крутятся";
inline constexpr const char* LockedByPayout = "Идёт выплата";
inline constexpr const char* LockedByGamble = "Идёт удвоение";
inline constexpr const char* LockedByPrize = "Сначала заберите выигрыш или пробейте";
inline constexpr const char* LockedByBet = "Ставка больше денег";
inline constexpr const char* LockedByGameOver = "Игра закончена. Нажмите Новая игра";
inline constexpr const char* HighestBet = "Ставка уже равна деньгам";
inline constexpr const char* LowestBet = "Ставка уже наименьшая";
}  // namespace notice

// What the key С says of play: what is happening first, then the money and the bet.
namespace state {
inline constexpr const char* Spinning = "Барабаны крутятся";
inline constexpr const char* GambleOffered = "Можно пробить или забрать деньги";
inline constexpr const char* Gambling = "Пробивание, портрет остановлен";
inline constexpr const char* BetAboveMoney = "Ставка больше денег, уменьшите её";
inline constexpr const char* Ready = "Можно бросать кольцо";
inline constexpr const char* StartAgain = "Кнопка Новая игра начнёт сначала";
}  // namespace state

// What the key П reads: the rules as sentences, the prize table a row a sentence, and the keys.
namespace rules {
inline constexpr const char* Play =
    "Правила. Каждый бросок кольца стоит ставку. Ставка от 5 долларов, с шагом 5, и не больше "
    "денег. Выигрыш считается в кольцах, и каждое кольцо приносит столько долларов, сколько "
    "ставка. Картинки считаются слева, с первого барабана";
inline constexpr const char* PrizeTable = "Таблица выигрышей";
// After a symbol's name, by how many reels from the left show it; then the prize.
inline constexpr std::array<const char*, 3> OnReels = {
    " на первом барабане, ", " на первом и втором барабанах, ", " на всех трёх барабанах, "};
inline constexpr const char* OthersOnAllThree =
    "Остальные картинки платят, только когда они на всех трёх барабанах";
inline constexpr const char* Gamble =
    "После выигрыша его можно забрать в деньги или пробить. Если портрет остановится на Зорво, "
    "выигрыш удвоится, если на сопернике, он пропадёт. На деньги в магазине покупаются украшения";
inline constexpr const char* Keys =
    "Клавиши. Tab переходит между кнопками, пробел нажимает. Клавиша С говорит, что происходит. "
    "Клавиша П читает правила. Клавиша В зачисляет выплату сразу. Клавиша мягкий знак включает и "
    "выключает звук. Буквы действуют везде, кроме поля пароля";
}  // namespace rules

// What a reader hears of the window when it opens, before the control in focus.
inline constexpr const char* WindowHelp =
    "Клавиша С скажет, что происходит, клавиша П прочтёт правила и таблицу выигрышей";

}  // namespace yolkanto::spoken
