// The fonts the window draws with: Debian's packaged faces, so every machine shows the same text.
#pragma once

#include <QFont>

#include "platform/element.h"

namespace yolkanto {

// The face that stands in for the element's font, sized in pixels at 96 dots per inch, so the
// texts fill their labels the same way on any screen. The face comes from the files of
// fonts-paratype and fonts-liberation2; needs the application object.
const QFont& qtFont(const Font& font);

}  // namespace yolkanto
