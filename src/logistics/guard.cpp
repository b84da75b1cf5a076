// Guard orders: a unit that holds its place, and the activation that releases guarded units.
#include "logistics/guard.h"

#include <functional>

#include "combat/distance.h"
#include "display/ground_probes.h"
#include "display/map_redraw.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "display/view_reset.h"
#include "platform/device.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/pointer.h"

namespace game {

namespace {

// A unit within this many pixels of the pointer (strictly less) can be picked.
constexpr float kPickReach = 16;
constexpr float kSeaColor = 1;
constexpr float kLastKind = 10;
// The mode's title, "GRD Activation", stays until the view is reset; its prompt,
// "=>{SELECT}/{End}", flashes in every pass: its hold is a pass's pause when nothing is picked.
constexpr float kTitle = 2.37f;
constexpr float kSelectPrompt = 3.381f;
// Each half of the picked unit's blink, in delay units.
constexpr platform::Real kBlink = 0.1;

// Fighters and fighter-bombers hold over the sea only aboard a carrier; bombers never do.
bool may_hold_here() {
  if ((is_kind(acting_kind, kind::fighter) || is_kind(acting_kind, kind::fighter_bomber)) &&
      ground_color == kSeaColor &&
      units(acting_empire, acting_kind, acting_number, unit_field::carrier_kind) != kind::carrier)
    return false;
  if (is_kind(acting_kind, kind::bomber) && ground_color == kSeaColor) return false;
  return true;
}

// The acting empire's guarded unit nearest the pointer, strictly within the reach; on equal
// distances the first in scan order (lower kind, then lower number) stays. The distance is
// straight across the page: the world's wrap is not applied.
void find_guarded_near_pointer() {
  sel_dist = kPickReach;
  sel_kind = 0;
  sel_index = 0;
  sel_x = 0;
  sel_y = 0;
  sel_guard = 0;
  for (sel_kind_loop = 0; sel_kind_loop <= kLastKind; sel_kind_loop = sel_kind_loop + 1) {
    const float last = max_unit_number;
    for (sel_loop = 0; sel_loop <= last; sel_loop = sel_loop + 1) {
      sel_dx = units(acting_empire, sel_kind_loop, sel_loop, unit_field::x);
      scan_guard = units(acting_empire, sel_kind_loop, sel_loop, unit_field::guard);
      sel_dy = units(acting_empire, sel_kind_loop, sel_loop, unit_field::y);
      if (sel_dx == 0 || scan_guard == 0) continue;
      dir_x = sel_dx - mouse_x;
      dir_y = sel_dy - mouse_y;
      dir_length = straight_distance(dir_x, dir_y);
      if (dir_length < sel_dist) {
        sel_dist = dir_length;
        sel_kind = sel_kind_loop;
        sel_index = sel_loop;
        sel_x = sel_dx;
        sel_y = sel_dy;
        sel_guard = scan_guard;
      }
    }
  }
}

// The picked unit's plain symbol blinks on page 0: once in black, then in its empire's dark
// shade, the colour the map gives guarded units (a pixel keeps the colour's low eight bits). A
// game speed that leaves the blink no time waits for the player in its black half, so that the
// picture the player is waited with marks the unit a click takes off guard; a click read
// already has nothing to wait for.
void blink_picked_unit(bool clicked) {
  platform::plot_pixel(sel_x, sel_y, 0);
  platform::draw_graphics_macro("TA0" + kind_shape(sel_kind, 0));
  if (!pause_is_empty(kBlink))
    wait_delay_units(kBlink);
  else if (!clicked)
    nap_for_the_player();
  platform::plot_pixel(sel_x, sel_y, static_cast<double>(platform::to_integer(draw_color - 8)));
  platform::draw_graphics_macro(kind_shape(sel_kind, 0));
  wait_delay_units(kBlink);
}

// The mode's title, which stays until the view is reset, and its flashing prompt, followed by
// the pass's wait.
void show_activation_prompts(const std::function<void()>& wait_for_player) {
  message_code = kTitle;
  show_message();
  message_code = kSelectPrompt;
  show_prompt(wait_for_player);
}

}  // namespace

void set_guard() {
  if (bar_right > 0) {
    play_note_a();
    bar_right = 0;
    bar_left = 0;
    activate_guarded();
    return;
  }
  read_ground_color_at_unit();
  if (!may_hold_here()) return;
  say_on_guard();
  wait_delay_units(1);
  units(acting_empire, acting_kind, acting_number, unit_field::guard) = 1;
  acting_guard = 1;
  units(acting_empire, acting_kind, acting_number, unit_field::heading) = 0;
  acting_heading = 0;
}

void activate_guarded() {
  // Between passes only an activation changes what the map shows, and it draws the map again:
  // a pass whose pages stand as the last reset left them shows that picture again without
  // composing it anew, so the prompt's quick passes cost little more than their flash.
  ResetPages last_reset;
  for (;;) {
    platform::handle_pending_events();
    platform::device().waiting("the guard activation");
    // Where the prompt's flash has length it opens the pass, and its pauses and the blink's pace
    // the passes. Where it has none, the view reset would take the prompts away before the
    // screen showed them: they come after it instead, held through the pass's wait.
    const bool prompt_flashes = !pause_is_empty(message_hold_units(kSelectPrompt));
    if (prompt_flashes) show_activation_prompts([] {});
    reset_view_again(last_reset);
    poll_pointer();
    show_pointer();
    find_guarded_near_pointer();
    if (mouse_right == 1) return;
    const bool picked = sel_dist != kPickReach;
    // A click this poll read was made before the unit blinked: in the last pass's prompt or view
    // reset, or with the move that brought the pointer here. It is the click on the unit now
    // under the pointer, and the look after the blink is left for the next click.
    const bool clicked = mouse_left == 1;
    // The pass's wait: the blink, or with nothing picked the prompt's flash, which only a game
    // speed that leaves it empty turns into a nap for the player.
    const auto pass_wait = [&] {
      if (picked)
        blink_picked_unit(clicked);
      else if (!prompt_flashes)
        nap_for_the_player();
    };
    if (prompt_flashes)
      pass_wait();
    else
      show_activation_prompts(pass_wait);
    if (!picked) continue;
    if (!clicked) {
      // Looked for after the blink too, so that a click made while the game waits in the blink
      // is the flashing unit's.
      poll_pointer();
      // A right click quicker than the blink is read here and nowhere else.
      if (mouse_right == 1) return;
      if (mouse_left == 0) continue;
    }
    units(acting_empire, sel_kind, sel_index, unit_field::guard) = 0;
    say_activated();
    if (is_kind(sel_kind, kind::icbm)) {
      wait_delay_units(0.8);
      say_counting_down();
    }
    redraw_map_display();
  }
}

}  // namespace game
