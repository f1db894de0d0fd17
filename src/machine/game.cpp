// SPDX-License-Identifier: GPL-3.0-or-later
// The assembled game: Form1, its timers set by the timer table, and every feature's handlers.
#include "machine/game.h"

#include "form/spoken.h"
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

// The keys go through the controls in reading order; Enter in the password box opens the shop,
// as the box's own button does, and Esc leaves the shop.
KeyPlan keyPlan(Form1& f) {
    KeyPlan plan{
        .order = {}, .submitFrom = &f.passwordBox, .submitTo = &f.shopButton, .escapeTo = &f.exitButton};
    for (auto& row : spoken::readingOrder())
        if (spoken::takesKeys(row.role)) plan.order.push_back(f.find(row.element));
    return plan;
}

}  // namespace

Game::Game(Platform& platform)
    : form(platform), dispatcher(form, form, ClientWidth, ClientHeight), keyboard(dispatcher, keyPlan(form)) {
    startTimers(form, dispatcher);
    announcePlay(form, dispatcher);
    announceShop(form, dispatcher);
}

}  // namespace yolkanto
