// A hand file ("*.Hnd") as the built-in match and the hand editor read it, then every board
// not seen before through the hand parser and the detailed hand checks, and the set written back.
#include <sstream>
#include <string>

#include "common.h"
#include "model/hand_file.h"
#include "model/hand_text.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader behind ReadHandFile, given the input in memory in place of the opened file.
  static const std::string path = "fuzz/input.Hnd";
  std::istringstream in(fuzz::AsText(data, size), std::ios::binary);

  BuiltInHandTable table;
  const auto failure = ReadHandStream(in, path, table);
  if (failure && failure->text.find(path) != 0) fuzz::Broken("the message does not name the file");
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const HandTable hands = TextToHand(HandTextOfRow(table, board));
    if (!fuzz::FirstTime(hands)) continue;
    const bool valid = CheckDeal(hands, true).empty();
    if (valid != IsValidDeal(hands)) fuzz::Broken("the two hand checks disagree");
  }
  const std::string text = HandFileText(table, DateTime{});
  if (text.empty()) fuzz::Broken("an empty hand file text");
  return 0;
}
