#!/usr/bin/python3
# Waits until the X server at DISPLAY has the key of an X keysym down (or up), as the server
# itself holds its keyboard: status 0 once it does, 1 where it did not within the seconds given,
# 2 where the display cannot be opened or the keysym has no key there.
#   key_held.py KEYSYM down|up SECONDS
import ctypes
import sys
import time

from x_calls import keycode, open_display, x11 as x

if len(sys.argv) != 4 or sys.argv[2] not in ("down", "up"):
    sys.exit("usage: key_held.py KEYSYM down|up SECONDS")
name, wanted, seconds = sys.argv[1], sys.argv[2] == "down", float(sys.argv[3])

display = open_display()
if not display:
    print("key_held.py: cannot open the display", file=sys.stderr)
    sys.exit(2)
code = keycode(display, name)
if code == 0:
    print(f"key_held.py: no key gives {name}", file=sys.stderr)
    sys.exit(2)

# The server's keymap: a bit a key code, set where the key is down.
keys = ctypes.create_string_buffer(32)
deadline = time.monotonic() + seconds
while True:
    x.XQueryKeymap(display, keys)
    if bool(keys.raw[code // 8] >> (code % 8) & 1) == wanted:
        sys.exit(0)
    if time.monotonic() >= deadline:
        sys.exit(1)
    time.sleep(0.02)
