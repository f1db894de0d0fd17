// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks for the window benchmarks: a press and a release, as the mouse delivers them.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/element.h"
#include "qt/painter.h"

namespace yolkanto {

// A press and a release at the middle of the element.
inline void click(QWidget& window, const Element& element) {
    QPointF at = paintedRect(element).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}

}  // namespace yolkanto
