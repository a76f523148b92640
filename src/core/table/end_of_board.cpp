// The end of a room's play: the result, and after the Close Room the saved match, the
// cumulative statistics and the end of the match; and the claim and concede commands.

#include "table/end_of_board.h"

#include "table/table_controller.h"
#include "table/table_texts.h"

namespace kelvara {

int ContractKind(int contract) {
  if (!IsBid(contract)) return -1;
  const int level = CallLevel(contract);
  const int strain = CallStrain(contract);
  if (level == 7) return 5;                                             // grand slam
  if (level == 6) return 4;                                             // small slam
  if (strain == NoTrump && level >= 3) return 1;                        // 3NT, 4NT, 5NT
  if ((strain == Hearts || strain == Spades) && level >= 4) return 2;   // 4 or 5 of a major
  if ((strain == Clubs || strain == Diamonds) && level == 5) return 3;  // 5 of a minor
  return 0;                                                             // partial
}

void UpdateCumStats(CumulativeStats& stats, const ScoreRows& rows, int boardNo) {
  if (boardNo < 1 || boardNo > kBoardsPerMatch) return;
  const ScoreRow& row = rows[static_cast<std::size_t>(boardNo)];
  // 1: after the last board the match goes to the team with more IMPs; a draw counts nothing.
  if (boardNo == kBoardsPerMatch) {
    const MatchImpTotals totals = MatchTotals(rows);
    if (totals.TeamA > totals.TeamB) ++stats.MatchWins[0];
    if (totals.TeamB > totals.TeamA) ++stats.MatchWins[1];
  }
  // 2: the N-S result of each room, plus minus minus.
  stats.MatchPoints[0] += row[ScoreOpenBase + RoomScoreNS] - row[ScoreOpenBase + RoomScoreEW];
  stats.MatchPoints[1] += row[ScoreCloseBase + RoomScoreNS] - row[ScoreCloseBase + RoomScoreEW];
  // 3: both teams' IMPs.
  stats.MatchImps[0] += row[ScoreTeamAImps];
  stats.MatchImps[1] += row[ScoreTeamBImps];
  // 4: each room's contract by strain and by kind; a passed-out room counts nothing.
  for (int room = OpenRoom; room <= CloseRoom; ++room) {
    const int base = RoomBase(room);
    const int contract = row[static_cast<std::size_t>(base + RoomContract)];
    const int kind = ContractKind(contract);
    if (kind < 0) continue;
    const int declarer = row[static_cast<std::size_t>(base + RoomDeclarer)];
    const auto column = static_cast<std::size_t>(2 * room + (IsNorthSouth(declarer) ? 0 : 1));
    ++stats.ByTrump[static_cast<std::size_t>(CallStrain(contract))][column];
    ++stats.ByKind[static_cast<std::size_t>(kind)][column];
  }
}

void TableController::EndOfBoard() {
  display_.TableState = TableIdle;
  const bool close = state_.board.Room == CloseRoom;
  state_.deal.Hands = state_.deal.DealWork;
  if (state_.play.TrickNo == kTricks || close) {
    RevealHands();
  } else {
    // A claim or a concession in the Open Room: the hands are drawn in full, and only
    // those that were shown stay shown.
    for (int seat = 0; seat < kSeatCount; ++seat) BuildHandDisplay(seat);
  }
  if (!close) state_.play.OpenRoomPlay = state_.play.PlayRecord;
  RecordRoomResult(scores_, state_.board, state_.contract, state_.play);
  ShowBoardResult();
  if (close) {
    StoreBoardInMatch();
    SaveMatch();
    UpdateCumStats(settings_.CumStats, scores_, state_.board.BoardNo);
    if (boardListener_) boardListener_(state_.board.BoardNo);
    if (state_.board.BoardNo == kBoardsPerMatch) EndOfMatch();
    if (settings_.ConfirmEachTrick == 0) SetBusyCursor(false);
  }
  TurnTable(1);
  state_.board.Room = close ? i16{OpenRoom} : i16{CloseRoom};
  next_ = Step::NextBoard;
}

void TableController::ShowBoardResult() {
  const ScoreRow& row = scores_[static_cast<std::size_t>(state_.board.BoardNo)];
  const std::string text = BoardResultText(state_.contract, state_.play, state_.board.Room,
                                           row[ScoreTeamAImps], row[ScoreTeamBImps]);
  Show({kTitleScore, text, NoticeIcon::None, NoticeButtons::Ok});
}

void TableController::StoreBoardInMatch() {
  const auto board = static_cast<std::size_t>(state_.board.BoardNo);
  match_.SavedOpenPlay[board] = state_.play.OpenRoomPlay;
  match_.SavedClosePlay[board] = state_.play.PlayRecord;
  match_.SavedOpenAuction[board] = state_.auction.OpenAuction;
  match_.SavedCloseAuction[board] = state_.auction.Auction;
  match_.SavedBoardNo = state_.board.BoardNo;
  match_.SavedBuiltInMode = flags_.BuiltInMode;
  match_.SavedScoreRows = scores_;
  StoreHandTexts();
}

void TableController::StoreHandTexts() {
  for (std::size_t slot = 0; slot < state_.BuiltInHands.size(); ++slot) {
    for (std::size_t b = 0; b < state_.BuiltInHands[slot].size(); ++b) {
      match_.SavedHandTexts[slot][b] = SavedHandText(state_.BuiltInHands[slot][b]);
    }
  }
}

void TableController::Claim() {
  ClaimOrConcede(true);
}

void TableController::Concede() {
  ClaimOrConcede(false);
}

void TableController::ClaimOrConcede(bool northSouth) {
  if (Busy()) return;
  const MenuCommand& command = northSouth ? display_.Menu.MnuPlayClaim : display_.Menu.MnuPlayConcede;
  if (!command.Enabled || state_.contract.Contract == 0) return;
  const int remaining = kTricks - state_.play.TrickNo;
  const char* title = northSouth ? kTitleClaim : kTitleConcede;
  if (Show({title, ClaimText(remaining, northSouth), NoticeIcon::None, NoticeButtons::YesNo}) !=
      MessageAnswer::Yes) {
    return;
  }
  i16& tricks = northSouth ? state_.play.TricksNS : state_.play.TricksEW;
  tricks = static_cast<i16>(tricks + remaining);
  next_ = Step::EndOfBoard;
  Run();
}

}  // namespace kelvara
