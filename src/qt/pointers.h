// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse pointers of the window and its picture buttons.
#pragma once

#include <QCursor>

#include "platform/element.h"

namespace yolkanto {

// The window's own pointers come from the pictures the program carries, with the hot spot at
// the top-left pixel; a pointer that cannot be read falls back on the standard arrow.
const QCursor& cursorFor(Pointer pointer);

}  // namespace yolkanto
