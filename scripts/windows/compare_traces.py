#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""compare_traces.py WORK OPERATION...: for each operation (read, write), the emulator's traces of
the Linux and the Windows run (WORK/linux-OP.trace, WORK/windows-OP.trace) against the ideal
timeline (WORK/ideal-OP.txt, from tests/tools/ideal_timeline). Fails unless both runs sent the
ideal bytes, the radio answered both alike, and every pause of the Windows run lasted at least
its minimum. Prints what each system adds to the pauses.

The emulator stamps a byte when it reads it, in whole milliseconds. A pause counts as held when
its stamped length is at least the minimum less that millisecond, or when it and the pause
before it together are: a pseudo-terminal hands a byte on from a kernel work queue, and on a busy
machine one byte may reach the emulator late while the next is on time, which shortens the
second pause on the stamps by what it lengthens the first."""

import statistics
import sys


def read_trace(path):
    """The bytes towards the radio with their stamps in ms, and the radio's answers in order."""
    sent, answered = [], []
    with open(path, encoding="ascii") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            stamp = round(float(parts[0]) * 1000)
            if parts[1] == ">":
                sent.extend((stamp, int(b, 16)) for b in parts[2:])
            elif parts[1] == "<":
                answered.extend(int(b, 16) for b in parts[2:])
    return sent, answered


def read_ideal(path):
    with open(path, encoding="ascii") as f:
        return [(int(t), int(b, 16)) for t, b in (line.split() for line in f if line.strip())]


def gaps(times):
    return [b - a for a, b in zip(times, times[1:])]


def figures(excess):
    ordered = sorted(excess)
    p95 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.95))]
    # Stamps cut to whole milliseconds err by up to one either way on a single pause; on the
    # mean those errors cancel.
    return (f"mean {statistics.mean(ordered):+.2f} ms, median {statistics.median(ordered):+.1f} ms, "
            f"95th percentile {p95:+d} ms, "
            f"least {ordered[0]:+d} ms, most {ordered[-1]:+d} ms")


def check(work, operation):
    ideal = read_ideal(f"{work}/ideal-{operation}.txt")
    ideal_bytes = [b for _, b in ideal]
    minimum = gaps([t for t, _ in ideal])
    failures = []
    runs = {}
    for system in ("linux", "windows"):
        sent, answered = read_trace(f"{work}/{system}-{operation}.trace")
        if [b for _, b in sent] != ideal_bytes:
            failures.append(f"{operation}: {system} sent other bytes than the ideal timeline "
                            f"({len(sent)} against {len(ideal_bytes)})")
            continue
        runs[system] = ([t for t, _ in sent], answered)
    if len(runs) == 2 and runs["linux"][1] != runs["windows"][1]:
        failures.append(f"{operation}: the radio answered Linux and Windows differently")

    print(f"{operation}: {len(ideal_bytes)} bytes sent, {sum(1 for m in minimum if m > 0)} pauses")
    ideal_times = [t for t, _ in ideal]
    for system, (times, _) in runs.items():
        measured = gaps(times)
        paused = [(m, g) for m, g in zip(minimum, measured) if m > 0]
        excess = [g - m for m, g in paused]
        short, late_stamps = [], 0
        for i in range(1, len(times)):
            pause, lasted = ideal_times[i] - ideal_times[i - 1], times[i] - times[i - 1]
            if pause == 0 or lasted >= pause - 1:
                continue
            if i >= 2 and times[i] - times[i - 2] >= ideal_times[i] - ideal_times[i - 2] - 1:
                late_stamps += 1
            else:
                short.append((i, pause, lasted))
        print(f"  {system}: beyond the minimum {figures(excess)}; "
              f"{late_stamps} pauses shortened on the stamps by a late stamp before them")
        for pause in sorted({m for m, _ in paused}):
            of_this = [g - m for m, g in paused if m == pause]
            print(f"    {pause:4d} ms pauses ({len(of_this):4d}): "
                  f"mean {statistics.mean(of_this):+.2f} ms, most {max(of_this):+d} ms")
        if system == "windows" and short:
            failures += [f"{operation}: windows pause before byte {i} lasted {g} ms of its {m} ms"
                         for i, m, g in short[:10]]
    return failures


def main():
    work, operations = sys.argv[1], sys.argv[2:]
    failures = [f for op in operations for f in check(work, op)]
    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
