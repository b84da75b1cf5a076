// The refueler search: an own bomber near the aim point from which the acting aircraft may take
// fuel in the air.
#include "display/messages.h"
#include "movement/fuel.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

constexpr float kReach = 8;
constexpr double kCircleColor = 9;
// The refueler's fuel stands in field 5 until something prints over it.
constexpr float kReportCode = 5;

bool takes_fuel_in_the_air() {
  const float k = acting_kind;
  return !(is_kind(k, kind::army) || is_kind(k, kind::ship) || is_kind(k, kind::carrier) ||
           is_kind(k, kind::sub) || is_kind(k, kind::icbm) || is_kind(k, kind::boomer));
}

}  // namespace

void find_refueler() {
  if (!takes_fuel_in_the_air()) return;
  probe_empire = acting_empire;
  probe_kind = kind::bomber;
  refueler_number = -1;
  const float last = max_unit_number;
  for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
    load_probe_unit();
    if (probe_x == 0) continue;
    if (is_kind(acting_kind, kind::bomber) && acting_number == probe_number) continue;
    const platform::Real dx = aim_x - probe_x, dy = aim_y - probe_y;
    probe_dist = static_cast<float>(platform::compute_square_root(dx * dx + dy * dy));
    if (probe_dist > kReach) continue;
    // Any bomber of the empire will do, whatever its role; the last one in reach is taken.
    platform::draw_circle(probe_x, probe_y, kReach, kCircleColor);
    wait_delay_units(0.1);
    refueler_number = probe_number;
  }
  if (refueler_number == -1) return;
  message_text = "B fuel =" + platform::format_single(units(acting_empire, kind::bomber,
                                                            refueler_number, unit_field::fuel));
  message_code = kReportCode;
  show_message_on_all_pages();
}

}  // namespace game
