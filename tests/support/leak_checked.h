// Whether this build's programs end with the leak check, which the leak checker's own tests need.
#pragma once

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kLeakChecked = true;
#else
inline constexpr bool kLeakChecked = false;
#endif

}  // namespace testing_support
