// SPDX-License-Identifier: GPL-3.0-or-later
// Money is never made or lost: long random sessions, kept in step with a ledger of our own.
#include "form/texts.h"
#include "host/headless_game.h"
#include "platform/number_text.h"
#include "support/prize_rule.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// 2^53 is the largest power of two below which a double holds every whole number exactly.
constexpr double LargestExactStake = 9007199254740992.0;  // 2^53

// A pointer to a member option of the form, so that one price table serves any session's form.
struct Item {
    OptionButton Form1::*option;
    double price;
};

// The shop's price list, in the order the panel lists it.
const std::array<Item, 9> PriceList{{
    {&Form1::zorvoOption, 1000},
    {&Form1::electricOption, 1500},
    {&Form1::shadowOption, 2500},
    {&Form1::icyOption, 5000},
    {&Form1::superZorvoOption, 10000},
    {&Form1::inscriptionsOption, 50000},
    {&Form1::advanceOption, 100000},
    {&Form1::bangOption, 2500},
    {&Form1::superOption, 5000},
}};

// Where the money is, by the rules of the game, worked out from the draws and from what the
// player did and saw. Times are those of the virtual clock; events that fall due together
// happen in the order of the game's timers.
class Ledger {
public:
    // Shares the session's queue of drawn digits. Each reel stop pops the front digit, in the same
    // order the session fed them to the host.
    explicit Ledger(std::deque<int>& draws) : draws_(draws) {}

    // What the credit reads at time t: a count pays one bet per ring every 100 ms.
    double credit(std::int64_t t) const {
        // With no count running, the credit is just the base.
        if (!count_) return base_;
        // A count pays one ring per whole 100 ms since its start, capped at its ring count. For
        // example, a count started at 1000 with 15 rings and a bet of 5 reads base + 15 at t =
        // 1350. A time before the start is clamped to zero rings.
        auto ticks = std::max<std::int64_t>(0, (t - count_->start) / 100);
        return base_ + std::min(double(ticks), count_->rings) * count_->bet;
    }
    double money() const { return money_; }
    double stake() const { return stake_; }

    // A spin counts as rolling until all three reels have stopped. The judgement that follows is a
    // separate event.
    bool rolling() const { return spin_ && spin_->stopped < 3; }
    bool gambleOpen() const { return gamble_ != Gamble::Closed; }
    bool offered() const { return gamble_ == Gamble::Offer; }
    // A gamble is accepted only from an open offer with no collect waiting for its release, and
    // only while the doubled stake stays within 2^53.
    bool gambleOffered() const {
        return gamble_ == Gamble::Offer && !collectPending_ && 2 * stake_ <= LargestExactStake;
    }
    bool collecting() const { return collectPending_; }
    bool counting() const { return count_.has_value(); }
    // Returns 0 when nothing is pending. The player's wait then clamps to zero.
    std::int64_t nextEventAt() const {
        auto next = nextEvent();
        return next ? next->when : 0;
    }
    std::int64_t countEnd() const { return count_ ? count_->end() : 0; }
    bool shopOpen() const { return shopOpen_; }
    // Idle means no spin, no gamble, no collect pending and no count. A spin is judged fair only
    // from this state.
    bool idle() const { return !spin_ && gamble_ == Gamble::Closed && !collectPending_ && !count_; }

    // Fires every event due by t in time order. This includes events that firing itself schedules,
    // such as the close that follows a lost hit.
    void advance(std::int64_t t) {
        while (auto event = nextEvent()) {
            if (event->when > t) break;
            fire(*event);
        }
    }

    // The bet leaves the base as soon as the spin starts, before any reel stops.
    void spin(std::int64_t t, double bet) {
        base_ -= bet;
        spin_ = Spin{t, bet};
    }
    // The hit resolves 1500 ms after the click, by the portrait shown at the moment of the click.
    void gamble(std::int64_t t, bool heroShown) {
        gamble_ = Gamble::Waiting;
        hero_ = heroShown;
        resolveAt_ = t + 1500;
    }
    void collect() { collectPending_ = true; }
    // The rest of the count taken at once: every ring of it, and its end, now.
    void takeTheRest() {
        ++tally.taken;
        base_ += count_->rings * count_->bet;
        count_.reset();
    }
    // A reset puts the base back to 100 and starts a count of zero rings that lasts 100 ms. The
    // stake, the pay bet and any pending release are left as they were.
    void reset(std::int64_t t) {
        base_ = 100;
        count_.reset();
        spin_.reset();
        gamble_ = Gamble::Closed;
        collectPending_ = false;
        startCount(t, 0);
    }
    // Something was pressed: the release tick comes 100 ms later, shared by all presses meanwhile.
    void press(std::int64_t t) {
        // Only the first press arms the release. Later presses before it fires share the same
        // tick.
        if (!releaseAt_) releaseAt_ = t + 100;
    }

    // The shop's money is a snapshot of the credit at the time it opens. Spending is tracked
    // against this snapshot.
    void openShop(std::int64_t t) {
        shopOpen_ = true;
        money_ = credit(t);
        spent_ = 0;
    }
    void buy(double price) {
        money_ -= price;
        spent_ += price;
    }
    // Purchases reach the base only on leaving. Until then the credit label is expected not to
    // show them.
    void leaveShop() {
        shopOpen_ = false;
        base_ -= spent_;
    }

    // Counters of what the session actually reached. The test sums them over seeds to show that
    // play went where money moves.
    struct Tally {
        int spins = 0, wins = 0, doubled = 0, lost = 0, collected = 0, taken = 0, resets = 0, purchases = 0;
        Tally& operator+=(const Tally& o) {
            spins += o.spins, wins += o.wins, doubled += o.doubled, lost += o.lost;
            collected += o.collected, taken += o.taken, resets += o.resets, purchases += o.purchases;
            return *this;
        }
    } tally;

private:
    // Offer: the panel waits for a choice. Waiting: a hit is clicked and awaits its result. Lost:
    // the stake is gone and the panel waits to close.
    enum class Gamble { Closed, Offer, Waiting, Lost };
    // Only the relative order matters: events due at the same millisecond fire with the lower rank
    // first.
    enum Rank { Stop = 2, Judge = 3, CountEnd = 4, Resolve = 7, Release = 10 };

    // The reels read -1 until they stop, each taking the next drawn digit.
    struct Spin {
        std::int64_t start;
        double bet;
        std::array<int, 3> reels{-1, -1, -1};
        int stopped = 0;
    };
    struct Count {
        std::int64_t start;
        double rings, bet;
        // A count of n rings ends one tick after its last ring. For example, 15 rings from t =
        // 1000 end at 2600, and a count of zero rings lasts 100 ms.
        std::int64_t end() const { return start + 100 * (std::int64_t(rings) + 1); }
    };
    struct Event {
        std::int64_t when;
        Rank rank;
    };

    // Picks the earliest pending event, and on a tie the one with the lower rank.
    std::optional<Event> nextEvent() const {
        std::optional<Event> next;
        auto consider = [&](bool pending, std::int64_t when, Rank rank) {
            if (pending && (!next || when < next->when || (when == next->when && rank < next->rank)))
                next = Event{when, rank};
        };
        // Reel k stops at the start plus 500 × (k + 1), that is at 500, 1000 and 1500 ms. The
        // judgement follows 1 ms after the last stop.
        consider(rolling(), spin_ ? spin_->start + 500LL * (spin_->stopped + 1) : 0, Stop);
        consider(spin_ && spin_->stopped == 3, spin_ ? spin_->start + 1501 : 0, Judge);
        consider(counting(), countEnd(), CountEnd);
        consider(gamble_ == Gamble::Waiting || gamble_ == Gamble::Lost, resolveAt_, Resolve);
        consider(releaseAt_.has_value(), releaseAt_.value_or(0), Release);
        return next;
    }

    void fire(const Event& event) {
        switch (event.rank) {
        case Stop:
            spin_->reels[spin_->stopped++] = draws_.front();
            draws_.pop_front();
            break;
        case Judge:
            ++tally.spins;
            // A prize of zero means no win. On a win the stake becomes the prize, and the bet of
            // that spin is kept as the per-ring pay for the later count.
            if (int prize = prizeAsTheTableReads(spin_->reels[0], spin_->reels[1], spin_->reels[2])) {
                ++tally.wins;
                gamble_ = Gamble::Offer;
                stake_ = prize;
                payBet_ = spin_->bet;
            }
            spin_.reset();
            break;
        case CountEnd:
            base_ += count_->rings * count_->bet;
            count_.reset();
            break;
        case Resolve:
            // A lost gamble's second resolve is the closing of the panel, which starts a count of
            // zero rings.
            if (gamble_ == Gamble::Lost) {
                gamble_ = Gamble::Closed;
                startCount(event.when, 0);
            } else if (hero_) {
                ++tally.doubled;
                stake_ *= 2;
                gamble_ = Gamble::Offer;
            } else {
                ++tally.lost;
                stake_ = 0;
                gamble_ = Gamble::Lost;
                resolveAt_ = event.when + 1500;
            }
            break;
        case Release:
            releaseAt_.reset();
            // A collect is carried out only at the release tick, by counting the stake out in
            // rings of the winning spin's bet.
            if (collectPending_) {
                ++tally.collected;
                collectPending_ = false;
                gamble_ = Gamble::Closed;
                startCount(event.when, stake_);
            }
            break;
        }
    }

    void startCount(std::int64_t t, double rings) {
        // Two counts overlapping would be a fault in the ledger's own bookkeeping, so it is
        // reported as a test failure.
        EXPECT_FALSE(count_) << "two counts at once";
        count_ = Count{t, rings, payBet_};
    }

    std::deque<int>& draws_;
    // The credit, apart from what the running count has paid so far.
    double base_ = 100;  // the credit, apart from what the running count has paid so far
    std::optional<Spin> spin_;
    std::optional<Count> count_;
    Gamble gamble_ = Gamble::Closed;
    // The pay bet starts at 5, so the zero-ring counts a reset starts before any win still have a
    // bet.
    double stake_ = 0, payBet_ = 5;
    bool hero_ = false, collectPending_ = false;
    std::int64_t resolveAt_ = 0;
    // Empty when no press waits for its release.
    std::optional<std::int64_t> releaseAt_;
    bool shopOpen_ = false;
    // money_ is the shop's spending balance and spent_ is its total purchases since the shop
    // opened.
    double money_ = 0, spent_ = 0;
};

// Answers as told, and lets the player click about while a box is open.
class Boxes : public MessageBoxes {
public:
    // meanwhile runs before the answer is returned, that is, while the box is still open.
    Answer next = Answer::No;
    std::function<void()> meanwhile;
    Answer askYesNo(const std::string&, const std::string&) override {
        if (meanwhile) meanwhile();
        return next;
    }
    void tell(const std::string&) override {
        if (meanwhile) meanwhile();
    }
};

// What the player sees the instant before and after a click.
struct Seen {
    // rolling and gambleRunning read the stop and gamble timers. heroShown compares picture
    // objects. bet and money are the parsed captions of the bet and shop-money labels.
    bool rolling, gambleRunning, shopOpen, heroShown;
    std::string newGameTag;
    double bet, money;
    std::array<bool, 9> shown, marked;
};

class Session {
public:
    // The clock seed is fixed at 1 and the player's choices come from the session seed, so a given
    // seed and parking flag replay the same session.
    Session(bool parking, unsigned seed)
        : pick_(seed),
          host_(boxes_, decoder_, warnings_,
                {.clockSeed = [] { return std::uint64_t{1}; }, .parking = parking}) {
        // Every message box the game opens triggers random clicks and ticks, to show that they are
        // held back.
        boxes_.meanwhile = [this] { clickAboutDuringABox(); };
    }

    const Ledger::Tally& tally() const { return ledger.tally; }
    std::string credit() const { return f.moneyLabel.Caption; }
    bool failed() const { return ::testing::Test::HasFailure(); }

    // A sensible player: bets, spins, gambles on the portrait of their choice, collects,
    // shops for what the money buys, starts over now and then.
    void playLikeAPlayer() {
        enum Action {
            Spin,
            Bet,
            Wait,
            Gamble,
            Collect,
            NewGame,
            Shop,
            WaitForWhatRuns,
            WaitForTheCount,
            TakeTheRest,
            Moment
        };
        // A weighted draw. For example, with Shop 8, Wait 1 and Moment 1 the roll runs from 0 to
        // 9: 0–7 gives Shop, 8 gives Wait, 9 gives Moment.
        auto choose = [this](std::initializer_list<std::pair<Action, int>> choices) {
            int total = 0;
            for (auto [action, weight] : choices) total += weight;
            int roll = int(pick_() % total);
            for (auto [action, weight] : choices)
                if ((roll -= weight) < 0) return action;
            return Moment;
        };
        Action action;
        // States are checked in priority order: shop, pending collect, offer, count, anything
        // still running, an unaffordable bet, and finally idle with an affordable bet.
        if (ledger.shopOpen())
            action = choose({{Shop, 8}, {Wait, 1}, {Moment, 1}});
        else if (ledger.collecting())
            action = choose({{Moment, 3}, {Gamble, 1}, {Wait, 1}});
        else if (ledger.offered())
            action = choose({{Gamble, 45}, {Collect, 40}, {Wait, 5}, {Shop, 5}, {NewGame, 1}});
        else if (ledger.counting())
            action = choose({{WaitForTheCount, 50},
                             {Shop, 25},
                             {Moment, 25},
                             {Spin, 5},
                             {NewGame, 3},
                             {TakeTheRest, 10}});
        else if (!ledger.idle())
            action =
                choose({{WaitForWhatRuns, 10}, {Wait, 2}, {Moment, 4}, {Shop, 2}, {Spin, 1}, {NewGame, 1}});
        else if (!(readNumber(f.betLabel.Caption) <= ledger.credit(now()) && ledger.credit(now()) >= 5))
            action = choose({{Bet, 2}, {NewGame, 3}, {Spin, 1}, {Moment, 1}});
        else
            action = choose({{Spin, 50}, {Bet, 15}, {Wait, 5}, {Shop, 12}, {NewGame, 2}, {Moment, 5}});
        switch (action) {
        case Spin: click(f.spinButton); break;
        case Bet: {
            // When the bet exceeds the credit, the player lowers it three times in four. Otherwise
            // the direction is a coin toss.
            bool lower = readNumber(f.betLabel.Caption) > ledger.credit(now()) ? pick_() % 4 : coin();
            auto& arrow = lower ? f.betDownArrow : f.betUpArrow;
            for (int n = 1 + int(pick_() % 30); n > 0; --n) click(arrow);
            break;
        }
        case Wait: waitAWhile(); break;
        case Gamble:
            // Stakes above 500 are collected instead of gambled.
            if (ledger.stake() > 500) return click(f.collectButton);
            // Waits up to 300 ms for a randomly chosen portrait, then clicks whatever is shown.
            for (int n = 0;
                 n < 300 && f.gamblePortrait.Picture != (coin() ? f.heroPortrait : f.rivalPortrait).Picture;
                 ++n)
                wait(1);
            click(f.gambleButton);
            break;
        case Collect: click(f.collectButton); break;
        case NewGame:
            // Answers Yes four times in five.
            boxes_.next = pick_() % 5 ? Answer::Yes : Answer::No;
            click(f.newGameButton);
            break;
        case Shop: visitTheShop(); break;
        case WaitForWhatRuns: wait(std::max<std::int64_t>(0, ledger.nextEventAt() - now())); break;
        // Waits until one tick past the count's end, but never more than 300 seconds at once.
        case WaitForTheCount: wait(std::min<std::int64_t>(ledger.countEnd() - now() + 1, 300000)); break;
        // A click on the prize label takes the rest of a running count at once.
        case TakeTheRest: click(f.prizeLabel); break;
        case Moment: wait(pick_() % 4); break;
        }
    }

    // Anything at any moment: any element's place, any point, any wait, any text, any answer.
    void playAtRandom() {
        boxes_.next = coin() ? Answer::Yes : Answer::No;
        // Weights out of 98: an element's centre 45, any point 15, a wait 20, typing 3, a key
        // button 15.
        switch (weighted({45, 15, 20, 3, 15})) {
        case 0: click(*clickable_[pick_() % clickable_.size()]); break;
        case 1: clickAt(int(pick_() % ClientWidth), int(pick_() % ClientHeight)); break;
        case 2: waitAWhile(); break;
        case 3: {
            // Types either the Tag of one of the nine item labels or a fixed string.
            auto& item = *passwordLabels()[pick_() % 9];
            game_.dispatcher.type(f.passwordBox, coin() ? item.Tag.get() : "Для пароля");
            break;
        }
        case 4: {
            Element* keys[] = {&f.spinButton,   &f.gambleButton,  &f.collectButton,
                               &f.shopButton,   &f.newGameButton, &f.betUpArrow,
                               &f.betDownArrow, &f.buyButton,     &f.exitButton};
            click(*keys[pick_() % std::size(keys)]);
            break;
        }
        }
    }

    // Plays on with waits alone until every spin, gamble and count has ended.
    void settle() {
        // Gives up after 100 rounds. The test then ends with whatever state is left.
        for (int n = 0; n < 100 && !failed(); ++n) {
            if (ledger.shopOpen()) click(f.exitButton);
            if (ledger.offered()) click(f.collectButton);
            // Waits past a running count's end. Otherwise 4000 ms covers a spin's 1501 ms and a
            // lost gamble's 3000 ms.
            wait(ledger.counting() ? ledger.countEnd() - now() + 1 : 4000);
            if (ledger.idle() && !ledger.shopOpen()) return;
        }
    }

private:
    std::int64_t now() const { return game_.dispatcher.now(); }
    bool coin() { return pick_() % 2; }

    // Returns the index of the chosen weight. For example, with 45, 15, 20, 3, 15 a roll of 60 to
    // 79 gives index 2.
    int weighted(std::initializer_list<int> weights) {
        int total = 0;
        for (int w : weights) total += w;
        int roll = int(pick_() % total), index = 0;
        for (int w : weights) {
            if (roll < w) return index;
            roll -= w, ++index;
        }
        return index;
    }

    void waitAWhile() {
        // The list holds values on and next to the 100, 500, 1500 and 3000 ms steps that the
        // ledger schedules.
        const std::int64_t choices[] = {0, 1, 1, 2, 3, 50, 99, 100, 101, 499, 500, 1000, 1500, 1501, 3000};
        wait(coin() ? choices[pick_() % std::size(choices)] : std::int64_t(pick_() % 5000));
    }

    void visitTheShop() {
        if (!ledger.shopOpen() || coin()) click(f.shopButton);
        for (int n = int(pick_() % 8); n > 0; --n) {
            switch (weighted({5, 4, 1, 2, 2})) {
            case 0: click(f.*PriceList[pick_() % PriceList.size()].option); break;
            case 1: click(f.buyButton); break;
            case 2: click(f.shopButton); break;
            case 3: wait(pick_() % 800); break;
            case 4: {  // a new look, also while a spin waits for its judgement
                Label* looks[] = {&f.traditionalItem, &f.inscriptionsItem, &f.advanceItem, &f.bangItem,
                                  &f.zorvoItem};
                click(*looks[pick_() % std::size(looks)]);
                break;
            }
            }
        }
        // Nine times in ten the player leaves the shop. Otherwise the panel may stay open into the
        // next action.
        if (pick_() % 10) click(f.exitButton);
    }

    // Three digits for every spin that may start; now and then a winning line.
    void topUpDraws() {
        // Keeps at least six digits queued, which is enough for two spins. Every digit goes to
        // both the ledger and the host in the same order.
        while (draws_.size() < 6) {
            std::array<int, 3> reels;
            for (int& reel : reels) reel = int(pick_() % 10);
            // Three times in ten the three digits are reshaped into one of these patterns.
            if (pick_() % 10 < 3) {
                const int symbols[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
                switch (pick_() % 3) {
                case 0: reels.fill(symbols[pick_() % std::size(symbols)]); break;
                case 1: reels[0] = 0; break;
                case 2: reels[0] = reels[1] = 7; break;
                }
            }
            for (int reel : reels) {
                draws_.push_back(reel);
                host_.queueDigit(reel);
            }
        }
    }

    // This order differs from the price list's. It is used only to pick a Tag to type.
    std::array<Label*, 9> passwordLabels() {
        return {&f.zorvoItem, &f.electricItem, &f.shadowItem,       &f.icyItem,    &f.superZorvoItem,
                &f.bangItem,  &f.superItem,    &f.inscriptionsItem, &f.advanceItem};
    }

    Seen see() {
        Seen s{f.stopTimer.Enabled,
               f.gambleTimer.Enabled,
               f.shopPanel.Visible,
               f.gamblePortrait.Picture == f.heroPortrait.Picture,
               f.newGameButton.Tag,
               readNumber(f.betLabel.Caption),
               readNumber(f.shopMoneyLabel.Caption),
               {},
               {}};
        // Reads the shown and marked state of each option in price-list order.
        for (size_t i = 0; i < PriceList.size(); ++i) {
            s.shown[i] = (f.*PriceList[i].option).Visible;
            s.marked[i] = (f.*PriceList[i].option).Value;
        }
        return s;
    }

    // The game's clock moves first, then the ledger catches up to the same time, then every
    // reading is compared.
    void wait(std::int64_t ms) {
        game_.dispatcher.advanceTo(now() + ms);
        ledger.advance(now());
        check();
    }

    void click(Element& e) {
        Rect r = e.windowRect();
        clickAt(r.left + r.width / 2, r.top + r.height / 2);
    }

    // Digits are topped up before the click, since a spin may start and need them. The click
    // counts as delivered only if an enabled element lies under the point, and the view is
    // captured just before and just after it.
    void clickAt(int x, int y) {
        topUpDraws();
        std::int64_t t = now();
        Element* target = game_.dispatcher.elementAt(x, y);
        bool delivered = target && target->Enabled;
        Seen before = see();
        game_.dispatcher.clickAt(x, y);
        Seen after = see();
        if (delivered) account(*target, before, after, t);
        check();
    }

    // What a delivered click did to the money, as the player can tell it from the window.
    void account(Element& e, const Seen& before, const Seen& after, std::int64_t t) {
        // A spin must start exactly when the ledger is idle and the bet is at least 5 and at most
        // the credit.
        if (&e == &f.spinButton) {
            bool started = !before.rolling && after.rolling;
            bool entitled = ledger.idle() && before.bet >= 5 && before.bet <= ledger.credit(t);
            EXPECT_EQ(started, entitled) << "spin at " << t << " with bet " << before.bet;
            if (started) {
                ledger.spin(t, before.bet);
                ledger.press(t);
            }
        } else if (&e == &f.newGameButton) {
            // Only a click while the button was "Unlocked" resets. The first click only unlocks
            // it.
            if (before.newGameTag == "Unlocked") {
                ++ledger.tally.resets;
                ledger.reset(t);
                ledger.press(t);
            }
        } else if (&e == &f.gambleButton) {
            // A gamble is accepted when the gamble timer turns on, and that must happen exactly
            // when the ledger says one is offered.
            bool accepted = !before.gambleRunning && after.gambleRunning;
            EXPECT_EQ(accepted, ledger.gambleOffered()) << "gamble at " << t;
            if (accepted) {
                ledger.gamble(t, before.heroShown);
                ledger.press(t);
            }
        } else if (&e == &f.collectButton) {
            EXPECT_TRUE(ledger.offered()) << "collect at " << t;
            ledger.collect();
            ledger.press(t);
        } else if (&e == &f.shopButton) {
            if (!before.shopOpen) ledger.openShop(t);
            ledger.press(t);
        } else if (&e == &f.exitButton) {
            ledger.leaveShop();
        } else if (&e == &f.buyButton) {
            // Buying is checked against the before and after views.
            account(before, after);
        } else if (&e == &f.prizeLabel) {
            if (ledger.counting()) ledger.takeTheRest();
        }
    }

    // "Купить!": the first marked item, if it is still on sale and the money covers it.
    void account(const Seen& before, const Seen& after) {
        // Only the first marked item is considered. It is bought if it is on sale and affordable,
        // and then it disappears from the list. With nothing marked, the shop's money must not
        // change.
        for (size_t i = 0; i < PriceList.size(); ++i) {
            if (!before.marked[i]) continue;
            bool buys = before.shown[i] && PriceList[i].price <= ledger.money();
            if (buys) {
                ++ledger.tally.purchases;
                ledger.buy(PriceList[i].price);
            }
            EXPECT_EQ(after.shown[i], before.shown[i] && !buys) << "item " << i;
            return;
        }
        EXPECT_EQ(after.money, before.money);
    }

    void check() {
        const std::string& text = f.moneyLabel.Caption;
        // The caption must be either the game-over text or the exact writing of its own number,
        // and its value must equal the ledger's credit at this tick.
        double credit = readNumber(text);
        EXPECT_GE(credit, 0) << text;
        EXPECT_TRUE(text == texts::GameOver || writeNumber(credit) == text) << text;
        EXPECT_EQ(credit, ledger.credit(now())) << "at " << now();
        if (ledger.shopOpen()) {
            EXPECT_EQ(readNumber(f.shopMoneyLabel.Caption), ledger.money()) << "at " << now();
        }
        // The timers and panels must match the ledger's state at every check.
        EXPECT_EQ(f.stopTimer.Enabled.get(), ledger.rolling()) << "at " << now();
        EXPECT_EQ(f.gamblePanel.Visible.get(), ledger.gambleOpen()) << "at " << now();
        EXPECT_EQ(f.payoutTimer.Enabled.get(), ledger.counting()) << "at " << now();
        EXPECT_EQ(f.shopPanel.Visible.get(), ledger.shopOpen()) << "at " << now();
        if (ledger.offered()) {
            EXPECT_EQ(readNumber(f.stakeLabel.Caption), ledger.stake()) << "at " << now();
        }
    }

    // While a box is open nothing else reaches the game: no click, no tick.
    void clickAboutDuringABox() {
        // The revision is a form counter that must not change while a box is open, despite three
        // clicks and 300 ms of clock.
        auto revision = f.revision();
        for (int n = 0; n < 3; ++n) {
            game_.dispatcher.clickAt(int(pick_() % ClientWidth), int(pick_() % ClientHeight));
            game_.dispatcher.advanceTo(now() + 100);
        }
        EXPECT_EQ(f.revision(), revision);
    }

    // Every element except timers and the window can be a click target.
    static std::vector<Element*> clickableElements(Form1& f) {
        std::vector<Element*> all;
        for (auto e : f.elements())
            if (e->kind() != Kind::Timer && e->kind() != Kind::Window) all.push_back(e);
        return all;
    }

    // Members are built in declaration order: the host needs the boxes, decoder and warnings
    // declared before it, and the game, form, ledger and clickable list are bound after the host.
    std::mt19937 pick_;
    std::deque<int> draws_;
    Boxes boxes_;
    FakeDecoder decoder_;
    std::ostringstream warnings_;
    HeadlessGame host_;
    Game& game_ = host_.game();
    Form1& f = game_.form;
    Ledger ledger{draws_};
    std::vector<Element*> clickable_ = clickableElements(game_.form);
};

// What a finished session leaves: its tally and the final credit caption.
struct Outcome {
    Ledger::Tally tally;
    std::string credit;
};

// Stops early once any expectation has failed, then settles so that every count and gamble has
// ended.
Outcome playLikeAPlayer(bool parking, unsigned seed, int actions) {
    Session session(parking, seed);
    for (int n = 0; n < actions && !session.failed(); ++n) session.playLikeAPlayer();
    session.settle();
    return {session.tally(), session.credit()};
}

class LedgerSessions : public ::testing::TestWithParam<bool> {};

TEST_P(LedgerSessions, ThousandsOfPlayersActionsKeepTheCreditToTheLedger) {
    // Every 1 ms tick delivered costs time; half the sessions show the same.
    const unsigned sessions = GetParam() ? 6 : 3;
    Ledger::Tally total;
    for (unsigned seed = 1; seed <= sessions; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each session plays 2500 actions. A failure ends the loop so that later seeds do not bury
        // the first report.
        auto outcome = playLikeAPlayer(GetParam(), seed, 2500);
        if (HasFailure()) return;
        total += outcome.tally;
    }
    // The sessions went where money moves.
    EXPECT_GT(total.spins, 130 * sessions);
    EXPECT_GT(total.wins, 40 * sessions);
    EXPECT_GT(total.doubled, 10 * sessions);
    EXPECT_GT(total.lost, 10 * sessions);
    EXPECT_GT(total.collected, 20 * sessions);
    EXPECT_GT(total.taken, 2 * sessions);
    EXPECT_GT(total.resets, 5 * sessions);
    EXPECT_GT(total.purchases, 3 * sessions);
}

TEST_P(LedgerSessions, ClicksAnywhereAtAnyMomentNeitherMakeNorLoseMoney) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeds 101 to 104 keep these sessions apart from the player sessions' seeds.
        Session session(GetParam(), 100 + seed);
        for (int n = 0; n < 4000 && !session.failed(); ++n) session.playAtRandom();
        session.settle();
        if (HasFailure()) return;
    }
}

// Names the instances after the parking flag.
INSTANTIATE_TEST_SUITE_P(Both, LedgerSessions, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "parked" : "everyTick"; });

// For the same seed, play with and without parking must end with the same credit, spin count and
// purchase count.
TEST(PlayersSession, EndsTheSameWithAndWithoutParking) {
    for (unsigned seed = 1; seed <= 2; ++seed) {
        auto parked = playLikeAPlayer(true, seed, 1000);
        auto everyTick = playLikeAPlayer(false, seed, 1000);
        EXPECT_EQ(parked.credit, everyTick.credit) << seed;
        EXPECT_EQ(parked.tally.spins, everyTick.tally.spins) << seed;
        EXPECT_EQ(parked.tally.purchases, everyTick.tally.purchases) << seed;
    }
}

}  // namespace

}  // namespace yolkanto::testing
