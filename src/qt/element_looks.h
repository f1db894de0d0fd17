// SPDX-License-Identifier: GPL-3.0-or-later
// How each kind of element looks: one drawing function per kind, in client pixels.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/element.h"
#include "qt/high_contrast.h"

namespace yolkanto::looks {

// A picture over the client pixels `r`, scaled to them if it has another size.
void drawPicture(QPainter& p, const Picture& picture, const QRect& r);

void drawLabel(QPainter& p, const Label& label, const QRect& r);
void drawImage(QPainter& p, const Image& image, const QRect& r);
void drawFrame(QPainter& p, const Frame& frame, const QRect& r);
void drawOption(QPainter& p, const OptionButton& option, const QRect& r);
void drawCommand(QPainter& p, const CommandButton& command, const QRect& r, bool pressed);
void drawTextBox(QPainter& p, const TextBox& box, const QRect& r);
// `origin` is the top-left corner of the line's container.
void drawLine(QPainter& p, const Line& line, QPoint origin);
void drawShape(QPainter& p, const Shape& shape, const QRect& r);

// The colours the label's caption is drawn in, and on.
contrast::Colours captionColours(const Label& label);

// The room the label's caption takes, laid out inside the label's width as it is drawn.
QSize captionSize(const Label& label);

}  // namespace yolkanto::looks
