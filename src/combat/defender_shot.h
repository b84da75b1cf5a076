// What an interceptor's or a defender's shot does to the acting unit: the reach that lets the
// probe unit fire, the roll and its luck, the miss named, or the acting unit shot down.
#pragma once

namespace game {

// The probe unit reaches the acting unit when they are at most the probe's kind_radius apart
// (straight across the map; the world's seam plays no part). Leaves the distance in probe_dist.
bool probe_reaches_acting_unit();

// The probe unit's roll at the acting unit with its empire's luck and its kills, the luck
// moved by `stake`, and the shot shown at the acting unit.
void roll_probe_shot(float base, int divisor, float stake);

// Empire and kind of the probe unit and " missed ", in draw_color under `code`.
void report_probe_miss(float code);

// The probe unit is credited with the kill, " DESTROYED " names the acting unit in draw_color
// under `code`, and the acting unit is removed with its cargo; acting_x and acting_y end 0.
void shoot_down_acting_unit(float code);

}  // namespace game
