// Typed answers: the player types a line after the game's "? " prompt.
#pragma once

#include <cstddef>
#include <string>

#include "platform/typed_answer.h"

namespace platform {

// Reads one typed answer into `target` (a variable or a table element), echoing it at the
// drawing page's text cursor; with `newline` the cursor goes to the next row after Enter.
//
// The target is cleared first and follows the answer key by key. Keys that would make the
// answer invalid for the target's type are refused silently, and so are keys past the end of
// the row the answer starts on (the echo never wraps or scrolls the page) and, for a text, keys
// that would make the text stored longer than `longest`. Backspace takes the last
// character back, Tab types blanks to the next multiple of eight, Ctrl+G sounds the alert;
// two-byte keys and a few control codes are ignored. When the program is closing it returns
// within 10 ms without the new line; with an error pending it does nothing at all.
void input_values(float& target, bool newline = true);
void input_values(std::string& target, bool newline = true, std::size_t longest = kAnswerMaxLength);

}  // namespace platform
