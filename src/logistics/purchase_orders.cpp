// Purchase orders: what a city builds, chosen on the command bar, and the mode that picks the
// city to order for.
#include "logistics/purchase_orders.h"

#include "combat/distance.h"
#include "computer_player/computer_player.h"
#include "display/city_layer.h"
#include "display/messages.h"
#include "display/pages.h"
#include "display/panels.h"
#include "display/sounds.h"
#include "display/view_reset.h"
#include "platform/device.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics_macro.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/command_bar.h"
#include "turn/pointer.h"

namespace game {

namespace {

using platform::Real;

// A city strictly nearer the pointer than this can be picked.
constexpr float kPickReach = 16;
// The pointer goes onto kind button 0 of the bar when a city's order is asked for.
constexpr Real kOrderPointerX = 40;
constexpr Real kOrderPointerY = 440;
constexpr float kLastKindButton = 9;
// Each half of the order's blink, in delay units.
constexpr Real kBlink = 0.1;
// "=>{Select Eqt}|", flashed in field 3 on every pass of the kind choice.
constexpr float kEquipmentPrompt = 3.401f;

// The city's current order blinks at the city: painted over in black, then drawn again in the
// drawing colour. Fighter-bombers and bombers are shown by the variant the city layer uses.
void blink_order_symbol() {
  probe_x = cities(po_city, city_field::x);
  probe_y = cities(po_city, city_field::y);
  probe_kind = cities(po_city, city_field::order_kind);
  probe_number = 0;
  if (is_kind(probe_kind, kind::fighter_bomber)) probe_number = 2;
  if (is_kind(probe_kind, kind::bomber)) probe_number = 4;
  work_text = kind_shape(probe_kind, probe_number);
  platform::plot_pixel(probe_x, probe_y, 0);
  platform::draw_graphics_macro(work_text);
  wait_delay_units(kBlink);
  platform::plot_pixel(probe_x, probe_y, static_cast<double>(platform::to_integer(draw_color)));
  platform::draw_graphics_macro(work_text);
  wait_delay_units(kBlink);
}

// Passes of the bar until a kind button is pressed with the left button; the prompt flashes
// and the order blinks on every pass, the last one included.
void choose_order_kind() {
  for (;;) {
    platform::handle_pending_events();
    // A computer empire's army order comes at once: only a human's pass waits for the player.
    if (!is_computer_empire(acting_empire)) platform::device().waiting("the purchase order");
    bool chosen = false;
    const auto read_bar = [&] {
      run_command_bar();
      chosen = !(bar_choice < 0 || bar_choice > kLastKindButton || bar_left == 0);
    };
    // The bar's pointer tones, the prompt's flash and the order's blink pace the passes. Where
    // the game speed leaves the flash empty, the prompt stands through the whole pass instead,
    // the bar and its tones included, and a speed that leaves the blink empty as well waits for
    // the player before the prompt comes round again.
    if (pause_is_empty(message_hold_units(kEquipmentPrompt))) {
      message_code = kEquipmentPrompt;
      show_prompt([&] {
        read_bar();
        blink_order_symbol();
        if (!chosen && pause_is_empty(kBlink)) nap_for_the_player();
      });
    } else {
      read_bar();
      message_code = kEquipmentPrompt;
      show_message();
      blink_order_symbol();
    }
    if (chosen) return;
    bar_left = 0;
  }
}

// Another kind than the one on order loses the progress made; the same kind keeps it.
void change_city_order() {
  if (bar_choice != cities(po_city, city_field::order_kind)) {
    losses(acting_empire) =
        static_cast<float>(static_cast<Real>(losses(acting_empire)) +
                           static_cast<Real>(cities(po_city, city_field::progress)));
    cities(po_city, city_field::progress) = 0;
  }
  cities(po_city, city_field::order_kind) = bar_choice;
  cities(po_city, city_field::required) = kind_cost(bar_choice);
  announce_kind = bar_choice + 1;
  bar_choice = -1;
}

// The acting empire's own city nearest the pointer, strictly within the reach (the lower
// number on a tie, no wrap across the map's seam); `own_city_seen` stays -1 when the empire
// holds none. Removed cities are not the empire's any more.
void find_own_city_near_pointer() {
  sel_index = -1;
  sel_dist = kPickReach;
  own_city_seen = -1;
  const float last = city_count;
  for (sel_loop = 1; sel_loop <= last; sel_loop = sel_loop + 1) {
    if (cities(sel_loop, city_field::owner) != acting_empire) continue;
    if (cities(sel_loop, city_field::x) == 0) continue;
    own_city_seen = sel_loop;
    sel_dx = cities(sel_loop, city_field::x) - mouse_x;
    sel_dy = cities(sel_loop, city_field::y) - mouse_y;
    arc_length = straight_distance(sel_dx, sel_dy);
    if (arc_length < sel_dist) {
      sel_dist = arc_length;
      sel_index = sel_loop;
    }
  }
}

// The picked city blinks with a ring about it, is named in the panel and chimes.
void mark_picked_city() {
  sel_x = cities(sel_index, city_field::x);
  sel_y = cities(sel_index, city_field::y);
  sel_kind = cities(sel_index, city_field::order_kind);
  work_on_page0();
  platform::draw_circle(sel_x, sel_y, kPickReach, draw_color);
  platform::plot_pixel(sel_x, sel_y, 0);
  platform::draw_graphics_macro(kind_shape(sel_kind, 0));
  wait_delay_units(0.02);
  platform::plot_pixel(sel_x, sel_y, draw_color);
  platform::draw_graphics_macro(kind_shape(sel_kind, 0));
  platform::draw_circle(sel_x, sel_y, kPickReach, 0);
  wait_delay_units(0.02);
  message_text = city_name(sel_index);
  message_code = 2;
  show_message();
  play_notes_c_d();
}

}  // namespace

void order_city_production() {
  if (cities(po_city, city_field::x) == 0) return;
  // In speed mode the bar takes no press, so the choice could never be made.
  speed_mode = 0;
  // A click made before the pointer goes onto the bar (during a capture's announcement, say)
  // orders nothing, however far the pointer moved before it.
  if (!is_computer_empire(acting_empire)) take_input_made_before_the_wait();
  platform::move_mouse_pointer(kOrderPointerX, kOrderPointerY);
  bar_choice = -1;
  play_note_b();
  redraw_city_layer();
  message_text = city_name(po_city) + " P.O. requested";
  message_code = 2;
  show_message();
  choose_order_kind();
  change_city_order();
  say_unit_class();
  redraw_city_layer();
  wait_delay_units(0.1);
}

void select_po_city() {
  for (;;) {
    platform::handle_pending_events();
    reset_view();
    for (;;) {
      platform::handle_pending_events();
      platform::device().waiting("the purchase-ordering mode");
      if (sel_index == -1) {
        message_code = 2.33f;
        show_message();
      }
      message_code = 3.34f;
      show_message();
      poll_pointer();
      show_pointer();
      if (mouse_right == 1) return;
      find_own_city_near_pointer();
      if (own_city_seen == -1) return;
      if (!(sel_dist == kPickReach || sel_index == -1)) break;
      // Nothing within reach: wait for the player before the prompts come round again.
      nap_for_the_player();
    }
    mark_picked_city();
    if (mouse_left != 0) {
      po_city = sel_index;
      order_city_production();
      show_unit_panel_all_pages();
    }
  }
}

}  // namespace game
