// SPDX-License-Identifier: GPL-3.0-or-later
// Delivers every event of the game, one at a time and each to completion, on one clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/model.h"

namespace yolkanto {

// How ticks that fell behind are delivered: all of them (a clock that tests advance by
// hand), or once each (the real clock after a stall, as a busy platform does).
enum class Catchup { EveryTick, OnceEach };

class Dispatcher {
public:
    using Handler = std::function<void()>;

    Dispatcher(Model& model, Element& window, int clientWidth, int clientHeight);

    void onLoad(Handler handler) { load_ = std::move(handler); }
    void onClick(Element& element, Handler handler);
    // Timers tick in the order they are added here when they fall due together.
    void onTimer(Timer& timer, Handler handler);
    // Called after every event that changed the model, with the element whose event it was (the
    // window for the load); observers read the model and never write it.
    using Observer = std::function<void(Element& source)>;
    void afterChanges(Observer observer) { observers_.push_back(std::move(observer)); }
    // Called after a click that a handler answered and that changed nothing: the player still
    // acted, and one who cannot see the window wants to know that nothing came of it.
    void afterQuietClicks(Observer observer) { quietClickObservers_.push_back(std::move(observer)); }

    // Ticks that change nothing park their timer until the model changes; off, every tick
    // is delivered. Both give the same game.
    void setParking(bool on) { parking_ = on; }
    // Ticks that change only hidden elements are deferred: nobody needs to wake up for them,
    // and they run, each in its turn, as soon as anything else happens. Off, every tick is
    // due on time. Both give the same game.
    void setDeferral(bool on) { deferral_ = on; }

    void load();
    // A click at a point of the window, in twips, through the hit test.
    void clickAt(int x, int y);
    // A click on the element itself, as the platform delivers it: nothing when disabled.
    void click(Element& element);
    // The player replaced the text of a text box.
    void type(TextBox& box, const std::string& text);
    // Lets time pass up to `time`, delivering the ticks that fall due in time order.
    void advanceTo(std::int64_t time, Catchup catchup = Catchup::EveryTick);

    std::int64_t now() const { return now_; }
    // The next tick that someone must wake up for; deferred ticks do not count.
    std::optional<std::int64_t> nextDue() const;
    // The next tick of a deferred timer, due the next time anything happens.
    std::optional<std::int64_t> nextDeferred() const;
    bool busy() const { return busy_; }
    std::uint64_t eventsDelivered() const { return events_; }
    Element* elementAt(int x, int y) const;

private:
    struct Slot {
        Timer* timer = nullptr;
        Handler tick;
        bool scheduled = false;
        bool parked = false;
        std::uint32_t switchOnsSeen = 0;
        std::int64_t anchor = 0;  // the moment it was switched on; ticks fall on anchor + k * interval
        std::int64_t due = 0;
        std::uint64_t parkedAt = 0;  // model revision when it parked
        bool deferred = false;
        std::uint64_t visibilityAt = 0;  // the model's visibility revision when last looked at
        std::vector<Element*> hidden;    // the hidden elements its deferred ticks changed
    };

    static constexpr int AfterAllTimers = 1 << 30;

    template <class F>
    void deliver(Element& source, F&& handler, int origin);
    void tellObservers(Element& source, std::uint64_t revisionBefore);
    void settleTimers(int origin);
    Slot* nextSlot(std::int64_t limit);
    void tick(Slot& slot, int order, Catchup catchup, std::int64_t limit);
    void deferIfUnseen(Slot& slot, std::uint64_t revisionBefore, std::uint64_t seenBefore);
    void endDeferralIfShown(Slot& slot);
    static void endDeferral(Slot& slot);
    std::int64_t gridPointAfter(const Slot& slot, std::int64_t time, bool inclusive) const;

    Model& model_;
    Element& window_;
    int clientWidth_, clientHeight_;
    Handler load_;
    std::unordered_map<const Element*, Handler> clicks_;
    std::vector<Observer> observers_;
    std::vector<Observer> quietClickObservers_;
    std::vector<Slot> slots_;
    std::int64_t now_ = 0;
    // Ticks before this moment are late because nobody had to wake up for them, not because
    // the platform was busy.
    std::int64_t promisedWake_ = 0;
    bool parking_ = true;
    bool deferral_ = true;
    bool busy_ = false;
    std::uint64_t events_ = 0;
};

}  // namespace yolkanto
