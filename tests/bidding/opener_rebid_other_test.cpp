// The opener's second call after notrump openings, two-level suit openings and
// preempts, hand by hand through the dispatcher: each case of
// tests/data/bidding/opener_rebid_other.txt replays a real auction on a whole deal and
// checks the call the opener chose, the procedures and rows that chose it, and what
// the opener noted of the responder's hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call_case_table.h"
#include "opener_picture.h"

namespace kelvara {
namespace {

struct RebidCase : testing::BoardCase {
  std::string call;   // the call OpenerSecondCall chose
  std::string path;   // "OpenerSecondCall 3 > RebidAfterOneNotrump 2C"; "Name *": any row of Name
  std::string shown;  // the opener's PartnerShown after the call: "H>=5 hcp=10-14", "none"; "-" unchecked
};

std::vector<RebidCase> LoadCases() {
  return testing::LoadBoardCases<RebidCase>("opener_rebid_other.txt",
                                            {&RebidCase::call, &RebidCase::path, &RebidCase::shown});
}

class OpenerRebidOtherTable : public testing::CallCaseTest<RebidCase> {};

TEST_P(OpenerRebidOtherTable, CallRowsAndPicture) {
  const RebidCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  const int opener = engine_.Records().OpenerSeat;
  ASSERT_EQ(next_.seat, opener) << "the opener is not the seat to call";
  ASSERT_FALSE(engine_.Records().Opener.Has(1)) << "the opener has made its second call already";
  const testing::Picture before = testing::PictureOf(engine_.Records().PartnerShown, opener);
  ChooseAndCheck({.dispatchRow = 6, .procedure = "OpenerSecondCall", .call = c.call, .path = c.path});
  if (c.shown == "-") return;
  testing::Picture want{};
  std::string error;
  ASSERT_TRUE(testing::ReadPicture(c.shown, want, error)) << error;
  // the responses to these openings note nothing of the opener's own, so the picture
  // starts empty and holds exactly what the rebid noted
  EXPECT_EQ(testing::PictureText(before), "none");
  EXPECT_EQ(testing::PictureText(testing::PictureOf(engine_.Records().PartnerShown, opener)),
            testing::PictureText(want));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenerRebidOtherTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<RebidCase>);

}  // namespace
}  // namespace kelvara
