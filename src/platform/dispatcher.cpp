// SPDX-License-Identifier: GPL-3.0-or-later
// Delivers every event of the game, one at a time and each to completion, on one clock.
#include "platform/dispatcher.h"

#include <algorithm>

#include "platform/hit_test.h"

namespace yolkanto {

namespace {

std::int64_t intervalOf(const Timer& timer) { return std::max(1, timer.Interval.get()); }

// Marks the dispatcher busy for the length of a handler, also when the handler throws.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

}  // namespace

Dispatcher::Dispatcher(Model& model, Element& window, int clientWidth, int clientHeight)
    : model_(model), window_(window), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

void Dispatcher::onClick(Element& element, Handler handler) { clicks_[&element] = std::move(handler); }

void Dispatcher::onTimer(Timer& timer, Handler handler) {
    Slot slot;
    slot.timer = &timer;
    slot.tick = std::move(handler);
    slots_.push_back(std::move(slot));
}

template <class F>
void Dispatcher::deliver(Element& source, F&& handler, int origin) {
    auto revision = model_.revision();
    model_.forgetHiddenChanges();
    {
        Busy busy(busy_);
        ++events_;
        handler();
    }
    settleTimers(origin);
    tellObservers(source, revision);
}

void Dispatcher::tellObservers(Element& source, std::uint64_t revisionBefore) {
    if (model_.revision() == revisionBefore) return;
    for (auto& observer : observers_) observer(source);
}

void Dispatcher::load() {
    now_ = 0;
    deliver(
        window_,
        [this] {
            if (load_) load_();
        },
        AfterAllTimers);
}

Element* Dispatcher::elementAt(int x, int y) const {
    return hitTest(window_, x, y, clientWidth_, clientHeight_);
}

void Dispatcher::clickAt(int x, int y) {
    if (auto element = elementAt(x, y)) click(*element);
}

void Dispatcher::click(Element& element) {
    if (busy_ || !element.Enabled) return;
    auto handler = clicks_.find(&element);
    bool isOption = element.kind() == Kind::Option;
    if (!isOption && handler == clicks_.end()) return;
    auto revision = model_.revision();
    deliver(
        element,
        [&] {
            if (isOption) markOption(static_cast<OptionButton&>(element));
            if (handler != clicks_.end()) handler->second();
        },
        AfterAllTimers);
    if (model_.revision() == revision)
        for (auto& observer : quietClickObservers_) observer(element);
}

void Dispatcher::type(TextBox& box, const std::string& text) {
    if (busy_) return;
    deliver(
        box, [&] { box.Text = text; }, AfterAllTimers);
}

void Dispatcher::advanceTo(std::int64_t time, Catchup catchup) {
    if (busy_) return;
    // Whatever was changed by hand since the last event counts as changed now.
    settleTimers(AfterAllTimers);
    promisedWake_ = nextDue().value_or(time);
    while (auto slot = nextSlot(time)) tick(*slot, int(slot - slots_.data()), catchup, time);
    now_ = std::max(now_, time);
}

std::optional<std::int64_t> Dispatcher::nextDue() const {
    std::optional<std::int64_t> due;
    for (auto& slot : slots_)
        if (slot.scheduled && !slot.parked && !slot.deferred && (!due || slot.due < *due)) due = slot.due;
    return due;
}

std::optional<std::int64_t> Dispatcher::nextDeferred() const {
    std::optional<std::int64_t> due;
    for (auto& slot : slots_)
        if (slot.scheduled && !slot.parked && slot.deferred && (!due || slot.due < *due)) due = slot.due;
    return due;
}

Dispatcher::Slot* Dispatcher::nextSlot(std::int64_t limit) {
    Slot* next = nullptr;
    for (auto& slot : slots_)
        if (slot.scheduled && !slot.parked && slot.due <= limit && (!next || slot.due < next->due))
            next = &slot;
    return next;
}

void Dispatcher::tick(Slot& slot, int order, Catchup catchup, std::int64_t limit) {
    now_ = slot.due;
    auto revision = model_.revision();
    auto seen = model_.seenRevision();
    model_.forgetHiddenChanges();
    Timer& timer = *slot.timer;
    {
        Busy busy(busy_);
        ++events_;
        slot.tick();
    }
    if (timer.Enabled && timer.switchOns() == slot.switchOnsSeen) {
        if (parking_ && model_.revision() == revision) {
            slot.parked = true;
            slot.parkedAt = revision;
            endDeferral(slot);
        } else {
            slot.due += intervalOf(timer);
            deferIfUnseen(slot, revision, seen);
            // Only a tick that someone was woken up for, and too late, makes up for the time
            // lost with a single tick; deferred ticks and those they set off each come in turn.
            bool stalled = now_ >= promisedWake_;
            if (catchup == Catchup::OnceEach && stalled && slot.due <= limit)
                slot.due = gridPointAfter(slot, limit, false);
        }
    }
    settleTimers(order);
    tellObservers(timer, revision);
}

// Only a tick that changed something, and nothing that shows, is deferred. One that changed
// nothing at all must stay on time: the next event may give it something to show.
void Dispatcher::deferIfUnseen(Slot& slot, std::uint64_t revisionBefore, std::uint64_t seenBefore) {
    if (!deferral_ || model_.seenRevision() != seenBefore || model_.revision() == revisionBefore) {
        endDeferral(slot);
        return;
    }
    slot.deferred = true;
    slot.visibilityAt = model_.visibilityRevision();
    for (auto element : model_.hiddenChanges())
        if (std::find(slot.hidden.begin(), slot.hidden.end(), element) == slot.hidden.end())
            slot.hidden.push_back(element);
}

// A deferred timer is due on time again as soon as something it changed comes to the screen.
void Dispatcher::endDeferralIfShown(Slot& slot) {
    if (!slot.deferred || slot.visibilityAt == model_.visibilityRevision()) return;
    slot.visibilityAt = model_.visibilityRevision();
    if (std::any_of(slot.hidden.begin(), slot.hidden.end(), [](Element* e) { return e->isShown(); }))
        endDeferral(slot);
}

void Dispatcher::endDeferral(Slot& slot) {
    slot.deferred = false;
    slot.hidden.clear();
}

void Dispatcher::settleTimers(int origin) {
    for (int order = 0; order < int(slots_.size()); ++order) {
        Slot& slot = slots_[order];
        Timer& timer = *slot.timer;
        if (!timer.Enabled) {
            slot.scheduled = slot.parked = false;
            slot.switchOnsSeen = timer.switchOns();
            endDeferral(slot);
        } else if (!slot.scheduled || timer.switchOns() != slot.switchOnsSeen) {
            slot.switchOnsSeen = timer.switchOns();
            slot.scheduled = true;
            slot.parked = false;
            slot.anchor = now_;
            slot.due = now_ + intervalOf(timer);
            endDeferral(slot);
        } else if (slot.deferred) {
            endDeferralIfShown(slot);
        } else if (slot.parked && model_.revision() != slot.parkedAt) {
            // Resume on the timer's own schedule: a tick at this very moment is still to come
            // when the timer ranks after the handler that made the change.
            slot.parked = false;
            slot.due = gridPointAfter(slot, now_, order > origin);
        }
    }
}

std::int64_t Dispatcher::gridPointAfter(const Slot& slot, std::int64_t time, bool inclusive) const {
    std::int64_t interval = intervalOf(*slot.timer);
    std::int64_t steps = std::max<std::int64_t>(1, (time - slot.anchor) / interval);
    std::int64_t point = slot.anchor + steps * interval;
    if (point < time || (point == time && !inclusive)) point += interval;
    return point;
}

}  // namespace yolkanto
