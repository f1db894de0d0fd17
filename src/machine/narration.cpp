// What the game says aloud for a player who cannot see it: each result once, at the moment it is
// known, in the game's own words.
#include "machine/narration.h"

#include <cmath>

#include "form/spoken.h"
#include "form/tags.h"
#include "game/evaluation.h"
#include "game/phases.h"
#include "platform/number_text.h"
#include "shop/catalogue.h"

namespace yolkanto {

namespace {

using namespace spoken::notice;

// The money as the window shows it: an amount in dollars, or the game-over text in its place.
std::string moneyText(Form1& f) {
    const std::string& caption = f.moneyLabel.Caption;
    if (!readStrictNumber(caption)) return caption;
    return Money + caption + Dollars;
}

std::string spinResult(Form1& f) {
    std::array<std::optional<int>, 3> symbols = {symbolShown(f, f.reel1Result), symbolShown(f, f.reel2Result),
                                                 symbolShown(f, f.reel3Result)};
    std::string text = Reels;
    for (size_t reel = 0; reel < symbols.size(); ++reel)
        text += std::string(reel ? ", " : "") + (symbols[reel] ? spoken::SymbolNames[*symbols[reel]] : "?");
    auto prize = prizeFor(symbols);
    text += ". " + (prize ? Win + ringsText(*prize) : std::string(NoWin));
    return text + ". " + moneyText(f);
}

std::string gambleOutcome(Form1& f, double stakeBefore) {
    double now = readNumber(f.stakeLabel.Caption);
    std::string outcome =
        now > stakeBefore ? std::string(spoken::HeroName) + Doubled : std::string(spoken::RivalName) + Lost;
    return outcome + ". " + Stake + f.stakeLabel.Caption.get();
}

std::string purchase(Form1& f) {
    for (auto& entry : Catalogue)
        if ((f.*entry.option).Value)
            return Bought + (f.*entry.item).Caption.get() + ". " + Money + f.shopMoneyLabel.Caption.get() +
                   Dollars;
    return {};
}

}  // namespace

std::string ringsText(double rings) {
    auto whole = static_cast<long long>(std::fabs(rings));
    long long lastTwo = whole % 100, last = whole % 10;
    const char* unit = (lastTwo >= 11 && lastTwo <= 14) ? RingMany
                       : last == 1                      ? RingOne
                       : (last >= 2 && last <= 4)       ? RingFew
                                                        : RingMany;
    return writeNumber(rings) + unit;
}

Narration::Narration(Form1& f, Dispatcher& d) : f_(f) {
    remember();
    d.afterChanges([this](Element& source) { heard(source); });
}

void Narration::heard(Element& source) {
    Form1& f = f_;
    if (&source == &f.judgeTimer && awaitingJudgement_ && !resultAwaitingJudgement(f)) {
        said_.push_back(spinResult(f));
    } else if ((&source == &f.betUpArrow || &source == &f.betDownArrow) && f.betLabel.Caption.get() != bet_) {
        said_.push_back(Bet + f.betLabel.Caption.get() + Dollars);
    } else if (&source == &f.gambleTimer && f.stakeLabel.Caption.get() != stake_) {
        said_.push_back(gambleOutcome(f, readNumber(stake_)));
    } else if (&source == &f.payoutTimer) {
        // A count says the money once, when its last ring is in; a count of nothing says nothing.
        if (f.payoutTimer.Enabled)
            paying_ = true;
        else if (std::exchange(paying_, false))
            said_.push_back(std::string(Paid) + ". " + moneyText(f));
    } else if (&source == &f.prizeLabel) {
        // The rest taken at once: said as the count's end.
        if (std::exchange(paying_, false) || readNumber(prize_) > 0)
            said_.push_back(std::string(Paid) + ". " + moneyText(f));
    } else if (&source == &f.buyButton && f.shopMoneyLabel.Caption.get() != shopMoney_) {
        said_.push_back(purchase(f));
    } else if (&source == &f.newGameButton && newGameTag_ == tags::Unlocked) {
        paying_ = false;
        said_.push_back(std::string(NewGame) + ". " + moneyText(f) + ". " + Bet + f.betLabel.Caption.get() +
                        Dollars);
    }
    remember();
}

void Narration::remember() {
    awaitingJudgement_ = resultAwaitingJudgement(f_);
    bet_ = f_.betLabel.Caption;
    stake_ = f_.stakeLabel.Caption;
    prize_ = f_.prizeLabel.Caption;
    shopMoney_ = f_.shopMoneyLabel.Caption;
    newGameTag_ = f_.newGameButton.Tag;
}

}  // namespace yolkanto
