#pragma once
// Why the engine made a call: the dispatch row, the decision procedures it went
// through with the row of each that decided, and what the final checks changed.

#include <string>
#include <vector>

#include "model/encodings.h"

namespace kelvara {

/// One decision procedure on the way to the call.
struct TraceStep {
  std::string Procedure;
  std::string Row;   // label of the row that decided ("5", "K1"); empty when none was marked
  std::string Note;  // free remark of the procedure (a filter that changed the call, ...)
  int Depth = 0;     // 0 for the procedure the dispatcher chose, 1 for one it called, ...
  bool NotYetBuilt = false;
};

/// The record of one ChooseCall.
struct CallTrace {
  i16 Seat = -1;
  i16 CallNumber = 0;            // CallCount while the call was decided
  int DispatchRow = 0;           // row 1..13 of the dispatch table
  std::string Procedure;         // the procedure that row chose; empty when the row itself gives Pass
  std::vector<TraceStep> Steps;  // procedures in the order they were entered
  i16 Chosen = 0;                // the call the chosen procedure (or the row) gave
  std::string Replacement;       // "PassOutSeatCall" or "PenaltyDoubleCall" when a Pass was handed on
  int ReplacementStep = -1;      // index in Steps where the replacement's own steps begin
  i16 Replaced = 0;              // the call after that replacement
  bool MadeLegal = false;        // the final check turned an unusable call into Pass
  i16 Result = 0;                // the call ChooseCall returned

  /// True when any procedure on the way is not built yet.
  bool NotYetBuilt() const;
  /// The whole trace on one line.
  std::string Text() const;
};

}  // namespace kelvara
