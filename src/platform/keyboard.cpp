// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus and the keys that move it or click the focused element, as a mouse would.
#include "platform/keyboard.h"

#include <algorithm>
#include <utility>

namespace yolkanto {

namespace {

// The next element after `from` (or from the end, when it is not there) that passes, going
// round; `from` itself when no other does.
template <class Accept>
Element* nextAround(const std::vector<Element*>& ring, Element* from, int step, Accept accept) {
    int n = int(ring.size());
    auto at = std::find(ring.begin(), ring.end(), from);
    int start = at != ring.end() ? int(at - ring.begin()) : step > 0 ? -1 : n;
    for (int i = 1; i <= n; ++i) {
        Element* next = ring[((start + step * i) % n + n) % n];
        if (accept(*next)) return next;
    }
    return from;
}

}  // namespace

Keyboard::Keyboard(Dispatcher& dispatcher, KeyPlan plan) : dispatcher_(dispatcher), plan_(std::move(plan)) {
    dispatcher_.afterChanges([this](Element& source) {
        if (source.kind() == Kind::TextBox) textSelected_ = false;
        follow();
    });
}

bool Keyboard::uncovered(const Element& element) const {
    if (!element.isShown()) return false;
    auto [x, y] = element.centre();
    return dispatcher_.elementAt(x, y) == &element;
}

bool Keyboard::activate(Element& element) {
    if (dispatcher_.busy() || !reachable(element)) return false;
    auto [x, y] = element.centre();
    dispatcher_.clickAt(x, y);
    return true;
}

void Keyboard::press(Key key) {
    ringShown_ = true;
    if (dispatcher_.busy()) return;
    bool inTextBox = focus_ && focus_->kind() == Kind::TextBox;
    // A key pressed where the focus stands in makes that place the player's own.
    if (key == Key::Space || key == Key::Return) chosen_ = focus_;
    switch (key) {
    case Key::Tab: moveFocus(+1); break;
    case Key::BackTab: moveFocus(-1); break;
    case Key::Space:
        if (inTextBox)
            character(" ");
        else if (focus_)
            activate(*focus_);
        break;
    case Key::Return:
        if (inTextBox && focus_ == plan_.submitFrom && plan_.submitTo && reachable(*focus_))
            activate(*plan_.submitTo);
        else if (focus_ && !inTextBox)
            activate(*focus_);
        break;
    case Key::Escape:
        if (plan_.escapeTo) activate(*plan_.escapeTo);
        break;
    case Key::Left:
    case Key::Up: moveWithinGroup(-1); break;
    case Key::Right:
    case Key::Down: moveWithinGroup(+1); break;
    }
    selectOnEntry();
}

void Keyboard::character(const std::string& text) {
    ringShown_ = true;
    if (!focus_ || focus_->kind() != Kind::TextBox || dispatcher_.busy() || !reachable(*focus_)) return;
    auto& box = static_cast<TextBox&>(*focus_);
    dispatcher_.type(box, std::exchange(textSelected_, false) ? text : box.Text.get() + text);
}

void Keyboard::pointerClicked(Element* element) {
    ringShown_ = false;
    if (element && std::ranges::find(plan_.order, element) != plan_.order.end()) focus_ = chosen_ = element;
    selectOnEntry();
}

void Keyboard::enterWindow() {
    if (focus_ || plan_.order.empty()) return;
    if (plan_.openOn && canHold(*plan_.openOn))
        focus_ = chosen_ = plan_.openOn;
    else
        focus_ = chosen_ = nextAround(plan_.order, nullptr, +1, [this](Element& e) { return canHold(e); });
    if (!canHold(*focus_)) focus_ = chosen_ = nullptr;
    selectOnEntry();
}

void Keyboard::moveFocus(int step) {
    if (plan_.order.empty()) return;
    focus_ = chosen_ = nextAround(plan_.order, focus_, step, [this](Element& e) { return canHold(e); });
}

// The arrows move between the options of one container, the group whose marks exclude each
// other; they move the focus only, and Space marks.
void Keyboard::moveWithinGroup(int step) {
    if (!focus_ || focus_->kind() != Kind::Option) return;
    focus_ = chosen_ = nextAround(groupOf(*focus_), focus_, step, [this](Element& e) { return canHold(e); });
}

// The wanted element itself if it can hold the focus, else the first of its stand-ins that can.
Element* Keyboard::placeFor(Element* wanted) const {
    if (!wanted || canHold(*wanted)) return wanted;
    auto standIns = plan_.standIns.find(wanted);
    if (standIns == plan_.standIns.end()) return nullptr;
    auto place = std::ranges::find_if(standIns->second, [this](Element* e) { return canHold(*e); });
    return place == standIns->second.end() ? nullptr : *place;
}

void Keyboard::follow() {
    if (!focus_ || (focus_ == chosen_ && canHold(*focus_))) return;
    if (auto place = placeFor(chosen_))
        focus_ = place;
    else if (!canHold(*focus_))  // none of them can: on to the next control in reading order
        focus_ = nextAround(plan_.order, focus_, +1, [this](Element& e) { return canHold(e); });
    selectOnEntry();
}

// Whenever the focus has moved: into a text box, its text is selected; elsewhere nothing is.
void Keyboard::selectOnEntry() {
    if (focus_ == focusBefore_) return;
    focusBefore_ = focus_;
    textSelected_ = focus_ && focus_->kind() == Kind::TextBox;
}

std::vector<Element*> Keyboard::groupOf(const Element& option) const {
    std::vector<Element*> group;
    for (auto e : plan_.order)
        if (e->kind() == Kind::Option && e->container() == option.container()) group.push_back(e);
    return group;
}

}  // namespace yolkanto
