// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor that does the game's visible work without the game: a plain Qt window that draws,
// in one paint, what the game's first frame shows (every shown element's colour, picture and
// text, from the window's layout tables, with the game's own pictures and fonts), and nothing
// else: no elements, no timers, no dispatcher, no widgets, no accessibility. What the game costs
// above it is the cost of being a game rather than a picture of one.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <map>
#include <memory>
#include <string_view>

#include "form/layout_row.h"
#include "qt/fonts.h"
#include "qt/qt_pictures.h"
#include "qt/system_colours.h"
#include "qt/twips.h"

namespace {

using namespace yolkanto;

const layout::Table* tableOf(std::string_view container) {
    for (auto& table : layout::tables())
        if (container == table.container) return &table;
    return nullptr;
}

class Drawing : public QWidget {
public:
    Drawing() : pictures_(QCoreApplication::applicationDirPath() + QStringLiteral("/..")) {
        setFixedSize(680, 550);
        // Every face is registered before the paint. Registering one empties Qt's font cache:
        // in the middle of the paint the faces drawn with so far would be closed and opened
        // again, which the game, whose laid-out texts hold on to their faces, never does.
        for (auto& table : layout::tables())
            for (auto& row : table.rows)
                if (row.caption) qtFont(row.font.value_or(layout::WindowFont));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), resolve(layout::B1));
        draw(painter, *tableOf("Form1"), QPoint());
    }

private:
    // The rows are listed front to back: drawn from the back, each frame before what it holds.
    void draw(QPainter& painter, const layout::Table& table, QPoint origin) {
        for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
            if (!row->shown) continue;
            if (row->isLine) {
                painter.setPen(row->fore ? resolve(*row->fore) : Qt::black);
                painter.drawLine(origin + QPoint(toPixels(row->rect.left), toPixels(row->rect.top)),
                                 origin + QPoint(toPixels(row->rect.width), toPixels(row->rect.height)));
                continue;
            }
            QRect place(origin + QPoint(toPixels(row->rect.left), toPixels(row->rect.top)),
                        QSize(toPixels(row->rect.width), toPixels(row->rect.height)));
            if (row->back) painter.fillRect(place, resolve(*row->back));
            if (row->picture) drawPicture(painter, *row, place);
            if (row->caption) {
                painter.setFont(qtFont(row->font.value_or(layout::WindowFont)));
                painter.setPen(row->fore ? resolve(*row->fore) : Qt::black);
                int align = row->align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
                painter.drawText(place, align | Qt::TextWordWrap, QString::fromUtf8(row->caption));
            }
            if (auto inside = tableOf(row->name)) draw(painter, *inside, place.topLeft());
        }
    }

    void drawPicture(QPainter& painter, const layout::Row& row, QRect place) {
        auto& pixels = kept_[row.picture];  // decoded once and kept, as the game keeps what it shows
        if (!pixels) pixels = pictures_.decodeBuiltIn(row.picture);
        auto qt = dynamic_cast<const QtPixels*>(pixels.get());
        if (!qt) return;
        qreal density = devicePixelRatioF();
        QSize size = row.stretch ? place.size() : qt->size();
        const QImage* image = density == 1 ? qt->imageAt(size) : qt->imageFor(size * density, density);
        if (!image) return;
        painter.save();
        painter.setClipRect(place);
        painter.drawImage(QRect(place.topLeft(), size), *image);
        painter.restore();
    }

    QtPictureDecoder pictures_;
    std::map<std::string_view, std::shared_ptr<const PicturePixels>> kept_;
};

}  // namespace

int main(int argc, char** argv) {
    // The game sends its pictures over the connection rather than through shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
    QApplication app(argc, argv);
    Drawing window;
    window.show();
    return app.exec();
}
