#pragma once
// Names the program shows and uses for its single-instance key.
namespace kelvara::gui {
inline constexpr const char* kCaption = "Kelvaraブリッジ";
inline constexpr const char* kInstanceKey = "kelvara-bridge-single-instance";
}  // namespace kelvara::gui
