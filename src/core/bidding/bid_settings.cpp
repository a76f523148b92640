/*
 * Turns the stored block of 16-bit cells into the values each seat bids by. Reads and writes find
 * their cell through CellIndex, which turns away positions outside the block, so these read as 0
 * and store nothing. A derived table is a snapshot: later changes to the block reach it only when
 * it is derived again.
 */
#include "bidding/bid_settings.h"

namespace kelvara {
namespace {

// Index of the 16-bit cell of (offset, side), or -1 when it lies outside the block.
int CellIndex(int offset, int side) {
  if (side != kSideNS && side != kSideEW) return -1;
  // Offsets count bytes and a cell takes two, so offset 46 for side 1 is cell 24. For side 1,
  // offset 66 just fits, as 66 + 2 + 2 is 70, while 68 would end at 72.
  if (offset < 0 || offset % 2 != 0 || offset + 2 * side + 2 > bid_block::kBytes) return -1;
  return offset / 2 + side;
}

i16 Flag(const BidSettingsBlock& block, int offset, int side) {
  // Any non-zero value counts as on, so a stored 2 or -1 also gives 1.
  return BlockItem(block, offset, side) != 0 ? i16{1} : i16{0};
}

}  // namespace

i16 BlockItem(const BidSettingsBlock& block, int offset, int side) {
  const int i = CellIndex(offset, side);
  return i < 0 ? i16{0} : block[static_cast<std::size_t>(i)];
}

void SetBlockItem(BidSettingsBlock& block, int offset, int side, i16 value) {
  const int i = CellIndex(offset, side);
  if (i >= 0) block[static_cast<std::size_t>(i)] = value;
}

SeatBidSettings SideBidSettings(const BidSettingsBlock& block, int side) {
  using namespace bid_block;
  SeatBidSettings s;
  s.SysPrecision = Flag(block, kSystem, side);
  s.ConvWeak2 = Flag(block, kWeak2, side);
  s.ConvNegativeDouble = Flag(block, kNegativeDouble, side);
  s.ConvUnusualNT = Flag(block, kUnusualNT, side);
  s.ConvGerber = Flag(block, kGerber, side);
  s.ConvFlannery = Flag(block, kFlannery, side);
  s.ConvOgust = Flag(block, kOgust, side);
  s.ConvGambling3NT = Flag(block, kGambling3NT, side);
  s.ConvRKCB = Flag(block, kRKCB, side);
  s.ConvDOPI = Flag(block, kDOPI, side);
  s.ConvJacoby = Flag(block, kJacoby, side);
  s.ConvTexas = Flag(block, kTexas, side);
  s.ConvFlint = Flag(block, kFlint, side);
  s.ConvMaximal = Flag(block, kMaximal, side);
  // A zero item picks the same ranges as the member defaults, so an empty block yields a default
  // SeatBidSettings; the two must change together.
  const bool shortOneNT = Flag(block, kOneNTRange, side) != 0;
  s.OneNTMin = shortOneNT ? i16{15} : i16{16};
  s.OneNTMax = shortOneNT ? i16{17} : i16{18};
  const bool shortTwoNT = Flag(block, kTwoNTRange, side) != 0;
  s.TwoNTMin = shortTwoNT ? i16{21} : i16{22};
  s.TwoNTMax = shortTwoNT ? i16{22} : i16{24};
  const bool lowOneClubOneNT = Flag(block, kOneClubOneNTRange, side) != 0;
  s.OneClubOneNTMin = lowOneClubOneNT ? i16{8} : i16{9};
  s.OneClubOneNTMax = lowOneClubOneNT ? i16{10} : i16{11};
  return s;
}

BidSettingsTable DeriveBidSettings(const BidSettingsBlock& block) {
  BidSettingsTable table;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    table[static_cast<std::size_t>(seat)] = SideBidSettings(block, SideOfSeat(seat));
  }
  return table;
}

}  // namespace kelvara
