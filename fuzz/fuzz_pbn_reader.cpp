// The PBN reader (deals of a PBN text, and the first 16 of them as built-in hands): a deal
// accepted holds each of the 52 cards exactly once, 13 in each hand, and reads back from
// the deal text written for it; a deal refused says why; reading at most 16 deals gives the
// first 16 of all; a text refused as a match says why and fills no row, and a match accepted
// holds each valid deal in its row, each invalid one as an empty row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "model/pbn_import.h"

using namespace kelvara;

namespace {

// Each of the 52 cards held by exactly one seat, 13 per seat, nothing outside ranks 2..14.
bool EveryCardOnce(const HandTable& hands) {
  std::array<int, kSeatCount> perSeat{};
  for (std::size_t rank = 0; rank < hands.size(); ++rank) {
    for (std::size_t suit = 0; suit < kSuitCount; ++suit) {
      int holders = 0;
      for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        const i16 cell = hands[rank][suit][seat];
        if (cell != 0 && cell != 1) return false;
        holders += cell;
        perSeat[seat] += cell;
      }
      const bool card = rank >= 2 && rank <= static_cast<std::size_t>(kAce);
      if (holders != (card ? 1 : 0)) return false;
    }
  }
  return std::all_of(perSeat.begin(), perSeat.end(), [](int n) { return n == kTricks; });
}

bool SameDeal(const PbnDeal& a, const PbnDeal& b) {
  return a.Hands == b.Hands && a.Valid == b.Valid && a.Problem == b.Problem && a.Line == b.Line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::AsText(data, size);
  (void)LooksLikePbn(text);

  const std::vector<PbnDeal> deals = ReadPbnDeals(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previousLine = 1;
  for (const PbnDeal& deal : deals) {
    if (deal.Line < previousLine || deal.Line > lines)
      fuzz::Broken("a deal's line is outside the text or out of order");
    previousLine = deal.Line;
    if (deal.Valid != deal.Problem.empty())
      fuzz::Broken("a deal is refused without a reason, or accepted with one");
    if (!deal.Valid) continue;
    if (!EveryCardOnce(deal.Hands)) fuzz::Broken("an accepted deal does not hold every card once");
    const std::vector<PbnDeal> again = ReadPbnDeals("[Deal \"" + DealToPbn(deal.Hands) + "\"]");
    if (again.size() != 1 || !again[0].Valid || again[0].Hands != deal.Hands) {
      fuzz::Broken("an accepted deal does not read back from its deal text");
    }
  }

  const std::vector<PbnDeal> first = ReadPbnDeals(text, kBoardsPerMatch);
  if (first.size() != std::min(deals.size(), static_cast<std::size_t>(kBoardsPerMatch)) ||
      !std::equal(first.begin(), first.end(), deals.begin(), SameDeal)) {
    fuzz::Broken("reading at most 16 deals does not give the first 16");
  }

  const PbnBoards boards = PbnTextToBoards(text);
  if (boards.DealsRead != static_cast<int>(first.size())) fuzz::Broken("the match counts its deals wrongly");
  if (!boards.Error.empty()) {
    if (boards.DealsRead >= kBoardsPerMatch) fuzz::Broken("a text of 16 deals is refused as a match");
    if (boards.Rows != BuiltInHandTable()) fuzz::Broken("a text refused as a match fills rows");
    return 0;
  }
  if (boards.DealsRead != kBoardsPerMatch) fuzz::Broken("a match is accepted without 16 deals");
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const PbnDeal& deal = first[static_cast<std::size_t>(board - 1)];
    const HandTextTable row = HandTextOfRow(boards.Rows, board);
    const bool listed = std::find(boards.InvalidBoards.begin(), boards.InvalidBoards.end(), board) !=
                        boards.InvalidBoards.end();
    if (listed == deal.Valid) fuzz::Broken("the invalid boards of a match are listed wrongly");
    if (deal.Valid ? TextToHand(row) != deal.Hands : row != HandTextTable()) {
      fuzz::Broken("a board of a match does not hold its deal");
    }
  }
  return 0;
}
