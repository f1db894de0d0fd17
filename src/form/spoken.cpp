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
        {"TextPassword",      EditableText, "Пароль",              nullptr,                            "ImageCommand3"},
        // Shop panel "Магазин", over the play area while the shop is open
        {"FrameShop",         Grouping,     "{}"},
        {"LabelText1",        Text,         "{}"},
        {"Label17",           Text,         "{}"},
        {"OptionTheme1",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionTheme2",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionTheme3",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionTheme4",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionTheme5",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"Label18",           Text,         "{}"},
        {"OptionBar1",        Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionBar2",        Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"Label21",           Text,         "{}"},
        {"OptionBlink2",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"OptionBlink3",      Radio,        "{}",                  "Цена: {} $",                       "ImageCommand3"},
        {"LabelMoney",        Text,         "Деньги: {} $"},
        {"Command9",          Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"Command10",         Button,       "{}",                  nullptr,                            "ImageCommand3"},
        // Shop panel "Покупки": the themes' column, then the styles' column
        {"FrameBought",       Grouping,     "{}"},
        {"Frame7",            Grouping,     "{}"},
        {"LabelTheme0",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelTheme1",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelTheme2",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelTheme3",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelTheme4",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelTheme5",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"Frame11",           Grouping,     "{}"},
        {"LabelBlink1",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelBlink2",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelBlink3",       Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"Frame8",            Grouping,     "{}"},
        {"LabelBar0",         Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelBar1",         Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"LabelBar2",         Button,       "{}",                  nullptr,                            "ImageCommand3"},
        // Reels, left to right
        {"ImageNumber1",      Graphic,      "Барабан 1: {}"},
        {"ImageNumber2",      Graphic,      "Барабан 2: {}"},
        {"ImageNumber3",      Graphic,      "Барабан 3: {}"},
        // Display column: the gamble panel lies over the amounts while a prize is offered
        {"Frame5",            Grouping,     "{}"},
        {"Label12",           Text,         "{}"},
        {"Labelfinalprize",   Text,         "Сумма колец: {}"},
        {"Imagechanging",     Graphic,      "Портрет: {}"},
        {"ImageCommand7",     Button,       "Пробить",             "Удвоить выигрыш или потерять его", "ImageCommand8 ImageCommand1 ImageCommand3"},
        {"ImageCommand8",     Button,       "Деньги",              "Забрать выигрыш в деньги; клавиша В зачислит его сразу", "ImageCommand1 ImageCommand3"},
        {"Frame1",            Grouping,     "{}"},
        {"LabelPrize",        Text,         "Выигрыш: {} колец",   "Пока выигрыш зачисляется, щелчок или клавиша В зачисляет его сразу"},
        {"Frame10",           Grouping,     "{}"},
        {"LabelBetMinus",     Button,       "Уменьшить ставку",    nullptr,                            "LabelBetPlus ImageCommand1 ImageCommand3"},
        {"LabelBet",          Text,         "Ставка (курс): {} $"},
        {"LabelBetPlus",      Button,       "Увеличить ставку",    nullptr,                            "LabelBetMinus ImageCommand1 ImageCommand3"},
        {"Frame2",            Grouping,     "{}"},
        {"LabelCredit",       Text,         "Деньги: {} $"},
        {"Frame3",            Grouping,     "{}"},
        {"Label6",            Text,         "{}"},
        // Command row
        {"ImageCommand1",     Button,       "Бросить кольцо",      nullptr,                            "ImageCommand8 ImageCommand3"},
        {"ImageNewGame",      Button,       "Новая игра",          nullptr,                            "ImageCommand3"},
        // Picture area and right column
        {"Image16",           Graphic,      "Таблица выигрышей",   "{}"},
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
