// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells when the player asks by a key: how play stands, and the rules.
#include "machine/reports.h"

#include "form/spoken.h"
#include "form/texts.h"
#include "game/evaluation.h"
#include "game/phases.h"
#include "machine/counts.h"
#include "machine/spoken_names.h"
#include "platform/number_text.h"

namespace yolkanto {

namespace {

bool gameOver(const Form1& f) { return !readStrictNumber(f.moneyLabel.Caption.get()); }

// One sentence for what play is busy with, in the order a player meets it on the screen: the
// shop lies over everything, a spin comes before its prize, the prize before the next spin.
std::string happening(Form1& f) {
    using namespace spoken;
    if (f.shopPanel.Visible) return notice::ShopOpened;
    if (spinRolling(f) || resultAwaitingJudgement(f)) return state::Spinning;
    if (f.gamblePanel.Visible)
        return std::string(f.gambleTimer.Enabled ? state::Gambling : state::GambleOffered) + ". " +
               spokenNameOf(f, f.stakeLabel);
    if (restCanBeTaken(f)) return notice::PayoutLeft + ringsText(readNumber(f.prizeLabel.Caption));
    if (gameOver(f)) return std::string(texts::GameOver) + " " + state::StartAgain;
    if (readNumber(f.betLabel.Caption) > readNumber(f.moneyLabel.Caption)) return state::BetAboveMoney;
    return state::Ready;
}

// The symbols the reels stand on, once a spin has been judged; nothing while they turn.
std::string reelsStanding(Form1& f) {
    if (spinRolling(f) || resultAwaitingJudgement(f)) return {};
    std::string names;
    for (const Image* reel : {&f.reel1Result, &f.reel2Result, &f.reel3Result}) {
        auto symbol = symbolShown(f, *reel);
        if (!symbol) return {};
        names += (names.empty() ? "" : ", ") + std::string(spoken::SymbolNames[*symbol]);
    }
    return spoken::notice::Reels + names;
}

}  // namespace

std::string playReport(Form1& f) {
    std::string report = happening(f);
    if (f.shopPanel.Visible)
        report += ". " + spokenNameOf(f, f.shopMoneyLabel);
    else {
        if (auto reels = reelsStanding(f); !reels.empty()) report += ". " + reels;
        if (!gameOver(f)) report += ". " + spokenNameOf(f, f.moneyLabel);
    }
    return report + ". " + spokenNameOf(f, f.betLabel);
}

std::string rulesReport() {
    using namespace spoken::rules;
    return std::string(Play) + ". " + PrizeTable + ". " + prizeTableWords() + ". " + OthersOnAllThree + ". " +
           Gamble + ". " + Keys;
}

}  // namespace yolkanto
