// Takes the first left press on another program's window and hands it on late, as a window
// manager that takes every click first does: a grab that holds the pointer at the press, then,
// on a line on standard input, the press handed on to the window with the time it was made.
//   hold_press WINDOW_ID   (the id in decimal or 0x hex; the display from DISPLAY)
// It says "grabbing" once the grab stands, "held" once it holds a press, and "handed on" once
// the server has handed it on.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hold_press WINDOW_ID\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long id = std::strtoul(argv[1], &end, 0);
  if (end == argv[1] || *end != '\0' || id == 0) {
    std::fprintf(stderr, "hold_press: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "hold_press: cannot open the display\n");
    return 1;
  }
  const auto window = static_cast<Window>(id);
  // The pointer held still at the press (GrabModeSync) until it is let go.
  XGrabButton(display, Button1, AnyModifier, window, False, ButtonPressMask | ButtonReleaseMask,
              GrabModeSync, GrabModeAsync, None, None);
  XSync(display, False);
  std::printf("grabbing\n");
  std::fflush(stdout);
  XEvent ev;
  do {
    XNextEvent(display, &ev);
  } while (ev.type != ButtonPress);
  std::printf("held\n");
  std::fflush(stdout);
  std::string line;
  std::getline(std::cin, line);
  XUngrabButton(display, Button1, AnyModifier, window);
  // The press made again as if no grab had taken it, with its own time; the pointer's events
  // held since follow it.
  XAllowEvents(display, ReplayPointer, CurrentTime);
  XSync(display, False);
  std::printf("handed on\n");
  std::fflush(stdout);
  XCloseDisplay(display);
  return 0;
}
