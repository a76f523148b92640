#pragma once
// Evaluation of the four hands as dealt: points, lengths, shape and honour classes.

#include <array>

#include "model/state.h"

namespace kelvara {

/// The evaluation record of one seat's hand in `dealWork`.
SeatEval EvaluateSeat(const HandTable& dealWork, int seat);

/// The evaluation records of the four seats of `dealWork`, North to West.
std::array<SeatEval, kSeatCount> EvaluateHands(const HandTable& dealWork);

/// Rewrites every record of `state.Eval` from `state.deal.DealWork`.
void EvaluateHands(GameState& state);

}  // namespace kelvara
