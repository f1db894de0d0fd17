// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the window and the order the keys go through it: a table beside
// the layout tables, in reading order.
#include "form/spoken.h"

#include "form/banner_styles.h"
#include "form/reel_styles.h"
#include "form/themes.h"

namespace yolkanto::spoken {

namespace {

// Texts whose captions hold what a synthesiser spells out ("кол-во", "5$", brackets, quotes, a
// web address), said in words of the same meaning.
constexpr const char* Rules =
    "Нажимайте Бросить кольцо и наслаждайтесь игрой в Yolkanto 2! Если Вам выпала выигрышная "
    "комбинация из таблицы выигрышей справа, то Вы получите деньги по расчёту за каждое кольцо "
    "столько долларов, сколько стоит курс. Курс можно менять, самое меньшее 5 долларов за кольцо. "
    "На выигранные деньги можно купить декорации в магазине. Когда у Вас кончатся все деньги, "
    "нажмите на кнопку Новая игра, чтобы попробовать вновь! С НОВЫМ ГОДОМ!";
// The name said for LabelText1, in the shop panel, in place of the label's own words. It is
// written for the ear, like Rules: no colon, bracket or hyphen (so "что нибудь" has no hyphen) and
// no "$", since a synthesiser at its default punctuation level would spell these out. Because it
// holds no "{}", it is said exactly as it stands and never takes live words from the label.
constexpr const char* ShopHelp =
    "Вы в магазине! Здесь можно купить оформление игры на набранные Вами доллары. Чтобы купить "
    "что нибудь, отметьте то, что Вы желаете купить, и нажмите Купить. Чтобы использовать купленную "
    "декорацию, нажмите на ней справа. Запомните пароли декораций, чтобы Вы могли открывать их в "
    "следующий раз!";
// The name said for Label3 in the picture area. Each dot of the web address is written as the word
// "точка", so the address is heard as words rather than having its punctuation spelled out or
// skipped. AdvertColumn spells the address out the same way, so a change to one text's address
// would likely need the same change in the other.
constexpr const char* AdvertStrip = "Клуб Снежок, ёлка и призы! Адрес www точка snezhok club точка example";
// The name said for Label4 in the right column: the same club and address as AdvertStrip, with a
// shorter invitation.
constexpr const char* AdvertColumn = "Клуб Снежок ждёт Вас! Адрес www точка snezhok club точка example";
// The name said for Label10, the last row of the reading order. Each dot between the version's
// parts is written as the word "точка", so the number is spoken part by part rather than as one
// figure.
constexpr const char* Version = "Версия игры 2 точка 0 точка 0";

}  // namespace

const std::vector<Row>& readingOrder() {
    using enum Role;
    // clang-format off
    static const std::vector<Row> rows = {
        // Title row
        {"ImageCommand3",     Button,       "Магазин"},
        {"TextPassword",      EditableText, "Пароль",              nullptr,                            "ImageCommand3"},
        // Shop panel "Магазин", over the play area while the shop is open
        {"FrameShop",         Grouping,     "{}"},
        {"LabelText1",        Text,         ShopHelp},
        {"Label17",           Text,         "{}"},
        {"OptionTheme1",      Radio,        ZorvoTheme.spoken,     "Цена {} долларов",                 "ImageCommand3"},
        {"OptionTheme2",      Radio,        ElectricTheme.spoken,  "Цена {} долларов",                 "ImageCommand3"},
        {"OptionTheme3",      Radio,        ShadowTheme.spoken,    "Цена {} долларов",                 "ImageCommand3"},
        {"OptionTheme4",      Radio,        IcyTheme.spoken,       "Цена {} долларов",                 "ImageCommand3"},
        {"OptionTheme5",      Radio,        SuperZorvoTheme.spoken, "Цена {} долларов",                 "ImageCommand3"},
        {"Label18",           Text,         "{}"},
        {"OptionBar1",        Radio,        InscriptionsReels.spoken, "Цена {} долларов",                 "ImageCommand3"},
        {"OptionBar2",        Radio,        AdvanceReels.spoken,   "Цена {} долларов",                 "ImageCommand3"},
        {"Label21",           Text,         "{}"},
        {"OptionBlink2",      Radio,        BangBanner.spoken,     "Цена {} долларов",                 "ImageCommand3"},
        {"OptionBlink3",      Radio,        SuperBanner.spoken,    "Цена {} долларов",                 "ImageCommand3"},
        {"LabelMoney",        Text,         "Деньги {} долларов"},
        {"Command9",          Button,       "{}",                  nullptr,                            "ImageCommand3"},
        {"Command10",         Button,       "{}",                  nullptr,                            "ImageCommand3"},
        // Shop panel "Покупки": the themes' column, then the styles' column
        {"FrameBought",       Grouping,     "{}"},
        {"Frame7",            Grouping,     "{}"},
        {"LabelTheme0",       Button,       TraditionalTheme.spoken, nullptr,                            "ImageCommand3"},
        {"LabelTheme1",       Button,       ZorvoTheme.spoken,     nullptr,                            "ImageCommand3"},
        {"LabelTheme2",       Button,       ElectricTheme.spoken,  nullptr,                            "ImageCommand3"},
        {"LabelTheme3",       Button,       ShadowTheme.spoken,    nullptr,                            "ImageCommand3"},
        {"LabelTheme4",       Button,       IcyTheme.spoken,       nullptr,                            "ImageCommand3"},
        {"LabelTheme5",       Button,       SuperZorvoTheme.spoken, nullptr,                            "ImageCommand3"},
        {"Frame11",           Grouping,     "{}"},
        {"LabelBlink1",       Button,       CoolBanner.spoken,     nullptr,                            "ImageCommand3"},
        {"LabelBlink2",       Button,       BangBanner.spoken,     nullptr,                            "ImageCommand3"},
        {"LabelBlink3",       Button,       SuperBanner.spoken,    nullptr,                            "ImageCommand3"},
        {"Frame8",            Grouping,     "{}"},
        {"LabelBar0",         Button,       TraditionalReels.spoken, nullptr,                            "ImageCommand3"},
        {"LabelBar1",         Button,       InscriptionsReels.spoken, nullptr,                            "ImageCommand3"},
        {"LabelBar2",         Button,       AdvanceReels.spoken,   nullptr,                            "ImageCommand3"},
        // Reels, left to right
        {"ImageNumber1",      Graphic,      "Барабан 1, {}"},
        {"ImageNumber2",      Graphic,      "Барабан 2, {}"},
        {"ImageNumber3",      Graphic,      "Барабан 3, {}"},
        // Display column: the gamble panel lies over the amounts while a prize is offered
        {"Frame5",            Grouping,     "{}"},
        {"Label12",           Text,         "{}"},
        {"Labelfinalprize",   Text,         "Сумма {} колец"},
        {"Imagechanging",     Graphic,      "Портрет {}"},
        {"ImageCommand7",     Button,       "Пробить",             "Удвоить выигрыш или потерять его", "ImageCommand8 ImageCommand1 ImageCommand3"},
        {"ImageCommand8",     Button,       "Деньги",              "Забрать выигрыш в деньги. Клавиша В зачислит его сразу", "ImageCommand1 ImageCommand3"},
        {"Frame1",            Grouping,     "{}"},
        {"LabelPrize",        Text,         "Выигрыш {} колец",    "Пока выигрыш зачисляется, щелчок или клавиша В зачисляет его сразу"},
        {"Frame10",           Grouping,     "Ставка, курс"},
        {"LabelBetMinus",     Button,       "Уменьшить ставку",    nullptr,                            "LabelBetPlus ImageCommand1 ImageCommand3"},
        {"LabelBet",          Text,         "Ставка {} долларов за кольцо"},
        {"LabelBetPlus",      Button,       "Увеличить ставку",    nullptr,                            "LabelBetMinus ImageCommand1 ImageCommand3"},
        {"Frame2",            Grouping,     "{}"},
        {"LabelCredit",       Text,         "Деньги {} долларов"},
        {"Frame3",            Grouping,     "{}"},
        {"Label6",            Text,         Rules},
        // Command row
        {"ImageCommand1",     Button,       "Бросить кольцо",      nullptr,                            "ImageCommand8 ImageCommand3"},
        {"ImageNewGame",      Button,       "Новая игра",          nullptr,                            "ImageCommand3"},
        // Picture area and right column
        {"Image16",           Graphic,      "Таблица выигрышей",   "{}"},
        {"Label2",            Text,         "{}"},
        {"Label3",            Text,         AdvertStrip},
        {"Label9",            Text,         "{}"},
        {"Label4",            Text,         AdvertColumn},
        {"Label10",           Text,         Version},
    };
    // clang-format on
    return rows;
}

}  // namespace yolkanto::spoken
