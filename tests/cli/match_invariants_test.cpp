// The invariants the audit checks after every board: they hold for a board the game played,
// and each kind of damage to what the board left behind is caught and named.
#include "cli/match_invariants.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "model/random_source.h"
#include "table/screen.h"
#include "table/table_controller.h"

namespace kelvara::cli {
namespace {

// Answers every question as a player who wants the match to go on.
class QuietScreen final : public Screen {
 public:
  void Repaint(const DisplayState& /*display*/) override {}
  MessageAnswer ShowMessage(const Notice& notice) override {
    // Yes goes on, Ignore skips the failure, and an Ok box leaves the switch by break and takes
    // the return below, so no question can stop the match.
    switch (notice.buttons) {
      case NoticeButtons::YesNo: return MessageAnswer::Yes;
      case NoticeButtons::AbortRetryIgnore: return MessageAnswer::Ignore;
      case NoticeButtons::Ok: break;
    }
    return MessageAnswer::Ok;
  }
  std::optional<std::string> ChooseOpenFile(const OpenFileDialog& /*dialog*/) override {
    return std::nullopt;
  }
  void SetBusyCursor(bool /*busy*/) override {}
};

// What board 1 of a seeded match left behind, the engines in every seat.
struct PlayedBoard {
  MatchRecord match;
  ScoreRows scores{};
  HandTable deal{};
  // Only the path is kept, not the contents, so copies of a PlayedBoard share one file on disk.
  std::string savedMatchPath;

  // The view points into this object, so the PlayedBoard must outlive it and a later edit of its
  // members shows through the view. The board number is fixed at 1, the one board SetUp plays.
  FinishedBoard View() const { return {1, &match, &scores, &deal, savedMatchPath}; }
};

class MatchInvariants : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time in separate directories;
    // remove_all then clears what an earlier process with the same id may have left.
    dir_ = std::filesystem::temp_directory_path() / ("kelvara_invariants_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    QuietScreen screen;
    SeededRandom random(11);
    StandardEngines engines;
    TableController table(screen, random, dir_.string(), &engines);
    table.SetEnginePlaysSouth(true);
    table.StartUp();
    // The table is local to SetUp, so the listener copies what the tests need into board_ while it
    // still exists. RequestStop then ends the match after this board. The listener has to be set
    // before StartNewMatch, because the board is played inside that call.
    table.SetBoardListener([&](int /*boardNo*/) {
      board_.match = table.Match();
      board_.scores = table.Scores();
      board_.deal = table.State().deal.DealWork;
      table.RequestStop();
    });
    table.StartNewMatch();
    board_.savedMatchPath = (dir_ / kMatchFileName).string();
  }
  void TearDown() override {
    // With an error_code a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  PlayedBoard board_;
};

TEST_F(MatchInvariants, HoldForABoardTheGamePlayedAndCatchEachKindOfDamage) {
  ASSERT_EQ(board_.match.SavedBoardNo, 1);
  // The damage below edits the Closed room's first trick and its score, which needs a contract
  // there.
  ASSERT_TRUE(IsBid(board_.scores[1][ScoreCloseBase + RoomContract])) << "board 1 of the seed must be played";
  // The undamaged board must give no finding at all; otherwise a phrase looked for below could
  // come from something broken before the damage was done.
  EXPECT_EQ(BrokenInvariants(board_.View()), std::vector<std::string>{});

  const auto leader = static_cast<std::size_t>(board_.match.SavedClosePlay[1][0][PlayColumnLeader]);
  // One way to spoil a board: the name shown on failure, the edit itself, and a phrase that some
  // reported line has to contain.
  struct Case {
    const char* damage;
    std::function<void(PlayedBoard&)> apply;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"a card dealt to two seats",
       [](PlayedBoard& b) {
         // Each ace goes to North and East on top of its real holder: an ace that was already with
         // one of them ends up at two seats, one from South or West at three.
         for (auto& suit : b.deal[kAce]) suit[East] = suit[North] = 1;
       },
       "held by 2 seats"},
      {"a double with no bid to double",
       [](PlayedBoard& b) { b.match.SavedOpenAuction[1][0][North] = Double; }, "not a legal call"},
      {"a call after the auction ended", [](PlayedBoard& b) { b.match.SavedCloseAuction[1][7][West] = Pass; },
       "follows the end of the auction"},
      {"a card the seat does not hold",
       [leader](PlayedBoard& b) {
         // The leader's card is replaced by the next seat's card from the same trick, so the
         // record shows a card from another hand. The % 4 wraps seat 3 round to seat 0.
         auto& trick = b.match.SavedClosePlay[1][0];
         trick[leader] = trick[(leader + 1) % 4];
       },
       "does not hold"},
      {"a trick given to the wrong seat",
       [](PlayedBoard& b) {
         // A reference, so the edit lands in the record; the winner moves on one seat, 3 wrapping
         // to 0.
         auto& trick = b.match.SavedClosePlay[1][0];
         trick[PlayColumnWinner] = static_cast<i16>((trick[PlayColumnWinner] + 1) % 4);
       },
       "is won by"},
      {"a score that is not the contract's",
       [](PlayedBoard& b) {
         // The saved copy of the score rows gets the same change, so that the two still agree with
         // each other and the disagreement left is with the contract.
         b.scores[1][ScoreCloseBase + RoomScoreNS] += 10;
         b.match.SavedScoreRows = b.scores;
       },
       "the scoring gives"},
      {"IMPs off the scale",
       [](PlayedBoard& b) {
         b.scores[1][ScoreTeamAImps] += 1;
         b.match.SavedScoreRows = b.scores;
       },
       "the scale gives"},
      {"a saved match file that is not the record",
       [](PlayedBoard& b) { ASSERT_TRUE(WriteMatchFile(b.savedMatchPath, MatchRecord{}).ok()); },
       "reads back different"},
  };
  const PlayedBoard intact = board_;
  // Each case damages a fresh copy, so the edits do not add up from one case to the next.
  for (const Case& c : cases) {
    PlayedBoard damaged = intact;
    // The saved file is shared by the cases, and the last one overwrites it with an empty record,
    // so it is written anew from the intact match before the damage is applied.
    ASSERT_TRUE(WriteMatchFile(damaged.savedMatchPath, damaged.match).ok());
    c.apply(damaged);
    const std::vector<std::string> found = BrokenInvariants(damaged.View());
    bool named = false;
    // One edit can break several invariants, for instance by making the record differ from the
    // file just written, so it is enough that one of the lines has the phrase.
    for (const std::string& line : found) named = named || line.find(c.mentions) != std::string::npos;
    EXPECT_TRUE(named) << c.damage << ": " << ::testing::PrintToString(found);
  }
}

}  // namespace
}  // namespace kelvara::cli
