// SPDX-License-Identifier: GPL-3.0-or-later
// The assembled game: Form1, its timers set by the timer table, and every feature's handlers.
#include "machine/game.h"

#include <algorithm>
#include <string_view>

#include "form/spoken.h"
#include "game/handlers.h"
#include "game/locks.h"
#include "machine/reports.h"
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

// The elements of a list of outside names separated by spaces.
std::vector<Element*> elementsNamed(Form1& f, std::string_view names) {
    std::vector<Element*> elements;
    while (!names.empty()) {
        auto end = std::min(names.find(' '), names.size());
        elements.push_back(f.find(names.substr(0, end)));
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return elements;
}

// The keys go through the controls in reading order; Enter in the password box opens the shop,
// as the box's own button does, and Esc leaves the shop. The window opens on the spin button, so
// that a player's first Space spins. A control that can no longer hold the focus hands it to the
// first of its stand-ins that can.
KeyPlan keyPlan(Form1& f) {
    KeyPlan plan{.order = {},
                 .submitFrom = &f.passwordBox,
                 .submitTo = &f.shopButton,
                 .escapeTo = &f.exitButton,
                 .openOn = &f.spinButton,
                 .standIns = {}};
    for (auto& row : spoken::readingOrder()) {
        if (!spoken::takesKeys(row.role)) continue;
        plan.order.push_back(f.find(row.element));
        if (row.standIns) plan.standIns[f.find(row.element)] = elementsNamed(f, row.standIns);
    }
    return plan;
}

bool isSoundKey(const std::string& text) { return text == "m" || text == "M" || text == "ь" || text == "Ь"; }

// В for "Выигрыш", the caption over the prize; the letter of the same key on a Latin layout too.
bool isPrizeKey(const std::string& text) { return text == "в" || text == "В" || text == "d" || text == "D"; }

// С for "Сейчас": how play stands. On a Latin layout the same key is the look-alike C.
bool isReportKey(const std::string& text) { return text == "с" || text == "С" || text == "c" || text == "C"; }

// П for "Правила"; G on a Latin layout.
bool isRulesKey(const std::string& text) { return text == "п" || text == "П" || text == "g" || text == "G"; }

}  // namespace

Game::Game(Platform& platform)
    : form(platform),
      dispatcher(form, form, ClientWidth, ClientHeight),
      keyboard(dispatcher, keyPlan(form)),
      settled(form),
      narration(form, dispatcher, settled),
      sounds(form, dispatcher, settled) {
    // Last of the observers: the narration and the sounds have looked at what the event left.
    dispatcher.afterChanges([this](Element&) { settled = Settled(form); });
    startTimers(form, dispatcher);
    announcePlay(form, dispatcher);
    announceShop(form, dispatcher);
}

void Game::character(const std::string& text) {
    if (keyboard.focus() == &form.passwordBox) return keyboard.character(text);
    if (isPrizeKey(text)) {
        keyboard.activate(form.prizeLabel);
        return;
    }
    if (isReportKey(text)) return narration.say(playReport(form));
    if (isRulesKey(text)) return narration.say(rulesReport());
    if (!isSoundKey(text)) return;
    sounds.setMuted(!sounds.muted());
    narration.say(sounds.muted() ? spoken::notice::SoundOff : spoken::notice::SoundOn);
}

void Game::press(Key key) {
    Element* focus = keyboard.focus();
    bool clicks = key == Key::Space || key == Key::Return;
    if (clicks && focus && !focus->Enabled && keyboard.canHold(*focus) && !dispatcher.busy()) {
        if (focus->kind() == Kind::Option)
            narration.refused(static_cast<OptionButton&>(*focus));
        else
            narration.locked(*focus, lockOn(form, *focus));
    }
    keyboard.press(key);
}

}  // namespace yolkanto
