// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says aloud for a player who hears it: each result once, when it is known.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "machine/counts.h"
#include "machine/narration.h"
#include "machine/spoken_names.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

class Narration : public ::testing::Test {
protected:
    Narration() { game.game().narration.listen(); }
    std::vector<std::string> said() { return game.game().narration.take(); }
    // Spins and lets the reels stop; the result is said one millisecond later, when it is judged.
    void spin(std::initializer_list<int> digits) {
        game.draw(digits);
        game.click(f.spinButton);
        game.wait(1500);
    }
    // A win of 30 rings at the bet of 5, offered in the gamble panel.
    void win() {
        spin({0, 0, 2});
        game.wait(1);
        said();
    }

    TestGame game;
    Form1& f = game.f();
};

TEST_F(Narration, ASpinSaysItsSymbolsWinAndMoneyOnceWhenJudged) {
    const struct {
        std::initializer_list<int> digits;
        const char* said;
    } cases[] = {
        {{3, 4, 5}, "Барабаны Помпель, Лирра, Грумбо. Выигрыша нет. Деньги 95 долларов"},
        {{7, 1, 1}, "Барабаны Зорво, BAR, BAR. Выигрыш 25 колец. Деньги 90 долларов"},
    };
    for (auto& c : cases) {
        spin(c.digits);
        EXPECT_TRUE(said().empty()) << "said before the result was judged";
        game.wait(1);
        EXPECT_EQ(said(), std::vector<std::string>{c.said});
        game.wait(5000);
        EXPECT_TRUE(said().empty()) << "a result said twice";
    }
}

TEST_F(Narration, TheLastSpinSaysTheGameIsOver) {
    for (int raise = 0; raise < 19; ++raise) game.click(f.betUpArrow);
    EXPECT_EQ(said().back(), "Ставка 100 долларов");
    spin({3, 4, 5});
    game.wait(1);
    EXPECT_EQ(said(),
              std::vector<std::string>{"Барабаны Помпель, Лирра, Грумбо. Выигрыша нет. Игра закончена!"});
}

TEST_F(Narration, APayoutSaysTheMoneyOnceWhenItsLastRingIsIn) {
    win();
    game.click(f.collectButton);
    game.wait(3100);
    EXPECT_TRUE(said().empty()) << "said while the rings were counting";
    game.wait(100);
    EXPECT_EQ(said(), std::vector<std::string>{"Выигрыш зачислен. Деньги 245 долларов"});
}

TEST_F(Narration, TheRestTakenAtOnceSaysTheMoneyOnceAsTheCountsEndDoes) {
    for (int ticksWaited : {0, 5}) {
        TestGame taker;
        taker.game().narration.listen();
        taker.spinAndScore({0, 0, 2});
        taker.click(taker.f().collectButton);
        taker.wait(100 + 100 * ticksWaited);
        taker.game().narration.take();
        taker.click(taker.f().prizeLabel);
        EXPECT_EQ(taker.game().narration.take(),
                  std::vector<std::string>{"Выигрыш зачислен. Деньги 245 долларов"})
            << ticksWaited;
        taker.wait(5000);
        EXPECT_TRUE(taker.game().narration.take().empty()) << ticksWaited;
    }
    // A count of nothing says nothing, taken or not.
    win();
    game.click(f.collectButton);
    game.wait(300);
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    game.click(f.newGameButton);
    said();
    game.click(f.prizeLabel);
    EXPECT_FALSE(f.payoutTimer.Enabled);
    EXPECT_TRUE(said().empty());
}

TEST_F(Narration, AGambleSaysItsOutcomeAndTheNewStakeNotTheFlips) {
    for (bool hero : {true, false}) {
        win();
        game.wait(300);
        EXPECT_TRUE(said().empty()) << "the portrait's flips are said";
        while ((f.gamblePortrait.Picture == f.heroPortrait.Picture) != hero) game.wait(1);
        game.click(f.gambleButton);
        game.wait(1500);
        EXPECT_EQ(said(), std::vector<std::string>{hero ? "Зорво! Выигрыш удвоен. Сумма 60 колец"
                                                        : "Соперник. Выигрыш потерян. Сумма 0 колец"});
        if (hero) game.click(f.collectButton);
        game.wait(hero ? 6200 : 1600);
        auto after = said();
        EXPECT_EQ(after, hero ? std::vector<std::string>{"Выигрыш зачислен. Деньги 395 долларов"}
                              : std::vector<std::string>{})
            << "after the gamble";
    }
}

TEST_F(Narration, APurchaseSaysWhatWasBoughtAndTheMoneyLeft) {
    spin({7, 7, 7});
    game.wait(1);
    game.click(f.collectButton);
    game.wait(500200);
    game.click(f.shopButton);
    game.wait(1);
    game.click(f.shadowOption);
    said();
    game.click(f.buyButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Куплено Shadow. Деньги 22595 долларов"});
}

TEST_F(Narration, ANewGameSaysItsMoneyAndBetWhenItStarts) {
    game.click(f.betUpArrow);
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Ставка 10 долларов"});
    game.click(f.newGameButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Новая игра. Деньги 100 долларов. Ставка 5 долларов"});
    game.wait(200);
    EXPECT_TRUE(said().empty());
}

TEST_F(Narration, TheSoundKeySaysWhetherTheSoundIsNowOnOrOff) {
    game.game().character("M");
    EXPECT_EQ(said(), std::vector<std::string>{"Звук выключен"});
    game.game().character("ь");
    EXPECT_EQ(said(), std::vector<std::string>{"Звук включён"});
    game.game().character("x");
    EXPECT_TRUE(said().empty());
}

// A single symbol pays on the first reel only: the rules say so, so that "Вельто, Зорво, Лирра.
// Выигрыша нет" does not seem to break them.
TEST_F(Narration, TheRulesKeyReadsThePrizeTableSayingOnWhichReelsEachRowPays) {
    for (const char* key : {"п", "П", "g", "G"}) {
        game.game().character(key);
        auto rules = said();
        ASSERT_EQ(rules.size(), 1u) << key;
        for (auto sentence :
             {"Изумруд на всех трёх барабанах, 10000 колец.",
              "Кольцо на первом и втором барабанах, 30 колец.", "Зорво на первом барабане, 25 колец.",
              "Кольцо на первом барабане, 15 колец.", "Картинки считаются слева, с первого барабана.",
              "Клавиша С говорит, что происходит."})
            EXPECT_NE(rules[0].find(sentence), std::string::npos) << sentence;
    }
}

TEST_F(Narration, ALongPayoutSaysTheRingsLeftEveryTenSecondsAndNoMoreOften) {
    spin({1, 1, 1});  // 250 rings, one a tick of 100 ms
    game.wait(1);
    game.click(f.collectButton);
    said();
    std::vector<std::string> heard;
    for (int step = 0; step < 270; ++step) {
        game.wait(100);
        for (auto& words : said()) heard.push_back(words);
    }
    // 100 rings between the two: ten seconds apart.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Выплата идёт, осталось 149 колец", "Выплата идёт, осталось 49 колец",
                                        "Выигрыш зачислен. Деньги 1345 долларов"}));
}

TEST_F(Narration, TheShopSaysItOpensAndClosesWithTheMoney) {
    game.click(f.shopButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Магазин открыт. Деньги 100 долларов"});
    game.wait(500);
    EXPECT_TRUE(said().empty());
    game.click(f.exitButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Магазин закрыт. Деньги 100 долларов"});
}

TEST_F(Narration, APasswordSaysWhatItGaveBackOrThatItDidNotFit) {
    game.click(f.shopButton);
    said();
    const struct {
        const char* typed;
        std::vector<std::string> said;
    } cases[] = {
        {"sumrak", {"Пароль подошёл, возвращено Shadow"}},
        {"yolkin", {"Пароль подошёл, возвращено Zorvo, New Year"}},
        {"SUMRAK", {"Пароль не подошёл"}},
        {"sumrak", {}},  // owned already: it fits, and gives nothing back
        {"Для пароля", {}},
        {"", {}},
    };
    for (auto& c : cases) {
        game.type(c.typed);
        game.click(f.shopButton);
        EXPECT_EQ(said(), c.said) << c.typed;
    }
}

TEST_F(Narration, AClickThatChangesNothingInTheShopStillSaysWhatCameOfIt) {
    game.click(f.shopButton);
    said();
    const struct {
        Element& clicked;
        const char* said;
    } cases[] = {
        {f.buyButton, "Ничего не выбрано"},
        {f.traditionalThemeItem, "Выбрано Традиционная"},
        {f.traditionalThemeItem, "Выбрано Традиционная"},
        {f.coolItem, "Выбрано Cool!"},
        {f.traditionalItem, "Выбрано Традиционный"},
    };
    for (auto& c : cases) {
        game.click(c.clicked);
        EXPECT_EQ(said(), std::vector<std::string>{c.said}) << c.clicked.name();
    }
}

TEST_F(Narration, SpaceOnAWareTheMoneyDoesNotCoverSaysItIsUnavailableAndItsPrice) {
    game.click(f.shopButton);
    while (game.keyboard().focus() != &f.zorvoOption) game.game().press(Key::Tab);
    said();
    for (Key key : {Key::Space, Key::Return}) {
        game.game().press(key);
        EXPECT_EQ(said(), std::vector<std::string>{"Недоступно. Цена 1000 долларов"});
    }
    game.game().press(Key::Tab);
    EXPECT_TRUE(said().empty());
}

// A key on a locked control says why, once however often or long it is pressed; and again once
// the control is locked anew.
TEST_F(Narration, AKeyOnALockedControlSaysWhyOnce) {
    auto keys = [&](int times) {
        for (int i = 0; i < times; ++i) game.game().press(i % 2 ? Key::Return : Key::Space);
        return said();
    };
    game.keyboard().enterWindow();
    game.draw({0, 0, 2});
    EXPECT_TRUE(keys(1).empty()) << "the spin itself";
    EXPECT_EQ(keys(6), std::vector<std::string>{"Барабаны крутятся"});
    game.wait(1501);
    said();
    EXPECT_EQ(keys(3), std::vector<std::string>{"Сначала заберите выигрыш или пробейте"});
    game.game().press(Key::BackTab);
    game.game().press(Key::Space);  // collects
    game.wait(200);
    said();
    EXPECT_EQ(keys(3), std::vector<std::string>{"Идёт выплата"});
    game.wait(3000);
    said();
    game.draw({3, 4, 5});
    EXPECT_TRUE(keys(1).empty()) << "the next spin";
    EXPECT_EQ(keys(2), std::vector<std::string>{"Барабаны крутятся"});
}

TEST_F(Narration, AKeyOnTheSpinButtonWhileTheBetIsAboveTheMoneySaysSoOnce) {
    for (int raise = 0; raise < 10; ++raise) game.click(f.betUpArrow);
    game.keyboard().enterWindow();
    game.draw({3, 4, 5});
    game.game().press(Key::Space);
    game.wait(1510);
    ASSERT_EQ(f.moneyLabel.Caption.get(), "45");
    said();
    for (int i = 0; i < 3; ++i) game.game().press(Key::Space);
    EXPECT_EQ(said(), std::vector<std::string>{"Ставка больше денег"});
}

// What a synthesiser at its default punctuation level spells out instead of reading: every ASCII
// sign but a sentence's full stop, comma, ! and ?; a full stop inside a word ("2.0.0"); and the
// typographic quotes and dashes. Returns the first, or nothing.
std::string spelledOut(const std::string& text) {
    for (const char* sign : {"«", "»", "—", "–", "…", "№"})
        if (text.find(sign) != std::string::npos) return sign;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = text[i];
        if (c >= 0x80 || std::isalnum(c) || c == ' ' || c == ',' || c == '!' || c == '?') continue;
        if (c == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) continue;
        return std::string(1, char(c));
    }
    return {};
}

TEST_F(Narration, NothingSpokenHoldsASignASynthesiserSpellsOut) {
    std::vector<std::string> texts;
    auto listen = [&] {
        // What the keys С and П say, here too.
        game.game().character("с");
        game.game().character("п");
        for (auto& words : said()) texts.push_back(words);
        for (auto& row : spoken::readingOrder()) {
            texts.push_back(spokenName(f, row));
            texts.push_back(spokenDescription(f, row));
        }
    };
    listen();
    game.click(f.betUpArrow);
    win();
    game.wait(1);
    listen();
    while (f.gamblePortrait.Picture != f.heroPortrait.Picture) game.wait(1);
    game.click(f.gambleButton);
    game.wait(1500);
    listen();
    game.click(f.collectButton);
    for (int second = 0; second < 12; ++second) {
        game.wait(1000);
        listen();
    }
    game.click(f.shopButton);
    listen();
    for (const char* typed : {"sumrak", "nope"}) {
        game.type(typed);
        game.click(f.shopButton);
        listen();
    }
    game.click(f.buyButton);
    while (game.keyboard().focus() != &f.superZorvoOption) game.game().press(Key::Tab);
    game.game().press(Key::Space);
    listen();
    game.click(f.shadowItem);
    game.click(f.exitButton);
    listen();
    spin({3, 4, 5});
    game.wait(1);
    listen();
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    game.click(f.newGameButton);
    listen();
    game.game().character("M");
    listen();
    ASSERT_GT(texts.size(), 500u);
    for (auto& text : texts) EXPECT_EQ(spelledOut(text), "") << text;
}

// The scenario runner plays for hours with nobody listening: what it would say is never kept.
TEST(NarrationUnheard, AGameNobodyListensToKeepsNoWords) {
    TestGame game;
    for (int spin = 0; spin < 3; ++spin) {
        game.spinAndScore({0, 0, 2});
        game.click(game.f().collectButton);
        game.wait(4000);
    }
    game.game().character("m");
    EXPECT_TRUE(game.game().narration.take().empty());
    game.game().narration.listen();
    game.game().character("m");
    EXPECT_EQ(game.game().narration.take().size(), 1u) << "heard once listened to";
}

// A listener that never asks, as a long scenario that never looks, keeps only the latest words.
TEST(NarrationUnheard, AListenerThatNeverAsksKeepsTheLatestWordsOnly) {
    TestGame game;
    auto& narration = game.game().narration;
    narration.listen();
    for (size_t i = 0; i < yolkanto::Narration::Kept + 5; ++i) narration.say(std::to_string(i));
    auto words = narration.take();
    ASSERT_EQ(words.size(), yolkanto::Narration::Kept);
    EXPECT_EQ(words.front(), "5");
    EXPECT_EQ(words.back(), std::to_string(yolkanto::Narration::Kept + 4));
}

TEST(CountText, CountsRingsAndDollarsAsRussianDoes) {
    const std::pair<double, const char*> rings[] = {
        {1, "1 кольцо"},  {2, "2 кольца"},   {4, "4 кольца"},   {5, "5 колец"},   {11, "11 колец"},
        {14, "14 колец"}, {21, "21 кольцо"}, {22, "22 кольца"}, {30, "30 колец"}, {111, "111 колец"},
    };
    for (auto& [number, text] : rings) EXPECT_EQ(ringsText(number), text);
    const std::pair<double, const char*> dollars[] = {
        {1, "1 доллар"},     {2, "2 доллара"},        {5, "5 долларов"},
        {11, "11 долларов"}, {21, "21 доллар"},       {95, "95 долларов"},
        {0, "0 долларов"},   {1000, "1000 долларов"}, {22593, "22593 доллара"},
    };
    for (auto& [number, text] : dollars) EXPECT_EQ(dollarsText(number), text);
}

}  // namespace
}  // namespace yolkanto::testing
