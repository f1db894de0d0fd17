// Draws Form1 exactly as the window shows it, for the screen and for screenshots alike.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "form/form1.h"

namespace yolkanto {

// Paints the part `area` (client pixels) of the window.
void paintForm(QPainter& painter, Form1& form, const QRect& area);

// The whole client area, 680 by 550 pixels.
QImage renderForm(Form1& form);

}  // namespace yolkanto
