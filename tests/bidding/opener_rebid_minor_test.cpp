// The opener's second call after 1C and 1D through the dispatcher, one case a line of
// tests/data/bidding/opener_rebid_minor.txt (see opener_rebid_cases.h).

#include "opener_rebid_cases.h"

namespace kelvara {
namespace {

class OpenerRebidMinorTable : public testing::OpenerRebidTable {};

TEST_P(OpenerRebidMinorTable, CallRowsAndShown) {
  RunCase();
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenerRebidMinorTable,
                         ::testing::ValuesIn(testing::LoadOpenerRebidCases("opener_rebid_minor.txt")),
                         testing::LineName<testing::OpenerRebidCase>);

}  // namespace
}  // namespace kelvara
