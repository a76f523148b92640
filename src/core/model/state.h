#pragma once
// The game state of the current board: plain data grouped by what it describes.
// Tables keep the index order of their notation: DealWork[rank][suit][seat],
// Auction[row][seat], PlayRecord[trick][column], BuiltInHands[slot][board],
// HandText[suit][seat].

#include <array>
#include <string>

#include "model/encodings.h"

namespace kelvara {

/// A deal table: cell [rank 0..14][suit 0..3][seat 0..3] is 1 when the seat holds the card.
using HandTable = std::array<std::array<std::array<i16, kSeatCount>, kSuitCount>, kRankSlots>;
/// Auction cells [row 0..7][seat 0..3]: call codes, 0 = no call.
using AuctionTable = std::array<std::array<i16, kSeatCount>, kAuctionRows>;
/// Play record [trick 0..12][column 0..6]: columns 0..3 the card of each seat, 4 the card
/// led, 5 the winner, 6 the leader; -1 = empty.
using PlayTable = std::array<std::array<i16, 7>, kTricks>;
/// Hand texts [suit 0..3][seat 0..3].
using HandTextTable = std::array<std::array<std::string, kSeatCount>, kSuitCount>;
/// Built-in hands [slot 0..16][board 0..16]; slot of (seat, suit) = seat*4 + (3-suit) + 1.
using BuiltInHandTable = std::array<std::array<std::string, kBoardsPerMatch + 1>, 17>;

constexpr int PlayColumnLed = 4;
constexpr int PlayColumnWinner = 5;
constexpr int PlayColumnLeader = 6;

/// Slot of BuiltInHands that holds (seat, suit).
constexpr int HandSlot(int seat, int suit) { return seat * 4 + (3 - suit) + 1; }

/// Board, dealer, vulnerability and room.
struct BoardState {
  i16 BoardNo = 0;  // 1..16; 0 before the first board of a match
  i16 Dealer = 0;
  std::array<i16, kBoardsPerMatch + 1> BoardVul{};  // [board 1..16]: 0 none, 1 N-S, 2 E-W, 3 both
  i16 Room = OpenRoom;
};

/// The deal as dealt and the cards still held.
struct DealState {
  HandTable DealWork{};
  HandTable Hands{};
};

struct AuctionState {
  AuctionTable Auction{};
  i16 CallCount = 0;  // number of the call being decided or just made
  i16 PassRun = 0;    // consecutive passes at the end of the auction
  AuctionTable OpenAuction{};  // the Open Room auction, kept through the Close Room
};

struct ContractState {
  i16 Contract = 0;  // call code of the final bid; 0 = passed out
  i16 Declarer = -1;
  i16 Dummy = -1;
  i16 Doubled = 0;
  i16 Redoubled = 0;
  i16 DeclarerVul = 0;
};

PlayTable EmptyPlayTable();

struct PlayState {
  i16 TrickNo = 0;     // 0..12; 13 once the last trick is complete
  i16 TrickCards = 0;  // cards already played to the current trick, 0..3
  PlayTable PlayRecord = EmptyPlayTable();
  i16 TricksNS = 0;
  i16 TricksEW = 0;
  PlayTable OpenRoomPlay = EmptyPlayTable();
};

/// The evaluation of one seat's hand as dealt. Arrays are indexed by suit
/// (clubs, diamonds, hearts, spades); SuitLen has two more entries that are always 0.
struct SeatEval {
  std::array<i16, 4> SuitHcp{};
  i16 Hcp = 0;
  std::array<i16, 6> SuitLen{};
  i16 ShortPts = 0;
  i16 SupportShortPts = 0;
  i16 BalancedClass = 0;
  i16 HasFiveMajor = 0;
  i16 NoShortSuit = 0;
  std::array<i16, 4> SuitTopClass{};
  std::array<i16, 4> SuitQuality{};
  std::array<i16, 4> SuitTopRun{};
  i16 TopClassTotal = 0;
  std::array<i16, 4> SuitsByLength{};
};

/// The stored bidding settings of both sides: 35 16-bit values as kept in the settings
/// file; the bidding engine gives them their meaning.
using BidSettingsBlock = std::array<i16, 35>;

/// Everything the engines read about the current board.
struct GameState {
  BoardState board;
  DealState deal;
  AuctionState auction;
  ContractState contract;
  PlayState play;
  HandTextTable HandText;
  BuiltInHandTable BuiltInHands;
  std::array<SeatEval, kSeatCount> Eval{};  // SeatEval of each seat
};

/// The fixed vulnerability cycle of boards 1..16 (entry 0 unused).
std::array<i16, kBoardsPerMatch + 1> StandardBoardVul();
/// Dealer of a board 1..16: board 1 North, 2 East, 3 South, 4 West, ...
constexpr i16 DealerOfBoard(int boardNo) { return static_cast<i16>((boardNo - 1) % 4); }
/// True when the seat's side is vulnerable under the given vulnerability 0..3.
constexpr bool IsSideVulnerable(int vul, int seat) {
  return vul == 3 || (vul == 1 && IsNorthSouth(seat)) || (vul == 2 && !IsNorthSouth(seat));
}
/// "NONE", "N-S", "E-W", "BOTH".
std::string VulText(int vul);

}  // namespace kelvara
