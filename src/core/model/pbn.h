#pragma once
// Deals in PBN's deal form: "N:" then North, East, South, West, each hand as
// spades.hearts.diamonds.clubs with T for the ten.

#include <optional>
#include <string>

#include "model/state.h"

namespace kelvara {

/// The PBN deal text of a hand table, starting with North.
std::string DealToPbn(const HandTable& deal);

/// The PBN deal text of a hand table, starting with `firstSeat` and going round clockwise
/// (an exported game starts with its dealer).
std::string DealToPbn(const HandTable& deal, int firstSeat);

/// Parses a PBN deal (any first seat N, E, S or W). Returns nothing and sets
/// `error` when the text is not 52 distinct cards in four hands of 13.
std::optional<HandTable> PbnToDeal(const std::string& text, std::string& error);

}  // namespace kelvara
