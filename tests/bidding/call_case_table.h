#pragma once
// Reading the text tables of bidding cases (tests/data/bidding/*.txt): one case a
// line, fields separated by '|', '#' starts a comment line. Also the pieces every such
// case needs: the board of a PBN deal, the settings named in the table, and the
// procedures and rows of a trace written the way the tables write them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bidding/auction_replay.h"
#include "bidding/bid_settings.h"
#include "bidding/bidding_engine.h"
#include "bidding/call_trace.h"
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

/// The case lines of tests/data/bidding/<name>; a line with another number of fields
/// than `fieldCount`, or a missing file, becomes a line with a problem.
inline std::vector<TableLine> ReadCaseTable(const std::string& name, std::size_t fieldCount) {
  const std::string path = std::string(KELVARA_TEST_DATA) + "/bidding/" + name;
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

/// The part every case of a board shares: the table line, the deal (PBN), the board,
/// the settings words and the calls before the one decided.
struct BoardCase {
  int line = 0;
  std::string deal;
  int board = 0;
  std::string settings;
  std::string calls;
  std::string problem;  // why the line could not be read; empty when it could
};

/// The cases of tests/data/bidding/<name>, whose lines start with the four fields of a
/// BoardCase; `rest` fills the case's own fields from the fields after them.
template <class Case, class Rest>
std::vector<Case> LoadBoardCases(const std::string& name, std::size_t fieldCount, Rest rest) {
  std::vector<Case> cases;
  for (const TableLine& l : ReadCaseTable(name, fieldCount)) {
    Case c;
    c.line = l.line;
    c.problem = l.problem;
    if (c.problem.empty()) {
      c.deal = l.fields[0];
      c.board = std::atoi(l.fields[1].c_str());
      c.settings = l.fields[2];
      c.calls = l.fields[3];
      rest(c, std::vector<std::string>(l.fields.begin() + 4, l.fields.end()));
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

/// The path of the procedures the dispatcher's choice went through, before any
/// hand-over of a Pass.
inline std::string ChosenPath(const CallTrace& t) {
  const std::size_t end =
      t.ReplacementStep >= 0 ? static_cast<std::size_t>(t.ReplacementStep) : t.Steps.size();
  return ProcedurePath(t.Steps, 0, end);
}

/// The name of a parameterised case: the line of the table it comes from.
template <class Case>
std::string LineName(const ::testing::TestParamInfo<Case>& info) {
  return "line" + std::to_string(info.param.line);
}

}  // namespace kelvara::testing
