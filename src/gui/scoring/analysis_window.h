#pragma once
// The double-dummy analysis window ("ダブルダミー解析"): for the last board whose Close Room is
// scored, the tricks each declarer takes in each strain with every card seen, the par, and
// each room's result beside what double-dummy play gives for its contract. The solve runs
// on a worker thread and is kept per deal and board, so the window opens at once, says
// "解析中…" until the solve is done, and a second look costs nothing.

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "analysis/double_dummy_solver.h"
#include "files/match_file.h"
#include "scoring/scoring.h"

class QLabel;
class QStackedWidget;

namespace kelvara {
class TableController;
}

namespace kelvara::gui {

/// A board to analyse: its number, its deal and its row of the score table.
struct AnalysisBoard {
  int BoardNo = 0;
  HandTable Deal{};
  ScoreRow Row{};

  bool operator==(const AnalysisBoard&) const = default;
};

/// The last board whose Close Room is scored, while the table is still on it or on the
/// board after it (the match's last board stays after the match's end); nothing otherwise.
std::optional<AnalysisBoard> LastPlayedBoard(const TableController& controller);

/// One room's result, "4S by S: 10 tricks", followed by ", DD 11" (the double-dummy tricks
/// of its contract) when `result` is given; "パスアウト" when the room passed the board out.
QString RoomResultText(const ScoreRow& row, int room, const DoubleDummyResult* result);

/// Double-dummy solves run on worker threads, kept per deal and board.
class DoubleDummyCache : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  /// The finished solve of the board, or null while it is not done.
  const DoubleDummySolve* Find(const HandTable& deal, int boardNo) const;
  /// Starts solving the board on a worker thread unless it is done or under way.
  void Request(const HandTable& deal, int boardNo);

 signals:
  /// A solve has finished and is in the cache.
  void Solved();

 private:
  using Key = std::pair<std::string, int>;  // the deal as PBN text, the board
  static Key KeyOf(const HandTable& deal, int boardNo);

  std::map<Key, DoubleDummySolve> done_;
  std::map<Key, QFutureWatcher<DoubleDummySolve>*> running_;
};

/// The double-dummy results `cache` holds for boards 1..`boards` of the saved match record,
/// each looked up by the board's deal: what the PBN export writes as known.
std::array<std::optional<DoubleDummyResult>, kBoardsPerMatch + 1> KnownDoubleDummy(
    const DoubleDummyCache& cache, const MatchRecord& match, int boards);

class AnalysisWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AnalysisWindow(QWidget* parent = nullptr);

  /// Shows the board at once: with its results when they are cached, else with "解析中…"
  /// while a worker thread solves it.
  void ShowBoard(const AnalysisBoard& board);
  /// The board shown, if any.
  const std::optional<AnalysisBoard>& Board() const { return board_; }
  /// The solves made so far.
  const DoubleDummyCache& Cache() const { return cache_; }

 private:
  void Refresh();

  DoubleDummyCache cache_;
  std::optional<AnalysisBoard> board_;
  QLabel* boardLabel_ = nullptr;
  QStackedWidget* stack_ = nullptr;  // the status or the grid
  QLabel* statusLabel_ = nullptr;
  QWidget* grid_ = nullptr;
  std::array<std::array<QLabel*, kStrainCount>, kSeatCount> cells_{};
  QLabel* parLabel_ = nullptr;
  std::array<QLabel*, 2> roomLabels_{};
};

}  // namespace kelvara::gui
