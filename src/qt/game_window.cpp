// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window: shows the model, turns the player's clicks and typing into events, and keeps
// one precise timer armed for the next tick that falls due.
#include "qt/game_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "form/texts.h"
#include "game/phases.h"
#include "platform/twips.h"
#include "qt/focus_ring.h"
#include "qt/fonts.h"
#include "qt/painter.h"
#include "qt/password_field.h"
#include "qt/pointers.h"
#include "qt/russian.h"
#include "qt/task_bar.h"
#include "qt/window_icon.h"

namespace yolkanto {

namespace {

// Without shared memory with the X server (the game's own choice, see display_connection.cpp),
// Qt sends each repaint to a picture of the window that the X server keeps, then has the server
// copy the rectangle around what it repainted onto the window: places far apart are repainted one
// by one there. Qt also sends each rectangle of a repaint by copying it into a buffer of its size
// first, which it keeps, while the whole window goes without a copy: a rectangle of more than an
// eighth of the window (the gamble panel, the shop, a new theme) repaints all of it, so the
// buffer never grows past what the small places need (0.9 MiB less at 200 % once the gamble
// panel has opened). Elsewhere (shared memory, Wayland) Qt sends each rectangle as it is.
bool copiesParts() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
}

bool hasLargeRectangle(const QRegion& changed, const QRect& window) {
    return std::ranges::any_of(changed, [&window](const QRect& r) {
        return qint64(r.width()) * r.height() * 8 > qint64(window.width()) * window.height();
    });
}

// Qt's focus moved to follow the game's, not the player.
constexpr Qt::FocusReason FollowingTheGame = Qt::OtherFocusReason;

// The keys of the game; Tab and Shift+Tab come through focusNextPrevChild.
std::optional<Key> gameKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default: return std::nullopt;
    }
}

}  // namespace

GameWindow::GameWindow(Game& game, QtMessageBoxes& boxes, qreal zoom)
    : zoom_(zoom),
      game_(game),
      form_(game.form),
      dispatcher_(game.dispatcher),
      keyboard_(game.keyboard),
      accessible_(
          *this, game, [this](Element& element) { pressed(element); }, zoom_),
      sounds_(game.sounds, game.form.platform.files.programFolder()),
      copiesParts_(copiesParts()) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    followTitle();
    setFixedSize(zoom_.toWindow(paintedRect(form_)).size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameWindow::timerFired);

    boxes.showOver(this, [this] {
        repaintChanged();
        sounds_.playTold();
    });
    keepOutOfTaskBar(*this);
}

double GameWindow::clockMs() const { return clock_.isValid() ? double(clock_.nsecsElapsed()) / 1e6 : 0.0; }

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (clock_.isValid()) return;
    clock_.start();
    dispatcher_.load();
    keyboard_.enterWindow();
    afterEvents();
    // A window kept out of the task bar is not always given the keyboard when it opens: it asks.
    activateWindow();
}

// Each time the window gets the keyboard back (when it opens, after a message box) the reader
// hears where the focus is, after the window itself.
void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    accessible_.windowActivated();
    QTimer::singleShot(0, this, [this] { accessible_.announceChanges(); });
}

void GameWindow::finishOpening() {
    // Qt's own texts are first wanted by the password box (its menu), made here after the first
    // frame like everything else the first frame does not show.
    speakRussian(*QCoreApplication::instance());
    // The window manager takes a new icon as soon as it is set.
    setWindowIcon(gameIcon());
    setCursor(cursorFor(pointer_));
    // Below a scale of 1 the window draws the game smaller itself: the box's words shrink with it.
    QApplication::setFont(zoom_.toWindow(qtFont(form_.passwordBox.font)), "QLineEdit");
    password_ = new PasswordField(this);
    password_->setGeometry(zoom_.toWindow(paintedRect(form_.passwordBox)));
    connect(password_, &QLineEdit::textEdited, this, &GameWindow::typed);
    // The box takes Qt's focus from a click or from the game's focus, never on its own when
    // the window becomes active: the keys start from the game's own focus.
    password_->setFocusPolicy(Qt::ClickFocus);
    password_->installEventFilter(this);
    accessible_.setTextField(*password_);
    followTextBox();
    sounds_.start();
}

void GameWindow::paintEvent(QPaintEvent* event) {
    painting_ = true;
    // Deferred ticks changed only what is hidden, but a paint is a moment when the window is
    // looked at: they are brought up to date first.
    if (auto deferred = dispatcher_.nextDeferred();
        deferred && !dispatcher_.busy() && *deferred <= std::llround(clockMs())) {
        catchUp();
        afterEvents();
    }
    bool first = !changedArea_;
    if (first) changedArea_.emplace(form_);
    QPainter painter(this);
    zoom_.apply(painter);
    for (const QRect& area : event->region()) paintForm(painter, form_, zoom_.toGame(area), pressedCommand());
    paintFocusRing(painter, ring_);
    // What the first picture on the screen does not need comes right after it: the icon, the
    // window's own pointers, and the text box with its style and font.
    if (first) QTimer::singleShot(0, this, &GameWindow::finishOpening);
    painting_ = false;
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    catchUpTo(*event);
    mouseAt_ = zoom_.gamePixelAt(event->position());
    pressed_ = elementAt(mouseAt_);
    if (pressedCommand()) pressedLook_ += zoom_.toWindow(paintedRect(*pressed_));
    afterEvents();
}

// A click is a press and a release on the same element, as on the desktop: sliding off a button
// before letting go takes the click back.
void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    catchUpTo(*event);
    if (pressedCommand()) pressedLook_ += zoom_.toWindow(paintedRect(*pressed_));
    mouseAt_ = zoom_.gamePixelAt(event->position());
    if (std::exchange(pressed_, nullptr) == elementAt(mouseAt_)) {
        keyboard_.pointerClicked(elementAt(mouseAt_));
        dispatcher_.clickAt(twipsAt(mouseAt_.x()), twipsAt(mouseAt_.y()));
    }
    afterEvents();
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves come often and soon after they are made: they tell the platform's clock best.
    eventClock_.momentOf(event->timestamp(), clockMs());
    mouseAt_ = zoom_.gamePixelAt(event->position());
    followPointer(mouseAt_);
}

// A wheel that turns in finer steps than a notch moves the bet once it has turned a whole one. The
// arrows are clicked as the keys click them: only while a click would be taken.
void GameWindow::wheelEvent(QWheelEvent* event) {
    constexpr int Notch = 120;
    if (!onTheBet(elementAt(zoom_.gamePixelAt(event->position())))) {
        wheelTurned_ = 0;
        return event->ignore();
    }
    catchUpTo(*event);
    for (wheelTurned_ += event->angleDelta().y(); std::abs(wheelTurned_) >= Notch;) {
        bool up = wheelTurned_ > 0;
        wheelTurned_ -= up ? Notch : -Notch;
        keyboard_.activate(up ? form_.betUpArrow : form_.betDownArrow);
    }
    afterEvents();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    auto key = gameKey(*event);
    if (!key) return typedKey(*event);
    // A held key clicks only where it went down: once the focus has moved on (a spin locked its
    // button), its repeats click nothing where the focus went.
    bool clicks = key == Key::Space || key == Key::Return;
    if (!event->isAutoRepeat())
        keyWentDownOn_ = keyboard_.focus();
    else if (clicks && keyboard_.focus() != keyWentDownOn_)
        return;
    catchUpTo(*event);
    keyed(*key);
}

// A letter typed outside the password box, once however long it is held: M switches the sound.
void GameWindow::typedKey(const QKeyEvent& event) {
    bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || event.isAutoRepeat() || event.text().size() != 1 || !event.text()[0].isPrint()) return;
    catchUpTo(event);
    game_.character(event.text().toStdString());
    afterEvents();
}

bool GameWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto help = static_cast<QHelpEvent*>(event);
    Element* e = elementAt(zoom_.gamePixelAt(help->pos()));
    if (takesTheRest(e))
        QToolTip::showText(help->globalPos(), QString::fromUtf8(texts::TakeTheRest), this,
                           zoom_.toWindow(paintedRect(*e)));
    else
        QToolTip::hideText();
    return true;
}

bool GameWindow::focusNextPrevChild(bool next) {
    catchUp();
    keyed(next ? Key::Tab : Key::BackTab);
    return true;
}

// A click into the password box gives the game's focus to the box. In a window that was not
// active the click's focus arrives only with the window's activation.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == password_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != FollowingTheGame &&
        keyboard_.focus() != &form_.passwordBox) {
        keyboard_.pointerClicked(&form_.passwordBox);
        followFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// A screen reader's press action: the click of the keys.
void GameWindow::pressed(Element& element) {
    catchUp();
    keyboard_.activate(element);
    afterEvents();
}

void GameWindow::keyed(Key key) {
    game_.press(key);
    afterEvents();
}

void GameWindow::timerFired() {
    // The wake that gives waiting input its turn is the window's own, not the system's late one.
    if (fired_ && !inputHadItsTurn_) fired_(armedFor_, clockMs());
    // A message box is open inside a handler: the ticks wait for it, and the window arms the
    // timer again when the handler has returned.
    if (dispatcher_.busy()) return;
    // Woken long after its moment, the program was held up: what the player did meanwhile waits
    // to be read, and each click must be judged at its own moment, before the clock catches up
    // with now. The platform's queue gets a moment to be read first.
    if (!inputHadItsTurn_ && clockMs() - double(armedFor_) > HeldUpMs) {
        inputHadItsTurn_ = true;
        timer_.start(InputTurnMs);
        return;
    }
    inputHadItsTurn_ = false;
    catchUp();
    afterEvents();
}

void GameWindow::typed(const QString& text) {
    catchUp();
    // The box shows the typed text already; only a handler that writes another one changes it.
    if (boxShown_) boxShown_->text = text.toStdString();
    dispatcher_.type(form_.passwordBox, text.toStdString());
    afterEvents();
}

void GameWindow::afterEvents() {
    repaintChanged();
    sounds_.playTold();
    followTitle();
    followTextBox();
    followFocus();
    accessible_.announceChanges();
    if (underMouse()) followPointer(mouseAt_);
    followTip();
    armTimer();
}

// Ticks that fell due while the window was busy elsewhere come first, once each. The game
// counts whole milliseconds: a tick is due once the clock reads its millisecond, to the nearest.
void GameWindow::catchUp() { dispatcher_.advanceTo(std::llround(clockMs()), Catchup::OnceEach); }

// The player acted on what the window showed when the event was made: the clock catches up to
// that moment only, and the ticks after it come from the timer.
void GameWindow::catchUpTo(const QInputEvent& event) {
    dispatcher_.advanceTo(std::llround(eventClock_.momentOf(event.timestamp(), clockMs())),
                          Catchup::OnceEach);
}

void GameWindow::repaintChanged() {
    // Until the first paint there is nothing on the screen to bring up to date.
    if (!changedArea_) return;
    QRegion changed = zoom_.toWindow(changedArea_->take()) + std::exchange(pressedLook_, {});
    if (changed.isEmpty()) return;
    if (painting_) return update(changed);
    if (!copiesParts_) return repaint(changed);
    if (hasLargeRectangle(changed, rect())) return repaint(rect());
    for (const QRegion& place : placesApart(changed)) repaint(place);
}

void GameWindow::followTitle() {
    if (title_ == form_.Caption.get()) return;
    title_ = form_.Caption;
    setWindowTitle(QString::fromStdString(*title_));
}

void GameWindow::followTextBox() {
    if (!password_) return;
    const TextBox& box = form_.passwordBox;
    BoxShown now{box.Text, box.isShown(), box.Enabled};
    if (now == boxShown_) return;
    boxShown_ = now;
    QString text = QString::fromStdString(box.Text);
    if (password_->text() != text) password_->setText(text);
    password_->setVisible(now.visible);
    password_->setEnabled(now.enabled);
}

// The password box is a real text field: it has Qt's focus exactly while it has the game's.
// The ring is redrawn where it was and where it goes.
void GameWindow::followFocus() {
    if (password_) {
        bool inBox = keyboard_.focus() == &form_.passwordBox && password_->isVisible();
        if (inBox && !password_->hasFocus())
            password_->setFocus(FollowingTheGame);
        else if (!inBox && password_->hasFocus())
            setFocus(FollowingTheGame);
        followSelection();
    }
    QRect ring = focusRingRect(keyboard_);
    if (ring == ring_) return;
    update(zoom_.toWindow(ring_));
    update(zoom_.toWindow(ring));
    ring_ = ring;
}

// The box selects its whole text when it takes the game's focus, as the keyboard has it. A click
// into the box places the cursor after the box has taken the focus: the selection comes after.
void GameWindow::followSelection() {
    bool selected = keyboard_.textSelected();
    if (selected && !selectionShown_)
        QMetaObject::invokeMethod(password_, &QLineEdit::selectAll, Qt::QueuedConnection);
    selectionShown_ = selected;
}

void GameWindow::followPointer(QPoint position) {
    Element* e = elementAt(position);
    Pointer wanted = takesTheRest(e) ? Pointer::Button : e ? e->pointer : form_.pointer;
    if (wanted == pointer_) return;
    pointer_ = wanted;
    setCursor(cursorFor(wanted));
}

// The tip goes with the count it tells of, however the count ended.
void GameWindow::followTip() {
    if (QToolTip::isVisible() && !restCanBeTaken(form_)) QToolTip::hideText();
}

void GameWindow::armTimer() {
    auto due = dispatcher_.nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // The system's timers count whole milliseconds and wake a little after their moment, so
    // aiming at the nearest millisecond lands closest to the tick's own.
    armedFor_ = *due;
    timer_.start(int(std::max<long long>(0, std::llround(double(*due) - clockMs()))));
}

Element* GameWindow::elementAt(QPoint position) const {
    return dispatcher_.elementAt(twipsAt(position.x()), twipsAt(position.y()));
}

// The bet's frame and what lies in it: the amount and its two arrows.
bool GameWindow::onTheBet(const Element* element) const {
    return element && (element == &form_.betFrame || element->container() == &form_.betFrame);
}

// The prize takes a click while it counts: the pointer and the tip say so there.
bool GameWindow::takesTheRest(const Element* element) const {
    return element == &form_.prizeLabel && restCanBeTaken(form_);
}

const Element* GameWindow::pressedCommand() const {
    return pressed_ && pressed_->kind() == Kind::Command ? pressed_ : nullptr;
}

}  // namespace yolkanto
