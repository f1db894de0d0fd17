// What the game says aloud for a player who hears it: each result once, when it is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/narration.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

class Narration : public ::testing::Test {
protected:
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
        {{3, 4, 5}, "Барабаны: Помпель, Лирра, Грумбо. Выигрыша нет. Деньги: 95 $"},
        {{7, 1, 1}, "Барабаны: Зорво, BAR, BAR. Выигрыш: 25 колец. Деньги: 90 $"},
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
    EXPECT_EQ(said().back(), "Ставка: 100 $");
    spin({3, 4, 5});
    game.wait(1);
    EXPECT_EQ(said(),
              std::vector<std::string>{"Барабаны: Помпель, Лирра, Грумбо. Выигрыша нет. Игра закончена!"});
}

TEST_F(Narration, APayoutSaysTheMoneyOnceWhenItsLastRingIsIn) {
    win();
    game.click(f.collectButton);
    game.wait(3100);
    EXPECT_TRUE(said().empty()) << "said while the rings were counting";
    game.wait(100);
    EXPECT_EQ(said(), std::vector<std::string>{"Выигрыш зачислен. Деньги: 245 $"});
}

TEST_F(Narration, TheRestTakenAtOnceSaysTheMoneyOnceAsTheCountsEndDoes) {
    for (int ticksWaited : {0, 5}) {
        TestGame taker;
        taker.spinAndScore({0, 0, 2});
        taker.click(taker.f().collectButton);
        taker.wait(100 + 100 * ticksWaited);
        taker.game().narration.take();
        taker.click(taker.f().prizeLabel);
        EXPECT_EQ(taker.game().narration.take(), std::vector<std::string>{"Выигрыш зачислен. Деньги: 245 $"})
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
        EXPECT_EQ(said(), std::vector<std::string>{hero ? "Зорво! Выигрыш удвоен. Сумма колец: 60"
                                                        : "Соперник. Выигрыш потерян. Сумма колец: 0"});
        if (hero) game.click(f.collectButton);
        game.wait(hero ? 6200 : 1600);
        auto after = said();
        EXPECT_EQ(after, hero ? std::vector<std::string>{"Выигрыш зачислен. Деньги: 395 $"}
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
    EXPECT_EQ(said(), std::vector<std::string>{"Куплено: Shadow. Деньги: 22595 $"});
}

TEST_F(Narration, ANewGameSaysItsMoneyAndBetWhenItStarts) {
    game.click(f.betUpArrow);
    game.answer(Answer::Yes);
    game.click(f.newGameButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Ставка: 10 $"});
    game.click(f.newGameButton);
    EXPECT_EQ(said(), std::vector<std::string>{"Новая игра. Деньги: 100 $. Ставка: 5 $"});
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

TEST(RingsText, CountsAsRussianDoes) {
    const std::pair<double, const char*> cases[] = {
        {1, "1 кольцо"},  {2, "2 кольца"},   {4, "4 кольца"},   {5, "5 колец"},   {11, "11 колец"},
        {14, "14 колец"}, {21, "21 кольцо"}, {22, "22 кольца"}, {30, "30 колец"}, {111, "111 колец"},
    };
    for (auto& [rings, text] : cases) EXPECT_EQ(ringsText(rings), text);
}

}  // namespace
}  // namespace yolkanto::testing
