// The one place that talks to the DDS library: its header defines global names and macros,
// so no other file of the game includes it. The adapter turns the game's deal table into the
// library's holdings, its results back into the game's order of seats and strains, and its
// error codes into texts.
#include <dds/dll.h>

#include <array>
#include <cstring>
#include <iterator>
#include <mutex>

#include "analysis/double_dummy_solver.h"
#include "model/hand_text.h"

namespace kelvara {
namespace {

using std::size_t;

// The library keeps its tables and threads in global state: one call at a time.
std::mutex& SolverMutex() {
  static std::mutex mutex;
  return mutex;
}

// Called under the solver mutex before the first solve: lets the library size its threads
// and memory to the machine, as it asks on this system.
void ConfigureOnce() {
  static bool configured = false;
  if (configured) return;
  SetMaxThreads(0);  // 0: the library picks the thread count from the cores and memory
  configured = true;
}

// The library's strain of one of the game's: it counts spades, hearts, diamonds, clubs,
// no trump as 0..4, the game clubs up to spades and then no trump.
constexpr int LibraryStrain(int strain) {
  return strain == NoTrump ? 4 : 3 - strain;
}

// The library's vulnerability code of the game's: the game has 0 none, 1 N-S, 2 E-W,
// 3 both; the library 0 none, 1 both, 2 N-S, 3 E-W.
constexpr int LibraryVul(int vul) {
  constexpr std::array<int, 4> kCodes = {0, 2, 3, 1};
  return kCodes[static_cast<size_t>(vul)];
}

// The deal as the library's holdings: one bit per rank (bit 2 the deuce .. bit 14 the ace)
// for each seat (North first, as in the game) and suit (spades first).
ddTableDeal LibraryDeal(const HandTable& deal) {
  ddTableDeal out{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      unsigned int holding = 0;
      for (int rank = 2; rank <= kAce; ++rank) {
        if (deal[static_cast<size_t>(rank)][static_cast<size_t>(suit)][static_cast<size_t>(seat)] != 0) {
          holding |= 1U << rank;
        }
      }
      out.cards[seat][LibraryStrain(suit)] = holding;
    }
  }
  return out;
}

std::string LibraryError(const char* what, int code) {
  char text[80] = {};
  ErrorMessage(code, text);
  return std::string("double-dummy solver: ") + what + " failed: " + text + " (code " + std::to_string(code) +
         ")";
}

// The deal check's findings as one text; empty for a valid deal.
std::string DealFindings(const HandTable& deal) {
  std::string text;
  for (const std::string& finding : CheckDeal(deal, true)) text += (text.empty() ? "" : " ") + finding;
  return text;
}

}  // namespace

DoubleDummySolve SolveDealFor(const HandTable& deal, int dealer, int vul) {
  DoubleDummySolve solve;
  if (dealer < 0 || dealer >= kSeatCount) {
    solve.error = "the dealer must be a seat 0..3: " + std::to_string(dealer);
    return solve;
  }
  if (vul < 0 || vul > 3) {
    solve.error = "the vulnerability must be 0..3: " + std::to_string(vul);
    return solve;
  }
  // The library ends the whole process on some malformed deals: only a full deal reaches it.
  if (const std::string findings = DealFindings(deal); !findings.empty()) {
    solve.error = "the deal is not valid: " + findings;
    return solve;
  }

  const ddTableDeal tableDeal = LibraryDeal(deal);
  ddTableResults table{};
  parResultsDealer par{};
  {
    const std::lock_guard<std::mutex> lock(SolverMutex());
    ConfigureOnce();
    if (const int rc = CalcDDtable(tableDeal, &table); rc != RETURN_NO_FAULT) {
      solve.error = LibraryError("the table", rc);
      return solve;
    }
    if (const int rc = DealerPar(&table, &par, dealer, LibraryVul(vul)); rc != RETURN_NO_FAULT) {
      solve.error = LibraryError("the par", rc);
      return solve;
    }
  }

  DoubleDummyResult result;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    for (int strain = 0; strain < kStrainCount; ++strain) {
      result.Tricks[static_cast<size_t>(seat)][static_cast<size_t>(strain)] =
          table.resTable[LibraryStrain(strain)][seat];
    }
  }
  result.ParScoreNS = par.score;  // the dealer par is given from North-South's side
  const int listed = static_cast<int>(std::size(par.contracts));
  const int contracts = par.number < 0 ? 0 : (par.number > listed ? listed : par.number);
  for (int i = 0; i < contracts; ++i) {
    result.ParContracts.emplace_back(par.contracts[i], ::strnlen(par.contracts[i], sizeof par.contracts[i]));
  }
  solve.result = std::move(result);
  return solve;
}

DoubleDummySolve SolveDeal(const HandTable& deal, int boardNo) {
  if (boardNo < 1 || boardNo > kBoardsPerMatch) {
    DoubleDummySolve solve;
    solve.error = "the board must be 1.." + std::to_string(kBoardsPerMatch) + ": " + std::to_string(boardNo);
    return solve;
  }
  return SolveDealFor(deal, DealerOfBoard(boardNo), StandardBoardVul()[static_cast<size_t>(boardNo)]);
}

}  // namespace kelvara
