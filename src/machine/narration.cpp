// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says aloud for a player who cannot see it: each result once, at the moment it is
// known, in the game's own words.
#include "machine/narration.h"

#include <algorithm>

#include "form/banner_styles.h"
#include "form/reel_styles.h"
#include "form/spoken.h"
#include "form/texts.h"
#include "form/themes.h"
#include "game/evaluation.h"
#include "game/phases.h"
#include "machine/counts.h"
#include "machine/spoken_names.h"
#include "platform/number_text.h"
#include "shop/catalogue.h"

namespace yolkanto {

namespace {

using namespace spoken::notice;

// A long payout says what it still holds this often, and no more often: 240 rings count for
// 24 seconds.
constexpr std::int64_t RingsLeftEvery = 10000;

std::string dollars(const std::string& amount) { return dollarsText(readNumber(amount)); }

// The money as the window shows it: an amount in dollars, or the game-over text in its place.
std::string moneyText(Form1& f) {
    const std::string& caption = f.moneyLabel.Caption;
    if (!readStrictNumber(caption)) return caption;
    return Money + dollars(caption);
}

std::string spinResult(Form1& f) {
    std::array<std::optional<int>, 3> symbols = {symbolShown(f, f.reel1Result), symbolShown(f, f.reel2Result),
                                                 symbolShown(f, f.reel3Result)};
    std::string text = Reels;
    for (size_t reel = 0; reel < symbols.size(); ++reel)
        text += std::string(reel ? ", " : "") +
                (symbols[reel] ? spoken::SymbolNames[*symbols[reel]] : UnknownSymbol);
    auto prize = prizeFor(symbols);
    text += ". " + (prize ? Win + ringsText(*prize) : std::string(NoWin));
    return text + ". " + moneyText(f);
}

std::string gambleOutcome(Form1& f, double stakeBefore) {
    double now = readNumber(f.stakeLabel.Caption);
    std::string outcome =
        now > stakeBefore ? std::string(spoken::HeroName) + Doubled : std::string(spoken::RivalName) + Lost;
    return outcome + ". " + Stake + ringsText(now);
}

std::string purchase(Form1& f) {
    for (auto& entry : Catalogue)
        if ((f.*entry.option).Value)
            return Bought + spokenNameOf(f, f.*entry.item) + ". " + Money + dollars(f.shopMoneyLabel.Caption);
    return {};
}

std::string unavailable(const OptionButton& ware) {
    return std::string(Unavailable) + ". " + Price + dollars(ware.Tag);
}

std::string lockText(Lock lock) {
    switch (lock) {
    case Lock::None: return {};
    case Lock::Spin: return LockedBySpin;
    case Lock::Payout: return LockedByPayout;
    case Lock::Gamble: return LockedByGamble;
    case Lock::PrizeWaiting: return LockedByPrize;
    case Lock::BetAboveMoney: return LockedByBet;
    case Lock::GameOver: return LockedByGameOver;
    case Lock::HighestBet: return HighestBet;
    case Lock::LowestBet: return LowestBet;
    case Lock::Other: return Unavailable;
    }
    return Unavailable;
}

// What the shop and the bought panel hold that a click puts in force.
bool isDecoration(Form1& f, const Element& e) {
    auto among = [&](const auto& rows) {
        return std::ranges::any_of(rows, [&](auto& row) { return &e == &(f.*row.item); });
    };
    return among(Themes) || among(ReelStyles) || among(BannerStyles);
}

// Something the player typed, not the hint the box starts with.
bool passwordTyped(Form1& f) {
    const std::string& text = f.passwordBox.Text;
    return !text.empty() && text != texts::PasswordHint;
}

bool passwordOfAnItem(Form1& f) {
    return std::ranges::any_of(
        Catalogue, [&f](auto& entry) { return f.passwordBox.Text.get() == (f.*entry.item).Tag.get(); });
}

}  // namespace

Narration::Narration(Form1& f, Dispatcher& d, const Settled& before) : f_(f), d_(d), before_(before) {
    d.afterChanges([this](Element& source) { heard(source); });
    d.afterQuietClicks([this](Element& source) { heard(source); });
}

void Narration::refused(const OptionButton& ware) { say(unavailable(ware)); }

void Narration::locked(const Element& control, Lock lock) {
    if (lock == Lock::None || (lockTold_ == &control && lockToldWhy_ == lock)) return;
    lockTold_ = &control;
    lockToldWhy_ = lock;
    say(lockText(lock));
}

void Narration::heard(Element& source) {
    if (!listening_) return;
    Form1& f = f_;
    // A lock that has ended is told again the next time the control is locked.
    if (lockTold_ && lockTold_->Enabled) lockTold_ = nullptr;
    if (&source == &f.judgeTimer && before_.awaitingJudgement && !resultAwaitingJudgement(f)) {
        say(spinResult(f));
    } else if ((&source == &f.betUpArrow || &source == &f.betDownArrow) &&
               f.betLabel.Caption.get() != before_.bet) {
        say(Bet + dollars(f.betLabel.Caption));
    } else if (&source == &f.gambleTimer && f.stakeLabel.Caption.get() != before_.stake) {
        say(gambleOutcome(f, readNumber(before_.stake)));
    } else if (&source == &f.payoutTimer) {
        heardPayoutTick();
    } else if (&source == &f.prizeLabel) {
        // The rest taken at once: said as the count's end.
        if (std::exchange(paying_, false) || readNumber(before_.prize) > 0)
            say(std::string(Paid) + ". " + moneyText(f));
    } else if (&source == &f.shopButton) {
        heardShopButton();
    } else if (&source == &f.exitButton && before_.shopOpen && !f.shopPanel.Visible) {
        say(std::string(ShopClosed) + ". " + moneyText(f));
    } else if (&source == &f.buyButton) {
        heardBuy();
    } else if (isDecoration(f, source)) {
        say(Chosen + spokenNameOf(f, source));
    } else if (&source == &f.newGameButton && before_.newGameConfirmed) {
        paying_ = false;
        say(std::string(NewGame) + ". " + moneyText(f) + ". " + Bet + dollars(f.betLabel.Caption));
    }
}

// A count says the money once, when its last ring is in, and a long one what it still holds
// every ten seconds on the way; a count of nothing says nothing.
void Narration::heardPayoutTick() {
    if (!f_.payoutTimer.Enabled) {
        if (std::exchange(paying_, false)) say(std::string(Paid) + ". " + moneyText(f_));
        return;
    }
    if (!std::exchange(paying_, true)) {
        ringsLeftToldAt_ = d_.now();
        return;
    }
    double left = readNumber(f_.prizeLabel.Caption);
    if (left > 0 && d_.now() - ringsLeftToldAt_ >= RingsLeftEvery) {
        say(PayoutLeft + ringsText(left));
        ringsLeftToldAt_ = d_.now();
    }
}

// The shop opening, and what the password in the box gave back.
void Narration::heardShopButton() {
    Form1& f = f_;
    if (!before_.shopOpen && f.shopPanel.Visible) say(std::string(ShopOpened) + ". " + moneyText(f));
    bool givenBack = false;
    for (size_t i = 0; i < Catalogue.size(); ++i) {
        auto& item = f.*Catalogue[i].item;
        if (item.Visible && !before_.owned[i]) {
            say(GivenBack + spokenNameOf(f, item));
            givenBack = true;
        }
    }
    if (!givenBack && passwordTyped(f) && !passwordOfAnItem(f)) say(WrongPassword);
}

// A purchase, or why Купить! bought nothing: the first marked ware is the one it tries.
void Narration::heardBuy() {
    Form1& f = f_;
    if (f.shopMoneyLabel.Caption.get() != before_.shopMoney) return say(purchase(f));
    auto marked =
        std::ranges::find_if(Catalogue, [&f](auto& entry) { return (f.*entry.option).Value.get(); });
    if (marked == Catalogue.end() || !(f.*marked->option).Visible)
        say(NothingMarked);
    else if (!(f.*marked->option).Enabled)
        refused(f.*marked->option);
}

}  // namespace yolkanto
