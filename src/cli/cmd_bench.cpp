// kelvara-cli bench: a fixed set of seeded boards played by the engines in every seat of both
// rooms, once with the default bidding settings and once with every convention on, without
// the table and without files. Prints the boards per second and a signature of every call and
// card in order, so that any change in what the engines do shows.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "bidding/bid_settings.h"
#include "cli/command.h"
#include "model/auction.h"
#include "model/dealing.h"
#include "model/evaluation.h"
#include "model/random_source.h"
#include "play/play_state.h"
#include "table/table_engines.h"

namespace kelvara::cli {
namespace {

constexpr std::uint64_t kDealSeed = 20261216;
constexpr int kDeals = 64;  // four matches' worth of boards 1..16
constexpr int kMaxCalls = kAuctionRows * kSeatCount;

// FNV-1a, 64 bits, over 16-bit codes fed low byte first.
class Signature {
 public:
  void Add(i16 code) {
    const auto u = static_cast<std::uint16_t>(code);
    Byte(static_cast<std::uint8_t>(u & 0xFFu));
    Byte(static_cast<std::uint8_t>(u >> 8));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Byte(std::uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001B3ull;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

BidSettingsBlock EveryConventionOn() {
  BidSettingsBlock block{};
  for (const int side : {kSideNS, kSideEW}) {
    for (const int offset : bid_block::kConventions) SetBlockItem(block, offset, side, 1);
  }
  return block;
}

// One room of a board as the table plays it with the computer in every seat: the auction (the
// table's limit of 32 calls passes an open auction out), the contract, and all 52 cards.
void PlayRoom(GameState& state, StandardEngines& engines, Signature& signature, long& cards) {
  AuctionState& auction = state.auction;
  auction.CallCount = 0;
  auction.PassRun = 0;
  auction.Auction = AuctionTable{};
  state.board.Dealer = DealerOfBoard(state.board.BoardNo);
  state.deal.Hands = state.deal.DealWork;
  state.contract = ContractState{};
  state.play.PlayRecord = EmptyPlayTable();
  engines.StartAuction();
  AuctionOutcome outcome = AuctionOutcome::Open;
  for (;;) {
    const int made = auction.CallCount;
    ++auction.CallCount;
    outcome = AuctionStatus(auction);
    if (outcome != AuctionOutcome::Open) break;
    if (made == kMaxCalls) {
      outcome = AuctionOutcome::PassedOut;
      break;
    }
    const int seat = SeatOfCall(state.board.Dealer, auction.CallCount);
    i16 call = engines.ChooseCall(state, seat);
    if (engines.IsIllegalCall(state, call, seat)) call = Pass;
    signature.Add(call);
    StoreCall(auction, state.board.Dealer, call);
    engines.RecordCall(state, call, seat);
    CountPass(auction, call);
  }
  if (state.board.Room == OpenRoom) auction.OpenAuction = auction.Auction;
  if (outcome != AuctionOutcome::Contract) return;

  DecideBoardContract(state);
  StartPlayState(state.play);
  engines.StartBoard();
  const int trump = TrumpStrain(state.contract.Contract);
  for (int n = 0; n < 52; ++n) {
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    if (seat < 0) break;
    const Card card = engines.ChooseCard(state, seat);
    signature.Add(CodeOfCard(card));
    if (PlayCardToTrick(state.play, state.deal.Hands, seat, card, trump) == CardPlayed::Refused) break;
    ++cards;
  }
  if (state.board.Room == OpenRoom) state.play.OpenRoomPlay = state.play.PlayRecord;
}

int RunBench(const Args& args, std::ostream& out, std::ostream& /*err*/) {
  CheckOptionsOnly(args, {});
  Signature signature;
  long boards = 0;
  long cards = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const BidSettingsBlock& block : {BidSettingsBlock{}, EveryConventionOn()}) {
    SeededRandom random(kDealSeed);
    StandardEngines engines;
    engines.ApplyBidSettings(block);
    for (int deal = 0; deal < kDeals; ++deal) {
      GameState state;
      state.board.BoardVul = StandardBoardVul();
      state.board.BoardNo = static_cast<i16>(deal % kBoardsPerMatch + 1);
      state.deal.DealWork = DealRandomHands(random);
      EvaluateHands(state);
      for (const i16 room : {i16{OpenRoom}, i16{CloseRoom}}) {
        state.board.Room = room;
        PlayRoom(state, engines, signature, cards);
        ++boards;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char perSecond[32];
  std::snprintf(perSecond, sizeof perSecond, "%.1f",
                seconds > 0 ? static_cast<double>(boards) / seconds : 0.0);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(signature.Value()));
  out << "bench: " << boards << " boards (" << kDeals
      << " deals, both rooms, default settings and every convention on), " << cards << " cards, " << perSecond
      << " boards per second\n";
  out << "signature: " << hex << "\n";
  return 0;
}

KELVARA_CLI_COMMAND("bench",
                    "bench   play a fixed set of seeded boards with the engines in every seat, both rooms, "
                    "default settings and every convention on; print boards per second and the "
                    "signature of every call and card",
                    RunBench);

}  // namespace
}  // namespace kelvara::cli
