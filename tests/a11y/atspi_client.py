#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the game through AT-SPI: its own X server, session bus and registry,
# then the spin button found by role and name, pressed, and the credit read back.
import os
import signal
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
TIMEOUT = 30.0  # seconds for each state awaited; a loaded machine gets there in far less


def wait_for(what, check, timeout=TIMEOUT):
    """Polls until check() gives a true value, which it returns; fails the test at the timeout. An
    object that is still on its way (an application half registered) counts as not there yet."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = check()
        except Exception:  # pyatspi raises GLib's errors for objects that are not there yet
            value = None
        if value:
            return value
        if time.monotonic() > end:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.05)


def read_line_from(argv, env, **kwargs):
    """Starts a program that prints one line on the given pipe when it is ready."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([a.replace("FD", str(write_end)) for a in argv], env=env,
                               pass_fds=(write_end,), **kwargs)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    if not line:
        sys.exit(argv[0] + " did not start")
    return process, line


def main():
    started = []
    env = dict(os.environ)
    try:
        xvfb, display = read_line_from(
            ["Xvfb", "-displayfd", "FD", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], env,
            stderr=subprocess.DEVNULL)
        started.append(xvfb)
        env["DISPLAY"] = ":" + display
        bus, address = read_line_from(["dbus-daemon", "--session", "--nofork", "--print-address=FD"], env,
                                      stderr=subprocess.DEVNULL)
        started.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        env.pop("AT_SPI_BUS_ADDRESS", None)
        # The launcher starts the accessibility bus, and the registry on it, as a desktop would.
        started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the accessibility bus", lambda: b"true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], env=env, capture_output=True).stdout)

        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        started.append(subprocess.Popen([PROGRAM], env=game_env, stderr=subprocess.DEVNULL))

        os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=address)
        import pyatspi

        def game_window():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                for window in app or []:
                    if window and window.getRole() == pyatspi.ROLE_FRAME and window.name.startswith("Yolkanto"):
                        return window
            return None

        def first(root, role, name_start):
            found = pyatspi.findDescendant(
                root, lambda o: o.getRole() == role and o.name.startswith(name_start))
            return found

        window = wait_for("the game's window", game_window)
        spin = wait_for("the spin button", lambda: first(window, pyatspi.ROLE_PUSH_BUTTON, "Бросить кольцо"))
        credit = wait_for("the credit", lambda: first(window, pyatspi.ROLE_LABEL, "Деньги 100 долларов"))
        action = spin.queryAction()
        presses = [i for i in range(action.nActions) if action.getName(i).lower() == "press"]
        if not presses:
            sys.exit("the spin button has no press action")
        action.doAction(presses[0])
        wait_for("the credit to read 95", lambda: credit.name == "Деньги 95 долларов")
        wait_for("the spin button to be unavailable",
                 lambda: not spin.getState().contains(pyatspi.STATE_ENABLED))
        print("pressed", spin.name, "by AT-SPI; the credit reads", credit.name)

        # A press returns to the reader at once, as a click does, and the question it asks opens after
        # it: a reader held until the question is answered would wait on the player it serves.
        new_game = wait_for("the new-game button", lambda: first(window, pyatspi.ROLE_PUSH_BUTTON, "Новая игра"))
        new_game_action = new_game.queryAction()
        if not new_game_action.doAction(presses[0]):
            sys.exit("the new-game button did not take the press")
        question = wait_for("the new-game question", lambda: first(
            pyatspi.Registry.getDesktop(0), pyatspi.ROLE_ALERT, "Новая игра?") or first(
            pyatspi.Registry.getDesktop(0), pyatspi.ROLE_DIALOG, "Новая игра?"))
        print("pressed", new_game.name, "by AT-SPI; the question", question.name, "is open")
    finally:
        for process in reversed(started):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


main()
