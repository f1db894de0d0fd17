// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian, like the game's.
#pragma once

#include <QCoreApplication>

namespace yolkanto {

// Installs Qt's Russian translations into `app`, whatever the system's language, so that
// what Qt itself shows (the text box's context menu, for one) speaks the game's language.
// Without them Qt's texts stay English and a line on standard error says so. Only the first
// call does anything.
void speakRussian(QCoreApplication& app);

}  // namespace yolkanto
