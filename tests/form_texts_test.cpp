// The window's fixed texts, letter for letter as the player reads them.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {
namespace {

TEST(FixedTexts, TheHelpTextsStandInFull) {
    TestGame game;
    auto& f = game.f();
    EXPECT_EQ(f.Label6.Caption.get(),
              "Нажимайте \"Бросить кольцо\" и наслаждайтесь игрой в Yolkanto 2! Если Вам выпала "
              "выигрышная комбинация из таблицы выигрышей справа, то Вы полу- чите деньги по расчёту "
              "1 кольцо = кол-во долларов по кур- су (курс можно менять, минимум - 5$ за кольцо). "
              "На выиг- ранные деньги можно купить декорации в магазине. Когда у Вас кончатся все "
              "деньги, нажмите на кнопку \"Новая игра\", чтобы попробовать вновь! С НОВЫМ ГОДОМ!");
    EXPECT_EQ(f.Label12.Caption.get(),
              "Необходимо пробить в тот момент, когда появится картинка Зорво! Тогда Вы умножите "
              "выигрыш в два раза! Если не угадаете, не получите выигрыш!");
    EXPECT_EQ(f.LabelText1.Caption.get(),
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
        {f.Frame1, "Выигрыш"},
        {f.Frame10, "Ставка (курс)"},
        {f.Frame2, "Деньги"},
        {f.Frame3, "Правила игры"},
        {f.Frame5, "Режим пробивания"},
        {f.FrameShop, "Магазин"},
        {f.FrameBought, "Покупки"},
        {f.Frame7, "Темы"},
        {f.Frame8, "Барабаны"},
        {f.Frame11, "Мигание"},
        {f.Label2, "С НОВЫМ ГОДОМ! СЧАСТЬЯ, РАДОСТИ, УДАЧИ!"},
        {f.Label10, "Версия игры: 2.0.0"},
        {f.Label17, "Темы"},
        {f.Label18, "Барабаны"},
        {f.Label21, "Мигание"},
        {f.Command9, "Купить!"},
        {f.Command10, "Выход"},
        {f.OptionTheme1, "Zorvo (1000$)"},
        {f.OptionTheme2, "Электрическая (1500$)"},
        {f.OptionTheme3, "Shadow (2500$)"},
        {f.OptionTheme4, "Ледяная (5000$)"},
        {f.OptionTheme5, "Super Zorvo (10000$)"},
        {f.OptionBar1, "Надписи (50000$)"},
        {f.OptionBar2, "Zorvo Advance 2 (100000$)"},
        {f.OptionBlink2, "Bang! (2500$)"},
        {f.OptionBlink3, "Super! (5000$)"},
        {f.LabelTheme0, "Традиционная"},
        {f.LabelTheme1, "Zorvo (New Year)"},
        {f.LabelTheme2, "Электрическая"},
        {f.LabelTheme3, "Shadow"},
        {f.LabelTheme4, "Ледяная"},
        {f.LabelTheme5, "Super Zorvo"},
        {f.LabelBar0, "Традиционный"},
        {f.LabelBar1, "Надписи"},
        {f.LabelBar2, "Zorvo Advance 2"},
        {f.LabelBlink1, "Cool!"},
        {f.LabelBlink2, "Bang!"},
        {f.LabelBlink3, "Super!"},
        {f.Label1, ""},
        {f.Label5, ""},
        {f.Label13, ""},
        {f.LabelDec1, ""},
        {f.LabelDec2, ""},
        {f.LabelDec3, ""},
        {f.LabelFonColor, ""},
        {f.LabelFon2Color, ""},
        {f.LabelTextColor, ""},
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
    EXPECT_NE(f.Label3.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.Label4.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.Label9.Caption.get().find("декабрь 2005 года."), std::string::npos);
}

}  // namespace
}  // namespace yolkanto::testing
