// The Wayland client library's entry points, found where SDL loaded it.
#pragma once

#include <cstdint>

struct wl_display;
struct wl_event_queue;
struct wl_interface;
struct wl_proxy;

namespace platform {

// The library, as SDL loads it.
inline constexpr const char* kWaylandClient = "libwayland-client.so.0";

// Each entry point is nullptr where the library lacks it; its user does without.
struct WaylandClient {
  int (*get_fd)(wl_display*) = nullptr;
  int (*get_error)(wl_display*) = nullptr;
  wl_event_queue* (*create_queue)(wl_display*) = nullptr;
  void (*destroy_queue)(wl_event_queue*) = nullptr;
  int (*prepare_read_queue)(wl_display*, wl_event_queue*) = nullptr;
  int (*read_events)(wl_display*) = nullptr;
  void (*cancel_read)(wl_display*) = nullptr;
  int (*roundtrip_queue)(wl_display*, wl_event_queue*) = nullptr;
  void* (*create_wrapper)(void*) = nullptr;
  void (*destroy_wrapper)(void*) = nullptr;
  void (*set_queue)(wl_proxy*, wl_event_queue*) = nullptr;
  int (*add_listener)(wl_proxy*, void (**)(void), void*) = nullptr;
  void (*destroy)(wl_proxy*) = nullptr;
  wl_proxy* (*marshal_flags)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t,
                             ...) = nullptr;
  uint32_t (*get_version)(wl_proxy*) = nullptr;
  const wl_interface* registry_interface = nullptr;
};

// The library's entry points, all nullptr until SDL has loaded it.
const WaylandClient& wayland_client();

}  // namespace platform
