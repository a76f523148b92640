// The dispatcher: which procedure each stage of an auction reaches, the hand-over of a
// chosen Pass, and the final legality check, seen through the trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/shared_routines.h"
#include "bidding_test_util.h"

namespace kelvara {
namespace {

using testing::BoardWithDealer;
using testing::CallAfter;
using testing::Replay;

struct DispatchCase {
  int dealer;
  const char* calls;  // the calls before the one decided
  int row;
  const char* procedure;  // empty: the row itself gives Pass
};

TEST(Dispatch, EachStageReachesItsProcedure) {
  const std::vector<DispatchCase> cases = {
      {North, "", 1, "OpeningCall"},
      {North, "P P P", 1, "OpeningCall"},  // fourth hand, nobody has bid yet
      {North, "1S P", 7, "ResponderFirstCall"},
      {North, "1S P 2S P", 6, "OpenerSecondCall"},
      {North, "1S P 2S P 3S P", 7, "ResponderSecondCall"},
      {North, "1S P 2S P 3S P 4S P", 6, "OpenerLaterCall"},
      {North, "1S P 2S P 3S P 4S P 5S P", 7, "ResponderLaterCall"},
      {North, "1S", 8, "OpponentEntryCall"},
      {North, "1S P 2S", 8, "OpponentEntryCall"},
      // An opponent yet to act: call 7 still consults the entry, call 8 passes.
      {North, "P 1S P 2S P 3S", 8, "OpponentEntryCall"},
      {North, "1S P 2S P 3S P 4S", 8, ""},
      {North, "1C 1H 1S P P", 9, "OvercallerSecondCall"},
      {North, "1C 1H 1S P 2C 2H 2S P 3C", 9, ""},
      {North, "1C 1H P", 10, "AdvancerFirstCall"},
      {North, "1C 1H P 2H 3C P P", 10, "AdvancerSecondCall"},
      {North, "1C 1H P 2H 3C P P 3H 4C P P", 10, ""},
      {North, "1C X P 1H P", 11, "DoublerSecondCall"},
      {North, "1C X 1D 1H 2C P 2D 2H 3C", 11, ""},
      {North, "1C X P", 12, "DoublerAdvancerFirstCall"},
      {North, "1C X 1D 1H 2C P 2D", 12, "DoublerAdvancerSecondCall"},
      {North, "1C X 1D 1H 2C P 2D 2H 3C P 3D", 12, ""},
      // The opener reopened: its partner answers it, and the opener passes from then on.
      {North, "1C 1H P P X P", 3, "BalancerPartnerFirstCall"},
      {North, "1C 1H P P X P 1S P", 2, ""},
      // West reopened for E-W: East answers it, West passes.
      {West, "P 1S P P X P", 5, "BalancerPartnerFirstCall"},
      {West, "P 1S P P X P 1NT P", 4, ""},
      // North reopened as the last seat of its row: South's first answer falls in the next
      // row; after it, South has answered and passes.
      {East, "1C P 1H P 1S P P X P", 3, "BalancerPartnerFirstCall"},
      {East, "1C P 1H P 1S P P X P 2D 2S P P", 3, ""},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.calls);
    GameState state = BoardWithDealer(c.dealer);
    BiddingEngine engine(testing::PassingProcedures());
    CallAfter(state, engine, c.calls);
    const CallTrace& t = engine.LastTrace();
    EXPECT_EQ(t.DispatchRow, c.row);
    EXPECT_EQ(t.Procedure, c.procedure);
    EXPECT_EQ(t.Seat, SeatOfCall(c.dealer, state.auction.CallCount));
    if (t.Procedure.empty()) {
      EXPECT_EQ(t.Chosen, Pass);
    }
  }
}

struct ReplacementCase {
  int dealer;
  const char* calls;
  const char* replacement;  // empty: the Pass stands
};

TEST(Dispatch, APassIsHandedOnInThePassOutSeatOrAgainstAHighContract) {
  const std::vector<ReplacementCase> cases = {
      {North, "", ""},
      {North, "P P", "PassOutSeatCall"},  // third seat at the opening stage
      {North, "1S P P", "PassOutSeatCall"},
      {North, "4H P P", "PassOutSeatCall"},  // the pass-out seat comes before the penalty test
      {North, "1S", ""},
      {North, "4H", "PenaltyDoubleCall"},       // right-hand opponent's 4H
      {North, "4D", ""},                        // 4D is not high enough
      {North, "3NT", "PenaltyDoubleCall"},      // 3NT by either opponent
      {North, "3NT X P", "PenaltyDoubleCall"},  // left-hand opponent's 3NT
      {North, "4S X P", "PenaltyDoubleCall"},   // left-hand opponent's 4S
      {North, "4H X P", ""},                    // left-hand opponent's 4H does not count
      {North, "5C X P", "PenaltyDoubleCall"},
      {North, "4H P", ""},                       // partner's bid stands over RHO's pass
      {North, "4S 5C P", ""},                    // partner's 5C stands, though LHO bid 4S
      {North, "1S P 4H", "PenaltyDoubleCall"},   // partner passed: RHO's 4H counts
      {North, "1S 4H X", ""},                    // partner's 4H stands when RHO doubles it
      {North, "4H 4S 5H", "PenaltyDoubleCall"},  // partner's bid is overcalled by RHO's 5H
  };
  for (const ReplacementCase& c : cases) {
    SCOPED_TRACE(c.calls);
    GameState state = BoardWithDealer(c.dealer);
    BiddingEngine engine(testing::PassingProcedures());
    const i16 call = CallAfter(state, engine, c.calls);
    const CallTrace& t = engine.LastTrace();
    ASSERT_EQ(t.Chosen, Pass);
    EXPECT_EQ(t.Replacement, c.replacement);
    EXPECT_EQ(call, t.Result);
  }
}

// Procedures for watching the dispatcher alone: each returns what the test sets.
i16 gEntry = Pass;
i16 gOpening = Pass;
i16 gPassOut = Pass;
i16 gPenalty = Pass;
int gPenaltyRuns = 0;

i16 FakeEntry(BidContext&, int) {
  return gEntry;
}
i16 FakeOpening(BidContext&, int) {
  return gOpening;
}
i16 FakePassOut(BidContext&, int) {
  return gPassOut;
}
i16 FakePenalty(BidContext&, int) {
  ++gPenaltyRuns;
  return gPenalty;
}

class FakeProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    gEntry = gOpening = gPassOut = gPenalty = Pass;
    gPenaltyRuns = 0;
    table_ = testing::PassingProcedures();
    table_.OpponentEntryCall = &FakeEntry;
    table_.OpeningCall = &FakeOpening;
    table_.PassOutSeatCall = &FakePassOut;
    table_.PenaltyDoubleCall = &FakePenalty;
  }
  ProcedureTable table_{};
};

TEST_F(FakeProcedures, ReplacementResultIsTheCall) {
  gPenalty = Double;
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(table_);
  EXPECT_EQ(CallAfter(state, engine, "4H"), Double);
  EXPECT_EQ(engine.LastTrace().Replaced, Double);
  EXPECT_FALSE(engine.LastTrace().MadeLegal);
}

TEST_F(FakeProcedures, OnlyAPassIsHandedOn) {
  gEntry = 43;  // 4S over 4H
  gPenalty = Double;
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(table_);
  EXPECT_EQ(CallAfter(state, engine, "4H"), 43);
  EXPECT_EQ(gPenaltyRuns, 0);
  EXPECT_TRUE(engine.LastTrace().Replacement.empty());
}

struct LegalityCase {
  const char* calls;
  i16 entry;  // what the entry procedure returns for East or West
  i16 expected;
};

TEST_F(FakeProcedures, FinalCheckTurnsUnusableCallsIntoPass) {
  const std::vector<LegalityCase> cases = {
      {"1S", 12, Pass},        // insufficient 1H over 1S, not handed on as a Pass
      {"1S", 13, Pass},        // the same bid again
      {"1S", 14, 14},          // 1NT stands
      {"1S", Redouble, Pass},  // redouble without a double
      {"1S", Double, Double},  // double of the opponents' bid
      {"1S", 75, Pass},        // a code above 7NT
      {"1S", 27, Pass},        // a strain digit above notrump
      {"1S", 0, Pass},         // no call at all
      {"1S", 7, Pass},         // a code that is no call
  };
  for (const LegalityCase& c : cases) {
    SCOPED_TRACE(std::string(c.calls) + " then code " + std::to_string(c.entry));
    gEntry = c.entry;
    GameState state = BoardWithDealer(North);
    BiddingEngine engine(table_);
    EXPECT_EQ(CallAfter(state, engine, c.calls), c.expected);
    EXPECT_EQ(engine.LastTrace().Chosen, c.entry);
    EXPECT_EQ(engine.LastTrace().MadeLegal, c.expected != c.entry);
    EXPECT_TRUE(engine.LastTrace().Replacement.empty());
  }
}

TEST_F(FakeProcedures, IllegalReplacementBecomesPass) {
  gPassOut = Double;  // nothing to double after three passes
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(table_);
  EXPECT_EQ(CallAfter(state, engine, "P P P"), Pass);
  EXPECT_EQ(engine.LastTrace().Replacement, "PassOutSeatCall");
  EXPECT_EQ(engine.LastTrace().Replaced, Double);
  EXPECT_TRUE(engine.LastTrace().MadeLegal);
}

// A procedure that goes through a sub-procedure and marks rows in both.
i16 FakeWeakOpening(BidContext& ctx, int) {
  auto scope = ctx.Enter("WeakOpeningCall");
  ctx.Row(3);
  return 33;
}
i16 FakeOpeningWithRows(BidContext& ctx, int seat) {
  auto scope = ctx.Enter("OpeningCall");  // the dispatcher's own step, not a second one
  ctx.Row(5);
  const i16 call = FakeWeakOpening(ctx, seat);
  ctx.Note("checked");
  return call;
}

TEST_F(FakeProcedures, TraceNamesTheProceduresAndRowsThatDecided) {
  table_.OpeningCall = &FakeOpeningWithRows;
  GameState state = BoardWithDealer(East);
  BiddingEngine engine(table_);
  EXPECT_EQ(CallAfter(state, engine, ""), 33);
  const CallTrace& t = engine.LastTrace();
  ASSERT_EQ(t.Steps.size(), 2u);
  EXPECT_EQ(t.Steps[0].Procedure, "OpeningCall");
  EXPECT_EQ(t.Steps[0].Row, "5");
  EXPECT_EQ(t.Steps[0].Note, "checked");
  EXPECT_EQ(t.Steps[1].Procedure, "WeakOpeningCall");
  EXPECT_EQ(t.Steps[1].Row, "3");
  EXPECT_EQ(t.Steps[1].Depth, 1);
  EXPECT_FALSE(t.NotYetBuilt());
  EXPECT_EQ(t.Text(),
            "East call 1: dispatch row 1 OpeningCall row 5 [checked] > WeakOpeningCall row 3 -> 3S; call 3S");
}

i16 MissingOpening(BidContext& ctx, int) {
  ctx.NotYetBuilt("OpeningCall");
  return Pass;
}
i16 MissingPassOut(BidContext& ctx, int) {
  ctx.NotYetBuilt("PassOutSeatCall");
  return Pass;
}

TEST(Dispatch, TraceSaysWhenAProcedureIsNotBuiltYet) {
  ProcedureTable table = testing::PassingProcedures();
  table.OpeningCall = &MissingOpening;
  table.PassOutSeatCall = &MissingPassOut;
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(table);
  CallAfter(state, engine, "P P");
  const CallTrace& t = engine.LastTrace();
  EXPECT_TRUE(t.NotYetBuilt());
  EXPECT_EQ(t.Text(),
            "South call 3: dispatch row 1 OpeningCall (not yet built) -> Pass; "
            "Pass handed to PassOutSeatCall (not yet built) -> Pass; call Pass");
}

// A procedure that notes what partner has shown, the one kind of record it may write.
i16 FakeResponderNotes(BidContext& ctx, int seat) {
  ctx.SetShown(kShownMin, Spades, seat, 5);
  ctx.RaiseShown(kShownMin, kShownHcp, seat, 12);
  ctx.RaiseShown(kShownMin, kShownHcp, seat, 11);  // a lower value leaves the limit
  ctx.SetShown(kShownMax, kShownHcp, seat, 21);
  ctx.LowerShown(kShownMax, kShownHcp, seat, 18);
  ctx.LowerShown(kShownMax, kShownHcp, seat, 19);
  ctx.SetShown(3, 0, seat, 9);  // outside the table: ignored
  return 23;
}

TEST(Dispatch, ProceduresWritePartnerShownButNeverTheRoleRecords) {
  ProcedureTable table = testing::PassingProcedures();
  table.ResponderFirstCall = &FakeResponderNotes;
  GameState state = BoardWithDealer(North);
  BiddingEngine engine(table);
  Replay(state, engine, "1S P");
  const BiddingRecords before = engine.Records();
  ASSERT_EQ(AdvanceToNextCall(state).seat, South);
  EXPECT_EQ(engine.ChooseCall(state, South), 23);
  const BiddingRecords& after = engine.Records();
  EXPECT_EQ(after.Opener.Calls, before.Opener.Calls);
  EXPECT_EQ(after.Responder.Calls, before.Responder.Calls);
  EXPECT_EQ(after.ResponderSeat, before.ResponderSeat);
  EXPECT_EQ(after.LastBid, before.LastBid);
  EXPECT_EQ(after.PartnerShown[kShownMin][Spades][South], 5);
  EXPECT_EQ(after.PartnerShown[kShownMin][kShownHcp][South], 12);
  EXPECT_EQ(after.PartnerShown[kShownMax][kShownHcp][South], 18);
  EXPECT_EQ(after.PartnerShown[kShownMin][kShownHcp][North], 0);
  // A new auction clears the notes.
  engine.StartAuction();
  EXPECT_EQ(engine.Records().PartnerShown[kShownMin][Spades][South], 0);
  EXPECT_EQ(engine.Records().PartnerShown[kShownMax][kShownHcp][South], 0);
}

i16 ReportHintMode(BidContext& ctx, int) {
  return ctx.HintMode() == 1 ? i16{14} : i16{10};
}

TEST(Dispatch, HintModeReachesTheProcedures) {
  ProcedureTable table = testing::PassingProcedures();
  table.OpeningCall = &ReportHintMode;
  GameState state = BoardWithDealer(South);
  BiddingEngine engine(table);
  EXPECT_EQ(CallAfter(state, engine, ""), 10);
  engine.SetHintMode(1);
  EXPECT_EQ(engine.HintMode(), 1);
  EXPECT_EQ(CallAfter(state, engine, ""), 14);
  engine.SetHintMode(0);
  EXPECT_EQ(CallAfter(state, engine, ""), 10);
}

}  // namespace
}  // namespace kelvara
