// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it: one accessible object for each element of the reading
// order, with its role, spoken name, states and press action, and the changes announced.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "machine/game.h"
#include "platform/keyboard.h"
#include "qt/window_zoom.h"

namespace yolkanto {

class AccessibleElement;
class AccessibleNotice;

class AccessibleGame {
public:
    // `press` clicks an element by the keys' path, for a reader's press action; `zoom` is the
    // window's, when it draws the game smaller.
    AccessibleGame(QWidget& window, Game& game, std::function<void(Element&)> press,
                   WindowZoom zoom = WindowZoom());
    ~AccessibleGame();
    AccessibleGame(const AccessibleGame&) = delete;
    AccessibleGame& operator=(const AccessibleGame&) = delete;

    // The real text field that stands for the password box, once the window has it; it takes
    // the box's spoken name.
    void setTextField(QWidget& field);
    // Tells a listening reader what changed since the last call: first what the game said aloud,
    // then names, states, what came into sight or left it, and the focus.
    void announceChanges();
    // The window became active again (at the start, after a message box): the reader is told
    // where the focus is once more.
    void windowActivated() { seenFocus_ = nullptr; }
    // Where the announcements go: to Qt's accessibility bridge, unless a test listens instead.
    using Announce = std::function<void(QAccessibleEvent&)>;
    void announceTo(Announce announce) {
        announce_ = std::move(announce);
        toBridge_ = false;
    }

    // The accessible object of the window's own widget, when one is made for it.
    static AccessibleGame* of(const QObject* window);

    // The objects directly inside `container` (nullptr: the window), in reading order.
    std::vector<QAccessibleInterface*> childrenOf(const AccessibleElement* container) const;
    QAccessibleInterface* windowInterface() const;
    QAccessibleInterface* focused() const;
    // What the game says aloud: an object of the notification role, shown with the words.
    QAccessibleInterface* notice() const;

    QWidget& window() const { return window_; }
    // In a sighted player's sight: shown, and not covered by a panel that lies over it.
    bool shown(const Element& element) const;
    bool covered(const Element& element) const;
    // Where the game's pixels `pixels` lie on the screen.
    QRect onScreen(const QRect& pixels) const;
    Form1& form() const { return game_.form; }
    Keyboard& keyboard() const { return game_.keyboard; }
    void press(Element& element) const { press_(element); }

private:
    QAccessibleInterface* interfaceOf(AccessibleElement* node) const;
    void announceElementChanges();
    void announceFocus();
    void say(const std::string& words);

    QWidget& window_;
    Game& game_;
    WindowZoom zoom_;
    std::function<void(Element&)> press_;
    QWidget* textField_ = nullptr;
    Announce announce_ = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
    bool toBridge_ = true;
    std::vector<AccessibleElement*> nodes_;  // registered with Qt, which deletes them by id
    AccessibleNotice* notice_ = nullptr;
    std::vector<QAccessible::Id> ids_;
    std::uint64_t seenRevision_ = ~0ull;
    const Element* seenFocus_ = nullptr;
};

}  // namespace yolkanto
