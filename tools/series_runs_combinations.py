#!/usr/bin/python3
# Two and three runs of the built program sharing one working directory, each
# on a pseudo-terminal of its own, as a navigator with several windows open:
# every sequence of a few steps (a new series begun and its sight stored, the
# series continued and its sight stored or not, a full register shown, one
# run holding the series while another asks for it) from four starting
# registers (none, four sights, six, four with a lock file that cannot be
# locked, a directory). After every step the register file is held against
# what the steps stored: no stored sight lost, none brought back, every slot
# after the series empty; and a series whose lock cannot be taken is never
# worked.
#   tools/series_runs_combinations.py PROGRAM [--runs 2|3] [--length N]
# Standard library only. Prints the counts; exit status 1 when a combination
# lost or brought back a sight (each such one is named).

import argparse
import itertools
import os
import pty
import re
import select
import shutil
import signal
import sys
import tempfile
import time

FIELDS = 7
SLOTS = 7
WAIT = 10.0  # seconds a text may take to come


class Failure(Exception):
    """What went wrong: kind is "lost", "brought back", "unlocked" or "dialogue"."""

    def __init__(self, message, kind="dialogue"):
        super().__init__(message)
        self.kind = kind


class Run:
    """The program on a pseudo-terminal of 80 x 25 in a working directory."""

    def __init__(self, program, folder, name):
        self.name = name
        self.output = b""
        self.seen = 0  # where the last awaited text ended
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.environ["TERM"] = "xterm"
            os.environ["LC_ALL"] = "C.UTF-8"
            os.execv(program, [program])
        import fcntl
        import struct
        import termios
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.kill(self.pid, signal.SIGWINCH)

    def read(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if ready:
            try:
                self.output += os.read(self.fd, 65536)
            except OSError:
                pass

    def wait_for(self, *texts):
        """Waits for the first of texts after what was found before; its index."""
        deadline = time.monotonic() + WAIT
        while True:
            found = [(self.output.find(t.encode(), self.seen), i) for i, t in enumerate(texts)]
            found = [(at, i) for at, i in found if at >= 0]
            if found:
                at, i = min(found)
                self.seen = at + len(texts[i].encode())
                return i
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"run {self.name} did not show {texts!r}")
            self.read(left)

    def step(self, keys, *texts):
        os.write(self.fd, keys.encode())
        return self.wait_for(*texts)

    def end(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def register_text(logs):
    """The register file of sights with these log readings (Sun sights at 40 N 10 W)."""
    values = []
    columns = [
        lambda k: logs[k],
        lambda k: 40,
        lambda k: 10,
        lambda k: 2460370.5,
        lambda k: 200,
        lambda k: 1.5,
        lambda k: 30 * (k + 1),
    ]
    for field in range(FIELDS):
        for k in range(SLOTS):
            values.append(str(columns[field](k)) if k < len(logs) else "0")
    return "".join(v + "\r\n" for v in values)


def file_logs(path):
    """The log readings of the slots of the register file, and whether every
    slot after the first empty one is empty in every field."""
    if not os.path.exists(path):
        return None, True
    lines = open(path, newline="").read().split("\r\n")[: FIELDS * SLOTS]
    values = [float(v) for v in lines]
    logs = []
    for k in range(SLOTS):
        if values[k] == 0:
            break
        logs.append(values[k])
    empty_after = all(values[f * SLOTS + k] == 0 for f in range(FIELDS)
                      for k in range(len(logs), SLOTS))
    return logs, empty_after


class Combination:
    def __init__(self, program, runs, start):
        self.folder = tempfile.mkdtemp(prefix="sextavo-runs-")
        self.file = os.path.join(self.folder, "Sightfil.e")
        self.stored = []  # the log readings the file must hold
        self.unlockable = start == "4, lock a directory"
        if self.unlockable:
            os.mkdir(self.file + ".lock")
            start = 4
        if start is not None:
            self.stored = [float(10 + k) for k in range(start)]
            with open(self.file, "w", newline="") as f:
                f.write(register_text([int(x) for x in self.stored]))
        self.next_log = 100
        self.runs = [Run(program, self.folder, name) for name in "ABC"[:runs]]
        self.stores = 0

    def start(self):
        for run in self.runs:
            run.wait_for("Your Choice:")

    def close(self):
        for run in self.runs:
            run.end()
        shutil.rmtree(self.folder, ignore_errors=True)

    def check(self, what):
        logs, empty_after = file_logs(self.file)
        if logs is None:
            logs = []
        if logs != self.stored:
            lost = [x for x in self.stored if x not in logs]
            back = [x for x in logs if x not in self.stored]
            raise Failure(f"after {what}: file {logs}, stored {self.stored}"
                          f" (lost {lost}, brought back {back})",
                          "lost" if lost else "brought back")
        if not empty_after:
            raise Failure(f"after {what}: a value after the series in the file", "brought back")

    def sight(self, run, store):
        """From the sight header to the main menu: a Sun sight, stored or not."""
        first = not self.stored
        log = self.next_log
        self.next_log += 1
        run.step("", "the date to use?")
        run.step("y", "(hh.mmss):")
        run.step("12.00\r", "Log reading")
        if first:
            run.step(f"{log}\r", "DR latitude")
            run.step("40\r", "DR longitude")
            run.step("10\r", "(corrected for index error):")
        else:
            run.step(f"{log}\r", "True Course")
            run.step("90\r", "(corrected for index error):")
        run.step("30\r", "Height of eye")
        run.step("\r", "(1) Enter known Body")
        run.step("1", "Body#")
        run.step("200\r", "Which Limb?")
        run.step("l\r", "Do you want to store these data?")
        run.step("y" if store else "n", "TABLE OF CURRENT SIGHTS")
        if store:
            self.stored.append(float(log))
            self.stores += 1
        run.step("x", "Your Choice:")

    def begin(self, run, new):
        """From the main menu into the series: True at the sight header, False
        back at the main menu (a full register shown)."""
        shown = run.step("5", "(y/n):")
        shown = run.step("y" if new else "n", "in this series", "Register is full",
                         "There is no stored series", "in use by another run",
                         "cannot be locked for this run")
        if shown == 3:
            raise Failure(f"run {run.name} was told the series is in use with no other in it")
        if self.unlockable and shown != 4:
            raise Failure(f"run {run.name} went on unlocked", "unlocked")
        if not self.unlockable and shown == 4:
            raise Failure(f"run {run.name} was told its lock cannot be taken")
        if shown == 4:
            run.step("", "Press return for menu?")
            run.step("\r", "Your Choice:")
            return False
        if new:
            self.stored = []
            return True
        if shown == 1:
            if len(self.stored) < 6:
                raise Failure(f"run {run.name}: full with {len(self.stored)} sights")
            run.step("", "Press return for menu?")
            run.step("\r", "TABLE OF CURRENT SIGHTS")
            run.step("x", "Your Choice:")
            return False
        if shown == 2:
            if self.stored:
                raise Failure(f"run {run.name}: no stored series with {len(self.stored)} sights")
            run.step("", "Press return to start a new series?")
            run.step("\r", "in this series")
            return True
        if len(self.stored) >= 6:
            raise Failure(f"run {run.name} went on with a full register")
        return True

    def act(self, run, action, other):
        if action in ("new", "continue", "unstored"):
            if self.begin(run, action == "new"):
                self.sight(run, action != "unstored")
        elif action == "hold":
            # run holds the series at its sight header; the other asks for it,
            # for a new series and to continue it, and is told; then run stores.
            if not self.begin(run, False):
                return
            for answer in ("y", "n"):
                other.step("5", "(y/n):")
                other.step(answer, "in use by another run")
                other.step("", "Press return for menu?")
                other.step("\r", "Your Choice:")
                self.check(f"{other.name} refused")
            self.sight(run, True)
        self.check(f"{run.name} {action}")


ACTIONS = ("new", "continue", "unstored", "hold")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=2, choices=(2, 3))
    parser.add_argument("--length", type=int, default=3)
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    names = range(arguments.runs)
    steps = [(r, a) for r in names for a in ACTIONS]
    combinations = stores = 0
    failures = {"lost": 0, "brought back": 0, "unlocked": 0, "dialogue": 0}
    for start in (None, 4, 6, "4, lock a directory"):
        for sequence in itertools.product(steps, repeat=arguments.length):
            # Each run must act at least once: the runs share the folder.
            if {r for r, _ in sequence} != set(names):
                continue
            combinations += 1
            c = Combination(program, arguments.runs, start)
            try:
                c.start()
                for r, action in sequence:
                    c.act(c.runs[r], action, c.runs[(r + 1) % arguments.runs])
            except Failure as problem:
                failures[problem.kind] += 1
                what = " ".join("ABC"[r] + ":" + a for r, a in sequence)
                print(f"start {start}: {what}: {problem}", flush=True)
            finally:
                stores += c.stores
                c.close()
    print(f"{arguments.runs} runs, {arguments.length} steps: {combinations} combinations, "
          f"{stores} sights stored; combinations that lost a sight: {failures['lost']}, "
          f"brought one back: {failures['brought back']}, worked a series unlocked: "
          f"{failures['unlocked']}, went otherwise than expected: {failures['dialogue']}")
    return 1 if any(failures.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
