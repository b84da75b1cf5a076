// A typed answer of the new-game dialog: "? ", the line typed, and the end of the program when
// the window was closed meanwhile.
#include "setup/dialog_answer.h"

#include "platform/events.h"
#include "platform/text.h"
#include "platform/typed_input.h"

namespace game {

namespace {

template <typename T>
void read_answer(T& target) {
  platform::print_text("? ", false);
  platform::input_values(target);
  // A close while typing returns the answer unfinished; nothing may be set up from it.
  if (platform::exit_ready()) platform::end_program();
}

}  // namespace

void read_number_answer(float& target) {
  read_answer(target);
}

void read_text_answer(std::string& target) {
  read_answer(target);
}

}  // namespace game
