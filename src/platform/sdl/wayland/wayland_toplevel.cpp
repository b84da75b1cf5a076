// Requests to the compositor that SDL does not make.
#include "platform/sdl/wayland/wayland_toplevel.h"

#include <cstdint>
#include <cstring>

#include "platform/sdl/wayland/wayland_client.h"

namespace platform {

namespace {

// xdg_toplevel's requests, by their number in the protocol.
constexpr uint32_t kSetMaximized = 9;
constexpr uint32_t kUnsetMaximized = 10;

// A request with no arguments, through the Wayland client library where SDL loaded it.
void request(xdg_toplevel* toplevel, uint32_t opcode) {
  const WaylandClient& library = wayland_client();
  if (toplevel == nullptr || library.marshal_flags == nullptr || library.get_version == nullptr)
    return;
  auto* proxy = reinterpret_cast<wl_proxy*>(toplevel);
  library.marshal_flags(proxy, opcode, nullptr, library.get_version(proxy), 0);
}

// The protocols of the compositor's registry that the device looks for.
struct Offered {
  bool relative_pointer = false;
  bool pointer_constraints = false;
};

void global(void* data, wl_proxy*, uint32_t, const char* interface, uint32_t) {
  auto* offered = static_cast<Offered*>(data);
  if (std::strcmp(interface, "zwp_relative_pointer_manager_v1") == 0)
    offered->relative_pointer = true;
  if (std::strcmp(interface, "zwp_pointer_constraints_v1") == 0)
    offered->pointer_constraints = true;
}
void global_remove(void*, wl_proxy*, uint32_t) {}

}  // namespace

void ask_not_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kUnsetMaximized);
}
void ask_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kSetMaximized);
}

bool compositor_keeps_pointer(wl_display* connection) {
  const WaylandClient& library = wayland_client();
  if (connection == nullptr || library.create_queue == nullptr ||
      library.destroy_queue == nullptr || library.create_wrapper == nullptr ||
      library.destroy_wrapper == nullptr || library.set_queue == nullptr ||
      library.add_listener == nullptr || library.roundtrip_queue == nullptr ||
      library.destroy == nullptr || library.marshal_flags == nullptr ||
      library.registry_interface == nullptr)
    return false;
  // A registry of the device's own, on a queue of its own: SDL's events stay on SDL's queue, for
  // SDL to take.
  wl_event_queue* const queue = library.create_queue(connection);
  if (queue == nullptr) return false;
  void* const wrapper = library.create_wrapper(connection);
  Offered offered;
  if (wrapper != nullptr) {
    library.set_queue(static_cast<wl_proxy*>(wrapper), queue);
    // wl_display's get_registry, request 1.
    wl_proxy* const registry = library.marshal_flags(static_cast<wl_proxy*>(wrapper), 1,
                                                     library.registry_interface, 0, 0, nullptr);
    if (registry != nullptr) {
      static void (*listener[])(void) = {reinterpret_cast<void (*)(void)>(&global),
                                         reinterpret_cast<void (*)(void)>(&global_remove)};
      if (library.add_listener(registry, listener, &offered) == 0)
        library.roundtrip_queue(connection, queue);
      library.destroy(registry);
    }
    library.destroy_wrapper(wrapper);
  }
  library.destroy_queue(queue);
  return offered.relative_pointer && offered.pointer_constraints;
}

}  // namespace platform
