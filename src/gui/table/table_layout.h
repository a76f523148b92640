#pragma once
// Where everything sits on the table window, in twips of its client area. Card images
// have fixed places; the panels and the bid box fill the spaces the cards leave free.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

namespace kelvara::gui {

/// One card image of a hand: seat 0..3, slot 0..12 in the row, display position 0..3
/// (the row of East and West; 0 for North and South).
struct HandImage {
  int seat = 0;
  int slot = 0;
  int row = 0;
};

/// Top-left corner in twips of a hand image; `turned` is the table turned a half round.
QPoint HandImagePosTwips(const HandImage& image, bool turned);
/// Top-left corner in twips of the trick-area image of a seat.
QPoint TrickImagePosTwips(int seat, bool turned);
/// Every hand image of a seat (13 for North and South, 4 x 13 for East and West).
std::vector<HandImage> HandImagesOf(int seat);
/// All hand images of visible seats in drawing order: upper rows first and, inside a row,
/// from left to right, so the rightmost card of each row lies on top and shows its left edge.
std::vector<HandImage> HandImagesInPaintOrder(const std::array<bool, 4>& visible, bool turned);

/// Size in twips of the window's client area below the menu bar.
QSize ClientSizeTwips();

// Panels and the bid box, in twips.
QRect BoardPanelTwips();
QRect DealerPanelTwips();
QRect VulPanelTwips();
QRect ContractPanelTwips();
QRect TricksNSPanelTwips();
QRect TricksEWPanelTwips();
QRect MessagePanelTwips();
/// The "NORTH" (seat 0) or "SOUTH" (seat 2) label beside its hand.
QRect SeatLabelTwips(int seat, bool turned);
QRect BidHistoryCaptionTwips();
/// An auction panel: column 0..3 (West, North, East, South), display row 0..9.
QRect AuctionCellTwips(int column, int row);
/// The bid box: the area that holds its buttons.
QRect BidBoxTwips();

/// A twips rectangle in logical pixels (15 twips per pixel).
QRect TwipsToPixels(const QRect& twips);
QPoint TwipsToPixels(const QPoint& twips);

}  // namespace kelvara::gui
