// Requests to the compositor about a window's place on the desktop that SDL does not make.
#include "platform/sdl/wayland_toplevel.h"

#include <cstdint>

#include "platform/sdl/window_system.h"

struct wl_proxy;
struct wl_interface;

namespace platform {

namespace {

// xdg_toplevel's requests, by their number in the protocol.
constexpr uint32_t kSetMaximized = 9;
constexpr uint32_t kUnsetMaximized = 10;

// A request with no arguments, through the Wayland client library where SDL loaded it.
void request(xdg_toplevel* toplevel, uint32_t opcode) {
  using Marshal = wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...);
  using Version = uint32_t (*)(wl_proxy*);
  if (toplevel == nullptr) return;
  static const auto marshal = loaded_entry_point<Marshal>(kWaylandClient, "wl_proxy_marshal_flags");
  static const auto version = loaded_entry_point<Version>(kWaylandClient, "wl_proxy_get_version");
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
