// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse pointers of the window and its picture buttons.
#include "qt/pointers.h"

#include <QPixmap>
#include <QString>

#include "qt/qt_pictures.h"

namespace yolkanto {

namespace {

QCursor load(const QString& file) {
    QImage picture = builtInImage(file);
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(picture), 0, 0);
}

}  // namespace

const QCursor& cursorFor(Pointer pointer) {
    // Each pointer is loaded on the first call and kept, so the references handed out last as long
    // as the program.
    static const QCursor window = load(QStringLiteral("PointerWindow.cur"));
    static const QCursor button = load(QStringLiteral("PointerButton.cur"));
    static const QCursor standard(Qt::ArrowCursor);
    switch (pointer) {
    case Pointer::Window: return window;
    case Pointer::Button: return button;
    case Pointer::Standard: return standard;
    }
    // Reached only with a value outside the enumeration, which then gets the standard arrow.
    return standard;
}

}  // namespace yolkanto
