/*
 * Scans PBN text once from front to back and turns each Deal tag into a hand table with a verdict.
 * ReadPbnDeals owns the position and the line number; it lends the position to ReadTag at each '['
 * and passes Deal values to ReadDealValue, which reads the hands seat by seat. A faulty deal is
 * kept in the list with its Problem text, so the deals after it keep their board numbers when
 * PbnTextToBoards fills the rows.
 */
#include "model/pbn_import.h"

#include <cctype>
#include <optional>

#include "model/hand_text.h"

namespace kelvara {
namespace {

using std::size_t;

// Left in place, these bytes would hide a '%' or '[' that opens the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The newline is left out because ReadTag must stop at the end of a line; Trim and SplitWords add
// it themselves. '\r' counts as blank, so CRLF line ends need no extra care.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The cast matters here and in the helpers below: a byte above 127 may be a negative char, which
// the <cctype> functions do not accept.
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

int SeatOfLetter(char c) {
  switch (Upper(c)) {
    case 'N': return North;
    case 'E': return East;
    case 'S': return South;
    case 'W': return West;
    default: return -1;
  }
}

// Position plus 2 is the rank: 'T' at 8 gives 10, 'A' at 12 gives 14. 0 means the character is no
// rank.
int RankOfChar(char c) {
  static constexpr std::string_view kRanks = "23456789TJQKA";
  const size_t at = kRanks.find(Upper(c));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 2;
}

// A tag pair found in the text: its name and its value with the escapes undone.
struct Tag {
  std::string name;
  std::string value;
};

// Reads the tag pair that starts at text[pos] == '[' and ends on the same line. Returns
// nothing for anything else; pos is then left where it was.
std::optional<Tag> ReadTag(std::string_view text, size_t& pos) {
  // Works on a copy, so every early return leaves the caller's pos on the '['.
  size_t p = pos + 1;
  auto skipBlanks = [&] {
    while (p < text.size() && IsBlank(text[p])) ++p;
  };
  skipBlanks();
  Tag tag;
  while (p < text.size() && IsNameChar(text[p])) tag.name += text[p++];
  if (tag.name.empty() || !IsLetter(tag.name[0])) return std::nullopt;
  skipBlanks();
  if (p >= text.size() || text[p] != '"') return std::nullopt;
  ++p;
  for (;;) {
    if (p >= text.size() || text[p] == '\n') return std::nullopt;  // a value never spans lines
    const char c = text[p++];
    if (c == '"') break;
    if (c == '\\' && p < text.size() && (text[p] == '"' || text[p] == '\\')) {
      tag.value += text[p++];
      continue;
    }
    tag.value += c;
  }
  skipBlanks();
  if (p >= text.size() || text[p] != ']') return std::nullopt;
  pos = p + 1;
  return tag;
}

std::string Trim(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && (IsBlank(s[b]) || s[b] == '\n')) ++b;
  while (e > b && (IsBlank(s[e - 1]) || s[e - 1] == '\n')) --e;
  return std::string(s.substr(b, e - b));
}

// Runs of blanks give no empty words, so the number of words is the number of hands.
std::vector<std::string> SplitWords(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (IsBlank(c) || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

int CardsOfSeat(const HandTable& hands, int seat) {
  int n = 0;
  for (int rank = 2; rank <= kAce; ++rank) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      n +=
          hands[static_cast<size_t>(rank)][static_cast<size_t>(suit)][static_cast<size_t>(seat)] != 0 ? 1 : 0;
    }
  }
  return n;
}

// Reads one hand "spades.hearts.diamonds.clubs" into `seat`. Returns the problem, or an
// empty text.
std::string ReadHand(const std::string& hand, int seat, HandTable& hands) {
  // Suit numbers fall from Spades (3) to Clubs (0), one step for each dot; a fourth dot would take
  // the suit to -1.
  int suit = Spades;
  int cards = 0;
  for (size_t i = 0; i < hand.size(); ++i) {
    const char c = hand[i];
    if (c == '.') {
      if (--suit < 0) return "the hand " + hand + " has more than four suits";
      continue;
    }
    int rank = RankOfChar(c);
    // '1' alone has no rank, so without a following '0' it ends in the error below.
    if (c == '1' && i + 1 < hand.size() && hand[i + 1] == '0') {  // "10" written for the ten
      rank = 10;
      ++i;
    }
    if (rank == 0) return "the hand " + hand + " holds the character '" + std::string(1, c) + "'";
    i16& cell = hands[static_cast<size_t>(rank)][static_cast<size_t>(suit)][static_cast<size_t>(seat)];
    // Each seat has its own cell, so this finds a repeat within one hand only; a card named by two
    // hands passes here.
    if (cell != 0) return "the hand " + hand + " names " + SuitName(suit) + " " + RankName(rank) + " twice";
    cell = 1;
    ++cards;
  }
  // Exactly three dots are needed even when suits are void: thirteen spades are written as
  // "AKQJT98765432...".
  if (suit != Clubs) return "the hand " + hand + " does not have four suits";
  if (cards != 13) return SeatName(seat) + " holds " + std::to_string(cards) + " cards, not 13";
  return {};
}

// Gives the one unknown hand the cards the other three do not hold.
void CompleteUnknownHand(HandTable& hands, int seat) {
  for (int rank = 2; rank <= kAce; ++rank) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      auto& cells = hands[static_cast<size_t>(rank)][static_cast<size_t>(suit)];
      bool held = false;
      for (int s = 0; s < kSeatCount; ++s) held = held || cells[static_cast<size_t>(s)] != 0;
      if (!held) cells[static_cast<size_t>(seat)] = 1;
    }
  }
}

// The first problem ends the reading, so Hands may be partly filled when Valid is false.
PbnDeal ReadDealValue(const std::string& value) {
  PbnDeal deal;
  std::string rest = Trim(value);
  int seat = North;  // a deal without its first seat is taken to start with North
  // A letter that is no seat stays in the text and is then reported by ReadHand as a wrong
  // character.
  if (rest.size() >= 2 && rest[1] == ':' && SeatOfLetter(rest[0]) >= 0) {
    seat = SeatOfLetter(rest[0]);
    rest.erase(0, 2);
  }
  const std::vector<std::string> words = SplitWords(rest);
  if (words.size() != 4) {
    deal.Problem = "the deal has " + std::to_string(words.size()) + " hands, not 4";
    return deal;
  }
  int unknown = -1;
  int unknownCount = 0;
  for (const std::string& hand : words) {
    if (hand == "-") {
      unknown = seat;
      ++unknownCount;
    } else if (std::string problem = ReadHand(hand, seat, deal.Hands); !problem.empty()) {
      deal.Problem = problem;
      return deal;
    }
    // Steps on after "-" too, so the hands behind an unknown one still reach their own seats.
    seat = NextSeat(seat);
  }
  if (unknownCount > 1) {
    deal.Problem = std::to_string(unknownCount) + " hands are not known";
    return deal;
  }
  if (unknownCount == 1) {
    CompleteUnknownHand(deal.Hands, unknown);
    // The other hands have 13 cards each, so 39 different cards leave 13. If two of them share one
    // card, only 38 differ and 14 are left over.
    if (CardsOfSeat(deal.Hands, unknown) != 13) {
      deal.Problem = "the unknown hand cannot be completed: the other hands share cards";
      return deal;
    }
  }
  deal.Valid = IsValidDeal(deal.Hands);
  if (!deal.Valid) deal.Problem = "the deal does not hold every card exactly once";
  return deal;
}

}  // namespace

bool LooksLikePbn(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  if (!text.empty() && text[0] == '%') return true;
  bool lineStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true;
      continue;
    }
    if (!lineStart) continue;
    if (IsBlank(c)) continue;
    if (c == '[' && i + 1 < text.size() && IsLetter(text[i + 1])) return true;
    // Only the first non-blank character of a line counts; a '[' further along proves nothing.
    lineStart = false;
  }
  return false;
}

std::vector<PbnDeal> ReadPbnDeals(std::string_view text, std::size_t maxDeals) {
  std::vector<PbnDeal> deals;
  std::optional<std::string> previousDeal;
  size_t pos = 0;
  int line = 1;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos = kByteOrderMark.size();
  bool lineStart = true;
  auto skipToLineEnd = [&] {
    while (pos < text.size() && text[pos] != '\n') ++pos;
  };
  while (pos < text.size() && deals.size() < maxDeals) {
    const char c = text[pos];
    if (c == '\n') {
      ++line;
      ++pos;
      lineStart = true;
      continue;
    }
    // The flag is cleared for every character but a newline, so its old value is kept for the '%'
    // test. A blank before the '%' is enough to make it no escape line.
    const bool atLineStart = lineStart;
    lineStart = false;
    if (c == '%' && atLineStart) {  // an escape line: for other programs
      skipToLineEnd();
    } else if (c == ';') {  // a comment to the end of the line
      skipToLineEnd();
    } else if (c == '{') {  // a comment up to the closing brace, over any number of lines
      ++pos;
      while (pos < text.size() && text[pos] != '}') {
        // Lines inside a comment must be counted too, or the Line of later deals would be too low.
        if (text[pos] == '\n') ++line;
        ++pos;
      }
      // A comment that is never closed runs to the end of the text and has no brace to step over.
      if (pos < text.size()) ++pos;
    } else if (c == '[') {
      // On success pos is already behind the ']', so several tags on one line are all read.
      if (const std::optional<Tag> tag = ReadTag(text, pos)) {
        if (tag->name == "Deal") {
          std::string value = tag->value;
          // A "#" with no deal before it stays as it is and fails in ReadDealValue as one hand,
          // not 4.
          if (value == "#" && previousDeal) value = *previousDeal;  // the deal of the game before
          PbnDeal deal = ReadDealValue(value);
          deal.Line = line;
          deals.push_back(deal);
          // Stores the resolved text, not the "#", so a row of "#" values repeats the same deal.
          previousDeal = value;
        }
      } else {
        skipToLineEnd();  // not a tag pair: the rest of the line is not PBN
      }
    } else {
      ++pos;  // section text (calls, cards) and anything else the game does not use
    }
  }
  return deals;
}

PbnBoards PbnTextToBoards(std::string_view text) {
  PbnBoards boards;
  const std::vector<PbnDeal> deals = ReadPbnDeals(text, kBoardsPerMatch);
  boards.DealsRead = static_cast<int>(deals.size());
  // With too few deals no row is filled at all, not even from the deals that were read.
  if (deals.size() < static_cast<size_t>(kBoardsPerMatch)) {
    boards.Error = "the file holds " + std::to_string(deals.size()) + " deals; a match needs " +
                   std::to_string(kBoardsPerMatch);
    return boards;
  }
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const PbnDeal& deal = deals[static_cast<size_t>(board - 1)];
    if (deal.Valid) {
      StoreHandTextInRow(boards.Rows, board, HandToText(deal.Hands));
    } else {
      // The row is left untouched, and the board number tells the caller which one is missing.
      boards.InvalidBoards.push_back(board);
    }
  }
  return boards;
}

}  // namespace kelvara
