#pragma once
// What the opener's procedures note of the responder's hand, written the way the
// opener's case tables write it: "H>=5 hcp=10-14" for the opener's PartnerShown column
// (lower limits of suit lengths, the HCP range), "none" for nothing noted.

#include <array>
#include <cstdlib>
#include <string>

#include "bidding/role_records.h"
#include "call_case_table.h"

namespace kelvara::testing {

/// The opener's column of PartnerShown: lower limits of the four suits and of HCP, and
/// the upper limits of the same five items.
using Picture = std::array<std::array<i16, 5>, 2>;

/// The seat's column of PartnerShown.
inline Picture PictureOf(const PartnerShownTable& shown, int seat) {
  Picture p{};
  for (std::size_t bound = 0; bound < 2; ++bound) {
    for (std::size_t item = 0; item < 5; ++item)
      p[bound][item] = shown[bound][item][static_cast<std::size_t>(seat)];
  }
  return p;
}

/// Reads "C>=4 H>=5 hcp=10-14" ("none" for all zero) into a picture; false with
/// `error` for a word that is not one of these.
inline bool ReadPicture(const std::string& text, Picture& picture, std::string& error) {
  picture = Picture{};
  if (text == "none") return true;
  const std::string suits = "CDHS";
  for (const std::string& word : Words(text)) {
    if (word.size() > 3 && word.compare(1, 2, ">=") == 0 && suits.find(word[0]) != std::string::npos) {
      picture[kShownMin][suits.find(word[0])] = static_cast<i16>(std::atoi(word.c_str() + 3));
    } else if (word.rfind("hcp=", 0) == 0 && word.find('-', 4) != std::string::npos) {
      const auto dash = word.find('-', 4);
      picture[kShownMin][kShownHcp] = static_cast<i16>(std::atoi(word.substr(4, dash - 4).c_str()));
      picture[kShownMax][kShownHcp] = static_cast<i16>(std::atoi(word.c_str() + dash + 1));
    } else {
      error = "bad picture word '" + word + "'";
      return false;
    }
  }
  return true;
}

/// A picture written the way the tables write it ("none" when all is zero); an upper
/// limit of a suit, which no procedure notes, shows as "C<=n".
inline std::string PictureText(const Picture& p) {
  const std::string suits = "CDHS";
  std::string out;
  auto add = [&out](const std::string& w) { out += (out.empty() ? "" : " ") + w; };
  for (std::size_t s = 0; s < 4; ++s) {
    if (p[kShownMin][s] != 0) add(std::string(1, suits[s]) + ">=" + std::to_string(p[kShownMin][s]));
  }
  if (p[kShownMin][kShownHcp] != 0 || p[kShownMax][kShownHcp] != 0) {
    add("hcp=" + std::to_string(p[kShownMin][kShownHcp]) + "-" + std::to_string(p[kShownMax][kShownHcp]));
  }
  for (std::size_t s = 0; s < 4; ++s) {
    if (p[kShownMax][s] != 0) add(std::string(1, suits[s]) + "<=" + std::to_string(p[kShownMax][s]));
  }
  return out.empty() ? "none" : out;
}

}  // namespace kelvara::testing
