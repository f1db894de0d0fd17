// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus and the keys that move it or click the focused element, as a mouse would.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dispatcher.h"

namespace yolkanto {

enum class Key { Tab, BackTab, Space, Return, Escape, Left, Right, Up, Down };

// Where the keys can go and what Enter and Esc stand for.
struct KeyPlan {
    std::vector<Element*> order;    // reading order of every element a key can reach
    TextBox* submitFrom = nullptr;  // Enter in this text box ...
    Element* submitTo = nullptr;    // ... clicks this element
    Element* escapeTo = nullptr;    // Esc clicks this element when a click would reach it
    Element* openOn = nullptr;      // the focus is here when the window opens, if it can hold it
    // Where the focus goes when an element can no longer hold it, hidden or covered: the first
    // of its stand-ins that can.
    std::unordered_map<const Element*, std::vector<Element*>> standIns;
};

class Keyboard {
public:
    Keyboard(Dispatcher& dispatcher, KeyPlan plan);

    // A key pressed while the window has the keyboard; keys are refused while an event is being
    // handled (a message box is open), as clicks are.
    void press(Key key);
    // A printable character typed on the keyboard: it goes into the focused text box, and
    // nowhere else; it replaces the box's text while that is selected.
    void character(const std::string& text);
    // The mouse clicked (or pressed into) an element: the ring hides, and an element that the
    // keys can reach takes the focus.
    void pointerClicked(Element* element);
    // Clicks the element by the keys' path: at its centre, only when a click there would reach
    // it. Returns whether the click was made.
    bool activate(Element& element);
    // The window became active with nothing in focus: the control it opens on takes it, or else
    // the first that can, quietly (the ring waits for the keyboard's first use).
    void enterWindow();

    Element* focus() const { return focus_; }
    // A text box that takes the focus has its whole text selected, as the desktop's entry fields
    // do, until something is typed there: typing replaces the text instead of adding to it.
    bool textSelected() const { return textSelected_; }
    // Shown once the keyboard has been used, hidden again by the mouse.
    bool ringShown() const { return ringShown_; }
    // Shown and not covered: a click at its centre lands on it.
    bool uncovered(const Element& element) const;
    // Uncovered and enabled: a click at its centre would be taken.
    bool reachable(const Element& element) const { return element.Enabled && uncovered(element); }
    // Where the keys may rest: whatever is in sight. A locked control is read as unavailable
    // rather than passed over, and keeps the focus while it is locked: a key pressed there
    // does nothing, where a focus moved on would have pressed a control the player never chose.
    bool canHold(const Element& element) const { return uncovered(element); }
    const std::vector<Element*>& order() const { return plan_.order; }

private:
    void moveFocus(int step);
    void moveWithinGroup(int step);
    std::vector<Element*> groupOf(const Element& option) const;
    // After every event: the focus leaves what can no longer hold it at once, and comes back to
    // the player's own choice as soon as that can hold it again.
    void follow();
    Element* placeFor(Element* wanted) const;
    void selectOnEntry();

    Dispatcher& dispatcher_;
    KeyPlan plan_;
    Element* focus_ = nullptr;
    // Where the player last put the focus; the focus stands in elsewhere while this cannot hold it.
    Element* chosen_ = nullptr;
    bool ringShown_ = false;
    bool textSelected_ = false;
    const Element* focusBefore_ = nullptr;  // where the focus was when selectOnEntry last looked
};

}  // namespace yolkanto
