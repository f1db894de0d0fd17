// SPDX-License-Identifier: GPL-3.0-or-later
// How each kind of element looks: one drawing function per kind, in client pixels.
#include "qt/element_looks.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "qt/device_pixels.h"
#include "qt/fonts.h"
#include "qt/high_contrast.h"
#include "qt/qt_pictures.h"
#include "qt/system_colours.h"
#include "qt/twips.h"
#include "qt/wrapped_text.h"

namespace yolkanto::looks {

namespace {

constexpr Font WindowFont{};
constexpr Colour ButtonShadow = Colour::system(16);
constexpr Colour ButtonHighlight = Colour::system(20);
constexpr Colour DimmedOnDark = Colour::rgb(0x9A9A9A);

QStyle& style() { return *QApplication::style(); }

QString textOf(const std::string& text) { return QString::fromStdString(text); }

Qt::Alignment alignmentOf(Align align) { return align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft; }

// Unavailable text is engraved, as the desktop draws it: a light copy one pixel down and to
// the right, the grey text above it. On a dark background the light copy would only blur the
// letters, so there the text is simply grey.
struct Ink {
    QColor colour, back;
    bool engraved = false;
};

Ink inkOf(Colour fore, Colour back, bool enabled) {
    QColor background = resolve(back);
    bool dark = background.lightness() < 128;
    QColor colour = enabled ? resolve(fore) : resolve(dark ? DimmedOnDark : ButtonShadow);
    auto [ink, behind] = contrast::drawn(colour, background, contrast::Words);
    return {ink, behind, !enabled && !dark};
}

void drawText(QPainter& p, const QRect& r, const QString& text, const QFont& font, Qt::Alignment alignment,
              const Ink& ink) {
    if (ink.engraved) {
        p.setPen(resolve(ButtonHighlight));
        drawWrapped(p, r.translated(1, 1), text, font, alignment);
    }
    p.setPen(ink.colour);
    drawWrapped(p, r, text, font, alignment);
}

// The words of a ware the money does not reach: the desktop's grey, dark on a background that
// dark words stand out on better, light on the others, and moved away from the background until
// it reads at 3.3:1, which keeps the smoothed cores of the small letters at 3:1 at least. The
// shop's colours run from pale yellow to the desktop's mid blue, on which the desktop's own greys
// all but vanish; on the others they read already and stay as they are.
QColor unavailableInk(const QColor& background) {
    constexpr double Legible = 3.3;
    bool dark = contrast::ratio(Qt::black, background) > contrast::ratio(Qt::white, background);
    int grey = qGray((dark ? resolve(ButtonShadow) : resolve(DimmedOnDark)).rgb());
    int step = dark ? -1 : 1;
    while (contrast::ratio(QColor(grey, grey, grey), background) < Legible && grey + step >= 0 &&
           grey + step <= 255)
        grey += step;
    return contrast::drawn(QColor(grey, grey, grey), background, contrast::Words).ink;
}

// Qt draws an 8-bit picture of more than about a hundred rows on helper threads, which it starts
// for the purpose and keeps for half a minute, and hands every frame of a spinning reel to them. A
// band of fewer rows it draws on the window's own thread, to the same pixels.
constexpr int RowsPerBand = 64;

void drawPixels(QPainter& p, QPoint at, const QImage& image) {
    if (image.format() != QImage::Format_Indexed8) return p.drawImage(at, image);
    for (int top = 0; top < image.height(); top += RowsPerBand) {
        QRect band(0, top, image.width(), std::min(RowsPerBand, image.height() - top));
        p.drawImage(at + band.topLeft(), image, band);
    }
}

// Native controls are drawn the way a widget draws itself: in its own coordinates, from (0, 0).
template <class Draw>
void drawNative(QPainter& p, const QRect& r, QStyleOption& option, Draw&& draw) {
    p.save();
    p.translate(r.topLeft());
    option.rect = QRect(QPoint(0, 0), r.size());
    draw();
    p.restore();
}

// The one-pixel outline that a 1-pixel pen draws around `r` on an ordinary screen: its right
// and bottom sides lie just outside. On a high-density screen the same window pixels are
// filled, so that the etched pair of lines stays two lines.
void drawOutline(QPainter& p, const QRect& r, const QColor& colour) {
    if (densityOf(p) == 1) {
        p.setPen(colour);
        p.drawRect(r);
        return;
    }
    fillBorder(p, r.adjusted(0, 0, 1, 1), 1, colour);
}

// The colour of what a control stands on: its frame's, or the window's.
QColor backOf(const Element* container) {
    if (container->kind() == Kind::Frame) return resolve(static_cast<const Frame*>(container)->BackColor);
    return resolve(static_cast<const Window*>(container)->BackColor);
}

// In high contrast a control must stand out from what it stands on. A button whose face does
// not is given an edge in its words' colour, moved from the background until it does.
void edgeButton(QPainter& p, const QRect& r, const QPalette& palette, const QColor& behind) {
    if (contrast::ratio(palette.color(QPalette::Button), behind) >= contrast::Edges) return;
    fillBorder(p, r, 1, contrast::legible(palette.color(QPalette::ButtonText), behind, contrast::Edges).ink);
}

// An option's round mark gets a ring in its words' colour, which reads on the option's colour.
void ringMark(QPainter& p, const QRect& mark, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(mark).adjusted(0.75, 0.75, -0.75, -0.75));
    p.restore();
}

}  // namespace

void drawLabel(QPainter& p, const Label& label, const QRect& r) {
    if (label.Caption.get().empty()) return fillPixels(p, r, resolve(label.BackColor));
    Ink ink = inkOf(label.ForeColor, label.BackColor, label.Enabled);
    fillPixels(p, r, ink.back);
    drawText(p, r, textOf(label.Caption), qtFont(label.font), Qt::AlignTop | alignmentOf(label.align), ink);
}

contrast::Colours captionColours(const Label& label) {
    Ink ink = inkOf(label.ForeColor, label.BackColor, label.Enabled);
    return {ink.colour, ink.back};
}

QSize captionSize(const Label& label) {
    return wrappedSize(textOf(label.Caption), qtFont(label.font), toPixels(label.rect.width));
}

void drawPicture(QPainter& p, const Picture& picture, const QRect& r) {
    if (qreal density = densityOf(p); density != 1) {
        // Drawn from the rendering for this density, one picture pixel to a device pixel.
        if (auto dense = imageOf(picture, deviceSize(r, density), density))
            p.drawImage(onDevicePixels(r, density), *dense);
        return;
    }
    if (auto image = imageOf(picture, r.size())) drawPixels(p, r.topLeft(), *image);
}

void drawImage(QPainter& p, const Image& image, const QRect& r) {
    drawPicture(p, image.Picture, image.stretch ? r : QRect(r.topLeft(), sizeOf(image.Picture)));
}

// A classic etched group box: the outline starts at the middle of the caption, which stands
// on the frame's own colour, so a theme's colour fills the frame exactly.
void drawFrame(QPainter& p, const Frame& frame, const QRect& r) {
    QColor back = resolve(frame.BackColor);
    fillPixels(p, r, back);
    QFont font = qtFont(WindowFont);
    QFontMetrics metrics(font);
    QRect outline = r.adjusted(0, metrics.height() / 2, -2, -2);
    drawOutline(p, outline, back.darker(150));
    drawOutline(p, outline.translated(1, 1), back.lighter(150));
    QString caption = textOf(frame.Caption);
    if (caption.isEmpty()) return;
    QRect text(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
    auto [ink, behind] = contrast::drawn(resolve(frame.ForeColor), back, contrast::Words);
    p.fillRect(text, behind);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(text, Qt::AlignCenter, caption);
}

void drawOption(QPainter& p, const OptionButton& option, const QRect& r) {
    fillPixels(p, r, resolve(option.BackColor));
    int w = style().pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    int h = style().pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    QStyleOptionButton mark;
    mark.palette = QApplication::palette();
    mark.state = (option.Enabled ? QStyle::State_Enabled : QStyle::State_None) |
                 (option.Value ? QStyle::State_On : QStyle::State_Off);
    QRect markRect(r.left() + 1, r.top() + (r.height() - h) / 2, w, h);
    drawNative(p, markRect, mark, [&] { style().drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &p); });
    QColor ink = option.Enabled ? inkOf(option.ForeColor, option.BackColor, true).colour
                                : unavailableInk(resolve(option.BackColor));
    if (contrast::isHigh()) ringMark(p, markRect, ink);
    QRect words = r.adjusted(w + 5, 0, 0, 0);
    p.setPen(ink);
    drawWrapped(p, words, textOf(option.Caption), qtFont(option.font), Qt::AlignLeft | Qt::AlignVCenter);
}

void drawCommand(QPainter& p, const CommandButton& command, const QRect& r, bool pressed) {
    QFont font = qtFont(command.font);
    QStyleOptionButton button;
    button.text = textOf(command.Caption);
    button.palette = QApplication::palette();
    button.fontMetrics = QFontMetrics(font);
    button.state = (command.Enabled ? QStyle::State_Enabled : QStyle::State_None) |
                   (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    drawNative(p, r, button, [&] {
        p.setFont(font);
        style().drawControl(QStyle::CE_PushButton, &button, &p);
    });
    if (contrast::isHigh()) edgeButton(p, r, button.palette, backOf(command.container()));
}

void drawTextBox(QPainter& p, const TextBox& box, const QRect& r) {
    QStyleOptionFrame frame;
    frame.palette = QApplication::palette();
    frame.palette.setColor(QPalette::Base, resolve(box.BackColor));
    frame.lineWidth = style().pixelMetric(QStyle::PM_DefaultFrameWidth);
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    drawNative(p, r, frame, [&] { style().drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p); });
    int margin = frame.lineWidth + 2;
    // One line, however many words: laid out in a room too wide to wrap in and cut at the box's
    // edge, as the line edit that stands in for the box on the screen shows it.
    constexpr int RoomForAnyLine = 1 << 24;
    QRect inner = r.adjusted(margin, 0, -margin, 0);
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    drawText(p, inner.adjusted(0, 0, RoomForAnyLine, 0), textOf(box.Text), qtFont(box.font),
             Qt::AlignLeft | Qt::AlignVCenter, inkOf(box.ForeColor, box.BackColor, box.Enabled));
    p.restore();
}

void drawLine(QPainter& p, const Line& line, QPoint origin) {
    QPoint from = origin + QPoint(toPixels(line.x1), toPixels(line.y1));
    QPoint to = origin + QPoint(toPixels(line.x2), toPixels(line.y2));
    int w = line.widthPixels;
    if (from.x() == to.x() || from.y() == to.y()) {
        // The window pixels that the pen covers on an ordinary screen, filled on whole device
        // pixels: a line of one window pixel is never thinner than a device pixel, nor blurred,
        // and a fill costs a small part of what stroking the pen does.
        QRect ends(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                   QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        fillPixels(p, ends.adjusted(-w / 2, -w / 2, (w - 1) / 2, (w - 1) / 2), resolve(line.BorderColor));
        return;
    }
    p.setPen(QPen(resolve(line.BorderColor), w));
    p.drawLine(from, to);
}

void drawShape(QPainter& p, const Shape& shape, const QRect& r) {
    // The border lies inside the shape's rectangle, however wide it is.
    int w = shape.widthPixels;
    if (densityOf(p) != 1) {
        fillBorder(p, r, w, resolve(shape.BorderColor));
        return;
    }
    double half = w / 2.0;
    p.setPen(QPen(resolve(shape.BorderColor), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
}

}  // namespace yolkanto::looks
