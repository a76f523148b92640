// The responder's reading of the opener's second call after a suit opening: what the
// rebid showed about the opener's high cards and suit lengths, written into the
// responder's own PartnerShown entries before it chooses its second call. The reading
// chooses no call; the rows below say what each rebid records.
//
// Ranges narrow what is already known: a row with a guard leaves the HCP alone when the
// recorded minimum is already above the guard, a row "below b" only acts while the
// minimum is below b. A length row sets both limits of the suit. Notrump has no length:
// a length row that names it records nothing.

#include <string>

#include "bidding/responder_suit.h"
#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kOneLevel = 10;
constexpr int kMinDoubleton = 2;  // a notrump rebid shows at least two cards in every suit
const i16 kTwoClubs = BidCode(2, Clubs);

// The rebid and the responder's seat, with the operations on its PartnerShown entries.
struct Reading {
  BidContext& ctx;
  int seat;
  FirstRound f;
  bool uncontested;  // nothing in the auction above the response but the rebid

  int MinHcp() const { return ctx.Shown(kShownMin, kShownHcp, seat); }

  // HCP a..b: the minimum rises to a, the maximum falls to b.
  void Hcp(int a, int b) {
    ctx.RaiseShown(kShownMin, kShownHcp, seat, a);
    ctx.LowerShown(kShownMax, kShownHcp, seat, b);
  }
  // HCP a..b, guard g: nothing when the minimum is already above g.
  void HcpGuarded(int a, int b, int guard) {
    if (MinHcp() > guard) return;
    Hcp(a, b);
  }
  // HCP a..b, below b: only while the minimum is below b.
  void HcpBelow(int a, int b) {
    if (MinHcp() >= b) return;
    Hcp(a, b);
  }
  // The range's minimum depends on whether the opponents have come in.
  void HcpGuardedByContest(int quietMin, int contestedMin, int b, int guard) {
    HcpGuarded(uncontested ? quietMin : contestedMin, b, guard);
  }
  void HcpBelowByContest(int quietMin, int contestedMin, int b) {
    HcpBelow(uncontested ? quietMin : contestedMin, b);
  }
  // Length of a suit m..n; notrump has no length to record.
  void Length(int strain, int m, int n) {
    if (strain < Clubs || strain > Spades) return;
    ctx.SetShown(kShownMin, strain, seat, m);
    ctx.SetShown(kShownMax, strain, seat, n);
  }
  // Every suit at least a doubleton.
  void EverySuitAtLeastTwo() {
    for (int suit = Clubs; suit <= Spades; ++suit) ctx.RaiseShown(kShownMin, suit, seat, kMinDoubleton);
  }
};

// Case A: the responder raised the opening suit.
void ReadAfterRaise(Reading& r) {
  BidContext& ctx = r.ctx;
  const FirstRound& f = r.f;
  const bool again = f.rebidStrain == f.responseStrain;
  if (f.openingLevel != 1) return;
  if (again && f.responseLevel == 2) {
    // A1: a game try over the single raise: a good hand
    if (r.uncontested) {
      ctx.Row("A1");
      r.HcpGuarded(17, 18, 17);
      return;
    }
    // A2: competing over the single raise: any opening
    ctx.Row("A2");
    r.HcpGuarded(13, 18, 17);
    return;
  }
  if (again && f.responseLevel == 3 && IsMinorSuit(f.openingStrain)) {
    // A3: four of the minor over the limit raise: a minimum
    if (f.rebidLevel == 4) {
      ctx.Row("A3");
      r.HcpGuarded(13, 15, 14);
      return;
    }
    // A4: five of the minor: a good hand
    if (f.rebidLevel == 5) {
      ctx.Row("A4");
      r.HcpGuarded(16, 18, 17);
      return;
    }
    // A5: the minor at another level: a strong hand
    ctx.Row("A5");
    r.HcpGuarded(19, 22, 21);
    return;
  }
  if (again && f.responseLevel == 3) {
    // A6: four of the major over the limit raise: a minimum
    if (f.rebidLevel == 4) {
      ctx.Row("A6");
      r.HcpGuarded(13, 15, 14);
      return;
    }
    // A7: the major at another level: more than a minimum
    ctx.Row("A7");
    r.HcpGuarded(16, 22, 21);
    return;
  }
  // A8: a new suit over the single raise: a help-suit try of three to five cards
  if (!again && f.responseLevel == 2) {
    ctx.Row("A8");
    r.Length(f.rebidStrain, 3, 5);
    r.HcpGuardedByContest(16, 13, 18, 17);
    return;
  }
  // A9: a new suit over the limit raise of a minor: four cards at the four level
  if (!again && f.responseLevel == 3 && IsMinorSuit(f.openingStrain)) {
    ctx.Row("A9");
    if (f.rebidLevel == 4) r.Length(f.rebidStrain, 4, 4);
    r.HcpGuarded(16, 18, 17);
  }
}

// B1: the opener raised the responder's suit: four cards, the strength by the level.
void ReadRaiseOfResponse(Reading& r) {
  BidContext& ctx = r.ctx;
  const FirstRound& f = r.f;
  const int suit = f.responseStrain;
  if (f.rebidLevel == 2 && f.responseLevel == 1) {
    // B1a: a single raise of a one-level response: a minimum
    ctx.Row("B1a");
    r.Length(suit, 4, 4);
    r.HcpGuarded(13, 15, 14);
  } else if (f.rebidLevel == 3 && f.responseLevel == 2) {
    // B1b: a raise of a two-level response to three
    ctx.Row("B1b");
    r.Length(suit, 4, 4);
    r.HcpGuardedByContest(16, 13, 18, 17);
  } else if (f.rebidLevel == 3 && f.responseLevel == 1) {
    // B1c: a jump raise of a one-level response
    ctx.Row("B1c");
    r.Length(suit, 4, 4);
    r.HcpGuardedByContest(17, 13, 18, 17);
  } else if (f.rebidLevel == 4 && f.responseLevel == 1) {
    // B1d: a raise to game of a one-level response: a strong hand
    ctx.Row("B1d");
    r.Length(suit, 4, 4);
    r.HcpGuarded(19, 23, 22);
  } else if (f.rebidLevel == f.responseLevel + 1) {
    // B1e: any other single raise
    ctx.Row("B1e");
    r.Length(suit, 4, 4);
    r.Hcp(13, 18);
  } else if (f.rebidLevel == 4 && f.responseLevel == 2) {
    // B1f: a jump to game over a two-level response
    ctx.Row("B1f");
    r.Hcp(16, 18);
    r.Length(suit, 4, 4);
  } else {
    // B1g: any other raise: four cards
    ctx.Row("B1g");
    r.Length(suit, 4, 4);
  }
}

// B2: the opener repeated the opening suit: longer by the level.
void ReadRepeatedSuit(Reading& r) {
  BidContext& ctx = r.ctx;
  const FirstRound& f = r.f;
  const int suit = f.openingStrain;
  const bool lowRepeat =
      (f.openingLevel == 1 && f.rebidLevel == 2) || f.rebid - HighestOtherCall(ctx, f.rebid) < kOneLevel;
  if (lowRepeat) {
    // B2a: the cheapest repeat: five cards, a minimum
    ctx.Row("B2a");
    r.Length(suit, 5, 5);
    r.HcpGuarded(13, 15, 14);
  } else if (f.openingLevel == 1 && f.rebidLevel == 3) {
    // B2b: a jump repeat: six cards, a good hand
    ctx.Row("B2b");
    r.Length(suit, 6, 6);
    r.HcpGuarded(16, 18, 17);
  } else if (f.openingLevel == 1 && f.rebidLevel == 4) {
    // B2c: a repeat at game: seven cards, a strong hand
    ctx.Row("B2c");
    r.Length(suit, 7, 7);
    r.HcpGuarded(19, 23, 22);
  }
}

// B3: the opener rebid in notrump: a balanced hand, the range by the level.
void ReadNotrumpRebid(Reading& r) {
  BidContext& ctx = r.ctx;
  const FirstRound& f = r.f;
  r.EverySuitAtLeastTwo();
  const bool oneLevelSuitResponse = f.responseStrain != NoTrump && f.responseLevel == 1;
  const bool majorOpening = IsMajorSuit(f.openingStrain);
  if (f.rebidLevel == 1) {
    // B3a: 1NT: a minimum
    ctx.Row("B3a");
    r.HcpGuarded(13, 15, 14);
  } else if (f.rebidLevel == 2 && oneLevelSuitResponse) {
    // B3b: a jump to 2NT over a one-level suit
    ctx.Row("B3b");
    r.Hcp(19, 20);
  } else if (f.rebidLevel == 3 && oneLevelSuitResponse) {
    // B3c: a jump to 3NT over a one-level suit
    ctx.Row("B3c");
    r.Hcp(21, 22);
  } else if (f.rebidLevel == 2 && majorOpening && f.responseLevel == 1) {
    // B3d: 2NT over the 1NT response to a major
    ctx.Row("B3d");
    r.HcpGuarded(19, 20, 19);
  } else if (f.rebidLevel == 2 && majorOpening && f.response >= kTwoClubs) {
    // B3e: 2NT over a two-level response to a major: a minimum
    ctx.Row("B3e");
    r.HcpBelow(13, 15);
  } else if (f.rebidLevel == 2 && majorOpening && (f.response == Pass || f.response == Double)) {
    // B3f: 2NT after the responder passed or doubled
    ctx.Row("B3f");
    r.HcpBelow(15, 17);
  } else {
    // B3g: any other notrump rebid: a minimum
    ctx.Row("B3g");
    r.HcpBelow(13, 15);
  }
}

// B4: the opener named a new suit: four cards, the strength by the level.
void ReadNewSuit(Reading& r) {
  BidContext& ctx = r.ctx;
  const FirstRound& f = r.f;
  r.Length(f.rebidStrain, 4, 4);
  if (IsMinorSuit(f.openingStrain) && IsMinorSuit(f.rebidStrain)) r.Length(f.openingStrain, 4, 4);
  if (f.rebidLevel == 2) {
    // B4a: at the two level: a reverse shows extra values
    ctx.Row("B4a");
    if (f.openingStrain < f.rebidStrain) {
      r.HcpBelow(17, 20);
    } else {
      r.HcpBelow(13, 17);
    }
  } else if (f.rebidLevel == 3) {
    // B4b: at the three level
    ctx.Row("B4b");
    r.HcpBelowByContest(16, 13, 18);
  } else if (f.rebidLevel == 4) {
    // B4c: at the four level
    ctx.Row("B4c");
    r.HcpBelowByContest(19, 16, 23);
  } else {
    // B4d: higher: no HCP change
    ctx.Row("B4d");
  }
}

// Case B: the responder named another strain, passed or doubled.
void ReadAfterOtherResponse(Reading& r) {
  const FirstRound& f = r.f;
  // The opener raising the responder's suit; a notrump response is no suit to raise.
  const bool raisedResponse =
      IsBid(f.response) && f.responseStrain != NoTrump && f.rebidStrain == f.responseStrain;
  if (raisedResponse) {
    ReadRaiseOfResponse(r);
  } else if (f.rebidStrain == f.openingStrain) {
    ReadRepeatedSuit(r);
  } else if (f.rebidStrain == NoTrump) {
    ReadNotrumpRebid(r);
  } else {
    ReadNewSuit(r);
  }
}

}  // namespace

void NoteOpenerRebid(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("NoteOpenerRebid");
  Reading r{ctx, seat, ReadFirstRound(ctx), false};
  const FirstRound& f = r.f;
  // nothing to read from a Pass, Double or Redouble, nor from the answer to the 2NT
  // asking bid over a weak two
  const bool weakTwoAsked =
      f.openingLevel == 2 && ctx.Settings(seat).ConvWeak2 == 1 && f.response == kTwoNotrump;
  if (!IsBid(f.rebid) || weakTwoAsked) {
    ctx.Note("nothing recorded");
    return;
  }
  r.uncontested = HighestOtherCall(ctx, f.rebid) == f.response;
  // A Pass of the responder is stored with the strain of spades, so after 1S and a
  // Pass the rebid is read as after a raise.
  if (f.responseStrain == f.openingStrain) {
    ReadAfterRaise(r);
  } else {
    ReadAfterOtherResponse(r);
  }
}

}  // namespace kelvara
