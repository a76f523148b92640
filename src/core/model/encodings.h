#pragma once
// Seats, suits, ranks, cards and calls: the encodings every module shares.
// Stored values are 16-bit signed integers, as in the game's files and logs.

#include <cstdint>
#include <string>

namespace kelvara {

using i16 = std::int16_t;
using i32 = std::int32_t;

// Seats: 0 North, 1 East, 2 South, 3 West.
enum SeatValue : i16 { North = 0, East = 1, South = 2, West = 3 };
// Suits and strains: 0 clubs, 1 diamonds, 2 hearts, 3 spades, 4 no trump.
enum StrainValue : i16 { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3, NoTrump = 4 };
// Call codes below the bids.
enum CallValue : i16 { NoCall = 0, Pass = 3, Double = 4, Redouble = 5 };
// Rooms.
enum RoomValue : i16 { OpenRoom = 0, CloseRoom = 1 };

constexpr int kSeatCount = 4;
constexpr int kSuitCount = 4;
constexpr int kStrainCount = 5;
constexpr int kRankSlots = 15;  // slots 0..14; 2..14 are the ranks, 0 and 1 always empty
constexpr int kBoardsPerMatch = 16;
constexpr int kAuctionRows = 8;  // at most 32 calls
constexpr int kTricks = 13;
constexpr i16 kAce = 14;

/// Partner of a seat.
constexpr i16 PartnerOf(int seat) { return static_cast<i16>((seat + 2) % 4); }
/// The next seat in turn (left-hand opponent).
constexpr i16 NextSeat(int seat) { return static_cast<i16>((seat + 1) % 4); }
/// True when the seat sits North-South.
constexpr bool IsNorthSouth(int seat) { return seat == North || seat == South; }

/// Card code 1..52 of a (suit, rank): suit x 13 + (1 for the ace, else the rank).
constexpr i16 CardCode(int suit, int rank) {
  return static_cast<i16>(suit * 13 + (rank == kAce ? 1 : rank));
}

struct DecodedCard {
  i16 CardSuit;
  i16 CardRank;
};

/// Suit and rank of a card code; remainder 1 is the ace (14), remainder 0 the king (13).
/// The empty entry -1 decodes to suit 0 and rank -1 (integer division truncates).
constexpr DecodedCard DecodeCard(int code) {
  const int suit = (code - 1) / 13;
  int rank = code % 13;
  if (rank == 1) rank = kAce;
  else if (rank == 0) rank = 13;
  return {static_cast<i16>(suit), static_cast<i16>(rank)};
}

/// Call code of a bid: 10 x level + strain.
constexpr i16 BidCode(int level, int strain) { return static_cast<i16>(10 * level + strain); }
/// True for the codes 10..74 of real bids.
constexpr bool IsBid(int call) { return call >= 10 && call <= 74 && call % 10 <= 4; }
constexpr i16 CallLevel(int call) { return static_cast<i16>(call / 10); }
constexpr i16 CallStrain(int call) { return static_cast<i16>(call % 10); }
/// True for every code that can stand in an auction cell (0 included).
constexpr bool IsValidCallCode(int call) {
  return call == NoCall || call == Pass || call == Double || call == Redouble || IsBid(call);
}

/// Short text of a call: "Pass", "Dbl", "Rdb", "1C" .. "7NT"; empty for other codes.
std::string CallText(int call);
/// "North", "East", "South", "West"; empty for other values.
std::string SeatName(int seat);
/// "CLUB", "DIAMOND", "HEART", "SPADE"; empty for other values.
std::string SuitName(int suit);
/// "2".."9", "10", "J", "Q", "K", "A"; empty for other values.
std::string RankName(int rank);
/// Strain letter used in call texts: "C", "D", "H", "S", "NT".
std::string StrainLetter(int strain);
/// A number as messages, tables and logs write it: a leading blank when it is not
/// negative, a minus sign when it is ("␣7", "-50").
std::string Str(int value);

}  // namespace kelvara
