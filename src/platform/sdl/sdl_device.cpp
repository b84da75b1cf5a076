// The SDL2 device: the window, its events and the presentation loop on the main thread.
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/frame_expand.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/presentation.h"
#include "platform/sdl/end_bound.h"
#include "platform/sdl/pc_keys.h"
#include "platform/sdl/typed_characters.h"
#include "platform/sdl/warp_request.h"
#include "platform/sdl/window_opening.h"
#include "platform/sdl/window_picture.h"
#include "platform/sdl/window_side.h"

namespace platform {

namespace {

// The game thread's naps while it waits for the player, ended early from any thread.
std::mutex g_nap_lock;
std::condition_variable g_nap_wake;

void wake_napping_game() {
  // Taking the lock orders the change that calls this before the napper's look at it.
  { std::lock_guard guard(g_nap_lock); }
  g_nap_wake.notify_all();
}

// The presentation waits for window events while the picture stands still; a frame, a request
// of the game's or the game's end wakes it with an event of no meaning of its own.
void wake_presentation() {
  SDL_Event ev{};
  ev.type = SDL_USEREVENT;
  SDL_PushEvent(&ev);
}

// Whether the renderer draws through an OpenGL that runs on the processor, as the GL of a
// virtual display does; the renderer's context is current on this thread.
bool gl_drawn_by_processor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char*(SDLCALL*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (name == nullptr) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (SDL_strstr(name, software) != nullptr) return true;
  return false;
}

// Where no window system answers, SDL falls back to a driver that draws nowhere: the game would
// show its instructions to no one and wait for a key that cannot come. Those drivers serve only
// where they are asked for by name (the window tests ask for the dummy one).
bool draws_nowhere(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Every failed start ends with this line, the last the player sees; false, for the step that
// failed.
bool cannot_start(const std::string& why) {
  std::fprintf(stderr, "cannot start the display: %s\n", why.c_str());
  return false;
}
bool cannot_start(const char* what, const char* reason) {
  return cannot_start(std::string(what) + " (" + reason + ")");
}

// The mark a warp leaves in SDL's queue, behind every event made before the pointer moved: a
// change of mode's, which keeps the pointer on its page point, or the game's own move of it. The
// presentation's wake-ups carry code 0.
constexpr Sint32 kWarpMark = 1;
constexpr Sint32 kGameWarpMark = 2;

// A pass of 15 ms and 1 ms, slept in one piece: every wake-up costs an idle game CPU time.
constexpr int kPassMs = 16;
// Frame passes in a row that found the picture unchanged before the presentation waits.
constexpr int kStillPasses = 2;
// While it waits it looks now and then whether the game has left its wait for the player, which
// may then draw for a while with no boundary that hands over frames.
constexpr int kWaitingPassMs = 250;

}  // namespace

struct SdlDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The frame taken last and the one in the texture before it: only the rows that differ are
  // expanded and uploaded (the prompt's blinking bar changes a few of them).
  Frame frame;
  Frame uploaded;
  bool texture_filled = false;
  // The page rows to draw again this present.
  std::vector<RowBand> bands;
  // SDL draws on the processor into the window's own memory, which keeps the last picture.
  bool keeps_picture = false;
  WindowPicture picture;
  // The rules of the window system SDL drew the window on.
  std::unique_ptr<WindowSide> side;
  // The frame shown last; 0 to show the picture again whole.
  uint64_t seen = 0;
  void show_again() { seen = 0; }
  std::atomic<bool> game_done{false};
  std::atomic<int> exit_code{0};
  // Window requests from the game thread, carried out by the main thread.
  std::atomic<int> fullscreen_request{-1};
  std::atomic<int> pointer_request{-1};
  std::atomic<bool> present_request{false};
  std::atomic<int> pictures_shown{0};
  WarpRequest warp_request;
  // Frame passes in a row whose served request brought no new frame; at kStillPasses the
  // presentation waits for window events.
  int still_passes = 0;
  // Keyboard state of the main thread; the repeat runs on the events' clock, SDL's ticks, and the
  // window system's own moments of the keys where it tells them.
  KeyRepeat repeat;
  bool focus = true;
  // Whether the text of the key just pressed is ours to type (the key gave no key of its own), and
  // that key, with its moment where the window system tells it.
  bool text_wanted = false;
  int text_scancode = 0;
  std::optional<uint32_t> text_made_ms;
  // Warps carried out whose marks are still in SDL's queue: the events ahead of a mark were made
  // before that warp; and those of them that the game asked for.
  int warps_in_queue = 0;
  int game_warps_in_queue = 0;
  // Whether an event taken now was made before the newest warp: one of the game's asked for and
  // not yet carried out (the game asks before it queues its record), or one carried out with its
  // mark still to come. A motion made then is dropped, the game having moved on; a button acts
  // where the game put the pointer, never where the pointer was before.
  bool behind_warp() const { return warps_in_queue > 0 || game_warp_asked(); }
  bool game_warp_asked() const { return warp_request.asked(); }
  // Whether the press `press` taken now was made before the game's newest move of the pointer,
  // and so is dropped (see Device::warp_pointer): by the window system's word where it tells one,
  // by the game's marks elsewhere. Judged in the turn at the mouse queue that queues the press.
  bool made_before_game_move(const WindowSide::Button& press) const;
  // From the window's first picture to the end of its teardown.
  std::unique_ptr<EndBound> end_bound;

  // The steps of opening the window, each false (its line said) where it fails.
  bool connect();
  bool make_window();
  bool make_renderer();
  bool make_texture();
  void show_blank();

  bool present();
  int row_step() const;
  void wait_for_events();
  // The events SDL has, and a look at the window system's: a key still down after them is held.
  void take_events();
  void take_event(const SDL_Event& ev);
  void take_motion(const SDL_MouseMotionEvent& motion);
  void take_button(const SDL_MouseButtonEvent& button);
  void take_wheel(const SDL_MouseWheelEvent& wheel);
  void take_window_event(const SDL_WindowEvent& window_event);
  void take_key_down(const SDL_KeyboardEvent& key);
  void take_text(const char* text, uint32_t at_ms);
  void serve_requests();
  void toggle_fullscreen(bool on);
  void let_go_of_pointer();
  void show_system_pointer(bool shown);
  void display_changed(SDL_Point pointer);
  void put_pointer_on(SDL_Point page, Sint32 mark_code = kWarpMark);
};

SdlDevice::SdlDevice(std::chrono::milliseconds end_bound)
    : impl_(std::make_unique<Impl>()), end_bound_(end_bound) {}

SdlDevice::~SdlDevice() {
  // The game has ended with its own status: the teardown's end is the end bound's.
  if (impl_->side) impl_->side->closing();
  close_audio();
  if (impl_->window) impl_->let_go_of_pointer();
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  // The last of the teardown that waits for the window system's replies.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // From here a TERM or Ctrl+C ends the process at once with the game's status.
  impl_->end_bound.reset();
  SDL_Quit();
}

bool SdlDevice::open() {
  // A write on a connection whose far end has gone fails, and the window system's library then
  // reports the broken connection, instead of the signal ending the game without a word. The game
  // writes to no pipe whose loss should end it.
  std::signal(SIGPIPE, SIG_IGN);
  // SDL takes Ctrl+C and TERM here, for the guard to hold while the window opens.
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return cannot_start(SDL_GetError());
  {
    WindowOpeningGuard guard;
    if (!impl_->connect()) return false;
    impl_->side = choose_window_side(impl_->picture, [this] { impl_->present(); });
    impl_->side->before_window(guard);
    if (!impl_->make_window() || !impl_->make_renderer() || !impl_->make_texture()) return false;
    impl_->show_blank();
  }
  impl_->end_bound = std::make_unique<EndBound>(end_bound_);
  impl_->side->opened();
  return true;
}

// The video driver, connected to the window system; a driver that draws nowhere is a window
// system not found. The line tells what a side knows better than SDL where one does.
bool SdlDevice::Impl::connect() {
  before_video_connects();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return cannot_start(why_video_did_not_connect().value_or(SDL_GetError()));
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && draws_nowhere(driver) && !asked_for_by_name(driver))
    return cannot_start(why_no_window_system());
  return true;
}

bool SdlDevice::Impl::make_window() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  window = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kScreenWidth, kScreenHeight, SDL_WINDOW_RESIZABLE);
  if (!window) return cannot_start("the window could not be made", SDL_GetError());
  picture.attach(window, nullptr);
  side->window_made(window);
  return true;
}

bool SdlDevice::Impl::make_renderer() {
  renderer = SDL_CreateRenderer(window, -1, 0);
  // GL emulated on the processor (a virtual display, a machine without a graphics driver)
  // spends several milliseconds of many threads on every frame; SDL's own drawing into the
  // window's memory shows the same picture for a fraction of that, where the window system gives
  // the window memory of its own (Wayland gives none, and SDL's drawing there needs a texture).
  if (renderer && gl_drawn_by_processor(renderer)) {
    SDL_DestroyRenderer(renderer);
    side->before_software_renderer();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return cannot_start("the window cannot be drawn in", SDL_GetError());
  SDL_RendererInfo info;
  keeps_picture =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  picture.attach(window, renderer);
  side->renderer_made(window);
  return true;
}

bool SdlDevice::Impl::make_texture() {
  // The page is opaque: a texture without alpha is copied, not blended, and in the window's own
  // format SDL's drawing on the processor scales it row by row instead of pixel by pixel.
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidth, kScreenHeight);
  if (!texture) return cannot_start("no texture for the screen could be made", SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return true;
}

void SdlDevice::Impl::show_blank() {
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_StartTextInput();
}

int SdlDevice::run(std::function<void()> game) {
  set_game_waker(&wake_napping_game);
  set_presenter_waker(&wake_presentation);
  std::thread game_thread([this, game = std::move(game)] {
    int code = 0;
    try {
      game();
    } catch (const ProgramExit& exit) {
      code = exit.code;
    }
    impl_->exit_code.store(code);
    // The window system may no longer answer the event loop, nor the teardown.
    if (impl_->end_bound) impl_->end_bound->game_ended(code);
    impl_->game_done.store(true);
    wake_presentation();
  });
  bool frame_pass = false;
  while (!impl_->game_done.load()) {
    const bool waiting = impl_->still_passes >= kStillPasses;
    if (waiting)
      impl_->wait_for_events();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(kPassMs));
    // Requests first: a warp carried out leaves its mark behind the events made before it.
    impl_->serve_requests();
    impl_->take_events();
    // While it waits for the player the game hands over every changed picture by itself.
    const bool game_waits = game_waiting_for_player();
    frame_pass = !frame_pass;
    if (impl_->present_request.exchange(false) || (waiting && game_waits)) {
      impl_->present();
    } else if ((frame_pass || waiting) && auto_present()) {
      // Only a request the game has served says that the picture stood still.
      const bool served = (g_pending.load(std::memory_order_acquire) & kPendingFrame) == 0;
      request_frame();  // the game thread publishes at its next boundary
      if (impl_->present())
        impl_->still_passes = 0;
      else if (served)
        ++impl_->still_passes;
    } else if (impl_->seen == 0) {
      // A new mode or an uncovered window shows the last picture again, also while the game
      // presents by itself (the instructions) and so asks for no frames.
      impl_->present();
    }
    // A game that shows its own frames (the instructions) is asked for none. A game that runs
    // (not waiting for the player) may draw with no boundary that would serve a frame, and a
    // held key repeats on the presentation's passes: both keep the passes going.
    if (!auto_present()) impl_->still_passes = kStillPasses;
    if (!game_waits || impl_->repeat.held()) impl_->still_passes = 0;
    const bool wait_next = impl_->still_passes >= kStillPasses;
    set_presenter_waiting(wait_next);
    // Looked at once the flag is up: a frame handed over just before would find no one to wake.
    if (wait_next) impl_->present();
  }
  game_thread.join();
  set_presenter_waker(nullptr);
  set_presenter_waiting(false);
  set_game_waker(nullptr);
  return impl_->exit_code.load();
}

// Until an event, or a frame the game hands over, or kWaitingPassMs. Any input may set the game
// drawing, so the passes that follow ask for frames again.
void SdlDevice::Impl::wait_for_events() {
  SDL_Event ev;
  if (!SDL_WaitEventTimeout(&ev, kWaitingPassMs)) return;
  if (ev.type != SDL_USEREVENT) still_passes = 0;
  take_event(ev);
}

bool SdlDevice::Impl::present() {
  // A picture to show again (a new mode, an uncovered window) goes up whole.
  const bool again = seen == 0;
  if (!take_frame(frame, seen)) return false;
  const int step = row_step();
  if (again || !texture_filled || frame.palette != uploaded.palette) {
    bands.assign(1, RowBand{0, kScreenHeight});
  } else {
    // The blinking unit and the prompt change a few rows far apart; rows nearly together go as
    // one band.
    constexpr int kJoinGap = 16;
    changed_row_bands(frame, uploaded, step, kJoinGap, bands);
  }
  for (const RowBand& band : bands) {
    const SDL_Rect rows{0, band.top, kScreenWidth, band.bottom - band.top};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return false;
    expand_frame(frame, static_cast<uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4,
                 band.top, rows.h);
    SDL_UnlockTexture(texture);
    const std::size_t at = static_cast<std::size_t>(band.top) * kScreenWidth;
    std::copy_n(frame.pixels.begin() + at, static_cast<std::size_t>(rows.h) * kScreenWidth,
                uploaded.pixels.begin() + at);
  }
  uploaded.palette = frame.palette;
  texture_filled = true;
  // Drawing on the processor keeps the window's picture between presents, so only the changed
  // rows are drawn again there; other renderers start every picture anew.
  const bool whole = bands.size() == 1 && bands[0].top == 0 && bands[0].bottom == kScreenHeight;
  if (whole || !keeps_picture || step >= kScreenHeight) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  } else {
    for (const RowBand& band : bands) {
      const SDL_Rect rows{0, band.top, kScreenWidth, band.bottom - band.top};
      SDL_RenderCopy(renderer, texture, &rows, &rows);
    }
  }
  SDL_RenderPresent(renderer);
  pictures_shown.fetch_add(1);
  return true;
}

// The page rows a band of the window's picture is made of (see exact_row_step).
int SdlDevice::Impl::row_step() const {
  if (!keeps_picture) return 1;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || h <= 0) return kScreenHeight;
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  // The picture's height in window rows, as the renderer fits it in.
  const int tall = static_cast<int>(static_cast<float>(kScreenHeight) * scale_y);
  if (tall > h) return kScreenHeight;
  return exact_row_step(tall, scale_y);
}

void SdlDevice::Impl::toggle_fullscreen(bool on) {
  const WindowMode to = on ? WindowMode::full_screen : WindowMode::window;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  // The bounds of the mode left go first: they would no longer fit the window as it changes.
  picture.lift_bounds();
  // The page point the game aims from, as the mode left has it.
  const WindowSide::Aim aim = side->mode_changing(to, display);
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Until the game takes charge of the pointer, it belongs to the window, not to full screen.
  if (!pointer_chosen_by_game()) show_system_pointer(!on);
  // The pointer stays on the page point it was on, so the aim does not move under a still hand;
  // left where it was on the screen, it would stand over another point of the page. A pointer
  // outside the window stood on none: into full screen it comes onto the picture's point nearest
  // to where it stands, for the bounds that keep it to the picture do not take in a pointer that
  // starts outside them. Back in a window it stays where it is.
  SDL_Point page = aim.at;
  if (!aim.on_page && on) {
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    page = picture.page_point(gx - wx, gy - wy);
  }
  display_changed(page);
  if (!side->mode_changed(to, display) && (aim.on_page || on)) put_pointer_on(page);
}

// Before the window goes, the pointer is given back whole: its bounds lifted and, on SDL's
// Wayland driver, the compositor's hold on it let go (showing it does that). A Wayland compositor
// left to keep a pointer to bounds on a surface that leaves full screen or goes finds no place
// for it; weston aborts, and with it the desktop.
void SdlDevice::Impl::let_go_of_pointer() {
  picture.lift_bounds();
  show_system_pointer(true);
}

void SdlDevice::Impl::show_system_pointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  if (shown) side->pointer_shown();
}

// The game's pointer goes on from `pointer`, a point of the page, once the game has read what
// the hand queued before the change.
void SdlDevice::Impl::display_changed(SDL_Point pointer) {
  show_again();
  queue_mouse_place(pointer.x, pointer.y);
}

void SdlDevice::Impl::take_events() {
  // SDL stamps an event with the moment it reads it from the window system, not the moment it
  // was made: a key held down is known held only until the last look at the window system's
  // events that read no release of it. The first poll looks.
  const uint32_t looked = SDL_GetTicks();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) take_event(ev);
  // After the events: a release waiting among them ends the repeat, where a repeat made first
  // would type the key once more after it was let go.
  repeat.tick(looked, focus);
}

void SdlDevice::Impl::take_event(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      side->quit_taken();
      request_close();
      break;
    case SDL_USEREVENT:
      if ((ev.user.code == kWarpMark || ev.user.code == kGameWarpMark) && warps_in_queue > 0)
        --warps_in_queue;
      if (ev.user.code == kGameWarpMark && game_warps_in_queue > 0) --game_warps_in_queue;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The texture's content is lost: the whole picture goes up again.
      texture_filled = false;
      show_again();
      break;
    case SDL_KEYDOWN:
      take_key_down(ev.key);
      break;
    case SDL_KEYUP:
      repeat.release(ev.key.keysym.scancode, side->spend_key_time(ev.key));
      break;
    case SDL_TEXTINPUT:
      take_text(ev.text.text, ev.text.timestamp);
      break;
    case SDL_MOUSEMOTION:
      take_motion(ev.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      take_button(ev.button);
      break;
    case SDL_MOUSEWHEEL:
      take_wheel(ev.wheel);
      break;
    case SDL_WINDOWEVENT:
      take_window_event(ev.window);
      break;
    default:
      break;
  }
  side->taken(ev);
}

void SdlDevice::Impl::take_motion(const SDL_MouseMotionEvent& motion) {
  // The side's word first, as for a button (see take_button): a motion it passes over is none of
  // the game's.
  if (!side->motion(motion)) return;
  // Judged and queued in one turn, which the game's record of a move it asks for meanwhile waits
  // for (see MouseQueueTurn).
  MouseQueueTurn queue;
  // Motions made before a warp: the game has moved on.
  if (behind_warp()) return;
  // The renderer has already turned window pixels into page pixels.
  queue.motion(motion.x, motion.y, motion.xrel, motion.yrel);
}

void SdlDevice::Impl::take_button(const SDL_MouseButtonEvent& button) {
  uint32_t bit = 0;
  if (button.button == SDL_BUTTON_LEFT)
    bit = kMouseLeft;
  else if (button.button == SDL_BUTTON_RIGHT)
    bit = kMouseRight;
  else if (button.button == SDL_BUTTON_MIDDLE)
    bit = kMouseMiddle;
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  // The side's word before the turn: a turn asks nothing of the side, which may read the queue.
  const WindowSide::Button taken = side->button(button);
  // Judged and queued in one turn, which the game's record of a move it asks for meanwhile waits
  // for (see MouseQueueTurn).
  MouseQueueTurn queue;
  if (down && made_before_game_move(taken)) return;
  // One made before a warp acts where the game's pointer is: its place is where the pointer was,
  // and the record would take the game's pointer back there, onto the command bar, say, while the
  // system pointer stands on the map.
  const MouseEvent game = queue.newest();
  const SDL_Point at = behind_warp() ? SDL_Point{game.x, game.y} : taken.at;
  if (bit != 0) queue.button(bit, down, at.x, at.y);
}

void SdlDevice::Impl::take_wheel(const SDL_MouseWheelEvent& wheel) {
  int notches = wheel.y;
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  // A spun wheel is a few notches per event; more than a queue's worth is noise.
  notches = std::clamp(notches, -kMouseQueueSize / 2, kMouseQueueSize / 2);
  for (int i = 0; i < std::abs(notches); ++i) queue_mouse_wheel(notches > 0);
}

void SdlDevice::Impl::take_window_event(const SDL_WindowEvent& window_event) {
  switch (window_event.event) {
    case SDL_WINDOWEVENT_SHOWN:
      display_changed(picture.pointer_on_page());
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      show_again();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      show_again();
      break;
    case SDL_WINDOWEVENT_ENTER:
      if (side->entered(picture.pointer_on_page())) put_pointer_on(game_pointer());
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focus = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focus = false;
      repeat.release_all(std::nullopt);
      break;
    default:
      break;
  }
}

bool SdlDevice::Impl::made_before_game_move(const WindowSide::Button& press) const {
  if (game_warp_asked()) return true;
  return press.made_before_game_move.value_or(game_warps_in_queue > 0);
}

void SdlDevice::Impl::take_key_down(const SDL_KeyboardEvent& key) {
  const std::optional<uint32_t> made_ms = side->spend_key_time(key);
  // The system's own repeat is not ours: ours runs from the press.
  if (key.repeat) {
    text_wanted = false;
    return;
  }
  const SDL_Scancode code = key.keysym.scancode;
  const Uint16 mod = key.keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  text_wanted = false;
  // Pause is the key pressed last, so the key held before it repeats no more: its repeats
  // would end the pause at once.
  switch (code) {
    case SDL_SCANCODE_PAUSE:
      if (ctrl) {
        request_close();  // Break
      } else {
        repeat.release_all(made_ms);
        request_pause();
      }
      return;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      if (ctrl) {
        repeat.release_all(made_ms);
        request_pause();
      } else {
        push_modifier_press();
      }
      return;
    case SDL_SCANCODE_SCROLLLOCK:
      if (ctrl)
        request_close();
      else
        push_modifier_press();
      return;
    case SDL_SCANCODE_F15:
      if (ctrl) {
        request_close();
        return;
      }
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (mod & KMOD_ALT) {
        toggle_fullscreen(!picture.full_screen_shown());
        return;
      }
      break;
    default:
      break;
  }
  if (is_modifier_key(code)) {
    push_modifier_press();
    return;
  }
  const uint16_t pc = pc_key(code, mod);
  if (pc != kNoPcKey) {
    // The repeat first: the key held before types its last repeats ahead of this one.
    repeat.press(code, pc, key.timestamp, made_ms);
    push_key(pc);
    return;
  }
  // A character key: its character arrives as text input, in the keyboard's own layout.
  text_wanted = true;
  text_scancode = code;
  text_made_ms = made_ms;
}

void SdlDevice::Impl::take_text(const char* text, uint32_t at_ms) {
  if (!text_wanted) return;
  text_wanted = false;
  const std::string bytes = typed_bytes(text);
  if (!bytes.empty())
    repeat.press(text_scancode, plain_key(static_cast<uint8_t>(bytes[0])), at_ms, text_made_ms);
  for (char c : bytes) push_key(plain_key(static_cast<uint8_t>(c)));
}

void SdlDevice::Impl::serve_requests() {
  const int fs = fullscreen_request.exchange(-1);
  if (fs >= 0 && (fs != 0) != picture.full_screen_shown()) toggle_fullscreen(fs != 0);
  const int ptr = pointer_request.exchange(-1);
  if (ptr >= 0) show_system_pointer(ptr != 0);
  if (const auto warp = warp_request.take()) put_pointer_on({warp->x, warp->y}, kGameWarpMark);
}

// Onto the middle of the page pixel, where the side moves the pointer.
void SdlDevice::Impl::put_pointer_on(SDL_Point page, Sint32 mark_code) {
  if (!side->move_pointer(picture.window_point(page), mark_code == kGameWarpMark)) return;
  // The mark goes behind what SDL has taken in from the window system by then: an event is taken
  // as made before the move only where it was.
  SDL_PumpEvents();
  SDL_Event mark{};
  mark.type = SDL_USEREVENT;
  mark.user.code = mark_code;
  if (SDL_PushEvent(&mark) == 1) {
    ++warps_in_queue;
    if (mark_code == kGameWarpMark) ++game_warps_in_queue;
  }
}

double SdlDevice::now() {
  return SDL_GetPerformanceCounter() / double(SDL_GetPerformanceFrequency());
}

double SdlDevice::time_of_day() {
  return local_time_of_day();
}

void SdlDevice::give_way() {
  // A bare yield returns at once on an idle machine; a short sleep lets a key-polling loop idle.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void SdlDevice::nap(double seconds, bool (*needed)()) {
  if (!(seconds > 0)) return;
  std::unique_lock lock(g_nap_lock);
  g_nap_wake.wait_for(lock, std::chrono::duration<double>(seconds), needed);
}

void SdlDevice::sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool SdlDevice::message_box(const std::string& caption, const std::string& text,
                            MessageBoxKind kind) {
  if (kind == MessageBoxKind::Ok) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), impl_->window);
    return true;
  }
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData data = {
      SDL_MESSAGEBOX_ERROR, impl_->window, caption.c_str(), text.c_str(), 2, buttons, nullptr};
  int pressed = 1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return true;
  }
  return pressed == 1;
}

int SdlDevice::pictures_shown() const {
  return impl_->pictures_shown.load();
}

// The game's requests wake a presentation that waits for window events.
void SdlDevice::frame_presented() {
  impl_->present_request.store(true);
  wake_presentation();
}

void SdlDevice::set_fullscreen(bool on) {
  impl_->fullscreen_request.store(on ? 1 : 0);
  wake_presentation();
}

void SdlDevice::set_pointer_visible(bool visible) {
  impl_->pointer_request.store(visible ? 1 : 0);
  wake_presentation();
}

void SdlDevice::warp_pointer(int x, int y) {
  impl_->warp_request.ask(x, y);
  wake_presentation();
}

}  // namespace platform
