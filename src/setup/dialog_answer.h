// A typed answer of the new-game dialog: "? ", the line typed, and the end of the program when
// the window was closed meanwhile.
#pragma once

#include <string>

namespace game {

void read_number_answer(float& target);
void read_text_answer(std::string& target);

}  // namespace game
