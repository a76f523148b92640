#include "model/dealing.h"

#include "model/hand_text.h"

namespace kelvara {
namespace {

using std::size_t;

constexpr int kDeckSize = 52;
constexpr int kShufflePasses = 10;

}  // namespace

DeckOrderTable ShuffleDeck(RandomSource& random) {
  DeckOrderTable deck{};
  for (int i = 1; i <= kDeckSize; ++i) deck[static_cast<size_t>(i)] = static_cast<i16>(i);
  random.Reseed();
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    for (int j = 1; j <= kDeckSize; ++j) {
      int k = static_cast<int>(1.0 + kDeckSize * random.Next());
      // A source that strays outside [0, 1) must not reach outside the deck.
      if (k < 1) k = 1;
      if (k > kDeckSize) k = kDeckSize;
      std::swap(deck[static_cast<size_t>(j)], deck[static_cast<size_t>(k)]);
    }
  }
  return deck;
}

HandTable DistributeDeck(const DeckOrderTable& deck) {
  HandTable hand{};
  for (int p = 1; p <= kDeckSize; ++p) {
    const int v = deck[static_cast<size_t>(p)];
    if (v < 1 || v > kDeckSize) continue;
    const int seat = (p - 1) / 13;
    hand[static_cast<size_t>(DeckCardRank(v))][static_cast<size_t>(DeckCardSuit(v))]
        [static_cast<size_t>(seat)] = 1;
  }
  return hand;
}

HandTable DealRandomHands(RandomSource& random) {
  return DistributeDeck(ShuffleDeck(random));
}

i16 DealFromBuiltIn(GameState& state, std::optional<Notice>& notice) {
  const int board = state.board.BoardNo;
  // 1: the board's row becomes the hand texts
  state.HandText = HandTextOfRow(state.BuiltInHands, board);
  // 2: the texts become the deal
  state.deal.DealWork = TextToHand(state.HandText);
  // 3: a valid deal is taken as it is
  if (CheckDeal(state.deal.DealWork, false).empty()) return 0;
  // 4: otherwise the board is dealt at random after a message
  state.deal.DealWork = HandTable{};
  notice = Notice{"HandCheck", "組み込みハンドの内容が不正です。\nハンドをランダムに作成します。",
                  NoticeIcon::Exclamation};
  return 1;
}

std::optional<Notice> DealBoard(GameState& state, const DealOptions& options, RandomSource& random,
                                const std::string& appDir) {
  std::optional<Notice> notice;
  // 1: a new deal in the Open Room, unless the board is bid again on the same deal
  if (state.board.Room == OpenRoom && !options.RebidPending) {
    state.deal.DealWork = HandTable{};
    i16 dealRandom = 1;
    if (options.BuiltInMode) dealRandom = DealFromBuiltIn(state, notice);
    if (dealRandom == 1) {
      state.deal.DealWork = DealRandomHands(random);
      state.HandText = HandToText(state.deal.DealWork);
    }
  }
  // 2: the texts go into the board's row (unchanged in the Close Room and on a rebid)
  StoreHandTextInRow(state.BuiltInHands, state.board.BoardNo, state.HandText);
  // 3: every card of the deal is held again
  state.deal.Hands = state.deal.DealWork;
  // 4: the board is kept in "Current.Hnd"
  WriteCurrentHand(appDir, state.board.BoardNo, state.BuiltInHands,
                   options.Now ? *options.Now : LocalDateTime());
  return notice;
}

}  // namespace kelvara
