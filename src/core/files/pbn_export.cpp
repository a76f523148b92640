#include "files/pbn_export.h"

#include <algorithm>
#include <cstdio>

#include "model/auction.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "scoring/scoring.h"

namespace kelvara {
namespace {

using std::size_t;

constexpr const char* kLineEnd = "\r\n";
constexpr const char kSeatLetters[] = "NESW";
constexpr const char kSuitLetters[] = "CDHS";
constexpr const char kRankLetters[] = "??23456789TJQKA";  // index = rank slot
constexpr const char* kComputerName = "Computer";
// The double-dummy table's columns: declarer, then the strain and the tricks, each two
// characters wide and set to the right.
constexpr const char* kOptimumTableColumns = "Declarer;Denomination\\2R;Result\\2R";

std::string Quoted(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void AddTag(std::string& out, const char* name, const std::string& value) {
  out += std::string("[") + name + " " + Quoted(value) + "]" + kLineEnd;
}

std::string PbnDate(const DateTime& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", date.Year, date.Month, date.Day);
  return buf;
}

std::string SeatLetter(int seat) {
  return seat >= 0 && seat < kSeatCount ? std::string(1, kSeatLetters[seat]) : std::string();
}

std::string VulnerableValue(int vul) {
  switch (vul) {
    case 1: return "NS";
    case 2: return "EW";
    case 3: return "All";
    default: return "None";
  }
}

std::string StrainText(int strain) {
  return strain == NoTrump ? "NT" : std::string(1, "CDHS"[strain]);
}

// A call as a PBN token: "Pass", "X", "XX", "1C" .. "7NT".
std::string CallToken(int call) {
  if (call == Pass) return "Pass";
  if (call == Double) return "X";
  if (call == Redouble) return "XX";
  return std::to_string(CallLevel(call)) + StrainText(CallStrain(call));
}

// A card as a PBN token: suit letter and rank ("SA", "HT", "C2"); "-" for no card.
std::string CardToken(int code) {
  if (code < 1 || code > 52) return "-";
  const DecodedCard card = DecodeCard(code);
  return std::string(1, kSuitLetters[card.CardSuit]) + kRankLetters[card.CardRank];
}

// Writes tokens four to a line.
void AddRows(std::string& out, const std::vector<std::string>& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    out += tokens[i];
    out += (i % 4 == 3 || i + 1 == tokens.size()) ? kLineEnd : " ";
  }
}

void AddAuction(std::string& out, const AuctionTable& table, int dealer) {
  AuctionState auction;
  auction.Auction = table;
  std::vector<std::string> tokens;
  bool anyBid = false;
  for (int n = 1; n <= kAuctionRows * kSeatCount; ++n) {
    const i16 call = CallNumber(auction, dealer, n);
    if (!IsValidCallCode(call) || call == NoCall) break;
    anyBid = anyBid || IsBid(call);
    tokens.push_back(CallToken(call));
  }
  if (tokens.empty()) return;
  // The three passes that end an auction after a bid are written "AP" (all pass).
  const size_t n = tokens.size();
  if (anyBid && n >= 4 && tokens[n - 1] == "Pass" && tokens[n - 2] == "Pass" && tokens[n - 3] == "Pass") {
    tokens.resize(n - 3);
    tokens.push_back("AP");
  }
  AddTag(out, "Auction", SeatLetter(dealer));
  AddRows(out, tokens);
}

// The play, one trick a line, the cards in the order of the seats from the opening leader
// round the table (whoever led the trick). A play cut short by a claim or a concession
// ends with "*"; the cards not played of its last trick are "-".
void AddPlay(std::string& out, const PlayTable& play, int declarer) {
  int leader = play[0][PlayColumnLeader];
  if (leader < 0 || leader >= kSeatCount) leader = NextSeat(declarer);
  std::vector<std::string> tokens;
  bool complete = true;
  int tricks = 0;
  for (const auto& trick : play) {
    const bool any =
        std::any_of(trick.begin(), trick.begin() + kSeatCount, [](i16 c) { return c >= 1 && c <= 52; });
    if (!any) break;
    for (int k = 0; k < kSeatCount; ++k) {
      const std::string token = CardToken(trick[static_cast<size_t>((leader + k) % kSeatCount)]);
      complete = complete && token != "-";
      tokens.push_back(token);
    }
    ++tricks;
  }
  if (tricks == 0) return;
  AddTag(out, "Play", SeatLetter(leader));
  AddRows(out, tokens);
  if (!complete || tricks < kTricks) out += std::string("*") + kLineEnd;
}

void AddDoubleDummy(std::string& out, const DoubleDummyResult& dd) {
  AddTag(out, "OptimumScore", "NS " + std::to_string(dd.ParScoreNS));
  // The column formats keep their single backslash, as every reader of the table expects.
  out += std::string("[OptimumResultTable \"") + kOptimumTableColumns + "\"]" + kLineEnd;
  static constexpr int kStrainOrder[] = {NoTrump, Spades, Hearts, Diamonds, Clubs};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int strain : kStrainOrder) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%c %2s %2d", kSeatLetters[seat], StrainText(strain).c_str(),
                    dd.Tricks[static_cast<size_t>(seat)][static_cast<size_t>(strain)]);
      out += buf;
      out += kLineEnd;
    }
  }
}

}  // namespace

int BoardsPlayed(const MatchRecord& match, int boardNo) {
  const int saved = std::clamp<int>(match.SavedBoardNo, 0, kBoardsPerMatch);
  if (boardNo >= 2 && boardNo <= kBoardsPerMatch) return std::min(saved, boardNo - 1);
  return saved == kBoardsPerMatch ? kBoardsPerMatch : 0;
}

std::string PbnGameText(const PbnExportMatch& match, int boardNo, int room, const DateTime& date) {
  const auto board = static_cast<size_t>(boardNo);
  const MatchRecord& record = match.Record;
  const ScoreRow& row = record.SavedScoreRows[board];
  const int base = RoomBase(room);
  const int dealer = DealerOfBoard(boardNo);
  const int contract = row[static_cast<size_t>(base + RoomContract)];
  const int declarer = row[static_cast<size_t>(base + RoomDeclarer)];
  const bool played = IsBid(contract) && declarer >= 0 && declarer < kSeatCount;
  const bool open = room == OpenRoom;

  std::string out;
  AddTag(out, "Event", match.Event);
  AddTag(out, "Site", "?");
  AddTag(out, "Date", PbnDate(date));
  AddTag(out, "Board", std::to_string(boardNo));
  AddTag(out, "West", kComputerName);
  AddTag(out, "North", kComputerName);
  AddTag(out, "East", kComputerName);
  AddTag(out, "South", open ? match.UserName : std::string(kComputerName));
  AddTag(out, "Dealer", SeatLetter(dealer));
  AddTag(out, "Vulnerable", VulnerableValue(StandardBoardVul()[board]));
  AddTag(out, "Deal", DealToPbn(TextToHand(HandTextOfRow(record.SavedHandTexts, boardNo)), dealer));
  AddTag(out, "Scoring", "IMP");
  if (played) {
    const int doubled = row[static_cast<size_t>(base + RoomDoubled)];
    const int made = row[static_cast<size_t>(base + RoomMade)];
    const int down = row[static_cast<size_t>(base + RoomDown)];
    const int tricks = made > 0 ? 6 + made : 6 + CallLevel(contract) - down;
    AddTag(out, "Declarer", SeatLetter(declarer));
    AddTag(out, "Contract", CallToken(contract) + (doubled == 2 ? "XX" : doubled == 1 ? "X" : ""));
    AddTag(out, "Result", std::to_string(tricks));
  } else {
    // A board passed out has no declarer and no result.
    AddTag(out, "Declarer", "");
    AddTag(out, "Contract", "Pass");
    AddTag(out, "Result", "");
  }
  AddTag(out, "Room", open ? "Open" : "Closed");
  AddAuction(out, open ? record.SavedOpenAuction[board] : record.SavedCloseAuction[board], dealer);
  if (played) AddPlay(out, open ? record.SavedOpenPlay[board] : record.SavedClosePlay[board], declarer);
  if (match.DoubleDummy[board]) AddDoubleDummy(out, *match.DoubleDummy[board]);
  return out;
}

std::string PbnExportText(const std::vector<PbnExportMatch>& matches, const DateTime& date) {
  std::string out = std::string("% PBN 2.1") + kLineEnd + "% EXPORT" + kLineEnd;
  bool first = true;
  for (const PbnExportMatch& match : matches) {
    const int boards = std::clamp(match.Boards, 0, kBoardsPerMatch);
    for (int board = 1; board <= boards; ++board) {
      for (int room : {OpenRoom, CloseRoom}) {
        if (!first) out += kLineEnd;  // an empty line between games
        first = false;
        out += PbnGameText(match, board, room, date);
      }
    }
  }
  return out;
}

DataFileResult WritePbnFile(const std::string& path, const std::string& text) {
  return WriteRecordBytes(path, Bytes(text.begin(), text.end()), 0);
}

}  // namespace kelvara
