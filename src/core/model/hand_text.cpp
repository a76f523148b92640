/*
 * Converts between hand tables, which mark each card by rank, suit and seat, and suit texts, and
 * checks whether a table is a full deal. TextToHand reports no errors, so a faulty text shows up
 * only when its result goes through CheckDeal or IsValidDeal. Those two apply the same rule, but
 * CheckDeal explains what is wrong while IsValidDeal gives just the answer. The last two functions
 * copy a board's texts out of and into the built-in table.
 */
#include "model/hand_text.h"

namespace kelvara {
namespace {

using std::size_t;

constexpr size_t Idx(int v) {
  return static_cast<size_t>(v);
}

bool Holds(const HandTable& hand, int rank, int suit, int seat) {
  return hand[Idx(rank)][Idx(suit)][Idx(seat)] != 0;
}

// Row 0 is accepted besides the match boards 1..16.
constexpr bool IsBoardRow(int board) {
  return board >= 0 && board <= kBoardsPerMatch;
}

}  // namespace

int RankOfTextChar(char c) {
  switch (c) {
    case 'A':
    case 'a': return 14;
    case 'K':
    case 'k': return 13;
    case 'Q':
    case 'q': return 12;
    case 'J':
    case 'j': return 11;
    case '1':  // the "1" of "10"; its "0" names nothing
    case 'T':
    case 't': return 10;
    default: break;
  }
  // '0' falls through to 0, so "10" yields one ten and then a skipped character.
  if (c >= '2' && c <= '9') return c - '0';
  return 0;
}

std::string SuitToText(const HandTable& hand, int suit, int seat) {
  std::string text;
  for (int rank = 14; rank >= 2; --rank) {
    if (Holds(hand, rank, suit, seat)) text += RankName(rank) + " ";
  }
  return text;
}

HandTextTable HandToText(const HandTable& hand) {
  HandTextTable texts;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int suit = 0; suit < kSuitCount; ++suit) texts[Idx(suit)][Idx(seat)] = SuitToText(hand, suit, seat);
  }
  return texts;
}

HandTable TextToHand(const HandTextTable& texts) {
  HandTable hand{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      for (const char c : texts[Idx(suit)][Idx(seat)]) {
        const int rank = RankOfTextChar(c);
        // The mark is set, not counted, so a repeated card in one suit text leaves that seat a
        // card short: "A A 4" gives two cards, not three.
        if (rank != 0) hand[Idx(rank)][Idx(suit)][Idx(seat)] = 1;
      }
    }
  }
  return hand;
}

std::vector<std::string> CheckDeal(const HandTable& hand, bool detailErrors) {
  std::vector<std::string> findings;
  // 1: every seat holds 13 cards
  for (int seat = 0; seat < kSeatCount; ++seat) {
    int cards = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) cards += Holds(hand, rank, suit, seat) ? 1 : 0;
    }
    // Seat findings never end the check early, even without detailErrors, so up to four of them
    // can precede the first suit finding.
    if (cards != 13) findings.push_back(SeatName(seat) + "の枚数が不正です。");
  }
  // 2: every suit is held 13 times
  for (int suit = 0; suit < kSuitCount; ++suit) {
    int cards = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      for (int rank = 2; rank <= 14; ++rank) cards += Holds(hand, rank, suit, seat) ? 1 : 0;
    }
    if (cards != 13) {
      findings.push_back(SuitName(suit) + "の枚数が不正です。");
      if (!detailErrors) return findings;
    }
  }
  // 3: every card is held exactly once
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      int holders = 0;
      for (int seat = 0; seat < kSeatCount; ++seat) holders += Holds(hand, rank, suit, seat) ? 1 : 0;
      // A suit can pass the count of 13 and still be wrong: two seats holding the spade ace while
      // nobody holds the king also adds up to 13.
      if (holders == 1) continue;
      const std::string card = SuitName(suit) + "の" + RankName(rank);
      findings.push_back(holders == 0 ? card + " がありません。" : card + " が2枚以上あります。");
      if (!detailErrors) return findings;
    }
  }
  return findings;
}

bool IsValidDeal(const HandTable& hand) {
  // One pass over the 52 cards: each held by exactly one seat, and 13 cards in each seat.
  // When every card is held once, every suit is held 13 times as well.
  std::array<int, kSeatCount> cards{};
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      int holder = -1;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!Holds(hand, rank, suit, seat)) continue;
        // A second holder settles the answer, so the remaining cards need no look.
        if (holder >= 0) return false;
        holder = seat;
      }
      if (holder < 0) return false;
      ++cards[Idx(holder)];
    }
  }
  // With every card held once the counts add up to 52, yet the split may still be uneven, such as
  // 14, 12, 13 and 13.
  for (const int n : cards) {
    if (n != 13) return false;
  }
  return true;
}

Notice HandCheckNotice(const std::string& finding) {
  return Notice{"HandCheck", finding, NoticeIcon::Exclamation};
}

HandTextTable HandTextOfRow(const BuiltInHandTable& table, int board) {
  HandTextTable texts;
  if (!IsBoardRow(board)) return texts;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      texts[Idx(suit)][Idx(seat)] = table[Idx(HandSlot(seat, suit))][Idx(board)];
    }
  }
  return texts;
}

void StoreHandTextInRow(BuiltInHandTable& table, int board, const HandTextTable& texts) {
  if (!IsBoardRow(board)) return;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      table[Idx(HandSlot(seat, suit))][Idx(board)] = texts[Idx(suit)][Idx(seat)];
    }
  }
}

}  // namespace kelvara
