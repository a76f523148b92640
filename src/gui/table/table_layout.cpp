#include "table/table_layout.h"

#include <algorithm>

#include "model/encodings.h"
#include "table/card_painter.h"

namespace kelvara::gui {
namespace {

// Hand rows (twips). North and South: one row, slot 0 at the left, 480 apart.
constexpr int kNorthSouthLeft = 1800;
constexpr int kNorthSouthStep = 480;
constexpr int kNorthTop = 0;
constexpr int kSouthTop = 5220;
// East: slot 0 at the right, 240 apart to the left; rows 0..3 from the top.
constexpr int kEastRight = 8520;
// West: slot 0 at the left edge, 240 apart to the right; rows 0..3 from the bottom.
constexpr int kSideStep = 240;
constexpr int kSideRowTop = 1500;
constexpr int kSideRowStep = 600;

// Trick area: North, East, South, West.
constexpr QPoint kTrickPos[4] = {{4200, 1700}, {5280, 2300}, {4200, 3300}, {3120, 2300}};

// Panels in the corners the hands leave free.
constexpr int kMargin = 60;
constexpr int kInfoWidth = 1680;
constexpr int kPanelHeight = 330;
constexpr int kPanelStep = 375;
constexpr int kInfoTop = 60;        // board, dealer, vulnerability: top left
constexpr int kPlayInfoTop = 4860;  // contract and trick counts: bottom left, under West's rows
constexpr int kSeatLabelLeft = 8760;
constexpr int kSeatLabelWidth = 780;
constexpr int kNorthLabelTop = 60;
constexpr int kSouthLabelTop = 6285;
constexpr int kMessageTop = 6750;
constexpr int kClientWidth = 9660;
constexpr int kClientHeight = kMessageTop + kPanelHeight + kMargin;

// The auction sits in the middle of the table, where the trick area is during the play.
constexpr int kAuctionLeft = 2460;
constexpr int kAuctionColumnWidth = 840;
constexpr int kAuctionCaptionTop = 1560;
constexpr int kAuctionRowTop = 1920;
constexpr int kAuctionRowStep = 315;
constexpr int kAuctionRowHeight = 300;

// The bid box sits over the place of East's cards, which are hidden during the auction.
constexpr QRect kBidBox{6360, 1560, 3000, 3150};

int SideRowTop(int row) {
  return kSideRowTop + kSideRowStep * row;
}

// Position of an image in the untouched layout (North at the top).
QPoint UprightPos(int seat, int slot, int row) {
  switch (seat) {
    case North: return {kNorthSouthLeft + kNorthSouthStep * slot, kNorthTop};
    case South: return {kNorthSouthLeft + kNorthSouthStep * slot, kSouthTop};
    case East: return {kEastRight - kSideStep * slot, SideRowTop(row)};
    case West: return {kSideStep * slot, SideRowTop(3 - row)};
    default: return {};
  }
}

}  // namespace

QPoint HandImagePosTwips(const HandImage& image, bool turned) {
  // A turned table swaps North's and South's images slot by slot and East's rows with
  // West's rows of the same display position.
  const int seat = turned ? PartnerOf(image.seat) : image.seat;
  return UprightPos(seat, image.slot, image.row);
}

QPoint TrickImagePosTwips(int seat, bool turned) {
  if (seat < 0 || seat > 3) return {};
  return kTrickPos[turned ? PartnerOf(seat) : seat];
}

std::vector<HandImage> HandImagesOf(int seat) {
  std::vector<HandImage> images;
  const int rows = IsNorthSouth(seat) ? 1 : 4;
  for (int row = 0; row < rows; ++row) {
    for (int slot = 0; slot < 13; ++slot) images.push_back({seat, slot, row});
  }
  return images;
}

std::vector<HandImage> HandImagesInPaintOrder(const std::array<bool, 4>& visible, bool turned) {
  std::vector<HandImage> images;
  for (int seat = 0; seat < 4; ++seat) {
    if (!visible[static_cast<std::size_t>(seat)]) continue;
    const auto own = HandImagesOf(seat);
    images.insert(images.end(), own.begin(), own.end());
  }
  std::stable_sort(images.begin(), images.end(), [turned](const HandImage& a, const HandImage& b) {
    const QPoint pa = HandImagePosTwips(a, turned);
    const QPoint pb = HandImagePosTwips(b, turned);
    if (pa.y() != pb.y()) return pa.y() < pb.y();
    return pa.x() < pb.x();
  });
  return images;
}

QSize ClientSizeTwips() {
  return {kClientWidth, kClientHeight};
}

QRect BoardPanelTwips() {
  return {kMargin, kInfoTop, kInfoWidth, kPanelHeight};
}
QRect DealerPanelTwips() {
  return {kMargin, kInfoTop + kPanelStep, kInfoWidth, kPanelHeight};
}
QRect VulPanelTwips() {
  return {kMargin, kInfoTop + 2 * kPanelStep, kInfoWidth, kPanelHeight};
}
QRect ContractPanelTwips() {
  return {kMargin, kPlayInfoTop, kInfoWidth, kPanelHeight};
}
QRect TricksNSPanelTwips() {
  return {kMargin, kPlayInfoTop + kPanelStep, kInfoWidth, kPanelHeight};
}
QRect TricksEWPanelTwips() {
  return {kMargin, kPlayInfoTop + 2 * kPanelStep, kInfoWidth, kPanelHeight};
}
QRect MessagePanelTwips() {
  return {kMargin, kMessageTop, kClientWidth - 2 * kMargin, kPanelHeight};
}

QRect SeatLabelTwips(int seat, bool turned) {
  const bool atTop = (seat == North) != turned;
  return {kSeatLabelLeft, atTop ? kNorthLabelTop : kSouthLabelTop, kSeatLabelWidth, kPanelHeight};
}

QRect BidHistoryCaptionTwips() {
  return {kAuctionLeft, kAuctionCaptionTop, 4 * kAuctionColumnWidth, kPanelHeight};
}

QRect AuctionCellTwips(int column, int row) {
  return {kAuctionLeft + kAuctionColumnWidth * column, kAuctionRowTop + kAuctionRowStep * row,
          kAuctionColumnWidth, kAuctionRowHeight};
}

QRect BidBoxTwips() {
  return kBidBox;
}

QPoint TwipsToPixels(const QPoint& twips) {
  return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())};
}

QRect TwipsToPixels(const QRect& twips) {
  const QPoint topLeft = TwipsToPixels(twips.topLeft());
  const QPoint bottomRight = TwipsToPixels(twips.topLeft() + QPoint(twips.width(), twips.height()));
  return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

}  // namespace kelvara::gui
