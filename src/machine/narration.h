// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says aloud for a player who cannot see it: each result once, at the moment it is
// known, in the game's own words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "form/form1.h"
#include "game/locks.h"
#include "machine/settled.h"
#include "platform/dispatcher.h"

namespace yolkanto {

class Narration {
public:
    // `before`: what the last event left, which the game keeps up to date after this has looked.
    Narration(Form1& f, Dispatcher& d, const Settled& before);

    // From now on the words are kept until taken, the latest Kept of them: a listener that
    // seldom asks (a scenario that never looks) plays on in flat memory. A game that nobody
    // listens to (the benchmarks) works none of them out and keeps none.
    static constexpr std::size_t Kept = 1000;
    void listen() { listening_ = true; }
    // Words that no change of the game says, such as the answer to a key.
    void say(std::string words) {
        if (!listening_) return;
        if (said_.size() == Kept) said_.pop_front();
        said_.push_back(std::move(words));
    }
    // A press on a ware the money does not cover, which changes nothing: it is unavailable, at
    // its price.
    void refused(const OptionButton& ware);
    // A press on a locked control: why it is locked, once for each time it is locked so.
    void locked(const Element& control, Lock lock);
    // What was said since the last call, oldest first.
    std::vector<std::string> take() {
        std::vector<std::string> words(std::make_move_iterator(said_.begin()),
                                       std::make_move_iterator(said_.end()));
        said_.clear();
        return words;
    }

private:
    // After each event that changed the game: what it settled, compared with what the last one left.
    void heard(Element& source);
    void heardPayoutTick();
    void heardShopButton();
    void heardBuy();

    Form1& f_;
    Dispatcher& d_;
    const Settled& before_;
    std::deque<std::string> said_;
    bool listening_ = false;
    // The control whose lock was last told, and why it was locked: a held or repeated key says
    // it once.
    const Element* lockTold_ = nullptr;
    Lock lockToldWhy_ = Lock::None;
    bool paying_ = false;               // a payout has counted at least one ring
    std::int64_t ringsLeftToldAt_ = 0;  // when a long payout last said what it still holds
};

}  // namespace yolkanto
