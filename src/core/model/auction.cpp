/*
 * Stores calls in a table with one row per round and one column per seat, and works out from it
 * how the auction ended. CallCount is the number of the call now due: StoreCall writes at that
 * number, but the caller must advance it before asking AuctionStatus or deciding the contract.
 * Typed calls are turned into the same call codes here.
 */
#include "model/auction.h"

#include <cctype>

namespace kelvara {

i16 CallNumber(const AuctionState& auction, int dealer, int n) {
  if (n < 1 || n > kAuctionRows * 4) return 0;
  // A row starts with the dealer, not with seat 0: with dealer 2, call 1 is row 0 seat 2, call 3
  // is row 0 seat 0 and call 5 is row 1 seat 2.
  const auto row = static_cast<std::size_t>((n - 1) / 4);
  const auto seat = static_cast<std::size_t>(SeatOfCall(dealer, n));
  return auction.Auction[row][seat];
}

i16 CallAgo(const AuctionState& auction, int dealer, int k) {
  return CallNumber(auction, dealer, auction.CallCount - k);
}

void StoreCall(AuctionState& auction, int dealer, i16 call) {
  const int n = auction.CallCount;
  if (n < 1 || n > kAuctionRows * 4) return;  // the flow never asks for a 33rd call
  const auto row = static_cast<std::size_t>((n - 1) / 4);
  auction.Auction[row][static_cast<std::size_t>(SeatOfCall(dealer, n))] = call;
}

void CountPass(AuctionState& auction, i16 call) {
  auction.PassRun = call == Pass ? static_cast<i16>(auction.PassRun + 1) : i16{0};
}

AuctionOutcome AuctionStatus(const AuctionState& auction) {
  AuctionOutcome outcome = AuctionOutcome::Open;
  // Three opening passes make CallCount 4, so the fourth seat still gets its turn. A fourth pass
  // meets this test too, which is why the next one must come after it.
  if (auction.CallCount > 4 && auction.PassRun >= 3) outcome = AuctionOutcome::Contract;
  if (auction.PassRun == 4) outcome = AuctionOutcome::PassedOut;
  return outcome;
}

void DecideContract(const AuctionState& auction, int dealer, ContractState& contract) {
  contract.Doubled = 0;
  contract.Redoubled = 0;
  // The last three calls are the closing passes, so the search back starts at the fourth. It stops
  // at the last bid, so doubles of earlier bids don't count. After 1S X XX and three passes
  // CallCount is 7: k = 4 finds XX, 5 finds X, 6 finds 1S.
  int k = 4;
  for (; k <= 32; ++k) {
    const i16 c = CallAgo(auction, dealer, k);
    if (c == Double) contract.Doubled = 1;
    if (c == Redouble) contract.Redoubled = 1;
    if (IsBid(c)) {
      contract.Contract = c;
      break;
    }
  }
  if (k > 32) return;  // no bid: the caller treats the board as passed out
  const i16 e = SeatOfCall(dealer, auction.CallCount - k);
  const i16 g = PartnerOf(e);
  const int strain = CallStrain(contract.Contract);
  // The first row in which each partner bid the final strain (a non-bid never counts).
  auto firstRow = [&](int seat) {
    for (int r = 0; r < kAuctionRows; ++r) {
      const i16 c = auction.Auction[static_cast<std::size_t>(r)][static_cast<std::size_t>(seat)];
      if (IsBid(c) && CallStrain(c) == strain) return r;
    }
    return kAuctionRows;
  };
  const int r1 = firstRow(e);
  const int r2 = firstRow(g);
  const i16 eBid = r1 < kAuctionRows ? auction.Auction[static_cast<std::size_t>(r1)][static_cast<std::size_t>(e)] : i16{0};
  const i16 gBid = r2 < kAuctionRows ? auction.Auction[static_cast<std::size_t>(r2)][static_cast<std::size_t>(g)] : i16{0};
  // The lower first bid in the strain is taken as the earlier one. If one partner opens 1S and the
  // other bids 2S and later 4S, eBid is 2S and gBid 1S, so the opener declares.
  contract.Declarer = (r2 < kAuctionRows && eBid >= gBid) ? g : e;
  contract.Dummy = PartnerOf(contract.Declarer);
}

void DecideBoardContract(GameState& state) {
  ContractState& contract = state.contract;
  // Cleared first because DecideContract leaves Contract untouched when it finds no bid, and the 0
  // is what marks a passed-out board below.
  contract.Contract = 0;
  DecideContract(state.auction, state.board.Dealer, contract);
  if (contract.Contract == 0) return;
  const int vul = state.board.BoardVul[static_cast<std::size_t>(state.board.BoardNo)];
  contract.DeclarerVul = IsSideVulnerable(vul, contract.Declarer) ? i16{1} : i16{0};
}

i16 ParseCallText(const std::string& text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "P" || t == "PASS") return Pass;
  if (t == "X" || t == "DBL") return Double;
  if (t == "XX" || t == "RDB") return Redouble;
  if (t.size() < 2 || t[0] < '1' || t[0] > '7') return 0;
  const int level = t[0] - '0';
  const std::string strain = t.substr(1);
  static const char* const names[] = {"C", "D", "H", "S", "NT"};
  // The position in names is the strain number passed to BidCode, so the order matters. The whole
  // rest of the text must match: "3H" gives level 3, strain 2, but "3HX" gives 0.
  for (int s = 0; s < 5; ++s) {
    if (strain == names[s]) return BidCode(level, s);
  }
  if (strain == "N") return BidCode(level, NoTrump);
  return 0;
}

}  // namespace kelvara
