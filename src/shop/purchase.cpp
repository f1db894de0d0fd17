// Buying: the sweep that keeps affordable items available, and "Купить!".
#include "platform/number_text.h"
#include "shop/catalogue.h"
#include "shop/handlers.h"

namespace yolkanto {

namespace {

double price(const OptionButton& option) { return *readStrictNumber(option.Tag.get()); }

}  // namespace

void affordabilitySweep(Form1& f) {
    // Nothing in the sweep writes the money, so one reading serves every option.
    double money = readNumber(f.LabelMoney.Caption);
    for (auto& entry : Catalogue) {
        auto& option = f.*entry.option;
        option.Enabled = !(price(option) > money);
    }
}

void Command9_Click(Form1& f) {
    for (auto& entry : Catalogue) {
        auto& option = f.*entry.option;
        if (!option.Value) continue;
        if (!option.Visible || !option.Enabled) return;
        f.LabelMoney.Caption = writeNumber(readNumber(f.LabelMoney.Caption) - price(option));
        option.Visible = false;
        (f.*entry.item).Visible = true;
        // The next mark must already see the smaller money.
        affordabilitySweep(f);
        return;
    }
}

}  // namespace yolkanto
