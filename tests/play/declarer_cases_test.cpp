// The declarer side's cards through the real engines: each case replays an auction and a play
// and checks the card declarer or dummy chooses and the rule that chose it.
#include "card_case_table.h"

namespace kelvara::testing {
namespace {

class DeclarerCards : public CardCaseTest {};

TEST_P(DeclarerCards, ChoosesTheCardByItsRule) {
  RunCase();
}

INSTANTIATE_TEST_SUITE_P(NoTrump, DeclarerCards, ::testing::ValuesIn(LoadCardCases("declarer_notrump.txt")),
                         CardCaseName);
INSTANTIATE_TEST_SUITE_P(SuitContract, DeclarerCards, ::testing::ValuesIn(LoadCardCases("declarer_suit.txt")),
                         CardCaseName);

}  // namespace
}  // namespace kelvara::testing
