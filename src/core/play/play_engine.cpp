#include "play/play_engine.h"

#include <algorithm>

#include "play/chains.h"
#include "play/play_state.h"

namespace kelvara {
namespace {

using Chain = Card (*)(PlayContext&, int);

// Runs one rule chain with its name in the trace.
Card Run(PlayContext& ctx, const char* name, Chain chain, int seat) {
  ctx.trace.chain = name;
  return chain(ctx, seat);
}

// The lowest card the seat holds in a suit, or kNoCard.
Card LowestIn(const HandTable& hands, int seat, int suit) {
  for (int rank = 2; rank <= kAce; ++rank) {
    const Card c{static_cast<i16>(suit), static_cast<i16>(rank)};
    if (Holds(hands, seat, c)) return c;
  }
  return kNoCard;
}

}  // namespace

Card PlayEngine::ChooseCard(const GameState& state, int seat) {
  trace_ = CardTrace{};
  if (seat < 0 || seat >= kSeatCount) return kNoCard;
  // The memory as each trick begins is kept before any chain of the trick changes it.
  while (tricksKept_ <= state.play.TrickNo && tricksKept_ < kTricks) {
    memoryAtTrick_[static_cast<std::size_t>(tricksKept_++)] = tables_.Memory;
  }
  PlayContext ctx{state, tables_, trace_, auction_};
  // 1: the declarer side and the defenders have their own chains.
  const bool declarerSide = seat == state.contract.Declarer || seat == state.contract.Dummy;
  const Card chosen = declarerSide ? DeclarerPlay(ctx, seat) : DefenderPlay(ctx, seat);
  trace_.chosen = chosen;
  // 2: whatever the chain gave, the card played is one the seat holds.
  return FallbackCard(state, seat, chosen, &trace_);
}

void PlayEngine::StartBoard() {
  tables_ = PlayTables{};
  trace_ = CardTrace{};
  auction_ = AuctionView{};
  tricksKept_ = 0;
}

void PlayEngine::TakeBackTo(int trick) {
  trick = std::max(trick, 0);
  if (trick >= tricksKept_) return;  // nothing was taken in from that trick on
  tables_.Memory = memoryAtTrick_[static_cast<std::size_t>(trick)];
  tricksKept_ = trick;
}

Card PlayEngine::DefenderPlay(PlayContext& ctx, int seat) {
  const PlayState& play = ctx.state.play;
  // 1: the first card of the board is the opening lead.
  if (play.TrickNo == 0 && play.TrickCards == 0) return Run(ctx, "OpeningLead", OpeningLead, seat);
  switch (play.TrickCards) {
    case 0: return Run(ctx, "DefenderLead", DefenderLead, seat);      // 2: a later lead
    case 1: return Run(ctx, "DefenderSecond", DefenderSecond, seat);  // 3: second hand
    case 2: return Run(ctx, "DefenderThird", DefenderThird, seat);    // 4: third hand
    case 3: return Run(ctx, "DefenderFourth", DefenderFourth, seat);  // 5: fourth hand
    default: return kNoCard;
  }
}

Card PlayEngine::DeclarerPlay(PlayContext& ctx, int seat) {
  const GameState& state = ctx.state;
  const PlayState& play = state.play;
  // 1: the card starts as no card.
  Card card = kNoCard;
  // 2: the side's first card of the trick (it always plays first or second) refreshes its view;
  // its second card of the trick works with the view of the first.
  if (play.TrickCards == 0 || play.TrickCards == 1) {
    BuildSuitSummary(tables_.DeclarerSummary, state.deal.Hands, state.contract.Declarer);
    BuildSuitSummary(tables_.DeclarerSummary, state.deal.Hands, state.contract.Dummy);
    BuildCardMap(tables_.Map, state);
    BuildDeclarerAnalysis(tables_, state);
    if (play.TrickNo == 0) tables_.Memory = DeclarerMemory{};
  }
  // 3: the chain by contract strain and position in the trick.
  if (TrumpStrain(state.contract.Contract) == NoTrump) {
    switch (play.TrickCards) {
      case 0: card = Run(ctx, "DeclarerLeadNT", DeclarerLeadNT, seat); break;
      case 1: card = Run(ctx, "DeclarerSecondNT", DeclarerSecondNT, seat); break;
      case 2: card = Run(ctx, "DeclarerThirdNT", DeclarerThirdNT, seat); break;
      case 3: card = Run(ctx, "DeclarerFourthNT", DeclarerFourthNT, seat); break;
      default: break;
    }
  } else {
    switch (play.TrickCards) {
      case 0: card = Run(ctx, "DeclarerLeadSuit", DeclarerLeadSuit, seat); break;
      case 1: card = Run(ctx, "DeclarerSecondSuit", DeclarerSecondSuit, seat); break;
      case 2: card = Run(ctx, "DeclarerThirdSuit", DeclarerThirdSuit, seat); break;
      case 3: card = Run(ctx, "DeclarerFourthSuit", DeclarerFourthSuit, seat); break;
      default: break;
    }
  }
  return card;
}

Card FallbackCard(const GameState& state, int seat, Card chosen, CardTrace* trace) {
  const HandTable& hands = state.deal.Hands;
  Card card = kNoCard;
  int step = 0;
  if (Holds(hands, seat, chosen)) {
    // 1: a held card stands.
    card = chosen;
  } else {
    // 2: following to a trick, the lowest card of the suit led.
    const Card led = CardLed(state.play);
    if (state.play.TrickCards > 0 && IsRealCard(led)) {
      card = LowestIn(hands, seat, led.suit);
      step = 2;
    }
    // 3: leading, or void in the suit led: the lowest card of the lowest-numbered suit held.
    for (int suit = 0; suit < kSuitCount && !IsRealCard(card); ++suit) {
      card = LowestIn(hands, seat, suit);
      step = 3;
    }
  }
  if (trace != nullptr) {
    trace->fallbackStep = step;
    trace->card = card;
  }
  return card;
}

}  // namespace kelvara
