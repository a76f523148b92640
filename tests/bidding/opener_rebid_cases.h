#pragma once
// The opener's second call after a one-level suit opening, case by case through the
// dispatcher (tests/data/bidding/opener_rebid_minor.txt and opener_rebid_major.txt):
// each case replays a real auction on a whole deal up to the opener's second call and
// checks the call, the procedures and rows that chose it, the notes of the steps that
// changed it, and what the opener noted in PartnerShown about the response.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "call_case_table.h"

namespace kelvara::testing {

struct OpenerRebidCase : BoardCase {
  std::string call;   // the call OpenerSecondCall chose; "*": not checked
  std::string path;   // "OpenerSecondCall 1 > RebidAfterMinorOpening 5 > ..."; "Name *": any row of Name
  std::string shown;  // the opener's PartnerShown afterwards: "*" not checked, "-" nothing, else words
  std::string notes;  // "-", or texts separated by ';' that the notes must contain
};

inline std::vector<OpenerRebidCase> LoadOpenerRebidCases(const std::string& table) {
  return LoadBoardCases<OpenerRebidCase>(table, {&OpenerRebidCase::call, &OpenerRebidCase::path,
                                                 &OpenerRebidCase::shown, &OpenerRebidCase::notes});
}

/// What the opener noted: the lower limits of the four suits and the HCP range.
struct ShownEntries {
  std::array<int, 4> suitMin{};
  int hcpMin = 0;
  int hcpMax = 0;
};

/// Reads "H4 S4 6-18" (C, D, H, S with a lower limit; min-max of HCP); entries not
/// named are 0, and "-" names none. False with `error` for a word it cannot read.
inline bool ParseShown(const std::string& field, ShownEntries& out, std::string& error) {
  const std::string suits = "CDHS";
  for (const std::string& word : Words(field)) {
    const auto suit = suits.find(word[0]);
    const auto dash = word.find('-');
    if (suit != std::string::npos && word.size() > 1) {
      out.suitMin[suit] = std::atoi(word.c_str() + 1);
    } else if (dash != std::string::npos && dash > 0) {
      out.hcpMin = std::atoi(word.substr(0, dash).c_str());
      out.hcpMax = std::atoi(word.substr(dash + 1).c_str());
    } else {
      error = "cannot read shown word '" + word + "'";
      return false;
    }
  }
  return true;
}

/// Runs the opener's second call of each case and checks it.
class OpenerRebidTable : public CallCaseTest<OpenerRebidCase> {
 protected:
  void RunCase() {
    const OpenerRebidCase& c = GetParam();
    SCOPED_TRACE(CaseName(c));
    ASSERT_NO_FATAL_FAILURE(ReplayCase());
    const int opener = engine_.Records().OpenerSeat;
    ASSERT_EQ(next_.seat, opener) << "the opener is not the seat to call";
    ASSERT_FALSE(engine_.Records().Opener.Has(1)) << "the opener has made its second call already";
    const PartnerShownTable before = engine_.Records().PartnerShown;
    ChooseAndCheck({.dispatchRow = 6,
                    .procedure = "OpenerSecondCall",
                    .call = c.call,
                    .path = c.path,
                    .notes = c.notes});
    if (c.shown == "*") return;
    ShownEntries want;
    std::string error;
    ASSERT_TRUE(ParseShown(c.shown, want, error)) << error;
    const PartnerShownTable& shown = engine_.Records().PartnerShown;
    const auto o = static_cast<std::size_t>(opener);
    for (std::size_t suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(shown[kShownMin][suit][o], want.suitMin[suit]) << "lower limit of suit " << suit;
      EXPECT_EQ(shown[kShownMax][suit][o], 0) << "upper limit of suit " << suit;
    }
    EXPECT_EQ(shown[kShownMin][kShownHcp][o], want.hcpMin) << "lower limit of HCP";
    EXPECT_EQ(shown[kShownMax][kShownHcp][o], want.hcpMax) << "upper limit of HCP";
    // the other seats' entries are theirs: the rebid writes only the opener's
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
      if (seat == o) continue;
      for (std::size_t bound = 0; bound < shown.size(); ++bound) {
        for (std::size_t item = 0; item < 5; ++item) {
          EXPECT_EQ(shown[bound][item][seat], before[bound][item][seat])
              << "seat " << seat << " item " << item;
        }
      }
    }
  }
};

}  // namespace kelvara::testing
