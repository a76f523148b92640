#pragma once
// Bands of high-card points shared by the responder's calls facing a notrump opening:
// a table of ascending lower bounds, each with its call, and the quantitative raises
// that the first and the second call both use.

#include <initializer_list>

#include "model/encodings.h"

namespace kelvara {

/// One band: from `minHcp` up to the next band's minimum, the call `call`.
struct HcpBand {
  int minHcp;
  i16 call;
};

/// The call of the last band whose minimum `hcp` reaches; Pass below the first band.
inline i16 CallByBand(std::initializer_list<HcpBand> bands, int hcp) {
  i16 call = Pass;
  for (const HcpBand& b : bands) {
    if (hcp >= b.minHcp) call = b.call;
  }
  return call;
}

/// The quantitative raises of a notrump opening by the responder's HCP: 15..16 4NT
/// (invites six), 17..18 6NT, 19..20 5NT (asks the opener to choose six or seven),
/// 21 or more 7NT; Pass below 15.
inline i16 QuantitativeCall(int hcp) {
  return CallByBand({{15, BidCode(4, NoTrump)},
                     {17, BidCode(6, NoTrump)},
                     {19, BidCode(5, NoTrump)},
                     {21, BidCode(7, NoTrump)}},
                    hcp);
}

}  // namespace kelvara
