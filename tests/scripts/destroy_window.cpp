// Destroys a window of another program, as a misbehaving tool or window manager might: the
// display-loss test's way to take the game's window from under it.
//   destroy_window WINDOW_ID   (the id in decimal or 0x hex; the display from DISPLAY)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: destroy_window WINDOW_ID\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long id = std::strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || id == 0) {
    std::fprintf(stderr, "destroy_window: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "destroy_window: cannot open the display\n");
    return 1;
  }
  XDestroyWindow(display, static_cast<Window>(id));
  // The request reaches the server, and any error with it comes back (Xlib's default handler
  // reports it and ends this program with status 1), before the connection closes.
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
