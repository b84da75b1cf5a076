// Characters of the keyboard's layout as bytes of the game's text.
#include "platform/sdl/typed_characters.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedCharacters, LayoutCharactersBecomeCodePage437Bytes) {
  struct Case {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"a", "a"},
      {"~", "~"},
      {"\xC3\xA9", "\x82"},      // é
      {"\xC3\x87", "\x80"},      // Ç
      {"\xC3\x9F", "\xE1"},      // ß
      {"\xC2\xB0", "\xF8"},      // °
      {"\xE2\x82\xAC", ""},      // € is not in the code page
      {"\x7F\t", ""},            // control characters type nothing
      {"\xC3", ""},              // a sequence cut short
      {"\xE9x", "x"},            // a stray byte
      {"n\xC3\xB1o", "n\xA4o"},  // ñ between letters
  };
  for (const auto& c : cases) EXPECT_EQ(platform::typed_bytes(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
