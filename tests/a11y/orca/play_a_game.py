#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game played by keys alone with Orca listening, judged by what Orca itself spoke: the
# window opening on the spin button, spins until a win, the win collected, the bet raised, one gamble,
# the shop heard option by option, and the new-game box answered "Нет" and then "Да". Each step
# waits for Orca's own words, and a failure names the step and quotes what Orca said.
#   play_a_game.py GAME [--keep] [--transcript FILE]
import argparse
import re
import sys
import time

from orca_session import STEP_TIMEOUT, Desktop, Failure

WINDOW_TITLE = "Yolkanto"
MAX_SPINS = 60  # wins come about one spin in four; a new game refills the credit on the way

# Orca's Russian words for roles and states, as Orca 43 speaks them.
BUTTON = "нажимаемая кнопка"
UNAVAILABLE = "неактивно"
NOTICE = "уведомление "

MONEY = re.compile(r"Деньги (\d+) доллар")
BET = re.compile(r"Ставка (\d+) доллар")
GAME_OVER = "Игра закончена!"
PAYOUT_SECONDS_PER_RING = 0.1  # the payout counts one ring into the credit every 100 ms
RESULT = re.compile(r"^уведомление Барабаны .+?\. (?P<win>Выигрыш (?P<rings>\d+) кол\w+|Выигрыша нет)\. "
                    r"(?:Деньги (?P<money>\d+) доллар\w*|(?P<over>" + GAME_OVER + "))\.?$")
PAYOUT_LEFT = NOTICE + "Выплата идёт, осталось"


def dollars(amount):
    """An amount as the game says it, the unit in the form Russian counts with."""
    last_two, last = amount % 100, amount % 10
    unit = ("долларов" if 11 <= last_two <= 14 else "доллар" if last == 1
            else "доллара" if 2 <= last <= 4 else "долларов")
    return "%d %s" % (amount, unit)


class Game:
    """The game as a player with a screen reader meets it: keys go in, Orca's words come out."""

    def __init__(self, desktop, program, transcript):
        self.desktop = desktop
        self.log = desktop.orca_log
        self.program = program
        self.transcript = transcript
        self.step_name = ""
        self.mark = 0

    # The steps --------------------------------------------------------------------------------

    def step(self, name):
        """Starts a step: what Orca says from here on belongs to it."""
        self.end_step()
        self.step_name = name
        self.mark = self.log.mark()

    def end_step(self):
        if self.step_name:
            self.transcript.append((self.step_name, self.said()))
        self.step_name = ""

    def said(self, since=None):
        """Orca's utterances in this step, less the echo of the keys pressed."""
        return [u for u in self.log.utterances(self.mark if since is None else since) if not u.echo]

    def fail(self, what):
        said = "\n".join("    " + u for u in self.texts()) or "    (nothing)"
        raise Failure("step '%s': %s\n  Orca said in this step:\n%s" % (self.step_name, what, said))

    def texts(self, since=None):
        return [u.text for u in self.said(since)]

    def hear(self, what, check, since=None, timeout=STEP_TIMEOUT):
        """Waits until Orca has said something that passes check; returns the first such words."""
        def found(_lines):
            for text in self.texts(since):
                if check(text):
                    return text
            return None
        try:
            return self.log.wait(what, found, 0, timeout)
        except Failure:
            self.fail("Orca never said " + what)

    def hear_focus(self, name):
        return self.hear("'%s %s'" % (name, BUTTON), lambda t: t.startswith(name) and BUTTON in t)

    def hear_focus_rest(self, name):
        """The focus ended up on this control. Orca speaks a focus that moved away and came back
        before it caught up not at all, so the last control it spoke, if any, must be this one."""
        def rests(_lines):
            spoken = [t for t in self.texts() if BUTTON in t or t.startswith("Пароль")]
            return not spoken or spoken[-1].startswith(name)
        try:
            self.log.wait("the focus to rest on '%s'" % name, rests, 0)
        except Failure:
            self.fail("the focus did not rest on '%s'" % name)

    def hear_notice(self, start, since=None, timeout=STEP_TIMEOUT):
        return self.hear("the notice '%s...'" % start, lambda t: t.startswith(NOTICE + start), since, timeout)

    def keys(self, *keys):
        self.desktop.keys(*keys)

    def expect_active(self):
        """The game's window has the keyboard."""
        def active(_lines):
            return self.desktop.active_window_name().startswith(WINDOW_TITLE)
        try:
            self.log.wait("the game's window to be active", active, 0, timeout=30)
        except Failure:
            self.fail("the game's window is not active; the active window is '%s'"
                      % self.desktop.active_window_name())

    def money(self):
        """The money as the game last said it: none once it said the game was over."""
        return self.last_said(MONEY, "its money", gone=GAME_OVER)

    def bet(self):
        """The bet as the game last said it: a new bet, or a new game's."""
        return self.last_said(BET, "its bet", 5)

    def last_said(self, pattern, what, otherwise=None, gone=None):
        """The last amount the notices said, or 0 where the last of them said `gone` instead."""
        notices = [u.text for u in self.log.utterances() if u.text.startswith(NOTICE)]
        amounts = []
        for notice in notices:
            if m := pattern.search(notice):
                amounts.append(m.group(1))
            elif gone and gone in notice:
                amounts.append(0)
        if not amounts and otherwise is None:
            self.fail("the game never said " + what)
        return int(amounts[-1]) if amounts else otherwise

    def notices(self, since=None):
        return [t for t in self.texts(since) if t.startswith(NOTICE)]

    # The game ---------------------------------------------------------------------------------

    def open(self):
        self.step("the window opens")
        self.desktop.start_program("game", [self.program], QT_QPA_PLATFORM="xcb")
        self.hear("the window's title", lambda t: t.startswith(WINDOW_TITLE))
        self.hear_focus("Бросить кольцо")
        self.expect_active()
        state = self.desktop.quiet_run(["xprop", "-id", self.desktop.active_window(), "_NET_WM_STATE"]).stdout
        if "_NET_WM_STATE_SKIP_TASKBAR" not in state:
            self.fail("the window is not kept out of the task bar: " + state)

    def spin(self):
        """One spin from the spin button: its one result, as Orca spoke it."""
        self.step("spin")
        self.keys("space")
        text = self.hear_notice("Барабаны")
        result = RESULT.match(text)
        if not result:
            self.fail("the result '%s' does not read as symbols, win and money" % text)
        return result

    def spin_until_a_win(self):
        for _ in range(MAX_SPINS):
            result = self.spin()
            if result.group("rings"):
                # The win locks the spin button, which hands the focus to the collect button; a win
                # on the last money is paid out after the game-over notice too.
                self.hear_focus("Деньги")
                self.hear_focus_rest("Деньги")
                return int(result.group("rings"))
            elif result.group("over"):
                self.hear_focus_rest("Магазин")
                self.new_game(answers=["Да"])
                self.back_to_spin()
            elif int(result.group("money")) < self.bet():
                # The credit fell below a raised bet: the spin button stays unavailable until the
                # bet comes down to the credit, and hands the focus on meanwhile.
                self.hear_focus_rest("Магазин")
                self.lower_bet(int(result.group("money")))
                self.back_to_spin()
            else:
                self.hear_focus_rest("Бросить кольцо")
        self.fail("no win in %d spins" % MAX_SPINS)

    def settle(self, focus):
        """Everything the game had to say so far has been said: the game's events reach Orca in
        order, so once Orca has followed the focus away and back, nothing earlier is pending."""
        since = self.log.mark()
        self.keys("Tab")
        self.hear("the focus to move on", lambda t: BUTTON in t or t.startswith("Пароль"), since)
        since = self.log.mark()
        self.keys("shift+Tab")
        self.hear("the focus back on '%s'" % focus, lambda t: t.startswith(focus) and BUTTON in t, since)

    def back_to_spin(self):
        self.step("back to the spin button")
        self.tab_to("Бросить кольцо")

    def collect(self, rings):
        """The win collected from the collect button, and counted in at the bet per ring."""
        money, bet = self.money(), self.bet()
        self.step("the payout")
        self.keys("space")
        # A win of a thousand rings takes the payout 100 s, twice that on a busy machine.
        self.hear_notice("Выигрыш зачислен. Деньги " + dollars(money + rings * bet),
                         timeout=STEP_TIMEOUT + 2 * rings * PAYOUT_SECONDS_PER_RING)
        self.hear_focus("Бросить кольцо")
        self.hear_focus_rest("Бросить кольцо")

    def raise_bet(self):
        self.step("raise the bet")
        self.keys("shift+Tab")
        self.hear_focus("Увеличить ставку")
        bet = self.bet()
        self.keys("space")
        self.hear_notice("Ставка " + dollars(bet + 5))
        self.keys("Tab")
        self.hear_focus("Бросить кольцо")

    def lower_bet(self, money):
        """The bet lowered a step at a time until the credit covers it again. At the lowest bet the
        lowering arrow is unavailable and hands the focus to the raising one."""
        self.step("lower the bet")
        self.tab_to("Уменьшить ставку")
        while (bet := self.bet()) > money:
            since = self.log.mark()
            self.keys("space")
            self.hear_notice("Ставка " + dollars(bet - 5), since)
        if self.bet() == 5:
            self.hear_focus_rest("Увеличить ставку")

    def gamble(self):
        """One gamble on the win just offered; whether Zorvo came up."""
        self.step("to the gamble button")
        self.keys("shift+Tab")
        self.hear_focus("Пробить")
        self.step("gamble")
        self.keys("space")
        outcome = self.hear("the gamble's outcome", lambda t: t.startswith(NOTICE + "Зорво!")
                            or t.startswith(NOTICE + "Соперник."))
        won = outcome.startswith(NOTICE + "Зорво!")
        if not won:
            # The panel closes 1.5 s after the outcome, and the spin button is back 0.1 s later.
            self.hear_focus("Бросить кольцо")
        self.hear_focus_rest("Пробить" if won else "Бросить кольцо")
        return won

    def open_shop_and_hear_it(self):
        self.step("open the shop")
        self.tab_to("Магазин")
        money = self.money()
        self.keys("space")
        self.hear_notice("Магазин открыт. Деньги " + dollars(money))
        self.step("hear every option of the shop")
        options = [("Zorvo, New Year", 1000), ("Электрическая", 1500), ("Shadow", 2500), ("Ледяная", 5000),
                   ("Super Zorvo", 10000), ("Надписи", 50000), ("Zorvo Advance 2", 100000),
                   ("Bang!", 2500), ("Super!", 5000)]
        self.keys("Tab")
        self.hear("the password box", lambda t: t.startswith("Пароль"))
        for option, price in options:
            since = self.log.mark()
            self.keys("Tab")
            self.hear("the option " + option, lambda t: t.startswith(option), since)
            self.hear("its price", lambda t: t.rstrip(".") == "Цена " + dollars(price), since)
            read = " ".join(self.texts(since))
            if (UNAVAILABLE in read) != (price > money):
                self.fail("the option of %d $ was not read as %s with %d $: '%s'"
                          % (price, "unavailable" if price > money else "available", money, read))
        self.keys("Tab")
        self.hear_focus("Купить!")
        self.step("leave the shop")
        self.keys("Escape")
        self.hear_focus("Магазин")

    def new_game(self, answers):
        """The new-game button from wherever the focus is, and the box answered in turn."""
        for answer in answers:
            self.step("the new-game box, answered '%s'" % answer)
            self.tab_to("Новая игра")
            self.keys("space")
            self.hear("the box's question", lambda t: "Вы действительно хотите начать новую игру?" in t)
            self.hear("the box's 'Да'", lambda t: t.startswith("Да") and BUTTON in t)
            if answer == "Нет":
                self.keys("Tab")
                self.hear("the box's 'Нет'", lambda t: t.startswith("Нет") and BUTTON in t)
            since = self.log.mark()
            self.keys("space")
            self.hear("the focus back on the new-game button",
                      lambda t: t.startswith("Новая игра") and BUTTON in t, since)
            self.expect_active()
        if answers[-1] == "Да":
            self.step("the new game")
            self.keys("space")
            self.hear_notice("Новая игра. Деньги 100 долларов. Ставка 5 долларов")

    def tab_to(self, name):
        """Tab round to a control, unless the focus is there already."""
        if self.last_focus().startswith(name):
            return
        for _ in range(12):
            since = self.log.mark()
            self.keys("Tab")
            if self.hear("the next control", lambda t: BUTTON in t or t.startswith("Пароль"),
                         since).startswith(name):
                return
        self.fail("Tab never reached '%s'" % name)

    def last_focus(self):
        spoken = [u.text for u in self.log.utterances() if not u.echo and (BUTTON in u.text or u.text.startswith("Пароль"))]
        return spoken[-1] if spoken else ""

    def ask_how_play_stands(self):
        """The window's description names the keys that tell; С says how play stands and П reads the
        rules, the first reel named where a single symbol pays; and the password box reads whole."""
        self.step("the keys that tell")
        self.hear("the keys named as the window opened", lambda t: t.startswith("Клавиша С скажет"), since=0)
        self.keys("c")
        self.hear_notice("Можно бросать кольцо. Деньги 100 долларов. Ставка 5 долларов за кольцо")
        since = self.log.mark()
        self.keys("g")
        rules = self.hear_notice("Правила.", since)
        if "Зорво на первом барабане, 25 колец" not in rules:
            self.fail("the rules do not say a single Zorvo pays on the first reel: '%s'" % rules)
        self.tab_to("Пароль")
        self.hear("the password box's text whole", lambda t: t.startswith("Для пароля"))
        self.tab_to("Бросить кольцо")

    def play(self):
        self.open()
        self.ask_how_play_stands()
        self.collect(self.spin_until_a_win())
        self.raise_bet()
        rings = self.spin_until_a_win()
        if self.gamble():
            self.step("back to the collect button")
            self.keys("Tab")
            self.hear_focus("Деньги")
            self.collect(2 * rings)
        self.open_shop_and_hear_it()
        self.new_game(answers=["Нет", "Да"])
        self.settle("Новая игра")
        self.end_step()
        self.check_nothing_said_twice()

    def check_nothing_said_twice(self):
        """Each spin, payout and gamble said its one notice, and nothing flooded: a step ends where
        the next key was pressed, so a notice said late would show in the step after it."""
        for name, said in self.transcript:
            # A long payout says the rings it still holds every ten seconds on the way.
            left = [u.text for u in said if u.text.startswith(PAYOUT_LEFT)]
            notices = [u.text for u in said if u.text.startswith(NOTICE) and u.text not in left]
            expected = {"spin": 1, "the payout": 1, "gamble": 1, "raise the bet": 1}.get(name)
            if expected is not None and len(notices) != expected:
                self.step_name = name
                raise Failure("step '%s' said %d notices, not %d: %s" % (name, len(notices), expected, notices))
            if name == "the payout" and len(said) > 4 + len(left):
                raise Failure("the payout flooded: %s" % [u.text for u in said])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder and logs")
    parser.add_argument("--transcript", help="write what Orca said, step by step, to this file")
    args = parser.parse_args()
    transcript = []
    started = time.monotonic()
    try:
        with Desktop(keep=args.keep) as desktop:
            if args.keep:
                print("logs in", desktop.dir)
            Game(desktop, args.game, transcript).play()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        lines = []
        for name, said in transcript:
            lines.append(name + ":")
            lines.extend("    " + u.text for u in said)
        text = "\n".join(lines) + "\n"
        if args.transcript:
            with open(args.transcript, "w", encoding="utf-8") as f:
                f.write(text)
        print(text)
    print("A whole game by keys with Orca: every step heard, in %.0f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
