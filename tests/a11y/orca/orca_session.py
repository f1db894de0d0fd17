# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop of its own for a screen reader test: an X server, a session bus, a window manager,
# the accessibility bus, a speech server whose synthesiser takes a real one's time, and Orca
# writing its debug log, all in a temporary home that nothing outside sees. What Orca speaks is
# read from its own log, line by line as it writes it; when each text was heard, from the
# synthesiser's.
import os
import pty
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import tty

STEP_TIMEOUT = 60.0  # seconds for any one awaited event; a busy machine gets there in far less

# "SPEECH OUTPUT: 'words'" and the voice after them: a dictionary, or " voice=NAME" first.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|None)?$")
# Orca says this just before it echoes a key that was pressed.
KEY_ECHO = "DEFAULT: Presenting keyboard event"


class Utterance:
    def __init__(self, text, echo):
        self.text = text
        self.echo = echo  # Orca's echo of a key, not the game's words

    def __repr__(self):
        return repr(self.text)


class Failure(Exception):
    """A step that did not come about, with what Orca said meanwhile."""


class OrcaLog:
    """Orca's debug log as it is written. Orca writes it to a terminal, which Python buffers by the
    line, so every line is here as soon as Orca has written it; a thread keeps it flowing and a
    copy lands in a file for a person to read."""

    def __init__(self, copy_path):
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)  # no "\r\n", no echo
        self.path = os.ttyname(self.slave)
        self._copy = open(copy_path, "w", encoding="utf-8")
        self._lines = []
        self._spoken = []  # (index into _lines, Utterance) of each SPEECH OUTPUT line
        self._echoing = False
        self.last_line_at = time.monotonic()
        self._changed = threading.Condition()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            with self._changed:
                for raw in lines:
                    line = raw.decode("utf-8", "replace")
                    self._copy.write(line + "\n")
                    if KEY_ECHO in line:
                        self._echoing = True
                    spoken = SPEECH.search(line)
                    if spoken:
                        self._spoken.append((len(self._lines), Utterance(spoken.group(1), self._echoing)))
                        self._echoing = False
                    self._lines.append(line)
                self.last_line_at = time.monotonic()
                self._copy.flush()
                self._changed.notify_all()

    def mark(self):
        """A place in the log: what comes after it is new."""
        with self._changed:
            return len(self._lines)

    def utterances(self, since=0):
        """What Orca spoke since the mark, one utterance an item."""
        with self._changed:
            return [u for i, u in self._spoken if i >= since]

    def wait(self, what, check, since=0, timeout=STEP_TIMEOUT):
        """Waits until check(lines since the mark) gives a true value, and returns it."""
        end = time.monotonic() + timeout
        with self._changed:
            while True:
                found = check(self._lines[since:])
                if found:
                    return found
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure("timed out waiting for " + what)
                self._changed.wait(left)

    def close(self):
        os.close(self.slave)
        self._thread.join(5)
        os.close(self.master)
        self._copy.close()


# Debian's own configuration of the speech server, with one synthesiser added and made the default:
# the timed stand-in, which speaks into nothing for as long as espeak-ng would speak. A machine
# without a sound card has no audio output that would not hang, and the module opens one for its
# sound icons: libao's null driver takes the sound and drops it.
SPEECHD_ADDED = """
DefaultLanguage "ru"
AudioOutputMethod "libao"
AddModule "timed" "sd_generic" "timed.conf"
DefaultModule "timed"
"""

# Each text is one run of the stand-in: no delimiter in the game's words splits it into pieces.
TIMED_CONF = """\
GenericExecuteSynth "printf %s \\'$DATA\\' | /usr/bin/python3 {program} {log} $RATE"
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "ru"
"""
TIMED_SPEECH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "timed_speech.py")


class Speech:
    """The timed synthesiser's log: each text when it began, and when it ended or was cut."""

    class Text:
        def __init__(self, text, start):
            self.text = text
            self.start = start
            self.end = None  # still speaking, or cut when a later text has begun
            self.cut = False

        def heard_whole(self):
            return self.end is not None and not self.cut

        def __repr__(self):
            return "%r %.1f-%s%s" % (self.text, self.start, "%.1f" % self.end if self.end else "?",
                                     " cut" if self.cut else "")

    def __init__(self, path):
        self.path = path

    def texts(self):
        texts, by_id = [], {}
        try:
            with open(self.path, encoding="utf-8") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        for line in lines:
            what, at, ident, text = (line.split(" ", 3) + [""])[:4]
            if what == "start":
                by_id[ident] = Speech.Text(text, float(at))
                texts.append(by_id[ident])
            elif ident in by_id:
                by_id[ident].end = float(at)
                by_id[ident].cut = what == "cut"
        # A text killed by a cancel leaves no line of its own: the next one began while it spoke.
        for text, later in zip(texts, texts[1:]):
            if text.end is None:
                text.end, text.cut = later.start, True
        return texts


class Desktop:
    """Starts the parts of a desktop one after another, each once the one before is ready, and
    ends them in the reverse order."""

    def __init__(self, keep=False):
        self.dir = tempfile.mkdtemp(prefix="yolkanto-orca-")
        self.keep = keep
        self._started = []  # (name, process)
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "TMPDIR": runtime,
            # Orca speaks Russian role and state names, as it does for a Russian player; the
            # machine needs no generated Russian locale for that.
            "LANG": "C.UTF-8",
            "LANGUAGE": "ru",
            "GSETTINGS_BACKEND": "memory",
        }

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def _start(self, name, argv, env=None, **kwargs):
        log = open(self.path(name + ".log"), "w")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", log), stderr=log,
                                   start_new_session=True, **kwargs)
        log.close()
        self._started.append((name, process))
        return process

    def _read_ready_line(self, name, argv):
        """Starts a program that prints one line on a given pipe (FD in argv) once it is ready."""
        read_end, write_end = os.pipe()
        self._start(name, [a.replace("FD", str(write_end)) for a in argv], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Failure(name + " did not start: " + self.tail(name))
        return line

    def tail(self, name, count=20):
        try:
            with open(self.path(name + ".log"), errors="replace") as f:
                return "".join(f.readlines()[-count:])
        except OSError:
            return ""

    def wait_until(self, what, check, timeout=STEP_TIMEOUT):
        """For the few starts that announce nothing: asks until the answer comes."""
        end = time.monotonic() + timeout
        while not check():
            for name, process in self._started:
                if process.poll() is not None:
                    raise Failure("%s ended (status %s) while waiting for %s: %s"
                                  % (name, process.returncode, what, self.tail(name)))
            if time.monotonic() > end:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.05)

    def quiet_run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True)

    def start_x(self):
        display = self._read_ready_line(
            "xvfb", ["Xvfb", "-displayfd", "FD", "-screen", "0", "1024x768x24", "-nolisten", "tcp"])
        self.env["DISPLAY"] = ":" + display

    def start_bus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_ready_line(
            "dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=FD"])

    def start_window_manager(self):
        self._start("openbox", ["openbox", "--sm-disable"])
        # A window manager that has taken over the screen names its check window on the root.
        self.wait_until("the window manager", lambda: "window id" in self.quiet_run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout)

    def start_accessibility_bus(self):
        self._start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.wait_until("the accessibility bus", lambda: "true" in self.quiet_run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]).stdout)

    def start_speech(self):
        conf = self.path("speechd")
        shutil.copytree("/etc/speech-dispatcher", conf)
        os.makedirs(self.path("speechd-log"))
        with open(os.path.join(conf, "speechd.conf"), "a") as f:
            f.write(SPEECHD_ADDED)
        self.speech = Speech(self.path("speech.log"))
        with open(os.path.join(conf, "modules", "timed.conf"), "w") as f:
            f.write(TIMED_CONF.format(program=TIMED_SPEECH, log=self.speech.path))
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        sock = self.path("run", "speechd.sock")
        self._start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                          "--config-dir", conf, "--log-dir", self.path("speechd-log"), "--communication-method", "unix_socket",
                                          "--socket-path", sock, "--pid-file", self.path("speechd.pid")])
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + sock

        def accepts():
            with socket.socket(socket.AF_UNIX) as s:
                try:
                    s.connect(sock)
                    return True
                except OSError:
                    return False
        self.wait_until("the speech server", accepts)

    def start_orca(self):
        self.orca_log = OrcaLog(self.path("orca-debug.log"))
        self._start("orca", ["orca", "--replace", "--debug-file", self.orca_log.path])
        self.orca_log.wait("Orca to listen", lambda lines: any(
            "ORCA: Starting ATSPI registry." in line for line in lines))

    def start_program(self, name, argv, **env):
        self._start(name, argv, env=dict(self.env, **env))

    def keys(self, *keys):
        """Presses keys as a person would, one after another, into whatever window has the focus."""
        result = self.quiet_run(["xdotool", "key", "--delay", "50", *keys])
        if result.returncode:
            raise Failure("xdotool: " + result.stderr)

    def hold_key(self, key, seconds):
        """Holds a key down, as a player does, for the keyboard's own repeat to press it again."""
        for argv in (["keydown", key], ["sleep", str(seconds)], ["keyup", key]):
            result = self.quiet_run(["xdotool", *argv])
            if result.returncode:
                raise Failure("xdotool: " + result.stderr)

    def type_text(self, text):
        result = self.quiet_run(["xdotool", "type", "--delay", "120", text])
        if result.returncode:
            raise Failure("xdotool: " + result.stderr)

    def active_window(self):
        return self.quiet_run(["xdotool", "getactivewindow"]).stdout.strip()

    def active_window_name(self):
        result = self.quiet_run(["xdotool", "getactivewindow", "getwindowname"])
        return result.stdout.strip() if result.returncode == 0 else ""

    def start(self):
        for step in (self.start_x, self.start_bus, self.start_window_manager, self.start_accessibility_bus,
                     self.start_speech, self.start_orca):
            step()

    def stop(self):
        for name, process in reversed(self._started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        if hasattr(self, "orca_log"):
            self.orca_log.close()
        if not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False
