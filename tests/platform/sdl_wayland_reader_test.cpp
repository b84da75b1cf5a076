// The Wayland connection read off as the compositor sends, whatever the main thread does: the
// test plays the compositor at the far end of a socket pair, and the client library's own
// calls play SDL's event loop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-client.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/wayland/wayland_reader.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The compositor's events that the tests send: wl_registry.global, each carrying an interface
// name long enough for a few events to fill a page, so that the socket's room runs out in some
// hundreds of them.
constexpr uint32_t kRegistry = 2;  // the client's first object after the display
const std::string kInterface(1000, 'i');

std::vector<char> global_event(uint32_t name) {
  std::vector<uint32_t> words{kRegistry, 0, name, static_cast<uint32_t>(kInterface.size() + 1)};
  const std::size_t text_words = (kInterface.size() + 1 + 3) / 4;
  std::vector<char> event((words.size() + text_words + 1) * 4, 0);
  words[1] = static_cast<uint32_t>(event.size()) << 16;  // opcode 0, the global
  std::memcpy(event.data(), words.data(), words.size() * 4);
  std::memcpy(event.data() + words.size() * 4, kInterface.c_str(), kInterface.size());
  const uint32_t version = 1;
  std::memcpy(event.data() + event.size() - 4, &version, 4);
  return event;
}

// The client's end: the connection with its registry, whose globals it counts as they are
// dispatched.
class Client {
 public:
  explicit Client(int fd) : display_(wl_display_connect_to_fd(fd)) {
    if (display_ == nullptr) return;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kListener, this);
    wl_display_flush(display_);
  }
  ~Client() {
    if (registry_ != nullptr) wl_registry_destroy(registry_);
    if (display_ != nullptr) wl_display_disconnect(display_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  wl_display* display() const { return display_; }
  uint32_t globals() const { return globals_.load(); }
  uint32_t last() const { return last_.load(); }

  // One pass of SDL's event loop: what has come is read, without a wait, and dispatched.
  void pump() {
    if (wl_display_prepare_read(display_) == 0) {
      pollfd ready{wl_display_get_fd(display_), POLLIN, 0};
      if (poll(&ready, 1, 0) > 0)
        wl_display_read_events(display_);
      else
        wl_display_cancel_read(display_);
    }
    wl_display_dispatch_pending(display_);
  }
  // SDL's wait for events: the next that comes, or `timeout_ms`.
  void wait(int timeout_ms) {
    if (wl_display_prepare_read(display_) != 0) {
      wl_display_dispatch_pending(display_);
      return;
    }
    pollfd ready{wl_display_get_fd(display_), POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) > 0)
      wl_display_read_events(display_);
    else
      wl_display_cancel_read(display_);
    wl_display_dispatch_pending(display_);
  }

 private:
  static void global(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
    auto* client = static_cast<Client*>(data);
    if (kInterface != interface) return;
    client->globals_.fetch_add(1);
    client->last_.store(name);
  }
  static void global_remove(void*, wl_registry*, uint32_t) {}
  static constexpr wl_registry_listener kListener{&global, &global_remove};

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  std::atomic<uint32_t> globals_{0};
  std::atomic<uint32_t> last_{0};
};

// A socket pair: the client's end and the compositor's, which never blocks.
struct Connection {
  Connection() {
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    compositor = ends[1];
    client = std::make_unique<Client>(ends[0]);
  }
  ~Connection() {
    client.reset();
    if (compositor >= 0) close(compositor);
  }
  bool made() const { return client != nullptr && client->display() != nullptr; }

  // Sends the globals `from` to `to` - 1 as the compositor does, waiting while the socket has no
  // room, until `deadline`: false where the room never came.
  bool send_globals(uint32_t from, uint32_t to, Clock::time_point deadline) {
    for (uint32_t name = from; name < to; ++name) {
      const std::vector<char> event = global_event(name);
      std::size_t sent = 0;
      while (sent < event.size()) {
        const ssize_t wrote = write(compositor, event.data() + sent, event.size() - sent);
        if (wrote > 0) {
          sent += static_cast<std::size_t>(wrote);
          continue;
        }
        if (wrote < 0 && errno != EAGAIN && errno != EINTR) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        pollfd room{compositor, POLLOUT, 0};
        poll(&room, 1, static_cast<int>(left.count()));
      }
    }
    return true;
  }

  int compositor = -1;
  std::unique_ptr<Client> client;
};

// Several times what a socket holds by default (some 200 KB), whatever the machine's setting.
constexpr uint32_t kFlood = 4000;

TEST(SdlWaylandReader, TheCompositorsEventsFindRoomWhileTheMainThreadReadsNothing) {
  Connection connection;
  ASSERT_TRUE(connection.made());
  {
    const platform::WaylandReader reader(connection.client->display());
    // The main thread is busy throughout: nothing else reads, nothing dispatches.
    ASSERT_TRUE(connection.send_globals(1, kFlood + 1, Clock::now() + 20s))
        << "the compositor's events found no room on the connection: a compositor cuts a client "
           "whose socket stays full";
  }
  // The main thread takes them all, in order, once it comes back to its events.
  const auto deadline = Clock::now() + 20s;
  while (connection.client->globals() < kFlood && Clock::now() < deadline)
    connection.client->wait(100);
  EXPECT_EQ(connection.client->globals(), kFlood);
  EXPECT_EQ(connection.client->last(), kFlood);
  EXPECT_EQ(wl_display_get_error(connection.client->display()), 0);
}

TEST(SdlWaylandReader, TakesItsTurnsWithTheMainThreadsOwnReads) {
  Connection connection;
  ASSERT_TRUE(connection.made());
  const platform::WaylandReader reader(connection.client->display());
  std::atomic<bool> sent{false};
  std::thread compositor(
      [&] { sent.store(connection.send_globals(1, kFlood + 1, Clock::now() + 20s)); });
  // The main thread's passes, waiting for events and not, as SDL's event loop makes them: neither
  // it nor the reader waits on the other for good, and every event is dispatched once.
  const auto deadline = Clock::now() + 20s;
  for (int pass = 0; connection.client->globals() < kFlood && Clock::now() < deadline; ++pass) {
    if (pass % 2 == 0)
      connection.client->pump();
    else
      connection.client->wait(20);
  }
  compositor.join();
  EXPECT_TRUE(sent.load());
  EXPECT_EQ(connection.client->globals(), kFlood);
  EXPECT_EQ(connection.client->last(), kFlood);
}

// The reader ends within moments whatever the compositor does meanwhile.
struct CompositorMeanwhile {
  const char* what;
  void (*act)(Connection&);
  bool broken;  // whether the library knows, once the reader has ended, that the connection broke
};

const CompositorMeanwhile kMeanwhile[] = {
    {"sends nothing", [](Connection&) {}, false},
    {"sends events",
     [](Connection& connection) { connection.send_globals(1, 8, Clock::now() + 5s); }, false},
    // Read to its end: the library then knows that the connection broke.
    {"has closed the connection",
     [](Connection& connection) {
       close(connection.compositor);
       connection.compositor = -1;
     },
     true},
};

TEST(SdlWaylandReader, EndsWithinMomentsWhateverTheCompositorDoes) {
  for (const CompositorMeanwhile& meanwhile : kMeanwhile) {
    SCOPED_TRACE(meanwhile.what);
    Connection connection;
    ASSERT_TRUE(connection.made());
    Clock::time_point ending;
    {
      const platform::WaylandReader reader(connection.client->display());
      meanwhile.act(connection);
      // The reader has had its time to read what came.
      const auto deadline = Clock::now() + 5s;
      while (meanwhile.broken && wl_display_get_error(connection.client->display()) == 0 &&
             Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
      ending = Clock::now();
    }
    EXPECT_LT(Clock::now() - ending, 2s);
    EXPECT_EQ(wl_display_get_error(connection.client->display()) != 0, meanwhile.broken);
  }
}

}  // namespace
