// The saved match record "Bridge1.sav" as the resume command reads it; a record accepted must
// encode back to the same bytes, give hand texts the parser takes, and make a results log
// (which reads every table of the record). The hand checks run once per deal seen.
#include <algorithm>

#include "common.h"
#include "files/match_file.h"
#include "files/results_log.h"
#include "model/hand_text.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Short inputs stand for the front of a record whose rest is zero, so the fuzzer reaches the
  // checks of every field without having to grow to the whole record.
  Bytes record = fuzz::AsBytes(data, std::min(size, kMatchFileRecordLength));
  if (record.size() < kMatchRecordSize) record.resize(kMatchRecordSize, 0);
  MatchRecord match;
  if (!DecodeMatch(record, match).empty()) return 0;
  const Bytes again = EncodeMatch(match);
  if (!std::equal(again.begin(), again.end(), record.begin()))
    fuzz::Broken("a saved match reads back changed");
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const HandTable hands = TextToHand(HandTextOfRow(match.SavedHandTexts, board));
    if (fuzz::FirstTime(hands)) (void)CheckDeal(hands, true);
  }
  const auto lines = ResultsLogLines(match, match.SavedScoreRows, StandardBoardVul(), DateTime{});
  if (lines.empty()) fuzz::Broken("an empty results log");
  return 0;
}
