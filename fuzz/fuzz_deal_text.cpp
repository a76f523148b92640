// kelvara-cli's deal text (--deal, PBN's deal form): a deal accepted must be 52 cards in four
// hands of 13, print back to a text that reads as the same deal, and be biddable.
#include "bidding/bidding_engine.h"
#include "cli/cli_common.h"
#include "common.h"
#include "model/hand_text.h"
#include "model/pbn.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HandTable deal{};
  try {
    deal = cli::ParseDealText(fuzz::AsText(data, size));
  } catch (const cli::UsageError&) {
    return 0;
  }
  if (!IsValidDeal(deal)) fuzz::Broken("a deal text gave an invalid deal");
  if (cli::ParseDealText(DealToPbn(deal)) != deal) fuzz::Broken("a deal does not read back from its text");
  GameState state = cli::BoardWithDeal(static_cast<i16>(size % kBoardsPerMatch + 1), deal);
  BiddingEngine engine;
  cli::ReplayAuction(state, engine, BidSettingsBlock{}, "");
  (void)engine.ChooseCall(state, state.board.Dealer);
  return 0;
}
