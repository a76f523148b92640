// The stored bidding block and the per-seat values derived from it.

#include "bidding/bid_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "bidding/bidding_engine.h"

namespace kelvara {
namespace {

// A zero cell means the convention is off, or the standard range applies, so a zeroed block is a
// complete and valid setting.
TEST(BidSettings, AnEmptyBlockGivesTheDefaults) {
  BiddingEngine engine;
  engine.ApplyBidSettings(BidSettingsBlock{});
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatBidSettings& s = engine.Settings()[static_cast<std::size_t>(seat)];
    EXPECT_EQ(s.SysPrecision, 0);
    EXPECT_EQ(s.ConvWeak2 + s.ConvNegativeDouble + s.ConvUnusualNT + s.ConvGerber + s.ConvFlannery +
                  s.ConvOgust + s.ConvGambling3NT + s.ConvRKCB + s.ConvDOPI + s.ConvJacoby + s.ConvTexas +
                  s.ConvFlint + s.ConvMaximal,
              0);
    EXPECT_EQ(s.OneNTMin, 16);
    EXPECT_EQ(s.OneNTMax, 18);
    EXPECT_EQ(s.TwoNTMin, 22);
    EXPECT_EQ(s.TwoNTMax, 24);
    EXPECT_EQ(s.OneClubOneNTMin, 9);
    EXPECT_EQ(s.OneClubOneNTMax, 11);
  }
  // A fresh engine starts with the same values.
  EXPECT_EQ(BiddingEngine().Settings(), engine.Settings());
}

// Pairs an item's byte offset in the block with the seat field it must switch on, so one loop can
// check them all.
struct FlagItem {
  int offset;
  i16 SeatBidSettings::*flag;
};

// Every flag item sits at its own offset, and each side's value reaches only its seats.
TEST(BidSettings, EachItemReachesItsOwnFlagForItsOwnSide) {
  const std::vector<FlagItem> items = {
      {bid_block::kSystem, &SeatBidSettings::SysPrecision},
      {bid_block::kWeak2, &SeatBidSettings::ConvWeak2},
      {bid_block::kNegativeDouble, &SeatBidSettings::ConvNegativeDouble},
      {bid_block::kUnusualNT, &SeatBidSettings::ConvUnusualNT},
      {bid_block::kGerber, &SeatBidSettings::ConvGerber},
      {bid_block::kFlannery, &SeatBidSettings::ConvFlannery},
      {bid_block::kOgust, &SeatBidSettings::ConvOgust},
      {bid_block::kGambling3NT, &SeatBidSettings::ConvGambling3NT},
      {bid_block::kRKCB, &SeatBidSettings::ConvRKCB},
      {bid_block::kDOPI, &SeatBidSettings::ConvDOPI},
      {bid_block::kJacoby, &SeatBidSettings::ConvJacoby},
      {bid_block::kTexas, &SeatBidSettings::ConvTexas},
      {bid_block::kFlint, &SeatBidSettings::ConvFlint},
      {bid_block::kMaximal, &SeatBidSettings::ConvMaximal},
  };
  const SeatBidSettings defaults;
  for (const FlagItem& item : items) {
    for (int side : {kSideNS, kSideEW}) {
      SCOPED_TRACE("offset " + std::to_string(item.offset) + " side " + std::to_string(side));
      // The block's cells, written directly: item at offset/2, E-W one cell later.
      BidSettingsBlock block{};
      // Cells are two bytes wide, hence the halved offset. Writing the cell directly keeps this
      // check independent of SetBlockItem, whose own offset arithmetic could otherwise hide a
      // mistake. The stored 7 must come out as 1.
      block[static_cast<std::size_t>(item.offset / 2 + side)] = 7;  // any non-zero value means on
      BiddingEngine engine;
      engine.ApplyBidSettings(block);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        // The whole struct is compared, so a flag that leaks into another field or to the other
        // side's seats fails too.
        SeatBidSettings expected = defaults;
        if (SideOfSeat(seat) == side) expected.*item.flag = 1;
        EXPECT_EQ(engine.Settings()[static_cast<std::size_t>(seat)], expected) << "seat " << seat;
      }
    }
  }
}

// Each side gets different items, so a range applied to the wrong side shows up. Setting an item
// to 1 moves 1NT from 16-18 to 15-17, 2NT from 22-24 to 21-22, and the 1NT reply to 1C from 9-11
// to 8-10.
TEST(BidSettings, RangesFollowTheirItems) {
  BidSettingsBlock block{};
  SetBlockItem(block, bid_block::kOneNTRange, kSideNS, 1);
  SetBlockItem(block, bid_block::kTwoNTRange, kSideEW, 1);
  SetBlockItem(block, bid_block::kOneClubOneNTRange, kSideEW, 1);
  SetBlockItem(block, bid_block::kUnused, kSideNS, 1);  // the unused cell changes nothing
  const BidSettingsTable t = DeriveBidSettings(block);
  for (int seat : {North, South}) {
    const SeatBidSettings& s = t[static_cast<std::size_t>(seat)];
    EXPECT_EQ(s.OneNTMin, 15);
    EXPECT_EQ(s.OneNTMax, 17);
    EXPECT_EQ(s.TwoNTMin, 22);
    EXPECT_EQ(s.TwoNTMax, 24);
    EXPECT_EQ(s.OneClubOneNTMin, 9);
    EXPECT_EQ(s.OneClubOneNTMax, 11);
  }
  // The 1NT item was set for N-S only, so these seats keep 16-18 while their other two ranges
  // change.
  for (int seat : {East, West}) {
    const SeatBidSettings& s = t[static_cast<std::size_t>(seat)];
    EXPECT_EQ(s.OneNTMin, 16);
    EXPECT_EQ(s.OneNTMax, 18);
    EXPECT_EQ(s.TwoNTMin, 21);
    EXPECT_EQ(s.TwoNTMax, 22);
    EXPECT_EQ(s.OneClubOneNTMin, 8);
    EXPECT_EQ(s.OneClubOneNTMax, 10);
  }
}

// The 70 bytes make 35 cells, numbered 0 to 34. A write outside them, off a cell boundary or for
// an unknown side is dropped without an error, and such a read gives 0.
TEST(BidSettings, BlockItemsAreReadAndWrittenOnlyInsideTheBlock) {
  BidSettingsBlock block{};
  SetBlockItem(block, bid_block::kMaximal, kSideEW, 1);
  EXPECT_EQ(block[34], 1);  // the last cell of the 70 bytes
  EXPECT_EQ(BlockItem(block, bid_block::kMaximal, kSideEW), 1);
  EXPECT_EQ(BlockItem(block, bid_block::kMaximal, kSideNS), 0);
  SetBlockItem(block, bid_block::kRKCB, kSideNS, 1);
  EXPECT_EQ(block[23], 1);  // after the two unused bytes

  const BidSettingsBlock before = block;
  SetBlockItem(block, bid_block::kBytes, kSideNS, 5);  // past the end
  // This offset alone would still reach cell 34, but the E-W step leads to cell 35, so the bounds
  // check has to include the side.
  SetBlockItem(block, bid_block::kMaximal + 2, kSideEW, 5);
  // Plain integer division would turn offset 3 into cell 1 and overwrite a neighbouring value, so
  // odd offsets need their own check.
  SetBlockItem(block, 3, kSideNS, 5);  // not on a cell boundary
  SetBlockItem(block, bid_block::kWeak2, 2, 5);
  SetBlockItem(block, -2, kSideNS, 5);
  // Comparing the full block also catches a stray write that landed in some other valid cell.
  EXPECT_EQ(block, before);
  EXPECT_EQ(BlockItem(block, bid_block::kBytes, kSideNS), 0);
  EXPECT_EQ(BlockItem(block, 3, kSideNS), 0);
  EXPECT_EQ(BlockItem(block, bid_block::kWeak2, -1), 0);
}

// Derived flags must be replaced, not merged: the second block has the item at 0, and the 1 from
// the first must not survive.
TEST(BidSettings, ApplyingANewBlockReplacesTheValuesInForce) {
  BiddingEngine engine;
  BidSettingsBlock block{};
  SetBlockItem(block, bid_block::kWeak2, kSideNS, 1);
  engine.ApplyBidSettings(block);
  EXPECT_EQ(engine.Settings()[North].ConvWeak2, 1);
  SetBlockItem(block, bid_block::kWeak2, kSideNS, 0);
  engine.ApplyBidSettings(block);
  EXPECT_EQ(engine.Settings()[North].ConvWeak2, 0);
}

}  // namespace
}  // namespace kelvara
