// The Wayland client library's entry points, found where SDL loaded it.
#include "platform/sdl/wayland/wayland_client.h"

#include <type_traits>

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

WaylandClient look_up(void* library) {
  const auto entry = [library](auto& point, const char* name) {
    point = entry_point<std::remove_reference_t<decltype(point)>>(library, name);
  };
  WaylandClient found;
  entry(found.get_fd, "wl_display_get_fd");
  entry(found.get_error, "wl_display_get_error");
  entry(found.create_queue, "wl_display_create_queue");
  entry(found.destroy_queue, "wl_event_queue_destroy");
  entry(found.prepare_read_queue, "wl_display_prepare_read_queue");
  entry(found.read_events, "wl_display_read_events");
  entry(found.cancel_read, "wl_display_cancel_read");
  entry(found.roundtrip_queue, "wl_display_roundtrip_queue");
  entry(found.create_wrapper, "wl_proxy_create_wrapper");
  entry(found.destroy_wrapper, "wl_proxy_wrapper_destroy");
  entry(found.set_queue, "wl_proxy_set_queue");
  entry(found.add_listener, "wl_proxy_add_listener");
  entry(found.destroy, "wl_proxy_destroy");
  entry(found.marshal_flags, "wl_proxy_marshal_flags");
  entry(found.get_version, "wl_proxy_get_version");
  entry(found.registry_interface, "wl_registry_interface");
  return found;
}

}  // namespace

const WaylandClient& wayland_client() {
  static const WaylandClient none;
  // The reference taken stays: once loaded, the library and its entry points stay whatever SDL
  // unloads, so they are looked up once.
  void* library = window_system_library(kWaylandClient);
  if (library == nullptr) return none;
  static const WaylandClient found = look_up(library);
  return found;
}

}  // namespace platform
