// The reference for a checked table read: the same subscripts rounded the same way, not tested.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "platform/table.h"

namespace bench_reference {

inline int64_t round_subscript(float value) {
#if defined(__SSE2__)
  return _mm_cvtss_si64(_mm_set_ss(value));
#else
  return std::llrint(value);
#endif
}

// The cell a checked read of `table` at `subscripts` reaches, without the range tests.
template <class Table, class... Subscripts>
auto& read_rounded_only(Table& table, Subscripts... subscripts) {
  std::size_t offset = 0, dimension = 0;
  ((offset = offset * Table::kExtent[dimension++] +
             static_cast<std::size_t>(round_subscript(static_cast<float>(subscripts)))),
   ...);
  return table.data()[offset];
}

}  // namespace bench_reference
