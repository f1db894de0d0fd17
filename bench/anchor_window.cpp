// SPDX-License-Identifier: GPL-3.0-or-later
// The anchors the game's start-up, memory and idle figures are read against: the least a Qt
// program does to show a window of the game's size, built with the game's flags and talking to
// the display as the game does. `bare`: the empty window; `text`: the same window drawing one
// line of Russian text; `blinker`: the text window showing and hiding its line every 500 ms in
// a strip as large as the game's blinking one, so it wakes as often and repaints as much; `box`:
// the text window that, ten seconds after it opened, asks a question in a message box as the
// game asks for a new game, has it refused, and prints the memory the closed box left behind.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

#include "memory.h"

namespace {

constexpr QRect Strip(344, 224, 321, 17);

class Anchor : public QWidget {
public:
    explicit Anchor(bool blinks) : blinks_(blinks) {
        setFixedSize(680, 550);
        QObject::connect(&blink_, &QTimer::timeout, this, [this] {
            text_ = !text_;
            repaint(Strip);
        });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().window());
        if (text_)
            painter.drawText(Strip, Qt::AlignCenter, QString::fromUtf8("Съешь же ещё этих мягких булок"));
        // Blinking from the first frame on, so that the first frame always shows the line.
        if (blinks_ && !blink_.isActive()) blink_.start(500);
    }

private:
    bool blinks_;
    bool text_ = true;
    QTimer blink_;
};

// A warning with two buttons of its own, refused with Esc as soon as it is on the screen.
void askAndRefuse(QWidget& window) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Вопрос"), QStringLiteral("Начать всё сначала?"),
                    QMessageBox::NoButton, &window);
    box.setDefaultButton(box.addButton(QStringLiteral("Да"), QMessageBox::YesRole));
    box.setEscapeButton(box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole));
    QTimer::singleShot(300, &box, [&box] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &escape);
    });
    box.exec();
}

}  // namespace

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    bool bare = std::strcmp(what, "bare") == 0, blinker = std::strcmp(what, "blinker") == 0,
         box = std::strcmp(what, "box") == 0;
    if (!bare && !blinker && !box && std::strcmp(what, "text") != 0) {
        std::fprintf(stderr, "usage: %s bare|text|blinker|box\n", argv[0]);
        return 2;
    }
    // The game sends its pictures over the connection rather than through shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(680, 550);
    } else {
        window = std::make_unique<Anchor>(blinker);
    }
    window->show();
    yolkanto::Memory before{};
    if (box) {
        QTimer::singleShot(10000, [&] {
            before = yolkanto::memoryNow();
            askAndRefuse(*window);
            QTimer::singleShot(1000, [&] {
                yolkanto::printGrowth("first box leaves", before, yolkanto::memoryNow());
                QApplication::quit();
            });
        });
    }
    return app.exec();
}
