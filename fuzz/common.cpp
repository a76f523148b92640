#include "common.h"

#include <cstdio>
#include <cstdlib>
#include <set>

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
  constexpr std::size_t kMaxDeals = 50000;
  static std::set<HandTable> seen;
  if (seen.size() >= kMaxDeals) seen.clear();
  return seen.insert(deal).second;
}

void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace kelvara::fuzz
