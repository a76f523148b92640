// The drawn card pictures: colours by suit, the corner index, the pips, the blank picture.
#include "table/card_painter.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <vector>

#include "model/encodings.h"

using namespace kelvara;
using namespace kelvara::gui;

namespace {

// Renders card pictures into images and judges them by their pixels, without reference pictures to
// compare with. The colour tests decide single pixels; CountPixels applies one of them to a whole
// area, and CountBlots joins neighbouring pixels of the suit's colour to count separate shapes
// such as pips. The limits leave gaps between the colours, so the mixed pixels of a smoothed edge,
// a middle gray for instance, count as none of them.
bool IsRed(QRgb p) {
  return qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
}
// The alpha limit matters here: a fully transparent pixel has zero in its colour channels and
// would otherwise pass as black.
bool IsBlack(QRgb p) {
  return qAlpha(p) > 200 && qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool IsWhite(QRgb p) {
  return qAlpha(p) > 200 && qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}
bool IsSuitColoured(QRgb p, int suit) {
  return (suit == Hearts || suit == Diamonds) ? IsRed(p) : IsBlack(p);
}

// QRect's bottom() and right() are the last row and column inside the area, so both loops include
// them. The area must lie within the image. The test is a plain function pointer, which a lambda
// with captures cannot be converted to.
int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(image.pixel(x, y))) ++count;
    }
  }
  return count;
}

// Number of separate blots of the suit's colour inside an area (4-connected).
int CountBlots(const QImage& image, const QRect& area, int suit) {
  std::vector<char> seen(static_cast<std::size_t>(area.width() * area.height()), 0);
  // Turns image coordinates into a position in `seen`, which covers the area only. For an area at
  // (16, 6) that is 55 wide, pixel (18, 8) gives 2 * 55 + 2 = 112.
  auto index = [&](int x, int y) {
    return static_cast<std::size_t>((y - area.top()) * area.width() + (x - area.left()));
  };
  int blots = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (seen[index(x, y)] || !IsSuitColoured(image.pixel(x, y), suit)) continue;
      ++blots;
      std::vector<QPoint> stack{{x, y}};
      // Pixels are marked when they are pushed, not when they are popped, so none gets onto the
      // stack twice.
      seen[index(x, y)] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        const QPoint next[4] = {
            {p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
        for (const QPoint& n : next) {
          // contains() has to come first, because for a point outside the area the index would be
          // wrong or beyond the end of `seen`.
          if (!area.contains(n) || seen[index(n.x(), n.y())]) continue;
          if (!IsSuitColoured(image.pixel(n), suit)) continue;
          seen[index(n.x(), n.y())] = 1;
          stack.push_back(n);
        }
      }
    }
  }
  return blots;
}

// The part of the card right of the corner index, where the pips are.
const QRect kPipArea(16, 6, kCardWidth - 18, kCardHeight - 10);
// The corner index strip that stays visible when East's and West's cards overlap.
const QRect kIndexStrip(0, 0, 15, 28);

}  // namespace

// Qt Test runs each private slot on its own, and the slots share no members; the pictures are
// rendered anew wherever they are needed.
class CardPainterTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureHasTheCardSize() {
    const QImage image = RenderCardImage(CardCode(Spades, kAce));
    QCOMPARE(image.size(), QSize(73, 97));
    const QImage sharp = RenderCardImage(CardCode(Spades, kAce), 2.0);
    QCOMPARE(sharp.size(), QSize(146, 194));
  }

  void redSuitsAreRedAndBlackSuitsBlack_data() {
    QTest::addColumn<int>("suit");
    QTest::newRow("clubs") << int{Clubs};
    QTest::newRow("diamonds") << int{Diamonds};
    QTest::newRow("hearts") << int{Hearts};
    QTest::newRow("spades") << int{Spades};
  }
  void redSuitsAreRedAndBlackSuitsBlack() {
    QFETCH(int, suit);
    const bool red = suit == Hearts || suit == Diamonds;
    // Every rank of the suit, found through its card code.
    for (int rank = 2; rank <= kAce; ++rank) {
      const QImage image = RenderCardImage(CardCode(suit, rank));
      const int redPixels = CountPixels(image, image.rect(), &IsRed);
      if (red) {
        QVERIFY2(redPixels > 40, qPrintable(QStringLiteral("rank %1 has too little red").arg(rank)));
      } else {
        // Black suits must have no red at all, court cards included. For red suits only a minimum
        // of red is required, so black details would not fail the test.
        QVERIFY2(redPixels == 0, qPrintable(QStringLiteral("rank %1 has red pixels").arg(rank)));
        QVERIFY(CountPixels(image, image.rect(), &IsBlack) > 40);
      }
      // The centre pip of the five is solid suit colour.
      if (rank == 5) QVERIFY(IsSuitColoured(image.pixel(38, 48), suit));
    }
  }

  void cornerIndexIsInsideTheVisibleStrip() {
    // Rank and suit symbol must be readable on the 16-pixel strip of an overlapped card.
    for (int code = 1; code <= 52; ++code) {
      const int suit = DecodeCard(code).CardSuit;
      const QImage image = RenderCardImage(code);
      // The lambda captures the suit and so cannot be passed to CountPixels, which is why the
      // strip is counted by hand below.
      auto coloured = [suit](QRgb p) { return IsSuitColoured(p, suit); };
      int inStrip = 0;
      for (int y = kIndexStrip.top(); y <= kIndexStrip.bottom(); ++y) {
        for (int x = kIndexStrip.left(); x <= kIndexStrip.right(); ++x)
          inStrip += coloured(image.pixel(x, y)) ? 1 : 0;
      }
      QVERIFY2(inStrip > 20, qPrintable(QStringLiteral("card %1: no index in the strip").arg(code)));
    }
  }

  void numberCardsShowOnePipPerRank() {
    for (int suit = 0; suit < 4; ++suit) {
      // Ranks stop at 10 because the rank equals the number of pips only for these cards.
      for (int rank = 2; rank <= 10; ++rank) {
        const QImage image = RenderCardImage(CardCode(suit, rank));
        // Pips that touched would merge into one blot and make the count too low. The pip area
        // leaves out the corner index, which would add blots of its own.
        QCOMPARE(CountBlots(image, kPipArea, suit), rank);
      }
    }
  }

  void everyCardLooksDifferent() {
    QSet<QByteArray> seen;
    for (int code = 1; code <= 52; ++code) {
      const QImage image = RenderCardImage(code);
      const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
      seen.insert(QCryptographicHash::hash(bits, QCryptographicHash::Sha1));
    }
    // The set keeps equal hashes once, so two identical pictures would leave fewer than 52
    // entries.
    QCOMPARE(seen.size(), 52);
  }

  void cardIsWhiteWithRoundedCorners() {
    const QImage image = RenderCardImage(CardCode(Hearts, 5));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The last pixel of a 73 by 97 picture, diagonally opposite the corner checked before.
    QCOMPARE(qAlpha(image.pixel(72, 96)), 0);
    QVERIFY(IsWhite(image.pixel(60, 4)));
    // On the vertical middle line, above the centre pip of the five.
    QVERIFY(IsWhite(image.pixel(38, 30)));
  }

  void pictureZeroAndValuesOutsideAreBlank() {
    // Covers zero, a negative number, the first value after card 52 and one far beyond it.
    for (int value : {0, -1, 53, 100}) {
      const QImage image = RenderCardImage(value);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) QCOMPARE(qAlpha(image.pixel(x, y)), 0);
      }
    }
    const CardPictures pictures;
    QCOMPARE(pictures.Picture(0).toImage(), pictures.Picture(99).toImage());
    QVERIFY(pictures.Picture(1).toImage() != pictures.Picture(0).toImage());
  }

  void backIsPlainBlue() {
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be filled before anything is painted on it.
    image.fill(Qt::transparent);
    {
      // The inner scope ends the painter before the pixels are read.
      QPainter painter(&image);
      PaintCardBack(painter, QRectF(0, 0, kCardWidth, kCardHeight));
    }
    auto blue = [](QRgb p) { return qAlpha(p) > 200 && qBlue(p) > 120 && qRed(p) < 120; };
    int bluePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) bluePixels += blue(image.pixel(x, y)) ? 1 : 0;
    }
    // With 73 * 97 = 7081 pixels, more than 3540 must be blue.
    QVERIFY(bluePixels > kCardWidth * kCardHeight / 2);
    QCOMPARE(CountPixels(image, image.rect(), &IsRed), 0);
  }

  void picturesFollowTheDevicePixelRatio() {
    const CardPictures pictures(2.0);
    QCOMPARE(pictures.Picture(CardCode(Clubs, 2)).size(), QSize(146, 194));
    // The bitmap has twice the pixels in each direction, but its ratio of 2 brings it back to 146
    // / 2 = 73 by 194 / 2 = 97 in layout units.
    QCOMPARE(pictures.Picture(CardCode(Clubs, 2)).deviceIndependentSize(), QSizeF(73, 97));
  }
};

// Pixmaps need a running QGuiApplication, which this macro provides.
QTEST_MAIN(CardPainterTest)
#include "card_painter_test.moc"
