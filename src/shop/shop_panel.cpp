// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and leaving the shop, and the password box that gives bought items back.
#include "game/amounts.h"
#include "shop/catalogue.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

// Typed passwords count only when they match to the letter: case, length and spaces.
void checkPasswords(Form1& f) {
    for (auto& entry : Catalogue) {
        auto& item = f.*entry.item;
        if (f.passwordBox.Text == item.Tag) {
            item.Visible = true;
            (f.*entry.option).Visible = false;
        }
    }
}

}  // namespace

void shopPressed(Form1& f) {
    // The credit is brought in as money only on opening: copying it again while the shop is
    // open would undo the purchases made since. The Tag keeps what was brought in, so that
    // leaving charges exactly what was spent.
    bool opening = !f.shopPanel.Visible;
    f.shopPanel.Visible = true;
    f.boughtPanel.Visible = true;
    if (opening) {
        f.shopMoneyLabel.Caption = f.moneyLabel.Caption;
        f.shopMoneyLabel.Tag = f.moneyLabel.Caption;
    }
    f.shopButton.Picture = f.shopLookPressed.Picture;
    f.releaseTimer.Enabled = true;
    checkPasswords(f);
    affordabilitySweep(f);
}

void exitPressed(Form1& f) {
    f.shopPanel.Visible = false;
    f.boughtPanel.Visible = false;
    // A payout may have gone on counting into the credit while the shop was open.
    double spent = broughtIn(f) - shopMoney(f);
    if (spent != 0) credit(f) -= spent;
}

void showPassword(Form1& f, const Label& item) {
    f.platform.boxes.tell("Пароль: " + item.Tag.get() +
                          ". Запомните пароль! Введите его при следующем запуске игры и нажмите "
                          "кнопку ''Магазин''!");
}

}  // namespace yolkanto
