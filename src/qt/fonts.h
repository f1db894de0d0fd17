// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window draws with: Debian's packaged faces, so every machine shows the same text.
#pragma once

#include <QFont>

#include "platform/element.h"

namespace yolkanto {

// The face that stands in for the element's font, sized in pixels at 96 dots per inch, so the
// texts fill their labels the same way on any screen. The face comes from the files of
// fonts-paratype and fonts-liberation2, wherever fontconfig finds them; a face that is missing is
// named once on standard error and drawn in fontconfig's substitute. Needs the application object.
const QFont& qtFont(const Font& font);

// Makes the window's own font Qt's default, for the widgets the game makes: the password box and
// the message boxes. A widget lays out its text in the default font as soon as it is made, before
// a font of its own applies, so this comes before the window is made; the desktop's font is then
// never loaded just for that. Qt's own menus, such as the password box's, keep the desktop's font.
void useWindowFontByDefault();

}  // namespace yolkanto
