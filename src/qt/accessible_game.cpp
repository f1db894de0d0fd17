// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it: one accessible object for each element of the reading
// order, with its role, spoken name, states and press action, and the changes announced.
#include "qt/accessible_game.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "form/reels.h"
#include "form/spoken.h"
#include "machine/spoken_names.h"
#include "qt/password_field.h"
#include "qt/twips.h"

namespace yolkanto {

namespace {

std::unordered_map<const QObject*, AccessibleGame*>& games() {
    static std::unordered_map<const QObject*, AccessibleGame*> all;
    return all;
}

QAccessible::Role qtRole(spoken::Role role) {
    switch (role) {
    case spoken::Role::Button: return QAccessible::PushButton;
    case spoken::Role::Radio: return QAccessible::RadioButton;
    case spoken::Role::EditableText: return QAccessible::EditableText;
    case spoken::Role::Text: return QAccessible::StaticText;
    case spoken::Role::Graphic: return QAccessible::Graphic;
    case spoken::Role::Grouping: return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// In sight: shown and not covered by a panel, what a reader calls showing.
bool inSight(const QAccessible::State& s) { return !s.invisible && !s.offscreen; }

}  // namespace

class AccessibleElement : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleElement(AccessibleGame& game, const spoken::Row& row, AccessibleElement* container)
        : game_(game), row_(row), element_(*game.form().find(row.element)), container_(container) {}

    Element& element() const { return element_; }
    const AccessibleElement* container() const { return container_; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return game_.window().windowHandle(); }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (auto child : game_.childrenOf(this))
            if (child->rect().contains(x, y)) return child;
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return container_ ? static_cast<QAccessibleInterface*>(container_) : game_.windowInterface();
    }
    QAccessibleInterface* child(int index) const override {
        auto children = game_.childrenOf(this);
        return index >= 0 && index < int(children.size()) ? children[index] : nullptr;
    }
    int childCount() const override { return int(game_.childrenOf(this).size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto children = game_.childrenOf(this);
        auto at = std::find(children.begin(), children.end(), child);
        return at == children.end() ? -1 : int(at - children.begin());
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromStdString(spokenName(game_.form(), row_));
        if (t == QAccessible::Description)
            return QString::fromStdString(spokenDescription(game_.form(), row_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override { return game_.onScreen(toPixels(element_.windowRect())); }
    QAccessible::Role role() const override { return qtRole(row_.role); }

    QAccessible::State state() const override {
        QAccessible::State s;
        const Keyboard& keys = game_.keyboard();
        bool shown = game_.shown(element_);
        s.invisible = !shown;
        // Covered by a panel: Qt's bridge then tells a reader it is neither showing nor visible.
        s.offscreen = shown && game_.covered(element_);
        s.readOnly = row_.role == spoken::Role::Text;
        if (spoken::takesKeys(row_.role)) {
            s.focusable = true;
            s.disabled = !element_.Enabled;
            s.focused = keys.focus() == &element_;
        }
        if (element_.kind() == Kind::Option) {
            s.checkable = true;
            s.checked = static_cast<const OptionButton&>(element_).Value.get();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && spoken::takesKeys(row_.role))
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // The reader's call returns at once and the press comes after it, as a click's does: a
    // question box the press opens would otherwise hold the reader until the box is answered.
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        QMetaObject::invokeMethod(
            &game_.window(), [&game = game_, &element = element_] { game.press(element); },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // What the reader was last told.
    QString seenName, seenDescription;
    QAccessible::State seenState;

    void see() {
        seenName = text(QAccessible::Name);
        seenDescription = text(QAccessible::Description);
        seenState = state();
    }

private:
    AccessibleGame& game_;
    const spoken::Row& row_;
    Element& element_;
    AccessibleElement* container_;
};

// What the game says aloud: a notification, which a reader speaks when it is shown. It takes no
// room in the window; its words are heard, not seen.
class AccessibleNotice : public QAccessibleInterface {
public:
    explicit AccessibleNotice(AccessibleGame& game) : game_(game) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return game_.window().windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return game_.windowInterface(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !shown;
        s.readOnly = true;
        return s;
    }

    QString words;
    bool shown = false;

private:
    AccessibleGame& game_;
};

namespace {

// The window itself: its children are the game's accessible objects, not its widgets.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        auto all = children();
        return index >= 0 && index < int(all.size()) ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto all = children();
        auto at = std::find(all.begin(), all.end(), child);
        return at == all.end() ? -1 : int(at - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (auto child : children())
            if (child->rect().contains(x, y)) return child;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        auto game = AccessibleGame::of(widget());
        return game ? game->focused() : nullptr;
    }
    // The keys that tell the game's state and rules, said as the window opens.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Description ? QString::fromUtf8(spoken::WindowHelp)
                                             : QAccessibleWidget::text(t);
    }

private:
    std::vector<QAccessibleInterface*> children() const {
        auto game = AccessibleGame::of(widget());
        return game ? game->childrenOf(nullptr) : std::vector<QAccessibleInterface*>{};
    }
};

QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (!AccessibleGame::of(object)) return nullptr;
    return new AccessibleWindow(static_cast<QWidget*>(object));
}

}  // namespace

AccessibleGame::AccessibleGame(QWidget& window, Game& game, std::function<void(Element&)> press,
                               WindowZoom zoom)
    : window_(window), game_(game), zoom_(zoom), press_(std::move(press)) {
    static bool factoryInstalled = false;
    if (!std::exchange(factoryInstalled, true)) QAccessible::installFactory(windowFactory);
    installPasswordFieldReading();
    games()[&window_] = this;
    game.narration.listen();

    std::unordered_map<const Element*, AccessibleElement*> byElement;
    for (auto& row : spoken::readingOrder()) {
        Element& element = *game.form.find(row.element);
        AccessibleElement* container = nullptr;
        for (auto c = element.container(); c && !container; c = c->container())
            if (auto found = byElement.find(c); found != byElement.end()) container = found->second;
        auto node = new AccessibleElement(*this, row, container);
        byElement[&element] = node;
        nodes_.push_back(node);
        ids_.push_back(QAccessible::registerAccessibleInterface(node));
        node->see();
    }
    notice_ = new AccessibleNotice(*this);
    ids_.push_back(QAccessible::registerAccessibleInterface(notice_));
    seenRevision_ = game.form.revision();
}

AccessibleGame::~AccessibleGame() {
    games().erase(&window_);
    for (auto id : ids_) QAccessible::deleteAccessibleInterface(id);
}

AccessibleGame* AccessibleGame::of(const QObject* window) {
    auto found = games().find(window);
    return found == games().end() ? nullptr : found->second;
}

void AccessibleGame::setTextField(QWidget& field) {
    for (auto node : nodes_)
        if (&node->element() == &game_.form.passwordBox) field.setAccessibleName(node->seenName);
    textField_ = &field;
}

QRect AccessibleGame::onScreen(const QRect& pixels) const {
    QRect area = zoom_.toWindow(pixels);
    return QRect(window_.mapToGlobal(area.topLeft()), area.size());
}

namespace {

// The images drawn in a reel's window, front to back: the result, the strip frames it turns in,
// and the empty window behind them, which is always there.
std::optional<std::array<const Element*, 4>> reelWindow(Form1& f, const Element& element) {
    auto all = reels(f);
    for (size_t i = 0; i < all.size(); ++i)
        if (&element == &all[i].result)
            return std::array<const Element*, 4>{&all[i].result, &all[i].frameA, &all[i].frameB,
                                                 &f.reelCovers[i]};
    return std::nullopt;
}

}  // namespace

// A reel stays in sight while it turns, in its strip frames or its empty window. A reader told
// once that a thing left its sight hears only "showing" when it comes back, never "visible", and
// keeps it out of its review: the reels, which hid at every spin, were lost so.
bool AccessibleGame::shown(const Element& element) const {
    auto window = reelWindow(game_.form, element);
    return window ? window->back()->isShown() : element.isShown();
}

// What lies at its centre is not its own: the element itself, what a frame holds, or what a reel
// shows in its window.
bool AccessibleGame::covered(const Element& element) const {
    auto [x, y] = element.centre();
    const Element* on = game_.dispatcher.elementAt(x, y);
    if (element.kind() == Kind::Frame) {
        for (; on; on = on->container())
            if (on == &element) return false;
        return true;
    }
    if (auto window = reelWindow(game_.form, element)) return std::ranges::find(*window, on) == window->end();
    return on != &element;
}

QAccessibleInterface* AccessibleGame::windowInterface() const {
    return QAccessible::queryAccessibleInterface(&window_);
}

// The password box is a real text field, which speaks for itself.
QAccessibleInterface* AccessibleGame::interfaceOf(AccessibleElement* node) const {
    if (&node->element() != &game_.form.passwordBox) return node;
    return textField_ ? QAccessible::queryAccessibleInterface(textField_) : nullptr;
}

std::vector<QAccessibleInterface*> AccessibleGame::childrenOf(const AccessibleElement* container) const {
    std::vector<QAccessibleInterface*> children;
    for (auto node : nodes_)
        if (node->container() == container)
            if (auto iface = interfaceOf(node)) children.push_back(iface);
    if (!container) children.push_back(notice_);
    return children;
}

QAccessibleInterface* AccessibleGame::notice() const { return notice_; }

QAccessibleInterface* AccessibleGame::focused() const {
    for (auto node : nodes_)
        if (&node->element() == game_.keyboard.focus()) return interfaceOf(node);
    return nullptr;
}

void AccessibleGame::announceChanges() {
    auto said = game_.narration.take();
    // With no reader listening the names are not even worked out (about 20 µs a change).
    if (toBridge_ && !QAccessible::isActive()) return;
    // First: a reader queues what it is told and cuts it all at the next key, so the result of a
    // key is heard straight after it, before what the result changed (a panel, the focus) is read.
    if (!said.empty()) {
        std::string words = said.front();
        for (size_t i = 1; i < said.size(); ++i) words += ". " + said[i];
        say(words);
    }
    announceElementChanges();
    announceFocus();
}

// Each state on its own: Qt's bridge passes on one state of a change event.
void AccessibleGame::announceElementChanges() {
    if (game_.form.revision() == seenRevision_) return;
    seenRevision_ = game_.form.revision();
    for (auto node : nodes_) {
        auto name = node->seenName, description = node->seenDescription;
        auto state = node->seenState;
        node->see();
        // What is out of sight is read afresh when it comes into sight: its changes are not told.
        bool told = inSight(node->seenState);
        if (told && node->seenName != name) {
            QAccessibleEvent event(node, QAccessible::NameChanged);
            announce_(event);
        }
        if (told && node->seenDescription != description) {
            QAccessibleEvent event(node, QAccessible::DescriptionChanged);
            announce_(event);
        }
        if (inSight(node->seenState) != inSight(state)) {
            QAccessibleEvent event(
                node, inSight(node->seenState) ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            announce_(event);
        }
        if (node->seenState.disabled != state.disabled) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(node, changed);
            announce_(event);
        }
        if (node->seenState.checked != state.checked) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(node, changed);
            announce_(event);
        }
    }
}

void AccessibleGame::announceFocus() {
    const Element* focus = game_.keyboard.focus();
    // The password box is a real text field: Qt tells of its focus itself.
    if (focus == std::exchange(seenFocus_, focus) || !focus || focus == &game_.form.passwordBox) return;
    if (auto iface = focused()) {
        QAccessibleEvent event(iface, QAccessible::Focus);
        announce_(event);
    }
}

// A notification is spoken when it is shown: the words go in while it is hidden.
void AccessibleGame::say(const std::string& words) {
    if (notice_->shown) {
        notice_->shown = false;
        QAccessibleEvent hide(notice_, QAccessible::ObjectHide);
        announce_(hide);
    }
    notice_->words = QString::fromStdString(words);
    notice_->shown = true;
    QAccessibleEvent show(notice_, QAccessible::ObjectShow);
    announce_(show);
}

}  // namespace yolkanto
