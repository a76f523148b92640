#pragma once
// Reading the text tables of card cases (tests/data/play/*.txt) and running them through the
// real engines. One case a line, fields separated by '|', '#' starts a comment line:
//
//   deal (PBN) | board | auction | cards so far | expected card | chain and rule
//
// The board (1..16) gives dealer and vulnerability. The auction is every call to the end
// ("1NT P 3NT P P P"); it is replayed through the bidding engine as the table makes calls, the
// contract is decided, and the play engine is started with the view of that auction as the
// table starts it. The cards so far ("-" for none, else "HK H2 H5 HA ...") are played as the
// table plays the user's cards: the engine is asked first, then the given card is played. The
// engine then chooses the card of the seat now due; the case checks that card (as "S10", "HA")
// and how it was chosen: the chain and its row as the trace names them, "OpeningLead S2 C2",
// "DefenderSecond 2.3", followed by "fallback 2" or "fallback 3" when FallbackCard had to
// repair the chain's card and by "not yet built" for a chain that is not built. A last word
// "*" stands for any rest ("DefenderLead S7 *").

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "bidding/call_case_table.h"
#include "model/auction.h"
#include "model/state.h"
#include "play/card.h"
#include "play/play_engine.h"
#include "play/play_state.h"
#include "table/play_auction_view.h"

namespace kelvara::testing {

/// One case of a card table.
struct CardCase {
  std::string table;  // the file name of the table, "opening_lead.txt"
  int line = 0;
  std::string deal;
  int board = 0;
  std::string auction;
  std::string cards;  // the cards played before the one decided; "-" for none
  std::string card;   // the card expected
  std::string rule;   // the chain and rule expected, as CardRule writes them
  std::string problem;
};

constexpr std::size_t kCardCaseFields = 6;

/// The case as failure messages name it: "opening_lead.txt line 6".
inline std::ostream& operator<<(std::ostream& os, const CardCase& c) {
  return os << c.table << " line " << c.line;
}

/// The cases of tests/data/play/<name>.
inline std::vector<CardCase> LoadCardCases(const std::string& name) {
  std::vector<CardCase> cases;
  for (const TableLine& l : ReadCaseTable(name, kCardCaseFields, "play")) {
    CardCase c;
    c.table = name;
    c.line = l.line;
    c.problem = l.problem;
    if (c.problem.empty()) {
      c.deal = l.fields[0];
      c.board = std::atoi(l.fields[1].c_str());
      c.auction = l.fields[2];
      c.cards = l.fields[3];
      c.card = l.fields[4];
      c.rule = l.fields[5];
    }
    cases.push_back(c);
  }
  return cases;
}

/// How the trace says the card was chosen: chain and row, then "fallback N" when FallbackCard
/// repaired the chain's card and "not yet built" for a chain that gave none.
inline std::string CardRule(const CardTrace& t) {
  std::string rule = t.chain;
  if (!t.row.empty()) rule += " " + t.row;
  if (t.notYetBuilt) rule += " not yet built";
  if (t.fallbackStep != 0) rule += " fallback " + std::to_string(t.fallbackStep);
  return rule;
}

/// Puts the deal on its board, replays the auction to its contract and readies the play
/// engine as the table does after an auction. False with `error` when a step fails or the
/// auction does not end in a contract.
inline bool ReplayAuctionToPlay(GameState& state, BiddingEngine& bidding, PlayEngine& play,
                                const std::string& deal, int board, const std::string& auction,
                                std::string& error) {
  if (!SetUpBoard(state, deal, board, error)) return false;
  bidding.ApplyBidSettings(BidSettingsBlock{});
  BeginAuction(state, bidding);
  const ReplayResult replay = ReplayCallText(state, bidding, auction);
  if (!replay.Ok()) {
    error = replay.message;
    return false;
  }
  if (AdvanceToNextCall(state).outcome != AuctionOutcome::Contract) {
    error = "the auction '" + auction + "' does not end in a contract";
    return false;
  }
  DecideContract(state.auction, state.board.Dealer, state.contract);
  state.contract.DeclarerVul =
      IsSideVulnerable(state.board.BoardVul[static_cast<std::size_t>(board)], state.contract.Declarer) ? 1
                                                                                                       : 0;
  StartPlayState(state.play);
  StartPlayAfterAuction(play, bidding);
  return true;
}

/// Plays the cards ("-" for none) as the table plays the user's: the engine is asked first,
/// then the card is played. False with `error` for a card that is unknown, not held, a revoke,
/// or comes after the end of the play.
inline bool ReplayCards(GameState& state, PlayEngine& play, const std::string& cards, std::string& error) {
  for (const std::string& word : Words(cards)) {
    const auto card = ParseCardText(word);
    const i16 seat = SeatToPlay(state.play, state.contract.Declarer);
    if (!card || seat < 0) {
      error = "card '" + word + "' is unknown or comes after the end of the play";
      return false;
    }
    play.ChooseCard(state, seat);
    if (!Holds(state.deal.Hands, seat, *card) || IsRevoke(state.play, state.deal.Hands, seat, card->suit)) {
      error = word + " is not a legal card for " + SeatName(seat);
      return false;
    }
    PlayCardToTrick(state.play, state.deal.Hands, seat, *card, TrumpStrain(state.contract.Contract));
  }
  return true;
}

/// A table of card cases run through the real engines.
class CardCaseTest : public ::testing::TestWithParam<CardCase> {
 protected:
  /// Replays the case and checks the card the engine chooses for the seat now due and how it
  /// was chosen; the card must be legal whatever the case expects.
  void RunCase() {
    const CardCase& c = GetParam();
    ASSERT_TRUE(c.problem.empty()) << "line " << c.line << ": " << c.problem;
    std::string error;
    ASSERT_TRUE(ReplayAuctionToPlay(state_, bidding_, play_, c.deal, c.board, c.auction, error)) << error;
    ASSERT_TRUE(ReplayCards(state_, play_, c.cards, error)) << error;
    const i16 seat = SeatToPlay(state_.play, state_.contract.Declarer);
    ASSERT_GE(seat, 0) << "the play is over";
    const auto expected = ParseCardText(c.card);
    ASSERT_TRUE(expected.has_value()) << "unknown card '" << c.card << "'";
    const Card card = play_.ChooseCard(state_, seat);
    SCOPED_TRACE(SeatName(seat) + ": " + play_.LastTrace().Text());
    EXPECT_TRUE(Holds(state_.deal.Hands, seat, card));
    EXPECT_FALSE(IsRevoke(state_.play, state_.deal.Hands, seat, card.suit));
    EXPECT_EQ(CardText(card), CardText(*expected));
    EXPECT_TRUE(PathMatches(CardRule(play_.LastTrace()), c.rule))
        << "rule: " << CardRule(play_.LastTrace()) << ", expected " << c.rule;
  }

  GameState state_;
  BiddingEngine bidding_;
  PlayEngine play_;
};

/// The name of a parameterised card case: the line of its table.
inline std::string CardCaseName(const ::testing::TestParamInfo<CardCase>& info) {
  return "line" + std::to_string(info.param.line);
}

}  // namespace kelvara::testing
