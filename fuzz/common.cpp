#include "common.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/pbn.h"

namespace kelvara::fuzz {

std::string AsText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

Bytes AsBytes(const std::uint8_t* data, std::size_t size) {
  return Bytes(data, data + size);
}

HandTable FixedDeal() {
  std::string error;
  const auto deal = PbnToDeal("N:AK4.KQ5.A73.8642 8765.8764.8.9753 T93.AT9.KQJT2.AK QJ2.J32.9654.QJT", error);
  if (!deal) Broken("the fixed deal does not parse");
  return *deal;
}

bool FirstTime(const HandTable& deal) {
  // Deals are kept as 64-bit hashes in a table made once, so remembering a deal allocates
  // nothing: an input that allocates more than it frees makes the fuzzer rerun it to look
  // for a leak. Open addressing, at most half full, emptied when that is reached.
  constexpr std::size_t kSlots = std::size_t{1} << 17;
  constexpr std::size_t kMaxDeals = kSlots / 2;
  static std::vector<std::uint64_t> slots(kSlots, 0);
  static std::size_t used = 0;
  static_assert(sizeof(HandTable) % sizeof(std::uint64_t) == 0);
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, eight bytes of the table at a time
  const auto* bytes = reinterpret_cast<const unsigned char*>(&deal);
  for (std::size_t i = 0; i < sizeof(HandTable); i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, sizeof word);
    hash = (hash ^ word) * 1099511628211ULL;
  }
  if (hash == 0) hash = 1;  // 0 marks an empty slot
  if (used >= kMaxDeals) {
    std::fill(slots.begin(), slots.end(), 0);
    used = 0;
  }
  for (std::size_t slot = hash & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
    if (slots[slot] == hash) return false;
    if (slots[slot] == 0) {
      slots[slot] = hash;
      ++used;
      return true;
    }
  }
}

void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace kelvara::fuzz
