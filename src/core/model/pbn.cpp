/*
 * Writes a deal as one line of PBN text and reads such a line back. Both directions go round the
 * table from a named first seat, with suits from spades down to clubs separated by dots. Reading
 * is strict: the first fault ends it with no deal and a message in the error argument, which is
 * left untouched on success.
 */
#include "model/pbn.h"

#include <cctype>

namespace kelvara {
namespace {

const char kRankChars[] = "??23456789TJQKA";  // index = rank slot

int RankOfChar(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Starting at slot 2 keeps the two '?' fillers from matching a question mark in the text.
  for (int r = 2; r <= 14; ++r) {
    if (kRankChars[r] == u) return r;
  }
  return 0;
}

int SeatOfLetter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'N': return North;
    case 'E': return East;
    case 'S': return South;
    case 'W': return West;
    default: return -1;
  }
}

}  // namespace

std::string DealToPbn(const HandTable& deal) {
  return DealToPbn(deal, North);
}

std::string DealToPbn(const HandTable& deal, int firstSeat) {
  // The second remainder brings negative seats into 0..3: -1 gives -1, then 3, which is West.
  const int first = ((firstSeat % 4) + 4) % 4;
  std::string out = std::string(1, "NESW"[first]) + ":";
  for (int k = 0; k < 4; ++k) {
    const int seat = (first + k) % 4;
    if (k > 0) out += ' ';
    for (int suit = 3; suit >= 0; --suit) {
      for (int rank = 14; rank >= 2; --rank) {
        if (deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] != 0) {
          out += kRankChars[rank];
        }
      }
      // The dot is written even after a void, so a hand always has three dots and a suit is known
      // by its position.
      if (suit > 0) out += '.';
    }
  }
  return out;
}

std::optional<HandTable> PbnToDeal(const std::string& text, std::string& error) {
  HandTable deal{};
  std::size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  // The length test comes first so that the character after the seat letter exists before it is
  // read.
  if (pos + 1 >= text.size() || text[pos + 1] != ':' || SeatOfLetter(text[pos]) < 0) {
    error = "a deal must start with N:, E:, S: or W:";
    return std::nullopt;
  }
  int seat = SeatOfLetter(text[pos]);
  pos += 2;
  int hands = 0;
  // Shared by all four hands, so a card repeated in another seat is caught as well.
  int seen[4][15] = {};
  while (hands < 4) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos >= text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    const std::string hand = text.substr(pos, end - pos);
    pos = end;
    int suit = 3;
    int cards = 0;
    for (char c : hand) {
      if (c == '.') {
        // The third dot reaches clubs at 0; a fourth gives -1 and must return before suit is used
        // as an index.
        if (--suit < 0) {
          error = "a hand has more than four suits: " + hand;
          return std::nullopt;
        }
        continue;
      }
      const int rank = RankOfChar(c);
      if (rank == 0) {
        error = std::string("unknown card character '") + c + "' in " + hand;
        return std::nullopt;
      }
      if (seen[suit][rank]++ != 0) {
        error = "card " + SuitName(suit) + " " + RankName(rank) + " appears twice";
        return std::nullopt;
      }
      deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)][static_cast<std::size_t>(seat)] = 1;
      ++cards;
    }
    if (suit != 0) {
      error = "a hand must have four suits separated by dots: " + hand;
      return std::nullopt;
    }
    // Four hands of 13 without a repeat make 52 different cards, so no separate search for missing
    // cards is needed.
    if (cards != 13) {
      error = SeatName(seat) + " holds " + std::to_string(cards) + " cards, not 13";
      return std::nullopt;
    }
    seat = NextSeat(seat);
    ++hands;
  }
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  // Text left after the fourth hand is refused just like a missing hand.
  if (hands != 4 || pos != text.size()) {
    error = "a deal must have exactly four hands";
    return std::nullopt;
  }
  return deal;
}

}  // namespace kelvara
