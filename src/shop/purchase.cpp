// SPDX-License-Identifier: GPL-3.0-or-later
// Buying: the sweep that keeps affordable items available, and "Купить!".
#include "game/amounts.h"
#include "platform/number_text.h"
#include "shop/catalogue.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

// The prices are the layout's, the same in every window, and nothing writes them: they are read
// from the options' tags once, since the sweep weighs them every millisecond.
const std::array<double, Catalogue.size()>& prices(Form1& f) {
    static const auto read = [&f] {
        std::array<double, Catalogue.size()> numbers{};
        for (size_t i = 0; i < Catalogue.size(); ++i) numbers[i] = readNumber((f.*Catalogue[i].option).Tag);
        return numbers;
    }();
    return read;
}

}  // namespace

void affordabilitySweep(Form1& f) {
    double money = shopMoney(f);
    auto& price = prices(f);
    for (size_t i = 0; i < Catalogue.size(); ++i) (f.*Catalogue[i].option).Enabled = !(price[i] > money);
}

void buyPressed(Form1& f) {
    for (size_t i = 0; i < Catalogue.size(); ++i) {
        auto& entry = Catalogue[i];
        auto& option = f.*entry.option;
        if (!option.Value) continue;
        if (!option.Visible || !option.Enabled) return;
        shopMoney(f) -= prices(f)[i];
        option.Visible = false;
        (f.*entry.item).Visible = true;
        // The next mark must already see the smaller money.
        affordabilitySweep(f);
        return;
    }
}

}  // namespace yolkanto
