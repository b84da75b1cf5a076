#!/usr/bin/python3
# Waits until the machine has room in memory for one more run of a script that plays its runs side
# by side, then claims that room for the run, its parent shell, until the run has gone. A run has
# room where the memory available (MemAvailable in MEMINFO, default /proc/meminfo), less what the
# runs that claimed room before it may yet take, leaves its NEED and a RESERVE besides. A run's
# claim stands for all its processes: what it may yet take is its NEED less what its processes
# hold now (their resident sizes), so that runs that have started and not yet grown count for
# what they will take, and runs that have grown count in the memory available alone.
#
# The claims are machine-wide, whoever made them, and leave nothing behind: each is a socket in
# the abstract namespace (its name says the MEMINFO, by the first 16 hex digits of its path's
# SHA-1, as a name there holds 107 bytes at most, and the run's pid and its NEED), which the
# kernel removes as its holder ends, however it ends; and the one that looks for room holds a lock
# on the MEMINFO file itself, so that two runs never take the same room. A KILL ends the lock with
# its holder.
#
# Prints "room" once the run has its claim, and then holds it until the run's shell has gone (or
# the claim's holder is ended); where there was no room within SECONDS, prints why, with the
# figures, and ends with status 1.
#   memory_room.py NEED_MB RESERVE_MB SECONDS [MEMINFO]
import fcntl
import hashlib
import os
import signal
import socket
import sys
import time

if len(sys.argv) not in (4, 5):
    sys.exit("usage: memory_room.py NEED_MB RESERVE_MB SECONDS [MEMINFO]")
need, reserve = int(sys.argv[1]) * 1024, int(sys.argv[2]) * 1024
seconds = float(sys.argv[3])
meminfo = sys.argv[4] if len(sys.argv) == 5 else "/proc/meminfo"
run = os.getppid()
prefix = f"empires-test-run {hashlib.sha1(meminfo.encode()).hexdigest()[:16]} "
page = os.sysconf("SC_PAGE_SIZE") // 1024


def available():
    with open(meminfo) as lines:
        for line in lines:
            if line.startswith("MemAvailable:"):
                return int(line.split()[1])
    sys.exit(f"memory_room.py: no MemAvailable in {meminfo}")


def held(pid):
    """Kilobytes resident in the process pid and every process below it."""
    total, queue = 0, [pid]
    while queue:
        pid = queue.pop()
        try:
            with open(f"/proc/{pid}/statm") as statm:
                total += int(statm.read().split()[1]) * page
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/children") as children:
                    queue += [int(child) for child in children.read().split()]
        except (OSError, ValueError):
            pass
    return total


def yet_to_take():
    """Kilobytes that the runs which claimed room may yet take, and how many claims there are."""
    total, claims = 0, 0
    with open("/proc/net/unix") as sockets:
        for line in sockets:
            fields = line.split(None, 7)
            name = fields[7].rstrip("\n") if len(fields) == 8 else ""
            if not name.startswith("@" + prefix):
                continue
            try:
                pid, claimed = (int(word) for word in name[1 + len(prefix):].split())
            except ValueError:
                continue
            # A bound socket has one line; its name is unique to the run.
            claims += 1
            total += max(0, claimed - held(pid))
    return total, claims


def no_room(why):
    print(f"no room in memory for the run within {seconds:g} s: {why}", flush=True)
    sys.exit(1)


def out_of_time(*_):
    raise TimeoutError


deadline = time.monotonic() + seconds
signal.signal(signal.SIGALRM, out_of_time)
lock = os.open(meminfo, os.O_RDONLY)
signal.setitimer(signal.ITIMER_REAL, seconds)
try:
    fcntl.flock(lock, fcntl.LOCK_EX)
    signal.setitimer(signal.ITIMER_REAL, 0)
except TimeoutError:
    # The time may have run out just as the lock came.
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        no_room(f"other runs looked for room all that time, holding the lock on {meminfo}")
while True:
    free = available()
    pending, claims = yet_to_take()
    if free - pending >= need + reserve:
        break
    if time.monotonic() >= deadline:
        runs = "1 run" if claims == 1 else f"{claims} runs"
        no_room(
            f"{free // 1024} MB available, of which {runs} that started may yet take "
            f"{pending // 1024} MB, where the run needs {need // 1024} MB and "
            f"{reserve // 1024} MB must stay free"
        )
    time.sleep(0.2)
claim = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
try:
    claim.bind(f"\0{prefix}{run} {need}")
except OSError as error:
    print(f"the run's claim of room in memory could not be made: {error.strerror}", flush=True)
    sys.exit(1)
os.close(lock)
print("room", flush=True)
# Held until the run's shell has gone: a run whose shell a KILL ended leaves its processes to
# another parent.
while os.getppid() == run:
    time.sleep(0.5)
