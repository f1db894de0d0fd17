// The anchors the game's start-up, memory and idle figures are read against: the least a Qt
// program does to show a window of the game's size, built with the game's flags and talking to
// the display as the game does. `bare`: the empty window; `text`: the same window drawing one
// line of Russian text; `blinker`: the text window showing and hiding its line every 500 ms in
// a strip as large as the game's blinking one, so it wakes as often and repaints as much.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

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

}  // namespace

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    bool bare = std::strcmp(what, "bare") == 0, blinker = std::strcmp(what, "blinker") == 0;
    if (!bare && !blinker && std::strcmp(what, "text") != 0) {
        std::fprintf(stderr, "usage: %s bare|text|blinker\n", argv[0]);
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
    return app.exec();
}
