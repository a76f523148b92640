#include "model/evaluation.h"

#include <algorithm>
#include <span>

namespace kelvara {
namespace {

using std::size_t;

constexpr size_t Idx(int v) {
  return static_cast<size_t>(v);
}

// High-card points of the honours.
constexpr int kAcePts = 4;
constexpr int kKingPts = 3;
constexpr int kQueenPts = 2;
constexpr int kJackPts = 1;

// Class of the top honours of a suit, tested in this order.
i16 TopClassOf(bool ace, bool king, bool queen) {
  if (ace && king) return 4;    // A K
  if (ace && queen) return 3;   // A Q without the king
  if (ace) return 2;            // A alone of the top three
  if (king && queen) return 2;  // K Q without the ace
  if (king) return 1;           // K without A or Q
  return 0;
}

}  // namespace

SeatEval EvaluateSeat(const HandTable& dealWork, int seat) {
  SeatEval e{};
  const auto held = [&](int rank, int suit) { return dealWork[Idx(rank)][Idx(suit)][Idx(seat)] != 0; };

  for (int suit = 0; suit < kSuitCount; ++suit) {
    const size_t s = Idx(suit);
    // 1: high-card points by suit and in all
    const int pts = kAcePts * held(14, suit) + kKingPts * held(13, suit) + kQueenPts * held(12, suit) +
                    kJackPts * held(11, suit);
    e.SuitHcp[s] = static_cast<i16>(pts);
    e.Hcp = static_cast<i16>(e.Hcp + pts);
    // 2: length
    int len = 0;
    for (int rank = 2; rank <= 14; ++rank) len += held(rank, suit) ? 1 : 0;
    e.SuitLen[s] = static_cast<i16>(len);
    // 3: shortness points
    e.ShortPts = static_cast<i16>(e.ShortPts + std::max(0, 3 - len));
    e.SupportShortPts = static_cast<i16>(e.SupportShortPts + std::max(0, 5 - 2 * len));
  }

  // 4: balanced shapes 4-3-3-3, 4-4-3-2, 5-3-3-2
  const auto lens = std::span<const i16>(e.SuitLen.data(), kSuitCount);
  const int longest = *std::max_element(lens.begin(), lens.end());
  const int shortest = *std::min_element(lens.begin(), lens.end());
  if (longest == 4) {
    e.BalancedClass = shortest == 3 ? 1 : shortest == 2 ? 2 : 0;
  } else if (longest == 5 && shortest == 2) {
    e.BalancedClass = std::find(lens.begin(), lens.end(), 3) != lens.end() ? 3 : 0;
  }

  // 5: no singleton or void; a five-card major
  e.NoShortSuit = shortest > 1 ? 1 : 0;
  e.HasFiveMajor = (e.SuitLen[Hearts] > 4 || e.SuitLen[Spades] > 4) ? 1 : 0;

  for (int suit = 0; suit < kSuitCount; ++suit) {
    const size_t s = Idx(suit);
    // 6: class of the top honours
    e.SuitTopClass[s] = TopClassOf(held(14, suit), held(13, suit), held(12, suit));
    e.TopClassTotal = static_cast<i16>(e.TopClassTotal + e.SuitTopClass[s]);
    // 7: quality of a long suit by its five top cards
    int top5 = 0;
    for (int rank = 10; rank <= 14; ++rank) top5 += held(rank, suit) ? 1 : 0;
    if (top5 == 5 && e.SuitLen[s] > 5)
      e.SuitQuality[s] = 2;
    else if (top5 == 4 && e.SuitLen[s] > 5)
      e.SuitQuality[s] = 1;
    // 8: unbroken top cards from the ace down
    int run = 0;
    for (int rank = 14; rank >= 10 && held(rank, suit); --rank) ++run;
    e.SuitTopRun[s] = static_cast<i16>(run);
  }

  // 9: suits by length, longest first, lower suit first among equals
  std::array<int, kSuitCount> copy{};
  for (int suit = 0; suit < kSuitCount; ++suit) copy[Idx(suit)] = e.SuitLen[Idx(suit)];
  for (int k = 0; k < kSuitCount; ++k) {
    const auto first = std::max_element(copy.begin(), copy.end());  // first of the largest
    const auto suit = static_cast<int>(first - copy.begin());
    e.SuitsByLength[Idx(k)] = static_cast<i16>(suit);
    *first = -1;
  }
  return e;
}

std::array<SeatEval, kSeatCount> EvaluateHands(const HandTable& dealWork) {
  std::array<SeatEval, kSeatCount> evals{};
  for (int seat = 0; seat < kSeatCount; ++seat) evals[Idx(seat)] = EvaluateSeat(dealWork, seat);
  return evals;
}

void EvaluateHands(GameState& state) {
  state.Eval = EvaluateHands(state.deal.DealWork);
}

}  // namespace kelvara
