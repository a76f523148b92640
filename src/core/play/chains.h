#pragma once
// The rule chains of the play engine, one per side and position in the trick. Each takes
// the seat to play and returns a card; rank 0 or a card the seat does not hold means "no
// card", which FallbackCard repairs. Each chain marks its deciding row with ctx.Row.

#include "play/card.h"
#include "play/engine_tables.h"

namespace kelvara {

// Defenders.
/// The opening lead (first trick, no card played yet).
Card OpeningLead(PlayContext& ctx, int seat);
/// A defender's lead after the first trick.
Card DefenderLead(PlayContext& ctx, int seat);
/// A defender playing second to a trick.
Card DefenderSecond(PlayContext& ctx, int seat);
/// A defender playing third to a trick (partner led).
Card DefenderThird(PlayContext& ctx, int seat);
/// A defender playing fourth to a trick.
Card DefenderFourth(PlayContext& ctx, int seat);

// Declarer and dummy in a no-trump contract.
/// The declarer side's lead in no trump.
Card DeclarerLeadNT(PlayContext& ctx, int seat);
/// The declarer side playing second in no trump.
Card DeclarerSecondNT(PlayContext& ctx, int seat);
/// The declarer side playing third in no trump.
Card DeclarerThirdNT(PlayContext& ctx, int seat);
/// The declarer side playing fourth in no trump.
Card DeclarerFourthNT(PlayContext& ctx, int seat);

// Declarer and dummy in a suit contract.
/// The declarer side's lead in a suit contract.
Card DeclarerLeadSuit(PlayContext& ctx, int seat);
/// The declarer side playing second in a suit contract.
Card DeclarerSecondSuit(PlayContext& ctx, int seat);
/// The declarer side playing third in a suit contract.
Card DeclarerThirdSuit(PlayContext& ctx, int seat);
/// The declarer side playing fourth in a suit contract.
Card DeclarerFourthSuit(PlayContext& ctx, int seat);

}  // namespace kelvara
