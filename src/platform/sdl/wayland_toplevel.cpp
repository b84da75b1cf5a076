// Requests to the compositor that SDL does not make.
#include "platform/sdl/wayland_toplevel.h"

#include <cstdint>
#include <cstring>

#include "platform/sdl/window_system.h"

// Finds libwayland-client's functions by name at run time and works through them on objects that
// SDL already holds, so forward declarations are enough here. The two maximize calls share one
// sender, which marshals a request on the toplevel's proxy. The pointer check is separate: it asks
// for a second registry on a private queue, lets the listener note two protocols during one
// roundtrip, and takes everything down before it answers. Where an entry point is not found,
// requests do nothing and the check answers false.
struct wl_proxy;
struct wl_interface;
struct wl_event_queue;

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
  // Both lookups run once, at the first call with a toplevel, and a null result is kept too: that
  // call has to come after SDL has loaded the library.
  static const auto marshal = loaded_entry_point<Marshal>(kWaylandClient, "wl_proxy_marshal_flags");
  static const auto version = loaded_entry_point<Version>(kWaylandClient, "wl_proxy_get_version");
  if (marshal == nullptr || version == nullptr) return;
  auto* proxy = reinterpret_cast<wl_proxy*>(toplevel);
  // The null interface means that the request creates no object, and flags of 0 leave the
  // toplevel's proxy alive, which is SDL's to destroy. Marshalling only queues the request; it
  // goes out when the connection is next flushed.
  marshal(proxy, opcode, nullptr, version(proxy), 0);
}

// The protocols of the compositor's registry that the device looks for.
struct Offered {
  bool relative_pointer = false;
  bool pointer_constraints = false;
};

// Runs inside the roundtrip, once for each global announced. `data` is the caller's local Offered,
// so the registry must be gone before that goes out of scope.
void global(void* data, wl_proxy*, uint32_t, const char* interface, uint32_t) {
  auto* offered = static_cast<Offered*>(data);
  if (std::strcmp(interface, "zwp_relative_pointer_manager_v1") == 0)
    offered->relative_pointer = true;
  if (std::strcmp(interface, "zwp_pointer_constraints_v1") == 0)
    offered->pointer_constraints = true;
}
// Nothing to do, but the entry must exist: the library aborts on an event whose listener is null.
void global_remove(void*, wl_proxy*, uint32_t) {}

template <typename Function>
Function client_entry(const char* name) {
  return loaded_entry_point<Function>(kWaylandClient, name);
}

}  // namespace

void ask_not_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kUnsetMaximized);
}
void ask_maximized(xdg_toplevel* toplevel) {
  request(toplevel, kSetMaximized);
}

bool compositor_keeps_pointer(wl_display* display) {
  using CreateQueue = wl_event_queue* (*)(wl_display*);
  using DestroyQueue = void (*)(wl_event_queue*);
  using CreateWrapper = void* (*)(void*);
  using DestroyWrapper = void (*)(void*);
  using SetQueue = void (*)(wl_proxy*, wl_event_queue*);
  using AddListener = int (*)(wl_proxy*, void (**)(void), void*);
  using Roundtrip = int (*)(wl_display*, wl_event_queue*);
  using Destroy = void (*)(wl_proxy*);
  using Marshal = wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...);
  const auto create_queue = client_entry<CreateQueue>("wl_display_create_queue");
  const auto destroy_queue = client_entry<DestroyQueue>("wl_event_queue_destroy");
  const auto create_wrapper = client_entry<CreateWrapper>("wl_proxy_create_wrapper");
  const auto destroy_wrapper = client_entry<DestroyWrapper>("wl_proxy_wrapper_destroy");
  const auto set_queue = client_entry<SetQueue>("wl_proxy_set_queue");
  const auto add_listener = client_entry<AddListener>("wl_proxy_add_listener");
  const auto roundtrip = client_entry<Roundtrip>("wl_display_roundtrip_queue");
  const auto destroy = client_entry<Destroy>("wl_proxy_destroy");
  const auto marshal = client_entry<Marshal>("wl_proxy_marshal_flags");
  // A data symbol, not a function: its address is itself the interface description that
  // get_registry needs for the new proxy.
  const auto* registry_interface = client_entry<const wl_interface*>("wl_registry_interface");
  if (display == nullptr || create_queue == nullptr || destroy_queue == nullptr ||
      create_wrapper == nullptr || destroy_wrapper == nullptr || set_queue == nullptr ||
      add_listener == nullptr || roundtrip == nullptr || destroy == nullptr || marshal == nullptr ||
      registry_interface == nullptr)
    return false;
  // A registry of the device's own, on a queue of its own: SDL's events stay on SDL's queue, for
  // SDL to take.
  wl_event_queue* const queue = create_queue(display);
  if (queue == nullptr) return false;
  // The queue is set on a wrapper because setting it on the display itself would move SDL's use of
  // it as well. The registry inherits the wrapper's queue at creation, so no other thread can
  // dispatch its events before the listener is added.
  void* const wrapper = create_wrapper(display);
  Offered offered;
  if (wrapper != nullptr) {
    set_queue(static_cast<wl_proxy*>(wrapper), queue);
    // wl_display's get_registry, request 1.
    wl_proxy* const registry =
        marshal(static_cast<wl_proxy*>(wrapper), 1, registry_interface, 0, 0, nullptr);
    if (registry != nullptr) {
      // Ordered by event number, global 0 and global_remove 1. The table is static because the
      // library keeps the pointer and does not copy the entries.
      static void (*listener[])(void) = {reinterpret_cast<void (*)(void)>(&global),
                                         reinterpret_cast<void (*)(void)>(&global_remove)};
      // The compositor answers in order, so once the roundtrip is done the globals it had to
      // announce have been through the listener. This blocks until the compositor replies.
      if (add_listener(registry, listener, &offered) == 0) roundtrip(display, queue);
      destroy(registry);
    }
    destroy_wrapper(wrapper);
  }
  // Last, since the registry and the wrapper are both attached to this queue.
  destroy_queue(queue);
  return offered.relative_pointer && offered.pointer_constraints;
}

}  // namespace platform
