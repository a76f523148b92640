// The opener's third and later calls, hand by hand through the dispatcher: each case of
// tests/data/bidding/opener_later.txt replays a real auction on a whole deal and checks
// the call the opener chose, the procedures and rows that chose it, and what the opener
// then knows of the responder's hand.
//
// A case may pin the opener's picture of the responder as its second call left it: the
// second call is still chosen by the game's own procedure, and the picture given
// replaces what that procedure noted, so the case reads the later call alone. The word
// "slam=S" in the picture also has the opener start control bidding in that suit with
// its second call; a picture without it leaves the opener with no exploration.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bidding/procedures.h"
#include "call_case_table.h"
#include "opener_picture.h"

namespace kelvara {
namespace {

struct LaterCase : testing::BoardCase {
  std::string call;     // the call OpenerLaterCall chose
  std::string path;     // "OpenerLaterCall 1 > LaterAfterNotrumpOpening C1"; "Name *": any row of Name
  std::string picture;  // the opener's picture after its second call; "-": as the procedures left it
  std::string shown;    // the opener's picture after the call; "-": unchecked
};

std::vector<LaterCase> LoadCases() {
  return testing::LoadBoardCases<LaterCase>(
      "opener_later.txt", {&LaterCase::call, &LaterCase::path, &LaterCase::picture, &LaterCase::shown});
}

// The picture the running case pins after the opener's second call, and the suit of
// the control bidding the opener starts with it (4 for none).
std::optional<testing::Picture> pinnedPicture;
int pinnedControlSuit = NoTrump;

// Splits "slam=X" off a picture field; false for an unknown suit letter.
bool TakeSlamWord(std::string& field, int& suit) {
  suit = NoTrump;
  const auto at = field.find("slam=");
  if (at == std::string::npos) return true;
  const std::string letters = "CDHS";
  const auto pos = at + 5 < field.size() ? letters.find(field[at + 5]) : std::string::npos;
  if (pos == std::string::npos) return false;
  suit = static_cast<int>(pos);
  field.erase(at, 6);
  if (testing::TrimField(field).empty()) field = "none";
  return true;
}

// The game's own second call of the opener, after which the pinned picture (if any)
// replaces what it noted.
i16 SecondCallWithPinnedPicture(BidContext& ctx, int seat) {
  const i16 call = OpenerSecondCall(ctx, seat);
  if (pinnedPicture) {
    for (int bound = kShownMin; bound <= kShownMax; ++bound) {
      for (int item = 0; item <= kShownHcp; ++item) {
        ctx.SetShown(bound, item, seat,
                     (*pinnedPicture)[static_cast<std::size_t>(bound)][static_cast<std::size_t>(item)]);
      }
    }
  }
  if (pinnedPicture) {
    // the exploration as StartControlBidding leaves it after the second call, or none
    ctx.Slam().SlamAsk[0][static_cast<std::size_t>(seat)] = static_cast<i16>(pinnedControlSuit);
    ctx.Slam().SlamAsk[1][static_cast<std::size_t>(seat)] = 2;
    if (pinnedControlSuit != NoTrump) ctx.Slam().SlamAskSeat = static_cast<i16>(seat);
  }
  return call;
}

ProcedureTable PinningProcedures() {
  ProcedureTable table = DefaultProcedures();
  table.OpenerSecondCall = &SecondCallWithPinnedPicture;
  return table;
}

class OpenerLaterTable : public ::testing::TestWithParam<LaterCase> {
 protected:
  void TearDown() override {
    pinnedPicture.reset();
    pinnedControlSuit = NoTrump;
  }
};

TEST_P(OpenerLaterTable, CallRowsAndPicture) {
  const LaterCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_TRUE(c.problem.empty()) << "line " << c.line << ": " << c.problem;
  std::string error;
  if (c.picture != "-") {
    std::string picture = c.picture;
    ASSERT_TRUE(TakeSlamWord(picture, pinnedControlSuit)) << "bad slam word in " << c.picture;
    testing::Picture pin{};
    ASSERT_TRUE(testing::ReadPicture(picture, pin, error)) << error;
    pinnedPicture = pin;
  }
  GameState state;
  BiddingEngine engine(PinningProcedures());
  NextCall next;
  ASSERT_TRUE(testing::ReplayToNextCall(state, engine, c.deal, c.board, c.settings, c.calls, next, error))
      << error;
  const int opener = engine.Records().OpenerSeat;
  ASSERT_EQ(next.seat, opener) << "the opener is not the seat to call";
  ASSERT_TRUE(engine.Records().Opener.Has(1)) << "the opener has not made its second call";
  const i16 made = engine.ChooseCall(state, next.seat);
  testing::ExpectChoice(engine.LastTrace(), made,
                        {.dispatchRow = 6, .procedure = "OpenerLaterCall", .call = c.call, .path = c.path});
  if (c.shown == "-") return;
  testing::Picture want{};
  ASSERT_TRUE(testing::ReadPicture(c.shown, want, error)) << error;
  EXPECT_EQ(testing::PictureText(testing::PictureOf(engine.Records().PartnerShown, opener)),
            testing::PictureText(want));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenerLaterTable, ::testing::ValuesIn(LoadCases()),
                         testing::LineName<LaterCase>);

}  // namespace
}  // namespace kelvara
