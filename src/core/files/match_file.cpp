/*
 * Converts the saved match between its in-memory tables and the fixed byte record on disk, and
 * reads, writes and deletes the file holding it. The encoder and decoder walk the fields in the
 * same order with no tags or lengths between them, so a change to one must be mirrored in the
 * other. Decoding fills every field first and checks ranges afterwards. File access, padding and
 * atomic replacement are left to the shared record functions.
 */
#include "files/match_file.h"

#include <filesystem>
#include <system_error>

#include "files/value_check.h"

namespace kelvara {
namespace {

// Row 0 is stored too, so a board number indexes the tables directly.
constexpr std::size_t kBoardRows = kBoardsPerMatch + 1;  // boards 0..16 are stored
constexpr std::size_t kHandSlots = 17;                   // slots 0..16
constexpr std::size_t kPlayColumns = 7;

// Nothing marks where a value belongs; its place follows from the loop order. Board 1, trick 2,
// column 3 is value 1*91 + 2*7 + 3 = 108, which is 216 bytes into the table.
void WritePlay(RecordWriter& w, const BoardPlayTables& play) {
  for (const PlayTable& board : play) {
    for (const auto& trick : board) {
      for (const i16 v : trick) w.I16(v);
    }
  }
}

void ReadPlay(RecordReader& r, BoardPlayTables& play) {
  for (PlayTable& board : play) {
    for (auto& trick : board) {
      for (i16& v : trick) v = r.I16();
    }
  }
}

// Auctions are stored row fastest, then seat: the transpose of the [row][seat] table.
void WriteAuctions(RecordWriter& w, const BoardAuctionTables& auctions) {
  // Seat must stay the outer loop. Board 1, seat 2, row 3 is value 32 + 2*8 + 3 = 51, 102 bytes
  // into the table; swapping the loops keeps the size but moves the calls.
  for (const AuctionTable& board : auctions) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      for (std::size_t row = 0; row < kAuctionRows; ++row) w.I16(board[row][seat]);
    }
  }
}

void ReadAuctions(RecordReader& r, BoardAuctionTables& auctions) {
  for (AuctionTable& board : auctions) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      for (std::size_t row = 0; row < kAuctionRows; ++row) board[row][seat] = r.I16();
    }
  }
}

// The values a score row can hold: column c may hold lo[c]..hi[c]; the contract columns
// are checked as call codes.
constexpr std::array<int, kScoreColumns> kScoreLo = {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0};
// 7600 is the largest score there is (7NT redoubled vulnerable, thirteen down); 24 IMPs
// the top of the scale; 7 overtricks and 13 undertricks the most a contract can have.
constexpr std::array<int, kScoreColumns> kScoreHi = {3,  16, 74, 2, 3, 7,  13,   7600, 7600,
                                                     24, 74, 2,  3, 7, 13, 7600, 7600, 24};

void CheckScoreRows(ValueCheck& check, const ScoreRows& rows) {
  for (std::size_t b = 0; b < kBoardRows; ++b) {
    for (std::size_t col = 0; col < static_cast<std::size_t>(kScoreColumns); ++col) {
      const i16 v = rows[b][col];
      // A plain range of 0..74 would let 1..9 through, which are not bids, so these columns skip
      // the limit tables.
      const bool contractColumn = col == ScoreOpenBase + RoomContract || col == ScoreCloseBase + RoomContract;
      if (contractColumn) {
        check.Require("SavedScoreRows", {col, b}, v, v == 0 || IsBid(v), "0 or a bid 10..74");
      } else {
        check.Range("SavedScoreRows", {col, b}, v, kScoreLo[col], kScoreHi[col]);
      }
    }
  }
}

// Card columns hold -1 (none), 0 (board never played) or a card code; the winner and
// leader columns -1 or a seat.
void CheckPlay(ValueCheck& check, const char* field, const BoardPlayTables& play) {
  for (std::size_t b = 0; b < kBoardRows; ++b) {
    for (std::size_t t = 0; t < static_cast<std::size_t>(kTricks); ++t) {
      for (std::size_t col = 0; col < kPlayColumns; ++col) {
        // The same number can be good or bad by column: 14 passes as a card but fails as a winner
        // or leader, where 3 is the highest seat.
        const bool seatColumn = col == PlayColumnWinner || col == PlayColumnLeader;
        check.Range(field, {col, t, b}, play[b][t][col], -1, seatColumn ? 3 : 52);
      }
    }
  }
}

void CheckAuctions(ValueCheck& check, const char* field, const BoardAuctionTables& auctions) {
  for (std::size_t b = 0; b < kBoardRows; ++b) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      for (std::size_t row = 0; row < kAuctionRows; ++row) {
        const i16 v = auctions[b][row][seat];
        check.Require(field, {row, seat, b}, v, IsValidCallCode(v), "0, 3, 4, 5 or a bid 10..74");
      }
    }
  }
}

}  // namespace

// An empty text becomes 30 blanks, so a default record that is encoded and decoded no longer
// compares equal to the original.
std::string SavedHandText(const std::string& text) {
  std::string fixed = text.substr(0, kSavedHandTextWidth);
  fixed.resize(kSavedHandTextWidth, ' ');
  return fixed;
}

Bytes EncodeMatch(const MatchRecord& m) {
  RecordWriter w;
  w.Reserve(kMatchRecordSize);
  w.I16(m.SavedBoardNo);
  w.I16(m.SavedBuiltInMode);
  for (const ScoreRow& row : m.SavedScoreRows) {
    for (const i16 v : row) w.I16(v);
  }
  // The table is indexed [slot][board] but stored board by board, hence the swapped loops. Slot 2
  // of board 1 starts at 616 + 30 * (17 + 2) = 1186.
  for (std::size_t b = 0; b < kBoardRows; ++b) {
    for (std::size_t slot = 0; slot < kHandSlots; ++slot)
      w.FixedText(m.SavedHandTexts[slot][b], kSavedHandTextWidth);
  }
  WritePlay(w, m.SavedOpenPlay);
  WritePlay(w, m.SavedClosePlay);
  WriteAuctions(w, m.SavedOpenAuction);
  WriteAuctions(w, m.SavedCloseAuction);
  return w.bytes();
}

// The length must be checked beforehand, since a short record would not be reported here. On a bad
// field `m` already holds the damaged values; ReadRecordFile therefore decodes into a scratch
// record and copies it only on success.
std::string DecodeMatch(const Bytes& record, MatchRecord& m) {
  RecordReader r(record);
  m.SavedBoardNo = r.I16();
  m.SavedBuiltInMode = r.I16();
  for (ScoreRow& row : m.SavedScoreRows) {
    for (i16& v : row) v = r.I16();
  }
  for (std::size_t b = 0; b < kBoardRows; ++b) {
    for (std::size_t slot = 0; slot < kHandSlots; ++slot)
      m.SavedHandTexts[slot][b] = r.FixedText(kSavedHandTextWidth);
  }
  ReadPlay(r, m.SavedOpenPlay);
  ReadPlay(r, m.SavedClosePlay);
  ReadAuctions(r, m.SavedOpenAuction);
  ReadAuctions(r, m.SavedCloseAuction);

  // Hand texts are not checked. Row 0 is checked like the played boards, and its zeros pass
  // everywhere.
  ValueCheck check;
  check.Range("SavedBoardNo", {}, m.SavedBoardNo, 0, kBoardsPerMatch);
  check.Flag("SavedBuiltInMode", m.SavedBuiltInMode);
  CheckScoreRows(check, m.SavedScoreRows);
  CheckPlay(check, "SavedOpenPlay", m.SavedOpenPlay);
  CheckPlay(check, "SavedClosePlay", m.SavedClosePlay);
  CheckAuctions(check, "SavedOpenAuction", m.SavedOpenAuction);
  CheckAuctions(check, "SavedCloseAuction", m.SavedCloseAuction);
  return check.Problem();
}

// A file needs only the 17650 record bytes to be accepted; the padding after them is never
// decoded.
DataFileResult ReadMatchFile(const std::string& path, MatchRecord& match, IfMissing ifMissing) {
  return ReadRecordFile(path, kMatchRecordSize, kMatchFileRecordLength, ifMissing, match, DecodeMatch);
}

DataFileResult WriteMatchFile(const std::string& path, const MatchRecord& match) {
  // Padding adds 26320 - 17650 = 8670 zero bytes.
  return WriteRecordBytes(path, EncodeMatch(match), kMatchFileRecordLength);
}

DataFileResult ReadMatch(const std::string& appDir, MatchRecord& match, IfMissing ifMissing) {
  return ReadMatchFile(DataFilePath(appDir, kMatchFileName), match, ifMissing);
}

DataFileResult WriteMatch(const std::string& appDir, const MatchRecord& match) {
  return WriteMatchFile(DataFilePath(appDir, kMatchFileName), match);
}

DataFileResult DeleteMatchFile(const std::string& appDir) {
  const std::string path = DataFilePath(appDir, kMatchFileName);
  std::error_code ec;
  // The error_code overload reports failure through `ec` instead of throwing, so the caller gets a
  // result with a notice to show.
  std::filesystem::remove(path, ec);
  if (!ec || ec == std::errc::no_such_file_or_directory) return {};
  const std::string text = path + ": " + ec.message();
  return {DataFileError::Undeletable, Notice{"エラー", text, NoticeIcon::None, NoticeButtons::Ok}, text};
}

}  // namespace kelvara
