#!/usr/bin/env python3
"""Resident memory of a headless HanasoMain once its start-up is complete.

As root: each run copies the program into a folder of its own and starts it
with --headless in a network namespace of its own (loopback only), waits for
the last notice of its start-up on standard error (with no address of its
own the program ends its start-up by asking which address to use), reads
VmRSS and VmHWM from /proc, ends it with SIGTERM and removes the namespace.
Several programs given (say before and after a change) run in turns, ROUNDS
times each; the medians and the ratio to the first are printed, and with
--maps the mappings that hold the most resident memory in the last run.

  bench/headless_memory.py build/apps/HanasoMain [OTHER_HanasoMain...] [--rounds N] [--maps]
"""
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from memory_flood import memory_kb  # noqa: E402

LAST_STARTUP_NOTICE = "複数のＩＰアドレスが見つかりました。".encode()
STARTUP_DEADLINE_S = 120


def arguments():
    args = sys.argv[1:]
    rounds, maps, programs = 5, False, []
    while args:
        arg = args.pop(0)
        if arg == "--rounds":
            rounds = int(args.pop(0))
        elif arg == "--maps":
            maps = True
        else:
            programs.append(os.path.abspath(arg))
    if not programs:
        sys.exit(__doc__)
    return programs, rounds, maps


def resident_by_mapping(pid):
    totals, name = Counter(), "[anon]"
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anon]"
            elif fields[0] == "Rss:":
                totals[name] += int(fields[1])
    return totals


def wait_for_startup(program):
    seen, deadline = b"", time.monotonic() + STARTUP_DEADLINE_S
    while LAST_STARTUP_NOTICE not in seen:
        left = deadline - time.monotonic()
        if left <= 0 or program.poll() is not None:
            raise RuntimeError(f"start-up not complete (exit code {program.poll()}): {seen[-500:].decode(errors='replace')}")
        if select.select([program.stderr], [], [], left)[0]:
            seen += os.read(program.stderr.fileno(), 65536)


def measure(binary, maps):
    ns = f"hnrss{os.getpid() % 100000}"
    folder = tempfile.mkdtemp(prefix="hanaso-rss-")
    subprocess.run(["ip", "netns", "add", ns], check=True)
    try:
        subprocess.run(["ip", "-n", ns, "link", "set", "lo", "up"], check=True)
        shutil.copy(binary, os.path.join(folder, "HanasoMain"))
        env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "HANASO_LOCK_DIR": folder, "HANASO_DDE_DIR": folder}
        program = subprocess.Popen(["ip", "netns", "exec", ns, os.path.join(folder, "HanasoMain"), "--headless"],
                                   cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        try:
            wait_for_startup(program)
            figures = memory_kb(program.pid)
            mapped = resident_by_mapping(program.pid) if maps else Counter()
        finally:
            program.send_signal(signal.SIGTERM)
            try:
                program.communicate(timeout=60)
            except subprocess.TimeoutExpired:
                program.kill()
                program.communicate()
        return figures, mapped
    finally:
        subprocess.run(["ip", "netns", "delete", ns])
        shutil.rmtree(folder, ignore_errors=True)


def main():
    programs, rounds, maps = arguments()
    rss = {binary: [] for binary in programs}
    hwm = {binary: [] for binary in programs}
    last_maps = {}
    for _ in range(rounds):
        for binary in programs:
            figures, last_maps[binary] = measure(binary, maps)
            rss[binary].append(figures["VmRSS"])
            hwm[binary].append(figures["VmHWM"])
    first = statistics.median(rss[programs[0]])
    for binary in programs:
        median = statistics.median(rss[binary])
        print(f"{binary}: VmRSS median {median / 1024:.1f} MB (runs {', '.join(f'{v / 1024:.1f}' for v in rss[binary])}), "
              f"VmHWM median {statistics.median(hwm[binary]) / 1024:.1f} MB, {median / first:.2f}x the first")
        for name, kb in last_maps[binary].most_common(12):
            print(f"  {kb / 1024:7.1f} MB  {name}")


if __name__ == "__main__":
    main()
