// SPDX-License-Identifier: GPL-3.0-or-later
// A handler: a click or a timer tick that reads and writes Form1's elements.
#pragma once

#include <initializer_list>
#include <utility>

#include "form/form1.h"
#include "platform/dispatcher.h"

namespace yolkanto {

using Handler = void (*)(Form1&);

// Each element's click runs its handler.
inline void announceClicks(Form1& f, Dispatcher& d,
                           std::initializer_list<std::pair<Element*, Handler>> clicks) {
    for (auto [element, handler] : clicks) d.onClick(*element, [&f, handler = handler] { handler(f); });
}

}  // namespace yolkanto
