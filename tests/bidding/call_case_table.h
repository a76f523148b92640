#pragma once
// Reading the text tables of bidding cases (tests/data/bidding/*.txt): one case a
// line, fields separated by '|', '#' starts a comment line. Also the pieces every such
// case needs: the board of a PBN deal, the settings named in the table, the
// procedures and rows of a trace written the way the tables write them, and a test
// fixture that replays a case through the real engine and checks the call it chooses.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bid_settings.h"
#include "bidding/bidding_engine.h"
#include "bidding/call_trace.h"
#include "model/auction.h"
#include "model/encodings.h"
#include "model/evaluation.h"
#include "model/pbn.h"
#include "model/state.h"

namespace kelvara::testing {

/// One line of a case table: its number and its fields, or why it could not be read.
struct TableLine {
  int line = 0;
  std::vector<std::string> fields;
  std::string problem;
};

inline std::string TrimField(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

/// The case lines of tests/data/<folder>/<name>; a line with another number of fields
/// than `fieldCount`, or a missing file, becomes a line with a problem.
inline std::vector<TableLine> ReadCaseTable(const std::string& name, std::size_t fieldCount,
                                            const std::string& folder = "bidding") {
  const std::string path = std::string(KELVARA_TEST_DATA) + "/" + folder + "/" + name;
  std::ifstream in(path);
  if (!in) return {TableLine{0, {}, "cannot open " + path}};
  std::vector<TableLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::string trimmed = TrimField(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    TableLine line;
    line.line = number;
    std::stringstream fields(text);
    std::string field;
    while (std::getline(fields, field, '|')) line.fields.push_back(TrimField(field));
    if (line.fields.size() != fieldCount) {
      line.problem =
          "expected " + std::to_string(fieldCount) + " fields, found " + std::to_string(line.fields.size());
    }
    lines.push_back(line);
  }
  return lines;
}

/// The part every case of a board shares: the table and line it comes from, the deal
/// (PBN), the board, the settings words and the calls before the one decided.
struct BoardCase {
  std::string table;  // the file name of the table, "overcalls.txt"
  int line = 0;
  std::string deal;
  int board = 0;
  std::string settings;
  std::string calls;
  std::string problem;  // why the line could not be read; empty when it could
};

/// The fields that start every line of a table of BoardCases.
constexpr std::size_t kBoardCaseFields = 4;

/// The case as failure messages name it: "overcalls.txt line 6 (1H)".
inline std::string CaseName(const BoardCase& c) {
  return c.table + " line " + std::to_string(c.line) + " (" + c.calls + ")";
}

/// Prints a case of any table by its name, for the parameters GoogleTest shows.
inline std::ostream& operator<<(std::ostream& os, const BoardCase& c) {
  return os << CaseName(c);
}

/// The cases of tests/data/bidding/<name>: each line holds the four fields of a
/// BoardCase, then one field for each member of `columns`, in that order.
template <class Case>
std::vector<Case> LoadBoardCases(const std::string& name,
                                 std::initializer_list<std::string Case::*> columns) {
  std::vector<Case> cases;
  for (const TableLine& l : ReadCaseTable(name, kBoardCaseFields + columns.size())) {
    Case c;
    c.table = name;
    c.line = l.line;
    c.problem = l.problem;
    if (c.problem.empty()) {
      c.deal = l.fields[0];
      c.board = std::atoi(l.fields[1].c_str());
      c.settings = l.fields[2];
      c.calls = l.fields[3];
      std::size_t field = kBoardCaseFields;
      for (std::string Case::*column : columns) c.*column = l.fields[field++];
    }
    cases.push_back(c);
  }
  return cases;
}

/// The words of a field separated by blanks ("-" gives none).
inline std::vector<std::string> Words(const std::string& field) {
  std::vector<std::string> words;
  if (field == "-") return words;
  std::stringstream in(field);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

/// Sets the settings named SIDE:NAME (NS or EW; a convention, Precision, 1NT1517,
/// 2NT2122, 1C1NT810) to 1 in `block`; false with `error` for an unknown word.
inline bool ApplySettingWords(const std::string& field, BidSettingsBlock& block, std::string& error) {
  static const std::map<std::string, int> offsets = {
      {"Precision", bid_block::kSystem},
      {"Weak2", bid_block::kWeak2},
      {"NegativeDouble", bid_block::kNegativeDouble},
      {"UnusualNT", bid_block::kUnusualNT},
      {"Gerber", bid_block::kGerber},
      {"Flannery", bid_block::kFlannery},
      {"Ogust", bid_block::kOgust},
      {"Gambling3NT", bid_block::kGambling3NT},
      {"1NT1517", bid_block::kOneNTRange},
      {"2NT2122", bid_block::kTwoNTRange},
      {"1C1NT810", bid_block::kOneClubOneNTRange},
      {"RKCB", bid_block::kRKCB},
      {"DOPI", bid_block::kDOPI},
      {"Jacoby", bid_block::kJacoby},
      {"Texas", bid_block::kTexas},
      {"Flint", bid_block::kFlint},
      {"Maximal", bid_block::kMaximal},
  };
  for (const std::string& word : Words(field)) {
    const auto colon = word.find(':');
    const std::string side = word.substr(0, colon);
    const auto item = colon == std::string::npos ? offsets.end() : offsets.find(word.substr(colon + 1));
    if ((side != "NS" && side != "EW") || item == offsets.end()) {
      error = "unknown setting '" + word + "'";
      return false;
    }
    SetBlockItem(block, item->second, side == "NS" ? kSideNS : kSideEW, 1);
  }
  return true;
}

/// Puts the PBN deal on board `board` (1..16, standard dealer and vulnerability) and
/// evaluates the hands; false with `error` when the deal or the board is wrong.
inline bool SetUpBoard(GameState& state, const std::string& pbn, int board, std::string& error) {
  if (board < 1 || board > kBoardsPerMatch) {
    error = "board " + std::to_string(board) + " is not 1..16";
    return false;
  }
  const auto deal = PbnToDeal(pbn, error);
  if (!deal) return false;
  state.board.BoardVul = StandardBoardVul();
  state.board.BoardNo = static_cast<i16>(board);
  state.board.Dealer = DealerOfBoard(board);
  state.deal.DealWork = *deal;
  state.deal.Hands = *deal;
  EvaluateHands(state);
  return true;
}

/// Puts the deal on its board, gives the engine the settings, replays the calls
/// ("-" for none) and advances to the call now due, whose seat is returned in `next`.
/// False with `error` when any step fails or the auction is over.
inline bool ReplayToNextCall(GameState& state, BiddingEngine& engine, const std::string& deal, int board,
                             const std::string& settings, const std::string& calls, NextCall& next,
                             std::string& error) {
  BidSettingsBlock block{};
  if (!SetUpBoard(state, deal, board, error) || !ApplySettingWords(settings, block, error)) return false;
  engine.ApplyBidSettings(block);
  BeginAuction(state, engine);
  const ReplayResult replay = ReplayCallText(state, engine, calls == "-" ? "" : calls);
  if (!replay.Ok()) {
    error = replay.message;
    return false;
  }
  next = AdvanceToNextCall(state);
  if (next.outcome != AuctionOutcome::Open) {
    error = "the auction is over after " + calls;
    return false;
  }
  return true;
}

/// What a seat has noted in PartnerShown about its partner: the lower limits of clubs,
/// diamonds, hearts, spades and HCP, and the upper limit of HCP.
struct ShownLimits {
  std::array<int, 5> minimum;
  int maximumHcp;
};

/// Replays `calls` on `deal` (board 1, `settings`), lets the dispatcher choose South's
/// call, which must come from `procedure`, and checks what South then holds in
/// PartnerShown: `want`, no upper limit of a suit, and the other seats' entries as they
/// were before the call.
inline void ExpectShownAfterSouthCall(const std::string& deal, const std::string& settings,
                                      const std::string& calls, const std::string& procedure,
                                      const ShownLimits& want) {
  SCOPED_TRACE(calls + " with " + settings);
  GameState state;
  BiddingEngine engine;
  NextCall next;
  std::string error;
  ASSERT_TRUE(ReplayToNextCall(state, engine, deal, 1, settings, calls, next, error)) << error;
  ASSERT_EQ(next.seat, South);
  const PartnerShownTable before = engine.Records().PartnerShown;
  engine.ChooseCall(state, South);
  ASSERT_EQ(engine.LastTrace().Procedure, procedure);
  const PartnerShownTable& shown = engine.Records().PartnerShown;
  for (std::size_t item = 0; item < 5; ++item) {
    EXPECT_EQ(shown[kShownMin][item][South], want.minimum[item]) << "lower limit of item " << item;
  }
  EXPECT_EQ(shown[kShownMax][kShownHcp][South], want.maximumHcp);
  for (std::size_t item = 0; item < 4; ++item) {
    EXPECT_EQ(shown[kShownMax][item][South], 0) << "upper limit of suit " << item;
  }
  // the call writes only its own seat's entries
  for (int seat : {North, East, West}) {
    for (std::size_t bound = 0; bound < shown.size(); ++bound) {
      for (std::size_t item = 0; item < 5; ++item) {
        const auto s = static_cast<std::size_t>(seat);
        EXPECT_EQ(shown[bound][item][s], before[bound][item][s]) << "seat " << seat << " item " << item;
      }
    }
  }
}

/// The procedures of the trace steps [from, to) with the rows that decided, as the
/// tables write them: "OpeningCall 5 > WeakOpeningCall 3".
inline std::string ProcedurePath(const std::vector<TraceStep>& steps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < steps.size(); ++i) {
    if (!out.empty()) out += " > ";
    out += steps[i].Procedure;
    if (!steps[i].Row.empty()) out += " " + steps[i].Row;
  }
  return out;
}

/// The number of trace steps the dispatcher's choice went through, before any
/// hand-over of a Pass.
inline std::size_t ChosenStepCount(const CallTrace& t) {
  return t.ReplacementStep >= 0 ? static_cast<std::size_t>(t.ReplacementStep) : t.Steps.size();
}

/// The path of the procedures the dispatcher's choice went through, before any
/// hand-over of a Pass.
inline std::string ChosenPath(const CallTrace& t) {
  return ProcedurePath(t.Steps, 0, ChosenStepCount(t));
}

/// The notes of the procedures the dispatcher's choice went through, each followed by "; ".
inline std::string ChosenNotes(const CallTrace& t) {
  std::string notes;
  for (std::size_t i = 0; i < ChosenStepCount(t) && i < t.Steps.size(); ++i) notes += t.Steps[i].Note + "; ";
  return notes;
}

/// True when a path of a trace is the expected one; a last step written "Name *" stands
/// for Name with any row (or none).
inline bool PathMatches(const std::string& actual, const std::string& expected) {
  const std::string anyRow = " *";
  if (expected.size() < anyRow.size() ||
      expected.compare(expected.size() - anyRow.size(), anyRow.size(), anyRow) != 0) {
    return actual == expected;
  }
  const std::string stem = expected.substr(0, expected.size() - anyRow.size());
  return actual.compare(0, stem.size(), stem) == 0 &&
         (actual.size() == stem.size() || actual[stem.size()] == ' ');
}

/// What a case expects of the call the dispatcher chooses for the seat now due.
struct ExpectedChoice {
  int dispatchRow = 0;
  std::string procedure = "*";    // the procedure the dispatch row asked, "" for none; "*": not checked
  std::string call = "*";         // the call the procedures chose (CallText); "*": not checked
  std::string path;               // ChosenPath; a last step "Name *" stands for Name with any row
  std::string notes = "-";        // "-", or texts separated by ';' that the notes must contain
  bool notesOfFirstStep = false;  // the notes of the dispatcher's procedure alone, not of those it called
};

/// Checks the dispatcher's choice in trace `t`, after which the seat made `made`,
/// against `want`.
inline void ExpectChoice(const CallTrace& t, i16 made, const ExpectedChoice& want) {
  SCOPED_TRACE(t.Text());
  EXPECT_EQ(t.DispatchRow, want.dispatchRow);
  if (want.procedure != "*") {
    EXPECT_EQ(t.Procedure, want.procedure);
  }
  EXPECT_TRUE(PathMatches(ChosenPath(t), want.path))
      << "procedures: " << ChosenPath(t) << ", expected " << want.path;
  if (want.call != "*") {
    const i16 expected = ParseCallText(want.call);
    ASSERT_NE(expected, NoCall) << "unknown call '" << want.call << "'";
    EXPECT_EQ(CallText(t.Chosen), CallText(expected));
    // A call other than Pass is the seat's call as chosen; only a Pass may be handed on.
    if (expected != Pass) {
      EXPECT_EQ(CallText(made), CallText(expected));
      EXPECT_TRUE(t.Replacement.empty());
    }
  }
  if (want.notes == "-") return;
  if (want.notesOfFirstStep) {
    ASSERT_FALSE(t.Steps.empty());
  }
  const std::string notes = want.notesOfFirstStep ? t.Steps[0].Note : ChosenNotes(t);
  std::stringstream wanted(want.notes);
  std::string note;
  while (std::getline(wanted, note, ';')) {
    note = TrimField(note);
    EXPECT_NE(notes.find(note), std::string::npos) << "missing note '" << note << "' in: " << notes;
  }
}

/// A table of BoardCases run through the real engine: each case puts its deal on its
/// board, gives the engine its settings and replays its calls up to the call now due,
/// which the dispatcher then chooses.
template <class Case>
class CallCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  /// Replays the case up to the call now due (in `next_`); a fatal failure when the
  /// line could not be read or the case cannot be replayed.
  void ReplayCase() {
    const Case& c = this->GetParam();
    ASSERT_TRUE(c.problem.empty()) << "line " << c.line << ": " << c.problem;
    std::string error;
    ASSERT_TRUE(ReplayToNextCall(state_, engine_, c.deal, c.board, c.settings, c.calls, next_, error))
        << error;
  }

  /// Lets the dispatcher choose the call now due, checks the choice against `want`
  /// and returns the call made.
  i16 ChooseAndCheck(const ExpectedChoice& want) {
    const i16 made = engine_.ChooseCall(state_, next_.seat);
    ExpectChoice(engine_.LastTrace(), made, want);
    return made;
  }

  GameState state_;
  BiddingEngine engine_;
  NextCall next_;
};

/// The name of a parameterised case: the line of the table it comes from.
template <class Case>
std::string LineName(const ::testing::TestParamInfo<Case>& info) {
  return "line" + std::to_string(info.param.line);
}

}  // namespace kelvara::testing
