#pragma once
// The audit of kelvara-cli match: engines that watch every call and card the game's own
// engines choose during headless matches and count what should never happen (an illegal
// call or card, an auction cut off at the last row of the auction table) beside what is
// still missing (procedures and chains not built yet, cards the fallback had to repair).

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "table/table_engines.h"

namespace kelvara::cli {

struct FinishedBoard;

/// The counts of an audit.
struct AuditCounts {
  long calls = 0;
  long illegalCalls = 0;
  long auctions = 0;
  long fullAuctions = 0;                         // auctions that reached the last call of the auction table
  long openerSpeaksAgain = 0;                    // auctions in which the opener made a second bid or double
  std::map<std::string, long> callsNotYetBuilt;  // by procedure
  long cards = 0;
  long illegalCards = 0;                         // not held, or a revoke
  std::map<std::string, long> cardsNotYetBuilt;  // by chain
  std::map<std::string, long> cardsRepaired;     // "chain row": a chain's card the seat could not play
  long boards = 0;                               // finished boards whose invariants were checked
  std::vector<std::string> brokenInvariants;     // one line each (see match_invariants.h)
};

/// The game's own engines, counting as they go.
class AuditingEngines final : public StandardEngines {
 public:
  void StartAuction() override;
  i16 ChooseCall(const GameState& state, int seat) override;
  void RecordCall(const GameState& state, i16 call, int seat) override;
  Card ChooseCard(const GameState& state, int seat) override;

  const AuditCounts& Counts() const { return counts_; }
  /// Checks the invariants of a finished board and counts it (match_invariants.h).
  void CheckBoard(const FinishedBoard& board);

 private:
  AuditCounts counts_;
  bool openerBidAgain_ = false;
};

/// Bidding settings drawn at random: each side's system (Precision one time in eight) and
/// every convention and range switch of each side on or off with even odds.
BidSettingsBlock AssortedBidSettings(RandomSource& random);

/// The audit as text: one line for the calls, one for the cards, then one line per
/// procedure or chain not built and per repaired card.
void PrintAudit(const AuditCounts& counts, std::ostream& out);

/// True when the audit saw an illegal call or card or a broken invariant.
bool AuditFailed(const AuditCounts& counts);

}  // namespace kelvara::cli
