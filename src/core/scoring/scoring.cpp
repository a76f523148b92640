#include "scoring/scoring.h"

#include <cstdlib>

namespace kelvara {
namespace {

constexpr int kBookTricks = 6;

// Penalty of a doubled contract that went `down` tricks down.
int DoubledPenalty(int down, bool vulnerable) {
  if (vulnerable) {
    // 200, 500, then 300 for each undertrick beyond the second.
    if (down == 1) return 200;
    return 500 + 300 * (down - 2);
  }
  // 100, 300, 500, then 300 for each undertrick beyond the third.
  if (down == 1) return 100;
  if (down == 2) return 300;
  return 500 + 300 * (down - 3);
}

int Penalty(int down, int doubledState, bool vulnerable) {
  if (doubledState == 0) return down * (vulnerable ? 100 : 50);
  const int doubled = DoubledPenalty(down, vulnerable);
  return doubledState == 2 ? 2 * doubled : doubled;
}

int TrickScore(int level, int strain, int doubledState) {
  int score = 0;
  if (strain == Clubs || strain == Diamonds)
    score = 20 * level;
  else if (strain == NoTrump)
    score = 30 * level + 10;
  else
    score = 30 * level;
  if (doubledState >= 1) score *= 2;
  if (doubledState == 2) score *= 2;
  return score;
}

int OvertrickScore(int over, int strain, int doubledState, bool vulnerable) {
  if (doubledState == 0) return over * (strain == Clubs || strain == Diamonds ? 20 : 30);
  int each = vulnerable ? 200 : 100;
  if (doubledState == 2) each *= 2;
  return over * each;
}

int SlamBonus(int level, bool vulnerable) {
  if (level == 6) return vulnerable ? 750 : 500;
  if (level == 7) return vulnerable ? 1500 : 1000;
  return 0;
}

// The IMP scale: the smallest difference that earns each number of IMPs, from 1 up.
constexpr std::array<int, 24> kImpSteps = {20,   50,   90,   130,  170,  220,  270,  320,
                                           370,  430,  500,  600,  750,  900,  1100, 1300,
                                           1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

}  // namespace

ScoreRows NewScoreRows(const std::array<i16, kBoardsPerMatch + 1>& boardVul) {
  ScoreRows rows{};
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    auto& row = rows[static_cast<std::size_t>(b)];
    row[ScoreVul] = boardVul[static_cast<std::size_t>(b)];
    row[ScoreBoard] = static_cast<i16>(b);
  }
  for (auto& row : rows) {
    row[ScoreOpenBase + RoomDeclarer] = -1;
    row[ScoreCloseBase + RoomDeclarer] = -1;
  }
  return rows;
}

i16 ContractScore(int contract, int doubledState, bool vulnerable, int made) {
  if (!IsBid(contract)) return 0;
  const int level = CallLevel(contract);
  const int strain = CallStrain(contract);
  const int needed = level + kBookTricks;
  if (made < needed) return static_cast<i16>(-Penalty(needed - made, doubledState, vulnerable));

  // 1: trick score, doubled and redoubled
  const int trickScore = TrickScore(level, strain, doubledState);
  // 2: overtricks
  const int overtricks = OvertrickScore(made - needed, strain, doubledState, vulnerable);
  // 3: part-score or game bonus, judged on the trick score after doubling
  const int gameBonus = trickScore < 100 ? 50 : (vulnerable ? 500 : 300);
  // 4: slam bonus
  const int slamBonus = SlamBonus(level, vulnerable);
  // 5: bonus for making a doubled or redoubled contract
  const int insult = doubledState == 2 ? 100 : (doubledState == 1 ? 50 : 0);
  return static_cast<i16>(trickScore + overtricks + gameBonus + slamBonus + insult);
}

i16 ContractScore(const ContractState& contract, i16 tricksNS, i16 tricksEW) {
  const int made = IsNorthSouth(contract.Declarer) || contract.Declarer < 0 ? tricksNS : tricksEW;
  return ContractScore(contract.Contract, DoubledState(contract), contract.DeclarerVul != 0, made);
}

i16 ImpsForDifference(int difference) {
  const int d = std::abs(difference);
  i16 imps = 0;
  for (const int step : kImpSteps) {
    if (d < step) break;
    ++imps;
  }
  return imps;
}

i16 BoardImps(const ScoreRow& row) {
  const int open = row[ScoreOpenBase + RoomScoreNS] - row[ScoreOpenBase + RoomScoreEW];
  const int close = row[ScoreCloseBase + RoomScoreNS] - row[ScoreCloseBase + RoomScoreEW];
  const i16 n = ImpsForDifference(open - close);
  return close < open ? n : static_cast<i16>(-n);
}

void RecordRoomResult(ScoreRows& rows, const BoardState& board, const ContractState& contract,
                      const PlayState& play) {
  if (board.BoardNo < 1 || board.BoardNo > kBoardsPerMatch) return;
  auto& row = rows[static_cast<std::size_t>(board.BoardNo)];
  const bool closeRoom = board.Room == CloseRoom;
  const auto c = static_cast<std::size_t>(RoomBase(board.Room));

  // 1: a passed-out room writes no contract; the Close Room still compares the rooms
  if (contract.Contract != 0) {
    // 2: contract, doubled state, declarer, tricks made or undertricks
    const bool eastWest = contract.Declarer == East || contract.Declarer == West;
    const int made = eastWest ? play.TricksEW : play.TricksNS;
    const int needed = CallLevel(contract.Contract) + kBookTricks;
    row[c + RoomContract] = contract.Contract;
    row[c + RoomDoubled] = DoubledState(contract);
    row[c + RoomDeclarer] = contract.Declarer;
    row[c + RoomMade] = static_cast<i16>(made >= needed ? made - kBookTricks : 0);
    row[c + RoomDown] = static_cast<i16>(made < needed ? needed - made : 0);
    // 3: the score goes to the side that gains it, the other column to 0
    const i16 score = ContractScore(contract, play.TricksNS, play.TricksEW);
    const bool nsGains = (score >= 0) != eastWest;
    const auto points = static_cast<i16>(std::abs(score));
    row[c + RoomScoreNS] = nsGains ? points : i16{0};
    row[c + RoomScoreEW] = nsGains ? i16{0} : points;
  }
  if (!closeRoom) return;
  // 4: the IMPs of the board, each team's gain in its own column
  const i16 imps = BoardImps(row);
  row[ScoreTeamAImps] = imps > 0 ? imps : i16{0};
  row[ScoreTeamBImps] = imps < 0 ? static_cast<i16>(-imps) : i16{0};
}

MatchImpTotals MatchTotals(const ScoreRows& rows) {
  MatchImpTotals totals;
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    totals.TeamA += rows[static_cast<std::size_t>(b)][ScoreTeamAImps];
    totals.TeamB += rows[static_cast<std::size_t>(b)][ScoreTeamBImps];
  }
  return totals;
}

std::string ContractText(int contract, int doubledState) {
  if (!IsBid(contract)) return {};
  std::string text = CallText(contract);
  if (doubledState == 2)
    text += "**";
  else if (doubledState == 1)
    text += "*";
  return text;
}

}  // namespace kelvara
