// What the game says aloud for a player who cannot see it: each result once, at the moment it is
// known, in the game's own words.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "form/form1.h"
#include "platform/dispatcher.h"

namespace yolkanto {

class Narration {
public:
    Narration(Form1& f, Dispatcher& d);

    // Words that no change of the game says, such as the answer to a key.
    void say(std::string words) { said_.push_back(std::move(words)); }
    // What was said since the last call, oldest first.
    std::vector<std::string> take() { return std::exchange(said_, {}); }

private:
    // After each event that changed the game: what it settled, compared with what the last one left.
    void heard(Element& source);
    void remember();

    Form1& f_;
    std::vector<std::string> said_;
    bool awaitingJudgement_ = false;
    bool paying_ = false;  // a payout has counted at least one ring
    std::string bet_, stake_, prize_, shopMoney_, newGameTag_;
};

// "1 кольцо", "2 кольца", "5 колец".
std::string ringsText(double rings);

}  // namespace yolkanto
