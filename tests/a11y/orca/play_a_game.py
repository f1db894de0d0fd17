#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by keys alone at a player's pace, with Orca listening through a synthesiser that
# takes a real one's time, judged by what Orca spoke and when it was heard: the window opening on
# the spin button and naming the keys that tell, those keys, a spin with Space pressed twice,
# spins until a win, the spin button pressed while the win waits, the win collected and the spin
# button pressed while it counts, one gamble,
# the shop with a wrong and a right password, the bet raised by a held key to all the money, and
# spins at that bet until both a game over and a purchase have come about. A key comes every two
# to three seconds, and after a key that has a result the player waits for it, as long as it
# takes to be heard. The game fails when a result is not the first thing said after its key, is
# cut, or is not heard whole in time, and when a key reaches a control the player did not choose.
#   play_a_game.py GAME [--keep] [--transcript FILE]
import argparse
import re
import statistics
import sys
import time

from orca_session import STEP_TIMEOUT, Desktop, Failure

WINDOW_TITLE = "Yolkanto"
MAX_SPINS = 40  # wins come about one spin in four
MAX_ROUNDS = 16  # rounds at all the money: a game over comes three times in four, a win once

# Orca's Russian words for roles and states, as Orca 43 speaks them.
BUTTON = "нажимаемая кнопка"
UNAVAILABLE = "неактивно"
NOTICE = "уведомление "

MONEY = re.compile(r"Деньги (\d+) доллар")
GAME_OVER = "Игра закончена!"
PAYOUT_SECONDS_PER_RING = 0.1  # the payout counts one ring into the credit every 100 ms
RESULT = re.compile(r"^уведомление Барабаны .+?\. (?P<win>Выигрыш (?P<rings>\d+) кол\w+|Выигрыша нет)\. "
                    r"(?:Деньги (?P<money>\d+) доллар\w*|(?P<over>" + GAME_OVER + "))\.?$")
PAYOUT_LEFT = "Выплата идёт, осталось"

# A player's pace: the seconds from one key to the next, in turn.
PACE = (2.0, 2.5, 3.0)
# How long after a key a player waits for its result to begin, once Orca has said what the
# player's own keys made it say (the echo of a key, why a locked control took none): a spin's
# reels turn for 1.5 s. A result said behind other words, such as a focus that moved, comes later.
PATIENCE = 3.0
# The words that say why a locked control takes no key.
LOCKED = ("Барабаны крутятся", "Идёт выплата", "Идёт удвоение", "Сначала заберите выигрыш или пробейте",
          "Ставка больше денег", "Игра закончена. Нажмите Новая игра", "Ставка уже равна деньгам",
          "Ставка уже наименьшая")


# The keys from where the focus is to the new-game button, outside the shop and the gamble panel.
ROUND_TO = {"Новая игра": {"Бросить кольцо": ["Tab"], "Магазин": ["shift+Tab"], "Пароль": ["shift+Tab"] * 2,
                          "Новая игра": []}}


def dollars(amount):
    """An amount as the game says it, the unit in the form Russian counts with."""
    last_two, last = amount % 100, amount % 10
    unit = ("долларов" if 11 <= last_two <= 14 else "доллар" if last == 1
            else "доллара" if 2 <= last <= 4 else "долларов")
    return "%d %s" % (amount, unit)


def words(text):
    """The words of a text, without the signs around them: Orca's and the synthesiser's forms of
    one text begin with the same words, though the speech server may say a sign in words."""
    return re.findall(r"\w+", text.lower())


class Game:
    """The game as a player with a screen reader meets it: keys go in, Orca's words come out, and
    the synthesiser says when they were heard."""

    def __init__(self, desktop, program, transcript):
        self.desktop = desktop
        self.log = desktop.orca_log
        self.speech = desktop.speech
        self.program = program
        self.transcript = transcript
        self.step_name = ""
        self.mark = 0
        self.last_key = 0.0
        self.keys_pressed = 0
        self.results = []  # (what, seconds from the key to the start, to the end) of each result
        self.marks = {}  # the place in Orca's log at each key's time
        self.focus = "Бросить кольцо"  # where the player put the focus
        self.bet = 5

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
        # Orca logs every event it receives, the advertisement blinking every half second among
        # them while the play area shows: a log silent for long there means Orca itself stopped.
        silent = time.monotonic() - self.log.last_line_at
        stopped = "\n  Orca has written nothing for %.0f s" % silent if silent > 10 else ""
        raise Failure("step '%s': %s\n  Orca said in this step:\n%s%s" % (self.step_name, what, said, stopped))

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

    def hear_focus(self, name, since=None):
        return self.hear("the focus on '%s'" % name, lambda t: t.startswith(name) and not t.startswith(NOTICE), since)

    def hear_notice(self, start, since=None, timeout=STEP_TIMEOUT):
        return self.hear("the notice '%s...'" % start, lambda t: t.startswith(NOTICE + start), since, timeout)

    def expect_active(self):
        """The game's window has the keyboard."""
        def active(_lines):
            return self.desktop.active_window_name().startswith(WINDOW_TITLE)
        try:
            self.log.wait("the game's window to be active", active, 0, timeout=30)
        except Failure:
            self.fail("the game's window is not active; the active window is '%s'"
                      % self.desktop.active_window_name())

    # The player -------------------------------------------------------------------------------

    def keys(self, *keys, down=None, text=None):
        """Keys at a player's pace: each comes two to three seconds after the last. Returns when
        the last was pressed."""
        for key in keys or [None]:
            pace = PACE[self.keys_pressed % len(PACE)]
            time.sleep(max(0.0, self.last_key + pace - time.time()))
            self.press_now(key, down=down, text=text)
        return self.last_key

    def press_now(self, key, down=None, text=None):
        self.marks[time.time()] = self.log.mark()
        self.last_key = max(self.marks)
        self.keys_pressed += 1
        if down:
            self.desktop.hold_key(key, down)
        elif text:
            self.desktop.type_text(text)
        else:
            self.desktop.keys(key)

    def quiet(self):
        """Waits until the synthesiser has said all it was given."""
        end = time.time() + STEP_TIMEOUT
        while time.time() < end:
            texts = self.speech.texts()
            if all(t.end is not None for t in texts) and (not texts or time.time() - texts[-1].end > 0.3):
                return
            time.sleep(0.1)
        self.fail("the speech never stopped")

    def result(self, what, key_at, start, before=(), later=0.0):
        """The result of the key pressed at key_at: the first thing Orca said after it but for what
        the player's later keys made it say (`before`), begun within the player's patience (and
        `later` seconds more for a result that takes its time to come about, as a count does),
        and heard whole. Returns its words."""
        since = self.marks[key_at]

        def ahead(t):
            return any(t.startswith(b) or t.startswith(NOTICE + b) for b in before)
        text = self.hear("the result '%s...'" % start, lambda t: t.startswith(NOTICE + start) and not ahead(t),
                         since, STEP_TIMEOUT + later)
        first = [t for t in self.texts(since) if not ahead(t)]
        if first[0] != text:
            self.fail("the result '%s' was not the first thing said after its key, '%s' was" % (text, first[0]))
        heard = self.heard(text, key_at)
        if heard.cut:
            self.fail("the result '%s' was cut: %s" % (text, self.spoken_since(key_at)))
        # What the player's own later keys made Orca say first, the echo of the last key among it.
        said_ahead = sum(t.end - t.start for t in self.speech.texts()
                         if self.last_key - 0.1 <= t.start < heard.start and t.end is not None)
        waited = heard.start - max(key_at + later, self.last_key) - said_ahead
        if waited > PATIENCE:
            self.fail("the result '%s' began %.1f s after its key, and %.1f s after all the player's keys "
                      "made Orca say first: %s" % (text, heard.start - key_at, waited, self.spoken_since(key_at)))
        self.results.append((what, heard.start - key_at, heard.end - key_at))
        return text

    def heard(self, text, key_at):
        """The synthesiser's saying of the text begun after key_at, once it has ended or was cut."""
        wanted = words(text)[:4]
        end = time.time() + STEP_TIMEOUT
        while time.time() < end:
            for said in self.speech.texts():
                if said.start >= key_at and words(said.text)[:4] == wanted and said.end is not None:
                    return said
            time.sleep(0.05)
        self.fail("the synthesiser never finished '%s': %s" % (text, self.spoken_since(key_at)))

    def spoken_since(self, key_at):
        return ["%.1f s %s%s" % (t.start - key_at, t.text, " (cut)" if t.cut else "")
                for t in self.speech.texts() if t.start >= key_at - 0.5]

    def notices(self, since=None):
        return [t for t in self.texts(since) if t.startswith(NOTICE)]

    def only(self, allowed, focus=()):
        """Nothing this step said but the notices and the focus allowed: a notice of anything else
        means a key reached a control the player did not choose."""
        for text in self.notices():
            if not any(text.startswith(NOTICE + a) for a in allowed):
                self.fail("a key reached a control the player did not choose: '%s'" % text)
        for text in self.texts():
            if BUTTON in text and not any(text.startswith(f) for f in focus):
                self.fail("the focus moved where the player did not put it: '%s'" % text)

    def money(self):
        """The money as the game last said it: 0 once it said the game was over."""
        return self.last_said(MONEY, "its money", gone=GAME_OVER)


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
        self.quiet()

    def spin(self, twice=False):
        """One spin from the spin button, Space pressed again while the reels turn if `twice`: its
        one result, heard whole."""
        self.step("spin, Space twice" if twice else "spin")
        key_at = self.keys("space")
        if twice:
            time.sleep(0.4)
            self.press_now("space")
        text = self.result("spin", key_at, "Барабаны", before=("Барабаны крутятся",) if twice else ())
        found = RESULT.match(text)
        if not found:
            self.fail("the result '%s' does not read as symbols, win and money" % text)
        self.only(["Барабаны"])
        return found

    def spin_until_a_win(self, twice=False):
        for spins in range(MAX_SPINS):
            result = self.spin(twice=twice and spins == 0)
            if result.group("rings"):
                return int(result.group("rings"))
            if result.group("over"):
                self.new_game()
        self.fail("no win in %d spins" % MAX_SPINS)

    def locked(self, words, focus):
        """Space on the control in focus, locked: it says why, and presses nothing."""
        self.step("Space on the locked '%s'" % focus)
        key_at = self.keys("space")
        self.result("locked", key_at, words)
        self.only([words], focus=[focus])

    def to(self, name, *keys):
        """The focus moved by the keys, onto a control that Orca names."""
        if not keys:
            return
        self.step("to '%s'" % name)
        since = self.log.mark()
        self.keys(*keys)
        self.hear_focus(name, since)
        self.focus = name

    def collect(self, rings):
        """The win collected from the collect button, and counted in at the bet per ring; Space on
        the spin button while it counts."""
        money, bet = self.money(), self.bet
        self.to("Деньги", "Tab" if self.focus == "Пробить" else "shift+Tab")
        self.step("the payout")
        key_at = self.keys("space")
        # The collect button goes with its panel: the focus goes to the spin button, locked while
        # the rings count.
        self.hear_focus("Бросить кольцо")
        if rings * PAYOUT_SECONDS_PER_RING > 4:
            self.locked("Идёт выплата", "Бросить кольцо")
            self.step("the payout's end")
        self.result("payout", key_at, "Выигрыш зачислен. Деньги " + dollars(money + rings * bet),
                    before=(PAYOUT_LEFT, "Идёт выплата", "Бросить кольцо"), later=rings * PAYOUT_SECONDS_PER_RING)
        self.only(["Выигрыш зачислен", PAYOUT_LEFT, "Идёт выплата"], focus=["Бросить кольцо"])
        self.focus = "Бросить кольцо"

    def gamble(self):
        """One gamble on the win just offered; whether Zorvo came up."""
        self.to("Пробить", "shift+Tab", "shift+Tab")
        self.step("gamble")
        key_at = self.keys("space")
        outcome = self.result("gamble", key_at, "")
        if not (outcome.startswith(NOTICE + "Зорво!") or outcome.startswith(NOTICE + "Соперник.")):
            self.fail("the gamble's outcome was not the first thing said: '%s'" % outcome)
        won = outcome.startswith(NOTICE + "Зорво!")
        self.focus = "Пробить"
        if not won:
            # The panel closes 1.5 s after the outcome: the focus goes to the spin button.
            self.hear_focus("Бросить кольцо")
            self.focus = "Бросить кольцо"
        self.only(["Зорво!", "Соперник."], focus=["Бросить кольцо"])
        return won

    def shop_and_passwords(self):
        """A wrong password and a right one, each from the password box with Enter; the shop
        opens with the first."""
        money = self.money()
        self.to("Пароль", "Tab", "Tab", "Tab")
        for typed, answer in (("elka", "Магазин открыт. Деньги %s. Пароль не подошёл" % dollars(money)),
                              ("sumrak", "Пароль подошёл, возвращено Shadow")):
            self.step("the password '%s'" % typed)
            self.keys(text=typed)
            key_at = self.keys("Return")
            self.result("password", key_at, answer)
            self.only([answer])
            if typed == "elka":
                # Into the shop and back, which selects the box's text for the next password.
                self.to("Zorvo, New Year", "Tab")
                self.step("back to the password box")
                self.keys("shift+Tab")
                self.hear("the password box", lambda t: t.startswith("Пароль"))
        # Esc leaves the shop; the password box above it keeps the focus.
        self.step("leave the shop")
        key_at = self.keys("Escape")
        self.result("shop closed", key_at, "Магазин закрыт")
        self.only(["Магазин закрыт"])
        self.focus = "Пароль"

    def buy(self, money):
        """The cheapest ware bought with the money a round at all the money brought in."""
        self.to("Магазин", "Tab", "Tab")
        self.step("open the shop to buy")
        key_at = self.keys("space")
        self.result("shop opened", key_at, "Магазин открыт. Деньги " + dollars(money))
        self.to("Zorvo, New Year", "Tab", "Tab")
        self.step("mark Zorvo, New Year")
        self.keys("space")
        # Eight wares after it, less Shadow, which the password gave back, and Купить!
        self.to("Купить!", *["Tab"] * 8)
        self.step("buy")
        key_at = self.keys("space")
        self.result("purchase", key_at, "Куплено Zorvo, New Year. Деньги " + dollars(money - 1000))
        self.only(["Куплено"])
        self.step("leave the shop")
        key_at = self.keys("Escape")
        self.result("shop closed", key_at, "Магазин закрыт")
        self.hear_focus("Магазин")
        self.focus = "Магазин"

    def raise_bet_to_all_the_money(self):
        """Space held on the raising arrow: the bet goes up a step a repeat until it is all the
        money, and the arrow, locked there, keeps the focus, so the repeats press nothing else."""
        self.to("Увеличить ставку", "shift+Tab")
        self.step("hold Space on the raising arrow")
        self.keys("space", down=3.5)
        # Orca reads each notice as it stands when it gets to it: of the bets the repeats went
        # through it says the first, and then that the bet is all the money.
        self.hear_notice("Ставка уже равна деньгам", self.mark)
        self.bet = self.money()
        self.quiet()
        self.only(["Ставка", "Ставка уже равна деньгам"], focus=["Увеличить ставку"])
        self.to("Бросить кольцо", "Tab")

    def new_game(self):
        """The new-game button, and its box answered Да."""
        self.to("Новая игра", *ROUND_TO["Новая игра"][self.focus])
        self.step("the new-game box")
        self.keys("space")
        self.hear("the box's question", lambda t: "Вы действительно хотите начать новую игру?" in t)
        self.hear("the box's 'Да'", lambda t: t.startswith("Да") and BUTTON in t)
        # Да readies the button: pressed once more, it begins the new game.
        self.step("the new-game button once more")
        since = self.log.mark()
        self.keys("space")
        self.expect_active()
        self.hear_focus("Новая игра", since)
        self.step("the new game")
        key_at = self.keys("space")
        self.result("new game", key_at, "Новая игра. Деньги 100 долларов. Ставка 5 долларов")
        self.bet = 5
        self.only(["Новая игра"], focus=["Новая игра"])
        self.focus = "Новая игра"
        self.to("Бросить кольцо", "shift+Tab")

    def rounds_at_all_the_money(self):
        """New games at all the money, until one ends the game and one wins enough to buy with."""
        over = bought = False
        for _ in range(MAX_ROUNDS):
            self.new_game()
            self.raise_bet_to_all_the_money()
            result = self.spin()
            # All the money staked leaves none: the game is over, though a win may pay it back.
            if result.group("rings") and not bought:
                self.collect(int(result.group("rings")))
                self.buy(self.money())
                bought = True
            elif not result.group("rings"):
                over = True
                self.locked("Игра закончена. Нажмите Новая игра", "Бросить кольцо")
            if over and bought:
                return
        self.fail("no game over and purchase in %d rounds" % MAX_ROUNDS)

    def ask_how_play_stands(self):
        """The window's description names the keys that tell; С says how play stands and П reads the
        rules, the first reel named where a single symbol pays; and the password box reads whole."""
        self.step("the keys that tell")
        self.hear("the keys named as the window opened", lambda t: t.startswith("Клавиша С скажет"), since=0)
        key_at = self.keys("c")
        self.result("how play stands", key_at, "Можно бросать кольцо. Деньги 100 долларов. Ставка 5 долларов за кольцо")
        since = self.log.mark()
        self.keys("g")
        # The rules take a minute to read: the player hears their start and moves on.
        rules = self.hear_notice("Правила.", since)
        if "Зорво на первом барабане, 25 колец" not in rules:
            self.fail("the rules do not say a single Zorvo pays on the first reel: '%s'" % rules)
        self.to("Пароль", "Tab", "Tab", "Tab")
        self.hear("the password box's text whole", lambda t: t.startswith("Для пароля"))
        self.to("Бросить кольцо", "shift+Tab", "shift+Tab", "shift+Tab")

    def play(self):
        self.open()
        self.ask_how_play_stands()
        rings = self.spin_until_a_win(twice=True)
        self.locked("Сначала заберите выигрыш или пробейте", "Бросить кольцо")
        if self.gamble():
            self.collect(2 * rings)
        self.shop_and_passwords()
        self.rounds_at_all_the_money()
        self.end_step()

    def figures(self):
        """Seconds from each kind of result's key to the start and the end of its speech."""
        lines = []
        for what in dict.fromkeys(w for w, _, _ in self.results):
            starts = [s for w, s, _ in self.results if w == what]
            ends = [e for w, _, e in self.results if w == what]
            lines.append("%-12s %2d heard whole, from the key: start %.1f s (median; %.1f-%.1f), "
                         "end %.1f s (median; %.1f-%.1f)"
                         % (what, len(starts), statistics.median(starts), min(starts), max(starts),
                            statistics.median(ends), min(ends), max(ends)))
        cut = [t for t in self.speech.texts() if t.cut and t.text.startswith(NOTICE.strip())]
        lines.append("notices cut: %d of %d" % (len(cut), len([t for t in self.speech.texts()
                                                                if t.text.startswith(NOTICE.strip())])))
        return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder and logs")
    parser.add_argument("--transcript", help="write what Orca said, step by step, to this file")
    args = parser.parse_args()
    transcript = []
    started = time.monotonic()
    game = None
    try:
        with Desktop(keep=args.keep) as desktop:
            if args.keep:
                print("logs in", desktop.dir)
            game = Game(desktop, args.game, transcript)
            try:
                game.play()
            finally:
                print(game.figures())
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
    print("A game by keys with Orca at a player's pace: every result heard first and whole, in %.0f s"
          % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
