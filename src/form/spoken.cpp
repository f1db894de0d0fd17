// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window and the order the keys go through it: a table beside
// the layout tables, in reading order.
#include "form/spoken.h"

namespace yolkanto::spoken {

const std::vector<Row>& readingOrder() {
    using enum Role;
    // clang-format off
    static const std::vector<Row> rows = {
        // Title row
        {"ImageCommand3",     Button,       "Магазин"},
        {"TextPassword",      EditableText, "Пароль"},
        // Shop panel "Магазин", over the play area while the shop is open
        {"FrameShop",         Grouping,     "{}"},
        {"LabelText1",        Text,         "{}"},
        {"Label17",           Text,         "{}"},
        {"OptionTheme1",      Radio,        "{}",                 "Цена: {} $"},
        {"OptionTheme2",      Radio,        "{}",                 "Цена: {} $"},
        {"OptionTheme3",      Radio,        "{}",                 "Цена: {} $"},
        {"OptionTheme4",      Radio,        "{}",                 "Цена: {} $"},
        {"OptionTheme5",      Radio,        "{}",                 "Цена: {} $"},
        {"Label18",           Text,         "{}"},
        {"OptionBar1",        Radio,        "{}",                 "Цена: {} $"},
        {"OptionBar2",        Radio,        "{}",                 "Цена: {} $"},
        {"Label21",           Text,         "{}"},
        {"OptionBlink2",      Radio,        "{}",                 "Цена: {} $"},
        {"OptionBlink3",      Radio,        "{}",                 "Цена: {} $"},
        {"LabelMoney",        Text,         "Деньги: {} $"},
        {"Command9",          Button,       "{}"},
        {"Command10",         Button,       "{}"},
        // Shop panel "Покупки": the themes' column, then the styles' column
        {"FrameBought",       Grouping,     "{}"},
        {"Frame7",            Grouping,     "{}"},
        {"LabelTheme0",       Button,       "{}"},
        {"LabelTheme1",       Button,       "{}"},
        {"LabelTheme2",       Button,       "{}"},
        {"LabelTheme3",       Button,       "{}"},
        {"LabelTheme4",       Button,       "{}"},
        {"LabelTheme5",       Button,       "{}"},
        {"Frame11",           Grouping,     "{}"},
        {"LabelBlink1",       Button,       "{}"},
        {"LabelBlink2",       Button,       "{}"},
        {"LabelBlink3",       Button,       "{}"},
        {"Frame8",            Grouping,     "{}"},
        {"LabelBar0",         Button,       "{}"},
        {"LabelBar1",         Button,       "{}"},
        {"LabelBar2",         Button,       "{}"},
        // Reels, left to right
        {"ImageNumber1",      Graphic,      "Барабан 1: {}"},
        {"ImageNumber2",      Graphic,      "Барабан 2: {}"},
        {"ImageNumber3",      Graphic,      "Барабан 3: {}"},
        // Display column: the gamble panel lies over the amounts while a prize is offered
        {"Frame5",            Grouping,     "{}"},
        {"Label12",           Text,         "{}"},
        {"Labelfinalprize",   Text,         "Сумма колец: {}"},
        {"Imagechanging",     Graphic,      "Портрет: {}"},
        {"ImageCommand7",     Button,       "Пробить",            "Удвоить выигрыш или потерять его"},
        {"ImageCommand8",     Button,       "Деньги",             "Забрать выигрыш в деньги"},
        {"Frame1",            Grouping,     "{}"},
        {"LabelPrize",        Text,         "Выигрыш: {} колец"},
        {"Frame10",           Grouping,     "{}"},
        {"LabelBetMinus",     Button,       "Уменьшить ставку"},
        {"LabelBet",          Text,         "Ставка (курс): {}"},
        {"LabelBetPlus",      Button,       "Увеличить ставку"},
        {"Frame2",            Grouping,     "{}"},
        {"LabelCredit",       Text,         "Деньги: {} $"},
        {"Frame3",            Grouping,     "{}"},
        {"Label6",            Text,         "{}"},
        // Command row
        {"ImageCommand1",     Button,       "Бросить кольцо"},
        {"ImageNewGame",      Button,       "Новая игра"},
        // Picture area and right column
        {"Image16",           Graphic,      "Таблица выигрышей",  "{}"},
        {"Label2",            Text,         "{}"},
        {"Label3",            Text,         "{}"},
        {"Label9",            Text,         "{}"},
        {"Label4",            Text,         "{}"},
        {"Label10",           Text,         "{}"},
    };
    // clang-format on
    return rows;
}

}  // namespace yolkanto::spoken
