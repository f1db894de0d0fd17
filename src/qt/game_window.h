// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window: shows the model, turns the player's clicks and typing into events, and keeps
// one precise timer armed for the next tick that falls due.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "machine/game.h"
#include "qt/accessible_game.h"
#include "qt/changed_area.h"
#include "qt/event_clock.h"
#include "qt/message_boxes.h"
#include "qt/sound_player.h"
#include "qt/window_zoom.h"

namespace yolkanto {

class GameWindow : public QWidget {
    Q_OBJECT

public:
    // The game is loaded, at time 0 of the window's clock, when the window is first shown.
    // `zoom`: window pixels to one of the game's, when the window is drawn smaller than the screen
    // draws it (WindowZoom).
    GameWindow(Game& game, QtMessageBoxes& boxes, qreal zoom = 1);

    // Milliseconds on the window's clock since the game was loaded.
    double clockMs() const;
    // Called each time the timer fires, with the moment on the window's clock that it was armed
    // for and the moment it fired; for measuring how closely the window keeps time and how
    // often it wakes.
    void onTimerFired(std::function<void(std::int64_t dueMs, double clockMs)> observer) {
        fired_ = std::move(observer);
    }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The wheel over the bet turns it up and down as its arrows do.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The tip over the prize while it counts.
    bool event(QEvent* event) override;
    // Tab and Shift+Tab, also from inside the password box, move the game's own focus.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishOpening();
    void timerFired();
    void typed(const QString& text);
    void keyed(Key key);
    void typedKey(const QKeyEvent& event);
    void pressed(Element& element);
    // Everything that follows events: repaint what changed, keep the text box and the pointer in
    // step, arm the timer for the next tick.
    void afterEvents();
    void catchUp();
    void catchUpTo(const QInputEvent& event);
    void repaintChanged();
    void followTitle();
    void followTextBox();
    void followFocus();
    void followSelection();
    void followPointer(QPoint position);
    void followTip();
    void armTimer();
    Element* elementAt(QPoint position) const;
    bool onTheBet(const Element* element) const;
    bool takesTheRest(const Element* element) const;
    const Element* pressedCommand() const;

    WindowZoom zoom_;
    Game& game_;
    Form1& form_;
    Dispatcher& dispatcher_;
    Keyboard& keyboard_;
    AccessibleGame accessible_;
    SoundPlayer sounds_;
    // Whether Qt sends a repaint through a copy (see copiesParts): the places go one by one.
    const bool copiesParts_;
    // Made at the first paint, from the model as that paint shows it.
    std::optional<ChangedArea> changedArea_;
    QElapsedTimer clock_;
    QTimer timer_;
    QLineEdit* password_ = nullptr;
    Element* pressed_ = nullptr;
    const Element* keyWentDownOn_ = nullptr;
    bool painting_ = false;
    // A button pressed or let go: its look changes outside the model, and goes with the model's
    // changes.
    QRegion pressedLook_;
    // What the title and the password box were last given. They are told again only when the
    // model changed them: asking the widgets what they show costs more than a blink's repaint.
    std::optional<std::string> title_;
    struct BoxShown {
        std::string text;
        bool visible, enabled;
        bool operator==(const BoxShown&) const = default;
    };
    std::optional<BoxShown> boxShown_;
    bool selectionShown_ = false;
    QRect ring_;
    QPoint mouseAt_;       // the game's pixel
    int wheelTurned_ = 0;  // eighths of a degree, short of a notch
    Pointer pointer_ = Pointer::Window;
    std::int64_t armedFor_ = 0;
    // How late the timer may fire before the program counts as held up, and how long the
    // input waiting since then is given to come in before the ticks catch up.
    static constexpr double HeldUpMs = 20;
    static constexpr int InputTurnMs = 5;
    bool inputHadItsTurn_ = false;
    EventClock eventClock_;
    std::function<void(std::int64_t, double)> fired_;
};

}  // namespace yolkanto
