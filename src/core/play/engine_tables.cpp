/*
 * Makes the blank card map the engine's tables start from, and sums up in one line how a card was
 * chosen, from the chain's answer to the card played.
 */
#include "play/engine_tables.h"

namespace kelvara {

CardMap PlayTables::EmptyCardMap() {
  CardMap map{};
  for (auto& rank : map) rank.fill(kCardMapOpen);
  return map;
}

std::string CardTrace::Text() const {
  std::string text = chain.empty() ? std::string("no rule chain") : chain;
  if (notYetBuilt) {
    text += ": not yet built";
  } else if (!row.empty()) {
    text += " row " + row;
  }
  text += "; chose " + CardText(chosen);
  // Step 0 adds nothing, since the chain's card was held and stands.
  switch (fallbackStep) {
    case 2: text += "; FallbackCard: lowest card of the suit led"; break;
    case 3: text += "; FallbackCard: lowest card of the lowest suit held"; break;
    default: break;
  }
  text += "; plays " + CardText(card);
  return text;
}

}  // namespace kelvara
