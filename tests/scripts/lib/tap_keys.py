# Taps keys on the X server at DISPLAY through XTEST, each key's press and release (and its
# modifiers') in one write to the server, so that the server takes them at one moment: a tool
# that waits on the server between a press and its release can be held up there on a busy
# machine, past the game's first repeat, and a compositor that stamps each event as it takes it
# then hands on a held key.
#   python3 tap_keys.py key COMBO...   (as xdotool names them: Return, alt+Return, Escape)
#   python3 tap_keys.py type TEXT      (letters, digits and the signs a key of its own gives)
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L",
             "super": "Super_L"}


def fail(why):
    sys.exit(f"tap_keys: {why}")


display = x11.XOpenDisplay(None)
if not display:
    fail("cannot open the display")


def keycode(name):
    keysym = x11.XStringToKeysym(name.encode())
    code = x11.XKeysymToKeycode(display, keysym) if keysym else 0
    if not code:
        fail(f"no key gives {name}")
    return code, keysym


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
        codes.append(keycode(MODIFIERS.get(word.lower(), word))[0])
    return codes


def character(sign):
    # A Latin-1 sign's keysym is its own code.
    code = x11.XKeysymToKeycode(display, ord(sign))
    if not code:
        fail(f"no key gives {sign!r}")
    if x11.XKeycodeToKeysym(display, code, 0) == ord(sign):
        return [code]
    if x11.XKeycodeToKeysym(display, code, 1) == ord(sign):
        return [keycode("Shift_L")[0], code]
    fail(f"no key gives {sign!r} alone or with Shift")


if len(sys.argv) < 3 or sys.argv[1] not in ("key", "type"):
    fail("usage: tap_keys.py key COMBO... | tap_keys.py type TEXT")
taps = [combo(word) for word in sys.argv[2:]] if sys.argv[1] == "key" else [
    character(sign) for sign in " ".join(sys.argv[2:])]
for codes in taps:
    tap(codes)
x11.XSync(display, 0)
