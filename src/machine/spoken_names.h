// SPDX-License-Identifier: GPL-3.0-or-later
// The names and descriptions a screen reader says, from the reading-order table and the live
// state of the elements.
#pragma once

#include <string>

#include "form/form1.h"
#include "form/spoken.h"

namespace yolkanto {

// The row's name with the element's live words: "Деньги 95 долларов", "Барабан 1, Кольцо".
std::string spokenName(Form1& f, const spoken::Row& row);
// The row's description with the element's Tag ("Цена 1000 долларов"); empty when it has none.
std::string spokenDescription(Form1& f, const spoken::Row& row);
// The spoken name of an element of the reading order.
std::string spokenNameOf(Form1& f, const Element& e);
// The prize table a row a sentence, saying on which reels each symbol pays: "Зорво на первом
// барабане, 25 колец".
std::string prizeTableWords();

}  // namespace yolkanto
