/*
 * Renders a CallTrace as one line of text and tells whether a step was not yet built. Text cuts
 * Steps at ReplacementStep: the steps before it lead to Chosen, those from it on to Replaced, and
 * Result ends the line. Both methods only read the record.
 */
#include "bidding/call_trace.h"

#include <algorithm>

namespace kelvara {
namespace {

std::string CallOrCode(i16 call) {
  const std::string text = CallText(call);
  return text.empty() ? "code " + std::to_string(call) : text;
}

// The steps [from, to) on one line: nested procedures joined by " > ", others by " | ".
std::string StepsText(const std::vector<TraceStep>& steps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    const TraceStep& s = steps[i];
    if (i > from) out += s.Depth > 0 ? " > " : " | ";
    out += s.Procedure;
    if (!s.Row.empty()) out += " row " + s.Row;
    if (s.NotYetBuilt) out += " (not yet built)";
    if (!s.Note.empty()) out += " [" + s.Note + "]";
  }
  return out;
}

}  // namespace

bool CallTrace::NotYetBuilt() const {
  for (const TraceStep& s : Steps) {
    if (s.NotYetBuilt) return true;
  }
  return false;
}

std::string CallTrace::Text() const {
  // With three steps and ReplacementStep 2, steps 0 and 1 print before the first arrow and step 2
  // after the handover; -1 keeps all three in front.
  const std::size_t split =
      ReplacementStep >= 0 ? std::min(static_cast<std::size_t>(ReplacementStep), Steps.size()) : Steps.size();
  std::string out = SeatName(Seat) + " call " + std::to_string(CallNumber) + ": dispatch row " +
                    std::to_string(DispatchRow) + " ";
  if (Procedure.empty()) out += "(Pass by the row)";
  out += StepsText(Steps, 0, split) + " -> " + CallOrCode(Chosen);
  if (!Replacement.empty()) {
    // With no steps from split on, the replacement's name stands in for them.
    const std::string handedTo = split < Steps.size() ? StepsText(Steps, split, Steps.size()) : Replacement;
    out += "; Pass handed to " + handedTo + " -> " + CallOrCode(Replaced);
  }
  if (MadeLegal) out += "; not allowed here, made Pass";
  out += "; call " + CallOrCode(Result);
  return out;
}

}  // namespace kelvara
