#!/usr/bin/env python3
"""Memory of HanasoMain under a flood of hostile member-search datagrams.

As root: two network namespaces joined by a veth pair (192.168.78.1 runs the
program, 192.168.78.2 sends), removed again at the end; no datagram leaves
them. The sender sends COUNT team-full answers ("...,Ful") to the search
answer port, COUNT/4 search requests with a bad address to the search
request port and COUNT/10 caption lines to the display port, paced so that
the program keeps up. Then the program is closed with SIGTERM and its exit
saves (message log, input record, display log) are checked: every datagram
that was taken must stand in them once, in order.

Peers' lines in the input record stop at the session's 8 MB: past it the
check shows the first datagrams in order, and the record's notice line
counts the rest.

With --every-port the COUNT datagrams are hostile instead (broken searches,
control bytes, lone lead bytes, forged commands, oversized and empty ones,
from many addresses of the sender's LAN), spread over every UDP port the
program has bound (or only to those of --ports=P,Q,...); the caption lines
and their check stay. --seconds=S sends them for S seconds instead of COUNT. The folder's growth from after the
start to after the exit is printed beside the bytes of caption lines sent.

  scripts/memory_flood.py build/apps/HanasoMain [COUNT] [--every-port [--ports=P,...]] [--seconds=S] [--keep]
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

PROGRAM_IP, SENDER_IP = "192.168.78.1", "192.168.78.2"
# Hostile datagrams come from these addresses too, as a peer on the LAN may forge them.
FORGED_SENDERS = [f"192.168.78.{n}" for n in range(3, 67)]
# Hostile datagrams sent between two probes that the program must answer.
SYNC = 500
DISPLAY_PORT, ANSWER_PORT, REQUEST_PORT = 6711, 6718, 6722
STARTUP_LINES = [
    "999:＜番号付き表示設定ファイル２＞",
    "00075:on:x",    # display log saved at exit
    "00574:true:x",  # the input record kept (and saved at exit)
    "00598:true:x",  # the message log saved at exit
]


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def program_folder(binary, prefix):
    """A folder of its own holding a copy of the program."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copy(binary, os.path.join(folder, "HanasoMain"))
    return folder


def write_startup_settings(folder, lines, tail=b""):
    with open(os.path.join(folder, "自動読込表示設定.dp9"), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp932") + tail)


def join_namespaces(program_ns, sender_ns, made):
    """Two namespaces joined by a veth pair; each one made is added to made."""
    for ns in (program_ns, sender_ns):
        run("ip", "netns", "add", ns)
        made.append(ns)
    run("ip", "-n", program_ns, "link", "add", "eth0", "type", "veth", "peer", "name", "eth0", "netns", sender_ns)
    for ns, ip in ((program_ns, PROGRAM_IP), (sender_ns, SENDER_IP)):
        run("ip", "-n", ns, "address", "add", ip + "/24", "dev", "eth0")
        run("ip", "-n", ns, "link", "set", "eth0", "up")
        run("ip", "-n", ns, "link", "set", "lo", "up")


def start_program(folder, ns, extra_env=None):
    env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "HANASO_LOCK_DIR": folder, "HANASO_DDE_DIR": folder}
    # A sanitizer build needs its options (the leak suppressions) to end with code 0.
    env.update({name: os.environ[name] for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")
                if name in os.environ})
    env.update(extra_env or {})
    return subprocess.Popen(["ip", "netns", "exec", ns, os.path.join(folder, "HanasoMain"), "--headless"],
                            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def memory_kb(pid):
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                figures[key] = int(value.split()[0])
    return figures


def send_flood(ns, count):
    """Sends from the sender's namespace; a child process enters it."""
    code = f"""
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("{SENDER_IP}", 0))
for i in range({count}):
    s.sendto(b"{SENDER_IP},{PROGRAM_IP},n%d,Ful,1" % i, ("{PROGRAM_IP}", {ANSWER_PORT}))
    if i % 4 == 0:
        s.sendto(b"bad%d,x,y,Req,1" % i, ("{PROGRAM_IP}", {REQUEST_PORT}))
    if i % 10 == 0:
        s.sendto(b"line%d " % i + b"x" * 60, ("{PROGRAM_IP}", {DISPLAY_PORT}))
    if i % 200 == 199:
        time.sleep(0.006)
"""
    run("ip", "netns", "exec", ns, sys.executable, "-c", code)


def bound_ports(ns):
    """The UDP ports the program listens on, and the address to send each to."""
    listing = subprocess.run(["ip", "netns", "exec", ns, "ss", "-H", "-u", "-l", "-n"], check=True,
                             capture_output=True, text=True).stdout
    targets = {}
    for line in listing.splitlines():
        address, _, port = line.split()[3].rpartition(":")
        if address.startswith("127.") or address.startswith("["):
            continue
        targets[int(port)] = PROGRAM_IP if address in ("0.0.0.0", "*") else address
    return sorted(targets.items())


# Shapes of hostile datagram (Python source, run by the sender), each made unique by the number i.
HOSTILE_SHAPES = [
    r'lambda i: b"%d" % i + b"\x01" * 1000',                     # bytes to clean away
    r'lambda i: b"\x81" * 700 + b"%d" % i',                       # lone lead bytes
    r'lambda i: b"n%d," % i * 60',                                # a search of too many fields
    r'lambda i: b"192.168.77.%d,%d,x,Ans,1" % (i % 250, i)',     # answers naming strangers
    r'lambda i: b"bad%d,x,y,Req,1" % i',                          # requests with a bad address
    r'lambda i: b"$UPP1$"',                                       # probes
    r'lambda i: b"%d" % i * 200',                                 # oversized
    r'lambda i: b""',                                             # empty
    r'lambda i: b"0%d" % (i % 9) + bytes(range(32)) * 20',        # control bytes behind a row code
    r'lambda i: b"%c%d" % (i % 256, i) + b"\xff\xfe\xfd" * 100',  # bytes that are no CP932
]


def send_hostile_flood(ns, count, targets, seconds=None):
    """Datagrams of every shape to every port in turn, every tenth datagram a
    caption line; every SYNC datagrams the sender waits until the program
    answers a probe on the display port, so that no socket overflows. With
    seconds, as many as that time takes instead of count; prints how many."""
    shapes = "[" + ", ".join(HOSTILE_SHAPES) + "]"
    code = f"""
import socket, time
shapes = {shapes}
seconds = {seconds!r}
deadline = None if seconds is None else time.monotonic() + seconds
senders = {[SENDER_IP] + FORGED_SENDERS!r}
targets = {targets!r}
sockets = []
for ip in senders:
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    s.bind((ip, 0))
    sockets.append(s)
line_socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
line_socket.bind(("{SENDER_IP}", {DISPLAY_PORT}))  # where answers go
line_socket.settimeout(5)
unanswered = 0
caption_bytes = 0
i = 0
while (i < {count}) if deadline is None else (time.monotonic() < deadline):
    port, address = targets[i % len(targets)]
    sockets[i % len(sockets)].sendto(shapes[(i // len(targets)) % len(shapes)](i), (address, port))
    if i % 10 == 0:
        line = b"line%d " % i + b"x" * 60
        line_socket.sendto(line, ("{PROGRAM_IP}", {DISPLAY_PORT}))
        caption_bytes += len(line) + 2
    if i % {SYNC} == {SYNC} - 1:
        line_socket.sendto(b"$UPP1$", ("{PROGRAM_IP}", {DISPLAY_PORT}))
        try:
            while line_socket.recv(2048) != b"$UPP2$":
                pass
        except socket.timeout:
            unanswered += 1
    i += 1
print("datagrams sent:", i, "caption bytes sent:", caption_bytes, "probes unanswered:", unanswered)
"""
    subprocess.run(["ip", "netns", "exec", ns, sys.executable, "-c", code], check=True)


def folder_bytes(folder):
    return sum(os.path.getsize(os.path.join(root, name)) for root, _, names in os.walk(folder) for name in names
               if os.path.isfile(os.path.join(root, name)))


def exit_file(folder, suffix):
    names = [n for n in os.listdir(folder) if re.fullmatch(r"[0-9_]+-[0-9_]+" + re.escape(suffix), n)]
    return os.path.join(folder, names[0]) if names else None


def numbers_in(path, pattern):
    if path is None:
        return []
    with open(path, encoding="cp932", newline="") as f:
        return [int(m) for m in re.findall(pattern, f.read())]


def check_order(label, numbers):
    in_order = all(b > a for a, b in zip(numbers, numbers[1:]))
    print(f"{label}: {len(numbers)} datagrams, first {numbers[:1]}, last {numbers[-1:]}, "
          f"strictly increasing: {in_order}")


def main():
    positional = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    binary = os.path.abspath(positional[0])
    count = int(positional[1]) if len(positional) > 1 else 1000000
    every_port = "--every-port" in sys.argv
    seconds = next((float(arg.split("=", 1)[1]) for arg in sys.argv if arg.startswith("--seconds=")), None)
    ports = next(({int(port) for port in arg.split("=", 1)[1].split(",")} for arg in sys.argv
                  if arg.startswith("--ports=")), None)
    tag = f"hnmem{os.getpid() % 100000}"
    program_ns, sender_ns = tag + "-a", tag + "-b"
    folder = program_folder(binary, "hanaso-flood-")
    write_startup_settings(folder, STARTUP_LINES)
    made = []
    try:
        join_namespaces(program_ns, sender_ns, made)
        if every_port:
            for ip in FORGED_SENDERS:
                run("ip", "-n", sender_ns, "address", "add", ip + "/24", "dev", "eth0")
        program = start_program(folder, program_ns)
        time.sleep(7)  # past the deferred start
        print("after start:", memory_kb(program.pid))
        bytes_before = folder_bytes(folder)
        started = time.time()
        if every_port:
            targets = [target for target in bound_ports(program_ns) if ports is None or target[0] in ports]
            print(f"{len(targets)} ports bound:", " ".join(str(port) for port, _ in targets))
            send_hostile_flood(sender_ns, count, targets, seconds)
            sent = "hostile datagrams and their caption lines"
        else:
            send_flood(sender_ns, count)
            sent = f"{count} answers, {(count + 3) // 4} bad requests"
            sent += f" and {(count + 9) // 10} lines"
        time.sleep(5)  # what the sockets still hold
        print(f"after {sent} ({time.time() - started:.0f} s):", memory_kb(program.pid))
        program.send_signal(signal.SIGTERM)
        print("exit code:", program.wait(timeout=300))
        print(f"folder growth: {(folder_bytes(folder) - bytes_before) / 1e6:.1f} MB; files:",
              {name: os.path.getsize(os.path.join(folder, name)) for name in sorted(os.listdir(folder))
               if os.path.isfile(os.path.join(folder, name))})
        if not every_port:
            check_order("message log save",
                        numbers_in(exit_file(folder, "メッセージ.txt"), r"n(\d+)\(" + re.escape(SENDER_IP) + r"\)"))
            record = exit_file(folder, "入力記録.txt")
            check_order("input record save", numbers_in(record, re.escape(PROGRAM_IP) + r",n(\d+),Ful"))
            check_order("input record save, bad addresses", numbers_in(record, r"：bad(\d+)"))
        check_order("display log save", numbers_in(exit_file(folder, ".txt"), r"line(\d+) x"))
        print("files:", sorted(os.listdir(folder)))
    finally:
        for ns in made:
            subprocess.run(["ip", "netns", "delete", ns])
        if "--keep" not in sys.argv:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
