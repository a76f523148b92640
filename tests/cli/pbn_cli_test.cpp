// kelvara-cli match with PBN files, run as a program: --pbn writes every board of every
// match played, and --hands takes a PBN file (written by another program, or by the
// export itself) as its 16 boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "files/match_file.h"
#include "files/results_log.h"
#include "model/hand_file.h"
#include "model/hand_text.h"
#include "model/pbn.h"
#include "model/pbn_import.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

using testing::Lines;
using testing::ReadAll;
using testing::RunResult;

const fs::path kPbnData = fs::path(KELVARA_TEST_DATA) / "pbn";

class PbnCli : public testing::CliRunner {
 protected:
  // The command is given once here, so the argument lists of the tests start at the options.
  PbnCli() : CliRunner("match") {}
};

// One game of an exported file: its tags and the lines of its Play section.
struct Game {
  std::map<std::string, std::string> tags;
  std::vector<std::string> play;  // one trick a line
  bool playCut = false;           // the section ended with "*"
};

// Splits the text line by line. An Event tag opens a new game, and tags before the first one are
// dropped. Lines that are not tags are kept only inside a Play section, so the calls of an auction
// are passed over.
std::vector<Game> Games(const std::string& text) {
  std::vector<Game> games;
  bool inPlay = false;
  // The raw string needs the delimiter re, because the pattern itself contains )" and would
  // otherwise end there.
  const std::regex tag(R"re(\[(\w+) "(.*)"\])re");
  for (std::string line : Lines(text)) {
    // The export ends its lines with CR LF. A CR left at the end would keep regex_match, which has
    // to match the whole line, from seeing any tag.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch m;
    if (std::regex_match(line, m, tag)) {
      if (m[1] == "Event") games.emplace_back();
      if (games.empty()) continue;
      games.back().tags[m[1]] = m[2];
      // Set anew at each tag, so any tag after Play closes the section.
      inPlay = m[1] == "Play";
    } else if (line.empty() || line[0] == '%') {
      inPlay = false;
    } else if (inPlay && line == "*") {
      games.back().playCut = true;
    } else if (inPlay) {
      games.back().play.push_back(line);
    }
  }
  return games;
}

// N, E, S, W give 0 to 3. An empty string would be found at position 0 and pass for North, so the
// empty Declarer of a passed out game must not come here.
int SeatOf(const std::string& letter) {
  return static_cast<int>(std::string("NESW").find(letter));
}

// Needs a real contract, with the level as first character and the strain as second; "Pass" has no
// strain to find.
int Strain(const std::string& contract) {  // "4HX" -> hearts
  const char c = contract[1];
  return c == 'N' ? NoTrump : static_cast<int>(std::string("CDHS").find(c));
}

// Replays a complete play: every card is held by the seat of its column, no card twice,
// and the winners of the tricks give the declaring side the tricks of the Result tag.
void CheckCompletePlay(const Game& g, const HandTable& deal) {
  const int leader0 = SeatOf(g.tags.at("Play"));
  const int declarer = SeatOf(g.tags.at("Declarer"));
  const int trump = Strain(g.tags.at("Contract"));
  // The opening lead comes from the seat after the declarer: with West (3) as declarer, North (0)
  // leads. A failed ASSERT leaves only this function, and the caller goes on with the next room.
  ASSERT_EQ(leader0, (declarer + 1) % 4);
  ASSERT_EQ(g.play.size(), 13u);
  std::set<std::string> seen;
  int leader = leader0;
  int declarerTricks = 0;
  for (const std::string& line : g.play) {
    std::istringstream in(line);
    std::vector<std::string> cards;
    for (std::string c; in >> c;) cards.push_back(c);
    ASSERT_EQ(cards.size(), 4u) << line;
    for (int k = 0; k < 4; ++k) {
      // The columns stay with the seats for the whole section: column k belongs to the k-th seat
      // from the opening leader, whoever led the trick.
      const int seat = (leader0 + k) % 4;
      const std::string& c = cards[static_cast<std::size_t>(k)];
      ASSERT_EQ(c.size(), 2u) << line;
      const int suit = static_cast<int>(std::string("CDHS").find(c[0]));
      // The position in the string plus 2 is the rank, from 2 for '2' to 14 for 'A'. An unknown
      // letter gives 1, which the next line stops before it is used as an index into the deal.
      const int rank = static_cast<int>(std::string("23456789TJQKA").find(c[1])) + 2;
      ASSERT_TRUE(suit >= 0 && rank >= 2) << c;
      EXPECT_EQ(deal[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)]
                    [static_cast<std::size_t>(seat)],
                1)
          << c << " is not " << SeatName(seat) << "'s";
      // insert reports false for a card already in the set; over 13 tricks of four cards this
      // means that the whole pack was played.
      EXPECT_TRUE(seen.insert(c).second) << c << " played twice";
    }
    // The trick in the order played, from its leader: the highest trump, else the highest
    // card of the suit led.
    int best = -1;
    int bestSuit = -1;
    int bestRank = 0;
    for (int k = 0; k < 4; ++k) {
      const int seat = (leader + k) % 4;
      // Turns the seat back into its column. With East (1) as opening leader, North (0) is in
      // column (0-1+4) % 4 = 3.
      const std::string& c = cards[static_cast<std::size_t>((seat - leader0 + 4) % 4)];
      const int suit = static_cast<int>(std::string("CDHS").find(c[0]));
      const int rank = static_cast<int>(std::string("23456789TJQKA").find(c[1])) + 2;
      // The first card always leads the trick. After that a card wins by a higher rank in the
      // winning suit, or as the first trump. With hearts led and spades trump, HK, S2, S5, HA goes
      // to S5: S2 trumps, S5 beats it in suit, and HA matches neither case.
      if (best < 0 || (suit == bestSuit && rank > bestRank) || (suit == trump && bestSuit != trump)) {
        best = seat;
        bestSuit = suit;
        bestRank = rank;
      }
    }
    // A trick won by the declarer's partner counts as well, since Result is the number of tricks
    // of the side.
    if (IsNorthSouth(best) == IsNorthSouth(declarer)) ++declarerTricks;
    // The winner leads to the next trick, which changes the order in which its cards are compared
    // but not their columns.
    leader = best;
  }
  EXPECT_EQ(std::to_string(declarerTricks), g.tags.at("Result"));
}

TEST_F(PbnCli, EveryBoardOfEveryMatchIsWrittenAndItsDealsPlaysAndResultsHoldTogether) {
  const fs::path game = dir_ / "game";
  const std::string pbn = PathOf("out.pbn");
  // The same seed without --pbn, in a directory of its own so that the two runs share no files.
  const RunResult plain = Run({"--seed", "17", "--matches", "2", "--dir", (dir_ / "plain").string()});
  const RunResult r = Run({"--seed", "17", "--matches", "2", "--dir", game.string(), "--pbn", pbn});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, plain.out);  // the output does not change with --pbn

  const std::string text = ReadAll(pbn);
  ASSERT_EQ(text.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
  const std::vector<Game> games = Games(text);
  ASSERT_EQ(games.size(), 2u * 16 * 2);
  const std::vector<PbnDeal> deals = ReadPbnDeals(text);
  // The import and the parser above must find the same number of games, because one index is used
  // for both lists below.
  ASSERT_EQ(deals.size(), games.size());

  const std::vector<std::string> out = Lines(r.out);
  // Group 1 is the whole result, 2 the contract, 3 the stars of a double or redouble, 4 the
  // declarer and 5 the tricks over or under. The inner (?:...) keeps the strain from taking a
  // number of its own.
  const std::regex room(R"((passed out|(\d(?:C|D|H|S|NT))(\*{0,2}) by (\w+) (=|[+-]\d+)) \(N-S [+-]?\d+\))");
  int complete = 0;
  for (int match = 0; match < 2; ++match) {
    // Export then import: every deal of the match is the deal of its board in the log.
    BuiltInHandTable logged;
    ASSERT_FALSE(ReadHandFile((game / ResultsLogName(match)).string(), logged).has_value());
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      // A match prints 17 lines, 16 boards and a total, hence the step of 17.
      const std::string boardLine = out[static_cast<std::size_t>(match * 17 + b - 1)];
      // The offsets skip the labels "Open " and "; Close ". The Open text still runs on to the end
      // of the line and is cut at its first closing bracket further down.
      const std::string roomTexts[2] = {boardLine.substr(boardLine.find("Open ") + 5),
                                        boardLine.substr(boardLine.find("; Close ") + 8)};
      for (int rm = 0; rm < 2; ++rm) {
        // Each match has 32 games, two a board with the Open room first: board 3 of the second
        // match in the Closed room is 32 + 2*2 + 1 = 37.
        const std::size_t at = static_cast<std::size_t>(match * 32 + (b - 1) * 2 + rm);
        const Game& g = games[at];
        SCOPED_TRACE("match " + std::to_string(match + 1) + " board " + std::to_string(b) + " room " +
                     std::to_string(rm));
        EXPECT_EQ(g.tags.at("Event"), "Kelvara Bridge match " + std::to_string(match + 1));
        EXPECT_EQ(g.tags.at("Board"), std::to_string(b));
        EXPECT_EQ(g.tags.at("Room"), rm == 0 ? "Open" : "Closed");
        EXPECT_EQ(g.tags.at("Scoring"), "IMP");
        EXPECT_EQ(g.tags.at("South"), "Computer");
        // The deal passes clockwise from North on board 1, so board 5 comes back to North: (5-1) %
        // 4 = 0.
        EXPECT_EQ(g.tags.at("Dealer"), std::string(1, "NESW"[(b - 1) % 4]));
        EXPECT_EQ(g.tags.at("Deal").substr(0, 2), g.tags.at("Dealer") + ":");
        ASSERT_TRUE(deals[at].Valid) << deals[at].Problem;
        EXPECT_EQ(deals[at].Hands, TextToHand(HandTextOfRow(logged, b)));

        // The contract agrees with the tool's own line for the room.
        std::smatch m;
        const std::string roomText = roomTexts[rm].substr(0, roomTexts[rm].find(')') + 1);
        ASSERT_TRUE(std::regex_match(roomText, m, room)) << roomText;
        // A passed out room still has an auction but no declarer and no play, so the checks of
        // tricks are skipped for it.
        if (m[1] == "passed out") {
          EXPECT_EQ(g.tags.at("Contract"), "Pass");
          EXPECT_EQ(g.tags.at("Declarer"), "");
          EXPECT_EQ(g.tags.at("Auction").empty(), false);
          EXPECT_EQ(g.tags.count("Play"), 0u);
          continue;
        }
        const std::string risk = m[3] == "**" ? "XX" : m[3] == "*" ? "X" : "";
        EXPECT_EQ(g.tags.at("Contract"), std::string(m[2]) + risk);
        EXPECT_EQ(g.tags.at("Declarer"), std::string(1, std::string(m[4])[0]));
        const int level = std::string(m[2])[0] - '0';
        const std::string result = m[5];
        // The line counts from the contract while the Result tag counts tricks: 4H +1 gives 6+4+1
        // = 11 and 4H -2 gives 8. stoi accepts the leading plus sign.
        const int tricks = 6 + level + (result == "=" ? 0 : std::stoi(result));
        EXPECT_EQ(g.tags.at("Result"), std::to_string(tricks));
        // Nobody claims in a headless match: every play is whole.
        EXPECT_FALSE(g.playCut);
        CheckCompletePlay(g, deals[at].Hands);
        ++complete;
      }
    }
  }
  // Out of 64 rooms more than 40 must have been played; otherwise many passed out boards could
  // leave the replay check with little to do.
  EXPECT_GT(complete, 40);
}

TEST_F(PbnCli, APbnFileFromTheDealerProgramGivesTheSixteenBoards) {
  for (const char* name : {"dealer_east.pbn", "dealer_west.pbn", "handwritten.pbn"}) {
    SCOPED_TRACE(name);
    const fs::path game = dir_ / name;
    const RunResult r = Run({"--seed", "2", "--hands", (kPbnData / name).string(), "--dir", game.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<PbnDeal> deals = ReadPbnDeals(ReadAll(kPbnData / name), 16);
    BuiltInHandTable logged;
    ASSERT_FALSE(ReadHandFile((game / ResultsLogName(0)).string(), logged).has_value());
    for (int b = 1; b <= kBoardsPerMatch; ++b) {
      // Deals are taken in the order of the file, so board b is entry b-1 of the list.
      EXPECT_EQ(TextToHand(HandTextOfRow(logged, b)), deals[static_cast<std::size_t>(b - 1)].Hands) << b;
    }
  }
}

TEST_F(PbnCli, AnExportedMatchPlaysAgainAsABuiltInMatch) {
  const std::string pbn = PathOf("played.pbn");
  ASSERT_EQ(Run({"--seed", "31", "--pbn", pbn}).code, 0);
  const fs::path game = dir_ / "again";
  // Another seed than the one that produced the file, so equal deals can only come from the file.
  const RunResult r = Run({"--seed", "1", "--hands", pbn, "--dir", game.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // The file holds each board twice (Open and Closed): its first 16 deals are boards 1..8.
  const std::vector<PbnDeal> deals = ReadPbnDeals(ReadAll(pbn));
  BuiltInHandTable logged;
  ASSERT_FALSE(ReadHandFile((game / ResultsLogName(0)).string(), logged).has_value());
  for (int b = 1; b <= kBoardsPerMatch; ++b) {
    // Boards 1 and 2 of the new match are therefore both the old board 1, and board 15 is the old
    // board 8.
    EXPECT_EQ(TextToHand(HandTextOfRow(logged, b)), deals[static_cast<std::size_t>(b - 1)].Hands) << b;
  }
}

TEST_F(PbnCli, ABadDealIsDealtAtRandomWithTheGamesMessage) {
  std::string text = ReadAll(kPbnData / "dealer_east.pbn");
  // Searches from the tag of board 3 to the Deal tag after it and then to its opening quote; the +
  // 1 steps to the first character of the value, which the replacement below covers up to the
  // closing quote.
  const std::size_t from = text.find('"', text.find("[Deal \"", text.find("[Board \"3\"]"))) + 1;
  // Board 3: North's hand given to East as well.
  text.replace(from, text.find('"', from) - from,
               "N:AKQJ.AKQ.AKQ.AKQ AKQJ.AKQ.AKQ.AKQ 6543.765.8765.876 2.432.432.5432");
  const fs::path game = dir_ / "game";
  const RunResult r = Run({"--seed", "4", "--hands", WriteFile("bad.txt", text), "--dir", game.string()});
  EXPECT_EQ(r.code, 1);  // the message counts as an error of the run
  EXPECT_NE(r.err.find("組み込みハンドの内容が不正です。\nハンドをランダムに作成します。"), std::string::npos)
      << r.err;
  BuiltInHandTable logged;
  ASSERT_FALSE(ReadHandFile((game / ResultsLogName(0)).string(), logged).has_value());
  // The deal in the file gives the same cards to North and East, so a valid board 3 in the log
  // shows that it was replaced.
  EXPECT_TRUE(IsValidDeal(TextToHand(HandTextOfRow(logged, 3))));
  EXPECT_EQ(Lines(r.out).size(), 17u);  // the match went on to its end
}

TEST_F(PbnCli, APbnFileWithTooFewDealsStartsNothingAndLosesNothing) {
  const fs::path game = dir_ / "game";
  fs::create_directories(game);
  MatchRecord saved;
  // Stands for a match left unfinished in the directory; its bytes are compared after the run.
  saved.SavedBoardNo = 5;
  ASSERT_TRUE(WriteMatchFile((game / kMatchFileName).string(), saved).ok());
  const std::string before = ReadAll(game / kMatchFileName);

  std::string text = ReadAll(kPbnData / "dealer_east.pbn");
  text.resize(text.find("[Board \"12\"]"));  // a file cut after its 11th deal
  const std::string path = WriteFile("cut.pbn", text);
  const RunResult r = Run({"--hands", path, "--dir", game.string(), "--pbn", PathOf("out.pbn")});
  // The deals are counted before the match begins: the run prints no board, leaves the saved match
  // as it was and creates no export file.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(path + "には組み込みハンドにするPBNのディールが16ありません（11ディール）。"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadAll(game / kMatchFileName), before);
  EXPECT_FALSE(fs::exists(PathOf("out.pbn")));
}

TEST_F(PbnCli, AFileThatCannotBeWrittenIsReported) {
  const RunResult r = Run({"--seed", "3", "--pbn", (dir_ / "no" / "such" / "out.pbn").string()});
  // Unlike a hand file that cannot be used, which gives 2 and no match, a failed export gives 1
  // and the match is still played through: 16 boards and the total.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("out.pbn"), std::string::npos) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 17u);
}

}  // namespace
}  // namespace kelvara
