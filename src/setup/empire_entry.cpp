// The dialog's naming loop: each empire still to be named gets its research points, its name and
// its colour.
#include <algorithm>

#include "display/messages.h"
#include "platform/events.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/tones.h"
#include "setup/dialog_answer.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

// The status line puts the name, its blank, the kind's label (four characters at most) and the
// unit's number (three) in the 25 cells before the prompt beside it begins; a longer name would
// be printed over.
constexpr std::size_t kLongestName = 17;

// A colour is a palette index of the 256-colour pages.
float palette_index(float typed) {
  return static_cast<float>(platform::to_integer(std::clamp(typed, 0.0f, 255.0f)));
}

void ask_name() {
  message_text = platform::format_single(acting_empire) + " [ENTER] Name ";
  message_code = 10;
  show_message();
  read_text_answer(empire_name(acting_empire), kLongestName);
  // Messages put a kind's or a city's name straight after the empire's.
  empire_name(acting_empire) = empire_name(acting_empire) + " ";
}

void ask_color() {
  message_text = platform::format_single(acting_empire) + " [Enter] Color#";
  message_code = 11;
  show_message();
  read_number_answer(empire_color(acting_empire));
  empire_color(acting_empire) = palette_index(empire_color(acting_empire));
  platform::play_alert_tone();
}

}  // namespace

void name_empires() {
  const float last = empire_count;
  for (acting_empire = first_named_empire; acting_empire <= last;
       acting_empire = acting_empire + 1) {
    platform::handle_pending_events();
    rd_points(acting_empire) = 10;
    ask_name();
    ask_color();
  }
}

}  // namespace game
