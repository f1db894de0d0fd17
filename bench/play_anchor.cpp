// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor the play figures are read against: a plain Qt window of the game's size that answers
// bench_play_clicks' script by animating the game's places at the game's rates, with the game's
// own pictures, and does nothing else. A click on the spin button turns three 73×145 reels every
// 125 ms until they stop one by one at 500, 1000 and 1500 ms; the fourth spin wins and opens the
// gamble panel, whose 113×105 portrait flips every 100 ms; a click on collect counts 30 rings,
// redrawing the win banner, the prize and the money every 100 ms. The 321×17 strip blinks every
// 500 ms throughout. Each place is repainted on its own, its pictures made ready for the screen
// once, as the quickest plain Qt window would.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

#include "qt/qt_pictures.h"

namespace {

using namespace yolkanto;

constexpr QRect Panel(8, 256, 321, 233);
constexpr std::array Reels{QRect(56, 104, 73, 145), QRect(128, 104, 73, 145), QRect(200, 104, 73, 145)};
constexpr QRect SpinButton(0, 496, 166, 33), CollectButton(240, 448, 81, 33);
constexpr QRect Portrait(112, 344, 113, 105), Strip(344, 224, 321, 17);
constexpr QRect Banner(56, 152, 219, 50), Prize(16, 272, 145, 17), Money(16, 320, 273, 17);

class PlayAnchor : public QWidget {
public:
    PlayAnchor() : decoder_(QCoreApplication::applicationDirPath() + QStringLiteral("/..")) {
        setFixedSize(680, 550);
        setAttribute(Qt::WA_OpaquePaintEvent);
        every(&strip_, 500, [this] {
            stripShown_ = !stripShown_;
            repaint(Strip);
        });
        every(&reels_, 125, [this] { turnReels(); });
        every(&portrait_, 100, [this] {
            ++flips_;
            repaint(Portrait);
        });
        every(&payout_, 100, [this] { countRing(); });
    }

protected:
    void showEvent(QShowEvent*) override { strip_.start(); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QPoint at = event->position().toPoint();
        if (SpinButton.contains(at) && !reels_.isActive() && !gamble_) {
            spinning_ = 0;
            ++spins_;
            reels_.start();
            repaint(SpinButton);
        } else if (CollectButton.contains(at) && gamble_) {
            gamble_ = false;
            portrait_.stop();
            repaint(Panel);
            rings_ = 30;
            payout_.start();
        }
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        QRect area = event->rect();
        p.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
        if (gamble_ && area.intersects(Panel)) {
            p.fillRect(Panel, QColor(0x80, 0x80, 0xC0));
            p.drawPixmap(Portrait.topLeft(),
                         picture(flips_ % 2 ? "ImageR.jpg" : "ImageS.bmp", Portrait.size()));
        }
        for (size_t n = 0; n < Reels.size(); ++n) {
            if (!area.intersects(Reels[n])) continue;
            bool stopped = !reels_.isActive() || spinning_ >= 4 * int(n + 1);
            const char* look = stopped ? "Image3.gif" : spinning_ % 2 ? "Blur_B.gif" : "Blur_A.gif";
            p.drawPixmap(Reels[n].topLeft(), picture(look, Reels[n].size()));
        }
        if (area.intersects(SpinButton))
            p.drawPixmap(SpinButton.topLeft(),
                         picture(reels_.isActive() ? "ImageC1na.gif" : "ImageC10.gif", SpinButton.size()));
        if (area.intersects(Strip) && stripShown_)
            p.drawText(Strip, Qt::AlignCenter, QString::fromUtf8("Съешь же ещё этих мягких булок"));
        if (payout_.isActive() && rings_ % 2 && area.intersects(Banner))
            p.drawPixmap(Banner.topLeft(), picture("ImageCool.gif", Banner.size()));
        if (area.intersects(Prize)) p.drawText(Prize, Qt::AlignLeft, QString::number(rings_));
        if (area.intersects(Money)) p.drawText(Money, Qt::AlignLeft, QString::number(1000 - rings_));
    }

private:
    template <class Step>
    void every(QTimer* timer, int ms, Step step) {
        timer->setInterval(ms);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, step);
    }

    void turnReels() {
        ++spinning_;
        for (size_t n = 0; n < Reels.size(); ++n)
            if (spinning_ <= 4 * int(n + 1)) repaint(Reels[n]);
        if (spinning_ < 12) return;
        reels_.stop();
        repaint(SpinButton);
        if (spins_ == 4) {
            gamble_ = true;
            flips_ = 0;
            repaint(Panel);
            portrait_.start();
        }
    }

    void countRing() {
        if (--rings_ == 0) payout_.stop();
        repaint(Banner);
        repaint(Prize);
        repaint(Money);
    }

    // A built-in picture at `size`, made ready for the screen the first time it is drawn: at a
    // higher density from the game's own rendering for it.
    const QPixmap& picture(const char* name, QSize size) {
        auto& ready = ready_[{name, size.width()}];
        if (!ready.isNull()) return ready;
        auto pixels = std::static_pointer_cast<const QtPixels>(decoder_.decodeBuiltIn(name));
        qreal density = devicePixelRatioF();
        const QImage* image =
            density == 1 ? pixels->imageAt(size) : pixels->imageFor(size * density, density);
        ready = QPixmap::fromImage(*image);
        ready.setDevicePixelRatio(density);
        kept_.push_back(std::move(pixels));
        return ready;
    }

    QtPictureDecoder decoder_;
    std::vector<std::shared_ptr<const QtPixels>> kept_;
    std::map<std::pair<std::string, int>, QPixmap> ready_;
    QTimer strip_, reels_, portrait_, payout_;
    bool stripShown_ = true, gamble_ = false;
    int spins_ = 0, spinning_ = 0, flips_ = 0, rings_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The game sends its pictures over the connection rather than through shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
    QApplication app(argc, argv);
    PlayAnchor window;
    window.setWindowTitle(QStringLiteral("Yolkanto anchor"));
    window.show();
    return app.exec();
}
