// Loaded into the real game ahead of SDL: after a USR1, the game's main thread stalls as it next
// looks for SDL's events, as a main thread busy drawing or left unscheduled on a loaded machine
// does, reading nothing of the window system's connection meanwhile, until the file that
// MAIN_THREAD_STALL names with ".end" after it is there, or for a minute at most. Once the stall
// has begun the file itself is made. The game links SDL dynamically, so its call comes here.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

union SDL_Event;

namespace {

volatile std::sig_atomic_t g_stall_asked = 0;

void ask_for_the_stall(int) {
  g_stall_asked = 1;
}

// Made as the library loads, on the main thread.
struct AskedByUsr1 {
  AskedByUsr1() : main_thread(pthread_self()) { std::signal(SIGUSR1, &ask_for_the_stall); }
  pthread_t main_thread;
} g_asked_by_usr1;

void stall(const std::string& mark) {
  const int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd >= 0) close(fd);
  const std::string end = mark + ".end";
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (access(end.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  using Poll = int (*)(SDL_Event*);
  static const auto poll = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  if (g_stall_asked != 0 && pthread_equal(pthread_self(), g_asked_by_usr1.main_thread)) {
    g_stall_asked = 0;
    if (const char* mark = std::getenv("MAIN_THREAD_STALL")) stall(mark);
  }
  return poll(event);
}
