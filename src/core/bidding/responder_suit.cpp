// The pieces the responder's second and later calls after a suit opening share: the
// first round of the auction read from the role records, and the fit the responder
// plays for.

#include "bidding/responder_suit.h"

#include "bidding/shared_routines.h"

namespace kelvara {
namespace {

constexpr int kOwnSuitLength = 7;  // without a fit, a suit this long is played for itself

}  // namespace

FirstRound ReadFirstRound(const BidContext& ctx) {
  const BiddingRecords& r = ctx.Records();
  FirstRound f;
  f.opening = r.Opener.Calls[0];
  f.openingStrain = r.Opener.Strains[0];
  f.openingLevel = r.Opener.Levels[0];
  f.rebid = r.Opener.Calls[1];
  f.rebidStrain = r.Opener.Strains[1];
  f.rebidLevel = r.Opener.Levels[1];
  f.response = r.Responder.Calls[0];
  f.responseStrain = r.Responder.Strains[0];
  f.responseLevel = r.Responder.Levels[0];
  return f;
}

ResponderFit FindResponderFit(const BidContext& ctx, int seat) {
  const SeatEval& eval = ctx.Eval(seat);
  ResponderFit fit;
  fit.strain = BestFitSuit(ctx, seat);
  if (fit.strain == NoTrump && LongestLength(ctx, seat) >= kOwnSuitLength) {
    fit.strain = LongestSuit(ctx, seat);
    fit.ownSuit = true;
  }
  fit.points = fit.strain == NoTrump ? eval.Hcp : eval.Hcp + eval.ShortPts;
  return fit;
}

}  // namespace kelvara
