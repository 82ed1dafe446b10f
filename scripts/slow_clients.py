#!/usr/bin/env python3
"""Attacks on the caption server, replayed, with a browser timed meanwhile.

Each program given (a HanasoMain binary; give the program before and after a
change to compare them in one run) is started headless in a network namespace
of its own, serving the caption page ("--serve-captions"). An attacker in a
second namespace opens its connections from many addresses over a virtual
link, and keeps at it for the attack's time (every connection it loses it
opens again at once). Meanwhile a browser in a third namespace, at an
address the attack does not use, asks for the page every half second on a
new connection and times each answer, from the moment the attack has opened
its connections. Every answer's bytes are checked: a 200 with the page.

Attacks (the default runs them all):
  slowbody   POSTs with Content-Length: 60000, one byte of body every 5 s
  chunked    POSTs whose chunked body never ends, one chunk every 5 s
  reconnect  keep-alive GETs left open after their answer, reopened when closed
  slowread   GETs whose answers are read one byte every 5 s
  trickle    request heads that never end, one header line every 5 s
  idle       connections that send nothing

  sudo scripts/slow_clients.py [--seconds S] [--attacks a,b] [--count kind=N] \\
      [--addresses kind=N] PROGRAM [PROGRAM...]

Needs root (namespaces, virtual links). Prints one line per attack and
program: the browser's answers, their median, 99th percentile and slowest
time, how many took over 0.5 s, and the server's listen-queue overflows; then
the load average.
"""
import argparse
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

PORT = 8095
SERVER_IP = "10.78.0.1"        # the server's end of the attacker's link
BROWSER_SERVER_IP = "10.79.0.1"  # the server's end of the browser's link
BROWSER_IP = "10.79.0.2"
ATTACK_NET = "10.78"            # attackers: 10.78.1.1 and on
SLOW_STEP = 5.0                 # seconds between an attacker's slow sends

DEFAULT_COUNT = {"slowbody": 1100, "chunked": 1100, "reconnect": 19900, "slowread": 1100, "trickle": 1100,
                 "idle": 1100}
DEFAULT_ADDRESSES = {"slowbody": 16, "chunked": 16, "reconnect": 400, "slowread": 16, "trickle": 100, "idle": 100}


def attacker_address(i, addresses):
    n = i % addresses
    return f"{ATTACK_NET}.{1 + n // 250}.{1 + n % 250}"


# ---------------------------------------------------------------- attacker

class Attack:
    """Connections of one kind of attack, each opened again when it ends."""

    def __init__(self, kind, count, addresses):
        self.kind, self.count, self.addresses = kind, count, addresses
        self.selector = selectors.EpollSelector()
        self.conns = {}  # socket -> index
        self.opened = 0
        self.reopened = 0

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
        self.reopened += 1
        self.open(index)

    def first_bytes(self):
        if self.kind == "slowbody":
            return b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\na"
        if self.kind == "chunked":
            return b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n"
        if self.kind == "reconnect":
            return b"GET / HTTP/1.1\r\nHost: x\r\n\r\n"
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
            self.selector.modify(s, selectors.EVENT_READ, "open")
            return
        try:
            data = s.recv(65536)
        except OSError:
            data = b""
        if not data:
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

    def run(self, seconds, ready_file):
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
            for key, mask in self.selector.select(timeout=0.05):
                if key.fileobj in self.conns:
                    self.on_event(key.fileobj, key.data, mask)
        print(json.dumps({"opened": self.opened, "reopened": self.reopened, "open_at_end": len(self.conns)}))


def attack_main(args):
    resource.setrlimit(resource.RLIMIT_NOFILE, resource.getrlimit(resource.RLIMIT_NOFILE)[1:] * 2)
    Attack(args.kind, args.count, args.addresses).run(args.seconds, args.ready)


# ---------------------------------------------------------------- browser

def browse_main(args):
    expected = open(args.page, "rb").read()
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
        if status != 200 or body != expected:
            bad += 1
        time.sleep(max(0.0, 0.5 - took))
    print(json.dumps({"times": times, "bad": bad}))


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


def start_program(ns, program, work):
    folder = os.path.join(work, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    env = dict(os.environ, HANASO_LOCK_DIR=folder, HANASO_FAKE_IPV4=SERVER_IP)
    log = open(os.path.join(work, "program.log"), "w")
    proc = subprocess.Popen(["ip", "netns", "exec", ns, copy, "--headless", "--http-port", str(PORT),
                             "--serve-captions"], env=env, stdout=log, stderr=log, cwd=folder)
    page = os.path.join(work, "page.html")
    for _ in range(600):
        got = run(f"ip netns exec {ns} curl -s -m 2 -o {page} -w '%{{http_code}}' http://{SERVER_IP}:{PORT}/",
                  check=False).stdout
        if got == "200" and os.path.getsize(page) > 0:
            return proc, page
        time.sleep(0.1)
    proc.kill()
    raise RuntimeError(f"{program} did not serve its page; see {work}/program.log")


def percentile(sorted_times, share):
    return sorted_times[min(len(sorted_times) - 1, int(share * len(sorted_times)))]


def replay(nets, program, label, kind, count, addresses, seconds, work):
    proc, page = start_program(nets.srv, program, work)
    try:
        before = nets.overflows()
        ready = os.path.join(work, "ready")
        if os.path.exists(ready):
            os.remove(ready)
        attacker = subprocess.Popen(
            ["ip", "netns", "exec", nets.atk, sys.executable, __file__, "attack", kind, str(count), str(addresses),
             str(seconds + 3), ready], stdout=subprocess.PIPE, text=True)
        while not os.path.exists(ready) and attacker.poll() is None:
            time.sleep(0.05)
        browser = run(f"ip netns exec {nets.web} {sys.executable} {__file__} browse {seconds} {page}")
        attack = json.loads(attacker.communicate()[0] or "{}")
        result = json.loads(browser.stdout)
        times = sorted(result["times"])
        return (f"{kind:9} {count:6} from {addresses:3} addresses  {label}: "
                f"{len(times) - result['bad']}/{len(times)} pages, median {percentile(times, 0.5) * 1000:6.1f} ms, "
                f"p99 {percentile(times, 0.99) * 1000:7.1f} ms, slowest {times[-1] * 1000:7.1f} ms, "
                f"{sum(1 for t in times if t > 0.5)} over 0.5 s; listen overflows {nets.overflows() - before}; "
                f"attack reopened {attack.get('reopened', '?')} connections")
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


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
