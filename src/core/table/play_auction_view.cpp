/*
 * Copies the seats and the three role records of an ended auction into an AuctionView value and
 * hands it to the play engine after the engine has started its board.
 */
#include "table/play_auction_view.h"

#include <algorithm>

namespace kelvara {
namespace {

// The copies below count by the view's size alone, so a record must not have fewer slots.
static_assert(AuctionRoleView::kSlots == kRoleSlots, "a role view holds every call of its record");

AuctionRoleView RoleView(const RoleCalls& role) {
  AuctionRoleView view;
  std::copy_n(role.Calls.begin(), AuctionRoleView::kSlots, view.Calls.begin());
  std::copy_n(role.Strains.begin(), AuctionRoleView::kSlots, view.Strains.begin());
  return view;
}

}  // namespace

AuctionView AuctionViewOf(const BiddingRecords& records) {
  AuctionView view;
  view.OpenerSeat = records.OpenerSeat;
  view.OvercallerSeat = records.OvercallerSeat;
  view.Opener = RoleView(records.Opener);
  view.Overcaller = RoleView(records.Overcaller);
  view.DoublerAdvancer = RoleView(records.DoublerAdvancer);
  return view;
}

void StartPlayAfterAuction(PlayEngine& play, const BiddingEngine& bidding) {
  play.StartBoard();
  play.SetAuctionView(AuctionViewOf(bidding.Records()));
}

}  // namespace kelvara
