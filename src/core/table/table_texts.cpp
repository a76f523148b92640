/*
 * Composes the table's panel captions, prompts and result messages from game values and fixed
 * fragments of text. The functions keep no state and return new strings; names of seats, suits and
 * calls come from shared helpers such as SeatName and CallText. Bid box selections and hints share
 * OtherCallWord and the strain word tables, while BoardResultText turns a contract and its trick
 * counts into a result, a score and, for the Close Room, an IMP line.
 */
#include "table/table_texts.h"

#include <cstdlib>

#include "scoring/scoring.h"

namespace kelvara {

std::string BoardPanelText(int boardNo) {
  return "Board :" + std::to_string(boardNo);
}

std::string DealerPanelText(int boardNo) {
  return "Dealer:" + SeatName(DealerOfBoard(boardNo));
}

std::string VulPanelText(int vul) {
  return "Vul    :" + VulText(vul);
}

std::string DeclarerPanelText(int declarer) {
  return "Declarer:" + SeatName(declarer);
}

std::string ContractPanelText(const ContractState& contract) {
  std::string marks;
  // Redoubled is tested first, so it decides the marks even when Doubled is set as well.
  if (contract.Redoubled != 0)
    marks = "**";
  else if (contract.Doubled != 0)
    marks = "*";
  return "Contract:" + CallText(contract.Contract) + marks;
}

std::string TricksPanelText(bool northSouth, int tricks) {
  return std::string(northSouth ? "N-S:  " : "E-W:  ") + Str(tricks);
}

namespace {

// The strain words of a call: singular at the one level, plural above it.
constexpr const char* kStrainWordOne[] = {"CLUB", "DIAMOND", "HEART", "SPADE", "NT"};
// Both tables are indexed by strain code, so their entries must stay in the same order.
constexpr const char* kStrainWordMany[] = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES", "NT"};

// "PASS", "DOUBLE", "REDOUBLE" for those calls, else nothing.
const char* OtherCallWord(int call) {
  switch (call) {
    case Pass: return "PASS";
    case Double: return "DOUBLE";
    case Redouble: return "REDOUBLE";
    default: return nullptr;
  }
}

}  // namespace

std::string BidSelectionText(int levelSel, int strainSel, int otherSel) {
  if (const char* word = OtherCallWord(otherSel)) return word;
  std::string text;
  // levelSel is ten times the level: 30 gives " 3". A negative one means no level and adds
  // nothing.
  if (levelSel >= 0) text = " " + std::to_string(levelSel / 10);
  if (strainSel >= 0 && strainSel <= NoTrump) {
    // Exactly 10 is the one level. A strain without a level takes the plural, so -1 with spades
    // gives "SPADES".
    text += levelSel == 10 ? kStrainWordOne[strainSel] : kStrainWordMany[strainSel];
  }
  return text;
}

std::string HintText(int call) {
  if (const char* word = OtherCallWord(call)) return word;
  // Checked before the code is split, because the strain then indexes the word tables without a
  // range test.
  if (!IsBid(call)) return "";
  const int level = CallLevel(call);
  const auto strain = static_cast<std::size_t>(CallStrain(call));
  return std::to_string(level) + (level == 1 ? kStrainWordOne[strain] : kStrainWordMany[strain]);
}

std::string SelectionPrompt(const std::string& bidText) {
  return "サウスのビットは" + bidText + "です。";
}

std::string CallNotAllowedText(const std::string& bidText) {
  return "ここで、" + bidText + "のビットはできません。";
}

std::string ContractPrompt(const ContractState& contract) {
  std::string marks;
  if (contract.Redoubled != 0)
    marks = " Redouble";
  else if (contract.Doubled != 0)
    marks = " Double";
  return "コントラクトは" + SeatName(contract.Declarer) + "の" + CallText(contract.Contract) + marks +
         "です。";
}

std::string RevokeText(int suit, int rank, int suitLed) {
  return SuitName(suit) + "の" + RankName(rank) + "は、出せません。" + SuitName(suitLed) +
         "を出してください。";
}

std::string TrickResultPrompt(int leader, int winner) {
  return SeatName(leader) + "のリードで、" + SeatName(winner) + "の勝ちです。";
}

std::string BoardResultText(const ContractState& contract, const PlayState& play, int room, int teamAImps,
                            int teamBImps) {
  std::string text;
  const bool passedOut = contract.Contract == 0;
  if (passedOut) {
    text = "パスアウト。得点なし";
  } else {
    const bool nsDeclares = IsNorthSouth(contract.Declarer);
    const std::string side = nsDeclares ? "N-S" : "E-W";
    const std::string otherSide = nsDeclares ? "E-W" : "N-S";
    // Six tricks come before the level counts, so a four level contract needs 10.
    const int needed = CallLevel(contract.Contract) + 6;
    const int made = nsDeclares ? play.TricksNS : play.TricksEW;
    const int score = ContractScore(contract, play.TricksNS, play.TricksEW);
    std::string marks;
    if (contract.Redoubled != 0)
      marks = "Redouble";
    else if (contract.Doubled != 0)
      marks = "Double";
    text = side + " " + CallText(contract.Contract) + marks + "。";
    // At the four level, 8 tricks give " 2ダウン" (10 - 8) and 11 tricks give " 5メイク" (11 - 6): a
    // made contract shows its tricks above six, not its overtricks.
    text += made < needed ? Str(needed - made) + "ダウン" : Str(made - 6) + "メイク";
    text += "。";
    // A negative score is credited to the defenders and shown without its sign.
    text += (score >= 0 ? side : otherSide) + "は、 " + Str(std::abs(score)) + "点獲得。";
  }
  if (room == CloseRoom) {
    // After a passed-out Close Room the IMP texts carry no blank before "IMP".
    const std::string imp = passedOut ? "IMP " : " IMP ";
    // The larger IMP figure is printed as passed, not as a difference; equal figures, zero or not,
    // give the text without IMPs.
    text += "\n";
    if (teamAImps > teamBImps)
      text += "Team Aは、 " + Str(teamAImps) + imp + "獲得。";
    else if (teamBImps > teamAImps)
      text += "Team Bは、 " + Str(teamBImps) + imp + "獲得。";
    else
      text += "獲得 IMP なし。";
  }
  return text;
}

std::string MatchResultText(int teamA, int teamB) {
  if (teamA == teamB) return "両TeamのIMP = " + Str(teamA) + " ,引き分けです。";
  const std::string first = "Team AのIMP = " + Str(teamA) + " Team BのIMP = " + Str(teamB) + ",";
  return first + "\n" + (teamA > teamB ? "Team Aの勝ちです。" : "Team Bの勝ちです。");
}

std::string ClaimText(int remaining, bool northSouth) {
  return "残り" + Str(remaining) + (northSouth ? "をN-Sの勝ちにします。" : "をE-Wの勝ちにします。");
}

}  // namespace kelvara
