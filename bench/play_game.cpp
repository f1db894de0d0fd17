// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window as the program opens it, for the play figures, with the reels' draws fixed in
// advance so that bench_play_clicks' script plays the same game every time: three losing spins,
// then a win of 30 rings that opens the gamble. Everything else is the program's: the display
// connection, the fonts, the sounds (none with `silent`), the pictures beside the build.
//
// With `check`, the window is also read back from the X server every 37 ms and held against the
// whole game drawn afresh: repainting only what changed must leave the screen exactly as a full
// repaint would, at any moment. After SECONDS it prints how many looks were read and how many
// differed, and saves the first that did beside its full drawing in the current folder.
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/game.h"
#include "platform/picture_files.h"
#include "platform/random.h"
#include "qt/display_connection.h"
#include "qt/focus_ring.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "qt/painter.h"
#include "qt/screen_platform.h"

namespace {

using namespace yolkanto;

// Reads the window back and holds it against the game drawn afresh. The focus ring and the
// password box are not the painter's: the window and Qt draw them over it, so they are left out.
class Check {
public:
    Check(GameWindow& window, Game& game) : window_(window), game_(game) {}

    void look() {
        qreal density = window_.devicePixelRatioF();
        QImage shown =
            window_.screen()->grabWindow(window_.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QImage full = renderForm(game_.form, density).convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        full.setDevicePixelRatio(1);
        QPainter blank(&shown), blankToo(&full);
        for (QRect left : {focusRingRect(game_.keyboard), paintedRect(game_.form.passwordBox)}) {
            QRectF r(QPointF(left.topLeft()) * density, QSizeF(left.size()) * density);
            r.adjust(-density, -density, density, density);
            blank.fillRect(r, Qt::black);
            blankToo.fillRect(r, Qt::black);
        }
        blank.end();
        blankToo.end();
        ++looks_;
        if (shown == full) return;
        QRect where;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if ((shown.pixel(x, y) ^ full.pixel(x, y)) & 0xFFFFFF) where |= QRect(x, y, 1, 1);
        std::printf("differs at %lld ms in %d,%d %dx%d\n", (long long)game_.dispatcher.now(), where.x(),
                    where.y(), where.width(), where.height());
        if (differed_++ == 0) {
            shown.save(QStringLiteral("check-shown.png"));
            full.save(QStringLiteral("check-full.png"));
        }
    }

    void print() const { std::printf("check: %d looks read back, %d differed\n", looks_, differed_); }

private:
    GameWindow& window_;
    Game& game_;
    int looks_ = 0, differed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    chooseDisplayConnection();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    useWindowFontByDefault();
    // The build's pictures, renderings and reel styles lie one folder up.
    QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    QtPictureDecoder decoder(folder);
    PictureFiles files(folder.toStdString(), decoder);
    Generator generator;
    ScriptedRandom random(generator);
    for (int losing = 0; losing < 3; ++losing)
        for (int digit : {3, 4, 5}) random.queueDigit(digit);
    for (int digit : {0, 0, 2}) random.queueDigit(digit);
    QtMessageBoxes boxes;
    StandardErrorWarnings warnings;
    Platform platform{boxes, random, files, decoder, clockSeed, warnings};
    Game game(platform);
    game.sounds.setMuted(argc == 2 && std::strcmp(argv[1], "silent") == 0);
    GameWindow window(game, boxes);
    window.show();
    if (argc == 3 && std::strcmp(argv[1], "check") == 0) {
        static Check check(window, game);
        auto* every = new QTimer(&app);
        QObject::connect(every, &QTimer::timeout, [] { check.look(); });
        every->start(37);
        QTimer::singleShot(std::atoi(argv[2]) * 1000, [] {
            check.print();
            QApplication::quit();
        });
    }
    return app.exec();
}
