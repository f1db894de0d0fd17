// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of element a window is made of, with the properties the game reads and writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/colour.h"
#include "platform/picture.h"

namespace yolkanto {

class Model;
class Element;

enum class Kind { Window, Label, Image, Frame, Option, Command, TextBox, Line, Shape, Timer };

// GCC takes the enumerator Picture for a shadow of the type Picture, which a scoped enumerator
// can never be mistaken for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class PropertyName {
    Caption,
    Tag,
    Text,
    Enabled,
    Visible,
    Value,
    BackColor,
    ForeColor,
    BorderColor,
    Picture,
    Interval
};
#pragma GCC diagnostic pop

// Whether a change of the property can change what the window shows.
enum class Shows { Yes, No };

// One property of an element. Writing a different value marks the element changed; writing
// the value it already has changes nothing, so idle timers can tell that nothing happened.
template <class T>
class Property {
public:
    Property(Element& owner, T initial = T{}, Shows shows = Shows::Yes)
        : owner_(owner), value_(std::move(initial)), shows_(shows) {}
    Property(const Property&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    Property& operator=(const T& value);
    Property& operator=(const Property& other) { return *this = other.value_; }

    // Sets the value the window opens with; not a change of the running game.
    void setInitial(T value) { value_ = std::move(value); }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const Property& a, const Property& b) { return a.value_ == b.value_; }

private:
    Element& owner_;
    T value_;
    Shows shows_;
};

using PropertyRef = std::variant<std::monostate, Property<std::string>*, Property<bool>*, Property<Colour>*,
                                 Property<Picture>*, Property<int>*>;

// Positions and sizes are in twips, relative to the container's top-left corner.
inline constexpr int TwipsPerPixel = 15;  // at 96 dots per inch
struct Point {
    int x, y;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

enum class Face { MsSansSerif, Arial };

struct Font {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { Left, Centre };
enum class Pointer { Standard, Window, Button };

class Element {
public:
    Element(Model& model, std::string_view name, Kind kind);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Model& model() const { return model_; }

    Element* container() const { return container_; }
    // Front to back: frames, option and command buttons and text boxes above the rest.
    const std::vector<Element*>& children() const { return children_; }
    void placeIn(Element& container);

    // Everything a change of this element may have painted over, in window twips.
    Rect windowRect() const;
    // Where a player clicks it: the centre of its rectangle in the window, in twips.
    Point centre() const;
    bool isShown() const;  // visible itself and inside visible containers

    virtual PropertyRef property(PropertyName name);

    Rect rect;
    Pointer pointer = Pointer::Standard;
    Property<bool> Visible{*this, true};
    Property<bool> Enabled{*this, true};
    Property<std::string> Tag{*this, "", Shows::No};

    // Called by a property whose value changed.
    virtual void changed(const void* property, Shows shows);
    bool dirty = false;

private:
    Model& model_;
    std::string name_;
    Kind kind_;
    Element* container_ = nullptr;
    std::vector<Element*> children_;
};

template <class T>
Property<T>& Property<T>::operator=(const T& value) {
    if (!(value_ == value)) {
        value_ = value;
        owner_.changed(this, shows_);
    }
    return *this;
}

class Window : public Element {
public:
    Window(Model& model, std::string_view name);
    ~Window() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Caption{*this};
    Property<Colour> BackColor{*this};
    Property<yolkanto::Picture> Picture{*this};
    Font font;
};

class Label : public Element {
public:
    Label(Model& model, std::string_view name);
    ~Label() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Caption{*this};
    Property<Colour> BackColor{*this, SystemColour::ButtonFace};
    Property<Colour> ForeColor{*this, SystemColour::ButtonText};
    Font font;
    Align align = Align::Left;
};

class Image : public Element {
public:
    Image(Model& model, std::string_view name);
    ~Image() override;
    PropertyRef property(PropertyName name) override;
    Property<yolkanto::Picture> Picture{*this};
    bool stretch = false;
};

class Frame : public Element {
public:
    Frame(Model& model, std::string_view name);
    ~Frame() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Caption{*this};
    Property<Colour> BackColor{*this, SystemColour::ButtonFace};
    Property<Colour> ForeColor{*this, SystemColour::ButtonText};
};

class OptionButton : public Element {
public:
    OptionButton(Model& model, std::string_view name);
    ~OptionButton() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Caption{*this};
    Property<Colour> BackColor{*this, SystemColour::ButtonFace};
    Property<Colour> ForeColor{*this, SystemColour::ButtonText};
    Property<bool> Value{*this, false};
    Font font;
};

class CommandButton : public Element {
public:
    CommandButton(Model& model, std::string_view name);
    ~CommandButton() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Caption{*this};
    Font font;
};

class TextBox : public Element {
public:
    TextBox(Model& model, std::string_view name);
    ~TextBox() override;
    PropertyRef property(PropertyName name) override;
    Property<std::string> Text{*this};
    Property<Colour> BackColor{*this, SystemColour::WindowBack};
    Property<Colour> ForeColor{*this, SystemColour::WindowText};
    Font font;
};

class Line : public Element {
public:
    Line(Model& model, std::string_view name);
    ~Line() override;
    PropertyRef property(PropertyName name) override;
    Property<Colour> BorderColor{*this, SystemColour::WindowText};
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int widthPixels = 1;
};

class Shape : public Element {
public:
    Shape(Model& model, std::string_view name);
    ~Shape() override;
    PropertyRef property(PropertyName name) override;
    Property<Colour> BorderColor{*this, SystemColour::WindowText};
    int widthPixels = 1;
};

class Timer : public Element {
public:
    Timer(Model& model, std::string_view name);
    ~Timer() override;
    PropertyRef property(PropertyName name) override;
    Property<int> Interval{*this, 0, Shows::No};

    // Counts the times the timer was switched on; every switch-on starts a fresh interval.
    std::uint32_t switchOns() const { return switchOns_; }
    void changed(const void* property, Shows shows) override;

private:
    std::uint32_t switchOns_ = 0;
};

// Marks an option button the way a player's click does: the other options of its container
// lose their mark.
void markOption(OptionButton& option);

}  // namespace yolkanto
