// The Wayland client library's entry points, found where SDL loaded it.
#include "platform/sdl/wayland/wayland_client.h"

#include "platform/sdl/window_system.h"

namespace platform {

namespace {

// Fills a table of pointers by symbol name from the library handle it is given, so callers test a
// pointer before going through it. WaylandReader stays idle if one of the six it needs is nullptr,
// while wayland_connection_error then answers 0.
WaylandClient look_up(void* library) {
  WaylandClient found;
  find_entry_point(library, found.get_fd, "wl_display_get_fd");
  find_entry_point(library, found.get_error, "wl_display_get_error");
  find_entry_point(library, found.create_queue, "wl_display_create_queue");
  find_entry_point(library, found.destroy_queue, "wl_event_queue_destroy");
  // A prepare that succeeds must be followed by one read or cancel, or other threads reading the
  // connection would wait on it.
  find_entry_point(library, found.prepare_read_queue, "wl_display_prepare_read_queue");
  find_entry_point(library, found.read_events, "wl_display_read_events");
  find_entry_point(library, found.cancel_read, "wl_display_cancel_read");
  find_entry_point(library, found.roundtrip_queue, "wl_display_roundtrip_queue");
  find_entry_point(library, found.create_wrapper, "wl_proxy_create_wrapper");
  find_entry_point(library, found.destroy_wrapper, "wl_proxy_wrapper_destroy");
  find_entry_point(library, found.set_queue, "wl_proxy_set_queue");
  find_entry_point(library, found.add_listener, "wl_proxy_add_listener");
  find_entry_point(library, found.destroy, "wl_proxy_destroy");
  find_entry_point(library, found.marshal_flags, "wl_proxy_marshal_flags");
  find_entry_point(library, found.get_version, "wl_proxy_get_version");
  // A data object, not a function: the pointer is the address of the library's interface
  // description.
  find_entry_point(library, found.registry_interface, "wl_registry_interface");
  return found;
}

}  // namespace

const WaylandClient& wayland_client() {
  return window_system_entry_points<WaylandClient, look_up>(kWaylandClient);
}

}  // namespace platform
