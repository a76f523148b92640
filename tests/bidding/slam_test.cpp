// The slam routines on real auctions: each case of tests/data/bidding/slam.txt puts a
// whole deal on a board, replays the auction through the engine, and runs one routine
// for the seat whose turn it is, over the engine's records, with the notes of partner's
// showing and the slam state given by the case. A chain of control bids then runs through the dispatcher
// itself, with stand-ins for the later-call procedures that will call these routines.

#include "bidding/slam.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bidding_engine.h"
#include "bidding/shared_routines.h"
#include "call_case_table.h"
#include "model/auction.h"

namespace kelvara {
namespace {

using testing::Words;

struct SlamCase : testing::BoardCase {
  std::string notes;
  std::string routine;
  std::string call;  // "none" for no call (0)
  std::string path;
  std::string after;  // the slam state after the routine; "-" unchecked
};

std::vector<SlamCase> LoadCases() {
  return testing::LoadBoardCases<SlamCase>(
      "slam.txt", {&SlamCase::notes, &SlamCase::routine, &SlamCase::call, &SlamCase::path, &SlamCase::after});
}

// "C", "D", "H", "S", "NT" as a strain; -1 for anything else.
int StrainOf(const std::string& text) {
  static const std::vector<std::string> letters = {"C", "D", "H", "S", "NT"};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// "N", "E", "S", "W" as a seat, "-" as -1; -2 for anything else.
int SeatOf(const std::string& text) {
  if (text == "-") return -1;
  const std::string seats = "NESW";
  const auto pos = seats.find(text);
  return text.size() == 1 && pos != std::string::npos ? static_cast<int>(pos) : -2;
}

std::string ResultText(i16 call) {
  return call == 0 ? "none" : CallText(call);
}

// Reads "slam=S@2" (or "slam=none@2") into a strain and a call number.
bool ReadSlamWord(const std::string& value, i16& strain, i16& number) {
  const auto at = value.find('@');
  if (at == std::string::npos) return false;
  const std::string s = value.substr(0, at);
  strain = s == "none" ? i16{NoTrump} : static_cast<i16>(StrainOf(s));
  number = static_cast<i16>(std::atoi(value.substr(at + 1).c_str()));
  return strain >= Clubs && strain <= NoTrump;
}

// Applies the notes of a case to the records for `seat`; false with `error` when a word
// cannot be read.
bool ApplyNotes(const std::string& notes, int seat, BiddingRecords& records, std::string& error) {
  for (const std::string& word : Words(notes)) {
    const auto eq = word.find('=');
    const auto ge = word.find(">=");
    if (ge != std::string::npos) {
      const int suit = StrainOf(word.substr(0, ge));
      if (suit < Clubs || suit > Spades) return error = "bad note " + word, false;
      records.PartnerShown[kShownMin][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] =
          static_cast<i16>(std::atoi(word.substr(ge + 2).c_str()));
    } else if (eq != std::string::npos && word.substr(0, eq) == "hcp") {
      const std::string range = word.substr(eq + 1);
      const auto dash = range.find('-');
      if (dash == std::string::npos) return error = "bad note " + word, false;
      records.PartnerShown[kShownMin][kShownHcp][static_cast<std::size_t>(seat)] =
          static_cast<i16>(std::atoi(range.substr(0, dash).c_str()));
      records.PartnerShown[kShownMax][kShownHcp][static_cast<std::size_t>(seat)] =
          static_cast<i16>(std::atoi(range.substr(dash + 1).c_str()));
    } else if (eq != std::string::npos && word.substr(0, eq) == "slam") {
      i16 strain = 0, number = 0;
      if (!ReadSlamWord(word.substr(eq + 1), strain, number)) return error = "bad note " + word, false;
      records.Slam.SlamAsk[0][static_cast<std::size_t>(seat)] = strain;
      records.Slam.SlamAsk[1][static_cast<std::size_t>(seat)] = number;
    } else if (eq != std::string::npos && word.substr(0, eq) == "askseat") {
      const int asker = SeatOf(word.substr(eq + 1));
      if (asker < -1) return error = "bad note " + word, false;
      records.Slam.SlamAskSeat = static_cast<i16>(asker);
    } else {
      return error = "bad note " + word, false;
    }
  }
  return true;
}

// Runs the routine named in the case ("AceAnswer 4NT", "AceAskerContinuation 5D 4NT S", ...).
bool RunRoutine(const std::string& routine, BidContext& ctx, int seat, i16& result, std::string& error) {
  const std::vector<std::string> w = Words(routine);
  if (w.empty()) return error = "no routine", false;
  auto call = [&](std::size_t i) { return i < w.size() ? ParseCallText(w[i]) : i16{0}; };
  auto strain = [&](std::size_t i) { return i < w.size() ? StrainOf(w[i]) : -1; };
  const std::string& name = w[0];
  if (name == "AceAnswer" && w.size() == 2) {
    result = AceAnswer(ctx, seat, call(1));
  } else if (name == "KeyCardAnswer" && w.size() == 2) {
    result = KeyCardAnswer(ctx, seat, call(1));
  } else if (name == "GerberAnswer" && w.size() == 2) {
    result = GerberAnswer(ctx, seat, call(1));
  } else if (name == "SlamPlacement" && w.size() == 1) {
    result = SlamPlacement(ctx, seat);
  } else if (name == "AceAskerContinuation" && w.size() == 4 && strain(3) >= 0) {
    result = AceAskerContinuation(ctx, seat, call(1), call(2), strain(3));
  } else if (name == "AfterOwnAceAnswer" && w.size() == 2) {
    result = AfterOwnAceAnswer(ctx, seat, call(1));
  } else if (name == "StartControlBidding" && w.size() == 2 && strain(1) >= 0) {
    result = StartControlBidding(ctx, seat, strain(1));
  } else if (name == "ContinueControlAsker" && w.size() == 2 && strain(1) >= 0) {
    result = ContinueControlAsker(ctx, seat, strain(1));
  } else if (name == "ContinueControlPartner" && w.size() == 2 && strain(1) >= 0) {
    result = ContinueControlPartner(ctx, seat, strain(1));
  } else {
    return error = "unknown routine '" + routine + "'", false;
  }
  return true;
}

// The slam state of `seat` written as the table writes it: "slam=S@2 askseat=N".
std::string SlamStateText(const SlamState& slam, int seat) {
  static const std::vector<std::string> strains = {"C", "D", "H", "S", "none"};
  const i16 strain = slam.SlamAsk[0][static_cast<std::size_t>(seat)];
  std::ostringstream out;
  out << "slam=" << (strain >= 0 && strain <= 4 ? strains[static_cast<std::size_t>(strain)] : "?") << "@"
      << slam.SlamAsk[1][static_cast<std::size_t>(seat)] << " askseat="
      << (slam.SlamAskSeat >= 0 && slam.SlamAskSeat < 4 ? std::string(1, "NESW"[slam.SlamAskSeat]) : "-");
  return out.str();
}

class SlamTable : public testing::CallCaseTest<SlamCase> {};

TEST_P(SlamTable, CallRowsAndState) {
  const SlamCase& c = GetParam();
  SCOPED_TRACE(testing::CaseName(c) + " / " + c.routine);
  ASSERT_NO_FATAL_FAILURE(ReplayCase());

  // The notes are the routine's whole input beside the auction: what the decision
  // procedures on the way have recorded is replaced by them.
  BiddingRecords records = engine_.Records();
  records.PartnerShown = PartnerShownTable{};
  records.Slam.Reset();
  std::string error;
  ASSERT_TRUE(ApplyNotes(c.notes, next_.seat, records, error)) << error;
  CallTrace trace;
  BidContext ctx(state_, records, engine_.Settings(), trace, 0);
  i16 result = -1;
  ASSERT_TRUE(RunRoutine(c.routine, ctx, next_.seat, result, error)) << error;

  EXPECT_EQ(ResultText(result), c.call == "none" ? "none" : CallText(ParseCallText(c.call)));
  EXPECT_EQ(testing::ProcedurePath(trace.Steps, 0, trace.Steps.size()), c.path);
  if (c.after != "-") {
    EXPECT_EQ(SlamStateText(records.Slam, next_.seat), c.after);
  }
  // The routines may note the slam state only; the role records stay as filed.
  EXPECT_EQ(records.Opener.Calls, engine_.Records().Opener.Calls);
  EXPECT_EQ(records.Responder.Calls, engine_.Records().Responder.Calls);
}

INSTANTIATE_TEST_SUITE_P(Slam, SlamTable, ::testing::ValuesIn(LoadCases()), testing::LineName<SlamCase>);

// A deal for the control-bidding chain: North holds the club and heart aces, South
// the diamond ace and the club king; spades are agreed after 1S - 3S.
constexpr const char* kControlDeal = "N:AKJ32.A32.Q2.A32 T9.JT98.JT98.JT9 Q654.KQ4.AK54.K4 87.765.763.Q8765";

// Stand-ins for the later-call procedures still to come, calling the slam routines the
// way they will: the opener starts control bidding in spades at its second call, then
// goes on while its exploration is pending; the responder answers as the partner.
i16 OpenerStartsControlBidding(BidContext& ctx, int seat) {
  ctx.SetShown(kShownMax, kShownHcp, seat, 15);  // the responder's limit raise
  return CheckBidLimits(ctx, StartControlBidding(ctx, seat, Spades));
}
i16 OpenerGoesOn(BidContext& ctx, int seat) {
  if (!ControlBiddingPending(ctx, seat, NextCallNumber(ctx.Records(), seat))) return Pass;
  return CheckBidLimits(ctx, ContinueControlBidding(ctx, seat));
}
i16 ResponderAnswersControls(BidContext& ctx, int seat) {
  return CheckBidLimits(ctx, ContinueControlPartner(ctx, seat, Spades));
}

struct ChainStep {
  const char* calls;  // the auction before the call
  const char* call;
  const char* path;
};

TEST(SlamControlBidding, ChainRunsThroughTheDispatcher) {
  ProcedureTable table = DefaultProcedures();
  table.OpenerSecondCall = &OpenerStartsControlBidding;
  table.OpenerLaterCall = &OpenerGoesOn;
  table.ResponderSecondCall = &ResponderAnswersControls;
  table.ResponderLaterCall = &ResponderAnswersControls;

  const std::vector<ChainStep> steps = {
      // the club ace, at the four level
      {"1S P 3S P", "4C", "OpenerSecondCall > StartControlBidding 3"},
      // the diamond ace
      {"1S P 3S P 4C P", "4D", "ResponderSecondCall > ContinueControlPartner 4"},
      // the heart ace: clubs were cue-bid already
      {"1S P 3S P 4C P 4D P", "4H", "OpenerLaterCall > ContinueControlAsker 4"},
      // no ace left to show: the club king
      {"1S P 3S P 4C P 4D P 4H P", "5C", "ResponderLaterCall > ContinueControlPartner 4"},
      // nothing more to show, 34 combined points: the small slam
      {"1S P 3S P 4C P 4D P 4H P 5C P", "6S", "OpenerLaterCall > ContinueControlAsker 5"},
  };
  for (const ChainStep& s : steps) {
    SCOPED_TRACE(s.calls);
    GameState state;
    BiddingEngine engine(table);
    NextCall next;
    std::string error;
    ASSERT_TRUE(testing::ReplayToNextCall(state, engine, kControlDeal, 1, "-", s.calls, next, error))
        << error;
    EXPECT_EQ(CallText(engine.ChooseCall(state, next.seat)), s.call);
    EXPECT_EQ(testing::ChosenPath(engine.LastTrace()), s.path) << engine.LastTrace().Text();
    if (std::string(s.call) == "6S") {
      // The slam ends North's exploration; the seat that started it stays on record.
      EXPECT_EQ(engine.Records().Slam.SlamAsk[0][North], NoTrump);
      EXPECT_EQ(engine.Records().Slam.SlamAskSeat, North);
    }
  }
}

// North to call on the control deal after `calls`, with a context over a copy of the
// engine's records.
class ControlDealContext : public ::testing::Test {
 protected:
  void After(const std::string& calls) {
    NextCall next;
    std::string error;
    ASSERT_TRUE(testing::ReplayToNextCall(state_, engine_, kControlDeal, 1, "-", calls, next, error))
        << error;
    ASSERT_EQ(next.seat, North);
    records_ = engine_.Records();
    ctx_.emplace(state_, records_, engine_.Settings(), trace_, i16{0});
  }
  GameState state_;
  BiddingEngine engine_;
  BiddingRecords records_;
  CallTrace trace_;
  std::optional<BidContext> ctx_;
};

TEST_F(ControlDealContext, PendingUntilTheSeatHasCalledAgain) {
  ASSERT_NO_FATAL_FAILURE(After("1S P 3S P"));
  BidContext& ctx = *ctx_;
  EXPECT_FALSE(ControlBiddingPending(ctx, North, 2));  // nothing started
  ASSERT_EQ(StartControlBidding(ctx, North, Spades), BidCode(4, Clubs));
  EXPECT_FALSE(ControlBiddingPending(ctx, North, 2));  // the call that started it
  EXPECT_TRUE(ControlBiddingPending(ctx, North, 3));   // North's next call
  EXPECT_FALSE(ControlBiddingPending(ctx, South, 2));  // South has none of its own
}

TEST_F(ControlDealContext, ReplyCheckEndsTheExplorationAndFindsNoStrain) {
  ASSERT_NO_FATAL_FAILURE(After("1S P 3S P 4C P 5D P"));
  records_.Slam.SlamAsk[0][North] = Spades;
  records_.Slam.SlamAsk[1][North] = 2;
  records_.Slam.SlamAskSeat = North;
  BidContext& ctx = *ctx_;
  // South's jump to 5D is its own call: never read as a jump cue bid.
  EXPECT_EQ(ControlReplyCheck(ctx, North, BidCode(5, Diamonds)), NoTrump);
  EXPECT_EQ(records_.Slam.SlamAsk[0][North], NoTrump);
  EXPECT_EQ(records_.Slam.SlamAsk[1][North], 3);  // North's next call number
  EXPECT_FALSE(ControlBiddingPending(ctx, North, 3));
  EXPECT_EQ(testing::ProcedurePath(trace_.Steps, 0, trace_.Steps.size()), "ControlReplyCheck 1");
}

}  // namespace
}  // namespace kelvara
