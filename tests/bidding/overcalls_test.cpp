// The first action of an opponent of the opener, hand by hand through the dispatcher:
// each case replays a real auction on a whole deal and checks the call and the row of
// OpponentEntryCall that decided it (tests/data/bidding/overcalls.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bid_settings.h"
#include "bidding/bidding_engine.h"
#include "bidding/shared_routines.h"
#include "bidding_test_util.h"
#include "model/auction.h"
#include "model/evaluation.h"
#include "model/pbn.h"

namespace kelvara {
namespace {

struct EntryCase {
  int line = 0;
  std::string deal;
  int board = 0;
  std::string calls;
  std::string conventions;
  std::string seat;
  std::string call;
  std::string row;  // "-": the dispatcher passes without asking the procedure
  std::string note;
  std::string problem;  // why the line could not be read; empty when it could
};

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '|')) fields.push_back(Trim(field));
  return fields;
}

// The cases of the table file; a line that cannot be read becomes a case that fails.
std::vector<EntryCase> LoadCases() {
  std::vector<EntryCase> cases;
  const std::string path = std::string(KELVARA_TEST_DATA) + "/bidding/overcalls.txt";
  std::ifstream in(path);
  if (!in) {
    EntryCase missing;
    missing.problem = "cannot open " + path;
    return {missing};
  }
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (Trim(text).empty() || Trim(text)[0] == '#') continue;
    const std::vector<std::string> f = SplitFields(text);
    EntryCase c;
    c.line = line;
    if (f.size() != 8) {
      c.problem = "the line does not have 8 fields";
      cases.push_back(c);
      continue;
    }
    c.deal = f[0];
    c.board = std::atoi(f[1].c_str());
    c.calls = f[2];
    c.conventions = f[3];
    c.seat = f[4];
    c.call = f[5];
    c.row = f[6];
    c.note = f[7];
    cases.push_back(c);
  }
  return cases;
}

// Offsets of the convention items by the names the table uses.
const std::map<std::string, int>& ConventionOffsets() {
  static const std::map<std::string, int> offsets = {
      {"Weak2", bid_block::kWeak2},
      {"NegativeDouble", bid_block::kNegativeDouble},
      {"UnusualNT", bid_block::kUnusualNT},
      {"Gerber", bid_block::kGerber},
      {"Flannery", bid_block::kFlannery},
      {"Ogust", bid_block::kOgust},
      {"Gambling3NT", bid_block::kGambling3NT},
      {"RKCB", bid_block::kRKCB},
      {"DOPI", bid_block::kDOPI},
      {"Jacoby", bid_block::kJacoby},
      {"Texas", bid_block::kTexas},
      {"Flint", bid_block::kFlint},
      {"Maximal", bid_block::kMaximal},
  };
  return offsets;
}

// The bidding block with the listed conventions on ("EW:UnusualNT,NS:Gerber"; "-" none).
bool ConventionBlock(const std::string& list, BidSettingsBlock& block, std::string& error) {
  block = BidSettingsBlock{};
  if (list == "-") return true;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    item = Trim(item);
    const auto colon = item.find(':');
    const std::string side = item.substr(0, colon);
    const auto found = colon == std::string::npos ? ConventionOffsets().end()
                                                  : ConventionOffsets().find(item.substr(colon + 1));
    if ((side != "NS" && side != "EW") || found == ConventionOffsets().end()) {
      error = "unknown convention item '" + item + "'";
      return false;
    }
    SetBlockItem(block, found->second, side == "NS" ? kSideNS : kSideEW, 1);
  }
  return true;
}

// Names a case by its line in failure messages.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << "overcalls.txt line " << c.line << " (" << c.calls << ")";
}

class OpponentEntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(OpponentEntryTable, CallAndRow) {
  const EntryCase& c = GetParam();
  ASSERT_TRUE(c.problem.empty()) << "line " << c.line << ": " << c.problem;
  SCOPED_TRACE("overcalls.txt line " + std::to_string(c.line) + ": " + c.calls);

  std::string error;
  const auto deal = PbnToDeal(c.deal, error);
  ASSERT_TRUE(deal.has_value()) << error;
  ASSERT_GE(c.board, 1);
  ASSERT_LE(c.board, kBoardsPerMatch);
  BidSettingsBlock block{};
  ASSERT_TRUE(ConventionBlock(c.conventions, block, error)) << error;
  const i16 expected = ParseCallText(c.call);
  ASSERT_NE(expected, 0) << "expected call '" << c.call << "'";

  GameState state;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = static_cast<i16>(c.board);
  state.deal.DealWork = *deal;
  state.deal.Hands = *deal;
  EvaluateHands(state);
  BiddingEngine engine;
  engine.ApplyBidSettings(block);

  BeginAuction(state, engine);
  const ReplayResult replay = ReplayCallText(state, engine, c.calls);
  ASSERT_TRUE(replay.Ok()) << replay.message;
  const NextCall next = AdvanceToNextCall(state);
  ASSERT_EQ(next.outcome, AuctionOutcome::Open);
  ASSERT_EQ(std::string(1, "NESW"[next.seat]), c.seat) << "the case is written for another seat";

  const i16 call = engine.ChooseCall(state, next.seat);
  const CallTrace& t = engine.LastTrace();
  SCOPED_TRACE(t.Text());
  EXPECT_EQ(t.DispatchRow, 8);

  if (c.row == "-") {
    EXPECT_TRUE(t.Procedure.empty());
    EXPECT_TRUE(t.Steps.empty() || t.Steps[0].Procedure != "OpponentEntryCall");
    EXPECT_EQ(call, Pass);
    return;
  }
  EXPECT_EQ(t.Procedure, "OpponentEntryCall");
  ASSERT_FALSE(t.Steps.empty());
  EXPECT_EQ(t.Steps[0].Procedure, "OpponentEntryCall");
  EXPECT_EQ(t.Steps[0].Row, c.row);
  if (c.note != "-") {
    EXPECT_NE(t.Steps[0].Note.find(c.note), std::string::npos) << "note: " << t.Steps[0].Note;
  }
  EXPECT_EQ(CallText(t.Chosen), CallText(expected));
  // A call other than Pass stands as the seat's call; a Pass may still be handed on.
  if (expected != Pass) {
    EXPECT_EQ(CallText(call), CallText(expected));
  }
}

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info) {
  return "line" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(Overcalls, OpponentEntryTable, ::testing::ValuesIn(LoadCases()), CaseName);

struct OtherSuitCase {
  const char* hand;  // spades.hearts.diamonds.clubs
  int excluded;
  int expected;
};

// The longest suit other than a given one, as the competitive calls use it.
TEST(LongestOtherSuit, LeavesOutTheGivenSuitAndBreaksTiesUpward) {
  const std::vector<OtherSuitCase> cases = {
      {"AK854.QJ743.52.3", Spades, Hearts},    // 5-5: the other five-card suit
      {"AK854.QJ743.52.3", Hearts, Spades},    //
      {"AK854.QJ743.52.3", Clubs, Spades},     // tie of the majors: the higher
      {"AK854.QJ743.52.3", NoTrump, Spades},   // no trump excludes nothing
      {"AK854.QJ743.52.3", -1, Spades},        // nor does a value below the suits
      {"AQ54.KJ54.KJ54.3", Spades, Hearts},    // 4-4-4-1: the next of the equal suits
      {"AQ54.KJ54.KJ54.3", Diamonds, Spades},  //
      {"3.KJ54.KJ5.AQ9854", Clubs, Hearts},    // six clubs left out: the four hearts
      {"3.KJ54.KJ5.AQ9854", Hearts, Clubs},    // the six clubs themselves
      {"J3.KJ5.KJ54.AQ98", Spades, Diamonds},  // four clubs and four diamonds: the diamonds
      {"J3.KJ5.KJ54.AQ98", Diamonds, Clubs},   // without the diamonds, the clubs
  };
  for (const OtherSuitCase& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " without " + std::to_string(c.excluded));
    GameState state = testing::BoardWithDealer(North);
    testing::GiveHand(state, East, c.hand);
    BiddingRecords records;
    const BidSettingsTable settings{};
    CallTrace trace;
    const BidContext ctx(state, records, settings, trace, 0);
    EXPECT_EQ(LongestOtherSuit(ctx, East, c.excluded), c.expected);
  }
}

}  // namespace
}  // namespace kelvara
