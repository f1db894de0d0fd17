#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How a spin's result is heard at a player's pace: Space on the spin button every few seconds,
# with Orca speaking through the timed synthesiser, and for each Space the seconds until its
# result began and ended, or that it was cut or never said. Prints the figures; judges nothing.
#   measure_pace.py GAME [--spins N] [--every SECONDS]
import argparse
import statistics
import time

from orca_session import Desktop

NOTICE = "уведомление Барабаны"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--spins", type=int, default=10)
    parser.add_argument("--every", type=float, default=3.0)
    args = parser.parse_args()
    with Desktop() as desktop:
        desktop.start_program("game", [args.game], QT_QPA_PLATFORM="xcb")
        desktop.orca_log.wait("the spin button", lambda lines: any(
            "SPEECH OUTPUT: 'Бросить кольцо" in line for line in lines))
        time.sleep(4)
        presses = []
        for _ in range(args.spins):
            presses.append(time.time())
            desktop.keys("space")
            time.sleep(args.every)
        time.sleep(15)
        texts = desktop.speech.texts()
    starts, ends, cut, unsaid = [], [], 0, 0
    for at, following in zip(presses, presses[1:] + [float("inf")]):
        results = [t for t in texts if at <= t.start < following and t.text.startswith(NOTICE)]
        if not results:
            unsaid += 1
            continue
        starts.append(results[0].start - at)
        if results[0].cut:
            cut += 1
        else:
            ends.append(results[0].end - at)
    print("%d spins, Space every %.1f s: results never said %d, cut %d, heard whole %d"
          % (args.spins, args.every, unsaid, cut, len(ends)))
    if starts:
        print("from Space to the result's start: median %.1f s (%.1f-%.1f)"
              % (statistics.median(starts), min(starts), max(starts)))
    if ends:
        print("from Space to the result's end:   median %.1f s (%.1f-%.1f)"
              % (statistics.median(ends), min(ends), max(ends)))


if __name__ == "__main__":
    main()
