# Taps keys on the X server at DISPLAY through XTEST, each key's press and release (and its
# modifiers') in one write to the server, so that the server takes them at one moment: a tool
# that waits on the server between a press and its release can be held up there on a busy
# machine, past the game's first repeat, and a compositor that stamps each event as it takes it
# then hands on a held key.
#   python3 tap_keys.py key COMBO...   (as xdotool names them: Return, alt+Return, Escape)
#   python3 tap_keys.py type TEXT      (letters, digits and the signs a key of its own gives)
import sys

from x_calls import keycode as code_of, open_display, x11, xtst

MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L",
             "super": "Super_L"}


def fail(why):
    sys.exit(f"tap_keys: {why}")


display = open_display()
if not display:
    fail("cannot open the display")


def keycode(name):
    code = code_of(display, name)
    if not code:
        fail(f"no key gives {name}")
    return code


def tap(codes):
    """Presses the keys in turn and lets them go the other way round, all in one write."""
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)


def combo(words):
    codes = []
    for word in words.split("+"):
        codes.append(keycode(MODIFIERS.get(word.lower(), word)))
    return codes


def character(sign):
    # A Latin-1 sign's keysym is its own code.
    code = x11.XKeysymToKeycode(display, ord(sign))
    if not code:
        fail(f"no key gives {sign!r}")
    if x11.XKeycodeToKeysym(display, code, 0) == ord(sign):
        return [code]
    if x11.XKeycodeToKeysym(display, code, 1) == ord(sign):
        return [keycode("Shift_L"), code]
    fail(f"no key gives {sign!r} alone or with Shift")


if len(sys.argv) < 3 or sys.argv[1] not in ("key", "type"):
    fail("usage: tap_keys.py key COMBO... | tap_keys.py type TEXT")
taps = [combo(word) for word in sys.argv[2:]] if sys.argv[1] == "key" else [
    character(sign) for sign in " ".join(sys.argv[2:])]
for codes in taps:
    tap(codes)
x11.XSync(display, 0)
