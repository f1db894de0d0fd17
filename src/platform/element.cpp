// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of element a window is made of, with the properties the game reads and writes.
#include "platform/element.h"

#include <algorithm>
#include <cstdlib>

#include "platform/model.h"

namespace yolkanto {

namespace {

// Frames, option and command buttons and text boxes always lie above labels, images, lines
// and shapes of the same container.
bool liesAbove(Kind kind) {
    return kind == Kind::Frame || kind == Kind::Option || kind == Kind::Command || kind == Kind::TextBox;
}

}  // namespace

Element::Element(Model& model, std::string_view name, Kind kind) : model_(model), name_(name), kind_(kind) {
    model_.add(*this);
}

// Made and unmade here, not inline: the window has some two hundred elements, each made once, and
// inlined they made the window's constructor and destructor some 40 KB larger.
Element::~Element() = default;
Window::Window(Model& model, std::string_view name) : Element(model, name, Kind::Window) {}
Window::~Window() = default;
Label::Label(Model& model, std::string_view name) : Element(model, name, Kind::Label) {}
Label::~Label() = default;
Image::Image(Model& model, std::string_view name) : Element(model, name, Kind::Image) {}
Image::~Image() = default;
Frame::Frame(Model& model, std::string_view name) : Element(model, name, Kind::Frame) {}
Frame::~Frame() = default;
OptionButton::OptionButton(Model& model, std::string_view name) : Element(model, name, Kind::Option) {}
OptionButton::~OptionButton() = default;
CommandButton::CommandButton(Model& model, std::string_view name) : Element(model, name, Kind::Command) {}
CommandButton::~CommandButton() = default;
TextBox::TextBox(Model& model, std::string_view name) : Element(model, name, Kind::TextBox) {}
TextBox::~TextBox() = default;
Line::Line(Model& model, std::string_view name) : Element(model, name, Kind::Line) {}
Line::~Line() = default;
Shape::Shape(Model& model, std::string_view name) : Element(model, name, Kind::Shape) {}
Shape::~Shape() = default;
Timer::Timer(Model& model, std::string_view name) : Element(model, name, Kind::Timer) {}
Timer::~Timer() = default;

void Element::placeIn(Element& container) {
    container_ = &container;
    auto& siblings = container.children_;
    auto firstBelow =
        std::find_if(siblings.begin(), siblings.end(), [](Element* e) { return !liesAbove(e->kind()); });
    siblings.insert(liesAbove(kind_) ? firstBelow : siblings.end(), this);
}

Point Element::centre() const {
    Rect r = windowRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
}

Rect Element::windowRect() const {
    Rect r = rect;
    if (kind_ == Kind::Line) {
        auto line = static_cast<const Line*>(this);
        r = {std::min(line->x1, line->x2) - 15 * line->widthPixels,
             std::min(line->y1, line->y2) - 15 * line->widthPixels,
             std::abs(line->x2 - line->x1) + 30 * line->widthPixels,
             std::abs(line->y2 - line->y1) + 30 * line->widthPixels};
    }
    for (auto c = container_; c && c->kind() != Kind::Window; c = c->container_) {
        r.left += c->rect.left;
        r.top += c->rect.top;
    }
    return r;
}

bool Element::isShown() const {
    for (auto e = this; e; e = e->container_)
        if (!e->Visible) return false;
    return true;
}

PropertyRef Element::property(PropertyName name) {
    switch (name) {
    case PropertyName::Visible: return &Visible;
    case PropertyName::Enabled: return &Enabled;
    case PropertyName::Tag: return &Tag;
    default: return {};
    }
}

void Element::changed(const void* property, Shows shows) {
    model_.noteChange(*this, shows, property == &Visible);
}

PropertyRef Window::property(PropertyName name) {
    switch (name) {
    case PropertyName::Caption: return &Caption;
    case PropertyName::BackColor: return &BackColor;
    case PropertyName::Picture: return &Picture;
    default: return Element::property(name);
    }
}

PropertyRef Label::property(PropertyName name) {
    switch (name) {
    case PropertyName::Caption: return &Caption;
    case PropertyName::BackColor: return &BackColor;
    case PropertyName::ForeColor: return &ForeColor;
    default: return Element::property(name);
    }
}

PropertyRef Image::property(PropertyName name) {
    if (name == PropertyName::Picture) return &Picture;
    return Element::property(name);
}

PropertyRef Frame::property(PropertyName name) {
    switch (name) {
    case PropertyName::Caption: return &Caption;
    case PropertyName::BackColor: return &BackColor;
    case PropertyName::ForeColor: return &ForeColor;
    default: return Element::property(name);
    }
}

PropertyRef OptionButton::property(PropertyName name) {
    switch (name) {
    case PropertyName::Caption: return &Caption;
    case PropertyName::BackColor: return &BackColor;
    case PropertyName::ForeColor: return &ForeColor;
    case PropertyName::Value: return &Value;
    default: return Element::property(name);
    }
}

PropertyRef CommandButton::property(PropertyName name) {
    if (name == PropertyName::Caption) return &Caption;
    return Element::property(name);
}

PropertyRef TextBox::property(PropertyName name) {
    switch (name) {
    case PropertyName::Text: return &Text;
    case PropertyName::BackColor: return &BackColor;
    case PropertyName::ForeColor: return &ForeColor;
    default: return Element::property(name);
    }
}

PropertyRef Line::property(PropertyName name) {
    if (name == PropertyName::BorderColor) return &BorderColor;
    return Element::property(name);
}

PropertyRef Shape::property(PropertyName name) {
    if (name == PropertyName::BorderColor) return &BorderColor;
    return Element::property(name);
}

PropertyRef Timer::property(PropertyName name) {
    switch (name) {
    case PropertyName::Interval: return &Interval;
    case PropertyName::Enabled: return &Enabled;
    default: return {};
    }
}

void Timer::changed(const void* property, Shows) {
    if (property == &Enabled && Enabled) ++switchOns_;
    Element::changed(property, Shows::No);
}

void markOption(OptionButton& option) {
    for (auto sibling : option.container()->children())
        if (sibling != &option && sibling->kind() == Kind::Option)
            static_cast<OptionButton*>(sibling)->Value = false;
    option.Value = true;
}

}  // namespace yolkanto
