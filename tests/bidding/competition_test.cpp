// The competitive calls after an overcall, a takeout double or a reopening, and the
// hand-over of a chosen Pass in the pass-out seat or against a high contract, hand by
// hand through the dispatcher: each case replays a real auction on a whole deal and
// checks the call, the dispatch row and the procedures and rows that chose it, then
// what became of a Pass (tests/data/bidding/overcaller_second.txt, advancer.txt,
// takeout_doubler.txt, balancing_penalty.txt).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

struct CompetitiveCase : testing::BoardCase {
  std::string seat;         // N, E, S or W: the seat the case is written for
  std::string row;          // the dispatch row
  std::string call;         // the call the dispatcher's procedure chose
  std::string path;         // "OvercallerSecondCall N6"; "Name *": any row of Name
  std::string replacement;  // "-": a Pass stays; "*": not checked; "PenaltyDoubleCall 4: X": the
                            // procedure and row that took the Pass over, and the call made
  std::string notes;        // "-", or texts separated by ';' that the notes must contain
};

std::vector<CompetitiveCase> LoadCases(const std::string& table) {
  return testing::LoadBoardCases<CompetitiveCase>(
      table, {&CompetitiveCase::seat, &CompetitiveCase::row, &CompetitiveCase::call, &CompetitiveCase::path,
              &CompetitiveCase::replacement, &CompetitiveCase::notes});
}

class CompetitiveTable : public testing::CallCaseTest<CompetitiveCase> {};

TEST_P(CompetitiveTable, CallRowsAndHandOver) {
  const CompetitiveCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c));
  ASSERT_NO_FATAL_FAILURE(ReplayCase());
  ASSERT_EQ(std::string(1, "NESW"[next_.seat]), c.seat) << "the case is written for another seat";

  const std::string procedure = c.path.substr(0, c.path.find(' '));
  const i16 made = ChooseAndCheck({.dispatchRow = std::atoi(c.row.c_str()),
                                   .procedure = procedure,
                                   .call = c.call,
                                   .path = c.path,
                                   .notes = c.notes});
  const CallTrace& t = engine_.LastTrace();
  for (std::size_t i = 0; i < testing::ChosenStepCount(t) && i < t.Steps.size(); ++i) {
    EXPECT_FALSE(t.Steps[i].NotYetBuilt) << t.Text();
  }
  EXPECT_FALSE(IsIllegalCall(state_.auction, state_.board.Dealer, made)) << t.Text();
  if (c.replacement == "*") return;
  if (c.replacement == "-") {
    EXPECT_TRUE(t.Replacement.empty()) << t.Text();
    return;
  }
  const auto colon = c.replacement.find(':');
  ASSERT_NE(colon, std::string::npos) << "replacement '" << c.replacement << "' has no ':'";
  const std::string path = testing::TrimField(c.replacement.substr(0, colon));
  const i16 expected = ParseCallText(testing::TrimField(c.replacement.substr(colon + 1)));
  ASSERT_NE(expected, NoCall) << "unknown call in '" << c.replacement << "'";
  ASSERT_GE(t.ReplacementStep, 0) << "the Pass was not handed on: " << t.Text();
  const std::string actual =
      testing::ProcedurePath(t.Steps, static_cast<std::size_t>(t.ReplacementStep), t.Steps.size());
  EXPECT_TRUE(testing::PathMatches(actual, path)) << "hand-over: " << actual << ", expected " << path;
  EXPECT_EQ(CallText(made), CallText(expected)) << t.Text();
}

INSTANTIATE_TEST_SUITE_P(OvercallerSecond, CompetitiveTable,
                         ::testing::ValuesIn(LoadCases("overcaller_second.txt")),
                         testing::LineName<CompetitiveCase>);
INSTANTIATE_TEST_SUITE_P(Advancer, CompetitiveTable, ::testing::ValuesIn(LoadCases("advancer.txt")),
                         testing::LineName<CompetitiveCase>);
INSTANTIATE_TEST_SUITE_P(TakeoutDoubler, CompetitiveTable,
                         ::testing::ValuesIn(LoadCases("takeout_doubler.txt")),
                         testing::LineName<CompetitiveCase>);
INSTANTIATE_TEST_SUITE_P(BalancingPenalty, CompetitiveTable,
                         ::testing::ValuesIn(LoadCases("balancing_penalty.txt")),
                         testing::LineName<CompetitiveCase>);

// What the overcall told the advancer, noted for its later calls: PartnerShown of the
// advancer's seat after its first call. The 1NT overcall's range is that of the
// advancer's own side.
struct ShownCase {
  const char* calls;
  const char* settings;
  // lower limits of clubs, diamonds, hearts, spades and HCP; upper limit of HCP
  std::array<int, 5> minimum;
  int maximumHcp;
};

TEST(AdvancerShown, OvercallNotedForTheAdvancer) {
  const ShownCase cases[] = {
      {"1H 1S P", "-", {0, 0, 0, 5, 8}, 15},             // a one-level overcall
      {"1S 2C P", "-", {5, 0, 0, 0, 10}, 15},            // a two-level overcall
      {"1H 2H P", "-", {0, 0, 0, 0, 20}, 27},            // the cue-bid of their suit
      {"1H 2S P", "-", {0, 0, 0, 6, 6}, 9},              // a jump overcall
      {"3D 3S P", "-", {0, 0, 0, 6, 13}, 15},            // over a preempt
      {"1C 1NT P", "-", {2, 2, 2, 2, 16}, 18},           // 1NT, the long range
      {"1C 1NT P", "EW:1NT1517", {2, 2, 2, 2, 15}, 17},  // the advancer's side plays 15-17
      {"1C 1NT P", "NS:1NT1517", {2, 2, 2, 2, 16}, 18},  // the other side's range does not count
      {"1C 2NT P", "-", {0, 5, 5, 0, 11}, 15},           // No Trump above the one level: the two
      {"1D 2NT P", "-", {5, 0, 5, 0, 11}, 15},           // lowest suits the opening did not name
      {"1S 2NT P", "-", {5, 5, 0, 0, 11}, 15},
  };
  // North opens on board 1, East overcalls, West advances
  const std::string deal = "N:AKQJ.AKQ.AKQ.AKQ T987.T98.T98.T98 2.5432.5432.5432 6543.J76.J76.J76";
  for (const ShownCase& sc : cases) {
    SCOPED_TRACE(std::string(sc.calls) + " with " + sc.settings);
    GameState state;
    BiddingEngine engine;
    NextCall next;
    std::string error;
    ASSERT_TRUE(testing::ReplayToNextCall(state, engine, deal, 1, sc.settings, sc.calls, next, error))
        << error;
    ASSERT_EQ(next.seat, West);
    engine.ChooseCall(state, West);
    ASSERT_EQ(engine.LastTrace().Procedure, "AdvancerFirstCall");
    const PartnerShownTable& shown = engine.Records().PartnerShown;
    for (std::size_t item = 0; item < 5; ++item) {
      EXPECT_EQ(shown[kShownMin][item][West], sc.minimum[item]) << "lower limit of item " << item;
    }
    EXPECT_EQ(shown[kShownMax][kShownHcp][West], sc.maximumHcp);
  }
}

}  // namespace
}  // namespace kelvara
