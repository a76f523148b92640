#include "files/results_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kelvara {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Builds one line of the log with the print positions of the old line printer: Tab(n)
// continues at column n (columns count from 1).
class Line {
 public:
  explicit Line(std::string start) : text_(std::move(start)) {}
  Line& Put(const std::string& piece) {
    text_ += piece;
    return *this;
  }
  // Fills with blanks up to column n. A line already past the column goes on where it
  // is; no value of a valid match comes near that.
  Line& Tab(std::size_t n) {
    if (text_.size() < n - 1) text_.resize(n - 1, ' ');
    return *this;
  }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The eight print columns of the auction and play tables: Open Room W N E S, then Close
// Room W N E S.
constexpr std::array<std::size_t, 8> kCellColumns = {2, 7, 12, 17, 22, 27, 32, 37};
// Seats in the order of the log's columns: West, North, East, South.
constexpr std::array<int, 4> kLogSeatOrder = {West, North, East, South};

std::string TableLine(const std::array<std::string, 8>& cells) {
  Line line("#");
  for (std::size_t i = 0; i < cells.size(); ++i) line.Tab(kCellColumns[i]).Put(cells[i]);
  return line.str();
}

std::string RoomHeader() {
  return Line("#").Put("Open Room").Tab(22).Put("Close Room").str();
}

std::string SeatHeader() {
  return TableLine({"W", "N", "E", "S", "W", "N", "E", "S"});
}

// A card code 1..52 as suit letter and rank ("SA", "H10"); anything else is blank.
std::string CardText(int card) {
  if (card < 1 || card > 52) return {};
  const DecodedCard d = DecodeCard(card);
  return StrainLetter(d.CardSuit) + RankName(d.CardRank);
}

// A seat with its leading blank; blank for no seat.
std::string SeatText(int seat) {
  const std::string name = SeatName(seat);
  return name.empty() ? name : " " + name;
}

// Position of a seat in the W N E S order of the log.
std::size_t LogPosition(int seat) {
  return static_cast<std::size_t>((seat + 1) % 4);
}

// The auction cell of `seat` in print row r: a seat that calls before the dealer in the
// W N E S order shows its call of round r - 1, the dealer and the seats after it round r.
std::string AuctionCell(const AuctionTable& auction, int dealer, int seat, int r) {
  const int round = LogPosition(seat) < LogPosition(dealer) ? r - 1 : r;
  if (round < 0 || round >= kAuctionRows) return {};
  return CallText(auction[static_cast<std::size_t>(round)][static_cast<std::size_t>(seat)]);
}

// Print rows of the auctions of a board: eight, and a ninth when a seat before the
// dealer made a call in the last round, which the eighth row cannot show.
int AuctionPrintRows(const AuctionTable& open, const AuctionTable& close, int dealer) {
  for (const int seat : kLogSeatOrder) {
    if (LogPosition(seat) >= LogPosition(dealer)) continue;
    const auto s = static_cast<std::size_t>(seat);
    if (open[kAuctionRows - 1][s] != NoCall || close[kAuctionRows - 1][s] != NoCall) return kAuctionRows + 1;
  }
  return kAuctionRows;
}

std::string RoomTricks(const ScoreRow& row, int base) {
  const int made = row[static_cast<std::size_t>(base + RoomMade)];
  if (made != 0) return Str(made) + "make";
  return Str(row[static_cast<std::size_t>(base + RoomDown)]) + "down";
}

std::string RoomScore(const ScoreRow& row, int base) {
  const int plus = row[static_cast<std::size_t>(base + RoomScoreNS)];
  if (plus != 0) return Str(plus);
  return Str(-row[static_cast<std::size_t>(base + RoomScoreEW)]);
}

std::string ResultLine(const char* caption, const std::string& open, const std::string& close) {
  return Line("#").Put(caption).Put(open).Tab(22).Put(close).str();
}

const char* DealerLine(int boardNo) {
  switch (boardNo % 4) {
    case 1: return "# Dealer: North ";
    case 2: return "# Dealer: East ";
    case 3: return "# Dealer: South ";
    default: return "# Dealer: West ";
  }
}

std::string VulLine(int vul) {
  return "# Vul   : " + VulText(vul);
}

void AppendDeals(std::vector<std::string>& out, const MatchRecord& match) {
  static const std::array<const char*, 4> kSeatLines = {"# N DATA", "# E DATA", "# S DATA", "# W DATA"};
  for (std::size_t b = 1; b <= kBoardsPerMatch; ++b) {
    out.push_back("# [HAND" + Str(static_cast<int>(b)) + "]");
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      out.emplace_back(kSeatLines[seat]);
      for (std::size_t k = 1; k <= 4; ++k)
        out.push_back(SavedHandText(match.SavedHandTexts[seat * 4 + k][b]));
    }
  }
}

void AppendBoard(std::vector<std::string>& out, const MatchRecord& match, const ScoreRows& rows,
                 const BoardVulTable& boardVul, int boardNo) {
  const auto b = static_cast<std::size_t>(boardNo);
  const int dealer = DealerOfBoard(boardNo);
  auto hand = [&](int seat, int k) {
    return SavedHandText(match.SavedHandTexts[static_cast<std::size_t>(seat * 4 + k)][b]);
  };
  out.push_back("# Board :" + Str(boardNo));
  out.emplace_back(DealerLine(boardNo));
  out.push_back(VulLine(boardVul[b]));
  // The diagram: North above, West and East side by side, South below.
  const std::string indent(15, ' ');
  for (int k = 1; k <= 4; ++k) out.push_back("#" + indent + hand(North, k));
  for (int k = 1; k <= 4; ++k) out.push_back(std::string("#") + hand(West, k) + hand(East, k));
  for (int k = 1; k <= 4; ++k) out.push_back("#" + indent + hand(South, k));

  const AuctionTable& openAuction = match.SavedOpenAuction[b];
  const AuctionTable& closeAuction = match.SavedCloseAuction[b];
  out.emplace_back("# Bid ");
  out.push_back(RoomHeader());
  out.push_back(SeatHeader());
  const int auctionRows = AuctionPrintRows(openAuction, closeAuction, dealer);
  for (int r = 0; r < auctionRows; ++r) {
    std::array<std::string, 8> cells;
    for (std::size_t i = 0; i < 4; ++i) {
      cells[i] = AuctionCell(openAuction, dealer, kLogSeatOrder[i], r);
      cells[i + 4] = AuctionCell(closeAuction, dealer, kLogSeatOrder[i], r);
    }
    out.push_back(TableLine(cells));
  }

  out.emplace_back("# Play ");
  out.push_back(RoomHeader());
  out.push_back(SeatHeader());
  for (std::size_t t = 0; t < kTricks; ++t) {
    std::array<std::string, 8> cells;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto seat = static_cast<std::size_t>(kLogSeatOrder[i]);
      cells[i] = CardText(match.SavedOpenPlay[b][t][seat]);
      cells[i + 4] = CardText(match.SavedClosePlay[b][t][seat]);
    }
    out.push_back(TableLine(cells));
  }

  const ScoreRow& row = rows[b];
  constexpr int o = ScoreOpenBase;
  constexpr int c = ScoreCloseBase;
  auto at = [&row](int col) { return row[static_cast<std::size_t>(col)]; };
  out.emplace_back("#");
  out.push_back(Line("#").Tab(11).Put("Open Room").Tab(22).Put("Close Room").str());
  out.push_back(
      ResultLine("Contract:", std::string(" ") + ContractText(at(o + RoomContract), at(o + RoomDoubled)),
                 std::string(" ") + ContractText(at(c + RoomContract), at(c + RoomDoubled))));
  out.push_back(ResultLine("Declarer:", SeatText(at(o + RoomDeclarer)), SeatText(at(c + RoomDeclarer))));
  out.push_back(ResultLine("Trick   :", RoomTricks(row, o), RoomTricks(row, c)));
  out.push_back(ResultLine("Score   :", RoomScore(row, o), RoomScore(row, c)));
  out.push_back(ResultLine("IMP     :", Str(at(ScoreTeamAImps)), Str(at(ScoreTeamBImps))));
  out.emplace_back("#");
}

}  // namespace

std::string ResultsLogName(int counter) {
  std::string digits = std::to_string(counter < 0 ? 0 : counter);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return "BR" + digits + ".TXT";
}

std::optional<int> FreeLogCounter(const std::string& appDir, int counter) {
  for (int n = counter < 0 ? 0 : counter; n <= kMaxLogCounter; ++n) {
    std::error_code ec;
    if (!std::filesystem::exists(DataFilePath(appDir, ResultsLogName(n)), ec) && !ec) return n;
  }
  return std::nullopt;
}

std::vector<std::string> ResultsLogLines(const MatchRecord& match, const ScoreRows& rows,
                                         const BoardVulTable& boardVul, const DateTime& time) {
  std::vector<std::string> out;
  out.push_back(HandFileHeader(time));
  AppendDeals(out, match);
  for (int b = 1; b <= kBoardsPerMatch; ++b) AppendBoard(out, match, rows, boardVul, b);
  const MatchImpTotals totals = MatchTotals(rows);
  out.emplace_back("#");
  out.emplace_back("#TOTAL IMP");
  out.push_back(ResultLine("Team A", "", "Team B"));
  out.push_back(ResultLine("", Str(totals.TeamA), Str(totals.TeamB)));
  out.emplace_back("#");
  return out;
}

ResultsLogWriter::ResultsLogWriter(std::string appDir, int logCounter,
                                   const std::vector<std::string>& lines) {
  const std::optional<int> free = FreeLogCounter(appDir, logCounter);
  nameFree_ = free.has_value();
  counter_ = free.value_or(kMaxLogCounter);
  path_ = DataFilePath(appDir, ResultsLogName(counter_));
  for (const std::string& line : lines) {
    text_ += line;
    text_ += kLineEnd;
  }
}

ResultsLogWriter::~ResultsLogWriter() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<Notice> ResultsLogWriter::Failure() {
  return Notice{"エラー", "'" + path_ + "'" + "に書き込みができません。再試行しますか？", NoticeIcon::None,
                NoticeButtons::AbortRetryIgnore};
}

std::optional<Notice> ResultsLogWriter::Write() {
  if (Finished()) return std::nullopt;
  if (fd_ < 0) {
    // Never replace a file of the same name: one that appeared after the name was chosen
    // (or every name being taken) is a failure to create the log.
    if (!nameFree_) return Failure();
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) return Failure();
  }
  // The whole text in one write; after a failure the next try goes on from the first byte
  // that did not reach the file.
  while (written_ < text_.size()) {
    const ssize_t n =
        ::pwrite(fd_, text_.data() + written_, text_.size() - written_, static_cast<off_t>(written_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Failure();
    written_ += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd_) == 0;
  const int rc = ::close(fd_);
  fd_ = -1;
  if (!synced || rc != 0) {
    // The last lines may not have reached the disk; the log ends with what it holds.
    abandoned_ = true;
    return std::nullopt;
  }
  complete_ = true;
  return std::nullopt;
}

std::optional<Notice> ResultsLogWriter::Answer(LogAnswer answer) {
  if (answer == LogAnswer::Retry) return Write();
  if (fd_ >= 0) {
    // The log keeps the whole lines written so far, without the piece of a line a failed
    // write may have left after them.
    const std::size_t lineEnd = text_.rfind('\n', written_ == 0 ? 0 : written_ - 1);
    const std::size_t keep = written_ == 0 || lineEnd == std::string::npos ? 0 : lineEnd + 1;
    (void)::ftruncate(fd_, static_cast<off_t>(keep));
    ::close(fd_);
    fd_ = -1;
  }
  abandoned_ = true;
  return std::nullopt;
}

int ResultsLogWriter::NextLogCounter() const {
  return counter_ < kMaxLogCounter ? counter_ + 1 : kMaxLogCounter;
}

ResultsLogOutcome WriteResultsLog(const std::string& appDir, Settings& settings, const MatchRecord& match,
                                  const ScoreRows& rows, const BoardVulTable& boardVul, const DateTime& time,
                                  const std::function<LogAnswer(const Notice&)>& ask) {
  ResultsLogWriter writer(appDir, settings.LogCounter, ResultsLogLines(match, rows, boardVul, time));
  ResultsLogOutcome outcome;
  outcome.path = writer.Path();
  std::optional<Notice> question = writer.Write();
  while (question) question = writer.Answer(ask(*question));
  outcome.complete = writer.Complete();
  if (!outcome.complete) return outcome;
  settings.LogCounter = static_cast<i16>(writer.NextLogCounter());
  const DataFileResult saved = WriteSettings(appDir, settings);
  if (!saved.ok()) outcome.settingsError = saved.notice;
  return outcome;
}

}  // namespace kelvara
