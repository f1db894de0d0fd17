// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible tree of the game on the virtual clock: roles, names, states and the press
// action through a game's stages, and the events a reader hears.
#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qt/accessible_game.h"
#include "support/qt_app.h"
#include "support/test_game.h"

namespace yolkanto::testing {
namespace {

// Maps roles to the short words used in the expected strings. Any other role shows its number, so
// a wrong role still fails with a readable message.
std::string roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton: return "button";
    case QAccessible::RadioButton: return "radio";
    case QAccessible::StaticText: return "text";
    case QAccessible::Graphic: return "graphic";
    case QAccessible::Grouping: return "group";
    default: return "role " + std::to_string(int(role));
    }
}

// "role: name (description) [states]", as a reader would put it together.
std::string said(QAccessibleInterface* iface) {
    auto s = iface->state();
    std::string line = roleName(iface->role()) + ": " + iface->text(QAccessible::Name).toStdString();
    // A description is added only when it is not empty, and an offscreen state is said as
    // "covered".
    if (auto d = iface->text(QAccessible::Description); !d.isEmpty()) line += " (" + d.toStdString() + ")";
    std::string states;
    if (s.disabled) states += " unavailable";
    if (s.invisible) states += " invisible";
    if (s.offscreen) states += " covered";
    if (s.checked) states += " checked";
    if (s.focused) states += " focused";
    // substr(1) drops the space before the first state, so " unavailable covered" becomes
    // "[unavailable covered]".
    return line + (states.empty() ? "" : " [" + states.substr(1) + "]");
}

// Puts the game's accessible tree on a plain widget and records every event it announces.
class AccessibleTree : public ::testing::Test {
protected:
    AccessibleTree() {
        // Events go to hear from here on. The handler is set in the constructor body, after every
        // member, heard included, has been built.
        accessible.announceTo([this](QAccessibleEvent& event) { hear(event); });
    }

    // The window widget's interface is the root of the tree.
    QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(&window); }

    // The first object in reading order, depth first, of the role whose name begins with `name`:
    // one in sight before one that is not, as a reader meets them.
    QAccessibleInterface* find(const std::string& role, const std::string& name) {
        // A hidden object is returned only when no shown one matches.
        auto shown = find(root(), role, name, true);
        return shown ? shown : find(root(), role, name, false);
    }
    QAccessibleInterface* find(QAccessibleInterface* in, const std::string& role, const std::string& name,
                               bool shownOnly) {
        for (int i = 0; i < in->childCount(); ++i) {
            auto child = in->child(i);
            // With shownOnly set, an invisible child is skipped together with everything under it.
            if (shownOnly && child->state().invisible) continue;
            // Names match by prefix, so "Ставка" finds "Ставка 5 долларов за кольцо". The first
            // match in depth-first order wins, a parent before its children.
            if (roleName(child->role()) == role &&
                child->text(QAccessible::Name).toStdString().starts_with(name))
                return child;
            if (auto inner = find(child, role, name, shownOnly)) return inner;
        }
        return nullptr;
    }
    std::string say(const std::string& role, const std::string& name) {
        auto iface = find(role, name);
        // A missing object yields a string that fails the comparison and names what was looked
        // for.
        return iface ? said(iface) : "nothing: " + role + " " + name;
    }
    void press(const std::string& role, const std::string& name) {
        auto iface = find(role, name);
        ASSERT_NE(iface, nullptr) << name;
        ASSERT_NE(iface->actionInterface(), nullptr) << name;
        // The press is posted rather than run inside doAction. Sending the posted events carries
        // it out, and the changes it made are then announced.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents();
        accessible.announceChanges();
    }
    void wait(int ms) {
        // Advances the game's virtual clock, then announces what changed.
        game.wait(ms);
        accessible.announceChanges();
    }
    void hear(QAccessibleEvent& event) {
        auto iface = event.accessibleInterface();
        // Event types other than these six are heard as "other".
        std::string what = event.type() == QAccessible::NameChanged          ? "name"
                           : event.type() == QAccessible::DescriptionChanged ? "description"
                           : event.type() == QAccessible::StateChanged       ? "state"
                           : event.type() == QAccessible::Focus              ? "focus"
                           : event.type() == QAccessible::ObjectShow         ? "show"
                           : event.type() == QAccessible::ObjectHide         ? "hide"
                                                                             : "other";
        // Each event is heard as its kind plus the object's name at that moment, for example "name
        // Деньги 95 долларов".
        heard.push_back(what + " " + (iface ? iface->text(QAccessible::Name).toStdString() : "?"));
    }
    // The events heard since the last call.
    std::vector<std::string> events() { return std::exchange(heard, {}); }

    // Members are built in this order: the application first, then the game, the window, and the
    // accessible game over the window and the game.
    QApplication& app = qtApp();
    TestGame game;
    Form1& f = game.f();
    QWidget window;
    // The callback passes each element pressed through the tree to the test keyboard's activate.
    AccessibleGame accessible{window, game.game(), [this](Element& e) { game.keyboard().activate(e); }};
    std::vector<std::string> heard;
};

TEST_F(AccessibleTree, AtTheStartTheWindowReadsInOrderWithRolesNamesAndStates) {
    std::vector<std::string> top;
    // Only the window's direct children are read, in reading order.
    for (int i = 0; i < root()->childCount(); ++i) top.push_back(said(root()->child(i)));
    std::vector<std::string> expected = {
        "button: Магазин",
        "group: Магазин [invisible]",
        "group: Покупки [invisible]",
        "graphic: Барабан 1",
        "graphic: Барабан 2",
        "graphic: Барабан 3",
        "group: Режим пробивания [invisible]",
        "group: Выигрыш",
        "group: Ставка, курс",
        "group: Деньги",
        "group: Правила игры",
        "button: Бросить кольцо",
        "button: Новая игра",
    };
    ASSERT_GE(top.size(), expected.size());
    // The first thirteen must match exactly; any that follow are not checked.
    EXPECT_EQ(std::vector(top.begin(), top.begin() + expected.size()), expected);

    // Each entry holds one pair: a role and its expected reading.
    const std::pair<std::string, std::string> cases[][1] = {
        {{"text", "Деньги 100 долларов"}},
        {{"text", "Ставка 5 долларов за кольцо"}},
        {{"text", "Выигрыш 0 колец (Пока выигрыш зачисляется, щелчок или клавиша В зачисляет его сразу)"}},
        {{"button", "Уменьшить ставку [unavailable]"}},
        {{"button", "Увеличить ставку"}},
        {{"radio", "Zorvo, New Year (Цена 1000 долларов) [invisible]"}},
        {{"button", "Традиционная [invisible]"}},
    };
    for (auto& [c] : cases) {
        // The lookup name is the reading cut before " (" and then before " [". "Уменьшить ставку
        // [unavailable]" has no " (", so only the second cut applies and leaves "Уменьшить
        // ставку". When a mark is absent, find returns npos and substr keeps the whole string.
        auto name = c.second.substr(0, c.second.find(" ("));
        name = name.substr(0, name.find(" ["));
        EXPECT_EQ(say(c.first, name), c.first + ": " + c.second);
    }
    // What a reader says as the window opens, before the control in focus: the keys that tell.
    EXPECT_EQ(root()->text(QAccessible::Description).toStdString(),
              "Клавиша С скажет, что происходит, клавиша П прочтёт правила и таблицу выигрышей");
    auto group = find("group", "Ставка");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 3);
    // The child's parent is the group itself, so a reader can climb back up.
    EXPECT_EQ(group->child(1)->parent(), group);
    // Index 8 is the group's place among the top-level children, ninth in the list above.
    EXPECT_EQ(root()->indexOfChild(group), 8);
    // Plain text offers no press action.
    EXPECT_EQ(find("text", "Деньги 100")->actionInterface(), nullptr);
    // The prize table's description reads every row in words, from three Rings down to a lone
    // Ring.
    auto prizes = find("graphic", "Таблица выигрышей")->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(
        prizes.starts_with("Кольцо на всех трёх барабанах, 100 колец. BAR на всех трёх барабанах, 250 "
                           "колец."))
        << prizes;
    EXPECT_TRUE(
        prizes.ends_with(". Зорво на первом и втором барабанах, 50 колец. Кольцо на первом и втором "
                         "барабанах, 30 колец. Зорво на первом барабане, 25 колец. Кольцо на первом "
                         "барабане, 15 колец"))
        << prizes;
}

TEST_F(AccessibleTree, ASpinIsHeardAsTheCreditTheLockedButtonAndTheSymbolsOnceWhenJudged) {
    // 0, 0 and 2 give Ring, Ring, Spin: a 30-ring win.
    game.draw({0, 0, 2});
    press("button", "Бросить кольцо");
    EXPECT_EQ(say("text", "Деньги"), "text: Деньги 95 долларов");
    EXPECT_EQ(say("button", "Бросить кольцо"), "button: Бросить кольцо [unavailable]");
    // These are the spin's own events: the new credit and the spin button's state.
    auto atStart = events();
    EXPECT_NE(std::ranges::find(atStart, "name Деньги 95 долларов"), atStart.end());
    EXPECT_NE(std::ranges::find(atStart, "state Бросить кольцо"), atStart.end());
    // The reels stay in sight while they turn in their strip frames, unnamed until judged: a
    // reader told once that they left its sight would not take them back into its review.
    EXPECT_EQ(say("graphic", "Барабан 1"), "graphic: Барабан 1");
    EXPECT_EQ(std::ranges::find(atStart, "hide Барабан 1"), atStart.end());

    std::vector<std::string> reels;
    // Thirty steps of 50 ms and a last one of 1 ms make 1501 ms, one past the third stop. Each
    // reel's name change must be heard exactly once, in reel order.
    for (int ms = 0; ms < 1501; ms += 50) {
        wait(ms == 1500 ? 1 : 50);
        for (auto& e : events())
            if (e.starts_with("name Барабан")) reels.push_back(e);
    }
    EXPECT_EQ(reels, (std::vector<std::string>{"name Барабан 1, Кольцо", "name Барабан 2, Кольцо",
                                               "name Барабан 3, Спин"}));

    // The win: the prize, the gamble panel with its stake, portrait and buttons.
    EXPECT_EQ(say("text", "Выигрыш"),
              "text: Выигрыш 30 колец (Пока выигрыш зачисляется, щелчок или клавиша В зачисляет его сразу) "
              "[covered]");
    EXPECT_EQ(say("group", "Режим"), "group: Режим пробивания");
    // The gamble panel covers the panels beneath it.
    EXPECT_EQ(say("group", "Выигрыш"), "group: Выигрыш [covered]");
    EXPECT_EQ(say("group", "Ставка"), "group: Ставка, курс [covered]");
    EXPECT_EQ(say("text", "Сумма"), "text: Сумма 30 колец");
    EXPECT_EQ(say("button", "Пробить"), "button: Пробить (Удвоить выигрыш или потерять его)");
    EXPECT_EQ(say("button", "Деньги"),
              "button: Деньги (Забрать выигрыш в деньги. Клавиша В зачислит его сразу)");
    EXPECT_EQ(say("button", "Бросить кольцо"), "button: Бросить кольцо [unavailable]");
    // The arrow is both locked and covered.
    EXPECT_EQ(say("button", "Увеличить ставку"), "button: Увеличить ставку [unavailable covered]");

    // The gamble on the hero, as the portrait shows him 99 ms later; it names its face only
    // once it stands still.
    wait(99);
    // While it flips, the portrait has no face in its name.
    EXPECT_EQ(say("graphic", "Портрет"), "graphic: Портрет");
    press("button", "Пробить");
    // Pressing the gamble freezes the portrait on the hero and names him.
    EXPECT_EQ(say("graphic", "Портрет"), "graphic: Портрет Зорво");
    EXPECT_EQ(say("button", "Пробить"), "button: Пробить (Удвоить выигрыш или потерять его) [unavailable]");
    wait(1500);
    // The hero was hit, so after 1500 ms the stake doubles to 60 and the change is heard.
    EXPECT_EQ(say("text", "Сумма"), "text: Сумма 60 колец");
    auto resolved = events();
    EXPECT_NE(std::ranges::find(resolved, "name Сумма 60 колец"), resolved.end());
}

TEST_F(AccessibleTree, GameOverIsSaidInPlaceOfTheCredit) {
    // 19 steps of 5 take the bet from 5 to 100.
    for (int i = 0; i < 19; ++i) press("button", "Увеличить ставку");
    EXPECT_EQ(say("text", "Ставка"), "text: Ставка 100 долларов за кольцо");
    game.draw({3, 4, 5});
    press("button", "Бросить кольцо");
    // 3, 4 and 5 lose the whole credit of 100.
    wait(1501);
    EXPECT_EQ(say("text", "Деньги"), "text: Деньги Игра закончена!");
    EXPECT_EQ(say("button", "Бросить кольцо"), "button: Бросить кольцо [unavailable]");
    // Reel 3 is named after its symbol 5, Grumbo.
    EXPECT_EQ(say("graphic", "Барабан 3"), "graphic: Барабан 3, Грумбо");
}

// A reader's call waits for the press to return: the question box of a new game, which waits for
// the player, opens after the call has returned, as after a click.
TEST_F(AccessibleTree, APressReturnsBeforeTheQuestionItAsksIsOpened) {
    // The No is queued so the box is answered as soon as it opens.
    game.answer(Answer::No);
    auto newGame = find("button", "Новая игра");
    ASSERT_NE(newGame, nullptr);
    newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // No box has opened by the time doAction returns.
    EXPECT_TRUE(game.boxes.shown.empty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(game.boxes.shown.size(), 1u);
}

TEST_F(AccessibleTree, TheOpenShopListsItsItemsWithPricesAndStates) {
    press("button", "Магазин");
    // One millisecond lets the shop open.
    wait(1);
    auto shop = find("group", "Магазин");
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> items;
    // The shop group's direct children, in reading order.
    for (int i = 0; i < shop->childCount(); ++i) items.push_back(said(shop->child(i)));
    // The help is said in its spoken form, read word for word elsewhere.
    ASSERT_TRUE(items.front().starts_with("text: Вы в магазине! Здесь можно купить")) << items.front();
    std::vector<std::string> expected = {
        items.front(),
        "text: Темы",
        "radio: Zorvo, New Year (Цена 1000 долларов) [unavailable]",
        "radio: Электрическая (Цена 1500 долларов) [unavailable]",
        "radio: Shadow (Цена 2500 долларов) [unavailable]",
        "radio: Ледяная (Цена 5000 долларов) [unavailable]",
        "radio: Super Zorvo (Цена 10000 долларов) [unavailable]",
        "text: Барабаны",
        "radio: Надписи (Цена 50000 долларов) [unavailable]",
        "radio: Zorvo Advance 2 (Цена 100000 долларов) [unavailable]",
        "text: Мигание",
        "radio: Bang! (Цена 2500 долларов) [unavailable]",
        "radio: Super! (Цена 5000 долларов) [unavailable]",
        "text: Деньги 100 долларов",
        "button: Купить!",
        "button: Выход",
    };
    // With 100 dollars, every item is unavailable.
    EXPECT_EQ(items, expected);
    EXPECT_EQ(say("button", "Традиционная"), "button: Традиционная");
    EXPECT_EQ(say("button", "Бросить кольцо"), "button: Бросить кольцо [covered]");
    // The panels under the shop, not only what they hold.
    for (auto panel : {"Выигрыш", "Ставка, курс", "Деньги", "Правила игры"})
        EXPECT_EQ(say("group", panel), std::string("group: ") + panel + " [covered]");

    // Keys move the focus, and the reader hears where it went.
    events();
    while (game.keyboard().focus() != &f.buyButton) game.keyboard().press(Key::Tab);
    // Changes are announced once, after the last Tab, and only the place where the focus ended up
    // is heard.
    accessible.announceChanges();
    EXPECT_EQ(events(), std::vector<std::string>{"focus Купить!"});
    EXPECT_EQ(say("button", "Купить!"), "button: Купить! [focused]");
    press("button", "Выход");
    // Leaving the shop hides its group again.
    EXPECT_EQ(say("group", "Магазин"), "group: Магазин [invisible]");
}

TEST_F(AccessibleTree, TheRulesAreReadInWordsWithoutTheDisplaysHyphensOrSigns) {
    // The rules group's first child carries the whole rules text as its name.
    auto rules = find("group", "Правила")->child(0)->text(QAccessible::Name).toStdString();
    for (auto whole : {"Вы получите деньги", "самое меньшее 5 долларов за кольцо", "На выигранные деньги"})
        EXPECT_NE(rules.find(whole), std::string::npos) << whole << " in: " << rules;
    // No hyphen, dollar sign, bracket or quote may remain in the spoken text.
    for (auto sign : {"-", "$", "(", "\""})
        EXPECT_EQ(rules.find(sign), std::string::npos) << sign << " in: " << rules;
}

TEST_F(AccessibleTree, WhatComesIntoSightOrLeavesItIsTold) {
    // Drops what was heard since the start.
    events();
    press("button", "Магазин");
    auto opened = events();
    // Opening the shop shows its items and hides the controls it covers; closing it does the
    // reverse.
    for (auto e : {"show Zorvo, New Year", "show Купить!", "hide Бросить кольцо", "hide Увеличить ставку"})
        EXPECT_NE(std::ranges::find(opened, e), opened.end()) << e;
    press("button", "Выход");
    auto closed = events();
    for (auto e : {"hide Zorvo, New Year", "hide Купить!", "show Бросить кольцо", "show Увеличить ставку"})
        EXPECT_NE(std::ranges::find(closed, e), closed.end()) << e;
}

// A reader queues what it is told and cuts it all at the next key: the result is told first, before
// the panel it opens.
TEST_F(AccessibleTree, WhatTheGameSaysIsANotificationShownBeforeWhatItChanged) {
    game.draw({0, 0, 2});
    // The keyboard enters the window before the spin.
    game.keyboard().enterWindow();
    press("button", "Бросить кольцо");
    events();
    wait(1501);
    auto judged = events();
    ASSERT_FALSE(judged.empty());
    // The notice comes first and sums up the reels, prize and credit in one line, before the
    // gamble panel is shown.
    EXPECT_EQ(judged.front(), "show Барабаны Кольцо, Кольцо, Спин. Выигрыш 30 колец. Деньги 95 долларов");
    EXPECT_NE(std::ranges::find(judged, "show Деньги"), judged.end()) << "the gamble panel, after it";
    // The notice object carries the Notification role.
    EXPECT_EQ(accessible.notice()->role(), QAccessible::Notification);
    press("button", "Деньги");
    // The release tick, 30 paying ticks and the closing one take 3200 ms, and the credit becomes
    // 95 + 30 × 5 = 245.
    wait(3200);
    events();
    press("button", "Увеличить ставку");
    auto raised = events();
    ASSERT_GE(raised.size(), 2u);
    // The next notice first hides the last one, here the collected-prize notice, and then shows
    // the new bet.
    EXPECT_EQ(
        std::vector(raised.begin(), raised.begin() + 2),
        (std::vector<std::string>{"hide Выигрыш зачислен. Деньги 245 долларов", "show Ставка 10 долларов"}));
}

}  // namespace
}  // namespace yolkanto::testing
