// Buying: the sweep that keeps affordable items available, and "Купить!".
#include "platform/number_text.h"
#include "shop/catalogue.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

const std::vector<double>& prices(Form1& f) {
    if (f.shopPrices.empty())
        for (auto& entry : Catalogue) f.shopPrices.push_back(*readStrictNumber((f.*entry.option).Tag.get()));
    return f.shopPrices;
}

}  // namespace

void affordabilitySweep(Form1& f) {
    // Only the sweep sets the options' availability, and only from the money: while the money
    // reads the same, the options already show what the sweep would give them.
    if (f.moneyWeighed == f.LabelMoney.Caption.get()) return;
    f.moneyWeighed = f.LabelMoney.Caption.get();
    double money = readNumber(*f.moneyWeighed);
    auto& price = prices(f);
    for (size_t i = 0; i < Catalogue.size(); ++i) (f.*Catalogue[i].option).Enabled = !(price[i] > money);
}

void Command9_Click(Form1& f) {
    for (size_t i = 0; i < Catalogue.size(); ++i) {
        auto& entry = Catalogue[i];
        auto& option = f.*entry.option;
        if (!option.Value) continue;
        if (!option.Visible || !option.Enabled) return;
        f.LabelMoney.Caption = writeNumber(readNumber(f.LabelMoney.Caption) - prices(f)[i]);
        option.Visible = false;
        (f.*entry.item).Visible = true;
        // The next mark must already see the smaller money.
        affordabilitySweep(f);
        return;
    }
}

}  // namespace yolkanto
