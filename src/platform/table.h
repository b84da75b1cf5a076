// Fixed-bound tables of the game: lower bound 0, every subscript rounded and checked.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "platform/errors.h"

namespace platform {

// One subscript: rounded to nearest (ties to even) where it is written, carrying that place
// so that a subscript out of range is reported with its source line.
struct Subscript {
  int64_t index;
  std::source_location where;

  template <class N>
  requires std::is_arithmetic_v<N> Subscript(
      N value, std::source_location loc = std::source_location::current())  // NOLINT
      : index(round(value)), where(loc) {}

 private:
  template <class N>
  static int64_t round(N value) {
    if constexpr (std::is_integral_v<N>) {
      return static_cast<int64_t>(value);
    } else {
      // Nearest, ties to even (the default rounding mode). Out of range or NaN gives
      // INT64_MIN, which no bound admits.
#if defined(__SSE2__)
      if constexpr (std::is_same_v<N, float>) {
        return _mm_cvtss_si64(_mm_set_ss(value));
      } else if constexpr (std::is_same_v<N, double>) {
        return _mm_cvtsd_si64(_mm_set_sd(value));
      }
#endif
      if (!(std::fabs(value) < static_cast<N>(9.2e18))) return INT64_MIN;
      return std::llrint(value);
    }
  }
};

// Table<T, U1, U2, ...>: dimensions 0..U1, 0..U2, ... in one contiguous block. A subscript out of
// its own dimension records error 9; the read then gives T{} and the store is dropped.
template <class T, std::size_t... Upper>
class Table {
 public:
  static constexpr std::size_t kRank = sizeof...(Upper);
  static constexpr std::array<std::size_t, kRank> kExtent{(Upper + 1)...};
  static constexpr std::size_t kSize = ((Upper + 1) * ...);

  // The subscripts convert where they are written, so an error names the caller's line.
  T& operator()(Subscript a) requires(kRank == 1) { return at(a); }
  T& operator()(Subscript a, Subscript b) requires(kRank == 2) { return at(a, b); }
  T& operator()(Subscript a, Subscript b, Subscript c) requires(kRank == 3) { return at(a, b, c); }
  T& operator()(Subscript a, Subscript b, Subscript c, Subscript d) requires(kRank == 4) {
    return at(a, b, c, d);
  }

  // Unchecked access for the platform and tight loops that have checked their own bounds.
  T* data() { return cells_.data(); }
  const T* data() const { return cells_.data(); }
  static constexpr std::size_t size() { return kSize; }

  void fill(const T& value) {
    for (auto& cell : cells_) cell = value;
  }

 private:
  // A read in range costs its rounding, one compare and branch per dimension and the load: the
  // game reads these tables millions of times a turn. The offset is worked out before the tests,
  // so that a loop keeps the part its outer subscripts make; only the place of the first
  // subscript out of range, in order of dimension, goes to the error path.
  template <class... S>
  T& at(const S&... subs) {
    std::size_t offset = 0, d = 0;
    ((offset = offset * kExtent[d++] + static_cast<std::size_t>(subs.index)), ...);
    std::source_location where;
    d = 0;
    const bool inside =
        ((static_cast<uint64_t>(subs.index) < kExtent[d++] || (where = subs.where, false)) && ...);
    if (!inside) [[unlikely]]
      return out_of_range(where);
    return cells_[offset];
  }

  [[gnu::noinline, gnu::cold]] static T& out_of_range(std::source_location where) noexcept {
    raise_error(9, where);
    static T sink;
    sink = T{};
    return sink;
  }

  std::array<T, kSize> cells_{};
};

}  // namespace platform
