/*
 * Answers a decision procedure's questions about hands, calls and settings, keeps the limits shown
 * for each seat, and logs which procedure and row decided. It holds references to the state,
 * records, settings and trace, so it must not outlive them. Enter stacks the index of a trace step
 * in open_, Row and Note write to the step on top, and the end of the TraceScope uncovers the
 * caller's step again.
 */
#include "bidding/bid_context.h"

#include <algorithm>

#include "model/auction.h"

namespace kelvara {
namespace {

// Adding 4 before the second modulo keeps negative seats in range: -1 gives 3, and 5 gives 1.
std::size_t SeatIndex(int seat) {
  return static_cast<std::size_t>(((seat % 4) + 4) % 4);
}

bool InShownTable(int bound, int item, int seat) {
  return bound >= 0 && bound < 3 && item >= 0 && item < 5 && seat >= 0 && seat < kSeatCount;
}

}  // namespace

// Scopes cannot be copied, so each Enter is matched by one pop; the step itself stays in the
// trace.
TraceScope::~TraceScope() {
  if (!ctx_.open_.empty()) ctx_.open_.pop_back();
}

BidContext::BidContext(const GameState& state, BiddingRecords& records, const BidSettingsTable& settings,
                       CallTrace& trace, i16 hintMode)
    : state_(state), records_(records), settings_(settings), trace_(trace), hintMode_(hintMode) {}

const SeatEval& BidContext::Eval(int seat) const {
  return state_.Eval[SeatIndex(seat)];
}

const SeatBidSettings& BidContext::Settings(int seat) const {
  return settings_[SeatIndex(seat)];
}

bool BidContext::Holds(int seat, int suit, int rank) const {
  if (seat < 0 || seat >= kSeatCount || suit < 0 || suit >= kSuitCount || rank < 0 || rank >= kRankSlots) {
    return false;
  }
  return state_.deal.DealWork[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)]
                             [static_cast<std::size_t>(seat)] == 1;
}

i16 BidContext::CallAgo(int k) const {
  return kelvara::CallAgo(state_.auction, state_.board.Dealer, k);
}

bool BidContext::Vulnerable(int seat) const {
  const int board = state_.board.BoardNo;
  // Board numbers count from 1; outside the match the answer is false and BoardVul is not read.
  if (board < 1 || board > kBoardsPerMatch) return false;
  return IsSideVulnerable(state_.board.BoardVul[static_cast<std::size_t>(board)], seat);
}

i16 BidContext::Shown(int bound, int item, int seat) const {
  if (!InShownTable(bound, item, seat)) return 0;
  return records_.PartnerShown[static_cast<std::size_t>(bound)][static_cast<std::size_t>(item)]
                              [static_cast<std::size_t>(seat)];
}

void BidContext::SetShown(int bound, int item, int seat, int value) {
  if (!InShownTable(bound, item, seat)) return;
  records_.PartnerShown[static_cast<std::size_t>(bound)][static_cast<std::size_t>(item)]
                       [static_cast<std::size_t>(seat)] = static_cast<i16>(value);
}

void BidContext::RaiseShown(int bound, int item, int seat, int value) {
  // With 10 stored, raising to 8 keeps 10 and raising to 12 stores 12.
  SetShown(bound, item, seat, std::max<int>(Shown(bound, item, seat), value));
}

void BidContext::LowerShown(int bound, int item, int seat, int value) {
  SetShown(bound, item, seat, std::min<int>(Shown(bound, item, seat), value));
}

TraceScope BidContext::Enter(std::string_view procedure) {
  TraceStep* inner = Innermost();
  if (inner != nullptr && inner->Procedure == procedure) {
    // The same index goes on again so that the inner scope's pop leaves the outer entry in place,
    // as when ChooseCall enters a procedure that then enters its own name.
    open_.push_back(open_.back());
  } else {
    TraceStep step;
    step.Procedure = std::string(procedure);
    step.Depth = inner != nullptr ? inner->Depth + 1 : 0;
    trace_.Steps.push_back(std::move(step));
    // An index, unlike a pointer, still finds its step after Steps has grown.
    open_.push_back(trace_.Steps.size() - 1);
  }
  return TraceScope(*this);
}

void BidContext::Row(int row) {
  Row(std::to_string(row));
}

void BidContext::Row(std::string_view label) {
  if (TraceStep* inner = Innermost()) inner->Row = std::string(label);
}

void BidContext::Note(std::string_view text) {
  TraceStep* inner = Innermost();
  if (inner == nullptr) return;
  if (!inner->Note.empty()) inner->Note += "; ";
  inner->Note += text;
}

void BidContext::NotYetBuilt(std::string_view procedure) {
  // The scope opens first so that the flag lands on the named procedure's step, not its caller's.
  auto scope = Enter(procedure);
  if (TraceStep* inner = Innermost()) inner->NotYetBuilt = true;
}

TraceStep* BidContext::Innermost() {
  if (open_.empty() || open_.back() >= trace_.Steps.size()) return nullptr;
  return &trace_.Steps[open_.back()];
}

}  // namespace kelvara
