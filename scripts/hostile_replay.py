#!/usr/bin/env python3
"""Hostile inputs replayed, one after another, against a headless HanasoMain.

As root: the network namespaces and program folder of memory_flood.py, a new
folder and start for every input. Each input is either datagrams sent from
the sender's namespace after the start, or a file put beside the program
before it. Meanwhile a probe ("$UPP1$" to the telop port) is sent every
10 ms and the longest wait for its answer stands for the loop's longest hold
("hold ms": from the datagrams on for a datagram input, from the start for a
file; "idle ms" is the longest before the datagrams, the machine's own noise);
after the input one caption line goes to the display port and must be in the
display log saved at exit. Then 200 caption lines, kill -9 and a new start
in the same folder, which must keep every line in its recovered work files.
Then, for each of 1.5, 2.5, 3.5 and 4.5 s, a start whose settings keep the
display log at exit, 3000 caption lines as soon as it answers (paced by the
display port's own probe, so that each is received), SIGTERM that long after
the start, and a new start in the same folder: every line must be in the
folder's text files, a log or a recovered work file.

Prints a table and exits 1 if a bound is broken: probe wait 100 ms, VmHWM
200 MB, folder growth 10 MB, SIGTERM to exit 5 s.

  scripts/hostile_replay.py build/apps/HanasoMain [--keep]
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import time

from memory_flood import (DISPLAY_PORT, PROGRAM_IP, SENDER_IP, STARTUP_LINES, exit_file, folder_bytes,
                          join_namespaces, memory_kb, numbers_in, program_folder, start_program,
                          write_startup_settings)

MAX_PROBE_WAIT_S, MAX_HWM_KB, MAX_GROWTH_BYTES, MAX_TERM_S = 0.1, 200 * 1024, 10 << 20, 5.0
TELOP_PORT, SLIDE_PORT, INQUIRY_PORT, BRIDGE_INQUIRY_PORT = 6731, 6733, 6715, 6750
# Receiving telops and slides is off by default.
# The display port answers its probes 50 ms late on purpose; the telop port at once.
PROBE_PORT = TELOP_PORT
RECEIVING_LINES = ["00267:false:x", "00426:false:x"]
CRASH_LINES = 200
# Time past the first answered probe for the deferred start, and after the input for what it set going.
SETTLE_S, AFTER_S = 7, 3

# Sender code for each datagram input (run in the sender's namespace, "send(data, port)").
TELOP_BLOCK = r'''
for line in ["999:＜番号付き表示設定ファイル２＞", "500:32767:高さ", "501:32767:幅", "900:true:表示", "$end$"]:
    send(line.encode("cp932"), TELOP_PORT)
'''
SLIDE_PAGE = r'''
page = ["-p,clBlack"] + ["大きな縁取り文字の行,0,0,100,clWhite,255,3"] * 1000 + ["$set$"]
for i, line in enumerate(page):
    send(line.encode("cp932"), SLIDE_PORT)
    if i % 50 == 49:
        time.sleep(0.005)
'''
BRIDGE_CONTROL_BYTES = r'''
for i in range(2000):
    send(b"\x01" * 1022, BRIDGE_INQUIRY_PORT)
    if i % 20 == 19:
        time.sleep(0.02)
'''
ANSWER_FLOOD = r'''
for i in range(30000):
    send(b"Ans,answer%d,pc%d\x81F," % (i, i % 50), INQUIRY_PORT)
    if i % 100 == 99:
        time.sleep(0.01)
'''

# What one replay runs: the sender's datagrams, the files beside the program, the settings lines added.
CASES = [
    ("start only", "", {}, []),
    ("telop block 32767 x 32767", TELOP_BLOCK, {}, []),
    ("slide page, 1000 outlined lines", SLIDE_PAGE, {}, []),
    ("2000 x 1022 0x01 to 6750", BRIDGE_CONTROL_BYTES, {}, []),
    ("30000 Ans datagrams", ANSWER_FLOOD, {}, []),
    ("rule file, 60 MB of line breaks", "", {"自動読込訂正前ロール【裏面】.txt": b"\r\n" * (30 << 20)},
     ["00947:true:x"]),
    ("rule file, 8 MB of line breaks", "", {"自動読込訂正前ロール【裏面】.txt": b"\r\n" * (4 << 20)},
     ["00947:true:x"]),
    ("word list, 60 MB of line breaks", "", {"Julius「単語・読み」リスト.txt": b"\r\n" * (30 << 20)},
     ["00971:true:x"]),
    ("word list, 4 MB of line breaks", "", {"Julius「単語・読み」リスト.txt": b"\r\n" * (2 << 20)},
     ["00971:true:x"]),
    ("settings file, 1 MB of line breaks", "", {}, None),
]

# Runs in the sender's namespace as a process of its own, so that sending the
# input never delays it: a probe every 10 ms until a line comes on its stdin.
# Runs in the sender's namespace as a process of its own, so that sending the
# input never delays it: a probe every 10 ms. Its waits count for the idle
# phase until a line "input" comes on its stdin, then for the input phase
# until the line "stop".
PROBER = r'''
import json, select, socket, sys, time
target = ({program_ip!r}, {probe_port})
probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
probe.bind(({sender_ip!r}, {probe_port}))  # where answers go
started, phase = False, "idle"
waits, unanswered = {{"idle": [], "input": []}}, 0
while phase != "stop":
    sent = time.monotonic()
    probe.sendto(b"$UPP1$", target)
    limit, answered = (10 if started else 0.02), False
    while not answered and time.monotonic() - sent < limit:
        ready = select.select([probe, sys.stdin], [], [], max(0, limit - (time.monotonic() - sent)))[0]
        if sys.stdin in ready:
            phase = sys.stdin.readline().strip() or "stop"
        answered = probe in ready and probe.recv(2048) == b"$UPP2$"
    if answered and not started:
        started = True
        print("started", time.monotonic(), flush=True)
    elif answered:
        waits["input" if phase == "stop" else phase].append(time.monotonic() - sent)
    elif started:
        unanswered += 1
    time.sleep(0.01)
print("done", json.dumps({{"idle_wait_s": max(waits["idle"], default=0), "max_wait_s": max(waits["input"], default=0),
                          "probes": len(waits["input"]), "unanswered": unanswered,
                          "slow": sum(wait > {slow} for wait in waits["input"])}}), flush=True)
'''.format(program_ip=PROGRAM_IP, sender_ip=SENDER_IP, probe_port=PROBE_PORT, slow=MAX_PROBE_WAIT_S)

SENDER = '''
import socket, time
PROGRAM_IP, DISPLAY_PORT = {program_ip!r}, {display_port}
TELOP_PORT, SLIDE_PORT, INQUIRY_PORT, BRIDGE_INQUIRY_PORT = {ports}
out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
out.bind(({sender_ip!r}, 0))

def send(data, port):
    out.sendto(data, (PROGRAM_IP, port))
'''.format(program_ip=PROGRAM_IP, sender_ip=SENDER_IP, display_port=DISPLAY_PORT,
           ports=(TELOP_PORT, SLIDE_PORT, INQUIRY_PORT, BRIDGE_INQUIRY_PORT))


def caption(number):
    return f'send(b"replay{number} " + b"x" * 40, DISPLAY_PORT)'


CRASH_CAPTIONS = f'''
for i in range({CRASH_LINES}):
    send(b"crash%d " % i + b"y" * 40, DISPLAY_PORT)
    time.sleep(0.002)
'''


class Run:
    """One start of the program with its prober; the figures read while it runs."""

    def __init__(self, folder, program_ns, sender_ns):
        self.folder, self.sender_ns = folder, sender_ns
        self.spawned = time.monotonic()
        self.program = start_program(folder, program_ns, {"TMPDIR": os.path.join(folder, "tmp")})
        self.prober = subprocess.Popen(["ip", "netns", "exec", sender_ns, sys.executable, "-c", PROBER],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.report = {}

    def send(self, *code):
        """Once the program answers and its deferred start is past: the code, run by the sender."""
        word, _, rest = self.prober.stdout.readline().partition(" ")
        if word != "started":
            return
        self.report["start_s"] = float(rest) - self.spawned  # the clock is the machine's, in every process
        time.sleep(SETTLE_S)
        self.report["before_bytes"] = folder_bytes(self.folder)
        self.prober.stdin.write("input\n")
        self.prober.stdin.flush()
        for part in code:
            subprocess.run(["ip", "netns", "exec", self.sender_ns, sys.executable, "-c", SENDER + part], check=True)
            time.sleep(AFTER_S)

    def measure(self):
        out, _ = self.prober.communicate("stop\n" if self.prober.poll() is None else None)
        for line in out.splitlines():
            word, _, rest = line.partition(" ")
            if word == "done":
                self.report.update(json.loads(rest))
        if self.program.poll() is None:
            self.report.update(memory_kb(self.program.pid))
        return self.report

    def terminate(self):
        self.report["term_s"] = None
        if self.program.poll() is not None:
            return
        began = time.monotonic()
        self.program.send_signal(signal.SIGTERM)
        try:
            self.program.wait(timeout=30)
            self.report["term_s"] = time.monotonic() - began
        except subprocess.TimeoutExpired:
            self.crash()

    def crash(self):
        self.program.kill()
        self.program.wait()


def prepare(binary, files, settings_lines):
    folder = program_folder(binary, "hanaso-replay-")
    os.mkdir(os.path.join(folder, "tmp"))
    if settings_lines is None:  # the settings file itself, padded with line breaks to 1 MB
        head = "".join(line + "\r\n" for line in STARTUP_LINES + RECEIVING_LINES).encode("cp932")
        write_startup_settings(folder, STARTUP_LINES + RECEIVING_LINES, b"\r\n" * (((1 << 20) - len(head)) // 2))
    else:
        write_startup_settings(folder, STARTUP_LINES + RECEIVING_LINES + settings_lines)
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    return folder


def replay(binary, number, case, namespaces):
    label, code, files, settings_lines = case
    folder = prepare(binary, files, settings_lines)
    run = Run(folder, *namespaces)
    run.send(code or "pass", caption(number))
    report = run.measure()
    run.terminate()
    if files or settings_lines is None:  # a file acts at start, in the idle phase
        report["max_wait_s"] = max(report.get("idle_wait_s", 0), report.get("max_wait_s", 0))
    report["growth_bytes"] = folder_bytes(folder) - report.get("before_bytes", folder_bytes(folder))
    report["caption_kept"] = number in numbers_in(exit_file(folder, ".txt"), r"replay(\d+) x")
    return label, folder, report


def recovered_crash_lines(folder):
    numbers = set()
    for root, _, names in os.walk(folder):
        for name in names:
            if "前回終了時の未保存分" in name:
                numbers.update(numbers_in(os.path.join(root, name), r"crash(\d+) y"))
    return numbers


def crash_and_restart(binary, namespaces):
    folder = prepare(binary, {}, [])
    first = Run(folder, *namespaces)
    first.send(CRASH_CAPTIONS)
    report = first.measure()
    first.crash()
    second = Run(folder, *namespaces)
    second.send()
    second.measure()
    second.terminate()
    report["recovered"] = len(recovered_crash_lines(folder))
    return folder, report


EARLY_LINES, EARLY_TERMS_S = 3000, (1.5, 2.5, 3.5, 4.5)
# Sent in steps of 100, each ended by the display port's probe and its answer.
EARLY_CAPTIONS = f'''
answers = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
answers.bind(({SENDER_IP!r}, DISPLAY_PORT))
answers.settimeout(5)
for step in range(0, {EARLY_LINES}, 100):
    for i in range(step, step + 100):
        answers.sendto(b"early%d " % i + b"z" * 40, (PROGRAM_IP, DISPLAY_PORT))
    answers.sendto(b"$UPP1$", (PROGRAM_IP, DISPLAY_PORT))
    while answers.recv(2048) != b"$UPP2$":
        pass
'''


def early_sigterm(binary, term_s, namespaces):
    """SIGTERM term_s after the start, the captions received before it; then a new start."""
    folder = prepare(binary, {}, [])
    first = Run(folder, *namespaces)
    word, _, rest = first.prober.stdout.readline().partition(" ")
    report = {"start_s": float(rest) - first.spawned if word == "started" else None}
    subprocess.run(["ip", "netns", "exec", first.sender_ns, sys.executable, "-c", SENDER + EARLY_CAPTIONS], check=True)
    report["sent_s"] = time.monotonic() - first.spawned
    first.prober.communicate("stop\n")
    time.sleep(max(0.0, term_s - (time.monotonic() - first.spawned)))
    report["term_at_s"] = time.monotonic() - first.spawned
    first.terminate()
    report["code"] = first.program.returncode
    second = Run(folder, *namespaces)
    second.send()
    second.measure()
    second.terminate()
    numbers = set()
    for name in os.listdir(folder):
        if name.endswith(".txt"):
            numbers.update(numbers_in(os.path.join(folder, name), r"early(\d+) z"))
    report["kept"] = len(numbers)
    return folder, report


def broken_bounds(report):
    broken = []
    if "start_s" not in report or "max_wait_s" not in report:
        broken.append("never answered")
    if report.get("unanswered"):
        broken.append("probes unanswered")
    if report.get("max_wait_s", 0) > MAX_PROBE_WAIT_S:
        broken.append("probe wait")
    if report.get("VmHWM", MAX_HWM_KB + 1) > MAX_HWM_KB:
        broken.append("VmHWM")
    if report.get("growth_bytes", 0) > MAX_GROWTH_BYTES:
        broken.append("folder growth")
    if report.get("term_s") is None or report["term_s"] > MAX_TERM_S:
        broken.append("SIGTERM")
    if not report.get("caption_kept"):
        broken.append("caption not saved")
    return broken


def figure(report, key, scale=1.0, form="{:.0f}"):
    value = report.get(key)
    return "-" if value is None else form.format(value * scale)


def print_row(label, report, verdict):
    print(f"{label:36} {figure(report, 'start_s', 1, '{:.2f}'):>7} {figure(report, 'idle_wait_s', 1000):>7} {figure(report, 'max_wait_s', 1000):>8} "
          f"{figure(report, 'probes'):>6} {figure(report, 'slow'):>4} {figure(report, 'VmRSS', 1 / 1024, '{:.1f}'):>7} "
          f"{figure(report, 'VmHWM', 1 / 1024, '{:.1f}'):>7} {figure(report, 'growth_bytes', 1 / 1024):>8} "
          f"{figure(report, 'term_s', 1, '{:.2f}'):>6}  {verdict}", flush=True)


def main():
    binary = os.path.abspath(next(arg for arg in sys.argv[1:] if not arg.startswith("--")))
    tag = f"hnrep{os.getpid() % 100000}"
    namespaces = (tag + "-a", tag + "-b")
    made, folders, failed = [], [], False
    try:
        join_namespaces(*namespaces, made)
        print(f"{'input':36} {'start s':>7} {'idle ms':>7} {'hold ms':>8} {'probes':>6} {'slow':>4} {'RSS MB':>7} {'HWM MB':>7} "
              f"{'grow KB':>8} {'term s':>6}  bounds")
        for number, case in enumerate(CASES):
            label, folder, report = replay(binary, number, case, namespaces)
            folders.append(folder)
            broken = broken_bounds(report)
            failed |= bool(broken)
            print_row(label, report, "broken: " + ", ".join(broken) if broken else "held")
        folder, report = crash_and_restart(binary, namespaces)
        folders.append(folder)
        kept = report["recovered"] == CRASH_LINES
        failed |= not kept
        print(f"kill -9 after {CRASH_LINES} caption lines: the next start recovered {report['recovered']} of them"
              f"  {'held' if kept else 'broken'}")
        for term_s in EARLY_TERMS_S:
            folder, report = early_sigterm(binary, term_s, namespaces)
            folders.append(folder)
            kept = report["kept"] == EARLY_LINES and report["code"] == 0
            failed |= not kept
            print(f"SIGTERM {report['term_at_s']:.2f} s after start ({EARLY_LINES} lines received by "
                  f"{report['sent_s']:.2f} s, exit code {report['code']}): {report['kept']} of them kept"
                  f"  {'held' if kept else 'broken'}", flush=True)
    finally:
        for ns in made:
            subprocess.run(["ip", "netns", "delete", ns])
        if "--keep" in sys.argv:
            print("folders:", " ".join(folders))
        else:
            for folder in folders:
                shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
