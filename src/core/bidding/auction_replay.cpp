/*
 * Steps a board's auction forward from a given list of calls, keeping GameState and the engine's
 * records in step. Text is parsed into codes, and each code then passes through the turn advance,
 * the engine's own choice, the legality check and the storing. CallCount links these steps: it is
 * raised before a call is judged and put back if that call fails. BeginAuction must run first,
 * since it sets the dealer from which seats are worked out.
 */
#include "bidding/auction_replay.h"

#include <sstream>

namespace kelvara {
namespace {

constexpr int kMaxCalls = kAuctionRows * 4;

ReplayResult Failure(ReplayError error, i16 call, const std::string& message) {
  ReplayResult r;
  r.error = error;
  r.call = call;
  r.message = message;
  return r;
}

}  // namespace

void BeginAuction(GameState& state, BiddingEngine& engine) {
  state.auction.CallCount = 0;
  state.auction.PassRun = 0;
  state.auction.Auction = AuctionTable{};
  state.board.Dealer = state.board.BoardNo >= 1 ? DealerOfBoard(state.board.BoardNo) : i16{0};
  engine.StartAuction();
}

// CallCount goes up even when the auction turns out to be over, so a caller that then makes no
// call must restore it. With 3 calls made it becomes 4, and the seat is that of call 4.
NextCall AdvanceToNextCall(GameState& state) {
  NextCall next;
  AuctionState& a = state.auction;
  const int made = a.CallCount;
  a.CallCount = static_cast<i16>(made + 1);
  if (made >= kMaxCalls) {
    next.outcome = AuctionOutcome::PassedOut;
    next.callLimit = true;
    return next;
  }
  next.outcome = AuctionStatus(a);
  if (next.outcome == AuctionOutcome::Open) next.seat = SeatOfCall(state.board.Dealer, a.CallCount);
  return next;
}

ReplayResult ReplayCall(GameState& state, BiddingEngine& engine, i16 call) {
  const i16 before = state.auction.CallCount;
  const NextCall next = AdvanceToNextCall(state);
  const std::string text = CallText(call);
  if (next.callLimit) {
    state.auction.CallCount = before;
    return Failure(ReplayError::CallLimit, call, text + ": 32 calls have already been made");
  }
  if (next.outcome != AuctionOutcome::Open) {
    state.auction.CallCount = before;
    return Failure(ReplayError::AuctionOver, call, text + ": the auction is already over");
  }
  // The engine decides for the seat as at the table; its answer is not used.
  (void)engine.ChooseCall(state, next.seat);
  if (engine.IsIllegalCall(state, call, next.seat)) {
    state.auction.CallCount = before;
    return Failure(ReplayError::IllegalCall, call,
                   (text.empty() ? "code " + std::to_string(call) : text) + " by " + SeatName(next.seat) +
                       " is not allowed here");
  }
  StoreCall(state.auction, state.board.Dealer, call);
  engine.RecordCall(state, call, next.seat);
  CountPass(state.auction, call);
  return {};
}

// Calls made before the failing one stay in the state. If the third call fails, index is 2 while
// the message says "call 3".
ReplayResult ReplayCalls(GameState& state, BiddingEngine& engine, const std::vector<i16>& calls) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    ReplayResult r = ReplayCall(state, engine, calls[i]);
    if (!r.Ok()) {
      r.index = static_cast<int>(i);
      r.message = "call " + std::to_string(i + 1) + " (" + r.message + ")";
      return r;
    }
  }
  return {};
}

std::optional<std::vector<i16>> ParseCallList(const std::string& text, ReplayResult& failure) {
  std::vector<i16> calls;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    const i16 call = ParseCallText(word);
    if (call == 0) {
      failure = Failure(ReplayError::UnknownCall, 0, "unknown call '" + word + "'");
      // The count of words already parsed is the position of the bad one: a bad third word gives
      // 2.
      failure.index = static_cast<int>(calls.size());
      return std::nullopt;
    }
    calls.push_back(call);
  }
  return calls;
}

ReplayResult ReplayCallText(GameState& state, BiddingEngine& engine, const std::string& text) {
  ReplayResult failure;
  const auto calls = ParseCallList(text, failure);
  // The whole text is parsed before the first call is made, so an unknown word leaves the state
  // and the engine unchanged.
  if (!calls) return failure;
  return ReplayCalls(state, engine, *calls);
}

}  // namespace kelvara
