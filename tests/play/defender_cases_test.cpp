// The defenders' cards through the real engines: each case replays an auction and a play and
// checks the card a defender chooses and the rule that chose it.
#include <string>
#include <vector>

#include "card_case_table.h"
#include "play_fixture.h"

namespace kelvara::testing {
namespace {

class DefenderCards : public CardCaseTest {};

TEST_P(DefenderCards, ChoosesTheCardByItsRule) {
  RunCase();
}

INSTANTIATE_TEST_SUITE_P(OpeningLead, DefenderCards, ::testing::ValuesIn(LoadCardCases("opening_lead.txt")),
                         CardCaseName);
INSTANTIATE_TEST_SUITE_P(DefenderLead, DefenderCards,
                         ::testing::ValuesIn(LoadCardCases("defender_leads.txt")), CardCaseName);
INSTANTIATE_TEST_SUITE_P(DefenderFollowing, DefenderCards,
                         ::testing::ValuesIn(LoadCardCases("defender_following.txt")), CardCaseName);

// Over whole seeded boards in assorted contracts, every card a defender's chain chooses is one
// the seat holds and may play: FallbackCard never has to repair a defender's card.
TEST(DefenderChains, EveryCardIsHeldAndFollowsSuitAsChosen) {
  struct Contract {
    int code;
    int doubled;
  };
  const std::vector<Contract> contracts = {
      {BidCode(3, NoTrump), 0}, {BidCode(4, Spades), 0},  {BidCode(1, NoTrump), 1}, {BidCode(2, Clubs), 1},
      {BidCode(6, Hearts), 1},  {BidCode(3, NoTrump), 1}, {BidCode(7, Diamonds), 0}};
  for (unsigned seed = 100; seed < 140; ++seed) {
    const std::string deal = SeededDeal(seed);
    for (const Contract& contract : contracts) {
      const int declarer = static_cast<int>(seed % 4);
      GameState state = BoardWithContract(deal, contract.code, declarer, contract.doubled);
      PlayEngine engine;
      engine.StartBoard();
      for (int n = 0; n < 52; ++n) {
        const i16 seat = SeatToPlay(state.play, declarer);
        const Card card = engine.ChooseCard(state, seat);
        const CardTrace& t = engine.LastTrace();
        if (seat != declarer && seat != PartnerOf(declarer)) {
          ASSERT_FALSE(t.notYetBuilt) << deal << " card " << n << ": " << t.Text();
          ASSERT_EQ(t.fallbackStep, 0)
              << deal << " " << CallText(contract.code) << " card " << n << ": " << t.Text();
          ASSERT_FALSE(t.row.empty()) << t.Text();
        }
        ASSERT_FALSE(IsRevoke(state.play, state.deal.Hands, seat, card.suit)) << deal << " card " << n;
        ASSERT_NE(PlayCardToTrick(state.play, state.deal.Hands, seat, card, TrumpStrain(contract.code)),
                  CardPlayed::Refused);
      }
    }
  }
}

}  // namespace
}  // namespace kelvara::testing
