// Loaded into the real game ahead of the Wayland client library: after a USR2, the game's next
// flush of its Wayland connection carries a request that the compositor refuses (the binding of a
// global it never offered), and the compositor cuts the connection, as it does for any request it
// takes for a broken promise. The moment the request went, in microseconds of the real-time clock,
// goes to the file that COMPOSITOR_CUT_MARK names. The game links SDL dynamically, and SDL the
// library, so its call comes here.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

volatile std::sig_atomic_t g_cut_asked = 0;

void ask_for_the_cut(int) {
  g_cut_asked = 1;
}

struct AskedByUsr2 {
  AskedByUsr2() { std::signal(SIGUSR2, &ask_for_the_cut); }
} g_asked_by_usr2;

}  // namespace

extern "C" int wl_display_flush(wl_display* display) {
  using Flush = int (*)(wl_display*);
  static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "wl_display_flush"));
  if (g_cut_asked == 0) return flush(display);
  g_cut_asked = 0;
  constexpr std::uint32_t kNoSuchGlobal = 0xFFFFFFF0u;
  wl_registry_bind(wl_display_get_registry(display), kNoSuchGlobal, &wl_seat_interface, 1);
  // Noted before the request goes: the game may be gone as soon as it has.
  timespec sent{};
  clock_gettime(CLOCK_REALTIME, &sent);
  const std::string at = std::to_string(sent.tv_sec * 1000000LL + sent.tv_nsec / 1000) + "\n";
  if (const char* mark = std::getenv("COMPOSITOR_CUT_MARK")) {
    const int fd = open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      (void)write(fd, at.data(), at.size());
      close(fd);
    }
  }
  return flush(display);
}
