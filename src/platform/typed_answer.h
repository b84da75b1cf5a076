// What a typed answer may hold while it is typed, and the value it gives its target.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// An answer holds at most this many typed characters, quotation marks included.
inline constexpr std::size_t kAnswerMaxLength = 255;

enum class AnswerKind { Number, Text };

// True when `answer`, the whole line typed so far, is a valid answer of its kind or the
// beginning of one; a key that would make it false is refused.
bool answer_acceptable(std::string_view answer, AnswerKind kind);

// The value of an acceptable number answer, rounded to single precision (0 for the empty
// answer, a lone sign or point, and "&", "&H" or "&O" alone).
float number_answer_value(std::string_view answer);

// The text an acceptable text answer stores: without the quotation marks of a quoted answer.
std::string text_answer_value(std::string_view answer);

}  // namespace platform
