// The opener's second call after 1H and 1S through the dispatcher, one case a line of
// tests/data/bidding/opener_rebid_major.txt (see opener_rebid_cases.h).

#include "opener_rebid_cases.h"

namespace kelvara {
namespace {

class OpenerRebidMajorTable : public testing::OpenerRebidTable {};

TEST_P(OpenerRebidMajorTable, CallRowsAndShown) {
  RunCase();
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenerRebidMajorTable,
                         ::testing::ValuesIn(testing::LoadOpenerRebidCases("opener_rebid_major.txt")),
                         testing::LineName<testing::OpenerRebidCase>);

}  // namespace
}  // namespace kelvara
