// The zoomed view: page 3 rebuilt as a magnified window of the world around the acting unit.
#pragma once

namespace game {

// The closest zoom the wheel reaches: a window of 1276 / 15 (about 85) map pixels across, the
// closest at which a rebuild of the view stays cheap. The wheel count that gives it with the
// overlay on is the largest the wheel keeps.
inline constexpr float kMaxZoomLevel = 14;
inline constexpr float kMaxWheelCount = 2 * (kMaxZoomLevel - 1) + 1;

// The wheel stops at the closest zoom; the overlay keeps the parity the wheel gave it.
void limit_wheel_count();

// Keeps page 3 and the world window in step with zoom_level: the whole world at level 1, else
// a window magnified (level + 1) / 2 times around the acting unit, built once per level and
// unit (applied_zoom records what page 3 shows).
void apply_zoom();

}  // namespace game
