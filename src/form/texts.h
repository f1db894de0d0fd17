// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fixed texts, word for word.
#pragma once

namespace yolkanto::texts {

inline constexpr const char* WindowCaption = "Yolkanto (YKTA) v. 2.0 beta";

inline constexpr const char* Rules =
    "Нажимайте \"Бросить кольцо\" и наслаждайтесь игрой в Yolkanto 2! Если Вам выпала выигрышная "
    "комбинация из таблицы выигрышей справа, то Вы полу- чите деньги по расчёту 1 кольцо = кол-во "
    "долларов по кур- су (курс можно менять, минимум - 5$ за кольцо). На выиг- ранные деньги можно "
    "купить декорации в магазине. Когда у Вас кончатся все деньги, нажмите на кнопку \"Новая игра\", "
    "чтобы попробовать вновь! С НОВЫМ ГОДОМ!";

inline constexpr const char* GambleHint =
    "Необходимо пробить в тот момент, когда появится картинка Зорво! Тогда Вы умножите выигрыш в два "
    "раза! Если не угадаете, не получите выигрыш!";

inline constexpr const char* ShopHelp =
    "Вы в магазине! Здесь можно купить оформление игры на набранные Вами доллары. Чтобы купить "
    "что-либо, отметьте то, что Вы желаете купить, и нажмите \"Купить\". Чтобы использовать купленную "
    "декорацию, нажмите на ней (справа). Запомните пароли декораций, чтобы Вы могли открывать их в "
    "следующий раз!";

inline constexpr const char* Greeting = "С НОВЫМ ГОДОМ! СЧАСТЬЯ, РАДОСТИ, УДАЧИ!";
inline constexpr const char* Version = "Версия игры: 2.0.0";

// Our own advertising, and the credit line: the game is its project's.
inline constexpr const char* AdvertStrip = "Клуб «Снежок»: ёлка и призы! www.snezhok-club.example";
inline constexpr const char* AdvertColumn = "Клуб «Снежок» ждёт Вас! www.snezhok-club.example";
inline constexpr const char* Credits = "Разработчики Yolkanto, декабрь 2005 года.";

// The credit and the bet a game starts with.
inline constexpr const char* StartingCredit = "100";
inline constexpr const char* StartingBet = "5";

// What the password box holds until the player types: a hint, not a password.
inline constexpr const char* PasswordHint = "Для пароля";

inline constexpr const char* GameOver = "Игра закончена!";

// The tip over the prize while it counts.
inline constexpr const char* TakeTheRest = "Щёлкните здесь или нажмите В, чтобы зачислить весь выигрыш сразу";

inline constexpr const char* NewGameQuestion =
    "Вы действительно хотите начать новую игру? Ваш текущий результат будет потерян. Чтобы начать "
    "новую игру, нажмите ДА и опять нажмите НОВАЯ ИГРА, чтобы не сбрасывать текущую игру, нажмите НЕТ.";
inline constexpr const char* NewGameTitle = "Новая игра?";

}  // namespace yolkanto::texts
