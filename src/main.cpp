// Process entry: opens the window, runs the game on its own thread and presents its pages.
#include <SDL.h>

#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "setup/start_program.h"

int main(int, char**) {
  int status = 0;
  {
    platform::SdlDevice device;
    if (!device.open()) return 1;
    platform::set_device(&device);
    platform::reset_runtime();  // the screen's pages exist from here on
    status = device.run([] { game::start_program(); });
    platform::set_device(nullptr);
  }
  // The window is gone; a TERM or Ctrl+C while the exit still runs ends it at once (see EndBound).
  return status;
}
