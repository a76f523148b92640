/*
 * Wraps the standard engines so that a headless match is played by their decisions while each one
 * is counted. The overrides let the base class act and then read the trace it left or test its
 * choice against the state, and they return that choice unchanged. All counts gather in one
 * AuditCounts, which CheckBoard extends with the broken invariants of finished boards. PrintAudit
 * and AuditFailed then work from those counts alone.
 */
#include "cli/match_audit.h"

#include "cli/match_invariants.h"
#include "play/play_state.h"

namespace kelvara::cli {
namespace {

constexpr int kPrecisionOdds = 8;  // one side in eight plays Precision Club

// A number drawn uniformly in [0, n).
int Below(RandomSource& random, int n) {
  // Truncation does the choosing: a draw of 0.4 with n = 8 gives 3.2 and so 3. The next line keeps
  // a draw that lands on n inside the range.
  const int drawn = static_cast<int>(random.Next() * n);
  return drawn < n ? drawn : n - 1;
}

void Add(std::map<std::string, long>& counts, const std::string& key) {
  ++counts[key];
}

void PrintMap(const char* heading, const std::map<std::string, long>& counts, std::ostream& out) {
  for (const auto& [name, n] : counts) out << "audit: " << heading << " " << name << " " << n << "\n";
}

}  // namespace

i16 AuditingEngines::ChooseCall(const GameState& state, int seat) {
  const i16 call = StandardEngines::ChooseCall(state, seat);
  ++counts_.calls;
  // The trace belongs to the latest call, so it must be read after the base class has chosen and
  // before another call is asked for.
  const CallTrace& trace = Bidding().LastTrace();
  for (const TraceStep& step : trace.Steps) {
    if (step.NotYetBuilt) Add(counts_.callsNotYetBuilt, step.Procedure);
  }
  if (IsIllegalCall(state, call, seat)) ++counts_.illegalCalls;
  return call;
}

void AuditingEngines::StartAuction() {
  StandardEngines::StartAuction();
  ++counts_.auctions;
  openerBidAgain_ = false;
}

void AuditingEngines::RecordCall(const GameState& state, i16 call, int seat) {
  // The test runs before the base class records the call, so that the records still describe the
  // auction without it; otherwise the opening itself could count as speaking again. The flag
  // limits the count to one per auction.
  const BiddingRecords& records = Bidding().Records();
  if (!openerBidAgain_ && seat == records.OpenerSeat && records.Opener.Has(0) &&
      (IsBid(call) || call == Double)) {
    openerBidAgain_ = true;
    ++counts_.openerSpeaksAgain;
  }
  StandardEngines::RecordCall(state, call, seat);
  if (state.auction.CallCount >= kAuctionRows * kSeatCount) ++counts_.fullAuctions;
}

Card AuditingEngines::ChooseCard(const GameState& state, int seat) {
  const Card card = StandardEngines::ChooseCard(state, seat);
  ++counts_.cards;
  const CardTrace& trace = Play().LastTrace();
  // A card goes into at most one of the two maps, and a chain not yet built takes precedence over
  // a repair.
  if (trace.notYetBuilt) {
    Add(counts_.cardsNotYetBuilt, trace.chain);
  } else if (trace.fallbackStep != 0) {
    Add(counts_.cardsRepaired, trace.chain + " " + (trace.row.empty() ? "-" : trace.row));
  }
  const HandTable& hands = state.deal.Hands;
  // One count per card, even when it is both not held and a revoke.
  if (!Holds(hands, seat, card) || IsRevoke(state.play, hands, seat, card.suit)) ++counts_.illegalCards;
  return card;
}

void AuditingEngines::CheckBoard(const FinishedBoard& board) {
  ++counts_.boards;
  for (std::string& line : BrokenInvariants(board)) counts_.brokenInvariants.push_back(std::move(line));
}

BidSettingsBlock AssortedBidSettings(RandomSource& random) {
  BidSettingsBlock block{};
  for (int side : {kSideNS, kSideEW}) {
    // The draws come in a fixed order, so an added or moved draw changes all later settings from
    // the same random sequence.
    SetBlockItem(block, bid_block::kSystem, side, Below(random, kPrecisionOdds) == 0 ? 1 : 0);
    for (int offset : bid_block::kConventions) {
      SetBlockItem(block, offset, side, static_cast<i16>(Below(random, 2)));
    }
    for (int offset : {bid_block::kOneNTRange, bid_block::kTwoNTRange, bid_block::kOneClubOneNTRange}) {
      SetBlockItem(block, offset, side, static_cast<i16>(Below(random, 2)));
    }
  }
  return block;
}

void PrintAudit(const AuditCounts& c, std::ostream& out) {
  out << "audit: calls " << c.calls << ", illegal " << c.illegalCalls << "; auctions " << c.auctions
      << ", opener speaks again in " << c.openerSpeaksAgain << ", full table " << c.fullAuctions << "\n";
  out << "audit: cards " << c.cards << ", illegal " << c.illegalCards << "\n";
  out << "audit: boards " << c.boards << ", invariants broken " << c.brokenInvariants.size() << "\n";
  // The closing 1 gives these lines a count at the end, like those of PrintMap.
  for (const std::string& line : c.brokenInvariants) out << "audit: broken: " << line << " 1\n";
  PrintMap("call not yet built:", c.callsNotYetBuilt, out);
  PrintMap("card not yet built:", c.cardsNotYetBuilt, out);
  PrintMap("card repaired:", c.cardsRepaired, out);
}

bool AuditFailed(const AuditCounts& c) {
  // Procedures not yet built and repaired cards are reported but do not fail the audit.
  return c.illegalCalls > 0 || c.illegalCards > 0 || !c.brokenInvariants.empty();
}

}  // namespace kelvara::cli
