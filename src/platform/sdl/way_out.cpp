// The process's one way out where the game ends on its own: the first out speaks and ends it.
#include "platform/sdl/way_out.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "platform/sdl/window_opening.h"

namespace platform {

namespace {

std::atomic<bool> g_leaving{false};

}  // namespace

bool first_out() {
  return !g_leaving.exchange(true);
}

void leave_it_to_the_first_out() {
  for (;;) pause();
}

void say(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t wrote = write(STDERR_FILENO, text, left);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
}

void leave_for_lost_display(const char* why) {
  if (!first_out()) leave_it_to_the_first_out();
  say(window_opening() ? "cannot start the display: the display was lost while the window opened"
                       : "the display was lost: the game ends");
  if (why != nullptr && why[0] != '\0') {
    say(" (");
    say(why);
    say(")");
  }
  say("\n");
  _exit(1);
}

}  // namespace platform
