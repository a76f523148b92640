// The help: the help file compiled into the program, every link inside it, the viewer opening
// at the contents page and at the hand editor's topic, back and forward, the contents tree,
// and the viewer closing with the table window.
#include "options/help_viewer.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

#include "gui_test_helpers.h"
#include "table/table_app.h"

using namespace kelvara;
using namespace kelvara::gui;

namespace {

// Reads the help from the program's resources. A file that can't be opened gives an empty string,
// which the content checks of the tests then reject.
QString HelpText() {
  QFile file(QStringLiteral(":/help/") + QString::fromLatin1(kHelpFileName));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The anchor names of a document, each as often as it is defined.
QStringList AnchorNames(const QTextDocument& document) {
  // Names are collected for each text fragment and not merged, so a name met twice appears twice.
  // The duplicate check in everyLinkOfTheDocumentReachesAnAnchor depends on this.
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) names << it.fragment().charFormat().anchorNames();
  }
  return names;
}

// The link targets of a document.
QStringList Links(const QTextDocument& document) {
  QStringList links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      // isAnchor() is also true for a named target without a link, so the href is tested as well.
      // A link split over several fragments is listed once for each of them.
      if (format.isAnchor() && !format.anchorHref().isEmpty()) links << format.anchorHref();
    }
  }
  return links;
}

// The text of the first line shown at the top of the browser's page.
QString TopLineText(QTextBrowser* browser) {
  // The point lies a few pixels inside the viewport, and the cursor found there gives the whole
  // block, so a wrapped heading is still returned complete.
  return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

// Returns the viewer that OpenHelp has put up, after waiting for it to be on screen so that scroll
// positions can be read. It may return null, and a viewer that isn't shown in time only gives a
// warning.
HelpViewer* OpenedViewer() {
  HelpViewer* viewer = OpenHelpViewer();
  if (viewer != nullptr && !QTest::qWaitForWindowExposed(viewer)) qWarning("the help viewer was not shown");
  return viewer;
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this after each test, failed ones included. OpenHelpViewer() reaches one viewer
  // from anywhere in the program, so one left open would bring its page and history into the next
  // test.
  void cleanup() { CloseHelp(); }

  void helpFileIsCompiledIntoTheProgram() {
    QCOMPARE(HelpFileUrl().toString(), QString("qrc:/help/Kelvarabridge.hlp"));
    const QString text = HelpText();
    QVERIFY(text.contains(QStringLiteral("<html")));
    QVERIFY(text.contains(QString::fromUtf8("Kelvaraブリッジ ヘルプ")));
  }

  void everyLinkOfTheDocumentReachesAnAnchor() {
    QTextDocument document;
    document.setHtml(HelpText());
    const QStringList names = AnchorNames(document);
    const QSet<QString> defined(names.begin(), names.end());
    // The set drops repeated names, so the sizes differ as soon as one occurs twice: three names
    // with one repeated make a set of two.
    QCOMPARE(defined.size(), names.size());                 // no anchor is defined twice
    QVERIFY(defined.contains(QStringLiteral("contents")));  // the contents page, for "back to contents"
    // Ties the topic used by the program to the document: renaming the anchor in only one of the
    // two places fails here.
    QVERIFY(defined.contains(HelpTopicUrl(HelpTopic::HandEditor).fragment()));

    const QStringList links = Links(document);
    // Guards the loop below, which would pass without checking anything if no links were found.
    QVERIFY(links.size() > 30);
    for (const QString& link : links) {
      // Links may only lead to places within the document. mid(1) removes the '#', so "#options"
      // is looked up as "options".
      QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
      QVERIFY2(defined.contains(link.mid(1)), qPrintable(link));
    }
    // The contents page links every chapter: every heading anchor is reached by some link.
    QSet<QString> linked;
    for (const QString& link : links) linked.insert(link.mid(1));
    for (const QString& name : names) {
      QVERIFY2(linked.contains(name), qPrintable(name));
    }
  }

  void opensAtTheContentsPage() {
    // OpenHelp makes this widget the viewer's parent, so the viewer is destroyed with it at the
    // end of the test and its pointer must not be used beyond that.
    QWidget owner;
    owner.show();
    OpenHelp(&owner, HelpTopic::Contents);
    HelpViewer* viewer = OpenedViewer();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    // The contents page is the plain file address with no fragment, shown from the very top.
    QCOMPARE(viewer->Browser()->source(), HelpFileUrl());
    QCOMPARE(viewer->Browser()->verticalScrollBar()->value(), 0);
    QVERIFY(TopLineText(viewer->Browser()).startsWith(QString::fromUtf8("Kelvaraブリッジ ヘルプ")));
    // The tree lists the chapters of the document, the first being the contents page.
    QVERIFY(viewer->Contents()->topLevelItemCount() >= 15);
    QCOMPARE(viewer->Contents()->topLevelItem(0)->text(0), QString::fromUtf8("Kelvaraブリッジ ヘルプ 目次"));
    QCOMPARE(viewer->Contents()->currentItem(), viewer->Contents()->topLevelItem(0));
    testing::SaveShot(viewer, "help_contents");
  }

  void opensAtTheHandEditorTopic() {
    QWidget owner;
    owner.show();
    OpenHelp(&owner, HelpTopic::HandEditor);
    HelpViewer* viewer = OpenedViewer();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->Browser()->source().fragment(), QString("hand-editor"));
    // The fragment alone would not prove that the page moved, so the scroll position and the
    // heading at the top are checked too.
    QVERIFY(viewer->Browser()->verticalScrollBar()->value() > 0);
    QCOMPARE(TopLineText(viewer->Browser()), QString::fromUtf8("組み込みハンドの作成 (ハンドエディタ)"));
    QCOMPARE(viewer->Contents()->currentItem()->text(0),
             QString::fromUtf8("組み込みハンドの作成 (ハンドエディタ)"));
    testing::SaveShot(viewer, "help_hand_editor");
  }

  void aSecondOpenMovesTheSameViewer() {
    QWidget owner;
    owner.show();
    // Starts at a topic further down, so that the return to scroll position 0 shows that the
    // second call really moved the page.
    OpenHelp(&owner, HelpTopic::HandEditor);
    HelpViewer* first = OpenedViewer();
    OpenHelp(&owner, HelpTopic::Contents);
    // The same pointer means the second call reused the window instead of opening another.
    QCOMPARE(OpenHelpViewer(), first);
    QCOMPARE(first->Browser()->source(), HelpFileUrl());
    QCOMPARE(first->Browser()->verticalScrollBar()->value(), 0);
  }

  void backAndForwardFollowTheLinksTaken() {
    QWidget owner;
    owner.show();
    OpenHelp(&owner, HelpTopic::Contents);
    HelpViewer* viewer = OpenedViewer();
    QTextBrowser* browser = viewer->Browser();
    // Opening the viewer must not leave an entry in the history, or Back would be enabled before a
    // link was taken.
    QVERIFY(!viewer->BackButton()->isEnabled());
    // Stands in for a click on a link: the browser resolves the bare fragment against the current
    // page and adds the step to its history.
    browser->setSource(QUrl(QStringLiteral("#conventions")));
    QCOMPARE(browser->source().fragment(), QString("conventions"));
    QVERIFY(viewer->BackButton()->isEnabled());
    QVERIFY(!viewer->ForwardButton()->isEnabled());

    viewer->BackButton()->click();
    QCOMPARE(browser->source(), HelpFileUrl());
    QVERIFY(viewer->ForwardButton()->isEnabled());
    viewer->ForwardButton()->click();
    QCOMPARE(browser->source().fragment(), QString("conventions"));
    QCOMPARE(TopLineText(browser), QString::fromUtf8("コンベンション"));
    // Home leads to the contents page from wherever the reader is, here from the conventions
    // chapter.
    viewer->HomeButton()->click();
    QCOMPARE(browser->source(), HelpFileUrl());
  }

  void theContentsTreeLeadsToItsTopic() {
    QWidget owner;
    owner.show();
    OpenHelp(&owner, HelpTopic::Contents);
    HelpViewer* viewer = OpenedViewer();
    const auto found =
        viewer->Contents()->findItems(QString::fromUtf8("環境の設定"), Qt::MatchExactly | Qt::MatchRecursive);
    // Checked before first() is used, which needs a non-empty list; it also makes sure the title
    // isn't in the tree twice.
    QCOMPARE(found.size(), 1);
    // The signal is emitted directly, so the test doesn't depend on the item being scrolled into
    // view or its branch being expanded.
    emit viewer->Contents()->itemClicked(found.first(), 0);
    QCOMPARE(viewer->Browser()->source().fragment(), QString("options"));
    QCOMPARE(TopLineText(viewer->Browser()), QString::fromUtf8("環境の設定"));
    // A section under its chapter.
    const auto section = viewer->Contents()->findItems(QString::fromUtf8("ハンドの検査"),
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(section.size(), 1);
    // A top-level item has no parent item, so a non-null parent shows that the section hangs below
    // a chapter.
    QVERIFY(section.first()->parent() != nullptr);
  }

  void aModalWindowTakesTheViewerAsItsOwn() {
    // The hand editor is modal: the viewer it opens must belong to it to be usable.
    QWidget table;
    table.show();
    OpenHelp(&table, HelpTopic::Contents);
    HelpViewer* viewer = OpenedViewer();
    QCOMPARE(viewer->parentWidget(), &table);
    QDialog editor(&table);
    editor.setModal(true);
    editor.show();
    // Qt blocks input to windows outside a modal dialog's own family, so the open viewer is moved
    // from the table to the editor.
    OpenHelp(&editor, HelpTopic::HandEditor);
    QCOMPARE(OpenHelpViewer(), viewer);
    QCOMPARE(viewer->parentWidget(), &editor);
    // Giving a widget a new parent in Qt hides it and can turn it into an embedded child, so both
    // its visibility and its being a separate window are checked after the move.
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    // Closed while its parent, the editor, still exists; the viewer must be gone from
    // OpenHelpViewer() at once, without a turn of the event loop.
    CloseHelp();
    QVERIFY(OpenHelpViewer() == nullptr);
  }

  void theTableWindowOpensAndClosesTheHelp() {
    QTemporaryDir dir;
    TableApp app(dir.path().toStdString(), std::make_unique<SeededRandom>(3));
    app.Start();
    QAction* help = app.Window().Action(MenuId::OptHelp);
    QVERIFY(help->isEnabled());
    help->trigger();
    HelpViewer* viewer = OpenedViewer();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->Browser()->source(), HelpFileUrl());
    // The help window must not outlive the table, since an open viewer would remain on screen
    // after the program's main window has gone.
    app.Window().close();
    QVERIFY(OpenHelpViewer() == nullptr);
  }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
