// Draws Form1 exactly as the window shows it, for the screen and for screenshots alike.
#include "qt/painter.h"

namespace yolkanto {

void paintForm(QPainter& painter, Form1& form, const QRect& area) {
    painter.fillRect(area, QColor(form.BackColor.get().red(), form.BackColor.get().green(), form.BackColor.get().blue()));
}

QImage renderForm(Form1& form) {
    QImage image(ClientWidth / 15, ClientHeight / 15, QImage::Format_RGB32);
    QPainter painter(&image);
    paintForm(painter, form, image.rect());
    return image;
}

}  // namespace yolkanto
