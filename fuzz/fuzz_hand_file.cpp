// A hand file ("*.Hnd") as the built-in match and the hand editor read it, then every board
// through the hand parser and the detailed hand checks, and the set written back as a file.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common.h"
#include "model/hand_file.h"
#include "model/hand_text.h"

using namespace kelvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/kelvara_fuzz_hand_" + std::to_string(getpid()) + ".Hnd";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) fuzz::Broken("cannot write the input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) fuzz::Broken("cannot write the input file");
  std::fclose(file);

  BuiltInHandTable table;
  const auto failure = ReadHandFile(path, table);
  if (failure && failure->text.find(path) != 0) fuzz::Broken("the message does not name the file");
  for (int board = 1; board <= kBoardsPerMatch; ++board) {
    const HandTable hands = TextToHand(HandTextOfRow(table, board));
    const bool valid = CheckDeal(hands, true).empty();
    if (valid != IsValidDeal(hands)) fuzz::Broken("the two hand checks disagree");
  }
  const std::string text = HandFileText(table, DateTime{});
  if (text.empty()) fuzz::Broken("an empty hand file text");
  return 0;
}
