// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Form1 exactly as the window shows it, for the screen and for screenshots alike.
#include "qt/painter.h"

#include <vector>

#include "qt/device_pixels.h"
#include "qt/element_looks.h"
#include "qt/label_images.h"
#include "qt/qt_pictures.h"
#include "qt/system_colours.h"

namespace yolkanto {

namespace {

// Relative to the element's container.
QRect localPaintedRect(const Element& e) {
    if (e.kind() == Kind::Line) {
        auto& line = static_cast<const Line&>(e);
        QRect ends =
            QRect(QPoint(toPixels(line.x1), toPixels(line.y1)), QPoint(toPixels(line.x2), toPixels(line.y2)))
                .normalized();
        return ends.adjusted(-line.widthPixels, -line.widthPixels, line.widthPixels, line.widthPixels);
    }
    QRect r = toPixels(e.rect);
    if (e.kind() == Kind::Image) {
        auto& image = static_cast<const Image&>(e);
        if (QSize size = sizeOf(image.Picture); !size.isEmpty() && !image.stretch)
            r |= QRect(r.topLeft(), size);
    }
    return r;
}

// The part of `local` (relative to the container) that drawing the element covers. All but a
// line are drawn from their rectangle's corner on, so whatever begins right of or below `local`
// is passed over before the size of its picture is even looked up.
QRect paintedPart(const Element& e, const QRect& local) {
    if (e.kind() != Kind::Line) {
        QPoint corner(toPixels(e.rect.left), toPixels(e.rect.top));
        if (corner.x() > local.right() || corner.y() > local.bottom()) return QRect();
    }
    return localPaintedRect(e) & local;
}

QPoint originOf(const Element* container) {
    QPoint origin;
    for (auto c = container; c && c->kind() != Kind::Window; c = c->container())
        origin += QPoint(toPixels(c->rect.left), toPixels(c->rect.top));
    return origin;
}

// Labels, frames and option buttons fill their whole rectangle with their colour.
bool isOpaque(const Element& e) {
    return e.kind() == Kind::Label || e.kind() == Kind::Frame || e.kind() == Kind::Option;
}

// Whether a visible opaque sibling in front of child `index` hides all of `part` (relative to
// the container), so that anything drawn there would be drawn over at once.
bool hiddenByFront(const std::vector<Element*>& children, size_t index, const QRect& part) {
    for (size_t front = 0; front < index; ++front) {
        const Element& e = *children[front];
        if (e.Visible && isOpaque(e) && toPixels(e.rect).contains(part)) return true;
    }
    return false;
}

// Walks the elements back to front, container by container, each clipped by its containers.
class FormPainter {
public:
    FormPainter(QPainter& painter, const QRect& area, const Element* pressed)
        : p_(painter), area_(area), pressed_(pressed) {}

    void paint(const Form1& form) {
        p_.save();
        clipTo(area_);
        if (!hiddenByFront(form.children(), form.children().size(), area_)) {
            p_.fillRect(area_, resolve(form.BackColor));
            looks::drawPicture(p_, form.Picture, QRect(QPoint(0, 0), sizeOf(form.Picture)));
        }
        paintChildren(form, QPoint(0, 0), toPixels(form.rect));
        p_.restore();
    }

private:
    void paintChildren(const Element& container, QPoint origin, const QRect& clip) {
        QRect visible = clip & area_;
        if (visible.isEmpty()) return;
        QRect local = visible.translated(-origin);
        auto& children = container.children();
        for (size_t index = children.size(); index-- > 0;) {
            const Element& e = *children[index];
            if (!e.Visible || e.kind() == Kind::Timer) continue;
            QRect part = paintedPart(e, local);
            if (part.isEmpty() || hiddenByFront(children, index, part)) continue;
            clipTo(visible);
            QRect r = toPixels(e.rect).translated(origin);
            paintElement(e, r, origin);
            if (e.kind() == Kind::Frame) paintChildren(e, r.topLeft(), clip & r);
        }
    }

    // The looks leave the painter's clip as they found it, so it changes only between containers.
    void clipTo(const QRect& r) {
        if (r == clip_) return;
        p_.setClipRect(r);
        clip_ = r;
    }

    void paintElement(const Element& e, const QRect& r, QPoint origin) {
        switch (e.kind()) {
        case Kind::Label: labelImages().draw(p_, static_cast<const Label&>(e), r); break;
        case Kind::Image: looks::drawImage(p_, static_cast<const Image&>(e), r); break;
        case Kind::Frame: looks::drawFrame(p_, static_cast<const Frame&>(e), r); break;
        case Kind::Option: looks::drawOption(p_, static_cast<const OptionButton&>(e), r); break;
        case Kind::Command:
            looks::drawCommand(p_, static_cast<const CommandButton&>(e), r, &e == pressed_);
            break;
        case Kind::TextBox: looks::drawTextBox(p_, static_cast<const TextBox&>(e), r); break;
        case Kind::Line: looks::drawLine(p_, static_cast<const Line&>(e), origin); break;
        case Kind::Shape: looks::drawShape(p_, static_cast<const Shape&>(e), r); break;
        case Kind::Window:
        case Kind::Timer: break;
        }
    }

    QPainter& p_;
    QRect area_;
    QRect clip_;
    const Element* pressed_;
};

}  // namespace

QRect paintedRect(const Element& element) {
    QRect client(0, 0, toPixels(ClientWidth), toPixels(ClientHeight));
    if (element.kind() == Kind::Window) return client;
    QPoint origin = originOf(element.container());
    // Whatever begins right of or below the client area is never seen, whatever its size: the
    // pictures of the holders kept there need not even be looked at.
    QRect part = paintedPart(element, client.translated(-origin));
    return part.isEmpty() ? QRect() : part.translated(origin);
}

void paintForm(QPainter& painter, const Form1& form, const QRect& area, const Element* pressed) {
    FormPainter(painter, area, pressed).paint(form);
}

QImage renderForm(const Form1& form, qreal density) {
    QRect client(0, 0, toPixels(ClientWidth), toPixels(ClientHeight));
    QImage image((QSizeF(client.size()) * density).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    QPainter painter(&image);
    scaleBelowOne(painter);
    paintForm(painter, form, client);
    return image;
}

}  // namespace yolkanto
