// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed texts, letter for letter as the player reads them.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {
namespace {

TEST(FixedTexts, TheHelpTextsStandInFull) {
    TestGame game;
    auto& f = game.f();
    EXPECT_EQ(f.rulesText.Caption.get(),
              "Нажимайте \"Бросить кольцо\" и наслаждайтесь игрой в Yolkanto 2! Если Вам выпала "
              "выигрышная комбинация из таблицы выигрышей справа, то Вы полу- чите деньги по расчёту "
              "1 кольцо = кол-во долларов по кур- су (курс можно менять, минимум - 5$ за кольцо). "
              "На выиг- ранные деньги можно купить декорации в магазине. Когда у Вас кончатся все "
              "деньги, нажмите на кнопку \"Новая игра\", чтобы попробовать вновь! С НОВЫМ ГОДОМ!");
    EXPECT_EQ(f.gambleHint.Caption.get(),
              "Необходимо пробить в тот момент, когда появится картинка Зорво! Тогда Вы умножите "
              "выигрыш в два раза! Если не угадаете, не получите выигрыш!");
    EXPECT_EQ(f.shopHelp.Caption.get(),
              "Вы в магазине! Здесь можно купить оформление игры на набранные Вами доллары. Чтобы "
              "купить что-либо, отметьте то, что Вы желаете купить, и нажмите \"Купить\". Чтобы "
              "использовать купленную декорацию, нажмите на ней (справа). Запомните пароли "
              "декораций, чтобы Вы могли открывать их в следующий раз!");
}

TEST(FixedTexts, CaptionsOfTheWindowFramesLabelsButtonsAndOptions) {
    TestGame game;
    auto& f = game.f();
    const struct {
        Element& element;
        const char* caption;
    } captions[] = {
        {f, "Yolkanto (YKTA) v. 2.0 beta"},
        {f.prizeFrame, "Выигрыш"},
        {f.betFrame, "Ставка (курс)"},
        {f.moneyFrame, "Деньги"},
        {f.rulesFrame, "Правила игры"},
        {f.gamblePanel, "Режим пробивания"},
        {f.shopPanel, "Магазин"},
        {f.boughtPanel, "Покупки"},
        {f.boughtThemes, "Темы"},
        {f.boughtReels, "Барабаны"},
        {f.boughtBlinks, "Мигание"},
        {f.greeting, "С НОВЫМ ГОДОМ! СЧАСТЬЯ, РАДОСТИ, УДАЧИ!"},
        {f.versionLabel, "Версия игры: 2.0.0"},
        {f.credits, "Разработчики Yolkanto, декабрь 2005 года."},
        {f.themesHeading, "Темы"},
        {f.reelsHeading, "Барабаны"},
        {f.blinksHeading, "Мигание"},
        {f.buyButton, "Купить!"},
        {f.exitButton, "Выход"},
        {f.zorvoOption, "Zorvo (1000$)"},
        {f.electricOption, "Электрическая (1500$)"},
        {f.shadowOption, "Shadow (2500$)"},
        {f.icyOption, "Ледяная (5000$)"},
        {f.superZorvoOption, "Super Zorvo (10000$)"},
        {f.inscriptionsOption, "Надписи (50000$)"},
        {f.advanceOption, "Zorvo Advance 2 (100000$)"},
        {f.bangOption, "Bang! (2500$)"},
        {f.superOption, "Super! (5000$)"},
        {f.traditionalThemeItem, "Традиционная"},
        {f.zorvoItem, "Zorvo (New Year)"},
        {f.electricItem, "Электрическая"},
        {f.shadowItem, "Shadow"},
        {f.icyItem, "Ледяная"},
        {f.superZorvoItem, "Super Zorvo"},
        {f.traditionalItem, "Традиционный"},
        {f.inscriptionsItem, "Надписи"},
        {f.advanceItem, "Zorvo Advance 2"},
        {f.coolItem, "Cool!"},
        {f.bangItem, "Bang!"},
        {f.superItem, "Super!"},
        {f.advertCover, ""},
        {f.posterEdge, ""},
        {f.gambleFooter, ""},
        {f.leftBlock, ""},
        {f.rightBlock, ""},
        {f.topBlock, ""},
        {f.background1Holder, ""},
        {f.background2Holder, ""},
        {f.textColourHolder, ""},
    };
    for (auto& c : captions) {
        auto ref = c.element.property(PropertyName::Caption);
        ASSERT_TRUE(std::holds_alternative<Property<std::string>*>(ref)) << c.element.name();
        EXPECT_EQ(std::get<Property<std::string>*>(ref)->get(), c.caption) << c.element.name();
    }
}

TEST(FixedTexts, OurAdvertisingAndCreditLinesCarryAnAddressAndTheDate) {
    TestGame game;
    auto& f = game.f();
    EXPECT_NE(f.advertStrip.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.advertColumn.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.credits.Caption.get().find("декабрь 2005 года."), std::string::npos);
}

}  // namespace
}  // namespace yolkanto::testing
