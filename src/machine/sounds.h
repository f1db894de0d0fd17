// SPDX-License-Identifier: GPL-3.0-or-later
// What is heard: after each event, the named sounds that the change plays, at the game time it
// happened. Names only; the window plays them, the runner lists them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form/form1.h"
#include "machine/settled.h"
#include "platform/dispatcher.h"

namespace yolkanto {

enum class Sound {
    Spin,
    Rattle,
    Stop1,
    Stop2,
    Stop3,
    WinSmall,
    WinMedium,
    WinBig,
    Count,
    Paid,
    FlipHero,
    FlipRival,
    GambleWon,
    GambleLost,
    Purchase,
    GameOver,
    NewGame,
    Click,
};

// The names the sound files carry, in the order of Sound.
inline constexpr std::array<std::string_view, 18> SoundNames = {
    "spin",       "rattle",      "stop1",    "stop2",     "stop3",     "win-small",
    "win-medium", "win-big",     "count",    "paid",      "flip-hero", "flip-rival",
    "gamble-won", "gamble-lost", "purchase", "game-over", "new-game",  "click"};

inline std::string_view nameOf(Sound sound) { return SoundNames[static_cast<size_t>(sound)]; }

class Sounds {
public:
    // `before`: what the last event left, which the game keeps up to date after this has looked.
    Sounds(Form1& f, Dispatcher& d, const Settled& before);

    // Told each sound as its event ends, with the game time.
    using Listener = std::function<void(Sound, std::int64_t time)>;
    void listen(Listener listener) { listener_ = std::move(listener); }

    // Muted, nothing is told; the game itself goes on as it would.
    bool muted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }

    // The payout's clink sounds on one ring of this many: a clink every 100 ms would tire within
    // a minute, and a big prize counts for many.
    static constexpr int RingsPerClink = 4;

private:
    std::optional<Sound> soundOf(Element& source);
    void play(Sound sound);

    Form1& f_;
    Dispatcher& d_;
    const Settled& before_;
    Listener listener_;
    bool muted_ = false;
    long long ringsPaid_ = 0;  // in the payout that is counting
};

}  // namespace yolkanto
