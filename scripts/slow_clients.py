#!/usr/bin/env python3
"""Attacks on the caption server, replayed, with a browser timed meanwhile.

Each program given (a HanasoMain binary; give the program before and after a
change to compare them in one run) is started headless in a network namespace
of its own, serving the caption page ("--serve-captions") and saving the
display log at exit. An attacker in a second namespace opens its connections
from many addresses over a virtual link, and keeps at it for the attack's time
(every connection it loses it opens again at once; the refusing attacks open
theirs at a rate instead, each left open until the server closes it).
Meanwhile a browser in a third namespace, at an address the attack does not
use, asks for the page every half second on a new connection and times each
answer, from the moment the attack has opened its connections; and a typist
there sends a caption line to the display port every tenth of a second.
Every answer is checked: a 200 with the page (its first line, which the
captions do not change). At the end the program
is stopped (SIGTERM) and every caption line sent must be in its display log.

Attacks (the default runs them all):
  slowbody   POSTs with Content-Length: 60000, one byte of body every 5 s
  chunked    POSTs whose chunked body never ends, one chunk every 5 s
  reconnect  keep-alive GETs left open after their answer, reopened when closed
  slowread   GETs whose answers are read one byte every 5 s
  trickle    request heads that never end, one header line every 5 s
  idle       connections that send nothing
  refused    POSTs with a body (refused: 413), 2,000 new connections a second
  refused16  the same from 16 addresses
  malformed  heads the server refuses (a header line without a colon: 400),
             2,000 new connections a second
  held       with "待たせる" ticked (a slide received switches the page to
             pictures, which ticks it): keep-alive GETs that send back the
             page's cookie at once after each answer, so that each is held
             until the next page
  nofile     reconnect, with the program started under a limit of 400
             descriptors (prlimit --nofile=400:400); the most it held is shown

  sudo scripts/slow_clients.py [--seconds S] [--attacks a,b] [--count kind=N] \\
      [--addresses kind=N] PROGRAM [PROGRAM...]

--count gives the connections (for the refusing attacks: the new connections
a second). Needs root (namespaces, virtual links). Prints one line per attack
and program: the browser's answers, their median, 99th percentile and slowest
time, how many took over 0.5 s, the server's listen-queue overflows, the
caption lines saved of those sent; then the load average.
"""
import argparse
import collections
import errno
import json
import os
import resource
import selectors
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from memory_flood import STARTUP_LINES, exit_file, numbers_in, write_startup_settings

PORT = 8095
SERVER_IP = "10.78.0.1"        # the server's end of the attacker's link
BROWSER_SERVER_IP = "10.79.0.1"  # the server's end of the browser's link
BROWSER_IP = "10.79.0.2"
ATTACK_NET = "10.78"            # attackers: 10.78.1.1 and on
SLOW_STEP = 5.0                 # seconds between an attacker's slow sends
DISPLAY_PORT, SLIDE_PORT = 6711, 6733
# Receiving slides (and telops) on: a slide page switches the page to pictures.
RECEIVING_LINES = ["00267:false:x", "00426:false:x"]
FILE_LIMIT = 400                # descriptors of the program in the nofile attack
CAPTION_STEP = 0.1              # seconds between the typist's caption lines

DEFAULT_COUNT = {"slowbody": 1100, "chunked": 1100, "reconnect": 19900, "slowread": 1100, "trickle": 1100,
                 "idle": 1100, "refused": 2000, "refused16": 2000, "malformed": 2000, "held": 1000, "nofile": 2000}
DEFAULT_ADDRESSES = {"slowbody": 16, "chunked": 16, "reconnect": 400, "slowread": 16, "trickle": 100, "idle": 100,
                     "refused": 200, "refused16": 16, "malformed": 200, "held": 16, "nofile": 100}
# What each attack's connections do, where it is not the attack's own name.
BEHAVIOUR = {"refused16": "refused", "nofile": "reconnect"}
# Attacks that open their connections at a rate (count a second), each kept
# open, unread, for longer than the server lingers after a refusal; at most
# this many open at once.
RATED = {"refused", "malformed"}
RATED_KEPT = 3.0
MOST_RATED_OPEN = 20000


def attacker_address(i, addresses):
    n = i % addresses
    return f"{ATTACK_NET}.{1 + n // 250}.{1 + n % 250}"


# ---------------------------------------------------------------- attacker

class Attack:
    """Connections of one kind of attack, each opened again when it ends."""

    def __init__(self, kind, count, addresses):
        self.kind, self.count, self.addresses = BEHAVIOUR.get(kind, kind), count, addresses
        self.selector = selectors.EpollSelector()
        self.conns = {}  # socket -> index
        self.opened = 0
        self.reopened = 0
        self.cookie = b""  # the page's cookie, as the last answer set it (held)
        self.rated_until = collections.deque()  # (when to close, socket), oldest first

    def open(self, index):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setblocking(False)
        if self.kind == "slowread":
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1024)
        try:
            s.bind((attacker_address(index, self.addresses), 0))
            s.connect((SERVER_IP, PORT))
        except BlockingIOError:
            pass
        except OSError:
            s.close()
            return
        self.conns[s] = index
        self.selector.register(s, selectors.EVENT_WRITE, "connecting")
        self.opened += 1

    def lost(self, s):
        index = self.conns.pop(s)
        self.selector.unregister(s)
        s.close()
        if self.kind in RATED:
            return
        self.reopened += 1
        self.open(index)

    def first_bytes(self):
        if self.kind == "slowbody":
            return b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\na"
        if self.kind == "chunked":
            return b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n"
        if self.kind in ("reconnect", "held"):
            return b"GET / HTTP/1.1\r\nHost: x\r\n\r\n"
        if self.kind == "refused":
            return b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"
        if self.kind == "malformed":
            return b"GET / HTTP/1.1\r\nHost: x\r\nNo colon here\r\n\r\n"
        if self.kind == "slowread":  # answers enough to fill what the server may send ahead
            return b"GET / HTTP/1.1\r\nHost: x\r\n\r\n" * 100
        if self.kind == "trickle":
            return b"GET / HTTP/1.1\r\nHost: x\r\n"
        return b""

    def slow_bytes(self):
        return {"slowbody": b"a", "chunked": b"1\r\na\r\n", "trickle": b"X-a: b\r\n"}.get(self.kind)

    def on_event(self, s, state, mask):
        if state == "connecting":
            if s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) != 0:
                self.lost(s)
                return
            try:
                s.send(self.first_bytes())
            except OSError:
                self.lost(s)
                return
            if self.kind == "slowread":
                self.selector.unregister(s)  # read on the slow clock only
                return
            if self.kind in RATED:
                self.selector.unregister(s)  # never read: closed when its time is up
                self.rated_until.append((time.monotonic() + RATED_KEPT, s))
                return
            self.selector.modify(s, selectors.EVENT_READ, "open")
            return
        try:
            data = s.recv(65536)
        except OSError:
            data = b""
        if not data:
            self.lost(s)
        elif self.kind == "held":
            self.ask_again(s, data)

    def ask_again(self, s, data):
        """After an answer, the same page asked for again with the cookie it set."""
        found = data.find(b"hanaso_page=")
        if found >= 0:
            self.cookie = data[found:].split(b";", 1)[0].split(b"\r", 1)[0]
        if b"HTTP/1.1 " in data:
            try:
                s.send(b"GET / HTTP/1.1\r\nHost: x\r\nCookie: " + self.cookie + b"\r\n\r\n")
            except OSError:
                self.lost(s)

    def slow_step(self):
        step = self.slow_bytes()
        for s in list(self.conns):
            try:
                if self.kind == "slowread":
                    if not s.recv(1):
                        self.lost_slow_reader(s)
                elif step:
                    s.send(step)
            except BlockingIOError:
                pass
            except OSError:
                if self.kind == "slowread":
                    self.lost_slow_reader(s)
                elif s in self.conns:
                    self.lost(s)

    def lost_slow_reader(self, s):
        index = self.conns.pop(s)
        try:
            self.selector.unregister(s)
        except KeyError:
            pass
        s.close()
        self.reopened += 1
        self.open(index)

    def open_rated(self, started, now):
        """New connections at count a second since started; those kept long enough closed."""
        while self.rated_until and self.rated_until[0][0] <= now:
            s = self.rated_until.popleft()[1]
            self.conns.pop(s, None)
            s.close()
        due = int((now - started) * self.count) - self.opened
        for _ in range(max(0, min(due, MOST_RATED_OPEN - len(self.conns)))):
            self.open(self.opened)

    def run(self, seconds, ready_file):
        if self.kind not in RATED:
            for i in range(self.count):
                self.open(i)
        started = time.monotonic()
        ready_at = started + 3
        next_step = started + SLOW_STEP
        told = False
        while time.monotonic() - started < seconds:
            now = time.monotonic()
            if not told and now >= ready_at:
                open(ready_file, "w").write(str(len(self.conns)))
                told = True
            if now >= next_step:
                self.slow_step()
                next_step += SLOW_STEP
            if self.kind in RATED:
                self.open_rated(started, now)
            for key, mask in self.selector.select(timeout=0.005 if self.kind in RATED else 0.05):
                if key.fileobj in self.conns:
                    self.on_event(key.fileobj, key.data, mask)
        print(json.dumps({"opened": self.opened, "reopened": self.reopened, "open_at_end": len(self.conns)}))


def attack_main(args):
    resource.setrlimit(resource.RLIMIT_NOFILE, resource.getrlimit(resource.RLIMIT_NOFILE)[1:] * 2)
    Attack(args.kind, args.count, args.addresses).run(args.seconds, args.ready)


# ---------------------------------------------------------------- browser

def browse_main(args):
    # The page changes with every caption line: its head, up to the first line
    # end, says it is the page (the busy answer has a head of its own).
    expected = open(args.page, "rb").read().split(b"\r\n", 1)[0]
    times, bad = [], 0
    deadline = time.monotonic() + args.seconds
    while time.monotonic() < deadline:
        start = time.monotonic()
        status, body = 0, b""
        try:
            s = socket.create_connection((BROWSER_SERVER_IP, PORT), timeout=5, source_address=(BROWSER_IP, 0))
            s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            data = b""
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                data += chunk
            s.close()
            head, _, body = data.partition(b"\r\n\r\n")
            status = int(head.split(b" ", 2)[1]) if head.startswith(b"HTTP/1.1 ") else 0
        except OSError:
            pass
        took = time.monotonic() - start
        times.append(took if status else 5.0)
        if status != 200 or body.split(b"\r\n", 1)[0] != expected:
            bad += 1
        time.sleep(max(0.0, 0.5 - took))
    print(json.dumps({"times": times, "bad": bad}))


# ---------------------------------------------------------------- typist

def type_main(args):
    """Caption lines to the display port, numbered, until the stop file appears."""
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((BROWSER_IP, 0))
    sent = 0
    while not os.path.exists(args.stop):
        s.sendto(b"typed%d " % sent + b"y" * 40, (BROWSER_SERVER_IP, DISPLAY_PORT))
        sent += 1
        time.sleep(CAPTION_STEP)
    print(json.dumps({"sent": sent}))


def show_slide(ns):
    """A slide page from the typist's address: with sending on, the page becomes its picture."""
    code = f"""
import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("{BROWSER_IP}", 0))
for line in ["-p,clBlack", "スライド,0,0,100,clWhite,255,3", "$set$"]:
    s.sendto(line.encode("cp932"), ("{BROWSER_SERVER_IP}", {SLIDE_PORT}))
"""
    subprocess.run(["ip", "netns", "exec", ns, sys.executable, "-c", code], check=True)


# ---------------------------------------------------------------- orchestra

def run(command, check=True):
    return subprocess.run(command, shell=True, check=check, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True)


class Namespaces:
    def __init__(self, tag):
        self.srv, self.atk, self.web = f"hsc{tag}s", f"hsc{tag}a", f"hsc{tag}w"

    def __enter__(self):
        for ns in (self.srv, self.atk, self.web):
            run(f"ip netns add {ns}")
            run(f"ip -n {ns} link set lo up")
        run(f"ip link add hscatk netns {self.srv} type veth peer name hscatk netns {self.atk}")
        run(f"ip link add hscweb netns {self.srv} type veth peer name hscweb netns {self.web}")
        run(f"ip -n {self.srv} address add {SERVER_IP}/16 dev hscatk")
        run(f"ip -n {self.srv} address add {BROWSER_SERVER_IP}/24 dev hscweb")
        run(f"ip -n {self.web} address add {BROWSER_IP}/24 dev hscweb")
        batch = "".join(f"address add {attacker_address(i, 1000)}/16 dev hscatk\n" for i in range(1000))
        subprocess.run(["ip", "-n", self.atk, "-batch", "-"], input=batch, text=True, check=True)
        for ns, link in ((self.srv, "hscatk"), (self.srv, "hscweb"), (self.atk, "hscatk"), (self.web, "hscweb")):
            run(f"ip -n {ns} link set {link} up")
        return self

    def __exit__(self, *_):
        for ns in (self.srv, self.atk, self.web):
            run(f"ip netns delete {ns}", check=False)

    def overflows(self):
        out = run(f"ip netns exec {self.srv} nstat -az TcpExtListenOverflows", check=False).stdout
        for line in out.splitlines():
            if line.startswith("TcpExtListenOverflows"):
                return int(line.split()[1])
        return -1


def start_program(nets, program, work, kind):
    """The program serving its page (with "待たせる" ticked for held, under the
    descriptor limit for nofile); its folder, and the page as served."""
    folder = os.path.join(work, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    write_startup_settings(folder, STARTUP_LINES + (RECEIVING_LINES if kind == "held" else []))
    env = dict(os.environ, HANASO_LOCK_DIR=folder, HANASO_FAKE_IPV4=SERVER_IP)
    log = open(os.path.join(work, "program.log"), "w")
    limit = ["prlimit", f"--nofile={FILE_LIMIT}:{FILE_LIMIT}"] if kind == "nofile" else []
    proc = subprocess.Popen(limit + ["ip", "netns", "exec", nets.srv, copy, "--headless", "--http-port", str(PORT),
                                     "--serve-captions"], env=env, stdout=log, stderr=log, cwd=folder)
    page = os.path.join(work, "page.html")
    for _ in range(600):
        got = run(f"ip netns exec {nets.srv} curl -s -m 2 -o {page} -w '%{{http_code}}' http://{SERVER_IP}:{PORT}/",
                  check=False).stdout
        if got == "200" and os.path.getsize(page) > 0 and (kind != "held" or b"sld_mae.jpg" in open(page, "rb").read()):
            return proc, folder, page
        if got == "200" and kind == "held":
            show_slide(nets.web)
        time.sleep(0.1)
    proc.kill()
    raise RuntimeError(f"{program} did not serve its page; see {work}/program.log")


def open_files(pid):
    try:
        return len(os.listdir(f"/proc/{pid}/fd"))
    except OSError:
        return 0


def stop_program(proc):
    proc.terminate()
    try:
        proc.wait(30)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def percentile(sorted_times, share):
    return sorted_times[min(len(sorted_times) - 1, int(share * len(sorted_times)))]


def replay(nets, program, label, kind, count, addresses, seconds, work):
    proc, folder, page = start_program(nets, program, work, kind)
    stopped = False
    try:
        before = nets.overflows()
        ready, typed = os.path.join(work, "ready"), os.path.join(work, "typed")
        for stale in (ready, typed):
            if os.path.exists(stale):
                os.remove(stale)
        typist = subprocess.Popen(["ip", "netns", "exec", nets.web, sys.executable, __file__, "type", typed],
                                  stdout=subprocess.PIPE, text=True)
        attacker = subprocess.Popen(
            ["ip", "netns", "exec", nets.atk, sys.executable, __file__, "attack", kind, str(count), str(addresses),
             str(seconds + 3), ready], stdout=subprocess.PIPE, text=True)
        while not os.path.exists(ready) and attacker.poll() is None:
            time.sleep(0.05)
        browser = subprocess.Popen(["ip", "netns", "exec", nets.web, sys.executable, __file__, "browse", str(seconds),
                                    page], stdout=subprocess.PIPE, text=True)
        most_files = 0
        while browser.poll() is None:
            most_files = max(most_files, open_files(proc.pid))
            time.sleep(0.05)
        result = json.loads(browser.communicate()[0])
        attack = json.loads(attacker.communicate()[0] or "{}")
        open(typed, "w").close()
        sent = json.loads(typist.communicate()[0])["sent"]
        time.sleep(1)  # the last line's way to the display
        stop_program(proc)
        stopped = True
        saved = set(numbers_in(exit_file(folder, ".txt"), r"typed(\d+) y"))
        times = sorted(result["times"])
        files = f"; descriptors at most {most_files} of {FILE_LIMIT}" if kind == "nofile" else ""
        return (f"{kind:9} {count:6} from {addresses:3} addresses  {label}: "
                f"{len(times) - result['bad']}/{len(times)} pages, median {percentile(times, 0.5) * 1000:6.1f} ms, "
                f"p99 {percentile(times, 0.99) * 1000:7.1f} ms, slowest {times[-1] * 1000:7.1f} ms, "
                f"{sum(1 for t in times if t > 0.5)} over 0.5 s; listen overflows {nets.overflows() - before}; "
                f"attack opened {attack.get('opened', '?')}, reopened {attack.get('reopened', '?')} connections; "
                f"captions saved {len(saved & set(range(sent)))}/{sent}{files}")
    finally:
        if not stopped:
            stop_program(proc)


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "attack":
        p = argparse.ArgumentParser()
        p.add_argument("role")
        p.add_argument("kind")
        p.add_argument("count", type=int)
        p.add_argument("addresses", type=int)
        p.add_argument("seconds", type=float)
        p.add_argument("ready")
        return attack_main(p.parse_args())
    if len(sys.argv) > 1 and sys.argv[1] == "type":
        p = argparse.ArgumentParser()
        p.add_argument("role")
        p.add_argument("stop")
        return type_main(p.parse_args())
    if len(sys.argv) > 1 and sys.argv[1] == "browse":
        p = argparse.ArgumentParser()
        p.add_argument("role")
        p.add_argument("seconds", type=float)
        p.add_argument("page")
        return browse_main(p.parse_args())
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--seconds", type=float, default=30)
    p.add_argument("--attacks", default=",".join(DEFAULT_COUNT))
    p.add_argument("--count", action="append", default=[], help="kind=N")
    p.add_argument("--addresses", action="append", default=[], help="kind=N")
    p.add_argument("programs", nargs="+")
    args = p.parse_args()
    counts = dict(DEFAULT_COUNT, **{k: int(v) for k, v in (c.split("=") for c in args.count)})
    spread = dict(DEFAULT_ADDRESSES, **{k: int(v) for k, v in (c.split("=") for c in args.addresses)})
    work = tempfile.mkdtemp(prefix="slow-clients-")
    try:
        with Namespaces(os.getpid()) as nets:
            for kind in args.attacks.split(","):
                for program in args.programs:
                    print(replay(nets, os.path.abspath(program), program, kind, counts[kind], spread[kind], args.seconds, work),
                          flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("load:", open("/proc/loadavg").read().strip())


if __name__ == "__main__":
    main()
