// Whole numbers drawn on the map in vector digits.
#include "display/number_glyphs.h"

#include <string>

#include "platform/format.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "state/game_state.h"

namespace game {

void draw_number_glyphs() {
  work_text = platform::format_integer(platform::to_integer(try_count));
  // The first character is the blank before the number (or a minus, which is not drawn).
  digit_count = static_cast<float>(work_text.size() - 1);
  work_text = work_text.substr(work_text.size() - static_cast<std::size_t>(digit_count));
  platform::draw_graphics_macro("c" + platform::format_single(empire_color(victim_empire)));
  platform::draw_graphics_macro("br4bu4s6");
  const float last = digit_count;
  for (probe_number = 1; probe_number <= last; probe_number = probe_number + 1) {
    digit_value = static_cast<float>(work_text[static_cast<std::size_t>(probe_number) - 1] - '0');
    platform::draw_graphics_macro(digit_shape(digit_value));
  }
  platform::draw_graphics_macro("s4");
}

}  // namespace game
