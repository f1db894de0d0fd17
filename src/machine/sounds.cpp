// SPDX-License-Identifier: GPL-3.0-or-later
// What is heard: after each event, the named sounds that the change plays, at the game time it
// happened. Names only; the window plays them, the runner lists them.
#include "machine/sounds.h"

#include <utility>

#include "form/texts.h"
#include "game/phases.h"
#include "platform/number_text.h"

namespace yolkanto {

namespace {

// The partial rows pay up to 50 rings, three of a kind from 100; from 2000 a prize is the
// evening's event.
Sound winOf(double rings) {
    if (rings < 100) return Sound::WinSmall;
    if (rings < 2000) return Sound::WinMedium;
    return Sound::WinBig;
}

std::array<const Image*, 3> reelResults(const Form1& f) {
    return {&f.reel1Result, &f.reel2Result, &f.reel3Result};
}

}  // namespace

Sounds::Sounds(Form1& f, Dispatcher& d, const Settled& before) : f_(f), d_(d), before_(before) {
    d.afterChanges([this](Element& source) {
        if (auto sound = soundOf(source)) play(*sound);
    });
}

// One sound an event at most: no event of the game both ends one thing and starts another.
std::optional<Sound> Sounds::soundOf(Element& source) {
    Form1& f = f_;
    if (&source == &f.rollTimer) return Sound::Rattle;
    if (&source == &f.stopTimer) {
        auto results = reelResults(f);
        for (size_t reel = 0; reel < results.size(); ++reel)
            if (results[reel]->Visible && !before_.reelShown[reel])
                return Sound(int(Sound::Stop1) + int(reel));
        return std::nullopt;
    }
    if (&source == &f.judgeTimer) {
        if (f.gamblePanel.Visible && !before_.gamblePanel) return winOf(readNumber(f.prizeLabel.Caption));
        if (f.moneyLabel.Caption.get() == texts::GameOver && !before_.gameOver) return Sound::GameOver;
        return std::nullopt;
    }
    if (&source == &f.payoutTimer) {
        if (!f.payoutTimer.Enabled)
            return std::exchange(ringsPaid_, 0) > 0 ? std::optional(Sound::Paid) : std::nullopt;
        return ringsPaid_++ % RingsPerClink == 0 ? std::optional(Sound::Count) : std::nullopt;
    }
    // The rest taken at once ends the count as its last tick does: the chime, once, when any ring
    // came in, without the clinks of the rings that were never counted.
    if (&source == &f.prizeLabel) {
        bool paid = std::exchange(ringsPaid_, 0) > 0 || readNumber(before_.prize) > 0;
        return paid ? std::optional(Sound::Paid) : std::nullopt;
    }
    if (&source == &f.portraitTimer) {
        if (!f.gamblePortrait.isShown()) return std::nullopt;
        return f.gamblePortrait.Picture == f.heroPortrait.Picture ? Sound::FlipHero : Sound::FlipRival;
    }
    if (&source == &f.gambleTimer) {
        if (f.stakeLabel.Caption.get() == before_.stake) return std::nullopt;
        return readNumber(f.stakeLabel.Caption) > readNumber(before_.stake) ? Sound::GambleWon
                                                                            : Sound::GambleLost;
    }
    // The button takes no click while a spin rolls, so one that leaves the reels rolling started them.
    if (&source == &f.spinButton && spinRolling(f)) return Sound::Spin;
    if (&source == &f.buyButton && f.shopMoneyLabel.Caption.get() != before_.shopMoney)
        return Sound::Purchase;
    if (&source == &f.newGameButton && before_.newGameConfirmed) {
        ringsPaid_ = 0;
        return Sound::NewGame;
    }
    // A click that changed nothing never gets here: it is not heard either.
    // An arrow at the end of its range only greys itself: the bet it shows stays.
    if ((&source == &f.betUpArrow || &source == &f.betDownArrow) && f.betLabel.Caption.get() == before_.bet)
        return std::nullopt;
    // Typing is heard from the keyboard itself.
    if (source.kind() == Kind::TextBox || source.kind() == Kind::Timer || source.kind() == Kind::Window)
        return std::nullopt;
    return Sound::Click;
}

void Sounds::play(Sound sound) {
    if (!muted_ && listener_) listener_(sound, d_.now());
}

}  // namespace yolkanto
