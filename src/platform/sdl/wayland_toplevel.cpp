// Requests to the compositor about a window's place on the desktop that SDL does not make.
#include "platform/sdl/wayland_toplevel.h"

#include <dlfcn.h>

#include <cstdint>

struct wl_proxy;
struct wl_interface;

namespace platform {

namespace {

// xdg_toplevel's requests, by their number in the protocol.
constexpr uint32_t kSetMaximized = 9;
constexpr uint32_t kUnsetMaximized = 10;

// A request with no arguments, through the Wayland client library where SDL loaded it: the game
// links nothing of Wayland.
void request(xdg_toplevel* toplevel, uint32_t opcode) {
  using Marshal = wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...);
  using Version = uint32_t (*)(wl_proxy*);
  static void* const client = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (client == nullptr || toplevel == nullptr) return;
  static const auto marshal = reinterpret_cast<Marshal>(dlsym(client, "wl_proxy_marshal_flags"));
  static const auto version = reinterpret_cast<Version>(dlsym(client, "wl_proxy_get_version"));
  if (marshal == nullptr || version == nullptr) return;
  auto* proxy = reinterpret_cast<wl_proxy*>(toplevel);
  marshal(proxy, opcode, nullptr, version(proxy), 0);
}

}  // namespace

void ask_not_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kUnsetMaximized);
}
void ask_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kSetMaximized);
}

}  // namespace platform
