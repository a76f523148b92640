#pragma once
// The bidding agreements of each side and their stored block. The block keeps every
// item as a pair of 16-bit values (N-S, then E-W) at a fixed byte offset; the engine
// turns it into per-seat values (seats 0 and 2 take the N-S item, 1 and 3 the E-W one).

#include <array>

#include "model/state.h"

namespace kelvara {

/// Byte offsets of the items of the stored bidding block. Each item is two 16-bit
/// values: side 0 (N-S) at the offset, side 1 (E-W) two bytes later.
namespace bid_block {
constexpr int kSystem = 0;  // 0 JCBL Standard, 1 Precision Club
constexpr int kWeak2 = 4;   // conventions: 1 on, 0 off
constexpr int kNegativeDouble = 8;
constexpr int kUnusualNT = 12;
constexpr int kGerber = 16;
constexpr int kFlannery = 20;
constexpr int kOgust = 24;
constexpr int kGambling3NT = 28;
constexpr int kOneNTRange = 32;         // 1 = 15-17, 0 = 16-18
constexpr int kTwoNTRange = 36;         // 1 = 21-22, 0 = 22-24
constexpr int kOneClubOneNTRange = 40;  // 1 = 8-10, 0 = 9-11
constexpr int kUnused = 44;             // two bytes the settings never use
constexpr int kRKCB = 46;
constexpr int kDOPI = 50;
constexpr int kJacoby = 54;
constexpr int kTexas = 58;
constexpr int kFlint = 62;
constexpr int kMaximal = 66;
constexpr int kBytes = 70;  // size of the whole block

/// The offsets of the thirteen conventions, in the order of the conventions dialog.
constexpr std::array<int, 13> kConventions = {kWeak2, kNegativeDouble, kUnusualNT, kGerber, kFlannery,
                                              kOgust, kGambling3NT,    kRKCB,      kDOPI,   kJacoby,
                                              kTexas, kFlint,          kMaximal};
}  // namespace bid_block

static_assert(sizeof(BidSettingsBlock) == bid_block::kBytes, "the stored block is 70 bytes");

constexpr int kSideNS = 0;
constexpr int kSideEW = 1;

/// Side (0 N-S, 1 E-W) of a seat.
constexpr int SideOfSeat(int seat) {
  return IsNorthSouth(seat) ? kSideNS : kSideEW;
}

/// The stored value of the item at `offset` for `side`; 0 for an offset or side
/// outside the block.
i16 BlockItem(const BidSettingsBlock& block, int offset, int side);
/// Stores `value` as the item at `offset` for `side`; an offset or side outside the
/// block changes nothing.
void SetBlockItem(BidSettingsBlock& block, int offset, int side, i16 value);

/// The bidding values one seat's decisions read. Defaults are those of an empty block.
struct SeatBidSettings {
  i16 SysPrecision = 0;
  i16 ConvWeak2 = 0;
  i16 ConvNegativeDouble = 0;
  i16 ConvUnusualNT = 0;
  i16 ConvGerber = 0;
  i16 ConvFlannery = 0;
  i16 ConvOgust = 0;
  i16 ConvGambling3NT = 0;
  i16 ConvRKCB = 0;
  i16 ConvDOPI = 0;
  i16 ConvJacoby = 0;
  i16 ConvTexas = 0;
  i16 ConvFlint = 0;
  i16 ConvMaximal = 0;
  i16 OneNTMin = 16;
  i16 OneNTMax = 18;
  i16 TwoNTMin = 22;
  i16 TwoNTMax = 24;
  i16 OneClubOneNTMin = 9;
  i16 OneClubOneNTMax = 11;

  bool operator==(const SeatBidSettings&) const = default;
};

/// Per-seat bidding values, indexed by seat 0..3.
using BidSettingsTable = std::array<SeatBidSettings, kSeatCount>;

/// The values of one side derived from the stored block: each flag is 1 when its item
/// is non-zero, the ranges are the short ones when their item is non-zero.
SeatBidSettings SideBidSettings(const BidSettingsBlock& block, int side);
/// The values of all four seats derived from the stored block.
BidSettingsTable DeriveBidSettings(const BidSettingsBlock& block);

}  // namespace kelvara
