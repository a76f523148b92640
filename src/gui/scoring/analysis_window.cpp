/*
 * Sets the double dummy tricks and par of a board beside what the two rooms did on it.
 * LastPlayedBoard takes the board from the match record; ShowBoard stores it, requests its
 * solution from the DoubleDummyCache and draws at once. The cache solves on a worker thread and
 * emits Solved when a result is stored, and Refresh then redraws from board_ and the cache alone,
 * so a late or unrelated result does no harm. KnownDoubleDummy and RoomResultText offer the cached
 * results as a table by board and as a line of text for a room.
 */
#include "scoring/analysis_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "model/hand_text.h"
#include "model/pbn.h"
#include "table/table_controller.h"

namespace kelvara::gui {
namespace {

using std::size_t;

constexpr size_t Idx(int v) {
  return static_cast<size_t>(v);
}

// The grid's columns: no trump first, then the suits from spades down.
constexpr std::array<int, kStrainCount> kGridStrains = {NoTrump, Spades, Hearts, Diamonds, Clubs};
// Paired by position with kGridStrains, so both lists must change together.
const char* const kGridStrainCaptions[] = {"NT", "♠", "♥", "♦", "♣"};
const char* const kSeatLetters[] = {"N", "E", "S", "W"};
// Indexed directly by the room number, the open room first.
const char* const kRoomCaptions[] = {"オープンルーム: ", "クローズルーム: "};
const char* const kSolving = "解析中…";
const char* const kGridTitle = "ダブルダミー トリック数";
constexpr int kGridSpacing = 18;    // pixels between the grid's columns
constexpr int kMinimumWidth = 300;  // pixels: room for the longest room line

// The tricks the room's declarer took: six and the tricks over them when the contract made,
// else the contract's level less the undertricks.
int RoomTricks(const ScoreRow& row, int base) {
  // Made counts the tricks above six: ten tricks in four spades are stored as 4 and give 6 + 4 =
  // 10. The same contract two down gives 6 + 4 - 2 = 8. The formula needs a real bid, so
  // RoomResultText deals with passed-out boards before calling this.
  const int made = row[Idx(base + RoomMade)];
  if (made > 0) return 6 + made;
  return 6 + CallLevel(row[Idx(base + RoomContract)]) - row[Idx(base + RoomDown)];
}

// "N-S +620" or "N-S -100": the par from North-South's side.
QString ParText(const DoubleDummyResult& result) {
  // Only the plus is added by hand, since a negative number brings its own sign; a par of 0 is
  // shown without one.
  QString text =
      QStringLiteral("パー: N-S %1%2").arg(result.ParScoreNS > 0 ? "+" : "").arg(result.ParScoreNS);
  QStringList contracts;
  for (const std::string& contract : result.ParContracts) contracts << QString::fromStdString(contract);
  if (!contracts.isEmpty()) text += QStringLiteral("  (") + contracts.join(QStringLiteral(", ")) + ")";
  return text;
}

QString BoardText(int boardNo) {
  // The board number is the index itself, so it must be a real board; LastPlayedBoard hands out
  // only 1 to kBoardsPerMatch.
  const int vul = StandardBoardVul()[Idx(boardNo)];
  return QStringLiteral("Board %1   Dealer: %2   Vul: %3")
      .arg(boardNo)
      .arg(QString::fromStdString(SeatName(DealerOfBoard(boardNo))))
      .arg(QString::fromStdString(VulText(vul)));
}

}  // namespace

std::optional<AnalysisBoard> LastPlayedBoard(const TableController& controller) {
  const MatchRecord& match = controller.Match();
  const int last = match.SavedBoardNo;
  if (last < 1 || last > kBoardsPerMatch) return std::nullopt;
  // The record keeps its last board until the next one is scored, also into a new match:
  // it is shown only while the table is on that board or the next, or the match it ended
  // is over.
  const int current = controller.State().board.BoardNo;
  // A current board of 0 counts as the end of the match only if the last board was saved. With 5
  // saved, tables on board 5 or 6 pass, while board 1 of a new match, or 0, yields nothing.
  const bool matchOver = current == 0 && last == kBoardsPerMatch;
  if (current != last && current != last + 1 && !matchOver) return std::nullopt;
  AnalysisBoard board;
  board.BoardNo = last;
  board.Deal = TextToHand(HandTextOfRow(match.SavedHandTexts, last));
  board.Row = match.SavedScoreRows[Idx(last)];
  return board;
}

std::array<std::optional<DoubleDummyResult>, kBoardsPerMatch + 1> KnownDoubleDummy(
    const DoubleDummyCache& cache, const MatchRecord& match, int boards) {
  // Slot 0 stays empty because boards count from 1. Only Find is used, so no solving starts here;
  // boards that are unsolved, still running or failed stay empty too.
  std::array<std::optional<DoubleDummyResult>, kBoardsPerMatch + 1> known{};
  for (int board = 1; board <= std::min(boards, kBoardsPerMatch); ++board) {
    const HandTable deal = TextToHand(HandTextOfRow(match.SavedHandTexts, board));
    if (const DoubleDummySolve* solve = cache.Find(deal, board); solve != nullptr && solve->Ok()) {
      known[Idx(board)] = solve->result;
    }
  }
  return known;
}

QString RoomResultText(const ScoreRow& row, int room, const DoubleDummyResult* result) {
  const int base = RoomBase(room);
  const int contract = row[Idx(base + RoomContract)];
  if (!IsBid(contract)) return QString::fromUtf8("パスアウト");
  const int declarer = row[Idx(base + RoomDeclarer)];
  // The declarer indexes kSeatLetters below, so a value outside the four seats must not get past
  // this line.
  if (declarer < 0 || declarer >= kSeatCount) return QString::fromUtf8("パスアウト");
  QString text = QStringLiteral("%1 by %2: %3 tricks")
                     .arg(QString::fromStdString(ContractText(contract, row[Idx(base + RoomDoubled)])))
                     .arg(kSeatLetters[declarer])
                     .arg(RoomTricks(row, base));
  // Without a result the line simply ends after the tricks taken, which is how it reads while the
  // solver is still at work.
  if (result != nullptr)
    text += QStringLiteral(", DD %1").arg(DoubleDummyTricks(*result, declarer, CallStrain(contract)));
  return text;
}

// The board number is part of the key because it fixes dealer and vulnerability, and the par of
// the same cards can change with them.
DoubleDummyCache::Key DoubleDummyCache::KeyOf(const HandTable& deal, int boardNo) {
  return {DealToPbn(deal), boardNo};
}

// Null means not solved yet, whether running or not requested. A failed solve is found as well, so
// callers must check Ok() before using the result. The pointer refers to the cache's own entry and
// is not the caller's to delete.
const DoubleDummySolve* DoubleDummyCache::Find(const HandTable& deal, int boardNo) const {
  const auto it = done_.find(KeyOf(deal, boardNo));
  return it == done_.end() ? nullptr : &it->second;
}

void DoubleDummyCache::Request(const HandTable& deal, int boardNo) {
  const Key key = KeyOf(deal, boardNo);
  // Repeated requests cost nothing, and as failures are stored in done_ too, a deal that failed is
  // not tried again.
  if (done_.count(key) != 0 || running_.count(key) != 0) return;
  auto* watcher = new QFutureWatcher<DoubleDummySolve>(this);
  running_[key] = watcher;
  // Connected before the future is set, so that a solve that ends very quickly is not missed. The
  // handler runs in the cache's own thread, not the worker's, so done_ and running_ need no lock.
  // The result is stored before Solved goes out, because Refresh looks it up from that signal.
  connect(watcher, &QFutureWatcher<DoubleDummySolve>::finished, this, [this, key, watcher] {
    done_[key] = watcher->result();
    running_.erase(key);
    // The watcher is still delivering its finished signal here, so it may not be deleted directly.
    watcher->deleteLater();
    emit Solved();
  });
  // The worker gets its own copy of the deal; the solver serialises the library's calls.
  watcher->setFuture(QtConcurrent::run([deal, boardNo] { return SolveDeal(deal, boardNo); }));
}

AnalysisWindow::AnalysisWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AnalysisForm"));
  setWindowTitle(QString::fromUtf8("ダブルダミー解析"));
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  boardLabel_ = new QLabel(this);
  boardLabel_->setObjectName(QStringLiteral("LabelBoard"));
  layout->addWidget(boardLabel_);

  // The grid, or in its place "解析中…" (or why there is no grid), in a box of fixed size.
  auto* box = new QGroupBox(QString::fromUtf8(kGridTitle), this);
  auto* boxLayout = new QVBoxLayout(box);
  stack_ = new QStackedWidget(box);
  boxLayout->addWidget(stack_);
  statusLabel_ = new QLabel(stack_);
  statusLabel_->setObjectName(QStringLiteral("LabelStatus"));
  statusLabel_->setWordWrap(true);
  statusLabel_->setAlignment(Qt::AlignCenter);
  stack_->addWidget(statusLabel_);

  grid_ = new QWidget(stack_);
  grid_->setObjectName(QStringLiteral("GridTricks"));
  auto* gridLayout = new QGridLayout(grid_);
  gridLayout->setHorizontalSpacing(kGridSpacing);
  for (size_t col = 0; col < kGridStrains.size(); ++col) {
    auto* caption = new QLabel(QString::fromUtf8(kGridStrainCaptions[col]), grid_);
    caption->setAlignment(Qt::AlignCenter);
    const int strain = kGridStrains[col];
    caption->setStyleSheet(strain == Hearts || strain == Diamonds
                               ? QStringLiteral("color: #c00000; font-weight: bold;")
                               : QStringLiteral("font-weight: bold;"));
    gridLayout->addWidget(caption, 0, static_cast<int>(col) + 1);
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    auto* caption = new QLabel(QString::fromStdString(SeatName(seat)), grid_);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    gridLayout->addWidget(caption, seat + 1, 0);
    for (size_t col = 0; col < kGridStrains.size(); ++col) {
      auto* cell = new QLabel(grid_);
      cell->setObjectName(QStringLiteral("Tricks_%1_%2")
                              .arg(kSeatLetters[seat])
                              .arg(QString::fromStdString(StrainLetter(kGridStrains[col]))));
      cell->setAlignment(Qt::AlignCenter);
      gridLayout->addWidget(cell, seat + 1, static_cast<int>(col) + 1);
      // Stored by strain number rather than by column, so Refresh can fill the cells without
      // knowing the display order.
      cells_[Idx(seat)][Idx(kGridStrains[col])] = cell;
    }
  }
  stack_->addWidget(grid_);
  layout->addWidget(box);

  parLabel_ = new QLabel(this);
  parLabel_->setObjectName(QStringLiteral("LabelPar"));
  layout->addWidget(parLabel_);
  for (int room = OpenRoom; room <= CloseRoom; ++room) {
    auto* label = new QLabel(this);
    label->setObjectName(room == OpenRoom ? QStringLiteral("LabelOpenRoom")
                                          : QStringLiteral("LabelCloseRoom"));
    layout->addWidget(label);
    roomLabels_[Idx(room)] = label;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("閉じる"));
  // The Close button has the reject role, so the box reports its click as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(kMinimumWidth);

  connect(&cache_, &DoubleDummyCache::Solved, this, &AnalysisWindow::Refresh);
  Refresh();
}

void AnalysisWindow::ShowBoard(const AnalysisBoard& board) {
  board_ = board;
  // Returns at once if the board is solved or under way. The Refresh below then shows the grid for
  // a known result, else the solving text until Solved arrives.
  cache_.Request(board.Deal, board.BoardNo);
  Refresh();
}

void AnalysisWindow::Refresh() {
  const DoubleDummySolve* solve = board_ ? cache_.Find(board_->Deal, board_->BoardNo) : nullptr;
  // Stays null for a missing board, a pending solve and a failed one alike; the branches below
  // tell these apart for the status text.
  const DoubleDummyResult* result = solve != nullptr && solve->Ok() ? &*solve->result : nullptr;
  boardLabel_->setText(board_ ? BoardText(board_->BoardNo) : QString());
  if (!board_) {
    statusLabel_->clear();
  } else if (solve == nullptr) {
    statusLabel_->setText(QString::fromUtf8(kSolving));
  } else if (result == nullptr) {
    statusLabel_->setText(QString::fromStdString(solve->error));
  }
  stack_->setCurrentWidget(result != nullptr ? grid_ : statusLabel_);
  parLabel_->setVisible(result != nullptr);
  if (result != nullptr) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (int strain = 0; strain < kStrainCount; ++strain) {
        cells_[Idx(seat)][Idx(strain)]->setNum(DoubleDummyTricks(*result, seat, strain));
      }
    }
    parLabel_->setText(ParText(*result));
  }
  // The rooms' lines come from the score row and appear before the solver is done; the double
  // dummy figure joins them on a later call.
  for (int room = OpenRoom; room <= CloseRoom; ++room) {
    QLabel* label = roomLabels_[Idx(room)];
    label->setVisible(board_.has_value());
    if (board_)
      label->setText(QString::fromUtf8(kRoomCaptions[room]) + RoomResultText(board_->Row, room, result));
  }
  layout()->activate();  // the window takes the size of its new texts now, not on the next event
}

}  // namespace kelvara::gui
