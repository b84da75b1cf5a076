// A typed answer of the new-game dialog: "? ", the line typed, and the end of the program when
// the window was closed meanwhile.
#include "setup/dialog_answer.h"

#include "platform/events.h"
#include "platform/text.h"
#include "platform/typed_input.h"

namespace game {

namespace {

// A close while typing returns the answer unfinished; nothing may be set up from it.
void end_if_closed() {
  if (platform::exit_ready()) platform::end_program();
}

}  // namespace

void read_number_answer(float& target) {
  platform::print_text("? ", false);
  platform::input_values(target);
  end_if_closed();
}

void read_text_answer(std::string& target, std::size_t longest) {
  platform::print_text("? ", false);
  platform::input_values(target, true, longest);
  end_if_closed();
}

}  // namespace game
