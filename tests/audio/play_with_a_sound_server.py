#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game heard through a real sound server: a private PulseAudio with a null sink whose monitor
# is recorded while the real window plays on an X server of its own. A spin, a win and a loss are
# heard or silent as they should be, M silences the game, nothing plays and no stream stays open
# while the game idles, the game writes nothing into its home and takes its sounds out of the
# server when it is closed, and it plays on, saying once why, when the server is gone.
import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

PROGRAM = sys.argv[1]
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")
TIMEOUT = 30.0  # seconds for each state awaited; a loaded machine gets there in far less
RATE = 48000
BLOCK = RATE // 100  # the recording is judged in blocks of 10 ms
QUIET = 64  # a block whose samples all stay within this is silent (-54 dBFS)

SPIN, NEW_GAME = (83, 512), (251, 512)


def wait_for(what, check, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while not (value := check()):
        if time.monotonic() > end:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.05)
    return value


class Recording:
    """The sink's monitor as it plays, written to a file; a moment is a position in it."""

    def __init__(self, folder, env):
        self.path = os.path.join(folder, "monitor.raw")
        self.file = open(self.path, "wb")
        self.process = subprocess.Popen(
            ["parec", "--device=out.monitor", "--raw", "--format=s16le", "--rate=%d" % RATE, "--channels=1",
             "--latency-msec=10"], env=env, stdout=self.file, stderr=subprocess.DEVNULL)
        wait_for("the recording", lambda: self.now() > 0.1)

    def now(self):
        return os.path.getsize(self.path) / 2 / RATE

    def heard(self, start, end):
        """The share of the 10 ms blocks from start to end, in seconds, that hold sound."""
        first, last = round(start * RATE), round(end * RATE)
        with open(self.path, "rb") as f:
            f.seek(first * 2)
            data = f.read((last - first) * 2)
        samples = memoryview(data).cast("h")
        blocks = [samples[i:i + BLOCK] for i in range(0, len(samples) - BLOCK + 1, BLOCK)]
        if not blocks:
            sys.exit("nothing recorded from %.2f s to %.2f s" % (start, end))
        return sum(max(max(b), -min(b)) > QUIET for b in blocks) / len(blocks)

    def first_sound(self, after, within):
        """The moment of the first 10 ms block that holds sound in the given stretch, if any."""
        for block in range(int(within * 100)):
            start = after + block / 100
            if self.heard(start, start + 0.01) > 0:
                return start
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.file.close()


class Game:
    def __init__(self, env, stderr_path, arguments=()):
        self.env = env
        self.stderr = open(stderr_path, "wb")
        self.stderr_path = stderr_path
        self.process = subprocess.Popen([PROGRAM, *arguments], env=env, stderr=self.stderr)
        self.window = wait_for("the game's window", lambda: self.x(
            "xdotool", "search", "--onlyvisible", "--name", "^Yolkanto").split("\n")[0])

    def x(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout.strip()

    def click(self, at):
        self.x("xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1]), "click", "1")

    def key(self, name):
        self.x("xdotool", "windowfocus", "--sync", self.window)
        self.x("xdotool", "key", name)

    def shows(self, picture, at):
        shot = subprocess.run(["import", "-window", self.window, "png:-"], env=self.env,
                              capture_output=True).stdout
        with tempfile.SpooledTemporaryFile() as f:
            f.write(shot)
            f.seek(0)
            screen = Image.open(f).convert("RGB")
            wanted = Image.open(os.path.join(PICTURES, picture)).convert("RGB")
            same = sum(screen.getpixel((at[0] + x, at[1] + y)) == wanted.getpixel((x, y))
                       for y in range(wanted.height) for x in range(wanted.width))
        return same > 0.9 * wanted.width * wanted.height

    def gamble_open(self):
        return self.shows("ImageC70.gif", (16, 448)) or self.shows("ImageC7na.gif", (16, 448))

    def new_game(self):
        """Asks for a new game, says yes, and takes it: the credit is whole again, any win gone."""
        self.click(NEW_GAME)
        box = wait_for("the new-game question", lambda: self.x(
            "xdotool", "search", "--onlyvisible", "--name", "^Новая игра").split("\n")[0])
        self.x("xdotool", "windowfocus", "--sync", box)
        self.x("xdotool", "key", "Return")
        wait_for("the question to close", lambda: not self.x(
            "xdotool", "search", "--onlyvisible", "--name", "^Новая игра"))
        self.click(NEW_GAME)
        time.sleep(1.3)  # the new game's own chime fades

    def warnings(self):
        """The game's own lines on its standard error; Qt's are not ours to judge."""
        with open(self.stderr_path, encoding="utf-8") as f:
            return [line for line in f.read().splitlines() if line.startswith("yolkanto:")]

    def close(self):
        """What a window manager sends when the player clicks the close box: WM_DELETE_WINDOW."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):  # XClientMessageEvent, within the room of an XEvent
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("room", ctypes.c_long * 12)]

        display = xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        message = ClientMessage(type=33, window=int(self.window), format=32,
                                message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0))
        message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        xlib.XSendEvent(display, int(self.window), 0, 0, ctypes.byref(message))
        xlib.XCloseDisplay(display)  # flushes the message out
        return self.process.wait(TIMEOUT)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.stderr.close()


def samples(env):
    return subprocess.run(["pactl", "list", "short", "samples"], env=env, capture_output=True, text=True).stdout


def check(what, holds):
    if not holds:
        sys.exit("FAIL: " + what)
    print("ok:", what)


def spin(game, recording):
    """Spins and waits for the result; gives the recording's moment the spin was first heard, or
    of the click when it was not: a busy machine may take a while to deliver the click."""
    clicked = recording.now()
    game.click(SPIN)
    time.sleep(2.8)
    return recording.first_sound(clicked, 0.5) or clicked


def play(game, recording):
    """Spins until a loss and a win have both been heard as they should be; a new game after a
    win, and now and then, keeps the credit up and the spin button free."""
    lost = won = False
    for turn in range(60):
        if turn % 10 == 9:
            game.new_game()
        start = spin(game, recording)
        check("a spin is heard while the reels turn", recording.heard(start + 0.1, start + 1.4) > 0.5)
        if game.gamble_open():
            check("a win is heard after the last reel stops", recording.heard(start + 1.55, start + 2.1) > 0.8)
            game.new_game()
            won = True
        else:
            check("a loss is silent once the last reel's stop has faded",
                  recording.heard(start + 2.0, start + 2.25) == 0)
            lost = True
        if lost and won:
            return
    sys.exit("sixty spins without both a win and a loss")


def main():
    started = []
    folder = tempfile.mkdtemp(prefix="yolkanto-sound-")
    env = dict(os.environ)
    try:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        started.append(xvfb)
        env["DISPLAY"] = ":" + xvfb.stdout.readline().strip()
        env["QT_QPA_PLATFORM"] = "xcb"

        runtime = os.path.join(folder, "run")
        os.mkdir(runtime, 0o700)
        with open(os.path.join(folder, "server.pa"), "w") as f:
            f.write("load-module module-native-protocol-unix\n"
                    "load-module module-null-sink sink_name=out\n"
                    "set-default-sink out\n")
        server_env = dict(env, XDG_RUNTIME_DIR=runtime, HOME=folder)
        server = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                   "--use-pid-file=no", "-F", os.path.join(folder, "server.pa")],
                                  env=server_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(server)
        env["PULSE_SERVER"] = "unix:" + os.path.join(runtime, "pulse", "native")
        wait_for("the sound server", lambda: subprocess.run(["pactl", "info"], env=env,
                                                            capture_output=True).returncode == 0)
        recording = Recording(folder, env)
        started.append(recording.process)

        home = os.path.join(folder, "home")
        os.mkdir(home)
        game = Game(dict(env, HOME=home), os.path.join(folder, "game.err"))
        started.append(game.process)
        wait_for("the game's sounds in the server", lambda: "-spin\t" in samples(env))
        clients = subprocess.run(["pactl", "list", "clients"], env=env, capture_output=True, text=True).stdout
        check("the mixer shows the game under its name and icon",
              'application.name = "Yolkanto"' in clients and
              'application.icon_name = "io.github.yolkanto.yolkanto"' in clients)

        quiet_from = recording.now()
        time.sleep(1.0)
        check("an idle game is silent", recording.heard(quiet_from, quiet_from + 0.9) == 0)
        check("an idle game holds no stream open", subprocess.run(
            ["pactl", "list", "short", "sink-inputs"], env=env, capture_output=True, text=True).stdout == "")

        play(game, recording)

        game.key("m")
        start = spin(game, recording)
        check("M silences the game", recording.heard(start, start + 2.2) == 0)
        if game.gamble_open():
            game.new_game()
        game.key("m")
        start = spin(game, recording)
        check("M again brings the sound back", recording.heard(start + 0.1, start + 1.4) > 0.5)

        check("the game writes nothing into its home, where libpulse would keep a key",
              [os.path.join(d, f) for d, _, files in os.walk(home) for f in files] == [])

        check("a closed game ends well", game.close() == 0)
        check("and takes its sounds out of the server", "yolkanto-" not in samples(env))

        game = Game(env, os.path.join(folder, "vanishing.err"))
        started.append(game.process)
        wait_for("the second game's sounds in the server", lambda: "-spin\t" in samples(env))
        server.send_signal(signal.SIGKILL)
        server.wait()
        game.click(SPIN)
        time.sleep(2.3)
        check("the game plays on when the server is gone", game.process.poll() is None)
        warnings = game.warnings()
        check("and says once why it is silent: %s" % warnings,
              len(warnings) == 1 and warnings[0].startswith("yolkanto: no sound: "))
        game.stop()

        env["PULSE_SERVER"] = "unix:" + os.path.join(folder, "no-such-server")
        silent = Game(env, os.path.join(folder, "silent.err"))
        started.append(silent.process)
        silent.click(SPIN)
        time.sleep(2.0)
        warnings = silent.warnings()
        check("a game without a server plays on and says once why: %s" % warnings,
              silent.process.poll() is None and len(warnings) == 1 and
              warnings[0].startswith("yolkanto: no sound: "))
        silent.stop()
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                process.wait()
        subprocess.run(["rm", "-rf", folder])


main()
