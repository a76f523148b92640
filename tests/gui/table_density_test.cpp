// The table on a high-density screen (two device pixels per logical pixel) and shown larger
// than its standard size: the cards are drawn afresh at that size, not stretched.
#include <QtTest>

#include "gui_test_helpers.h"
#include "table/card_painter.h"
#include "table/table_window.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {}  // namespace

class TableDensityTest : public QObject {
  Q_OBJECT
 private slots:
  void cardsAreDrawnAtTheShownSizeAndTheScreensDensity() {
    TableWindow window;
    DisplayState display = SamplePlayDisplay();
    display.TrickArea.Visible = false;
    window.Render(display);
    ShowWithTableSize(window, TableSizeAt(1.5));
    TableSurface* surface = window.Surface();
    QCOMPARE(surface->devicePixelRatioF(), 2.0);
    const QImage grab = surface->grab().toImage();
    QCOMPARE(grab.size(), surface->size() * 2);

    // South's last card lies on top of its row: the grab shows the whole picture.
    const HandImage top{South, 12, 0};
    const QRect rect = surface->HandImageRect(top);
    QCOMPARE(rect.size(), QSize(qRound(73 * 1.5), qRound(97 * 1.5)));
    const int value = display.Hands.SouthCards[12];
    const QImage picture = RenderCardImage(value, 2.0, rect.size()).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), rect.size() * 2);
    // Every opaque pixel of the picture (the rounded corners let the card beneath show) is
    // on the screen as drawn.
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb want = picture.pixel(x, y);
        if (qAlpha(want) != 255) continue;
        ++opaque;
        const QRgb got = grab.pixel(rect.left() * 2 + x, rect.top() * 2 + y);
        if (qAbs(qRed(want) - qRed(got)) > 2 || qAbs(qGreen(want) - qGreen(got)) > 2 ||
            qAbs(qBlue(want) - qBlue(got)) > 2) {
          ++differing;
        }
      }
    }
    QVERIFY(opaque > picture.width() * picture.height() * 9 / 10);
    QCOMPARE(differing, 0);
    SaveShot(&window, "density_2x_scale_1.5");
  }

  void suitSymbolsOfTheBidBoxAreDrawnAtTheScreensDensity() {
    TableWindow window;
    window.Render(SampleAuctionDisplay());
    ShowWithTableSize(window, TableSizeAt(1.5));
    QPushButton* spades = window.Surface()->Bids()->SuitButton(0);
    QCOMPARE(spades->iconSize(), QSize(24, 24));
    const QPixmap symbol = spades->icon().pixmap(spades->iconSize(), 2.0);
    QCOMPARE(symbol.size(), QSize(48, 48));
  }
};

int main(int argc, char** argv) {
  // Two device pixels per logical pixel, as on a high-density screen.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  TableDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "table_density_test.moc"
