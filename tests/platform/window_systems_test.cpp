// The window device on a window system of the test's own: an X server (Xvfb), and a Wayland
// compositor (weston) drawing into one. The window's first events are the window system's own;
// elsewhere the test pushes its own into SDL's queue, where the device's rules on them are what is
// tested, and the window system carries out what the device asks of it.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/socket_answer.h"
#include "platform/sdl/wayland/wayland_client.h"
#include "platform/sdl/window_opening.h"
#include "platform/sdl/window_picture.h"
#include "platform/sdl/window_system.h"
#include "platform/sdl/x/x_errors.h"
#include "platform/sdl/x/x_presses.h"
#include "platform/sdl/x/x_side.h"
#include "platform/timing.h"
#include "support/display_numbers.h"
#include "support/environment_setting.h"
#include "support/own_folder.h"
#include "window_run.h"

// After the framework: Xlib's headers, which SDL's window system header takes in too, define
// names such as None and Bool as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wayland-client-core.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

using testing_support::own_folder;
using testing_support::Setting;

// The screen of the test's X server, of the page's shape unless a test says otherwise; the window,
// of the page's size, lies in its middle.
struct ScreenSize {
  int w;
  int h;
};
constexpr ScreenSize kScreen{1024, 768};
// How long a server may take to come up on a busy machine.
constexpr double kServerReadyWithin = 30;

// Where PATH finds `program`; empty where it is not installed.
std::string program_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string found = folder + "/" + program;
    if (!folder.empty() && access(found.c_str(), X_OK) == 0) return found;
  }
  return "";
}

bool installed(const char* program) {
  return !program_path(program).empty();
}

// The last lines of the file `path`, for a failure's message.
std::string last_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string said;
  for (std::size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i)
    said += "\n  " + lines[i];
  return said;
}

// A server the test starts, its output in a file; ended by a TERM, and its end waited for, with the
// object, and with the test program where that ends first.
class Server {
 public:
  Server() = default;
  ~Server() { end(); }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Starts `args` with the settings `env` ("NAME=value") over the test's environment; `kept` is a
  // descriptor of the test's that it keeps.
  bool start(const std::vector<std::string>& args, const std::vector<std::string>& env,
             const std::string& log, int kept = -1) {
    std::vector<std::string> settings = env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string setting(*e);
      const std::string name = setting.substr(0, setting.find('=') + 1);
      bool overridden = false;
      for (const std::string& own : env) overridden |= own.compare(0, name.size(), name) == 0;
      if (!overridden) settings.push_back(setting);
    }
    const std::string program = program_path(args.at(0).c_str());
    if (program.empty()) return false;
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& s : settings) envp.push_back(const_cast<char*>(s.c_str()));
    envp.push_back(nullptr);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) return false;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(127);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      if (kept >= 0) fcntl(kept, F_SETFD, 0);
      execve(program.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    close(out);
    return pid_ > 0;
  }

  bool running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }

  void end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (const double give_up = platform::steady_seconds() + 10;
         platform::steady_seconds() < give_up;) {
      if (waitpid(pid_, nullptr, WNOHANG) != 0) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// An X server of the test's own (Xvfb), at a display number no other server holds.
class XServer {
 public:
  // False, saying why, where none came up.
  // Where `compositor` holds the settings that reach a Wayland compositor, the server is that
  // compositor's XWayland, whose screen is the compositor's.
  bool start(const std::string& folder, std::string& why, ScreenSize screen = kScreen,
             const std::vector<std::string>& compositor = {}) {
    for (int tries = 0, number = testing_support::display_numbers_from() + 240; tries < 20;
         ++tries, ++number) {
      number = free_number(number);
      int ready[2];
      if (pipe2(ready, O_CLOEXEC) != 0) return false;
      const std::string log = folder + (compositor.empty() ? "/xvfb.log" : "/xwayland.log");
      std::vector<std::string> args{":" + std::to_string(number),
                                    "-displayfd",
                                    std::to_string(ready[1]),
                                    "-nolisten",
                                    "tcp",
                                    "-noreset"};
      if (compositor.empty())
        args.insert(args.end(),
                    {"-screen", "0",
                     std::to_string(screen.w) + "x" + std::to_string(screen.h) + "x24", "-br"});
      args.insert(args.begin(), compositor.empty() ? "Xvfb" : "Xwayland");
      const bool started = server_.start(args, compositor, log, ready[1]);
      close(ready[1]);
      // The server writes its number once it takes connections; one that cannot have the number
      // ends without a word there.
      std::string said;
      bool ended = false;
      pollfd in{ready[0], POLLIN, 0};
      for (const double give_up = platform::steady_seconds() + kServerReadyWithin;
           started && !ended && said.find('\n') == std::string::npos &&
           platform::steady_seconds() < give_up;) {
        if (poll(&in, 1, 100) <= 0) continue;
        char bytes[16];
        const ssize_t n = read(ready[0], bytes, sizeof bytes);
        ended = n <= 0;
        if (n > 0) said.append(bytes, static_cast<std::size_t>(n));
      }
      close(ready[0]);
      if (said.find('\n') != std::string::npos) {
        number_ = number;
        return true;
      }
      server_.end();
      if (!ended) {
        why = args[0] + " at :" + std::to_string(number) + " did not come up" + last_lines(log);
        return false;
      }
      why = args[0] + " at :" + std::to_string(number) + " ended" + last_lines(log);
    }
    return false;
  }

  std::string display() const { return ":" + std::to_string(number_); }

  // The X pointer goes to (x, y) on the screen.
  bool move_pointer(int x, int y) const {
    Display* connection = XOpenDisplay(display().c_str());
    if (connection == nullptr) return false;
    XWarpPointer(connection, 0, DefaultRootWindow(connection), 0, 0, 0, 0, x, y);
    XSync(connection, False);
    XCloseDisplay(connection);
    return true;
  }

 private:
  static int free_number(int number) {
    const auto taken = [](int n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (access(socket.c_str(), F_OK) == 0) return true;
      if (access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0) return true;
      std::ifstream sockets("/proc/net/unix");
      for (std::string line; std::getline(sockets, line);)
        if (line.size() >= socket.size() &&
            line.compare(line.size() - socket.size(), socket.size(), socket) == 0)
          return true;
      return false;
    };
    while (taken(number)) ++number;
    return number;
  }

  Server server_;
  int number_ = -1;
};

// A Wayland compositor of the test's own (weston), drawing into the test's X server, its socket in
// the folder that XDG_RUNTIME_DIR names for the game.
class Compositor {
 public:
  static constexpr const char* kSocket = "game-test";

  // Its output fills the X server's screen of the size `screen`.
  bool start(const std::string& folder, const XServer& x, ScreenSize screen, std::string& why) {
    const std::string config = folder + "/weston.ini";
    std::ofstream(config) << "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"
                             "animation=none\nstartup-animation=none\n";
    const std::string log = folder + "/weston.log";
    const std::string socket = folder + "/" + kSocket;
    if (!server_.start({"weston", "--config=" + config, "--backend=x11-backend.so", "--use-pixman",
                        "--width=" + std::to_string(screen.w),
                        "--height=" + std::to_string(screen.h), std::string("--socket=") + kSocket},
                       {"DISPLAY=" + x.display(), "XDG_RUNTIME_DIR=" + folder,
                        "MESA_SHADER_CACHE_DISABLE=true"},
                       log)) {
      why = "weston could not start";
      return false;
    }
    // The socket's file comes as weston binds it, a moment before it listens there: a game that
    // connects in that moment finds no compositor answering.
    for (const double give_up = platform::steady_seconds() + kServerReadyWithin;
         platform::steady_seconds() < give_up && server_.running();
         std::this_thread::sleep_for(std::chrono::milliseconds(50)))
      if (platform::socket_listens(socket)) return true;
    why = std::string("weston did not listen at its socket") + last_lines(log);
    return false;
  }

 private:
  Server server_;
};

// The folder a test's servers keep their sockets and words in, removed with it.
class Folder {
 public:
  explicit Folder(const char* name) : path_(own_folder(name)) {}
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Until `done`, ten seconds at most, on the game thread; whether it came.
bool wait_until(const std::function<bool()>& done) {
  for (const double give_up = platform::steady_seconds() + 10; platform::steady_seconds() < give_up;
       platform::delay_seconds(0.01))
    if (done()) return true;
  return done();
}

// The device takes SDL's queue in order: once the game has read a key queued behind what the test
// queued (F12, which nothing here presses otherwise), the device has taken all of it.
void all_taken() {
  for (const bool down : {true, false}) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.scancode = SDL_SCANCODE_F12;
    ev.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&ev);
  }
  const std::string f12("\0\x86", 2);
  EXPECT_TRUE(wait_until([&] {
    for (std::string k; !(k = platform::read_key()).empty();)
      if (k == f12) return true;
    return false;
  })) << "the game read no key queued behind the test's events in 10 s";
}

// The test's own events, of a mouse of the test's own (SDL's come from mouse 0), in page points.
void push_window_event(SDL_WindowEventID what) {
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = what;
  SDL_PushEvent(&ev);
}

void push_motion(int x, int y) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.which = 1;
  ev.motion.x = x;
  ev.motion.y = y;
  SDL_PushEvent(&ev);
}

void push_click(int x, int y) {
  for (const bool down : {true, false}) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.which = 1;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
  }
}

// The pointer comes onto the window at (x, y) and clicks there, as on a window in use: the device
// has taken it all on return.
void click_on_window_at(int x, int y) {
  push_window_event(SDL_WINDOWEVENT_ENTER);
  push_motion(x, y);
  push_click(x, y);
  all_taken();
}

// The place of the newest record queued.
std::vector<int> newest_place() {
  const platform::MouseEvent newest = platform::newest_mouse_event();
  return {newest.x, newest.y};
}

// The marks the device leaves in SDL's queue as it moves the pointer, seen as they go in: user
// events of a code of their own (the presentation's wake-ups carry code 0).
class MovesCarriedOut {
 public:
  MovesCarriedOut() { SDL_AddEventWatch(&MovesCarriedOut::see, this); }
  ~MovesCarriedOut() { SDL_DelEventWatch(&MovesCarriedOut::see, this); }
  MovesCarriedOut(const MovesCarriedOut&) = delete;
  MovesCarriedOut& operator=(const MovesCarriedOut&) = delete;
  int count() const { return count_.load(); }

 private:
  static int SDLCALL see(void* self, SDL_Event* ev) {
    if (ev->type == SDL_USEREVENT && ev->user.code != 0)
      static_cast<MovesCarriedOut*>(self)->count_.fetch_add(1);
    return 1;
  }
  std::atomic<int> count_{0};
};

// The libraries of a real window system keep blocks to the process's end (libdecor's frame,
// fontconfig's caches, SDL's driver's), as the game, which ends there, leaves them: LeakSanitizer
// passes over what the window's thread allocates while it lasts. The game thread's blocks are
// still checked, and the window device's own in every test on the dummy driver.
class WindowSystemBlocks {
 public:
  WindowSystemBlocks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~WindowSystemBlocks() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  WindowSystemBlocks(const WindowSystemBlocks&) = delete;
  WindowSystemBlocks& operator=(const WindowSystemBlocks&) = delete;
};

// The settings of a game on the test's own window system: no session bus of the desktop's, nor
// one started for the test's display. The software renderer that the window draws through
// (Mesa's llvmpipe) draws on the thread that asks it, with no workers of its own: its teardown
// tells its workers to end but never waits for them, and ThreadSanitizer saw one still running as
// its lock went. The window device's own threads are all joined before its teardown ends.
struct GameSettings {
  explicit GameSettings(const std::string& folder)
      : runtime("XDG_RUNTIME_DIR", folder),
        bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-session-bus"),
        shader_cache("MESA_SHADER_CACHE_DISABLE", "true"),
        renderer_threads("LP_NUM_THREADS", "0") {}
  Setting runtime, bus, shader_cache, renderer_threads;
  Setting driver{"SDL_VIDEODRIVER", std::nullopt};
};

// SDL's video goes before the test's server, however the test ended: a test that brings SDL up
// itself and fails an assertion returns before its own end, and SDL left connected to a server
// that then ends would end the next test's program as a lost display. Nothing is left of the
// test's event filter nor of its hidden pointer.
void sdl_gone() {
  SDL_SetEventFilter(nullptr, nullptr);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(SDL_ENABLE);
  SDL_Quit();
}

// SDL's video for a test that brings it up itself, gone with the object however the test ends:
// declared after the servers it connects to, it goes before them.
class SdlVideo {
 public:
  SdlVideo() : up_(SDL_Init(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() { sdl_gone(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool up() const { return up_; }

 private:
  bool up_;
};

// The game's window, the only one.
SDL_Window* game_window() {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

// A game or SDL's own window on the test's X server.
class XWindow : public testing::Test {
 protected:
  explicit XWindow(ScreenSize screen = kScreen) : screen_(screen) {}

  void SetUp() override {
    if (!installed("Xvfb")) GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(folder_.path().empty());
    std::string why;
    ASSERT_TRUE(x_.start(folder_.path(), why, screen_)) << why;
    settings_.emplace(folder_.path());
    display_.emplace("DISPLAY", x_.display());
    no_wayland_.emplace("WAYLAND_DISPLAY", std::nullopt);
  }
  void TearDown() override {
    sdl_gone();
    no_wayland_.reset();
    display_.reset();
    settings_.reset();
  }

  bool move_pointer(int x, int y) const { return x_.move_pointer(x, y); }

 private:
  const ScreenSize screen_;
  Folder folder_{"x-window-test"};
  XServer x_;
  std::optional<GameSettings> settings_;
  std::optional<Setting> display_;
  std::optional<Setting> no_wayland_;
};

// SDL's queue keeps the window's events from its birth: the X event filter that the device sets
// empties the queue, so it is set before the window exists. The window's SHOWN puts the game's
// pointer where the system pointer stands; the pointer lies off the window here, so that no other
// event of the window's makes a record of it. A renderer that draws through OpenGL (SDL's
// drawing on the processor too, where it puts its picture up through a texture) makes SDL make the
// window anew, with a SHOWN of its own; drawing into the window's own memory, as where there is no
// OpenGL, keeps the window first made.
TEST_F(XWindow, TheEventsOfTheWindowsBirthReachTheDevice) {
  for (const bool window_memory : {false, true}) {
    SCOPED_TRACE(window_memory ? "drawn into the window's memory" : "the renderer SDL chooses");
    const auto only_there = [&](const char* value) {
      return window_memory ? std::optional<std::string>(value) : std::nullopt;
    };
    const Setting render_driver("SDL_RENDER_DRIVER", only_there("software"));
    const Setting framebuffer("SDL_FRAMEBUFFER_ACCELERATION", only_there("0"));
    ASSERT_TRUE(move_pointer(0, 0));
    int read = 0;
    const WindowSystemBlocks kept;
    const int status = run_in_window(
        [&](platform::SdlDevice&) {
          all_taken();
          read = platform::advance_mouse_event();
          platform::request_close();
          for (;;) platform::delay_seconds(0.01);
        },
        "x11", kStarvedTeardownBound);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read, -1) << "the game's pointer was never put where the system pointer stands";
  }
}

// Another client of the X server holds the pointer, kept to a small window of its own at (x, y)
// on the screen (as a menu or a drag does), so that the server moves it nowhere else.
class PointerHeldElsewhere {
 public:
  PointerHeldElsewhere(const char* display, int x, int y) : connection_(XOpenDisplay(display)) {
    if (connection_ == nullptr) return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window corner =
        XCreateWindow(connection_, DefaultRootWindow(connection_), x, y, kSide, kSide, 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(connection_, corner);
    XSync(connection_, False);
    held_ = XGrabPointer(connection_, corner, False, 0, GrabModeAsync, GrabModeAsync, corner, 0,
                         CurrentTime) == GrabSuccess;
    XSync(connection_, False);
  }
  ~PointerHeldElsewhere() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
  }
  PointerHeldElsewhere(const PointerHeldElsewhere&) = delete;
  PointerHeldElsewhere& operator=(const PointerHeldElsewhere&) = delete;
  bool held() const { return held_; }
  static constexpr int kSide = 4;

 private:
  Display* connection_;
  bool held_ = false;
};

// A connection of the test's own to its X server, beside the game's.
class TestConnection {
 public:
  explicit TestConnection(const char* display) : connection_(XOpenDisplay(display)) {}
  ~TestConnection() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
  }
  TestConnection(const TestConnection&) = delete;
  TestConnection& operator=(const TestConnection&) = delete;
  Display* get() const { return connection_; }

  // Where the server has the pointer on `window`, in its points (off it too).
  std::optional<SDL_Point> pointer_on(Window window) const {
    Window root = 0, child = 0;
    int root_x = 0, root_y = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    if (connection_ == nullptr ||
        !XQueryPointer(connection_, window, &root, &child, &root_x, &root_y, &x, &y, &buttons))
      return std::nullopt;
    return SDL_Point{x, y};
  }

  // The size of `window`, as the server has it.
  std::optional<SDL_Point> size_of(Window window) const {
    XWindowAttributes attributes{};
    if (connection_ == nullptr || !XGetWindowAttributes(connection_, window, &attributes))
      return std::nullopt;
    return SDL_Point{attributes.width, attributes.height};
  }

 private:
  Display* connection_;
};

// The X window of SDL's window `window`; 0 where SDL cannot tell it.
Window x_window_of(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (window == nullptr || !platform::window_system_info(window, system)) return 0;
  return system.info.x11.window;
}

// A move of the pointer that the X server does not carry out is not taken as made: the game's
// pointer goes where the server has the system pointer (inside the other client's window, left of
// the game's and down from its top, so on the page's left edge at that height), and no mark says
// that the pointer moved, by which a press made after it would be dropped as made before the move.
TEST_F(XWindow, AMoveTheServerDoesNotCarryOutLeavesTheGamesPointerUnderTheSystemPointer) {
  ASSERT_TRUE(move_pointer(1, 1));
  const char* const display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  bool held = false;
  std::optional<SDL_Point> system_pointer, window_size;
  std::vector<int> after_move;
  int moves = -1;
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice&) {
        all_taken();
        // The game's window, of the page's size, lies in the middle of the screen: the other
        // client's lies left of it, a third of the way down.
        const PointerHeldElsewhere elsewhere(display, 20, kScreen.h / 2 - 60);
        held = elsewhere.held();
        const MovesCarriedOut carried_out;
        platform::move_mouse_pointer(320, 160);
        // Behind the game's own record of its move.
        const uint64_t queued = platform::mouse_records();
        wait_until([&] { return platform::mouse_records() > queued || carried_out.count() > 0; });
        after_move = newest_place();
        moves = carried_out.count();
        const TestConnection test(display);
        const Window window = x_window_of(game_window());
        system_pointer = test.pointer_on(window);
        window_size = test.size_of(window);
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(held) << "the other client could not hold the pointer";
  ASSERT_TRUE(system_pointer.has_value() && window_size.has_value())
      << "the server did not tell where its pointer is on the game's window";
  ASSERT_EQ(window_size->x, 640);
  ASSERT_EQ(window_size->y, 480);
  // Off the window to its left, at a height of the window's own: the page's left edge there.
  ASSERT_LT(system_pointer->x, 0);
  ASSERT_GT(system_pointer->y, 0);
  ASSERT_LT(system_pointer->y, 480);
  EXPECT_EQ(after_move, (std::vector<int>{0, system_pointer->y}))
      << "the system pointer stands at " << system_pointer->x << "," << system_pointer->y
      << " on the window";
  EXPECT_EQ(moves, 0);
}

// What the window shows, as the X server has it: each page pixel's colour (0xRRGGBB) at its
// middle on the window, where the picture fills a window of the page's size.
class ShownPicture {
 public:
  explicit ShownPicture(const TestConnection& connection) : connection_(connection) {}
  ~ShownPicture() {
    if (image_ != nullptr) XDestroyImage(image_);
  }
  ShownPicture(const ShownPicture&) = delete;
  ShownPicture& operator=(const ShownPicture&) = delete;

  // Reads the window `window` anew, its top left w x h; false where the server gave no picture of
  // it.
  bool read(Window window, int w = 640, int h = 480) {
    if (image_ != nullptr) XDestroyImage(image_);
    image_ = XGetImage(connection_.get(), window, 0, 0, w, h, AllPlanes, ZPixmap);
    return image_ != nullptr;
  }
  uint32_t at(int x, int y) const {
    const unsigned long pixel = XGetPixel(image_, x, y);
    const auto component = [pixel](unsigned long mask) {
      unsigned long c = pixel & mask;
      for (; mask != 0 && (mask & 1) == 0; mask >>= 1) c >>= 1;
      return static_cast<uint32_t>(c & 0xFF);
    };
    return component(image_->red_mask) << 16 | component(image_->green_mask) << 8 |
           component(image_->blue_mask);
  }

 private:
  const TestConnection& connection_;
  XImage* image_ = nullptr;
};

// The rows of `shown` that are not all `want[row]`, told as ranges, at most a few; empty where
// every row is.
std::string rows_apart(const ShownPicture& shown, const std::vector<uint32_t>& want) {
  std::ostringstream told;
  int ranges = 0;
  for (int y = 0; y < 480; ++y) {
    int wrong_x = -1;
    for (int x = 0; x < 640 && wrong_x < 0; ++x)
      if (shown.at(x, y) != want[y]) wrong_x = x;
    if (wrong_x < 0) continue;
    int last = y;
    while (last + 1 < 480) {
      bool all = true;
      for (int x = 0; x < 640 && all; ++x) all = shown.at(x, last + 1) == want[last + 1];
      if (all) break;
      ++last;
    }
    if (ranges++ < 4)
      told << " rows " << y << "-" << last << " (at " << wrong_x << "," << y << " " << std::hex
           << shown.at(wrong_x, y) << " for " << want[y] << std::dec << ")";
    y = last;
  }
  return told.str();
}

// What the game draws on its visible page is what the window shows, read back from the X server
// pixel by pixel: the page drawn whole, then a band of rows changed in the middle, which shows to
// its last row beside the rows around it as they were, and then the page's palette changed.
TEST_F(XWindow, ThePageTheGameDrawsAndItsPaletteAreWhatTheWindowShows) {
  const char* const display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  constexpr int kFirst = 1, kSecond = 14;  // the standard palette's blue and yellow
  constexpr int kBandTop = 200, kBandBottom = 216;
  const uint32_t first = platform::standard_palette()[kFirst];
  const uint32_t second = platform::standard_palette()[kSecond];
  struct Step {
    const char* what;
    std::vector<uint32_t> rows;  // each row's colour
    std::string apart;           // the rows shown otherwise at the end of the wait
  };
  std::vector<Step> steps;
  bool read = false;
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice&) {
        const TestConnection test(display);
        const Window window = x_window_of(game_window());
        ShownPicture shown(test);
        const auto paint = [](int top, int bottom, int colour) {
          for (int y = top; y < bottom; ++y) platform::draw_pixel_line(0, y, 639, y, colour);
          platform::note_picture_change(platform::drawing_image());
        };
        // Until the window shows `rows`, ten seconds at most.
        const auto shows = [&](const char* what, const std::vector<uint32_t>& rows) {
          std::string apart = "no picture read";
          wait_until([&] {
            read = shown.read(window);
            if (read) apart = rows_apart(shown, rows);
            return read && apart.empty();
          });
          steps.push_back({what, rows, apart});
        };
        std::vector<uint32_t> rows(480, first);
        paint(0, 480, kFirst);
        shows("the page drawn whole", rows);
        paint(kBandTop, kBandBottom, kSecond);
        std::fill(rows.begin() + kBandTop, rows.begin() + kBandBottom, second);
        shows("a band of rows changed", rows);
        platform::set_palette_entry(kSecond, 63 * 256);  // pure green
        std::fill(rows.begin() + kBandTop, rows.begin() + kBandBottom, 0x00FF00u);
        shows("the palette changed", rows);
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(read) << "the X server gave no picture of the game's window";
  ASSERT_EQ(steps.size(), 3u);
  for (const Step& step : steps)
    EXPECT_EQ(step.apart, "") << step.what << ": the window showed otherwise within 10 s";
}

// The X server's times of the keys, which the held-key rule goes by: each is read from the key's X
// event, which SDL hands on just ahead of the key it makes of it, through the filter that keeps
// SDL's queue to the X events the device reads. Raw X events and SDL's keys, queued in turn.
enum KeyStep { x_press, x_release, sdl_down, sdl_up, sdl_repeat };

struct KeySteps {
  const char* what;
  std::vector<std::pair<KeyStep, uint32_t>> steps;  // an X event's time; 0 for SDL's keys
  std::optional<uint32_t> time;                     // the last SDL key's
};

const KeySteps kKeySteps[] = {
    {"a press", {{x_press, 1000}, {sdl_down, 0}}, 1000},
    {"a release", {{x_press, 1000}, {sdl_down, 0}, {x_release, 1250}, {sdl_up, 0}}, 1250},
    // The server's autorepeat: a release and a press at one time, of which SDL makes a repeat.
    {"an autorepeat", {{x_release, 1500}, {x_press, 1500}, {sdl_repeat, 0}}, 1500},
    // SDL makes its own keys of the keyboard's state as the focus comes, with no X event.
    {"a key of SDL's own", {{sdl_down, 0}}, std::nullopt},
    {"spent by its key", {{x_press, 1000}, {sdl_down, 0}, {sdl_down, 0}}, std::nullopt},
    {"a press's time is no release's", {{x_press, 1000}, {sdl_up, 0}}, std::nullopt},
    // A key another client sends carries CurrentTime, 0: no moment of the server's.
    {"a sent press", {{x_press, 0}, {sdl_down, 0}}, std::nullopt},
    {"a sent release", {{x_press, 1000}, {sdl_down, 0}, {x_release, 0}, {sdl_up, 0}}, std::nullopt},
};

void push_x_key(bool down, uint32_t time) {
  SDL_SysWMmsg message{};
  SDL_VERSION(&message.version);
  message.subsystem = SDL_SYSWM_X11;
  message.msg.x11.event.xkey.type = down ? KeyPress : KeyRelease;
  message.msg.x11.event.xkey.time = time;
  SDL_Event ev{};
  ev.type = SDL_SYSWMEVENT;
  ev.syswm.msg = &message;
  SDL_PushEvent(&ev);  // SDL keeps a copy of the message
}

void push_sdl_key(bool down, bool repeat) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.repeat = repeat ? 1 : 0;
  ev.key.keysym.scancode = SDL_SCANCODE_A;
  ev.key.keysym.sym = SDLK_a;
  SDL_PushEvent(&ev);
}

TEST_F(XWindow, AKeysServerTimeIsTheKeySdlMadeOfItsEventAlone) {
  const Setting driver("SDL_VIDEODRIVER", "x11");
  const WindowSystemBlocks kept;
  const SdlVideo video;
  ASSERT_TRUE(video.up()) << SDL_GetError();
  {
    platform::XPresses presses;
    presses.filter_events();
    SDL_Window* window = SDL_CreateWindow("keys", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo system;
    ASSERT_TRUE(platform::window_system_info(window, system)) << SDL_GetError();
    presses.start(system);
    for (const KeySteps& c : kKeySteps) {
      SCOPED_TRACE(c.what);
      // The window's own events go first.
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      for (const auto& [step, time] : c.steps) {
        if (step == x_press || step == x_release)
          push_x_key(step == x_press, time);
        else
          push_sdl_key(step != sdl_up, step == sdl_repeat);
      }
      std::optional<uint32_t> time;
      for (SDL_Event ev; SDL_PollEvent(&ev);) {
        if (ev.type == SDL_SYSWMEVENT) presses.take(*ev.syswm.msg);
        if (ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP) time = presses.spend_key_time(ev.key);
      }
      EXPECT_EQ(time, c.time);
    }
    // The filter holds on to the presses.
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_DestroyWindow(window);
  }
}

// X's side at its unit, on a window of SDL's X driver on the test's server, its hooks called as the
// device calls them: the window made and its renderer, the game's moves and the presses after.
class XSideOnWindow {
 public:
  XSideOnWindow() : side_(picture_) {
    {
      platform::WindowOpeningGuard guard;
      side_.before_window(guard);
    }
    window_ = SDL_CreateWindow("x side", 0, 0, kScreen.w / 2, kScreen.h / 2, 0);
    if (window_ == nullptr) return;
    side_.window_made(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) return;
    SDL_RenderSetLogicalSize(renderer_, 640, 480);
    picture_.attach(window_, renderer_);
    side_.renderer_made(window_);
  }
  ~XSideOnWindow() {
    // The side's event filter holds on to the side.
    SDL_SetEventFilter(nullptr, nullptr);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
  }
  XSideOnWindow(const XSideOnWindow&) = delete;
  XSideOnWindow& operator=(const XSideOnWindow&) = delete;

  bool made() const { return renderer_ != nullptr; }
  platform::XSide& side() { return side_; }
  platform::WindowPicture& picture() { return picture_; }

  // A press of the left button whose X event has the server's time `time`, taken as SDL hands it
  // on: its X event, then its button. Whether the side says it was made before the game's move.
  std::optional<bool> press_made_before_game_move(uint32_t time) {
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.xbutton.type = ButtonPress;
    message.msg.x11.event.xbutton.button = Button1;
    message.msg.x11.event.xbutton.time = time;
    SDL_Event raw{};
    raw.type = SDL_SYSWMEVENT;
    raw.syswm.msg = &message;
    side_.taken(raw);
    SDL_MouseButtonEvent button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button = SDL_BUTTON_LEFT;
    button.state = SDL_PRESSED;
    return side_.button(button).made_before_game_move;
  }

 private:
  platform::WindowPicture picture_;
  platform::XSide side_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Where the server has the pointer on `window`, by its own word.
std::optional<SDL_Point> server_pointer(SDL_Window* window) {
  SDL_SysWMinfo system;
  if (!platform::window_system_info(window, system)) return std::nullopt;
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (!XQueryPointer(system.info.x11.display, system.info.x11.window, &root, &child, &root_x,
                     &root_y, &x, &y, &buttons))
    return std::nullopt;
  return SDL_Point{x, y};
}

// A click is an order, also the one that brings the focus; after the game's own move of the
// pointer (not a change of mode's) a press the server made before it is dropped as made before
// the move, and one with no word of the server's on its time is not judged by the server's word;
// a move lands where it was asked also where the pointer is kept to bounds, which stand after it.
struct XMoveCase {
  const char* what;
  bool by_game;
  std::optional<SDL_Rect> bounds;
  std::optional<bool> early_press_before_move;  // a press the server made before the move
};

const XMoveCase kXMoveCases[] = {
    {"the game's move", true, std::nullopt, true},
    {"a change of mode's move", false, std::nullopt, false},
    {"the game's move with the pointer kept to bounds", true, SDL_Rect{40, 0, 240, 240}, true},
    {"a change of mode's move with the pointer kept to bounds", false, SDL_Rect{40, 0, 240, 240},
     false},
};

TEST_F(XWindow, XsSideJudgesPressesByTheServersNoticeOfTheGamesMoveAndMovesAKeptPointer) {
  const Setting driver("SDL_VIDEODRIVER", "x11");
  const WindowSystemBlocks kept;
  const SdlVideo video;
  ASSERT_TRUE(video.up()) << SDL_GetError();
  for (const XMoveCase& c : kXMoveCases) {
    SCOPED_TRACE(c.what);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    XSideOnWindow on;
    ASSERT_TRUE(on.made()) << SDL_GetError();
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH), "1")
        << "SDL's X driver may drop the click that brings the focus";
    if (c.bounds) on.picture().keep_pointer_to(*c.bounds);
    const SDL_Point at{120, 100};
    EXPECT_TRUE(on.side().move_pointer(at, c.by_game));
    const std::optional<SDL_Point> now = server_pointer(on.picture().window());
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->x, at.x);
    EXPECT_EQ(now->y, at.y);
    const std::optional<SDL_Rect> bounds = on.picture().bounds();
    ASSERT_EQ(bounds.has_value(), c.bounds.has_value()) << "the bounds did not stand after it";
    if (bounds) {
      EXPECT_TRUE(SDL_RectEquals(&*bounds, &*c.bounds));
    }
    // The server's times start near 0 as it starts: time 1 is before any move.
    EXPECT_EQ(on.press_made_before_game_move(1), c.early_press_before_move);
  }
}

// An X screen of another shape than the page's: in full screen, bands beside the picture.
class XWideWindow : public XWindow {
 protected:
  XWideWindow() : XWindow({1280, 720}) {}
};

// The bounds of the window `window`, told; "none" where there are none.
std::string told_bounds(SDL_Window* window) {
  const SDL_Rect* bounds = window != nullptr ? SDL_GetWindowMouseRect(window) : nullptr;
  if (bounds == nullptr) return "none";
  return std::to_string(bounds->x) + "," + std::to_string(bounds->y) + " " +
         std::to_string(bounds->w) + "x" + std::to_string(bounds->h);
}

// The bounds of the game's window as the device's main thread has them, which sets them: read
// there as each motion that the X server tells of goes into SDL's queue, for the game thread.
class BoundsSeen {
 public:
  explicit BoundsSeen(std::thread::id main) : main_(main) {
    SDL_AddEventWatch(&BoundsSeen::see, this);
  }
  ~BoundsSeen() { SDL_DelEventWatch(&BoundsSeen::see, this); }
  BoundsSeen(const BoundsSeen&) = delete;
  BoundsSeen& operator=(const BoundsSeen&) = delete;
  std::string told() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return told_;
  }

 private:
  static int SDLCALL see(void* self, SDL_Event* ev) {
    auto* seen = static_cast<BoundsSeen*>(self);
    if (ev->type != SDL_MOUSEMOTION || std::this_thread::get_id() != seen->main_) return 1;
    const std::string told = told_bounds(SDL_GetWindowFromID(ev->motion.windowID));
    const std::lock_guard<std::mutex> lock(seen->mutex_);
    seen->told_ = told;
    return 1;
  }

  const std::thread::id main_;
  mutable std::mutex mutex_;
  std::string told_ = "not seen";
};

// In full screen the bounds keep the pointer to the picture, 960x720 at (160, 0) on this screen,
// out of the bands beside it; back in a window there are none. The hand moves the pointer over the
// middle of the screen, on the window in either mode, until the device's thread has them so.
TEST_F(XWideWindow, TheBoundsAreThePictureInFullScreenAlone) {
  const std::thread::id main = std::this_thread::get_id();
  std::string in_full_screen, in_window;
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice& device) {
        const BoundsSeen seen(main);
        const auto seen_as = [&](const std::string& bounds) {
          int step = 0;
          wait_until([&] {
            move_pointer(640 + (++step % 2), 360);
            return seen.told() == bounds;
          });
          return seen.told();
        };
        device.set_fullscreen(true);
        in_full_screen = seen_as("160,0 960x720");
        device.set_fullscreen(false);
        in_window = seen_as("none");
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(in_full_screen, "160,0 960x720");
  EXPECT_EQ(in_window, "none");
}

// The size of the game's X window, as the server has it, is `size`.
bool window_size_is(const TestConnection& test, SDL_Point size) {
  const std::optional<SDL_Point> now = test.size_of(x_window_of(game_window()));
  return now && now->x == size.x && now->y == size.y;
}

std::string told_point(std::optional<SDL_Point> at) {
  return at ? std::to_string(at->x) + "," + std::to_string(at->y) : "nowhere";
}

// The game's move of the pointer puts the X server's pointer on the middle of the page pixel it
// asked, as the player sees it there: in a window, where the picture fills it, and in full screen,
// where the picture is 960x720 at (160, 0), each page pixel 1.5 window points wide and tall.
TEST_F(XWideWindow, TheServerHasThePointerOnThePagePointTheGameMovedItTo) {
  const char* const display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  struct Case {
    const char* what;
    bool full_screen;
    SDL_Point size;    // the window's
    SDL_Point page;    // the game's move
    SDL_Point window;  // where the server must have the pointer on the window
  };
  const Case cases[] = {
      {"in a window", false, {640, 480}, {320, 160}, {320, 160}},
      {"in full screen", true, {1280, 720}, {320, 160}, {640, 240}},
      {"in full screen, at the page's corner", true, {1280, 720}, {639, 479}, {1119, 719}},
  };
  struct Seen {
    bool sized = false;
    std::optional<SDL_Point> server;
    std::vector<int> game;
  };
  std::vector<Seen> seen;
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice& device) {
        const TestConnection test(display);
        for (const Case& c : cases) {
          Seen now;
          device.set_fullscreen(c.full_screen);
          now.sized = wait_until([&] { return window_size_is(test, c.size); });
          // The change of mode served whole, its own move of the pointer among it.
          all_taken();
          const MovesCarriedOut carried_out;
          platform::move_mouse_pointer(c.page.x, c.page.y);
          wait_until([&] { return carried_out.count() > 0; });
          now.server = test.pointer_on(x_window_of(game_window()));
          now.game = newest_place();
          seen.push_back(now);
        }
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(seen[i].sized) << "the window never took the size " << c.size.x << "x" << c.size.y;
    EXPECT_EQ(told_point(seen[i].server), told_point(c.window))
        << "where the X server has the pointer on the window after the game's move to "
        << told_point(c.page);
    EXPECT_EQ(seen[i].game, (std::vector<int>{c.page.x, c.page.y}));
  }
}

// In full screen on a screen wider than the page's shape the window shows the page in the middle,
// 960x720 at (160, 0), between black bands: read back from the X server, away from each edge's
// pixel where the scaling may round either way. The page shows each quarter in a colour of its
// own.
TEST_F(XWideWindow, TheFullScreenPictureIsThePageBetweenBlackBands) {
  const char* const display = std::getenv("DISPLAY");
  ASSERT_NE(display, nullptr);
  // The standard palette's blue, green, red and yellow, left to right and top to bottom.
  constexpr int kQuarters[2][2] = {{1, 2}, {4, 14}};
  const auto colour = [&](int column, int row) {
    return platform::standard_palette()[kQuarters[row][column]];
  };
  // What the window must show at (x, y), or nullopt where it lies by an edge of the picture or of
  // a quarter.
  const auto wanted = [&](int x, int y) -> std::optional<uint32_t> {
    constexpr int kLeft = 160, kRight = 1120, kMiddle = 640, kHalf = 360, kMargin = 2;
    for (const int edge : {kLeft, kRight, kMiddle})
      if (std::abs(x - edge) <= kMargin) return std::nullopt;
    if (x < kLeft || x >= kRight) return 0u;
    if (std::abs(y - kHalf) <= kMargin) return std::nullopt;
    return colour(x >= kMiddle, y >= kHalf);
  };
  // The first place where the window shows otherwise, told; empty where it shows the picture.
  const auto apart = [&](const ShownPicture& shown) {
    for (int y = 0; y < 720; y += 3)
      for (int x = 0; x < 1280; ++x) {
        const std::optional<uint32_t> want = wanted(x, y);
        if (!want || shown.at(x, y) == *want) continue;
        std::ostringstream told;
        told << "at " << x << "," << y << " " << std::hex << shown.at(x, y) << " for " << *want;
        return told.str();
      }
    return std::string();
  };
  bool sized = false;
  std::string shown_apart = "no picture read";
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice& device) {
        const TestConnection test(display);
        for (int row = 0; row < 2; ++row)
          for (int column = 0; column < 2; ++column)
            for (int y = row * 240; y < row * 240 + 240; ++y)
              platform::draw_pixel_line(column * 320, y, column * 320 + 319, y,
                                        kQuarters[row][column]);
        platform::note_picture_change(platform::drawing_image());
        device.set_fullscreen(true);
        sized = wait_until([&] { return window_size_is(test, {1280, 720}); });
        ShownPicture shown(test);
        wait_until([&] {
          if (!shown.read(x_window_of(game_window()), 1280, 720)) return false;
          shown_apart = apart(shown);
          return shown_apart.empty();
        });
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(sized) << "the window never filled the screen in full screen";
  EXPECT_EQ(shown_apart, "") << "the full-screen window showed otherwise within 10 s";
}

// The X error that the README quotes for a destroyed window, from wherever the README or the
// docs quote it ("(BadWindow ...)"); empty where none does.
std::string quoted_bad_window() {
  std::vector<std::filesystem::path> pages{std::filesystem::path(GAME_ASSETS_DIR) / ".." /
                                           "README.md"};
  std::error_code error;
  for (const auto& page : std::filesystem::directory_iterator(
           std::filesystem::path(GAME_ASSETS_DIR) / ".." / "docs", error))
    if (page.path().extension() == ".md") pages.push_back(page.path());
  const std::regex quote("\"(\\(BadWindow [^\"]*\\))\"");
  for (const auto& page : pages) {
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    // A quote may wrap across lines.
    const std::string flat = std::regex_replace(text.str(), std::regex("\\s+"), " ");
    std::smatch found;
    if (std::regex_search(flat, found, quote)) return found[1].str();
  }
  return "";
}

std::string escaped_for_regex(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::strchr("\\^$.|?*+()[]{}", c) != nullptr) out += '\\';
    out += c;
  }
  return out;
}

// A request that the server refuses for a window ends the game as a lost display where it names
// the game's window, saying the X error's name as the README quotes it; one that names another
// window (as SDL's second connection's, naming a window the game remade) ends nothing.
constexpr int kRefusalPassedOver = 42;

// The death tests fork from the test, whose server and folder the test alone ends: a child that
// ran the test anew from its start would make a server and a folder of its own, and its end, an
// _exit, would leave the folder behind.
TEST_F(XWindow, ARefusedRequestOnTheGamesWindowAloneEndsTheGameAsALostDisplay) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const std::string quoted = quoted_bad_window();
  ASSERT_FALSE(quoted.empty()) << "neither README.md nor docs/*.md quotes the X error (BadWindow)";
  // A request on a window gone: the game's, or another one.
  const auto refused_on = [](bool the_games) {
    alarm(10);
    platform::leave_for_lost_display_on_x_errors();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) _exit(3);
    const Window root = DefaultRootWindow(display);
    const Window game = XCreateSimpleWindow(display, root, 0, 0, 64, 64, 0, 0, 0);
    const Window gone = XCreateSimpleWindow(display, root, 0, 0, 64, 64, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    platform::x_window_in_use(the_games ? gone : game);
    XMapWindow(display, gone);
    XSync(display, False);
    _exit(kRefusalPassedOver);
  };
  EXPECT_EXIT(refused_on(false), testing::ExitedWithCode(kRefusalPassedOver), "^$");
  EXPECT_EXIT(refused_on(true), testing::ExitedWithCode(1),
              "^the display was lost: the game ends " + escaped_for_regex(quoted) + "\n$");
}

// A game on SDL's Wayland driver under the test's compositor.
class WaylandWindow : public testing::Test {
 protected:
  explicit WaylandWindow(ScreenSize screen = kScreen) : screen_(screen) {}

  void SetUp() override {
    if (!installed("Xvfb") || !installed("weston")) GTEST_SKIP() << "no Xvfb or no weston";
    ASSERT_FALSE(folder_.path().empty());
    std::string why;
    ASSERT_TRUE(x_.start(folder_.path(), why, screen_)) << why;
    ASSERT_TRUE(compositor_.start(folder_.path(), x_, screen_, why)) << why;
    // The compositor's pointer rests in the screen's last corner, off the window.
    ASSERT_TRUE(x_.move_pointer(screen_.w - 1, screen_.h - 1));
    settings_.emplace(folder_.path());
    display_.emplace("WAYLAND_DISPLAY", Compositor::kSocket);
    // No plugin draws the window's frame (the Wayland scripts play the game with one): the one
    // that does keeps fontconfig's blocks to the end, and on a thread of its own, which
    // WindowSystemBlocks does not pass over.
    const std::string no_plugins = folder_.path() + "/no-frame-plugins";
    ASSERT_EQ(mkdir(no_plugins.c_str(), 0700), 0);
    frame_plugins_.emplace("LIBDECOR_PLUGIN_DIR", no_plugins);
    no_x_.emplace("DISPLAY", std::nullopt);
  }
  void TearDown() override {
    sdl_gone();
    frame_plugins_.reset();
    xwayland_display_.reset();
    no_x_.reset();
    display_.reset();
    settings_.reset();
  }

  // Runs `game` in a window on the compositor, then closes it: the status.
  static int play(const std::function<void()>& game) {
    const WindowSystemBlocks kept;
    return run_in_window(
        [&](platform::SdlDevice&) {
          game();
          platform::request_close();
          for (;;) platform::delay_seconds(0.01);
        },
        "wayland", kStarvedTeardownBound);
  }

  // The hand moves the compositor's pointer to (x, y) on the screen.
  bool move_pointer(int x, int y) const { return x_.move_pointer(x, y); }
  const std::string& folder() const { return folder_.path(); }

  // Starts the compositor's X server (XWayland), whose screen is the compositor's output, and
  // has DISPLAY name it; false, saying why in `why`, where it did not come up.
  bool start_xwayland(std::string& why) {
    if (!xwayland_.start(
            folder(), why, screen_,
            {std::string("WAYLAND_DISPLAY=") + Compositor::kSocket, "XDG_RUNTIME_DIR=" + folder()}))
      return false;
    xwayland_display_.emplace("DISPLAY", xwayland_.display());
    return true;
  }

 private:
  const ScreenSize screen_;
  Folder folder_{"wayland-window-test"};
  XServer x_;
  Compositor compositor_;
  XServer xwayland_;
  std::optional<GameSettings> settings_;
  std::optional<Setting> display_;
  std::optional<Setting> no_x_;
  std::optional<Setting> frame_plugins_;
  std::optional<Setting> xwayland_display_;
};

// The compositor's server moves its own idea of the pointer at every move and says so after it,
// but the compositor follows only where the game's window holds the pointer hidden, and over it: a
// shown pointer's move is not asked, and the game's pointer stays under the system pointer.
// X's side on the X server of the test's compositor (XWayland), as the game's window on it.
TEST_F(WaylandWindow, XsSideAsksNoMoveOfTheCompositorsServerThatTheCompositorDoesNotFollow) {
  if (!installed("Xwayland")) GTEST_SKIP() << "no Xwayland";
  std::string why;
  ASSERT_TRUE(start_xwayland(why)) << why;
  const Setting driver("SDL_VIDEODRIVER", "x11");
  const WindowSystemBlocks kept;
  const SdlVideo video;
  ASSERT_TRUE(video.up()) << SDL_GetError();
  {
    XSideOnWindow on;
    ASSERT_TRUE(on.made()) << SDL_GetError();
    SDL_ShowCursor(SDL_ENABLE);
    EXPECT_FALSE(on.side().move_pointer({120, 100}, true))
        << "a move that the compositor does not follow was taken as made";
    const std::optional<SDL_Point> now = server_pointer(on.picture().window());
    ASSERT_TRUE(now.has_value());
    EXPECT_FALSE(now->x == 120 && now->y == 100) << "the move was asked of the server";
  }
}

// SDL's Wayland driver moves no pointer that shows: the game's move leaves its pointer where the
// system pointer is, even with the pointer on a window in use, where a hidden one would be held.
TEST_F(WaylandWindow, AShownPointerStaysUnderTheSystemPointerThroughTheGamesMove) {
  std::vector<int> after_move;
  int moves = -1;
  const int status = play([&] {
    const MovesCarriedOut carried_out;
    click_on_window_at(50, 60);
    platform::move_mouse_pointer(320, 160);
    const uint64_t queued = platform::mouse_records();
    // The device puts the game's pointer back under the system pointer; were it to move the
    // pointer, it would leave its mark.
    wait_until([&] { return platform::mouse_records() > queued || carried_out.count() > 0; });
    after_move = newest_place();
    moves = carried_out.count();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(after_move, (std::vector<int>{50, 60}));
  EXPECT_EQ(moves, 0);
}

// After a click on the window at (50, 60) the game hides the pointer and moves it to (320, 160),
// where the compositor holds it: on return `carried_out` has seen the move, ten seconds at most.
void hold_on_the_games_move(const MovesCarriedOut& carried_out) {
  click_on_window_at(50, 60);
  platform::hide_mouse_pointer();
  platform::move_mouse_pointer(320, 160);
  wait_until([&] { return carried_out.count() >= 1; });
}

// The compositor lets go of a pointer it holds as the window loses the focus: the game's next move
// leaves its pointer where the system pointer is, as the hand moved it since.
TEST_F(WaylandWindow, AHoldEndsAsTheWindowLosesTheFocus) {
  std::vector<int> held, after_focus_lost;
  const int status = play([&] {
    const MovesCarriedOut carried_out;
    hold_on_the_games_move(carried_out);
    held = newest_place();
    push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    push_motion(70, 80);
    all_taken();
    platform::move_mouse_pointer(400, 300);
    wait_until([&] { return carried_out.count() >= 2; });
    after_focus_lost = newest_place();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(held, (std::vector<int>{320, 160})) << "the compositor held no pointer to begin with";
  EXPECT_EQ(after_focus_lost, (std::vector<int>{70, 80}));
}

// While the compositor holds the pointer, SDL may take its own place of the pointer off the window
// with a motion of its own onto the window's edge and the pointer's leave at once after it: the
// game's pointer goes not with that motion, and a click after it acts at the aim the game shows.
TEST_F(WaylandWindow, SdlsMotionOffTheWindowWhileHeldLeavesTheGamesPointerOnItsAim) {
  std::vector<int> held, after_click;
  const int status = play([&] {
    const MovesCarriedOut carried_out;
    hold_on_the_games_move(carried_out);
    // Its mark taken too.
    all_taken();
    held = newest_place();
    // Both in one go, so that nothing SDL reads meanwhile comes between them.
    SDL_Event off[2]{};
    off[0].type = SDL_MOUSEMOTION;
    off[0].motion.which = 1;
    off[0].motion.x = 639;
    off[0].motion.y = 175;
    off[1].type = SDL_WINDOWEVENT;
    off[1].window.event = SDL_WINDOWEVENT_LEAVE;
    ASSERT_EQ(SDL_PeepEvents(off, 2, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 2)
        << SDL_GetError();
    push_click(639, 175);
    all_taken();
    after_click = newest_place();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(held, (std::vector<int>{320, 160})) << "the compositor held no pointer to begin with";
  EXPECT_EQ(after_click, (std::vector<int>{320, 160}))
      << "the click after SDL's motion off the window acted away from the game's aim";
}

// Into a mode the game has not been in, the compositor's pointer, left where it stood on the
// screen, lies on a point of the window that it tells only once the hand moves. A pointer the game
// hides (the hand-out's ring) is held there on the game's page point, where the compositor would
// hold it (the window has had a click): the device moves it, leaving its mark. Where it would not,
// the device moves nothing, and the game's pointer stays under the system pointer.
TEST_F(WaylandWindow, AHiddenPointerIsHeldOnItsPagePointIntoANewModeWhereTheCompositorWouldHoldIt) {
  struct Case {
    const char* what;
    bool clicked;
    bool moved;
  };
  const Case kCases[] = {{"after a click on the window", true, true},
                         {"with no click", false, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<int> after;
    int moves = -1;
    const int status = play([&] {
      const MovesCarriedOut carried_out;
      if (c.clicked) {
        click_on_window_at(50, 60);
      } else {
        push_window_event(SDL_WINDOWEVENT_ENTER);
        push_motion(50, 60);
      }
      // The hand has moved since the game left full screen at its start.
      push_motion(51, 60);
      push_motion(50, 60);
      all_taken();
      platform::hide_mouse_pointer();
      ASSERT_TRUE(wait_until([] { return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE; }));
      const uint64_t queued = platform::mouse_records();
      platform::device().set_fullscreen(true);
      wait_until([&] { return platform::mouse_records() > queued; });
      all_taken();
      after = newest_place();
      moves = carried_out.count();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(moves > 0, c.moved) << moves << " moves";
    // Held, the ring stays on its page point whatever the compositor tells of its pointer; not
    // held, the game's pointer goes where the compositor's word puts it, if it tells one by then.
    if (c.moved) {
      EXPECT_EQ(after, (std::vector<int>{50, 60}));
    }
  }
}

// A compositor's output of another shape than the page's: in full screen, bands beside the picture.
class WaylandWideWindow : public WaylandWindow {
 protected:
  WaylandWideWindow() : WaylandWindow({1280, 720}) {}
};

// The bounds that the window's mouse focus keeps the pointer to, where any.
std::optional<SDL_Rect> pointer_bounds() {
  SDL_Window* window = SDL_GetMouseFocus();
  const SDL_Rect* bounds = window != nullptr ? SDL_GetWindowMouseRect(window) : nullptr;
  return bounds != nullptr ? std::optional<SDL_Rect>(*bounds) : std::nullopt;
}

std::string told(const std::optional<SDL_Rect>& bounds) {
  if (!bounds) return "none";
  return std::to_string(bounds->x) + "," + std::to_string(bounds->y) + " " +
         std::to_string(bounds->w) + "x" + std::to_string(bounds->h);
}

// In full screen the bounds keep the pointer to the picture from the compositor's word that its
// pointer stands on it: a compositor pulls a pointer outside the bounds onto them as they are set,
// and one over a band would not stay where the hand left it. The picture is 960x720 at (160, 0).
TEST_F(WaylandWideWindow, TheBoundsWaitForTheCompositorsPointerOnThePicture) {
  std::optional<SDL_Rect> over_band, on_picture;
  const int status = play([&] {
    const auto at = [](int x, int y) {
      return wait_until([&] { return newest_place() == std::vector<int>{x, y}; });
    };
    const auto where = [] {
      const std::vector<int> place = newest_place();
      return "the game's pointer at " + std::to_string(place[0]) + "," + std::to_string(place[1]);
    };
    platform::device().set_fullscreen(true);
    // Weston's X backend moves its pointer by the X pointer's motions, not onto its place: once
    // the pointer has crossed the whole screen, the two move as one. It rests in the screen's last
    // corner, where the window comes under it as it fills the screen: the device has taken the
    // window's full-screen size by the pointer's word there.
    ASSERT_TRUE(move_pointer(0, 0));
    ASSERT_TRUE(move_pointer(1279, 719));
    EXPECT_TRUE(at(639, 479)) << "the pointer never came onto the window in full screen: "
                              << where();
    ASSERT_TRUE(move_pointer(1270, 360));
    EXPECT_TRUE(at(639, 240)) << where();
    over_band = pointer_bounds();
    ASSERT_TRUE(move_pointer(640, 360));
    EXPECT_TRUE(at(320, 240)) << where();
    on_picture = pointer_bounds();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(told(over_band), "none");
  EXPECT_EQ(told(on_picture), "160,0 960x720");
}

// On the compositor's X server the game's move of a shown pointer is not asked (see
// XsSideAsksNoMoveOfTheCompositorsServerThatTheCompositorDoesNotFollow), and the game's pointer
// goes where the server has the system pointer. In full screen on the compositor's wide output the
// picture is 960x720 at (160, 0): the system pointer at (400, 300) on the screen stands on the page
// point (160, 200), where a click acts and the game's pointer shows.
TEST_F(WaylandWideWindow, OnItsXServerInFullScreenTheGamesPointerGoesUnderTheSystemPointer) {
  if (!installed("Xwayland")) GTEST_SKIP() << "no Xwayland";
  std::string why;
  ASSERT_TRUE(start_xwayland(why)) << why;
  bool sized = false, pointed = false;
  std::vector<int> before_move, after_move;
  std::optional<SDL_Point> screen_size, system_pointer;
  const WindowSystemBlocks kept;
  const int status = run_in_window(
      [&](platform::SdlDevice& device) {
        const TestConnection test(std::getenv("DISPLAY"));
        const Window root = DefaultRootWindow(test.get());
        screen_size = test.size_of(root);
        // The game shows its pointer (as over the map), which full screen then keeps shown.
        platform::show_mouse_pointer();
        device.set_fullscreen(true);
        sized = wait_until([&] { return window_size_is(test, {1280, 720}); });
        XWarpPointer(test.get(), 0, root, 0, 0, 0, 0, 400, 300);
        XSync(test.get(), False);
        pointed = wait_until([&] {
          system_pointer = test.pointer_on(root);
          return told_point(system_pointer) == "400,300" &&
                 newest_place() == std::vector<int>{160, 200};
        });
        all_taken();
        before_move = newest_place();
        platform::move_mouse_pointer(320, 160);
        // Behind the game's own record of its move.
        const uint64_t queued = platform::mouse_records();
        wait_until([&] { return platform::mouse_records() > queued; });
        after_move = newest_place();
        platform::request_close();
        for (;;) platform::delay_seconds(0.01);
      },
      "x11", kStarvedTeardownBound);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(sized) << "the window never filled the compositor's X screen ("
                     << told_point(screen_size) << ") in full screen";
  ASSERT_TRUE(pointed) << "the system pointer, moved to 400,300, stands at "
                       << told_point(system_pointer) << " and the game's pointer at "
                       << before_move[0] << "," << before_move[1];
  EXPECT_EQ(after_move, (std::vector<int>{160, 200}))
      << "the game's pointer after its move of the shown pointer";
}

// Asks the compositor for full screen behind SDL's back (xdg_toplevel's set_fullscreen, on no
// output of the window's choosing), as a compositor's own full-screen key takes a window there.
bool ask_full_screen_behind_sdl(SDL_Window* window) {
  const platform::WaylandClient& library = platform::wayland_client();
  SDL_SysWMinfo system;
  if (library.marshal_flags == nullptr || library.get_version == nullptr || window == nullptr ||
      !platform::window_system_info(window, system) || system.subsystem != SDL_SYSWM_WAYLAND)
    return false;
  constexpr uint32_t kSetFullscreen = 11;
  auto* const toplevel = reinterpret_cast<wl_proxy*>(system.info.wl.xdg_toplevel);
  library.marshal_flags(toplevel, kSetFullscreen, nullptr, library.get_version(toplevel), 0,
                        nullptr);
  return wl_display_flush(system.info.wl.display) >= 0;
}

// The compositor's own full screen is the mode the window shows: once the pointer comes onto the
// picture there, it is kept to the picture, as in the game's full screen.
TEST_F(WaylandWindow, TheCompositorsOwnFullScreenKeepsThePointerToThePicture) {
  bool asked = false, shown = false, kept = false;
  const int status = play([&] {
    SDL_Window* const window = game_window();
    asked = ask_full_screen_behind_sdl(window);
    if (!asked) return;
    shown = wait_until([&] {
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 && w == kScreen.w &&
             h == kScreen.h;
    });
    if (!shown) return;
    move_pointer(kScreen.w / 2, kScreen.h / 2);
    kept = wait_until([&] { return SDL_GetWindowMouseRect(window) != nullptr; });
  });
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(asked) << "the compositor could not be asked for full screen";
  ASSERT_TRUE(shown) << "the compositor's full screen never showed";
  EXPECT_TRUE(kept) << "the pointer on the picture in the compositor's full screen was not kept "
                       "to it";
}

}  // namespace
