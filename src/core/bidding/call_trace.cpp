#include "bidding/call_trace.h"

namespace kelvara {
namespace {

std::string CallOrCode(i16 call) {
  const std::string text = CallText(call);
  return text.empty() ? "code " + std::to_string(call) : text;
}

}  // namespace

bool CallTrace::NotYetBuilt() const {
  for (const TraceStep& s : Steps) {
    if (s.NotYetBuilt) return true;
  }
  return false;
}

std::string CallTrace::Text() const {
  std::string out = SeatName(Seat) + " call " + std::to_string(CallNumber) + ": dispatch row " +
                    std::to_string(DispatchRow) + " ";
  if (Procedure.empty()) out += "(Pass by the row)";
  bool first = true;
  for (const TraceStep& s : Steps) {
    if (!first) out += s.Depth > 0 ? " > " : " | ";
    first = false;
    out += s.Procedure;
    if (!s.Row.empty()) out += " row " + s.Row;
    if (s.NotYetBuilt) out += " (not yet built)";
    if (!s.Note.empty()) out += " [" + s.Note + "]";
  }
  out += " -> " + CallOrCode(Chosen);
  if (!Replacement.empty()) {
    out += "; Pass handed to " + Replacement + " -> " + CallOrCode(Replaced);
  }
  if (MadeLegal) out += "; not allowed here, made Pass";
  out += "; call " + CallOrCode(Result);
  return out;
}

}  // namespace kelvara
