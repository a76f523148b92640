#include "model/random_source.h"

#include <chrono>

namespace kelvara {

void ClockRandom::Reseed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The counter keeps two deals within one clock tick apart.
  static std::uint32_t counter = 0;
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                    ++counter};
  engine_.seed(seq);
}

}  // namespace kelvara
