#!/usr/bin/env python3
"""The caption server's answers to browsers while slow clients hold connections.

Runs the program's caption server (build/bench/bench_caption_server_load, on
loopback) and, for each attack, opens its connections, keeps them going for
the attack's time, and meanwhile asks for the page as a browser would, one
request every two seconds from an address of its own, timing each answer.

  trickle:  connections sending one header line every 5 s, never ending it
  idle:     connections that send nothing

  scripts/slow_clients.py build/bench/bench_caption_server_load [CONNECTIONS] [ADDRESSES] [SECONDS] [trickle|idle]
"""
import os
import resource
import socket
import subprocess
import sys
import tempfile
import time

BROWSER_IP = "127.0.0.250"


def open_attack(port, count, addresses):
    conns = []
    for i in range(count):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setblocking(False)
        s.bind((f"127.0.{1 + i % addresses // 250}.{2 + i % addresses % 250}", 0))
        try:
            s.connect(("127.0.0.1", port))
        except BlockingIOError:
            pass
        conns.append(s)
    return conns


def trickle(conns, started):
    alive = 0
    for s in conns:
        try:
            if time.monotonic() - started < 1:
                s.send(b"GET / HTTP/1.1\r\nHost: x\r\n")
            else:
                s.send(b"X-a: b\r\n")
            alive += 1
        except OSError:
            pass
    return alive


def browser_request(port):
    start = time.monotonic()
    s = socket.create_connection(("127.0.0.1", port), timeout=10, source_address=(BROWSER_IP, 0))
    s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
    data = b""
    while True:
        chunk = s.recv(65536)
        if not chunk:
            break
        data += chunk
    s.close()
    return time.monotonic() - start, data.split(b"\r\n", 1)[0]


def main():
    server = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1100
    addresses = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    seconds = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    kind = sys.argv[5] if len(sys.argv) > 5 else "trickle"
    resource.setrlimit(resource.RLIMIT_NOFILE, (count + 1000, count + 1000))
    work = tempfile.mkdtemp()
    env = dict(os.environ, HANASO_FAKE_IPV4="")
    program = subprocess.Popen([server, work, str(seconds + 10)], env=env, stdout=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"{work}/port") and os.path.getsize(f"{work}/port") > 0:
                break
            time.sleep(0.1)
        port = int(open(f"{work}/port").read())
        conns = open_attack(port, count, addresses)
        started = time.monotonic()
        next_trickle, times, answers = started, [], []
        while time.monotonic() - started < seconds:
            if kind == "trickle" and time.monotonic() >= next_trickle:
                trickle(conns, started)
                next_trickle += 5
            took, status = browser_request(port)
            times.append(took)
            answers.append(status)
            time.sleep(2)
        ok = sum(1 for a in answers if a.startswith(b"HTTP/1.1 200"))
        print(f"{kind}: {count} connections from {addresses} addresses for {seconds} s: "
              f"{ok} of {len(answers)} browser requests answered 200, "
              f"slowest {max(times) * 1000:.0f} ms, median {sorted(times)[len(times) // 2] * 1000:.0f} ms")
        for s in conns:
            s.close()
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()
