#pragma once
// What the responder's later decisions after a suit opening share: the first round of
// the auction as the role records hold it, the fit the responder plays for, and the
// readings that note in PartnerShown what the opener's later calls showed.

#include "bidding/bid_context.h"
#include "bidding/named_bids.h"

namespace kelvara {

// The notrump bids the responder's rows name.
using bids::kFiveNotrump, bids::kSixNotrump, bids::kSevenNotrump;
using bids::kTwoNotrump, bids::kThreeNotrump, bids::kFourNotrump;

/// The opening, the opener's second call and the responder's first call, each with its
/// stored strain and level (a Pass reads as strain 3 level 0, a Double as strain 4 level
/// 0; a call not yet made as -1).
struct FirstRound {
  i16 opening = -1;
  int openingStrain = -1;
  int openingLevel = -1;
  i16 rebid = -1;  // the opener's second call
  int rebidStrain = -1;
  int rebidLevel = -1;
  i16 response = -1;  // the responder's first call
  int responseStrain = -1;
  int responseLevel = -1;
};

/// The first round of the current auction from the role records.
FirstRound ReadFirstRound(const BidContext& ctx);

/// The suit the responder plays for: the best known fit, else a suit of seven cards or
/// more of its own (ownSuit), else 4; with the points it counts for it (HCP alone
/// without a fit, HCP and shortness with one).
struct ResponderFit {
  int strain = 4;
  bool ownSuit = false;
  int points = 0;
};

/// The responder's fit and points, read from PartnerShown and its hand.
ResponderFit FindResponderFit(const BidContext& ctx, int seat);

/// Notes in the seat's PartnerShown what the opener's second call showed: its HCP range
/// and the lengths of the suits it named or raised. Chooses no call.
void NoteOpenerRebid(BidContext& ctx, int seat);

/// Notes in the seat's PartnerShown what the opener's latest call showed from its third
/// call on: a suit named again is longer, a suit of the responder's raised holds four,
/// a low notrump bid shows every suit at least doubleton, a new suit holds four.
/// Chooses no call.
void NoteOpenerLaterCall(BidContext& ctx, int seat);

/// The suit the responder would name next: its own suit while it is long enough for one
/// more bid, else a fresh four-card suit nobody has named; 4 when there is none.
int NextSuitToShow(const BidContext& ctx, int seat);

}  // namespace kelvara
