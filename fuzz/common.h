#pragma once
// What the fuzz targets share: the input as text or bytes, a fixed deal to bid and play on,
// and the stop for a broken promise (a record that does not read back as written).

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/data_file.h"
#include "model/state.h"

namespace kelvara::fuzz {

/// The input as a text of one-byte characters.
std::string AsText(const std::uint8_t* data, std::size_t size);

/// The input as record bytes.
Bytes AsBytes(const std::uint8_t* data, std::size_t size);

/// A deal with something for every seat to bid, for the call and card targets.
HandTable FixedDeal();

/// True the first time a deal is seen in this run: checks that depend on the deal alone
/// need not be repeated for every input that holds it (the fuzzer mostly changes one board
/// of a file at a time). Keeps at most a bounded number of deals, then starts again.
bool FirstTime(const HandTable& deal);

/// Reports a broken promise and aborts, so the fuzzer keeps the input.
[[noreturn]] void Broken(const char* what);

}  // namespace kelvara::fuzz
