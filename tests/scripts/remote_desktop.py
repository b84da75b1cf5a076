#!/usr/bin/python3
# A mouse and a keyboard for a mutter that runs without a screen: one session of its remote-desktop
# interface on the session bus, kept for as long as this runs (mutter ends a session whose caller
# leaves the bus), fed one line a command from standard input:
#   move DX DY      the pointer by (DX, DY), as a mouse's motion does
#   press BUTTON    / release BUTTON   (1 left, 2 middle, 3 right)
#   key KEYSYM      a key down and up (an X keysym, as a number)
#   down KEYSYM     / up KEYSYM
# Each command's answer is a line: "ok", or "error: WHY".
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.gnome.Mutter.RemoteDesktop"
BUTTONS = {"1": 0x110, "2": 0x112, "3": 0x111}


def call(path, interface, method, args=None):
    return bus.call_sync(NAME, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 5000,
                         None)


# The script starts this once mutter's sockets are there, and a busy mutter may not have taken its
# name on the bus by then: the name is waited for, twenty seconds at most, and where there is no
# session the first line says why.
try:
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + 20
    while not bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "NameHasOwner", GLib.Variant("(s)", (NAME,)), None,
                            Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]:
        if time.monotonic() > deadline:
            raise RuntimeError("mutter took no name " + NAME + " on the bus within 20 s")
        time.sleep(0.05)
    session = call("/org/gnome/Mutter/RemoteDesktop", NAME, "CreateSession").unpack()[0]
    SESSION = NAME + ".Session"
    call(session, SESSION, "Start")
except Exception as e:  # noqa: BLE001 - the answer says why
    print("error:", e, flush=True)
    sys.exit(1)
print("ok", flush=True)
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    try:
        if words[0] == "move":
            call(session, SESSION, "NotifyPointerMotionRelative",
                 GLib.Variant("(dd)", (float(words[1]), float(words[2]))))
        elif words[0] in ("press", "release"):
            call(session, SESSION, "NotifyPointerButton",
                 GLib.Variant("(ib)", (BUTTONS[words[1]], words[0] == "press")))
        elif words[0] in ("key", "down", "up"):
            keysym = int(words[1], 0)
            for state in ((True, False) if words[0] == "key" else (words[0] == "down",)):
                call(session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, state)))
        else:
            raise ValueError("no command " + words[0])
        print("ok", flush=True)
    except Exception as e:  # noqa: BLE001 - the answer says why
        print("error:", e, flush=True)
