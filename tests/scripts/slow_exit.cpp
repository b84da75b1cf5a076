// Loaded into the real game: an exit handler of a library's that takes its time, run after the
// game's own end and its window's teardown. It makes a file named by SLOW_EXIT_MARK as it starts,
// so that a test knows the game is there, then holds the exit for ten seconds (SLOW_EXIT_SECONDS
// where given). The game alone: a program it starts (the message bus's launcher that the window
// system's libraries may start where no session bus runs, say) would otherwise load it too and
// make the file as it ends.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

std::string* g_mark = nullptr;
time_t g_hold_seconds = 10;

void slow_exit() {
  if (g_mark != nullptr) {
    const int made = open(g_mark->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (made >= 0) close(made);
  }
  timespec left{g_hold_seconds, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// Registered before the game's own static objects are made: it runs after their teardown.
__attribute__((constructor)) void hold_the_exit() {
  if (const char* mark = std::getenv("SLOW_EXIT_MARK")) g_mark = new std::string(mark);
  if (const char* seconds = std::getenv("SLOW_EXIT_SECONDS")) {
    const long asked = std::strtol(seconds, nullptr, 10);
    if (asked > 0) g_hold_seconds = static_cast<time_t>(asked);
  }
  unsetenv("SLOW_EXIT_MARK");
  unsetenv("SLOW_EXIT_SECONDS");
  unsetenv("LD_PRELOAD");
  std::atexit(&slow_exit);
}

}  // namespace
