// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells when the player asks by a key: how play stands, and the rules.
#pragma once

#include <string>

#include "form/form1.h"

namespace yolkanto {

// What is happening, the reels when they stand still, the money and the bet: "Выплата идёт,
// осталось 120 колец. Барабаны Зорво, BAR, BAR. Деньги 95 долларов. Ставка 5 долларов за кольцо".
std::string playReport(Form1& f);
// The rules as sentences, the prize table a row a sentence, and the keys.
std::string rulesReport();

}  // namespace yolkanto
