/*
 * Replays a finished board from its saved record and lists every departure from the rules of
 * bridge that it finds. The deal is checked first; then, for each room, the auction yields a
 * contract, the play of that contract yields a trick count, and both are held against the score
 * row. Each of these steps feeds the next, so an auction or play that cannot be followed ends the
 * checks of that room but not of the other. The IMPs need a result from both rooms, and the saved
 * file is read back last. All findings go through one Findings object, whose place must be set
 * before anything is added.
 */
#include "cli/match_invariants.h"

#include <optional>

#include "model/auction.h"
#include "model/hand_text.h"

namespace kelvara::cli {
namespace {

constexpr int kMaxCalls = kAuctionRows * kSeatCount;

std::size_t At(int i) {
  return static_cast<std::size_t>(i);
}

// Partners sit two seats apart in the numbering North 0, East 1, South 2, West 3, so parity gives
// the side.
int SideOf(int seat) {
  return seat % 2;  // 0 North-South, 1 East-West
}

// Collects the broken invariants of one board, each line prefixed with where it was found.
class Findings {
 public:
  // Keeps a reference to the caller's list, which must outlive this object.
  explicit Findings(std::vector<std::string>& lines) : lines_(lines) {}
  void SetPlace(std::string place) { place_ = std::move(place); }
  void Add(const std::string& text) { lines_.push_back(place_ + ": " + text); }

 private:
  std::vector<std::string>& lines_;
  std::string place_;
};

std::string CardName(int suit, int rank) {
  return SuitName(suit) + " " + RankName(rank);
}

// 52 distinct cards, thirteen to each seat, nothing outside the card cells.
void CheckDeal(const HandTable& deal, Findings& f) {
  std::array<int, kSeatCount> held{};
  for (int rank = 0; rank < kRankSlots; ++rank) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      int holders = 0;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        if (deal[At(rank)][At(suit)][At(seat)] == 0) continue;
        ++holders;
        ++held[At(seat)];
      }
      // The table has more rank slots than there are cards, and the spare ones must stay zero. For
      // a real card, 0 holders means it is missing and 2 or more that it is duplicated.
      const bool card = rank >= 2 && rank <= kAce;
      if (card && holders != 1)
        f.Add(CardName(suit, rank) + " is held by " + std::to_string(holders) + " seats");
      if (!card && holders != 0) f.Add("a cell outside the cards is set (rank " + std::to_string(rank) + ")");
    }
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (held[At(seat)] != 13) f.Add(SeatName(seat) + " holds " + std::to_string(held[At(seat)]) + " cards");
  }
}

// The contract an auction reaches by the rules: 0 when it is passed out.
struct Reached {
  i16 contract = 0;
  int doubled = 0;  // 0, 1 doubled, 2 redoubled
  int declarer = -1;
};

// Replays the auction call by call from the dealer: every call must be legal where it is
// made, the auction must end (four passes, or three after a bid; or the table's limit of 32
// calls, which passes the board out) and no call may follow its end.
std::optional<Reached> CheckAuction(const AuctionTable& auction, int dealer, Findings& f) {
  Reached r;
  // The seat of the last bid, which need not be the declarer: that is the partner who first named
  // the strain.
  int bidder = -1;
  int passes = 0;
  bool ended = false;
  // Storing seat + 1 lets the zero fill mean that the side has not named the strain, since North
  // is seat 0.
  std::array<std::array<int, kStrainCount>, 2> firstToName{};  // [side][strain]: seat + 1
  for (int n = 1; n <= kMaxCalls; ++n) {
    const int seat = SeatOfCall(dealer, n);
    // The row follows the call number, not the seat: calls 1 to 4 are in row 0 and call 5 opens
    // row 1, whoever deals.
    const i16 call = auction[At((n - 1) / 4)][At(seat)];
    const std::string what =
        "call " + std::to_string(n) + " by " + SeatName(seat) + " (" + CallText(call) + ")";
    // The loop goes on after the end, because every remaining cell must be empty.
    if (ended) {
      if (call != 0) {
        f.Add(what + " follows the end of the auction");
        return std::nullopt;
      }
      continue;
    }
    if (call == 0) {
      f.Add("the auction stops after " + std::to_string(n - 1) + " calls without ending");
      return std::nullopt;
    }
    bool legal = true;
    if (call == Pass) {
      ++passes;
    } else if (IsBid(call)) {
      // A plain comparison is enough as long as bid codes rise with level and then strain; a
      // contract of 0 lets the first bid through.
      legal = call > r.contract;
      r.contract = call;
      bidder = seat;
      r.doubled = 0;
      passes = 0;
      int& first = firstToName[At(SideOf(seat))][At(CallStrain(call))];
      if (first == 0) first = seat + 1;
    } else if (call == Double) {
      // The contract is tested first because bidder is still -1 before any bid, and no side can be
      // taken from it.
      legal = r.contract != 0 && r.doubled == 0 && SideOf(bidder) != SideOf(seat);
      r.doubled = 1;
      passes = 0;
    } else if (call == Redouble) {
      // A doubled state of 1 already implies a bid, so bidder is a real seat here.
      legal = r.doubled == 1 && SideOf(bidder) == SideOf(seat);
      r.doubled = 2;
      passes = 0;
    } else {
      legal = false;
    }
    if (!legal) {
      f.Add(what + " is not a legal call there");
      return std::nullopt;
    }
    ended = (r.contract == 0 && passes == 4) || (r.contract != 0 && passes == 3);
  }
  // An auction that uses up the table without ending is returned as passed out, with a fresh
  // Reached that drops any contract bid.
  if (!ended || r.contract == 0) return Reached{};
  // If North bids 1H, South 4H and all pass, bidder is South, but the entry for North-South in
  // hearts holds 1, so the declarer is 0, North.
  r.declarer = firstToName[At(SideOf(bidder))][At(CallStrain(r.contract))] - 1;
  return r;
}

// True when card a beats card b (b is winning the trick so far).
bool Beats(DecodedCard a, DecodedCard b, int trump) {
  if (a.CardSuit == b.CardSuit) return a.CardRank > b.CardRank;
  // Across suits only a trump wins. When the best card is already a trump, any card of another
  // suit fails this test, and so does every discard at no trump.
  return trump != NoTrump && a.CardSuit == trump;
}

// Plays the record trick by trick from the deal: every card held and not played before, suit
// followed when possible, each trick led by the winner of the one before and won by its best
// card. Returns the declaring side's tricks.
std::optional<int> CheckPlay(const PlayTable& play, const HandTable& deal, const Reached& c, Findings& f) {
  if (c.contract == 0) {
    for (const auto& trick : play) {
      for (const i16 v : trick) {
        // An unused cell of the play table holds -1, so any other value means that something was
        // recorded.
        if (v != -1) {
          f.Add("a board passed out has a play record");
          return std::nullopt;
        }
      }
    }
    return 0;
  }
  // A working copy from which cards are removed as they are played, so playing the same card twice
  // shows up as a card not held.
  HandTable hands = deal;
  const int trump = CallStrain(c.contract);
  // The opening lead comes from the seat after the declarer.
  int leader = NextSeat(c.declarer);
  std::array<int, 2> tricks{};
  for (int t = 0; t < kTricks; ++t) {
    const auto& trick = play[At(t)];
    const std::string where = "trick " + std::to_string(t + 1);
    if (trick[PlayColumnLeader] != leader) {
      f.Add(where + " is led by " + std::to_string(trick[PlayColumnLeader]) + ", not by " + SeatName(leader));
      return std::nullopt;
    }
    DecodedCard best{};
    int winner = leader;
    int ledSuit = -1;
    for (int k = 0; k < kSeatCount; ++k) {
      const int seat = (leader + k) % kSeatCount;
      // Cells are indexed by seat, while k counts the order of play: with South leading, the seats
      // are read as 2, 3, 0, 1.
      const int code = trick[At(seat)];
      // The range is checked before decoding, because the decoded rank and suit index the hands.
      if (code < 1 || code > 52) {
        f.Add(where + " has no card of " + SeatName(seat));
        return std::nullopt;
      }
      const DecodedCard card = DecodeCard(code);
      i16& cell = hands[At(card.CardRank)][At(card.CardSuit)][At(seat)];
      if (cell == 0) {
        f.Add(where + ": " + SeatName(seat) + " plays " + CardName(card.CardSuit, card.CardRank) +
              ", which it does not hold");
        return std::nullopt;
      }
      if (k == 0) {
        ledSuit = card.CardSuit;
        best = card;
      } else {
        // Looks at what the seat still holds, so a suit run out in earlier tricks no longer has to
        // be followed.
        bool canFollow = false;
        for (int rank = 2; rank <= kAce; ++rank)
          canFollow = canFollow || hands[At(rank)][At(ledSuit)][At(seat)] != 0;
        if (card.CardSuit != ledSuit && canFollow) {
          f.Add(where + ": " + SeatName(seat) + " revokes with " + CardName(card.CardSuit, card.CardRank));
          return std::nullopt;
        }
        if (Beats(card, best, trump)) {
          best = card;
          winner = seat;
        }
      }
      cell = 0;
    }
    // Nothing later depends on this column, so the replay goes on. A wrong winner stops it,
    // because the leader of the next trick would be in doubt.
    if (trick[PlayColumnLed] != trick[At(leader)]) f.Add(where + ": the card led is recorded wrongly");
    if (trick[PlayColumnWinner] != winner) {
      f.Add(where + " is won by " + SeatName(winner) + ", recorded for " +
            std::to_string(trick[PlayColumnWinner]));
      return std::nullopt;
    }
    ++tricks[At(SideOf(winner))];
    leader = winner;
  }
  return tricks[At(SideOf(c.declarer))];
}

// The room's columns of the score row against the contract and tricks, scored by the
// scoring module. Returns North-South's result of the room.
std::optional<int> CheckRoomScore(const ScoreRow& row, int room, int vul, const Reached& c, int made,
                                  Findings& f) {
  const int base = RoomBase(room);
  // Both rooms use the same column offsets, counted from the room's own base.
  auto col = [&](int offset) { return static_cast<int>(row[At(base + offset)]); };
  // At most one of the two columns may be non-zero, so the difference is a signed result: 0 and 50
  // give -50 for North-South.
  const int ns = col(RoomScoreNS) - col(RoomScoreEW);
  if (col(RoomScoreNS) < 0 || col(RoomScoreEW) < 0 || (col(RoomScoreNS) != 0 && col(RoomScoreEW) != 0)) {
    f.Add("the score columns hold " + std::to_string(col(RoomScoreNS)) + " and " +
          std::to_string(col(RoomScoreEW)));
  }
  if (c.contract == 0) {
    if (col(RoomContract) != 0 || col(RoomDeclarer) != -1 || ns != 0)
      f.Add("a board passed out has a result");
    return ns;
  }
  if (col(RoomContract) != c.contract || col(RoomDoubled) != c.doubled || col(RoomDeclarer) != c.declarer) {
    f.Add("the score row holds " + ContractText(col(RoomContract), col(RoomDoubled)) + " by " +
          std::to_string(col(RoomDeclarer)) + ", the auction reached " + ContractText(c.contract, c.doubled) +
          " by " + SeatName(c.declarer));
  }
  // 4S needs 10 tricks. With 11 the row must show made 5 and down 0; with 8, made 0 and down 2.
  const int needed = CallLevel(c.contract) + 6;
  const int expectMade = made >= needed ? made - 6 : 0;
  const int expectDown = made < needed ? needed - made : 0;
  if (col(RoomMade) != expectMade || col(RoomDown) != expectDown) {
    f.Add("the score row counts made " + std::to_string(col(RoomMade)) + " down " +
          std::to_string(col(RoomDown)) + " for " + std::to_string(made) + " tricks");
  }
  const int score = ContractScore(c.contract, c.doubled, IsSideVulnerable(vul, c.declarer), made);
  // The scoring speaks for the declaring side, so the sign turns when East or West declares: -100
  // for East is 100 for North-South.
  const int expectNs = IsNorthSouth(c.declarer) ? score : -score;
  if (ns != expectNs) {
    f.Add("North-South score " + std::to_string(ns) + ", the scoring gives " + std::to_string(expectNs));
  }
  return ns;
}

}  // namespace

std::vector<std::string> BrokenInvariants(const FinishedBoard& board) {
  std::vector<std::string> lines;
  Findings f(lines);
  const std::string name = "board " + std::to_string(board.boardNo);
  f.SetPlace(name);
  // Must come before the board number is used as an index, and nothing further can be checked
  // without a valid one.
  if (board.boardNo < 1 || board.boardNo > kBoardsPerMatch) {
    f.Add("no such board");
    return lines;
  }
  // The match, scores and deal pointers are used without a null test, so the caller must set all
  // three.
  const MatchRecord& match = *board.match;
  const auto b = At(board.boardNo);
  const ScoreRow& row = (*board.scores)[b];

  CheckDeal(*board.deal, f);
  if (TextToHand(HandTextOfRow(match.SavedHandTexts, board.boardNo)) != *board.deal) {
    f.Add("the saved hand texts are not the deal played");
  }
  // Compares the rows of the whole match, not just this board's, so the record must have been
  // stored after the latest score was entered.
  if (match.SavedScoreRows != *board.scores) f.Add("the saved score rows differ from the match's");
  const int vul = StandardBoardVul()[b];
  if (row[ScoreVul] != vul || row[ScoreBoard] != board.boardNo)
    f.Add("the score row's board or vulnerability is wrong");

  // Stays empty for a room whose auction or play could not be followed, which holds back the IMP
  // check below.
  std::array<std::optional<int>, 2> nsResult;
  for (const int room : {OpenRoom, CloseRoom}) {
    f.SetPlace(name + (room == OpenRoom ? " Open Room" : " Close Room"));
    const AuctionTable& auction = room == OpenRoom ? match.SavedOpenAuction[b] : match.SavedCloseAuction[b];
    const PlayTable& play = room == OpenRoom ? match.SavedOpenPlay[b] : match.SavedClosePlay[b];
    const std::optional<Reached> reached = CheckAuction(auction, DealerOfBoard(board.boardNo), f);
    if (!reached) continue;
    const std::optional<int> made = CheckPlay(play, *board.deal, *reached, f);
    if (!made) continue;
    nsResult[At(room)] = CheckRoomScore(row, room, vul, *reached, *made, f);
  }

  f.SetPlace(name);
  if (nsResult[0] && nsResult[1]) {
    // Open Room minus Close Room, both from North-South's side: a positive difference gives the
    // IMPs to team A, a negative one to team B, and 0 to neither. The IMPs are used as they come
    // for both signs, so ImpsForDifference must return a size without a sign.
    const int difference = *nsResult[0] - *nsResult[1];
    const int imps = ImpsForDifference(difference);
    const int teamA = difference > 0 ? imps : 0;
    const int teamB = difference < 0 ? imps : 0;
    if (row[ScoreTeamAImps] != teamA || row[ScoreTeamBImps] != teamB) {
      f.Add("IMPs " + std::to_string(row[ScoreTeamAImps]) + " to " + std::to_string(row[ScoreTeamBImps]) +
            ", the scale gives " + std::to_string(teamA) + " to " + std::to_string(teamB));
    }
  }

  MatchRecord reread;
  const DataFileResult read = ReadMatchFile(board.savedMatchPath, reread, IfMissing::Leave);
  if (!read.ok()) {
    f.Add("the saved match does not read back: " + read.detail);
  } else if (reread != match) {
    f.Add("the saved match reads back different from the record written");
  }
  return lines;
}

}  // namespace kelvara::cli
