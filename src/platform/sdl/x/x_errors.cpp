// Xlib's handlers: a broken connection or a refused request ends the game as a lost display.
#include "platform/sdl/x/x_errors.h"

#include <atomic>

#include "platform/sdl/way_out.h"
#include "platform/sdl/x/x_client.h"

namespace platform {

namespace {

int x_connection_broken(Display*) {
  leave_for_lost_display();
}

// The game's X window as it stands, None once the game has let go of it; kNotTold until the game
// says which it is (X's resource ids keep their top bits clear, so no window is ever that).
constexpr unsigned long kNotTold = ~0UL;
std::atomic<unsigned long> g_x_window{kNotTold};

// Xlib calls this for a failed request that nobody guards (SDL sets a handler of its own around
// the requests it expects may fail, and passes the others on to the one it found at its start).
// A request that names a window the game no longer has is no loss of the display: SDL wakes its
// event loop through a second connection of its own, whose request can reach the server after
// the window it names has been remade or destroyed by the game itself.
int x_request_refused(Display* display, XErrorEvent* error) {
  const unsigned long window = g_x_window.load();
  if (error->error_code == BadWindow && window != kNotTold && error->resourceid != window) return 0;
  char name[128] = "";
  if (x_client().get_error_text != nullptr)
    x_client().get_error_text(display, error->error_code, name, sizeof name);
  leave_for_lost_display(name);
}

}  // namespace

// Xlib's answers to a broken connection and to a refused request both call exit() inside the
// event poll of whichever thread met it: the static objects are destroyed while the game thread
// still naps on them or draws on its pages, which hangs the process or crashes it.
void leave_for_lost_display_on_x_errors() {
  // Loaded for good: the handlers are the library's own state. Where X is not installed there is
  // no X display to lose.
  const XClient& xlib = x_client(true);
  if (xlib.set_io_error_handler != nullptr) xlib.set_io_error_handler(&x_connection_broken);
  if (xlib.set_error_handler != nullptr) xlib.set_error_handler(&x_request_refused);
}

void x_window_in_use(unsigned long window) {
  g_x_window.store(window);
}

}  // namespace platform
