// The leaks LeakSanitizer passes over in the sanitized build: those made inside outside libraries
// that the game does not own, which it could not free. The sanitizer's runtime asks the program for
// them at its leak check, so they hold whoever runs it (CTest, build.sh, a developer by hand); each
// names a library, and passes over a leak with any frame of that library's on its stack. SDL is not
// among them: what the game leaks through SDL (a surface, a buffer of SDL's never freed) is the
// game's.
//
// libdbus-1: SDL's start asks it for the session bus. Where there is none and DISPLAY is set (a
// bare X session, an ssh forward, many VNC desktops) it tries to start one for that display, and
// where that fails (no dbus-launch, or no server answering) it leaves what it read behind.

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
