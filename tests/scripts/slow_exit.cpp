// Loaded into the real game: an exit handler of a library's that takes its time, run after the
// game's own end and its window's teardown. It makes a file named by SLOW_EXIT_MARK as it starts,
// so that a test knows the game is there, then holds the exit for ten seconds.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

void slow_exit() {
  if (const char* mark = std::getenv("SLOW_EXIT_MARK")) {
    const int made = open(mark, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (made >= 0) close(made);
  }
  timespec left{10, 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// Registered before the game's own static objects are made: it runs after their teardown.
__attribute__((constructor)) void hold_the_exit() {
  std::atexit(&slow_exit);
}

}  // namespace
