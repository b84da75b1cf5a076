// The end's bound: an end asked for once the window is open ends the process in time.
#include "platform/sdl/end_bound.h"

#include <semaphore.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <utility>

#include "platform/sdl/way_out.h"

namespace platform {

namespace {

// The end's bound, shared with the signal handlers: never freed, so that a handler running as a
// bound ends meets nothing gone. One bound at a time.
sem_t g_end_wake;  // posted by an end asked for, and by the bound's own end
std::atomic<int> g_end_status{0};
std::atomic<int> g_end_signals{0};
// Whether a bound lives, and the handlers of ours running now that began while it lived: the
// bound's end waits for those, each of which puts ours back over SDL's, which it called, before
// SDL's end looks at what stands. A signal that finds the bound ended never reaches SDL's handler.
std::atomic<bool> g_bound_lives{false};
std::atomic<int> g_handlers_running{0};
// The handlers SDL put on Ctrl+C and TERM, which ours pass the signal on to; the bound takes a
// signal only where SDL took it.
struct sigaction g_kept_int {};
struct sigaction g_kept_term {};

[[noreturn]] void leave_for_unanswered_display() {
  if (!first_out()) leave_it_to_the_first_out();
  say("the display did not answer: the game ends, leaving its window to the window system\n");
  _exit(g_end_status.load());
}

// The player asked twice: the game ends there and then, whether or not the window system would
// have let go in time. Returns where another leave is under way, for that one to finish.
void leave_at_a_second_signal() {
  if (!first_out()) return;
  say("a second signal: the game ends at once, leaving its window to the window system\n");
  _exit(g_end_status.load());
}

bool has_handler(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

void end_asked_by_signal(int number, siginfo_t* info, void* context);

struct sigaction end_handler() {
  struct sigaction ours {};
  ours.sa_sigaction = &end_asked_by_signal;
  ours.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&ours.sa_mask);
  return ours;
}

bool is_ours(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == &end_asked_by_signal;
}

void end_asked_by_signal(int number, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  g_handlers_running.fetch_add(1);
  // The bound has ended: the signal ends the process at once with the game's status and without a
  // word, from the end of the window's teardown to the process's end (SDL's own end and the exit
  // still run: the static objects, the libraries' exit handlers). SDL's handler, given the signal,
  // would take it as a close that nothing reads any more, and SDL's end would put the default
  // back, for the signal to end the game by itself.
  if (!g_bound_lives.load()) _exit(g_end_status.load());
  if (g_end_signals.fetch_add(1) > 0) leave_at_a_second_signal();
  sem_post(&g_end_wake);
  // SDL makes it a close, for the event loop to read.
  const struct sigaction& kept = number == SIGINT ? g_kept_int : g_kept_term;
  if ((kept.sa_flags & SA_SIGINFO) != 0)
    kept.sa_sigaction(number, info, context);
  else
    kept.sa_handler(number);
  // SDL's handler puts itself back in place: ours goes back over it.
  const struct sigaction ours = end_handler();
  sigaction(number, &ours, nullptr);
  g_handlers_running.fetch_sub(1);
  errno = saved_errno;
}

}  // namespace

EndBound::EndBound(std::chrono::milliseconds bound) : bound_(bound) {
  static const bool wake_made = sem_init(&g_end_wake, 0, 0) == 0;
  (void)wake_made;
  while (sem_trywait(&g_end_wake) == 0) {
  }
  g_end_status.store(0);
  g_end_signals.store(0);
  g_bound_lives.store(true);
  watcher_ = std::thread([this] { watch(); });
  const struct sigaction ours = end_handler();
  for (auto [number, kept] : {std::pair{SIGINT, &g_kept_int}, std::pair{SIGTERM, &g_kept_term}}) {
    struct sigaction found {};
    sigaction(number, nullptr, &found);
    // An earlier bound's handler stays in place from its end (SDL, started again, then took no
    // signal of its own): the signal is passed on to what that bound found.
    if (!is_ours(found)) *kept = found;
    // One ignored stays ignored (Ctrl+C for a game started in the background of a script), and
    // one at its default ends the game by itself.
    if (has_handler(*kept)) sigaction(number, &ours, nullptr);
  }
}

EndBound::~EndBound() {
  // Ours stay in place, and end the process from here on (see end_asked_by_signal); a handler
  // that began while the bound lived puts ours back over SDL's.
  g_bound_lives.store(false);
  while (g_handlers_running.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  done_.store(true);
  sem_post(&g_end_wake);
  watcher_.join();
}

void EndBound::game_ended(int status) {
  g_end_status.store(status);
  sem_post(&g_end_wake);
}

void EndBound::watch() {
  while (sem_wait(&g_end_wake) != 0) {
  }
  if (done_.load()) return;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const auto bound_ns = std::chrono::nanoseconds(bound_).count();
  deadline.tv_sec += static_cast<time_t>(bound_ns / 1'000'000'000);
  deadline.tv_nsec += static_cast<long>(bound_ns % 1'000'000'000);
  if (deadline.tv_nsec >= 1'000'000'000) {
    ++deadline.tv_sec;
    deadline.tv_nsec -= 1'000'000'000;
  }
  // Woken again by another end asked for, or by the bound's own end.
  for (;;) {
    if (sem_clockwait(&g_end_wake, CLOCK_MONOTONIC, &deadline) == 0) {
      if (done_.load()) return;
    } else if (errno == ETIMEDOUT) {
      break;
    }
  }
  leave_for_unanswered_display();
}

}  // namespace platform
