// Why SDL's X driver could not start: who listens where Xlib looks for the display DISPLAY names.
#include "platform/sdl/x/why_no_x_server.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/sdl/socket_answer.h"

namespace platform {

namespace {

// The host before DISPLAY's last ':' is empty or "unix" for a display of this machine.
bool of_this_machines_form(const char* display) {
  const char* colon = std::strrchr(display, ':');
  if (colon == nullptr) return false;
  const std::string host(display, colon);
  return host.empty() || host == "unix";
}

// A display of this machine, ":N" or "unix:N" with an optional ".SCREEN", as the X library reads
// the name (xcb_parse_display): each number as strtoul reads it, so ":+N" and ":0N" are display N
// too, and nothing may follow them. The X library cannot read any other name of this form.
struct LocalDisplay {
  int number;
  int screen;
};

std::optional<LocalDisplay> local_display(const char* display) {
  if (display == nullptr || !of_this_machines_form(display)) return std::nullopt;
  // Where the number read ends, nullptr where there is none.
  const auto read = [](const char* from, int& number) -> const char* {
    char* end = nullptr;
    number = static_cast<int>(std::strtoul(from, &end, 10));
    return end != from ? end : nullptr;
  };
  LocalDisplay local{0, 0};
  const char* rest = read(std::strrchr(display, ':') + 1, local.number);
  if (rest != nullptr && *rest == '.') rest = read(rest + 1, local.screen);
  if (rest == nullptr || *rest != '\0') return std::nullopt;
  return local;
}

// The server of a display of this machine listens on a socket named after its number, in the
// abstract namespace, in /tmp/.X11-unix, or both.
bool x_server_listens(const LocalDisplay& local) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(local.number);
  return socket_listens(std::string(1, '\0') + path) || socket_listens(path);
}

}  // namespace

XServerAnswer local_x_server_at(const char* display) {
  const std::optional<LocalDisplay> local = local_display(display);
  if (!local) return XServerAnswer::unknown;
  return x_server_listens(*local) ? XServerAnswer::listens : XServerAnswer::silent;
}

std::string why_no_x_server(const char* display) {
  if (display == nullptr || *display == '\0') return "DISPLAY is not set";
  const std::string named = std::string("DISPLAY=") + display;
  const std::optional<LocalDisplay> local = local_display(display);
  if (!local && of_this_machines_form(display)) return named + " is not a display name";
  if (!local)
    return named + " could not be opened (no window system there, or it refused the connection)";
  if (!x_server_listens(*local)) return "no window system answered at " + named;
  // Xlib refuses a screen that the server does not have the same way as a server that refuses
  // the game.
  if (local->screen == 0) return "the window system at " + named + " refused the connection";
  return "the window system at " + named + " refused the connection, or has no screen " +
         std::to_string(local->screen);
}

}  // namespace platform
