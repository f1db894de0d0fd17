// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handling of the player and the clock, in this process off screen: pointers by
// hit test, clicks as press and release on one element, the text box kept in step both ways,
// the timer, and message boxes that hold the ticks back while they are open and answer in Russian.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "form/texts.h"
#include "game/amounts.h"
#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/stream_warnings.h"
#include "qt/game_window.h"
#include "qt/message_boxes.h"
#include "qt/pointers.h"
#include "qt/russian.h"
#include "support/painted_game.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

// Lets the window's event loop run until `done` holds or `ms` have passed: a bound for a fault,
// never a measure of speed, which a machine busy elsewhere would upset.
bool runUntil(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class WindowInput : public ::testing::Test {
protected:
    WindowInput() {
        window.show();
        runUntil([&] { return window.findChild<QLineEdit*>() != nullptr; });
    }

    QPoint middleOf(const Element& e) const { return pixelsOf(e).center(); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void moveTo(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton); }
    void click(const Element& e) {
        press(middleOf(e));
        release(middleOf(e));
    }

    QApplication& app = qtApp();
    QtPictureDecoder decoder;
    PictureFiles files{BUILD_DIR, decoder};
    Generator generator{3};
    ScriptedRandom random{generator};
    QtMessageBoxes boxes;
    std::ostringstream said;
    StreamWarnings warnings{said};
    Platform platform{boxes, random, files, decoder, [] { return std::uint64_t(3); }, warnings};
    Game game{platform};
    Form1& f = game.form;
    GameWindow window{game, boxes};
};

TEST_F(WindowInput, ThePointerFollowsTheElementUnderTheMouse) {
    struct Case {
        const Element& over;
        const QCursor& cursor;
    } cases[] = {
        {f.spinButton, cursorFor(Pointer::Button)},
        {f.leftBlock, cursorFor(Pointer::Window)},
        {f.rulesText, cursorFor(Pointer::Standard)},
        {f.newGameButton, cursorFor(Pointer::Button)},
    };
    for (auto& c : cases) {
        moveTo(middleOf(c.over));
        EXPECT_EQ(window.cursor().shape(), c.cursor.shape()) << c.over.name();
        EXPECT_EQ(window.cursor().pixmap().cacheKey(), c.cursor.pixmap().cacheKey()) << c.over.name();
    }
}

// While a prize counts, the prize shows the button's pointer and a tip; the key В takes the rest
// at once and the tip goes with the count. Before and after, the prize is a label like the others.
TEST_F(WindowInput, ThePrizeTellsThatItCanBeTakenAtOnceWhileItCounts) {
    auto pointerOf = [](const QCursor& cursor) {
        return std::pair(cursor.shape(), cursor.pixmap().cacheKey());
    };
    auto pointerOver = [&](const Element& e) {
        moveTo(middleOf(e));
        return pointerOf(window.cursor());
    };
    // A tip shows at once, and fades before it is gone.
    auto tipOver = [&](const Element& e) {
        QHelpEvent help(QEvent::ToolTip, middleOf(e), window.mapToGlobal(middleOf(e)));
        QCoreApplication::sendEvent(&window, &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    auto noTip = [] { return runUntil([] { return !QToolTip::isVisible(); }, 3000); };
    const auto label = pointerOf(cursorFor(Pointer::Standard));
    const auto button = pointerOf(cursorFor(Pointer::Button));
    EXPECT_EQ(pointerOver(f.prizeLabel), label);
    tipOver(f.prizeLabel);
    EXPECT_TRUE(noTip());

    for (int digit : {0, 0, 0}) random.queueDigit(digit);
    click(f.spinButton);
    ASSERT_TRUE(runUntil([&] { return f.gamblePanel.Visible.get(); }));
    click(f.collectButton);
    ASSERT_TRUE(runUntil([&] { return f.payoutTimer.Enabled.get(); }));
    EXPECT_EQ(pointerOver(f.prizeLabel), button);
    EXPECT_EQ(tipOver(f.prizeLabel), texts::TakeTheRest);
    tipOver(f.betLabel);
    EXPECT_TRUE(noTip());

    EXPECT_EQ(tipOver(f.prizeLabel), texts::TakeTheRest);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("в"));
    QCoreApplication::sendEvent(&window, &key);
    EXPECT_FALSE(f.payoutTimer.Enabled);
    EXPECT_EQ(f.moneyLabel.Caption.get(), "595");
    EXPECT_TRUE(noTip());
    EXPECT_EQ(pointerOf(window.cursor()), label);
}

TEST_F(WindowInput, ThePointersAreTheProgramsOwnWithTheHotSpotAtTheTip) {
    for (auto pointer : {Pointer::Window, Pointer::Button}) {
        const QCursor& cursor = cursorFor(pointer);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    }
}

// A program held up by a busy machine handles a click late, after the portrait has flipped on: the
// gamble is judged on the face the player saw, at the moment the platform stamped on the click.
TEST_F(WindowInput, TheGambleIsJudgedOnTheFaceShownWhenThePlayerClicked) {
    constexpr std::uint64_t PlatformStart = 7'000'000;  // the platform's clock counts from its own start
    const struct {
        int lateMs;  // how long after the click the window handles it
    } cases[] = {{0}, {150}, {350}};
    for (auto& c : cases) {
        if (!f.gamblePanel.Visible) {
            ASSERT_TRUE(runUntil([&] { return !f.payoutTimer.Enabled; }));
            for (int digit : {0, 0, 0}) random.queueDigit(digit);
            click(f.spinButton);
            ASSERT_TRUE(runUntil([&] { return f.gamblePanel.Visible && f.portraitTimer.Enabled; }));
        }
        auto shown = f.gamblePortrait.Picture.get();
        ASSERT_TRUE(runUntil([&] { return f.gamblePortrait.Picture.get() != shown; }));
        shown = f.gamblePortrait.Picture.get();
        auto stamp = [&] { return PlatformStart + std::uint64_t(std::llround(window.clockMs())); };
        auto mouseAt = [&](QEvent::Type type, Qt::MouseButtons buttons, std::uint64_t timestamp) {
            QPointF at(middleOf(f.gambleButton));
            QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            event.setTimestamp(timestamp);
            QCoreApplication::sendEvent(&window, &event);
        };
        mouseAt(QEvent::MouseMove, Qt::NoButton, stamp());
        auto clickedAt = stamp();
        std::this_thread::sleep_for(std::chrono::milliseconds(c.lateMs));
        mouseAt(QEvent::MouseButtonPress, Qt::LeftButton, clickedAt);
        mouseAt(QEvent::MouseButtonRelease, Qt::NoButton, clickedAt + 1);
        EXPECT_FALSE(f.portraitTimer.Enabled) << c.lateMs << " ms late";
        EXPECT_EQ(f.gamblePortrait.Picture.get(), shown) << c.lateMs << " ms late";
        double stakeBefore = stake(f);
        ASSERT_TRUE(runUntil([&] { return !f.gambleTimer.Enabled; }));
        bool hero = shown == f.heroPortrait.Picture.get();
        EXPECT_EQ(double(stake(f)), hero ? 2 * stakeBefore : 0) << c.lateMs << " ms late";
    }
}

TEST_F(WindowInput, AClickIsAPressAndAReleaseOnTheSameElement) {
    press(middleOf(f.betUpArrow));
    release(middleOf(f.betLabel));
    EXPECT_EQ(f.betLabel.Caption.get(), "5") << "sliding off the arrow takes the click back";

    click(f.betUpArrow);
    EXPECT_EQ(f.betLabel.Caption.get(), "10");
}

TEST_F(WindowInput, TheTextBoxAndThePasswordTextStayInStepBothWays) {
    auto box = window.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Для пароля");
    EXPECT_EQ(box->geometry(), pixelsOf(f.passwordBox));

    box->selectAll();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
    QCoreApplication::sendEvent(box, &key);
    EXPECT_EQ(f.passwordBox.Text.get(), "s");

    game.dispatcher.type(f.passwordBox, "sumrak");
    click(f.betUpArrow);  // any event brings the window up to date
    EXPECT_EQ(box->text(), "sumrak");
}

// A notch of the wheel over the bet moves it as its arrows do, and only while they take clicks; a
// wheel that turns in smaller steps moves it once it has turned a notch.
TEST_F(WindowInput, TheWheelOverTheBetRaisesAndLowersItAsTheArrowsDo) {
    auto turn = [&](const Element& over, int angle) {
        QPointF at(middleOf(over));
        QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        return f.betLabel.Caption.get();
    };
    const struct {
        const Element& over;
        int angle;
        const char* bet;
    } turns[] = {
        {f.betLabel, 120, "10"},   {f.betLabel, 120, "15"},      {f.betLabel, -120, "10"},
        {f.betUpArrow, 120, "15"}, {f.betDownArrow, -120, "10"}, {f.betFrame, -120, "5"},
        {f.betLabel, -120, "5"},   {f.prizeLabel, 120, "5"},     {f.moneyLabel, 120, "5"},
        {f.betLabel, 60, "5"},     {f.betLabel, 60, "10"},       {f.betLabel, 240, "20"},
    };
    for (auto& t : turns) EXPECT_EQ(turn(t.over, t.angle), t.bet) << t.over.name() << " " << t.angle;

    for (int digit : {3, 4, 5}) random.queueDigit(digit);
    click(f.spinButton);
    EXPECT_EQ(turn(f.betLabel, 120), "20") << "the arrows are locked while the reels roll";
}

// The box selects its whole text when it takes the focus, by the keys or by a click, so that what
// the player types replaces it; a click elsewhere that leaves the focus in the box selects nothing.
TEST_F(WindowInput, TheTextBoxSelectsItsTextWhenItTakesTheFocusSoTypingReplacesIt) {
    auto box = window.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // A click gives the box the focus only in the active window.
    window.activateWindow();
    ASSERT_TRUE(runUntil([&] { return window.isActiveWindow(); }));
    auto send = [](QObject* to, QEvent&& event) { QCoreApplication::sendEvent(to, &event); };
    auto typeKey = [&](int key, const char* text) {
        send(box, QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text)));
    };
    auto wholeTextSelected = [&] {
        return runUntil([&] { return box->hasSelectedText() && box->selectedText() == box->text(); }, 3000);
    };
    const struct {
        const char* how;
        std::function<void()> enter;
    } cases[] = {
        // From the spin button, where the window opens: the raise arrow, the lowering one
        // (locked at the lowest bet, yet in the round), then the box.
        {"Shift+Tab",
         [&] {
             for (int back = 0; back < 3; ++back)
                 send(&window, QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier));
         }},
        // Qt gives the focus on a press from the desktop's pointer, before the press itself.
        {"a click",
         [&] {
             box->setFocus(Qt::MouseFocusReason);
             QPoint at = box->rect().center();
             for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                 send(box, QMouseEvent(type, QPointF(at), box->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                       Qt::NoModifier));
         }},
    };
    for (auto& c : cases) {
        c.enter();
        EXPECT_EQ(game.keyboard.focus(), &f.passwordBox) << c.how;
        EXPECT_TRUE(wholeTextSelected()) << c.how;
        typeKey(Qt::Key_Y, "y");
        click(f.betLabel);
        typeKey(Qt::Key_O, "o");
        EXPECT_EQ(f.passwordBox.Text.get(), "yo") << c.how;
        EXPECT_EQ(box->text(), "yo") << c.how;
        game.dispatcher.type(f.passwordBox, "Для пароля");
        click(f.betUpArrow);  // the focus away, and the box shows the text again
    }
}

// The blink comes when the window's clock reaches its millisecond, never before, from the timer
// armed for it, or for an earlier tick when the system woke the program late. How late a busy
// system wakes it is the timer benchmark's to measure. The window's opening may take longer than
// the first blink's half second on a busy machine, so the next blink is the one looked at.
TEST_F(WindowInput, TheTimerDeliversTheBlinkOnTime) {
    std::int64_t every = f.advertTimer.Interval, due = (game.dispatcher.now() / every + 1) * every;
    bool cover = f.advertCover.Visible;
    std::int64_t armedFor = -1;
    double firedAt = 0;
    window.onTimerFired([&](std::int64_t armed, double at) {
        if (f.advertCover.Visible != cover) return;
        armedFor = armed;
        firedAt = at;
    });
    ASSERT_TRUE(runUntil([&] { return f.advertCover.Visible != cover; }));
    EXPECT_GE(firedAt, due - 0.5);
    EXPECT_GE(armedFor, 0);
    EXPECT_LE(armedFor, due);
}

// The password message is modal: while it is open no tick comes, and the ones that fell due
// come once it is closed.
TEST_F(WindowInput, AMessageBoxHoldsTheTicksBackWhileItIsOpen) {
    game.dispatcher.type(f.passwordBox, "sumrak");
    click(f.shopButton);
    ASSERT_TRUE(f.shadowItem.Visible);

    std::string title, text;
    bool sign = true;
    bool busy = false, blinkedWhileOpen = false;
    QTimer::singleShot(300, [&] {
        auto open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!open) return;
        title = open->windowTitle().toStdString();
        text = open->text().toStdString();
        sign = open->icon() != QMessageBox::NoIcon || !open->iconPixmap().isNull();
        busy = game.dispatcher.busy();
        bool coverShown = f.advertCover.Visible;
        QTimer::singleShot(1200, [&, open, coverShown] {
            blinkedWhileOpen = f.advertCover.Visible != coverShown;
            open->accept();
        });
    });
    double opened = window.clockMs();
    click(f.shadowItem);
    EXPECT_GE(window.clockMs() - opened, 1400.0) << "the box closed by itself";
    EXPECT_EQ(title, "Yolkanto");
    EXPECT_NE(text.find("sumrak"), std::string::npos);
    EXPECT_FALSE(sign) << "the password message shows no sign";
    EXPECT_TRUE(busy);
    EXPECT_FALSE(blinkedWhileOpen);

    bool cover = f.advertCover.Visible;
    EXPECT_TRUE(runUntil([&] { return f.advertCover.Visible != cover; })) << "the blinking never came back";
}

// Runs `act` on the next message box once it is open, and closes it that way.
void whenABoxOpens(const std::function<void(QMessageBox&)>& act) {
    QTimer::singleShot(50, [act] {
        auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            act(*box);
        else
            whenABoxOpens(act);
    });
}

// A key as the player presses it while the box is open: to the button that has the focus, from
// where Qt hands what the button does not take to the box.
void pressKey(QMessageBox& box, int key) {
    QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

std::vector<std::string> buttonTexts(const QMessageBox& box) {
    std::vector<std::string> texts;
    for (auto button : box.buttons()) texts.push_back(button->text().toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
}

// With Qt's own Russian loaded, as the program runs: the boxes' own texts must still win.
QAbstractButton& buttonNamed(const QMessageBox& box, const char* text) {
    for (auto button : box.buttons())
        if (button->text() == QString::fromUtf8(text)) return *button;
    throw std::runtime_error(std::string("no button ") + text);
}

TEST_F(WindowInput, TheNewGameQuestionIsAWarningInRussianThatOnlyYesConfirms) {
    speakRussian(app);
    struct Case {
        const char* closedWith;
        std::function<void(QMessageBox&)> close;
        const char* tag;
    } cases[] = {
        {"Да", [](QMessageBox& box) { buttonNamed(box, "Да").click(); }, "Unlocked"},
        {"Нет", [](QMessageBox& box) { buttonNamed(box, "Нет").click(); }, "Locked"},
        {"Enter", [](QMessageBox& box) { pressKey(box, Qt::Key_Return); }, "Unlocked"},
        {"Esc", [](QMessageBox& box) { pressKey(box, Qt::Key_Escape); }, "Locked"},
        {"closing the box", [](QMessageBox& box) { box.reject(); }, "Locked"},
    };
    for (auto& c : cases) {
        f.newGameButton.Tag = "Locked";
        std::string title;
        QSize sign, qtIcon;
        std::vector<std::string> buttons;
        whenABoxOpens([&](QMessageBox& box) {
            title = box.windowTitle().toStdString();
            sign = box.iconPixmap().deviceIndependentSize().toSize();
            int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
            qtIcon = QSize(side, side);
            buttons = buttonTexts(box);
            c.close(box);
        });
        click(f.newGameButton);
        EXPECT_EQ(title, "Новая игра?") << c.closedWith;
        EXPECT_EQ(sign, qtIcon) << c.closedWith << ": a warning sign, as large as Qt's own icon";
        EXPECT_EQ(buttons, (std::vector<std::string>{"Да", "Нет"})) << c.closedWith;
        EXPECT_EQ(f.newGameButton.Tag.get(), c.tag) << c.closedWith;
    }
}

TEST_F(WindowInput, ThePasswordMessageHasARussianOkThatEnterAndEscPress) {
    speakRussian(app);
    game.dispatcher.type(f.passwordBox, "sumrak");
    click(f.shopButton);
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::vector<std::string> buttons;
        bool open = true;
        whenABoxOpens([&](QMessageBox& box) {
            buttons = buttonTexts(box);
            pressKey(box, key);
            open = box.isVisible();
        });
        click(f.shadowItem);
        EXPECT_EQ(buttons, std::vector<std::string>{"ОК"}) << key;
        EXPECT_FALSE(open) << key;
    }
}

// Qt's own texts speak Russian too, whatever the language the program was started in (the tests
// run with LANG=C): the text box's context menu is one of them.
TEST_F(WindowInput, TheTextBoxContextMenuIsRussian) {
    speakRussian(app);
    auto box = window.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    std::vector<std::string> texts;
    for (auto action : menu->actions())
        if (!action->isSeparator())
            texts.push_back(action->text().split(QLatin1Char('\t')).first().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                               "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
}

}  // namespace
}  // namespace yolkanto::testing
