// The assembled game: Form1, its timers set by the timer table, and every feature's handlers.
#include "machine/game.h"

#include "game/handlers.h"
#include "machine/timer_table.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

void startTimers(Form1& f, Dispatcher& d) {
    for (auto& row : TimerTable) {
        auto& timer = f.*row.timer;
        timer.Interval.setInitial(row.interval);
        timer.Enabled.setInitial(row.atStart);
        d.onTimer(timer, [&f, handlers = row.handlers] {
            for (auto handler : handlers)
                if (handler) handler(f);
        });
    }
}

}  // namespace

Game::Game(Platform& platform) : form(platform), dispatcher(form, form, ClientWidth, ClientHeight) {
    startTimers(form, dispatcher);
    announcePlay(form, dispatcher);
    announceShop(form, dispatcher);
}

}  // namespace yolkanto
