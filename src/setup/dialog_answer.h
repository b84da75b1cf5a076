// A typed answer of the new-game dialog: "? ", the line typed, and the end of the program when
// the window was closed meanwhile.
#pragma once

#include <cstddef>
#include <string>

#include "platform/typed_answer.h"

namespace game {

void read_number_answer(float& target);
// A text answer stores at most `longest` characters.
void read_text_answer(std::string& target, std::size_t longest = platform::kAnswerMaxLength);

}  // namespace game
