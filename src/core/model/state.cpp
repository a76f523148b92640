/*
 * Builds the empty play record, the vulnerability cycle and its texts.
 */
#include "model/state.h"

namespace kelvara {

PlayTable EmptyPlayTable() {
  PlayTable t{};
  // Zero is not the empty mark; -1 is.
  for (auto& trick : t) trick.fill(-1);
  return t;
}

std::array<i16, kBoardsPerMatch + 1> StandardBoardVul() {
  return {0, 0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
}

std::string VulText(int vul) {
  switch (vul) {
    case 0: return "NONE";
    case 1: return "N-S";
    case 2: return "E-W";
    case 3: return "BOTH";
    default: return {};
  }
}

}  // namespace kelvara
