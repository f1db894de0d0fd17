#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A synthesiser that speaks into nothing but takes its time: each text lasts as long as espeak-ng
# takes to say it in Russian at the rate asked for, and the log tells when it began, ended or was
# cut. Speech Dispatcher's generic module runs it once a text, with the text on standard input,
# and kills it when the text is cancelled.
#   timed_speech.py LOG RATE   (RATE: Speech Dispatcher's, -100 to 100)
import os
import signal
import subprocess
import sys
import time

# The espeak-ng module's own mapping of a rate onto words a minute, with Debian's figures.
MIN_RATE, NORMAL_RATE, MAX_RATE = 80, 170, 449
WAV_HEADER = 44


def words_a_minute(rate):
    if rate < 0:
        return int(NORMAL_RATE + (NORMAL_RATE - MIN_RATE) * rate / 100)
    return int(NORMAL_RATE + (MAX_RATE - NORMAL_RATE) * rate / 100)


def seconds_to_say(text, rate):
    """How long espeak-ng speaks the text: the samples it renders, at its 22050 a second."""
    wav = subprocess.run(["espeak-ng", "-v", "ru", "-s", str(words_a_minute(rate)), "--stdout", text],
                         capture_output=True).stdout
    return max(0, len(wav) - WAV_HEADER) / 2 / 22050


def main():
    log_path, rate = sys.argv[1], int(float(sys.argv[2]))
    text = " ".join(sys.stdin.read().split())
    begun = time.time()
    ident = "%d.%d" % (os.getpid(), int(begun * 1000))

    def write(what, at):
        with open(log_path, "a", encoding="utf-8") as log:
            log.write("%s %.3f %s %s\n" % (what, at, ident, text))

    # The whole process group is killed with SIGKILL on a cancel, which leaves no line: a text begun
    # and never ended was cut. A gentler signal says so itself.
    def cut(*_):
        write("cut", time.time())
        sys.exit(0)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, cut)

    write("start", begun)
    if text:
        time.sleep(max(0.0, begun + seconds_to_say(text, rate) - time.time()))
    write("end", time.time())


if __name__ == "__main__":
    main()
