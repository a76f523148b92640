#include "model/hand_file.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/hand_text.h"
#include "model/pbn_import.h"

namespace kelvara {
namespace {

using std::size_t;

constexpr const char* kLineEnd = "\r\n";
constexpr int kHandLines = kBoardsPerMatch * 16;
// A hand text is at most a few dozen characters; a longer line means the file is not
// a hand file, and reading it whole could exhaust memory.
constexpr size_t kMaxLineLength = 64 * 1024;
constexpr const char kSeatLetters[] = "NESW";

void AppendBoardBlock(std::string& out, int boardNo, const BuiltInHandTable& table) {
  const bool inTable = boardNo >= 1 && boardNo <= kBoardsPerMatch;
  // A number that is not negative is written with a leading blank.
  out += "# [HAND";
  if (boardNo >= 0) out += ' ';
  out += std::to_string(boardNo);
  out += "]";
  out += kLineEnd;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    out += std::string("# ") + kSeatLetters[seat] + " DATA" + kLineEnd;
    for (int k = 1; k <= 4; ++k) {
      const int slot = seat * 4 + k;
      if (inTable) out += table[static_cast<size_t>(slot)][static_cast<size_t>(boardNo)];
      out += kLineEnd;
    }
  }
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

// A PBN file is read whole before its deals are taken; only this much of a larger file is
// looked at (the 16 deals a match needs come long before).
constexpr size_t kMaxPbnBytes = 32 * 1024 * 1024;

// Reads at most `limit` bytes from the start of the stream.
std::string ReadStart(std::istream& in, size_t limit) {
  std::string text;
  char chunk[64 * 1024];
  while (text.size() < limit && in) {
    in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - text.size())));
    text.append(chunk, static_cast<size_t>(in.gcount()));
  }
  return text;
}

enum class LineResult { Line, End, TooLong };

// Reads one line ended by LF (a CR before it is dropped), refusing over-long lines.
LineResult ReadLine(std::istream& in, std::string& line) {
  line.clear();
  int c = in.get();
  if (c == std::char_traits<char>::eof()) return LineResult::End;
  while (c != std::char_traits<char>::eof() && c != '\n') {
    if (line.size() >= kMaxLineLength) return LineResult::TooLong;
    line.push_back(static_cast<char>(c));
    c = in.get();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineResult::Line;
}

}  // namespace

DateTime LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string HandFileHeader(const DateTime& time) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "#%02d-%02d-%04d %02d:%02d:%02d", time.Month, time.Day, time.Year, time.Hour,
                time.Minute, time.Second);
  return buf;
}

std::string HandFileText(const BuiltInHandTable& table, const DateTime& time) {
  std::string out = HandFileHeader(time) + kLineEnd;
  for (int board = 1; board <= kBoardsPerMatch; ++board) AppendBoardBlock(out, board, table);
  return out;
}

std::string CurrentHandText(int boardNo, const BuiltInHandTable& table, const DateTime& time) {
  std::string out = HandFileHeader(time) + kLineEnd;
  AppendBoardBlock(out, boardNo, table);
  return out;
}

std::optional<Notice> ReadHandFile(const std::string& path, BuiltInHandTable& table) {
  const Notice cannotOpen{"エラー", path + "がオープンできません。", NoticeIcon::Exclamation};
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return cannotOpen;
  std::ifstream in(path, std::ios::binary);
  if (!in) return cannotOpen;
  return ReadHandStream(in, path, table);
}

std::optional<Notice> ReadHandStream(std::istream& in, const std::string& path, BuiltInHandTable& table) {
  const Notice readError{"エラー", path + "読み込み中にエラー発生。", NoticeIcon::Exclamation};

  // A PBN file, whatever its name, gives its first 16 deals.
  const std::string start = ReadStart(in, kMaxPbnBytes);
  if (LooksLikePbn(start)) {
    const PbnBoards boards = PbnTextToBoards(start);
    if (!boards.Error.empty()) {
      return Notice{"エラー",
                    path + "には組み込みハンドにするPBNのディールが16ありません（" +
                        std::to_string(boards.DealsRead) + "ディール）。",
                    NoticeIcon::Exclamation};
    }
    for (int board = 1; board <= kBoardsPerMatch; ++board) {
      StoreHandTextInRow(table, board, HandTextOfRow(boards.Rows, board));
    }
    return std::nullopt;
  }
  in.clear();
  in.seekg(0);
  if (!in) return readError;

  std::string line;
  int stored = 0;
  bool first = true;
  while (stored < kHandLines) {
    const LineResult result = ReadLine(in, line);
    if (result != LineResult::Line) return readError;
    // A byte-order mark some editors put in front of the first line is not part of it.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    if (!line.empty() && line[0] == '#') continue;
    const int board = stored / 16 + 1;
    const int slot = stored % 16 + 1;
    table[static_cast<size_t>(slot)][static_cast<size_t>(board)] = line;
    ++stored;
  }
  return std::nullopt;
}

bool WriteHandFile(const std::string& path, const BuiltInHandTable& table, const DateTime& time) {
  return WriteText(path, HandFileText(table, time));
}

std::string CurrentHandPath(const std::string& appDir) {
  if (appDir.empty()) return "Current.Hnd";
  if (appDir.back() == '/') return appDir + "Current.Hnd";
  return appDir + "/Current.Hnd";
}

void WriteCurrentHand(const std::string& appDir, int boardNo, const BuiltInHandTable& table,
                      const DateTime& time) {
  // A failure to write the file does not concern the game.
  (void)WriteText(CurrentHandPath(appDir), CurrentHandText(boardNo, table, time));
}

}  // namespace kelvara
