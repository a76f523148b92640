#pragma once
// A scripted screen and scripted engines for driving the table controller headless,
// and a fixture with its own game directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/match_file.h"
#include "files/settings_file.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "model/random_source.h"
#include "play/play_engine.h"
#include "play/play_state.h"
#include "table/screen.h"
#include "table/table_controller.h"
#include "table/table_engines.h"

namespace kelvara::test {

/// A screen that records every message and answers questions from a script.
class ScriptedScreen : public Screen {
 public:
  void Repaint(const DisplayState& display) override {
    ++repaints;
    last = display;
    if (prompts.empty() || prompts.back() != display.Panel3DMessage.Caption) {
      prompts.push_back(display.Panel3DMessage.Caption);
    }
    // How deep the controller's stack is when it repaints: a chain that recursed from
    // one step into the next would reach deeper with every card.
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (deepest == 0 || here < deepest) deepest = here;
    if (onRepaint) onRepaint(display);
  }
  MessageAnswer ShowMessage(const Notice& notice) override {
    messages.push_back(notice);
    atMessage.push_back(last);
    if (notice.buttons == NoticeButtons::Ok) return MessageAnswer::Ok;
    if (!answers.empty()) {
      const MessageAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return notice.buttons == NoticeButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ignore;
  }
  std::optional<std::string> ChooseOpenFile(const OpenFileDialog& dialog) override {
    dialogs.push_back(dialog);
    return fileToOpen;
  }
  void SetBusyCursor(bool busy) override { busyCalls.push_back(busy); }

  /// Forgets the messages recorded so far.
  void ClearMessages() {
    messages.clear();
    atMessage.clear();
  }

  /// Texts of the messages with the given title.
  std::vector<std::string> TextsTitled(const std::string& title) const {
    std::vector<std::string> out;
    for (const auto& m : messages) {
      if (m.title == title) out.push_back(m.text);
    }
    return out;
  }

  std::vector<Notice> messages;
  std::vector<DisplayState> atMessage;  // the display as last repainted when each message came
  std::vector<std::string> prompts;     // the message panel's captions in the order shown
  std::deque<MessageAnswer> answers;    // for Yes/No and Abort/Retry/Ignore boxes; default Yes / Ignore
  std::optional<std::string> fileToOpen;
  std::vector<OpenFileDialog> dialogs;
  std::vector<bool> busyCalls;
  DisplayState last;
  int repaints = 0;
  std::uintptr_t deepest = 0;
  std::function<void(const DisplayState&)> onRepaint;
};

/// Engines whose calls come from a script: the call for (room, call number), Pass
/// otherwise; the cards are each seat's lowest legal card. Counts how often each call
/// number and each card was asked for, and notes the hint mode of every call asked and the
/// tricks taken back.
class ScriptedEngines : public StandardEngines {
 public:
  i16 ChooseCall(const GameState& state, int seat) override {
    ++callsAsked[{state.board.Room, state.auction.CallCount}];
    hintModes.push_back(Bidding().HintMode());
    StandardEngines::ChooseCall(state, seat);  // the real engine keeps its records
    const auto it = script.find({state.board.Room, state.auction.CallCount});
    return it == script.end() ? i16{Pass} : it->second;
  }
  Card ChooseCard(const GameState& state, int seat) override {
    ++cardsAsked[seat];
    StandardEngines::ChooseCard(state, seat);
    return FallbackCard(state, seat, kNoCard);
  }
  void TakeBackTo(int trick) override {
    takenBackTo.push_back(trick);
    StandardEngines::TakeBackTo(trick);
  }
  /// Sets the call of call number n (1-based) in a room.
  void Call(int room, int n, i16 call) { script[{room, n}] = call; }

  std::map<std::pair<int, int>, i16> script;
  std::map<std::pair<int, int>, int> callsAsked;
  std::vector<i16> hintModes;  // the bidding engine's hint mode at every call asked
  std::map<int, int> cardsAsked;
  std::vector<int> takenBackTo;  // the trick of every take-back the play engine was told of
};

/// A deal in PBN form as a board row of hand texts.
inline HandTextTable TextsOfPbn(const std::string& pbn) {
  std::string error;
  const auto deal = PbnToDeal(pbn, error);
  EXPECT_TRUE(deal.has_value()) << error;
  return HandToText(deal.value_or(HandTable{}));
}

// Every seat holds one whole suit: North spades, East hearts, South diamonds, West clubs.
inline constexpr const char* kOneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
// An ordinary deal used for boards that only need to be valid.
inline constexpr const char* kPlainDeal =
    "N:AKQ2.K32.Q32.K32 J43.AQJ4.AK4.A54 T98.T98.T98.QJT9 765.765.J765.876";

/// A fixture with a fresh game directory, a scripted screen, scripted engines and a
/// seeded random source.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "kelvara_table_" + std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    // The process number keeps two runs of the same test (two build trees) apart.
    dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    controller.reset();
    std::filesystem::remove_all(dir);
  }

  /// Creates the controller and runs its start-up.
  TableController& Start() {
    controller = std::make_unique<TableController>(screen, random, dir.string(), &engines);
    controller->SetClock([] { return DateTime{2024, 5, 6, 7, 8, 9}; });
    controller->StartUp();
    return *controller;
  }

  /// Writes a hand file whose board b has deals[b - 1] (kPlainDeal beyond the list) and
  /// returns its path.
  std::string WriteHands(const std::vector<std::string>& deals) {
    BuiltInHandTable table;
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      const std::string pbn = static_cast<std::size_t>(b) <= deals.size()
                                  ? deals[static_cast<std::size_t>(b - 1)]
                                  : std::string(kPlainDeal);
      StoreHandTextInRow(table, b, TextsOfPbn(pbn));
    }
    const std::string path = (dir / "set.Hnd").string();
    EXPECT_TRUE(WriteHandFile(path, table, DateTime{}));
    return path;
  }

  /// Starts a built-in match from the given deals (answering the question with Yes).
  void StartBuiltIn(const std::vector<std::string>& deals) {
    screen.fileToOpen = WriteHands(deals);
    controller->StartBuiltInMatch();
  }

  /// Board 1 of a built-in match with `deal`; South opens 1NT, everyone else passes, and
  /// the user clicks the table to start the play.
  void SouthPlaysOneNoTrump(const char* deal) {
    Start();
    StartBuiltIn({deal});
    ASSERT_EQ(controller->Display().TableState, TableWaitCall);
    Bid(BidCode(1, NoTrump));
    ASSERT_EQ(controller->Display().TableState, TableWaitPlay);
    controller->ClickTable();
  }

  /// Makes South's call through the bid box: the buttons of the call, then OK.
  void Bid(i16 call) {
    auto& c = *controller;
    if (call == Pass)
      c.ClickPass();
    else if (call == Double)
      c.ClickDouble();
    else if (call == Redouble)
      c.ClickRedouble();
    else {
      c.ClickLevel(CallLevel(call) - 1);
      if (CallStrain(call) == NoTrump)
        c.ClickNoTrump();
      else
        c.ClickSuit(3 - CallStrain(call));
    }
    c.ClickOk();
  }

  /// Clicks the user's lowest legal card of the seat the table waits for.
  void PlayUserCard() {
    auto& c = *controller;
    const int seat = c.Display().TableState == TableWaitNorth ? North : South;
    const Card card = FallbackCard(c.State(), seat, kNoCard);
    const auto& row = seat == North ? c.Display().Hands.NorthCards : c.Display().Hands.SouthCards;
    for (int slot = 0; slot < kHandSlots; ++slot) {
      if (row[static_cast<std::size_t>(slot)] == CodeOfCard(card)) {
        c.ClickCard(seat, slot);
        return;
      }
    }
    ADD_FAILURE() << "card " << CardText(card) << " is not shown in its row";
  }

  /// Answers the waits of the play (a click after each trick, the user's lowest legal card)
  /// until `reached` holds; any other wait is a failure.
  void PlayUntil(const std::function<bool()>& reached) {
    for (int guard = 0; guard < 200; ++guard) {
      if (reached()) return;
      const i16 st = controller->Display().TableState;
      if (st == TableWaitTrick) {
        controller->ClickTable();
      } else if (st == TableWaitNorth || st == TableWaitSouth) {
        PlayUserCard();
      } else {
        ADD_FAILURE() << "unexpected wait " << st;
        return;
      }
    }
    ADD_FAILURE() << "the play did not get there";
  }

  /// Answers every wait of the play until the table waits for something else.
  void PlayOutUserSeats() {
    auto& c = *controller;
    for (int guard = 0; guard < 200; ++guard) {
      const i16 st = c.Display().TableState;
      if (st == TableWaitPlay || st == TableWaitTrick)
        c.ClickTable();
      else if (st == TableWaitNorth || st == TableWaitSouth)
        PlayUserCard();
      else
        return;
    }
    ADD_FAILURE() << "the play did not end";
  }

  std::filesystem::path dir;
  ScriptedScreen screen;
  ScriptedEngines engines;
  SeededRandom random{7};
  std::unique_ptr<TableController> controller;
};

}  // namespace kelvara::test
